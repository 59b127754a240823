#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>

// The HTTP server of the stand-in: cpp-httplib's, with each connection on a thread of its own and
// a deadline on every request, so that clients that send slowly hold up nobody else.
//
// - A request must have arrived in whole (head and body) by its deadline: counted from its
//   connection's start for the first, from its first byte for each later one on a kept-alive
//   connection. The read time-out still ends a connection that sends nothing for as long.
// - A connection waiting for its request takes a thread, never one that another connection's
//   request needs: up to kMostConnections are open at once, and beyond them the connection that
//   has waited longest for its request is ended to make room for the new one.
class ConnectionServer : public httplib::Server {
public:
    static constexpr int kMostConnections = 512;

    ConnectionServer();
    ~ConnectionServer() override;

    // How long a request may take to arrive in whole.
    void setRequestDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }
    // Once bound: connections that arrive at once wait for their thread in the system's queue
    // (as many as it allows) rather than being refused and tried again a second later.
    void widenBacklog();

    // A connection, as it is kept while its thread serves it.
    struct Connection {
        std::chrono::steady_clock::time_point since;  // of the request it waits for or serves
        bool answering = false;                       // the answer to its request is being written
    };

private:
    bool process_and_close_socket(socket_t sock) override;
    // Ends the connection that has waited longest for its request, when all are taken.
    void makeRoom();

    std::chrono::milliseconds deadline_{10000};
    std::mutex mutex_;
    std::map<socket_t, Connection*> open_;
};
