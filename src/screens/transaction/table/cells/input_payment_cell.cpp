/*
 * Builds the header of a payment form, a dark band above four tappable rows, and fills it from a
 * payment. initialization() creates all the rows at once, including one for the account deposited
 * to and one for the account paid from, and loadTransactionInfo() writes the same account to both
 * and decides which is seen. Taps and edits of the number go to the delegate, and the payment is
 * never changed here. The title and value labels exist only after initialization().
 */
#include "screens/transaction/table/cells/input_payment_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/trx_payment.h"
#include "platform/localization.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/table/cells/table_cell_parts.h"
#include "utils/constants_layout.h"
#include "utils/nsstring_ext.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace TableCellParts;

namespace {

constexpr int kFieldHeight = 36;

QString capitalised(const char* key)
{
    return NSStringExt::capitalizedFirstLetterString(platform::localized(key));
}

}  // namespace

InputPaymentCell::InputPaymentCell(QWidget* parent) : BaseTableViewCell(parent) {}

void InputPaymentCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, QColor(Qt::white));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The navy band: the number, the invoice paid and the contact.
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("headerView"));
    platform::ui::setBackgroundColor(band, UIColorExt::navyBlueColor());
    auto* bandColumn = new QVBoxLayout(band);
    bandColumn->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    bandColumn->setSpacing(kPaddingTiny);
    const auto bandTitle = LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::titleWhiteColor());
    const auto bandValue = LKLabelStyle::forSizeCode(2, LabelWeight::Medium, QColor(Qt::white));

    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(kPadding);
    auto* numberColumn = new QVBoxLayout;
    numberColumn->setSpacing(2);
    transactionNoTitleLabel = label(band, "transactionNoTitleLabel", bandTitle);
    transactionNoTextfield = new platform::ui::TextField(band);
    transactionNoTextfield->setObjectName(QStringLiteral("transactionNoTextfield"));
    transactionNoTextfield->setFixedHeight(kFieldHeight);
    // The field is no LKLabel and cannot take the style as a whole: only the font is copied here,
    // and initUI() sets the white text through the palette.
    transactionNoTextfield->setFont(bandValue.font);
    KitStyles::clearField(transactionNoTextfield);
    // textEdited is emitted for the user's edits but not for setText(), so loading a payment does
    // not report its number back to the delegate and no signal blocking is needed.
    connect(transactionNoTextfield, &QLineEdit::textEdited, this, [this] { transactionNoEditing(); });
    numberColumn->addWidget(transactionNoTitleLabel);
    numberColumn->addWidget(transactionNoTextfield);
    auto* invoiceColumn = new QVBoxLayout;
    invoiceColumn->setSpacing(2);
    invoiceNoTitleLabel = label(band, "invoiceNoTitleLabel", bandTitle);
    invoiceNoValueLabel = label(band, "invoiceNoValueLabel", bandValue);
    // The value gets at least the height of the field beside it, so the two halves of the band
    // line up.
    invoiceNoValueLabel->setMinimumHeight(kFieldHeight);
    invoiceColumn->addWidget(invoiceNoTitleLabel);
    invoiceColumn->addWidget(invoiceNoValueLabel);
    // Equal stretch factors share the width evenly between the payment number and the invoice
    // number.
    numbers->addLayout(numberColumn, 1);
    numbers->addLayout(invoiceColumn, 1);
    bandColumn->addLayout(numbers);

    customerView = new QWidget(band);
    customerView->setObjectName(QStringLiteral("customerView"));
    auto* customerColumn = new QVBoxLayout(customerView);
    customerColumn->setContentsMargins(kPaddingSmall + kPaddingTiny, kPaddingSmall, kPaddingSmall + kPaddingTiny,
                                       kPaddingSmall);
    customerColumn->setSpacing(2);
    usernameLabel = label(customerView, "usernameLabel", bandValue);
    emailLabel = label(customerView, "emailLabel", bandTitle);
    customerColumn->addWidget(usernameLabel);
    customerColumn->addWidget(emailLabel);
    // This adds to the column's own spacing, setting the contact box further from the numbers than
    // the band's usual gap.
    bandColumn->addSpacing(kPaddingSmall);
    bandColumn->addWidget(customerView);
    column->addWidget(band);

    // The chooser rows: title over value, a hairline under each.
    auto row = [&](const char* name, const char* titleName, LKLabel** title, const char* valueName, LKLabel** value,
                   std::function<void()> action) {
        // The lambda hands the labels back through title and value, which point to members of the
        // cell. It captures locals such as column by reference, so it can be used only inside
        // initialization().
        auto* view = new QWidget(this);
        view->setObjectName(QLatin1String(name));
        KitStyles::box(view, {.borderColor = UIColorExt::rowLineColor(), .bottomBorderOnly = true});
        auto* lines = new QVBoxLayout(view);
        lines->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
        lines->setSpacing(2);
        *title = label(view, titleName, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::greyTextColor()));
        *value = label(view, valueName, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkTextColor()));
        (*value)->setMinimumHeight((*value)->fontMetrics().height());
        lines->addWidget(*title);
        lines->addWidget(*value);
        // The button's name is built from the row's: "paymentDateView" gives
        // "paymentDateViewButton". The joined QByteArray lives only until the end of this
        // statement, so its pointer is good just for this call. The action is moved because this
        // is its last use.
        tapTarget(view, (QByteArray(name) + "Button").constData(), std::move(action));
        column->addWidget(view);
        return view;
    };
    // The returned view is dropped for the date and method rows, which are shown for either
    // direction. The two account rows are kept in members so that their visibility can change.
    row("paymentDateView", "paymentDateTitleLabel", &paymentDateTitleLabel, "paymentDateValueLabel",
        &paymentDateValueLabel, [this] { paymentDateAction(); });
    depositView = row("depositView", "depositToTitleLabel", &depositToTitleLabel, "depositToValueLabel",
                      &depositToValueLabel, [this] { depositToAction(); });
    row("paymentMethodView", "paymentMethodTitleLabel", &paymentMethodTitleLabel, "paymentMethodValueLabel",
        &paymentMethodValueLabel, [this] { paymentMethodAction(); });
    payFromView = row("payFromView", "payFromTitleLabel", &payFromTitleLabel, "payFromValueLabel", &payFromValueLabel,
                      [this] { payFromAction(); });
    // A received payment, until a sent one switches the rows.
    payFromView->hide();

    // These three steps come last because they use widgets created above, without testing the
    // pointers.
    initUI();
    initLayer();
    localization();
}

void InputPaymentCell::initUI()
{
    transactionNoTextfield->setPlaceholderText(QLatin1String(kNumberPlaceholder));
    // The palette is copied, changed and set back as a whole, so the colour roles not named here
    // keep their values.
    QPalette pal = transactionNoTextfield->palette();
    pal.setColor(QPalette::Text, QColor(Qt::white));
    QColor placeholder(Qt::white);
    // An alpha of 0x80 is 128 out of 255, about half opaque, which sets the placeholder apart from
    // a number really entered.
    placeholder.setAlpha(0x80);
    pal.setColor(QPalette::PlaceholderText, placeholder);
    transactionNoTextfield->setPalette(pal);
}

void InputPaymentCell::initLayer()
{
    KitStyles::box(customerView, {.borderColor = UIColorExt::outlineTealColor(), .borderWidth = 1});
}

void InputPaymentCell::localization()
{
    transactionNoTitleLabel->setText(capitalised("sale_quote-transaction-no"));
    invoiceNoTitleLabel->setText(capitalised("TransactionCreate-SalesInvoiceNo"));
    paymentDateTitleLabel->setText(capitalised("TransactionDetail-PaymentDate"));
    depositToTitleLabel->setText(capitalised("TransactionDetail-DepositTo"));
    paymentMethodTitleLabel->setText(capitalised("TransactionDetail-PaymentMethod"));
    payFromTitleLabel->setText(capitalised("TransactionDetail-PayFrom"));
}

void InputPaymentCell::loadTransactionInfo(const std::shared_ptr<TRXPayment>& payment)
{
    // Building comes before the null test, so a null payment still leaves a complete row, with its
    // earlier contents untouched.
    runInitialization();
    if (!payment)
        return;
    transactionNoTextfield->setText(payment->transactionNo);
    // The mark is added for display only: an invoice number of 105 shows as "#105".
    invoiceNoValueLabel->setText(QStringLiteral("#%1").arg(payment->transactionToPayNo));
    // A payment without a contact gives an empty name and an empty email instead of keeping those
    // of an earlier load.
    const QString email = payment->person ? payment->person->email : QString();
    usernameLabel->setText(payment->person ? payment->person->displayName : QString());
    emailLabel->setText(email);
    // Hiding the empty label takes its line out of the layout, so the contact box shrinks to the
    // name.
    emailLabel->setVisible(!email.isEmpty());
    paymentDateValueLabel->setText(payment->formattedPaymentDate());
    const auto& account = payment->depositAccount;
    // An account with ID 0 counts as not chosen and gives an empty text. Otherwise number "110"
    // and name "Cash" become "(110) Cash". Both are passed to one arg() call, so a "%2" inside the
    // number would not be replaced by the name.
    const QString accountText =
        account && account->ID > 0 ? QStringLiteral("(%1) %2").arg(account->number, account->name) : QString();
    // The payment has one account field for both directions, so both rows get the same text
    // whichever of them is visible.
    depositToValueLabel->setText(accountText);
    payFromValueLabel->setText(accountText);
    paymentMethodValueLabel->setText(payment->paymentMethod ? payment->paymentMethod->name : QString());
    // Type 1 is the sent payment. Its account row needs no further filling, as the text was
    // written to both rows above.
    if (payment->paymentType == 1) {
        invoiceNoTitleLabel->setText(capitalised("Purchase invoice no."));
        depositView->hide();
        payFromView->show();
    }
}

void InputPaymentCell::paymentDateAction()
{
    if (auto* d = delegate_.get())
        d->selectPaymentDate();
}

void InputPaymentCell::depositToAction()
{
    if (auto* d = delegate_.get())
        d->selectDepositTo();
}

void InputPaymentCell::paymentMethodAction()
{
    if (auto* d = delegate_.get())
        d->selectPaymentMethod();
}

void InputPaymentCell::payFromAction()
{
    // One account chooser serves both directions.
    if (auto* d = delegate_.get())
        d->selectDepositTo();
}

void InputPaymentCell::transactionNoEditing()
{
    // Only the delegate gets the trimmed text. Writing it back to the field would move the cursor
    // to the end while the user is typing.
    if (auto* d = delegate_.get())
        d->transactionNo(StringExt::trimmingBlanks(transactionNoTextfield->text()));
}
