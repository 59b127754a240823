#pragma once

// What the draft tests share besides the record builders of support/records.h.

#include "models/trans_item.h"
#include "models/trans_tax.h"

#include "support/records.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace drafttest {

// Bodies are compared as the compact JSON text the service receives (keys sorted), so that an
// integer sent as a double, a null sent as "" or a missing key all show in the difference.
inline QString wire(const QJsonObject& body)
{
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented));
}

}  // namespace drafttest
