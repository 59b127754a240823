#pragma once

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

// Small helpers of the look-up, account and company routes: query parameters, keyword filters,
// paging and the service's amount texts.
namespace lookup {

inline QString param(const httplib::Request& req, const char* key)
{
    return req.has_param(key) ? QString::fromStdString(req.get_param_value(key)) : QString();
}

// A whole number parameter; `fallback` when missing or not a number.
inline qint64 intParam(const httplib::Request& req, const char* key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = param(req, key).toLongLong(&ok);
    return ok ? value : fallback;
}

// True when the keyword is empty or one of the texts contains it (case-insensitive).
inline bool matches(const QJsonObject& item, const QString& keyword, std::initializer_list<const char*> keys)
{
    const QString needle = keyword.trimmed();
    if (needle.isEmpty())
        return true;
    return std::any_of(keys.begin(), keys.end(), [&](const char* key) {
        return item.value(QLatin1String(key)).toString().contains(needle, Qt::CaseInsensitive);
    });
}

// Items ordered by a member: numbers by value, texts without regard to case.
inline QJsonArray sortedBy(const QJsonArray& items, const char* key, bool descending = false)
{
    QList<QJsonObject> list;
    for (const QJsonValue& item : items)
        list.append(item.toObject());
    std::stable_sort(list.begin(), list.end(), [key, descending](const QJsonObject& a, const QJsonObject& b) {
        const QJsonValue x = a.value(QLatin1String(key));
        const QJsonValue y = b.value(QLatin1String(key));
        int order = 0;
        if (x.isDouble() && y.isDouble())
            order = x.toDouble() < y.toDouble() ? -1 : (x.toDouble() > y.toDouble() ? 1 : 0);
        else
            order = QString::compare(x.toString(), y.toString(), Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
    QJsonArray sorted;
    for (const QJsonObject& item : list)
        sorted.append(item);
    return sorted;
}

// The amount as the service shows it: "Rp. 12.500.000,00" (negative amounts get a leading "-").
inline QString rupiah(double amount)
{
    const qint64 cents = qint64(std::llround(std::fabs(amount) * 100.0));
    QString whole = QString::number(cents / 100);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    const QString text = QStringLiteral("Rp. %1,%2").arg(whole).arg(cents % 100, 2, 10, QLatin1Char('0'));
    return amount < 0 && cents > 0 ? QLatin1Char('-') + text : text;
}

inline bool indonesian(const httplib::Request& req)
{
    return req.get_header_value("X-Lekora-Locale") == "id";
}

}  // namespace lookup
