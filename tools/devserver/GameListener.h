#pragma once

// The development server's game connections: TCP on 127.0.0.1 in the host's frame format, any
// number of clients at once (a thread each), so that one client's request can push to another.
//
//   GameListener listener(0, [&](std::size_t connection, const Request& r) { ... });
//   listener.send(connection, {id, 1, data});   // from any thread

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Value.h"

namespace devserver {

struct Request {
    std::int64_t id = 0;
    platform::Value params;
};

struct Message {
    std::int64_t id = 0;
    std::int64_t flag = 1;
    platform::Value data;
};

class GameListener {
  public:
    using Handler = std::function<void(std::size_t connection, const Request& request)>;
    using Closed = std::function<void(std::size_t connection)>;

    // Throws std::runtime_error when the port is taken.
    GameListener(int port, Handler onRequest, Closed onClosed);
    ~GameListener();
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

    int port() const { return port_; }
    // False when the connection is gone or the write failed.
    bool send(std::size_t connection, const Message& message);
    std::vector<std::size_t> connections();

  private:
    struct Connection;
    void acceptLoop();
    void serve(std::shared_ptr<Connection> connection);

    Handler onRequest_;
    Closed onClosed_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::mutex mutex_;
    std::map<std::size_t, std::shared_ptr<Connection>> open_;
    std::vector<std::thread> threads_;
    std::size_t next_ = 1;
    std::thread acceptor_;
};

}  // namespace devserver
