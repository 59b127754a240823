/*
 * Runs one lekora-sandbox child process for the whole test process and talks to it over loopback
 * HTTP. SharedSandbox starts the program, reads the port from its output and replaces the process
 * when it no longer fits; a SandboxProcess holds only a copy of that port and resets the server
 * when it is made. Since all objects share the server, making a second one also wipes the state
 * the first was working with. Each request opens its own client, and a failed one is recorded as a
 * test failure, except in requests() and clearRequests().
 */
#include "support/sandbox_process.h"

#include "support/build_paths.h"

#include "header_redaction.h"

#include "platform/bundle.h"
#include "services/helper.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QDate>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// The one sandbox process of the test process.
class SharedSandbox {
public:
    // The port of the running sandbox, started if need be; 0 when it could not be started.
    // The demo data lie around the day the sandbox started (an invoice of today, one due in a
    // week), so a sandbox of an earlier day makes way for a new one, as does one of the other
    // demo company (with or without a sale of today).
    static int port(bool saleToday)
    {
        // stop() sets the pointer back to null, so a call after the application has ended would
        // create a new object and register the routine again.
        if (!running) {
            running = new SharedSandbox;
            // Stopped with the application, while Qt is still there to stop it.
            qAddPostRoutine(stop);
        }
        // A sandbox started at 23:59 is replaced by the first call after midnight. The new process
        // picks its own port, so a SandboxProcess made before the change may hold a port that no
        // longer answers.
        if (running->process_.state() != QProcess::Running || running->startedOn_ != QDate::currentDate() ||
            running->saleToday_ != saleToday) {
            running->end();
            running->start(saleToday);
        }
        return running->port_;
    }

private:
    static void stop()
    {
        delete running;
        running = nullptr;
    }

    ~SharedSandbox() { end(); }

    // Returns at once when nothing runs, so the callers need no check of their own. Otherwise the
    // program gets 3 seconds to end by itself before it is killed.
    void end()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    void start(bool saleToday)
    {
        // Cleared first, so that a start that fails leaves 0 and not the port of the process
        // before.
        port_ = 0;
        // Taken before the launch: should midnight pass while the program starts, the next port()
        // call sees an older date and starts afresh.
        startedOn_ = QDate::currentDate();
        saleToday_ = saleToday;
        process_.setProgram(sandboxProgram());
        // With the test routes: the request log, faults and resets.
        QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--for-tests")};
        if (saleToday)
            arguments << QStringLiteral("--sale-today");
        process_.setArguments(arguments);
        // Only standard error is passed through to the test's output; standard output stays piped,
        // because the port is read from it.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        if (!process_.waitForStarted(10000)) {
            ADD_FAILURE() << "lekora-sandbox did not start";
            return;
        }
        // The first line names the port.
        QByteArray line;
        // The line may arrive in pieces, so they are gathered until a newline shows up. The 10
        // seconds apply to each wait, not to the whole loop, which also ends when the program
        // exits.
        while (!line.contains('\n') && process_.waitForReadyRead(10000))
            line += process_.readAllStandardOutput();
        static const QRegularExpression listening(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)"));
        const auto match = listening.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            ADD_FAILURE() << "unexpected first line from lekora-sandbox: " << line.toStdString();
        // A first line ending in ":49152" gives 49152. Without a match the captured text is empty
        // and toInt() makes it 0.
        port_ = match.captured(1).toInt();
    }

    static inline SharedSandbox* running = nullptr;

    QProcess process_;
    int port_ = 0;
    QDate startedOn_;
    bool saleToday_ = false;
};

}  // namespace

QString redactedHeader(const QString& value)
{
    return sandboxRedactedHeader(value);
}

// The reset also runs when the process is reused, which is what gives each object its fresh state.
// A failure here does not stop the test; after a failed start the port is 0, so the reset fails
// and is reported as well.
SandboxProcess::SandboxProcess(DemoCompany company) : port_(SharedSandbox::port(company == DemoCompany::WithTodaysSale))
{
    httplib::Client client("127.0.0.1", port_);
    const auto res = client.Post("/__sandbox/reset");
    if (!res || res->status != 200)
        ADD_FAILURE() << "could not reset lekora-sandbox";
}

QString SandboxProcess::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port_);
}

QString SandboxProcess::signIn(const QString& email) const
{
    httplib::Client client("127.0.0.1", port_);
    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("rahasia")}};
    const auto res = client.Post(("/" + Helper::getBaseCore() + QStringLiteral("v1/login")).toStdString(),
                                 QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
    if (!res || res->status != 200) {
        ADD_FAILURE() << "lekora-sandbox refused to sign " << email.toStdString() << " in";
        return QString();
    }
    // An answer with status 200 but no user token gives an empty string without recording a
    // failure.
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body))["user"]["token"].toString();
}

// An unreachable sandbox gives an empty array and no failure, so it looks the same as an empty
// log.
QJsonArray SandboxProcess::requests() const
{
    httplib::Client client("127.0.0.1", port_);
    auto res = client.Get("/__sandbox/requests");
    if (!res)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).array();
}

QJsonObject SandboxProcess::lastRequest() const
{
    const QJsonArray all = requests();
    return all.isEmpty() ? QJsonObject() : all.last().toObject();
}

void SandboxProcess::clearRequests() const
{
    httplib::Client client("127.0.0.1", port_);
    client.Delete("/__sandbox/requests");
}

void SandboxProcess::fault(const QJsonObject& fault) const
{
    httplib::Client client("127.0.0.1", port_);
    const auto res = client.Post("/__sandbox/fault", QJsonDocument(fault).toJson().toStdString(), "application/json");
    if (!res || res->status != 200)
        ADD_FAILURE() << "could not set a sandbox fault";
}

void SandboxProcess::clearFaults() const
{
    httplib::Client client("127.0.0.1", port_);
    const auto res = client.Delete("/__sandbox/fault");
    if (!res || res->status != 200)
        ADD_FAILURE() << "could not clear the sandbox faults";
}

QJsonObject SandboxProcess::appEnvironment() const
{
    httplib::Client client("127.0.0.1", port_);
    const auto res = client.Get("/__sandbox/app_environment");
    if (!res || res->status != 200) {
        ADD_FAILURE() << "lekora-sandbox named no app environment";
        return {};
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object();
}

// A value that is not a JSON string is exported as empty text. The variables stay set after this
// object is gone.
void SandboxProcess::exportAppEnvironment() const
{
    const QJsonObject environment = appEnvironment();
    for (auto it = environment.begin(); it != environment.end(); ++it)
        qputenv(it.key().toLatin1().constData(), it.value().toString().toUtf8());
}

// Starts from the current dictionary so that the other settings survive. The nested "Settings"
// object is a copy, so it has to be inserted again after the change. baseUrl() ends in a slash,
// hence "functions/" without one in front.
void SandboxProcess::useForBundle() const
{
    QJsonObject info = platform::Bundle::infoDictionary();
    QJsonObject settings = info.value(QStringLiteral("Settings")).toObject();
    settings.insert(QStringLiteral("BASE_URL"), baseUrl());
    settings.insert(QStringLiteral("FUNCTIONS_URL"), baseUrl() + QStringLiteral("functions/"));
    info.insert(QStringLiteral("Settings"), settings);
    info.insert(QStringLiteral("FunctionsProductionURL"), baseUrl() + QStringLiteral("functions/"));
    info.insert(QStringLiteral("FunctionsStagingURL"), baseUrl() + QStringLiteral("functions/"));
    platform::Bundle::setInfoDictionaryOverride(info);
}

}  // namespace testsupport
