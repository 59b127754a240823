#pragma once

#include <QJsonObject>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// A minimal HTTP listener on another loopback address (127.0.0.2), standing for a server of
// another origin. It answers every request with 200 and "{}" and hands each request to `log`
// with its header lines exactly as they arrived: a header with an empty value is kept, where
// the main server's parser drops it.
class ElsewhereListener {
public:
    using Log = std::function<void(const QJsonObject& entry)>;

    explicit ElsewhereListener(Log log) : log_(std::move(log)) {}
    ~ElsewhereListener();

    // Listens on 127.0.0.2 at `port` when it is free there, else at any port; false when
    // nothing could be bound.
    bool start(int port);
    void stop();

    // "http://127.0.0.2:PORT/", or "" when not listening.
    std::string url() const;

private:
    void acceptLoop();
    void serve(int connection) const;

    Log log_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
