/*
 * Opens a listening TCP socket and runs one background thread that accepts connections and passes
 * each to the callback given to `start`. While idle, the thread wakes at least every 100 ms to
 * look at `stopping_`, which is how `stop` ends it. While a callback runs, no other connection is
 * accepted and `stop` waits for it to return.
 */
#include "loopback_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool bindTo(int socket, const char* address, int port)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<unsigned short>(port));
    inet_pton(AF_INET, address, &where.sin_addr);
    return bind(socket, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
}

}  // namespace

bool LoopbackListener::start(const char* address, int port, std::function<void(int connection)> serve)
{
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0)
        return false;
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // A port of 0 skips the first attempt. If 8025 is asked for and taken, the second bind passes
    // 0 and the system picks one, so the real number is read back below.
    if ((port <= 0 || !bindTo(socket_, address, port)) && !bindTo(socket_, address, 0)) {
        ::close(socket_);
        socket_ = -1;
        return false;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    if (listen(socket_, 16) != 0) {
        ::close(socket_);
        socket_ = -1;
        return false;
    }
    serve_ = std::move(serve);
    thread_ = std::thread([this] { acceptUntilStopped(); });
    return true;
}

void LoopbackListener::stop()
{
    // Flag, join, close, in this order: closing first could leave the thread polling a descriptor
    // number already given to something else.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

void LoopbackListener::acceptUntilStopped()
{
    while (!stopping_) {
        pollfd waiting{socket_, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0)
            continue;
        const int connection = accept(socket_, nullptr, nullptr);
        if (connection < 0)
            continue;
        timeval timeout{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        serve_(connection);
        ::close(connection);
    }
}
