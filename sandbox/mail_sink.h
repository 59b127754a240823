#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "loopback_socket.h"

#include <mutex>
#include <string>

// A mail relay of the stand-in service on loopback: it speaks plain SMTP (EHLO, MAIL, RCPT,
// DATA, RSET, NOOP, QUIT; no login, no TLS), takes every message and keeps it, with its envelope,
// for the tests to read. One connection at a time; each line and message is bounded.
class MailSink {
public:
    // Listens on 127.0.0.1 at `port` when it is free, else at any port; false when nothing could
    // be bound.
    bool start(int port);
    void stop();

    // "smtp://127.0.0.1:PORT", or "" when not listening.
    std::string url() const;
    int port() const { return listener_.isListening() ? listener_.port() : 0; }

    // The messages taken so far, oldest first: {"from", "to": [...], "data"} (the message text as
    // received, dot-stuffing undone, lines ended by CRLF).
    QJsonArray messages() const;
    void clear();

private:
    void serve(int connection);

    mutable std::mutex mutex_;
    QJsonArray messages_;
    LoopbackListener listener_;  // last: it stops before the messages go
};
