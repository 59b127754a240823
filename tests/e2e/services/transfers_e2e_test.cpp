// Uploads and downloads of both request layers against the sandbox.
#include "services_e2e_fixture.h"

#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "services/helper.h"
#include "services/version_web_service.h"
#include "utils/preference_keys.h"

#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>

namespace {

// An endpoint given field by field.
class GivenEndpoint : public Endpoint {
public:
    // Body and headers default to nullopt, which is different from an empty object: a plain
    // download passes no body, and the raw downloads of web addresses below pass no headers
    // either. The arguments are taken by value and moved into the fields, so the endpoint owns its
    // data.
    GivenEndpoint(QString baseCore, QString path, std::optional<QJsonObject> body = std::nullopt,
                  std::optional<EndpointHeaders> headers = std::nullopt)
        : baseCore_(std::move(baseCore)), path_(std::move(path)), body_(std::move(body)), headers_(std::move(headers))
    {
    }
    QString baseCore() const override { return baseCore_; }
    QString path() const override { return path_; }
    std::optional<QJsonObject> body() const override { return body_; }
    std::optional<EndpointHeaders> headers() const override { return headers_; }

private:
    QString baseCore_, path_;
    std::optional<QJsonObject> body_;
    std::optional<EndpointHeaders> headers_;
};

using testsupport::fileContents;

// Starts its tests with a signed-in user, because the requests are expected to carry that user's
// bearer token.
class TransfersE2E : public ServicesE2E {
protected:
    void SetUp() override
    {
        // The base set-up runs first, as signing in depends on what it prepares. A failed ASSERT
        // here makes GoogleTest skip the test body, so the tests can dereference user without
        // checking it again.
        ServicesE2E::SetUp();
        user = signInDemoUser();
        ASSERT_TRUE(user);
    }

    // Endpoint that most downloads here use. The prefix goes in front of the base core, so "jwt/"
    // gives the path "/jwt/<base core>internal/version_managers/mobileios". When the answer names
    // no file, the last path segment becomes the stored name, which is why the tests look for
    // "mobileios".
    GivenEndpoint versionRecord(const QString& prefix = QString()) const
    {
        return GivenEndpoint(prefix + Helper::getBaseCore(), "internal/version_managers/mobileios", std::nullopt,
                             Helper::getHeaderEnpoint(true));
    }

    // Kept so that tests can build the expected authorization value from the token.
    std::shared_ptr<User> user;
};

// Looks a multipart part up by name, so the checks don't depend on the order of the parts. The
// first match wins; without a match the result is an empty object, whose fields read as "" or 0,
// so the caller's comparison fails instead of crashing.
QJsonObject partNamed(const QJsonArray& parts, const QString& name)
{
    for (const QJsonValue& part : parts) {
        if (part["name"].toString() == name)
            return part.toObject();
    }
    return {};
}

}  // namespace

TEST_F(TransfersE2E, UploadsSendTheBodyFieldsBesideTheFilePart)
{
    const GivenEndpoint attachment(Helper::getBaseCore(), "internal/transaction_attachments",
                                   QJsonObject{{"token", "tok-1"}, {"source", "ios"}}, Helper::getHeaderEnpoint(true));
    NetworkOutcome outcome;
    NetworkService::shared().uploadAttachment("%PDF-1.4 nota", "nota.pdf", "application/pdf", attachment,
                                              outcome.success(), outcome.failure());
    ASSERT_TRUE(testsupport::awaitOne(outcome));

    QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), "/" + Helper::getBaseCore() + "internal/transaction_attachments");
    EXPECT_EQ(request.value("headers")["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
    QJsonArray parts = request["parts"].toArray();
    // Two body fields and the file make three parts; the count also catches a field that is sent
    // twice or a part nobody asked for.
    EXPECT_EQ(parts.size(), 3);
    EXPECT_EQ(partNamed(parts, "token")["content"].toString(), "tok-1");
    EXPECT_EQ(partNamed(parts, "source")["content"].toString(), "ios");
    const QJsonObject file = partNamed(parts, "file");
    EXPECT_EQ(file["filename"].toString(), "nota.pdf");
    EXPECT_EQ(file["content_type"].toString(), "application/pdf");
    // The content "%PDF-1.4 nota" is 8 + 1 + 4 = 13 bytes, so the file arrived with nothing cut
    // off or added.
    EXPECT_EQ(file["size"].toInt(), 13);

    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const GivenEndpoint productImage(Helper::getBaseCore(), "v1/products/42", std::nullopt, Helper::getHeaderEnpoint(true));
    NetworkOutcome imageOutcome;
    NetworkService::shared().assignProductImage(image, 42, productImage, imageOutcome.success(), imageOutcome.failure());
    ASSERT_TRUE(settle([&] { return imageOutcome.calls() > 0; }));
    parts = sandbox.lastRequest()["parts"].toArray();
    // Fatal, because the lines below index part 0. With no body in the endpoint the image is the
    // only part, and its file name is built from the id: 42 gives "product_42_image.png".
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts.at(0)["name"].toString(), "product[image]");
    EXPECT_EQ(parts.at(0)["filename"].toString(), "product_42_image.png");
    EXPECT_EQ(parts.at(0)["content_type"].toString(), "image/png");
    // A PNG signature alone takes 8 bytes, so a larger size shows that encoded data follows it.
    // The exact size is left open because it depends on the encoder.
    EXPECT_GT(parts.at(0)["size"].toInt(), 8);

    // An image without pixels has no PNG form: a failure, and nothing is sent.
    sandbox.clearRequests();
    NetworkOutcome empty;
    NetworkService::shared().assignProductImage(QImage(), 42, productImage, empty.success(), empty.failure());
    // Checked without waiting: the failure has to be reported before assignProductImage returns.
    // The request list was cleared above, so an entry in it could only come from this call.
    EXPECT_EQ(empty.failures, 1);
    EXPECT_TRUE(sandbox.requests().isEmpty());
}

TEST_F(TransfersE2E, DownloadStoresInTheDocumentsFolderAndReplacesAnEarlierFile)
{
    // A fault shapes the next answer only. The first download gets "first", and the second, with
    // no fault set, gets the sandbox's regular version record.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "first"}, {"content_type", "application/pdf"}});
    const Downloaded first = download(versionRecord());
    ASSERT_EQ(first.successes, 1);
    EXPECT_EQ(QFileInfo(first.answer.toLocalFile()).absolutePath(), QDir(platform::AppPaths::documentsDirectory()).absolutePath());
    EXPECT_EQ(fileContents(first.answer), "first");
    // A neighbour under another name, to show that replacing "mobileios" leaves the rest of the
    // folder alone.
    QFile other(QDir(platform::AppPaths::documentsDirectory()).filePath("other.pdf"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    const Downloaded second = download(versionRecord());
    ASSERT_EQ(second.successes, 1);
    // Equal addresses mean the second file took over the first one's name rather than getting a
    // numbered variant; the changed content on the next line shows that it was really rewritten.
    EXPECT_EQ(second.answer, first.answer);
    EXPECT_TRUE(fileContents(second.answer).contains("min_version"));
    EXPECT_TRUE(other.exists());

    // Sent with the endpoint's headers, to "BASE_URL" followed by fullUrl.
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["path"].toString(), "/" + Helper::getBaseCore() + "internal/version_managers/mobileios");
    EXPECT_EQ(request.value("headers")["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));

    download(versionRecord("jwt/"));
    EXPECT_EQ(sandbox.lastRequest()["path"].toString(), "/jwt/" + Helper::getBaseCore() + "internal/version_managers/mobileios");
}

TEST_F(TransfersE2E, RawDownloadSendsNoHeadersOfTheEndpoint)
{
    // For a raw download the path holds the complete address and the base core stays empty. The
    // endpoint is given headers on purpose: their absence from the request then comes from the raw
    // flag, not from an endpoint that had none.
    const GivenEndpoint link("", sandbox.baseUrl() + Helper::getBaseCore() + "internal/version_managers/mobileios",
                             std::nullopt, Helper::getHeaderEnpoint(true));
    const Downloaded result = download(link, true);
    EXPECT_EQ(result.successes, 1);
    const QJsonObject headers = sandbox.lastRequest()["headers"].toObject();
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("apikey"));
}

TEST_F(TransfersE2E, DownloadFailures)
{
    // No name that stays inside the documents folder: nothing is stored.
    const GivenEndpoint folder(Helper::getBaseCore(), "internal/version_managers/", std::nullopt,
                               Helper::getHeaderEnpoint(true));
    // The status is 200, so the failure can only come from the address ending in "/", which leaves
    // no last segment to use as a file name.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "x"}});
    const Downloaded unnamed = download(folder);
    EXPECT_EQ(unnamed.failures, 1);
    EXPECT_TRUE(QDir(platform::AppPaths::documentsDirectory()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // A failed status leaves an earlier file in place.
    ASSERT_EQ(download(versionRecord()).successes, 1);
    // The message is taken from the "errors" field of the body, while the code is the HTTP status
    // itself. The "mobileios" file stored just before must survive.
    sandbox.fault(QJsonObject{{"status", 404}, {"body", R"({"errors":"Not found"})"}});
    const Downloaded missing = download(versionRecord());
    EXPECT_EQ(missing.error.code, 404);
    EXPECT_EQ(missing.error.message, "Not found");
    EXPECT_TRUE(QFile::exists(QDir(platform::AppPaths::documentsDirectory()).filePath("mobileios")));

    sandbox.fault(QJsonObject{{"drop", true}});
    EXPECT_EQ(download(versionRecord()).error.code, platform::NetworkErrorCode::kConnectionLost);

    // 403: no callback, the session ends.
    sandbox.fault(QJsonObject{{"status", 403}, {"body", "{}"}});
    // One counter serves both callbacks, since neither may run. There is no outcome to wait for,
    // so the test waits for the forced sign-out instead, and checks that it happened exactly once.
    int calls = 0;
    NetworkService::shared().download(versionRecord(), [&](const QUrl&) { ++calls; }, [&](const platform::Error&) { ++calls; });
    EXPECT_TRUE(settle([&] { return forcedSignOuts > 0; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(forcedSignOuts, 1);
}

TEST_F(TransfersE2E, ADownloadThatCannotBeStoredWholeKeepsTheEarlierFile)
{
    QDir documents(platform::AppPaths::documentsDirectory());
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "earlier"}, {"content_type", "application/pdf"}});
    ASSERT_EQ(download(versionRecord()).successes, 1);

    // Past the download cap, and on a disk that takes no more than part of it.
    NetworkService::managerDownload()->setMaxDownloadBytes(256 * 1024);
    // One way for a download to break off part-way: how much padding the answer carries, whether
    // writing is limited, and the error code expected.
    struct Case {
        qint64 padding;
        bool diskFull;
        int code;
    };
    // The sizes separate the two causes. 512 KiB is over the 256 KiB cap, so the cap stops it. 192
    // KiB is under the cap but over the 64 KiB file size limit, so only the write can fail.
    const Case cases[] = {{512 * 1024, false, platform::NetworkErrorCode::kDataLengthExceedsMaximum},
                          {192 * 1024, true, platform::NetworkErrorCode::kCannotWriteFile}};
    for (const Case& c : cases) {
        // A chunked answer announces no total length, so the excess shows only while the data is
        // arriving, after storing may already have begun.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", "%PDF"}, {"pad_bytes", c.padding}, {"chunked", true},
                                  {"content_type", "application/pdf"}});
        // The optional keeps the limit in force around the download alone; it is lifted before the
        // checks, and in the first row it is never set.
        std::optional<testsupport::FileSizeLimit> full;
        if (c.diskFull)
            full.emplace(64 * 1024);
        const Downloaded result = download(versionRecord());
        full.reset();
        EXPECT_EQ(result.failures, 1) << c.padding;
        EXPECT_EQ(result.error.code, c.code) << c.padding;
        EXPECT_EQ(fileContents(QUrl::fromLocalFile(documents.filePath("mobileios"))), "earlier") << c.padding;
        // Hidden files are listed too, so a partial or temporary file left behind would fail the
        // check even under a dotted name.
        EXPECT_EQ(documents.entryList(QDir::Files | QDir::Hidden), QStringList{"mobileios"}) << c.padding;
    }
}

TEST_F(TransfersE2E, TheAnswersFileNameStaysABareNameInTheDocumentsFolder)
{
    QDir documents(platform::AppPaths::documentsDirectory());
    // A Content-Disposition header and the name the file must end up with.
    struct Case {
        const char* disposition;
        const char* stored;  // "" when nothing may be stored
    };
    // Only the last component counts, whether "/" or a backslash separates it, and
    // percent-encoding is decoded first: "..%2F..%2Fencoded.pdf" becomes "../../encoded.pdf" and
    // then "encoded.pdf". Names starting with a dot are refused outright, and a control character
    // turns into an underscore, so "bell%07.pdf" is stored as "bell_.pdf".
    const Case cases[] = {
        {"attachment; filename=\"Invoice_10021.pdf\"", "Invoice_10021.pdf"},
        {"attachment; filename=\"../../escaped.pdf\"", "escaped.pdf"},
        {"attachment; filename=\"/etc/passwd\"", "passwd"},
        {"attachment; filename*=UTF-8''..%2F..%2Fencoded.pdf", "encoded.pdf"},
        {"attachment; filename=\"..\\\\windows.pdf\"", "windows.pdf"},
        {"attachment; filename=\".profile\"", ""},
        {"attachment; filename=\"..\"", ""},
        {"attachment; filename*=UTF-8''bell%07.pdf", "bell_.pdf"},
    };
    for (const Case& c : cases) {
        // Clears what the previous row stored, so that the listing below shows this row's file
        // alone. Hidden files are included because a wrongly accepted ".profile" would otherwise
        // go unnoticed.
        for (const QString& name : documents.entryList(QDir::Files | QDir::Hidden))
            documents.remove(name);
        // The address ends in a folder, so only the answer names the file.
        const GivenEndpoint folder(Helper::getBaseCore(), "internal/version_managers/", std::nullopt,
                                   Helper::getHeaderEnpoint(true));
        sandbox.fault(QJsonObject{{"status", 200}, {"body", "%PDF-1.4"}, {"headers", QJsonObject{{"Content-Disposition", c.disposition}}}});
        const Downloaded result = download(folder);
        const QStringList stored = documents.entryList(QDir::Files | QDir::Hidden);
        if (QByteArray(c.stored).isEmpty()) {
            EXPECT_EQ(result.failures, 1) << c.disposition;
            EXPECT_TRUE(stored.isEmpty()) << c.disposition << " stored " << stored.join(", ").toStdString();
            continue;
        }
        ASSERT_EQ(result.successes, 1) << c.disposition;
        EXPECT_EQ(result.answer, QUrl::fromLocalFile(documents.filePath(c.stored))) << c.disposition;
        EXPECT_EQ(stored, QStringList{c.stored}) << c.disposition;
    }
}

TEST_F(TransfersE2E, RawDownloadsFetchOnlyWebAddresses)
{
    // Covers other schemes, a relative name and an empty address. Each must end in a failure
    // without a request reaching the sandbox.
    for (const QString& link : {QString("file:///etc/hostname"), QString("ftp://127.0.0.1/report.pdf"),
                                QString("data:text/plain,hello"), QString("report.pdf"), QString()}) {
        sandbox.clearRequests();
        const Downloaded result = download(GivenEndpoint("", link), true);
        EXPECT_EQ(result.failures, 1) << link.toStdString();
        EXPECT_TRUE(sandbox.requests().isEmpty()) << link.toStdString();
    }
    EXPECT_TRUE(QDir(platform::AppPaths::documentsDirectory()).entryList(QDir::Files).isEmpty());
    // Upper-case schemes are the same schemes.
    const Downloaded upper = download(GivenEndpoint("", "HTTP" + sandbox.baseUrl().mid(4) + Helper::getBaseCore() +
                                                            "internal/version_managers/mobileios"),
                                      true);
    EXPECT_EQ(upper.successes, 1);
}

TEST_F(TransfersE2E, OlderLayerDownloads)
{
    using Result = testsupport::Outcome<QUrl>;
    const BaseWebService& service = VersionWebService::sharedInstance();
    // The apikey header is compared with this stored checksum further down, so an empty one would
    // make that comparison worthless; hence the fatal check.
    const QString checksum = PreferenceKeys::storedCheckSum().value_or(QString());
    ASSERT_FALSE(checksum.isEmpty());

    platform::Localization::shared().setCurrentLanguage("id");
    // The flavour decides two things in this layer: production puts "/jwt/" in front of the path
    // and leaves the apikey header out, while staging does the opposite.
    for (const char* flavour : {"staging", "production"}) {
        setFlavour(flavour);
        const bool production = Helper::isBuildProduction();
        Result relative;
        service.downloadFileFromRelativeURLString("internal/version_managers/mobileios", QJsonObject{{"format", "pdf"}},
                                                  relative.success(), relative.failure());
        testsupport::awaitOne(relative);
        EXPECT_EQ(relative.successes, 1) << flavour;
        EXPECT_EQ(QFileInfo(relative.answer.toLocalFile()).fileName(), "mobileios");
        // Stored for the user alone, like everything in the data folder.
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        // The mask keeps only the group and other bits, so the result is zero for owner-only
        // permissions such as 0600, and non-zero for 0644, where both read bits remain.
        EXPECT_FALSE(QFileInfo(relative.answer.toLocalFile()).permissions() & others);
        const QJsonObject request = sandbox.lastRequest();
        EXPECT_EQ(request["path"].toString(),
                  (production ? "/jwt/" : "/") + Helper::getBaseCore() + "internal/version_managers/mobileios");
        // The parameters of a relative download travel in the query string.
        EXPECT_EQ(request["query"].toObject(), (QJsonObject{{"format", "pdf"}}));
        const QJsonObject headers = request["headers"].toObject();
        EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
        EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
        // The key travels in staging only (the stored checksum).
        EXPECT_EQ(headers.contains("apikey"), !production) << flavour;
        if (!production)
            EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(checksum));
    }

    // The absolute download sends none of the layer's headers and replaces the earlier file.
    Result raw;
    service.downloadFileFromRawURLString(sandbox.baseUrl() + Helper::getBaseCore() + "internal/version_managers/mobileios",
                                         raw.success(), raw.failure());
    testsupport::awaitOne(raw);
    EXPECT_EQ(raw.successes, 1);
    EXPECT_TRUE(fileContents(raw.answer).contains("min_version"));
    const QJsonObject headers = sandbox.lastRequest()["headers"].toObject();
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("apikey"));

    // Failures take the standard handler.
    sandbox.fault(QJsonObject{{"status", 422}, {"body", R"({"errors":"Laporan belum siap"})"}});
    Result failed;
    service.downloadFileFromRawURLString(sandbox.baseUrl() + "files/report.pdf", failed.success(), failed.failure());
    testsupport::awaitOne(failed);
    // The two codes differ on purpose: error.code holds the handler's own 702, while the HTTP
    // status 422 is passed separately and ends up in failed.code.
    EXPECT_EQ(failed.error.code, 702);
    EXPECT_EQ(failed.error.message, "Laporan belum siap");
    EXPECT_EQ(failed.code, 422);

    platform::Localization::shared().setCurrentLanguage(QString());

    // Only web addresses are fetched.
    Result local;
    service.downloadFileFromRawURLString("file:///etc/hostname", local.success(), local.failure());
    // No wait here either: the refusal has to arrive before the call returns.
    EXPECT_EQ(local.failures, 1);
}

// The older layer's downloads say on the app's console line when a file takes the place of an
// earlier one of its name; a first download and a refused answer say nothing.
TEST_F(TransfersE2E, OlderLayerDownloadSaysWhenItReplacedAnEarlierFile)
{
    using Result = testsupport::Outcome<QUrl>;
    const BaseWebService& service = VersionWebService::sharedInstance();
    // Starts without the file, so the first fetch has nothing to replace and must stay silent.
    QFile::remove(QDir(platform::AppPaths::documentsDirectory()).filePath("mobileios"));

    // Static because a Qt message handler is a plain function pointer: the lambda can't capture,
    // but it can reach a static local. It outlives the test, so it is cleared before use in case
    // the test is repeated in the same process.
    static QStringList heard;
    heard.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            // The category may be null, hence the fallback. Messages of other categories are
            // dropped while this handler is installed, so unrelated logging can't disturb the
            // comparison.
            if (QLatin1String(context.category ? context.category : "") == QLatin1String("lekora.app"))
                heard << message;
        });
    // As QT_LOGGING_RULES="lekora.app.debug=true" would have it.
    auto& appCategory = const_cast<QLoggingCategory&>(platform::lcApp());
    appCategory.setEnabled(QtDebugMsg, true);
    // Fetches the same file through either download of the older layer and waits for the outcome,
    // so whatever was logged on the way is in heard when it returns.
    const auto fetch = [&](bool relative) {
        Result result;
        if (relative)
            service.downloadFileFromRelativeURLString("internal/version_managers/mobileios", std::nullopt,
                                                      result.success(), result.failure());
        else
            service.downloadFileFromRawURLString(
                sandbox.baseUrl() + Helper::getBaseCore() + "internal/version_managers/mobileios", result.success(),
                result.failure());
        testsupport::awaitOne(result);
        return result;
    };
    const Result first = fetch(true);
    // heard keeps growing, so each copy is a running total: none after the first fetch, one line
    // after the second, two after the third. The copies don't change when later lines are
    // appended.
    const QStringList afterFirst = heard;
    const Result second = fetch(true);
    const QStringList afterSecond = heard;
    const Result third = fetch(false);
    const QStringList afterThird = heard;
    // An earlier file exists at this point, so silence shows that the line depends on an actual
    // replacement and not merely on the file being there.
    sandbox.fault(QJsonObject{{"status", 500}, {"body", "<html>down</html>"}});
    const Result refused = fetch(true);
    // Logging is put back before the checks, so the handler is already gone when results are
    // reported.
    appCategory.setEnabled(QtDebugMsg, false);
    qInstallMessageHandler(previous);

    EXPECT_EQ(first.successes + second.successes + third.successes, 3);
    EXPECT_EQ(refused.failures, 1);
    EXPECT_TRUE(afterFirst.isEmpty()) << afterFirst.join('\n').toStdString();
    EXPECT_EQ(afterSecond, QStringList{"Deleted Existing File"});
    EXPECT_EQ(afterThird, (QStringList{"Deleted Existing File", "Deleted Existing File"}));
    EXPECT_EQ(heard, afterThird);
}
