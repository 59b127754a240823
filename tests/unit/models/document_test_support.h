#pragma once

#include "platform/localization.h"

#include "support/test_support.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace documenttest {

inline QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Request bodies are compared whole, as the bytes that would be sent: integers beyond 2^53 and
// nulls show up exactly.
inline QByteArray compact(const QJsonObject& body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

inline QByteArray compact(const char* json)
{
    return compact(parse(json));
}

constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

// English string tables for the texts the readers look up; the language is reset afterwards.
class LocalizedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    }
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(QString()); }
};

}  // namespace documenttest
