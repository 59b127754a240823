#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The order of the service's document lists: newest first by date, then by number (the number's
// last part as a number: "INV/00010" after "INV/00009"), then by id.
namespace listorder {

// A "dd/MM/yyyy" date as yyyymmdd, which orders as the dates do; 0 for a text that is no such date.
qint64 dateKey(const QString& text);

// `documents` newest first.
QList<QJsonObject> newestFirst(QList<QJsonObject> documents);

// One page of `documents` newest first (pages count from 1, `perPage` at least 1): the work is
// the choice of the page's documents, not the order of all of them.
QList<QJsonObject> newestFirstPage(QList<QJsonObject> documents, int page, int perPage);

}  // namespace listorder
