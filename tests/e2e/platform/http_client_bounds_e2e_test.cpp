// What the HTTP client holds of an answer and writes of a download, against a raw loopback
// server that streams bodies without a Content-Length for as long as it is read.
#include "platform/http_client.h"

#include "support/file_size_limit.h"
#include "support/loopback_server.h"
#include "support/outcome.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <optional>

using platform::Error;
using platform::HttpClient;
using testsupport::awaitOne;

namespace {

using Outcome = testsupport::Outcome<HttpClient::Response>;

constexpr qint64 kBound = 64 * 1024;
// What a stream offers: far more than the bound, and more than a test would want to hold.
constexpr qint64 kEndless = qint64(512) * 1024 * 1024;
// What may go onto the wire before the client's abort reaches the server: the bound, the read
// buffer and the sockets' own buffers on both ends.
constexpr qint64 kNearTheBound = 24 * 1024 * 1024;

class HttpClientBoundsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The read buffer of every reply, as it was when the reply ended.
        QObject::connect(client->networkAccessManager(), &QNetworkAccessManager::finished, &*client,
                         [this](QNetworkReply* reply) { readBuffers.append(reply->readBufferSize()); });
        ASSERT_TRUE(QDir().mkpath(folder()));
    }
    // The client goes first, so that the server is not kept waiting on its open connections.
    void TearDown() override { client.reset(); }

    static QString folder() { return QDir(testsupport::testDataRoot()).filePath("downloads"); }
    static QString target() { return QDir(folder()).filePath("report.pdf"); }
    static QStringList stored() { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }

    static void writeEarlierFile()
    {
        QFile file(target());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    static QByteArray contentsOfTarget()
    {
        QFile file(target());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Downloads `path` into target() (`replaces` as given) and waits for its one completion.
    Outcome download(const QString& path, bool replaces = true)
    {
        Outcome outcome;
        client->download(server.url(path), {}, 60000,
                        [replaces](const HttpClient::Response&) { return HttpClient::DownloadTarget{target(), replaces}; },
                        outcome.completion());
        EXPECT_TRUE(awaitOne(outcome, 30000)) << path.toStdString();
        return outcome;
    }

    void expectBoundedReadBuffers() const
    {
        ASSERT_FALSE(readBuffers.isEmpty());
        for (const qint64 size : readBuffers)
            EXPECT_EQ(size, HttpClient::kReadBufferBytes);
    }

    testsupport::LoopbackServer server;
    std::optional<HttpClient> client{std::in_place, server.url("/")};
    QList<qint64> readBuffers;
};

}  // namespace

TEST_F(HttpClientBoundsE2E, AnAnswerWithoutALengthIsAbortedAtTheFirstReadPastTheBound)
{
    client->setMaxAnswerBytes(kBound);
    server.serveChunked("/endless", kEndless);
    for (const QByteArray& verb : {QByteArray("GET"), QByteArray("POST")}) {
        SCOPED_TRACE(verb.constData());
        Outcome outcome;
        const qint64 sentBefore = server.bytesSent("/endless");
        if (verb == "GET")
            client->get("endless", std::nullopt, {}, outcome.success(), outcome.failure());
        else
            client->post("endless", QJsonObject{{"email", "owner@lekora.test"}}, {}, outcome.success(), outcome.failure());
        ASSERT_TRUE(awaitOne(outcome, 30000));
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kDataLengthExceedsMaximum);
        EXPECT_EQ(outcome.error.message, "The answer is too large: more than 0.0625 MB.");
        EXPECT_EQ(outcome.error.httpStatus, 200);
        EXPECT_TRUE(outcome.error.responseBody.isEmpty());
        // A request with a body gets its read buffer only once Qt has sent it, which a fast
        // answer can outrun: what goes onto the wire is checked for GET alone.
        if (verb == "GET")
            EXPECT_LT(server.bytesSent("/endless") - sentBefore, kNearTheBound);
    }
    expectBoundedReadBuffers();

    // Within the bound the whole answer arrives, read buffer or not.
    server.serveChunked("/fits", kBound);
    Outcome fits;
    client->get("fits", std::nullopt, {}, fits.success(), fits.failure());
    ASSERT_TRUE(awaitOne(fits));
    EXPECT_EQ(fits.successes, 1);
    EXPECT_EQ(fits.answer.body.size(), kBound);
}

TEST_F(HttpClientBoundsE2E, AnAnswerThatInflatesPastTheBoundFailsAtOnceSayingWhy)
{
    client->setMaxAnswerBytes(kBound);
    // 64 MB of zeros in 64 KB of deflate: a small answer on the wire that inflates a thousandfold.
    const QByteArray bomb = qCompress(QByteArray(64 * 1024 * 1024, '\0'), 9).mid(4);
    server.serveEncoded("/bomb", bomb, "deflate");
    Outcome outcome;
    client->get("bomb", std::nullopt, {}, outcome.success(), outcome.failure());
    ASSERT_TRUE(awaitOne(outcome, 30000));
    EXPECT_EQ(outcome.failures, 1);
    // The bound's own failure, not the inactivity time-out that a stalled inflation ends in.
    EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kDataLengthExceedsMaximum);
    EXPECT_EQ(outcome.error.message, "The answer is too large: more than 0.0625 MB.");
    EXPECT_TRUE(outcome.error.responseBody.isEmpty());

    // An encoded answer within the bound arrives inflated.
    const QByteArray fits(32 * 1024, 'a');
    server.serveEncoded("/fits", qCompress(fits, 9).mid(4), "deflate");
    Outcome small;
    client->get("fits", std::nullopt, {}, small.success(), small.failure());
    ASSERT_TRUE(awaitOne(small));
    EXPECT_EQ(small.successes, 1);
    EXPECT_EQ(small.answer.body, fits);
}

TEST_F(HttpClientBoundsE2E, ADownloadPastItsCapFailsEarlyAndLeavesTheEarlierFile)
{
    client->setMaxDownloadBytes(kBound);
    client->setMaxAnswerBytes(qint64(1) << 40);  // the cap, not the answer bound, applies
    server.serveChunked("/endless.pdf", kEndless);
    server.serve("/long.pdf", QByteArray(2 * kBound, 'x'), "application/pdf");
    writeEarlierFile();
    for (const char* path : {"/endless.pdf", "/long.pdf"}) {
        SCOPED_TRACE(path);
        const Outcome outcome = download(path);
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kDataLengthExceedsMaximum);
        EXPECT_EQ(outcome.error.message, "The answer is too large: more than 0.0625 MB.");
        EXPECT_EQ(contentsOfTarget(), "earlier");
        EXPECT_EQ(stored(), QStringList{"report.pdf"});
    }
    EXPECT_LT(server.bytesSent("/endless.pdf"), kNearTheBound);
    expectBoundedReadBuffers();

    // Up to the cap a download is stored whole, over the earlier file, for the user alone.
    server.serveChunked("/fits.pdf", kBound);
    const Outcome fits = download("/fits.pdf");
    ASSERT_EQ(fits.successes, 1);
    EXPECT_EQ(contentsOfTarget(), QByteArray(kBound, 'x'));
    EXPECT_EQ(stored(), QStringList{"report.pdf"});
    EXPECT_EQ(QFileInfo(target()).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

// A connection that ends before the length its answer announced: Qt reports some of those ends
// as a finished answer, depending on whether it meets the closed socket on its reading or its
// error path, so each cut is tried a few times.
TEST_F(HttpClientBoundsE2E, AnAnswerCutOffBeforeItsLengthFailsAsALostConnectionAndStoresNothing)
{
    // Cut right after the head, within the first block, and mid-way (not where the read buffer
    // is exactly full: Qt may then miss the close, and only the inactivity time-out ends the reply).
    const struct {
        qint64 announced, sent;
    } cuts[] = {{kBound, 0}, {kBound, kBound - 1}, {8 * kBound, 3 * kBound + 1000}};
    writeEarlierFile();
    for (const auto& cut : cuts) {
        const QString path = QStringLiteral("/cut-%1.pdf").arg(cut.sent);
        server.serveCutOff(path, cut.announced, cut.sent);
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(QStringLiteral("%1 of %2 bytes, round %3").arg(cut.sent).arg(cut.announced).arg(round).toStdString());
            const Outcome saved = download(path);
            EXPECT_EQ(saved.failures, 1);
            EXPECT_EQ(saved.error.code, platform::NetworkErrorCode::kConnectionLost);
            EXPECT_EQ(saved.error.httpStatus, 200);
            EXPECT_EQ(contentsOfTarget(), "earlier");
            EXPECT_EQ(stored(), QStringList{"report.pdf"});

            Outcome read;
            client->get(path.mid(1), std::nullopt, {}, read.success(), read.failure());
            ASSERT_TRUE(awaitOne(read, 30000));
            EXPECT_EQ(read.failures, 1);
            EXPECT_EQ(read.error.code, platform::NetworkErrorCode::kConnectionLost);
            EXPECT_TRUE(read.error.responseBody.isEmpty()) << "part of an answer is not the answer";
        }
    }
    // The whole answer still arrives whole.
    server.serveCutOff("/whole.pdf", kBound, kBound);
    const Outcome whole = download("/whole.pdf");
    ASSERT_EQ(whole.successes, 1);
    EXPECT_EQ(contentsOfTarget(), QByteArray(kBound, 'x'));
    EXPECT_EQ(stored(), QStringList{"report.pdf"});
}

namespace {

// Text that compresses about as a document does, not to almost nothing.
QByteArray documentBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char('a' + (state >> 16) % 26);
    }
    return bytes;
}

quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// `plain` in gzip: its head, the deflate stream (zlib's, without its own head and check) and the
// trailer of CRC-32 and length.
QByteArray gzipped(const QByteArray& plain)
{
    const QByteArray zlib = qCompress(plain, 9).mid(4);
    QByteArray gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    gzip += zlib.mid(2, zlib.size() - 6);
    for (const quint32 word : {crc32Of(plain), quint32(plain.size())})
        for (int shift = 0; shift < 32; shift += 8)
            gzip += char((word >> shift) & 0xff);
    return gzip;
}

}  // namespace

// A download asks for the file as it is: a compressed answer cut off, with or without the whole
// length announced, is never stored as the file (its inflation would end quietly at the cut), and
// neither is a compressed answer the server sends unasked; a server that compresses only what
// may be compressed sends the file whole.
TEST_F(HttpClientBoundsE2E, ACompressedDownloadIsNeverStoredAndTheFileIsAskedForAsItIs)
{
    writeEarlierFile();
    for (const qint64 size : {qint64(1000), qint64(300000)}) {
        const QByteArray gzip = gzipped(documentBytes(size));
        const struct {
            const char* what;
            qint64 sent;
            bool announced;
        } answers[] = {
            {"cut, its length announced", gzip.size() / 2, true},
            {"cut, without a length", gzip.size() / 2, false},
            {"cut before its trailer, without a length", gzip.size() - 8, false},
            {"whole, unasked", gzip.size(), true},
        };
        for (const auto& answer : answers) {
            SCOPED_TRACE(QStringLiteral("%1 bytes, %2").arg(size).arg(QString::fromLatin1(answer.what)).toStdString());
            const QString path = QStringLiteral("/gzip-%1-%2-%3.pdf").arg(size).arg(answer.sent).arg(answer.announced);
            server.serveEncodedCutOff(path, gzip, "gzip", answer.sent, answer.announced);
            const Outcome saved = download(path);
            EXPECT_EQ(saved.failures, 1);
            EXPECT_EQ(saved.successes, 0);
            EXPECT_EQ(server.requestHeader(path, "Accept-Encoding"), "identity");
            EXPECT_EQ(contentsOfTarget(), "earlier");
            EXPECT_EQ(stored(), QStringList{"report.pdf"});
        }
        const QString path = QStringLiteral("/compressible-%1.pdf").arg(size);
        server.serveEncodedWhenAccepted(path, documentBytes(size), gzip, "gzip");
        const Outcome whole = download(path);
        ASSERT_EQ(whole.successes, 1);
        EXPECT_EQ(server.requestHeader(path, "Accept-Encoding"), "identity");
        EXPECT_EQ(contentsOfTarget(), documentBytes(size));
        writeEarlierFile();
    }
}

TEST_F(HttpClientBoundsE2E, AFailedDownloadLeavesTheEarlierFileAndNothingElse)
{
    server.serveCutOff("/broken.pdf", 8 * kBound, 3 * kBound + 1000);
    server.serve("/missing.pdf", R"({"errors":"Not found"})", "application/json", 404);
    server.serve("/kept.pdf", "new", "application/pdf");
    writeEarlierFile();

    const Outcome broken = download("/broken.pdf");
    EXPECT_EQ(broken.failures, 1);
    EXPECT_EQ(broken.error.code, platform::NetworkErrorCode::kConnectionLost);

    const Outcome missing = download("/missing.pdf");
    EXPECT_EQ(missing.failures, 1);
    EXPECT_EQ(missing.error.httpStatus, 404);
    EXPECT_EQ(missing.error.responseBody, R"({"errors":"Not found"})");

    // A destination that may not replace the file there fails and keeps it.
    const Outcome kept = download("/kept.pdf", false);
    EXPECT_EQ(kept.failures, 1);
    EXPECT_EQ(kept.error.code, platform::NetworkErrorCode::kCannotWriteFile);

    EXPECT_EQ(contentsOfTarget(), "earlier");
    EXPECT_EQ(stored(), QStringList{"report.pdf"});
}

TEST_F(HttpClientBoundsE2E, AWriteTheDiskCannotTakeFailsTheDownloadClearly)
{
    writeEarlierFile();
    server.serveChunked("/big.pdf", 16 * kBound);
    server.serve("/whole.pdf", QByteArray(16 * kBound, 'x'), "application/pdf");
    for (const char* path : {"/big.pdf", "/whole.pdf"}) {
        SCOPED_TRACE(path);
        Outcome outcome;
        {
            const testsupport::FileSizeLimit full(4 * kBound);
            ASSERT_TRUE(full.applied());
            outcome = download(path);
        }
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.error.code, platform::NetworkErrorCode::kCannotWriteFile);
        EXPECT_EQ(outcome.error.message, "The downloaded file could not be written in full: File too large.");
        EXPECT_EQ(contentsOfTarget(), "earlier");
        EXPECT_EQ(stored(), QStringList{"report.pdf"});
    }
}

