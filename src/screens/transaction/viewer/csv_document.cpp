/*
 * Splits CSV bytes once into positions and decodes text only when a field is asked for. The parse
 * keeps the bytes, a list of spans for the fields of every row in sequence, and a list of where
 * each row starts in it. The readers find a field's span through its row start, then cut it from
 * the kept bytes, so spans are valid only against those same bytes.
 */
#include "screens/transaction/viewer/csv_document.h"

#include <algorithm>

CsvDocument CsvDocument::fromUtf8(const QByteArray& bytes)
{
    CsvDocument document;
    // Span sizes share their 32 bits with the kQuoted flag, so input this long gives an empty
    // document.
    if (bytes.size() >= qsizetype(kQuoted))
        return document;
    document.bytes_ = bytes;
    const char* text = document.bytes_.constData();
    const quint32 end = quint32(document.bytes_.size());
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first field.
    quint32 i = document.bytes_.startsWith("\xEF\xBB\xBF") ? 3 : 0;

    quint32 firstBreak = i;
    while (firstBreak < end && text[firstBreak] != '\n')
        ++firstBreak;
    const QByteArrayView firstLine(text + i, firstBreak - i);
    const char separator = firstLine.contains(';') && !firstLine.contains(',') ? ';' : ',';

    // A rough count of the lines saves the lists from growing step by step.
    document.rowStarts_.reserve(document.bytes_.count('\n') + 2);
    // The leading 0 keeps one more start than there are rows: "a,b\nc\n" gives 0, 2, 3, so row 0
    // has 2 - 0 = 2 fields and row 1 has 3 - 2 = 1.
    document.rowStarts_.append(0);
    quint32 fieldStart = i;
    bool quoted = false;
    bool hasQuotes = false;
    bool rowStarted = false;
    const auto endField = [&](quint32 at) {
        const quint32 size = at - fieldStart;
        document.fields_.append(Span{fieldStart, size | (hasQuotes ? kQuoted : 0u)});
        hasQuotes = false;
    };
    const auto endRow = [&] {
        const quint32 first = document.rowStarts_.last();
        document.rowStarts_.append(quint32(document.fields_.size()));
        document.widestRow_ = std::max<qsizetype>(document.widestRow_, document.fields_.size() - first);
    };
    for (; i < end; ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < end && text[i + 1] == '"')
                    ++i;
                else
                    quoted = false;
            }
            // Separators and line breaks inside quotes are data, so a field may span lines.
            continue;
        }
        if (c == '"') {
            quoted = true;
            hasQuotes = true;
            rowStarted = true;
        } else if (c == separator) {
            endField(i);
            fieldStart = i + 1;
            rowStarted = true;
        } else if (c == '\n' || c == '\r') {
            // An empty line still becomes a row, with one empty field.
            endField(i);
            if (c == '\r' && i + 1 < end && text[i + 1] == '\n')
                ++i;
            endRow();
            fieldStart = i + 1;
            rowStarted = false;
        } else {
            rowStarted = true;
        }
    }
    // Closes a last line without a line break, or one whose quote never closed; after a final
    // break nothing is pending, so no extra row appears.
    if (rowStarted) {
        endField(end);
        endRow();
    }
    return document;
}

qsizetype CsvDocument::fieldCount(qsizetype row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return qsizetype(rowStarts_[row + 1]) - qsizetype(rowStarts_[row]);
}

qsizetype CsvDocument::filledFieldCount(qsizetype row) const
{
    qsizetype filled = 0;
    const qsizetype count = fieldCount(row);
    for (qsizetype column = 0; column < count; ++column) {
        const Span span = fields_[qsizetype(rowStarts_[row]) + column];
        // A quoted field is unquoted to tell: "" holds nothing.
        if ((span.size & kQuoted) ? !field(row, column).isEmpty() : span.size > 0)
            ++filled;
    }
    return filled;
}

QString CsvDocument::field(qsizetype row, qsizetype column) const
{
    // A row out of range has a field count of 0, so this test covers it too.
    if (column < 0 || column >= fieldCount(row))
        return QString();
    const Span span = fields_[qsizetype(rowStarts_[row]) + column];
    const quint32 size = span.size & ~kQuoted;
    const char* begin = bytes_.constData() + span.start;
    if (!(span.size & kQuoted))
        return QString::fromUtf8(begin, size);
    // A quote opens or closes a quoted stretch; inside one, two quotes stand for one.
    QByteArray unquoted;
    unquoted.reserve(size);
    bool quoted = false;
    // For the raw text "a""b" the outer quotes only toggle the state and the inner pair adds one
    // quote, giving a"b.
    for (quint32 i = 0; i < size; ++i) {
        const char c = begin[i];
        if (c != '"') {
            unquoted += c;
        } else if (quoted && i + 1 < size && begin[i + 1] == '"') {
            unquoted += '"';
            ++i;
        } else {
            quoted = !quoted;
        }
    }
    return QString::fromUtf8(unquoted);
}

QStringList CsvDocument::row(qsizetype row) const
{
    QStringList fields;
    const qsizetype count = fieldCount(row);
    fields.reserve(count);
    for (qsizetype column = 0; column < count; ++column)
        fields << field(row, column);
    return fields;
}
