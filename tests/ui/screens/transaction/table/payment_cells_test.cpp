// The two rows of the table payment form: the header with the number field, the contact and the
// choosers of a received or a sent payment, and the amounts with the withholding by unit.
#include "screens/transaction/table/cells/create_balance_payment_cell.h"
#include "screens/transaction/table/cells/input_payment_cell.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/trx_payment.h"
#include "platform/ui/text_field.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "table_form_host.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QTest>

namespace {

// A payment with its type left at the default, which the cells treat as received. The transaction
// number is left empty on purpose, so the header shows its placeholder. The balance of 1,500,000
// and the payment of 1,000,000 differ, so mixing them up would show.
std::shared_ptr<TRXPayment> receivedPayment()
{
    auto payment = std::make_shared<TRXPayment>();
    payment->transactionToPayNo = QStringLiteral("10023");
    payment->person = testsupport::contact(12, QStringLiteral("CV Sinar Abadi"));
    payment->person->email = QStringLiteral("finance@sinar-abadi.invalid");
    payment->paymentDate = QDateTime(QDate(2026, 12, 18), QTime(9, 0));
    payment->depositAccount = testsupport::account(5, QStringLiteral("Cash"));
    payment->depositAccount->number = QStringLiteral("1-1001");
    payment->paymentMethod = std::make_shared<PaymentMethod>();
    payment->paymentMethod->name = QStringLiteral("Bank transfer");
    payment->originalAmount = 1500000;
    payment->paymentAmount = 1000000;
    return payment;
}

// Serves both cells as their delegate and writes each call down as a word, so one list shows what
// was called and in which order.
class Recorder : public QObject, public InputPaymentCellDelegate, public CreateBalancePaymentCellDelegate {
public:
    QStringList calls;
    void selectPaymentDate() override { calls << QStringLiteral("date"); }
    void selectDepositTo() override { calls << QStringLiteral("account"); }
    void selectPaymentMethod() override { calls << QStringLiteral("method"); }
    // The brackets make blanks at the ends and an empty number visible in the recorded text.
    void transactionNo(const QString& number) override { calls << QStringLiteral("no:[%1]").arg(number); }
    void selectPaymentAmount() override { calls << QStringLiteral("amount"); }
    void selectWithholding() override { calls << QStringLiteral("withholding"); }
};

class PaymentCellsTest : public testsupport::ScreenTest {
protected:
    void click(QWidget* button)
    {
        // Clicks the middle of the button, then handles pending events so that the effects are in
        // place when the caller checks them.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        processEvents();
    }
};

}  // namespace

TEST_F(PaymentCellsTest, HeaderOfAReceivedPayment)
{
    auto* cell = show(BaseTableViewCell::create<InputPaymentCell>());
    cell->loadTransactionInfo(receivedPayment());
    EXPECT_EQ(cell->transactionNoTextfield->text(), QString());
    EXPECT_EQ(cell->transactionNoTextfield->placeholderText(), QStringLiteral("#Auto generate"));
    // The placeholder keeps its colour at alpha 128 of 255, about half opaque, to set it apart
    // from a typed number.
    EXPECT_EQ(cell->transactionNoTextfield->palette().color(QPalette::PlaceholderText).alpha(), 0x80);
    EXPECT_EQ(cell->invoiceNoValueLabel->text(), QStringLiteral("#10023"));
    EXPECT_EQ(cell->invoiceNoTitleLabel->text(), QStringLiteral("Sales invoice no."));
    EXPECT_EQ(cell->usernameLabel->text(), QStringLiteral("CV Sinar Abadi"));
    EXPECT_FALSE(cell->emailLabel->isHidden());
    EXPECT_EQ(cell->paymentDateValueLabel->text(), QStringLiteral("18/12/2026"));
    // Both account labels get the same text, number in parentheses and then name. The type of the
    // payment decides which of the two views is shown, as the hidden flags below prove.
    EXPECT_EQ(cell->depositToValueLabel->text(), QStringLiteral("(1-1001) Cash"));
    EXPECT_EQ(cell->payFromValueLabel->text(), QStringLiteral("(1-1001) Cash"));
    EXPECT_EQ(cell->paymentMethodValueLabel->text(), QStringLiteral("Bank transfer"));
    EXPECT_FALSE(cell->depositView->isHidden());
    EXPECT_TRUE(cell->payFromView->isHidden());
    processEvents();
    testsupport::saveScreenshot(cell, QStringLiteral("transaction/table/input_payment_cell-received"));

    // A contact without e-mail and an account without ID, on the same row.
    auto bare = receivedPayment();
    bare->transactionNo = QStringLiteral("PAY/00012");
    bare->person->email = QString();
    // An ID of 0 counts as no account, so both labels go empty even though the name and number are
    // still set.
    bare->depositAccount->ID = 0;
    cell->loadTransactionInfo(bare);
    EXPECT_EQ(cell->transactionNoTextfield->text(), QStringLiteral("PAY/00012"));
    EXPECT_TRUE(cell->emailLabel->isHidden());
    EXPECT_EQ(cell->depositToValueLabel->text(), QString());
    EXPECT_EQ(cell->payFromValueLabel->text(), QString());
}

TEST_F(PaymentCellsTest, HeaderOfASentPaymentSwitchesToPayFrom)
{
    auto payment = receivedPayment();
    // Type 1 is a sent payment: the title speaks of a purchase invoice and the pay-from view takes
    // the place of the deposit view.
    payment->paymentType = 1;
    Recorder form;
    // The table builds its row through this callback, which captures the payment and the recorder
    // by reference. Both are declared earlier and therefore outlive the host.
    testsupport::TableFormHost host(1, [&](platform::ui::TableView* table, const platform::ui::IndexPath& path) {
        auto* row = table->dequeueCell<InputPaymentCell>(path);
        row->loadTransactionInfo(payment);
        row->setDelegate(&form);
        return row;
    });
    auto* table = show(host.makeTable<InputPaymentCell>());
    table->setMinimumHeight(420);
    processEvents();
    auto* cell = dynamic_cast<InputPaymentCell*>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->invoiceNoTitleLabel->text(), QStringLiteral("Purchase invoice no."));
    EXPECT_TRUE(cell->depositView->isHidden());
    EXPECT_FALSE(cell->payFromView->isHidden());
    testsupport::saveScreenshot(table, QStringLiteral("transaction/table/input_payment_cell-sent"));

    // The pay-from button is expected to report "account", so a sent payment uses the same
    // selectDepositTo callback as a received one.
    for (const char* name : {"paymentDateViewButton", "payFromViewButton", "paymentMethodViewButton"})
        click(find<QPushButton>(QLatin1String(name), cell));
    cell->transactionNoTextfield->setFocus();
    QTest::keyClicks(cell->transactionNoTextfield, QStringLiteral("  INV-7 "));
    // Just the first three entries are compared, because typing the number adds further calls
    // after them.
    EXPECT_EQ(form.calls.mid(0, 3), (QStringList{"date", "account", "method"}));
    // The blanks typed around "INV-7" do not reach the delegate.
    EXPECT_EQ(form.calls.last(), QStringLiteral("no:[INV-7]"));
    cell->transactionNoTextfield->clear();
    // Called by hand after the field is emptied in code, so the check does not depend on clear()
    // reporting an edit. An empty number is passed on, not held back.
    cell->transactionNoEditing();
    EXPECT_EQ(form.calls.last(), QStringLiteral("no:[]"));
}

TEST_F(PaymentCellsTest, AmountsWithWithholdingByUnit)
{
    // Unit 1 is a percentage and 0 a fixed amount. The same 2 gives 2% of 1,000,000, which is
    // 20,000 and leaves 980,000, or just 2, which leaves 999,998. Withholding 2,500 from 1,000
    // gives -1,500, shown in parentheses and without a minus sign.
    struct Case {
        const char* name;
        double payment;
        qint64 unit;
        double withholding;
        const char* withholdingText;
        const char* totalText;
    } cases[] = {
        {"percent", 1000000, 1, 2, "Rp.  20.000,00", "Rp.  980.000,00"},
        {"value", 1000000, 0, 2, "Rp.  2,00", "Rp.  999.998,00"},
        {"more than the payment", 1000, 0, 2500, "Rp.  2.500,00", "(Rp.  1.500,00)"},
        {"none", 1000, 0, 0, "Rp.  0,00", "Rp.  1.000,00"},
    };
    auto* cell = show(BaseTableViewCell::create<CreateBalancePaymentCell>());
    for (const Case& c : cases) {
        auto payment = receivedPayment();
        payment->paymentAmount = c.payment;
        payment->withholdingType = c.unit;
        payment->withholdingAmount = c.withholding;
        cell->loadTransactionInfo(payment);
        // The balance due comes from the original amount, so it stays the same in each case while
        // payment and withholding change.
        EXPECT_EQ(cell->balanceDueValueLabel->text(), QStringLiteral("Rp.  1.500.000,00")) << c.name;
        EXPECT_EQ(cell->withholdingValueLabel->text(), QLatin1String(c.withholdingText)) << c.name;
        EXPECT_EQ(cell->totalAmountValueLabel->text(), QLatin1String(c.totalText)) << c.name;
    }
    EXPECT_EQ(cell->withholdingTitleLabel->text(), QStringLiteral("Withholding"));
    EXPECT_EQ(cell->balanceDueTitleLabel->text(), QStringLiteral("Balance due"));
    EXPECT_EQ(cell->totalAmountTitleLabel->text(), QStringLiteral("Total amount"));
    processEvents();
    testsupport::saveScreenshot(cell, QStringLiteral("transaction/table/create_balance_payment_cell"));

    Recorder form;
    click(find<QPushButton>(QStringLiteral("paymentAmountButton"), cell));  // no delegate: nothing
    cell->setDelegate(&form);
    click(find<QPushButton>(QStringLiteral("paymentAmountButton"), cell));
    click(find<QPushButton>(QStringLiteral("withholdingButton"), cell));
    // The earlier click without a delegate left nothing behind, so exactly two calls are listed,
    // in click order.
    EXPECT_EQ(form.calls, (QStringList{"amount", "withholding"}));
}
