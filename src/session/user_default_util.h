#pragma once

#include <QtGlobal>

// The preferences of the settings and survey screens.
class UserDefaultUtil {
public:
    // Removes the preferences of the session (PreferenceKeys::signOutClearedKeys(): walkthrough
    // flag, language, secure-store entry, PIN and push settings, selected menu, request
    // checksum, survey device keys), then writes the store out once. The survey dictionaries
    // and the tour flags stay.
    static void removeUserDefault();
    // Whether a guided tour was saved as seen (1 sales quote, 2 approval, 3 customer report,
    // 4 expenses); any other type answers true.
    static bool getExistTours(qint64 tourType);
    // Whether the signed-in user is one of the test accounts (the build's test-account
    // pattern); such users get no tours. False while nobody is signed in.
    static bool checkQAEmail();
};
