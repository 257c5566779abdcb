/*
 * Turns a byte stream into length-prefixed frames and frame bodies into checked server messages,
 * and builds both in the other direction. A frame is a four-byte big-endian body length followed
 * by the body. FrameReader keeps unread bytes in buffer_ between calls, with consumed_ marking how
 * far frames have been handed out, so a frame may arrive in pieces or several may arrive together.
 * Decoding works on one complete body and explains a refusal through the optional error string.
 */
#include "platform/host/WireFormat.h"

#include <cmath>

#include "platform/Json.h"

namespace platform {

// Most significant byte first: a body of 258 bytes gives 0, 0, 1, 2. The size is narrowed to 32
// bits, so the header matches only bodies below 4 GiB.
std::array<char, kFrameHeaderSize> frameHeader(std::size_t bodySize) {
    const auto n = static_cast<std::uint32_t>(bodySize);
    return {static_cast<char>((n >> 24) & 0xff), static_cast<char>((n >> 16) & 0xff),
            static_cast<char>((n >> 8) & 0xff), static_cast<char>(n & 0xff)};
}

std::string encodeFrame(std::string_view body) {
    const auto header = frameHeader(body.size());
    std::string out;
    out.reserve(kFrameHeaderSize + body.size());
    out.append(header.data(), header.size());
    out.append(body);
    return out;
}

// Returns true once the buffered bytes hold no further complete frame. Frames finished before a
// failure stay in `frames`, so a false result can still come with new entries.
bool FrameReader::feed(std::string_view bytes, std::vector<std::string>& frames,
                       std::string* error) {
    append(bytes);
    std::string frame;
    for (;;) {
        switch (next(frame, error)) {
            case Next::Frame:
                frames.push_back(std::move(frame));
                break;
            case Next::NeedMore:
                return true;
            case Next::Failed:
                return false;
        }
    }
}

void FrameReader::append(std::string_view bytes) {
    if (!failed_) buffer_.append(bytes);
}

// Hands out at most one frame per call. A failure is permanent: once a length is refused, the
// start of the next frame is unknown, so append() ignores further bytes and each later call fails.
FrameReader::Next FrameReader::next(std::string& frame, std::string* error) {
    if (failed_) {
        if (error) *error = "stream already failed";
        return Next::Failed;
    }
    if (buffer_.size() - consumed_ < kFrameHeaderSize) {
        compact();
        return Next::NeedMore;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(buffer_.data() + consumed_);
    const std::size_t length = (std::size_t{p[0]} << 24) | (std::size_t{p[1]} << 16) |
                               (std::size_t{p[2]} << 8) | std::size_t{p[3]};
    // Checked as soon as the header is there, so an oversized frame is refused before its body is
    // collected.
    if (length > maxFrameSize_) {
        failed_ = true;
        buffer_.clear();
        consumed_ = 0;
        if (error) {
            *error = "frame of " + std::to_string(length) + " bytes exceeds the maximum of " +
                     std::to_string(maxFrameSize_);
        }
        return Next::Failed;
    }
    // The header is not consumed yet, so the next call reads the length again from the same place.
    if (buffer_.size() - consumed_ < kFrameHeaderSize + length) {
        compact();
        return Next::NeedMore;
    }
    frame.assign(buffer_, consumed_ + kFrameHeaderSize, length);
    consumed_ += kFrameHeaderSize + length;
    return Next::Frame;
}

// Drops the consumed prefix once it dominates, so that a long stream does not grow the buffer.
void FrameReader::compact() {
    if (consumed_ == buffer_.size()) {
        buffer_.clear();
        consumed_ = 0;
    } else if (consumed_ > 65536 && consumed_ * 2 > buffer_.size()) {
        // erase moves the unread tail to the front, hence the two conditions: 70000 consumed of
        // 100000 bytes moves 30000, while 70000 of 200000 is left for later.
        buffer_.erase(0, consumed_);
        consumed_ = 0;
    }
}

namespace {

std::optional<std::int64_t> integerOf(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const double n = v.asNumber();
    // Beyond 2^53 a double cannot hold every integer. NaN fails the first test because it differs
    // from itself; infinity equals its own floor and is stopped by the second.
    if (n != std::floor(n) || std::fabs(n) > 9007199254740992.0) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

std::optional<NetMessage> decodeServerMessage(std::string_view body, std::string* error,
                                              const std::atomic<bool>* cancel) {
    std::string why;
    JsonLimits limits;
    // The parsing budget grows with the body, and the floor leaves room for very short messages.
    limits.maxCost = kFrameCostFactor * body.size() + kFrameCostFloor;
    limits.cancel = cancel;
    Value fields[3];  // the outer object itself is not built
    switch (tryParseJsonFields(body, {"id", "flag", "data"}, fields, &why, limits)) {
        case JsonFields::Failed:
            fail(error, why);
            return std::nullopt;
        case JsonFields::NotAnObject:
            fail(error, "server message is not a JSON object");
            return std::nullopt;
        case JsonFields::Read:
            break;
    }
    auto id = integerOf(fields[0]);
    auto flag = integerOf(fields[1]);
    if (!id || !flag) {
        fail(error, "server message lacks an integer \"id\" or \"flag\"");
        return std::nullopt;
    }
    if (*id < 0 || *id > kMaxMessageId || *flag < kMinMessageFlag || *flag > kMaxMessageFlag) {
        fail(error, "server message \"id\" " + std::to_string(*id) + " or \"flag\" " +
                        std::to_string(*flag) + " is out of the client's range");
        return std::nullopt;
    }
    Value data = std::move(fields[2]);
    // Callers can count on a table: nil data becomes an empty one, and a scalar is refused.
    if (data.isNil()) {
        data = Value::table();
    } else if (!data.isTable()) {
        fail(error, "server message \"data\" is neither an object nor an array");
        return std::nullopt;
    }
    return NetMessage{*id, *flag, std::move(data)};
}

std::string encodeServerMessage(std::int64_t id, std::int64_t flag, const Value& data) {
    Value message = Value::table();
    message.set("id", Value(id));
    message.set("flag", Value(flag));
    message.set("data", data.isNil() ? Value::table() : data);
    return toJson(message);
}

}  // namespace platform
