#include "connection_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether the server is stopping.
constexpr std::chrono::milliseconds kWaitSlice{100};

std::chrono::microseconds durationOf(time_t sec, time_t usec)
{
    return std::chrono::seconds(sec) + std::chrono::microseconds(usec);
}

// Runs each connection on a thread of its own; shutting down waits for all of them. What the
// threads share lives as long as the last of them.
class ConnectionThreads : public httplib::TaskQueue {
public:
    ConnectionThreads(std::function<void()> makeRoom) : makeRoom_(std::move(makeRoom)) {}

    void enqueue(std::function<void()> fn) override
    {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->running >= ConnectionServer::kMostConnections)
                makeRoom_();
            ++state_->running;
        }
        std::thread([state = state_, fn = std::move(fn)]() mutable {
            fn();
            fn = nullptr;
            std::lock_guard lock(state->mutex);
            --state->running;
            state->ended.notify_all();
        }).detach();
    }

    void shutdown() override
    {
        std::unique_lock lock(state_->mutex);
        state_->ended.wait(lock, [this] { return state_->running == 0; });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable ended;
        int running = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::function<void()> makeRoom_;
};

void addressOf(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// A connection's socket read and written within the server's time-outs, its reads also within the
// deadline of the request being read.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, const std::atomic<socket_t>& listening, std::chrono::microseconds readTimeout,
                   std::chrono::microseconds writeTimeout, ConnectionServer::Connection& connection, std::mutex& mutex)
        : sock_(sock), listening_(listening), readTimeout_(readTimeout), writeTimeout_(writeTimeout),
          connection_(connection), mutex_(mutex)
    {
    }

    void setDeadline(Clock::time_point deadline) { deadline_ = deadline; }
    // Whether a read has waited in vain: the request did not arrive in time.
    bool missedRead() const { return missedRead_; }
    // Whether the last answer told the client that the connection closes.
    bool closing() const { return closing_; }

    bool is_readable() const override { return offset_ < size_ || waitFor(POLLIN, readTimeout_, true); }
    bool is_writable() const override { return waitFor(POLLOUT, writeTimeout_, false); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (offset_ >= size_) {
            if (!waitFor(POLLIN, readTimeout_, true))
                return -1;
            const ssize_t n = receive(buffer_, sizeof buffer_);
            if (n <= 0)
                return n;
            offset_ = 0;
            size_ = size_t(n);
        }
        const size_t n = std::min(size, size_ - offset_);
        std::memcpy(ptr, buffer_ + offset_, n);
        offset_ += n;
        return ssize_t(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!connection_.answering) {
            // The head of the answer, written at once: an answer that closes its connection
            // (one sent before its request's body was read, say) is the connection's last.
            closing_ = std::string_view(ptr, size).find("\r\nConnection: close\r\n") != std::string_view::npos;
            const std::lock_guard lock(mutex_);
            connection_.answering = true;
        }
        if (!is_writable())
            return -1;
        ssize_t n = 0;
        do {
            n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    socket_t socket() const override { return sock_; }

private:
    ssize_t receive(char* into, size_t size) const
    {
        ssize_t n = 0;
        do {
            n = ::recv(sock_, into, size, 0);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    // Whether the socket becomes ready for `events` within `timeout` (and, for a read, before the
    // request's deadline); false as soon as the server stops.
    bool waitFor(short events, std::chrono::microseconds timeout, bool reading) const
    {
        Clock::time_point until = Clock::now() + timeout;
        if (reading)
            until = std::min(until, deadline_);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0 || listening_ == INVALID_SOCKET) {
                missedRead_ = missedRead_ || reading;
                return false;
            }
            pollfd watched{sock_, events, 0};
            const int ready = ::poll(&watched, 1, int(std::min(left, kWaitSlice).count()) + 1);
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    socket_t sock_;
    const std::atomic<socket_t>& listening_;
    std::chrono::microseconds readTimeout_;
    std::chrono::microseconds writeTimeout_;
    ConnectionServer::Connection& connection_;
    std::mutex& mutex_;
    Clock::time_point deadline_ = Clock::time_point::max();
    mutable bool missedRead_ = false;
    bool closing_ = false;
    char buffer_[4096];
    size_t offset_ = 0;
    size_t size_ = 0;
};

}  // namespace

ConnectionServer::ConnectionServer()
{
    new_task_queue = [this] { return new ConnectionThreads([this] { makeRoom(); }); };
}

ConnectionServer::~ConnectionServer() = default;

void ConnectionServer::widenBacklog()
{
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, SOMAXCONN);
}

void ConnectionServer::makeRoom()
{
    const std::lock_guard lock(mutex_);
    const auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
        // Those writing an answer last: their requests have arrived.
        if (a.second->answering != b.second->answering)
            return !a.second->answering;
        return a.second->since < b.second->since;
    });
    if (oldest != open_.end() && !oldest->second->answering)
        ::shutdown(oldest->first, SHUT_RDWR);
}

bool ConnectionServer::process_and_close_socket(socket_t sock)
{
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Connection connection{Clock::now()};
    {
        const std::lock_guard lock(mutex_);
        open_[sock] = &connection;
    }
    DeadlineStream stream(sock, svr_sock_, durationOf(read_timeout_sec_, read_timeout_usec_),
                          durationOf(write_timeout_sec_, write_timeout_usec_), connection, mutex_);
    bool served = false;
    for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        if (left < keep_alive_max_count_) {
            // The next request on a kept-alive connection: its deadline counts from its first byte.
            {
                const std::lock_guard lock(mutex_);
                connection = Connection{Clock::now()};
            }
            stream.setDeadline(Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_));
            if (!stream.is_readable())
                break;
            const std::lock_guard lock(mutex_);
            connection.since = Clock::now();
        }
        stream.setDeadline(connection.since + deadline_);
        bool closed = false;
        served = process_request(stream, left == 1, closed, nullptr);
        // A request that did not arrive in time (answered 400) ends its connection, and so does an
        // answer that says so.
        if (!served || closed || stream.missedRead() || stream.closing())
            break;
    }
    {
        const std::lock_guard lock(mutex_);
        open_.erase(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}
