#pragma once

// An in-process host for client tests: the real Host with its socket replaced by a fake
// transport. It captures every request with its fields and every connect, and delivers
// connection codes, replies and pushes through the real session (so relogin and restart rules
// hold) on the next drain of the queue.
//
//   FakeHost fake;
//   fake.host().setEntryPoints(...);         // the client's entry points
//   ... client calls CGameNetEvent::ShareInstance().Connect(ip, port) ...
//   fake.acceptConnect();                    // code 0 (or 4 after SetRelogin)
//   fake.deliver();
//   EXPECT_EQ(fake.lastRequest(1)->params["token"].asText(), "t");
//   fake.reply(1, 1, Value::record({{"token", "t2"}}));
//   fake.deliver();

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/host/Host.h"

namespace platform::testing {

class FakeHost {
  public:
    struct Request {
        std::int64_t id = 0;
        Value params;
    };
    struct ConnectCall {
        std::string address;
        int port = 0;
    };

    explicit FakeHost(HostConfig config = {});
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    Host& host() { return *host_; }
    MainThreadQueue& queue() { return queue_; }

    // What the client asked for.
    const std::vector<Request>& requests() const;
    std::optional<Request> lastRequest(std::int64_t id) const;
    void clearRequests();
    const std::vector<ConnectCall>& connects() const;
    bool netThreadStarted() const;
    // Host log lines (ids, codes and addresses only).
    std::vector<std::string> logLines() const;

    // What the server side does; each arrives on the next deliver().
    void acceptConnect();
    void refuseConnect(const std::string& reason = "refused");
    void timeOutConnect();
    void loseConnection(const std::string& reason = "closed by the server");
    void reply(std::int64_t id, std::int64_t flag, Value data = Value::table());
    void push(std::int64_t id, Value data, std::int64_t flag = 1) {
        reply(id, flag, std::move(data));
    }
    // Every later connect succeeds at once.
    void setAutoAccept(bool on);

    // Runs what is queued for the main thread; returns the number of tasks run.
    std::size_t deliver() { return queue_.drain(); }

  private:
    class Transport;
    MainThreadQueue queue_;
    mutable std::mutex logMutex_;  // the host logs from its threads too
    std::vector<std::string> log_;
    std::unique_ptr<Host> host_;
    Transport* transport_ = nullptr;  // owned by the host's session
};

}  // namespace platform::testing
