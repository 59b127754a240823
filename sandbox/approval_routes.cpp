#include "approval_routes.h"

#include "catalogue_seed.h"
#include "sandbox_server.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>

// The demo company's documents waiting for approval come from the documents' seed (two sales
// documents, a purchase invoice, an expense) and from here: seventeen draft purchase invoices,
// so that the purchases inbox has a second page. Only drafts are offered: the seeded purchase
// invoice has a payment, and a document with a payment is not approved any more. The purchases inbox offers purchase invoices and
// orders, the kinds whose detail approves them; a purchase quote's detail has no approval. The approval log of a waiting document has an either-of
// first stage, approved, and an all-of second stage that waits for the owner until the document
// is approved.

namespace {

using catalogue::intParam;

constexpr qint64 kPurchaseInvoice = 9;
constexpr int kSeededWaitingInvoices = 17;
constexpr qint64 kDraft = 10;
constexpr qint64 kFirstWaitingInvoiceID = 2901;

QSet<qint64> kindsOf(const std::string& list)
{
    if (list == "sales")
        return {1, 3, 20};
    if (list == "purchase")
        return {kPurchaseInvoice, 16};
    return {4};
}

QList<QJsonObject> waiting(const DemoStore& store, const QSet<qint64>& kinds)
{
    QList<QJsonObject> documents;
    for (const QJsonValue& value : store.all("documents")) {
        const QJsonObject document = value.toObject();
        // Only a draft is approved: a document that a payment has reached since is no longer offered.
        if (kinds.contains(document["_type"].toInteger()) && document["_needs_approval"].toBool() &&
            !document["_approved"].toBool() && document["transaction_status"].toObject()["id"].toInteger() == kDraft)
            documents.append(document);
    }
    // Newest first, as the service lists them.
    std::sort(documents.begin(), documents.end(),
              [](const QJsonObject& a, const QJsonObject& b) { return a["id"].toInteger() > b["id"].toInteger(); });
    return documents;
}

// The service writes approval times as "05 Feb 2023, 01:30pm".
QString approvalTime(const QString& isoMoment)
{
    QDateTime moment = QDateTime::fromString(isoMoment, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(isoMoment, Qt::ISODate);
    if (!moment.isValid())
        return isoMoment;
    return QLocale::c().toString(moment.toLocalTime(), QStringLiteral("dd MMM yyyy, hh:mmap"));
}

QJsonObject approvalLogOf(const QJsonObject& document)
{
    if (!document["_needs_approval"].toBool())
        return QJsonObject{{"approval_logs", QJsonArray()}, {"current_step", QJsonValue::Null}};
    const bool approved = document["_approved"].toBool();
    const QJsonArray firstApprovers{QJsonObject{{"approver_name", "Rina Keuangan"},
                                                {"approve_date", approvalTime(document["created_at"].toString())}}};
    QJsonArray secondApprovers;
    if (approved) {
        secondApprovers.append(QJsonObject{{"approver_name", "Demo Owner"},
                                           {"approve_date", approvalTime(document["updated_at"].toString())}});
    }
    return QJsonObject{
        {"approval_logs",
         QJsonArray{QJsonObject{{"step", 1},
                                {"operator", "any"},
                                {"approved_by", firstApprovers},
                                {"current_approver_ids", QJsonArray{11, 12}},
                                {"current_approvers", QJsonArray{"Rina Keuangan", "Joko Gudang"}}},
                    QJsonObject{{"step", 2},
                                {"operator", "all"},
                                {"approved_by", secondApprovers},
                                {"current_approver_ids", QJsonArray{1}},
                                {"current_approvers", QJsonArray{"Demo Owner"}}}}},
        {"current_step", approved ? 3 : 2}};
}

// Purchase invoices made from the waiting purchase invoice's stored form, each its own number
// (after the seeded ones), day and amount.
void seedWaitingPurchaseInvoices(DemoStore& store)
{
    std::optional<QJsonObject> model;
    qint64 highest = 0;
    for (const QJsonValue& value : store.all("documents")) {
        const QJsonObject document = value.toObject();
        if (document["_type"].toInteger() != kPurchaseInvoice)
            continue;
        highest = std::max(highest, document["transaction_no"].toString().section('/', -1).toLongLong());
        if (!model && document["_needs_approval"].toBool())
            model = document;
    }
    if (!model)
        return;
    for (int i = 0; i < kSeededWaitingInvoices; ++i) {
        QJsonObject invoice = *model;
        const double total = 250000.0 + 12500.0 * i;
        const QString amount = catalogue::rupiah(total);
        // Ids below the seeded documents' keep the store's next id, and so every id handed out
        // later, as it was.
        invoice.insert("id", kFirstWaitingInvoiceID + i);
        invoice.insert("_links", QJsonArray());
        invoice.remove("_order_id");
        invoice.insert("transaction_no", QStringLiteral("PI/%1").arg(highest + 1 + i, 5, 10, QLatin1Char('0')));
        invoice.insert("transaction_date", QDate::currentDate().addDays(-(i % 10)).toString("dd/MM/yyyy"));
        invoice.insert("due_date", QDate::currentDate().addDays(30 - (i % 10)).toString("dd/MM/yyyy"));
        for (const char* key : {"original_amount", "total", "remaining", "subtotal"})
            invoice.insert(key, total);
        for (const char* key : {"original_amount_currency_format", "total_currency_format",
                                "remaining_currency_format", "subtotal_currency_format"})
            invoice.insert(key, amount);
        // A draft, which nothing has paid.
        invoice.insert("transaction_status", QJsonObject{{"id", kDraft}, {"name", "Draft"}, {"name_bahasa", "Draf"}});
        for (const char* key : {"payment_received_amount", "amount_receive"}) {
            invoice.insert(key, 0);
            invoice.insert(QString(key) + "_currency_format", catalogue::rupiah(0));
        }
        invoice.insert("has_payments", false);
        invoice.insert("_paid", 0);
        invoice.insert("_needs_approval", true);
        invoice.insert("_approved", false);
        store.insert("documents", invoice);
    }
}

}  // namespace

QJsonObject approvalRow(const QJsonObject& document)
{
    return QJsonObject{{"transaction_id", document["id"]},
                       {"transaction_number", document["transaction_no"]},
                       {"transaction_type", document["_type"]},
                       {"person_name", document["person"].toObject()["display_name"]},
                       {"transaction_date", document["transaction_date"]},
                       {"due_date", document["due_date"]},
                       {"expiry_date", document["expiry_date"]},
                       // The inbox rows carry their amounts written out with the currency.
                       {"balance_due", catalogue::rupiah(document["remaining"].toDouble())},
                       {"total_amount", catalogue::rupiah(document["original_amount"].toDouble())}};
}

void registerApprovalRoutes(SandboxServer& server)
{
    DemoStore& store = server.store();
    seedWaitingPurchaseInvoices(store);

    server.route("GET", R"(v1/approval/(sales|purchase|expense)_list)", [&store](const httplib::Request& req, httplib::Response& res) {
        QJsonArray rows;
        for (const QJsonObject& document : waiting(store, kindsOf(req.matches[1].str())))
            rows.append(approvalRow(document));
        const QJsonObject paged = DemoStore::page(rows, intParam(req, "page", 1), intParam(req, "per_page", 15), "data");
        SandboxServer::sendJson(res, QJsonObject{{"data", paged["data"]}, {"total_data", rows.size()},
                                                 {"total_pages", paged["total_pages"]}});
    });

    server.route("GET", R"(v1/transactions/(\d+)/approval_log)", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto document = store.find("documents", std::stoll(req.matches[1].str()));
        if (!document) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Transaction not found"}}, 404);
            return;
        }
        SandboxServer::sendJson(res, approvalLogOf(*document));
    });
}
