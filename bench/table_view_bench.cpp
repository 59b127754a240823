// A 10,000-row table of two-line text cells, filled and scrolled from top to bottom a screen at a
// time with the widgets shown and events processed at every step; the same with a bare QListView
// over a QStringListModel. The list's benchmark prints the table's time over its own
// (table_to_list) and the table's prints how many cell widgets were alive at the end.
#include "bench_check.h"
#include "platform/ui/table_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

using namespace platform::ui;

constexpr int kRows = 10000;
constexpr int kIterations = 3;
const QSize kPhone(375, 812);

QString titleOf(int row)
{
    return QStringLiteral("Invoice INV/%1").arg(row, 5, 10, QLatin1Char('0'));
}

QString detailOf(int row)
{
    return QStringLiteral("Customer %1 - due in %2 days").arg(row % 97).arg(row % 30);
}

class TwoLineCell : public TableViewCell {
public:
    TwoLineCell()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(title);
        layout->addWidget(detail);
    }
    QLabel* title = new QLabel;
    QLabel* detail = new QLabel;
};

class BenchRows : public TableViewDataSource {
public:
    int numberOfRowsInSection(TableView*, int) override { return kRows; }
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override
    {
        auto* cell = table->dequeueCell<TwoLineCell>(path);
        cell->title->setText(titleOf(path.row));
        cell->detail->setText(detailOf(path.row));
        return cell;
    }
};

// Steps a screen at a time from the top to the end (which `end` tells as it grows), processing
// events after each step; answers the number of steps.
int scrollThrough(int screen, const std::function<int()>& end, const std::function<void(int)>& scrollTo)
{
    int steps = 0;
    for (int y = 0;; y += screen) {
        scrollTo(std::min(y, end()));
        QApplication::processEvents();
        ++steps;
        if (y >= end())
            return steps;
    }
}

// Milliseconds spent filling and scrolling, over the iterations of one benchmark, and the steps
// the last scroll took.
struct Run {
    qint64 fill = 0;
    qint64 scroll = 0;
    int steps = 0;

    double perIteration(const benchmark::State& state) const { return double(fill + scroll) / double(state.iterations()); }
    void report(benchmark::State& state) const
    {
        state.counters["fill_ms"] = double(fill) / double(state.iterations());
        state.counters["scroll_ms"] = double(scroll) / double(state.iterations());
        state.counters["steps"] = steps;
    }
};

// Each iteration fills the view, lets it lay out and paint, and scrolls it to the end.
Run fillAndScroll(benchmark::State& state, int screen, const std::function<void()>& fill,
                  const std::function<int()>& end, const std::function<void(int)>& scrollTo)
{
    Run run;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        fill();
        QApplication::processEvents();
        run.fill += timer.restart();
        run.steps = scrollThrough(screen, end, scrollTo);
        run.scroll += timer.elapsed();
    }
    run.report(state);
    return run;
}

// The table's milliseconds per fill-and-scroll, for the list's benchmark to compare with.
double tableMs = 0;

}  // namespace

static void BM_TableViewFillAndScroll(benchmark::State& state)
{
    BenchRows rows;
    TableView table;
    table.resize(kPhone);
    table.registerCell<TwoLineCell>();
    table.setDataSource(&rows);
    table.show();
    QApplication::processEvents();
    const Run run = fillAndScroll(
        state, table.viewport()->height(),
        [&] {
            table.setContentOffset(QPoint(0, 0));
            table.reloadData();
        },
        [&] { return table.contentSize().height() - table.viewport()->height(); },
        [&](int y) { table.setContentOffset(QPoint(0, y)); });
    tableMs = run.perIteration(state);
    const QList<IndexPath> visible = table.indexPathsForVisibleRows();
    workDone(state, !visible.isEmpty() && visible.last().row == kRows - 1, "the table did not scroll to its last row");
    state.counters["visible_rows"] = double(visible.size());
    state.counters["cells_alive"] = double(table.viewport()->findChildren<TableViewCell*>().size());
}
BENCHMARK(BM_TableViewFillAndScroll)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

static void BM_BareListViewFillAndScroll(benchmark::State& state)
{
    QStringList texts;
    texts.reserve(kRows);
    for (int row = 0; row < kRows; ++row)
        texts << titleOf(row) + QLatin1Char('\n') + detailOf(row);
    QStringListModel model;
    QListView list;
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setModel(&model);
    list.resize(kPhone);
    list.show();
    QApplication::processEvents();
    QScrollBar* bar = list.verticalScrollBar();
    const Run run = fillAndScroll(
        state, list.viewport()->height(),
        [&] {
            model.setStringList(texts);
            bar->setValue(0);
        },
        [&] { return bar->maximum(); }, [&](int y) { bar->setValue(y); });
    workDone(state, bar->value() > 0 && bar->value() == bar->maximum() && model.rowCount() == kRows,
             "the list did not scroll to its end");
    if (tableMs > 0 && run.perIteration(state) > 0)
        state.counters["table_to_list"] = tableMs / run.perIteration(state);
}
BENCHMARK(BM_BareListViewFillAndScroll)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
