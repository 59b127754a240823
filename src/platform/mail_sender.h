#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

// One e-mail of a single HTML part.
struct MailMessage {
    QString from;
    QStringList to;
    QString subject;
    QString htmlBody;
};

// How a send ended: code 0 when the relay took the message, else one of MailSender's codes with
// a description for the user.
struct MailResult {
    int code = 0;
    QString localizedDescription;
    bool ok() const { return code == 0; }
};

// Sends e-mail through a relay. The app's sender speaks SMTP to the relay address of the build
// setting "FeedbackRelayURL" without any login: the client holds no mail credential. A relay off
// this machine is reached over TLS only (smtps://, or STARTTLS required on smtp://), with its
// certificate checked; plain SMTP is allowed to a relay on loopback (the stand-in service's sink).
// Tests put in a sender of their own with `setShared`.
class MailSender {
public:
    static constexpr int kConnectionFailed = -3;       // no relay at the address
    static constexpr int kConnectionInterrupted = -4;  // the connection broke off
    static constexpr int kTimedOut = -5;               // the relay did not answer in time
    static constexpr int kRefused = -6;                // the relay refused, or TLS could not be set up

    virtual ~MailSender() = default;

    // Sends `message`; `done` runs once, on the main thread.
    virtual void send(const MailMessage& message, std::function<void(const MailResult&)> done) = 0;

    static MailSender& shared();
    // Replaces the shared sender (null: the relay sender again).
    static void setShared(std::unique_ptr<MailSender> sender);

    // The message as it goes to the relay: its headers (the subject with line breaks taken out,
    // encoded when it is not plain ASCII), a blank line and the HTML body as 8-bit UTF-8, lines
    // ended by CRLF and none longer than 998 bytes.
    static QByteArray compose(const MailMessage& message, const QDateTime& date);
    // Whether `relay` (an smtp:// or smtps:// address) lies on this machine.
    static bool isLoopbackRelay(const QString& relay);
};

// The relay sender on the system's mail library (libcurl), which it loads with the first message
// it sends, so that a launch that sends none never loads it.
class RelayMailSender : public MailSender {
public:
    void send(const MailMessage& message, std::function<void(const MailResult&)> done) override;
};

}  // namespace platform
