#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A CSV text read once: the bytes are kept as they came, with where each field lies in them, so
// that a large export costs little more than its own size; a field's text is made only when it is
// asked for. Fields are split at commas (or at semicolons when the first line holds semicolons and
// no comma); double quotes around a field keep its separators and line breaks, and two double
// quotes inside them stand for one. A byte-order mark and the last line break are dropped; a line
// break is "\n", "\r\n" or "\r".
class CsvDocument {
public:
    CsvDocument() = default;
    // The document of UTF-8 `bytes`; an empty document when they are too large to index (2 GB).
    static CsvDocument fromUtf8(const QByteArray& bytes);

    qsizetype rowCount() const { return rowStarts_.isEmpty() ? 0 : rowStarts_.size() - 1; }
    // How many fields row `row` has (0 outside the document).
    qsizetype fieldCount(qsizetype row) const;
    // The most fields of any row.
    qsizetype widestRow() const { return widestRow_; }
    // The text of one field; empty outside the row.
    QString field(qsizetype row, qsizetype column) const;
    // How many fields of row `row` hold any text ("" quoted holds none); read without making texts.
    qsizetype filledFieldCount(qsizetype row) const;
    QStringList row(qsizetype row) const;

private:
    // A field's bytes: where they start and how many; the top bit of `size` marks a field that
    // holds double quotes, whose text is unquoted when it is read.
    struct Span {
        quint32 start;
        quint32 size;
    };
    static constexpr quint32 kQuoted = 0x80000000u;

    QByteArray bytes_;
    QList<Span> fields_;
    QList<quint32> rowStarts_;  // the index of each row's first field in fields_, and the end
    qsizetype widestRow_ = 0;
};
