#include "list_order.h"

#include <algorithm>
#include <array>
#include <vector>

namespace listorder {

namespace {

struct Keyed : Entry {
    QJsonObject document;
};

bool newer(const Entry& a, const Entry& b)
{
    if (a.date != b.date)
        return a.date > b.date;
    if (a.number != b.number)
        return a.number > b.number;
    return a.id > b.id;
}

std::vector<Keyed> keyed(QList<QJsonObject>& documents)
{
    std::vector<Keyed> list;
    list.reserve(size_t(documents.size()));
    for (QJsonObject& document : documents)
        list.push_back(Keyed{entryOf(document), std::move(document)});
    return list;
}

}  // namespace

qint64 numberKey(const QString& number)
{
    const qsizetype slash = number.lastIndexOf(QLatin1Char('/'));
    bool ok = false;
    const qint64 key = QStringView(number).mid(slash + 1).toLongLong(&ok);
    return ok ? key : -1;
}

Entry entryOf(const QJsonObject& document)
{
    return Entry{dateKey(document.value(QLatin1String("transaction_date")).toString()),
                 numberKey(document.value(QLatin1String("transaction_no")).toString()),
                 document.value(QLatin1String("id")).toInteger()};
}

Entry entryOf(const packed::Value& document)
{
    return Entry{dateKey(document.value("transaction_date").toString()),
                 numberKey(document.value("transaction_no").toString()), document.value("id").toInteger()};
}

qint64 dateKey(const QString& text)
{
    if (text.size() != 10 || text[2] != QLatin1Char('/') || text[5] != QLatin1Char('/'))
        return 0;
    qint64 key = 0;
    for (const int at : {6, 7, 8, 9, 3, 4, 0, 1}) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        key = key * 10 + (c - u'0');
    }
    return key;
}

QList<QJsonObject> newestFirst(QList<QJsonObject> documents)
{
    std::vector<Keyed> list = keyed(documents);
    std::sort(list.begin(), list.end(), newer);
    QList<QJsonObject> ordered;
    ordered.reserve(qsizetype(list.size()));
    for (Keyed& entry : list)
        ordered.append(std::move(entry.document));
    return ordered;
}

namespace {

// Puts page `page` of `list` newest first in its place; its bounds.
template <typename T>
std::pair<size_t, size_t> placePage(std::vector<T>& list, int page, int perPage)
{
    perPage = std::max(perPage, 1);
    page = std::max(page, 1);
    const size_t from = std::min(list.size(), size_t(page - 1) * size_t(perPage));
    const size_t to = std::min(list.size(), from + size_t(perPage));
    // The entries before the page, in any order; then the page's own, in order.
    std::nth_element(list.begin(), list.begin() + qsizetype(from), list.end(), newer);
    std::partial_sort(list.begin() + qsizetype(from), list.begin() + qsizetype(to), list.end(), newer);
    return {from, to};
}

}  // namespace

QList<QJsonObject> newestFirstPage(QList<QJsonObject> documents, int page, int perPage)
{
    std::vector<Keyed> list = keyed(documents);
    const auto [from, to] = placePage(list, page, perPage);
    QList<QJsonObject> slice;
    for (size_t i = from; i < to; ++i)
        slice.append(std::move(list[i].document));
    return slice;
}

std::vector<qint64> newestFirstPageIds(std::vector<Entry> entries, int page, int perPage)
{
    const auto [from, to] = placePage(entries, page, perPage);
    std::vector<qint64> ids;
    ids.reserve(to - from);
    for (size_t i = from; i < to; ++i)
        ids.push_back(entries[i].id);
    return ids;
}

QString searchText(const QJsonObject& document)
{
    return searchNeedle(document.value(QLatin1String("transaction_no")).toString() + QLatin1Char(' ') +
                        document.value(QLatin1String("person")).toObject().value(QLatin1String("display_name")).toString() +
                        QLatin1Char(' ') + document.value(QLatin1String("tags_string")).toString());
}

QString searchNeedle(const QString& keyword)
{
    return keyword.toCaseFolded();
}

IdPage searchPage(const DemoStore& store, const QString& collection, qint64 kind, const QString& needle,
                  const std::function<bool(const DemoStore::Digest&)>& keep, int page, int perPage)
{
    perPage = std::max(perPage, 1);
    const size_t from = size_t(std::max(page, 1) - 1) * size_t(perPage);
    const size_t wanted = from + size_t(perPage);
    // The digests found come in no order: the `wanted` last in the list's order are kept, a
    // selection of them taken whenever twice as many have gathered.
    using Place = std::array<qint64, 3>;  // {date, number, id}: the list's order
    std::vector<Place> last;
    const auto newestFirst = [](const Place& a, const Place& b) { return a > b; };
    const auto select = [&] {
        if (last.size() <= wanted)
            return;
        std::nth_element(last.begin(), last.begin() + qsizetype(wanted), last.end(), newestFirst);
        last.resize(wanted);
    };
    IdPage answer;
    store.visitKindContaining(collection, kind, needle, [&](const DemoStore::Digest& digest) {
        if (!keep(digest))
            return;
        ++answer.total;
        last.push_back({digest.keys[2], digest.keys[3], digest.id});
        if (last.size() >= 2 * wanted + 64)
            select();
    });
    select();
    std::sort(last.begin(), last.end(), newestFirst);
    for (size_t i = from; i < last.size(); ++i)
        answer.ids.push_back(last[i][2]);
    return answer;
}

void sortByName(QList<QJsonObject>& items, const QString& key, bool descending)
{
    std::stable_sort(items.begin(), items.end(), [&key, descending](const QJsonObject& a, const QJsonObject& b) {
        const int order = a[key].toString().compare(b[key].toString(), Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
}

}  // namespace listorder
