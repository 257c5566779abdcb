// Fuzzes the reading of the game connection: any bytes as a stream of length-prefixed frames,
// split into chunks of any size, each frame decoded as a server message within its budget.
// Whatever decodes must encode and decode to the same text again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/host/WireFormat.h"

namespace {

void mustRoundTrip(const platform::NetMessage& message) {
    std::string first;
    try {
        first = platform::encodeServerMessage(message.id, message.flag, message.data);
    } catch (const platform::JsonError&) {
        std::abort();  // what was decoded from JSON is JSON again
    }
    auto again = platform::decodeServerMessage(first);
    if (!again || again->id != message.id || again->flag != message.flag) std::abort();
    if (platform::encodeServerMessage(again->id, again->flag, again->data) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    platform::FrameReader reader(1u << 16);
    std::string frame;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        reader.append(stream.substr(at, chunk));
        for (;;) {
            const auto next = reader.next(frame);
            if (next == platform::FrameReader::Next::Failed) return 0;
            if (next == platform::FrameReader::Next::NeedMore) break;
            if (auto message = platform::decodeServerMessage(frame)) mustRoundTrip(*message);
        }
    }
    return 0;
}
