/*
 * Turns a table of strings into a CSV, XLSX or PDF file built by hand in memory, and keeps
 * finished files for later pickup by token. fileOfType picks the writer and contentTypeOf the
 * matching MIME type. The XLSX writer puts its XML parts into an uncompressed zip, whose checksums
 * come from crc32; the PDF writer counts byte offsets as it appends. Shelf guards its files with a
 * mutex and drops the oldest once it holds too many.
 */
#include "export_files.h"

#include <QDateTime>
#include <QtEndian>

#include <array>

namespace ExportFiles {

namespace {

// Quotes a field only when a comma, quote or line break would otherwise split it, and doubles the
// quotes inside: a,"b" becomes "a,""b""".
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString xmlEscaped(const QString& text)
{
    QString out = text.toHtmlEscaped();
    // Comes after toHtmlEscaped, which leaves apostrophes alone; done before, the ampersand of the
    // entity would itself be escaped.
    out.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return out;
}

// "A", "B", ... "Z", "AA", ...
QString columnName(int index)
{
    QString name;
    // Column letters have no zero digit, hence the n - 1 in both steps. Index 27 starts with n =
    // 28, gives B, goes on with n = 1, gives A and ends as "AB".
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

// Zip fields are little-endian whatever the byte order of the machine.
void appendLE16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLE32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

struct ZipEntry {
    QByteArray name;
    QByteArray data;
};

// A zip archive whose entries are stored without compression.
QByteArray storedZip(const QList<ZipEntry>& entries)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The DOS format packs hours, minutes and two-second steps into 16 bits: 13:45:30 is 13 << 11
    // | 45 << 5 | 15 = 28079. Years count from 1980, so an earlier clock is raised to that year.
    const quint16 dosTime = quint16((now.time().hour() << 11) | (now.time().minute() << 5) | (now.time().second() / 2));
    const quint16 dosDate =
        quint16(((std::max(now.date().year(), 1980) - 1980) << 9) | (now.date().month() << 5) | now.date().day());

    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        // Taken before anything of the entry is written, so it points at its local header, as the
        // directory requires.
        const quint32 offset = quint32(archive.size());
        const quint32 crc = crc32(entry.data);
        // Writes both kinds of header, so that time, checksum, sizes and name agree between them.
        // The order of the calls is the byte layout; a field added or moved shifts all that
        // follow.
        const auto header = [&](QByteArray& out, bool central) {
            appendLE32(out, central ? 0x02014b50u : 0x04034b50u);
            if (central)
                appendLE16(out, 20);  // made by
            appendLE16(out, 20);      // needed to extract
            appendLE16(out, 0);       // flags
            appendLE16(out, 0);       // stored
            appendLE16(out, dosTime);
            appendLE16(out, dosDate);
            appendLE32(out, crc);
            // Compressed and uncompressed size are the same, since the data is stored as it is.
            appendLE32(out, quint32(entry.data.size()));
            appendLE32(out, quint32(entry.data.size()));
            appendLE16(out, quint16(entry.name.size()));
            appendLE16(out, 0);  // extra field
            if (central) {
                appendLE16(out, 0);  // comment
                appendLE16(out, 0);  // disk
                appendLE16(out, 0);  // internal attributes
                appendLE32(out, 0);  // external attributes
                appendLE32(out, offset);
            }
            out.append(entry.name);
        };
        header(archive, false);
        archive.append(entry.data);
        header(directory, true);
    }
    // Must be read before the directory is appended, because the end record gives the place where
    // the directory begins.
    const quint32 directoryOffset = quint32(archive.size());
    archive.append(directory);
    // The end record: two disk numbers, the entry count for this disk and in total, the
    // directory's size and offset, and an empty archive comment.
    appendLE32(archive, 0x06054b50u);
    appendLE16(archive, 0);
    appendLE16(archive, 0);
    appendLE16(archive, quint16(entries.size()));
    appendLE16(archive, quint16(entries.size()));
    appendLE32(archive, quint32(directory.size()));
    appendLE32(archive, directoryOffset);
    appendLE16(archive, 0);
    return archive;
}

// Text for a PDF string literal in the standard Latin encoding of the base fonts.
QByteArray pdfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Parentheses delimit a PDF string and the backslash escapes, so "a(b)" is written as
        // "a\(b\)".
        if (u == '(' || u == ')' || u == '\\') {
            out.append('\\');
            out.append(char(u));
        } else if (u >= 0x20 && u < 0x7f) {
            out.append(char(u));
        } else {
            // Everything outside printable ASCII becomes a question mark, one for each UTF-16
            // unit: "é" gives one, an emoji two. A line break in a cell is replaced as well.
            out.append('?');
        }
    }
    return out;
}

}  // namespace

// The CRC-32 that zip uses, low bit first, taking a byte at a time through a table. The bytes of
// "123456789" give 0xCBF43926, and empty input gives 0.
quint32 crc32(const QByteArray& bytes)
{
    // Built on the first call and then shared; the initialisation of a local static is
    // thread-safe. Each entry is the effect of eight single-bit steps on one byte value.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The title stands alone on the first line, the column names on the second, the rows after them.
// Every line ends in CRLF, the last one too, and the text is UTF-8 without a byte order mark.
QByteArray csv(const Table& table)
{
    QStringList lines;
    lines << csvField(table.title);
    QStringList header;
    for (const QString& field : table.header)
        header << csvField(field);
    lines << header.join(QLatin1Char(','));
    for (const QStringList& row : table.rows) {
        QStringList fields;
        for (const QString& field : row)
            fields << csvField(field);
        lines << fields.join(QLatin1Char(','));
    }
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

QByteArray xlsx(const Table& table)
{
    QList<QStringList> rows;
    // The title becomes sheet row 1 and the header row 2, so the data starts at row 3.
    rows << QStringList{table.title} << table.header;
    rows.append(table.rows);
    QString sheetRows;
    for (int r = 0; r < rows.size(); ++r) {
        sheetRows += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        for (int c = 0; c < rows[r].size(); ++c) {
            // Inline strings spare the workbook a shared strings part, and make every cell text,
            // numbers included. The cell text must be the last arg: put in earlier, a "%2" within
            // it would be taken for a placeholder by the next call.
            sheetRows += QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
                             .arg(columnName(c))
                             .arg(r + 1)
                             .arg(xmlEscaped(rows[r][c]));
        }
        sheetRows += QStringLiteral("</row>");
    }
    const QByteArray xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    // The parts refer to each other by path and by rId1: the package relations lead to the
    // workbook, and its relations to the sheet. Renaming a part means changing its name, its
    // content type and the relation that targets it.
    const QList<ZipEntry> entries{
        {"[Content_Types].xml",
         xmlHead + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                   "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                   "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                   "<Override PartName=\"/xl/workbook.xml\" "
                   "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                   "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
                   "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                   "</Types>"},
        {"_rels/.rels",
         xmlHead + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                   "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         xmlHead + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                   "<sheets><sheet name=\"Report\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         xmlHead + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                   "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         xmlHead + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
             sheetRows.toUtf8() + "</sheetData></worksheet>"},
    };
    return storedZip(entries);
}

QByteArray pdf(const Table& table)
{
    // Title, blank line and header take three of these, which leaves 49 rows; further rows are
    // left out. With the first baseline at 800, the last one is at 800 - 51 * 14 = 86.
    constexpr int kMaxLines = 52;  // what fits on one A4 page at 14 points a line
    QList<QString> lines{table.title, QString(), table.header.join(QLatin1String("  |  "))};
    for (const QStringList& row : table.rows) {
        if (lines.size() >= kMaxLines)
            break;
        lines << row.join(QLatin1String("  |  "));
    }
    // Sets font size, line spacing and start position once; after that, each T* moves down by the
    // 14 points of TL.
    QByteArray content = "BT\n/F1 10 Tf\n14 TL\n50 800 Td\n";
    for (const QString& line : lines)
        content += "(" + pdfText(line) + ") Tj T*\n";
    content += "ET\n";

    // The position in this list fixes the object number, the first being 1. References such as "5
    // 0 R" depend on it, so a new object belongs at the end unless they are renumbered.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    // The second line is a comment of bytes above 127, which tells tools that the file is binary.
    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset of the object's own number, counted from the start of the file; the first
        // object is at 15, right after the two opening lines.
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // The count includes the free entry 0 that heads the table, so five objects make 6.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// The match is case-sensitive, and an unknown type yields an empty array. A new type needs a
// branch both here and in contentTypeOf.
QByteArray fileOfType(const QString& exportType, const Table& table)
{
    if (exportType == QLatin1String("csv"))
        return csv(table);
    if (exportType == QLatin1String("xlsx"))
        return xlsx(table);
    if (exportType == QLatin1String("pdf"))
        return pdf(table);
    return {};
}

QString contentTypeOf(const QString& exportType)
{
    if (exportType == QLatin1String("csv"))
        return QStringLiteral("text/csv");
    if (exportType == QLatin1String("xlsx"))
        return QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    if (exportType == QLatin1String("pdf"))
        return QStringLiteral("application/pdf");
    return {};
}

// Adds the file first and then drops the oldest ones until kKept remain. Age is the order of
// keeping; looking a file up does not renew it.
void Shelf::keep(const QString& token, File file)
{
    const std::lock_guard lock(mutex_);
    files_.insert(token, std::move(file));
    order_.push_back(token);
    while (order_.size() > kKept) {
        files_.remove(order_.front());
        order_.pop_front();
    }
}

std::optional<Shelf::File> Shelf::find(const QString& token) const
{
    const std::lock_guard lock(mutex_);
    const auto it = files_.constFind(token);
    if (it == files_.constEnd())
        return std::nullopt;
    // Copied into the result while the lock is held, so the caller's file outlives its removal
    // from the shelf.
    return *it;
}

}  // namespace ExportFiles

