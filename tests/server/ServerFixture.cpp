/*
 * Runs a game server inside the test process and talks to it over loopback, either through an HTTP
 * client or through bare sockets. The fixture opens the player store once, in a temporary folder,
 * and builds service and HTTP server on top of it, so a restart replaces those two while the
 * stored players remain. Request() turns each outcome into a Reply, whereas the raw helpers return
 * the bytes as they came, for RawStatus() to pick the code from. The raw reads work against a
 * deadline, so a silent server cannot hang a test there.
 */
#include "ServerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/web/ServerAddress.h"

namespace servertest {

TempDir::TempDir() {
    // mkdtemp replaces the six X characters in place, so it needs this writable string, which
    // afterwards holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "ringside-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    // The overload with an error_code reports failure without throwing, as a destructor must not
    // let an exception out. A folder that cannot be removed stays behind.
    std::filesystem::remove_all(path_, error);
}

namespace {
// A socket connected to 127.0.0.1:port, -1 when the connection failed.
int ConnectLoopback(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

std::string RawExchange(int port, const std::string& bytes, std::chrono::milliseconds wait) {
    int fd = ConnectLoopback(port);
    if (fd < 0)
        return "";
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the whole test program. A send may take only part of the bytes, so the
        // loop goes on from `sent`.
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;  // the server may close early on a refused body
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    auto end = std::chrono::steady_clock::now() + wait;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // At least 1 ms is asked for, because a negative time-out would make poll wait without
        // limit if the deadline passed after the loop's check.
        if (poll(&p, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0)
            break;
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return reply;
}

RawConnection::RawConnection(int port) : fd_(ConnectLoopback(port)) {}

RawConnection::~RawConnection() {
    if (fd_ >= 0)
        close(fd_);
}

std::size_t RawConnection::Send(std::string_view bytes) {
    if (fd_ < 0 || closed_ || bytes.empty())
        return 0;
    // MSG_DONTWAIT makes a full socket buffer return at once with EAGAIN. That counts as 0 bytes
    // sent, not as a closed connection, so the caller can offer the same bytes again later.
    ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            closed_ = true;
        }
        return 0;
    }
    return static_cast<std::size_t>(n);
}

void RawConnection::Read(std::chrono::milliseconds wait) {
    auto end = std::chrono::steady_clock::now() + wait;
    char buffer[4096];
    while (fd_ >= 0 && !closed_) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        // The time left is clamped to 0, so even a wait of 0 ms collects what has already arrived
        // before returning.
        if (poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0)
            return;
        ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) {
            // A result of 0 is the server's orderly close and other errors count as closed too.
            // EAGAIN only means that nothing was there after all, so the loop polls again.
            closed_ = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            if (!closed_)
                continue;
            return;
        }
        received_.append(buffer, static_cast<std::size_t>(n));
    }
}

int RawStatus(const std::string& reply) {
    if (!reply.starts_with("HTTP/1."))
        return 0;
    auto space = reply.find(' ');
    if (space == std::string::npos)
        return 0;
    // In "HTTP/1.1 431 ..." the number starts after the first space, and atoi stops at the next
    // one, giving 431. Without digits there it gives 0.
    return std::atoi(reply.c_str() + space + 1);
}

ReplyPtr Request(int port, const std::string& name, const engine::FormFields* form,
                 std::chrono::milliseconds timeout) {
    auto reply = std::make_shared<Reply>();
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
    client.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
    client.set_write_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
    std::string path = std::string(engine::ServerAddress::kBasePath) + name;
    auto result = form ? client.Post(path, engine::EncodeForm(*form), "application/x-www-form-urlencoded")
                       : client.Get(path);
    // No result means that no complete reply came, so status stays 0. A refusal such as 413 does
    // set the status, but leaves the text empty and the error "HTTP 413".
    if (!result) {
        reply->error = httplib::to_string(result.error());
        return reply;
    }
    reply->status = result->status;
    reply->ok = result->status >= 200 && result->status < 300;
    if (reply->ok)
        reply->text = result->body;
    else
        reply->error = "HTTP " + std::to_string(result->status);
    return reply;
}

engine::FormFields SaveForm(const std::string& player, const std::string& device, int cards,
                            const std::string& cash) {
    engine::FormFields form;
    for (auto name : server::AllUploadFields()) {
        // Fields without a case of their own get a value made from their name, such as
        // "Tokens-value", so a value stored under the wrong name would show.
        std::string value = std::string(name) + "-value";
        if (name == "PlayerID")
            value = player;
        if (name == "LastDevice")
            value = device;
        if (name == "CardsCount")
            value = std::to_string(cards);
        if (name == "Cash")
            value = cash;
        if (server::CarriesField(server::UploadForm::Save, name))
            form.emplace_back(std::string(name), value);
    }
    return form;
}

void ServerFixture::SetUp() {
    store_ = std::make_shared<server::PlayerStore>((dir_.Path() / "ringside.db").string());
    server::ServerSettings settings;
    settings.objectStore = dir_.Path();
    StartServer(settings);
}

void ServerFixture::TearDown() {
    StopServer();
}

// Taken by value, so a test can pass service_->Settings(): the copy is made before StopServer()
// destroys the service it came from.
void ServerFixture::StartServer(server::ServerSettings settings) {
    StopServer();
    // The clock reads now_ at each call, so a test can move the server's time by storing a new
    // value, without a restart.
    service_ =
        std::make_unique<server::GameService>(std::move(settings), store_, [this] { return now_.load(); });
    http_ = std::make_unique<server::HttpServer>(*service_, options_);
    port_ = http_->Start("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
}

void ServerFixture::StopServer() {
    // The HTTP server is built on the service, so it is stopped and destroyed first. The check
    // allows calls when nothing is running, as in the first StartServer().
    if (http_)
        http_->Stop();
    http_.reset();
    service_.reset();
}

}  // namespace servertest
