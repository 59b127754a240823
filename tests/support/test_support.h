#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace testsupport {

// Spins the event loop until `condition` holds or `timeoutMs` passes; answers the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// The text of a file under tests/fixtures ("models/contacts.json"); a missing file stops the run.
QByteArray fixture(const QString& name);
// A fixture file read as a JSON object or array; a file that is not valid JSON of that shape
// stops the run, so that a broken fixture never passes for an empty answer.
QJsonObject fixtureObject(const QString& name);
QJsonArray fixtureArray(const QString& name);

// The folder that this test's app data lives in (fresh for every test).
QString testDataRoot();

// The folder of pictures saved for a person to look at (build/gallery); made when missing.
QString galleryDir();

}  // namespace testsupport
