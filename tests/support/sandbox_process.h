#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace testsupport {

// A lekora-sandbox process on a free loopback port, for the life of the object.
class SandboxProcess {
public:
    SandboxProcess();
    ~SandboxProcess();

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    QString baseUrl() const;

    // The requests the sandbox received, oldest first.
    QJsonArray requests() const;
    QJsonObject lastRequest() const;
    void clearRequests() const;
    // Makes the next answer fail: {"status", "body", "content_type"}, {"delay_ms"} or {"drop": true}.
    void fault(const QJsonObject& fault) const;

    // Points the app's bundle settings at this sandbox (BASE_URL, FIREBASE_URL and the two
    // cloud-function bases of the older layer).
    void useForBundle() const;

private:
    QProcess process_;
    int port_ = 0;
};

}  // namespace testsupport
