#include "sandbox_server.h"
#include "book_rules.h"
#include "document_index.h"
#include "role_rules.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QRegularExpression>

#include <tuple>

// Sign-in (e-mail and password, single-sign-on code exchange), sign-out, sign-up, the
// single-sign-on page and the usage record of the cloud functions, for the seeded demo
// account and for accounts signed up while the sandbox runs.
//
// Collections: "users" (the accounts; a signed-up account keeps a salted digest of its
// password, never the password), "companies", "sessions" (token -> user and the company the
// session works in), "sso_codes" (single-use codes of the sign-on page), "user_infos" (the
// latest usage record of each account).

namespace {

constexpr qint64 kDemoUserID = 501;
constexpr qint64 kSalesUserID = 502;

QString passwordDigest(const QString& salt, const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + QLatin1Char(':') + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QJsonObject demoCompany(qint64 id, const QString& name, const QString& industry)
{
    return QJsonObject{
        {"id", id},
        {"name", name},
        {"industry", industry},
        {"company_email", QString("halo%1@lekora.test").arg(id)},
        {"phone", "021-5550101"},
        {"address", "Jl. Merdeka 1, Jakarta"},
        {"shipping_address", "Gudang Utama, Jakarta"},
        {"fax", QJsonValue::Null},
        {"company_website", "lekora.test"},
        {"company_tax_number", "01.234.567.8-901.000"},
        {"currency", QJsonObject{{"id", 1}, {"code", "IDR"}, {"symbol", "Rp"}, {"country", "Indonesia"}}},
        {"currency_format_view", "Rp. 1.000,00"},
        {"preferred_invoice_term", QJsonObject{{"id", 3}, {"name", "Net 30"}, {"longetivity", 30}}},
        {"preferred_purchase_term", QJsonObject{{"id", 3}, {"name", "Net 30"}, {"longetivity", 30}}},
        {"default_invoice_message", "Terima kasih atas kepercayaan Anda"},
        {"default_delivery_slip_message", QJsonValue::Null},
        {"default_purchase_order_message", QJsonValue::Null},
        // Every switch the service sends, also those the company keeps off.
        {"feature", QJsonObject{{"use_po", true},
                                {"warehouse", true},
                                {"quote", true},
                                {"print_receipt", false},
                                {"draft_cash_transaction", false},
                                {"enable_overpayment", false},
                                {"use_screen_sharing", false},
                                {"use_new_bank_recon", false}}},
        {"deposit_sale", true},
        {"deposit_purchase", false},
        {"disable_sell_on_no_product", false},
        {"discount_sale", true},
        {"discount_purchase", false},
        {"discount_lines_sale", false},
        {"discount_lines_purchase", false},
        {"enable_monthly_performance_email", false},
        {"product_category", false},
        {"product_image", false},
        {"shipping_sale", true},
        {"shipping_purchase", false},
        {"show_logo_report", false},
        {"show_stock", true},
        {"tag", true},
        {"use_multi_currency", false},
        {"use_profit_margin", false},
        {"use_tax_inclusive", false},
        {"is_owner", true},
        {"total_accounts", 87},
        {"roles", QJsonArray{"owner"}},
    };
}

// An account's manage id: the number its usage record must name beside its id, handed to it only
// in its sign-in answers, so one no one else can guess (15 digits of the system's secure random
// numbers, exact as a JSON number).
qint64 newManageID()
{
    return 100'000'000'000'000 + qint64(QRandomGenerator::system()->bounded(quint64(900'000'000'000'000)));
}

// A seeded account of both demo companies, working in the first; it takes any password.
QJsonObject demoUser(qint64 id, const QString& name, const QString& email, qint64 manageID, const QString& role)
{
    return QJsonObject{
        {"id", id},
        {"name", name},
        {"email", email},
        {"manage_id", manageID},
        {"roles", QJsonArray{role}},
        {"company_id", 11},
        {"company_ids", QJsonArray{11, 12}},
    };
}

void seed(DemoStore& store)
{
    if (store.find("users", kDemoUserID))
        return;
    store.insert("companies", demoCompany(11, "PT Lekora Demo", "Retail / Online Shop"));
    store.insert("companies", demoCompany(12, "CV Lekora Jasa", "Service"));
    // The areas seed the books of the first; the second has a seed of its own (company_seed.cpp).
    store.setHomeCompany(11);
    store.insert("users", demoUser(kDemoUserID, "Demo Owner", "owner@lekora.test", newManageID(), "owner"));
    // A clerk of the same companies who may only read and write sales: the company screens show
    // him their read-only and sales-only forms. He signs in like the owner.
    store.insert("users", demoUser(kSalesUserID, "Demo Sales", "sales@lekora.test", newManageID(), "sales"));
}

// An e-mail as accounts are found by it: without regard to case.
QString emailKey(const QString& email)
{
    return email.toCaseFolded();
}

std::optional<QJsonObject> userWithEmail(const DemoStore& store, const QString& email)
{
    return store.findLookedUp("users", "email", emailKey(email.trimmed()));
}

bool passwordMatches(const QJsonObject& user, const QString& password)
{
    if (password.isEmpty())
        return false;
    // The seeded accounts take any password; a signed-up one its own.
    if (!user.contains("password_digest"))
        return true;
    return passwordDigest(user.value("password_salt").toString(), password) == user.value("password_digest").toString();
}

// Opens a session for the account: the "user" object of a sign-in answer.
QJsonObject signedInUser(SandboxServer& server, const QJsonObject& user, qint64 replacedSession = 0)
{
    DemoStore& store = server.store();
    const QString token = "sbx-" + sandboxRandomHex(24);
    const QString checksum = "chk-" + sandboxRandomHex(8);
    // The session works in the company the account has selected now; a later switch on another
    // device opens a session of its own and leaves this one where it is.
    QJsonObject session{{"token", token}, {"user_id", user.value("id")}, {"company_id", user.value("company_id")}};
    if (replacedSession > 0)
        session.insert("replaces", replacedSession);
    server.sessions().open(store, session);

    QJsonArray companies;
    for (const QJsonValue& id : user.value("company_ids").toArray()) {
        if (const auto company = store.find("companies", id.toInteger()))
            companies.append(*company);
    }
    const auto selected = store.find("companies", user.value("company_id").toInteger());
    for (QJsonValueRef company : companies)
        company = sandboxCompanyForUser(store, company.toObject(), user);
    return QJsonObject{
        {"id", user.value("id")},
        {"name", user.value("name")},
        {"email", user.value("email")},
        {"manage_id", user.value("manage_id")},
        {"token", token},
        {"checksum", checksum},
        {"roles", user.value("roles")},
        {"company", selected ? QJsonValue(sandboxCompanyForUser(store, *selected, user)) : QJsonValue(QJsonObject())},
        {"company_lists", companies},
        {"menu_credentials", sandboxMenusFor(user.value("roles").toArray())},
        {"menu_grouping", sandboxMenuGroupingFor(user.value("roles").toArray())},
    };
}

void sendHtml(httplib::Response& res, const QString& html, int status = 200)
{
    res.status = status;
    res.set_content(html.toStdString(), "text/html; charset=utf-8");
}

QString param(const httplib::Request& req, const char* name)
{
    return QString::fromStdString(req.get_param_value(name));
}

QString s256(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Scheme, host and path of the registered return address; the port is free (the sandbox and
// the tests run on any port).
bool isRegisteredRedirect(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QUrl registered(QString(LEKORA_SANDBOX_SSO_REDIRECT_URL));
    return url.isValid() && !url.scheme().isEmpty() &&
           url.scheme().compare(registered.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(registered.host(), Qt::CaseInsensitive) == 0 && url.path() == registered.path();
}

// Why the page refuses the request, or "" when the client may sign in.
QString authorizationProblem(const httplib::Request& req)
{
    const QStringList clients = QString(LEKORA_SANDBOX_SSO_CLIENT_IDS).split(',', Qt::SkipEmptyParts);
    if (!clients.contains(param(req, "client_id")) || param(req, "response_type") != "code")
        return "Unknown client.";
    if (!isRegisteredRedirect(param(req, "redirect_uri")))
        return "The return address is not registered for this client.";
    if (param(req, "state").isEmpty())
        return "The request has no state.";
    // An S256 challenge is the 43 characters of a SHA-256 digest in base64url.
    static const QRegularExpression challenge(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    if (!challenge.match(param(req, "code_challenge")).hasMatch() || param(req, "code_challenge_method") != "S256")
        return "The request has no S256 code challenge.";
    return QString();
}

// The sign-in page of the sign-on service, sized for a phone.
QString signOnPage(const httplib::Request& req, const QString& message, bool withForm)
{
    QString hidden;
    for (const char* name : {"client_id", "response_type", "scope", "id_type", "redirect_uri", "state",
                             "code_challenge", "code_challenge_method"}) {
        hidden += QString("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
                      .arg(QLatin1String(name), param(req, name).toHtmlEscaped());
    }
    const QString error = message.isEmpty() ? QString() : "<p class=\"error\">" + message.toHtmlEscaped() + "</p>";
    const QString form =
        withForm ? "<form method=\"post\" action=\"/auth\">" + hidden +
                       "<label for=\"email\">Email</label>"
                       "<input id=\"email\" name=\"email\" type=\"email\" autocomplete=\"username\" value=\"" +
                       param(req, "email").toHtmlEscaped() +
                       "\">"
                       "<label for=\"password\">Password</label>"
                       "<input id=\"password\" name=\"password\" type=\"password\" autocomplete=\"current-password\">"
                       "<button id=\"submit\" type=\"submit\">Sign in</button></form>"
                 : QString();
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Lekora ID</title>"
           "<style>body{margin:0;font-family:sans-serif;background:#f4f6f9;color:#1d2b4f}"
           "header{background:#1d2b4f;color:#fff;padding:40px 24px 28px;font-size:26px;font-weight:bold}"
           "header small{display:block;font-size:14px;font-weight:normal;opacity:.8;margin-top:6px}"
           "main{padding:24px}label{display:block;font-size:13px;color:#6b7280;margin:16px 0 6px}"
           "input[type=email],input[type=password]{width:100%;box-sizing:border-box;padding:12px;font-size:16px;"
           "border:1px solid #cfd5df;border-radius:8px;background:#fff}"
           "button{margin-top:28px;width:100%;padding:14px;font-size:16px;font-weight:bold;color:#fff;"
           "background:#f28c28;border:0;border-radius:8px}.error{color:#c0392b;font-size:14px}</style></head>"
           "<body><header>Lekora ID<small>Sign in to continue to Lekora</small></header><main>" +
           error + form + "</main></body></html>";
}

// The answers kept of the satisfaction surveys, the latest first to stay.
constexpr qsizetype kKeptSurveyAnswers = 1000;

// Keeps a satisfaction answer with only the members the surveys send; the oldest answer goes once
// kKeptSurveyAnswers are kept.
void keepSurveyAnswer(DemoStore& store, const QString& survey, const QJsonObject& answer)
{
    static const QStringList members{"company_id",     "employee_id", "company_name", "company_industry",
                                     "employee_email", "employee_name", "lekora_role", "real_role",
                                     "expression",     "feedback",     "about",        "csat_type",
                                     "device",         "device_version", "os_version", "lekora_version"};
    QJsonObject record;
    for (const QString& member : members) {
        if (answer.contains(member))
            record.insert(member, answer.value(member));
    }
    store.insert("csat_feedbacks", QJsonObject{{"survey", survey}, {"record", record}});
    const QJsonArray kept = store.all("csat_feedbacks");
    for (qsizetype i = 0; i + kKeptSurveyAnswers < kept.size(); ++i)
        store.remove("csat_feedbacks", kept.at(i).toObject().value("id").toInteger());
}

}  // namespace

QJsonObject sandboxCompanyForUser(const DemoStore& store, QJsonObject company, const QJsonObject& user)
{
    const QJsonArray roles = user.value("roles").toArray();
    company.insert("roles", roles);
    company.insert("is_owner", roles.contains(QJsonValue("owner")));
    // What the company's own documents hold, which the service tells with its settings.
    using documentindex::Use;
    const DemoStore::CompanyScope books(store, company.value("id").toInteger());
    const std::pair<const char*, Use> uses[] = {
        {"has_sales_transaction_with_shipping", Use::SalesShipping},
        {"has_purchase_transaction_with_shipping", Use::PurchaseShipping},
        {"has_sales_transaction_with_discount", Use::SalesDiscount},
        {"has_purchase_transaction_with_discount", Use::PurchaseDiscount},
        {"has_sales_transaction_with_deposit", Use::SalesDeposit},
        {"has_purchase_transaction_with_deposit", Use::PurchaseDeposit},
        {"has_sale_with_discount_lines", Use::SalesLineDiscount},
        {"has_purchase_with_discount_lines", Use::PurchaseLineDiscount},
    };
    for (const auto& [key, use] : uses)
        company.insert(key, documentindex::anyWith(store, use));
    return company;
}

QJsonObject sandboxSignedInUser(SandboxServer& server, const QJsonObject& user, qint64 replacedSession)
{
    return signedInUser(server, user, replacedSession);
}

std::optional<QJsonObject> sandboxSession(const DemoStore& store, const httplib::Request& req)
{
    if (const SandboxSession* served = SandboxServedSession::current())
        return served->session;
    const auto found = sandboxFindSession(store, sandboxBearerToken(req));
    return found ? std::optional(found->session) : std::nullopt;
}

std::optional<QJsonObject> sandboxSessionUser(const DemoStore& store, const httplib::Request& req)
{
    if (const SandboxSession* served = SandboxServedSession::current())
        return served->user;
    const auto found = sandboxFindSession(store, sandboxBearerToken(req));
    return found ? std::optional(found->user) : std::nullopt;
}

qint64 sandboxSessionCompany(const DemoStore& store, const httplib::Request& req)
{
    if (const SandboxSession* served = SandboxServedSession::current())
        return served->company;
    const auto found = sandboxFindSession(store, sandboxBearerToken(req));
    return found ? found->company : 0;
}

void registerUserRoutes(SandboxServer& server)
{
    server.store().keepLookup("users", "email", [](const QJsonObject& user) { return emailKey(user.value("email").toString()); });
    seed(server.store());

    server.route("POST", R"(v1/login)", [&server](const httplib::Request& req, httplib::Response& res) {
        const QJsonObject body = SandboxServer::requestJson(req);
        const auto user = userWithEmail(server.store(), body.value("email").toString());
        if (!user || !passwordMatches(*user, body.value("password").toString())) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Invalid email or password."}}, 401);
            return;
        }
        SandboxServer::sendJson(res, QJsonObject{{"user", signedInUser(server, *user)}});
    });

    server.route("POST", R"(v1/sso_login)", [&server](const httplib::Request& req, httplib::Response& res) {
        const QJsonObject body = SandboxServer::requestJson(req);
        const QString code = body.value("code").toString();
        for (const QJsonValue& value : server.store().all("sso_codes")) {
            const QJsonObject issued = value.toObject();
            if (code.isEmpty() || issued.value("code").toString() != code)
                continue;
            // Single use, also when the verifier is wrong.
            server.store().remove("sso_codes", issued.value("id").toInteger());
            if (s256(body.value("code_verifier").toString()) != issued.value("code_challenge").toString()) {
                SandboxServer::sendJson(res, QJsonObject{{"errors", "Invalid code verifier."}}, 422);
                return;
            }
            const auto user = server.store().find("users", issued.value("user_id").toInteger());
            if (!user)
                break;
            SandboxServer::sendJson(res, QJsonObject{{"user", signedInUser(server, *user)}});
            return;
        }
        SandboxServer::sendJson(res, QJsonObject{{"errors", "Invalid authorization code."}}, 422);
    });

    server.route("DELETE", R"(v1/logout)", [&server](const httplib::Request& req, httplib::Response& res) {
        // Signed in: the session guard has let the request in.
        const auto session = sandboxSession(server.store(), req);
        server.store().remove("sessions", session.value_or(QJsonObject()).value("id").toInteger());
        SandboxServer::sendJson(res, QJsonObject{{"message", "Logged out"}});
    });

    server.route("POST", R"(internal/users)", [&server](const httplib::Request& req, httplib::Response& res) {
        const QJsonObject user = SandboxServer::requestJson(req).value("user").toObject();
        const QJsonObject company = user.value("company").toObject();
        const QString email = user.value("email").toString().trimmed();
        const QString password = user.value("password").toString();
        const QStringList problems = book_rules::signUpRefusals(user, userWithEmail(server.store(), email).has_value());
        if (!problems.isEmpty()) {
            SandboxServer::sendJson(res, QJsonObject{{"error_full_messages", QJsonArray::fromStringList(problems)}}, 422);
            return;
        }
        QJsonObject newCompany = demoCompany(0, company.value("name").toString(), company.value("industry").toString());
        newCompany.insert("company_email", email);
        newCompany.insert("language", company.value("language_id"));
        const QJsonObject stored = server.store().insert("companies", newCompany);
        const QString salt = sandboxRandomHex(8);
        const QJsonObject created = server.store().insert(
            "users", QJsonObject{
                         {"name", user.value("full_name")},
                         {"email", email},
                         {"phone", user.value("phone")},
                         {"manage_id", newManageID()},
                         {"roles", QJsonArray{"owner"}},
                         {"company_id", stored.value("id")},
                         {"company_ids", QJsonArray{stored.value("id")}},
                         {"password_salt", salt},
                         {"password_digest", passwordDigest(salt, password)},
                     });
        SandboxServer::sendJson(
            res, QJsonObject{{"user", QJsonObject{{"id", created.value("id")}, {"full_name", created.value("name")},
                                                  {"email", email}}}},
            201);
    });

    // The single-sign-on page: a sign-in form for a registered client. A right e-mail and
    // password send the browser to the client's registered return address with a single-use
    // code and the client's `state`; the code is bound to the PKCE challenge of the request.
    server.routeAbsolute("GET", "/auth", [](const httplib::Request& req, httplib::Response& res) {
        const QString problem = authorizationProblem(req);
        if (!problem.isEmpty()) {
            sendHtml(res, signOnPage(req, problem, false), 400);
            return;
        }
        sendHtml(res, signOnPage(req, QString(), true));
    });

    server.routeAbsolute("POST", "/auth", [&server](const httplib::Request& req, httplib::Response& res) {
        const QString problem = authorizationProblem(req);
        if (!problem.isEmpty()) {
            sendHtml(res, signOnPage(req, problem, false), 400);
            return;
        }
        const auto user = userWithEmail(server.store(), param(req, "email"));
        if (!user || !passwordMatches(*user, param(req, "password"))) {
            sendHtml(res, signOnPage(req, "Invalid email or password.", true), 401);
            return;
        }
        const QString code = sandboxRandomHex(16);
        server.store().insert("sso_codes", QJsonObject{{"code", code},
                                                       {"user_id", user->value("id")},
                                                       {"code_challenge", param(req, "code_challenge")}});
        QUrl target(param(req, "redirect_uri"));
        QUrlQuery query(target);
        query.addQueryItem("code", code);
        query.addQueryItem("state", QString::fromLatin1(QUrl::toPercentEncoding(param(req, "state"))));
        target.setQuery(query);
        res.set_redirect(target.toString(QUrl::FullyEncoded).toStdString(), 302);
    });

    server.routeAbsolute("GET", "/auth/callback", [](const httplib::Request&, httplib::Response& res) {
        sendHtml(res, "<html><body><p>Signed in. Return to the app.</p></body></html>");
    });

    // The usage record of the cloud functions, as a form (newer layer) or as JSON (older layer).
    server.routeAbsolute("POST", "/functions/saveUserInfo", [&server](const httplib::Request& req, httplib::Response& res) {
        QJsonObject record = SandboxServer::requestJson(req);
        if (record.isEmpty()) {
            QUrlQuery form(QString::fromStdString(req.body));
            for (const auto& [key, value] : form.queryItems(QUrl::FullyDecoded))
                record.insert(key, value);
        }
        // The app sends the record without its session, so the record itself must name an account
        // of the service (its id with its manage id); each account keeps its latest record only.
        const auto idOf = [&record](const char* key) {
            const QJsonValue value = record.value(QLatin1String(key));
            return value.isString() ? value.toString().toLongLong() : value.toInteger();
        };
        const qint64 userID = idOf("user_id");
        const auto user = userID > 0 ? server.store().find("users", userID) : std::nullopt;
        if (!user || user->value("manage_id").toInteger() != idOf("manage_id")) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "The record names no account"}}, 422);
            return;
        }
        server.store().insert("user_infos", QJsonObject{{"id", userID}, {"record", record}});
        SandboxServer::sendJson(res, QJsonObject{{"status", "ok"}});
    });

    // The satisfaction answers of the cloud functions, as JSON: the general survey
    // ("csatgivefeedback") and a feature's survey ("csatfeedback_feature"). The staging cloud
    // functions may live under "staging/functions/".
    server.routeAbsolute("POST", "/(?:staging/)?functions/(csatgivefeedback|csatfeedback_feature)",
                         [&server](const httplib::Request& req, httplib::Response& res) {
                             const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(req.body));
                             if (!SandboxServer::hasJsonBody(req) || !document.isObject()) {
                                 SandboxServer::sendJson(res, QJsonObject{{"errors", "The answer must be a JSON object"}}, 400);
                                 return;
                             }
                             keepSurveyAnswer(server.store(), QString::fromStdString(req.matches[1].str()),
                                              document.object());
                             SandboxServer::sendJson(res, QJsonObject{{"status", "ok"}});
                         });
}
