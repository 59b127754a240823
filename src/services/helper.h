#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <utility>

class TRXCreate;
class TRXCreateNormal;
enum TransactionVariantType : qint64;
enum TransactionCreateType : qint64;

// App-wide configuration and helper functions without state: every member reads its inputs
// at each call.
class Helper {
public:
    // Language members.
    static bool isEnglishLanguage();        // false when the app language contains "id"
    static QString getPreferredLanguage();  // "id" or "en": the request-locale header
    static void setCurrentLanguage(const QString& languageId);

    // Service settings and request headers. The four settings come from the "Settings"
    // dictionary of the bundle, read at every call; a missing entry or key gives "", and an
    // entry holding any value that is not a text makes all four answer "".
    static QString getBaseUrl();         // "BASE_URL": the service's base address, ends with "/"
    static QString getBaseCore();        // "BASE_CORE": the interface's path prefix, ends with "/"
    static QString getApiKey();          // "BASE_API_KEY"
    static QString getFunctionsUrlKey();  // "FUNCTIONS_URL": the cloud functions' base address
    // The build flavour: true for production, false for staging (the bundle's "Flavour").
    static bool isBuildProduction();
    // The path prefix of a signed-in request: "jwt/" + BASE_CORE in production, BASE_CORE in staging.
    static QString getSignedInBaseCore();
    // Bundle version texts; "" when missing or not a text.
    static QString getAppVersion();    // "CFBundleVersion"
    static QString getAppName();       // "CFBundleName"
    static QString getBuildNumber();   // "<short version> (<build>)", "" when either is missing
    // The headers of a request: `signedIn` false gives the key header alone ("apikey" in
    // production, "X-Consumer-ID" in staging, with the API key); true gives "apikey",
    // "Authorization" ("Bearer " and the stored user's token) and "X-Lekora-Locale". The token
    // and the staging checksum come from SignedInHeaders, which keeps them in memory until the
    // stored user or the preferences change.
    static QMap<QString, QString> getHeaderEnpoint(bool signedIn = true);

    // The file-name extension of a report export format: "csv" for 0, "pdf" for 2 and "xlsx"
    // for every other code.
    static QString getExportType(qint64 reportExportType);

    // Whether the guided tours are skipped: when nobody is signed in, and when the signed-in
    // user's e-mail is a test account's (Constants::Whitelist; an empty e-mail never is).
    static bool isDisableTour();

    // The amount in the app's plain number style: "." groups thousands, "," separates decimals,
    // at most `maximumFractionDigits` decimals (rounded half away from zero, trailing zeros
    // dropped), no currency. 0 and -0 give "0".
    static QString formatToString(double amount, int maximumFractionDigits);
    // The localised name of a document kind (table "Transaction"); "" for 29 and any code outside 1 to 31.
    static QString getLocalization(qint64 transactionType);
    // The variant (invoice, order, quote) and form kind (sales, purchase, expense) of a document
    // kind; every kind without a sales or purchase form is (invoice, expense).
    static std::pair<TransactionVariantType, TransactionCreateType> getVariantType(qint64 transactionType);
    // The selected company's tax-inclusive switch; false without a signed-in user or company.
    static bool useTaxInclusive();
    // Whether the entry form locks the discount: a draft converted from an order, in a purchase
    // (0) or sales (1) form.
    static bool isDisableDiscount(const TRXCreateNormal& transaction, qint64 overviewType);

    // The request path of an entry-form draft: "v1/", the path of its kind, and "/" with its
    // identifier when it edits a stored document ("v1/sales_invoices/42").
    static QString getUrl(const TRXCreate& transaction);
};
