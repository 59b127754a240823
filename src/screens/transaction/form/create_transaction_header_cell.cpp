/*
 * Draws the top block of the transaction entry form and reports the user's taps and typing to its
 * owner. The widgets are built once during initialization, with the rows that depend on the kind
 * hidden; loadData then shows the rows the draft needs and fills in their texts. The cell only
 * reads the draft and keeps no reference to it: a tap leaves through selectAction with a code for
 * the row, and a typed number through updateTransactionNo. The owner changes the draft and loads
 * the cell again, so initialization has to run before the first loadData.
 */
#include "screens/transaction/form/create_transaction_header_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "components/view_layer_ext.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/placement.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/account_label.h"
#include "screens/transaction/rows/header_cell_parts.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using HeaderCellParts::makeLabel;
using HeaderCellParts::makeRow;
using HeaderCellParts::setTextAlpha;
using HeaderCellParts::titleStyle;
using HeaderCellParts::valueStyle;
using HeaderCellParts::white;

namespace {

// A fixed height for the empty box but only a minimum for the filled one, which can grow with a
// long name or an email line.
constexpr int kPersonBoxHeight = 64;
constexpr int kPersonCornerRadius = 8;
// The base size for both icons; each subtracts a padding from it, so neither is drawn at the full
// 24.
constexpr int kPersonIconSide = 24;
// Marks a value that cannot be changed at present, and the placeholder of the number field.
constexpr double kDimmed = 0.5;

// Looked up, then first letter upper case and the rest lower case.
QString recased(const char* key, const char* table)
{
    return StringExt::capitalizingFirstLetter(platform::localized(key, table));
}

// The fixed locale keeps the form of the date the same whatever language the device is set to.
QString dateText(const QDateTime& date)
{
    return platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).stringFromDate(date);
}

// Without an account the value is left blank, not filled with a prompt.
QString accountName(const std::shared_ptr<Account>& account)
{
    return account ? account->longName() : QString();
}

}  // namespace

// Creates no child widgets. The label and row pointers can be used only after initialization has
// run.
CreateTransactionHeaderCell::CreateTransactionHeaderCell(QWidget* parent) : BaseTableViewCell(parent) {}

// build comes first because the other two work on the widgets it creates.
void CreateTransactionHeaderCell::initialization()
{
    BaseTableViewCell::initialization();
    build();
    initUI();
    localization();
}

// Lays out all rows from top to bottom in one column and wires their taps. Every kind of
// transaction gets the same widgets; showHide picks among them later, so rows need not be created
// or destroyed when a draft is loaded.
void CreateTransactionHeaderCell::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::navyBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, 0, kPadding, kPadding);
    column->setSpacing(0);

    // Number
    auto* numberRow = new QWidget(this);
    numberRow->setObjectName(QStringLiteral("vTransactionNo"));
    auto* number = new QVBoxLayout(numberRow);
    number->setContentsMargins(0, kPaddingSmall, 0, kPaddingSmall);
    number->setSpacing(kPaddingTiny);
    lblTransactionNoTitle = makeLabel(numberRow, "lblTransactionNoTitle", titleStyle());
    number->addWidget(lblTransactionNoTitle);
    txtTransactionNo = new QLineEdit(numberRow);
    txtTransactionNo->setObjectName(QStringLiteral("txtTransactionNo"));
    txtTransactionNo->setFrame(false);
    txtTransactionNo->setFont(LKLabelStyle::forSizeCode(4, LabelWeight::Bold).font);
    txtTransactionNo->setTextMargins(0, 0, 0, 0);
    txtTransactionNo->setFixedHeight(kTextFieldHeight);
    number->addWidget(txtTransactionNo);
    column->addWidget(numberRow);
    // textEdited fires only for typing, not for setText. With textChanged, filling the field in
    // setupData would be reported back to the owner as if the user had typed it.
    connect(txtTransactionNo, &QLineEdit::textEdited, this, [this](const QString& typed) { textfieldidChanged(typed); });

    // Related document
    vOtherTransaction = makeRow(this, "vOtherTransaction", &lblOtherTransactionTitle, "lblOtherTransactionTitle",
                                &lblOtherTransactionValue, "lblOtherTransactionValue");
    // This row only shows a number and has no tap handler, so it gets the plain arrow.
    vOtherTransaction->setCursor(Qt::ArrowCursor);
    column->addWidget(vOtherTransaction);
    column->addSpacing(kPaddingSmall);

    // Person: the empty box with its prompt, or the person chosen
    vEmptyPerson = new QWidget(this);
    vEmptyPerson->setObjectName(QStringLiteral("vEmptyPerson"));
    vEmptyPerson->setCursor(Qt::PointingHandCursor);
    auto* empty = new QVBoxLayout(vEmptyPerson);
    empty->setContentsMargins(0, 0, 0, 0);
    vLayerEmptyPerson = new QWidget(vEmptyPerson);
    vLayerEmptyPerson->setObjectName(QStringLiteral("vLayerEmptyPerson"));
    vLayerEmptyPerson->setFixedHeight(kPersonBoxHeight);
    auto* emptyLine = new QHBoxLayout(vLayerEmptyPerson);
    emptyLine->setContentsMargins(kPadding, 0, kPadding, 0);
    emptyLine->setSpacing(kPaddingSmall);
    auto* addIcon = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Add"), Qt::white),
                                                platform::ui::ImageView::ContentMode::ScaleAspectFit, vLayerEmptyPerson);
    addIcon->setFixedSize(kPersonIconSide - kPaddingSmall, kPersonIconSide - kPaddingSmall);
    lblSelectPersonTitle = makeLabel(vLayerEmptyPerson, "lblSelectPersonTitle",
                                     LKLabelStyle::forSizeCode(2, LabelWeight::Medium, Qt::white));
    // Equal stretches on both sides keep the icon and prompt centred in the box.
    emptyLine->addStretch(1);
    emptyLine->addWidget(addIcon);
    emptyLine->addWidget(lblSelectPersonTitle);
    emptyLine->addStretch(1);
    empty->addWidget(vLayerEmptyPerson);
    column->addWidget(vEmptyPerson);

    vPerson = new QWidget(this);
    vPerson->setObjectName(QStringLiteral("vPerson"));
    vPerson->setCursor(Qt::PointingHandCursor);
    auto* person = new QVBoxLayout(vPerson);
    person->setContentsMargins(0, 0, 0, 0);
    vLayerPerson = new QWidget(vPerson);
    vLayerPerson->setObjectName(QStringLiteral("vLayerPerson"));
    vLayerPerson->setMinimumHeight(kPersonBoxHeight);
    platform::ui::Layer::of(vLayerPerson)->setBackgroundColor(white(0.08));
    platform::ui::Layer::of(vLayerPerson)->setCornerRadius(kPersonCornerRadius);
    auto* personLine = new QHBoxLayout(vLayerPerson);
    personLine->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    personLine->setSpacing(kPaddingSmall + kPaddingTiny);
    auto* personTexts = new QVBoxLayout;
    personTexts->setSpacing(2);
    lblFromPerson = makeLabel(vLayerPerson, "lblFromPerson", titleStyle());
    lblPersonName = makeLabel(vLayerPerson, "lblPersonName", LKLabelStyle::forSizeCode(3, LabelWeight::Bold, Qt::white));
    lblPersonEmail = makeLabel(vLayerPerson, "lblPersonEmail", titleStyle());
    personTexts->addWidget(lblFromPerson);
    personTexts->addWidget(lblPersonName);
    personTexts->addWidget(lblPersonEmail);
    // The stretch gives the texts all the width that is left and pushes the icon to the right
    // edge.
    personLine->addLayout(personTexts, 1);
    vPersonIcon = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Edit"), Qt::white),
                                              platform::ui::ImageView::ContentMode::ScaleAspectFit, vLayerPerson);
    vPersonIcon->setObjectName(QStringLiteral("vPersonIcon"));
    vPersonIcon->setFixedSize(kPersonIconSide - kPaddingTiny, kPersonIconSide - kPaddingTiny);
    personLine->addWidget(vPersonIcon, 0, Qt::AlignVCenter);
    person->addWidget(vLayerPerson);
    column->addWidget(vPerson);
    column->addSpacing(kPaddingTiny);

    // Dates, pay later, term
    vTransactionDate = makeRow(this, "vTransactionDate", &lblTransactionDateTitle, "lblTransactionDateTitle",
                               &lblTransactionDateValue, "lblTransactionDateValue");
    column->addWidget(vTransactionDate);
    switchPayLater = new ToggleSwitch(this);
    switchPayLater->setObjectName(QStringLiteral("switchPayLater"));
    // The switch takes the place of a value label, which is why no label is asked for.
    vPayLater = makeRow(this, "vPayLater", &lblPayLaterTitle, "lblPayLaterTitle", nullptr, nullptr, switchPayLater);
    // A tap on the row does nothing; only the switch reacts.
    vPayLater->setCursor(Qt::ArrowCursor);
    column->addWidget(vPayLater);
    vDueDate = makeRow(this, "vDueDate", &lblDueDateTitle, "lblDueDateTitle", &lblDueDateValue, "lblDueDateValue");
    column->addWidget(vDueDate);
    vTerm = makeRow(this, "vTerm", &lblTermTitle, "lblTermTitle", &lblTermValue, "lblTermValue");
    column->addWidget(vTerm);

    // Accounts and payment method
    vDepositTo = makeRow(this, "vDepositTo", &lblDepositToTitle, "lblDepositToTitle", &lblDepositToValue,
                         "lblDepositToValue");
    column->addWidget(vDepositTo);
    vPaymentMethod = makeRow(this, "vPaymentMethod", &lblPaymentMethodTitle, "lblPaymentMethodTitle",
                             &lblPaymentMethodValue, "lblPaymentMethodValue");
    column->addWidget(vPaymentMethod);
    vPayFrom = makeRow(this, "vPayFrom", &lblPayFromTitle, "lblPayFromTitle", &lblPayFromValue, "lblPayFromValue");
    // A flat button is stretched over the whole row, so a click anywhere on it counts. This row
    // therefore has no tap recognizer of its own, unlike its neighbours.
    btnPayfrom = new QPushButton(vPayFrom);
    btnPayfrom->setObjectName(QStringLiteral("btnPayfrom"));
    btnPayfrom->setFlat(true);
    KitStyles::iconButton(btnPayfrom);
    platform::ui::pin(btnPayfrom, platform::ui::fillParent());
    column->addWidget(vPayFrom);

    // Taps
    platform::ui::addTapRecognizer(vEmptyPerson, [this] { selectPersonAction(); });
    platform::ui::addTapRecognizer(vPerson, [this] { selectPersonAction(); });
    platform::ui::addTapRecognizer(vTransactionDate, [this] { transactionDateAction(); });
    // clicked fires only when the user acts. setupData calls setChecked while loading, and toggled
    // would report that as a change made by the user.
    connect(switchPayLater, &QAbstractButton::clicked, this, [this] { payLaterValueChangeAction(); });
    // The recognizer stays attached, and the flag is read at each tap. setupData sets it on every
    // load, so changing the term is enough to lock or unlock the row.
    platform::ui::addTapRecognizer(vDueDate, [this] {
        if (isDueDateTappable_)
            dueDateAction();
    });
    platform::ui::addTapRecognizer(vTerm, [this] { termAction(); });
    platform::ui::addTapRecognizer(vDepositTo, [this] { depositToAction(); });
    platform::ui::addTapRecognizer(vPaymentMethod, [this] { paymentMethodAction(); });
    connect(btnPayfrom, &QPushButton::clicked, this, [this] { payFromAction(); });

    // Rows that only some kinds show start hidden; the person icon starts shown.
    for (QWidget* row : {vOtherTransaction, vPayLater, vDueDate, vTerm, vDepositTo, vPaymentMethod, vPayFrom})
        row->hide();
    vPerson->hide();
}

// Sets colours, the dashed outline and accessibility names, none of which depend on the draft.
void CreateTransactionHeaderCell::initUI()
{
    QPalette field = txtTransactionNo->palette();
    field.setColor(QPalette::Text, Qt::white);
    field.setColor(QPalette::Base, Qt::transparent);
    field.setColor(QPalette::PlaceholderText, white(kDimmed));
    txtTransactionNo->setPalette(field);
    txtTransactionNo->setPlaceholderText(QStringLiteral("#Auto generate"));

    // The dashed outline of the empty-person box, as wide as the screen less the margins and as high
    // as the person box is drawn before a person fills it: the empty box's own 64, on which the
    // tours' places over the form's later rows are reckoned. Drawn once: it does not follow later
    // changes of the person box.
    const QRectF outline(0.5, 0.5, platform::Screen::main().width() - 2 * kPadding - 1, kPersonBoxHeight - 1);
    CALayerExt::createShapLayer(platform::ui::Layer::of(vLayerEmptyPerson), outline, kPersonCornerRadius,
                                UIColorExt::outlineTealColor());

    txtTransactionNo->setAccessibleName(QStringLiteral("txt_transaction_no"));
    switchPayLater->setAccessibleName(QStringLiteral("switch_pay_latter_toggle"));
}

// Sets the titles that all kinds can start from. setupData replaces some of them by kind, and it
// alone sets the person prompt and the title of the related document.
void CreateTransactionHeaderCell::localization()
{
    lblTransactionNoTitle->setText(recased("TransactionCreate-TransactionNo", "Transaction"));
    lblFromPerson->setText(recased("sale_quote_from_contact", "Transaction"));
    lblTransactionDateTitle->setText(recased("TransactionDetail-TransactionDate", "Transaction"));
    lblPayLaterTitle->setText(recased("ExpenseCreate-PayLater", "Expenses"));
    lblDueDateTitle->setText(recased("TransactionDetail-DueDate", "Transaction"));
    lblTermTitle->setText(recased("TransactionDetail-Term", "Transaction"));
    lblDepositToTitle->setText(recased("TransactionDetail-DepositTo", "Transaction"));
    lblPaymentMethodTitle->setText(recased("TransactionDetail-PaymentMethod", "Transaction"));
    lblPayFromTitle->setText(recased("TransactionDetail-PayFrom", "Transaction"));
}

// Brings the whole cell in line with the draft. Call it after any change to the draft that the
// header shows, as nothing here follows the draft by itself.
void CreateTransactionHeaderCell::loadData(const TRXCreateNormal& transaction)
{
    showHide(transaction);
    setupData(transaction);
}

// Works in three steps whose order matters: rows by kind, then the person boxes, then the document
// of origin. Later steps override earlier ones.
void CreateTransactionHeaderCell::showHide(const TRXCreateNormal& transaction)
{
    switch (transaction.type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesOrder:
    case TransactionTypeSalesQuote:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
        vDueDate->show();
        vTerm->show();
        break;
    case TransactionTypeExpense:
        vPayLater->show();
        vPaymentMethod->show();
        vPayFrom->show();
        // The due date and term belong to an expense only while it is paid later, so these two
        // rows follow the switch on each load.
        vDueDate->setVisible(transaction.isPayLater);
        vTerm->setVisible(transaction.isPayLater);
        break;
    case TransactionTypeReceivePayment:
        vOtherTransaction->show();
        vPerson->show();
        vDepositTo->show();
        vPaymentMethod->show();
        // A payment's person comes with the document being paid, so the edit icon goes. The two
        // person boxes are set again below from the actual contact.
        vEmptyPerson->hide();
        vPersonIcon->hide();
        break;
    case TransactionTypePurchasePayment:
        vOtherTransaction->show();
        vPaymentMethod->show();
        vPayFrom->show();
        vPersonIcon->hide();
        break;
    default:
        break;
    }

    const auto& person = transaction.person;
    // A contact counts as chosen only with a positive ID. An object with ID 0 is treated like
    // none, and the empty box with its prompt is shown.
    const bool hasPerson = person && person->ID > 0;
    vEmptyPerson->setVisible(!hasPerson);
    vPerson->setVisible(hasPerson);
    // Hiding an empty email label closes its gap instead of leaving a blank line under the name.
    if (hasPerson)
        lblPersonEmail->setVisible(!person->email.isEmpty());

    // A draft converted from an order or a quote also shows the related-document row, even for
    // kinds that do not have it otherwise. The person then comes from that document, so the edit
    // icon is hidden.
    for (const auto& origin : {transaction.orderOrigin, transaction.quoteOrigin}) {
        if (origin && origin->ID > 0) {
            vOtherTransaction->show();
            vPersonIcon->hide();
        }
    }
}

// Writes the texts, first those shared by all kinds, then those of the kind, then the document of
// origin. It changes no row's visibility, which is left to showHide.
void CreateTransactionHeaderCell::setupData(const TRXCreateNormal& transaction)
{
    const qint64 type = transaction.type;
    txtTransactionNo->setText(transaction.transactionNo);

    const auto& person = transaction.person;
    // Without a person the labels keep their former texts, which are not seen because showHide has
    // hidden the box around them.
    if (person && person->ID > 0) {
        lblPersonName->setText(person->displayName);
        lblPersonEmail->setText(person->email);
    }

    // The due date is picked by hand only with the custom term.
    setTextAlpha(lblDueDateValue, transaction.isTermCustom ? 1.0 : kDimmed);
    // Colour, flag and cursor all follow isTermCustom, so the row looks editable exactly when a
    // tap on it is passed on. The controller sets that flag in applyTermDays.
    isDueDateTappable_ = transaction.isTermCustom;
    vDueDate->setCursor(transaction.isTermCustom ? Qt::PointingHandCursor : Qt::ArrowCursor);

    lblTransactionDateValue->setText(dateText(transaction.transactionDate));
    lblDueDateValue->setText(dateText(transaction.dueDate));

    const auto& term = transaction.term;
    const QString customTerm = platform::localized("Filter-Custom", "Dashboard");
    const QString methodName = transaction.paymentMethod ? transaction.paymentMethod->name : QString();
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesOrder:
    case TransactionTypeSalesQuote:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder: {
        const bool sales = type != TransactionTypePurchaseInvoice && type != TransactionTypePurchaseOrder;
        // A quote calls the same date its expiry date; the row and the value behind it do not
        // change.
        lblDueDateTitle->setText(type == TransactionTypeSalesQuote ? recased("sale_quote_expiry_date", "Transaction")
                                                                   : recased("TransactionCreate-DueDate", "Transaction"));
        lblSelectPersonTitle->setText(sales ? recased("Select-Customer", "Common") : recased("Select-Vendor", "Common"));
        // A missing term, or one whose ID is not positive, is shown as the custom term.
        lblTermValue->setText(term && term->ID > 0 ? term->name : customTerm);
        break;
    }
    case TransactionTypeExpense: {
        lblSelectPersonTitle->setText(recased("Select beneficiary", "Expenses"));
        switchPayLater->setChecked(transaction.isPayLater);
        // Pay later cannot be turned off once part of the expense is paid.
        if (transaction.isPayLater && transaction.amountReceive > 0)
            switchPayLater->setEnabled(false);
        // For an expense the name decides, not the ID: a term with any name is shown by it, and
        // the custom label appears only when the name is empty.
        lblTermValue->setText(term && !term->name.isEmpty() ? term->name : customTerm);
        lblPaymentMethodValue->setText(methodName);
        lblPayFromValue->setText(accountName(transaction.payFromAccount));
        // With pay later on, no account is being charged yet, so its name is dimmed to half
        // strength.
        setTextAlpha(lblPayFromValue, transaction.isPayLater ? kDimmed : 1.0);
        break;
    }
    case TransactionTypeReceivePayment:
        // The payment kinds show the paid document's number and rename the date row. These titles
        // replace the ones localization set, so they must be written on load.
        lblOtherTransactionTitle->setText(recased("TransactionCreate-SalesInvoiceNo", "Transaction"));
        // The sign is put in front for display only: a stored number 1024 is shown as #1024.
        lblOtherTransactionValue->setText(QStringLiteral("#") + transaction.transactionToPayNo);
        lblTransactionDateTitle->setText(recased("TransactionDetail-PaymentDate", "Transaction"));
        lblDepositToTitle->setText(recased("TransactionDetail-DepositTo", "Transaction"));
        // Goes through AccountLabel, unlike the pay-from value, which accountName leaves blank
        // when no account is set.
        lblDepositToValue->setText(AccountLabel::textOrPrompt(transaction.depositAccount));
        lblPaymentMethodTitle->setText(platform::localized("TransactionDetail-PaymentMethod", "Transaction"));
        lblPaymentMethodValue->setText(methodName);
        break;
    case TransactionTypePurchasePayment:
        lblOtherTransactionTitle->setText(platform::localized("Purchase invoice no.", "Transaction"));
        lblOtherTransactionValue->setText(QStringLiteral("#") + transaction.transactionToPayNo);
        lblTransactionDateTitle->setText(recased("TransactionDetail-PaymentDate", "Transaction"));
        lblPaymentMethodTitle->setText(recased("TransactionDetail-PaymentMethod", "Transaction"));
        lblPaymentMethodValue->setText(methodName);
        lblPayFromTitle->setText(recased("TransactionDetail-PayFrom", "Transaction"));
        lblPayFromValue->setText(accountName(transaction.payFromAccount));
        break;
    default:
        break;
    }

    // The document this one was converted from; a quote wins over an order.
    if (const auto& order = transaction.orderOrigin; order && order->ID > 0) {
        // An order can stand on either side, so the title depends on whether the new document is a
        // purchase invoice.
        lblOtherTransactionTitle->setText(type == TransactionTypePurchaseInvoice
                                              ? recased("TransactionDetail-PurchaseOrderNo", "Transaction")
                                              : recased("TransactionCreate-SalesOrderNo", "Transaction"));
        lblOtherTransactionValue->setText(QStringLiteral("#") + order->transactionNo);
    }
    // Comes after the order and writes to the same two labels, which is how the quote wins: with
    // order 12 and quote 7 both set, the row reads #7.
    if (const auto& quote = transaction.quoteOrigin; quote && quote->ID > 0) {
        lblOtherTransactionTitle->setText(recased("TransactionCreate-SalesQuoteNo", "Transaction"));
        lblOtherTransactionValue->setText(QStringLiteral("#") + quote->transactionNo);
    }
}

// The single way out for taps. It passes only the code of the row, so the owner must know or look
// up the value behind it. With no callback set, the tap is dropped.
void CreateTransactionHeaderCell::report(CreateHeaderTypeType type)
{
    if (selectAction)
        selectAction(type);
}

// Passes the number on with each edit, not just when the field loses focus. A null string is
// turned into an empty one, so the owner never receives null.
void CreateTransactionHeaderCell::textfieldidChanged(const QString& typed)
{
    if (updateTransactionNo)
        updateTransactionNo(typed.isNull() ? QStringLiteral("") : typed);
}

// Shared by the empty box and the filled one, so choosing a person and changing the person are the
// same request to the owner.
void CreateTransactionHeaderCell::selectPersonAction()
{
    report(CreateHeaderTypeType::selectPerson);
}

void CreateTransactionHeaderCell::transactionDateAction()
{
    report(CreateHeaderTypeType::transactionDate);
}

// The switch has already flipped when this runs, but its new state is not sent along. The owner
// updates the draft, and the next load shows or hides the due date and term rows to match.
void CreateTransactionHeaderCell::payLaterValueChangeAction()
{
    report(CreateHeaderTypeType::payLater);
}

// Reached only while isDueDateTappable_ is true; the check is made in the tap handler, not here.
void CreateTransactionHeaderCell::dueDateAction()
{
    report(CreateHeaderTypeType::dueDate);
}

void CreateTransactionHeaderCell::termAction()
{
    report(CreateHeaderTypeType::term);
}

void CreateTransactionHeaderCell::depositToAction()
{
    report(CreateHeaderTypeType::depositTo);
}

void CreateTransactionHeaderCell::paymentMethodAction()
{
    report(CreateHeaderTypeType::paymentMethod);
}

void CreateTransactionHeaderCell::payFromAction()
{
    report(CreateHeaderTypeType::payFrom);
}
