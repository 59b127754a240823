#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace testsupport {

// Spins the event loop until `condition` holds or `timeoutMs` passes; answers the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Lets the event loop run until `done`, then a little longer so that a stray second callback
// would show itself; answers whether `done` came in time.
bool settle(const std::function<bool()>& done, int timeoutMs = 10000);

// The text of a file under tests/fixtures ("models/contacts.json"); a missing file stops the run.
QByteArray fixture(const QString& name);
// A fixture file read as a JSON object or array; a file that is not valid JSON of that shape
// stops the run, so that a broken fixture never passes for an empty answer.
QJsonObject fixtureObject(const QString& name);
QJsonArray fixtureArray(const QString& name);

// The folder that this test's app data lives in (fresh for every test).
QString testDataRoot();

// `value` sealed the way older releases did: under the hash of `secret` alone, Base64 of nonce +
// sealed bytes without a mark.
QString sealedTheOlderWay(const QString& value, const QString& secret);

// The contents of a local file (a download's target); empty when it cannot be read.
QByteArray fileContents(const QUrl& file);

// "http://127.0.0.1:PORT/" with a port that was free a moment ago: nobody listens there.
QString closedPortAddress();

// How many analytics events of that name the app has logged in this test.
int analyticsEventsNamed(const QString& name);

// `object` with the members of `more` added or replaced.
QJsonObject with(QJsonObject object, const QJsonObject& more);

// The folder of pictures saved for a person to look at (build/gallery); made when missing.
QString galleryDir();

}  // namespace testsupport
