/*
 * Builds the header row of an expense form, shows an expense in it and reports every user action
 * to a delegate. build() creates the widgets and connects them, and loadTransactionInfo() keeps
 * the expense and rewrites the row from it. The row never changes the expense itself, so a new
 * value appears only when the delegate's owner updates the expense and loads it again. Loading
 * must not look like user input, which decides the signals used and the blocking around the number
 * field.
 */
#include "screens/transaction/table/cells/create_expenses_header_cell.h"

#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trx_expense.h"
#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/rows/header_cell_parts.h"
#include "screens/transaction/table/cells/input_transaction_table_view_cell.h"
#include "utils/constants_date_format.h"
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

CreateExpensesHeaderCell::CreateExpensesHeaderCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CreateExpensesHeaderCell::initialization()
{
    BaseTableViewCell::initialization();
    // build() has to run first, since the three steps after it use the widgets it creates without
    // testing the pointers.
    build();
    initUI();
    initLayer();
    localization();
}

void CreateExpensesHeaderCell::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::navyBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, 0, kPadding, kPadding);
    column->setSpacing(0);

    // Number
    auto* numberRow = new QWidget(this);
    numberRow->setObjectName(QStringLiteral("expensesNoView"));
    auto* number = new QVBoxLayout(numberRow);
    number->setContentsMargins(0, kPaddingSmall, 0, kPaddingSmall);
    number->setSpacing(kPaddingTiny);
    expensesNoTitleLabel = makeLabel(numberRow, "expensesNoTitleLabel", titleStyle());
    number->addWidget(expensesNoTitleLabel);
    expensesNoTextfield = makeNumberField(numberRow, "expensesNoTextfield");
    number->addWidget(expensesNoTextfield);
    column->addWidget(numberRow);
    // textChanged is also emitted when the program calls setText(), so loadTransactionInfo()
    // blocks the field's signals while it writes the number.
    connect(expensesNoTextfield, &QLineEdit::textChanged, this, [this](const QString& text) { editChangedAction(text); });
    // Return ends the editing by dropping the focus. The number needs no commit at that point, as
    // each change has already been reported.
    connect(expensesNoTextfield, &QLineEdit::returnPressed, expensesNoTextfield, &QWidget::clearFocus);
    column->addSpacing(kPaddingSmall);

    // Vendor: the prompt in a dashed box, or the vendor chosen in a solid one
    vendorView = new QWidget(this);
    vendorView->setObjectName(QStringLiteral("vendorView"));
    auto* box = new QVBoxLayout(vendorView);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    parentEmptyVendorView = new QWidget(vendorView);
    parentEmptyVendorView->setObjectName(QStringLiteral("parentEmptyVendorView"));
    parentEmptyVendorView->setFixedHeight(kContactBoxHeight);
    auto* empty = new QHBoxLayout(parentEmptyVendorView);
    empty->setContentsMargins(kPadding, 0, kPadding, 0);
    empty->setSpacing(kPaddingSmall);
    auto* addIcon = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Add"), Qt::white),
                                                platform::ui::ImageView::ContentMode::ScaleAspectFit,
                                                parentEmptyVendorView);
    addIcon->setFixedSize(kIconSide, kIconSide);
    selectVendorTitleLabel = makeLabel(parentEmptyVendorView, "selectVendorTitleLabel", valueStyle());
    // The equal stretches before the icon and after the prompt keep the pair centred in the box.
    empty->addStretch(1);
    empty->addWidget(addIcon);
    empty->addWidget(selectVendorTitleLabel);
    empty->addStretch(1);
    box->addWidget(parentEmptyVendorView);

    parentExistVendorView = new QWidget(vendorView);
    parentExistVendorView->setObjectName(QStringLiteral("parentExistVendorView"));
    // This is a minimum and not a fixed height because the vendor's name may wrap onto more lines.
    // With a short name the box can stay as high as the empty one, so swapping them need not move
    // the rows below.
    parentExistVendorView->setMinimumHeight(kContactBoxHeight);
    auto* existed = new QVBoxLayout(parentExistVendorView);
    existed->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    existed->setSpacing(2);
    fromContactTitleLabel = makeLabel(parentExistVendorView, "fromContactTitleLabel", titleStyle());
    vendorNameLabel = makeLabel(parentExistVendorView, "vendorNameLabel",
                                LKLabelStyle::forSizeCode(3, LabelWeight::Bold, Qt::white));
    vendorNameLabel->setWordWrap(true);
    vendorEmailLabel = makeLabel(parentExistVendorView, "vendorEmailLabel", titleStyle());
    existed->addWidget(fromContactTitleLabel);
    existed->addWidget(vendorNameLabel);
    existed->addWidget(vendorEmailLabel);
    // Until an expense is loaded the row stands in its no-vendor state, with the prompt showing.
    parentExistVendorView->hide();
    box->addWidget(parentExistVendorView);
    // The button belongs to vendorView and not to either box, so a single click handler serves
    // both the prompt and the chosen vendor.
    selectVendorButton = makeCoverButton(vendorView, "selectVendorButton");
    column->addWidget(vendorView);
    column->addSpacing(kPaddingTiny);

    // Date, pay later, due date, term
    transactionDateView = makeRow(this, "transactionDateView", &transactionDateTitleLabel, "transactionDateTitleLabel",
                                  &transactionDateValueLabel, "transactionDateValueLabel");
    column->addWidget(transactionDateView);
    // The switch is made before its row because makeRow() takes it as an argument. It stands in
    // for the value label, hence the two null pointers in that call.
    payLaterSwitch = new ToggleSwitch(this);
    payLaterSwitch->setObjectName(QStringLiteral("payLaterSwitch"));
    payLaterView = makeRow(this, "payLaterView", &payLaterTitleLabel, "payLaterTitleLabel", nullptr, nullptr,
                           payLaterSwitch);
    // The row around the switch gets no tap recognizer below, so it shows the plain arrow cursor;
    // only the switch itself reacts.
    payLaterView->setCursor(Qt::ArrowCursor);
    column->addWidget(payLaterView);
    dueDateView = makeRow(this, "dueDateView", &dueDateTitleLabel, "dueDateTitleLabel", &dueDateValueLabel,
                          "dueDateValueLabel");
    column->addWidget(dueDateView);
    termView = makeRow(this, "termView", &termTitleLabel, "termTitleLabel", &termValueLabel, "termValueLabel");
    column->addWidget(termView);

    // Payment
    paymentMethodView = makeRow(this, "paymentMethodView", &paymentMethodTitleLabel, "paymentMethodTitleLabel",
                                &paymentMethodValueLabel, "paymentMethodValueLabel");
    column->addWidget(paymentMethodView);
    payFromView = makeRow(this, "payFromView", &payFromTitleLabel, "payFromTitleLabel", &payFromValueLabel,
                          "payFromValueLabel");
    column->addWidget(payFromView);

    connect(selectVendorButton, &QPushButton::clicked, this, [this] { selectVendorAction(); });
    platform::ui::addTapRecognizer(transactionDateView, [this] { selectTransactionDateAction(); });
    // clicked is emitted for a user's click but not for setChecked(), so loading an expense does
    // not report a change of the switch. With toggled, each load that changed the state would call
    // the delegate.
    connect(payLaterSwitch, &QAbstractButton::clicked, this, [this] { switchAction(); });
    platform::ui::addTapRecognizer(dueDateView, [this] { selectDueDateAction(); });
    platform::ui::addTapRecognizer(termView, [this] { selectTermAction(); });
    platform::ui::addTapRecognizer(paymentMethodView, [this] { selectPaymentMethodAction(); });
    platform::ui::addTapRecognizer(payFromView, [this] { selectPayFromAction(); });
}

void CreateExpensesHeaderCell::initUI()
{
    // These accessible names are fixed strings and do not pass through localisation, so they are
    // the same in every language.
    expensesNoTextfield->setAccessibleName(QStringLiteral("txt_transaction_no"));
    payLaterSwitch->setAccessibleName(QStringLiteral("switch_pay_latter_toggle"));
}

void CreateExpensesHeaderCell::initLayer()
{
    outlineEmptyBox(parentEmptyVendorView);
    outlineChosenBox(parentExistVendorView);
}

void CreateExpensesHeaderCell::localization()
{
    expensesNoTitleLabel->setText(platform::localized("Expenses no."));
    selectVendorTitleLabel->setText(platform::localized("Select beneficiary"));
    fromContactTitleLabel->setText(platform::localized("sale_quote_from_contact"));
    transactionDateTitleLabel->setText(recased("TransactionDetail-TransactionDate"));
    payLaterTitleLabel->setText(recased("ExpenseCreate-PayLater"));
    dueDateTitleLabel->setText(recased("TransactionCreate-DueDate"));
    termTitleLabel->setText(recased("TransactionDetail-Term"));
    paymentMethodTitleLabel->setText(recased("TransactionDetail-PaymentMethod"));
    payFromTitleLabel->setText(recased("TransactionDetail-PayFrom"));
}

void CreateExpensesHeaderCell::loadTransactionInfo(const std::shared_ptr<TRXExpense>& expense)
{
    // The expense is kept before the null test, so loading null makes trans() null while the
    // widgets go on showing the earlier expense.
    trans_ = expense;
    if (!trans_)
        return;
    const TRXExpense& draft = *trans_;

    // Without the block, setText() would run editChangedAction() and the delegate would take the
    // loaded number for one typed by the user.
    expensesNoTextfield->blockSignals(true);
    // setText() moves the cursor to the end of the field. Skipping it when the text is equal keeps
    // the cursor in place if the row is loaded again after a keystroke: with "1024" in both the
    // field and the expense, a user editing after the "1" stays there.
    if (expensesNoTextfield->text() != draft.transactionNo)
        expensesNoTextfield->setText(draft.transactionNo);
    expensesNoTextfield->blockSignals(false);

    vendorEmailLabel->hide();
    const auto& person = draft.person;
    // A contact object alone is not enough: one with ID 0 counts as no vendor, one with ID 1 as
    // chosen.
    const bool hasVendor = person && person->ID >= 1;
    // The two boxes get opposite values, so exactly one of them is shown after a load.
    parentExistVendorView->setVisible(hasVendor);
    parentEmptyVendorView->setVisible(!hasVendor);
    if (hasVendor) {
        vendorNameLabel->setText(person->displayName);
        vendorEmailLabel->setText(person->email);
    }
    // The due date is dimmed while no vendor is chosen. This changes only its look, as the tap
    // recognizer on the row stays in place.
    setTextAlpha(dueDateValueLabel, hasVendor ? 1.0 : kDimmed);

    transactionDateValueLabel->setText(draft.formattedTransactionDate());
    payLaterSwitch->setChecked(draft.isPayLater);
    // A missing term or payment method writes an empty text instead of skipping the label, which
    // clears the value of an earlier load.
    termValueLabel->setText(draft.term ? draft.term->name : QString());
    paymentMethodValueLabel->setText(draft.paymentMethod ? draft.paymentMethod->name : QString());
    const auto& payFrom = draft.payFromAccount;
    // An account without a name is treated like no account and leaves the value blank.
    payFromValueLabel->setText(payFrom && !payFrom->name.isEmpty() ? payFrom->longName() : QString());
    // An expense with payments recorded against it cannot be made a paid one here.
    payLaterSwitch->setEnabled(!(draft.isPayLater && draft.amountReceive > 0));
    // An expense without a valid due date shows the current time's date from platform::Clock. That
    // is for display only: the expense is read through a const reference and its dueDate stays
    // invalid.
    const QDateTime due = draft.dueDate.isValid() ? draft.dueDate : platform::Clock::now();
    // The fixed POSIX locale keeps the date's form independent of the user's regional settings.
    dueDateValueLabel->setText(platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).stringFromDate(due));
    // This runs after the values are set and relies on trans_ being the expense just loaded.
    updatePayLater();
}

void CreateExpensesHeaderCell::updatePayLater()
{
    // With no expense kept, the row falls back to the paid layout.
    const bool payLater = trans_ && trans_->isPayLater;
    dueDateView->setVisible(payLater);
    termView->setVisible(payLater);
    // Paying later dims the pay-from account but does not disable it; a tap on the row still
    // reaches selectPayFromAction().
    setTextAlpha(payFromValueLabel, payLater ? kDimmed : 1.0);
}

void CreateExpensesHeaderCell::editChangedAction(const QString& text)
{
    // The delegate gets the trimmed number, while the field keeps the text as typed.
    if (auto* target = delegate_.get())
        target->transactionNo(trimmedNumber(text));
}

void CreateExpensesHeaderCell::selectVendorAction()
{
    // The delegate interface has no separate call for a vendor here, so the choice goes out as
    // selectCustomer().
    if (auto* target = delegate_.get())
        target->selectCustomer();
}

void CreateExpensesHeaderCell::selectTransactionDateAction()
{
    if (auto* target = delegate_.get())
        target->selectTransactionDate();
}

void CreateExpensesHeaderCell::switchAction()
{
    // clicked arrives after the switch has changed, so isChecked() is already the new state. The
    // due date and term rows do not follow until updatePayLater() runs with the changed expense.
    if (auto* target = delegate_.get())
        target->updatePayLater(payLaterSwitch->isChecked());
}

void CreateExpensesHeaderCell::selectDueDateAction()
{
    // The due date is requested through selectExpiryDate(), so a delegate must handle that call to
    // make this row work.
    if (auto* target = delegate_.get())
        target->selectExpiryDate();
}

void CreateExpensesHeaderCell::selectTermAction()
{
    if (auto* target = delegate_.get())
        target->selectTerm();
}

void CreateExpensesHeaderCell::selectPaymentMethodAction()
{
    if (auto* target = delegate_.get())
        target->selectPaymentMethod();
}

void CreateExpensesHeaderCell::selectPayFromAction()
{
    // The call is the same in the paid and the pay-later layout; a delegate that treats them
    // differently has to check the expense itself.
    if (auto* target = delegate_.get())
        target->selectPayFrom();
}
