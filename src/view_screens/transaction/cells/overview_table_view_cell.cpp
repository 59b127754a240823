/*
 * Builds one table row of a header over three cards and fills it from a single TransOverview. The
 * cards are made once, hidden, in initialization; the sales, purchase and expense loaders each set
 * the header and then share loadData, which shows a card only when its figure exists. The expense
 * loader afterwards restyles the cards and swaps their titles. overviewType has to be set before a
 * loader runs, because loadData reads it to word the third card.
 */
#include "view_screens/transaction/cells/overview_table_view_cell.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

namespace {

// Values of overviewType that give the third card a title. TransactionOverviewVC switches on the
// same numbers to pick the loader, so both places have to change together.
constexpr qint64 kPurchases = 0;
constexpr qint64 kSales = 1;
constexpr qint64 kExpenseColor = 0xFFB700;

}  // namespace

OverviewTableViewCell::OverviewTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void OverviewTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingSmall + kPaddingTiny);
    headerLabel = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    headerLabel->setObjectName(QStringLiteral("headerLabel"));
    column->addWidget(headerLabel);

    // Derives the six object names of a card from its ordinal: "Second" gives "SecondView",
    // "colorSecondView", "iconSecondView", "titleSecondLabel", "descriptionSecondLabel" and
    // "transactionSecondLabel".
    const auto names = [](const QString& n) {
        return OverviewCard::Names{n + QStringLiteral("View"),          QStringLiteral("color") + n + QStringLiteral("View"),
                                   QStringLiteral("icon") + n + QStringLiteral("View"),
                                   QStringLiteral("title") + n + QStringLiteral("Label"),
                                   QStringLiteral("description") + n + QStringLiteral("Label"),
                                   QStringLiteral("transaction") + n + QStringLiteral("Label")};
    };
    const QString ordinals[3] = {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")};
    const QColor bars[3] = {UIColorExt::dodgerBlueColor(), UIColorExt::orangeredColor(), UIColorExt::greenColor()};
    const QString icons[3] = {QStringLiteral("ic-overview-create-invoice"), QStringLiteral("History"),
                              QStringLiteral("ReceivePayment")};
    for (int i = 0; i < 3; ++i) {
        OverviewCard::Names cardNames = names(ordinals[i]);
        cardNames.view[0] = cardNames.view[0].toLower();  // "firstView"
        cards_[size_t(i)] = OverviewCard::make(this, cardNames, bars[i], icons[i]);
        expensesLabels_[size_t(i)] =
            cards_[size_t(i)].addTitleLikeLabel(QStringLiteral("expenses") + ordinals[i] + QStringLiteral("Label"));
        // Cards start hidden, so a cell that no loader has filled shows none of them.
        cards_[size_t(i)].view->hide();
        column->addWidget(cards_[size_t(i)].view);
    }

    // The public fields point at the same widgets as cards_ and expensesLabels_. The loaders work
    // through the arrays, so a card replaced in one place has to be replaced in the other.
    firstView = cards_[0].view, colorFirstView = cards_[0].color, iconFirstView = cards_[0].icon;
    titleFirstLabel = cards_[0].title, descriptionFirstLabel = cards_[0].description;
    transactionFirstLabel = cards_[0].transaction, expensesFirstLabel = expensesLabels_[0];
    secondView = cards_[1].view, colorSecondView = cards_[1].color, iconSecondView = cards_[1].icon;
    titleSecondLabel = cards_[1].title, descriptionSecondLabel = cards_[1].description;
    transactionSecondLabel = cards_[1].transaction, expensesSecondLabel = expensesLabels_[1];
    thirdView = cards_[2].view, colorThirdView = cards_[2].color, iconThirdView = cards_[2].icon;
    titleThirdLabel = cards_[2].title, descriptionThirdLabel = cards_[2].description;
    transactionThirdLabel = cards_[2].transaction, expensesThirdLabel = expensesLabels_[2];
}

// Hides all cards first, since a reused cell may still show a card whose figure is null this time.
// The header is left to the caller.
void OverviewTableViewCell::loadData(const TransOverview& data)
{
    for (const OverviewCard& card : cards_)
        card.view->hide();
    const QString noun = platform::localized(QStringLiteral("transaction"));
    // The plural goes by the looked-up word: if it contains "transaction" an "s" is added,
    // otherwise nothing. With the English word, a count of 1 reads "1 transaction", 3 reads "3
    // transactions" and 0 reads "0 transactions".
    const QString plural = noun.contains(QLatin1String("transaction")) ? QStringLiteral("s") : QString();
    // The index ties figure, title and card together. If only the overdue figure exists, the first
    // card stays hidden and the second is filled; figures do not move up.
    const std::shared_ptr<TransOverviewTotal> counted[2] = {data.openTransaction, data.overdueTransaction};
    const QString titles[2] = {platform::localized(QStringLiteral("TransactionStatus-Open")), platform::localized(QStringLiteral("TransactionStatus-Overdue"))};
    for (int i = 0; i < 2; ++i) {
        if (!counted[i])
            continue;
        const OverviewCard& card = cards_[size_t(i)];
        card.view->show();
        card.title->setText(titles[i]);
        card.transaction->setText(counted[i]->totalStr);
        card.description->setText(QStringLiteral("%1 %2%3").arg(counted[i]->count).arg(noun, counted[i]->count == 1 ? QString() : plural));
    }
    // The payment card has its own wording: the count is followed by a fixed phrase, so the plural
    // suffix is not used. For a type other than purchases or sales the title is left untouched;
    // for expenses it is hidden by loadExpenseData anyway.
    if (const auto& payment = data.paymentTransaction) {
        const OverviewCard& card = cards_[2];
        card.view->show();
        if (overviewType == kPurchases)
            card.title->setText(platform::localized(QStringLiteral("Payment Sent")));
        else if (overviewType == kSales)
            card.title->setText(platform::localized(QStringLiteral("TransactionDetail-PaymentReceived")));
        card.transaction->setText(payment->totalStr);
        card.description->setText(QStringLiteral("%1 %2").arg(payment->count).arg(platform::localized(QStringLiteral("from last 30 days"))));
    }
}

void OverviewTableViewCell::loadSalesData(const TransOverview& data)
{
    headerLabel->setText(platform::localized(EnumUtil::localizedKeyForTransactionType(TransactionTypeSalesInvoice)));
    loadData(data);
}

void OverviewTableViewCell::loadPurchaseData(const TransOverview& data)
{
    headerLabel->setText(platform::localized(QStringLiteral("Purchases")));
    loadData(data);
}

void OverviewTableViewCell::loadExpenseData(const TransOverview& data)
{
    headerLabel->setText(platform::localized(QStringLiteral("Expense-Expense")));
    loadData(data);
    const QString titles[3] = {platform::localized(QStringLiteral("Filter-ThisMonth")), platform::localized(QStringLiteral("Last 30 days")),
                               platform::localized(QStringLiteral("Open expenses"))};
    // Restyles all three cards, hidden ones included. Only the parts inside a card are shown or
    // hidden here, so which cards are visible remains as loadData decided. The titles go by card
    // position.
    for (size_t i = 0; i < cards_.size(); ++i) {
        const OverviewCard& card = cards_[i];
        card.icon->setImage(UIImageExt::imageNamed(QStringLiteral("ic-overview-expenses")));
        card.setBarColor(UIColorExt::colorWithHex(kExpenseColor));
        expensesLabels_[i]->setText(StringExt::capitalizingFirstLetter(titles[i]));
        expensesLabels_[i]->show();
        card.title->hide();
        card.description->hide();
    }
}
