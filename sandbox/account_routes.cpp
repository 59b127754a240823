#include "books.h"
#include "catalogue_seed.h"
#include "journal_store.h"
#include "lookup_support.h"
#include "request_reading.h"
#include "sandbox_server.h"

#include <QDate>
#include <QStringList>

#include <cmath>

// The demo company's chart of accounts: the cash and bank lists by category, the cash and bank
// overview, one account's register page by page. The account look-up of the pickers lives with
// the catalogue routes, on the same chart.
//
// Collections: "accounts" (the chart, shared with the catalogue: {"id", "name", "number",
// "category": {"id", "name"}, "lookup_kinds"}), "account_balances" ({"id" (the account's),
// "parent_id", "indent"}). Every balance and register row is read from the journal
// (journal_store.h): the opening balances are the seed's journal entry JE/00001. The client asks
// a register and the accounts' balances for no date, so both read every stored document, one
// dated after today too: a register's balance is what its rows add up to, as a contact's is.

namespace {

struct SeedAccount {
    qint64 id;
    const char* number;
    const char* name;
    qint64 category;
    const char* categoryName;
    qint64 parent;
    QStringList kinds;  // the look-ups that list it: "type/priority"
};

// The chart, the catalogue's accounts (1 to 10) included, as the catalogue seeds them: each
// account is stored once, whichever seed runs first. Category 3 is cash and bank, 9 credit card.
const SeedAccount kAccounts[] = {
    {1, "1-10001", "Kas", 3, "Kas & Bank", 0, {"cash/cash-bank", "cash/cash-all", "asset/all"}},
    {2, "1-10002", "Rekening Bank", 3, "Kas & Bank", 0, {"cash/cash-bank", "cash/bank", "asset/all"}},
    {103, "1-10003", "Bank BCA", 3, "Kas & Bank", 2, {"cash/cash-bank", "cash/bank", "asset/all"}},
    {104, "1-10004", "Bank Mandiri", 3, "Kas & Bank", 2, {"cash/cash-bank", "cash/bank", "asset/all"}},
    {105, "1-10005", "Kas Kecil", 3, "Kas & Bank", 0, {"cash/cash-bank", "cash/cash-all", "asset/all"}},
    {3, "1-10100", "Piutang Usaha", 1, "Akun Piutang", 0, {"ap_and_ar/ar", "ap_and_ar/ap_and_ar"}},
    {121, "1-10402", "Biaya Dibayar Di Muka", 2, "Aktiva Lancar Lainnya", 0, {"asset/all"}},
    {122, "1-10500", "PPN Masukan", 2, "Aktiva Lancar Lainnya", 0, {"asset/all"}},
    {4, "1-10200", "Persediaan Barang", 4, "Persediaan", 0, {"expense/inventory", "asset/inv"}},
    {141, "1-10700", "Aset Tetap - Perlengkapan Kantor", 5, "Aktiva Tetap", 0, {"asset/fixed"}},
    {151, "1-10751", "Akumulasi Penyusutan - Perlengkapan Kantor", 7, "Depresiasi & Amortisasi", 0,
     {"asset/accumulated"}},
    {5, "2-20100", "Hutang Usaha", 8, "Akun Hutang", 0, {"ap_and_ar/ap", "ap_and_ar/ap_and_ar"}},
    {162, "2-20101", "Hutang Belum Ditagih", 8, "Akun Hutang", 0, {"ap_and_ar/ap", "ap_and_ar/ap_and_ar"}},
    {171, "2-20300", "Kartu Kredit BCA", 9, "Kartu Kredit", 0, {"account/credited"}},
    {172, "2-20301", "Kartu Kredit Mandiri", 9, "Kartu Kredit", 0, {"account/credited"}},
    {181, "2-20500", "PPN Keluaran", 10, "Kewajiban Lancar Lainnya", 0, {"account/ol"}},
    {185, "2-20700", "Hutang Bank Jangka Panjang", 11, "Kewajiban Jangka Panjang", 0, {"account/ol"}},
    {191, "3-30000", "Modal Saham", 12, "Ekuitas", 0, {"account/gc"}},
    {192, "3-30100", "Laba Ditahan", 12, "Ekuitas", 0, {"account/gc"}},
    {6, "4-40000", "Pendapatan Penjualan", 13, "Pendapatan", 0, {"expense/sales", "account/sales"}},
    {7, "4-40100", "Pendapatan Jasa", 13, "Pendapatan", 0, {"expense/sales", "account/sales"}},
    {203, "4-40200", "Diskon Penjualan", 13, "Pendapatan", 0, {"account/sales"}},
    {204, "4-40300", "Ongkos Kirim Penjualan", 13, "Pendapatan", 0, {"account/sales"}},
    {211, "7-70000", "Pendapatan Bunga", 14, "Pendapatan Lainnya", 0, {}},
    {8, "5-50000", "Beban Pokok Pendapatan", 15, "Harga Pokok Penjualan", 0,
     {"expense/cogs-product", "expense/cogs-expense"}},
    {223, "5-50100", "Diskon Pembelian", 15, "Harga Pokok Penjualan", 0, {}},
    {222, "5-50300", "Ongkos Kirim Pembelian", 15, "Harga Pokok Penjualan", 0, {"expense/cogs-expense"}},
    {231, "6-60001", "Beban Iklan & Promosi", 16, "Beban", 0, {"expense/cogs-expense"}},
    {9, "6-60100", "Biaya Pengiriman", 16, "Beban", 0, {"expense/cogs-expense", "account/cogs-expense"}},
    {10, "6-60200", "Biaya Listrik", 16, "Beban", 0, {"expense/cogs-expense"}},
    {232, "6-60300", "Beban Gaji", 16, "Beban", 0, {"expense/cogs-expense"}},
    {235, "6-60301", "Beban Telepon & Internet", 16, "Beban", 0, {"expense/cogs-expense"}},
    {233, "6-60400", "Beban Sewa", 16, "Beban", 0, {"expense/cogs-expense"}},
    {236, "6-60500", "Beban Perlengkapan Kantor", 16, "Beban", 0, {"expense/cogs-expense"}},
    {237, "6-60600", "Beban Transportasi", 16, "Beban", 0, {"expense/cogs-expense"}},
    {241, "8-80000", "Beban Bunga", 17, "Beban Lainnya", 0, {}},
    {242, "8-80100", "Beban Administrasi Bank", 17, "Beban Lainnya", 0, {}},
};

void seed(DemoStore& store)
{
    for (const SeedAccount& a : kAccounts) {
        if (!store.find("accounts", a.id)) {
            store.insert("accounts",
                         QJsonObject{{"id", a.id},
                                     {"name", QLatin1String(a.name)},
                                     {"number", QLatin1String(a.number)},
                                     {"category", QJsonObject{{"id", a.category}, {"name", QLatin1String(a.categoryName)}}},
                                     {"lookup_kinds", QJsonArray::fromStringList(a.kinds)}});
        }
        if (!store.find("account_balances", a.id)) {
            store.insert("account_balances",
                         QJsonObject{{"id", a.id}, {"parent_id", a.parent}, {"indent", a.parent > 0 ? 1 : 0}});
        }
    }
}

// What a register row moved of the goods an account keeps: the quantities of the document's lines
// whose product keeps its stock there, as a quantity text; null for a row that moved none.
QJsonValue quantityKeptIn(const books::Chart& chart, const packed::Value& document, qint64 accountID)
{
    double quantity = 0;
    bool moved = false;
    for (const QJsonValue& line : document.value("transaction_lines_attributes").toJson().toArray()) {
        const qint64 productID = line["product"]["id"].toInteger();
        if (chart.products.contains(productID) && chart.products.value(productID).inventoryAccount == accountID) {
            quantity += line["quantity"].toDouble();
            moved = true;
        }
    }
    return moved ? QJsonValue(catalogue::numberText(quantity)) : QJsonValue(QJsonValue::Null);
}

// The register rows of an account (and the accounts below it): one row for what each document
// posted there, under the document's own id (a tap on it opens the document).
QList<QJsonObject> documentRows(const DemoStore& store, qint64 accountID)
{
    const books::Chart chart = journal::chartOf(store);
    const packed::Objects documents = journal::documentsOfAccount(store, accountID, chart);
    QHash<qint64, packed::Value> byID;
    for (const packed::Value& document : documents)
        byID.insert(document.value("id").toInteger(), document);
    QList<QJsonObject> rows;
    for (const books::RegisterRow& row : books::registerOf(journal::entriesOf(documents), accountID, chart)) {
        const packed::Value document = byID.value(row.document);
        const packed::Value person = document.value("person");
        rows.append(QJsonObject{
            {"id", row.document},
            {"account_id", row.account},
            {"transaction_no", document.value("transaction_no").toJson()},
            {"memo", document.value("memo").toJson()},
            {"is_reconciled", false},
            {"transaction_type_id", document.value("_type").toJson()},
            {"type", document.value("transaction_type")["name"].toJson()},
            {"transaction_date", document.value("transaction_date").toJson()},
            {"quantity", quantityKeptIn(chart, document, row.account)},
            {"person", person.isObject() ? person.toJson() : QJsonValue(QJsonObject{{"id", 0}, {"display_name", ""}})},
            {"debit", row.debit},
            {"credit", row.credit},
            {"debit_currency_format", catalogue::rupiah(row.debit)},
            {"credit_currency_format", catalogue::rupiah(row.credit)},
        });
    }
    return rows;
}

qint64 categoryOf(const QJsonObject& account)
{
    return account.value("category").toObject().value("id").toInteger();
}

// The account with its balance, parent and indent.
QJsonObject withBalance(const DemoStore& store, QJsonObject account, const QHash<qint64, double>& balances)
{
    const auto extra = store.find("account_balances", account.value("id").toInteger());
    account.insert("balance", balances.value(account.value("id").toInteger()));
    account.insert("parent_id", extra ? extra->value("parent_id").toInteger() : 0);
    account.insert("indent", extra ? extra->value("indent").toInteger() : 0);
    return account;
}

// The accounts of a category in number order, with their balances.
QJsonArray accountsOfCategory(const DemoStore& store, qint64 category)
{
    QJsonArray list;
    const QHash<qint64, double> balances = sandboxAccountBalances(store, QDate());
    for (const QJsonValue& value : lookup::sortedBy(store.all("accounts"), "number")) {
        const QJsonObject account = value.toObject();
        if (categoryOf(account) == category)
            list.append(withBalance(store, account, balances));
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
        {"category_id", categoryOf(account)},
        {"category", account.value("category").toObject().value("name")},
        {"balance", catalogue::rupiah(account.value("balance").toDouble())},
        {"parent", parent > 0 ? QJsonArray{QJsonObject{{"id", parent}}} : QJsonArray()},
    };
}

QJsonObject figure(const QString& name, qint64 count, double total)
{
    return QJsonObject{{"name", name}, {"count", count}, {"total", catalogue::rupiah(total)}, {"total_value", total}};
}

// Count of register rows and sum of balances of the accounts of a category.
std::pair<qint64, double> categoryTotals(const DemoStore& store, qint64 category)
{
    double total = 0;
    qint64 count = 0;
    for (const QJsonValue& value : accountsOfCategory(store, category)) {
        const QJsonObject account = value.toObject();
        // A parent's balance and register already hold its children's.
        if (account.value("parent_id").toInteger() != 0)
            continue;
        total += account.value("balance").toDouble();
        count += documentRows(store, account.value("id").toInteger()).size();
    }
    return {count, total};
}

}  // namespace

QHash<qint64, double> sandboxAccountBalances(const DemoStore& store, const QDate& until)
{
    return books::balancesOf(journal::totalsUntil(store, until), journal::chartOf(store));
}

void registerAccountRoutes(SandboxServer& server)
{
    seed(server.store());

    // "v1/accounts?category_id=3" (the page flags) and "v1/accounts/?category_id=N" (one list).
    server.route("GET", R"(v1/accounts/?)", [&server](const httplib::Request& req, httplib::Response& res) {
        const qint64 category = catalogue::intParam(req, "category_id", 0);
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
        // What falls due from today to 30 days on, and what is overdue already, of the invoices and
        // bills that may have something left to pay.
        const QDate last = QDate::currentDate().addDays(30);
        const auto unpaid = [&server](std::initializer_list<qint64> kinds) {
            std::vector<qint64> ids;
            for (const qint64 kind : kinds) {
                const std::vector<qint64> ofKind = lookup::unpaidIDs(server.store(), kind);
                ids.insert(ids.end(), ofKind.begin(), ofKind.end());
            }
            return server.store().inPlace("documents", ids);
        };
        const books::Figure receivable = books::dueBy(unpaid({books::kSalesInvoice}).values(), true, last);
        const books::Figure payable = books::dueBy(unpaid({books::kPurchaseInvoice, books::kExpense}).values(), false, last);
        const auto [cashCount, cashTotal] = categoryTotals(server.store(), books::kCashAndBankCategory);
        const auto [cardCount, cardTotal] = categoryTotals(server.store(), books::kCreditCardCategory);
        SandboxServer::sendJson(
            res, QJsonObject{{"overview",
                              QJsonObject{
                                  {"receivable_next_30_days",
                                   figure(id ? "Piutang 30 hari ke depan" : "Receivable in the next 30 days",
                                          receivable.count, receivable.total)},
                                  {"payable_next_30_days",
                                   figure(id ? "Hutang 30 hari ke depan" : "Payable in the next 30 days", payable.count,
                                          payable.total)},
                                  {"cash_balance", figure(id ? "Saldo kas" : "Cash balance", cashCount, cashTotal)},
                                  {"credit_card_balance",
                                   figure(id ? "Saldo kartu kredit" : "Credit card balance", cardCount, cardTotal)},
                              }}});
    });

    // One page of an account's register, newest first unless "order_desc" is "false".
    server.route("GET", R"(internal/accounts/(\d+)/transactions)",
                 [&server](const httplib::Request& req, httplib::Response& res) {
                     const qint64 accountID = request_reading::pathID(req, 1);
                     const auto account = server.store().find("accounts", accountID);
                     if (!account) {
                         SandboxServer::sendJson(res, QJsonObject{{"errors", "Account not found"}}, 404);
                         return;
                     }
                     QList<QJsonObject> rows = documentRows(server.store(), accountID);
                     const bool descending = catalogue::text(req, "order_desc") != QLatin1String("false");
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
                         DemoStore::page(ordered, int(catalogue::intParam(req, "page", 1)),
                                         int(catalogue::intParam(req, "page_size", 10)), "transactions");
                     SandboxServer::sendJson(
                         res, QJsonObject{{"accounts", QJsonObject{
                                                           {"transactions", page.value("transactions")},
                                                           {"number", account->value("number")},
                                                           {"name", account->value("name")},
                                                           {"balance_string",
                                                            catalogue::rupiah(
                                                                sandboxAccountBalances(server.store(), QDate()).value(accountID))},
                                                           {"total_pages", page.value("total_pages")},
                                                           {"current_page", page.value("current_page")},
                                                       }}});
                 });
}
