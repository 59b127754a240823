/*
 * Shows the three totals of a section on three stacked cards under one header. The widgets are
 * built once in initialization, which has to run before a load, and their pointers are kept as
 * separate members that cards() groups again for the loops. The sales and purchase loads set the
 * header and leave the rest to loadData, which pairs figures, titles and cards by index. The
 * expenses load goes through loadData too and then restyles the cards on top of the result.
 */
#include "screens/transaction/overview/cells/transaction_overview_cell.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "services/helper.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// loadData compares its type with kSales alone; purchases and expenses take the same branch there,
// and the expenses load replaces the titles afterwards.
constexpr qint64 kSales = 1;
constexpr qint64 kPurchases = 0;
constexpr qint64 kExpenses = 2;
constexpr qint64 kExpenseColor = 0xFFB700;

}  // namespace

TransactionOverviewCell::TransactionOverviewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void TransactionOverviewCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingSmall + kPaddingTiny);
    lblHeader = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    column->addWidget(lblHeader);

    stackView = new QWidget(this);
    stackView->setObjectName(QStringLiteral("stackView"));
    auto* stack = new QVBoxLayout(stackView);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kPaddingSmall + kPaddingTiny);
    // Derives the object names of a card from its position: "First" gives vFirst, vFirstColor,
    // iconFirst, lblFirstTitle, lblFirstDescription and lblFirstTransaction, the same as the
    // members that point to these widgets.
    const auto names = [](const QString& n) {
        return OverviewCard::Names{QStringLiteral("v") + n,          QStringLiteral("v") + n + QStringLiteral("Color"),
                                   QStringLiteral("icon") + n,        QStringLiteral("lbl") + n + QStringLiteral("Title"),
                                   QStringLiteral("lbl") + n + QStringLiteral("Description"),
                                   QStringLiteral("lbl") + n + QStringLiteral("Transaction")};
    };
    const OverviewCard first = OverviewCard::make(stackView, names(QStringLiteral("First")), UIColorExt::dodgerBlueColor(),
                                                  QStringLiteral("ic-overview-create-invoice"));
    const OverviewCard second = OverviewCard::make(stackView, names(QStringLiteral("Second")),
                                                   UIColorExt::orangeredColor(), QStringLiteral("History"));
    const OverviewCard third = OverviewCard::make(stackView, names(QStringLiteral("Third")), UIColorExt::greenColor(),
                                                  QStringLiteral("ReceivePayment"));
    for (const OverviewCard& card : {first, second, third})
        stack->addWidget(card.view);
    column->addWidget(stackView);

    // The local cards are just sets of pointers and may go out of scope; the widgets live on under
    // stackView. The members are what cards() and the controller's accessible names read.
    vFirst = first.view, vFirstColor = first.color, iconFirst = first.icon;
    lblFirstTitle = first.title, lblFirstDescription = first.description, lblFirstTransaction = first.transaction;
    vSecond = second.view, vSecondColor = second.color, iconSecond = second.icon;
    lblSecondTitle = second.title, lblSecondDescription = second.description, lblSecondTransaction = second.transaction;
    vThird = third.view, vThirdColor = third.color, iconThird = third.icon;
    lblThirdTitle = third.title, lblThirdDescription = third.description, lblThirdTransaction = third.transaction;
}

// Regroups the members in the order first, second, third. loadData and loadExpenses index their
// own arrays by the same order, so a change here has to be made there too. Before initialization
// the pointers are null.
std::array<OverviewCard, 3> TransactionOverviewCell::cards() const
{
    return {{{vFirst, vFirstColor, iconFirst, lblFirstTitle, lblFirstDescription, lblFirstTransaction},
             {vSecond, vSecondColor, iconSecond, lblSecondTitle, lblSecondDescription, lblSecondTransaction},
             {vThird, vThirdColor, iconThird, lblThirdTitle, lblThirdDescription, lblThirdTransaction}}};
}

// In English every count but 1 takes the "s": 0 and 5 get the plural, 1 does not. Other languages
// use the localized noun unchanged, in lower case.
QString TransactionOverviewCell::countText(qint64 count)
{
    QString noun = platform::localized("EmptyTitle-Transaction", "Common").toLower();
    if (count != 1 && Helper::isEnglishLanguage())
        noun += QLatin1Char('s');
    return QString::number(count) + QLatin1Char(' ') + noun;
}

void TransactionOverviewCell::loadData(const TransOverview& data, qint64 type)
{
    // Index 0 is open, 1 overdue and 2 payments; the titles below follow the same order.
    const std::array<std::shared_ptr<TransOverviewTotal>, 3> figures = {data.openTransaction, data.overdueTransaction,
                                                                        data.paymentTransaction};
    const std::array<QString, 3> titles = {
        platform::localized("TransactionStatus-Open", "Transaction"), platform::localized("TransactionStatus-Overdue", "Transaction"),
        type == kSales ? platform::localized("TransactionDetail-PaymentReceived", "Transaction")
                       : platform::localized("Payment Sent", "Transaction")};
    const std::array<OverviewCard, 3> all = cards();
    for (size_t i = 0; i < all.size(); ++i) {
        // A figure may be null. Its card is then left as it stands, neither hidden nor emptied.
        if (!figures[i])
            continue;
        const OverviewCard& card = all[i];
        card.view->show();
        card.title->setText(titles[i]);
        card.transaction->setText(figures[i]->totalStr);
        // The first two cards count documents with a noun, while the third puts the localized
        // period after the number, as in "3 from last 30 days".
        card.description->setText(i < 2 ? countText(figures[i]->count)
                                        : QString::number(figures[i]->count) + QLatin1Char(' ')
                                              + platform::localized("from last 30 days", "Transaction"));
    }
}

void TransactionOverviewCell::loadSales(const TransOverview& data)
{
    lblHeader->setText(platform::localized(
        EnumUtil::localizedKeyForTransactionType(TransactionTypeSalesInvoice), QStringLiteral("Transaction")));
    loadData(data, kSales);
}

void TransactionOverviewCell::loadPurchase(const TransOverview& data)
{
    lblHeader->setText(platform::localized("Purchases", "Transaction"));
    loadData(data, kPurchases);
}

void TransactionOverviewCell::loadExpenses(const TransOverview& data)
{
    lblHeader->setText(platform::localized("Expense-Expense", "Expenses"));
    // This has to come first: it fills in the totals, but also writes the titles for purchases,
    // which the loop below then replaces.
    loadData(data, kExpenses);
    const std::array<QString, 3> titles = {platform::localized("Filter-ThisMonth", "Dashboard"), platform::localized("Last 30 days", "Expenses"),
                                           platform::localized("Open expenses", "Expenses")};
    const QColor bar = UIColorExt::colorWithHex(kExpenseColor);
    const std::array<OverviewCard, 3> all = cards();
    for (size_t i = 0; i < all.size(); ++i) {
        // The loop covers the three cards even where a figure was null. The image is set as it is,
        // without the tint that OverviewCard::make gave the first icon. The sales and purchase
        // loads do not restore icons, bar colours or hidden count lines, so a cell once loaded for
        // expenses keeps this look.
        all[i].icon->setImage(UIImageExt::imageNamed(QStringLiteral("ic-overview-expenses")));
        all[i].setBarColor(bar);
        all[i].title->setText(StringExt::capitalizingFirstLetter(titles[i]));
        all[i].description->hide();
    }
}
