#include "platform/mail_sender.h"

#include "platform/bundle.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLocale>
#include <QMetaObject>
#include <QThreadPool>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

constexpr qsizetype kBase64LineLength = 76;
constexpr long kConnectTimeoutSeconds = 15;
constexpr long kTimeoutSeconds = 60;

std::unique_ptr<MailSender>& sharedSlot()
{
    static std::unique_ptr<MailSender> sender;
    return sender;
}

// A header value on one line: line breaks (which would start a header of the caller's making)
// become blanks.
QString oneLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// A header value as it may stand in a message: plain ASCII as it is, anything else as an encoded
// word in UTF-8 and Base64.
QByteArray encodedHeader(const QString& value)
{
    const QString line = oneLine(value);
    const bool plain = std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (plain)
        return line.toLatin1();
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

// An address between angle brackets, without anything that could end the command or header.
QByteArray angleAddress(const QString& address)
{
    QString clean = oneLine(address).trimmed();
    clean.remove(QLatin1Char('<'));
    clean.remove(QLatin1Char('>'));
    return "<" + clean.toUtf8() + ">";
}

// The body in base64, in lines of 76 characters ended by CRLF: whatever the text holds (long
// words, any script), it reaches the reader unchanged and every line stays within the limit.
QByteArray base64Body(const QByteArray& body)
{
    const QByteArray encoded = body.toBase64();
    QByteArray out;
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength)
        out += encoded.mid(at, kBase64LineLength) + "\r\n";
    return out;
}

// The upload of one message to the mail library.
struct Upload {
    QByteArray data;
    qsizetype sent = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t room = size * count;
    const size_t left = size_t(upload->data.size() - upload->sent);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, upload->data.constData() + upload->sent, n);
    upload->sent += qsizetype(n);
    return n;
}

// The mail library, loaded with the first message: a launch that sends none never loads it.
// Only its own C functions are called, through the addresses looked up here.
struct MailLibrary {
    CURLcode (*globalInit)(long flags) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easyPerform)(CURL* curl) = nullptr;
    void (*easyCleanup)(CURL* curl) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
    curl_slist* (*slistAppend)(curl_slist* list, const char* text) = nullptr;
    void (*slistFreeAll)(curl_slist* list) = nullptr;
    QString error;  // why it could not be loaded or set up; empty once it is ready
};

template <class Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// The library, loaded and set up on the first call (from whichever thread sends first), then kept
// while the process runs.
const MailLibrary& mailLibrary()
{
    static MailLibrary mail;
    static std::once_flag once;
    std::call_once(once, [] {
        static QLibrary library(QStringLiteral("curl"), 4);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            mail.error = QStringLiteral("the mail library could not be loaded: %1").arg(library.errorString());
            return;
        }
        const bool found = resolve(library, "curl_global_init", mail.globalInit)
            && resolve(library, "curl_easy_init", mail.easyInit) && resolve(library, "curl_easy_setopt", mail.easySetopt)
            && resolve(library, "curl_easy_perform", mail.easyPerform)
            && resolve(library, "curl_easy_cleanup", mail.easyCleanup)
            && resolve(library, "curl_easy_strerror", mail.easyStrerror)
            && resolve(library, "curl_slist_append", mail.slistAppend)
            && resolve(library, "curl_slist_free_all", mail.slistFreeAll);
        if (!found)
            mail.error = QStringLiteral("the mail library %1 lacks a function it needs").arg(library.fileName());
        else if (mail.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            mail.error = QStringLiteral("the mail library could not start");
    });
    return mail;
}

MailResult resultOf(const MailLibrary& mail, CURLcode code, const char* detail)
{
    if (code == CURLE_OK)
        return {};
    const QString description = QString::fromUtf8(detail && *detail ? detail : mail.easyStrerror(code));
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return {MailSender::kConnectionFailed, description};
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return {MailSender::kConnectionInterrupted, description};
    case CURLE_OPERATION_TIMEDOUT:
        return {MailSender::kTimedOut, description};
    default:
        return {MailSender::kRefused, description};
    }
}

// One send, on a worker thread.
MailResult sendNow(const QString& relay, const MailMessage& message)
{
    const QUrl url(relay);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("smtp") && scheme != QLatin1String("smtps")))
        return {MailSender::kRefused, QStringLiteral("No mail relay is set up")};
    if (!url.userInfo().isEmpty())
        return {MailSender::kRefused, QStringLiteral("The mail relay address must not carry a login")};

    const MailLibrary& mail = mailLibrary();
    if (!mail.error.isEmpty()) {
        qWarning("mail cannot be sent: %s", qPrintable(mail.error));
        return {MailSender::kRefused, QStringLiteral("The mail sender could not start")};
    }
    CURL* curl = mail.easyInit();
    if (!curl)
        return {MailSender::kRefused, QStringLiteral("The mail sender could not start")};

    Upload upload{MailSender::compose(message, QDateTime::currentDateTimeUtc())};
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* recipients = nullptr;
    for (const QString& to : message.to)
        recipients = mail.slistAppend(recipients, angleAddress(to).constData());
    const QByteArray address = relay.toUtf8();
    const QByteArray from = angleAddress(message.from);

    // The options that keep the message on a checked connection must all be taken, whichever
    // version of the library was loaded: else nothing is sent.
    bool safe = mail.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps") == CURLE_OK;
    mail.easySetopt(curl, CURLOPT_URL, address.constData());
    mail.easySetopt(curl, CURLOPT_MAIL_FROM, from.constData());
    mail.easySetopt(curl, CURLOPT_MAIL_RCPT, recipients);
    mail.easySetopt(curl, CURLOPT_READFUNCTION, readUpload);
    mail.easySetopt(curl, CURLOPT_READDATA, &upload);
    mail.easySetopt(curl, CURLOPT_UPLOAD, 1L);
    // Off this machine only over TLS, with the relay's certificate and name checked.
    safe = safe
        && mail.easySetopt(curl, CURLOPT_USE_SSL, MailSender::isLoopbackRelay(relay) ? long(CURLUSESSL_TRY) : long(CURLUSESSL_ALL))
            == CURLE_OK
        && mail.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK
        && mail.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    mail.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    mail.easySetopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    mail.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Straight to the relay, whatever the environment says.
    safe = safe && mail.easySetopt(curl, CURLOPT_PROXY, "") == CURLE_OK;
    mail.easySetopt(curl, CURLOPT_ERRORBUFFER, error);
    if (!safe) {
        mail.slistFreeAll(recipients);
        mail.easyCleanup(curl);
        return {MailSender::kRefused, QStringLiteral("The mail library cannot keep the message on a checked connection")};
    }

    const CURLcode code = mail.easyPerform(curl);
    mail.slistFreeAll(recipients);
    mail.easyCleanup(curl);
    return resultOf(mail, code, error);
}

}  // namespace

MailSender& MailSender::shared()
{
    std::unique_ptr<MailSender>& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<RelayMailSender>();
    return *slot;
}

void MailSender::setShared(std::unique_ptr<MailSender> sender)
{
    sharedSlot() = std::move(sender);
}

bool MailSender::isLoopbackRelay(const QString& relay)
{
    const QString host = QUrl(relay).host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // The address as the URL wrote it (an IPv4 address in its dotted form, IPv6 without brackets).
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    // An IPv4 address carried in IPv6 (::ffff:127.x.x.x).
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

QByteArray MailSender::compose(const MailMessage& message, const QDateTime& date)
{
    QByteArrayList recipients;
    for (const QString& to : message.to)
        recipients << angleAddress(to);
    QByteArray head;
    head += "From: " + angleAddress(message.from) + "\r\n";
    head += "To: " + recipients.join(", ") + "\r\n";
    head += "Subject: " + encodedHeader(message.subject) + "\r\n";
    head += "Date: " + QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000\r\n";
    head += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@lekora.invalid>\r\n";
    head += "MIME-Version: 1.0\r\n";
    head += "Content-Type: text/html; charset=UTF-8\r\n";
    head += "Content-Transfer-Encoding: base64\r\n";
    return head + "\r\n" + base64Body(message.htmlBody.toUtf8());
}

void RelayMailSender::send(const MailMessage& message, std::function<void(const MailResult&)> done)
{
    const QString relay = Bundle::stringForKey(QStringLiteral("FeedbackRelayURL"));
    QThreadPool::globalInstance()->start([relay, message, done = std::move(done)] {
        const MailResult result = sendNow(relay, message);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done, result] { if (done) done(result); }, Qt::QueuedConnection);
    });
}

}  // namespace platform
