// A document's files go only to those who may read the document: its PDF, exported, downloaded or
// e-mailed, and its attachments, deleted, are refused to the sales clerk for purchases, expenses
// and bank documents as the documents themselves are. An attached file is served back, with its
// type, at the address its upload answers: one no one can guess, which the app loads without its
// session.
#include "sandbox_calls.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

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

// An attachment uploaded by `client` under the name `name` (the form's "source") and type `type`:
// its answer.
QJsonObject uploadedAs(httplib::Client& client, const QString& name, const std::string& bytes, const std::string& type)
{
    const auto upload = client.Post(pathOf("internal/transaction_attachments"),
                                    httplib::MultipartFormDataItems{{"transaction_token", "3c1e0d7a", "", ""},
                                                                    {"source", name.toStdString(), "", ""},
                                                                    {"file", bytes, "upload", type}});
    EXPECT_TRUE(upload && upload->status == 201) << (upload ? upload->body : std::string());
    return jsonOf(upload)["transaction_attachment"].toObject();
}

// A GET of an address of the sandbox without any session, its path sent as it stands.
httplib::Result fetched(const SandboxProcess& sandbox, const QUrl& url)
{
    httplib::Client anyone("127.0.0.1", sandbox.port());
    anyone.set_url_encode(false);
    return anyone.Get(url.path(QUrl::FullyEncoded).toStdString());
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

// The address of an upload is the service's own file address with a link of at least 16 random
// bytes and the file's name as one escaped part, whatever the name holds; the file is served there
// without a session, with the bytes and the type it was uploaded with, also once a document holds it.
TEST_F(SandboxClerkFilesE2E, AnAttachedFileIsServedAtTheAddressItsUploadAnswers)
{
    const std::string picture("\xFF\xD8\xFF\xE0\x00\x10JFIF a picture", 20);
    struct Case {
        const char* what;
        QString name;
        std::string type;
    };
    const Case cases[] = {
        {"a picture of the form", "IMG_20261229_101500_1767003300.123.jpg", "image/jpeg"},
        {"a PDF with blanks", "nota belanja.pdf", "application/pdf"},
        {"a way up", "../../sandbox/main.cpp", "image/jpeg"},
        {"a query and a fragment", "a?b=1#c.jpg", "image/jpeg"},
        {"a line break and a header", "nota\r\nSet-Cookie: x=1.jpg", "image/jpeg"},
        {"an escape of its own", "100%25.jpg", "image/png"},
        {"no name", "", "image/jpeg"},
        {"letters beyond ASCII", QStringLiteral("struk-\u00DF\u00E9.jpg"), "image/jpeg"},
    };
    static const QRegularExpression link(QStringLiteral("^[0-9a-f]{32,}$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject attachment = uploadedAs(owner, c.name, picture, c.type);
        const QString address = attachment["file"].toObject()["url"].toString();
        const QUrl url(address, QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << address.toStdString();
        EXPECT_EQ(url.scheme(), "http");
        EXPECT_EQ(url.host(), "127.0.0.1");
        EXPECT_EQ(url.port(), sandbox.port());
        EXPECT_FALSE(url.hasQuery()) << address.toStdString();
        EXPECT_FALSE(url.hasFragment()) << address.toStdString();
        EXPECT_FALSE(address.contains('\r') || address.contains('\n')) << address.toStdString();
        const QStringList parts = url.path(QUrl::FullyEncoded).split('/');
        ASSERT_EQ(parts.size(), 5) << address.toStdString();
        EXPECT_EQ(parts[1], "files");
        EXPECT_EQ(parts[2], "attachments");
        EXPECT_TRUE(link.match(parts[3]).hasMatch()) << parts[3].toStdString();
        EXPECT_NE(parts[3], QString::number(attachment["id"].toInteger()));
        EXPECT_EQ(QUrl::fromPercentEncoding(parts[4].toLatin1()), c.name);

        const auto served = fetched(sandbox, url);
        ASSERT_TRUE(served);
        EXPECT_EQ(served->status, 200) << served->body;
        EXPECT_EQ(served->body, picture);
        EXPECT_EQ(served->get_header_value("Content-Type"), c.type);
    }

    // Held by a document, it is served at the address its detail gives.
    const QJsonObject attachment = uploadedAs(owner, "struk.jpg", picture, "image/jpeg");
    const QJsonObject sale{{"person_id", 201}, {"transaction_lines_attributes", line},
                           {"included_attachment_ids", QJsonArray{attachment["id"]}}};
    const auto saved = owner.Post(pathOf("v1/sales_invoices"), json(QJsonObject{{"sales_invoice", sale}}), "application/json");
    ASSERT_TRUE(saved && saved->status == 201) << (saved ? saved->body : std::string());
    const qint64 id = jsonOf(saved)["sales_invoice"].toObject()["id"].toInteger();
    const QJsonObject detail = jsonOf(clerk.Get(pathOf(QStringLiteral("v1/sales_invoices/%1").arg(id))))["sales_invoice"].toObject();
    const QString held = detail["attachments"][0]["file"]["url"].toString();
    EXPECT_EQ(held, attachment["file"].toObject()["url"].toString());
    const auto served = fetched(sandbox, QUrl(held));
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(served->body, picture);
}

// Only the address of the upload's answer serves the file: one made of its counter and name, its
// link under another name, and any address of it once it is deleted are not found; a name of dots
// alone is refused. A file of another type than a picture or a PDF runs nothing at the service's
// address.
TEST_F(SandboxClerkFilesE2E, AnAttachedFileIsServedOnlyAtItsOwnAddressAndAsWhatItIs)
{
    const QJsonObject attachment = uploadedAs(owner, "struk.jpg", "a picture", "image/jpeg");
    const QUrl url(attachment["file"].toObject()["url"].toString());
    const QString linkPart = url.path().section('/', 3, 3);
    const QString counter = QString::number(attachment["id"].toInteger());
    for (const QString& guessed : {"/files/attachments/" + counter + "/struk.jpg", "/files/attachments/" + linkPart + "/nota.jpg",
                                   "/files/attachments/" + linkPart + "/", "/files/attachments/" + linkPart}) {
        SCOPED_TRACE(guessed.toStdString());
        const auto res = fetched(sandbox, QUrl("http://127.0.0.1" + guessed));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
        EXPECT_EQ(res->body.find("a picture"), std::string::npos);
    }

    // A name of dots alone would be a step of the address: refused.
    for (const char* dots : {".", ".."}) {
        SCOPED_TRACE(dots);
        const auto refused = owner.Post(pathOf("internal/transaction_attachments"),
                                        httplib::MultipartFormDataItems{{"source", dots, "", ""},
                                                                        {"file", "a picture", "upload", "image/jpeg"}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 422);
        EXPECT_EQ(jsonOf(refused)["error_full_messages"][0].toString(), "Name cannot be dots alone");
    }

    // What runs nothing is served as it is; everything else, whatever the case of its type, under
    // a sandbox, so that nothing uploaded runs at the stand-in's address.
    const struct {
        const char* name;
        const char* type;
        bool sandboxed;
    } types[] = {
        {"halaman.html", "text/html", true},
        {"gambar.svg", "image/svg+xml", true},
        {"gambar2.svg", "image/SVG+xml", true},
        {"gambar3.svg", "IMAGE/SVG+XML; charset=utf-8", true},
        {"ikon.ico", "image/x-icon", true},
        {"data.xml", "application/xml", true},
        {"foto.png", "image/png", false},
        {"foto2.png", "IMAGE/PNG", false},
        {"foto.jpg", "image/jpeg", false},
        {"animasi.gif", "image/gif", false},
        {"foto.webp", "image/webp", false},
        {"nota.pdf", "Application/PDF", false},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        const QJsonObject page = uploadedAs(owner, t.name, "<svg><script>alert(1)</script></svg>", t.type);
        const auto served = fetched(sandbox, QUrl(page["file"].toObject()["url"].toString()));
        ASSERT_TRUE(served);
        EXPECT_EQ(served->status, 200);
        EXPECT_EQ(served->get_header_value("Content-Type"), t.type);
        EXPECT_EQ(served->get_header_value("Content-Security-Policy"), t.sandboxed ? "sandbox" : "");
        EXPECT_EQ(served->get_header_value("X-Content-Type-Options"), "nosniff");
    }

    ASSERT_EQ(deleting(owner, attachment["id"].toInteger())->status, 200);
    const auto gone = fetched(sandbox, url);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->status, 404);
}

// An upload no document holds yet is its uploader's: the sales clerk cannot take the owner's into
// his own sale, new or edited, and the owner's save that names it still succeeds.
TEST_F(SandboxClerkFilesE2E, AnUploadNoDocumentHoldsIsTakenIntoADocumentOnlyByItsUploader)
{
    const qint64 pending = uploaded(owner);
    const auto salesCount = [&] { return jsonOf(clerk.Get(pathOf("v1/sales_invoices?page=1")))["total_count"].toInteger(); };
    const qint64 sales = salesCount();
    const QJsonObject sale{{"person_id", 201}, {"transaction_lines_attributes", line}};
    const auto own = clerk.Post(pathOf("v1/sales_invoices"), json(QJsonObject{{"sales_invoice", sale}}), "application/json");
    ASSERT_TRUE(own && own->status == 201);
    const qint64 his = jsonOf(own)["sales_invoice"].toObject()["id"].toInteger();

    QJsonObject naming = sale;
    naming.insert("included_attachment_ids", QJsonArray{pending});
    const std::string body = json(QJsonObject{{"sales_invoice", naming}});
    const std::string edit = pathOf(QStringLiteral("v1/sales_invoices/%1").arg(his));
    for (const auto& [road, send] :
         {std::pair<const char*, std::function<httplib::Result()>>{
              "a new sale", [&] { return clerk.Post(pathOf("v1/sales_invoices"), body, "application/json"); }},
          {"an edit of his sale", [&] { return clerk.Patch(edit, body, "application/json"); }}}) {
        SCOPED_TRACE(road);
        const auto taken = send();
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->status, 422);
        EXPECT_EQ(jsonOf(taken)["error_full_messages"][0].toString(),
                  "Only the one who uploaded the attachment can attach it to a transaction");
    }
    // Nothing of either is stored: no new sale, and his sale without it.
    EXPECT_EQ(salesCount(), sales + 1);
    EXPECT_TRUE(jsonOf(clerk.Get(edit))["sales_invoice"].toObject()["attachments"].toArray().isEmpty());
    // The clerk cannot delete it either, and the owner's own sale takes it in.
    EXPECT_EQ(deleting(clerk, pending)->status, 422);
    const auto owners = owner.Post(pathOf("v1/sales_invoices"), body, "application/json");
    ASSERT_TRUE(owners);
    EXPECT_EQ(owners->status, 201) << owners->body;
    EXPECT_EQ(jsonOf(owners)["sales_invoice"].toObject()["attachments"][0]["id"].toInteger(), pending);
}
