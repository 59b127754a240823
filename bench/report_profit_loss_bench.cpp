// The profit-and-loss view of the report detail filled with 1,000 account rows (spread over its
// six groups, every fifth a sub-account), made, laid out and painted, against a bare scroll area
// holding the same rows as two-label widgets. bench_main prints the ratio of the two.
#include "components/base_view.h"
#include "view_screens/reports/report_detail_profit_loss_view.h"
#include "view_screens/reports/report_detail_protocols.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kAccounts = 1000;
constexpr qint64 kFirstGroup = 7;
constexpr qint64 kGroups = 6;
const QSize kPhone(375, 812);

// Account `row` of the whole list.
QString titleOf(int row)
{
    return QStringLiteral("6-%1 Beban Operasional %2").arg(60000 + row).arg(row);
}

QString valueOf(int row)
{
    return QStringLiteral("%1.250.000,00").arg(row + 1);
}

class ThousandAccounts : public ReportDetailDataSource {
public:
    qint64 numberOfAccountsAtCOA(qint64 coa) override
    {
        const qint64 group = coa - kFirstGroup;
        if (group < 0 || group >= kGroups)
            return 0;
        return kAccounts / kGroups + (group < kAccounts % kGroups ? 1 : 0);
    }
    QString titleOfAccountsAtCOA(qint64 coa, qint64 index) override { return titleOf(rowOf(coa, index)); }
    QString valueOfAccountsAtCOA(qint64 coa, qint64 index) override { return valueOf(rowOf(coa, index)); }
    qint64 indentOfAccountsAtCOA(qint64, qint64 index) override { return index % 5 == 4 ? 1 : 0; }

private:
    static int rowOf(qint64 coa, qint64 index) { return int((coa - kFirstGroup) * (kAccounts / kGroups) + index); }
};

void settle()
{
    // The tables follow their content over a few turns of the event loop.
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
}

}  // namespace

static void BM_ProfitLossViewThousandAccounts(benchmark::State& state)
{
    ThousandAccounts accounts;
    for (auto _ : state) {
        std::unique_ptr<ReportDetailProfitLossView> view(BaseView::create<ReportDetailProfitLossView>(nullptr));
        view->resize(kPhone);
        view->setDataSource(&accounts);
        view->show();
        view->reloadData();
        view->setCurrencyFormat(QStringLiteral("Rp"));
        for (qint64 coa = kFirstGroup; coa < kFirstGroup + kGroups; ++coa) {
            view->setContainerVisible(true, coa);
            view->setCOATotal(QStringLiteral("1.000.000,00"), coa);
        }
        settle();
        view->repaint();
    }
    state.counters["rows"] = kAccounts;
}
BENCHMARK(BM_ProfitLossViewThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BareScrollAreaThousandRows(benchmark::State& state)
{
    for (auto _ : state) {
        QScrollArea area;
        area.setWidgetResizable(true);
        area.resize(kPhone);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (int row = 0; row < kAccounts; ++row) {
            auto* line = new QWidget(content);
            auto* cells = new QHBoxLayout(line);
            cells->addWidget(new QLabel(titleOf(row), line), 1);
            cells->addWidget(new QLabel(valueOf(row), line));
            column->addWidget(line);
        }
        area.setWidget(content);
        area.show();
        settle();
        area.repaint();
    }
    state.counters["rows"] = kAccounts;
}
BENCHMARK(BM_BareScrollAreaThousandRows)->Unit(benchmark::kMillisecond)->Iterations(5);
