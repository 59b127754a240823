#include "lookup_support.h"
#include "sandbox_server.h"

#include <QDate>

#include <map>
#include <set>

// The demo company's chart of accounts: the cash and bank lists by category, the cash and bank
// overview, the expense overview flags, one account's register page by page and the account
// look-up of the pickers.
//
// Collections: "accounts" ({"id", "number", "name", "category_id", "category", "parent_id",
// "indent", "balance"}), "account_transactions" (register rows with their "account_id").

namespace {

struct Category {
    qint64 id;
    const char* name;
};

// The categories of the chart; 3 and 9 are the cash and bank and the credit-card lists.
const Category kCategories[] = {
    {1, "Account Receivable"}, {2, "Other Current Assets"}, {3, "Cash & Bank"}, {4, "Inventory"},
    {5, "Fixed Assets"}, {6, "Other Assets"}, {7, "Depreciation & Amortization"}, {8, "Account Payable"},
    {9, "Credit Card"}, {10, "Other Current Liabilities"}, {11, "Long Term Liabilities"}, {12, "Equity"},
    {13, "Income"}, {14, "Other Income"}, {15, "Cost of Sales"}, {16, "Expenses"}, {17, "Other Expense"},
};

QString categoryName(qint64 id)
{
    for (const Category& c : kCategories) {
        if (c.id == id)
            return QLatin1String(c.name);
    }
    return QString();
}

struct SeedAccount {
    qint64 id;
    const char* number;
    const char* name;
    qint64 category;
    qint64 parent;
    double balance;
};

const SeedAccount kAccounts[] = {
    {101, "1-10001", "Kas", 3, 0, 12500000},
    {102, "1-10002", "Rekening Bank", 3, 0, 63250000},
    {103, "1-10003", "Bank BCA", 3, 102, 45250000},
    {104, "1-10004", "Bank Mandiri", 3, 102, 18000000},
    {105, "1-10005", "Kas Kecil", 3, 0, 2000000},
    {111, "1-10100", "Piutang Usaha", 1, 0, 7500000},
    {112, "1-10101", "Piutang Belum Ditagih", 1, 0, 1200000},
    {121, "1-10402", "Biaya Dibayar Di Muka", 2, 0, 500000},
    {122, "1-10500", "PPN Masukan", 2, 0, 330000},
    {131, "1-10200", "Persediaan Barang", 4, 0, 25000000},
    {141, "1-10700", "Aset Tetap - Perlengkapan Kantor", 5, 0, 8000000},
    {145, "1-10800", "Investasi Jangka Panjang", 6, 0, 0},
    {151, "1-10751", "Akumulasi Penyusutan - Perlengkapan Kantor", 7, 0, 1000000},
    {161, "2-20100", "Hutang Usaha", 8, 0, 4000000},
    {162, "2-20101", "Hutang Belum Ditagih", 8, 0, 600000},
    {171, "2-20300", "Kartu Kredit BCA", 9, 0, 3150000},
    {172, "2-20301", "Kartu Kredit Mandiri", 9, 0, 850000},
    {181, "2-20500", "PPN Keluaran", 10, 0, 990000},
    {185, "2-20700", "Hutang Bank Jangka Panjang", 11, 0, 50000000},
    {191, "3-30000", "Modal Saham", 12, 0, 100000000},
    {192, "3-30100", "Laba Ditahan", 12, 0, 0},
    {201, "4-40000", "Pendapatan Jasa", 13, 0, 35000000},
    {202, "4-40100", "Penjualan Barang", 13, 0, 82000000},
    {203, "4-40200", "Diskon Penjualan", 13, 0, 1500000},
    {204, "4-40300", "Ongkos Kirim Penjualan", 13, 0, 750000},
    {211, "7-70000", "Pendapatan Bunga", 14, 0, 120000},
    {221, "5-50000", "Beban Pokok Pendapatan", 15, 0, 41000000},
    {222, "5-50300", "Ongkos Kirim Pembelian", 15, 0, 640000},
    {223, "5-50100", "Diskon Pembelian", 15, 0, 300000},
    {231, "6-60001", "Beban Iklan & Promosi", 16, 0, 2500000},
    {232, "6-60100", "Beban Gaji", 16, 0, 24000000},
    {233, "6-60200", "Beban Sewa", 16, 0, 9000000},
    {234, "6-60300", "Beban Listrik", 16, 0, 1800000},
    {235, "6-60301", "Beban Telepon & Internet", 16, 0, 900000},
    {236, "6-60400", "Beban Perlengkapan Kantor", 16, 0, 650000},
    {237, "6-60500", "Beban Transportasi", 16, 0, 1150000},
    {241, "8-80000", "Beban Bunga", 17, 0, 420000},
    {242, "8-80100", "Beban Administrasi Bank", 17, 0, 85000},
};

struct RowKind {
    qint64 typeID;
    const char* type;
    const char* prefix;
    bool debit;
};

const RowKind kRowKinds[] = {
    {2, "Receive Payment", "PAY", true},
    {4, "Expense", "EXP", false},
    {5, "Bank Deposit", "BD", true},
    {6, "Bank Transfer", "BT", false},
    {7, "Bank Withdrawal", "BW", false},
};

const char* const kPeople[] = {"Budi Santoso", "Toko Sinar Jaya", "CV Mitra Abadi", "Siti Rahma", "PT Sumber Makmur"};

void seedRegister(DemoStore& store, qint64 accountID, int rows, qint64& nextRowID)
{
    const QDate today = QDate::currentDate();
    for (int i = 0; i < rows; ++i) {
        const RowKind& kind = kRowKinds[(i + accountID) % 5];
        const double amount = 150000.0 * double((i * 7 + accountID) % 23 + 1);
        const qint64 rowID = nextRowID++;
        store.insert("account_transactions",
                     QJsonObject{
                         {"id", rowID},
                         {"account_id", accountID},
                         {"transaction_no", QStringLiteral("%1/%2").arg(QLatin1String(kind.prefix)).arg(10000 + rowID)},
                         {"memo", QStringLiteral("Transaksi %1").arg(i + 1)},
                         {"is_reconciled", i % 4 == 0},
                         {"transaction_type_id", kind.typeID},
                         {"type", QLatin1String(kind.type)},
                         // Two rows a day, the newest today.
                         {"transaction_date", today.addDays(-(i / 2)).toString("dd/MM/yyyy")},
                         {"person", QJsonObject{{"id", 300 + i % 5}, {"display_name", QLatin1String(kPeople[i % 5])}}},
                         {"debit", kind.debit ? amount : 0.0},
                         {"credit", kind.debit ? 0.0 : amount},
                         {"debit_currency_format", lookup::rupiah(kind.debit ? amount : 0.0)},
                         {"credit_currency_format", lookup::rupiah(kind.debit ? 0.0 : amount)},
                     });
    }
}

void seed(DemoStore& store)
{
    if (!store.all("accounts").isEmpty())
        return;
    for (const SeedAccount& a : kAccounts) {
        store.insert("accounts", QJsonObject{
                                     {"id", a.id},
                                     {"number", QLatin1String(a.number)},
                                     {"name", QLatin1String(a.name)},
                                     {"category_id", a.category},
                                     {"category", categoryName(a.category)},
                                     {"parent_id", a.parent},
                                     {"indent", a.parent > 0 ? 1 : 0},
                                     {"balance", a.balance},
                                 });
    }
    // Registers: enough rows in the main bank account for three pages.
    qint64 nextRowID = 5001;
    seedRegister(store, 103, 25, nextRowID);
    seedRegister(store, 101, 12, nextRowID);
    seedRegister(store, 104, 6, nextRowID);
    seedRegister(store, 171, 4, nextRowID);
    seedRegister(store, 111, 3, nextRowID);
    seedRegister(store, 161, 2, nextRowID);
}

QJsonArray accountsOrdered(const DemoStore& store)
{
    return lookup::sortedBy(store.all("accounts"), "number");
}

QJsonArray accountsOfCategory(const DemoStore& store, qint64 category)
{
    QJsonArray list;
    for (const QJsonValue& value : accountsOrdered(store)) {
        const QJsonObject account = value.toObject();
        if (account.value("category_id").toInteger() == category)
            list.append(account);
    }
    return list;
}

// An account of the cash and bank or credit-card list.
QJsonObject treeRow(const QJsonObject& account)
{
    const qint64 parent = account.value("parent_id").toInteger();
    return QJsonObject{
        {"id", account.value("id")},
        {"name", account.value("name")},
        {"number", account.value("number")},
        {"indent", account.value("indent")},
        {"category_id", account.value("category_id")},
        {"category", account.value("category")},
        {"balance", lookup::rupiah(account.value("balance").toDouble())},
        {"parent", parent > 0 ? QJsonArray{QJsonObject{{"id", parent}}} : QJsonArray()},
    };
}

// An account of the look-up.
QJsonObject lookupRow(const QJsonObject& account)
{
    return QJsonObject{
        {"id", account.value("id")},
        {"name", account.value("name")},
        {"number", account.value("number")},
        {"indent", account.value("indent")},
        {"category_id", account.value("category_id")},
        {"category", QJsonObject{{"id", account.value("category_id")}, {"name", account.value("category")}}},
    };
}

QJsonObject figure(const QString& name, qint64 count, double total)
{
    return QJsonObject{{"name", name}, {"count", count}, {"total", lookup::rupiah(total)}, {"total_value", total}};
}

// Count of register rows and sum of balances of the accounts of a category.
std::pair<qint64, double> categoryTotals(const DemoStore& store, qint64 category)
{
    std::set<qint64> ids;
    double total = 0;
    for (const QJsonValue& value : accountsOfCategory(store, category)) {
        const QJsonObject account = value.toObject();
        ids.insert(account.value("id").toInteger());
        // A parent's balance already holds its children's.
        if (account.value("parent_id").toInteger() == 0)
            total += account.value("balance").toDouble();
    }
    qint64 count = 0;
    for (const QJsonValue& row : store.all("account_transactions"))
        count += ids.count(row.toObject().value("account_id").toInteger()) ? 1 : 0;
    return {count, total};
}

// The categories an account look-up lists: a known "priority" decides, else the "type"; an
// empty set lists every account.
std::set<qint64> lookupCategories(const QString& type, const QString& priority)
{
    static const std::map<QString, std::set<qint64>> byPriority{
        {"cash-bank", {3}}, {"cash-all", {3}}, {"bank", {3}}, {"ar", {1}}, {"ap", {8}},
        {"ap_and_ar", {1, 8}}, {"cogs-expense", {15, 16, 17}}, {"cogs-product", {15}}, {"sales", {13, 14}},
        {"inventory", {4}}, {"inv", {4}}, {"fixed", {5}}, {"depreciate", {7}}, {"accumulated", {7}},
        {"credited", {9, 10}}, {"ol", {10, 11}}, {"gc", {12}},
    };
    static const std::map<QString, std::set<qint64>> byType{
        {"cash", {3}}, {"expense", {15, 16, 17}}, {"ap_and_ar", {1, 8}}, {"asset", {1, 2, 3, 4, 5, 6, 7}},
        {"stock_adjustment", {15, 16, 17}},
    };
    if (const auto it = byPriority.find(priority); it != byPriority.end())
        return it->second;
    if (const auto it = byType.find(type); it != byType.end())
        return it->second;
    return {};
}

}  // namespace

void registerAccountRoutes(SandboxServer& server)
{
    seed(server.store());

    // "v1/accounts?category_id=3" (the page flags) and "v1/accounts/?category_id=N" (one list).
    server.route("GET", R"(v1/accounts/?)", [&server](const httplib::Request& req, httplib::Response& res) {
        const qint64 category = lookup::intParam(req, "category_id", 0);
        QJsonArray rows;
        for (const QJsonValue& account : accountsOfCategory(server.store(), category))
            rows.append(treeRow(account.toObject()));
        SandboxServer::sendJson(res, QJsonObject{
                                         {"accounts", rows},
                                         {"show_overview_cashbank", true},
                                         {"show_main_balance", true},
                                     });
    });

    server.route("GET", R"(v1/overview/registers/?)", [&server](const httplib::Request& req, httplib::Response& res) {
        const bool id = lookup::indonesian(req);
        const auto [arCount, arTotal] = categoryTotals(server.store(), 1);
        const auto [apCount, apTotal] = categoryTotals(server.store(), 8);
        const auto [cashCount, cashTotal] = categoryTotals(server.store(), 3);
        const auto [cardCount, cardTotal] = categoryTotals(server.store(), 9);
        SandboxServer::sendJson(
            res, QJsonObject{{"overview",
                              QJsonObject{
                                  {"receivable_next_30_days",
                                   figure(id ? "Piutang 30 hari ke depan" : "Receivable in the next 30 days", arCount,
                                          arTotal)},
                                  {"payable_next_30_days",
                                   figure(id ? "Hutang 30 hari ke depan" : "Payable in the next 30 days", apCount, apTotal)},
                                  {"cash_balance", figure(id ? "Saldo kas" : "Cash balance", cashCount, cashTotal)},
                                  {"credit_card_balance",
                                   figure(id ? "Saldo kartu kredit" : "Credit card balance", cardCount, cardTotal)},
                              }}});
    });

    // One page of an account's register, newest first unless "order_desc" is "false".
    server.route("GET", R"(internal/accounts/(\d+)/transactions)",
                 [&server](const httplib::Request& req, httplib::Response& res) {
                     const qint64 accountID = std::stoll(req.matches[1].str());
                     const auto account = server.store().find("accounts", accountID);
                     if (!account) {
                         SandboxServer::sendJson(res, QJsonObject{{"errors", "Account not found"}}, 404);
                         return;
                     }
                     QList<QJsonObject> rows;
                     for (const QJsonValue& value : server.store().all("account_transactions")) {
                         const QJsonObject row = value.toObject();
                         if (row.value("account_id").toInteger() == accountID)
                             rows.append(row);
                     }
                     const bool descending = lookup::param(req, "order_desc") != QLatin1String("false");
                     std::stable_sort(rows.begin(), rows.end(), [descending](const QJsonObject& a, const QJsonObject& b) {
                         const QDate da = QDate::fromString(a.value("transaction_date").toString(), "dd/MM/yyyy");
                         const QDate db = QDate::fromString(b.value("transaction_date").toString(), "dd/MM/yyyy");
                         if (da != db)
                             return descending ? da > db : da < db;
                         return descending ? a.value("id").toInteger() > b.value("id").toInteger()
                                           : a.value("id").toInteger() < b.value("id").toInteger();
                     });
                     QJsonArray ordered;
                     for (const QJsonObject& row : rows)
                         ordered.append(row);
                     const QJsonObject page =
                         DemoStore::page(ordered, int(lookup::intParam(req, "page", 1)),
                                         int(lookup::intParam(req, "page_size", 10)), "transactions");
                     SandboxServer::sendJson(
                         res, QJsonObject{{"accounts", QJsonObject{
                                                           {"transactions", page.value("transactions")},
                                                           {"number", account->value("number")},
                                                           {"name", account->value("name")},
                                                           {"balance_string",
                                                            lookup::rupiah(account->value("balance").toDouble())},
                                                           {"total_pages", page.value("total_pages")},
                                                           {"current_page", page.value("current_page")},
                                                       }}});
                 });

    server.route("GET", R"(internal/select2_resources/get_account)",
                 [&server](const httplib::Request& req, httplib::Response& res) {
                     const std::set<qint64> categories =
                         lookupCategories(lookup::param(req, "type"), lookup::param(req, "priority"));
                     const QString keyword = lookup::param(req, "q");
                     QJsonArray rows;
                     for (const QJsonValue& value : accountsOrdered(server.store())) {
                         const QJsonObject account = value.toObject();
                         if (!categories.empty() && !categories.count(account.value("category_id").toInteger()))
                             continue;
                         if (lookup::matches(account, keyword, {"name", "number"}))
                             rows.append(lookupRow(account));
                     }
                     SandboxServer::sendJson(res, DemoStore::page(rows, int(lookup::intParam(req, "page", 1)),
                                                                  int(lookup::intParam(req, "size", 10)), "data"));
                 });
}
