/*
 * Runs a benchmark program once to list its chosen cases, then once more for each case in a
 * process of its own, and prints the instructions per iteration. countPerCase drives this:
 * caseNames gives the names, and runCase starts one child and joins two results, the iterations
 * from the benchmark's JSON file and the instruction total from callgrind's messages. The children
 * run one after another and share nothing but the arguments. A failed case marks the whole count
 * as failed, yet the cases after it still run.
 */
#include "instruction_counts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace instructioncounts {

namespace {

// The command line less the benchmark library's own choice of cases and its output.
QStringList withoutFilter(const QStringList& arguments)
{
    QStringList kept;
    for (const QString& argument : arguments) {
        // The prefix "--benchmark_out" also drops "--benchmark_out_format"; runCase adds its own
        // values for both.
        if (!argument.startsWith(QLatin1String("--benchmark_filter")) &&
            !argument.startsWith(QLatin1String("--benchmark_out")) &&
            !argument.startsWith(QLatin1String("--benchmark_list_tests")))
            kept << argument;
    }
    return kept;
}

// Takes the arguments with the filter still in them, so the benchmark library itself picks the
// cases. A program that does not start gives an empty list, which countPerCase reports as a
// failure.
QStringList caseNames(const QString& program, const QStringList& arguments)
{
    QProcess list;
    list.start(program, arguments + QStringList{QStringLiteral("--benchmark_list_tests=true")});
    list.waitForFinished(-1);
    QStringList names;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
        // Other lines the program prints are skipped, so a case must be named BM_ to be counted.
        if (line.startsWith("BM_"))
            names << QString::fromUtf8(line.trimmed());
    }
    return names;
}

// One case's run: the benchmarks' JSON (their iterations and counters) and what callgrind collected.
struct CaseRun {
    bool ok = false;
    QJsonObject benchmark;  // the case's first run
    qint64 iterations = 0;  // over its repetitions
    // Zero is a different result: callgrind ran but entered no measured function.
    qint64 collected = -1;  // -1 when it ran without callgrind
    QString failure;
};

CaseRun runCase(const QString& program, const QStringList& arguments, const QString& name, bool underCallgrind)
{
    CaseRun run;
    // Removed with its contents on return, so the report has to be read before then.
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("case.json"));
    // The filter is anchored at both ends: without the $, "BM_X/1" would run "BM_X/10" too and mix
    // their counts.
    const QStringList own = withoutFilter(arguments) +
                            QStringList{QStringLiteral("--benchmark_filter=^%1$").arg(name),
                                        QStringLiteral("--benchmark_out=") + out,
                                        QStringLiteral("--benchmark_out_format=json")};
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    if (underCallgrind) {
        // Collection starts off and flips on entering and leaving a function that matches, so a
        // measured function must not call another one: the inner entry would switch counting off.
        child.start(QStringLiteral("valgrind"),
                    QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"),
                                QStringLiteral("--toggle-collect=*measured*"),
                                QStringLiteral("--toggle-collect=*Measured*"), program} +
                        own);
    } else {
        child.start(program, own);
    }
    if (!child.waitForStarted(-1)) {
        run.failure = underCallgrind ? QStringLiteral("valgrind did not start (apt-get install valgrind)")
                                     : QStringLiteral("did not start");
        return run;
    }
    child.waitForFinished(-1);
    const QByteArray errors = child.readAllStandardError();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        run.failure = QStringLiteral("the case failed (status %1)").arg(child.exitCode());
        return run;
    }
    if (underCallgrind) {
        // Callgrind writes its totals to standard error, hence the separate channels.
        const auto match = QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(QString::fromUtf8(errors));
        if (!match.hasMatch()) {
            run.failure = QStringLiteral("callgrind gave no count");
            return run;
        }
        run.collected = match.captured(1).toLongLong();
    }
    QFile file(out);
    file.open(QIODevice::ReadOnly);
    const QJsonArray benchmarks = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("benchmarks")).toArray();
    for (const QJsonValue& value : benchmarks) {
        const QJsonObject benchmark = value.toObject();
        // Aggregates such as the mean over repetitions are no runs and would inflate the sum.
        if (benchmark.value(QLatin1String("run_type")).toString() != QLatin1String("iteration"))
            continue;
        if (run.benchmark.isEmpty())
            run.benchmark = benchmark;
        // Callgrind's total spans every repetition, so the divisor must too: 3 repetitions of 5
        // iterations divide by 15.
        run.iterations += benchmark.value(QLatin1String("iterations")).toInteger();
    }
    // An absent or unparsable report ends here as well, with no entries; this keeps countPerCase
    // from dividing by zero.
    run.ok = run.iterations > 0;
    if (!run.ok)
        run.failure = QStringLiteral("the case ran no iteration");
    return run;
}

// The function a case's name starts with ("BM_Name/iterations:5" is BM_Name's).
std::string functionOf(const QString& name)
{
    return name.section(QLatin1Char('/'), 0, 0).toStdString();
}

}  // namespace

Counts countPerCase(const QString& program, const QStringList& given)
{
    Counts counts;
    QStringList arguments = given;
    // A case without a fixed count of iterations runs one: the library's rounds that look for a
    // count would otherwise be collected too.
    if (arguments.filter(QStringLiteral("--benchmark_min_time")).isEmpty())
        arguments << QStringLiteral("--benchmark_min_time=0");
    const QStringList names = caseNames(program, arguments);
    if (names.isEmpty()) {
        std::printf("No benchmark matches the filter: nothing counted.\n");
        counts.failed = true;
        return counts;
    }
    std::printf("Instructions a measured step (callgrind, collected inside the functions named "
                "*measured* or *Measured*, divided by the iterations):\n");
    for (const QString& name : names) {
        // These run without callgrind, so their figures come from the counters in the report.
        const bool countsItsOwn = functionOf(name).ends_with("Instructions");
        const CaseRun run = runCase(program, arguments, name, !countsItsOwn);
        const QByteArray shown = name.toUtf8();
        if (!run.ok) {
            std::printf("  %-56s failed: %s\n", shown.constData(), qPrintable(run.failure));
            counts.failed = true;
        } else if (countsItsOwn) {
            std::printf("  %-56s app %.1fM, reference %.1fM, %.2fx (whole processes)\n", shown.constData(),
                        run.benchmark.value(QLatin1String("app_Minstr")).toDouble(),
                        run.benchmark.value(QLatin1String("bare_Minstr")).toDouble(),
                        run.benchmark.value(QLatin1String("ratio")).toDouble());
        } else if (run.collected == 0) {
            std::printf("  %-56s no measured step\n", shown.constData());
        } else {
            const double perIteration = double(run.collected) / double(run.iterations);
            // Keyed by function alone: of "BM_X/5" and "BM_X/10" the later one stays. 50,000,000
            // instructions over 20 iterations store 2,500,000 and print as 2.50M.
            counts.perIteration[functionOf(name)] = perIteration;
            std::printf("  %-56s %9.2fM  (%lld iterations)\n", shown.constData(), perIteration / 1e6,
                        static_cast<long long>(run.iterations));
        }
        // Shows each line as its case ends, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    return counts;
}

}  // namespace instructioncounts
