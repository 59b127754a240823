#include "books.h"
#include "catalogue_seed.h"
#include "lookup_support.h"
#include "sandbox_server.h"

#include <QStringList>

// The look-ups of the pickers that the catalogue routes do not answer: payment terms, payment
// methods and the company's expenses still to pay (one page of a list filtered by the keyword, "q"
// or "key" for the payment methods; the empty text filters nothing; with "total_pages"). The stock
// per warehouse and the overviews are answered with the documents (transaction_routes.cpp).
//
// Collections: "terms" (shared with the catalogue), "payment_methods", "currencies"; the expenses
// are the stored documents ("documents"). Every record is stored once, whichever seed runs first.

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

// Whether an expense of the books is still to pay: recorded to be paid later, not waiting for its
// approval, with something left to pay.
bool isToPay(const QJsonObject& expense)
{
    return expense.value("_type").toInteger() == books::kExpense && expense.value("is_payable").toBool() &&
           !books::isDraft(expense) && expense.value("remaining").toDouble() > 0;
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

    // The company's expenses still to pay, newest first, of one person when "person_id" is given;
    // the expense named by "expense_id" is listed even when it is paid (the payment being edited
    // settles it). Only the expenses that are not paid in full are read.
    server.route("GET", R"(internal/select2_resources/get_unpaid_expense)",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     const qint64 personID = catalogue::intParam(req, "person_id", 0);
                     const qint64 expenseID = catalogue::intParam(req, "expense_id", 0);
                     const QString keyword = catalogue::text(req, "q");
                     const std::vector<qint64> ids = lookup::unpaidIDs(store, books::kExpense, expenseID);
                     QJsonArray rows;
                     for (const qint64 id : ids) {
                         const auto expense = store.find("documents", id);
                         if (!expense)
                             continue;
                         const bool named = id == expenseID && (*expense)["_type"].toInteger() == books::kExpense &&
                                            (*expense)["is_payable"].toBool();
                         if (!isToPay(*expense) && !named)
                             continue;
                         if (personID > 0 && (*expense)["_person_id"].toInteger() != personID)
                             continue;
                         if (!lookup::matches(*expense, keyword, {"transaction_no", "memo"}))
                             continue;
                         rows.append(lookup::publicForm(*expense));
                     }
                     SandboxServer::sendJson(res, DemoStore::page(rows, pageParam(req), kDefaultPageSize, "data"));
                 });

    // Not paged: every matching method on one page.
    server.route("GET", R"(v1/payment_methods)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QJsonArray rows = filtered(store, "payment_methods", catalogue::text(req, "key"), {"name"}, "id");
        SandboxServer::sendJson(res, DemoStore::page(rows, 1, int(std::max<qsizetype>(rows.size(), 1)), "payment_methods"));
    });
}
