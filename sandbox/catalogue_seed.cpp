/*
 * Fills a DemoStore with a small fixed catalogue, and turns its stored records and the request's
 * parameters into the values that answers are built from. seedCatalogue runs the seeders in order:
 * the plain lists first, then the products and contacts that point at them by fixed id. The short
 * lists are checked record by record, while products and contacts are each guarded by one id that
 * stands for the whole set. The helpers after it read the same collections back, replacing ids
 * with the records they name and giving null or an empty object where there is none. The ids
 * written here are therefore a contract between the seeders: renumbering a unit, tax, account,
 * term, category or warehouse means changing the rows that refer to it.
 */
#include "catalogue_seed.h"

#include "books.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>

// Stored forms (collections of the DemoStore):
// - "units", "tags", "product_categories", "warehouses": as the service sends them.
// - "accounts": {"id", "name", "number", "category": {"id", "name"}, "lookup_kinds": ["type/priority", ...]}.
// - "taxes": {"id", "name", "rate", "compound", "children_ids": [...]}.
// - "terms": {"id", "name", "longetivity"}.
// - "products": {"id", "name", "code", "description", "unit_id", "buy_price", "sell_price",
//   "is_sold", "is_bought", "track_inventory", "archive", "category_ids", "buy_tax_id",
//   "sell_tax_id", "buy_account_id", "sell_account_id", "inventory_asset_account_id",
//   "is_bundle", "bundle_items": [{"id", "product_id", "quantity"}], "bundle_costs":
//   [{"id", "account_id", "amount"}], "opening_stock": {"<warehouse id>": quantity} (what the
//   company held when it started keeping its books here) and "opening_price" (what a unit of it was
//   worth then), "image_file", "has_sales", "has_purchase", "closed_book"}; "product_images": {"id"
//   (the product's), "png" (base64)}. What a product holds now is the stock books' (stock.h).
// - "persons": {"id", "people_type", the contact's texts, "term_id",
//   "ar_account_id", "ap_account_id", "disable_max_credit_limit", "max_credit_limit",
//   "opening_balance", "archive"}. A product's and a contact's register are the stored documents
//   that hold them (catalogue_routes.cpp, contact_routes.cpp).

namespace catalogue {

namespace {

// A 1 x 1 picture for the seeded products that have one.
const char* const kTinyPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";

// Inserts a record only if its collection has none with the same id. A record already there is
// left as it stands, so a seeded record that was edited keeps its edits on a later run, and a
// value changed in this code does not reach a store that already has that id. Two seed rows with
// the same id would keep the first and drop the second without a sign.
void insertOnce(DemoStore& store, const QString& collection, const QJsonObject& object)
{
    if (!store.find(collection, object.value("id").toInteger()))
        store.insert(collection, object);
}

// A unit's id is its place in the list, from Pcs = 1 to Lusin = 6, and the product rows use these
// numbers: Buku Tulis has unit 6, Lusin, and the two services have unit 5, Jam. New names belong
// at the end, because one put in the middle would move every unit after it to another id.
void seedUnits(DemoStore& store)
{
    const char* names[] = {"Pcs", "Box", "Kg", "Liter", "Jam", "Lusin"};
    qint64 id = 0;
    for (const char* name : names)
        insertOnce(store, "units", QJsonObject{{"id", ++id}, {"name", name}});
}

// Three accounts have literal ids, 1, 2 and 10, and the others use the kAccount constants that
// products and contacts also refer to. The constants must stay clear of those three numbers and of
// each other, or insertOnce would skip the later row.
void seedAccounts(DemoStore& store)
{
    // One line of the chart, filled by position. The category is stored inside each account as an
    // id and a name, so rows that share a category must repeat the same pair, as 3 and "Kas &
    // Bank" do for the first two.
    struct Row {
        qint64 id;
        const char* name;
        const char* number;
        qint64 categoryID;
        const char* category;
        QStringList kinds;
    };
    // An account can answer to several lookups, so each row carries a list of them: Kas is found
    // under "cash/cash-bank", "cash/cash-all" and "asset/all", while Rekening Bank shares the
    // first and the last of these and has "cash/bank" of its own.
    const Row rows[] = {
        {1, "Kas", "1-10001", 3, "Kas & Bank", {"cash/cash-bank", "cash/cash-all", "asset/all"}},
        {2, "Rekening Bank", "1-10002", 3, "Kas & Bank", {"cash/cash-bank", "cash/bank", "asset/all"}},
        {kAccountReceivable, "Piutang Usaha", "1-10100", 1, "Akun Piutang", {"ap_and_ar/ar", "ap_and_ar/ap_and_ar"}},
        {kAccountInventory, "Persediaan Barang", "1-10200", 4, "Persediaan", {"expense/inventory", "asset/inv"}},
        {kAccountPayable, "Hutang Usaha", "2-20100", 8, "Akun Hutang", {"ap_and_ar/ap", "ap_and_ar/ap_and_ar"}},
        {kAccountSales, "Pendapatan Penjualan", "4-40000", 13, "Pendapatan", {"expense/sales", "account/sales"}},
        {kAccountServices, "Pendapatan Jasa", "4-40100", 13, "Pendapatan", {"expense/sales", "account/sales"}},
        {kAccountCostOfGoods, "Beban Pokok Pendapatan", "5-50000", 15, "Harga Pokok Penjualan",
         {"expense/cogs-product", "expense/cogs-expense"}},
        {kAccountShipping, "Biaya Pengiriman", "6-60100", 16, "Beban", {"expense/cogs-expense", "account/cogs-expense"}},
        {10, "Biaya Listrik", "6-60200", 16, "Beban", {"expense/cogs-expense"}},
    };
    for (const Row& row : rows) {
        insertOnce(store, "accounts",
                   QJsonObject{{"id", row.id},
                               {"name", row.name},
                               {"number", row.number},
                               {"category", QJsonObject{{"id", row.categoryID}, {"name", row.category}}},
                               {"lookup_kinds", QJsonArray::fromStringList(row.kinds)}});
    }
}

// The group with id 4 names its components by id, so taxes 1 and 3 have to exist for taxJson to
// expand it. Its rate of 22.1 is written by hand and not worked out from the components: a change
// to the rate of PPN or PB1 needs a new figure here too. On a price of 100000, PPN is 11000 and
// PB1 is 10 % of 111000, 11100, together 22100.
void seedTaxes(DemoStore& store)
{
    insertOnce(store, "taxes", QJsonObject{{"id", 1}, {"name", "PPN"}, {"rate", 11}, {"compound", false}});
    insertOnce(store, "taxes", QJsonObject{{"id", 2}, {"name", "PPh 23"}, {"rate", 2}, {"compound", false}});
    // PB1 is taken on the price with what the taxes before it on the line added; alone, on the price.
    insertOnce(store, "taxes", QJsonObject{{"id", 3}, {"name", "PB1"}, {"rate", 10}, {"compound", true}});
    // The group charges its components, PB1 on top of the price with PPN: 11 % + 10 % of 111 % =
    // 22.1 %, the rate it is named by (and the one taken out of a price that includes it).
    insertOnce(store, "taxes", QJsonObject{{"id", 4},
                                           {"name", "PPN + PB1"},
                                           {"rate", 22.1},
                                           {"compound", true},
                                           {"children_ids", QJsonArray{1, 3}}});
}

// Tags and product categories are numbered by their place in the list, so new names go at the end.
// The product rows use the category numbers: Paket Sarapan has {5, 1}, which is Paket and Minuman.
void seedTaggings(DemoStore& store)
{
    qint64 id = 0;
    for (const char* name : {"Promo", "Online", "Grosir", "Jakarta", "Bandung"})
        insertOnce(store, "tags", QJsonObject{{"id", ++id}, {"name", name}});
    // The two collections have separate ids, so the count starts again; without this Minuman would
    // get id 6 and the category numbers in the product rows would point at nothing.
    id = 0;
    for (const char* name : {"Minuman", "Makanan Ringan", "Alat Tulis", "Jasa", "Paket"})
        insertOnce(store, "product_categories", QJsonObject{{"id", ++id}, {"name", name}});
}

// The ids 1 and 2 come back as the text keys "1" and "2" in each product's opening stock, since
// JSON keys are strings. Kopi Arabika with {"1": 26, "2": 12} opens with 26 in Gudang Utama and 12
// in Toko Bandung.
void seedWarehouses(DemoStore& store)
{
    insertOnce(store, "warehouses", QJsonObject{{"id", 1},
                                                {"name", "Gudang Utama"},
                                                {"code", "GU-01"},
                                                {"address", "Jl. Industri 5, Bekasi"},
                                                {"description", "Gudang pusat"}});
    insertOnce(store, "warehouses", QJsonObject{{"id", 2},
                                                {"name", "Toko Bandung"},
                                                {"code", "TB-02"},
                                                {"address", "Jl. Braga 10, Bandung"},
                                                {"description", "Stok toko cabang"}});
}

// Contacts refer to a term by its id, not by its length: contact 201 has term 3, which is Net 30.
// The length is 0 for Cash on Delivery and otherwise the number in the name.
void seedTerms(DemoStore& store)
{
    insertOnce(store, "terms", QJsonObject{{"id", 1}, {"name", "Cash on Delivery"}, {"longetivity", 0}});
    insertOnce(store, "terms", QJsonObject{{"id", 2}, {"name", "Net 15"}, {"longetivity", 15}});
    insertOnce(store, "terms", QJsonObject{{"id", 3}, {"name", "Net 30"}, {"longetivity", 30}});
    insertOnce(store, "terms", QJsonObject{{"id", 4}, {"name", "Net 60"}, {"longetivity", 60}});
}

// One product row, filled by position. The fields with defaults come last so that a plain row can
// stop after its opening stock, but a row that sets a late field must spell out those before it:
// Minyak Goreng gives 0, 0, true only to reach archive. A tax of 0 means none, as no seeded tax
// has that id.
struct SeedProduct {
    qint64 id;
    const char* name;
    const char* code;
    qint64 unitID;
    double buy;
    double sell;
    bool tracked;
    QJsonArray categories;
    QJsonObject opening;
    qint64 buyTax = 0;
    qint64 sellTax = 0;
    bool isBought = true;
    bool archive = false;
    bool hasTransactions = false;
    bool image = false;
};

// Builds the stored form of a product and derives its accounts from two flags. A tracked and
// bought product such as Kopi gets the cost of goods, sales and inventory accounts. Jasa Instalasi
// is neither, so its buying and inventory accounts are 0 and its sales go to the services account.
// The opening price is the buying price, and a product that is not bought never gets has_purchase.
// Each product starts here as a plain one with empty bundle lists.
QJsonObject productObject(const SeedProduct& p)
{
    return QJsonObject{
        {"id", p.id},
        {"name", p.name},
        {"code", p.code},
        {"description", QString("%1, stok demo").arg(p.name)},
        {"unit_id", p.unitID},
        {"buy_price", p.buy},
        {"sell_price", p.sell},
        {"is_sold", true},
        {"is_bought", p.isBought},
        {"track_inventory", p.tracked},
        {"archive", p.archive},
        {"category_ids", p.categories},
        {"buy_tax_id", p.buyTax},
        {"sell_tax_id", p.sellTax},
        {"buy_account_id", p.isBought ? kAccountCostOfGoods : 0},
        {"sell_account_id", p.tracked || p.isBought ? kAccountSales : kAccountServices},
        {"inventory_asset_account_id", p.tracked ? kAccountInventory : 0},
        {"is_bundle", false},
        {"bundle_items", QJsonArray()},
        {"bundle_costs", QJsonArray()},
        {"opening_stock", p.opening},
        {"opening_price", p.buy},
        {"image_file", p.image ? QJsonValue("image.png") : QJsonValue(QJsonValue::Null)},
        {"has_sales", p.hasTransactions},
        {"has_purchase", p.hasTransactions && p.isBought},
        {"closed_book", false},
    };
}

// Opening quantities need not be whole or positive: Gula Pasir opens with 60.5 in the second
// warehouse and Pulpen with -2. A change to an opening figure shifts what the seeded documents
// leave in that warehouse by the same amount.
void seedProducts(DemoStore& store)
{
    // Product 1 stands for the whole set: if it is there, nothing below runs, so a row added to
    // the table does not reach a store that was seeded before. The plain inserts and updates that
    // follow rely on this check, as they make none of their own.
    if (store.find("products", 1))
        return;
    // The opening stock of each warehouse. The seeded documents leave in Gudang Utama 40 Kopi, 100
    // Teh, 250 Keripik, 166 Cokelat, 20 Buku, no Pulpen, 5 Minyak and 150 Gula (Toko Bandung keeps
    // its opening stock).
    const SeedProduct products[] = {
        {1, "Kopi Arabika 250g", "KP-001", 1, 45000, 65000, true, {1}, {{"1", 26}, {"2", 12}}, 1, 1, true, false, true, true},
        {2, "Teh Hijau Celup", "TH-002", 2, 12000, 18500, true, {1}, {{"1", 110}, {"2", 35}}},
        {3, "Keripik Singkong Pedas", "KS-003", 1, 8000, 12000, true, {2}, {{"1", 272}, {"2", 80}}, 0, 1, true, false, true},
        {4, "Cokelat Batang 100g", "CB-004", 1, 15000, 22000, true, {2}, {{"1", 60}, {"2", 0}}},
        {5, "Buku Tulis A5", "BT-005", 6, 30000, 42000, true, {3}, {{"1", 36}, {"2", 4}}},
        {6, "Pulpen Gel Hitam", "PG-006", 2, 25000, 36000, true, {3}, {{"1", 18}, {"2", -2}}},
        {7, "Jasa Pengiriman Kota", "JP-007", 5, 0, 25000, false, {4}, {}, 0, 0, false},
        {8, "Jasa Instalasi", "JI-008", 5, 0, 150000, false, {4}, {}, 0, 1, false},
        {9, "Minyak Goreng 2L", "MG-009", 4, 28000, 34000, true, {}, {{"1", 5}, {"2", 0}}, 0, 0, true, true},
        {10, "Gula Pasir 1kg", "GP-010", 3, 13000, 16500, true, {}, {{"1", 103}, {"2", 60.5}}, 1, 4, true, false, true},
        {11, "Paket Sarapan", "PS-011", 1, 0, 95000, false, {5, 1}, {}, 0, 1, false, false, false, true},
        {12, "Paket Alat Tulis Sekolah", "PA-012", 1, 0, 85000, false, {5, 3}, {}, 0, 0, false},
    };
    // The rows have to be stored before the updates below, which turn products 11 and 12, written
    // as plain products by productObject, into bundles.
    for (const SeedProduct& product : products)
        store.insert("products", productObject(product));

    // The two bundles: their component products and the costs they carry.
    store.update("products", 11,
                 QJsonObject{{"is_bundle", true},
                             {"bundle_items", QJsonArray{QJsonObject{{"id", 1101}, {"product_id", 1}, {"quantity", 1}},
                                                         QJsonObject{{"id", 1102}, {"product_id", 3}, {"quantity", 2}}}},
                             {"bundle_costs", QJsonArray{QJsonObject{{"id", 1103}, {"account_id", kAccountShipping}, {"amount", 5000}}}}});
    // Line ids are the product's id times 100 plus a running number, shared by items and costs:
    // 1101 and 1102 are items of product 11 and 1103 its cost, while 1201 and 1202 belong to 12.
    // At their buying prices the parts of this bundle come to 30000 + 25000 = 55000 against a
    // selling price of 85000; those of product 11 come to 45000 + 2 x 8000 + 5000 = 66000 against
    // 95000.
    store.update("products", 12,
                 QJsonObject{{"is_bundle", true},
                             {"bundle_items", QJsonArray{QJsonObject{{"id", 1201}, {"product_id", 5}, {"quantity", 1}},
                                                         QJsonObject{{"id", 1202}, {"product_id", 6}, {"quantity", 1}}}}});

    // These must be the ids of the rows whose image flag is set. The flag only writes a file name
    // into the product, and the picture itself is kept under the product's id in this separate
    // collection, so the two have to be changed together.
    for (const qint64 id : {1, 11})
        store.insert("product_images", QJsonObject{{"id", id}, {"png", kTinyPng}});

}

// Contacts start at id 201, and the number is also worked into both addresses, so each contact has
// texts of its own: 201 lives at "Jl. Contoh 201, Jakarta".
void seedPersons(DemoStore& store)
{
    // Contact 201 stands for the whole set in the same way as product 1 does for the products, and
    // the loop below inserts without looking for an existing id.
    if (store.find("persons", 201))
        return;
    const SeedContact persons[] = {
        {201, "customer", "Budi Santoso", "Toko Budi", "budi@pelanggan.test", "0812-1111-2222", 3, true},
        {202, "customer", "Siti Rahma", "Warung Siti", "siti@pelanggan.test", "0813-2222-3333", 2, false},
        {203, "customer", "PT Maju Jaya", "PT Maju Jaya", "keuangan@majujaya.test", "021-555-0303", 4, true},
        {204, "customer", "Andi Wijaya", "", "", "", 1, false},
        {205, "vendor", "CV Sumber Kopi", "CV Sumber Kopi", "order@sumberkopi.test", "022-555-0404", 3, true},
        {206, "vendor", "PT Kertas Nusantara", "PT Kertas Nusantara", "sales@kertas.test", "021-555-0505", 4, false},
        {207, "vendor", "UD Gula Manis", "UD Gula Manis", "", "0815-5555-6666", 2, false},
        // Enough customers and vendors for the contact lists to page (ten a page).
        {208, "customer", "Agus Prasetyo", "Kedai Agus", "agus@pelanggan.test", "0812-3000-0208", 3, true},
        {209, "customer", "Bayu Nugroho", "", "bayu@pelanggan.test", "0812-3000-0209", 2, false},
        {210, "customer", "Citra Lestari", "Salon Citra", "citra@pelanggan.test", "0812-3000-0210", 3, false},
        {211, "customer", "Dewi Anggraini", "Butik Dewi", "dewi@pelanggan.test", "0812-3000-0211", 1, false},
        {212, "customer", "Eko Saputra", "Bengkel Eko", "eko@pelanggan.test", "0812-3000-0212", 4, false},
        {213, "customer", "Fitri Handayani", "", "fitri@pelanggan.test", "0812-3000-0213", 2, false},
        {214, "customer", "Gilang Ramdani", "Gilang Catering", "gilang@pelanggan.test", "0812-3000-0214", 3, false},
        {215, "customer", "Hana Kurniawati", "Toko Hana", "hana@pelanggan.test", "0812-3000-0215", 2, false},
        {216, "customer", "Indah Pertiwi", "Florist Indah", "indah@pelanggan.test", "0812-3000-0216", 3, false},
        {217, "customer", "Joko Susilo", "", "", "0812-3000-0217", 1, false},
        {218, "customer", "Kartika Sari", "Kartika Bakery", "kartika@pelanggan.test", "0812-3000-0218", 3, false},
        {219, "customer", "Lukas Hakim", "Apotek Lukas", "lukas@pelanggan.test", "0812-3000-0219", 4, false},
        {220, "customer", "Wulan Puspita", "", "wulan@pelanggan.test", "0812-3000-0220", 2, false},
        {221, "customer", "Nadia Putri", "Kafe Nadia", "nadia@pelanggan.test", "0812-3000-0221", 3, false},
        {222, "customer", "Oscar Wibowo", "PT Wibowo Sejahtera", "oscar@pelanggan.test", "021-555-0222", 4, false},
        {223, "customer", "Rudi Hartono", "Rudi Motor", "rudi@pelanggan.test", "0812-3000-0223", 2, false},
        {224, "customer", "Yuni Astuti", "", "yuni@pelanggan.test", "0812-3000-0224", 1, false},
        {225, "vendor", "Sentosa Bahan Baku", "CV Sentosa Bahan Baku", "order@bahanbaku.test", "022-555-0225", 3, true},
        {226, "vendor", "Mitra Plastik Jaya", "CV Mitra Plastik Jaya", "sales@mitraplastik.test", "031-555-0226", 4, false},
        {227, "vendor", "Koperasi Tani Subur", "Koperasi Tani Subur", "", "0274-555-0227", 2, false},
        {228, "vendor", "Listrik Terang Abadi", "CV Listrik Terang Abadi", "tagihan@listrik.test", "021-555-0228", 4, false},
        {229, "vendor", "Logistik Cepat Nusantara", "CV Logistik Cepat", "cs@logistikcepat.test", "021-555-0229", 3, false},
        {230, "vendor", "Toko Alat Tulis Sinar", "Toko Sinar", "sinar@alattulis.test", "0812-3000-0230", 2, false},
        {231, "vendor", "UD Susu Segar", "UD Susu Segar", "order@sususegar.test", "0813-3000-0231", 2, false},
        {232, "vendor", "Warung Sayur Bu Tini", "", "", "0857-3000-0232", 1, false},
    };
    for (const SeedContact& person : persons) {
        // Only contact 203 has figures in the last two details, which covers the case of a
        // customer with a credit limit. The others pass null for both, and seedContactRecord reads
        // a null limit as no limit. The tax number goes by another rule: it is given to the
        // contacts that have transactions.
        const bool limited = person.id == 203;
        store.insert("persons",
                     seedContactRecord(person, {QString("Jl. Contoh %1, Jakarta").arg(person.id),
                                                QString("Jl. Tagihan %1, Jakarta").arg(person.id),
                                                person.hasTransactions ? QJsonValue("01.234.567.8-901.000")
                                                                       : QJsonValue(QJsonValue::Null),
                                                limited ? QJsonValue(10000000) : QJsonValue(QJsonValue::Null),
                                                limited ? QJsonValue(2500000) : QJsonValue(QJsonValue::Null)}));
    }
}

}  // namespace

// Builds the stored form of a contact from its row and its details. Customers and vendors alike
// get both the receivable and the payable account. Whether the limit is switched off is derived
// from the limit itself, so the two cannot disagree: null gives disable_max_credit_limit true, and
// any number, 0 included, gives false.
QJsonObject seedContactRecord(const SeedContact& contact, const SeedContactDetails& details)
{
    return QJsonObject{
        {"id", contact.id},
        {"people_type", contact.type},
        {"display_name", contact.name},
        {"associate_company", contact.company},
        {"address", details.address},
        {"billing_address", details.billingAddress},
        {"tax_no", details.taxNo},
        {"email", contact.email},
        {"phone", contact.phone},
        {"dodive", QJsonValue::Null},
        {"fax", QJsonValue::Null},
        {"term_id", contact.termID},
        {"ar_account_id", kAccountReceivable},
        {"ap_account_id", kAccountPayable},
        {"disable_max_credit_limit", details.maxCreditLimit.isNull()},
        {"max_credit_limit", details.maxCreditLimit},
        {"opening_balance", details.openingBalance},
        {"archive", false},
        {"has_transactions", contact.hasTransactions},
    };
}

// Can be run again on a seeded store, where the checks in the seeders keep existing records from
// being inserted twice. Products and contacts are stored with bare ids that are not looked up at
// that point, so a wrong id shows only when a record is read back; the lists they refer to are
// filled before them.
void seedCatalogue(DemoStore& store)
{
    seedUnits(store);
    seedAccounts(store);
    seedTaxes(store);
    seedTaggings(store);
    seedWarehouses(store);
    seedTerms(store);
    seedProducts(store);
    seedPersons(store);
}

// Passes the amount on to the books, so that money texts made through the catalogue and through
// the books come out the same.
QString rupiah(double amount)
{
    return books::rupiah(amount);
}

QString numberText(double value)
{
    return QString::number(value, 'g', 16);
}

// An id with no account gives null. That includes 0, which productObject stores where a product
// has no buying or inventory account.
QJsonValue accountOrNull(const DemoStore& store, qint64 accountID)
{
    const auto account = store.find("accounts", accountID);
    if (!account)
        return QJsonValue::Null;
    return accountAnswer(store, *account);
}

// Takes the account by value, so the changes below are made to a copy and the stored record keeps
// its lookup_kinds, which the account lookups need.
QJsonObject accountAnswer(const DemoStore& store, QJsonObject account)
{
    account.remove("lookup_kinds");
    // Its depth in the chart, as the cash and bank tree keeps it (a sub-account 1).
    const auto tree = store.find("account_balances", account.value("id").toInteger());
    // The depth is held in another collection under the same account id. An account without a
    // record there counts as top level, 0.
    account.insert("indent", tree ? tree->value("indent").toInteger() : 0);
    addCurrencyAndTax(account);
    return account;
}

// Adds only the keys that are absent, so a record that already carries a currency or tax keeps it,
// and a second call changes nothing.
void addCurrencyAndTax(QJsonObject& account)
{
    // The books keep every account in the company's own currency and tie none to a tax: the
    // service sends null for both then.
    if (!account.contains("currency_list_id"))
        account.insert("currency_list_id", QJsonValue::Null);
    if (!account.contains("company_tax_id"))
        account.insert("company_tax_id", QJsonValue::Null);
}

// Expands a tax with its components, each through this same function. Tax 4 comes out with PPN and
// PB1 as full objects in children, in the stored order, and each of those has an empty list. An
// unknown id gives an empty object, also when it is a component, so callers have to expect an
// object without an id.
QJsonObject taxJson(const DemoStore& store, qint64 taxID)
{
    const auto tax = store.find("taxes", taxID);
    if (!tax)
        return QJsonObject();
    QJsonArray children;
    for (const QJsonValue& childID : tax->value("children_ids").toArray()) {
        // A tax that lists itself is left out, as it would expand without end. The check sees only
        // the tax at hand, so children_ids must not lead back to a tax by way of another one.
        if (childID.toInteger() != taxID)
            children.append(taxJson(store, childID.toInteger()));
    }
    return QJsonObject{
        {"id", tax->value("id")},
        {"name", tax->value("name")},
        {"rate", tax->value("rate")},
        {"compound", tax->value("compound").toBool()},
        {"children", children},
    };
}

// Gives the whole stored term, not just its id, or null if there is no such term. Both branches
// are wrapped in QJsonValue because the conditional needs one common type.
QJsonValue termOrNull(const DemoStore& store, qint64 termID)
{
    const auto term = store.find("terms", termID);
    return term ? QJsonValue(*term) : QJsonValue(QJsonValue::Null);
}

// The eight bytes that open every PNG file, for comparing with the start of a picture's data. They
// have to stay exactly as they are, the carriage return and both line feeds included.
QByteArray pngSignature()
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8);
}

// An absent parameter gives an empty string, so a caller cannot tell it from one sent empty. The
// bytes are read as UTF-8.
QString text(const httplib::Request& req, const char* name)
{
    return QString::fromStdString(req.get_param_value(name));
}

// Returns the fallback if the parameter is absent, empty, not a whole decimal number or too large
// for an int: "25" gives 25, while "2.5" and "abc" give the fallback. The range is not checked, so
// "-3" comes back as -3 and the caller has to apply its own bounds.
int intParam(const httplib::Request& req, const char* name, int fallback)
{
    // toInt returns 0 on failure, so this flag is what tells a real "0" from a text that could not
    // be read.
    bool ok = false;
    const int value = text(req, name).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace catalogue
