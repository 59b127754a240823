#pragma once

#include <httplib.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// What every route reads of a request the same way: the ids of its path and the record its body
// carries.
namespace request_reading {

// The id the path holds in its `group`; 0, which names no record, when its digits are no id (too
// many for one), so that the route answers its 404 with its body.
qint64 pathID(const httplib::Request& req, int group);

// Whether every text of a value (its members' names too) is whole Unicode: none holds half of a
// UTF-16 pair without its other half, as a body's "\ud800" would give it.
bool holdsWholeTexts(const QJsonValue& value);

// The record a write sends under `key` ({"product": {...}}); nothing when the body is no JSON
// record or holds none under `key`, or when a text of it is not whole (holdsWholeTexts), and then
// `res` is the 422 that says so.
std::optional<QJsonObject> record(const httplib::Request& req, httplib::Response& res, const QString& key);

}  // namespace request_reading
