/*
 * Checks the message text that MailSender::compose builds, the test for a relay on this machine,
 * and one send through RelayMailSender to a port where nothing listens. The compose tests pass a
 * fixed time, so the Date header can be compared as text. The send test watches whether libcurl is
 * mapped into the process, so it needs a process in which nothing has loaded it before.
 */
#include "platform/mail_sender.h"

#include "platform/bundle.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>

using platform::MailMessage;
using platform::MailSender;

namespace {

QDateTime noon()
{
    return QDateTime(QDate(2026, 3, 2), QTime(12, 30, 5), Qt::UTC);
}

// Whether the mail library is mapped into this process.
bool mailLibraryLoaded()
{
    // /proc/self/maps is the list Linux keeps of the files mapped into this process. If it can't
    // be opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcurl");
}

QByteArray headerBlock(const QByteArray& message)
{
    // Adding 2 keeps the line end of the last header, so a check for text ending in \r\n can match
    // that header too.
    return message.left(message.indexOf("\r\n\r\n") + 2);
}

}  // namespace

TEST(MailSender, HeadersCannotBeAddedThroughTheSubjectOrAnAddress)
{
    MailMessage message;
    message.from = "feedback@lekora.test";
    // The bracket and line break in this text would close the address and begin a header of their
    // own. Brackets inside the address are dropped and the break becomes one space, so the rest
    // stays within the To line.
    message.to = {"support@lekora.test>\r\nBcc: <x@evil.test"};
    message.subject = "sari@contoh.invalid - PT Maju\r\nBcc: leak@evil.test";
    message.htmlBody = "<p>Halo</p>";
    const QByteArray head = headerBlock(MailSender::compose(message, noon()));
    EXPECT_FALSE(head.contains("\r\nBcc:")) << head.toStdString();
    EXPECT_TRUE(head.contains("Subject: sari@contoh.invalid - PT Maju Bcc: leak@evil.test\r\n"));
    EXPECT_TRUE(head.contains("To: <support@lekora.test Bcc: x@evil.test>\r\n"));
    EXPECT_TRUE(head.startsWith("From: <feedback@lekora.test>\r\n"));
    EXPECT_TRUE(head.contains("Date: Mon, 02 Mar 2026 12:30:05 +0000\r\n"));
}

TEST(MailSender, ASubjectBeyondAsciiIsEncodedAndTheBodyReachesTheReaderUnchanged)
{
    MailMessage message;
    message.subject = "Toko Émas";
    // This run and the 1200 two-byte characters below are each longer than the 998 characters a
    // mail line may hold, with no space to break at, so the body has to be encoded to fit.
    const QByteArray longWord(2500, 'A');
    message.htmlBody = QStringLiteral("<p>") + QString(1200, QChar(u'é')) + QStringLiteral(" kata ") + QString::fromLatin1(longWord) +
                       QStringLiteral("</p>\nakhir");
    const QByteArray composed = MailSender::compose(message, noon());
    EXPECT_TRUE(composed.contains("Subject: =?UTF-8?B?" + QByteArray("Toko Émas").toBase64() + "?=\r\n"));
    EXPECT_TRUE(composed.contains("Content-Transfer-Encoding: base64\r\n"));
    const QByteArray body = composed.mid(composed.indexOf("\r\n\r\n") + 4);
    ASSERT_TRUE(body.endsWith("\r\n"));
    // Dropping the final \r\n first keeps split from yielding an empty last piece.
    for (const QByteArray& line : body.chopped(2).split('\n'))
        EXPECT_LE(line.size(), 77);  // 76 and the CR
    // A long word and the markup around it come back exactly: nothing was cut into them.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(QByteArray(body).replace("\r\n", ""))), message.htmlBody);
}

TEST(MailSender, OnlyARelayOnThisMachineCountsAsLoopback)
{
    struct Case {
        const char* relay;
        bool loopback;
    };
    const Case cases[] = {
        {"smtp://127.0.0.1:8788", true}, {"smtp://localhost:25", true},  {"smtp://[::1]:25", true},
        {"smtp://127.9.9.9:25", true},   {"smtps://mail.lekora.test", false}, {"smtp://10.0.0.5:25", false},
        {"smtp://127.0.0.1.example.test", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailSender::isLoopbackRelay(c.relay), c.loopback) << c.relay;
}

TEST(MailSender, TheMailLibraryIsLoadedWithTheFirstMessage)
{
    ASSERT_FALSE(mailLibraryLoaded()) << "loaded before any message";
    // A relay on this machine at a port where nothing listens.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    QJsonObject info = platform::Bundle::infoDictionary();
    info.insert(QStringLiteral("FeedbackRelayURL"), QStringLiteral("smtp://127.0.0.1:%1").arg(port));
    platform::Bundle::setInfoDictionaryOverride(info);

    platform::RelayMailSender sender;
    std::optional<platform::MailResult> result;
    MailMessage message;
    message.from = "feedback@lekora.test";
    message.to = {"support@lekora.test"};
    message.subject = "Feedback";
    message.htmlBody = "<p>Hi</p>";
    sender.send(message, [&result](const platform::MailResult& r) { result = r; });
    EXPECT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 20000));
    // Lifted before the assertion below, which leaves the test on failure and would carry the
    // override into later tests.
    platform::Bundle::setInfoDictionaryOverride(std::nullopt);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->code, MailSender::kConnectionFailed) << result->localizedDescription.toStdString();
    EXPECT_TRUE(mailLibraryLoaded());
}
