#pragma once

#include <QString>

// The two interface languages: their codes and their names in the language picker.

namespace Constants::Language {

inline const QString indonesia = QStringLiteral("id");
inline const QString english = QStringLiteral("en");
inline const QString kLanguageFullID = QStringLiteral("Bahasa");
inline const QString kLanguageFullEN = QStringLiteral("English");

}  // namespace Constants::Language

inline const QString kLanguageID = QStringLiteral("id");
inline const QString kLanguageEN = QStringLiteral("en");
inline const QString kLanguageFullID = QStringLiteral("Bahasa");
inline const QString kLanguageFullEN = QStringLiteral("English");
