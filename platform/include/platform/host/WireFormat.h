#pragma once

// The game connection's wire format.
//
// A TCP byte stream of frames. Each frame is a 4-byte unsigned length in big-endian order
// followed by exactly that many bytes of UTF-8 JSON text. The length counts the JSON bytes only.
//
//   client -> server, a request:        {"id":N,"params":{...}}
//   server -> client, a reply or push:  {"id":N,"flag":F,"data":{...}}
//
// N is the message id (the reply to a request carries the request's id; a push carries an id of
// its own), F the integer outcome (1 success, -1 error, other values by message). "data" may be
// an object or an array; absent or null counts as an empty object. Parameter values are numbers,
// texts and arrays.
//
// A frame longer than the maximum frame size (announced by its header, so it is refused before
// its body arrives), a body that is not JSON, JSON not of the server message's shape, or one
// whose values would take more memory than its budget is a protocol error: the connection is
// closed and reported as lost.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace platform {

inline constexpr std::size_t kFrameHeaderSize = 4;
// Big enough for the configuration-table reply (every table in one message).
inline constexpr std::size_t kDefaultMaxFrameSize = 16u << 20;
// The memory budget of a decoded frame: this many times its size, plus the floor, so that a
// frame within the size cap costs a bounded multiple of it. Real replies take 8 to 14 times
// their size (the table reply about 8, dense lists of small records 14); a frame of empty
// tables would take 40 and is refused. See bench/frame_decoder.cpp.
inline constexpr std::size_t kFrameCostFactor = 20;
inline constexpr std::size_t kFrameCostFloor = 1u << 20;

// The client reads ids and flags as 32-bit integers; a message whose id or flag would read as
// another number is refused.
inline constexpr std::int64_t kMaxMessageId = 2147483647;
inline constexpr std::int64_t kMinMessageFlag = -2147483648LL;
inline constexpr std::int64_t kMaxMessageFlag = 2147483647;

// A message from the game server, decoded.
struct NetMessage {
    std::int64_t id = 0;
    std::int64_t flag = 0;
    Value data;  // always a table
};

// A frame's buffer kept from one use to the next: while in scope it is the buffer; on leaving
// the scope it is let go when a large frame grew it past `keep` bytes.
class KeptFrameBuffer {
  public:
    KeptFrameBuffer(std::string& buffer, std::size_t keep) : buffer_(buffer), keep_(keep) {}
    ~KeptFrameBuffer() {
        if (buffer_.capacity() > keep_) std::string().swap(buffer_);
    }
    KeptFrameBuffer(const KeptFrameBuffer&) = delete;
    KeptFrameBuffer& operator=(const KeptFrameBuffer&) = delete;
    std::string& get() { return buffer_; }

  private:
    std::string& buffer_;
    std::size_t keep_;
};

// Header plus body, and the header alone.
std::string encodeFrame(std::string_view body);
std::array<char, kFrameHeaderSize> frameHeader(std::size_t bodySize);

// Splits a byte stream into frame bodies. Once it has failed it stays failed.
class FrameReader {
  public:
    explicit FrameReader(std::size_t maxFrameSize = kDefaultMaxFrameSize)
        : maxFrameSize_(maxFrameSize) {}

    // Appends bytes and moves every completed body to `frames`. False (and the reason in
    // `error`) when a header announces a frame above the maximum.
    bool feed(std::string_view bytes, std::vector<std::string>& frames,
              std::string* error = nullptr);

    // The same a frame at a time, for a reader that may stop taking frames: append() keeps the
    // bytes, next() hands out the next completed body.
    enum class Next { Frame, NeedMore, Failed };
    void append(std::string_view bytes);
    Next next(std::string& frame, std::string* error = nullptr);
    bool failed() const { return failed_; }
    // Bytes held for an incomplete frame.
    std::size_t buffered() const { return buffer_.size() - consumed_; }

  private:
    void compact();

    std::size_t maxFrameSize_;
    std::string buffer_;
    std::size_t consumed_ = 0;
    bool failed_ = false;
};

// Decodes a server message body; nothing (and the reason in `error`) when the text is not JSON,
// not of the shape above (an id or flag out of its range included) or over its memory budget,
// when memory runs out, or once `cancel` is set.
std::optional<NetMessage> decodeServerMessage(std::string_view body, std::string* error = nullptr,
                                              const std::atomic<bool>* cancel = nullptr);
// The body of a server message, for test servers and tools.
std::string encodeServerMessage(std::int64_t id, std::int64_t flag, const Value& data);

}  // namespace platform
