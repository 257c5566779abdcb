/*
 * Accepts TCP clients on loopback and turns their byte streams into requests. One acceptor thread
 * waits on the listening socket and a wake pipe, and each client gets a thread in serve() that
 * cuts frames, parses them and calls the request handler. Handlers for different clients can
 * therefore run at the same time. While the acceptor runs, mutex_ guards the connection map, the
 * id counter and the thread list.
 */
#include "GameListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/Json.h"
#include "platform/host/WireFormat.h"
#include "support/ScriptedGameServer.h"

namespace devserver {

struct GameListener::Connection {
    std::size_t id = 0;
    int fd = -1;
    // Held for a whole frame, so frames from two sending threads never interleave.
    std::mutex writing;
    // Set once a write fails: part of a frame may be out, and later bytes would be read as its
    // rest.
    bool broken = false;
};

GameListener::GameListener(int port, Handler onRequest, Closed onClosed)
    : onRequest_(std::move(onRequest)), onClosed_(std::move(onClosed)) {
    try {
        listener_ = platform::testing::listenOnLoopback(16, &port_, port);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("devserver: cannot listen on 127.0.0.1:" + std::to_string(port) +
                                 " (the port is taken)");
    }
    // The destructor does not run when a constructor throws, so the listening socket is closed
    // here.
    if (::pipe2(wake_, O_CLOEXEC) != 0) {
        ::close(listener_);
        throw std::runtime_error("devserver: no pipe");
    }
    acceptor_ = std::thread([this] { acceptLoop(); });
}

GameListener::~GameListener() {
    const char byte = 0;
    [[maybe_unused]] auto written = ::write(wake_[1], &byte, 1);
    // Once the acceptor has ended, no connection or thread can be added, so the steps below see
    // the full lists.
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        // Shutdown makes a blocked recv return; serve() still closes the descriptor. The lock must
        // be released before the joins, because serve() takes it to leave the map.
        for (auto& [id, connection] : open_) ::shutdown(connection->fd, SHUT_RDWR);
    }
    for (auto& thread : threads_) thread.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void GameListener::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        std::lock_guard lock(mutex_);
        connection->id = next_++;
        // Entered before the thread starts, so the first request's handler can already send to
        // this id.
        open_[connection->id] = connection;
        threads_.emplace_back([this, connection] { serve(connection); });
    }
}

void GameListener::serve(std::shared_ptr<Connection> connection) {
    platform::FrameReader reader;
    char buffer[65536];
    for (bool open = true; open;) {
        const ssize_t n = ::recv(connection->fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        std::vector<std::string> frames;
        if (!reader.feed(std::string_view(buffer, static_cast<std::size_t>(n)), frames)) break;
        for (const auto& body : frames) {
            auto parsed = platform::tryParseJson(body);
            if (!parsed || !parsed->get("id").isNumber() || !parsed->get("params").isTable()) {
                open = false;  // not a request: a protocol error closes the connection
                break;
            }
            // Called with no lock held, so the handler may call send().
            onRequest_(connection->id, Request{parsed->get("id").asInt(), parsed->get("params")});
        }
    }
    {
        std::lock_guard lock(mutex_);
        // Removed before the callback, so send() to this id returns false by then.
        open_.erase(connection->id);
    }
    onClosed_(connection->id);
    ::close(connection->fd);
}

bool GameListener::send(std::size_t id, const Message& message) {
    std::shared_ptr<Connection> connection;
    {
        // Locked for the lookup only, so a slow client does not hold up the others.
        std::lock_guard lock(mutex_);
        auto found = open_.find(id);
        if (found == open_.end()) return false;
        connection = found->second;
    }
    const std::string bytes = platform::encodeFrame(
        platform::encodeServerMessage(message.id, message.flag, message.data));
    std::lock_guard lock(connection->writing);
    if (connection->broken) return false;
    // A send may take only part: of 70000 bytes, 50000 may go first and 20000 in the next round.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n =
            ::send(connection->fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            connection->broken = true;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::vector<std::size_t> GameListener::connections() {
    std::lock_guard lock(mutex_);
    std::vector<std::size_t> ids;
    for (const auto& [id, connection] : open_) ids.push_back(id);
    return ids;
}

}  // namespace devserver
