#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Real report export files made by the sandbox itself: a CSV text, a one-sheet spreadsheet
// (a zip of stored entries) and a one-page PDF, all from one table.
namespace ExportFiles {

struct Table {
    QString title;     // the report's name and period
    QStringList header;
    QList<QStringList> rows;
};

QByteArray csv(const Table& table);
QByteArray xlsx(const Table& table);
QByteArray pdf(const Table& table);

// The file of an export type ("csv", "xlsx", "pdf"); empty for any other type.
QByteArray fileOfType(const QString& exportType, const Table& table);
QString contentTypeOf(const QString& exportType);

// CRC-32 (IEEE 802.3) of the bytes, as zip entries carry it.
quint32 crc32(const QByteArray& bytes);

}  // namespace ExportFiles
