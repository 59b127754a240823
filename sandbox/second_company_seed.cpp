#include "catalogue_seed.h"
#include "sandbox_server.h"

#include <QDate>
#include <QJsonArray>

// The books of CV Lekora Jasa, the demo account's second company: a small service business with
// the chart of the first company and a few contacts, products and documents of its own, consistent
// with what its company record says it has done (sales with shipping, line discounts and a
// deposit; purchases with line discounts and a discount).
//
// Its records take ids below the first id the store hands out, so that seeding it changes no id
// the first company's saves get.

namespace {

constexpr qint64 kSecondCompany = 12;

// The collections that make up a company's chart and settings rather than its history.
void copyChart(DemoStore& store)
{
    store.copyFromHome({"accounts", "account_balances", "taxes", "units", "terms", "tags", "product_categories",
                        "warehouses", "report_cash_flow_layouts"});
    // A chart without the first company's opening balances: the balances are its own documents'.
    for (const QJsonValue& balance : store.all("account_balances"))
        store.update("account_balances", balance["id"].toInteger(), QJsonObject{{"balance", 0}});
}

QString daysFromToday(int days)
{
    return QDate::currentDate().addDays(days).toString("dd/MM/yyyy");
}

void seedContacts(DemoStore& store)
{
    const catalogue::SeedContact contacts[] = {
        {401, "customer", "PT Arsitek Nusantara", "PT Arsitek Nusantara", "finance@arsitek.test", "022-555-0401", 3, true},
        {402, "customer", "Klinik Sehat Sentosa", "Klinik Sehat Sentosa", "admin@kliniksehat.test", "022-555-0402", 2, true},
        {403, "vendor", "CV Tinta Prima", "CV Tinta Prima", "order@tintaprima.test", "022-555-0403", 3, true},
    };
    for (const catalogue::SeedContact& c : contacts) {
        const QString address = QString("Jl. Melati %1, Bandung").arg(c.id);
        store.insert("persons", catalogue::seedContactRecord(c, {address, address, QJsonValue::Null, QJsonValue::Null,
                                                                 QJsonValue::Null}));
    }
}

struct Product {
    qint64 id;
    const char* name;
    const char* code;
    double buy;
    double sell;
    bool bought;
};

void seedProducts(DemoStore& store)
{
    constexpr qint64 kHour = 5;
    const Product products[] = {
        {41, "Konsultasi Desain Interior", "KD-041", 0, 350000, false},
        {42, "Perawatan Gedung Bulanan", "PG-042", 0, 1500000, false},
        {43, "Tinta Printer Plotter", "TP-043", 250000, 0, true},
    };
    for (const Product& p : products) {
        store.insert("products", QJsonObject{
                                     {"id", p.id},
                                     {"name", p.name},
                                     {"code", p.code},
                                     {"description", p.name},
                                     {"unit_id", kHour},
                                     {"buy_price", p.buy},
                                     {"sell_price", p.sell},
                                     {"is_sold", !p.bought},
                                     {"is_bought", p.bought},
                                     {"track_inventory", false},
                                     {"archive", false},
                                     {"category_ids", QJsonArray{4}},
                                     {"buy_tax_id", 0},
                                     {"sell_tax_id", p.bought ? 0 : 1},
                                     {"buy_account_id", p.bought ? catalogue::kAccountCostOfGoods : 0},
                                     {"sell_account_id", p.bought ? 0 : catalogue::kAccountServices},
                                     {"inventory_asset_account_id", 0},
                                     {"is_bundle", false},
                                     {"bundle_items", QJsonArray()},
                                     {"bundle_costs", QJsonArray()},
                                     {"image_file", QJsonValue::Null},
                                     {"has_sales", !p.bought},
                                     {"has_purchase", p.bought},
                                     {"closed_book", false},
                                 });
    }
}

QJsonObject line(qint64 product, double quantity, double rate, double discount, qint64 tax)
{
    return QJsonObject{{"product_id", product}, {"quantity", quantity}, {"rate", rate}, {"discount", discount},
                       {"unit_id", 0},          {"line_tax_id", tax > 0 ? QJsonValue(tax) : QJsonValue(QJsonValue::Null)}};
}

void seedDocuments(DemoStore& store)
{
    constexpr qint64 kCash = 1;
    // Bank Mandiri: Rekening Bank, above it, holds sub-accounts and takes no postings of its own.
    constexpr qint64 kBank = 104;
    // A design job with shipping of the drawings, a line discount and a deposit paid into the bank.
    seedDocument(store, 901, 1,
                 QJsonObject{{"person_id", 401}, {"transaction_no", "INV/00001"}, {"transaction_date", daysFromToday(-12)},
                             {"due_date", daysFromToday(18)}, {"term_id", 3},
                             {"transaction_lines_attributes", QJsonArray{line(41, 8, 350000, 10, 1)}},
                             {"shipping_price", 50000}, {"deposit", 500000}, {"deposit_to_id", kBank},
                             {"memo", "Desain lobi kantor"}});
    seedDocument(store, 902, 1,
                 QJsonObject{{"person_id", 402}, {"transaction_no", "INV/00002"}, {"transaction_date", daysFromToday(-4)},
                             {"due_date", daysFromToday(11)}, {"term_id", 2},
                             {"transaction_lines_attributes", QJsonArray{line(42, 1, 1500000, 0, 1)}},
                             {"memo", "Perawatan gedung bulan ini"}});
    seedDocument(store, 903, 2,
                 QJsonObject{{"person_id", 402}, {"transaction_no", "RP/00001"}, {"transaction_date", daysFromToday(-1)},
                             {"deposit_to_id", kCash}, {"payment_method_id", 1},
                             {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 902}, {"amount", 600000}}}}});
    seedDocument(store, 904, 9,
                 QJsonObject{{"person_id", 403}, {"transaction_no", "PI/00001"}, {"transaction_date", daysFromToday(-6)},
                             {"due_date", daysFromToday(24)}, {"term_id", 3},
                             {"transaction_lines_attributes", QJsonArray{line(43, 4, 250000, 5, 0)}},
                             {"discount_type_name", "percent"}, {"discount_unit", 10}});
    // Office supplies of today, paid in cash: this month's expense card has something to show.
    constexpr qint64 kOfficeSupplies = 236;
    seedDocument(store, 905, 4,
                 QJsonObject{{"person_id", 403}, {"transaction_no", "EXP/00001"}, {"transaction_date", daysFromToday(0)},
                             {"refund_from_id", kCash},
                             {"transaction_account_lines_attributes",
                              QJsonArray{QJsonObject{{"account_id", kOfficeSupplies}, {"debit", 425000},
                                                     {"description", "Kertas dan tinta printer"}}}}});
}

}  // namespace

void seedSecondCompany(SandboxServer& server)
{
    DemoStore& store = server.store();
    const DemoStore::CompanyScope scope(store, kSecondCompany);
    if (store.find("persons", 401))
        return;
    copyChart(store);
    store.keepAsNewBooks();
    seedContacts(store);
    seedProducts(store);
    seedDocuments(store);
}
