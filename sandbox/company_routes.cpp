#include "book_rules.h"
#include "request_reading.h"
#include "sandbox_server.h"

#include <QString>

#include <algorithm>
#include <utility>

// The companies of the signed-in account: detail, profile update and the company switch.
//
// Collections: "companies" (seeded with the demo account's companies by the user routes; the
// demo company gets its bank detail and shipping accounts here), read with "currencies",
// "terms" and "accounts" (the company's own) to link what an update names by identifier.

namespace {

// Request members whose answer member has another name.
const std::pair<const char*, const char*> kRenamed[] = {
    {"defult_delivery_slip_message", "default_delivery_slip_message"},
    {"defult_invoice_message", "default_invoice_message"},
    {"defult_purchase_order_message", "default_purchase_order_message"},
};

// Request members stored under the same name.
const char* const kSameName[] = {
    "address", "company_email", "company_tax_number", "company_website", "currency_format_view", "fax", "industry",
    "name", "phone", "shipping_address", "deposit_purchase", "deposit_sale", "disable_sell_on_no_product",
    "discount_lines_sale", "discount_lines_purchase", "discount_purchase", "discount_sale",
    "enable_monthly_performance_email", "product_category", "product_image", "shipping_purchase", "shipping_sale",
    "show_logo_report", "show_stock", "tag", "use_multi_currency", "use_profit_margin", "use_tax_inclusive",
};
// The body echoes "has_sale_with_discount_lines", "has_purchase_with_discount_lines" and
// "total_accounts" as it read them; the service keeps those itself and ignores them here.

// The roles that may change the company's settings.
const char* const kEditRoles[] = {"owner", "ultimate", "administrator", "list_manager"};

bool mayEditCompany(const QJsonObject& user)
{
    const QJsonArray roles = user.value("roles").toArray();
    return std::any_of(std::begin(kEditRoles), std::end(kEditRoles),
                       [&roles](const char* role) { return roles.contains(QJsonValue(QLatin1String(role))); });
}

QJsonObject shippingAccount(const DemoStore& store, qint64 id)
{
    const auto account = store.find("accounts", id);
    if (!account)
        return QJsonObject();
    return QJsonObject{{"id", id}, {"name", account->value("name")}, {"number", account->value("number")}};
}

void seed(DemoStore& store)
{
    const auto company = store.find("companies", 11);
    if (!company || company->contains("company_bank_detail"))
        return;
    store.update("companies", 11,
                 QJsonObject{
                     {"company_bank_detail", QJsonObject{{"id", 1},
                                                         {"account_name", "PT Lekora Demo"},
                                                         {"account_number", "1234567890"},
                                                         {"bank_name", "Bank BCA"},
                                                         {"bank_branch", "KCU Thamrin"},
                                                         {"bank_address", "Jl. MH Thamrin 1, Jakarta"},
                                                         {"swift_code", "CENAIDJA"}}},
                     {"sale_shipping_account", QJsonObject{{"id", 204}, {"name", "Ongkos Kirim Penjualan"},
                                                           {"number", "4-40300"}}},
                     {"purchase_shipping_account", QJsonObject{{"id", 222}, {"name", "Ongkos Kirim Pembelian"},
                                                               {"number", "5-50300"}}},
                     {"sales_shipping_account_changeable", true},
                     {"purchases_shipping_account_changeable", true},
                 });
    // The second company already has documents: the settings those documents depend on are
    // fixed (shipping and deposits of sales, per-line discounts of both sides, discounts of
    // purchases), and its sales shipping account can no longer change.
    store.update("companies", 12, QJsonObject{{"company_bank_detail", QJsonValue::Null},
                                              {"has_sales_transaction_with_shipping", true},
                                              {"has_sale_with_discount_lines", true},
                                              {"has_sales_transaction_with_deposit", true},
                                              {"has_purchase_with_discount_lines", true},
                                              {"has_purchase_transaction_with_discount", true},
                                              {"sales_shipping_account_changeable", false},
                                              {"purchases_shipping_account_changeable", true}});
}

// The company `id` when it is one of the account's own; another account's company is "not found"
// to it, as one that does not exist.
std::optional<QJsonObject> companyOfUser(const DemoStore& store, const QJsonObject& user, qint64 id)
{
    if (!user.value("company_ids").toArray().contains(QJsonValue(id)))
        return std::nullopt;
    return store.find("companies", id);
}

// A linked record named by "<member>" (companyRecordRefusals took an id that names none): the
// stored object, null for none.
void link(const DemoStore& store, const QJsonObject& body, QJsonObject& changes, const char* member,
          const char* answerKey, const QString& collection)
{
    if (!body.contains(QLatin1String(member)))
        return;
    const qint64 id = body.value(QLatin1String(member)).toInteger();
    if (id <= 0) {
        changes.insert(QLatin1String(answerKey), QJsonValue::Null);
        return;
    }
    changes.insert(QLatin1String(answerKey), collection == QLatin1String("accounts")
                                                 ? shippingAccount(store, id)
                                                 : store.find(collection, id).value_or(QJsonObject()));
}

// The members of a bank detail that an update keeps.
const char* const kBankMembers[] = {"id", "account_name", "account_number", "bank_name", "bank_branch",
                                    "bank_address", "swift_code"};

// Why a member of a profile update cannot be kept; "" when it can.
QString boundRefusal(const QString& key, const QJsonValue& value)
{
    return book_rules::companyMemberRefusal(key, value).value_or(QString());
}

// What a profile update changes, in the answer's names (its ids as companyIdsRead gave them, read
// in the books of the company it updates); the reasons of a refused update.
QStringList changesOf(DemoStore& store, const QJsonObject& current, const QJsonObject& body, QJsonObject& changes)
{
    if (const auto refused = book_rules::companyNameRefusal(body))
        return {*refused};
    for (const char* key : kSameName) {
        if (const QString refused = boundRefusal(QLatin1String(key), body.value(QLatin1String(key))); !refused.isEmpty())
            return {refused};
    }
    for (const auto& [request, answer] : kRenamed) {
        if (const QString refused = boundRefusal(QLatin1String(answer), body.value(QLatin1String(request)));
            !refused.isEmpty())
            return {refused};
    }
    if (const QStringList refused = book_rules::companyRecordRefusals(store, body); !refused.isEmpty())
        return refused;
    for (const char* key : kSameName) {
        if (body.contains(QLatin1String(key)))
            changes.insert(QLatin1String(key), body.value(QLatin1String(key)));
    }
    for (const auto& [request, answer] : kRenamed) {
        if (body.contains(QLatin1String(request)))
            changes.insert(QLatin1String(answer), body.value(QLatin1String(request)));
    }
    if (body.value("company_currency_id").toInteger() > 0)
        link(store, body, changes, "company_currency_id", "currency", "currencies");
    link(store, body, changes, "preferred_invoice_term_id", "preferred_invoice_term", "terms");
    link(store, body, changes, "preferred_purchase_term_id", "preferred_purchase_term", "terms");
    link(store, body, changes, "sale_shipping_account_id", "sale_shipping_account", "accounts");
    link(store, body, changes, "purchase_shipping_account_id", "purchase_shipping_account", "accounts");

    if (body.value("company_bank_detail_attributes").isObject()) {
        QJsonObject bank;
        const QJsonObject sent = body.value("company_bank_detail_attributes").toObject();
        for (const char* key : kBankMembers) {
            if (!sent.contains(QLatin1String(key)))
                continue;
            if (const QString refused = boundRefusal(QLatin1String(key), sent.value(QLatin1String(key))); !refused.isEmpty())
                return {refused};
            bank.insert(QLatin1String(key), sent.value(QLatin1String(key)));
        }
        const bool empty = std::all_of(bank.begin(), bank.end(), [](const QJsonValue& v) {
            return v.isNull() || (v.isString() && v.toString().isEmpty()) || (v.isDouble() && v.toInteger() == 0);
        });
        if (!empty) {
            qint64 id = bank.value("id").toInteger();
            if (id <= 0) {
                const qint64 existing = current.value("company_bank_detail").toObject().value("id").toInteger();
                id = existing > 0 ? existing : current.value("id").toInteger() * 100 + 1;
            }
            bank.insert("id", id);
            changes.insert("company_bank_detail", bank);
        }
    }
    return {};
}

}  // namespace

void registerCompanyRoutes(SandboxServer& server)
{
    seed(server.store());

    server.route("GET", R"(v1/companies/(\d+))", [&server](const httplib::Request& req, httplib::Response& res) {
        const auto user = sandboxSessionUser(server.store(), req);
        const auto company = user ? companyOfUser(server.store(), *user, request_reading::pathID(req, 1)) : std::nullopt;
        if (!company) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Company not found"}}, 404);
            return;
        }
        SandboxServer::sendJson(res, QJsonObject{{"company", sandboxCompanyForUser(server.store(), *company, *user)}});
    });

    server.route("PATCH", R"(v1/companies/(\d+))", [&server](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        const auto user = sandboxSessionUser(server.store(), req);
        const auto company = user ? companyOfUser(server.store(), *user, id) : std::nullopt;
        if (!company) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Company not found"}}, 404);
            return;
        }
        // A user without the edit right is refused with a message (422): a 403 would sign them out.
        if (!mayEditCompany(*user)) {
            SandboxServer::sendJson(
                res, QJsonObject{{"error_full_messages", QJsonArray{"You are not allowed to change the company settings"}}},
                422);
            return;
        }
        const QJsonValue body = SandboxServer::requestJson(req).value("company");
        if (!body.isObject()) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "param is missing or the value is empty: company"}}, 400);
            return;
        }
        QJsonObject changes;
        QStringList refused;
        {
            // What the settings name is of the company's own books, whichever company the session works in.
            const DemoStore::CompanyScope books(server.store(), id);
            refused = changesOf(server.store(), *company, book_rules::companyIdsRead(body.toObject()), changes);
        }
        if (!refused.isEmpty()) {
            SandboxServer::sendJson(res, QJsonObject{{"error_full_messages", QJsonArray::fromStringList(refused)}}, 422);
            return;
        }
        const auto updated = server.store().update("companies", id, changes);
        SandboxServer::sendJson(res, QJsonObject{{"company", sandboxCompanyForUser(server.store(), updated.value_or(QJsonObject()), *user)}});
    });

    // Makes one of the account's companies the selected one and opens a new session for it, in
    // place of the request's session (which ends when the new one is first used).
    server.route("POST", R"(v1/users/switch_company)", [&server](const httplib::Request& req, httplib::Response& res) {
        const auto user = sandboxSessionUser(server.store(), req);
        bool ok = false;
        const qint64 companyID = QString::fromStdString(req.get_param_value("company_id")).toLongLong(&ok);
        if (!ok || !user || !companyOfUser(server.store(), *user, companyID)) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Company not found"}}, 404);
            return;
        }
        // The account's selected company (the one its next sign-in opens in); the new session
        // works in it, and the account's other sessions stay in theirs.
        const auto switched = server.store().update("users", user->value("id").toInteger(),
                                                    QJsonObject{{"company_id", companyID}});
        const qint64 replaced = sandboxSession(server.store(), req).value_or(QJsonObject()).value("id").toInteger();
        SandboxServer::sendJson(res, QJsonObject{{"user", sandboxSignedInUser(server, *switched, replaced)}});
    });
}
