// Fuzzes the reading of the game connection: any bytes as a stream of length-prefixed frames,
// split into chunks of any size, each frame decoded as a server message within its budget.
// Whatever decodes must encode and decode to the same text again, and every frame must read
// exactly as the general JSON parser alone reads it: the same values or the same reason.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// Equal as far as any reader can tell: kinds, number bits, texts, positional lengths, and the
// entries in iteration order.
bool same(const platform::Value& a, const platform::Value& b) {
    using platform::Kind;
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::Number: {
            const double x = a.asNumber(), y = b.asNumber();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case Kind::Text:
            return a.textView() == b.textView();
        case Kind::Table: {
            if (a.length() != b.length()) return false;
            const auto left = a.asTable()->entries();
            const auto right = b.asTable()->entries();
            if (left.size() != right.size()) return false;
            for (std::size_t i = 0; i < left.size(); ++i) {
                if (!(left[i].first == right[i].first) || !same(left[i].second, right[i].second))
                    return false;
            }
            return true;
        }
        default:
            return a == b;
    }
}

void mustReadAsTheGeneralParser(std::string_view frame) {
    platform::JsonLimits limits;
    limits.maxCost = platform::kFrameCostFactor * frame.size() + platform::kFrameCostFloor;
    std::optional<platform::Value> reference;
    std::string why;
    try {
        reference = platform::parseJsonReference(frame, limits);
    } catch (const platform::JsonError& e) {
        why = e.what();
    }
    std::string error;
    auto whole = platform::tryParseJson(frame, &error, limits);
    if (whole.has_value() != reference.has_value()) std::abort();
    if (whole ? !same(*whole, *reference) : error != why) std::abort();

    platform::Value fields[3];
    const auto read =
        platform::tryParseJsonFields(frame, {"id", "flag", "data"}, fields, &error, limits);
    if (!reference) {
        if (read != platform::JsonFields::Failed || error != why) std::abort();
    } else if (!reference->isTable()) {
        if (read != platform::JsonFields::NotAnObject) std::abort();
    } else if (read != platform::JsonFields::Read || !same(fields[0], reference->get("id")) ||
               !same(fields[1], reference->get("flag")) ||
               !same(fields[2], reference->get("data"))) {
        std::abort();
    }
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
            mustReadAsTheGeneralParser(frame);
            if (auto message = platform::decodeServerMessage(frame)) mustRoundTrip(*message);
        }
    }
    return 0;
}
