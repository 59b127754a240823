#pragma once

// Dates, builders and a whole-body comparison for the form-model tests.
#include "models/account.h"
#include "models/contact.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"

#include "support/records.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace formmodels {

inline constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

inline QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(10, 30));
}

// The shared record builders, under the names these tests use.
using testsupport::account;
using testsupport::accountLine;
using testsupport::contact;
using testsupport::productLine;
using testsupport::tax;

// Compares the whole body with the expected JSON text as serialised JSON, so that integers are
// compared exactly and every key counts.
inline void expectBody(const QJsonObject& actual, const char* expectedJson)
{
    QJsonParseError error;
    const QJsonDocument expected = QJsonDocument::fromJson(QByteArray(expectedJson), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(QJsonDocument(actual).toJson(QJsonDocument::Indented).toStdString(),
              expected.toJson(QJsonDocument::Indented).toStdString());
}

}  // namespace formmodels
