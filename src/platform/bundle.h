#pragma once

#include <QJsonObject>
#include <QString>

namespace platform {

// The app's information dictionary (resources/Info.json, configured at build time).
// At start the service addresses may be pointed elsewhere through the environment:
// LEKORA_BASE_URL and LEKORA_FUNCTIONS_URL replace "BASE_URL" and "FUNCTIONS_URL" of "Settings".
class Bundle {
public:
    static QJsonObject infoDictionary();
    static QString stringForKey(const QString& key);

    // Tests replace the whole dictionary; an empty optional restores the built one.
    static void setInfoDictionaryOverride(const std::optional<QJsonObject>& dictionary);
};

}  // namespace platform
