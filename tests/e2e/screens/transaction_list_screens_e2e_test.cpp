// The transaction list and the overview page against the sandbox's demo company over loopback:
// the sales invoices' two pages of 10 and 6, a search with its own pages, the overview of each
// kind; the requests the sandbox received are compared whole.
#include "screens_e2e_fixture.h"

#include "models/trans_invoice.h"
#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"

#include <QPointer>

namespace {

// requestsTo() and listRequest() build objects of the same three members, so received and expected
// requests compare directly as lists, order and count included.
class TransactionListScreensE2E : public ScreensE2E {
protected:
    // The requests the sandbox received whose path contains `part`, as method, path and query.
    QList<QJsonObject> requestsTo(const QString& part) const
    {
        // Matches a part of the path, unlike an exact comparison, so a request to a neighbouring
        // path of the same kind also lands in the list and breaks the expected sequence.
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString().contains(part))
                found.append(QJsonObject{{"method", request["method"]}, {"path", request["path"]}, {"query", request["query"]}});
        }
        return found;
    }

    // Query values are text, numbers included: page 2 without a search is page "2", page_size "10"
    // and key "". The key has to be sent even when it is empty.
    QJsonObject listRequest(const char* path, int page, const QString& key) const
    {
        return QJsonObject{{"method", "GET"},
                           {"path", signedInPath(QString::fromLatin1(path))},
                           {"query", QJsonObject{{"page", QString::number(page)}, {"page_size", "10"}, {"key", key}}}};
    }
};

TEST_F(TransactionListScreensE2E, SalesInvoicesPageByTenAndSearchOnTheirOwn)
{
    auto* list = new TransactionListController;
    list->setTransactionType(1);
    show(list);
    // Waits for the end of the call as well as for the rows, so that loading more starts from an
    // idle list.
    ASSERT_TRUE(settle([&] { return list->normal().transactions.size() == 10 && !list->isCallingAPI(); }));
    EXPECT_TRUE(list->tableview()->isLoadMoreEnabled());

    list->tableview()->triggerLoadMore();
    // The second page adds 7 documents to the first 10. It is shorter than a page, and no third
    // one is asked for, as the comparison at the end shows.
    ASSERT_TRUE(settle([&] { return list->normal().transactions.size() == 17; }));
    EXPECT_TRUE(list->normal().isShowEndOfPage());
    EXPECT_FALSE(list->tableview()->isLoadMoreEnabled());
    // Newest date first.
    const auto& sections = list->normal().transactionDates;
    // With a single date group the comparison below would compare a document with itself.
    ASSERT_GE(sections.size(), 2);
    EXPECT_GE(sections.first().first()->transactionDate, sections.last().first()->transactionDate);

    list->transactionShouldSearchWithKeyword(QStringLiteral("INV/0002"));
    ASSERT_TRUE(settle([&] { return !list->search().transactions.isEmpty() && !list->isCallingAPI(); }));
    for (const auto& document : list->search().transactions)
        EXPECT_TRUE(document->transactionNo.startsWith(QStringLiteral("INV/0002"))) << document->transactionNo.toStdString();
    // Leaving the search shows the 17 documents already loaded: no fourth request appears in the
    // comparison below.
    list->transactionDidFinishSearching();
    EXPECT_EQ(list->normal().transactions.size(), 17);

    const char* path = "v1/sales_invoices/minified_data/";
    // The search counts its pages from 1 again, apart from the two pages of the normal list.
    EXPECT_EQ(requestsTo(QStringLiteral("v1/sales_invoices")),
              (QList<QJsonObject>{listRequest(path, 1, QString()), listRequest(path, 2, QString()),
                                  listRequest(path, 1, QStringLiteral("INV/0002"))}));
}

TEST_F(TransactionListScreensE2E, ShortKindsAreFilledUpUntilAnEmptyPage)
{
    auto* list = new TransactionListController;
    list->setTransactionType(16);
    show(list);
    // Waits for the second request and not for a number of rows, since an empty second page adds
    // none.
    ASSERT_TRUE(settle([&] { return requestsTo(QStringLiteral("v1/purchase_orders")).size() == 2 && !list->isCallingAPI(); }));
    EXPECT_FALSE(list->normal().transactions.isEmpty());
    EXPECT_TRUE(list->normal().isShowEndOfPage());
    const char* path = "v1/purchase_orders/";
    EXPECT_EQ(requestsTo(QStringLiteral("v1/purchase_orders")),
              (QList<QJsonObject>{listRequest(path, 1, QString()), listRequest(path, 2, QString())}));
}

TEST_F(TransactionListScreensE2E, EachOverviewAsksItsPath)
{
    // The paths are compared to the last character: sales and purchases end with "/", expenses
    // doesn't.
    const struct {
        qint64 type;
        const char* path;
    } kinds[] = {{1, "v1/overview/sales/"}, {0, "v1/overview/purchases/"}, {2, "v1/overview/expenses"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.path);
        // Without this the previous kind's request, whose path also contains "v1/overview", would
        // be counted for this one.
        sandbox.clearRequests();
        auto* page = new TransactionOverviewController;
        page->setOverviewType(kind.type);
        show(page);
        // The overview object stays null until the answer has been read.
        ASSERT_TRUE(settle([&] { return page->overviewObject() != nullptr; }));
        EXPECT_EQ(page->overviewObject()->type, kind.type);
        EXPECT_EQ(requestsTo(QStringLiteral("v1/overview")),
                  (QList<QJsonObject>{QJsonObject{{"method", "GET"},
                                                  {"path", signedInPath(QString::fromLatin1(kind.path))},
                                                  {"query", QJsonObject{}}}}));
    }
}

}  // namespace
