// The sales and purchase edits and conversions as round trips (see round_trip.h): a stored sales
// or purchase document through its converter into the table form that edits it, saved at once,
// every field the form shows read back from the body it would send.
#include "../round_trip.h"

#include "models/transaction_util.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "screens/transaction/table/create_new_purchase_view_controller.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"

namespace {

using roundtrip::expectFields;
using roundtrip::Fields;
using roundtrip::storedDocument;

class SalesPurchaseRoundTripTest : public roundtrip::RoundTripTest {
protected:
    void SetUp() override
    {
        RoundTripTest::SetUp();
        // Deposits, discounts and shipping on both sides, and warehouses.
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true, QJsonObject{{"deposit_sale", true},
                                                                                          {"discount_sale", true},
                                                                                          {"shipping_sale", true},
                                                                                          {"deposit_purchase", true},
                                                                                          {"discount_purchase", true},
                                                                                          {"shipping_purchase", true}}));
    }
};

// The rows the sales and purchase forms show of the stored document, its line among them.
const Fields kSalesAndPurchases = roundtrip::kSaleOrPurchase + roundtrip::kWithholding +
                                  Fields{{"line: price", "transaction_lines_attributes/0/rate", 65000}};

// What a document made from an order keeps of it: every row but its number, token and
// attachments (a new document has its own); the line's quantity is what remains of it (all of it).
Fields newDocumentFields()
{
    Fields fields;
    for (const roundtrip::Field& field : kSalesAndPurchases) {
        const QString path = QString::fromLatin1(field.path);
        if (path != "transaction_no" && path != "token" && path != "included_attachment_ids")
            fields.append(field);
    }
    return fields;
}

const Fields kDiscount{{"discount kind", "discount_type_name", "Percent"}, {"discount as entered", "discount_unit", 7}};

TEST_F(SalesPurchaseRoundTripTest, ASalesEditSendsEveryFieldItShows)
{
    const auto saved = editedDraft<CreateSaleQuoteViewController>(
        TransactionUtil::salesDetailFromTransaction(storedDocument(TransactionTypeSalesInvoice)),
        [](CreateSaleQuoteViewController* form, const auto& draft) {
            form->setTransaction(draft);
            form->setVariantType(TransactionVariantTypeInvoice);
        });
    ASSERT_NE(saved, nullptr);
    expectFields(saved->toDictionary(), kSalesAndPurchases + kDiscount +
                                            Fields{{"deposit", "deposit", 20000},
                                                   {"deposit to", "deposit_to_id", "5105"},
                                                   {"amount received", "amount_receive", 30000}});
}

// An order turned into an invoice is a new document that names the order; it keeps what the order
// showed and takes the order's deposit as what was received.
TEST_F(SalesPurchaseRoundTripTest, AnOrderTurnedIntoAnInvoiceSendsWhatTheOrderShowed)
{
    const auto draft = TransactionUtil::convertSale(storedDocument(TransactionTypeSalesOrder), TransactionVariantTypeInvoice);
    const Save save = saveThrough<CreateSaleQuoteViewController>([&](CreateSaleQuoteViewController* form) {
        form->setTransaction(draft);
        form->setVariantType(TransactionVariantTypeInvoice);
    });
    ASSERT_NE(save.draft, nullptr);
    EXPECT_FALSE(save.edit) << "the order itself is not edited";
    expectFields(std::static_pointer_cast<TRXInvoiceSales>(save.draft)->toDictionary(),
                 newDocumentFields() + Fields{{"the order", "selected_po_id", 5101},
                                 {"deposit", "deposit", 20000},
                                 {"deposit to", "deposit_to_id", "5105"},
                                 {"amount received: the order's deposit", "amount_receive", 20000}});
}

// From the table form and the field-list form alike.
TEST_F(SalesPurchaseRoundTripTest, APurchaseEditSendsEveryFieldItShows)
{
    const Fields fields = kSalesAndPurchases + kDiscount +
                          Fields{{"deposit", "deposit", 20000},
                                 {"refund from", "refund_from_id", "5115"},
                                 {"amount paid", "amount_receive", 30000}};
    {
        SCOPED_TRACE("the table form");
        const auto saved = editedDraft<CreateNewPurchaseViewController>(
            TransactionUtil::purchaseDetailFromTransaction(storedDocument(TransactionTypePurchaseInvoice)),
            [](CreateNewPurchaseViewController* form, const auto& draft) { form->setTransaction(draft); });
        ASSERT_NE(saved, nullptr);
        expectFields(saved->toDictionary(), fields);
    }
    {
        SCOPED_TRACE("the field-list form");
        const auto saved = editedDraft<CreatePurchaseViewController>(
            TransactionUtil::purchaseDetailFromTransaction(storedDocument(TransactionTypePurchaseInvoice)),
            [](CreatePurchaseViewController* form, const auto& draft) { form->initWithTransaction(draft); });
        ASSERT_NE(saved, nullptr);
        expectFields(saved->toDictionary(), fields);
    }
}

// A purchase order turned into an invoice names the order and takes its deposit as what was paid.
TEST_F(SalesPurchaseRoundTripTest, APurchaseOrderTurnedIntoAnInvoiceSendsWhatTheOrderShowed)
{
    const auto draft = TransactionUtil::purchaseInvoiceFromPurchaseOrder(storedDocument(TransactionTypePurchaseOrder));
    const Save save = saveThrough<CreateNewPurchaseViewController>(
        [&](CreateNewPurchaseViewController* form) { form->setTransaction(draft); });
    ASSERT_NE(save.draft, nullptr);
    EXPECT_FALSE(save.edit) << "the order itself is not edited";
    expectFields(std::static_pointer_cast<TRXPurchase>(save.draft)->toDictionary(),
                 newDocumentFields() + kDiscount +
                     Fields{{"the order", "selected_po_id", 5101},
                            {"amount paid: the order's deposit", "amount_receive", 20000}});
}

}  // namespace
