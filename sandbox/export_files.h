#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>
#include <optional>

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

// The files that exports hand out by address (a report's, a document's PDF), kept apart from the
// books under a lock of their own, so that a read that makes one changes nothing the books share:
// the latest kKept of them, each at its address until it goes, the oldest first, with its file.
class Shelf {
public:
    static constexpr std::size_t kKept = 200;
    struct File {
        qint64 company = 0;  // the company whose books it was made of
        QString name;
        QString contentType;
        QByteArray bytes;
    };
    // Keeps `file` at the address part `token` (one no one can guess).
    void keep(const QString& token, File file);
    // The file at `token`; none once it has gone.
    std::optional<File> find(const QString& token) const;

private:
    mutable std::mutex mutex_;
    std::deque<QString> order_;  // the tokens, the oldest first
    QHash<QString, File> files_;
};

}  // namespace ExportFiles
