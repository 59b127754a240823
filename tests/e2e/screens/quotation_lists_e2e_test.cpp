// The view-based quotation lists against the sandbox's demo company over loopback: the status
// list's pages of 20 and its search, the summary's open-then-closed pair of three; the requests
// the sandbox received are compared whole.
#include "screens_e2e_fixture.h"

#include "components/lk_search_view.h"
#include "models/trans_invoice.h"
#include "platform/ui/table_view.h"
#include "services/transaction_service.h"
#include "view_screens/quotation/sale_quotation_list_by_status_view_controller.h"
#include "view_screens/quotation/sales_quotation_list_first_vc.h"

#include <QSet>

namespace {

// An open sales quote, posted as the entry form would.
class QuoteNumbered : public Endpoint {
public:
    explicit QuoteNumbered(int number) : number_(number) {}
    QString baseCore() const override { return TransactionService::getOrderListHistrory(1, 3).baseCore(); }
    QString path() const override { return QStringLiteral("v1/sales_quotes"); }
    std::optional<QJsonObject> body() const override
    {
        const QJsonArray lines{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"rate", 1000}}};
        return QJsonObject{{"sales_quote", QJsonObject{{"person_id", 201},
                                                       {"transaction_no", QStringLiteral("QT/%1").arg(number_, 3, 10, QChar('0'))},
                                                       {"transaction_date", "10/02/2024"},
                                                       {"expiry_date", "24/02/2024"},
                                                       {"transaction_lines_attributes", lines}}}};
    }
    std::optional<EndpointHeaders> headers() const override { return Helper::getHeaderEnpoint(true); }

private:
    int number_;
};

class QuotationListsE2E : public ScreensE2E {
protected:
    // The requests to the quotes' status list, as method, path and query.
    QList<QJsonObject> statusRequests() const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString().endsWith(QStringLiteral("/list")))
                found.append(QJsonObject{{"method", request["method"]}, {"path", request["path"]}, {"query", request["query"]}});
        }
        return found;
    }

    QJsonObject statusRequest(const char* status, int page, int perPage, const QString& keyword) const
    {
        return QJsonObject{{"method", "GET"},
                           {"path", signedInPath(QStringLiteral("v1/sales_quotes/list"))},
                           {"query", QJsonObject{{"page", QString::number(page)},
                                                 {"per_page", QString::number(perPage)},
                                                 {"q[transaction_no_or_person_display_name_or_tags_name_cont]", keyword},
                                                 {"transaction_status", QString::fromLatin1(status)}}}};
    }
};

TEST_F(QuotationListsE2E, TheStatusListPagesByTwentyAndSearchesTheService)
{
    // The demo company has one open quote; twenty more make two pages.
    for (int i = 0; i < 20; ++i) {
        const NetworkOutcome saved =
            run([&](NetworkOutcome& o) { NetworkService::shared().post(QuoteNumbered(i), o.success(), o.failure()); });
        ASSERT_EQ(saved.failures, 0) << i;
    }
    sandbox.clearRequests();

    auto* list = new SaleQuotationListByStatusViewController;
    list->setIsOpen(true);
    show(list);
    ASSERT_TRUE(settle([&] { return list->normalTransactions().size() == 20; }));
    EXPECT_EQ(list->transactionCount(), 21);
    EXPECT_FALSE(list->isEndOfPage());

    list->tableView()->triggerLoadMore();
    ASSERT_TRUE(settle([&] { return list->normalTransactions().size() == 21; }));
    EXPECT_TRUE(list->isEndOfPage());
    QSet<QString> numbers;
    for (const auto& quote : list->normalTransactions())
        numbers.insert(quote->transactionNo);
    EXPECT_EQ(numbers.size(), 21);
    EXPECT_TRUE(numbers.contains(QStringLiteral("SQ/00002")));

    list->txtSearch()->setText(QStringLiteral("  QT/01  "));
    list->getHintsFromTextField();
    ASSERT_TRUE(settle([&] { return list->normalTransactions().size() == 10; }));
    EXPECT_EQ(list->transactionCount(), 10);
    for (const auto& quote : list->normalTransactions())
        EXPECT_TRUE(quote->transactionNo.startsWith(QStringLiteral("QT/01"))) << quote->transactionNo.toStdString();

    EXPECT_EQ(statusRequests(), (QList<QJsonObject>{statusRequest("open", 1, 20, QString()), statusRequest("open", 2, 20, QString()),
                                                    statusRequest("open", 1, 20, QStringLiteral("QT/01"))}));
}

TEST_F(QuotationListsE2E, TheSummaryAsksForThreeOpenThenThreeClosedQuotes)
{
    auto* summary = new SalesQuotationListFirstVC;
    show(summary);
    ASSERT_TRUE(settle([&] { return !summary->closedtransations().isEmpty() && !summary->isCallingApi(); }));
    ASSERT_EQ(summary->openedTransactions().size(), 1);
    EXPECT_EQ(summary->openedTransactions().first()->transactionNo, QStringLiteral("SQ/00002"));
    EXPECT_EQ(summary->closedtransations().first()->transactionNo, QStringLiteral("SQ/00001"));
    EXPECT_EQ(summary->openTransactionCount(), 1);
    EXPECT_EQ(summary->closedTransactionCount(), 1);

    summary->txtSearch()->setText(QStringLiteral("SQ/00001"));
    summary->getHintsFromTextField();
    ASSERT_TRUE(settle([&] { return summary->openedTransactions().isEmpty() && !summary->isCallingApi(); }));
    EXPECT_EQ(summary->closedTransactionCount(), 1);

    EXPECT_EQ(statusRequests(), (QList<QJsonObject>{statusRequest("open", 1, 3, QString()), statusRequest("closed", 1, 3, QString()),
                                                    statusRequest("open", 1, 3, QStringLiteral("SQ/00001")),
                                                    statusRequest("closed", 1, 3, QStringLiteral("SQ/00001"))}));
}

}  // namespace
