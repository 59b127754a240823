// The payment and expense edits as round trips (see round_trip.h): a stored payment or expense
// through its converter into each form that edits it, saved at once, every field the form shows
// read back from the body it would send.
#include "round_trip.h"

#include "models/transaction_util.h"
#include "models/trx_expense.h"
#include "models/trx_payment.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"

namespace {

using roundtrip::expectFields;
using roundtrip::Fields;
using roundtrip::storedDocument;

// Each test turns a stored document into a draft, passes it to editedDraft, which opens the form
// and presses submit, and then compares the body built from the captured draft with a table of
// fields. A value lost in the converter, in the form or in the body therefore shows up as a
// mismatch on its row.
class PaymentExpenseRoundTripTest : public roundtrip::RoundTripTest {
protected:
    void SetUp() override
    {
        // The sign-in follows the base set-up and comes before a test body opens a form, so each
        // form is built with the session already in place.
        RoundTripTest::SetUp();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
    }

    // A stored received (or purchase) payment of one invoice: its payment line 5205 pays invoice
    // 5204, of which 45,000 was still due; the payment itself is of 98,000 (its balance).
    static std::shared_ptr<TransInvoice> storedPayment(qint64 type)
    {
        // storedDocument already gives the payment a balanceDue of 98000, and only its records are
        // replaced here. The paid invoice carries 45000 instead, so an amount taken from the wrong
        // one of the two cannot match the table.
        auto payment = storedDocument(type);
        const bool received = type == TransactionTypeReceivePayment;
        auto paid = testsupport::document(received ? TransactionTypeSalesInvoice : TransactionTypePurchaseInvoice,
                                          5204, "INV/05204");
        paid->balanceDue = 45000;
        // The payment line and the invoice need different numbers: 5205 must come back as the
        // line's id and 5204 as its transaction_id, so swapping them fails.
        paid->recordID = 5205;
        payment->records = {paid};
        return payment;
    }
};

// Holds the rows common to both payment kinds and both forms. The account is left out because its
// key and value depend on the kind; the test adds it.
const Fields kPayment = roundtrip::kEveryForm + roundtrip::kContact + roundtrip::kWithholding +
                        Fields{{"payment method", "payment_method_id", 5117},
                               {"the invoice paid: its payment line", "records_attributes/0/id", 5205},
                               {"the invoice paid", "records_attributes/0/transaction_id", 5204},
                               {"amount", "records_attributes/0/amount", 98000}};

TEST_F(PaymentExpenseRoundTripTest, APaymentEditSendsEveryFieldItShowsFromEitherForm)
{
    for (const qint64 type : {qint64(TransactionTypeReceivePayment), qint64(TransactionTypePurchasePayment)}) {
        const bool received = type == TransactionTypeReceivePayment;
        // A received payment must send its depositAccount, 5105, as deposit_to_id; a purchase
        // payment must send its refundFromAccount, 5115, as refund_from_id. The stored document
        // holds both accounts, so picking the other one is caught.
        const Fields fields =
            kPayment + Fields{{"account", received ? "deposit_to_id" : "refund_from_id", received ? 5105 : 5115}};
        {
            SCOPED_TRACE(received ? "the field-list form, received" : "the field-list form, purchase");
            // Each form gets a newly built and converted payment, so nothing the first form
            // changes in its draft can reach the second.
            const auto saved = editedDraft<CreatePaymentViewController>(
                TransactionUtil::paymentFromTransaction(storedPayment(type)),
                [](CreatePaymentViewController* form, const auto& draft) { form->initWithTransaction(draft); });
            // editedDraft has already recorded a failure when it returns null. The assertion ends
            // the whole test before the dereference below, so the remaining forms and kinds are
            // not tried.
            ASSERT_NE(saved, nullptr);
            expectFields(saved->toPaymentDictionary(), fields);
        }
        {
            SCOPED_TRACE(received ? "the table form, received" : "the table form, purchase");
            // This form takes its draft through a plain member. saveThrough runs the lambda before
            // it pushes the form, so the draft is in place when the form opens.
            const auto saved = editedDraft<CreateSalesReceiveViewController>(
                TransactionUtil::paymentFromTransaction(storedPayment(type)),
                [](CreateSalesReceiveViewController* form, const auto& draft) { form->transaction = draft; });
            ASSERT_NE(saved, nullptr);
            expectFields(saved->toPaymentDictionary(), fields);
        }
    }
}

TEST_F(PaymentExpenseRoundTripTest, AnExpenseEditSendsEveryFieldItShows)
{
    // The true argument asks for an account line instead of a product line. Its stored rate is 1,
    // while the amount expected back as debit is 185250.
    const auto saved = editedDraft<CreateExpensesVC>(
        TransactionUtil::expenseFromTransaction(storedDocument(TransactionTypeExpense, true)),
        [](CreateExpensesVC* form, const auto& draft) { form->setTransaction(draft); });
    ASSERT_NE(saved, nullptr);
    // Values are compared as compact JSON text, so their type counts too: refund_from_id must be
    // the string "5116" here, and the number 5116 would fail. The dates are written day first, 3
    // May 2025 as 03/05/2025.
    expectFields(saved->toDictionary(),
                 roundtrip::kEveryForm + roundtrip::kContact + roundtrip::kWithholding +
                     Fields{{"contact's address", "address", "Jl. Tagihan 1"},
                            {"due date", "due_date", "03/05/2025"},
                            {"term", "term_id", 5103},
                            {"pay later", "expense_payable", true},
                            {"pay from", "refund_from_id", "5116"},
                            {"payment method", "payment_method_id", 5117},
                            {"line: its identifier", "transaction_account_lines_attributes/0/id", 5112},
                            {"line: account", "transaction_account_lines_attributes/0/account_id", 5113},
                            {"line: description", "transaction_account_lines_attributes/0/description", "Kopi Arabika"},
                            {"line: amount", "transaction_account_lines_attributes/0/debit", 185250},
                            {"line: tax", "transaction_account_lines_attributes/0/line_tax_id", 5111}});
}

}  // namespace
