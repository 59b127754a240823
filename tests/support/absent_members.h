#pragma once

#include "utils/member_probe.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

namespace testsupport {

// Installed on the thread for its lifetime: notes the answers the request layers decode and each
// member a shared reader asks for that its object lacks. `absent()` names those of the answers'
// objects by where they lie in the answer ("sales_invoice.term.id"; a list's elements as "[]":
// "[].name", "data[].code"). Asks of objects that are no object of an answer (a stored record, a
// request body, an object a reader made) are not an answer's members and are left out; so are asks
// of an empty object, which any empty object of an answer would match.
class AbsentMembers : public MemberProbe::Listener {
public:
    AbsentMembers() : scope_(*this) {}

    void lookedUp(const QJsonObject& object, const QString& key, bool held) override
    {
        if (!held && !object.isEmpty())
            asks_.append({object, key});
    }
    void answered(const QJsonValue& answer) override { answers_.append(answer); }

    // Each asked-and-absent member of an answer's object, once, in the order first asked.
    QStringList absent() const
    {
        QList<std::pair<QString, QJsonObject>> objects;
        for (const QJsonValue& answer : answers_)
            collect(answer, QString(), objects);
        QStringList names;
        QSet<QString> seen;
        for (const auto& [object, key] : asks_) {
            for (const auto& [path, held] : objects) {
                if (held != object)
                    continue;
                const QString name = path.isEmpty() ? key : path + QLatin1Char('.') + key;
                if (!seen.contains(name)) {
                    seen.insert(name);
                    names.append(name);
                }
            }
        }
        return names;
    }

    qsizetype answers() const { return answers_.size(); }

private:
    static void collect(const QJsonValue& value, const QString& path, QList<std::pair<QString, QJsonObject>>& into)
    {
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            into.append({path, object});
            for (auto it = object.constBegin(); it != object.constEnd(); ++it)
                collect(it.value(), path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(), into);
        } else if (value.isArray()) {
            const QJsonArray elements = value.toArray();
            for (const QJsonValue& element : elements)
                collect(element, path + QStringLiteral("[]"), into);
        }
    }

    struct Ask {
        QJsonObject object;
        QString key;
    };
    MemberProbe::Scope scope_;
    QList<QJsonValue> answers_;
    QList<Ask> asks_;
};

}  // namespace testsupport
