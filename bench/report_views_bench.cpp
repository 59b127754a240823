// The report views' first frame in a phone window: each view made, filled with account rows, laid
// out and painted, against the lean tree (a QTreeView over a small item model with uniform row
// heights) showing the same rows: the accounts under their groups, a title and an amount column.
// The sales-by-customer report's first frame at 10,000 customers, from the answer's arrival to
// the painted list, against the same lean tree over the answer's customers (their bytes decoded by
// simdjson, the app's decoder). bench_main prints the ratios by time; the goal (<= 2x the lean
// tree) is by instructions: `lekora_bench --instructions` collects inside the measured step alone
// (`--toggle-collect='*measured*'`, one benchmark a run) and divides by the iterations.
#include "bench_check.h"
#include "bench_looks.h"
#include "components/base_view.h"
#include "grouped_rows_model.h"
#include "models/json_node.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/sale_customer_report.h"
#include "screens/reports/drill_down/report_data_detail_view.h"
#include "screens/reports/report_view_model.h"
#include "view_screens/reports/cells/report_account_cell.h"
#include "view_screens/reports/report_cash_flow_detail_view.h"
#include "view_screens/reports/report_detail_balance_sheet_view.h"
#include "view_screens/reports/report_detail_cash_flow_view.h"
#include "view_screens/reports/report_detail_profit_loss_view.h"
#include "view_screens/reports/report_detail_protocols.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTreeView>

#include <benchmark/benchmark.h>

// The package's library is built with threads; its classes must be seen alike here.
#ifndef SIMDJSON_THREADS_ENABLED
#define SIMDJSON_THREADS_ENABLED 1
#endif
#include <simdjson.h>

#include <memory>
#include <string_view>
#include <type_traits>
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

// Every fifth account is a sub-account.
qint64 indentOf(qint64 index)
{
    return index % 5 == 4 ? 1 : 0;
}

// `accounts` rows spread evenly over `groups` groups.
qint64 accountsInGroup(qint64 accounts, qint64 groups, qint64 group)
{
    return accounts / groups + (group < accounts % groups ? 1 : 0);
}

// `accounts` rows spread evenly over the groups a view shows.
class ManyAccounts : public ReportDetailDataSource {
public:
    ManyAccounts(qint64 accounts, std::vector<qint64> groups) : accounts_(accounts), groups_(std::move(groups)) {}

    const std::vector<qint64>& groups() const { return groups_; }
    qint64 numberOfAccountsAtCOA(qint64 coa) override
    {
        const qint64 group = groupOf(coa);
        return group < 0 ? 0 : accountsInGroup(accounts_, qint64(groups_.size()), group);
    }
    QString titleOfAccountsAtCOA(qint64 coa, qint64 index) override { return titleOf(rowOf(coa, index)); }
    QString valueOfAccountsAtCOA(qint64 coa, qint64 index) override { return valueOf(rowOf(coa, index)); }
    qint64 indentOfAccountsAtCOA(qint64, qint64 index) override { return indentOf(index); }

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

// Runs `step` where callgrind collects (`--toggle-collect='*measured*'`). Each benchmark runs its
// step once before, unmeasured, so that what the first showing of anything costs once a run (the
// faces' files, the glyph caches) is not counted.
template <class Step>
[[gnu::noinline]] void measured(const Step& step)
{
    step();
}

// Made, filled, laid out and painted; answers how many account rows have cells.
template <class View>
int accountGroupsFirstFrame(ManyAccounts& source)
{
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
    return int(view->template findChildren<ReportAccountCell*>().size());
}

template <class View>
void fillAccountGroupsView(benchmark::State& state, qint64 accounts, std::vector<qint64> groups)
{
    benchlooks::prepare();
    ManyAccounts source(accounts, std::move(groups));
    int cells = accountGroupsFirstFrame<View>(source);
    if (!workDone(state, cells > 0, "the view made no account rows"))
        return;
    for (auto _ : state)
        measured([&] { cells = accountGroupsFirstFrame<View>(source); });
    if (!workDone(state, cells > 0, "the view made no account rows"))
        return;
    state.counters["rows"] = double(accounts);
    state.counters["cells"] = cells;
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

// The lean reference: a small item model of account groups (the groups are top-level rows with
// their totals, the accounts their children, a title and an amount column), whose texts are made
// as the view asks for them, as the report views ask their data source. Its rows are as tall as
// the views' account rows (25 px in the phone window: 26 accounts on screen), so that it shows as
// many rows as they do.
class AccountGroupModel : public GroupedRowsModel {
public:
    static constexpr int kRowHeight = 25;

    AccountGroupModel(qint64 accounts, qint64 groups) : GroupedRowsModel(2), accounts_(accounts), groups_(groups) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.isValid() && role == Qt::SizeHintRole)
            return QSize(0, kRowHeight);
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        if (isGroup(index))
            return index.column() == 0 ? QStringLiteral("Group %1").arg(index.row()) : QStringLiteral("1.000.000,00");
        const qint64 row = qint64(groupOf(index)) * (accounts_ / groups_) + index.row();
        if (index.column() == 1)
            return valueOf(row);
        return (indentOf(index.row()) > 0 ? QStringLiteral("     \u21b3 ") : QString()) + titleOf(row);
    }

protected:
    int groupCount() const override { return int(groups_); }
    int rowsInGroup(int group) const override { return int(accountsInGroup(accounts_, groups_, group)); }

private:
    qint64 accounts_;
    qint64 groups_;
};

// The title column takes what the amounts leave, so that the rows show whole, as the views show them.
void fitColumns(QTreeView& tree, const std::vector<int>& fixedWidths)
{
    QHeaderView* header = tree.header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (size_t column = 0; column < fixedWidths.size(); ++column) {
        header->setSectionResizeMode(int(column) + 1, QHeaderView::Fixed);
        header->resizeSection(int(column) + 1, fixedWidths[column]);
    }
}

void leanTreeFirstFrame(QAbstractItemModel& model)
{
    QTreeView tree;
    tree.setHeaderHidden(true);
    tree.setUniformRowHeights(true);
    tree.resize(kPhone);
    tree.setModel(&model);
    fitColumns(tree, {120});
    for (int group = 0; group < model.rowCount(); ++group)
        tree.expand(model.index(group, 0));
    tree.show();
    settle();
    tree.repaint();
}

void leanTree(benchmark::State& state, qint64 accounts, qint64 groups)
{
    benchlooks::prepare();
    AccountGroupModel model(accounts, groups);
    leanTreeFirstFrame(model);
    for (auto _ : state)
        measured([&] { leanTreeFirstFrame(model); });
    state.counters["rows"] = double(accounts);
}

// --- Sales by customer ---

// The answer of the sales-by-customer report with `count` customers, each with two sales of one
// day, the first of two lines and the second of one, as the service sends them.
QJsonObject salesByCustomersAnswer(int count)
{
    QJsonArray report;
    for (int c = 0; c < count; ++c) {
        QJsonArray lines;
        for (int line = 0; line < 3; ++line) {
            const int sale = line < 2 ? 1 : 2;
            lines.append(QJsonObject{{"id", 100000 + 2 * c + sale},
                                     {"transaction_date", "17/08/2026"},
                                     {"type", "Sales Invoice"},
                                     {"transaction_no", QStringLiteral("INV/%1-%2").arg(c).arg(sale)},
                                     {"product_name", QStringLiteral("Kopi Arabika %1 kg").arg(line + 1)},
                                     {"product_id", 10110 + line},
                                     {"description", "Biji sangrai medium"},
                                     {"amount", QStringLiteral("%1.850.000,00").arg(line + 1)},
                                     {"quantity", "10"},
                                     {"unit", "Pcs"},
                                     {"unit_price", "185.000,00"}});
        }
        report.append(QJsonObject{{"customer", QJsonObject{{"id", 200 + c},
                                                           {"name", QStringLiteral("PT Pelanggan %1").arg(c)},
                                                           {"subtotal", QStringLiteral("Rp. %1.350.000,00").arg(c + 1)},
                                                           {"transactions", lines}}}});
    }
    return QJsonObject{{"sales_by_customers",
                        QJsonObject{{"header", QJsonObject{{"currency", "Rp"}, {"report_date", "17/08/2026"}}},
                                    {"grand_total", "Rp. 99.000.000,00"},
                                    {"report", report}}}};
}

// The report's request, held until the benchmark answers it.
class HeldReport : public ReportViewModel {
public:
    explicit HeldReport(std::shared_ptr<Completion<std::shared_ptr<Report>>> held) : held_(std::move(held)) {}
    void getReportDetail(const std::shared_ptr<Report>&, Completion<std::shared_ptr<Report>> completion) const override
    {
        *held_ = std::move(completion);
    }

private:
    std::shared_ptr<Completion<std::shared_ptr<Report>>> held_;
};

// The view-based sales-by-customer screen shown, its request held.
struct WaitingSalesByCustomer {
    std::shared_ptr<ReportViewModel::Completion<std::shared_ptr<Report>>> held =
        std::make_shared<ReportViewModel::Completion<std::shared_ptr<Report>>>();
    std::shared_ptr<Report> report = std::make_shared<Report>();
    std::unique_ptr<SalesByCustomerViewController> screen = std::make_unique<SalesByCustomerViewController>();

    WaitingSalesByCustomer()
    {
        report->type = ReportTypeSalesCustomer;
        report->nameEN = QStringLiteral("Sales By Customer");
        report->filter = std::make_shared<ReportFilter>();
        screen->setViewModel(std::make_unique<HeldReport>(held));
        screen->setReport(report);
        screen->resize(kPhone);
        screen->loadViewIfNeeded();
        screen->show();
        settle();
    }
    // The answer's bytes read into the report as the service's answer is (decoded for reading,
    // read in place), handed to the screen, and the list laid out and painted.
    void answer(const QByteArray& bytes)
    {
        const std::optional<RecordReading::JsonAnswer> answer = RecordReading::JsonAnswer::decode(bytes);
        if (answer)
            ReportViewModel::readReportDetailAnswer(report, *answer, *held);
        settle();
        screen->repaint();
    }
    int customers() const { return report->reportCustomer ? int(report->reportCustomer->customers.size()) : 0; }
};

// The lean reference of the customer list: a model over the answer's customers that reads what
// the report's row shows as the view asks for it: the name over the number of sales, and the
// subtotal's caption over the subtotal (two columns of two lines). Its rows are as tall as the
// report's (67 px in the phone window: 10 customers on screen). A subclass reads the customers.
class CustomerRowsModel : public QAbstractItemModel {
public:
    static constexpr int kRowHeight = 67;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        return !parent.isValid() && row >= 0 && row < rowCount() && column >= 0 && column < 2
                   ? createIndex(row, column)
                   : QModelIndex();
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : customerCount(); }
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.isValid() && role == Qt::SizeHintRole)
            return QSize(0, kRowHeight);
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        if (index.column() == 1)
            return QStringLiteral("Total\n") + subtotalOf(index.row());
        return nameOf(index.row()) + QStringLiteral("\n%1 Transactions").arg(salesOf(index.row()));
    }

protected:
    virtual int customerCount() const = 0;
    virtual QString nameOf(int row) const = 0;
    virtual QString subtotalOf(int row) const = 0;
    // Consecutive lines with the same number are one sale; an empty number is a sale of its own.
    virtual int salesOf(int row) const = 0;
};

// The customers read from the answer's bytes, decoded by simdjson (the app's decoder) with one
// parser kept between answers, as the app keeps one; the texts are read when the view asks.
class CustomerModel : public CustomerRowsModel {
public:
    void setAnswer(const QByteArray& bytes)
    {
        beginResetModel();
        customers_.clear();
        simdjson::dom::array report;
        if (parser().parse(bytes.constData(), std::size_t(bytes.size()))["sales_by_customers"]["report"].get(report) ==
            simdjson::SUCCESS) {
            customers_.reserve(report.size());
            for (const simdjson::dom::element element : report)
                customers_.push_back(element["customer"]);
        }
        endResetModel();
    }

protected:
    using Element = simdjson::simdjson_result<simdjson::dom::element>;

    int customerCount() const override { return int(customers_.size()); }
    QString nameOf(int row) const override { return textOf(customers_[std::size_t(row)]["name"]); }
    QString subtotalOf(int row) const override { return textOf(customers_[std::size_t(row)]["subtotal"]); }
    int salesOf(int row) const override
    {
        int sales = 0;
        std::string_view number;
        simdjson::dom::array lines;
        if (customers_[std::size_t(row)]["transactions"].get(lines) != simdjson::SUCCESS)
            return 0;
        for (const simdjson::dom::element line : lines) {
            std::string_view next;
            if (line["transaction_no"].get(next) != simdjson::SUCCESS)
                next = {};
            if (sales == 0 || next.empty() || next != number)
                ++sales;
            number = next;
        }
        return sales;
    }

private:
    // One answer alive at a time: a new answer's decoding replaces the last one's.
    static simdjson::dom::parser& parser()
    {
        static simdjson::dom::parser kept;
        return kept;
    }
    static QString textOf(const Element& value)
    {
        std::string_view text;
        return value.get(text) == simdjson::SUCCESS ? QString::fromUtf8(text.data(), qsizetype(text.size())) : QString();
    }

    std::vector<Element> customers_;
};

// The customers of the answer decoded by Qt's reader already: what the tree costs beyond the
// decoding, reported beside the others.
class DecodedCustomerModel : public CustomerRowsModel {
public:
    void setAnswer(const QJsonObject& answer)
    {
        beginResetModel();
        customers_ = answer.value(QLatin1String("sales_by_customers")).toObject().value(QLatin1String("report")).toArray();
        endResetModel();
    }

protected:
    int customerCount() const override { return int(customers_.size()); }
    QString nameOf(int row) const override { return customer(row).value(QLatin1String("name")).toString(); }
    QString subtotalOf(int row) const override { return customer(row).value(QLatin1String("subtotal")).toString(); }
    int salesOf(int row) const override
    {
        int sales = 0;
        QString number;
        for (const QJsonValue& line : customer(row).value(QLatin1String("transactions")).toArray()) {
            const QString next = line.toObject().value(QLatin1String("transaction_no")).toString();
            if (sales == 0 || next.isEmpty() || next != number)
                ++sales;
            number = next;
        }
        return sales;
    }

private:
    QJsonObject customer(int row) const
    {
        return customers_.at(row).toObject().value(QLatin1String("customer")).toObject();
    }

    QJsonArray customers_;
};

// The lean tree of the customers shown, empty.
template <class Model>
struct WaitingLeanCustomerTree {
    Model model;
    QTreeView tree;

    WaitingLeanCustomerTree()
    {
        tree.setHeaderHidden(true);
        tree.setRootIsDecorated(false);
        tree.setUniformRowHeights(true);
        tree.resize(kPhone);
        tree.setModel(&model);
        fitColumns(tree, {130});
        tree.show();
        settle();
    }
    template <class Answer>
    void answer(const Answer& answer)
    {
        model.setAnswer(answer);
        settle();
        tree.repaint();
    }
    int customers() const { return model.rowCount(); }
};

// A screen made and shown by `Waiting`, then given the answer of 10,000 customers: its bytes, as
// the answer comes (or, for the tree that is given it decoded, its Qt JSON).
template <class Waiting, class Answer = QByteArray>
void answerTenThousandCustomers(benchmark::State& state)
{
    benchlooks::prepare();
    const QJsonObject decoded = salesByCustomersAnswer(10000);
    Answer answer;
    if constexpr (std::is_same_v<Answer, QByteArray>)
        answer = QJsonDocument(decoded).toJson(QJsonDocument::Compact);
    else
        answer = decoded;
    const char* failure = "the answer showed no customers";
    {
        Waiting first;
        first.answer(answer);
        if (!workDone(state, first.customers() == 10000, failure))
            return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto waiting = std::make_unique<Waiting>();
        state.ResumeTiming();
        measured([&] { waiting->answer(answer); });
        state.PauseTiming();
        if (!workDone(state, waiting->customers() == 10000, failure))
            return;
        waiting.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = 10000;
}

}  // namespace

static void BM_ProfitLossViewThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailProfitLossView>(state, 1000, kProfitLossGroups);
}
BENCHMARK(BM_ProfitLossViewThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_ProfitLossViewTenThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailProfitLossView>(state, 10000, kProfitLossGroups);
}
BENCHMARK(BM_ProfitLossViewTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BalanceSheetViewThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailBalanceSheetView>(state, 1000, kBalanceSheetGroups);
}
BENCHMARK(BM_BalanceSheetViewThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_BalanceSheetViewTenThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailBalanceSheetView>(state, 10000, kBalanceSheetGroups);
}
BENCHMARK(BM_BalanceSheetViewTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CashFlowViewThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailCashFlowView>(state, 1000, kCashFlowGroups);
}
BENCHMARK(BM_CashFlowViewThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CashFlowViewTenThousandAccounts(benchmark::State& state)
{
    fillAccountGroupsView<ReportDetailCashFlowView>(state, 10000, kCashFlowGroups);
}
BENCHMARK(BM_CashFlowViewTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

// A page view made, given its data source, filled by `fill`, laid out and painted.
template <class View, class Source>
void pageFirstFrame(Source& source, void (*fill)(View&))
{
    std::unique_ptr<View> view(BaseView::create<View>(nullptr));
    view->resize(kPhone);
    view->setDataSource(&source);
    view->show();
    fill(*view);
    settle();
    view->repaint();
}

template <class View, class Source>
void fillPage(benchmark::State& state, Source& source, int rows, void (*fill)(View&))
{
    benchlooks::prepare();
    pageFirstFrame(source, fill);
    for (auto _ : state)
        measured([&] { pageFirstFrame(source, fill); });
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

static void BM_LeanTreeThousandAccounts(benchmark::State& state)
{
    leanTree(state, 1000, qint64(kProfitLossGroups.size()));
}
BENCHMARK(BM_LeanTreeThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_LeanTreeTenThousandAccounts(benchmark::State& state)
{
    leanTree(state, 10000, qint64(kProfitLossGroups.size()));
}
BENCHMARK(BM_LeanTreeTenThousandAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

// The view-based sales-by-customer screen, shown and waiting for its answer, given the answer of
// 10,000 customers.
static void BM_SalesByCustomerTenThousandCustomers(benchmark::State& state)
{
    answerTenThousandCustomers<WaitingSalesByCustomer>(state);
}
BENCHMARK(BM_SalesByCustomerTenThousandCustomers)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_LeanTreeTenThousandCustomers(benchmark::State& state)
{
    answerTenThousandCustomers<WaitingLeanCustomerTree<CustomerModel>>(state);
}
BENCHMARK(BM_LeanTreeTenThousandCustomers)->Unit(benchmark::kMillisecond)->Iterations(5);

// The lean tree given the answer decoded already: what the tree costs beyond Qt's decoding.
static void BM_LeanTreeTenThousandCustomersDecoded(benchmark::State& state)
{
    answerTenThousandCustomers<WaitingLeanCustomerTree<DecodedCustomerModel>, QJsonObject>(state);
}
BENCHMARK(BM_LeanTreeTenThousandCustomersDecoded)->Unit(benchmark::kMillisecond)->Iterations(5);
