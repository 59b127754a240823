#pragma once

#include <QString>

// The one place that reads and switches the app language ("en" or "id"). It fronts the
// localised-string lookup and remembers the choice in the preference "defaultLanguage".
class LanguageUtil {
public:
    // The lookup's current language; may be empty before any language was set.
    static QString currentLanguage();
    // Makes `code` current and stores it; false when it was already current (nothing is written then).
    static bool setCurrentLanguage(const QString& code);
};
