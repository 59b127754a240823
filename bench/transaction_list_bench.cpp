// The transaction list taking one more page: 1,000 documents, ten a page, two (or twenty) a day,
// the real list screen with its table on a phone-sized window, pages answered by a stand-in of
// the view model. Each benchmark loads the pages before its own outside the timing, then times
// the answer of its page (grouping, table reload and layout). The goal is that page 100 costs
// no more than 1.5x page 2; lekora_bench prints that ratio, and each benchmark shows how many
// rows and section headers were alive at the end.
//
// By instructions, collect only inside the measured answer:
//   valgrind --tool=callgrind --toggle-collect='answerMeasuredPage*' \
//     build/bench/lekora_bench --benchmark_filter='BM_TransactionListPage2/'
#include "bench_check.h"
#include "components/default_header.h"
#include "models/trans_invoice.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/transaction_view_model.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kDocuments = 1000;
constexpr int kPageSize = 10;
constexpr int kPages = kDocuments / kPageSize;
const QSize kPhone(375, 812);

// The list requests, held until the benchmark answers them.
class HeldLists : public TransactionViewModel {
public:
    explicit HeldLists(std::shared_ptr<ListCompletion> held) : held_(std::move(held)) {}
    void getListTransaction(qint64, qint64, const QString&, const QString&, ListCompletion completion) const override
    {
        *held_ = std::move(completion);
    }

private:
    std::shared_ptr<ListCompletion> held_;
};

// Page `page` (from 1) of the documents, `perDay` a day counting back from 20 March 2026.
QList<std::shared_ptr<TransInvoice>> pageOf(int page, int perDay)
{
    QList<std::shared_ptr<TransInvoice>> documents;
    for (int i = 0; i < kPageSize; ++i) {
        const int number = (page - 1) * kPageSize + i;
        const QDate date = QDate(2026, 3, 20).addDays(-number / perDay);
        auto document = std::make_shared<TransInvoice>();
        document->ID = 1 + number;
        document->type = 1;
        document->status = 1;
        document->transactionNo = QStringLiteral("INV/%1").arg(1 + number, 5, 10, QLatin1Char('0'));
        document->personName = number % 2 ? QStringLiteral("CV Sinar Abadi") : QStringLiteral("PT Maju Jaya");
        document->transactionDate = QDateTime(date, QTime(0, 0));
        document->transactionDateStr = date.toString(QStringLiteral("dd/MM/yyyy"));
        document->balanceDueStr = QStringLiteral("Rp. %1.000,00").arg(number);
        documents.append(document);
    }
    return documents;
}

// A page's answer to the request under way, as the service would give it.
void answerPage(TransactionViewModel::ListCompletion& held, int page, int perDay)
{
    const TransactionViewModel::ListCompletion completion = std::move(held);
    held = nullptr;
    completion(pageOf(page, perDay), std::nullopt, kPages);
}

// The same, for the page that is measured (a function of its own for callgrind to collect in).
[[gnu::noinline]] void answerMeasuredPage(TransactionViewModel::ListCompletion& held, int page, int perDay)
{
    answerPage(held, page, perDay);
    QApplication::processEvents();
}

struct Alive {
    int cells = 0;
    int headers = 0;
};

// Times the answer of `page` with the pages before it loaded.
Alive timePage(benchmark::State& state, int page, int perDay)
{
    Alive alive;
    for (auto _ : state) {
        state.PauseTiming();
        auto held = std::make_shared<TransactionViewModel::ListCompletion>();
        auto screen = std::make_unique<TransactionListController>();
        screen->setViewModel(std::make_unique<HeldLists>(held));
        screen->resize(kPhone);
        screen->loadViewIfNeeded();
        screen->show();
        QApplication::processEvents();
        for (int before = 1; before < page && *held; ++before) {
            answerPage(*held, before, perDay);
            QApplication::processEvents();
            screen->tableview()->triggerLoadMore();
        }
        if (!workDone(state, bool(*held), "the list did not ask for the measured page"))
            break;
        state.ResumeTiming();
        answerMeasuredPage(*held, page, perDay);
        state.PauseTiming();
        const QWidget* rows = screen->tableview()->viewport();
        alive.cells = int(rows->findChildren<platform::ui::TableViewCell*>().size());
        alive.headers = int(rows->findChildren<HeaderDefaultViewUI*>().size());
        if (!workDone(state, alive.cells > 0, "the list shows no rows after the measured page"))
            break;
        screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["cells_alive"] = alive.cells;
    state.counters["headers_alive"] = alive.headers;
    return alive;
}

}  // namespace

static void BM_TransactionListPage2(benchmark::State& state)
{
    timePage(state, 2, 2);
}
BENCHMARK(BM_TransactionListPage2)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_TransactionListPage100(benchmark::State& state)
{
    timePage(state, kPages, 2);
}
BENCHMARK(BM_TransactionListPage100)->Unit(benchmark::kMillisecond)->Iterations(5);

// Twenty documents a day: the rows and headers alive stay those of a screen.
static void BM_TransactionListPage100TwentyADay(benchmark::State& state)
{
    timePage(state, kPages, 20);
}
BENCHMARK(BM_TransactionListPage100TwentyADay)->Unit(benchmark::kMillisecond)->Iterations(5);
