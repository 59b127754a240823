/*
 * Answers the requests about customers and vendors, which share the "persons" collection and
 * differ by people_type. The word in the path gives the type, and an id of the other type counts
 * as not found. Answers are built by personRow or personDetail, which join the stored record with
 * its journal balance, term and accounts. Create and edit run in one order: read the record, check
 * it with book_rules, fill the stored form with applyPersonBody, store it, call booksChanged,
 * answer. Nothing is stored before the checks pass, so a refused body changes nothing.
 */
#include "book_rules.h"
#include "catalogue_seed.h"
#include "journal_store.h"
#include "list_order.h"
#include "request_reading.h"
#include "role_rules.h"
#include "sandbox_server.h"

#include <QDate>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <algorithm>

// Customers and vendors of the demo company ("persons"): lists, detail, transactions, create,
// edit and delete, the defaults of a new contact, the company's default accounts and the person
// look-up of the pickers.

namespace {

using catalogue::intParam;
using catalogue::text;

// "customer" for the customer paths, "vendor" for the vendor ones.
QString typeOfWord(const std::string& word)
{
    // rfind with position 0 only tests the start of the word, so "customer" and "customers" both
    // give "customer". Whatever else comes is a vendor, so the route patterns must let only these
    // words through.
    return word.rfind("customer", 0) == 0 ? QStringLiteral("customer") : QStringLiteral("vendor");
}

// An undefined value put into a QJsonObject drops its key. Turning it into null keeps the key in
// the answer, so clients find the same keys on each contact.
QJsonValue valueOrNull(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

// A contact as the lists, the look-up and the create and edit answers send it.
QJsonObject personRow(const DemoStore& store, const QJsonObject& person)
{
    // The stored flag decides both "deletable" and "archive" below. The detail route replaces
    // "deletable" with the result of the full delete rule.
    const bool hasTransactions = person.value("has_transactions").toBool();
    // What the contact's documents posted to the receivables (a customer) or payables (a vendor).
    const double balance = journal::personBalance(store, person.value("id").toInteger(),
                                                  person.value("people_type").toString() == QLatin1String("vendor"));
    // "archive" is not the stored flag: it is true only for a contact without transactions whose
    // stored flag is false. With has_transactions false and archive true, the row says deletable
    // true and archive false.
    return QJsonObject{
        {"id", person.value("id")},
        {"people_type", person.value("people_type")},
        {"display_name", person.value("display_name")},
        {"associate_company", valueOrNull(person, "associate_company")},
        {"address", valueOrNull(person, "address")},
        {"billing_address", valueOrNull(person, "billing_address")},
        {"tax_no", valueOrNull(person, "tax_no")},
        {"email", valueOrNull(person, "email")},
        {"phone", valueOrNull(person, "phone")},
        {"dodive", valueOrNull(person, "dodive")},
        {"fax", valueOrNull(person, "fax")},
        {"balance", balance},
        {"balance_currency_format", catalogue::rupiah(balance)},
        {"default_term", catalogue::termOrNull(store, person.value("term_id").toInteger())},
        {"default_ar_account", catalogue::accountOrNull(store, person.value("ar_account_id").toInteger())},
        {"default_ap_account", catalogue::accountOrNull(store, person.value("ap_account_id").toInteger())},
        {"deletable", !hasTransactions},
        {"archive", !hasTransactions && !person.value("archive").toBool()},
        {"editable", true},
        {"disable_max_credit_limit", person.value("disable_max_credit_limit").toBool()},
        {"max_credit_limit", valueOrNull(person, "max_credit_limit")},
        {"opening_balance", valueOrNull(person, "opening_balance")},
    };
}

// The detail: the balance text is the opening balance.
QJsonObject personDetail(const DemoStore& store, const QJsonObject& person)
{
    // Inserting under a key that personRow has already set replaces its value. Only the text
    // changes: the number in "balance" remains the one from the journal. A missing or non-numeric
    // opening balance formats as 0.
    QJsonObject detail = personRow(store, person);
    detail.insert("balance_currency_format", catalogue::rupiah(person.value("opening_balance").toDouble()));
    return detail;
}

// An id that does not exist and an id of the other type give the same empty result, so
// /customers/7 does not reveal or change vendor 7.
std::optional<QJsonObject> personOfType(const DemoStore& store, qint64 id, const QString& type)
{
    const auto person = store.find("persons", id);
    if (!person || person->value("people_type").toString() != type)
        return std::nullopt;
    return person;
}

// Gives the same 404 for a missing id and for one of the other type; handlers return right after
// it, so the response is written once.
void notFound(httplib::Response& res, const QString& type)
{
    SandboxServer::sendJson(res, QJsonObject{{"errors", (type == "customer" ? "Customer" : "Vendor") + QString(" not found")}},
                            404);
}

// A value that is no whole JSON number reads as 0, and so does a negative one: 7 gives 7, while
// "7", 7.5, null and -4 give 0. Callers treat 0 as "no such record".
qint64 idOrZero(const QJsonValue& value)
{
    const qint64 id = value.toInteger(0);
    return id > 0 ? id : 0;
}

// Writes a contact body into the stored form (its ids read by book_rules::personIdsRead and
// checked by book_rules::personRefusals); the keys a body leaves out keep their value.
void applyPersonBody(const DemoStore& store, QJsonObject& person, const QJsonObject& body)
{
    // The second condition matters on create: the new record has no name yet, so it gets the key
    // even when the body lacks it, as an empty text. An edit without the key keeps the old name.
    if (body.contains("display_name") || !person.contains("display_name"))
        person.insert("display_name", body.value("display_name").toString().trimmed());
    // A key that is sent with anything but a string is stored as null, which is how a client
    // clears the field. A key that is not sent is left alone.
    for (const char* key : {"billing_address", "address", "email", "phone", "dodive"}) {
        if (body.contains(key))
            person.insert(key, body.value(key).isString() ? body.value(key) : QJsonValue(QJsonValue::Null));
    }
    // Gives the sent account only when the store has it. Null, 0 or an unknown id falls back to
    // the company's default account, so the contact does not end up pointing at an account that is
    // missing.
    const auto account = [&store, &body](const char* key, qint64 fallback) {
        const qint64 id = idOrZero(body.value(key));
        return store.find("accounts", id) ? id : fallback;
    };
    // The body and the stored record name this field differently: "default_ar_account_id" comes
    // in, "ar_account_id" is stored, and personRow reads the latter. The payable account works the
    // same way.
    if (body.contains("default_ar_account_id"))
        person.insert("ar_account_id", account("default_ar_account_id", catalogue::kAccountReceivable));
    if (body.contains("default_ap_account_id"))
        person.insert("ap_account_id", account("default_ap_account_id", catalogue::kAccountPayable));
    // Terms have no default to fall back on: an unknown or cleared term is stored as 0.
    if (body.contains("term_id")) {
        const qint64 termID = idOrZero(body.value("term_id"));
        person.insert("term_id", store.find("terms", termID) ? termID : 0);
    }
    if (body.contains("source"))
        person.insert("source", body.value("source"));
    // toBool gives false for anything that is not a JSON boolean, so sending null here switches
    // the flag off.
    if (body.contains("disable_max_credit_limit"))
        person.insert("disable_max_credit_limit", body.value("disable_max_credit_limit").toBool());
    for (const char* key : {"max_credit_limit", "opening_balance"}) {
        if (body.contains(key))
            person.insert(key, body.value(key));
    }
}

// The refusals of a contact body, answered as a 422; true when the body was refused.
bool refused(httplib::Response& res, const QStringList& problems)
{
    // With no problems the response is left untouched and the caller goes on; after true the
    // caller must return, since the answer is already written.
    if (problems.isEmpty())
        return false;
    SandboxServer::sendJson(res, QJsonObject{{"error_full_messages", QJsonArray::fromStringList(problems)}}, 422);
    return true;
}

}  // namespace

// The handlers capture the store by reference and run long after this function has returned, so
// the server's store must outlive its routes.
void registerContactRoutes(SandboxServer& server)
{
    // Runs before any route is added, so the first request already meets the seeded catalogue.
    catalogue::seedCatalogue(server.store());
    DemoStore& store = server.store();

    // Lists: "customers" or "vendors", searched by "key", ordered by name.
    server.route("GET", R"(v1/(customers|vendors))", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = typeOfWord(req.matches[1].str());
        // Trimmed before the test below, so a key made only of blanks filters nothing instead of
        // looking for blanks.
        const QString keyword = text(req, "key").trimmed();
        // Only "desc", in any case, turns the order round; a missing or unknown value sorts
        // ascending.
        const bool descending = text(req, "sort_order").compare("desc", Qt::CaseInsensitive) == 0;
        QList<QJsonObject> persons;
        for (const QJsonValue& value : store.all("persons")) {
            const QJsonObject person = value.toObject();
            if (person.value("people_type").toString() != type)
                continue;
            // A contact stays when either its name or its email holds the keyword, whatever the
            // case.
            if (!keyword.isEmpty() && !person.value("display_name").toString().contains(keyword, Qt::CaseInsensitive) &&
                !person.value("email").toString().contains(keyword, Qt::CaseInsensitive))
                continue;
            persons.append(person);
        }
        // Sorting has to come before paging, as each page is a slice of the whole sorted list;
        // otherwise a contact could show up on two pages or on none.
        listorder::sortByName(persons, "display_name", descending);
        // Only the page's rows are built.
        const int page = intParam(req, "page", 1);
        const int perPage = intParam(req, "page_size", 10);
        QJsonArray rows;
        for (const QJsonObject& person : DemoStore::pageOf(persons, page, perPage))
            rows.append(personRow(store, person));
        // The total is the number of matching contacts, not of rows on this page. The rows go
        // under the plural of the type: "customer" + "s" gives "customers".
        QJsonObject answer = DemoStore::pageAnswer(rows, persons.size(), page, perPage, type + "s");
        answer.insert("show_total", true);
        SandboxServer::sendJson(res, answer);
    });

    // "new" cannot be taken for an id, because the detail route below accepts digits only; the two
    // patterns never match the same path.
    server.route("GET", R"(v1/(customers|vendors)/new)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = typeOfWord(req.matches[1].str());
        // The defaults of a new contact carry the receivable account under both spellings the
        // service has used ("receivable" and, as the company answer, "receiveable").
        const QJsonValue receivable = catalogue::accountOrNull(store, catalogue::kAccountReceivable);
        // The answer's outer key is the type itself, "customer" or "vendor", though the defaults
        // inside are the same for both.
        SandboxServer::sendJson(
            res, QJsonObject{{type, QJsonObject{
                                        {"default_account_receivable", receivable},
                                        {"default_account_receiveable", receivable},
                                        {"default_account_payable", catalogue::accountOrNull(store, catalogue::kAccountPayable)},
                                        {"default_payment_term", catalogue::termOrNull(store, 3)},
                                    }}});
    });

    server.route("GET", R"(v1/(customers|vendors)/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = typeOfWord(req.matches[1].str());
        const auto person = personOfType(store, request_reading::pathID(req, 2), type);
        if (!person)
            return notFound(res, type);
        QJsonObject detail = personDetail(store, *person);
        // Replaces the simple flag from personRow with the rule that the DELETE route applies, so
        // the detail offers a delete exactly when that rule finds no refusal at this moment.
        detail.insert("deletable", !book_rules::personDeleteRefusal(store, person->value("id").toInteger()));
        // The second key is built from the type: "show_customer_transactions" or
        // "show_vendor_transactions".
        SandboxServer::sendJson(res, QJsonObject{{type, detail},
                                                 {"show_" + type + "_transactions", person->value("has_transactions").toBool()}});
    });

    server.route("POST", R"(v1/(customers|vendors))", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = typeOfWord(req.matches[1].str());
        // Starting values for whatever the body leaves out. The type comes from the path, and
        // applyPersonBody never writes people_type, archive or has_transactions, so a body cannot
        // set them.
        QJsonObject person{
            {"people_type", type},
            {"term_id", 0},
            {"ar_account_id", catalogue::kAccountReceivable},
            {"ap_account_id", catalogue::kAccountPayable},
            {"disable_max_credit_limit", true},
            {"archive", false},
            {"has_transactions", false},
        };
        // The reader is handed the response as well; when it returns nothing, the handler stops
        // without writing an answer of its own.
        const auto sent = request_reading::record(req, res, type);
        if (!sent)
            return;
        const QJsonObject body = book_rules::personIdsRead(*sent);
        // The empty last argument marks a create; the edit route passes the stored contact there,
        // so the rules can tell the two apart.
        if (refused(res, book_rules::personRefusals(store, body, std::nullopt)))
            return;
        applyPersonBody(store, person, body);
        // The record has no id yet, so insert assigns one. The answer must be built from the
        // returned object, because personRow needs that id to work out the balance.
        const QJsonObject stored = store.insert("persons", person);
        SandboxServer::booksChanged();
        SandboxServer::sendJson(res, QJsonObject{{type, personRow(store, stored)}}, 201);
    });

    server.route("PATCH", R"(v1/(customers|vendors)/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = typeOfWord(req.matches[1].str());
        const qint64 id = request_reading::pathID(req, 2);
        auto person = personOfType(store, id, type);
        if (!person)
            return notFound(res, type);
        const auto sent = request_reading::record(req, res, type);
        if (!sent)
            return;
        const QJsonObject body = book_rules::personIdsRead(*sent);
        // The check gets the contact as stored, before the body is applied to it.
        if (refused(res, book_rules::personRefusals(store, body, person)))
            return;
        // Changes a copy only; the store still holds the old contact until update is called.
        applyPersonBody(store, *person, body);
        // update merges the copy's keys into the stored object and returns the result, which the
        // answer then shows.
        const auto stored = store.update("persons", id, *person);
        SandboxServer::booksChanged();
        SandboxServer::sendJson(res, QJsonObject{{type, personRow(store, *stored)}});
    });

    server.route("DELETE", R"(v1/(customers|vendors)/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = typeOfWord(req.matches[1].str());
        const qint64 id = request_reading::pathID(req, 2);
        const auto person = personOfType(store, id, type);
        if (!person)
            return notFound(res, type);
        // The refusal is asked for before anything is removed, and its text is sent as the reason
        // with the 422.
        if (const auto refusal = book_rules::personDeleteRefusal(store, id)) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", *refusal}}, 422);
            return;
        }
        store.remove("persons", id);
        SandboxServer::sendJson(res, QJsonObject{{"message", "Contact deleted"}});
    });

    server.route("GET", R"(internal/persons/(\d+)/(customer|vendor)_transactions)",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     // The groups are the other way round from the routes above: here the id is
                     // group 1 and the type word group 2.
                     const qint64 id = request_reading::pathID(req, 1);
                     const QString type = typeOfWord(req.matches[2].str());
                     if (!personOfType(store, id, type))
                         return notFound(res, type);
                     // The stored documents of the contact, newest first: each row opens its document.
                     // Those of the areas the user's roles open (a customer's bank deposit is the cash
                     // and bank's, a vendor's expense the expenses').
                     const packed::Objects documents = journal::documentsOfPerson(store, id);
                     // Read once for the request and then used for every document in the loop.
                     const QJsonArray roles = sandboxSessionRoles(store, req);
                     QList<packed::Value> newest;
                     for (const packed::Value& document : documents.values()) {
                         if (sandboxRolesReadDocument(roles, document["_type"].toInteger()))
                             newest.append(document);
                     }
                     // The dates are stored as day-first text, which does not sort by time: as
                     // text "02/01/2025" comes before "31/12/2024". Comparing them as QDate puts
                     // the January one later, as it is.
                     const auto dayOf = [](const packed::Value& d) {
                         return QDate::fromString(d["transaction_date"].toString(), "dd/MM/yyyy");
                     };
                     // Later days come first, and on the same day the higher id comes first. The
                     // strict comparisons make two equal documents compare false both ways, which
                     // the sort requires.
                     std::stable_sort(newest.begin(), newest.end(), [&](const packed::Value& a, const packed::Value& b) {
                         return dayOf(a) != dayOf(b) ? dayOf(a) > dayOf(b) : a["id"].toInteger() > b["id"].toInteger();
                     });
                     QJsonArray rows;
                     // Taken once, so that all rows have their status judged against the same day
                     // even when midnight passes during the loop.
                     const QDate today = QDate::currentDate();
                     for (const packed::Value& d : newest) {
                         // This name hides the outer type inside the loop only: here it is the
                         // document's kind, while the answer after the loop is again keyed by
                         // "customer" or "vendor".
                         const QString type = d["transaction_type"]["name"].toString();
                         rows.append(QJsonObject{
                             {"id", d["id"].toJson()},
                             {"transaction", QJsonObject{{"id", d["id"].toJson()},
                                                         {"transaction_no", d["transaction_no"].toJson()},
                                                         {"transaction_type_id", d["_type"].toJson()}}},
                             {"type", type},
                             {"transaction_status", QJsonObject{{"id", books::statusOn(d, today)}}},
                             {"amount", catalogue::rupiah(d["original_amount"].toDouble())},
                             {"remaining_currency_format", catalogue::rupiah(d["remaining"].toDouble())},
                             {"description", QString("%1 %2").arg(type, d["transaction_no"].toString())},
                             {"transaction_date", d["transaction_date"].toJson()},
                             {"due_date", d["due_date"].toJson()}});
                     }
                     SandboxServer::sendJson(res, QJsonObject{{type, QJsonObject{{"id", id}, {"transactions", rows}}}});
                 });

    // The company of the request's session with its default accounts (the company answer spells
    // the receivable key with "receiveable").
    server.route("GET", R"(v1/companies/active)", [&store](const httplib::Request& req, httplib::Response& res) {
        // "companies" is one of the store's shared collections, so it is found whichever company's
        // books the thread reaches. Without a match the answer holds an empty object, not null.
        const auto company = store.find("companies", sandboxSessionCompany(store, req));
        SandboxServer::sendJson(
            res, QJsonObject{{"company", company ? QJsonValue(*company) : QJsonValue(QJsonObject())},
                             {"default_accounts",
                              QJsonObject{{"default_account_receiveable", catalogue::accountOrNull(store, catalogue::kAccountReceivable)},
                                          {"default_account_payable", catalogue::accountOrNull(store, catalogue::kAccountPayable)}}}});
    });

    // The person look-up: "type" all, customer or vendor; "q" on the name. Each row holds the
    // contact's balance, so "all" lists the customers and vendors the user's roles open.
    server.route("GET", R"(internal/select2_resources/get_person)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QString type = text(req, "type");
        const QJsonArray roles = sandboxSessionRoles(store, req);
        QList<QJsonObject> persons;
        for (const QJsonValue& value : store.all("persons")) {
            const QJsonObject person = value.toObject();
            // Anything but "all" must equal people_type exactly, so an unknown word gives an empty
            // list, not an error.
            if (type != "all" && person.value("people_type").toString() != type)
                continue;
            // Filtered before paging, so total_count and the page numbers also leave out the
            // contacts the roles do not open.
            if (!sandboxRolesReadContact(roles, person.value("people_type").toString()))
                continue;
            // An empty "q" is contained in every name and so filters nothing. Unlike the lists,
            // the look-up does not search the email.
            if (!person.value("display_name").toString().contains(text(req, "q").trimmed(), Qt::CaseInsensitive))
                continue;
            persons.append(person);
        }
        // By name, as the contact lists.
        listorder::sortByName(persons, "display_name");
        const int page = intParam(req, "page", 1);
        // The page size is called "size" here, whereas the contact lists call it "page_size".
        const int perPage = intParam(req, "size", 10);
        QJsonArray rows;
        for (const QJsonObject& person : DemoStore::pageOf(persons, page, perPage))
            rows.append(personRow(store, person));
        SandboxServer::sendJson(res, DemoStore::pageAnswer(rows, persons.size(), page, perPage, "data"));
    });
}
