#pragma once

// A battle on the field for the tests of units, hit texts and skills: the battle fixture with
// a record of the test's units, played past its start (every unit shown and idling), and a
// journal of what the units' records do, stamped with the battle time.
//
//   BattleField b({unit(1, 900, 1000)}, {unit(2, 500, 500)}, {attack}, /*speed=*/2);
//   b.step(1.0);
//   EXPECT_EQ(b.journal(), (Calls{"0.25 def2 HP=400", ...}));
//
// Journal lines: "<seconds since the records began> <att|def><slot> <attribute>=<value>";
// seconds with two decimals, counted from the end of the battle's start (2 s).

#include <memory>
#include <string>
#include <vector>

#include "WarFixture.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/core/fight/WarriorHitText.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace testsupport {

// A unit entry.
platform::Value unit(int index, double hp, double maxHp, double anger = 0, int stage = 50051);
// An attack record with no skill row (skillId 0) unless the test gives one.
platform::Value attackOf(bool attacker, int index, std::vector<platform::Value> targets,
                         platform::Value skillId = 0);
// A target entry.
platform::Value target(int index, bool isFriend, double preHp, double descHp, int state = 4);

class BattleField {
  public:
    BattleField(std::vector<platform::Value> attackers, std::vector<platform::Value> defenders,
                std::vector<platform::Value> records = {}, int speed = 1,
                std::vector<std::pair<std::string, platform::Value>> tables = {},
                const platform::Value& fields = {});
    ~BattleField();

    std::shared_ptr<qorble::Warrior> unitAt(bool isAttack, int slot);
    std::shared_ptr<qorble::WarriorHitText> layerAt(bool isAttack, int slot);
    // A node of a unit's visual layer or panel, by name.
    platform::NodePtr layerNode(bool isAttack, int slot, std::string_view name);
    platform::NodePtr panelNode(bool isAttack, int slot, std::string_view name);

    // Battle seconds since the records began.
    double now() const;
    void step(double seconds);
    // Steps frame by frame until the predicate holds (at most `limit` seconds); true when it did.
    template <class Predicate>
    bool stepUntil(Predicate holds, double limit = 10) {
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            if (holds()) return true;
            f.h.stepFrames(1);
        }
        return holds();
    }

    // The journal so far, emptied.
    Calls journal();
    // The journal's lines of one attribute, emptied of all lines.
    Calls journal(std::string_view attribute);

    WarFixture f;

  private:
    void watch(const std::shared_ptr<qorble::WarriorData>& record);
    std::shared_ptr<qorble::ClientMessage> probe_;
    double start_ = 0;
};

// What a node shows: an atlas text's string, or "<hidden>" when it or an ancestor is hidden.
std::string shownText(const platform::NodePtr& node);
// The picture name of a node's first child sprite ("" when none).
std::string childPicture(const platform::NodePtr& node);
// The picture name of a sprite or image node.
std::string pictureOf(const platform::NodePtr& node);
// Visible itself and every ancestor up to the scene.
bool onScreen(const platform::NodePtr& node);

}  // namespace testsupport
