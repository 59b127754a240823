#include "bench_child.h"

#include "bench_check.h"
#include "bench_paths.h"

#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "services/answer_reading.h"
#include "services/helper.h"
#include "services/login_service.h"
#include "services/network_service.h"
#include "session/realm_util.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/preference_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// The service starts at the first call, not at program start, and the same process then serves the
// rest of the run.
BenchSandbox& BenchSandbox::instance()
{
    static BenchSandbox sandbox;
    return sandbox;
}

BenchSandbox::BenchSandbox()
{
    process_.setProgram(benchpaths::sandboxProgram());
    // Port 0 lets the system pick a free port, so the real number has to be read back from the
    // service's output.
    process_.setArguments({QStringLiteral("--port"), QStringLiteral("0")});
    process_.start();
    QByteArray line;
    // The line can arrive in pieces, so they are gathered up to a line end. If the program does
    // not start, or stays silent for 10 seconds, the loop ends with what it has.
    while (process_.waitForStarted(10000) && !line.contains('\n') && process_.waitForReadyRead(10000))
        line += process_.readAllStandardOutput();
    const auto match = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(line));
    port_ = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (!ready())
        return;
    // QJsonObject is a value, so the nested Settings object is copied out, changed and put back.
    // The other settings keep their values.
    QJsonObject info = platform::Bundle::infoDictionary();
    QJsonObject settings = info.value(QStringLiteral("Settings")).toObject();
    settings.insert(QStringLiteral("BASE_URL"), baseUrl());
    info.insert(QStringLiteral("Settings"), settings);
    platform::Bundle::setInfoDictionaryOverride(info);
    NetworkService::resetSessionManagers();
}

BenchSandbox::~BenchSandbox()
{
    // The service gets three seconds to end by itself. QProcess's own destructor kills a process
    // that is still running after that.
    process_.terminate();
    process_.waitForFinished(3000);
}

namespace {

// Points the process's preferences, secure store and local store at the app data folder `root`.
void useDataFolder(const QString& root)
{
    // The root is set before the preferences are reloaded and the local store is set up, so that
    // both follow the new folder.
    platform::AppPaths::setRootOverride(root);
    platform::UserDefaults::standard().reload();
    platform::SecureStore::standard().setSecret(kUserDefaultSecretKey());
    RealmUtil::setupRealm();
}

// Signs the sandbox's demo owner in through NetworkService and stores what the app's sign-in
// stores (AnswerReading::storeSignedInUser): the answer's user, then the detail of its selected
// company; false when the sign-in failed.
bool signInDemoUser()
{
    // Asking for the sandbox also starts it and points the app's settings at it, so this has to
    // come before the request.
    if (!BenchSandbox::instance().ready())
        return false;
    User::clearUser();
    bool signedIn = false;
    // The local loop turns the callbacks into one blocking call. The user stored, the storing
    // failed and the request failed are the three ways out, and each must quit the loop or exec()
    // would not return. The locals captured by reference live until then.
    QEventLoop loop;
    NetworkService::shared().post(
        LoginService::signIn(QStringLiteral("owner@lekora.test"), QStringLiteral("rahasia")),
        [&](const QJsonValue& answer) {
            AnswerReading::storeSignedInUser(
                answer.toObject(),
                [&](const std::shared_ptr<User>& user) {
                    signedIn = user && !user->token.isEmpty();
                    loop.quit();
                },
                [&](const platform::Error&, int) { loop.quit(); });
        },
        [&](const platform::Error&) { loop.quit(); });
    loop.exec();
    const auto stored = User::defaultUser();
    // The company must have a real ID as well, because the bare dashboard program puts it into its
    // request paths.
    return signedIn && stored && stored->selectedCompany && stored->selectedCompany->ID > 0;
}

// The session that the demo owner's sign-in in a launch's folder stored, written for the bare
// dashboard program (which keeps no store of the app's) as a settings file of its own.
QString bareSessionFile(const QString& dataRoot)
{
    // The writer of the file and the child's environment both take the path from here, so that
    // they agree.
    return dataRoot + QStringLiteral("/bare-session.ini");
}

void storeBareSession(const QString& dataRoot, const User& user)
{
    QSettings file(bareSessionFile(dataRoot), QSettings::IniFormat);
    file.setValue(QStringLiteral("token"), user.token);
    file.setValue(QStringLiteral("checksum"), PreferenceKeys::storedCheckSum().value_or(QString()));
    file.setValue(QStringLiteral("company"), QString::number(user.selectedCompany ? user.selectedCompany->ID : 0));
    file.setValue(QStringLiteral("consumer"), Helper::getApiKey());
    // Written out now, since another process reads the file.
    file.sync();
}

// The app's data folder under `dataRoot` as the app finds it there ($XDG_DATA_HOME/Lekora), with
// the walkthrough seen and the demo user signed in as the app's own sign-in stores it: afresh
// before every start, since a start's company switch ends the session it replaces.
bool prepareSignedInFolder(const QString& dataRoot)
{
    // Must be the child's XDG_DATA_HOME from launchEnvironment plus "/Lekora", or the app would
    // start without this session.
    useDataFolder(dataRoot + QStringLiteral("/data/Lekora"));
    const bool signedIn = signInDemoUser();
    if (const auto user = User::defaultUser(); signedIn && user)
        storeBareSession(dataRoot, *user);
    platform::UserDefaults::standard().setObject(true, kViewWalkthrough);
    // Saved while the launch's folder is still the current one. The next line moves the process
    // back to the bench's folder, after a failed sign-in too.
    platform::UserDefaults::standard().synchronize();
    useBenchDataFolder();
    return signedIn;
}

QProcessEnvironment launchEnvironment(const QString& dataRoot, const char* report)
{
    // Starts from the caller's environment and replaces what would lead the child to the caller's
    // own folders, screen or service. baseUrl() ends with a slash, so the parts appended below
    // begin without one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dataRoot);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataRoot + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataRoot + QStringLiteral("/config"));
    env.insert(QStringLiteral("LEKORA_LAUNCH_REPORT"), QString::fromLatin1(report));
    // The addresses ./run hands the app.
    const QString base = BenchSandbox::instance().baseUrl();
    env.insert(QStringLiteral("LEKORA_BASE_URL"), base);
    env.insert(QStringLiteral("LEKORA_FUNCTIONS_URL"), base + QStringLiteral("functions/"));
    env.insert(QStringLiteral("LEKORA_SSO_LOGIN_URL"), base + QStringLiteral("auth?client_id="));
    // The stored session, for the bare dashboard program.
    env.insert(QStringLiteral("LEKORA_BENCH_SESSION"), bareSessionFile(dataRoot));
    return env;
}

// The shipped app beside the benchmarks, or another build of it named by LEKORA_BENCH_APP (to
// compare two builds in the same run of the references).
QString appProgram()
{
    const QString other = qEnvironmentVariable("LEKORA_BENCH_APP");
    return other.isEmpty() ? benchpaths::appProgram() : other;
}

}  // namespace

void useBenchDataFolder()
{
    // Static, so that later calls return to the same folder, as prepareSignedInFolder needs. It is
    // removed when the process ends.
    static QTemporaryDir folder;
    useDataFolder(folder.path());
}

DemoUserSession::DemoUserSession() : ok_(signInDemoUser()) {}

DemoUserSession::~DemoUserSession()
{
    User::clearUser();
}

// Every early return leaves `ok` false, even when `line` and `seconds` are already filled, so
// callers must look at `ok` first.
LaunchRun launchAndReport(LaunchProgram program, const char* report, const QString& dataRoot, int timeoutMs,
                          bool countInstructions)
{
    LaunchRun run;
    // The bare dashboard program also uses the session stored in the folder.
    if (!prepareSignedInFolder(dataRoot))
        return run;
    // The app learns the report's name from its environment, while for the bare side the name
    // chooses the program. A name other than the two compared here gets the window program.
    const QString exe = program == LaunchProgram::App                 ? appProgram()
                        : qstrcmp(report, "dashboard-memory") == 0 ? benchpaths::bareChartsProgram()
                        : qstrcmp(report, "dashboard-filled") == 0 ? benchpaths::bareDashboardProgram()
                                                                   : benchpaths::bareWindowProgram();
    const QStringList arguments;
    QProcess child;
    child.setProcessEnvironment(launchEnvironment(dataRoot, report));
    QElapsedTimer clock;
    if (countInstructions) {
        child.setProgram(QStringLiteral("valgrind"));
        // LEKORA_BENCH_CALLGRIND_DIR=<folder> keeps each start's profile there (app.cg, bare.cg).
        const QString folder = qEnvironmentVariable("LEKORA_BENCH_CALLGRIND_DIR");
        const QString profile = folder.isEmpty() ? QStringLiteral("/dev/null")
                                                 : folder + (program == LaunchProgram::App ? "/app.cg" : "/bare.cg");
        child.setArguments(QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + profile, exe}
                           + arguments);
    } else {
        child.setProgram(exe);
        child.setArguments(arguments);
    }
    // Started after the sign-in and the set-up, so that neither counts.
    clock.start();
    child.start();
    QByteArray out;
    // The timeout holds for each wait for output, not for the whole launch.
    while (!out.contains('\n') && child.waitForReadyRead(timeoutMs))
        out += child.readAllStandardOutput();
    // Taken before the wait for the exit, so that the child's ending is not part of the time.
    run.seconds = clock.nsecsElapsed() / 1e9;
    // The bare dashboard program ends with status 1 when a request fails, which lands here. A
    // child that outlasts the wait is killed as `child` goes out of scope.
    if (!child.waitForFinished(timeoutMs) || child.exitCode() != 0)
        return run;
    out += child.readAllStandardOutput();
    // Earlier output is passed over: "note\nfirst-paint\n" gives "first-paint". No output gives an
    // empty line, and `ok` stays false.
    run.line = out.trimmed().split('\n').last();
    if (countInstructions) {
        // Callgrind writes its summary to standard error, apart from the program's report.
        const auto match = QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(QString::fromUtf8(child.readAllStandardError()));
        if (!match.hasMatch())
            return run;
        run.instructions = match.captured(1).toLongLong();
    }
    run.ok = !run.line.isEmpty();
    return run;
}

// Takes a copy, so the caller's order stays. An even count gives the upper of the middle two, not
// their mean: 1, 2, 3, 4 gives 3.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

namespace {

// Milliseconds, added in pairs, so both lists have the same length and an index means the same
// turn.
struct LaunchTimes {
    std::vector<double> app;
    std::vector<double> bare;
};

bool launchInTurns(benchmark::State& state, const char* report, const QString& dataRoot, int starts,
                   LaunchTimes& times)
{
    for (int i = 0; i < starts; ++i) {
        const LaunchRun app = launchAndReport(LaunchProgram::App, report, dataRoot, 30000);
        const LaunchRun bare = launchAndReport(LaunchProgram::Bare, report, dataRoot, 30000);
        // The line is compared as text with the report's name. The first check that fails gives
        // the message.
        if (!workDone(state, app.ok && app.line == report, "the app's start did not report") ||
            !workDone(state, bare.ok && bare.line == report, "the bare program's start did not report"))
            return false;
        times.app.push_back(app.seconds * 1e3);
        times.bare.push_back(bare.seconds * 1e3);
    }
    return true;
}

// Needs at least one pair of times, as the bare median is the divisor. The goal is judged on the
// unrounded ratio: 1.504 prints as 1.50x and "missed".
void reportLaunchRatio(benchmark::State& state, const LaunchTimes& times, const char* what, const char* bare)
{
    const double app = medianOf(times.app), reference = medianOf(times.bare);
    const double ratio = app / reference;
    state.counters["app_ms"] = app;
    state.counters["bare_ms"] = reference;
    state.counters["ratio"] = ratio;
    std::printf("%s, real time (medians of %zu): app %.1f ms, %s %.1f ms, %.2fx (goal <= 1.5x: %s)\n", what,
                times.app.size(), app, bare, reference, ratio, ratio <= 1.5 ? "met" : "missed");
}

}  // namespace

void measureLaunchesInTurns(benchmark::State& state, const char* report, int starts, const char* what,
                            const char* bare)
{
    // One folder serves all the starts and is removed on return. Each launch signs in afresh
    // inside it.
    QTemporaryDir root;
    LaunchTimes times;
    for (auto _ : state) {
        if (!launchInTurns(state, report, root.path(), starts, times))
            return;
    }
    reportLaunchRatio(state, times, what, bare);
}

void measureLaunchInstructions(benchmark::State& state, const char* report, const char* what, const char* bare,
                               double goal)
{
    QTemporaryDir root;
    LaunchRun app, reference;
    for (auto _ : state) {
        // Callgrind slows a program many times over, hence waits of up to 300 seconds. If the loop
        // runs more than once, the last pair of counts is the one reported.
        app = launchAndReport(LaunchProgram::App, report, root.path(), 300000, true);
        reference = launchAndReport(LaunchProgram::Bare, report, root.path(), 300000, true);
        if (!workDone(state, app.ok && app.line == report && reference.ok && reference.line == report,
                      "a start under callgrind did not report (is valgrind installed?)"))
            return;
    }
    // Converted before dividing, since whole numbers would cut 3 / 2 down to 1.
    const double ratio = double(app.instructions) / double(reference.instructions);
    state.counters["app_Minstr"] = app.instructions / 1e6;
    state.counters["bare_Minstr"] = reference.instructions / 1e6;
    state.counters["ratio"] = ratio;
    std::printf("%s, instructions (callgrind): app %.1fM, %s %.1fM, %.2fx (goal <= %.1fx: %s)\n", what,
                app.instructions / 1e6, bare, reference.instructions / 1e6, ratio, goal,
                ratio <= goal ? "met" : "missed");
}
