#pragma once

// A game server over real TCP on 127.0.0.1 that speaks the host's frame format and follows a
// script: which requests to expect, and which replies, pushes, raw bytes and closes to send.
// Every wait has a deadline, so a script that is not followed ends in a recorded failure, never
// a hang.
//
//   ScriptedGameServer server({
//       Step::accept(),
//       Step::expect(1),                               // LOGIN
//       Step::send(1, 1, Value::record({{"token", "t2"}})),
//       Step::send(77, 1, Value::table()),              // a push
//       Step::close(),
//   });
//   ...
//   EXPECT_TRUE(server.finish()) << server.failureText();

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace platform::testing {

struct ServerRequest {
    std::int64_t id = 0;
    Value params;
    std::size_t connection = 0;  // 1 for the first accepted connection
};

// A message the server sends.
struct ServerMessage {
    std::int64_t id = 0;
    std::int64_t flag = 1;
    Value data;
};

struct Step {
    enum class Type {
        Accept,
        Expect,
        Send,
        Raw,
        Close,
        AwaitClose,
        EchoUntilClosed,
        Sleep,
        Flood,
        ServeConnections
    };
    using Responder = std::function<std::vector<ServerMessage>(const ServerRequest& request)>;

    Type type = Type::Accept;
    std::int64_t id = 0;
    std::int64_t flag = 1;
    Value data;
    std::string raw;
    std::function<bool(const Value& params)> check;
    std::chrono::milliseconds duration{0};
    Responder responder;

    // Waits for the next connection (the previous one, if any, is closed).
    static Step accept();
    // Reads the next request; it must carry this id (and pass `check`, when given).
    static Step expect(std::int64_t id, std::function<bool(const Value& params)> check = {});
    // Sends a server message (a reply or a push).
    static Step send(std::int64_t id, std::int64_t flag, Value data);
    // Sends bytes as they are (a bad frame, a huge header).
    static Step rawBytes(std::string bytes);
    // Closes the connection from the server's side.
    static Step close();
    // Waits until the client closes the connection.
    static Step awaitClose();
    // Answers every request with its own id, flag 1 and its params as data, until the client
    // closes.
    static Step echoUntilClosed();
    // Holds the connection without reading (a server that never reads requests).
    static Step sleep(std::chrono::milliseconds duration);
    // Sends the message again and again, as fast as the client takes them, until the client
    // closes or the server is destroyed.
    static Step flood(std::int64_t id, std::int64_t flag, Value data);
    // For a server that runs until it is destroyed (a development server): accepts one
    // connection after the other, without deadlines, and answers each request with what the
    // responder returns, in order.
    static Step serveConnections(Responder responder);
};

// The deadlines only bound a hung test: a sanitized build on a loaded machine needs seconds.
class ScriptedGameServer {
  public:
    explicit ScriptedGameServer(std::vector<Step> script,
                                std::chrono::milliseconds stepDeadline = std::chrono::seconds(30),
                                int port = 0);  // 0: any free port
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    int port() const;
    // Waits for the script's end (or a failure); true when every step was followed.
    bool finish(std::chrono::milliseconds deadline = std::chrono::seconds(60));
    std::string failureText() const;
    std::vector<ServerRequest> requests() const;
    std::size_t connections() const;
    // Messages a flood has sent so far.
    std::uint64_t flooded() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A listening socket on 127.0.0.1 at `wanted` (0: a free port), its port in `port`; throws
// std::runtime_error when the port is taken.
int listenOnLoopback(int backlog, int* port, int wanted = 0);

// A port on 127.0.0.1 on which nothing listens (connecting is refused).
int refusedPort();

// A listener whose accept queue is full, so that a further connect gets no answer and times
// out; holds its sockets until destroyed.
class UnansweredListener {
  public:
    UnansweredListener();
    ~UnansweredListener();
    int port() const { return port_; }

  private:
    int listener_ = -1;
    std::vector<int> fillers_;
    int port_ = 0;
};

}  // namespace platform::testing
