/*
 * Keeps one logical connection to the server on top of a replaceable transport. Transport events
 * are posted to the main thread, where handle() updates the state and calls the client's entry
 * points; requests go the other way as JSON through send(). Each connect, disconnect or transport
 * change raises attempt_, and events carrying an older number are ignored. The posted events hold
 * only a weak reference to the session, so they do nothing once it is gone.
 */
#include "platform/host/NetSession.h"

#include <charconv>

namespace platform {

NetSession::NetSession(ClientPoster& poster, const HostEntryPoints& entryPoints,
                       std::unique_ptr<NetTransport> transport, HostLog log,
                       ReloginReport reloginReport)
    : poster_(poster),
      entryPoints_(entryPoints),
      log_(std::move(log)),
      reloginReport_(reloginReport),
      self_(std::make_shared<NetSession*>(this)) {
    setTransport(std::move(transport));
}

NetSession::~NetSession() {
    // The queue holds a plain pointer to the transport's wait helper, so it is cleared while the
    // transport still exists.
    releaseWaitHelper();
    transport_.reset();
}

void NetSession::releaseWaitHelper() {
    if (!transport_) return;
    MainThreadQueue& queue = poster_.queue();
    // Clears the helper only if it is this transport's own; one installed by someone else stays.
    if (queue.waitHelper() && queue.waitHelper() == transport_->waitHelper())
        queue.setWaitHelper(nullptr);
}

// The transport must not be null: it is attached to straight away. The old one is destroyed before
// the new one takes its place.
void NetSession::setTransport(std::unique_ptr<NetTransport> transport) {
    releaseWaitHelper();
    transport_.reset();
    state_ = State::Idle;
    ++attempt_;  // whatever the old transport still had queued is stale now
    transport_ = std::move(transport);
    std::weak_ptr<NetSession*> weak = self_;
    ClientPoster* poster = &poster_;
    transport_->attach([weak, poster](NetTransportEvent event) {
        poster->post([weak, event = std::move(event)]() mutable {
            if (auto self = weak.lock()) (*self)->handle(std::move(event));
        });
    });
    if (auto* helper = transport_->waitHelper()) poster_.queue().setWaitHelper(helper);
}

void NetSession::startNetThread() { transport_->start(); }

void NetSession::connect(const std::string& host, int port) {
    if (!transport_->running()) transport_->start();
    // The relogin flag is used up by one attempt: after setRelogin(true), the first connect is a
    // relogin and the next is an ordinary one, even if the first fails.
    attemptIsRelogin_ = relogin_;
    relogin_ = false;
    state_ = State::Connecting;
    ++attempt_;
    log("connecting to " + host + ":" + std::to_string(port) +
        (attemptIsRelogin_ ? " (relogin)" : ""));
    transport_->connect(attempt_, host, port);
}

// Returns true once the request is handed to the transport, which does not mean the server has
// received it. Parameters must be an object, not an array.
bool NetSession::send(std::int64_t id, const ParamObject& params) {
    if (state_ != State::Connected) {
        log("request " + std::to_string(id) + " dropped: not connected");
        return false;
    }
    if (params.isArray()) {
        log("request " + std::to_string(id) + " dropped: its parameters are an array object");
        return false;
    }
    // The transport keeps nothing of the body past its send: the buffer serves the next request,
    // unless a large one grew it.
    KeptFrameBuffer kept(request_, kKeptRequestBytes);
    std::string& body = kept.get();
    body.clear();
    body.reserve(128);
    // Builds the envelope by hand: id 7 with one field a = 1 becomes {"id":7,"params":{"a":1}}.
    body += "{\"id\":";
    // The longest 64-bit id takes 20 characters with its sign. to_chars adds no terminator, so the
    // append is bounded by the returned pointer.
    char digits[24];
    body.append(digits, std::to_chars(digits, digits + sizeof digits, id).ptr);
    body += ",\"params\":";
    params.appendJson(body);
    body += '}';
    transport_->send(attempt_, body);
    ++sent_;
    return true;
}

void NetSession::disconnect() {
    // Raised before closing, so a loss event caused by the close is stale and the client gets no
    // disconnect message.
    ++attempt_;
    state_ = State::Idle;
    transport_->close();
}

void NetSession::uiMsg(int code, const std::string& text) {
    if (entryPoints_.OnUIMsg)
        entryPoints_.OnUIMsg(code, text);
    else
        log("connection code " + std::to_string(code) + " dropped: the client has no OnUIMsg");
}

void NetSession::handle(NetTransportEvent event) {
    // After a second connect raises attempt_ from 3 to 4, a late Lost from attempt 3 must not
    // reset the new connection to Idle.
    if (event.attempt != attempt_) return;  // a superseded connection
    using Type = NetTransportEvent::Type;
    switch (event.type) {
        case Type::Connected:
            // In these cases the state is set before the client is called, because the callback
            // may act at once: it can send() on Connected, or connect() again after a failure
            // without having its new state overwritten.
            state_ = State::Connected;
            // An ordinary login reports a connect. A relogin either reports its own code or has
            // the client send its relogin packet, depending on the configured report.
            if (!attemptIsRelogin_) {
                uiMsg(kUIMsgOnConnect, "");
            } else if (reloginReport_ == ReloginReport::Code4) {
                uiMsg(kUIMsgOnReconnect, "");
            } else if (entryPoints_.SendReLoginPacket) {
                entryPoints_.SendReLoginPacket();
            } else {
                log("reconnected, but the client has no SendReLoginPacket");
            }
            break;
        case Type::ConnectFailed:
            state_ = State::Idle;
            log("connect failed: " + event.reason);
            uiMsg(kUIMsgOnConnectFailed, event.reason);
            break;
        case Type::ConnectTimedOut:
            state_ = State::Idle;
            log("connect timed out");
            uiMsg(kUIMsgOnConnectTimeout, event.reason);
            break;
        case Type::Lost:
            state_ = State::Idle;
            uiMsg(kUIMsgOnDisconnect, event.reason);
            break;
        case Type::Message: {
            // Both entry points are required, since delivery takes two steps: FillNetData hands
            // over the envelope, then OnData tells the client to process it.
            if (!entryPoints_.FillNetData || !entryPoints_.OnData) {
                log("message " + std::to_string(event.message.id) +
                    " dropped: the client has no OnData");
                break;
            }
            ++delivered_;
            NetEnvelope envelope{event.message.id, event.message.flag,
                                 std::move(event.message.data)};
            entryPoints_.FillNetData(envelope);
            entryPoints_.OnData();
            break;
        }
    }
}

}  // namespace platform
