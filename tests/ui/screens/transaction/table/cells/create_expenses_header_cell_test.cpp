// The expense form's header row: vendor box, the paid and pay-later layouts, the switch locked by
// recorded payments, and what each control tells the form.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trx_expense.h"
#include "platform/clock.h"
#include "screens/transaction/table/cells/create_expenses_header_cell.h"
#include "screens/transaction/table/cells/input_transaction_table_view_cell.h"
#include "support/records.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Overrides the optional operations too: updatePayLater, selectPayFrom and selectPaymentMethod.
// The calls go into one list in order of arrival, so a test can compare the whole sequence at
// once.
class Recorder : public QObject, public InputTransactionTableViewCellDelegate {
public:
    void selectCustomer() override { calls << "vendor"; }
    void selectTransactionDate() override { calls << "date"; }
    void selectExpiryDate() override { calls << "due"; }
    void selectTerm() override { calls << "term"; }
    void transactionNo(const QString& number) override { calls << "no:" + number; }
    // The flag is written as a number, so switching off reads "payLater:0".
    void updatePayLater(bool on) override { calls << QString("payLater:%1").arg(on); }
    void selectPayFrom() override { calls << "payFrom"; }
    void selectPaymentMethod() override { calls << "method"; }
    QStringList calls;
};

// A form that answers only the required operations.
class RequiredOnly : public QObject, public InputTransactionTableViewCellDelegate {
public:
    void selectCustomer() override {}
    void selectTransactionDate() override {}
    void selectExpiryDate() override {}
    void selectTerm() override {}
    void transactionNo(const QString&) override {}
};

// Sets up an expense paid at once from an account with a number. Tests change it and load it
// again, as the row shows new values only after loadTransactionInfo.
class CreateExpensesHeaderCellTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Today is held at 10 June 2025, because the row shows the current day when the expense
        // has no due date.
        platform::Clock::pin(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        expense = std::make_shared<TRXExpense>();
        expense->transactionDate = QDateTime(QDate(2025, 6, 1), QTime(9, 0));
        // An invalid date stands for no due date.
        expense->dueDate = QDateTime();
        auto method = std::make_shared<PaymentMethod>();
        method->name = "Cash";
        expense->paymentMethod = method;
        expense->payFromAccount = testsupport::account(12, "Kas");
        expense->payFromAccount->number = "1-10001";
        cell = show(BaseTableViewCell::create<CreateExpensesHeaderCell>());
        cell->setDelegate(&recorder);
    }
    void TearDown() override
    {
        // The pinned clock is static state, so it is given an invalid time here to keep 10 June
        // out of later tests.
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }
    // Asks for the view's own hidden flag. isVisible() would also be false when a parent is hidden
    // or the window is not up.
    bool shown(const QWidget* view) const { return !view->isHidden(); }
    // Dimming is done through the alpha of the text colour: 1.0 is full strength, 0.5 is dimmed.
    // Colour channels are stored rounded, so the tests compare within 0.01.
    double alphaOf(const QLabel* label) const { return label->palette().color(QPalette::WindowText).alphaF(); }

    std::shared_ptr<TRXExpense> expense;
    CreateExpensesHeaderCell* cell = nullptr;
    Recorder recorder;
};

// The same row is loaded twice, so the second half also shows that a load undoes what the first
// one hid or dimmed.
TEST_F(CreateExpensesHeaderCellTest, PaidAndPayLaterLayouts)
{
    // A new expense, paid at once, no vendor: the beneficiary prompt, due date dimmed, the pay-later
    // rows hidden, pay-from at full strength; no due date shows today.
    expense->person = testsupport::contact(0, "Nobody");
    // A contact with ID 0 counts as no vendor even though it has a name, so "Nobody" does not
    // appear and the empty box stays.
    cell->loadTransactionInfo(expense);
    processEvents();
    EXPECT_EQ(cell->trans(), expense);
    EXPECT_TRUE(shown(cell->parentEmptyVendorView));
    EXPECT_FALSE(shown(cell->parentExistVendorView));
    EXPECT_EQ(cell->selectVendorTitleLabel->text(), "Select beneficiary");
    EXPECT_EQ(cell->expensesNoTitleLabel->text(), "Expense no.");
    EXPECT_EQ(cell->expensesNoTextfield->placeholderText(), "#Auto generate");
    EXPECT_NEAR(alphaOf(cell->dueDateValueLabel), 0.5, 0.01);
    // The text is filled in even though the due date row is hidden while the expense is paid at
    // once.
    EXPECT_EQ(cell->dueDateValueLabel->text(), "10/06/2025");
    EXPECT_EQ(cell->transactionDateValueLabel->text(), "01/06/2025");
    EXPECT_FALSE(shown(cell->dueDateView));
    EXPECT_FALSE(shown(cell->termView));
    EXPECT_EQ(cell->paymentMethodValueLabel->text(), "Cash");
    // The account's number goes in brackets before its name.
    EXPECT_EQ(cell->payFromValueLabel->text(), "(1-10001) Kas");
    EXPECT_NEAR(alphaOf(cell->payFromValueLabel), 1.0, 0.01);
    EXPECT_TRUE(cell->payLaterSwitch->isEnabled());
    testsupport::saveScreenshot(cell, "transaction/create_expenses_header_cell-paid_new");

    // Pay later with a vendor and a term: due date and term shown, pay-from dimmed, the e-mail
    // never shown.
    expense->person = testsupport::contact(44, "PT Sumber Air");
    expense->person->email = "tagihan@sumberair.co.id";
    expense->isPayLater = true;
    expense->transactionNo = "EXP/00012";
    // The day comes first in the display, so 1 July reads 01/07/2025.
    expense->dueDate = QDateTime(QDate(2025, 7, 1), QTime(9, 0));
    auto net30 = std::make_shared<Term>();
    net30->ID = 3;
    net30->name = "Net 30";
    expense->term = net30;
    // Both vendor boxes have to swap here: ID 44 is a real contact, so the prompt goes and the
    // name comes.
    cell->loadTransactionInfo(expense);
    processEvents();
    EXPECT_TRUE(shown(cell->parentExistVendorView));
    EXPECT_FALSE(shown(cell->parentEmptyVendorView));
    EXPECT_EQ(cell->vendorNameLabel->text(), "PT Sumber Air");
    EXPECT_FALSE(shown(cell->vendorEmailLabel));
    EXPECT_TRUE(shown(cell->dueDateView));
    EXPECT_TRUE(shown(cell->termView));
    EXPECT_EQ(cell->termValueLabel->text(), "Net 30");
    EXPECT_EQ(cell->dueDateValueLabel->text(), "01/07/2025");
    EXPECT_NEAR(alphaOf(cell->dueDateValueLabel), 1.0, 0.01);
    EXPECT_NEAR(alphaOf(cell->payFromValueLabel), 0.5, 0.01);
    EXPECT_EQ(cell->expensesNoTextfield->text(), "EXP/00012");
    testsupport::saveScreenshot(cell, "transaction/create_expenses_header_cell-pay_later");
}

TEST_F(CreateExpensesHeaderCellTest, SwitchLockAndPayFromName)
{
    struct Case {
        bool payLater;
        double received;
        bool enabled;
    };
    // The order matters: the locked case comes before the paid one on the same row, so the last
    // step shows the lock being lifted.
    for (const Case& c : {Case{true, 0, true}, Case{true, 0.01, false}, Case{false, 5000, true}}) {
        expense->isPayLater = c.payLater;
        expense->amountReceive = c.received;
        cell->loadTransactionInfo(expense);
        EXPECT_EQ(cell->payLaterSwitch->isEnabled(), c.enabled) << c.payLater << " " << c.received;
    }
    // A reused row that shows a paid expense again takes its switch back.
    expense->payFromAccount = testsupport::account(12, "");
    // Unlike the account from SetUp, these two are given no number, so no brackets appear: an
    // empty name leaves the label empty, and "Kas Kecil" stands alone.
    cell->loadTransactionInfo(expense);
    EXPECT_EQ(cell->payFromValueLabel->text(), "");
    expense->payFromAccount = testsupport::account(-1, "Kas Kecil");
    cell->loadTransactionInfo(expense);
    EXPECT_EQ(cell->payFromValueLabel->text(), "Kas Kecil");
}

TEST_F(CreateExpensesHeaderCellTest, EveryControlTellsTheForm)
{
    // Pay later has to be on first, since the due date and term rows are hidden otherwise and
    // could not be tapped.
    expense->isPayLater = true;
    cell->loadTransactionInfo(expense);
    processEvents();
    QTest::mouseClick(cell->selectVendorButton, Qt::LeftButton);
    QTest::mouseClick(cell->transactionDateView, Qt::LeftButton);
    QTest::mouseClick(cell->dueDateView, Qt::LeftButton);
    QTest::mouseClick(cell->termView, Qt::LeftButton);
    QTest::mouseClick(cell->paymentMethodView, Qt::LeftButton);
    QTest::mouseClick(cell->payFromView, Qt::LeftButton);
    // The switch starts on from the loaded expense, so one click turns it off and sends 0.
    cell->payLaterSwitch->click();
    // Setting the text counts as a change like typing does. It is reported once, with the blanks
    // at both ends removed.
    cell->expensesNoTextfield->setText("  EXP 9\t");
    EXPECT_EQ(recorder.calls, (QStringList{"vendor", "date", "due", "term", "method", "payFrom", "payLater:0",
                                           "no:EXP 9"}));
    EXPECT_TRUE(expense->isPayLater) << "the form, not the row, changes the expense";

    // A form that answers only the required operations hears nothing of the optional rows.
    RequiredOnly plain;
    // From here the recorder is cut off, so its list must not grow. The optional calls end in the
    // delegate's default implementations, which have to cope with them.
    cell->setDelegate(&plain);
    cell->payLaterSwitch->click();
    QTest::mouseClick(cell->payFromView, Qt::LeftButton);
    QTest::mouseClick(cell->paymentMethodView, Qt::LeftButton);
    // Checks a tap with no delegate at all, and also lets go of plain, which is destroyed before
    // the fixture closes the row.
    cell->setDelegate(nullptr);
    QTest::mouseClick(cell->selectVendorButton, Qt::LeftButton);
    // Still the eight calls from above: six taps, the switch and the number.
    EXPECT_EQ(recorder.calls.size(), 8);
}

}  // namespace
