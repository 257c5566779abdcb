#pragma once

// Headless replay of battle records: a fresh headless client (its own runtime and director,
// the shipped tables and layouts, a writable folder of its own) plays one record after another
// in 1/60-s frames until the result screen opens (or the tutorial battle is torn down), the
// record is refused, or 120 s of battle time pass without an order of the battle's tree
// finishing. The tool `battle_replay FILE...` and the tests use the same client.
//
//   ReplayClient client({.assets = "assets/", .writable = "/tmp/x/"});
//   Outcome o = client.play(record);
//   std::cout << o.line("fightTest1.rd");   // "fightTest1.rd: 42/42 records, result 1 star 3,
//                                           //  63.20 s battle, 0.05 s wall"
//
// A record whose fightType is 9 is delivered as the tutorial battle's own reply (GUIDE_WAR),
// the one road on which it ends without a result screen; every other record goes to starWar.
// With `window` (the tool's --window) the same client plays in a window at real speed.
// A dialogue line on screen gets a tap, as a player would give it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Value.h"

namespace qorble::replay {

struct Outcome {
    enum class End { Result, Teardown, Refused, Stalled, Cut, Unreadable };
    End end = End::Stalled;
    // Result: "result <ret_result> star <ret_star>"; Refused: the reader's refusal; Stalled:
    // "at record <n> on order <name>"; Unreadable: why the file could not be read.
    std::string detail;
    std::size_t played = 0;  // process records whose group finished
    std::size_t total = 0;   // process records of the checked record
    double battleSeconds = 0;
    double wallSeconds = 0;
    // The lines the client printed while it played (but the layout loader's notes), and the
    // engine's (missing pictures, sounds).
    std::vector<std::string> errors;
    std::vector<std::string> engineLines;

    // The record played to its end (a result screen or the tutorial's teardown).
    bool ended() const { return end == End::Result || end == End::Teardown; }
    // One line: "<name>: <played>/<total> records, <end>, <b> s battle, <w> s wall".
    std::string line(std::string_view name) const;
};

struct Options {
    std::string assets;    // the shipped folder (its src/ and res/)
    std::string writable;  // the client's writable folder; made when missing
    std::string generated{};  // the generated pictures, searched behind the shipped; "" none
    double stallSeconds = 120;
    // Battle seconds after which a record is cut off, however it goes on; 0 for no limit (a
    // fuzzer's budget per input).
    double maxBattleSeconds = 0;
    // Stored over the shipped tables, name -> map from id text to row (tests).
    std::vector<std::pair<std::string, platform::Value>> tables{};
    // Shown in a window at the real clock (60 frames a second) instead of headless; closing
    // the window cuts the record off. Without a display it plays headless, saying so.
    bool window = false;
    std::string windowDriver{};  // the SDL video driver ("offscreen" in tests); "" SDL's choice
};

class ReplayClient {
  public:
    explicit ReplayClient(Options options);
    ~ReplayClient();
    ReplayClient(const ReplayClient&) = delete;
    ReplayClient& operator=(const ReplayClient&) = delete;

    // Plays the record (any value: what the server might send) and tears the battle down.
    Outcome play(const platform::Value& record);
    // Frames stepped so far, for the benchmark's cost per frame.
    std::uint64_t frames() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The tool: `battle_replay [--assets DIR] [--window] FILE...`.
// A record file: a debug battle file (".rd") as the client reads it, any other file as JSON.
// Nothing with the reason when it cannot be read.
std::optional<platform::Value> readRecordFile(const std::string& path, std::string* error);

// The tool: one line per file on `out`, a fresh client per file; 0 when every file ended.
int runTool(const std::vector<std::string>& args, const std::string& defaultAssets,
            std::ostream& out, const std::string& generated = "");

}  // namespace qorble::replay
