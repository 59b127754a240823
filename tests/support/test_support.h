#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace testsupport {

// Spins the event loop until `condition` holds or `timeoutMs` passes; answers the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// The text of a file under tests/fixtures.
QByteArray fixture(const QString& name);
QJsonObject fixtureObject(const QString& name);

// The folder that this test's app data lives in (fresh for every test).
QString testDataRoot();

// `value` sealed the way older releases did: under the hash of `secret` alone, Base64 of nonce +
// sealed bytes without a mark.
QString sealedTheOlderWay(const QString& value, const QString& secret);

}  // namespace testsupport
