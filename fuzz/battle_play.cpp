// Battle records come from the server and from files: any bytes are decoded as JSON and, when
// they are a value, played by a headless client as a fight reply would be (the reader, the
// order tree, the units, their skills and texts, the result screen), each for a bounded time.
// Nothing may crash or hang, however the record is shaped: a battle whose tree stops moving
// is a fault as much as a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "BattleReplay.h"
#include "platform/Json.h"

namespace {

qorble::replay::ReplayClient& client() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorble-fuzz-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data())) + "/";
    }();
    static qorble::replay::ReplayClient made({.assets = QORBLE_ASSETS "/",
                                              .writable = folder,
                                              .generated = QORBLE_GENERATED_DIR,
                                              .stallSeconds = 20,
                                              .maxBattleSeconds = 30});
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto value = platform::tryParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value) return 0;
    const auto outcome = client().play(*value);
    if (outcome.end == qorble::replay::Outcome::End::Stalled) {
        std::fprintf(stderr, "%s\n", outcome.line("input").c_str());
        std::abort();
    }
    return 0;
}
