#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

// CSATType: the four features that have a guided tour and a satisfaction survey, stored as an
// integer; 0 is unset and any other number is no feature.
inline constexpr qint64 CSATTypeNone = 0;
inline constexpr qint64 CSATTypeSalesQuote = 1;
inline constexpr qint64 CSATTypeSalesApproval = 2;
inline constexpr qint64 CSATTypeCustomerReport = 3;
inline constexpr qint64 CSATTypeExpenses = 4;

// The preferences of the settings and survey screens: the per-user survey counters
// ("csat_<user ID>", a dictionary of texts), the survey switch, the tour-seen flags and the
// keys a sign-out removes.
class UserDefaultUtil {
public:
    // Removes the preferences of the session (PreferenceKeys::signOutClearedKeys(): walkthrough
    // flag, language, secure-store entry, PIN and push settings, selected menu, request
    // checksum, survey device keys), then writes the store out once. The survey dictionaries
    // and the tour flags stay.
    static void removeUserDefault();
    // Writes "on" for the sound and the vibration of received pushes where no choice is stored,
    // then writes the store out: at launch and at every sign-in, since a sign-out removes both.
    static void writePushDefaults();
    // Whether a guided tour was saved as seen (1 sales quote, 2 approval, 3 customer report,
    // 4 expenses); any other type answers true.
    static bool getExistTours(qint64 tourType);
    // Marks the tour of a feature (1 to 4) as seen; other numbers set nothing. Writes the store out.
    static void saveTours(qint64 tourType);
    // Whether the signed-in user is one of the test accounts: the whole e-mail address matches
    // the build's test-account pattern, letter case included. Such users get no tours and no
    // feature surveys. False while nobody is signed in.
    static bool checkQAEmail();

    // Whether feature surveys are switched on: the remote-configuration flag "csat", never for
    // a test account.
    static bool checkCSATFirebase();
    // Counts one use of a feature for the signed-in user while surveys are switched on; re-arms
    // an answered survey once its date is more than two calendar months back.
    static void updateCountCSAT(qint64 csatType);
    // Records that the survey of a feature was answered today (whatever the switch says).
    static void saveCSAT(qint64 csatType);

    // Whether the survey of feature 1, 2, 3 or 4 is due for the signed-in user (the switch is
    // not asked).
    static bool isCheckCSATSalesQuote();
    static bool isCheckCSATSalesApproval();
    static bool isCheckCSATCustomerReport();
    static bool isCheckCSATExpenses();
    // The same tests on a given survey dictionary (an empty one is never due).
    static bool isCheckCSATSalesQuote(const QVariantMap& dictionary);
    static bool isCheckCSATSalesApproval(const QVariantMap& dictionary);
    static bool isCheckCSATCustomerReport(const QVariantMap& dictionary);
    static bool isCheckCSATExpenseTour(const QVariantMap& dictionary);
    // The first feature (1 to 4) whose survey is due, 0 for none.
    static qint64 checkReturnCSATType();

    // Today as "yyyy-MM-dd" in GMT.
    static QString getDate();
    // Whether a "yyyy-MM-dd" date lies more than two calendar months back; false when it does
    // not parse.
    static bool isValidTime(const QString& date);
};
