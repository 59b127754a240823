#include "role_rules.h"

#include "document_index.h"

#include "sandbox_server.h"

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>

namespace {

QStringList rolesOpening(SandboxArea area)
{
    switch (area) {
    case SandboxArea::Sales:
        return {"owner", "ultimate", "sales", "sales_payment", "sales_order_quote", "accountant"};
    case SandboxArea::Purchases:
        return {"owner", "ultimate", "purchasing", "purchase_payment", "purchase_order_quote", "accountant"};
    case SandboxArea::Expenses:
        return {"owner", "ultimate", "expenses", "accountant"};
    case SandboxArea::CashBank:
        return {"owner", "ultimate", "banker"};
    case SandboxArea::Customers:
        return {"owner", "ultimate", "sales", "sales_payment", "sales_order_quote", "accountant"};
    case SandboxArea::Vendors:
        return {"owner", "ultimate", "purchasing", "purchase_payment", "purchase_order_quote", "accountant", "expenses"};
    case SandboxArea::Reports:
        return {"owner", "ultimate", "report_reader", "accountant"};
    }
    return {};
}

// The document words of each area (the first word of their paths).
std::optional<SandboxArea> areaOfDocumentWord(const QString& word)
{
    static const QStringList sales{"sales_invoices", "receive_payments", "sales_orders", "sales_order_payments",
                                   "sales_returns", "sales_quotes", "sales_deliveries"};
    static const QStringList purchases{"purchase_invoices", "purchase_payments", "purchase_orders",
                                       "purchase_order_payments", "purchase_returns", "purchase_quotes",
                                       "purchase_deliveries"};
    static const QStringList bank{"bank_deposits", "bank_transfers", "bank_withdrawals"};
    if (sales.contains(word))
        return SandboxArea::Sales;
    if (purchases.contains(word))
        return SandboxArea::Purchases;
    if (word == QLatin1String("expenses"))
        return SandboxArea::Expenses;
    if (bank.contains(word))
        return SandboxArea::CashBank;
    if (word == QLatin1String("journal_entries"))
        return SandboxArea::Reports;
    return std::nullopt;
}

// The area of a stored document, by its kind (the TransactionType code): a journal entry (the
// opening balances among them) is the books' own, read with the reports; none for stock moves.
std::optional<SandboxArea> areaOfDocumentType(qint64 type)
{
    // Invoices, payments, orders, order payments, returns, quotes and deliveries of each side.
    static const QList<qint64> sales{1, 2, 3, 11, 12, 20, 21};
    static const QList<qint64> purchases{9, 10, 16, 17, 18, 19, 22};
    if (sales.contains(type))
        return SandboxArea::Sales;
    if (purchases.contains(type))
        return SandboxArea::Purchases;
    if (type == 4)
        return SandboxArea::Expenses;
    if (type >= 5 && type <= 7)
        return SandboxArea::CashBank;
    if (type == 8)
        return SandboxArea::Reports;
    return std::nullopt;
}

// The area of the stored document the attachment `id` belongs to, the first that holds it; none
// while no document holds it (one uploaded for a form not saved yet).
std::optional<SandboxArea> areaOfAttachment(const DemoStore& store, qint64 id)
{
    for (const packed::Value& document : store.inPlace("documents", documentindex::withAttachment(store, id))) {
        if (documentindex::holdsAttachment(document, id))
            return areaOfDocumentType(document["_type"].toInteger());
    }
    return std::nullopt;
}

// The area of a request that names its area by what it reads rather than by its path: a
// document's approval (by the document's kind), a document's PDF exported or e-mailed (by the kind
// its body names), an attachment deleted (by the document holding it) and the contact and expense
// look-ups.
std::optional<SandboxArea> areaOfRequest(const DemoStore& store, const httplib::Request& req, const QString& path)
{
    static const QRegularExpression approval(QStringLiteral("^v1/transactions/(\\d+)/(approval_log|check_approver)$"));
    static const QRegularExpression attachment(QStringLiteral("^internal/transaction_attachments/(\\d+)$"));
    if (const auto m = approval.match(path); m.hasMatch()) {
        const auto document = store.find("documents", m.captured(1).toLongLong());
        return document ? areaOfDocumentType(document->value("_type").toInteger()) : std::nullopt;
    }
    for (const auto& [road, key] : {std::pair{"v1/transaction_pdfs/export", "export"},
                                    std::pair{"v1/transaction_pdfs/send_email", "email"}}) {
        if (path == QLatin1String(road)) {
            const QJsonObject named = SandboxServer::requestJson(req).value(QLatin1String(key)).toObject();
            return areaOfDocumentType(named.value("transaction_type_id").toInteger());
        }
    }
    if (const auto m = attachment.match(path); m.hasMatch() && req.method == "DELETE")
        return areaOfAttachment(store, m.captured(1).toLongLong());
    if (path == QLatin1String("internal/select2_resources/get_unpaid_expense"))
        return SandboxArea::Expenses;
    if (path == QLatin1String("internal/select2_resources/get_person")) {
        const std::string type = req.get_param_value("type");
        if (type == "vendor")
            return SandboxArea::Vendors;
        if (type == "customer")
            return SandboxArea::Customers;
    }
    return std::nullopt;
}

// The area an overview, a dashboard card or an approval list names by its word.
SandboxArea areaNamed(const QString& word)
{
    if (word.startsWith(QLatin1String("sales")))
        return SandboxArea::Sales;
    if (word.startsWith(QLatin1String("purchase")))
        return SandboxArea::Purchases;
    if (word.startsWith(QLatin1String("expense")))
        return SandboxArea::Expenses;
    if (word == QLatin1String("registers"))
        return SandboxArea::CashBank;
    return SandboxArea::Reports;  // "profit_loss"
}

// The area a request's path lies in; none for what every user may reach (products, warehouses,
// the accounts' look-up, the company, the session) and for what areaOfRequest reads. The accounts
// with their balances (the cash and bank and credit-card lists) are the cash and bank's.
std::optional<SandboxArea> areaOfPath(const QString& path)
{
    static const QRegularExpression document(QStringLiteral("^v1/([a-z_]+)(/|$)"));
    static const QRegularExpression overview(QStringLiteral("^v1/overview/(sales|purchases|expenses|registers)/?$"));
    static const QRegularExpression card(QStringLiteral("^v1/dashboard/(sales|purchases|expenses|profit_loss)$"));
    static const QRegularExpression approval(QStringLiteral("^v1/approval/(sales|purchase|expense)_list$"));
    static const QRegularExpression register_(QStringLiteral("^(internal/accounts/\\d+/transactions|v1/accounts/?)$"));
    static const QRegularExpression person(QStringLiteral("^internal/persons/\\d+/(customer|vendor)_transactions$"));
    static const QRegularExpression report(
        QStringLiteral("^(v1/(balance_sheet|profit_and_loss|cash_flow|sales_by_customers)(/export)?|v2/cash_flow(/.*)?)$"));

    if (report.match(path).hasMatch())
        return SandboxArea::Reports;
    if (register_.match(path).hasMatch())
        return SandboxArea::CashBank;
    if (const auto m = person.match(path); m.hasMatch())
        return m.captured(1) == QLatin1String("customer") ? SandboxArea::Customers : SandboxArea::Vendors;
    for (const QRegularExpression* byWord : {&overview, &card, &approval}) {
        if (const auto m = byWord->match(path); m.hasMatch())
            return areaNamed(m.captured(1));
    }
    if (const auto m = document.match(path); m.hasMatch()) {
        const QString word = m.captured(1);
        if (word == QLatin1String("customers"))
            return SandboxArea::Customers;
        if (word == QLatin1String("vendors"))
            return SandboxArea::Vendors;
        return areaOfDocumentWord(word);
    }
    return std::nullopt;
}

// The area of the documents a document's list of related ones answers ("v1/expenses/12/
// bank_withdrawals": the withdrawals that pay the expense), which may be another area than its own.
std::optional<SandboxArea> areaOfRelatedList(const QString& path)
{
    static const QRegularExpression related(QStringLiteral("^v1/[a-z_]+/\\d+/([a-z_]+)$"));
    const auto m = related.match(path);
    return m.hasMatch() ? areaOfDocumentWord(m.captured(1)) : std::nullopt;
}

struct MenuEntry {
    int key;
    const char* id;
    const char* en;
    std::optional<SandboxArea> area;  // none: every user has it
    bool orVendors = false;           // Contacts: customers or vendors
};

const MenuEntry kMenus[] = {
    {1, "Dasbor", "Dashboard", std::nullopt},
    {2, "Penjualan", "Sales", SandboxArea::Sales},
    {3, "Pembelian", "Purchases", SandboxArea::Purchases},
    {4, "Biaya", "Expenses", SandboxArea::Expenses},
    {5, "Kas & Bank", "Cash & Bank", SandboxArea::CashBank},
    {6, "Produk", "Products", std::nullopt},
    {7, "Kontak", "Contacts", SandboxArea::Customers, true},
    {8, "Laporan", "Reports", SandboxArea::Reports},
    {9, "Beri Masukan", "Give us Feedback", std::nullopt},
};

bool entryOpen(const MenuEntry& entry, const QJsonArray& roles)
{
    if (!entry.area)
        return true;
    return sandboxRolesOpen(roles, *entry.area) || (entry.orVendors && sandboxRolesOpen(roles, SandboxArea::Vendors));
}

QJsonObject entryObject(const MenuEntry& entry)
{
    return QJsonObject{{"key", entry.key}, {"id", entry.id}, {"en", entry.en}};
}

}  // namespace

bool sandboxRolesOpen(const QJsonArray& roles, SandboxArea area)
{
    const QStringList opening = rolesOpening(area);
    for (const QJsonValue& role : roles) {
        if (opening.contains(role.toString()))
            return true;
    }
    return false;
}

bool sandboxMayReach(const DemoStore& store, const httplib::Request& req, SandboxArea area)
{
    const auto user = sandboxSessionUser(store, req);
    return user && sandboxRolesOpen(user->value("roles").toArray(), area);
}

QJsonArray sandboxSessionRoles(const DemoStore& store, const httplib::Request& req)
{
    const auto user = sandboxSessionUser(store, req);
    return user ? user->value("roles").toArray() : QJsonArray();
}

bool sandboxRolesReadDocument(const QJsonArray& roles, qint64 type)
{
    const std::optional<SandboxArea> area = areaOfDocumentType(type);
    return !area || sandboxRolesOpen(roles, *area);
}

bool sandboxRolesReadContact(const QJsonArray& roles, const QString& peopleType)
{
    return sandboxRolesOpen(roles, peopleType == QLatin1String("vendor") ? SandboxArea::Vendors : SandboxArea::Customers);
}

bool sandboxOpenWithoutSession(const QString& path)
{
    static const QStringList open{"v1/login", "v1/sso_login", "internal/users", "internal/version_managers/mobileios"};
    return open.contains(path);
}

QJsonObject sandboxNoSessionAnswer()
{
    return QJsonObject{{"errors", "You are not signed in, or your session has ended. Please sign in again."}};
}

std::optional<QJsonObject> sandboxRefusal(const DemoStore& store, const httplib::Request& req, const QString& path)
{
    std::optional<SandboxArea> area = areaOfPath(path);
    if (!area)
        area = areaOfRequest(store, req, path);
    const std::optional<SandboxArea> listed = areaOfRelatedList(path);
    const bool mayReach = (!area || sandboxMayReach(store, req, *area)) && (!listed || sandboxMayReach(store, req, *listed));
    if (mayReach)
        return std::nullopt;
    return QJsonObject{{"errors", "You have no access to this data. Ask your company's admin to change your User Privilege."}};
}

QJsonArray sandboxMenusFor(const QJsonArray& roles)
{
    QJsonArray menus;
    for (const MenuEntry& entry : kMenus) {
        if (entryOpen(entry, roles))
            menus.append(entryObject(entry));
    }
    return menus;
}

QJsonObject sandboxMenuGroupingFor(const QJsonArray& roles)
{
    // The service's groups: the dashboard; the documents; the books and lists; the reports; feedback.
    const std::initializer_list<std::initializer_list<int>> groups{{1}, {2, 3, 4}, {5, 6, 7}, {8}, {9}};
    QJsonObject grouping;
    int number = 0;
    for (const auto& keys : groups) {
        QJsonArray content;
        for (int key : keys) {
            for (const MenuEntry& entry : kMenus) {
                if (entry.key == key && entryOpen(entry, roles))
                    content.append(entryObject(entry));
            }
        }
        if (!content.isEmpty())
            grouping.insert(QStringLiteral("menu%1").arg(++number), QJsonObject{{"content", content}});
    }
    return grouping;
}
