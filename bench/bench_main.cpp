// Benchmarks run inside a Qt application (offscreen) so that network and widget code can be
// measured. After the run, the ratios that the speed goals are stated in are printed from the
// figures of this same run (the medians when the run has repetitions): by real time, as the goals
// are stated, and by the main thread's CPU time, which a busy machine disturbs less.
//
// A benchmark that cannot do its work says so with `state.SkipWithError`: the run then names it
// with its message at the end, every ratio it takes part in says that it was not measured, and
// lekora_bench ends with a non-zero status.
//
// `lekora_bench --instructions` counts the chosen cases by instructions instead, each in a run of
// its own under callgrind (instruction_counts.h), and prints the same ratios by instructions.
#include "bench_child.h"
#include "instruction_counts.h"
#include "session/term_store.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One row of the printed ratios. `subject` and `reference` are matched as text with the
// benchmarks' function names, so a renamed benchmark needs its rows changed too, or they go
// missing or say "did not run". `goal` is only printed: no code compares it with the ratio, and a
// missed goal does not change the exit status.
struct Ratio {
    const char* label;
    const char* subject;
    const char* reference;
    bool throughput;  // compares requests per second (reference time / subject time), else time
    const char* goal;
};

// Rows print in this order. A benchmark can stand in several rows and is still measured once, as
// BM_LeanTreeTenThousandAccounts is for several reports. For a throughput row both benchmarks must
// do the same amount of work per iteration, because the rate is worked out from the time per
// iteration alone.
const Ratio kRatios[] = {
    {"reading 100 documents / decoding their JSON", "BM_ReadHundredDocumentList", "BM_DecodeHundredDocumentListJson",
     false, "goal <= 1.3x"},
    {"reading a 500-line detail / decoding its JSON", "BM_ReadFiveHundredLineDetail",
     "BM_DecodeFiveHundredLineDetailJson", false, "goal <= 1.3x"},
    {"NetworkService decoding / bare loop decoding", "BM_NetworkServiceJsonPages",
     "BM_BareNetworkAccessManagerJsonPages", true, "goal >= 0.9x"},
    {"NetworkService reading documents / bare loop decoding", "BM_NetworkServiceDocumentPages",
     "BM_BareNetworkAccessManagerJsonPages", true, "reported"},
    {"bare loop decoding / bare loop reading nothing", "BM_BareNetworkAccessManagerJsonPages",
     "BM_BareNetworkAccessManagerPages", true, "reported"},
    {"taxes of 1,000 lines, amount discount / no discount", "BM_TaxDetailsThousandLinesAmountDiscount",
     "BM_TaxDetailsThousandLines", false, "goal <= 2x"},
    {"dashboard entry frame / two bare QChartViews' frame", "BM_DashboardEntryFrame", "BM_BareChartViewsEntryFrame",
     false, "goal <= 2x"},
    {"transaction list page 100 / page 2", "BM_TransactionListPage100", "BM_TransactionListPage2", false,
     "goal <= 1.5x"},
    {"profit and loss, 1,000 accounts / lean tree", "BM_ProfitLossViewThousandAccounts",
     "BM_LeanTreeThousandAccounts", false, "goal <= 2x"},
    {"profit and loss, 10,000 accounts / lean tree", "BM_ProfitLossViewTenThousandAccounts",
     "BM_LeanTreeTenThousandAccounts", false, "goal <= 2x"},
    {"balance sheet, 1,000 accounts / lean tree", "BM_BalanceSheetViewThousandAccounts",
     "BM_LeanTreeThousandAccounts", false, "goal <= 2x"},
    {"balance sheet, 10,000 accounts / lean tree", "BM_BalanceSheetViewTenThousandAccounts",
     "BM_LeanTreeTenThousandAccounts", false, "goal <= 2x"},
    {"cash flow, 1,000 accounts / lean tree", "BM_CashFlowViewThousandAccounts",
     "BM_LeanTreeThousandAccounts", false, "goal <= 2x"},
    {"cash flow, 10,000 accounts / lean tree", "BM_CashFlowViewTenThousandAccounts",
     "BM_LeanTreeTenThousandAccounts", false, "goal <= 2x"},
    {"cash flow by layout, 10,000 lines / lean tree", "BM_CashFlowLayoutViewTenThousandLines",
     "BM_LeanTreeTenThousandAccounts", false, "reported"},
    {"a cash-flow line's 10,000 accounts / lean tree", "BM_CashFlowLineAccountsTenThousand",
     "BM_LeanTreeTenThousandAccounts", false, "reported"},
    {"sales by customer, 10,000 customers / lean tree", "BM_SalesByCustomerTenThousandCustomers",
     "BM_LeanTreeTenThousandCustomers", false, "goal <= 2x"},
    {"sales by customer / lean tree given its answer decoded", "BM_SalesByCustomerTenThousandCustomers",
     "BM_LeanTreeTenThousandCustomersDecoded", false, "reported"},
    {"product list page 100 / page 2", "BM_ProductListPage100", "BM_ProductListPage2", false, "goal <= 1.5x"},
    {"contact list page 100 / page 2", "BM_ContactListPage100", "BM_ContactListPage2", false, "goal <= 1.5x"},
    {"product list one more page at 10,000 / bare tree's", "BM_ProductListPageAtTenThousand",
     "BM_BareProductTreePageAtTenThousand", false, "goal <= 2x by instructions"},
    {"contact list one more page at 10,000 / bare tree's", "BM_ContactListPageAtTenThousand",
     "BM_BareContactTreePageAtTenThousand", false, "goal <= 2x by instructions"},
    {"product list one more page at 10,000 / at 1,000", "BM_ProductListPageAtTenThousand",
     "BM_ProductListPageAtThousand", false, "goal <= 1.2x"},
    {"contact list one more page at 10,000 / at 1,000", "BM_ContactListPageAtTenThousand",
     "BM_ContactListPageAtThousand", false, "goal <= 1.2x"},
    {"product list search end at 10,000 / bare model swap", "BM_ProductListSearchEndAtTenThousand",
     "BM_BareTreeModelSwapAtTenThousand", false, "goal <= 2x by instructions"},
    {"product list search answer at 10,000 / bare model swap", "BM_ProductListSearchAnswerAtTenThousand",
     "BM_BareTreeSearchModelAtTenThousand", false, "goal <= 2x by instructions"},
    {"product list scroll step at 10,000 / bare tree's", "BM_ProductListScrollStepAtTenThousand",
     "BM_BareProductTreeScrollStepAtTenThousand", false, "goal <= 2x by instructions"},
    {"product list scroll step at 10,000 / at 1,000", "BM_ProductListScrollStepAtTenThousand",
     "BM_ProductListScrollStepAtThousand", false, "goal <= 1.2x"},
    {"stand-in dashboard, 10,000 documents / seed", "BM_StoreDashboardAtTenThousand", "BM_StoreDashboardAtSeed", false,
     "goal <= 2x"},
    {"stand-in invoice page, 10,000 documents / seed", "BM_StoreInvoicePageAtTenThousand", "BM_StoreInvoicePageAtSeed",
     false, "goal <= 2x"},
    {"stand-in balance sheet, 10,000 documents / seed", "BM_StoreBalanceSheetAtTenThousand",
     "BM_StoreBalanceSheetAtSeed", false, "goal <= 2x"},
    {"stand-in profit and loss, 10,000 documents / seed", "BM_StoreProfitLossAtTenThousand", "BM_StoreProfitLossAtSeed",
     false, "goal <= 2x"},
    {"stand-in invoice detail, 10,000 documents / seed", "BM_StoreInvoiceDetailAtTenThousand",
     "BM_StoreInvoiceDetailAtSeed", false, "goal <= 2x"},
    {"stand-in saves a second, 10,000 documents / seed", "BM_StoreSavesAtTenThousand", "BM_StoreSavesAtSeed", true,
     "goal >= 0.5x"},
    {"stand-in dashboard, 100,000 documents / seed", "BM_StoreDashboardAtHundredThousand", "BM_StoreDashboardAtSeed",
     false, "goal: as its month's documents (the same)"},
    {"stand-in invoice page, 100,000 documents / seed", "BM_StoreInvoicePageAtHundredThousand",
     "BM_StoreInvoicePageAtSeed", false, "goal: as its ten documents"},
    {"stand-in balance sheet, 100,000 documents / seed", "BM_StoreBalanceSheetAtHundredThousand",
     "BM_StoreBalanceSheetAtSeed", false, "goal: as its accounts and months"},
    {"stand-in profit and loss, 100,000 documents / seed", "BM_StoreProfitLossAtHundredThousand",
     "BM_StoreProfitLossAtSeed", false, "goal: as its month's documents (the same)"},
    {"stand-in invoice detail, 100,000 documents / seed", "BM_StoreInvoiceDetailAtHundredThousand",
     "BM_StoreInvoiceDetailAtSeed", false, "goal: as the documents naming it"},
    {"stand-in saves a second, 100,000 documents / seed", "BM_StoreSavesAtHundredThousand", "BM_StoreSavesAtSeed", true,
     "goal: as what a save touches"},
    {"stand-in invoice page, 100,000 sessions / seed", "BM_StoreInvoicePageAtHundredThousandSessions",
     "BM_StoreInvoicePageAtSeed", false, "goal: as at the seed"},
    {"search of 100,000 documents / SQLite's LIKE", "BM_SearchHundredThousandDocuments",
     "BM_SqliteLikeHundredThousandDocuments", false, "goal <= 2x"},
    {"search of 100,000 documents / SQLite's count and page", "BM_SearchHundredThousandDocuments",
     "BM_SqliteIndexedSearchHundredThousandDocuments", false, "goal <= 2x"},
    {"a year's profit and loss at 100,000 / SQLite", "BM_BooksYearProfitLossAtHundredThousand",
     "BM_SqliteYearProfitLossAtHundredThousand", false, "goal <= 2x"},
    {"balance sheet on a year's end at 100,000 / SQLite", "BM_BooksBalanceSheetAtHundredThousand",
     "BM_SqliteBalanceSheetAtHundredThousand", false, "goal <= 2x"},
    {"a year's cash flow at 100,000 / SQLite", "BM_BooksYearCashFlowAtHundredThousand",
     "BM_SqliteYearCashFlowAtHundredThousand", false, "goal <= 2x"},
    {"8 threads sharing nothing / 1 (what the machine gives)", "BM_StepsByEightThreads", "BM_StepsByOneThread", true,
     "the reference of readers at once"},
    {"8 searches at once / 1 at 100,000 documents", "BM_SearchByEightReadersHundredThousandDocuments",
     "BM_SearchByOneReaderHundredThousandDocuments", true, "reported: a walk at memory speed"},
    {"stand-in, 8 readers / 1 at 10,000 documents", "BM_StoreEightReadersAtTenThousand",
     "BM_StoreOneReaderAtTenThousand", true, "goal >= 4x"},
    {"stand-in, 8 clients / 1 at 10,000 (2 in 10 saves)", "BM_StoreEightClientsAtTenThousand",
     "BM_StoreOneClientAtTenThousand", true, "as its saves allow"},
    {"stand-in, 1 writer beside 8 readers / alone at 10,000 (saves a second)",
     "BM_StoreOneWriterBesideEightReadersAtTenThousand", "BM_StoreOneWriterAloneAtTenThousand", true,
     "reported: its slowest save within a few times the slowest read"},
};

// The console report, keeping each benchmark's time per iteration on the side.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The library calls this as results come in, with single runs and, when there are repetitions,
    // their aggregates. The figures are put aside here and the base class then prints all the runs
    // as usual, including those that the loop passes over.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The function's name alone, without arguments or a repetition suffix, so that it
            // equals the names in kRatios. Variants of one benchmark with different arguments
            // therefore share an entry, and the last one stays.
            const std::string& name = run.run_name.function_name;
            // Tested before the iterations, as a run that failed early may have none and its
            // message would otherwise be lost.
            if (run.error_occurred) {
                failures_[name] = run.error_message;
                continue;
            }
            if (run.iterations == 0)
                continue;
            // Time per iteration in the unit the benchmark was registered with, not in a common
            // one. Both benchmarks of a row must therefore use the same unit: 2 ms against 1000 us
            // would be divided as 2 / 1000 and print as 0.00x instead of 2.00x.
            const Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            // Of the aggregates only the median is kept; a mean or a standard deviation matches
            // neither branch. Single runs overwrite each other, so without a median the last
            // repetition counts.
            if (run.aggregate_name == "median")
                medians_[name] = times;
            else if (run.aggregate_name.empty())
                singles_[name] = times;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Runs once after the last benchmark, when both sides of every row are known. A row can't be
    // printed earlier, because its two benchmarks may be far apart in the run.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const Ratio& ratio : kRatios) {
            const Times subject = timesOf(ratio.subject);
            const Times reference = timesOf(ratio.reference);
            // timesOf answers zeros for a benchmark without figures. Asking for all four to be
            // above zero catches that and also keeps zero out of the divisor, whichever way round
            // the ratio is taken.
            const bool measured = subject.real > 0 && reference.real > 0 && subject.cpu > 0 && reference.cpu > 0;
            // Names the side without a time. When both lack one, the subject is named. The value
            // is used only for rows that were not measured.
            const char* missing = subject.real > 0 ? ratio.reference : ratio.subject;
            // A ratio neither of whose benchmarks was chosen for this run says nothing.
            if (!measured && !ran(ratio.subject) && !ran(ratio.reference))
                continue;
            // The heading waits for the first row that has something to say, so a run that touches
            // no ratio prints none.
            if (!header) {
                std::printf("\nRatios of this run (real time; CPU time):\n");
                header = true;
            }
            if (!measured) {
                // "failed" when the missing benchmark left a message, and "did not run" when, for
                // example, a filter chose just the other half of the row.
                std::printf("  %-56s not measured: %s %s  (%s)\n", ratio.label, missing,
                            failures_.count(missing) ? "failed" : "did not run", ratio.goal);
                continue;
            }
            // With a subject of 30 ms and a reference of 20 ms, a time row gives 30 / 20 = 1.50x,
            // where less is better. A throughput row gives 20 / 30 = 0.67x, the subject's rate as
            // a share of the reference's, where more is better.
            const auto of = [&](double s, double r) { return ratio.throughput ? r / s : s / r; };
            std::printf("  %-56s %6.2fx; %5.2fx  (%s)\n", ratio.label, of(subject.real, reference.real),
                        of(subject.cpu, reference.cpu), ratio.goal);
        }
        // Lists failed benchmarks that stand in no ratio too, in the order of their names, as the
        // map sorts them.
        if (!failures_.empty()) {
            std::printf("\n%zu benchmark(s) could not do their work:\n", failures_.size());
            for (const auto& [name, message] : failures_)
                std::printf("  %s: %s\n", name.c_str(), message.c_str());
        }
        std::fflush(stdout);
    }

    // Read by main() for the exit status. A failure stays recorded even if a later repetition of
    // the same benchmark succeeds.
    bool anyFailed() const { return !failures_.empty(); }

private:
    // Zeros mean that nothing was measured, which Finalize relies on.
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    // A failed benchmark counts as run. Otherwise a row whose two benchmarks both failed would be
    // dropped in silence instead of being shown as not measured.
    bool ran(const std::string& name) const
    {
        return medians_.count(name) || singles_.count(name) || failures_.count(name);
    }

    // The median wins over a single run whenever there is one, since a run with repetitions can
    // fill both maps.
    Times timesOf(const std::string& name) const
    {
        if (const auto it = medians_.find(name); it != medians_.end())
            return it->second;
        const auto it = singles_.find(name);
        return it == singles_.end() ? Times() : it->second;
    }

    // All three maps are keyed by the function's name, and one name can be in more than one of
    // them.
    std::map<std::string, Times> medians_;
    std::map<std::string, Times> singles_;  // the last repetition's, without aggregates
    std::map<std::string, std::string> failures_;  // what each benchmark that failed said
};

// `--instructions`: each chosen case counted by callgrind in a run of its own, then the ratios by
// instructions.
int countInstructions(const QStringList& arguments)
{
    // Hands over the path of this very program, which is started again for the cases that the
    // arguments choose. The path comes from Qt, so the application object must exist by now.
    const instructioncounts::Counts counts =
        instructioncounts::countPerCase(QCoreApplication::applicationFilePath(), arguments);
    bool header = false;
    for (const Ratio& ratio : kRatios) {
        const auto subject = counts.perIteration.find(ratio.subject);
        const auto reference = counts.perIteration.find(ratio.reference);
        // A row lacking either count is left out without a word, unlike in the timed report. A
        // case that failed shows in the exit status through counts.failed.
        if (subject == counts.perIteration.end() || reference == counts.perIteration.end())
            continue;
        if (!header) {
            std::printf("\nRatios of this run by instructions:\n");
            header = true;
        }
        // Turned round for throughput rows as in Finalize, so that a row reads in the same
        // direction in both reports. There is one figure per row here, as instructions have no
        // separate real and CPU time.
        const double of = ratio.throughput ? reference->second / subject->second : subject->second / reference->second;
        std::printf("  %-56s %6.2fx  (%s)\n", ratio.label, of, ratio.goal);
    }
    return counts.failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before the QApplication is made, because that is when Qt picks its platform. A
    // value that the caller has set is kept, so the benchmarks can also be run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes the options it knows out of argc and argv here, so the benchmark library below sees
    // just the rest.
    QApplication app(argc, argv);
    // removeAll answers how many entries it removed, so it both tests for the option and strips it
    // from what is passed on. This path leaves before the stores are set up, since this process
    // then runs no benchmark itself.
    if (QStringList arguments = QApplication::arguments().mid(1); arguments.removeAll(QStringLiteral("--instructions")))
        return countInstructions(arguments);
    TermStore::install();
    // In place before any benchmark can store something, so that the run stays out of the user's
    // own data folder.
    useBenchDataFolder();
    // Initialize removes the flags it knows from argv. What is left over is an argument that
    // nobody understood, and the run stops with status 1 instead of measuring something other than
    // what was asked for.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    // The reporter's Finalize is called in here, so the ratios are already printed and the
    // failures complete when this returns.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Only benchmarks that could not do their work give status 1. A ratio beyond its goal still
    // ends with 0.
    return reporter.anyFailed() ? 1 : 0;
}
