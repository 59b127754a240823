// The header row of the sales and purchase table forms: the contact box, the captions each kind of
// draft takes, the converted-from row, and what the row tells its form.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "screens/transaction/table/cells/input_transaction_table_view_cell.h"
#include "support/records.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Makes the document a draft was converted from. An ID of 0 gives one that exists but does not
// count as an origin.
std::shared_ptr<TransInvoice> origin(qint64 id, const QString& number)
{
    auto document = std::make_shared<TransInvoice>();
    document->ID = id;
    document->transactionNo = number;
    return document;
}

// Works for sales and purchase drafts alike, as both have these fields. Contact, term, number and
// origins are left at their defaults, so a test sets just what it is about.
template <class Draft>
std::shared_ptr<Draft> draftOf(qint64 variant)
{
    auto draft = std::make_shared<Draft>();
    draft->variantType = variant;
    draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    draft->dueDate = QDateTime(QDate(2025, 3, 31), QTime(9, 0));
    return draft;
}

// Hears every operation the row may send.
class Recorder : public QObject, public InputTransactionTableViewCellDelegate {
public:
    void selectCustomer() override { calls << "customer"; }
    void selectTransactionDate() override { calls << "date"; }
    void selectExpiryDate() override { calls << "expiry"; }
    void selectTerm() override { calls << "term"; }
    void transactionNo(const QString& number) override { calls << "no:" + number; }
    QStringList calls;
};

// Shows an empty row with the recorder attached. The tests load a draft into it themselves,
// through loadSalesInfo or loadPurchaseInfo depending on its type.
class InputTransactionTableViewCellTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        cell = show(BaseTableViewCell::create<InputTransactionTableViewCell>());
        cell->setDelegate(&recorder);
    }
    // Reads the view's own flag, so the answer does not depend on whether its parents are on
    // screen.
    bool shown(const QWidget* view) const { return !view->isHidden(); }
    // The row dims a label by lowering its text colour's alpha, which is the part read here.
    double alphaOf(const QLabel* label) const { return label->palette().color(QPalette::WindowText).alphaF(); }

    InputTransactionTableViewCell* cell = nullptr;
    Recorder recorder;
};

TEST_F(InputTransactionTableViewCellTest, ContactBoxTermAndDimmedExpiry)
{
    auto quote = draftOf<TRXInvoiceSales>(TransactionVariantTypeQuote);
    quote->transactionNo = "SQ/00009";
    // The row gets the draft by reference and copies its values into the labels, so later changes
    // to the quote need another load.
    cell->loadSalesInfo(*quote);
    processEvents();
    // No contact: the dashed box with the prompt, the expiry dimmed, no term: "Custom".
    EXPECT_TRUE(shown(cell->emptyCustomerView));
    EXPECT_FALSE(shown(cell->existedCustomerView));
    EXPECT_EQ(cell->selectCustomerTitleLabel->text(), "Select customer");
    EXPECT_NEAR(alphaOf(cell->expiryDateValueLabel), 0.5, 0.01);
    EXPECT_EQ(cell->termValueLabel->text(), "Custom");
    EXPECT_EQ(cell->transactionNoTextfield->text(), "SQ/00009");
    EXPECT_EQ(cell->transactionNoTextfield->placeholderText(), "#Auto generate");
    EXPECT_EQ(cell->transactionDateValueLabel->text(), "01/03/2025");
    EXPECT_EQ(cell->expiryDateValueLabel->text(), "31/03/2025");
    EXPECT_FALSE(shown(cell->convertFromView));
    EXPECT_TRUE(recorder.calls.isEmpty()) << "loading reports nothing";
    testsupport::saveScreenshot(cell, "transaction/input_transaction_table_view_cell-quote_empty");

    // A contact without e-mail: its name alone; with an empty one too; with one, both lines.
    auto person = testsupport::contact(201, "Budi Santoso");
    quote->person = person;
    auto net30 = std::make_shared<Term>();
    net30->ID = 4;
    net30->name = "Net 30";
    quote->term = net30;
    // A null string and an empty one are different values in Qt, and both have to hide the e-mail
    // line.
    for (const QString& email : {QString(), QString("")}) {
        person->email = email;
        cell->loadSalesInfo(*quote);
        EXPECT_TRUE(shown(cell->existedCustomerView));
        EXPECT_FALSE(shown(cell->emptyCustomerView));
        EXPECT_EQ(cell->usernameLabel->text(), "Budi Santoso");
        EXPECT_FALSE(shown(cell->emailLabel));
    }
    person->email = "budi@example.com";
    // Loaded again because changing the contact does not reach the labels by itself. The line
    // hidden in the loop has to come back.
    cell->loadSalesInfo(*quote);
    EXPECT_TRUE(shown(cell->emailLabel));
    // By now the quote has both a contact and a term, and the expiry date is back at full
    // strength.
    EXPECT_NEAR(alphaOf(cell->expiryDateValueLabel), 1.0, 0.01);
    EXPECT_EQ(cell->termValueLabel->text(), "Net 30");
    processEvents();
    testsupport::saveScreenshot(cell, "transaction/input_transaction_table_view_cell-quote_contact");
}

// Two rules are checked together. A sales quote has an expiry date where the other kinds have a
// due date, and the converted-from row shows the order when there is one, else the quote.
TEST_F(InputTransactionTableViewCellTest, CaptionsAndConvertedFromRowByKind)
{
    // A null order or quote means the draft has no such origin. fromValue is compared only when
    // fromTitle is set.
    struct Case {
        const char* label;
        bool purchase;
        qint64 variant;
        std::shared_ptr<TransInvoice> order, quote;
        QString expiryTitle, prompt, fromTitle, fromValue;  // fromTitle empty: the row stays hidden
    };
    const auto order = origin(31, "SO/00031");
    const auto quote = origin(12, "SQ/00012");
    // The third case has both origins and shows order SO/00031, not quote SQ/00012. On a purchase
    // the order's number gets a leading #, giving #SO/00031, while a quote's number is shown as it
    // is. An origin whose ID is 0 leaves the row hidden, even with the number "X".
    const Case cases[] = {
        {"sales quote", false, TransactionVariantTypeQuote, nullptr, nullptr, "Expiry date", "Select customer", "", ""},
        {"sales order", false, TransactionVariantTypeOrder, nullptr, quote, "Due date", "Select customer",
         "Sales quote no.", "SQ/00012"},
        {"sales invoice from both", false, TransactionVariantTypeInvoice, order, quote, "Due date", "Select customer",
         "Sales order no.", "SO/00031"},
        {"purchase order", true, TransactionVariantTypeOrder, nullptr, nullptr, "Due date", "Select vendor", "", ""},
        {"purchase invoice from an order", true, TransactionVariantTypeInvoice, order, nullptr, "Due date",
         "Select vendor", "Purchase order no.", "#SO/00031"},
        {"purchase with a quote only", true, TransactionVariantTypeInvoice, nullptr, quote, "Due date",
         "Select vendor", "Sales quote no.", "SQ/00012"},
        {"origin without ID", false, TransactionVariantTypeInvoice, origin(0, "X"), nullptr, "Due date",
         "Select customer", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new row is made for each case, so a caption left over from the case before cannot pass
        // for a right one. The first round closes the row that SetUp made.
        close();
        cell = show(BaseTableViewCell::create<InputTransactionTableViewCell>());
        // The two kinds have separate draft types and load calls, and the load call decides
        // between "Select vendor" and "Select customer".
        if (c.purchase) {
            auto draft = draftOf<TRXPurchase>(c.variant);
            draft->orderOrigin = c.order;
            draft->quoteOrigin = c.quote;
            cell->loadPurchaseInfo(*draft);
        } else {
            auto draft = draftOf<TRXInvoiceSales>(c.variant);
            draft->orderOrigin = c.order;
            draft->quoteOrigin = c.quote;
            cell->loadSalesInfo(*draft);
        }
        EXPECT_EQ(cell->expiryDateTitleLabel->text(), c.expiryTitle);
        EXPECT_EQ(cell->selectCustomerTitleLabel->text(), c.prompt);
        // Checks both directions: the row shows when a caption is expected and stays hidden when
        // it is not.
        EXPECT_EQ(shown(cell->convertFromView), !c.fromTitle.isEmpty());
        if (!c.fromTitle.isEmpty()) {
            EXPECT_EQ(cell->convertFromTitleLabel->text(), c.fromTitle);
            EXPECT_EQ(cell->convertFromValueLabel->text(), c.fromValue);
        }
    }
    processEvents();
    testsupport::saveScreenshot(cell, "transaction/input_transaction_table_view_cell-converted_purchase");
}

TEST_F(InputTransactionTableViewCellTest, TapsAndTypingReachTheDelegate)
{
    auto invoice = draftOf<TRXInvoiceSales>(TransactionVariantTypeInvoice);
    cell->loadSalesInfo(*invoice);
    processEvents();
    QTest::mouseClick(cell->selectCustomerButton, Qt::LeftButton);
    QTest::mouseClick(cell->transactionDateView, Qt::LeftButton);
    QTest::mouseClick(cell->termView, Qt::LeftButton);
    QTest::mouseClick(cell->expiryDateView, Qt::LeftButton);
    // The key events need the field to have focus, as it would after a tap.
    cell->transactionNoTextfield->setFocus();
    // Each key is a change of its own, so the recorder gets a run of "no:" entries while the text
    // grows. That is why the checks below look at the first four calls and at the last one, not at
    // the whole list.
    QTest::keyClicks(cell->transactionNoTextfield, "  INV 7 ");
    EXPECT_EQ(recorder.calls.mid(0, 4), (QStringList{"customer", "date", "term", "expiry"}));
    // Every change reaches the form trimmed of spaces and tabs at both ends; blanks inside stay.
    EXPECT_EQ(recorder.calls.last(), "no:INV 7");
    // Replaces the whole text in one change, with tabs as well as spaces at the ends, which typing
    // in this test does not cover.
    cell->transactionNoTextfield->setText("\t INV 8\t");
    EXPECT_EQ(recorder.calls.last(), "no:INV 8");
    EXPECT_EQ(invoice->transactionNo, QString()) << "the row never changes the draft";

    // Without a delegate nothing is sent and nothing breaks.
    const qsizetype before = recorder.calls.size();
    // The count is taken just before, so a single call from the tap or the typed key would show up
    // as a difference.
    cell->setDelegate(nullptr);
    QTest::mouseClick(cell->selectCustomerButton, Qt::LeftButton);
    QTest::keyClicks(cell->transactionNoTextfield, "8");
    EXPECT_EQ(recorder.calls.size(), before);
}

TEST_F(InputTransactionTableViewCellTest, ReturnInTheNumberFieldLeavesTheFieldBeingEdited)
{
    auto invoice = draftOf<TRXInvoiceSales>(TransactionVariantTypeInvoice);
    cell->loadSalesInfo(*invoice);
    processEvents();
    cell->transactionNoTextfield->setFocus();
    QTest::keyClicks(cell->transactionNoTextfield, "INV 9");
    // Without this the later focus check would say nothing about Return, since the field might not
    // have had focus to begin with.
    ASSERT_TRUE(cell->transactionNoTextfield->hasFocus());
    // Counted after the typing, so the reports for those keys are already included and only Return
    // can add to them.
    const qsizetype before = recorder.calls.size();
    QTest::keyClick(cell->transactionNoTextfield, Qt::Key_Return);
    // Lets a focus change that was merely queued take place before the focus is checked.
    processEvents();
    EXPECT_TRUE(cell->transactionNoTextfield->hasFocus());
    EXPECT_EQ(cell->transactionNoTextfield->text(), "INV 9");
    EXPECT_EQ(recorder.calls.size(), before) << "Return tells the form nothing";
}

}  // namespace
