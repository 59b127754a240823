/*
 * Holds a small SMTP conversation with each client and stores every completed message in memory as
 * JSON. The listener's thread runs `serve`, which reads commands line by line, gathers the
 * envelope from MAIL and RCPT, and appends to `messages_` once DATA has ended properly. Other
 * threads read or clear that list, so access to it goes through `mutex_`.
 */
#include "mail_sink.h"

#include "loopback_socket.h"

#include <QByteArray>
#include <QString>

#include <sys/socket.h>

namespace {

constexpr qsizetype kMaxLineBytes = 4096;
constexpr qsizetype kMaxMessageBytes = 4 * 1024 * 1024;
constexpr int kMaxRecipients = 16;

// Reads one CRLF-ended line from the connection (kept in `pending`); false when the connection
// ended or the line is too long.
bool readLine(int connection, QByteArray& pending, QByteArray& line)
{
    char buffer[4096];
    qsizetype end = -1;
    // Bytes after the line's end stay in `pending` for the next call, so a client may send several
    // commands at once. The size is checked only before another read: at most 4096 bytes are held
    // when up to 4096 more are added.
    while ((end = pending.indexOf("\r\n")) < 0) {
        if (pending.size() > kMaxLineBytes)
            return false;
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        // Zero is a closed connection; a negative result includes the listener's read timeout, so
        // a silent client ends the conversation too.
        if (n <= 0)
            return false;
        pending.append(buffer, n);
    }
    line = pending.left(end);
    pending.remove(0, end + 2);
    return true;
}

void reply(int connection, const char* text)
{
    const QByteArray line = QByteArray(text) + "\r\n";
    // MSG_NOSIGNAL keeps a client that has already hung up from raising SIGPIPE, which would end
    // the whole process.
    send(connection, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
}

// The address inside "<...>" of a MAIL FROM or RCPT TO argument.
QString addressOf(const QByteArray& argument)
{
    const qsizetype open = argument.indexOf('<');
    const qsizetype close = argument.indexOf('>', open + 1);
    if (open < 0 || close < 0)
        return QString::fromUtf8(argument.trimmed());
    return QString::fromUtf8(argument.mid(open + 1, close - open - 1));
}

}  // namespace

bool MailSink::start(int port)
{
    return listener_.start("127.0.0.1", port, [this](int connection) { serve(connection); });
}

void MailSink::stop()
{
    listener_.stop();
}

std::string MailSink::url() const
{
    return listener_.isListening() ? "smtp://127.0.0.1:" + std::to_string(listener_.port()) : std::string();
}

QJsonArray MailSink::messages() const
{
    std::lock_guard lock(mutex_);
    return messages_;
}

void MailSink::clear()
{
    std::lock_guard lock(mutex_);
    messages_ = QJsonArray();
}

void MailSink::serve(int connection)
{
    reply(connection, "220 lekora-sandbox mail sink");
    QByteArray pending;
    QByteArray line;
    QString from;
    QJsonArray to;
    while (readLine(connection, pending, line)) {
        const QByteArray verb = line.left(4).toUpper();
        if (verb == "EHLO" || verb == "HELO") {
            // In a multi-line reply a hyphen after the code means more lines follow and a space
            // marks the last. The SIZE value is kMaxMessageBytes written out (4 * 1024 * 1024), so
            // the two change together.
            reply(connection, "250-lekora-sandbox\r\n250-8BITMIME\r\n250 SIZE 4194304");
        } else if (verb == "MAIL") {
            from = addressOf(line.mid(line.indexOf(':') + 1));
            to = QJsonArray();
            reply(connection, "250 OK");
        } else if (verb == "RCPT") {
            // The seventeenth recipient is refused, but the sixteen before it stay and the message
            // can still be sent.
            if (to.size() >= kMaxRecipients) {
                reply(connection, "452 Too many recipients");
                continue;
            }
            to.append(addressOf(line.mid(line.indexOf(':') + 1)));
            reply(connection, "250 OK");
        } else if (verb == "DATA") {
            // `isNull` rather than `isEmpty`: the empty sender `<>`, which bounces use, counts as
            // given.
            if (from.isNull() || to.isEmpty()) {
                reply(connection, "503 Need MAIL and RCPT first");
                continue;
            }
            reply(connection, "354 End data with <CR><LF>.<CR><LF>");
            QByteArray data;
            bool complete = false;
            while (readLine(connection, pending, line)) {
                if (line == ".") {
                    complete = true;
                    break;
                }
                // A sender doubles a leading dot so that no text line looks like the end mark:
                // `..` arrives here and is kept as `.`.
                if (line.startsWith('.'))
                    line.remove(0, 1);
                data += line + "\r\n";
                if (data.size() > kMaxMessageBytes)
                    break;
            }
            // Also reached when a line was too long or the connection ended. The conversation must
            // stop here, since the rest of the message would otherwise be read as commands.
            if (!complete) {
                reply(connection, "552 Message too big");
                return;
            }
            {
                std::lock_guard lock(mutex_);
                messages_.append(QJsonObject{{"from", from}, {"to", to}, {"data", QString::fromUtf8(data)}});
            }
            // The envelope is used up: the next message on this connection needs its own MAIL and
            // RCPT.
            from = QString();
            to = QJsonArray();
            reply(connection, "250 OK: queued");
        } else if (verb == "RSET") {
            from = QString();
            to = QJsonArray();
            reply(connection, "250 OK");
        } else if (verb == "NOOP") {
            reply(connection, "250 OK");
        } else if (verb == "QUIT") {
            reply(connection, "221 Bye");
            return;
        } else {
            reply(connection, "502 Command not implemented");
        }
    }
}
