// A document's files go only to those who may read the document: its PDF, exported, downloaded or
// e-mailed, and its attachments, deleted, are refused to the sales clerk for purchases, expenses
// and bank documents as the documents themselves are.
#include "sandbox_calls.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using testsupport::SandboxProcess;
using namespace sandboxcalls;

namespace {

constexpr const char* kNoAccess = "You have no access to this data";

// An attachment uploaded by `client`, on no document yet.
qint64 uploaded(httplib::Client& client)
{
    const auto upload = client.Post(pathOf("internal/transaction_attachments"),
                                    httplib::MultipartFormDataItems{{"file", "%PDF-1.4", "nota.pdf", "application/pdf"}});
    EXPECT_TRUE(upload && upload->status == 201);
    return jsonOf(upload)["transaction_attachment"].toObject()["id"].toInteger();
}

// An attachment uploaded by `client` and saved on a new document of `list` ("key" its record).
qint64 attachmentOnNewDocument(httplib::Client& client, const QString& list, const QString& key, QJsonObject document)
{
    const qint64 attachment = uploaded(client);
    document.insert("included_attachment_ids", QJsonArray{attachment});
    const auto saved = client.Post(pathOf(list), json(QJsonObject{{key, document}}), "application/json");
    EXPECT_TRUE(saved && saved->status == 201) << (saved ? saved->body : std::string());
    return attachment;
}

// The demo owner and the sales clerk, each signed in.
class SandboxClerkFilesE2E : public ::testing::Test {
protected:
    const SandboxProcess sandbox;
    httplib::Client owner = clientWith(sandbox, sandbox.signIn());
    httplib::Client clerk = clientWith(sandbox, sandbox.signIn(QStringLiteral("sales@lekora.test")));
    const QJsonArray line{QJsonObject{{"product_id", 4}, {"quantity", 1}, {"rate", 15000}}};

    static httplib::Result deleting(httplib::Client& client, qint64 id)
    {
        return client.Delete(pathOf(QStringLiteral("internal/transaction_attachments/%1").arg(id)));
    }
};

}  // namespace

TEST_F(SandboxClerkFilesE2E, TheClerkGetsTheFilesOfTheDocumentsHeMayReadAndIsRefusedTheOthers)
{
    const qint64 onSale = attachmentOnNewDocument(owner, "v1/sales_invoices", "sales_invoice",
                                                  QJsonObject{{"person_id", 201}, {"transaction_lines_attributes", line}});
    const qint64 onPurchase = attachmentOnNewDocument(owner, "v1/purchase_invoices", "purchase_invoice",
                                                      QJsonObject{{"person_id", 225}, {"transaction_lines_attributes", line}});

    struct Document {
        const char* what;
        qint64 type;
        const char* number;
        QString pdf;  // the document's own PDF
        bool clerkMay;
    };
    const Document documents[] = {
        {"a sales invoice", 1, "INV/00012", "v1/sales_invoices/3101.pdf", true},
        {"a purchase invoice", 9, "PI/00005", "v1/purchase_invoices/3803.pdf", false},
        {"an expense", 4, "EXP/00001", "v1/expenses/3601.pdf", false},
        {"a bank deposit", 5, "BD/00001", "v1/bank_deposits/3701.pdf", false},
        {"a bank withdrawal", 7, "BW/00001", "v1/bank_withdrawals/3703.pdf", false},
        {"a journal entry", 8, "JE/00001", "v1/journal_entries/3901.pdf", false},
    };
    for (const Document& d : documents) {
        SCOPED_TRACE(d.what);
        const QJsonObject named{{"transaction_type_id", d.type}, {"transaction_no", d.number}};
        QJsonObject email = named;
        email.insert("email_to", "pembeli@toko.test");
        email.insert("subject", "Dokumen");
        email.insert("body", "Terlampir");
        const auto exported = [&](httplib::Client& client) {
            return client.Post(pathOf("v1/transaction_pdfs/export"), json(QJsonObject{{"export", named}}), "application/json");
        };
        const auto emailed = [&](httplib::Client& client) {
            return client.Post(pathOf("v1/transaction_pdfs/send_email"), json(QJsonObject{{"email", email}}),
                               "application/json");
        };
        const auto downloaded = [&](httplib::Client& client) { return client.Get(pathOf(d.pdf)); };
        for (const auto& [road, send] :
             {std::pair<const char*, std::function<httplib::Result(httplib::Client&)>>{"export", exported},
              {"e-mail", emailed},
              {"download", downloaded}}) {
            SCOPED_TRACE(road);
            const auto asOwner = send(owner);
            ASSERT_TRUE(asOwner);
            EXPECT_EQ(asOwner->status / 100, 2) << asOwner->body;
            const auto asClerk = send(clerk);
            ASSERT_TRUE(asClerk);
            if (d.clerkMay) {
                EXPECT_EQ(asClerk->status / 100, 2) << asClerk->body;
            } else {
                // As the document's own routes refuse him: a message, and he stays signed in.
                EXPECT_EQ(asClerk->status, 422);
                EXPECT_NE(asClerk->body.find(kNoAccess), std::string::npos) << asClerk->body;
            }
        }
    }

    // An attachment is deleted by whoever may read the document holding it.
    const auto refused = deleting(clerk, onPurchase);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422);
    EXPECT_NE(refused->body.find(kNoAccess), std::string::npos) << refused->body;
    EXPECT_EQ(deleting(clerk, onSale)->status, 200);
    EXPECT_EQ(deleting(owner, onPurchase)->status, 200);
}

// An attachment belongs to the one document that holds it: the sales clerk cannot take a purchase's
// into his own sale and then delete it, and one no document holds yet is only its uploader's.
TEST_F(SandboxClerkFilesE2E, AnAttachmentBelongsToItsDocumentAndUntilThenToItsUploader)
{
    const qint64 onPurchase = attachmentOnNewDocument(owner, "v1/purchase_invoices", "purchase_invoice",
                                                      QJsonObject{{"person_id", 225}, {"transaction_lines_attributes", line}});
    const auto salesCount = [&] { return jsonOf(clerk.Get(pathOf("v1/sales_invoices?page=1")))["total_count"].toInteger(); };
    const qint64 sales = salesCount();

    // Named in the clerk's own sale (as the entry form sends it, after -1): refused with the
    // reason, and nothing stored.
    const QJsonObject sale{{"person_id", 201}, {"transaction_lines_attributes", line},
                           {"included_attachment_ids", QJsonArray{-1, onPurchase}}};
    const auto taken = clerk.Post(pathOf("v1/sales_invoices"), json(QJsonObject{{"sales_invoice", sale}}), "application/json");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->status, 422);
    EXPECT_EQ(jsonOf(taken)["error_full_messages"][0].toString(), "Attachment belongs to another transaction");
    EXPECT_EQ(salesCount(), sales);
    // So it stays the purchase's: the clerk may not delete it, its owner may.
    const auto refused = deleting(clerk, onPurchase);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422);
    EXPECT_NE(refused->body.find(kNoAccess), std::string::npos) << refused->body;

    // One the owner uploaded for a form he has not saved: the clerk's delete is refused, the owner's is not.
    const qint64 pending = uploaded(owner);
    const auto notHis = deleting(clerk, pending);
    ASSERT_TRUE(notHis);
    EXPECT_EQ(notHis->status, 422);
    EXPECT_EQ(jsonOf(notHis)["error_full_messages"][0].toString(), "Only the one who uploaded the attachment can delete it");
    EXPECT_EQ(deleting(owner, pending)->status, 200);
    EXPECT_EQ(deleting(owner, onPurchase)->status, 200);
}

TEST_F(SandboxClerkFilesE2E, JournalEntriesAreReadWithTheReportsAndNotByTheClerk)
{
    // JE/00001 (3901), the opening balances: capital, loans and stock.
    for (const char* path : {"v1/journal_entries", "v1/journal_entries/3901", "v1/journal_entries/3901/history",
                             "v1/transactions/3901/approval_log"}) {
        SCOPED_TRACE(path);
        const auto asOwner = owner.Get(pathOf(path));
        ASSERT_TRUE(asOwner);
        EXPECT_EQ(asOwner->status, 200) << asOwner->body;
        const auto asClerk = clerk.Get(pathOf(path));
        ASSERT_TRUE(asClerk);
        EXPECT_EQ(asClerk->status, 422);
        EXPECT_NE(asClerk->body.find(kNoAccess), std::string::npos) << asClerk->body;
    }
}
