// Benchmarks run inside a Qt application (offscreen) so that network and widget code can be
// measured. After the run, the ratios that the speed goals are stated in are printed from the
// figures of this same run (the medians when the run has repetitions).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Ratio {
    const char* label;
    const char* subject;
    const char* reference;
    bool throughput;  // compares requests per second (reference time / subject time), else time
    const char* goal;
};

const Ratio kRatios[] = {
    {"reading 100 documents / decoding their JSON", "BM_ReadHundredDocumentList", "BM_DecodeHundredDocumentListJson",
     false, "goal <= 1.3x"},
    {"NetworkService decoding / bare loop decoding", "BM_NetworkServiceJsonPages",
     "BM_BareNetworkAccessManagerJsonPages", true, "goal >= 0.9x"},
    {"NetworkService reading documents / bare loop decoding", "BM_NetworkServiceDocumentPages",
     "BM_BareNetworkAccessManagerJsonPages", true, "reported"},
    {"bare loop decoding / bare loop reading nothing", "BM_BareNetworkAccessManagerJsonPages",
     "BM_BareNetworkAccessManagerPages", true, "reported"},
};

// The console report, keeping each benchmark's time per iteration on the side.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.aggregate_name.empty())
                singles_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const Ratio& ratio : kRatios) {
            const double subject = timeOf(ratio.subject);
            const double reference = timeOf(ratio.reference);
            if (subject <= 0 || reference <= 0)
                continue;
            if (!header) {
                std::printf("\nRatios of this run:\n");
                header = true;
            }
            std::printf("  %-56s %6.2fx  (%s)\n", ratio.label,
                        ratio.throughput ? reference / subject : subject / reference, ratio.goal);
        }
        std::fflush(stdout);
    }

private:
    double timeOf(const std::string& name) const
    {
        if (const auto it = medians_.find(name); it != medians_.end())
            return it->second;
        const auto it = singles_.find(name);
        return it == singles_.end() ? 0 : it->second;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;  // the last repetition's, without aggregates
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
