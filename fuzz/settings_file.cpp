// Fuzzes the settings file form. Any bytes read without harm, and whatever reads writes and
// reads back the same. Random bytes never carry a matching checksum, so the input is also read
// sealed with a correct end line, which takes the reader past it; and the entries the bytes
// spell (keys and values of any bytes) must survive a write and a read.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/UserDefault.h"
#include "platform/host/Sha256.h"

namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

void mustRoundTrip(const Entries& entries) {
    auto back = platform::UserDefault::decode(platform::UserDefault::encode(entries));
    if (!back || *back != entries) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto entries = platform::UserDefault::decode(text)) mustRoundTrip(*entries);

    std::string body = "qorble-settings 2\n";
    body.append(text);
    if (body.back() != '\n') body.push_back('\n');
    const auto lines = std::count(body.begin(), body.end(), '\n') - 1;
    const std::string sealed =
        body + "end " + std::to_string(lines) + " " + platform::Sha256::of(body) + "\n";
    if (auto entries = platform::UserDefault::decode(sealed)) mustRoundTrip(*entries);

    FuzzedDataProvider provider(data, size);
    Entries spelled;
    while (provider.remaining_bytes() > 0) {
        std::string key = provider.ConsumeRandomLengthString(64);
        spelled[std::move(key)] = provider.ConsumeRandomLengthString(256);
    }
    mustRoundTrip(spelled);
    return 0;
}
