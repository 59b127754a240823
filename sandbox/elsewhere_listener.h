#pragma once

#include "loopback_socket.h"

#include <QJsonObject>

#include <functional>
#include <string>

// A minimal HTTP listener on another loopback address (127.0.0.2), standing for a server of
// another origin. It answers every request with 200 and "{}" and hands each request to `log`
// with its header lines exactly as they arrived: a header with an empty value is kept, where
// the main server's parser drops it.
class ElsewhereListener {
public:
    using Log = std::function<void(const QJsonObject& entry)>;

    explicit ElsewhereListener(Log log) : log_(std::move(log)) {}
    // Listens on 127.0.0.2 at `port` when it is free there, else at any port; false when
    // nothing could be bound.
    bool start(int port);
    void stop();

    // "http://127.0.0.2:PORT/", or "" when not listening.
    std::string url() const;

private:
    void serve(int connection) const;

    Log log_;
    LoopbackListener listener_;  // last: it stops before the log goes
};
