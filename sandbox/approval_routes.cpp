#include "approval_routes.h"

#include "catalogue_seed.h"
#include "list_order.h"
#include "request_reading.h"
#include "sandbox_server.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>

// The demo company's documents waiting for approval are documents of the store, seeded with the
// others (transaction_routes.cpp): two sales documents, an expense and eighteen purchase invoices,
// so that the purchases inbox has a second page. Only drafts are offered: the seeded purchase
// invoice has a payment, and a document with a payment is not approved any more. The purchases inbox offers purchase invoices and
// orders, the kinds whose detail approves them; a purchase quote's detail has no approval. The approval log of a waiting document has an either-of
// first stage, approved, and an all-of second stage that waits for the owner until the document
// is approved.

namespace {

using catalogue::intParam;

constexpr qint64 kPurchaseInvoice = 9;
constexpr qint64 kDraft = 10;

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
    // Only a draft is approved: a document that a payment has reached since is no longer offered.
    // The digests tell the drafts of each kind; only those are read.
    std::vector<qint64> drafts;
    for (const qint64 kind : kinds) {
        store.visitKindFromLast("documents", kind, [&drafts](const DemoStore::Digest& digest) {
            if (digest.keys[1] == kDraft)
                drafts.push_back(digest.id);
            return true;
        });
    }
    std::sort(drafts.begin(), drafts.end());
    QList<QJsonObject> documents;
    for (const packed::Value& document : store.inPlace("documents", drafts)) {
        if (kinds.contains(document["_type"].toInteger()) && document["_needs_approval"].toBool() &&
            !document["_approved"].toBool() && document["transaction_status"]["id"].toInteger() == kDraft)
            documents.append(document.toJsonObject());
    }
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

    server.route("GET", R"(v1/approval/(sales|purchase|expense)_list)", [&store](const httplib::Request& req, httplib::Response& res) {
        const QList<QJsonObject> documents = waiting(store, kindsOf(req.matches[1].str()));
        const int page = intParam(req, "page", 1);
        const int perPage = intParam(req, "per_page", 15);
        // Newest first, as the service lists them; only the page's rows are built.
        QJsonArray rows;
        for (const QJsonObject& document : listorder::newestFirstPage(documents, page, perPage))
            rows.append(approvalRow(document));
        const QJsonObject paged = DemoStore::pageAnswer(rows, documents.size(), page, perPage, "data");
        SandboxServer::sendJson(res, QJsonObject{{"data", rows}, {"total_data", documents.size()},
                                                 {"total_pages", paged["total_pages"]}});
    });

    server.route("GET", R"(v1/transactions/(\d+)/approval_log)", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto document = store.find("documents", request_reading::pathID(req, 1));
        if (!document) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Transaction not found"}}, 404);
            return;
        }
        SandboxServer::sendJson(res, approvalLogOf(*document));
    });
}
