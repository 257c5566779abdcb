#pragma once

// A headless client for battle tests: the view harness (probes for every screen, so the result
// screen and the loading view record their hooks), the real battle screen and units on the
// shipped battle layouts and pictures (copied into the test's folder), the battle controller
// with a message table and a pushed maximum speed of the test's choosing, and a journal of the
// battle's global events and of every error line.
//
//   WarFixture f;
//   f.reply("FIGHT_CHAPTER", 1, f.battle({f.attack(true, 1)}));
//   f.h.stepSeconds(3);
//   EXPECT_EQ(f.take(), (Calls{"start:1", ...}));

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/fight/WarController.h"
#include "app/core/fight/WarMap.h"
#include "app/core/fight/WarMapData.h"
#include "platform/Value.h"
#include "support/LogCapture.h"
#include "support/ViewHarness.h"

namespace testsupport {

class WarFixture {
  public:
    using Value = platform::Value;

    WarFixture();
    ~WarFixture();
    WarFixture(const WarFixture&) = delete;
    WarFixture& operator=(const WarFixture&) = delete;

    qorble::WarController& war() { return qorble::WarController::getInstance(); }
    std::shared_ptr<qorble::WarMap> map() { return war().getCurrentWarMap(); }

    // The pushed maximum speed, as the red-dot push carries it.
    void pushMaxSpeed(const Value& speed);
    // Raises "NetEvent" as the reply dispatch does.
    void reply(std::string_view name, int flag, const Value& data);

    // Record builders: a unit entry, an attack, a dialogue, a summon, a whole battle.
    static Value unit(int index, int hp = 100, int stage = 50051);
    static Value attack(bool attacker, int index, int round = 1);
    static Value dialogue(int dialogId);
    static Value summon(bool attacker, std::vector<Value> units);
    static Value battle(std::vector<Value> records, int fightType = 1);

    // "start:<fightType>", "end:<fightType>" (with "+guide" when the end carries __guide_id__,
    // "{}" for an empty record) and "speed:<n>" in the order they were raised; emptied.
    Calls take();
    // Toasts shown so far.
    Calls toasts() { return h.toasts(); }

    ViewHarness h;
    LogCapture engineLines;
    std::vector<std::string> printed;  // the client's printed lines
    // The printed lines but the layout loads' notes.
    std::vector<std::string> errors() const;
    std::vector<std::string> events;
    Value lastEnd;  // the record of the last "global_war_end"

  private:
    std::shared_ptr<qorble::ClientMessage> listener_;
};

}  // namespace testsupport
