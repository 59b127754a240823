#include "catalogue_seed.h"
#include "export_files.h"
#include "approval_routes.h"
#include "book_rules.h"
#include "books.h"
#include "document_index.h"
#include "journal_store.h"
#include "request_reading.h"
#include "list_order.h"
#include "lookup_support.h"
#include "sandbox_server.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

// The business documents of the demo company: sales quotes, orders and invoices with their
// payments, returns and deliveries, purchase orders and invoices with theirs, expenses and bank
// deposits, transfers and withdrawals; with overviews, paged lists, approval checks (the approval
// inboxes and logs: approval_routes.cpp), histories, PDF files, share links, e-mail, attachments
// and stock per warehouse.
//
// Stored form (collection "documents"): each document is kept in the shape of its detail answer
// (the object under the kind's singular key), plus internal members whose names start with "_"
// and never leave the sandbox:
// - "_type": the TransactionType code;
// - "_links": ids of the documents it belongs to (what a payment pays now, the invoice of a
//   return); "_order_id": the order an invoice or delivery was made from, or a payment pays;
//   "_quote_id": the quote an order or invoice was made from;
// - "_needs_approval", "_approved": the approval state; "_person_id", "_paid".
// Other collections: "transaction_attachments" ({"id", "name", "format", "transaction_token",
// "content" base64}), "sent_emails" (the e-mail requests received).

namespace {

// The e-mail address of the company the request's session works in ("" without a session).
QString signedInCompanyEmail(const DemoStore& store, const httplib::Request& req)
{
    const auto company = store.find("companies", sandboxSessionCompany(store, req));
    return company ? company->value("company_email").toString() : QString();
}

using catalogue::intParam;
using catalogue::rupiah;
using catalogue::text;

struct Kind {
    qint64 code;
    const char* path;
    const char* key;
    const char* name;
    const char* prefix;
};

const Kind kKinds[] = {
    {1, "sales_invoices", "sales_invoice", "Sales Invoice", "INV"},
    {2, "receive_payments", "receive_payment", "Receive Payment", "RP"},
    {3, "sales_orders", "sales_order", "Sales Order", "SO"},
    {4, "expenses", "expense", "Expense", "EXP"},
    {5, "bank_deposits", "bank_deposit", "Bank Deposit", "BD"},
    {6, "bank_transfers", "bank_transfer", "Bank Transfer", "BT"},
    {7, "bank_withdrawals", "bank_withdrawal", "Bank Withdrawal", "BW"},
    {8, "journal_entries", "journal_entry", "Journal Entry", "JE"},
    {9, "purchase_invoices", "purchase_invoice", "Purchase Invoice", "PI"},
    {10, "purchase_payments", "purchase_payment", "Purchase Payment", "PP"},
    {11, "sales_order_payments", "sales_order_payment", "Sales Order Payment", "SOP"},
    {12, "sales_returns", "sales_return", "Sales Return", "SR"},
    {16, "purchase_orders", "purchase_order", "Purchase Order", "PO"},
    {17, "purchase_order_payments", "purchase_order_payment", "Purchase Order Payment", "POP"},
    {18, "purchase_returns", "purchase_return", "Purchase Return", "PR"},
    {19, "purchase_quotes", "purchase_quote", "Purchase Quote", "PQ"},
    {20, "sales_quotes", "sales_quote", "Sales Quote", "SQ"},
    {21, "sales_deliveries", "sales_delivery", "Sales Delivery", "SD"},
    {22, "purchase_deliveries", "purchase_delivery", "Purchase Delivery", "PD"},
    {25, "warehouse_transfers", "warehouse_transfer", "Warehouse Transfer", "WT"},
    {26, "stock_adjustments", "stock_adjustment", "Stock Adjustment", "SA"},
};

// The regular expression of every path word.
std::string pathWords()
{
    QStringList words;
    for (const Kind& kind : kKinds)
        words << kind.path;
    return "(" + words.join('|').toStdString() + ")";
}

const Kind* kindOfPath(const std::string& path)
{
    for (const Kind& kind : kKinds) {
        if (path == kind.path)
            return &kind;
    }
    return nullptr;
}

const Kind* kindOfCode(qint64 code)
{
    for (const Kind& kind : kKinds) {
        if (kind.code == code)
            return &kind;
    }
    return nullptr;
}

using books::statusJson;

QString hostOf(const httplib::Request& req)
{
    return QString::fromStdString(req.get_header_value("Host"));
}

// A file's name as one part of an address: every character but letters, digits and "-._~"
// escaped, so that no name adds a part, a query or a fragment (a name of dots alone is refused).
QString addressPartOf(const QString& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

void notFound(httplib::Response& res, const QString& what)
{
    SandboxServer::sendJson(res, QJsonObject{{"errors", what + " not found"}}, 404);
}

void invalid(httplib::Response& res, const QStringList& problems)
{
    SandboxServer::sendJson(res, QJsonObject{{"error_full_messages", QJsonArray::fromStringList(problems)}}, 422);
}

QString today()
{
    return QDate::currentDate().toString("dd/MM/yyyy");
}

QString daysFromToday(int days)
{
    return QDate::currentDate().addDays(days).toString("dd/MM/yyyy");
}

// The due date a body gives its document: the one it names, else for an invoice, an order or an
// expense paid later what its term gives from its date ("" without a term of a number of days).
QString dueDateOf(const DemoStore& store, qint64 type, const QJsonObject& body, const QString& date)
{
    const QString named = body["due_date"].toString();
    const bool hasDueDate = type == books::kSalesInvoice || type == books::kPurchaseInvoice || books::isOrder(type) ||
                            (type == books::kExpense && body["expense_payable"].toBool());
    const auto term = store.find("terms", body["term_id"].toInteger());
    const QDate day = QDate::fromString(date, "dd/MM/yyyy");
    if (!named.isEmpty() || !hasDueDate || !term || !(*term)["longetivity"].isDouble() || !day.isValid())
        return named;
    return day.addDays((*term)["longetivity"].toInteger()).toString("dd/MM/yyyy");
}

using lookup::publicForm;

// The stored documents of `ids` that `keep` keeps (reading each in place), newest first, as the
// service lists them.
QList<QJsonObject> documentsWhere(const DemoStore& store, const std::vector<qint64>& ids,
                                  const std::function<bool(const packed::Value&)>& keep)
{
    QList<QJsonObject> kept;
    for (const packed::Value& document : store.inPlace("documents", ids)) {
        if (keep(document))
            kept.append(document.toJsonObject());
    }
    return listorder::newestFirst(kept);
}

// The stored documents of `type` numbered exactly `number`, newest first.
QList<QJsonObject> documentsNumbered(const DemoStore& store, qint64 type, const QString& number)
{
    return documentsWhere(store, documentindex::numbered(store, type, number), [type, &number](const packed::Value& d) {
        return d["_type"].toInteger() == type && d["transaction_no"].toString() == number;
    });
}

std::optional<QJsonObject> documentOf(const DemoStore& store, const Kind& kind, qint64 id)
{
    auto document = store.find("documents", id);
    if (!document || (*document)["_type"].toInteger() != kind.code)
        return std::nullopt;
    return document;
}

bool isReturn(qint64 type)
{
    return type == books::kSalesReturn || type == books::kPurchaseReturn;
}

// The members an answer gives of what a document holds none of: no withholding, no discount
// section, no one paying it. A null is the service's "none".
void insertNones(QJsonObject& answer, const DemoStore& store, qint64 type)
{
    const auto none = [&answer](const char* key, const QJsonValue& value) {
        if (!answer.contains(key))
            answer.insert(key, value);
    };
    // A payment keeps its withholding in its own object; the other members tell it as a
    // document's.
    const QJsonObject own = answer.value("witholding").toObject();
    if (books::isPayment(type) && !own.isEmpty()) {
        none("witholding_account", catalogue::accountOrNull(store, own.value("account_id").toInteger()));
        none("witholding_type", own.value("type"));
        none("witholding_value", own.value("value"));
        none("witholding_amount", own.value("amount"));
        none("witholding_amount_currency_format", own.value("amount_currency_format"));
    }
    const QJsonObject account = answer.value("witholding_account").toObject();
    if (!books::isPayment(type) && !account.isEmpty()) {
        const double amount = answer.value("witholding_amount").toDouble();
        none("witholding", QJsonObject{{"account_id", account.value("id")},
                                       {"witholding_account_name", account.value("name")},
                                       {"witholding_account_number", account.value("number")},
                                       {"type", answer.value("witholding_type")},
                                       {"value", answer.value("witholding_value")},
                                       {"witholding_value", answer.value("witholding_value")},
                                       {"amount", amount},
                                       {"amount_currency_format", rupiah(amount)}});
    }
    none("witholding", QJsonValue::Null);
    none("witholding_account", QJsonValue::Null);
    none("witholding_type", QJsonValue::Null);
    none("witholding_value", QJsonValue::Null);
    none("witholding_amount", 0);
    none("witholding_amount_currency_format", rupiah(0));
    none("witholdingType", answer.value("witholding_type"));
    none("discount_type", QJsonValue::Null);
    // Only an expense is paid from an account or later.
    none("pay_from", QJsonValue::Null);
    none("is_payable", QJsonValue::Null);
    // Nothing pays a money document (a payment, a deposit, a transfer, a withdrawal).
    none("amount_receive", 0);
    none("amount_receive_currency_format", rupiah(0));
    none("has_payments", false);
    // A document without a contact names none, by its id or its name.
    if (answer.value("person").isNull()) {
        none("person_id", QJsonValue::Null);
        none("person_name", "");
        none("email", "");
    }
}

// What was made from a document, what pays it and what returns its goods, read off the documents
// naming it.
struct Followers {
    QJsonArray payments;
    QJsonArray deliveries;
    QJsonArray invoices;
    QSet<qint64> returnedProducts;
};

Followers followersOf(const DemoStore& store, qint64 id)
{
    Followers followers;
    for (const QJsonObject& d : documentsWhere(store, documentindex::naming(store, id), [](const packed::Value&) { return true; })) {
        const qint64 type = d["_type"].toInteger();
        const bool madeFrom = d["_order_id"].toInteger() == id || d["_quote_id"].toInteger() == id;
        if (books::isPayment(type)) {
            followers.payments.append(publicForm(d));
        } else if ((type == books::kSalesDelivery || type == books::kPurchaseDelivery) && madeFrom) {
            followers.deliveries.append(publicForm(d));
        } else if ((type == books::kSalesInvoice || type == books::kPurchaseInvoice) && madeFrom) {
            followers.invoices.append(publicForm(d));
        } else if (isReturn(type)) {
            for (const QJsonValue& line : d["transaction_lines_attributes"].toArray())
                followers.returnedProducts.insert(line["product"]["id"].toInteger());
        }
    }
    return followers;
}

// The answer form of a stored document (publicForm) with what the answers tell of it besides:
// what follows it (its payments, deliveries and invoices, whether a return took back a line's
// goods), the credit left on an invoice paid beyond its total, and the members of what it holds
// none of.
QJsonObject answerOf(const DemoStore& store, const QJsonObject& stored)
{
    QJsonObject answer = publicForm(stored);
    const qint64 type = stored["_type"].toInteger();
    const Followers followers = followersOf(store, stored["id"].toInteger());
    answer.insert("payments", followers.payments);
    answer.insert("deliveries", followers.deliveries);
    answer.insert("invoices", followers.invoices);
    answer.insert("has_deliveries", !followers.deliveries.isEmpty());
    QJsonArray lines = answer["transaction_lines_attributes"].toArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines[i].toObject();
        line.insert("has_return_line", followers.returnedProducts.contains(line["product"].toObject()["id"].toInteger()));
        lines[i] = line;
    }
    if (answer.contains("transaction_lines_attributes"))
        answer.insert("transaction_lines_attributes", lines);
    // Only a return takes back lines.
    if (!isReturn(type) && !answer.contains("transaction_return_lines_attributes"))
        answer.insert("transaction_return_lines_attributes", QJsonArray());
    // The stand-in makes no document from deliveries.
    answer.insert(type == books::kPurchaseInvoice ? "purchase_deliveries" : "sales_deliveries", QJsonArray());
    const double overpaid = std::max(0.0, stored["_paid"].toDouble() - stored["_due"].toDouble());
    answer.insert("has_credit_memos", overpaid > 0.005);
    answer.insert("credit_memo_balance", overpaid);
    answer.insert("credit_memo_balance_currency_format", rupiah(overpaid));
    insertNones(answer, store, type);
    return answer;
}

QJsonArray answersOf(const DemoStore& store, const QList<QJsonObject>& documents)
{
    QJsonArray rows;
    for (const QJsonObject& document : documents)
        rows.append(answerOf(store, document));
    return rows;
}

// A file name that stays a plain name: "Sales_Invoice_INV-00012.pdf".
QString pdfNameOf(const QJsonObject& document)
{
    const Kind* kind = kindOfCode(document["_type"].toInteger());
    QString name = QString("%1_%2").arg(kind ? kind->name : "Transaction", document["transaction_no"].toString());
    for (QChar& c : name) {
        if (!(c.isLetterOrNumber() || c == '-' || c == '_'))
            c = c.isSpace() ? QChar('_') : QChar('-');
    }
    return name + ".pdf";
}

QByteArray pdfOf(const QJsonObject& document)
{
    const Kind* kind = kindOfCode(document["_type"].toInteger());
    ExportFiles::Table table;
    table.title = QString("%1 %2 - %3")
                      .arg(kind ? kind->name : "Transaction", document["transaction_no"].toString(),
                           document["person"].toObject()["display_name"].toString());
    table.header = QStringList{"Item", "Qty", "Price", "Amount"};
    for (const QJsonValue& value : document["transaction_lines_attributes"].toArray()) {
        const QJsonObject line = value.toObject();
        table.rows << QStringList{line["product"].toObject()["name"].toString(),
                                  catalogue::numberText(line["quantity"].toDouble()),
                                  line["rate_currency_format"].toString(), line["amount_currency_format"].toString()};
    }
    for (const QJsonValue& value : document["transaction_account_lines_attributes"].toArray()) {
        const QJsonObject line = value.toObject();
        table.rows << QStringList{line["account"].toObject()["name"].toString(), "1",
                                  line["debit_currency_format"].toString(), line["debit_currency_format"].toString()};
    }
    table.rows << QStringList{"Total", "", "", document["original_amount_currency_format"].toString()};
    return ExportFiles::pdf(table);
}

void sendPdf(httplib::Response& res, const QJsonObject& document)
{
    res.set_header("Content-Disposition", ("attachment; filename=\"" + pdfNameOf(document) + "\"").toStdString());
    res.set_content(pdfOf(document).toStdString(), "application/pdf");
}

// Whether a file of the type `type` runs nothing where a browser opens it: a PNG, JPEG, GIF or
// WebP picture or a PDF, whatever the case of its type and with any parameters it names.
bool runsNothing(const QString& type)
{
    static const QStringList kPlain{"image/png", "image/jpeg", "image/gif", "image/webp", "application/pdf"};
    return kPlain.contains(type.section(QLatin1Char(';'), 0, 0).trimmed().toLower());
}

// ---------------------------------------------------------------------------------------------
// Building a document from a request body (create, edit) or from the seed

QJsonObject personJson(const DemoStore& store, qint64 personID)
{
    const auto person = store.find("persons", personID);
    if (!person)
        return QJsonObject();
    return QJsonObject{{"id", personID},
                       {"display_name", (*person)["display_name"]},
                       {"email", (*person)["email"]},
                       {"address", (*person)["address"]}};
}

// A product line; with prices that include their tax (`taxInclusive`) its price is kept without it.
QJsonObject productLine(const DemoStore& store, const QJsonObject& source, qint64 lineID, bool taxInclusive)
{
    const qint64 productID = source["product_id"].toInteger();
    const auto product = store.find("products", productID);
    const qint64 taxID = source["line_tax_id"].toInteger();
    const QJsonObject tax = taxID > 0 ? catalogue::taxJson(store, taxID) : QJsonObject();
    const double quantity = source["quantity"].toDouble();
    const double rate = books::keptRate(source["rate"].toDouble(), tax, taxInclusive);
    const double discount = source["discount"].toDouble();
    const double amount = quantity * rate * (1 - discount / 100);
    const qint64 unitID = source["unit_id"].toInteger() > 0 ? source["unit_id"].toInteger()
                                                              : (product ? (*product)["unit_id"].toInteger() : 0);
    const auto unit = store.find("units", unitID);
    return QJsonObject{
        {"id", lineID},
        {"product", QJsonObject{{"id", productID},
                                {"name", product ? (*product)["name"] : QJsonValue("")},
                                {"track_inventory", product ? (*product)["track_inventory"] : QJsonValue(false)}}},
        {"description", source["description"].toString()},
        {"quantity", quantity},
        {"remaining_quantity", quantity},
        {"rate", rate},
        {"rate_currency_format", rupiah(rate)},
        {"discount", discount},
        {"amount", amount},
        {"amount_currency_format", rupiah(amount)},
        {"unit", unit ? QJsonValue(*unit) : QJsonValue(QJsonObject{{"id", 0}, {"name", ""}})},
        {"line_tax", tax},
    };
}

// An account line with its tax. A deposit's line is sent as a credit of the account it comes from
// and answered as the amount deposited, as the form showed it.
QJsonObject accountLine(const DemoStore& store, const QJsonObject& source, qint64 lineID, qint64 type)
{
    double debit = source["debit"].toDouble();
    double credit = source["credit"].toDouble();
    if (type == books::kBankDeposit && debit <= 0)
        std::swap(debit, credit);
    const qint64 taxID = source["line_tax_id"].toInteger();
    QJsonObject line{
        {"id", lineID},
        {"account", catalogue::accountOrNull(store, source["account_id"].toInteger())},
        {"description", source["description"].toString()},
        {"debit", debit},
        {"debit_currency_format", rupiah(debit)},
        {"credit", credit},
        {"credit_currency_format", rupiah(credit)},
        {"line_tax", taxID > 0 ? catalogue::taxJson(store, taxID) : QJsonObject()},
        // An account line is one of its amount, with no discount, unit or expense it pays.
        {"quantity", 1},
        {"rate", std::max(debit, credit)},
        {"discount", 0},
        {"unit", QJsonValue::Null},
        {"expense", QJsonValue::Null},
    };
    // An account holds no stock of its own.
    if (QJsonObject account = line["account"].toObject(); !account.isEmpty()) {
        account.insert("track_inventory", false);
        line.insert("account", account);
    }
    // A withdrawal's line that pays an expense names it.
    if (const auto expense = store.find("documents", source["expense_id"].toInteger()))
        line.insert("expense", QJsonObject{{"id", (*expense)["id"]}, {"transaction_no", (*expense)["transaction_no"]}});
    return line;
}

QJsonArray tagsJson(const DemoStore& store, const QJsonArray& ids, QString* names)
{
    QJsonArray tags;
    QStringList list;
    for (const QJsonValue& id : ids) {
        if (const auto tag = store.find("tags", id.toInteger())) {
            tags.append(*tag);
            list << (*tag)["name"].toString();
        }
    }
    *names = list.join(", ");
    return tags;
}

// What the lists and the creates read of a stored document, kept by the store beside it: its
// type (the digest's kind), its status code (its state), its place in the list's order (date, then
// number) and its client token (hashed; 0 without one: its tag).
enum DigestKey { kDigestType, kDigestStatus, kDigestDate, kDigestNumber, kDigestToken };

qint64 tokenKey(const QString& token)
{
    return token.isEmpty() ? 0 : qint64(qHash(token)) | 1;
}

DemoStore::Keys documentDigest(const QJsonObject& document)
{
    const listorder::Entry entry = listorder::entryOf(document);
    return {document["_type"].toInteger(), document["transaction_status"].toObject()["id"].toInteger(), entry.date,
            entry.number, tokenKey(document["token"].toString())};
}

// The stored document of a kind that a create with the client's `token` made (the first one).
std::optional<QJsonObject> documentWithToken(const DemoStore& store, qint64 type, const QString& token)
{
    for (const qint64 id : store.idsOfKindWithTag("documents", type, tokenKey(token))) {
        if (auto document = store.find("documents", id); document && (*document)["token"].toString() == token)
            return document;
    }
    return std::nullopt;
}

qint64 nextNumber(const DemoStore& store, const Kind& kind)
{
    return std::max<qint64>(store.highestOfKind("documents", kind.code, 0), 0) + 1;
}

// The withholding of a body as the service answers it: on a payment a "witholding" object, on
// any other document the account, its value and type and the amount taken off. Nothing without an
// account.
void insertWithholding(DemoStore& store, QJsonObject& document, const QJsonObject& body, bool payment, double base)
{
    const QJsonValue account = catalogue::accountOrNull(store, body["witholding_account_id"].toInteger());
    const QString type = body["witholding_type"].toString();
    const double value = body["witholding_value"].toDouble();
    const double amount = type == "percent" ? base * value / 100 : value;
    if (account.isNull()) {
        document.remove("witholding");
        document.remove("witholding_account");
        document.remove("witholding_value");
        document.remove("witholding_type");
        document.remove("witholding_amount");
        return;
    }
    if (payment) {
        document.insert("witholding", QJsonObject{{"account_id", account["id"]},
                                                  {"witholding_account_name", account["name"]},
                                                  {"witholding_account_number", account["number"]},
                                                  {"type", type},
                                                  {"value", value},
                                                  {"amount", amount},
                                                  {"amount_currency_format", rupiah(amount)}});
        return;
    }
    document.insert("witholding_account", account);
    document.insert("witholding_value", value);
    document.insert("witholding_type", type);
    document.insert("witholding_amount", amount);
    document.insert("witholding_amount_currency_format", rupiah(amount));
}

// The stored document of a create or edit body that the rules took (book_rules.h), its ids read
// (book_rules::idsRead): what the body says, over what only the service keeps of an edited document (its id, approval, links and
// history).
QJsonObject buildDocument(DemoStore& store, const Kind& kind, const QJsonObject& body,
                          const std::optional<QJsonObject>& existing)
{
    const qint64 type = kind.code;
    QJsonObject document = existing ? *existing : QJsonObject();
    qint64 lineID = store.takeNumber("document_lines", 900000, 100);

    const qint64 personID = body["person_id"].toInteger();
    const QJsonObject person = personJson(store, personID);

    QJsonArray productLines;
    QJsonArray accountLines;
    for (const QJsonValue& value : body["transaction_lines_attributes"].toArray())
        productLines.append(productLine(store, value.toObject(), ++lineID, body["use_tax_inclusive"].toBool()));
    for (const QJsonValue& value : body["transaction_account_lines_attributes"].toArray())
        accountLines.append(accountLine(store, value.toObject(), ++lineID, type));
    QJsonArray records;
    if (books::isPayment(type)) {
        for (const QJsonValue& value : body["records_attributes"].toArray()) {
            const QJsonObject record = value.toObject();
            const auto paid = store.find("documents", record["transaction_id"].toInteger());
            const double amount = record["amount"].toDouble();
            records.append(QJsonObject{
                {"id", ++lineID},
                {"transaction_id", record["transaction_id"]},
                {"transaction_no", paid ? (*paid)["transaction_no"] : QJsonValue("")},
                {"transaction_type_id", paid ? (*paid)["_type"] : QJsonValue(0)},
                {"transaction_due_date", paid ? (*paid)["due_date"] : QJsonValue("")},
                {"transaction_balance_due", paid ? (*paid)["remaining"] : QJsonValue(0)},
                {"transaction_balance_due_currency_format",
                 paid ? (*paid)["remaining_currency_format"] : QJsonValue(rupiah(0))},
                {"amount", amount},
                {"amount_currency_format", rupiah(amount)},
                {"description", record["description"].toString()},
                {"transaction_type", paid ? (*paid)["transaction_type"] : QJsonValue(QJsonValue::Null)},
            });
        }
    }

    QString number = body["transaction_no"].toString().trimmed();
    if (number.isEmpty())
        number = existing ? (*existing)["transaction_no"].toString()
                          : QString("%1/%2").arg(kind.prefix).arg(nextNumber(store, kind), 5, 10, QChar('0'));
    QString tagNames;
    const QJsonArray tags = tagsJson(store, body["tag_ids"].toArray(), &tagNames);

    QJsonArray attachments;
    for (const QJsonValue& id : body["included_attachment_ids"].toArray()) {
        if (auto attachment = store.find("transaction_attachments", id.toInteger())) {
            attachment->remove("content");
            attachment->remove("transaction_token");
            attachment->remove("_uploaded_by");
            attachments.append(*attachment);
        }
    }

    // An edit that names no date keeps the document's own; a create's is today.
    QString date = body["transaction_date"].toString();
    if (date.isEmpty())
        date = existing && !(*existing)["transaction_date"].toString().isEmpty() ? (*existing)["transaction_date"].toString() : today();
    const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");
    // A document waiting for its approval is a draft until it is approved, and a draft pays nothing.
    const bool needsApproval = existing ? (*existing)["_needs_approval"].toBool() : false;
    const qint64 warehouseID = body["warehouse_id"].toInteger();
    const auto warehouse = store.find("warehouses", warehouseID);

    document.insert("transaction_type", QJsonObject{{"id", type}, {"name", kind.name}});
    document.insert("transaction_no", number);
    document.insert("token", body["token"].toString());
    document.insert("person", person.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(person));
    document.insert("email", body["email"].toString().isEmpty() ? person["email"] : body["email"]);
    document.insert("transaction_date", date);
    document.insert("due_date", dueDateOf(store, type, body, date));
    document.insert("expiry_date", body["expiry_date"].toString());
    document.insert("term", catalogue::termOrNull(store, body["term_id"].toInteger()));
    document.insert("transaction_lines_attributes", productLines);
    document.insert("transaction_account_lines_attributes", accountLines);
    document.insert("records", records);
    document.insert("tags", tags);
    document.insert("tags_string", tagNames);
    document.insert("attachments", attachments);
    document.insert("address", body["address"].toString());
    document.insert("shipping_address", body["shipping_address"].toString());
    // How the goods go, as the entry form sent it ("" and no date when it names none).
    document.insert("ship_via", body["ship_via"].toString());
    document.insert("tracking_no", body["tracking_no"].toString());
    document.insert("shipping_date", body["shipping_date"].toString());
    document.insert("is_shipped", body["is_shipped"].toBool());
    document.insert("reference_no", body["reference_no"].toString());
    document.insert("memo", body["memo"].toString());
    document.insert("message", body["message"].toString());
    document.insert("description", body["description"].toString());
    // Every document the stand-in keeps opens from the rows that name it.
    document.insert("disable_link", false);
    document.insert("currency_code", "IDR");
    document.insert("warehouse", warehouse ? QJsonValue(*warehouse) : QJsonValue(QJsonValue::Null));
    document.insert("deposit_to", catalogue::accountOrNull(store, body["deposit_to_id"].toInteger()));
    document.insert("refund_from", catalogue::accountOrNull(store, body["refund_from_id"].toInteger()));
    document.insert("_type", type);
    // What the figures are worked out from, the tax-inclusive prices among them, which an edit
    // opens again.
    books::keepFigures(document, body);
    insertWithholding(store, document, body, books::isPayment(type), books::totalsOf(document).subtotal);
    // What an edit opens again: an expense's pay-from account and whether it is paid later, the
    // payment method, and the discount's tax order.
    if (type == 4) {
        document.insert("pay_from", catalogue::accountOrNull(store, body["refund_from_id"].toInteger()));
        document.insert("is_payable", body["expense_payable"].toBool());
    }
    const auto method = store.find("payment_methods", body["payment_method_id"].toInteger());
    document.insert("payment_method", method ? QJsonValue(*method) : QJsonValue(QJsonValue::Null));
    document.insert("editable", true);
    document.insert("deletable", true);
    const QString created = existing ? (*existing)["created_at"].toString() : QString();
    document.insert("created_at", created.isEmpty() ? now : created);
    document.insert("updated_at", now);
    document.insert("_person_id", personID);
    document.insert("_needs_approval", needsApproval);
    document.insert("_approved", existing ? (*existing)["_approved"].toBool() : false);
    // An invoice made from an order ("selected_po_id") belongs to it.
    if (const auto order = store.find("documents", body["selected_po_id"].toInteger());
        order && books::isOrder((*order)["_type"].toInteger()) && (type == books::kSalesInvoice || type == books::kPurchaseInvoice))
        document.insert("_order_id", (*order)["id"]);
    // A document that pays (a payment's records, the expenses a withdrawal pays) belongs to what it
    // pays now, and a payment to the order it pays; any other keeps what it was made from (the
    // invoice of a return).
    if (books::isPayment(type) || type == books::kBankWithdrawal) {
        QJsonArray links;
        document.remove("_order_id");
        for (const auto& [paid, amount] : books::paysOf(document)) {
            if (!links.contains(QJsonValue(paid)))
                links.append(paid);
            if (const auto target = store.find("documents", paid); target && books::isOrder((*target)["_type"].toInteger()) &&
                                                                   !document.contains("_order_id"))
                document.insert("_order_id", paid);
        }
        document.insert("_links", links);
    } else if (!document.contains("_links")) {
        document.insert("_links", QJsonArray());
    }
    books::writeTotals(document, books::totalsOf(document));
    // What this document alone makes of its balance due and status; the store's payments settle
    // it once it is stored (journal::save).
    QList<QJsonObject> alone{document};
    books::settle(alone);
    return alone.first();
}

// ---------------------------------------------------------------------------------------------
// Seed

struct SeedLine {
    qint64 productID;
    double quantity;
    double rate;
    qint64 taxID = 0;
};

QJsonObject linesBody(const QList<SeedLine>& lines)
{
    QJsonArray array;
    for (const SeedLine& line : lines) {
        array.append(QJsonObject{{"product_id", line.productID},
                                 {"quantity", line.quantity},
                                 {"rate", line.rate},
                                 {"discount", 0},
                                 {"unit_id", 0},
                                 {"line_tax_id", line.taxID > 0 ? QJsonValue(line.taxID) : QJsonValue(QJsonValue::Null)}});
    }
    return QJsonObject{{"transaction_lines_attributes", array}};
}

QJsonObject merged(QJsonObject a, const QJsonObject& b)
{
    for (auto it = b.begin(); it != b.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// The bank account the seeded payments, deposit, transfer and withdrawal move money in and out
// of. Rekening Bank, above it, holds sub-accounts and so takes no postings of its own.
constexpr qint64 kMandiri = 104;

void seedOne(DemoStore& store, qint64 id, qint64 type, const QJsonObject& body, const QJsonObject& extra = {})
{
    if (store.find("documents", id))
        return;
    const Kind* kind = kindOfCode(type);
    QJsonObject document = buildDocument(store, *kind, body, QJsonObject{{"id", id}});
    document.insert("id", id);
    document = merged(document, extra);
    // A status the seed names is the one the document has while nothing is paid on it (an
    // overdue invoice, a closed quote).
    if (extra.contains("transaction_status"))
        document.insert("_due_status", extra["transaction_status"]["id"]);
    QList<QJsonObject> alone{document};
    books::settle(alone);
    store.insert("documents", alone.first());
}

// The main bank account's last twelve days: two documents a day (enough for three pages of its
// register), receipts to the sales and service income and payments of the running costs.
void seedBankHistory(DemoStore& store)
{
    constexpr qint64 kBca = 103;
    const qint64 incomes[] = {catalogue::kAccountSales, catalogue::kAccountServices};
    const qint64 costs[] = {10, 232, 233, 235, 237};
    for (int i = 0; i < 24; ++i) {
        const double amount = 150000.0 * double((i * 7 + 3) % 23 + 1);
        const QString date = daysFromToday(-(i / 2));
        if (i % 3 == 0) {
            seedOne(store, 3711 + i, books::kBankDeposit,
                    QJsonObject{{"transaction_no", QString("BD/%1").arg(2 + i, 5, 10, QChar('0'))},
                                {"transaction_date", date}, {"deposit_to_id", kBca}, {"memo", "Setoran penjualan"},
                                {"transaction_account_lines_attributes",
                                 QJsonArray{QJsonObject{{"account_id", incomes[i % 2]}, {"credit", amount},
                                                        {"description", "Penjualan tunai"}}}}});
        } else {
            seedOne(store, 3711 + i, books::kBankWithdrawal,
                    QJsonObject{{"transaction_no", QString("BW/%1").arg(2 + i, 5, 10, QChar('0'))},
                                {"transaction_date", date}, {"refund_from_id", kBca}, {"memo", "Biaya operasional"},
                                {"transaction_account_lines_attributes",
                                 QJsonArray{QJsonObject{{"account_id", costs[i % 5]}, {"debit", amount / 4},
                                                        {"description", "Biaya operasional"}}}}});
        }
    }
}

// The documents of the contacts added for paging that have a history of their own: Agus
// Prasetyo's invoice paid in part, Sentosa Bahan Baku's invoice paid in part and its open order.
void seedContactHistory(DemoStore& store)
{
    seedOne(store, 3801, books::kSalesInvoice,
            merged(linesBody({{8, 4, 175000}}),
                   QJsonObject{{"person_id", 208}, {"transaction_no", "INV/00017"}, {"transaction_date", "08/03/2024"},
                               {"due_date", "07/04/2024"}, {"term_id", 3}}));
    seedOne(store, 3802, books::kReceivePayment,
            QJsonObject{{"person_id", 208}, {"transaction_no", "RP/00006"}, {"transaction_date", "08/03/2024"},
                        {"deposit_to_id", 1},
                        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3801}, {"amount", 250000}}}}});
    seedOne(store, 3803, books::kPurchaseInvoice,
            merged(linesBody({{4, 120, 15000}}),
                   QJsonObject{{"person_id", 225}, {"transaction_no", "PI/00005"}, {"transaction_date", "15/02/2024"},
                               {"due_date", "16/03/2024"}, {"term_id", 3}, {"warehouse_id", 1}}));
    seedOne(store, 3804, books::kPurchasePayment,
            QJsonObject{{"person_id", 225}, {"transaction_no", "PP/00002"}, {"transaction_date", "20/02/2024"},
                        {"refund_from_id", 104},
                        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3803}, {"amount", 600000}}}}});
    seedOne(store, 3805, books::kPurchaseOrder,
            merged(linesBody({{6, 38, 25000}}),
                   QJsonObject{{"person_id", 225}, {"transaction_no", "PO/00001"}, {"transaction_date", "01/03/2024"},
                               {"due_date", "31/03/2024"}, {"term_id", 3}, {"warehouse_id", 1}}));
}

// What the company held when it started keeping its books here: one journal entry of the
// opening balances, the difference to the retained earnings. The stock account holds what the
// products' opening stock was worth.
void seedOpeningBalances(DemoStore& store)
{
    qint64 stock = 0;
    for (const QJsonValue& product : store.all("products")) {
        if (const books::Chart::Product entry = journal::productOf(product.toObject()); entry.inventoryAccount > 0)
            stock += books::openingOf(entry).cents;
    }
    const std::pair<qint64, double> balances[] = {
        {1, 12500000},     {103, 45250000},  {104, 18000000}, {105, 2000000},   {121, 500000},
        {catalogue::kAccountInputTax, 330000}, {catalogue::kAccountInventory, double(stock) / 100}, {141, 8000000},
        {151, -1000000},   {171, -3150000},  {172, -850000},  {catalogue::kAccountOutputTax, -990000},
        {185, -50000000},  {191, -50000000},
    };
    QJsonArray lines;
    double sum = 0;
    for (const auto& [account, amount] : balances) {
        lines.append(QJsonObject{{"account_id", account},
                                 {amount > 0 ? "debit" : "credit", std::fabs(amount)},
                                 {"description", "Saldo awal"}});
        sum += amount;
    }
    lines.append(QJsonObject{{"account_id", catalogue::kAccountRetainedEarnings},
                             {sum > 0 ? "credit" : "debit", std::fabs(sum)},
                             {"description", "Saldo awal"}});
    seedOne(store, 3901, books::kJournalEntry,
            QJsonObject{{"transaction_no", "JE/00001"}, {"transaction_date", "01/12/2023"}, {"memo", "Saldo awal"},
                        {"transaction_account_lines_attributes", lines}});
}

void seedTransactions(DemoStore& store)
{
    catalogue::seedCatalogue(store);
    if (store.find("documents", 3101))
        return;
    const auto invoice = [](qint64 person, const QString& number, const QString& date, const QString& due,
                            const QList<SeedLine>& lines, const QJsonArray& tags = {}) {
        return merged(linesBody(lines), QJsonObject{{"person_id", person},
                                                    {"transaction_no", number},
                                                    {"transaction_date", date},
                                                    {"due_date", due},
                                                    {"term_id", 3},
                                                    {"tag_ids", tags},
                                                    {"memo", "Terima kasih atas pesanannya"},
                                                    {"warehouse_id", 1}});
    };

    // Sales: the invoices of the contact registers, then enough for a second page. The orders are
    // invoiced in part (SO/00003 by INV/00013, PO/00002 by PI/00004), so that both are open still.
    seedOne(store, 3101, 1, invoice(201, "INV/00012", "05/01/2024", "04/02/2024", {{1, 2, 65000}}, {1}),
            QJsonObject{{"deletable", false}});
    seedOne(store, 3102, 1, invoice(201, "INV/00015", "05/01/2024", "04/02/2024", {{8, 10, 150000}}, {2}));
    seedOne(store, 3201, 3,
            merged(linesBody({{3, 20, 12000, 1}, {10, 6, 16500}}),
                   QJsonObject{{"person_id", 203}, {"transaction_no", "SO/00003"}, {"transaction_date", "01/02/2024"},
                               {"term_id", 4}, {"warehouse_id", 1}}));
    seedOne(store, 3103, 1, invoice(203, "INV/00013", "12/02/2024", "12/04/2024", {{3, 10, 12000, 1}, {10, 3, 16500}}, {4}),
            QJsonObject{{"_order_id", 3201}, {"term", catalogue::termOrNull(store, 4)}});
    for (int i = 0; i < 12; ++i) {
        const qint64 person = 201 + i % 4;
        seedOne(store, 3110 + i, 1,
                invoice(person, QString("INV/%1").arg(20 + i, 5, 10, QChar('0')), daysFromToday(-40 + i * 3),
                        daysFromToday(-10 + i * 3), {{qint64(1 + i % 6), double(1 + i), 20000.0 + 1000 * i, i % 2 ? 1 : 0}},
                        {qint64(1 + i % 5)}));
    }
    seedOne(store, 3105, 1, invoice(202, "INV/00016", daysFromToday(-2), daysFromToday(28), {{2, 6, 18500, 1}}),
            QJsonObject{{"_needs_approval", true}, {"_approved", false}});
    seedOne(store, 3202, 11,
            QJsonObject{{"person_id", 203}, {"transaction_no", "SOP/00001"}, {"transaction_date", "03/02/2024"},
                        {"deposit_to_id", kMandiri},
                        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3201}, {"amount", 50000}}}}},
            QJsonObject{{"_order_id", 3201}});
    seedOne(store, 3203, 21,
            merged(linesBody({{3, 10, 12000}}), QJsonObject{{"person_id", 203}, {"transaction_no", "SD/00001"},
                                                            {"transaction_date", "05/02/2024"}, {"warehouse_id", 1}}),
            QJsonObject{{"_order_id", 3201}});
    seedOne(store, 3301, 20,
            merged(linesBody({{11, 4, 95000, 1}}),
                   QJsonObject{{"person_id", 202}, {"transaction_no", "SQ/00002"}, {"transaction_date", daysFromToday(-1)},
                               {"expiry_date", daysFromToday(13)}, {"message", "Penawaran berlaku 14 hari"}}),
            QJsonObject{{"_needs_approval", true}, {"_approved", false}});
    seedOne(store, 3302, 20,
            merged(linesBody({{12, 2, 85000}}), QJsonObject{{"person_id", 201}, {"transaction_no", "SQ/00001"},
                                                            {"transaction_date", "10/01/2024"},
                                                            {"expiry_date", "24/01/2024"}}),
            QJsonObject{{"transaction_status", statusJson(2)}});
    seedOne(store, 3401, 2,
            QJsonObject{{"person_id", 201}, {"transaction_no", "RP/00007"}, {"transaction_date", "20/01/2024"},
                        {"deposit_to_id", 1}, {"payment_method_id", 1},
                        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3101}, {"amount", 130000}},
                                                          QJsonObject{{"transaction_id", 3102}, {"amount", 250000}}}}});
    seedOne(store, 3402, 12,
            merged(linesBody({{8, 1, 150000}}), QJsonObject{{"person_id", 201}, {"transaction_no", "SR/00001"},
                                                            {"transaction_date", "25/01/2024"}}),
            QJsonObject{{"_links", QJsonArray{3102}}});

    // Purchases.
    seedOne(store, 3501, 16,
            merged(linesBody({{1, 48, 45000}}), QJsonObject{{"person_id", 205}, {"transaction_no", "PO/00002"},
                                                            {"transaction_date", "28/12/2023"}, {"term_id", 3},
                                                            {"warehouse_id", 1}}));
    seedOne(store, 3104, 9,
            merged(linesBody({{1, 24, 45000}}), QJsonObject{{"person_id", 205}, {"transaction_no", "PI/00004"},
                                                            {"transaction_date", "02/01/2024"}, {"due_date", "01/02/2024"},
                                                            {"term_id", 3}, {"warehouse_id", 1}}),
            QJsonObject{{"_order_id", 3501}});
    // The payment made on the purchase order is a purchase payment.
    seedOne(store, 3502, 10,
            QJsonObject{{"person_id", 205}, {"transaction_no", "PP/00001"}, {"transaction_date", "29/12/2023"},
                        {"refund_from_id", kMandiri},
                        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3501}, {"amount", 100000}}}}},
            QJsonObject{{"_order_id", 3501}});
    seedOne(store, 3503, 22,
            merged(linesBody({{1, 24, 45000}}), QJsonObject{{"person_id", 205}, {"transaction_no", "PD/00001"},
                                                            {"transaction_date", "02/01/2024"}, {"warehouse_id", 1}}),
            QJsonObject{{"_order_id", 3501}});
    seedOne(store, 3504, 9,
            merged(linesBody({{10, 50, 13000}}), QJsonObject{{"person_id", 207}, {"transaction_no", "PI/00006"},
                                                             {"transaction_date", daysFromToday(-3)},
                                                             {"due_date", daysFromToday(12)}, {"term_id", 2}}),
            QJsonObject{{"_needs_approval", true}, {"_approved", true}});
    // Seventeen more purchase invoices waiting for approval (PI/00007 to PI/00023), each of its own
    // day and quantity, under ids below the other seeded documents'.
    for (int i = 0; i < 17; ++i) {
        seedOne(store, 2901 + i, 9,
                merged(linesBody({{10, 20.0 + i, 12500}}),
                       QJsonObject{{"person_id", 207}, {"transaction_no", QString("PI/%1").arg(7 + i, 5, 10, QChar('0'))},
                                   {"transaction_date", daysFromToday(-(i % 10))},
                                   {"due_date", daysFromToday(30 - (i % 10))}, {"term_id", 3}}),
                QJsonObject{{"_needs_approval", true}, {"_approved", false}});
    }
    seedOne(store, 3505, 10,
            QJsonObject{{"person_id", 207}, {"transaction_no", "PP/00003"}, {"transaction_date", daysFromToday(-1)},
                        {"refund_from_id", kMandiri},
                        {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", 3504}, {"amount", 150000}}}}});

    // Expenses and bank.
    const auto accountLines = [](qint64 account, double amount, const char* what) {
        return QJsonArray{QJsonObject{{"account_id", account}, {"debit", amount}, {"description", what}}};
    };
    seedOne(store, 3601, 4,
            QJsonObject{{"person_id", 206}, {"transaction_no", "EXP/00001"}, {"transaction_date", daysFromToday(-5)},
                        {"refund_from_id", 1},
                        {"transaction_account_lines_attributes", accountLines(10, 850000, "Listrik kantor")}});
    seedOne(store, 3602, 4,
            QJsonObject{{"person_id", 206}, {"transaction_no", "EXP/00002"}, {"transaction_date", daysFromToday(-1)},
                        {"refund_from_id", 1},
                        {"transaction_account_lines_attributes", accountLines(9, 120000, "Kurir dokumen")}},
            QJsonObject{{"_needs_approval", true}, {"_approved", false}});
    seedOne(store, 3701, 5,
            QJsonObject{{"transaction_no", "BD/00001"}, {"transaction_date", daysFromToday(-7)},
                        {"deposit_to_id", kMandiri},
                        {"transaction_account_lines_attributes",
                         QJsonArray{QJsonObject{{"account_id", 6}, {"credit", 2000000}, {"description", "Setoran tunai"}}}}});
    seedOne(store, 3702, 6,
            QJsonObject{{"transaction_no", "BT/00001"}, {"transaction_date", daysFromToday(-6)}, {"refund_from_id", 1},
                        {"deposit_to_id", kMandiri}, {"transfer_amount", 1000000}, {"memo", "Pindah kas ke bank"}});
    seedOne(store, 3703, 7,
            QJsonObject{{"transaction_no", "BW/00001"}, {"transaction_date", daysFromToday(-4)},
                        {"refund_from_id", kMandiri},
                        {"transaction_account_lines_attributes", accountLines(10, 300000, "Tarik tunai untuk listrik")}});
    seedBankHistory(store);
    seedContactHistory(store);
    seedOpeningBalances(store);
    journal::rebuild(store);
}

// ---------------------------------------------------------------------------------------------
// Lists

// Whether a status code is of the status group a list asks for ("", "open" or "closed"); nothing
// for another status, which the list compares by name.
std::optional<bool> codeMatchesStatus(qint64 code, const QString& status)
{
    if (status.isEmpty())
        return true;
    if (status == "open")
        return code == 1 || code == 4 || code == 5 || code == 7 || code == 10;
    if (status == "closed")
        return code == 2 || code == 3;
    return std::nullopt;
}

bool matchesStatus(const packed::Value& document, const QString& status, const QDate& today)
{
    const qint64 code = books::statusOn(document, today);
    if (const auto matches = codeMatchesStatus(code, status))
        return *matches;
    return statusJson(code)["name"].toString().compare(status, Qt::CaseInsensitive) == 0;
}

// The ids of a page of a kind's list without a keyword, and how many the list holds; nothing for a
// status the digests do not tell.
std::optional<std::pair<QList<qint64>, qsizetype>> pageByDigests(const DemoStore& store, qint64 type,
                                                                 const QString& status, int page, int perPage)
{
    if (!codeMatchesStatus(0, status))
        return std::nullopt;
    qsizetype total = 0;
    for (const auto& [code, count] : store.statesOfKind("documents", type))
        total += *codeMatchesStatus(code, status) ? count : 0;
    // The store keeps a kind's digests in the list's order: the page is read off its newest end.
    perPage = std::max(perPage, 1);
    qsizetype skip = qsizetype(std::max(page, 1) - 1) * perPage;
    QList<qint64> ids;
    if (skip < total) {
        store.visitKindFromLast("documents", type, [&](const DemoStore::Digest& digest) {
            if (!*codeMatchesStatus(digest.keys[kDigestStatus], status))
                return true;
            if (skip > 0)
                --skip;
            else
                ids.append(digest.id);
            return ids.size() < perPage;
        });
    }
    return std::make_pair(ids, total);
}

// The invoices, payments and deliveries made from an order (3 sales, 16 purchase).
QJsonObject orderHistory(const DemoStore& store, qint64 orderType, qint64 id)
{
    const bool sales = orderType == 3;
    const auto children = [&store, id](std::initializer_list<qint64> types) {
        return answersOf(store, documentsWhere(store, documentindex::naming(store, id), [id, types](const packed::Value& d) {
            const qint64 type = d["_type"].toInteger();
            return d["_order_id"].toInteger() == id && std::find(types.begin(), types.end(), type) != types.end();
        }));
    };
    return QJsonObject{{"invoices", children({sales ? 1 : 9})},
                       {"payments", children({sales ? 11 : 10, sales ? 11 : 17})},
                       {"deliveries", children({sales ? 21 : 22})}};
}

// How many documents of `type` the overview counts with `keep` (a draft waiting for its approval
// counts in no figure), and what their `amountKey` adds up to.
QJsonObject overviewFigure(const DemoStore& store, const char* name, qint64 type,
                           const std::function<bool(const packed::Value&)>& keep, const char* amountKey)
{
    qsizetype count = 0;
    double total = 0;
    for (const packed::Value& d : store.inPlace("documents", lookup::idsOfKind(store, type))) {
        if (!books::isDraft(d) && keep(d)) {
            ++count;
            total += d[amountKey].toDouble();
        }
    }
    return QJsonObject{{"name", name}, {"count", count}, {"total", rupiah(total)}, {"total_value", total}};
}

}  // namespace

// On its customer's default term, which gives its due date.
void seedTodaysSale(SandboxServer& server)
{
    constexpr qint64 kCustomer = 203;
    const auto customer = server.store().find("persons", kCustomer);
    const qint64 term = customer ? (*customer)["term_id"].toInteger() : 0;
    seedOne(server.store(), 3106, 1,
            merged(linesBody({{1, 10, 65000}, {3, 20, 12000}}),
                   QJsonObject{{"person_id", kCustomer}, {"transaction_no", "INV/00032"}, {"transaction_date", today()},
                               {"term_id", term}}));
    journal::rebuild(server.store());
}

void seedDocument(DemoStore& store, qint64 id, qint64 type, const QJsonObject& body)
{
    seedOne(store, id, type, body);
    journal::rebuild(store);
}

void registerTransactionRoutes(SandboxServer& server)
{
    server.store().keepPacked("documents");
    server.store().keepDigests("documents", documentDigest, listorder::searchText);
    documentindex::keep(server.store());
    seedTransactions(server.store());
    DemoStore& store = server.store();
    const std::string words = pathWords();

    // --- Overviews ---------------------------------------------------------------------------
    server.route("GET", R"(v1/overview/(purchases|sales|expenses)/?)", [&store](const httplib::Request& req, httplib::Response& res) {
        const std::string which = req.matches[1].str();
        const auto figure = [&store](const char* name, qint64 type, const std::function<bool(const packed::Value&)>& keep,
                                     const char* amountKey) { return overviewFigure(store, name, type, keep, amountKey); };
        const QDate today = QDate::currentDate();
        const auto statusIs = [today](const QList<qint64>& codes) {
            return [codes, today](const packed::Value& d) { return codes.contains(books::statusOn(d, today)); };
        };
        const auto within = [today](int days) {
            return [today, days](const packed::Value& d) {
                const QDate date = QDate::fromString(d["transaction_date"].toString(), "dd/MM/yyyy");
                return date.isValid() && date.daysTo(today) <= days && date <= today;
            };
        };
        QJsonObject overview;
        QJsonObject answer;
        if (which == "sales") {
            overview = QJsonObject{
                {"open_invoice", figure("Open invoices", 1, statusIs({1, 4, 7}), "remaining")},
                {"overdue_invoice", figure("Overdue invoices", 1, statusIs({5}), "remaining")},
                {"payment_received_last_30_days",
                 figure("Payments received", 2, within(30), "original_amount")}};
            answer.insert("show_overview_sales", true);
        } else if (which == "purchases") {
            overview = QJsonObject{
                {"open_purchase", figure("Open purchases", 9, statusIs({1, 4, 7}), "remaining")},
                {"overdue_purchase", figure("Overdue purchases", 9, statusIs({5}), "remaining")},
                {"payment_sent_last_30_days", figure("Payments sent", 10, within(30), "original_amount")}};
            answer.insert("show_overview_purchase", true);
        } else {
            const auto thisMonth = [today](const packed::Value& d) {
                const QDate date = QDate::fromString(d["transaction_date"].toString(), "dd/MM/yyyy");
                return date.year() == today.year() && date.month() == today.month();
            };
            overview = QJsonObject{
                {"expense_this_month", figure("This month", 4, thisMonth, "original_amount")},
                {"expense_last_30_days", figure("Last 30 days", 4, within(30), "original_amount")},
                {"open_expense", figure("Open expenses", 4, statusIs({1, 4, 5, 7}), "remaining")}};
            answer.insert("show_overview_cashbank", true);
        }
        answer.insert("overview", overview);
        SandboxServer::sendJson(res, answer);
    });

    // --- Lists -------------------------------------------------------------------------------
    const auto list = [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        const bool byStatus = req.matches.size() > 2 && req.matches[2].matched;
        const QString keyword = byStatus ? text(req, "q[transaction_no_or_person_display_name_or_tags_name_cont]") : text(req, "key");
        const QString status = byStatus ? text(req, "transaction_status") : QString();
        const int perPage = intParam(req, byStatus ? "per_page" : "page_size", intParam(req, "page_size", 10));
        // Only the page's documents are answered, so only they are read and built; without a
        // keyword the store's digests choose them.
        const int page = intParam(req, "page", 1);
        QList<QJsonObject> slice;
        qsizetype total = 0;
        if (const auto digested = keyword.isEmpty() ? pageByDigests(store, kind->code, status, page, perPage) : std::nullopt) {
            for (const qint64 id : digested->first) {
                if (const auto document = store.find("documents", id))
                    slice.append(*document);
            }
            total = digested->second;
        } else if (codeMatchesStatus(0, status)) {
            // A keyword is compared with the search texts the store keeps beside the digests.
            const auto statusTaken = [&status](const DemoStore::Digest& digest) {
                return *codeMatchesStatus(digest.keys[kDigestStatus], status);
            };
            const listorder::IdPage found = listorder::searchPage(store, "documents", kind->code,
                                                                  listorder::searchNeedle(keyword), statusTaken, page, perPage);
            for (const qint64 id : found.ids) {
                if (const auto document = store.find("documents", id))
                    slice.append(*document);
            }
            total = found.total;
        } else {
            // A status by its name: the documents the keyword finds are read in place for it.
            const auto any = [](const DemoStore::Digest&) { return true; };
            const listorder::IdPage found = listorder::searchPage(store, "documents", kind->code,
                                                                  listorder::searchNeedle(keyword), any, 1,
                                                                  std::numeric_limits<int>::max());
            const QDate today = QDate::currentDate();
            std::vector<listorder::Entry> entries;
            for (const packed::Value& d : store.inPlace("documents", found.ids)) {
                if (matchesStatus(d, status, today))
                    entries.push_back(listorder::entryOf(d));
            }
            total = qsizetype(entries.size());
            for (const qint64 id : listorder::newestFirstPageIds(std::move(entries), page, perPage)) {
                if (const auto document = store.find("documents", id))
                    slice.append(*document);
            }
        }
        QJsonObject answer = DemoStore::pageAnswer(answersOf(store, slice), total, page, perPage, kind->path);
        answer.insert("total_data", total);
        if (byStatus) {
            // The status lists also carry the rows in the inbox form, under "data".
            QJsonArray rows;
            for (const QJsonObject& document : slice)
                rows.append(approvalRow(document));
            answer.insert("data", rows);
        }
        SandboxServer::sendJson(res, answer);
    };
    server.route("GET", "v1/" + words + "(?:/minified_data)?/?", list);
    server.route("GET", "v1/" + words + "(?:/minified_data)?(/list)", list);

    // --- Approval check and approve (the inboxes and logs: approval_routes.cpp) -----------------
    server.route("GET", R"(v1/transactions/(\d+)/check_approver)", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto document = store.find("documents", request_reading::pathID(req, 1));
        if (!document)
            return notFound(res, "Transaction");
        if ((*document)["_approved"].toBool()) {
            SandboxServer::sendJson(res, QJsonObject{{"can_approve", false}, {"errors", "Transaction has been approved"}}, 422);
            return;
        }
        SandboxServer::sendJson(res, QJsonObject{{"can_approve", (*document)["_needs_approval"].toBool()}});
    });

    const auto approve = [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        const auto document = documentOf(store, *kind, request_reading::pathID(req, 2));
        if (!document)
            return notFound(res, kind->name);
        if (const auto refusal = book_rules::approvalRefusal(*document))
            return invalid(res, {*refusal});
        const auto approved = store.update(
            "documents", (*document)["id"].toInteger(),
            QJsonObject{{"_approved", true},
                        {"transaction_status", statusJson(1)},
                        {"updated_at", QDateTime::currentDateTime().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")}});
        const QJsonObject saved = journal::save(store, *approved, document);
        SandboxServer::booksChanged();
        SandboxServer::sendJson(res, QJsonObject{{kind->key, answerOf(store, saved)}});
    };
    server.route("PATCH", "v1/" + words + R"(/(\d+)/approve_rule_based)", approve);
    server.route("PATCH", "v1/" + words + R"(/(\d+)/approve)", approve);

    // --- Histories ---------------------------------------------------------------------------
    server.route("GET", "v1/" + words + R"(/(\d+)/history)", [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        const qint64 id = request_reading::pathID(req, 2);
        if (!documentOf(store, *kind, id))
            return notFound(res, kind->name);
        SandboxServer::sendJson(res, orderHistory(store, kind->code, id));
    });

    server.route("GET", "v1/" + words + R"(/(\d+)/)" + words, [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        const Kind* related = kindOfPath(req.matches[3].str());
        const qint64 id = request_reading::pathID(req, 2);
        if (!documentOf(store, *kind, id))
            return notFound(res, kind->name);
        const QList<QJsonObject> documents = documentsWhere(store, documentindex::naming(store, id), [id, related](const packed::Value& d) {
            return d["_type"].toInteger() == related->code && (d["_order_id"].toInteger() == id || documentindex::linksTo(d, id));
        });
        // The whole list in one answer, as the detail screens' history pages ask for it; ten a
        // page when a "page" is named, as the entry screens' history lists ask.
        const QJsonArray rows = answersOf(store, documents);
        if (!req.has_param("page"))
            return SandboxServer::sendJson(res, DemoStore::page(rows, 1, std::max<int>(int(rows.size()), 1), related->path));
        SandboxServer::sendJson(res, DemoStore::page(rows, intParam(req, "page", 1), 10, related->path));
    });

    // --- Detail, PDF, share link ---------------------------------------------------------------
    server.route("GET", "v1/" + words + R"(/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        const auto document = documentOf(store, *kind, request_reading::pathID(req, 2));
        if (!document)
            return notFound(res, kind->name);
        QJsonObject detail = answerOf(store, *document);
        // What the app offers to delete is what the service deletes.
        detail.insert("deletable", !book_rules::documentDeleteRefusal(store, *document));
        // An invoice's or delivery's detail names the order it was made from.
        if (const auto order = store.find("documents", (*document)["_order_id"].toInteger());
            order && books::isOrder((*order)["_type"].toInteger()) && !books::isPayment(kind->code)) {
            detail.insert((*order)["_type"].toInteger() == books::kPurchaseOrder ? "purchase_order" : "sales_order",
                          QJsonObject{{"id", (*order)["id"]}, {"transaction_no", (*order)["transaction_no"]}});
        }
        // What its journal entry debits and credits (the two are equal).
        qint64 debits = 0;
        qint64 credits = 0;
        for (const books::Posting& posting : books::entryOf(*document).postings)
            (posting.cents > 0 ? debits : credits) += std::abs(posting.cents);
        detail.insert("total_debit", double(debits) / 100);
        detail.insert("total_debit_currency_format", rupiah(double(debits) / 100));
        detail.insert("total_credit", double(credits) / 100);
        detail.insert("total_credit_currency_format", rupiah(double(credits) / 100));
        // A return's detail names the date of the invoice it returns.
        QString invoiceDate;
        if (isReturn(kind->code)) {
            for (const QJsonValue& link : (*document)["_links"].toArray()) {
                if (const auto invoice = store.find("documents", link.toInteger()); invoice && invoiceDate.isEmpty())
                    invoiceDate = (*invoice)["transaction_date"].toString();
            }
        }
        detail.insert("invoice_date", invoiceDate);
        // An order's detail carries what was made from it, as its history does.
        if (kind->code == 3 || kind->code == 16)
            detail = merged(detail, orderHistory(store, kind->code, (*document)["id"].toInteger()));
        SandboxServer::sendJson(res, QJsonObject{{kind->key, detail}});
    });

    server.route("GET", "v1/" + words + R"(/(\d+)\.pdf)", [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        const auto document = documentOf(store, *kind, request_reading::pathID(req, 2));
        if (!document)
            return notFound(res, kind->name);
        sendPdf(res, *document);
    });

    server.route("GET", R"(v1/(sales_invoices|sales_orders|sales_quotes)/(\d+)/register_tiny_url)",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     const Kind* kind = kindOfPath(req.matches[1].str());
                     const auto document = documentOf(store, *kind, request_reading::pathID(req, 2));
                     if (!document)
                         return notFound(res, kind->name);
                     const QString code = QString::number((*document)["id"].toInteger(), 36).toUpper();
                     SandboxServer::sendJson(res, QJsonObject{{"url", QString("http://%1/s/%2").arg(hostOf(req), code)}});
                 });

    // The exported PDF: a link the client downloads without its headers.
    // The documents' PDFs made by exports, apart from the books.
    const auto pdfs = std::make_shared<ExportFiles::Shelf>();
    server.route("POST", R"(v1/transaction_pdfs/export)", [&store, pdfs](const httplib::Request& req, httplib::Response& res) {
        const auto record = request_reading::record(req, res, "export");
        if (!record)
            return;
        const QJsonObject& request = *record;
        const qint64 type = request["transaction_type_id"].toInteger();
        const QString number = request["transaction_no"].toString();
        const QList<QJsonObject> found = documentsNumbered(store, type, number);
        if (found.isEmpty())
            return notFound(res, "Transaction");
        // The app opens the file outside its session: it lies on the shelf of exports, at an
        // address no one can guess, until it goes with the oldest.
        const QString link = sandboxRandomHex(16);
        const QString name = pdfNameOf(found.first());
        pdfs->keep(link, ExportFiles::Shelf::File{store.company(), name, "application/pdf", pdfOf(found.first())});
        SandboxServer::sendJson(res, QJsonObject{{"url", QString("http://%1/files/transaction_pdfs/%2/%3").arg(hostOf(req), link, name)}});
    });
    server.routeAbsolute("GET", R"(/files/transaction_pdfs/([0-9a-f]+)/([A-Za-z0-9_.-]+))",
                         [pdfs](const httplib::Request& req, httplib::Response& res) {
                             const auto file = pdfs->find(QString::fromStdString(req.matches[1].str()));
                             if (!file || file->name != QString::fromStdString(req.matches[2].str()))
                                 return notFound(res, "File");
                             res.set_header("Content-Disposition", ("attachment; filename=\"" + file->name + "\"").toStdString());
                             res.set_content(file->bytes.toStdString(), "application/pdf");
                         });

    // --- E-mail --------------------------------------------------------------------------------
    // For tests: the e-mails sent, as the service sent them.
    server.routeAbsolute("GET", "/__sandbox/sent_emails", [&store](const httplib::Request&, httplib::Response& res) {
        SandboxServer::sendJson(res, QJsonObject{{"sent_emails", store.all("sent_emails")}});
    });
    server.route("POST", R"(v1/transaction_pdfs/send_email)", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto record = request_reading::record(req, res, "email");
        if (!record)
            return;
        const QJsonObject& email = *record;
        const qint64 type = email["transaction_type_id"].toInteger();
        const QString number = email["transaction_no"].toString();
        if (documentsNumbered(store, type, number).isEmpty())
            return notFound(res, "Transaction");
        if (const QStringList problems = book_rules::emailRefusals(email); !problems.isEmpty())
            return invalid(res, problems);
        const int total = int(book_rules::emailAddresses(email["email_to"].toString()).size() +
                              book_rules::emailAddresses(email["cc_to"].toString()).size());
        // The service sends from the signed-in company's own address, whatever sender the request
        // names; a different one is kept as ignored.
        QJsonObject sent = email;
        const QString sender = signedInCompanyEmail(store, req);
        sent["email_from"] = sender;
        if (email["email_from"].toString() != sender)
            sent["ignored_email_from"] = email["email_from"];
        store.insert("sent_emails", sent);
        SandboxServer::sendJson(res, QJsonObject{{"message", "Email has been sent"}, {"sent_total", total}});
    });

    // --- Create, edit, delete ----------------------------------------------------------------
    const auto save = [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        std::optional<QJsonObject> existing;
        if (req.matches.size() > 2 && req.matches[2].length() > 0) {
            existing = documentOf(store, *kind, request_reading::pathID(req, 2));
            if (!existing)
                return notFound(res, kind->name);
        }
        const auto sent = request_reading::record(req, res, kind->key);
        if (!sent)
            return;
        // Each id is read once, here: the rules, the document and its books see the same number.
        const std::optional<QJsonObject> body = book_rules::idsRead(*sent);
        // A create carries the client's token for the document. A create repeated with the same
        // token (a retry after an answer that was lost) gets the document stored the first time,
        // so that one save never makes two documents.
        const QString token = (*body)["token"].toString();
        if (!existing && !token.isEmpty()) {
            if (const auto stored = documentWithToken(store, kind->code, token))
                return SandboxServer::sendJson(res, QJsonObject{{kind->key, answerOf(store, *stored)}}, 201);
        }
        QStringList problems = book_rules::bodyRefusals(store, kind->code, *body, existing);
        const auto user = sandboxSessionUser(store, req);
        for (const QString& problem :
             book_rules::attachmentUploaderRefusals(store, *body, user ? user->value("id").toInteger() : 0)) {
            if (!problems.contains(problem))
                problems << problem;
        }
        if (!problems.isEmpty())
            return invalid(res, problems);
        // An edit keeps what the body says: a member it sends as null (a withholding taken off)
        // is gone, not the stored one.
        QJsonObject document = buildDocument(store, *kind, *body, existing);
        problems = book_rules::documentRefusals(store, document, existing);
        if (!problems.isEmpty())
            return invalid(res, problems);
        // Every rule is checked, beside the reads: from here on the save changes the books alone.
        SandboxServer::booksChanging();
        if (!existing)
            document.insert("id", store.takeID());
        // A quote made into an order or an invoice is closed by it (originRefusals took it).
        if (!existing && (books::isOrder(kind->code) || kind->code == books::kSalesInvoice ||
                          kind->code == books::kPurchaseInvoice)) {
            const QJsonValue quoteID = (*body)["selected_pq_id"];
            const auto origin = quoteID.isDouble() ? store.find("documents", quoteID.toInteger()) : std::nullopt;
            if (origin && ((*origin)["_type"].toInteger() == 20 || (*origin)["_type"].toInteger() == 19)) {
                store.update("documents", quoteID.toInteger(),
                             QJsonObject{{"transaction_status", statusJson(2)}, {"_due_status", 2}});
                document.insert("_quote_id", quoteID);
            }
        }
        document = journal::save(store, document, existing);
        SandboxServer::booksChanged();
        SandboxServer::sendJson(res, QJsonObject{{kind->key, answerOf(store, document)}}, existing ? 200 : 201);
    };
    // The save changes nothing before `booksChanging`.
    server.route("POST", "v1/" + words, save, SandboxServer::WriteHold::AloneWhileChanging);
    server.route("PATCH", "v1/" + words + R"(/(\d+))", save, SandboxServer::WriteHold::AloneWhileChanging);

    server.route("DELETE", "v1/" + words + R"(/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const Kind* kind = kindOfPath(req.matches[1].str());
        const auto document = documentOf(store, *kind, request_reading::pathID(req, 2));
        if (!document)
            return notFound(res, kind->name);
        if (const auto refusal = book_rules::documentDeleteRefusal(store, *document))
            return invalid(res, {*refusal});
        journal::remove(store, *document);
        SandboxServer::sendJson(res, QJsonObject{{"message", QString("%1 deleted").arg(kind->name)}});
    });

    // --- Attachments -------------------------------------------------------------------------
    server.route("POST", R"(internal/transaction_attachments)", [&store](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_file("file"))
            return invalid(res, {"File can't be blank"});
        const httplib::MultipartFormData file = req.get_file_value("file");
        const QString source = req.has_file("source") ? QString::fromStdString(req.get_file_value("source").content)
                                                      : QString::fromStdString(file.filename);
        const QString token = req.has_file("transaction_token")
                                  ? QString::fromStdString(req.get_file_value("transaction_token").content)
                                  : QString();
        if (const auto refusal = book_rules::attachmentNameRefusal(source))
            return invalid(res, {*refusal});
        // Until a document holds it, an attachment is its uploader's alone.
        const auto uploader = sandboxSessionUser(store, req);
        QJsonObject attachment = store.insert(
            "transaction_attachments",
            QJsonObject{{"name", source},
                        {"format", QString::fromStdString(file.content_type)},
                        {"transaction_token", token},
                        {"content", QString::fromLatin1(QByteArray::fromStdString(file.content).toBase64())},
                        {"_uploaded_by", uploader ? uploader->value("id").toInteger() : 0}});
        const qint64 id = attachment["id"].toInteger();
        // The app loads the picture and opens the file outside its session: the address is one no
        // one can guess, handed only to those who may read the attachment (its uploader, then the
        // readers of the document holding it).
        const QString url = QString("http://%1/files/attachments/%2/%3")
                                .arg(hostOf(req), sandboxFileLink(store, "transaction_attachments", id), addressPartOf(source));
        attachment = *store.update("transaction_attachments", id, QJsonObject{{"file", QJsonObject{{"url", url}}}});
        attachment.remove("content");
        attachment.remove("_uploaded_by");
        SandboxServer::sendJson(res, QJsonObject{{"transaction_attachment", attachment}}, 201);
    });
    // The stored file itself, with the type it was uploaded as, at its address of the upload's
    // answer: its link and its name (any name, the empty one too, read back from its escapes).
    server.routeAbsolute("GET", R"(/files/attachments/([0-9a-f]+)/([\s\S]*))", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto attachment =
            sandboxLinkedFile(store, QString::fromStdString(req.matches[1].str()), "transaction_attachments");
        if (!attachment || (*attachment)["name"].toString() != QString::fromStdString(req.matches[2].str()))
            return notFound(res, "File");
        const QString type = (*attachment)["format"].toString();
        // Served as the type it came with and never as another; one that is no picture or PDF (a
        // page a client uploaded, say) runs nothing at this origin.
        res.set_header("X-Content-Type-Options", "nosniff");
        if (!runsNothing(type))
            res.set_header("Content-Security-Policy", "sandbox");
        res.set_content(QByteArray::fromBase64((*attachment)["content"].toString().toLatin1()).toStdString(),
                        type.isEmpty() ? std::string("application/octet-stream") : type.toStdString());
    });

    server.route("DELETE", R"(internal/transaction_attachments/(\d+))", [&store](const httplib::Request& req, httplib::Response& res) {
        const qint64 id = request_reading::pathID(req, 1);
        if (!store.find("transaction_attachments", id))
            return notFound(res, "Attachment");
        const auto user = sandboxSessionUser(store, req);
        if (const auto refusal = book_rules::attachmentDeleteRefusal(store, id, user ? user->value("id").toInteger() : 0))
            return invalid(res, {*refusal});
        for (const QJsonObject& document : book_rules::documentsWithoutAttachment(store, id))
            store.update("documents", document["id"].toInteger(), QJsonObject{{"attachments", document["attachments"]}});
        store.remove("transaction_attachments", id);
        SandboxServer::sendJson(res, QJsonObject{{"message", "Attachment deleted"}});
    });

    // --- Stock per warehouse -------------------------------------------------------------------
    server.route("GET", R"(internal/products/get_product_quantity_per_warehouse/([0-9,]*))",
                 [&store](const httplib::Request& req, httplib::Response& res) {
                     const QString warehouse = text(req, "warehouse_id");
                     if (!warehouse.isEmpty() && !store.find("warehouses", warehouse.toLongLong()))
                         return notFound(res, "Warehouse");
                     QJsonArray products;
                     QSet<qint64> seen;
                     for (const QString& part : QString::fromStdString(req.matches[1].str()).split(',', Qt::SkipEmptyParts)) {
                         const qint64 id = part.toLongLong();
                         const auto product = store.find("products", id);
                         if (!product || seen.contains(id))
                             continue;
                         seen.insert(id);
                         const journal::ProductStock stock = journal::productStock(store, *product);
                         // The product's quantity in every warehouse, as the line editor reads it.
                         QJsonArray inventory;
                         QList<qint64> warehouses = stock.inWarehouses.keys();
                         std::sort(warehouses.begin(), warehouses.end());
                         for (const qint64 at : warehouses)
                             inventory.append(QJsonObject{{"id", at}, {"quantity", stock.inWarehouses.value(at)}});
                         double quantity = 0;
                         if (warehouse.isEmpty()) {
                             quantity = stock.held.quantity;
                             // Without a warehouse the stock of the whole company stands under -1.
                             inventory.append(QJsonObject{{"id", -1}, {"quantity", quantity}});
                         } else {
                             quantity = stock.inWarehouses.value(warehouse.toLongLong());
                         }
                         products.append(QJsonObject{
                             {"product", QJsonObject{{"id", id},
                                                     {"name", (*product)["name"]},
                                                     {"code", (*product)["code"]},
                                                     {"track_inventory", (*product)["track_inventory"]},
                                                     {"quantity", quantity},
                                                     {"quantity_string", catalogue::numberText(quantity)},
                                                     {"warehouse_inventory", inventory}}}});
                     }
                     SandboxServer::sendJson(res, QJsonObject{{"products", products}});
                 });
}
