/*
 * Accepts connections through cpp-httplib but reads the requests itself: the accepting thread
 * hands each socket to a single reader thread, which polls the waiting connections and feeds their
 * bytes to a RequestReader. A whole request goes into a queue for the worker threads, which run
 * the library's parsing and routing over it in memory and pass it to the GameService. After the
 * reply the connection goes back to the reader, back into the queue, or is closed. A Connection
 * has one owner at a time, passed on by unique_ptr, so its fields need no lock; the mutex guards
 * the two hand-over lists and the stop flag. Stopping runs in order: the listener, the reader, the
 * workers, then what is left in the lists.
 */
#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "server/GameService.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kBasePath = "/ringside/";
// Bytes read from a connection per call, and calls per connection per round, so one fast upload does
// not keep the others waiting.
constexpr std::size_t kReadChunk = std::size_t{64} << 10;
// At 64 KiB a call this lets one connection take at most 1 MiB per round before the next one gets
// its turn.
constexpr int kReadsPerRound = 16;
// Reply bytes gathered before they are sent; a reply below this goes out in one write.
constexpr std::size_t kFlushBytes = std::size_t{256} << 10;
// After refusing a request, what the client still sends is read and dropped for a while (up to twice
// the body limit, so that a client sending a whole oversized body before it reads), so that it reads the
// refusal instead of a reset connection.
constexpr auto kLinger = std::chrono::milliseconds(2000);
// Twice 8 MiB, so 16 MiB; a client that sends more than this after its refusal is cut off before
// the linger time is over.
constexpr std::size_t kMaxLingerBytes = 2 * GameService::kMaxBodyBytes;

// Turns a remaining time into a poll timeout. Rounding up matters: 0.3 ms left gives 1, where
// rounding down would give 0 and make the caller spin until the deadline. A time already past
// gives 0, and the cap of 1000 means that callers with a longer wait must loop.
int Milliseconds(Clock::duration duration) {
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
    return static_cast<int>(std::clamp<long long>(ms, 0, 1000));
}

const char* Reason(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

// A whole reply for a request refused before the library saw it; the connection closes after it.
std::string Refusal(int status) {
    // The body is the reason phrase and a newline, and its length is taken after the newline is
    // added: for 400 it is "Bad Request" plus one, so Content-Length is 12.
    std::string body = Reason(status);
    body += '\n';
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Sends what the socket takes at once; for short replies on a connection about to close.
void SendNow(int fd, std::string_view bytes) {
    // MSG_NOSIGNAL keeps a peer that has gone from raising SIGPIPE, which would end the process.
    // MSG_DONTWAIT is needed because a connection refused with 503 is still a blocking socket
    // here, and the accepting thread must not wait on it.
    [[maybe_unused]] auto sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Sends `a` then `b` in as few writes as the socket allows, waiting for room until `deadline`.
bool SendAll(int fd, std::string_view a, std::string_view b, Clock::time_point deadline) {
    iovec parts[2] = {{const_cast<char*>(a.data()), a.size()}, {const_cast<char*>(b.data()), b.size()}};
    int first = 0;
    while (true) {
        // Skips parts that are empty from the start or have been sent in full; once both are used
        // up, everything has gone out.
        while (first < 2 && parts[first].iov_len == 0)
            ++first;
        if (first == 2)
            return true;
        msghdr message{};
        message.msg_iov = parts + first;
        message.msg_iovlen = static_cast<std::size_t>(2 - first);
        // Relies on the socket being non-blocking, as set when it was accepted: a full send buffer
        // then comes back as EAGAIN and the wait happens in the poll below, where the deadline is
        // kept.
        ssize_t n = sendmsg(fd, &message, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
            auto now = Clock::now();
            if (now >= deadline)
                return false;
            pollfd p{fd, POLLOUT, 0};
            // The poll result is not looked at beyond errors: after room, a timeout or a signal
            // the loop tries to send again, and the deadline check ends it if there is still no
            // room.
            if (poll(&p, 1, Milliseconds(deadline - now)) < 0 && errno != EINTR)
                return false;
            continue;
        }
        auto sent = static_cast<std::size_t>(n);
        // Moves both parts past what was taken. With 100 and 50 bytes to send and 120 accepted,
        // the first part drops to 0 and the second moves on by 20, leaving 30 for the next round.
        for (int i = first; i < 2 && sent > 0; ++i) {
            std::size_t used = std::min(sent, parts[i].iov_len);
            parts[i].iov_base = static_cast<char*>(parts[i].iov_base) + used;
            parts[i].iov_len -= used;
            sent -= used;
        }
    }
}

// Writes the numeric address and the port in host byte order. For a family other than IPv4 or IPv6
// the ip becomes empty and the port keeps the value it came with.
void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// One client connection between requests, or with a request on its way in.
struct Connection {
    // Owned by the connection but not closed by its destructor: a Connection has to end in
    // Core::Close, which also lowers the count of open connections.
    int fd = -1;
    RequestReader reader;
    // The request a worker answers next, whole.
    std::string request;
    // Requests answered so far on this connection, compared with keepAliveRequests to decide which
    // reply is the last.
    std::size_t served = 0;
    // Has a different meaning by phase: the end of the request timeout, of the keep-alive wait, or
    // of the linger time after a refusal. The reader acts on it the same way in each case, by
    // looking whether it has passed.
    Clock::time_point deadline;
    // Set once "100 Continue" has been sent, so that it goes out once per request however many
    // pieces the body arrives in; cleared after the reply.
    bool continued = false;
    // Refused: only reading and dropping what still arrives, until the deadline.
    bool draining = false;
    // Bytes dropped since the refusal, checked against kMaxLingerBytes.
    std::size_t drained = 0;
};

// The library's view of one request that has arrived whole: reads come from it, and the reply is
// gathered and sent in one write (a large reply in as few as the socket allows).
class BufferedStream : public httplib::Stream {
  public:
    // Keeps a reference to the request, not a copy, so the string must stay unchanged for as long
    // as the stream is in use.
    BufferedStream(int fd, const std::string& request, Clock::time_point deadline)
        : fd_(fd), request_(request), deadline_(deadline) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return !failed_; }

    // Gives out at most what is left; once the request is used up it returns 0, which the library
    // takes as the end of the input and not as an error.
    ssize_t read(char* ptr, size_t size) override {
        std::size_t n = std::min(size, request_.size() - read_);
        std::memcpy(ptr, request_.data() + read_, n);
        read_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (failed_)
            return -1;
        // Small pieces such as headers and a short body gather here. With 200 KiB pending, a
        // further 100 KiB would pass the 256 KiB limit, so both go out together and the second is
        // never copied.
        if (pending_.size() + size <= kFlushBytes) {
            pending_.append(ptr, size);
            return static_cast<ssize_t>(size);
        }
        if (!SendAll(fd_, pending_, std::string_view(ptr, size), deadline_)) {
            // The failure sticks: later writes return -1 at once, since a reply with a gap in it
            // must not go on, and Flush reports it so that the connection is closed.
            failed_ = true;
            return -1;
        }
        pending_.clear();
        return static_cast<ssize_t>(size);
    }

    // Sends what is gathered; false when the reply could not be sent whole.
    bool Flush() {
        if (!failed_ && !pending_.empty() && !SendAll(fd_, pending_, {}, deadline_))
            failed_ = true;
        pending_.clear();
        return !failed_;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }
    socket_t socket() const override { return fd_; }

  private:
    int fd_;
    const std::string& request_;
    std::size_t read_ = 0;
    Clock::time_point deadline_;
    std::string pending_;
    bool failed_ = false;
};

// The accepting thread hands each connection over at once: it only queues the socket.
class InlineQueue : public httplib::TaskQueue {
  public:
    // Runs the task on the calling thread. That is acceptable only because
    // process_and_close_socket does no waiting; a slow step there would hold up every new
    // connection.
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

// Why `host`:`port` cannot be bound, found by trying it once more.
std::string BindFailure(const std::string& host, int port) {
    std::string where = "cannot listen on " + host + ":" + std::to_string(port) + ": ";
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    int lookup = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (lookup != 0)
        return where + gai_strerror(lookup);
    std::string reason = "no usable address";
    for (addrinfo* at = found; at != nullptr; at = at->ai_next) {
        int fd = ::socket(at->ai_family, at->ai_socktype, at->ai_protocol);
        if (fd < 0) {
            reason = std::strerror(errno);
            continue;
        }
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The error is read before close, which could overwrite errno. With several addresses the
        // reason kept is that of the last one that failed.
        if (bind(fd, at->ai_addr, at->ai_addrlen) != 0 || listen(fd, 1) != 0)
            reason = errno == EADDRINUSE ? "the port is in use by another program" : std::strerror(errno);
        close(fd);
    }
    freeaddrinfo(found);
    return where + reason;
}

}  // namespace

// Derives from the library's server to take over what happens to an accepted socket, while using
// its listener, parser and routing. Apart from the accepting thread it runs one reader and a fixed
// set of workers.
class HttpServer::Core : public httplib::Server {
  public:
    Core(GameService& service, HttpServerOptions options);
    ~Core() override;

    void StartThreads();
    void StopThreads();
    // The library listens with a backlog of 5, too few for a burst of players connecting at once.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

  private:
    bool process_and_close_socket(socket_t sock) override;

    void ReadLoop();
    void WorkLoop();
    void Serve(std::unique_ptr<Connection> connection);
    // Reads what has arrived; false when the connection is to be closed.
    bool ReadFrom(Connection& connection, Clock::time_point now);
    void Refuse(Connection& connection, int status, Clock::time_point now);
    void Queue(std::unique_ptr<Connection> connection);
    void HandBack(std::unique_ptr<Connection> connection);
    void Close(std::unique_ptr<Connection> connection);
    void Wake();

    GameService& service_;
    HttpServerOptions options_;
    // An eventfd polled along with the sockets, so that another thread can get the reader out of
    // its poll.
    int wake_ = -1;
    // Counts connections from acceptance to Close, wherever they are held. It is raised only on
    // the accepting thread, so checking the limit first and raising it afterwards cannot
    // overshoot; the other threads only lower it.
    std::atomic<std::size_t> open_{0};

    std::mutex mutex_;
    std::condition_variable workReady_;
    bool stopping_ = false;
    // Connections on their way to the reader, both new ones and ones whose reply has been sent.
    // The reader moves them into its own list, which no other thread touches.
    std::vector<std::unique_ptr<Connection>> arriving_;
    std::deque<std::unique_ptr<Connection>> work_;

    std::thread reader_;
    std::vector<std::thread> workers_;
    // Shared by all connections, which works because only the reader thread receives into it.
    std::vector<char> readBuffer_ = std::vector<char>(kReadChunk);
};

HttpServer::Core::Core(GameService& service, HttpServerOptions options)
    : service_(service), options_(options) {
    // At least one worker is needed, or whole requests would queue up and never be answered. The
    // body limit can be lowered by the options but not raised above what the service accepts.
    options_.threads = std::max(1, options_.threads);
    options_.keepAliveRequests = std::max<std::size_t>(1, options_.keepAliveRequests);
    options_.limits.maxBodyBytes = std::min(options_.limits.maxBodyBytes, GameService::kMaxBodyBytes);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0)
        throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));

    new_task_queue = [] { return new InlineQueue; };
    // The port is never shared with another server (no SO_REUSEPORT).
    set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    set_payload_max_length(GameService::kMaxBodyBytes);

    // Compressed request bodies are refused before they are unpacked: their unpacked size is unbounded.
    // Multipart bodies are no form of ours; they are refused before the library parses them.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        auto encoding = request.get_header_value("Content-Encoding");
        if (!encoding.empty() && encoding != "identity") {
            response.status = 415;
            response.set_content("unsupported content encoding\n", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.is_multipart_form_data()) {
            response.status = 400;
            response.set_content("bad request: expected a form\n", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    auto serve = [this](const httplib::Request& request, httplib::Response& response, std::string_view body) {
        std::string_view path = request.path;
        if (!path.starts_with(kBasePath)) {
            response.status = 404;
            response.set_content("not found\n", "text/plain");
            return;
        }
        // Leaves the name the service expects: "/ringside/time_get.php" becomes "time_get.php".
        // Handle runs on several workers at once, and the views it gets are valid only during the
        // call.
        path.remove_prefix(std::char_traits<char>::length(kBasePath));
        HttpReply reply = service_.Handle(request.method, path, request.get_header_value("Content-Type"), body);
        response.status = reply.status;
        response.set_content(std::move(reply.body), reply.contentType.c_str());
    };
    // The handlers copy `serve` because they outlive this constructor; a captured reference would
    // dangle once it returns.
    auto plain = [serve](const httplib::Request& request, httplib::Response& response) {
        serve(request, response, request.body);
    };
    // Bodies are read here rather than by the library, whose own limit on form bodies is far below ours.
    auto reading = [serve](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
        std::string body;
        bool whole = reader([&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        if (!whole) {
            response.status = 400;
            response.set_content("bad request: incomplete body\n", "text/plain");
            return;
        }
        serve(request, response, body);
    };
    const char* pattern = "/.*";
    Get(pattern, plain);
    Options(pattern, plain);
    Post(pattern, plain);
    Post(pattern, reading);
    Put(pattern, plain);
    Put(pattern, reading);
    Patch(pattern, plain);
    Patch(pattern, reading);
    Delete(pattern, plain);
    Delete(pattern, reading);

    set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const std::exception& e) {
            // The details go to the server's log only; the client gets a fixed text with status
            // 500.
            std::cerr << "ringside-server: " << e.what() << '\n';
        } catch (...) {
            std::cerr << "ringside-server: unknown error\n";
        }
        response.status = 500;
        response.set_content("server error\n", "text/plain");
    });
}

HttpServer::Core::~Core() {
    // The threads must be gone before the eventfd is closed, as the reader polls it and others
    // write to it. StopThreads may already have run; a second call finds nothing left to join.
    StopThreads();
    close(wake_);
}

void HttpServer::Core::StartThreads() {
    reader_ = std::thread([this] { ReadLoop(); });
    for (int i = 0; i < options_.threads; ++i)
        workers_.emplace_back([this] { WorkLoop(); });
}

void HttpServer::Core::StopThreads() {
    {
        // The flag is set under the mutex so that a worker between testing its condition and going
        // to sleep cannot miss the notification that follows.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    workReady_.notify_all();
    if (reader_.joinable())
        reader_.join();
    for (auto& worker : workers_)
        worker.join();
    workers_.clear();
    // Collected under the lock and closed outside it. These are connections handed back before the
    // flag was set but not yet taken by the reader, which closes its own when it leaves its loop.
    std::vector<std::unique_ptr<Connection>> left;
    {
        std::lock_guard lock(mutex_);
        for (auto& connection : arriving_)
            left.push_back(std::move(connection));
        for (auto& connection : work_)
            left.push_back(std::move(connection));
        arriving_.clear();
        work_.clear();
    }
    for (auto& connection : left)
        Close(std::move(connection));
}

void HttpServer::Core::Wake() {
    std::uint64_t one = 1;
    // Adds one to the eventfd's counter. Several wakes before the reader runs merge into one,
    // which is enough, since it takes over the whole arriving list at once.
    [[maybe_unused]] auto written = write(wake_, &one, sizeof one);
}

// Runs on the accepting thread for each new socket and, despite its name in the library, closes it
// only when the limit is reached; otherwise the socket now belongs to a Connection.
bool HttpServer::Core::process_and_close_socket(socket_t sock) {
    if (open_.load() >= options_.maxConnections) {
        SendNow(sock, Refusal(503));
        close(sock);
        return true;
    }
    // The reader serves all connections from one thread, so a blocking recv on one of them would
    // stall the rest.
    int flags = fcntl(sock, F_GETFL, 0);
    fcntl(sock, F_SETFL, flags | O_NONBLOCK);
    // Replies go out at once, not held back for the client's acknowledgement.
    int yes = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto connection = std::make_unique<Connection>();
    connection->fd = sock;
    connection->reader = RequestReader(options_.limits);
    connection->deadline = Clock::now() + options_.requestTimeout;
    ++open_;
    HandBack(std::move(connection));
    return true;
}

// Gives a connection to the reader, or closes it when the server is stopping, since the reader may
// have left its loop by then. The pointer, emptied by the move, tells the two cases apart after
// the lock is released.
void HttpServer::Core::HandBack(std::unique_ptr<Connection> connection) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            arriving_.push_back(std::move(connection));
            connection.reset();
        }
    }
    if (connection)
        Close(std::move(connection));
    else
        Wake();
}

// Needs a reader in the Complete state. The request is taken out before the push, because from
// then on a worker may own the connection.
void HttpServer::Core::Queue(std::unique_ptr<Connection> connection) {
    connection->request = connection->reader.TakeRequest();
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(connection));
    }
    workReady_.notify_one();
}

void HttpServer::Core::Close(std::unique_ptr<Connection> connection) {
    close(connection->fd);
    --open_;
}

void HttpServer::Core::Refuse(Connection& connection, int status, Clock::time_point now) {
    SendNow(connection.fd, Refusal(status));
    // Ends only the sending side, so the client sees the end of the reply while its remaining
    // bytes can still be read and dropped. Closing with unread data would make the system reset
    // the connection, and the refusal could be lost.
    shutdown(connection.fd, SHUT_WR);
    connection.draining = true;
    connection.deadline = now + kLinger;
}

bool HttpServer::Core::ReadFrom(Connection& connection, Clock::time_point now) {
    for (int round = 0; round < kReadsPerRound; ++round) {
        ssize_t n = recv(connection.fd, readBuffer_.data(), readBuffer_.size(), 0);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Nothing more to read for now is the normal end of a round and keeps the connection;
            // other errors close it.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        auto size = static_cast<std::size_t>(n);
        if (connection.draining) {
            connection.drained += size;
            if (connection.drained > kMaxLingerBytes)
                return false;
            continue;
        }
        bool started = connection.reader.Started();
        auto state = connection.reader.Feed(std::string_view(readBuffer_.data(), size));
        // The request's deadline runs from its first byte.
        if (!started)
            connection.deadline = now + options_.requestTimeout;
        // Stops reading as soon as one request is whole, so what the client sends behind it stays
        // in the socket until the reply is out.
        if (state == RequestReader::State::Complete)
            return true;
        if (state == RequestReader::State::Failed) {
            // The connection is kept: the next reads of this same round already take the draining
            // path above.
            Refuse(connection, connection.reader.FailureStatus(), now);
            continue;
        }
        if (connection.reader.WantsContinue() && !connection.continued) {
            SendNow(connection.fd, "HTTP/1.1 100 Continue\r\n\r\n");
            connection.continued = true;
        }
    }
    return true;
}

void HttpServer::Core::ReadLoop() {
    std::vector<std::unique_ptr<Connection>> waiting;
    std::vector<pollfd> polled;
    while (true) {
        auto now = Clock::now();
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                break;
            for (auto& connection : arriving_) {
                // A request that arrived behind the last one may already be whole, or already wrong.
                auto state = connection->reader.Current();
                if (state == RequestReader::State::Failed && !connection->draining)
                    Refuse(*connection, connection->reader.FailureStatus(), now);
                waiting.push_back(std::move(connection));
            }
            arriving_.clear();
        }

        polled.clear();
        polled.push_back({wake_, POLLIN, 0});
        // Sleeps until the nearest deadline, but for one second at most: with deadlines 300 ms and
        // 5 s away, poll waits 300 ms.
        auto next = now + std::chrono::seconds(1);
        for (const auto& connection : waiting) {
            polled.push_back({connection->fd, POLLIN, 0});
            next = std::min(next, connection->deadline);
        }
        // The revents were set to 0 above, so after a failed poll no connection counts as ready.
        // The short sleep keeps a lasting error from turning the loop into a busy one.
        if (poll(polled.data(), polled.size(), Milliseconds(next - now)) < 0 && errno != EINTR)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (polled[0].revents != 0) {
            // Reading sets the counter back to 0; left unread, it would make every later poll
            // return at once.
            std::uint64_t count = 0;
            [[maybe_unused]] auto got = read(wake_, &count, sizeof count);
        }

        now = Clock::now();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            auto& connection = waiting[i];
            bool keep = true;
            // Entry 0 is the eventfd, so waiting[i] matches polled[i + 1]. The list must therefore
            // keep its order and size until the erase after the loop. A hang-up or error also
            // shows here and comes out as a failed or empty recv.
            if (polled[i + 1].revents != 0)
                keep = ReadFrom(*connection, now);
            // Comes before the deadline check, so a request whose last bytes arrive in this round
            // is still answered even if its time has just run out.
            if (keep && !connection->draining && connection->reader.Current() == RequestReader::State::Complete) {
                Queue(std::move(connection));
                continue;
            }
            if (keep && now >= connection->deadline) {
                // A request cut short by its deadline is answered 408; an idle connection just closes.
                if (!connection->draining && connection->reader.Started())
                    Refuse(*connection, 408, now);
                else
                    keep = false;
            }
            if (!keep)
                Close(std::move(connection));
        }
        // Connections moved to a worker or closed have left null pointers behind; they are removed
        // only now, so that the indexes held during the loop.
        std::erase(waiting, nullptr);
    }
    for (auto& connection : waiting)
        Close(std::move(connection));
}

void HttpServer::Core::WorkLoop() {
    while (true) {
        std::unique_ptr<Connection> connection;
        {
            std::unique_lock lock(mutex_);
            workReady_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            // When stopping, a worker leaves only once the queue is empty, so requests that had
            // already arrived whole are still answered.
            if (work_.empty())
                return;
            connection = std::move(work_.front());
            work_.pop_front();
        }
        Serve(std::move(connection));
    }
}

void HttpServer::Core::Serve(std::unique_ptr<Connection> connection) {
    bool stopping = false;
    {
        std::lock_guard lock(mutex_);
        stopping = stopping_;
    }
    // With a limit of 100, the request that finds `served` at 99 is the last. The library is told
    // beforehand, so that the reply itself announces the close.
    bool last = stopping || connection->served + 1 >= options_.keepAliveRequests;
    bool closed = false;
    bool ok = false;
    {
        // The deadline is taken before the request is handled, so the time spent on the answer
        // counts towards writeTimeout too.
        BufferedStream stream(connection->fd, connection->request, Clock::now() + options_.writeTimeout);
        ok = process_request(stream, last, closed, {});
        // Flush stands first so that it runs even when process_request reports failure; an error
        // reply already gathered still goes out.
        ok = stream.Flush() && ok;
    }
    ++connection->served;
    // Swapping with an empty string frees the memory, which clear would keep, so an idle
    // connection does not hold on to a large upload. The stream refers to this string and has to
    // be gone by now.
    std::string().swap(connection->request);
    if (!ok || closed || last) {
        Close(std::move(connection));
        return;
    }
    connection->continued = false;
    connection->deadline = Clock::now() + options_.keepAlive;
    // Asks, without new bytes, whether the next request is already here. If so it joins the back
    // of the queue, behind other clients. A failed one goes back to the reader, which does the
    // refusing.
    if (connection->reader.Feed("") == RequestReader::State::Complete)
        Queue(std::move(connection));
    else
        HandBack(std::move(connection));
}

HttpServer::HttpServer(GameService& service, HttpServerOptions options)
    : core_(std::make_unique<Core>(service, options)) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Start(const std::string& host, int port) {
    if (thread_.joinable())
        throw std::runtime_error("server already started");
    // For port 0 the library returns the port it picked; otherwise success is mapped to the given
    // port and failure to -1, so one check covers both.
    int bound = port == 0 ? core_->bind_to_any_port(host) : (core_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0)
        throw std::runtime_error(BindFailure(host, port));
    port_ = bound;
    // Needs the socket created by the bind above. The reader and workers start before the
    // listener, so the first connection finds them running.
    core_->WidenBacklog();
    core_->StartThreads();
    thread_ = std::thread([this] { core_->listen_after_bind(); });
    // stop() only reaches a server that is already listening.
    for (int i = 0; i < 500 && !core_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return port_;
}

void HttpServer::Stop() {
    if (!thread_.joinable())
        return;
    // The listener ends first and its thread is joined, so no new connection can come in while the
    // reader and workers are shut down.
    core_->stop();
    thread_.join();
    core_->StopThreads();
}

}  // namespace server
