#include "screens/transaction/viewer/exported_file.h"

#include "components/web_address.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ExportedFile {

namespace {

QString extensionOf(DocumentViewing::Kind kind)
{
    switch (kind) {
    case DocumentViewing::Csv:
        return QStringLiteral("csv");
    case DocumentViewing::Xlsx:
        return QStringLiteral("xlsx");
    case DocumentViewing::Pdf:
        return QStringLiteral("pdf");
    default:
        return QString();
    }
}

}  // namespace

std::optional<DocumentViewing::Kind> kindOfExportType(qint64 reportExportType)
{
    switch (reportExportType) {
    case 0:
        return DocumentViewing::Csv;
    case 1:
        return DocumentViewing::Xlsx;
    case 2:
        return DocumentViewing::Pdf;
    default:
        return std::nullopt;
    }
}

QUrl fileForKind(const QUrl& file, DocumentViewing::Kind kind)
{
    const QString extension = extensionOf(kind);
    if (!file.isLocalFile() || extension.isEmpty())
        return QUrl();
    const QFileInfo source(file.toLocalFile());
    if (!source.isFile())
        return QUrl();
    if (source.fileName().endsWith(QLatin1Char('.') + extension))
        return file;

    const QString folder = WebAddress::cacheDirectory() + QStringLiteral("/Exports");
    if (!QDir().mkpath(folder))
        return QUrl();
    const QString target = QDir(folder).filePath(source.fileName() + QLatin1Char('.') + extension);
    QFile::remove(target);
    if (!QFile::copy(source.filePath(), target))
        return QUrl();
    return QUrl::fromLocalFile(target);
}

QList<QStringList> readCsv(const QString& input)
{
    QString text = input;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    const QString firstLine = text.left(firstBreak < 0 ? text.size() : firstBreak);
    const QChar separator = firstLine.contains(QLatin1Char(';')) && !firstLine.contains(QLatin1Char(','))
                                ? QLatin1Char(';')
                                : QLatin1Char(',');

    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool rowStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            rowStarted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
            rowStarted = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            rowStarted = false;
        } else {
            field += c;
            rowStarted = true;
        }
    }
    if (rowStarted || !field.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

}  // namespace ExportedFile
