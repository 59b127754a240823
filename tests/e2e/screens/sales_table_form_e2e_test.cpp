// The sales table form against the sandbox's demo company over loopback: a new quote filled and
// created through the save choice, a stored quote edited and a stored order converted into an
// invoice. The body the sandbox received is compared whole, and the opener hears of each save.
#include "form_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_invoice_sales.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "services/transaction_web_service.h"
#include "utils/nsstring_ext.h"

#include <QToolButton>

namespace {

QJsonObject bodyOf(const char* key, const char* json)
{
    return QJsonObject{{QString::fromUtf8(key), QJsonDocument::fromJson(QByteArray(json)).object()}};
}

std::shared_ptr<Term> net30()
{
    auto term = std::make_shared<Term>();
    term->ID = 3;
    term->name = QStringLiteral("Net 30");
    term->longetivity = 30;
    return term;
}

// The screen that opens the form, as a detail screen does.
class Opener : public platform::ui::ViewController, public CreateSaleQuoteViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreateSaleQuoteViewControllerDelegate)
public:
    QStringList heard;
    void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& d) override
    {
        heard << QStringLiteral("edited %1").arg(d ? d->type : 0);
    }
    void linkToDetail(const std::shared_ptr<TransInvoice>& d) override
    {
        heard << QStringLiteral("detail %1").arg(d ? d->type : 0);
    }
};

class SalesTableFormE2E : public FormE2E {
protected:
    // Opens the form on `draft` (none: a new one of `variant`) over a new opener and waits for
    // its start-up look-ups.
    CreateSaleQuoteViewController* open(const std::shared_ptr<TRXInvoiceSales>& draft, qint64 variant)
    {
        delete window.data();
        window = new platform::ui::Window;
        opener = new Opener;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        Router::gotoCreateSaleQuote(opener, draft, variant);
        EXPECT_TRUE(settle([&] { return form() != nullptr; }));
        auto* shown = form();
        EXPECT_TRUE(settle([&] { return shown && shown->accountWithholdingDefault() != nullptr; }));
        return shown;
    }
    CreateSaleQuoteViewController* form() const
    {
        auto* navigation = qobject_cast<platform::ui::NavigationController*>(window->rootViewController());
        return navigation ? qobject_cast<CreateSaleQuoteViewController*>(navigation->topViewController()) : nullptr;
    }
    std::shared_ptr<TransInvoice> stored(qint64 type, qint64 id)
    {
        std::shared_ptr<TransInvoice> read;
        bool done = false;
        TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
            testsupport::document(type, id),
            [&](const std::shared_ptr<TransInvoice>& d) {
                read = d;
                done = true;
            },
            [&](const platform::Error&, int) { done = true; });
        EXPECT_TRUE(settle([&] { return done; }));
        return read;
    }
    QJsonObject lastSave(const QString& method) const
    {
        for (qsizetype i = sandbox.requests().size() - 1; i >= 0; --i) {
            const QJsonObject request = sandbox.requests().at(i).toObject();
            if (request["method"].toString() == method && request["path"].toString().contains("sales_"))
                return request;
        }
        return {};
    }
    static QString choice(const char* key)
    {
        return NSStringExt::capitalizedFirstLetterString(platform::localized(key));
    }

    QPointer<Opener> opener;
};

}  // namespace

TEST_F(SalesTableFormE2E, ANewQuoteIsCreatedThroughTheSaveChoiceAndItsDetailIsAsked)
{
    auto* shown = open(nullptr, TransactionVariantTypeQuote);
    ASSERT_TRUE(shown);
    shown->selectedContact(testsupport::contact(201, "Budi Santoso"));
    shown->selectedProducts({demoProductLine(1, 2, 65000)}, nullptr);
    shown->selectTerm(net30());
    shown->transaction()->UUIDString = QStringLiteral("8C2D1E3F-0000-4000-8000-000000000001");
    shown->submitButton()->click();
    tap(choice("SalesCreate-Quote"));
    ASSERT_TRUE(settle([&] { return !opener->heard.isEmpty(); }));
    EXPECT_EQ(opener->heard, QStringList{"detail 20"});
    const QJsonObject request = lastSave("POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/sales_quotes"));
    EXPECT_EQ(indented(request["json"]), indented(bodyOf("sales_quote", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Value",
        "discount_unit": 0,
        "email": "",
        "expiry_date": "01/04/2026",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "Terima kasih atas kepercayaan Anda",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": true,
        "term_id": 3,
        "token": "8C2D1E3F-0000-4000-8000-000000000001",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "line_tax_id": null, "product_id": 1, "quantity": 2, "rate": 65000,
             "unit_id": 1}
        ],
        "transaction_no": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));
}

TEST_F(SalesTableFormE2E, AStoredQuoteIsEditedAndTheFormCloses)
{
    const auto quote = stored(TransactionTypeSalesQuote, 3302);
    ASSERT_TRUE(quote);
    auto* shown = open(TransactionUtil::salesDetailFromTransaction(quote), TransactionVariantTypeQuote);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isEdit());
    shown->selectTerm(net30());
    shown->submitButton()->click();
    ASSERT_TRUE(settle([&] { return !opener->heard.isEmpty(); }));
    EXPECT_EQ(opener->heard, QStringList{"edited 20"});
    const QJsonObject request = lastSave("PATCH");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/sales_quotes/3302"));
    // The quote keeps the token the sandbox gave it; its due date follows the term chosen.
    QJsonObject expected = bodyOf("sales_quote", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Value",
        "discount_unit": 0,
        "email": "budi@pelanggan.test",
        "expiry_date": "09/02/2024",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": "",
        "shipping_address": "",
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": false,
        "term_id": 3,
        "token": "",
        "tracking_no": "",
        "transaction_date": "10/01/2024",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "id": 902001, "line_tax_id": null, "product_id": 12, "quantity": 2,
             "rate": 85000, "unit_id": 1}
        ],
        "transaction_no": "SQ/00001",
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })");
    QJsonObject body = expected["sales_quote"].toObject();
    body["token"] = quote->token;
    expected["sales_quote"] = body;
    EXPECT_EQ(indented(request["json"]), indented(expected));
}

TEST_F(SalesTableFormE2E, AStoredOrderConvertedIntoAnInvoiceOffersOnlyItsKindAndNamesTheOrder)
{
    const auto order = stored(TransactionTypeSalesOrder, 3201);
    ASSERT_TRUE(order);
    auto draft = TransactionUtil::convertSale(order, TransactionVariantTypeInvoice);
    auto* shown = open(draft, TransactionVariantTypeInvoice);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isEdit());
    shown->transaction()->UUIDString = QStringLiteral("8C2D1E3F-0000-4000-8000-000000000003");
    shown->submitButton()->click();
    ASSERT_TRUE(settle([&] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->buttonWithTitle(choice("create_new")), nullptr);
    tap(choice("SalesCreate-Invoice"));
    ASSERT_TRUE(settle([&] { return !opener->heard.isEmpty(); }));
    EXPECT_EQ(opener->heard, QStringList{"detail 1"});
    const QJsonObject request = lastSave("POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/sales_invoices"));
    EXPECT_EQ(indented(request["json"]), indented(bodyOf("sales_invoice", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "due_date": "02/03/2026",
        "email": "keuangan@majujaya.test",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 203,
        "reference_no": "",
        "selected_po_id": 3201,
        "selected_pq_id": null,
        "ship_via": "",
        "shipping_address": "",
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": false,
        "term_id": 4,
        "token": "8C2D1E3F-0000-4000-8000-000000000003",
        "tracking_no": "",
        "transaction_date": "01/02/2024",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "id": 900201, "line_tax_id": 1, "product_id": 3, "quantity": 10,
             "rate": 12000, "unit_id": 1},
            {"description": "", "discount": 0, "id": 900202, "line_tax_id": null, "product_id": 10, "quantity": 3,
             "rate": 16500, "unit_id": 3}
        ],
        "transaction_no": null,
        "warehouse_id": 1,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));
}

#include "sales_table_form_e2e_test.moc"
