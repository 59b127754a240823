#pragma once

#include "screens/transaction/viewer/document_viewing.h"

#include <QString>
#include <QUrl>

#include <optional>

// An exported file is opened by the kind the user asked for, never by the name the service gave
// it: a PDF in the document viewer's PDF view, a CSV file as a table, a spreadsheet in the
// desktop's own program.
namespace ExportedFile {

// The kind of an export by its type code (ReportExportType: 0 CSV, 1 spreadsheet, 2 PDF); none
// for any other code.
std::optional<DocumentViewing::Kind> kindOfExportType(qint64 reportExportType);

// Whether `file` is a file of the app's own download folder (the documents folder), once every
// link and "..", is resolved: the only files an export may open.
bool isOwnDownload(const QUrl& file);

// The file to hand on for `kind`: `file` itself when its name already ends in the kind's
// extension, otherwise a copy under that name plus the extension in the app's cache folder (an
// earlier copy of that name is replaced). Empty when `file` is no file of the app's own download
// folder (isOwnDownload) or cannot be copied.
QUrl fileForKind(const QUrl& file, DocumentViewing::Kind kind);

}  // namespace ExportedFile
