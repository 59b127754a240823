/*
 * Builds an expense's summary card and refills it from an invoice on each load. initialization()
 * creates the white rounded panel, the number with its badge, the contact labels and five caption
 * and value rows made by addRow(), then calls localization() for the row captions. loadData()
 * writes the row values, decides which rows show and leaves the number, badge and contact to
 * loadNormal(). Both loaders write through label pointers that are null until initialization() has
 * run, so it has to come first.
 */
#include "view_screens/detail/expense/detail_header_info_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/detail/transaction_detail_cell.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/detail_table_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kCardRadius = 8;
constexpr int kBadgeRadius = 4;
constexpr int kBadgeMarkSide = 8;

// Looks the key up with "Transaction" as the second argument and raises the first letter, so a
// text stored in lower case can still open a caption. The key must be a null-terminated Latin-1
// string.
QString captionOf(const char* key)
{
    return StringExt::capitalizingFirstLetter(platform::localized(QLatin1String(key), "Transaction"));
}

// Hands back the same label, so that it can be created, named and stored in one assignment.
// Ownership is untouched: the label belongs to the parent it was constructed with.
LKLabel* named(LKLabel* label, const char* name)
{
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

// Creates no widgets: the outlets stay null until initialization() runs.
DetailHeaderInfoCell::DetailHeaderInfoCell(QWidget* parent) : BaseTableViewCell(parent) {}

// The order of the calls on the column is the order on screen, so moving a block here moves it on
// the card.
void DetailHeaderInfoCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPadding, kPadding, kPadding, kPaddingSmall);

    mainView = new QWidget(this);
    mainView->setObjectName(QStringLiteral("mainView"));
    platform::ui::Layer* card = platform::ui::Layer::of(mainView);
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(kCardRadius);
    outer->addWidget(mainView);

    // This becomes the panel's own layout, which addRow() reaches through mainView->layout(). It
    // must therefore be in place before the first addRow() call.
    auto* column = new QVBoxLayout(mainView);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingTiny);

    // The number and, at the right, the status badge: a colour mark and the status in a frame.
    auto* top = new QHBoxLayout;
    top->setSpacing(kPaddingSmall);
    transactionNumberLabel =
        named(new LKLabel(mainView, LKLabelStyle::forSizeCode(4, LabelWeight::Bold)), "transactionNumberLabel");
    // The stretch of 1 gives the number the spare width, which pushes the badge, added with
    // stretch 0, to the right edge.
    top->addWidget(transactionNumberLabel, 1);
    groupTransactionTypeView = new QWidget(mainView);
    groupTransactionTypeView->setObjectName(QStringLiteral("groupTransactionTypeView"));
    KitStyles::box(groupTransactionTypeView, {.cornerRadius = kBadgeRadius, .borderColor = UIColorExt::lineGreyColor()});
    auto* badge = new QHBoxLayout(groupTransactionTypeView);
    badge->setContentsMargins(kPaddingSmall, kPaddingTiny, kPaddingSmall, kPaddingTiny);
    badge->setSpacing(kPaddingTiny);
    transactionTypeView = new QWidget(groupTransactionTypeView);
    transactionTypeView->setObjectName(QStringLiteral("transactionTypeView"));
    transactionTypeView->setFixedSize(kBadgeMarkSide, kBadgeMarkSide);
    // Half the side, 8 / 2.0 = 4, rounds the square mark into a dot. Its colour comes later, from
    // loadNormal().
    platform::ui::Layer::of(transactionTypeView)->setCornerRadius(kBadgeMarkSide / 2.0);
    badge->addWidget(transactionTypeView, 0, Qt::AlignVCenter);
    transactionTypeLabel = named(new LKLabel(groupTransactionTypeView, LKLabelStyle::forSizeCode(
                                                                           0, LabelWeight::Medium, UIColorExt::darkGreyColor())),
                                 "transactionTypeLabel");
    // Kept on one line, so the badge grows sideways with the status text and not downwards.
    transactionTypeLabel->setWordWrap(false);
    badge->addWidget(transactionTypeLabel);
    top->addWidget(groupTransactionTypeView, 0, Qt::AlignVCenter);
    column->addLayout(top);
    column->addSpacing(kPaddingSmall);

    // Who the expense was paid to.
    toTitleLabel = named(new LKLabel(mainView, LKLabelStyle::forSizeCode(1, LabelWeight::Regular,
                                                                         UIColorExt::mediumGreyColor())),
                         "toTitleLabel");
    column->addWidget(toTitleLabel);
    customerNameLabel = named(new LKLabel(mainView, LKLabelStyle::forSizeCode(3, LabelWeight::Medium,
                                                                              UIColorExt::darkGreyColor())),
                              "customerNameLabel");
    column->addWidget(customerNameLabel);
    emailNameLabel = named(new LKLabel(mainView, LKLabelStyle::forSizeCode(1, LabelWeight::Regular,
                                                                           UIColorExt::defaultDetailTextColor())),
                           "emailNameLabel");
    column->addWidget(emailNameLabel);
    column->addSpacing(kPaddingSmall);

    // Every row is built here, whichever kind of expense follows. Each has its own container
    // widget, so loadData() can show or hide a caption together with its value.
    transactionDateView = addRow("transactionDateView", transactionDateLabel, "transactionDateLabel",
                                 transactionDateValueLabel, "transactionDateValueLabel");
    dueDateView = addRow("dueDateView", dueDateTitleLable, "dueDateTitleLable", dueDateValueLabel, "dueDateValueLabel");
    termView = addRow("termView", termTitleLabe, "termTitleLabe", termValueLabel, "termValueLabel");
    paymentMethodView = addRow("paymentMethodView", paymentMethodTitleLabel, "paymentMethodTitleLabel",
                               paymentMethodValueLabel, "paymentMethodValueLabel");
    payFromView = addRow("payFromView", payFromTitleLabel, "payFromTitleLabel", payFromValueLabel, "payFromValueLabel");

    // Writes to the title labels of all five rows, so it has to follow the last addRow().
    localization();
}

// Returns the row's container and stores the two new labels through the pointer references, so the
// caller's members are set by the call. The container is a child of mainView and the labels are
// children of the container, so Qt deletes them along with the card.
QWidget* DetailHeaderInfoCell::addRow(const char* name, LKLabel*& title, const char* titleName, LKLabel*& value,
                                      const char* valueName)
{
    auto* row = new QWidget(mainView);
    row->setObjectName(QLatin1String(name));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, kPaddingTiny, 0, kPaddingTiny);
    line->setSpacing(kPadding);
    title = named(new LKLabel(row, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor())),
                  titleName);
    value = named(new LKLabel(row, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor(),
                                                             Qt::AlignRight | Qt::AlignTop)),
                  valueName);
    // Stretches of 2 and 3 share the width: with 300 px left after the spacing, the caption gets
    // about 120 and the value 180, as far as their size limits allow. Top alignment keeps the
    // caption level with the value's first line when the value is taller.
    line->addWidget(title, 2, Qt::AlignTop);
    line->addWidget(value, 3);
    // Appends at the end of the column, so rows appear in the order of the addRow() calls.
    mainView->layout()->addWidget(row);
    return row;
}

void DetailHeaderInfoCell::resizeEvent(QResizeEvent* event)
{
    BaseTableViewCell::resizeEvent(event);
    DetailTableParts::giveCardShadow(mainView);
}

// Covers the captions of the five rows only. The caption above the contact is written by
// loadNormal() at each load.
void DetailHeaderInfoCell::localization()
{
    transactionDateLabel->setText(captionOf("TransactionDetail-TransactionDate"));
    termTitleLabe->setText(captionOf("term"));
    dueDateTitleLable->setText(captionOf("TransactionCreate-DueDate"));
    paymentMethodTitleLabel->setText(captionOf("TransactionDetail-PaymentMethod"));
    payFromTitleLabel->setText(captionOf("TransactionDetail-PayFrom"));
}

// Writes every value and sets every changing visibility in both directions, so nothing of a
// previously shown invoice remains when the cell is used again.
void DetailHeaderInfoCell::loadData(const TransInvoice& invoice)
{
    loadNormal(invoice);
    transactionDateValueLabel->setText(invoice.transactionDateStr);
    // The transaction date above arrives as finished text, while the due date is a date value that
    // is formatted here.
    dueDateValueLabel->setText(DateExt::formattedDate(invoice.dueDate, kDateFormat2));
    // An invoice without a term gets an empty string, which also clears the text of an earlier
    // load.
    termValueLabel->setText(invoice.term ? invoice.term->name : QString());
    paymentMethodValueLabel->setText(invoice.paymentMethod);
    // Paid later: when it falls due and on what term; paid at once: from which account.
    dueDateView->setVisible(invoice.isPayable);
    // One flag drives all three rows. Payable shows due date and term and hides pay-from; not
    // payable does the reverse. The transaction date and payment method rows show in both cases.
    termView->setVisible(invoice.isPayable);
    payFromView->setVisible(!invoice.isPayable);
    // Without an account the value is empty, but the row itself still shows for an expense that is
    // not payable.
    payFromValueLabel->setText(invoice.payFromAccount ? invoice.payFromAccount->longName() : QString());
}

// The status sets three things here: the badge text, the colour of the number and the colour of
// the badge's mark. The rows below the contact are not touched.
void DetailHeaderInfoCell::loadNormal(const TransInvoice& invoice)
{
    toTitleLabel->setText(captionOf("to") + QLatin1Char(':'));
    // A number "1024" shows as "#1024"; an empty number leaves just "#".
    transactionNumberLabel->setText(QLatin1Char('#') + invoice.transactionNo);
    transactionTypeLabel->setText(EnumUtil::stringDisplayForTransactionStatus(invoice.status).toUpper());
    customerNameLabel->setText(invoice.personName);
    emailNameLabel->setText(invoice.email);
    // A hidden label takes no room in the column, so a contact without an e-mail leaves no blank
    // line. The name label stays visible even when its text is empty.
    emailNameLabel->setVisible(!invoice.email.isEmpty());
    // Looked up once and used twice, so the number and the mark cannot differ in colour.
    const QColor colour = TransactionDetailCell::statusColor(invoice.status);
    platform::ui::setTextColor(transactionNumberLabel, colour);
    platform::ui::Layer::of(transactionTypeView)->setBackgroundColor(colour);
}
