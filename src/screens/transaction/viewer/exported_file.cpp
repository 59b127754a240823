/*
 * Turns a downloaded export into a file whose name ends in the extension of the kind it is to be
 * opened as. fileForKind looks up the extension, has isOwnDownload check the location, and then
 * returns the file itself or a copy. Each refusal or failed step comes back as an empty URL.
 */
#include "screens/transaction/viewer/exported_file.h"

#include "components/web_address.h"
#include "platform/app_paths.h"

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

bool isOwnDownload(const QUrl& file)
{
    if (!file.isLocalFile())
        return false;
    const QFileInfo source(file.toLocalFile());
    // canonicalPath is empty for a folder that does not exist; without the isEmpty test below, the
    // prefix would shrink to "/".
    const QString folder = QDir(platform::AppPaths::documentsDirectory()).canonicalPath();
    const QString resolved = source.canonicalFilePath();
    // The added slash keeps "/docs-old/a.csv" from matching the folder "/docs".
    return source.isFile() && !folder.isEmpty() && resolved.startsWith(folder + QLatin1Char('/'));
}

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
    if (extension.isEmpty() || !isOwnDownload(file))
        return QUrl();
    const QFileInfo source(file.toLocalFile());
    // The match is case-sensitive: for Csv, "may.csv" is returned as it is, while "may.CSV" is
    // copied to "may.CSV.csv".
    if (source.fileName().endsWith(QLatin1Char('.') + extension))
        return file;

    const QString folder = WebAddress::cacheDirectory() + QStringLiteral("/Exports");
    if (!QDir().mkpath(folder))
        return QUrl();
    const QString target = QDir(folder).filePath(source.fileName() + QLatin1Char('.') + extension);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    if (!QFile::copy(source.filePath(), target))
        return QUrl();
    return QUrl::fromLocalFile(target);
}

}  // namespace ExportedFile
