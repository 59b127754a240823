// The header row of the entry form on its own: which rows each kind of document shows, the texts
// and states it takes from the draft, and what each tap reports.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "screens/transaction/form/create_transaction_header_cell.h"
#include "support/records.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// An omitted days argument leaves longetivity unset, so a test can build a term that has a name
// but no length.
std::shared_ptr<Term> term(qint64 id, const QString& name, std::optional<qint64> days = std::nullopt)
{
    auto t = std::make_shared<Term>();
    t->ID = id;
    t->name = name;
    t->longetivity = days;
    return t;
}

// The dates are fixed so that the texts can be compared literally: 1 March 2025 must show as
// "01/03/2025" and 31 March as "31/03/2025". All other fields keep the model's defaults, so a test
// sets each one it relies on.
std::shared_ptr<TRXCreateNormal> draftOf(qint64 type)
{
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = type;
    draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    draft->dueDate = QDateTime(QDate(2025, 3, 31), QTime(9, 0));
    return draft;
}

// The number is given without a "#", because the cell adds it for display: "PO/00031" is expected
// back as "#PO/00031".
std::shared_ptr<TransInvoice> origin(qint64 id, const QString& number)
{
    auto document = std::make_shared<TransInvoice>();
    document->ID = id;
    document->transactionNo = number;
    return document;
}

// Shows one header cell at a time and records what it reports. GoogleTest builds a new fixture for
// each test, so the records start empty there, but within a test they keep growing across several
// showCell calls.
class CreateTransactionHeaderCellTest : public testsupport::ScreenTest {
protected:
    // Builds a new cell on each call and points the member at it. The callbacks are set before the
    // draft is loaded, so a report made by the loading itself would be recorded too and would
    // upset the exact lists compared below.
    CreateTransactionHeaderCell* showCell(const TRXCreateNormal& draft)
    {
        cell = show(BaseTableViewCell::create<CreateTransactionHeaderCell>());
        cell->selectAction = [this](CreateHeaderTypeType type) { reports.append(type); };
        cell->updateTransactionNo = [this](const QString& number) { numbers.append(number); };
        cell->loadData(draft);
        processEvents();
        return cell;
    }
    QString textOf(const char* name) const { return find<QLabel>(QLatin1String(name), cell)->text(); }
    // Looks at the widget's own hidden flag. isVisible() would also be false when a parent is not
    // on screen, which says nothing about whether the cell chose to show this row.
    bool shown(QWidget* view) const { return !view->isHidden(); }

    CreateTransactionHeaderCell* cell = nullptr;
    QList<CreateHeaderTypeType> reports;
    QStringList numbers;
};

TEST_F(CreateTransactionHeaderCellTest, EachKindShowsItsRows)
{
    struct Case {
        qint64 type;
        // Only the expense rows depend on this flag, which is why that kind is listed twice: five
        // extra rows with it on, three with it off.
        bool payLater;
        QStringList rows;  // the rows shown besides number, person box and date
    };
    const QStringList terms{"vDueDate", "vTerm"};
    const Case cases[] = {
        {TransactionTypeSalesInvoice, false, terms},
        {TransactionTypeSalesOrder, false, terms},
        {TransactionTypeSalesQuote, false, terms},
        {TransactionTypePurchaseInvoice, false, terms},
        {TransactionTypePurchaseOrder, false, terms},
        {TransactionTypeExpense, true, {"vPayLater", "vDueDate", "vTerm", "vPaymentMethod", "vPayFrom"}},
        {TransactionTypeExpense, false, {"vPayLater", "vPaymentMethod", "vPayFrom"}},
        {TransactionTypeReceivePayment, false, {"vOtherTransaction", "vDepositTo", "vPaymentMethod"}},
        {TransactionTypePurchasePayment, false, {"vOtherTransaction", "vPaymentMethod", "vPayFrom"}},
        {TransactionTypeBankDeposit, false, {}},
    };
    // Each case is checked against this whole list, so a row that should be hidden fails the test
    // just as a missing one does. The bank deposit, with no rows of its own, expects all seven
    // hidden.
    const QStringList optional{"vOtherTransaction", "vPayLater",      "vDueDate", "vTerm",
                               "vDepositTo",        "vPaymentMethod", "vPayFrom"};
    for (const Case& c : cases) {
        // The kind alone would not tell the two expense cases apart in a failure message, so the
        // flag is traced as well.
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.payLater);
        auto draft = draftOf(c.type);
        draft->isPayLater = c.payLater;
        draft->person = testsupport::contact(201, "Budi Santoso");
        showCell(*draft);
        for (const QString& name : optional)
            EXPECT_EQ(shown(find<QWidget>(name, cell)), c.rows.contains(name)) << name.toStdString();
        EXPECT_TRUE(shown(cell->vTransactionDate));
        EXPECT_TRUE(shown(cell->txtTransactionNo));
        // A payment shows its person as the paid document's, without the edit icon.
        EXPECT_EQ(shown(cell->vPersonIcon), c.type != TransactionTypeReceivePayment &&
                                                c.type != TransactionTypePurchasePayment);
        close();
    }
}

TEST_F(CreateTransactionHeaderCellTest, PersonBoxesAndTheRelatedDocument)
{
    // No person yet: the dashed box with the kind's prompt.
    auto quote = draftOf(TransactionTypeSalesQuote);
    // The contact exists and has a name, but its ID of 0 makes it count as no person, so the name
    // must not bring up the person box.
    quote->person = testsupport::contact(0, "Not chosen");
    showCell(*quote);
    EXPECT_TRUE(shown(cell->vEmptyPerson));
    EXPECT_FALSE(shown(cell->vPerson));
    EXPECT_EQ(textOf("lblSelectPersonTitle"), "Select customer");
    EXPECT_EQ(textOf("lblDueDateTitle"), "Expiry date");
    EXPECT_EQ(cell->txtTransactionNo->placeholderText(), "#Auto generate");
    testsupport::saveScreenshot(cell, "transaction/create_transaction_header_cell-sales_quote_empty");

    // A person without e-mail: the name alone. A later load with an e-mail shows it.
    auto person = testsupport::contact(201, "Budi Santoso");
    quote->person = person;
    // Loads into the same cell instead of a new one, so the load has to undo what the previous one
    // showed: the dashed box goes and the person box comes.
    cell->loadData(*quote);
    EXPECT_FALSE(shown(cell->vEmptyPerson));
    EXPECT_TRUE(shown(cell->vPerson));
    EXPECT_EQ(textOf("lblPersonName"), "Budi Santoso");
    EXPECT_FALSE(shown(cell->lblPersonEmail));
    // The draft shares this contact object, so the e-mail reaches the draft without another
    // assignment. The cell shows it after the next load.
    person->email = "budi@example.com";
    cell->loadData(*quote);
    EXPECT_TRUE(shown(cell->lblPersonEmail));
    close();

    // Converted from an order (a purchase invoice names it a purchase order), then also from a
    // quote, which wins.
    auto invoice = draftOf(TransactionTypePurchaseInvoice);
    invoice->person = person;
    invoice->orderOrigin = origin(31, "PO/00031");
    showCell(*invoice);
    EXPECT_TRUE(shown(cell->vOtherTransaction));
    // The edit icon goes for a converted document as well as for payments. The same kind without
    // an origin keeps it, as the table in the first test expects.
    EXPECT_FALSE(shown(cell->vPersonIcon));
    EXPECT_EQ(textOf("lblOtherTransactionTitle"), "Purchase order no.");
    EXPECT_EQ(textOf("lblOtherTransactionValue"), "#PO/00031");
    EXPECT_EQ(textOf("lblSelectPersonTitle"), "Select vendor");
    // The order origin stays set, so both are present here and the change from "#PO/00031" to
    // "#SQ/00012" shows which one takes precedence.
    invoice->quoteOrigin = origin(12, "SQ/00012");
    cell->loadData(*invoice);
    EXPECT_EQ(textOf("lblOtherTransactionTitle"), "Sales quote no.");
    EXPECT_EQ(textOf("lblOtherTransactionValue"), "#SQ/00012");
    close();

    // A received payment names the paid invoice and its deposit account.
    auto payment = draftOf(TransactionTypeReceivePayment);
    payment->person = person;
    payment->transactionToPayNo = "INV/00077";
    payment->depositAccount = testsupport::account(12, "Bank BCA");
    payment->depositAccount->number = "1-10002";
    auto method = std::make_shared<PaymentMethod>();
    method->name = "Transfer Bank";
    payment->paymentMethod = method;
    showCell(*payment);
    EXPECT_EQ(textOf("lblOtherTransactionTitle"), "Sales invoice no.");
    EXPECT_EQ(textOf("lblOtherTransactionValue"), "#INV/00077");
    EXPECT_EQ(textOf("lblTransactionDateTitle"), "Payment date");
    EXPECT_EQ(textOf("lblDepositToValue"), "(1-10002) Bank BCA");
    EXPECT_EQ(textOf("lblPaymentMethodValue"), "Transfer Bank");
    testsupport::saveScreenshot(cell, "transaction/create_transaction_header_cell-receive_payment");
    close();

    // A payment whose deposit account is unknown or blank shows the prompt, never a bare "()".
    for (auto blank : {std::shared_ptr<Account>(), std::make_shared<Account>()}) {
        // The first pass has no account object at all, the second has one with its fields left at
        // their defaults. The rest of the payment stays as set above.
        payment->depositAccount = blank;
        showCell(*payment);
        EXPECT_EQ(textOf("lblDepositToValue"), "Select Account");
        close();
    }

    auto purchasePayment = draftOf(TransactionTypePurchasePayment);
    purchasePayment->person = person;
    purchasePayment->transactionToPayNo = "PI/00007";
    showCell(*purchasePayment);
    EXPECT_EQ(textOf("lblOtherTransactionTitle"), "Purchase invoice no.");
    EXPECT_EQ(textOf("lblOtherTransactionValue"), "#PI/00007");
    // No account to pay from was set. This row then stays empty, unlike the deposit row, which
    // falls back to a prompt.
    EXPECT_EQ(textOf("lblPayFromValue"), "");
}

TEST_F(CreateTransactionHeaderCellTest, TermAndDueDateFollowTheCustomTerm)
{
    // A sales term with ID 0 counts as none: the custom text shows; the due date is dimmed and
    // a tap on it reports nothing.
    auto invoice = draftOf(TransactionTypeSalesInvoice);
    invoice->person = testsupport::contact(201, "Budi Santoso");
    invoice->person->email = "budi@example.com";
    // The term has a name and a length, so "Custom" can come only from the ID of 0.
    invoice->term = term(0, "Net 30", 30);
    invoice->transactionNo = "INV/00042";
    showCell(*invoice);
    EXPECT_EQ(textOf("lblTermValue"), "Custom");
    EXPECT_EQ(textOf("lblDueDateTitle"), "Due date");
    EXPECT_EQ(textOf("lblDueDateValue"), "31/03/2025");
    EXPECT_EQ(textOf("lblTransactionDateValue"), "01/03/2025");
    EXPECT_EQ(cell->txtTransactionNo->text(), "INV/00042");
    // Dimming is read from the alpha of the text colour. The tolerance allows for rounding: half
    // strength stored as 128 of 255, for example, reads back as about 0.502.
    EXPECT_NEAR(cell->lblDueDateValue->palette().color(QPalette::WindowText).alphaF(), 0.5, 0.01);
    EXPECT_FALSE(cell->isDueDateTappable());
    QTest::mouseClick(cell->vDueDate, Qt::LeftButton);
    EXPECT_TRUE(reports.isEmpty());
    invoice->term = term(8, "Net 30", 30);
    cell->loadData(*invoice);
    EXPECT_EQ(textOf("lblTermValue"), "Net 30");
    testsupport::saveScreenshot(cell, "transaction/create_transaction_header_cell-sales_invoice");

    // With the custom term the date is at full strength and the tap reports.
    invoice->isTermCustom = true;
    cell->loadData(*invoice);
    EXPECT_NEAR(cell->lblDueDateValue->palette().color(QPalette::WindowText).alphaF(), 1.0, 0.01);
    EXPECT_TRUE(cell->isDueDateTappable());
    QTest::mouseClick(cell->vDueDate, Qt::LeftButton);
    // The whole list is compared, so this also confirms that the earlier tap on the dimmed date
    // added nothing.
    EXPECT_EQ(reports, QList<CreateHeaderTypeType>{CreateHeaderTypeType::dueDate});
    close();

    // An expense shows any term's name, even with ID 0.
    auto expense = draftOf(TransactionTypeExpense);
    expense->isPayLater = true;
    // On the sales invoice above, the same ID of 0 gave "Custom". Pay later is on because an
    // expense shows its term row only then.
    expense->term = term(0, "Net 15");
    showCell(*expense);
    EXPECT_EQ(textOf("lblTermValue"), "Net 15");
}

TEST_F(CreateTransactionHeaderCellTest, ExpensePayLaterSwitchAndRows)
{
    auto expense = draftOf(TransactionTypeExpense);
    expense->isPayLater = true;
    expense->payFromAccount = testsupport::account(-1, "Kas Kecil");
    showCell(*expense);
    EXPECT_EQ(textOf("lblSelectPersonTitle"), "Select beneficiary");
    EXPECT_TRUE(cell->switchPayLater->isChecked());
    EXPECT_TRUE(cell->switchPayLater->isEnabled());
    EXPECT_EQ(textOf("lblPayFromValue"), "Kas Kecil");
    // With pay later on, the account row stays in place but is dimmed. It returns to full strength
    // once the switch is off.
    EXPECT_NEAR(cell->lblPayFromValue->palette().color(QPalette::WindowText).alphaF(), 0.5, 0.01);
    testsupport::saveScreenshot(cell, "transaction/create_transaction_header_cell-expense_pay_later");

    // Off: the due date and term go on the next load.
    expense->isPayLater = false;
    cell->loadData(*expense);
    EXPECT_FALSE(cell->switchPayLater->isChecked());
    EXPECT_FALSE(shown(cell->vDueDate));
    EXPECT_FALSE(shown(cell->vTerm));
    EXPECT_NEAR(cell->lblPayFromValue->palette().color(QPalette::WindowText).alphaF(), 1.0, 0.01);

    // Pay later with an amount paid: on and locked, for good.
    expense->isPayLater = true;
    expense->amountReceive = 50000;
    cell->loadData(*expense);
    EXPECT_TRUE(cell->switchPayLater->isChecked());
    EXPECT_FALSE(cell->switchPayLater->isEnabled());
    // The lock is remembered by the cell and cannot be worked out from the draft alone: with the
    // amount back at 0 the draft matches the first load, where the switch was enabled, yet it
    // stays disabled.
    expense->amountReceive = 0;
    cell->loadData(*expense);
    EXPECT_FALSE(cell->switchPayLater->isEnabled());
}

TEST_F(CreateTransactionHeaderCellTest, TapsAndNumberEditsAreReported)
{
    // Nothing set: taps go nowhere.
    auto* bare = show(BaseTableViewCell::create<CreateTransactionHeaderCell>());
    // The draft is a temporary that is gone after this statement, so the tap and the key that
    // follow must work without reaching back to it.
    bare->loadData(*draftOf(TransactionTypeExpense));
    QTest::mouseClick(bare->vTransactionDate, Qt::LeftButton);
    QTest::keyClicks(bare->txtTransactionNo, "X");
    close();

    auto expense = draftOf(TransactionTypeExpense);
    expense->isPayLater = true;
    expense->transactionNo = "EXP/1";
    showCell(*expense);
    QTest::mouseClick(cell->vEmptyPerson, Qt::LeftButton);
    QTest::mouseClick(cell->vTransactionDate, Qt::LeftButton);
    QTest::mouseClick(cell->switchPayLater, Qt::LeftButton);
    QTest::mouseClick(cell->vTerm, Qt::LeftButton);
    QTest::mouseClick(cell->vPaymentMethod, Qt::LeftButton);
    QTest::mouseClick(cell->btnPayfrom, Qt::LeftButton);
    // Loading a draft with pay later on must not count as a tap on the switch. If it did, payLater
    // would stand before selectPerson in this list.
    EXPECT_EQ(reports, (QList<CreateHeaderTypeType>{CreateHeaderTypeType::selectPerson,
                                                     CreateHeaderTypeType::transactionDate,
                                                     CreateHeaderTypeType::payLater, CreateHeaderTypeType::term,
                                                     CreateHeaderTypeType::paymentMethod,
                                                     CreateHeaderTypeType::payFrom}));
    // The switch moved on screen; the draft is the form's to change.
    EXPECT_TRUE(expense->isPayLater);
    close();

    auto payment = draftOf(TransactionTypeReceivePayment);
    payment->person = testsupport::contact(201, "Budi Santoso");
    showCell(*payment);
    QTest::mouseClick(cell->vDepositTo, Qt::LeftButton);
    QTest::mouseClick(cell->vPerson, Qt::LeftButton);
    // The six reports from the expense are still in the list, so only the last two of the eight
    // are compared. The person box reports its tap even though a payment hides the edit icon.
    EXPECT_EQ(reports.mid(reports.size() - 2), (QList<CreateHeaderTypeType>{CreateHeaderTypeType::depositTo,
                                                                             CreateHeaderTypeType::selectPerson}));

    // Typing reports the whole text each time; clearing reports an empty text.
    cell->txtTransactionNo->clear();
    QTest::keyClicks(cell->txtTransactionNo, "R1");
    // With everything selected, one Backspace removes both characters at once, giving a single
    // empty report and no "R" in between.
    cell->txtTransactionNo->selectAll();
    QTest::keyClick(cell->txtTransactionNo, Qt::Key_Backspace);
    EXPECT_EQ(numbers, QStringList({"R", "R1", ""}));
    // Needs its own check, because QString treats a null and an empty string as equal and the list
    // comparison above would accept either.
    EXPECT_FALSE(numbers.last().isNull());
    EXPECT_EQ(cell->txtTransactionNo->accessibleName(), "txt_transaction_no");
    EXPECT_EQ(cell->switchPayLater->accessibleName(), "switch_pay_latter_toggle");
}

}  // namespace
