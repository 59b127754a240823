#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class BankDetail;
class CompanyFeature;
class Currency;
class ShippingAccount;
class Term;

// A company of the signed-in user, stored under its `ID`: its profile, the defaults of new
// documents, its document settings and, through links, its currency, terms, shipping
// accounts, bank detail and feature switches. Texts marked "none" hold a null QString when
// the answer has no value; the others hold "" then.
class Company {
public:
    qint64 ID = 0;
    QString name;        // none when missing
    QString logo;        // none when missing
    QString logoURL;     // not imported
    QString industry;    // none when missing
    QString companyEmail;  // none when missing
    std::shared_ptr<Currency> currency;
    std::shared_ptr<Term> preferredInvoiceTerm;
    std::shared_ptr<Term> preferredPurchaseTerm;
    std::shared_ptr<ShippingAccount> salesShippingAccount;
    std::shared_ptr<ShippingAccount> purchaseShippingAccount;
    std::shared_ptr<BankDetail> companyBankDetail;
    std::shared_ptr<CompanyFeature> companyFeature;
    QString phone;             // none when missing
    QString companyAddress;    // none when missing
    QString shippingAddress;   // none when missing
    QString fax;               // none when missing
    QString website;           // none when missing
    QString companyTaxNumber;  // none when missing
    QString currencyFormatView;
    QString defaultDeliverySlipMessage;
    QString defaultInvoiceMessage;
    QString defaultPurchaseOrderMessage;
    QString lastBookClosedDate;  // none when missing
    bool depositPurchase = false;
    bool depositSale = false;
    bool disableSellOnNoProduct = false;
    bool discountLinesPurchase = false;
    bool discountLinesSale = false;
    bool discountPurchase = false;
    bool discountSale = false;
    bool enableMonthlyPerformanceEmail = false;
    bool hasPurchaseWithDiscountLines = false;
    bool hasSaleWithDiscountLines = false;
    bool hasSalesTransactionWithShipping = false;
    bool hasPurchaseTransactionWithShipping = false;
    bool hasSalesTransactionWithDiscount = false;
    bool hasPurchaseTransactionWithDiscount = false;
    bool hasSalesTransactionWithDeposit = false;
    bool hasPurchaseTransactionWithDeposit = false;
    bool productCategory = false;
    bool productImage = false;
    bool shippingPurchase = false;
    bool shippingSale = false;
    bool showLogoReport = false;
    bool showStock = false;
    bool tag = false;
    bool useMultiCurrency = false;
    bool useProfitMargin = false;
    bool salesShippingAccountChangeable = false;
    bool purchaseShippingAccountChangeable = false;
    bool isOwner = false;
    bool useTaxInclusive = false;
    qint64 language = 0;  // chart-of-accounts language of a new company: 1 English, 2 Bahasa Indonesia
    QString referralCode;
    qint64 totalAccounts = 0;

    static QString primaryKey();  // "ID"

    // Imports a company object of a service answer: its nested records first (each in a write
    // transaction of its own), then the company in one write transaction, which also gives the
    // signed-in user the company's "roles" when it is the user's selected company. Nothing when
    // a value has an unexpected kind or the store refuses the write.
    static std::shared_ptr<Company> initWithDictionary(const QJsonObject& dictionary);
    // The imported companies in input order (not itself stored); failed elements are left out.
    static QList<std::shared_ptr<Company>> initWithArray(const QJsonArray& array);
    // The body of the company-settings update: {"company": {41 keys}}.
    static QJsonObject getRequestDictionaryOfCompanyDetailWithCompany(const Company& company);
    // The starting company of a sign-up form (not stored).
    static std::shared_ptr<Company> initDefaultSignUpValue();

    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};
