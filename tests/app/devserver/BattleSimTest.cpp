#include <gtest/gtest.h>

#include "BattleReplay.h"
#include "BattleSim.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using qorble::replay::Outcome;
using qorble::replay::ReplayClient;

const BattleTables& tables() {
    static const BattleTables loaded = BattleTables::load(QORBLE_ASSETS);
    return loaded;
}

TEST(BattleSim, AFightReplaysToTheResultItDecided) {
    testsupport::TempDir dir;
    ReplayClient client({.assets = QORBLE_ASSETS "/", .writable = dir.path() + "writable/"});
    const FightSetup setup{.attackers = {{.monsterId = 3001, .level = 10, .pos = 1},
                                         {.monsterId = 3002, .level = 10, .pos = 2}},
                           .defenders = {{.monsterId = 4001, .level = 1, .pos = 2}}};
    const FightOutcome outcome = simulateFight(setup, 7, tables());
    const Outcome played = client.play(outcome.record);
    EXPECT_TRUE(played.ended()) << played.line("fight");
    EXPECT_EQ(played.played, played.total) << played.line("fight");
    EXPECT_EQ(played.detail, "result " + std::to_string(outcome.attackerWon ? 1 : 2) + " star " +
                                 std::to_string(outcome.attackerWon ? outcome.stars : -2));
}

}  // namespace
}  // namespace devserver
