// The history screens against the sandbox's demo company over loopback: the order history's one
// request, and the related-document page asking page by page (ten a page) until the answer's
// page count, each request compared whole.
#include "screens_e2e_fixture.h"

#include "components/base_screen_view.h"
#include "models/trans_invoice.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/history/order/history_order_controller.h"
#include "screens/transaction/history/other/history_other_item_controller.h"
#include "services/transaction_service.h"

#include <QSet>

namespace {

// The invoice and order values type the document a screen is opened on; the payment value is both
// the history type asked for and the type expected on each listed row.
constexpr qint64 kSalesInvoice = 1;
constexpr qint64 kReceivePayment = 2;
constexpr qint64 kSalesOrder = 3;

// A payment of 1.000 on an invoice, posted as the entry form would.
class PaymentOn : public Endpoint {
public:
    // `number` keeps the transaction numbers apart: 0 to 10 give RP/900 to RP/910.
    PaymentOn(qint64 invoiceID, int number) : invoiceID_(invoiceID), number_(number) {}
    // Borrowed from the order history's endpoint, so payments are posted to the same base as that
    // request; the order id 1 plays no part in the path used here.
    QString baseCore() const override { return TransactionService::getOrderListHistrory(1, kSalesOrder).baseCore(); }
    QString path() const override { return QStringLiteral("v1/receive_payments"); }
    std::optional<QJsonObject> body() const override
    {
        // The single record ties the payment to the invoice, which is what makes it appear among
        // that invoice's related payments.
        const QJsonArray records{QJsonObject{{"transaction_id", invoiceID_}, {"amount", 1000}}};
        return QJsonObject{{"receive_payment", QJsonObject{{"person_id", 201},
                                                            {"transaction_no", QStringLiteral("RP/%1").arg(900 + number_)},
                                                            {"transaction_date", "10/02/2024"},
                                                            {"deposit_to_id", 1},
                                                            {"records_attributes", records}}}};
    }
    std::optional<EndpointHeaders> headers() const override { return Helper::getHeaderEnpoint(true); }

private:
    qint64 invoiceID_;
    int number_;
};

class HistoryScreensE2E : public ScreensE2E {
protected:
    // The requests the sandbox received whose path ends with `tail`.
    QList<QJsonObject> requestsEndingWith(const QString& tail) const
    {
        // Matches keep the order of the sandbox's log, so callers can index them as first and
        // second request.
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString().endsWith(tail))
                found.append(request.toObject());
        }
        return found;
    }

    // The query is compared as a whole object, so an extra parameter fails just as a missing one
    // does. The checks are EXPECTs, so one mismatch does not hide the others.
    static void expectGet(const QJsonObject& request, const QString& path, const QJsonObject& query)
    {
        EXPECT_EQ(request["method"].toString(), "GET");
        EXPECT_EQ(request["path"].toString(), signedInPath(path));
        EXPECT_EQ(request["query"].toObject(), query);
        EXPECT_EQ(request["body"].toString(), "");
        EXPECT_FALSE(request["headers"].toObject()["authorization"].toString().isEmpty());
    }
};

TEST_F(HistoryScreensE2E, TheOrderHistoryAsksOnceForTheOrdersDocuments)
{
    auto* screen = new HistoryOrderController;
    // The id 3201 set here must come back in the path, v1/sales_orders/3201/history.
    screen->setDetail(testsupport::document(kSalesOrder, 3201, "SO/00003"));
    show(screen);
    // Both conditions are needed: the request can be logged while its answer is still pending, and
    // a missing indicator alone does not show that anything was asked.
    ASSERT_TRUE(settle([&] { return !requestsEndingWith("/history").isEmpty() && !screen->vMain()->activityIndicator(); }));
    const QList<QJsonObject> requests = requestsEndingWith("/history");
    ASSERT_EQ(requests.size(), 1);
    expectGet(requests[0], QStringLiteral("v1/sales_orders/3201/history"), QJsonObject());
}

TEST_F(HistoryScreensE2E, TheRelatedPaymentsComeTenAPageUntilTheLastPage)
{
    // Invoice 3102 has one payment in the demo company; eleven more make two pages.
    for (int i = 0; i < 11; ++i) {
        const NetworkOutcome saved =
            run([&](NetworkOutcome& o) { NetworkService::shared().post(PaymentOn(3102, i), o.success(), o.failure()); });
        // Stops at the first failed post, since the counts of 10 and 12 below depend on all eleven
        // payments being stored.
        ASSERT_EQ(saved.failures, 0) << i;
    }
    // The posts' path also ends with "/receive_payments", so without this they would be counted
    // among the page requests below.
    sandbox.clearRequests();

    auto* page = new HistoryOtherItemController;
    page->setDetail(testsupport::document(kSalesInvoice, 3102, "INV/00015"));
    // The document's type and this one together choose the path: sales_invoices for the invoice,
    // receive_payments for the history.
    page->setHistoryType(kReceivePayment);
    show(page);
    ASSERT_TRUE(settle([&] { return page->isCalledApi(); }));
    ASSERT_EQ(page->currentListTransaction().size(), 10);
    EXPECT_FALSE(page->isEndPage());

    page->tableview()->triggerLoadMore();
    ASSERT_TRUE(settle([&] { return page->currentListTransaction().size() > 10; }));
    // 1 existing payment + 11 posted = 12: ten on page 1 and two on page 2, which is therefore the
    // last.
    EXPECT_EQ(page->currentListTransaction().size(), 12);
    EXPECT_TRUE(page->isEndPage());
    QSet<qint64> ids;
    for (const auto& document : page->currentListTransaction()) {
        EXPECT_EQ(document->type, kReceivePayment);
        ids.insert(document->ID);
    }
    // Twelve distinct ids show that page 2 added new rows; a repeat of page 1's rows would leave
    // the set smaller than the list.
    EXPECT_EQ(ids.size(), 12);

    const QString path = QStringLiteral("v1/sales_invoices/3102/receive_payments");
    QList<QJsonObject> requests = requestsEndingWith("/receive_payments");
    ASSERT_EQ(requests.size(), 2);
    expectGet(requests[0], path, QJsonObject{{"page", "1"}});
    expectGet(requests[1], path, QJsonObject{{"page", "2"}});

    // A pull asks for page 1 again and shows only its answer.
    page->tableview()->triggerPullToRefresh();
    // The list still holds 12 rows when the third request is logged, so the wait also needs the
    // drop to 10, which shows that the answer replaced the rows.
    ASSERT_TRUE(settle([&] { return requestsEndingWith("/receive_payments").size() == 3 &&
                                    page->currentListTransaction().size() == 10; }));
    expectGet(requestsEndingWith("/receive_payments").last(), path, QJsonObject{{"page", "1"}});
    // Back on page 1 of 2, the end reached earlier must be forgotten, or page 2 could not be told
    // to remain.
    EXPECT_FALSE(page->isEndPage());
}

}  // namespace
