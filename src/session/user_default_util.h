#pragma once

// The preferences of the settings and survey screens.
class UserDefaultUtil {
public:
    // Removes the preferences of the session (PreferenceKeys::signOutClearedKeys(): walkthrough
    // flag, language, secure-store entry, PIN and push settings, selected menu, request
    // checksum, survey device keys), then writes the store out once. The survey dictionaries
    // and the tour flags stay.
    static void removeUserDefault();
};
