// The report views filled with many account rows, made, laid out and painted in a phone window,
// against a bare QTreeView showing the same rows (the accounts under their groups, a title and an
// amount column). bench_main prints the ratios: the views draw only the rows on screen, so at
// 10,000 accounts each stays within a small multiple of the bare item view.
#include "components/base_view.h"
#include "screens/reports/drill_down/report_data_detail_view.h"
#include "view_screens/reports/report_cash_flow_detail_view.h"
#include "view_screens/reports/report_detail_balance_sheet_view.h"
#include "view_screens/reports/report_detail_cash_flow_view.h"
#include "view_screens/reports/report_detail_profit_loss_view.h"
#include "view_screens/reports/report_detail_protocols.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const QSize kPhone(375, 812);

// Account `row` of the whole list.
QString titleOf(qint64 row)
{
    return QStringLiteral("6-%1 Beban Operasional %2").arg(60000 + row).arg(row);
}

QString valueOf(qint64 row)
{
    return QStringLiteral("%1.250.000,00").arg(row + 1);
}

// `accounts` rows spread evenly over the groups a view shows, every fifth a sub-account.
class ManyAccounts : public ReportDetailDataSource {
public:
    ManyAccounts(qint64 accounts, std::vector<qint64> groups) : accounts_(accounts), groups_(std::move(groups)) {}

    const std::vector<qint64>& groups() const { return groups_; }
    qint64 numberOfAccountsAtCOA(qint64 coa) override
    {
        const qint64 group = groupOf(coa);
        if (group < 0)
            return 0;
        const qint64 count = qint64(groups_.size());
        return accounts_ / count + (group < accounts_ % count ? 1 : 0);
    }
    QString titleOfAccountsAtCOA(qint64 coa, qint64 index) override { return titleOf(rowOf(coa, index)); }
    QString valueOfAccountsAtCOA(qint64 coa, qint64 index) override { return valueOf(rowOf(coa, index)); }
    qint64 indentOfAccountsAtCOA(qint64, qint64 index) override { return index % 5 == 4 ? 1 : 0; }

private:
    qint64 groupOf(qint64 coa) const
    {
        for (size_t i = 0; i < groups_.size(); ++i) {
            if (groups_[i] == coa)
                return qint64(i);
        }
        return -1;
    }
    qint64 rowOf(qint64 coa, qint64 index) const { return groupOf(coa) * (accounts_ / qint64(groups_.size())) + index; }

    qint64 accounts_;
    std::vector<qint64> groups_;
};

void settle()
{
    // The tables follow their content and the page over a few turns of the event loop.
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
}

template <class View>
void fillAccountGroupsView(benchmark::State& state, qint64 accounts, std::vector<qint64> groups)
{
    ManyAccounts source(accounts, std::move(groups));
    for (auto _ : state) {
        std::unique_ptr<View> view(BaseView::create<View>(nullptr));
        view->resize(kPhone);
        view->setDataSource(&source);
        view->show();
        view->reloadData();
        view->setCurrencyFormat(QStringLiteral("Rp"));
        for (const qint64 coa : source.groups()) {
            view->setContainerVisible(true, coa);
            view->setCOATotal(QStringLiteral("1.000.000,00"), coa);
        }
        settle();
        view->repaint();
    }
    state.counters["rows"] = double(accounts);
}

const std::vector<qint64> kProfitLossGroups{7, 8, 9, 10, 11, 12};
const std::vector<qint64> kBalanceSheetGroups{0, 1, 2, 3, 4, 5, 6};
const std::vector<qint64> kCashFlowGroups{7, 9, 11, 13};

// The accounts of one cash-flow line.
class LineAccounts : public ReportDataDetailViewDataSource {
public:
    explicit LineAccounts(int accounts) : accounts_(accounts) {}
    int numberOfAccounts() override { return accounts_; }
    QString numberOfAccountAtRow(int row) override { return QStringLiteral("6-%1").arg(60000 + row); }
    QString nameOfAccountAtRow(int row) override { return QStringLiteral("Beban Operasional %1").arg(row); }
    QString balanceOfAccountAtRow(int row) override { return valueOf(row); }
    QString labelOfData() override { return QStringLiteral("Beban Operasional"); }
    QString totalBalanceOfData() override { return QStringLiteral("1.000.000,00"); }
    QString currencyOfData() override { return QStringLiteral("Rp"); }
    QString periodOfData() override { return QStringLiteral("01/03/2026 - 31/03/2026"); }

private:
    int accounts_;
};

// The cash-flow report by layout with its lines over the three activities.
class LayoutLines : public ReportCashFlowDetailViewDataSource {
public:
    explicit LayoutLines(qint64 lines) : lines_(lines) {}
    QString balanceOfOperatingActivities() override { return QStringLiteral("1.000,00"); }
    QString balanceOfInvestingActivities() override { return QStringLiteral("2.000,00"); }
    QString balanceOfFinancingActivities() override { return QStringLiteral("3.000,00"); }
    QString balanceOfNetCashMovement() override { return QStringLiteral("6.000,00"); }
    QString balanceOfNetBankRevaluation() override { return QStringLiteral("0,00"); }
    QString balanceOfOpeningBalance() override { return QStringLiteral("10.000,00"); }
    QString balanceOfClosingBalance() override { return QStringLiteral("16.000,00"); }
    qint64 numberOfOperatingActivitiesData() override { return lines_ / 3 + lines_ % 3; }
    qint64 numberOfInvestingActivitiesData() override { return lines_ / 3; }
    qint64 numberOfFinancingActivitiesData() override { return lines_ / 3; }
    QString nameOfReportDataForType(qint64 type, qint64 row) override { return titleOf(type * (lines_ / 3) + row); }
    QString valueOfReportDataForType(qint64 type, qint64 row) override { return valueOf(type * (lines_ / 3) + row); }
    bool isClickableDataForType(qint64, qint64 row) override { return row % 2 == 0; }
    QString nameOfReport() override { return QStringLiteral("Cash Flow"); }
    QString currencyIdentifierOfReport() override { return QStringLiteral("Rp"); }
    QString periodOfReport() override { return QStringLiteral("01/03/2026 - 31/03/2026"); }

private:
    qint64 lines_;
};

// The bare reference: the same rows as items of a tree, the accounts under their groups.
void bareTree(benchmark::State& state, qint64 accounts, qint64 groups)
{
    for (auto _ : state) {
        QTreeView tree;
        tree.resize(kPhone);
        auto* model = new QStandardItemModel(&tree);
        model->setColumnCount(2);
        qint64 row = 0;
        for (qint64 group = 0; group < groups; ++group) {
            auto* header = new QStandardItem(QStringLiteral("Group %1").arg(group));
            const qint64 count = accounts / groups + (group < accounts % groups ? 1 : 0);
            for (qint64 index = 0; index < count; ++index, ++row) {
                const QString title = (index % 5 == 4 ? QStringLiteral("     \u21b3 ") : QString()) + titleOf(row);
                header->appendRow({new QStandardItem(title), new QStandardItem(valueOf(row))});
            }
            model->appendRow({header, new QStandardItem(QStringLiteral("1.000.000,00"))});
        }
        tree.setModel(model);
        tree.expandAll();
        tree.show();
        settle();
        tree.repaint();
    }
    state.counters["rows"] = double(accounts);
}

}  // namespace

static void BM_ProfitLossViewThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailProfitLossView>(state, 1000, kProfitLossGroups);
}
BENCHMARK(BM_ProfitLossViewThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BareTreeViewThousandAccounts(benchmark::State& state)
{
    bareTree(state, 1000, qint64(kProfitLossGroups.size()));
}
BENCHMARK(BM_BareTreeViewThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_ProfitLossViewTenThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailProfitLossView>(state, 10000, kProfitLossGroups);
}
BENCHMARK(BM_ProfitLossViewTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BalanceSheetViewTenThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailBalanceSheetView>(state, 10000, kBalanceSheetGroups);
}
BENCHMARK(BM_BalanceSheetViewTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CashFlowViewTenThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailCashFlowView>(state, 10000, kCashFlowGroups);
}
BENCHMARK(BM_CashFlowViewTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

// A page view made, given its data source, filled by `fill`, laid out and painted.
template <class View, class Source>
void fillPage(benchmark::State& state, Source& source, int rows, void (*fill)(View&))
{
    for (auto _ : state) {
        std::unique_ptr<View> view(BaseView::create<View>(nullptr));
        view->resize(kPhone);
        view->setDataSource(&source);
        view->show();
        fill(*view);
        settle();
        view->repaint();
    }
    state.counters["rows"] = rows;
}

// The cash-flow report by layout, its 10,000 lines over its three activities.
static void BM_CashFlowLayoutViewTenThousandLines(benchmark::State& state)
{
    LayoutLines source(10000);
    fillPage<ReportCashFlowDetailView>(state, source, 10000, [](ReportCashFlowDetailView& view) {
        view.reloadHeader();
        view.reloadData();
        view.reloadTotal();
    });
}
BENCHMARK(BM_CashFlowLayoutViewTenThousandLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// The accounts of one cash-flow line (the drill-down of a line).
static void BM_CashFlowLineAccountsTenThousand(benchmark::State& state)
{
    LineAccounts source(10000);
    fillPage<ReportDataDetailView>(state, source, 10000, [](ReportDataDetailView& view) { view.reloadData(); });
}
BENCHMARK(BM_CashFlowLineAccountsTenThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BareTreeViewTenThousandAccounts(benchmark::State& state)
{
    bareTree(state, 10000, qint64(kProfitLossGroups.size()));
}
BENCHMARK(BM_BareTreeViewTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);
