#include "catalogue_seed.h"
#include "lookup_support.h"
#include "sandbox_server.h"

#include <QDate>
#include <QStringList>

// The look-ups of the pickers that the catalogue routes do not answer: payment terms, payment
// methods and the unpaid expenses of a person (one page of a list filtered by the keyword, "q"
// or "key" for the payment methods; the empty text filters nothing; with "total_pages"). The stock
// per warehouse and the overviews are answered with the documents (transaction_routes.cpp).
//
// Collections: "terms" (shared with the catalogue), "payment_methods", "currencies",
// "expenses" (list rows of expense documents with their "remaining" amount). Every record is
// stored once, whichever seed runs first.

namespace {

constexpr int kDefaultPageSize = 10;

void insertOnce(DemoStore& store, const QString& collection, const QJsonObject& object)
{
    if (!store.find(collection, object.value("id").toInteger()))
        store.insert(collection, object);
}

QJsonObject term(qint64 id, const char* name, QJsonValue days)
{
    return QJsonObject{{"id", id}, {"name", QLatin1String(name)}, {"longetivity", days}};
}

QJsonObject currency(qint64 id, const char* code, const char* symbol, const char* country, const char* separator,
                     const char* delimiter, const char* words)
{
    return QJsonObject{{"id", id},
                       {"code", QLatin1String(code)},
                       {"symbol", QLatin1String(symbol)},
                       {"country", QLatin1String(country)},
                       {"separator", QLatin1String(separator)},
                       {"delimiter", QLatin1String(delimiter)},
                       {"currency_in_words", QLatin1String(words)}};
}

QJsonObject expense(qint64 id, int daysAgo, qint64 personID, const char* person, double amount, double remaining)
{
    const QDate date = QDate::currentDate().addDays(-daysAgo);
    return QJsonObject{
        {"id", id},
        {"transaction_no", QStringLiteral("EXP/%1").arg(10000 + id)},
        {"transaction_date", date.toString("dd/MM/yyyy")},
        {"due_date", date.addDays(30).toString("dd/MM/yyyy")},
        {"memo", QStringLiteral("Biaya operasional %1").arg(id)},
        {"person", QJsonObject{{"id", personID}, {"display_name", QLatin1String(person)}}},
        {"transaction_type", QJsonObject{{"id", 4}, {"name", "Expense"}}},
        {"transaction_status",
         remaining > 0 ? QJsonObject{{"id", 1}, {"name", "Open"}} : QJsonObject{{"id", 3}, {"name", "Paid"}}},
        {"original_amount", amount},
        {"original_amount_currency_format", catalogue::rupiah(amount)},
        {"remaining", remaining},
        {"remaining_currency_format", catalogue::rupiah(remaining)},
    };
}

void seed(DemoStore& store)
{
    // The catalogue seeds the first four terms the same way.
    for (const QJsonObject& t : {term(1, "Cash on Delivery", 0), term(2, "Net 15", 15), term(3, "Net 30", 30),
                                 term(4, "Net 60", 60), term(5, "Custom", QJsonValue::Null), term(6, "Net 7", 7),
                                 term(7, "Net 10", 10), term(8, "Net 14", 14), term(9, "Net 21", 21),
                                 term(10, "Net 45", 45), term(11, "Net 90", 90), term(12, "End of Month", 30)})
        insertOnce(store, "terms", t);
    qint64 id = 0;
    for (const char* name : {"Cash", "Bank Transfer", "Check", "Credit Card", "Giro", "E-Wallet", "QRIS"})
        insertOnce(store, "payment_methods", QJsonObject{{"id", ++id}, {"name", name}});
    insertOnce(store, "currencies", currency(1, "IDR", "Rp", "Indonesia", ",", ".", "Rupiah"));
    insertOnce(store, "currencies", currency(2, "USD", "$", "United States", ".", ",", "Dollar"));
    insertOnce(store, "currencies", currency(3, "SGD", "S$", "Singapore", ".", ",", "Singapore Dollar"));
    // Expenses of the catalogue's vendors: some unpaid, some paid.
    for (const QJsonObject& e : {expense(601, 2, 205, "CV Sumber Kopi", 1500000, 1500000),
                                 expense(602, 5, 205, "CV Sumber Kopi", 750000, 250000),
                                 expense(603, 9, 206, "PT Kertas Nusantara", 2200000, 2200000),
                                 expense(604, 12, 205, "CV Sumber Kopi", 480000, 0),
                                 expense(605, 20, 207, "UD Gula Manis", 930000, 930000),
                                 expense(606, 45, 206, "PT Kertas Nusantara", 3100000, 0)})
        insertOnce(store, "expenses", e);
}

int pageParam(const httplib::Request& req)
{
    return catalogue::intParam(req, "page", 1);
}

// The items of a collection whose texts match the keyword, ordered by `sortKey`.
QJsonArray filtered(const DemoStore& store, const QString& collection, const QString& keyword,
                    std::initializer_list<const char*> keys, const char* sortKey)
{
    QJsonArray rows;
    for (const QJsonValue& value : store.all(collection)) {
        if (lookup::matches(value.toObject(), keyword, keys))
            rows.append(value);
    }
    return lookup::sortedBy(rows, sortKey);
}

}  // namespace

void registerLookupRoutes(SandboxServer& server)
{
    seed(server.store());
    DemoStore& store = server.store();

    server.route("GET", R"(internal/select2_resources/get_term)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray rows = filtered(store, "terms", catalogue::text(req, "q"), {"name"}, "id");
        SandboxServer::sendJson(
            res, DemoStore::page(rows, pageParam(req), catalogue::intParam(req, "size", kDefaultPageSize), "data"));
    });

    // Unpaid expenses, of one person when "person_id" is given; the expense named by
    // "expense_id" is listed even when it is paid (the payment being edited settles it).
    server.route("GET", R"(internal/select2_resources/get_unpaid_expense)",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     const qint64 personID = catalogue::intParam(req, "person_id", 0);
                     const qint64 expenseID = catalogue::intParam(req, "expense_id", 0);
                     QJsonArray rows;
                     for (const QJsonValue& value : filtered(store, "expenses", catalogue::text(req, "q"),
                                                             {"transaction_no", "memo"}, "transaction_no")) {
                         const QJsonObject e = value.toObject();
                         if (personID > 0 && e.value("person").toObject().value("id").toInteger() != personID)
                             continue;
                         if (e.value("remaining").toDouble() <= 0 && e.value("id").toInteger() != expenseID)
                             continue;
                         rows.append(e);
                     }
                     SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), kDefaultPageSize, "data"));
                 });

    // Not paged: every matching method on one page.
    server.route("GET", R"(v1/payment_methods)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray rows = filtered(store, "payment_methods", catalogue::text(req, "key"), {"name"}, "id");
        SandboxServer::sendJson(res, DemoStore::page(rows, 1, int(std::max<qsizetype>(rows.size(), 1)), "payment_methods"));
    });
}
