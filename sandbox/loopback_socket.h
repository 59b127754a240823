#pragma once

#include <atomic>
#include <functional>
#include <thread>

// The plain listening socket of the sandbox's side listeners (the other origin, the mail relay):
// one connection at a time, served on a thread of its own, with a five-second limit on each read.
class LoopbackListener {
public:
    ~LoopbackListener() { stop(); }

    // Listens on the loopback address `address` ("127.0.0.2") at `port` when that is free there,
    // else at any port, and hands each connection to `serve` (which must not close it); false when
    // nothing could be bound.
    bool start(const char* address, int port, std::function<void(int connection)> serve);
    void stop();

    bool isListening() const { return socket_ >= 0; }
    int port() const { return port_; }

private:
    void acceptUntilStopped();

    int socket_ = -1;
    int port_ = 0;
    std::function<void(int)> serve_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
