#pragma once

#include "demo_store.h"
#include "packed_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <vector>

// The order of the service's document lists: newest first by date, then by number (the number's
// last part as a number: "INV/00010" after "INV/00009"), then by id.
namespace listorder {

// A "dd/MM/yyyy" date as yyyymmdd, which orders as the dates do; 0 for a text that is no such date.
qint64 dateKey(const QString& text);

// A document's number as the list orders it: the last part after "/" as a number, -1 without one.
qint64 numberKey(const QString& number);

// What the order reads of a document.
struct Entry {
    qint64 date;
    qint64 number;
    qint64 id;
};
Entry entryOf(const QJsonObject& document);
Entry entryOf(const packed::Value& document);

// `documents` newest first.
QList<QJsonObject> newestFirst(QList<QJsonObject> documents);

// One page of `documents` newest first (pages count from 1, `perPage` at least 1): the work is
// the choice of the page's documents, not the order of all of them.
QList<QJsonObject> newestFirstPage(QList<QJsonObject> documents, int page, int perPage);

// The ids of one page of `entries` newest first, in order (the same choice as newestFirstPage's).
std::vector<qint64> newestFirstPageIds(std::vector<Entry> entries, int page, int perPage);

// What a keyword search compares of a document: its number, its contact's name and its tags, in
// the case folding that `searchNeedle` gives the keyword.
QString searchText(const QJsonObject& document);
QString searchNeedle(const QString& keyword);

// A page of a list (pages count from 1) and how many the list holds.
struct IdPage {
    std::vector<qint64> ids;
    qsizetype total = 0;
};
// The page of the objects of `kind` of `collection`, newest first as its digests are kept (see
// DemoStore::visitKindFromLast), whose search text holds `needle` and whose digest `keep` takes;
// read off the digests and search texts the store keeps beside them, reading no object.
IdPage searchPage(const DemoStore& store, const QString& collection, qint64 kind, const QString& needle,
                  const std::function<bool(const DemoStore::Digest&)>& keep, int page, int perPage);

// Contacts, products and the pickers' rows by their name (`key`), without regard to case; the
// same names keep their order.
void sortByName(QList<QJsonObject>& items, const QString& key, bool descending = false);

}  // namespace listorder
