#pragma once

// Quotes for the quotation lists' screen tests, their fixture (the fake status requests, answered
// or failed by the test) and a stand-in for the view-based detail screen that the status list
// opens through the router.
#include "support/screen_test.h"

#include "../transaction/fake_transaction_pages.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/view_controller.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "view_screens/detail/detail_transaction_view_controller.h"

#include <QDate>
#include <QList>

#include <memory>

namespace quotetest {

// `count` sales quotes numbered from `first`, a day apart counting back from 20 March 2024.
inline QList<std::shared_ptr<TransInvoice>> quotes(int count, int first = 1)
{
    QList<std::shared_ptr<TransInvoice>> list;
    for (int i = 0; i < count; ++i) {
        const int number = first + i;
        auto quote = testsupport::document(TransactionTypeSalesQuote, 7000 + number,
                                           QStringLiteral("SQ/%1").arg(number, 5, 10, QLatin1Char('0')));
        const QDate date = QDate(2024, 3, 20).addDays(-(number - 1));
        quote->status = 1;
        quote->personName = QStringLiteral("Toko Maju %1").arg(number);
        quote->transactionDate = QDateTime(date, QTime(0, 0));
        quote->transactionDateStr = date.toString(QStringLiteral("dd/MM/yyyy"));
        quote->balanceDueStr = QStringLiteral("Rp. %1.000,00").arg(number);
        quote->totalStr = QStringLiteral("Rp. %1.500,00").arg(number);
        list.append(quote);
    }
    return list;
}

// The sales and purchase detail the router opens on top of `navigation`, or null.
inline DetailTransactionViewController* openedDetail(platform::ui::NavigationController* navigation)
{
    return navigation ? qobject_cast<DetailTransactionViewController*>(navigation->topViewController()) : nullptr;
}

class QuotationScreenTest : public testsupport::ScreenTest {
protected:
    // Answers the newest request, or the one at `index`.
    void answer(const QList<std::shared_ptr<TransInvoice>>& list, qint64 total, int index = -1)
    {
        ASSERT_FALSE(calls->statusPages.isEmpty());
        (index < 0 ? calls->statusPages.last() : calls->statusPages[index]).onSuccess(list, total);
        advance(0);
        processEvents();
    }
    void fail(int code)
    {
        ASSERT_FALSE(calls->statusPages.isEmpty());
        calls->statusPages.last().onFailure(testsupport::failure(code), code);
        advance(0);
        processEvents();
    }
    // The requests from `from` on, each as "status/page/per page/keyword".
    QStringList requests(qsizetype from = 0) const
    {
        QStringList sent;
        for (qsizetype i = from; i < calls->statusPages.size(); ++i) {
            const auto& call = calls->statusPages[i];
            EXPECT_EQ(call.type, TransactionTypeSalesQuote);
            sent.append(QStringLiteral("%1/%2/%3/%4").arg(call.status).arg(call.page).arg(call.pageSize).arg(call.keyword));
        }
        return sent;
    }
    QString lastRequest() const { return calls->statusPages.isEmpty() ? QString() : requests(calls->statusPages.size() - 1).first(); }

    std::shared_ptr<pagestest::Calls> calls = std::make_shared<pagestest::Calls>();
};

}  // namespace quotetest
