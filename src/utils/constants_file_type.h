/*
 * Holds each extension twice, as a namespace member and as a global of the same name, without the
 * leading dot.
 */
#pragma once

#include <QString>

// The file extensions the document viewer knows, in lower case; it compares them exactly.

namespace Constants::FileType {

inline const QString kFileExtensionPNG = QStringLiteral("png");
inline const QString kFileExtensionJPG = QStringLiteral("jpg");
inline const QString kFileExtensionPDF = QStringLiteral("pdf");
inline const QString kFileExtensionCSV = QStringLiteral("csv");
inline const QString kFileExtensionXLS = QStringLiteral("xls");
inline const QString kFileExtensionXLSX = QStringLiteral("xlsx");

}  // namespace Constants::FileType

// These are separate objects from the namespace members, so edit both sets together. A
// using-directive for Constants::FileType makes the unqualified names ambiguous.
inline const QString kFileExtensionPNG = QStringLiteral("png");
inline const QString kFileExtensionJPG = QStringLiteral("jpg");
inline const QString kFileExtensionPDF = QStringLiteral("pdf");
inline const QString kFileExtensionCSV = QStringLiteral("csv");
inline const QString kFileExtensionXLS = QStringLiteral("xls");
inline const QString kFileExtensionXLSX = QStringLiteral("xlsx");
