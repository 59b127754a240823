#include "bench_child.h"

#include "bench_paths.h"

#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "services/helper.h"
#include "services/network_service.h"
#include "session/realm_util.h"
#include "session/user.h"
#include "utils/preference_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>

BenchSandbox& BenchSandbox::instance()
{
    static BenchSandbox sandbox;
    return sandbox;
}

BenchSandbox::BenchSandbox()
{
    process_.setProgram(benchpaths::sandboxProgram());
    process_.setArguments({QStringLiteral("--port"), QStringLiteral("0")});
    process_.start();
    QByteArray line;
    while (process_.waitForStarted(10000) && !line.contains('\n') && process_.waitForReadyRead(10000))
        line += process_.readAllStandardOutput();
    const auto match = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(line));
    port_ = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (!ready())
        return;
    QJsonObject info = platform::Bundle::infoDictionary();
    QJsonObject settings = info.value(QStringLiteral("Settings")).toObject();
    settings.insert(QStringLiteral("BASE_URL"), baseUrl());
    info.insert(QStringLiteral("Settings"), settings);
    platform::Bundle::setInfoDictionaryOverride(info);
    NetworkService::resetSessionManagers();
}

BenchSandbox::~BenchSandbox()
{
    process_.terminate();
    process_.waitForFinished(3000);
}

namespace {

// The demo user's sign-in answer from the sandbox (empty when it failed).
QJsonObject demoUserAnswer(const BenchSandbox& sandbox)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(sandbox.baseUrl() + Helper::getBaseCore()
                                 + QStringLiteral("v1/login")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{"email", "owner@lekora.test"}, {"password", "rahasia"}};
    QNetworkReply* reply = network.post(request, QJsonDocument(body).toJson());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("user")).toObject();
}

// The app's data folder under `dataRoot` as the app finds it there ($XDG_DATA_HOME/Lekora), with
// the walkthrough seen and the demo user signed in as the app's own sign-in stores it. Once per
// folder.
bool prepareSignedInFolder(const QString& dataRoot)
{
    static QSet<QString> prepared;
    if (prepared.contains(dataRoot))
        return true;
    BenchSandbox& sandbox = BenchSandbox::instance();
    if (!sandbox.ready())
        return false;
    const QJsonObject user = demoUserAnswer(sandbox);
    if (user.isEmpty())
        return false;
    platform::AppPaths::setRootOverride(dataRoot + QStringLiteral("/data/Lekora"));
    platform::UserDefaults::standard().reload();
    platform::SecureStore::standard().setSecret(kUserDefaultSecretKey());
    RealmUtil::setupRealm();
    User::clearUser();
    const bool signedIn = User::initWithDictionary(user) != nullptr;
    platform::UserDefaults::standard().setObject(true, kViewWalkthrough);
    platform::UserDefaults::standard().synchronize();
    platform::AppPaths::setRootOverride(QString());
    platform::UserDefaults::standard().reload();
    if (signedIn)
        prepared.insert(dataRoot);
    return signedIn;
}

QProcessEnvironment launchEnvironment(const QString& dataRoot, const char* report)
{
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

LaunchRun launchAndReport(LaunchProgram program, const char* report, const QString& dataRoot, int timeoutMs,
                          bool countInstructions)
{
    LaunchRun run;
    if (program == LaunchProgram::App && !prepareSignedInFolder(dataRoot))
        return run;
    const bool memory = qstrcmp(report, "dashboard-memory") == 0;
    const QString exe = program == LaunchProgram::App ? appProgram()
                        : memory                     ? benchpaths::bareChartsProgram()
                                                     : benchpaths::bareWindowProgram();
    const QStringList arguments;
    QProcess child;
    child.setProcessEnvironment(launchEnvironment(dataRoot, report));
    QElapsedTimer clock;
    if (countInstructions) {
        child.setProgram(QStringLiteral("valgrind"));
        child.setArguments(QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"), exe}
                           + arguments);
    } else {
        child.setProgram(exe);
        child.setArguments(arguments);
    }
    clock.start();
    child.start();
    QByteArray out;
    while (!out.contains('\n') && child.waitForReadyRead(timeoutMs))
        out += child.readAllStandardOutput();
    run.seconds = clock.nsecsElapsed() / 1e9;
    if (!child.waitForFinished(timeoutMs) || child.exitCode() != 0)
        return run;
    out += child.readAllStandardOutput();
    run.line = out.trimmed().split('\n').last();
    if (countInstructions) {
        const auto match = QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(QString::fromUtf8(child.readAllStandardError()));
        if (!match.hasMatch())
            return run;
        run.instructions = match.captured(1).toLongLong();
    }
    run.ok = !run.line.isEmpty();
    return run;
}
