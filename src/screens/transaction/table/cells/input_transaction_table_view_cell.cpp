/*
 * Builds the header row of a sales or purchase form once, then copies a draft into it on every
 * load. loadSalesInfo() and loadPurchaseInfo() both pass through loadCommon(), which picks the
 * empty or the filled contact box, writes the number, dates and term, and reveals the
 * converted-from row. Control flows back through the delegate: taps and typed text are forwarded
 * and nothing is written to the draft here. The load methods touch the labels directly, so
 * initialization() has to run before the first load.
 */
#include "screens/transaction/table/cells/input_transaction_table_view_cell.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/rows/header_cell_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HeaderCellParts;

namespace {
constexpr int kIconSide = 16;
}  // namespace

// Creates no child widgets: the label and view pointers stay null until initialization() runs.
InputTransactionTableViewCell::InputTransactionTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

// build() comes first because the three steps after it work on the widgets it creates.
void InputTransactionTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    build();
    initUI();
    initLayer();
    localization();
}

// Widgets are added to one vertical column, so the order of the addWidget() calls is the order on
// screen. The top margin is 0 because the number row brings its own padding above and below.
void InputTransactionTableViewCell::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::navyBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, 0, kPadding, kPadding);
    column->setSpacing(0);

    // Number
    auto* numberRow = new QWidget(this);
    numberRow->setObjectName(QStringLiteral("transactionNoView"));
    auto* number = new QVBoxLayout(numberRow);
    number->setContentsMargins(0, kPaddingSmall, 0, kPaddingSmall);
    number->setSpacing(kPaddingTiny);
    transactionNoTitleLabel = makeLabel(numberRow, "transactionNoTitleLabel", titleStyle());
    number->addWidget(transactionNoTitleLabel);
    transactionNoTextfield = makeNumberField(numberRow, "transactionNoTextfield");
    number->addWidget(transactionNoTextfield);
    column->addWidget(numberRow);
    // textChanged also fires when code sets the text, not only when the user types; loadCommon()
    // blocks the field's signals for that reason.
    connect(transactionNoTextfield, &QLineEdit::textChanged, this,
            [this](const QString& text) { textViewChangeTransactionNo(text); });
    // Return is accepted and does nothing else: the field stays in editing.

    // Converted from: hidden until a load finds an origin document
    convertFromView = makeRow(this, "convertFromView", &convertFromTitleLabel, "convertFromTitleLabel",
                              &convertFromValueLabel, "convertFromValueLabel");
    // Unlike the date and term rows made by the same helper, this one gets no tap recognizer
    // below, so it shows the plain arrow cursor.
    convertFromView->setCursor(Qt::ArrowCursor);
    convertFromView->hide();
    column->addWidget(convertFromView);
    // This gap belongs to the column and not to the row above, so it remains when the
    // converted-from row is hidden.
    column->addSpacing(kPaddingSmall);

    // The contact box: the prompt while empty, the contact once chosen
    parentCustomerView = new QWidget(this);
    parentCustomerView->setObjectName(QStringLiteral("parentCustomerView"));
    auto* box = new QVBoxLayout(parentCustomerView);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    emptyCustomerView = new QWidget(parentCustomerView);
    emptyCustomerView->setObjectName(QStringLiteral("emptyCustomerView"));
    // The prompt box has a fixed height, while the chosen box further down only has a minimum: a
    // long contact name wraps and must be able to make that box taller.
    emptyCustomerView->setFixedHeight(kContactBoxHeight);
    auto* empty = new QHBoxLayout(emptyCustomerView);
    empty->setContentsMargins(kPadding, 0, kPadding, 0);
    empty->setSpacing(kPaddingSmall);
    auto* addIcon = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Add"), Qt::white),
                                                platform::ui::ImageView::ContentMode::ScaleAspectFit, emptyCustomerView);
    addIcon->setFixedSize(kIconSide, kIconSide);
    selectCustomerTitleLabel = makeLabel(emptyCustomerView, "selectCustomerTitleLabel", valueStyle());
    // Equal stretches before the icon and after the label keep the pair centred, whatever the
    // length of the translated prompt.
    empty->addStretch(1);
    empty->addWidget(addIcon);
    empty->addWidget(selectCustomerTitleLabel);
    empty->addStretch(1);
    box->addWidget(emptyCustomerView);

    existedCustomerView = new QWidget(parentCustomerView);
    existedCustomerView->setObjectName(QStringLiteral("existedCustomerView"));
    existedCustomerView->setMinimumHeight(kContactBoxHeight);
    auto* existed = new QVBoxLayout(existedCustomerView);
    existed->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    existed->setSpacing(2);
    fromContactTitleLabel = makeLabel(existedCustomerView, "fromContactTitleLabel", titleStyle());
    usernameLabel = makeLabel(existedCustomerView, "usernameLabel",
                              LKLabelStyle::forSizeCode(3, LabelWeight::Bold, Qt::white));
    usernameLabel->setWordWrap(true);
    emailLabel = makeLabel(existedCustomerView, "emailLabel", titleStyle());
    existed->addWidget(fromContactTitleLabel);
    existed->addWidget(usernameLabel);
    existed->addWidget(emailLabel);
    // The row starts in the state of a draft without a contact; loadCommon() swaps the two boxes
    // afterwards.
    existedCustomerView->hide();
    box->addWidget(existedCustomerView);
    // One button serves both states of the box. It is created after the two inner views, which
    // puts it above them in Qt's stacking order, so a click lands on it whichever view is showing.
    selectCustomerButton = makeCoverButton(parentCustomerView, "selectCustomerButton");
    column->addWidget(parentCustomerView);
    column->addSpacing(kPaddingTiny);

    // Dates and term
    transactionDateView = makeRow(this, "transactionDateView", &transactionDateTitleLabel, "transactionDateTitleLabel",
                                  &transactionDateValueLabel, "transactionDateValueLabel");
    column->addWidget(transactionDateView);
    termView = makeRow(this, "termView", &termTitleLabel, "termTitleLabel", &termValueLabel, "termValueLabel");
    column->addWidget(termView);
    expiryDateView = makeRow(this, "expiryDateView", &expiryDateTitleLabel, "expiryDateTitleLabel",
                             &expiryDateValueLabel, "expiryDateValueLabel");
    column->addWidget(expiryDateView);

    connect(selectCustomerButton, &QPushButton::clicked, this, [this] { selectCustomerAction(); });
    platform::ui::addTapRecognizer(transactionDateView, [this] { selectTransactionDateAction(); });
    platform::ui::addTapRecognizer(termView, [this] { selectTermAction(); });
    platform::ui::addTapRecognizer(expiryDateView, [this] { selectExpiryDateAction(); });
}

void InputTransactionTableViewCell::initUI()
{
    transactionNoTextfield->setAccessibleName(QStringLiteral("txt_transaction_no"));
}

void InputTransactionTableViewCell::initLayer()
{
    outlineEmptyBox(emptyCustomerView);
    outlineChosenBox(existedCustomerView);
}

// Sets only the titles that do not depend on the draft. The expiry title is chosen in
// loadCommon(), and the converted-from title when an origin document is found.
void InputTransactionTableViewCell::localization()
{
    transactionNoTitleLabel->setText(recased("sale_quote-transaction-no"));
    selectCustomerTitleLabel->setText(recased("Select-Customer"));
    transactionDateTitleLabel->setText(recased("TransactionDetail-TransactionDate"));
    termTitleLabel->setText(recased("TransactionDetail-Term"));
    fromContactTitleLabel->setText(platform::localized("sale_quote_from_contact"));
}

void InputTransactionTableViewCell::loadSalesInfo(TRXInvoiceSales& draft)
{
    loadCommon(draft, false);
}

// The vendor prompt replaces the customer prompt set by localization(). The order block must stay
// after loadCommon(), which has already written the sales wording and the bare number into the
// same labels: an order numbered 1001 first appears as "1001" and is then rewritten as "#1001"
// under the purchase order title.
void InputTransactionTableViewCell::loadPurchaseInfo(TRXPurchase& draft)
{
    selectCustomerTitleLabel->setText(recased("Select-Vendor"));
    loadCommon(draft, true);
    if (draft.orderOrigin && draft.orderOrigin->ID > 0) {
        convertFromView->show();
        convertFromTitleLabel->setText(recased("TransactionDetail-PurchaseOrderNo"));
        convertFromValueLabel->setText(QStringLiteral("#") + draft.orderOrigin->transactionNo);
    }
}

void InputTransactionTableViewCell::loadCommon(TRXInvoiceOrder& draft, bool isPurchase)
{
    const auto& person = draft.person;
    const bool hasContact = person != nullptr;
    // The two boxes are always switched as a pair from one flag, so exactly one of them is shown.
    existedCustomerView->setVisible(hasContact);
    emptyCustomerView->setVisible(!hasContact);
    if (hasContact) {
        usernameLabel->setText(person->displayName);
        emailLabel->setText(person->email);
        // A contact without an e-mail hides the label, so the box keeps no blank line under the
        // name.
        emailLabel->setVisible(!person->email.isEmpty());
    }
    // Only the look of the value changes: a tap on the row is still forwarded when there is no
    // contact.
    setTextAlpha(expiryDateValueLabel, hasContact ? 1.0 : kDimmed);

    // Without the block, loading a draft would raise textChanged and send the draft's own number
    // back to the delegate as if the user had typed it.
    transactionNoTextfield->blockSignals(true);
    // setText() moves the cursor to the end and drops the selection, so a number that is already
    // shown is left alone. This lets the form reload the row while the user is typing in the
    // middle of it.
    if (transactionNoTextfield->text() != draft.transactionNo)
        transactionNoTextfield->setText(draft.transactionNo);
    transactionNoTextfield->blockSignals(false);
    transactionDateValueLabel->setText(draft.formattedTransactionDate());
    // A draft without a term object is shown as a custom term and not as a blank value.
    termValueLabel->setText(draft.term ? draft.term->name : platform::localized("Filter-Custom"));
    expiryDateValueLabel->setText(draft.formattedExpiryDate());

    updateSalesConvertFrom(draft);
    // The variant type alone is not enough: a purchase takes the due date title whatever its
    // variant.
    const bool isQuote = !isPurchase && draft.variantType == TransactionVariantTypeQuote;
    expiryDateTitleLabel->setText(isQuote ? recased("sale_quote_expiry_date") : recased("TransactionCreate-DueDate"));
}

// An origin counts only when it exists and its ID is above 0, and the order wins over the quote.
// With an order of ID 0 and a quote of ID 7 the quote's title and number are shown; with IDs 3 and
// 7 it is the order's.
void InputTransactionTableViewCell::updateSalesConvertFrom(const TRXInvoiceOrder& draft)
{
    const auto& order = draft.orderOrigin;
    const auto& quote = draft.quoteOrigin;
    const bool fromOrder = order && order->ID > 0;
    if (!fromOrder && !(quote && quote->ID > 0))
        return;
    convertFromView->show();
    convertFromTitleLabel->setText(fromOrder ? recased("TransactionCreate-SalesOrderNo")
                                             : recased("TransactionCreate-SalesQuoteNo"));
    // quote can be dereferenced here because the early return has ruled out the case where neither
    // origin is valid.
    convertFromValueLabel->setText(fromOrder ? order->transactionNo : quote->transactionNo);
}

void InputTransactionTableViewCell::updatePurchaseConvertFrom(const TRXInvoiceOrder& draft)
{
    updateSalesConvertFrom(draft);
}

// The delegate is fetched at the time of the tap; with none set, the tap does nothing. The other
// actions follow the same pattern.
void InputTransactionTableViewCell::selectCustomerAction()
{
    if (auto* target = delegate_.get())
        target->selectCustomer();
}

void InputTransactionTableViewCell::selectTransactionDateAction()
{
    if (auto* target = delegate_.get())
        target->selectTransactionDate();
}

void InputTransactionTableViewCell::selectExpiryDateAction()
{
    if (auto* target = delegate_.get())
        target->selectExpiryDate();
}

void InputTransactionTableViewCell::selectTermAction()
{
    if (auto* target = delegate_.get())
        target->selectTerm();
}

// Runs for every change, including clearing the field, which sends an empty number. Only the
// forwarded copy is trimmed; the field keeps what was typed.
void InputTransactionTableViewCell::textViewChangeTransactionNo(const QString& text)
{
    if (auto* target = delegate_.get())
        target->transactionNo(trimmedNumber(text));
}
