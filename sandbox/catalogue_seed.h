#pragma once

#include "demo_store.h"

#include <httplib.h>

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The demo company's catalogue and contacts, shared by the catalogue and contact routes:
// the seed and the small renderings both need.
namespace catalogue {

// Accounts of the seeded chart that other records point at.
inline constexpr qint64 kAccountReceivable = 3;
inline constexpr qint64 kAccountInventory = 4;
inline constexpr qint64 kAccountPayable = 5;
inline constexpr qint64 kAccountSales = 6;
inline constexpr qint64 kAccountServices = 7;
inline constexpr qint64 kAccountCostOfGoods = 8;
inline constexpr qint64 kAccountShipping = 9;
// Accounts of the whole chart (account_routes.cpp) that the journal posts to by their role.
inline constexpr qint64 kAccountInputTax = 122;
inline constexpr qint64 kAccountOutputTax = 181;
inline constexpr qint64 kAccountRetainedEarnings = 192;
inline constexpr qint64 kAccountSalesShipping = 204;
inline constexpr qint64 kAccountPurchaseShipping = 222;

// Units, accounts, taxes, tags, product categories, warehouses, products with stock,
// bundles and transactions, terms, customers and vendors with their transactions. Seeds
// each collection once, whatever the order in which the route files are registered.
void seedCatalogue(DemoStore& store);

// A contact of a seed, and the record the store keeps of it (the addresses, the tax number, the
// credit limit and the opening balance as the seed gives them; no balance: that is the journal's).
struct SeedContact {
    qint64 id;
    const char* type;  // "customer" or "vendor"
    const char* name;
    const char* company;
    const char* email;
    const char* phone;
    qint64 termID;
    bool hasTransactions;
};
struct SeedContactDetails {
    QString address;
    QString billingAddress;
    QJsonValue taxNo;
    QJsonValue maxCreditLimit;  // null: no limit
    QJsonValue openingBalance;
};
QJsonObject seedContactRecord(const SeedContact& contact, const SeedContactDetails& details);

// "Rp. 1.234.567,50".
QString rupiah(double amount);
// A quantity as the service writes it: up to 16 significant digits, no trailing zeros.
QString numberText(double value);

// The account object of the answers ({"id", "name", "number", "indent", "currency_list_id",
// "company_tax_id", "category"}), or null.
QJsonValue accountOrNull(const DemoStore& store, qint64 accountID);
// A stored account as the answers give it (see accountOrNull).
QJsonObject accountAnswer(const DemoStore& store, QJsonObject account);
// The account's "currency_list_id" and "company_tax_id", as every account object of the answers has them.
void addCurrencyAndTax(QJsonObject& account);
// The tax object of the answers, a tax group with its component taxes; {} when unknown.
QJsonObject taxJson(const DemoStore& store, qint64 taxID);
// The term object ({"id", "name", "longetivity"}), or null.
QJsonValue termOrNull(const DemoStore& store, qint64 termID);

// The eight bytes every PNG file starts with.
QByteArray pngSignature();

// A query parameter as text ("" when absent), and as an integer.
QString text(const httplib::Request& req, const char* name);
int intParam(const httplib::Request& req, const char* name, int fallback);

}  // namespace catalogue
