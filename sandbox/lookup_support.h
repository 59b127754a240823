#pragma once

#include "books.h"
#include "demo_store.h"

#include <httplib.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <vector>

// Small helpers of the account, look-up, document and company routes: keyword filters, ordering,
// a stored document's answer form and the request's language (query parameters and amount texts come from catalogue_seed.h).
namespace lookup {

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

// The answer form of a stored document: without its internal members ("_type", "_postings"...),
// its status as it is today (books::statusOn: an invoice past its due day is Overdue).
inline QJsonObject publicForm(QJsonObject stored)
{
    if (const qint64 status = books::statusOn(stored, QDate::currentDate());
        status != stored.value("transaction_status").toObject().value("id").toInteger())
        stored.insert("transaction_status", books::statusJson(status));
    // Taking the internal members out of the copy costs less than giving a new object the others.
    for (auto it = stored.begin(); it != stored.end();) {
        if (it.key().startsWith(QLatin1Char('_')))
            it = stored.erase(it);
        else
            ++it;
    }
    return stored;
}

// The ids of the stored documents of `kind`, newest first: read off the store's digests.
inline std::vector<qint64> idsOfKind(const DemoStore& store, qint64 kind)
{
    std::vector<qint64> ids;
    store.visitKindFromLast("documents", kind, [&ids](const DemoStore::Digest& digest) {
        ids.push_back(digest.id);
        return true;
    });
    return ids;
}

// The ids of the stored documents of `kind` that may have something left to pay (their status is
// none of paid, closed or waiting for approval), newest first, and `also` among them whatever its
// status: read off the store's digests, so that only they need be read.
inline std::vector<qint64> unpaidIDs(const DemoStore& store, qint64 kind, qint64 also = 0)
{
    std::vector<qint64> ids;
    store.visitKindFromLast("documents", kind, [&ids, also](const DemoStore::Digest& digest) {
        const qint64 status = digest.keys[1];  // its state: the status code
        if ((status != books::kPaid && status != books::kClosed && status != books::kDraft) || digest.id == also)
            ids.push_back(digest.id);
        return true;
    });
    return ids;
}

inline bool indonesian(const httplib::Request& req)
{
    return req.get_header_value("X-Lekora-Locale") == "id";
}

}  // namespace lookup
