#pragma once

#include <QString>

// App-wide configuration and helper functions without state: every member reads its inputs
// at each call.
class Helper {
public:
    // Language members.
    static bool isEnglishLanguage();        // false when the app language contains "id"
    static QString getPreferredLanguage();  // "id" or "en": the request-locale header
    static void setCurrentLanguage(const QString& languageId);

    // Whether the guided tours are skipped: when nobody is signed in, and when the signed-in
    // user's e-mail is a test account's (Constants::Whitelist; an empty e-mail never is).
    static bool isDisableTour();
};
