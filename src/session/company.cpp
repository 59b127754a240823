/*
 * Reads a company from a service answer, merges it into the local store and builds the body that
 * sends it to the service. The tables kTexts and kSwitches tie members to their stored names and
 * service keys; the import, the body, storedFields and readStoredFields loop over them, while
 * links to other records are handled by hand in each of those places. An import first reads the
 * plain values into a scratch Company, then imports the nested records, and then opens the write
 * transaction for the company itself. When the selected company is imported, the signed-in user is
 * updated in that same transaction.
 */
#include "session/company.h"

#include "models/stored_values.h"
#include "models/term.h"
#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "session/bank_detail.h"
#include "session/company_feature.h"
#include "session/currency.h"
#include "session/record_store.h"
#include "session/shipping_account.h"
#include "session/user.h"
#include "utils/nsdictionary_ext.h"
#include "utils/preference_keys.h"

namespace {


// Picks the reader the import uses for a text: None goes through StoredValues::readText, Empty
// through readTextOrEmpty. Storing and sending do not look at it.
enum class Absent { None, Empty };

// One text member with the names it goes by. `name` is the key in the local store and every row
// has one, so every text here is stored; the two service keys can be left out independently of
// each other.
struct TextField {
    QString Company::*field;
    const char* name;
    const char* answerKey;  // nullptr: not imported
    const char* bodyKey;    // nullptr: not sent
    Absent absent;
};

// Not every text travels both ways: logo and lastBookClosedDate are imported but not sent, while
// logoURL and referralCode have no service key and pass only through the store. The stored name
// and the service key may differ, as with "companyAddress", which the service knows as "address".
const TextField kTexts[] = {
    {&Company::name, "name", "name", "name", Absent::None},
    {&Company::logo, "logo", "logo", nullptr, Absent::None},
    {&Company::logoURL, "logoURL", nullptr, nullptr, Absent::None},
    {&Company::industry, "industry", "industry", "industry", Absent::None},
    {&Company::companyEmail, "companyEmail", "company_email", "company_email", Absent::None},
    {&Company::phone, "phone", "phone", "phone", Absent::None},
    {&Company::companyAddress, "companyAddress", "address", "address", Absent::None},
    {&Company::shippingAddress, "shippingAddress", "shipping_address", "shipping_address", Absent::None},
    {&Company::fax, "fax", "fax", "fax", Absent::None},
    {&Company::website, "website", "company_website", "company_website", Absent::None},
    {&Company::companyTaxNumber, "companyTaxNumber", "company_tax_number", "company_tax_number", Absent::None},
    {&Company::currencyFormatView, "currencyFormatView", "currency_format_view", "currency_format_view",
     Absent::Empty},
    {&Company::defaultDeliverySlipMessage, "defaultDeliverySlipMessage", "default_delivery_slip_message",
     "defult_delivery_slip_message", Absent::Empty},
    {&Company::defaultInvoiceMessage, "defaultInvoiceMessage", "default_invoice_message", "defult_invoice_message",
     Absent::Empty},
    {&Company::defaultPurchaseOrderMessage, "defaultPurchaseOrderMessage", "default_purchase_order_message",
     "defult_purchase_order_message", Absent::Empty},
    {&Company::lastBookClosedDate, "lastBookClosedDate", "last_closing_the_book_date", nullptr, Absent::None},
    {&Company::referralCode, "referralCode", nullptr, nullptr, Absent::None},
};

// One on/off member. Unlike a text it has a single service key for both directions, so `sent`
// decides whether the body carries it; the import reads it in either case.
struct Switch {
    bool Company::*field;
    const char* name;
    const char* answerKey;
    bool sent;
};

// Rows ending in false, such as is_owner, are imported and stored but left out of the body. A new
// row needs that choice made on purpose, since a true here sends the switch with every company
// body.
const Switch kSwitches[] = {
    {&Company::depositPurchase, "depositPurchase", "deposit_purchase", true},
    {&Company::depositSale, "depositSale", "deposit_sale", true},
    {&Company::disableSellOnNoProduct, "disableSellOnNoProduct", "disable_sell_on_no_product", true},
    {&Company::discountLinesPurchase, "discountLinesPurchase", "discount_lines_purchase", true},
    {&Company::discountLinesSale, "discountLinesSale", "discount_lines_sale", true},
    {&Company::discountPurchase, "discountPurchase", "discount_purchase", true},
    {&Company::discountSale, "discountSale", "discount_sale", true},
    {&Company::enableMonthlyPerformanceEmail, "enableMonthlyPerformanceEmail", "enable_monthly_performance_email",
     true},
    {&Company::hasPurchaseWithDiscountLines, "hasPurchaseWithDiscountLines", "has_purchase_with_discount_lines", true},
    {&Company::hasSaleWithDiscountLines, "hasSaleWithDiscountLines", "has_sale_with_discount_lines", true},
    {&Company::hasSalesTransactionWithShipping, "hasSalesTransactionWithShipping",
     "has_sales_transaction_with_shipping", false},
    {&Company::hasPurchaseTransactionWithShipping, "hasPurchaseTransactionWithShipping",
     "has_purchase_transaction_with_shipping", false},
    {&Company::hasSalesTransactionWithDiscount, "hasSalesTransactionWithDiscount",
     "has_sales_transaction_with_discount", false},
    {&Company::hasPurchaseTransactionWithDiscount, "hasPurchaseTransactionWithDiscount",
     "has_purchase_transaction_with_discount", false},
    {&Company::hasSalesTransactionWithDeposit, "hasSalesTransactionWithDeposit", "has_sales_transaction_with_deposit",
     false},
    {&Company::hasPurchaseTransactionWithDeposit, "hasPurchaseTransactionWithDeposit",
     "has_purchase_transaction_with_deposit", false},
    {&Company::productCategory, "productCategory", "product_category", true},
    {&Company::productImage, "productImage", "product_image", true},
    {&Company::shippingPurchase, "shippingPurchase", "shipping_purchase", true},
    {&Company::shippingSale, "shippingSale", "shipping_sale", true},
    {&Company::showLogoReport, "showLogoReport", "show_logo_report", true},
    {&Company::showStock, "showStock", "show_stock", true},
    {&Company::tag, "tag", "tag", true},
    {&Company::useMultiCurrency, "useMultiCurrency", "use_multi_currency", true},
    {&Company::useProfitMargin, "useProfitMargin", "use_profit_margin", true},
    {&Company::salesShippingAccountChangeable, "salesShippingAccountChangeable", "sales_shipping_account_changeable",
     false},
    {&Company::purchaseShippingAccountChangeable, "purchaseShippingAccountChangeable",
     "purchases_shipping_account_changeable", false},
    {&Company::isOwner, "isOwner", "is_owner", false},
    {&Company::useTaxInclusive, "useTaxInclusive", "use_tax_inclusive", true},
};

// A nested record: imported only when its key holds an object.
template <class T>
std::shared_ptr<T> importNested(const QJsonValue& value)
{
    // A null result means either that the key held no object or that the nested import failed. The
    // caller treats both alike and leaves the company's present link as it is.
    return value.isObject() ? T::initWithDictionary(value.toObject()) : nullptr;
}

// Turns a stored link back into a record by looking up its key in the store. A null or missing key
// means no link, and the lookup is skipped.
template <class T>
std::shared_ptr<T> linked(const QJsonValue& key)
{
    return key.isNull() || key.isUndefined() ? nullptr : RecordStore::objectForPrimaryKey<T>(key);
}

// The identifier of a linked record; null for a company without one, so the service never
// takes a made-up 0 for a record.
template <class T>
QJsonValue linkedID(const std::shared_ptr<T>& record)
{
    return record ? QJsonValue(record->ID) : QJsonValue(QJsonValue::Null);
}

// After the selected company's import: its roles become the signed-in user's.
void refreshSignedInUser(const Company& company, const QString& roles)
{
    // The companies are compared by ID because the user's selected company may be another object
    // in memory than the one just imported. An import of any other company leaves the user and the
    // preferences alone.
    const auto user = User::defaultUser();
    if (!user || !user->selectedCompany || user->selectedCompany->ID != company.ID)
        return;
    user->roles = roles;
    // Runs inside the write transaction that initWithDictionary has opened, so the user's new
    // roles are written along with the company. Calling this function outside such a transaction
    // would break that pairing.
    RecordStore::addOrUpdate(user);
    auto& defaults = platform::UserDefaults::standard();
    // The preference is switched on only when it has never been set, so a stored false survives
    // later imports. The subscription call below runs either way, after the default is in place.
    if (!defaults.contains(kUserPrefKeyLekoraPayNotification)) {
        defaults.setObject(true, kUserPrefKeyLekoraPayNotification);
        defaults.synchronize();
    }
    user->subscribeLekoraPayNotificationBasedOnSettings();
}

}  // namespace

QString Company::primaryKey()
{
    return QStringLiteral("ID");
}

std::shared_ptr<Company> Company::initWithDictionary(const QJsonObject& dictionary)
{
    // 1-2. Read everything first, writing nothing yet.
    Company values;
    // The ID decides which stored company this answer updates, and it is also passed to the
    // feature import further down.
    values.ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    for (const TextField& t : kTexts) {
        if (!t.answerKey)
            continue;
        const QString key = QLatin1String(t.answerKey);
        // A reader that returns false ends the import here. Nothing has been written by then, so
        // the stored company and its nested records stay as they were.
        const bool read = t.absent == Absent::None ? StoredValues::readText(dictionary, key, values.*t.field)
                                                   : StoredValues::readTextOrEmpty(dictionary, key, values.*t.field);
        if (!read)
            return nullptr;
    }
    for (const Switch& s : kSwitches)
        values.*s.field = NSDictionaryExt::boolValueForKey(dictionary, QLatin1String(s.answerKey));
    values.totalAccounts = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("total_accounts"));

    // An answer whose roles are not a list fails as a whole, even when the company is not the
    // selected one. The test stands before the nested imports so that a rejected answer leaves no
    // trace in the store.
    const QJsonValue roles = NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("roles"));
    if (!roles.isArray())
        return nullptr;
    // "company_currency" is looked at only when "currency" gives no value at all. A "currency"
    // holding, say, the text "USD" still wins; as it is no object, no currency is imported and the
    // company keeps the one it had.
    const QJsonValue sentCurrency = NSDictionaryExt::valueForKey(dictionary, QStringLiteral("currency"));
    const QJsonValue currency = !sentCurrency.isUndefined()
                                    ? sentCurrency
                                    : NSDictionaryExt::valueForKey(dictionary, QStringLiteral("company_currency"));
    // An answer without a "feature" object keeps the stored switches.
    const QJsonValue feature = NSDictionaryExt::valueForKey(dictionary, QStringLiteral("feature"));

    // 3. The nested records, each committed before the next starts.
    const auto currencyRecord = importNested<Currency>(currency);
    const auto invoiceTerm = importNested<Term>(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("preferred_invoice_term")));
    const auto purchaseTerm = importNested<Term>(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("preferred_purchase_term")));
    const auto salesShipping =
        importNested<ShippingAccount>(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("sale_shipping_account")));
    const auto purchaseShipping =
        importNested<ShippingAccount>(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("purchase_shipping_account")));
    // The nested records are stored by now, apart from the company. If the company's own write
    // fails later, this method returns nothing, yet these records remain in the store.
    const auto bankDetail = importNested<BankDetail>(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("company_bank_detail")));
    const auto featureRecord =
        feature.isObject() ? CompanyFeature::initWithDictionary(feature.toObject(), values.ID) : nullptr;

    // 4-9. The company itself.
    auto& store = RecordStore::store();
    // The nested imports have to stay above this line, because they use write transactions of
    // their own and this one stays open until commitWrite below.
    if (!store.beginWrite())
        return nullptr;
    // Starting from the stored company keeps what an answer does not carry, such as language,
    // logoURL, referralCode and links without a new record. A new object is made only for an ID
    // the store does not know.
    auto company = RecordStore::objectForPrimaryKey<Company>(QJsonValue(values.ID));
    if (!company) {
        company = std::make_shared<Company>();
        company->ID = values.ID;
    }
    // Rows without an answer key were never read into `values`, so copying them would wipe the
    // stored logoURL and referralCode.
    for (const TextField& t : kTexts) {
        if (t.answerKey)
            (*company).*t.field = values.*t.field;
    }
    for (const Switch& s : kSwitches)
        (*company).*s.field = values.*s.field;
    company->totalAccounts = values.totalAccounts;
    // A link is replaced when a new record was imported and is never cleared here. With a stored
    // currency and an answer whose "currency" is null, the company keeps the stored currency; the
    // links below follow the same rule.
    if (currencyRecord)
        company->currency = currencyRecord;
    if (invoiceTerm)
        company->preferredInvoiceTerm = invoiceTerm;
    if (purchaseTerm)
        company->preferredPurchaseTerm = purchaseTerm;
    if (salesShipping)
        company->salesShippingAccount = salesShipping;
    if (purchaseShipping)
        company->purchaseShippingAccount = purchaseShipping;
    if (bankDetail)
        company->companyBankDetail = bankDetail;
    if (featureRecord)
        company->companyFeature = featureRecord;

    // The user is refreshed only after the company was accepted, and before the commit, so both
    // belong to one transaction. commitWrite is called even when the company was refused, because
    // the transaction opened above must be closed on every path from here.
    const bool stored = RecordStore::addOrUpdate(company);
    if (stored)
        refreshSignedInUser(*company, StoredValues::joinedRoles(roles));
    const bool committed = store.commitWrite();
    return stored && committed ? company : nullptr;
}

// Elements that are no objects or fail to import are left out, so the result can be shorter than
// the input: of three elements with a null in the middle, at most two companies come back. Each
// company is committed on its own, so one that fails does not undo those before it.
QList<std::shared_ptr<Company>> Company::initWithArray(const QJsonArray& array)
{
    QList<std::shared_ptr<Company>> companies;
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        if (auto company = initWithDictionary(element.toObject()))
            companies.append(company);
    }
    return companies;
}

// Builds the body from the members as they are now, without reading or writing the store. The
// company's own ID, its language and its feature record are not part of it, so the caller has to
// name the company in some other way.
QJsonObject Company::getRequestDictionaryOfCompanyDetailWithCompany(const Company& company)
{
    QJsonObject body;
    for (const TextField& t : kTexts) {
        if (t.bodyKey)
            body.insert(QLatin1String(t.bodyKey), StoredValues::fromText(company.*t.field));
    }
    for (const Switch& s : kSwitches) {
        if (s.sent)
            body.insert(QLatin1String(s.answerKey), company.*s.field);
    }
    body.insert(QStringLiteral("total_accounts"), company.totalAccounts);
    body.insert(QStringLiteral("source"), QStringLiteral("ios"));
    // Linked records are sent as bare identifiers. The keys are always present, with null for a
    // missing link.
    body.insert(QStringLiteral("company_currency_id"), linkedID(company.currency));
    body.insert(QStringLiteral("preferred_invoice_term_id"), linkedID(company.preferredInvoiceTerm));
    body.insert(QStringLiteral("preferred_purchase_term_id"), linkedID(company.preferredPurchaseTerm));
    body.insert(QStringLiteral("sale_shipping_account_id"), linkedID(company.salesShippingAccount));
    body.insert(QStringLiteral("purchase_shipping_account_id"), linkedID(company.purchaseShippingAccount));

    // A company without bank detail sends none.
    QJsonValue bankAttributes(QJsonValue::Null);
    // The bank account is the one link sent with its contents instead of its identifier alone. Its
    // "id" goes along with the texts, and without an account the key is still sent, holding null.
    if (const BankDetail* bank = company.companyBankDetail.get()) {
        bankAttributes = QJsonObject{
            {QStringLiteral("account_name"), StoredValues::fromText(bank->accountName)},
            {QStringLiteral("account_number"), StoredValues::fromText(bank->accountNumber)},
            {QStringLiteral("bank_address"), StoredValues::fromText(bank->bankAddress)},
            {QStringLiteral("bank_branch"), StoredValues::fromText(bank->bankBranch)},
            {QStringLiteral("bank_name"), StoredValues::fromText(bank->bankName)},
            {QStringLiteral("swift_code"), StoredValues::fromText(bank->swiftCode)},
            {QStringLiteral("id"), bank->ID},
        };
    }
    body.insert(QStringLiteral("company_bank_detail_attributes"), bankAttributes);
    return QJsonObject{{QStringLiteral("company"), body}};
}

// Gives a company that exists only in memory; nothing is stored here. The industry is the
// localized text, not its key, so what a sign-up sends depends on the language the app is shown
// in.
std::shared_ptr<Company> Company::initDefaultSignUpValue()
{
    auto company = std::make_shared<Company>();
    company->industry = platform::Localization::shared().localized(QStringLiteral("Industry-RetailOnlineShop"));
    company->language = 2;
    return company;
}

QString Company::storedTypeName()
{
    return QStringLiteral("Company");
}

QJsonValue Company::storedKey() const
{
    return QJsonValue(ID);
}

// Links are saved as the keys of their records, not as copies, so a linked record has to be stored
// itself to be found again. `language` appears here although the import and the body leave it out.
QJsonObject Company::storedFields() const
{
    QJsonObject fields{{QStringLiteral("ID"), ID}};
    for (const TextField& t : kTexts)
        fields.insert(QLatin1String(t.name), StoredValues::fromText(this->*t.field));
    for (const Switch& s : kSwitches)
        fields.insert(QLatin1String(s.name), this->*s.field);
    fields.insert(QStringLiteral("language"), language);
    fields.insert(QStringLiteral("totalAccounts"), totalAccounts);
    fields.insert(QStringLiteral("currency"), RecordStore::linkKey(currency));
    fields.insert(QStringLiteral("preferredInvoiceTerm"), RecordStore::linkKey(preferredInvoiceTerm));
    fields.insert(QStringLiteral("preferredPurchaseTerm"), RecordStore::linkKey(preferredPurchaseTerm));
    fields.insert(QStringLiteral("salesShippingAccount"), RecordStore::linkKey(salesShippingAccount));
    fields.insert(QStringLiteral("purchaseShippingAccount"), RecordStore::linkKey(purchaseShippingAccount));
    fields.insert(QStringLiteral("companyBankDetail"), RecordStore::linkKey(companyBankDetail));
    fields.insert(QStringLiteral("companyFeature"), RecordStore::linkKey(companyFeature));
    return fields;
}

// Counterpart of storedFields: both must use the same names, or a value is saved and not read
// back. The seven links are looked up in the store while the company is read, and one without a
// saved key becomes null, replacing whatever the object held.
void Company::readStoredFields(const QJsonObject& fields)
{
    ID = StoredValues::toInteger(fields.value(QStringLiteral("ID")));
    for (const TextField& t : kTexts)
        this->*t.field = StoredValues::toText(fields.value(QLatin1String(t.name)));
    for (const Switch& s : kSwitches)
        this->*s.field = StoredValues::toBool(fields.value(QLatin1String(s.name)));
    language = StoredValues::toInteger(fields.value(QStringLiteral("language")));
    totalAccounts = StoredValues::toInteger(fields.value(QStringLiteral("totalAccounts")));
    currency = linked<Currency>(fields.value(QStringLiteral("currency")));
    preferredInvoiceTerm = linked<Term>(fields.value(QStringLiteral("preferredInvoiceTerm")));
    preferredPurchaseTerm = linked<Term>(fields.value(QStringLiteral("preferredPurchaseTerm")));
    salesShippingAccount = linked<ShippingAccount>(fields.value(QStringLiteral("salesShippingAccount")));
    purchaseShippingAccount = linked<ShippingAccount>(fields.value(QStringLiteral("purchaseShippingAccount")));
    companyBankDetail = linked<BankDetail>(fields.value(QStringLiteral("companyBankDetail")));
    companyFeature = linked<CompanyFeature>(fields.value(QStringLiteral("companyFeature")));
}
