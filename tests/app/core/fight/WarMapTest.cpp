#include <gtest/gtest.h>

#include <string>

#include "WarFixture.h"
#include "app/Config.h"
#include "app/cache/Cache.h"
#include "app/core/FrameAnimation.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/order/OrderFactory.h"
#include "app/utils/FunctionsEvents.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::Calls;
using testsupport::WarFixture;

std::string label(WarFixture& f, const char* name) {
    auto map = f.map();
    auto atlas = map ? map->ui<platform::ui::TextAtlas>(name) : nullptr;
    return atlas ? atlas->getString() : "?";
}

// A process record that only moves the round counter.
Value roundMark(int round) { return Value::record({{"type", 3}, {"round", round}}); }

TEST(WarMap, OpensOverTheHiddenPagesWithItsStateAndCounters) {
    WarFixture f;
    f.h.open("MAIN_VIEW");
    const Value record = WarFixture::battle({}, 3);
    f.reply("ARENA_FIGHT_UNKNOWN", 1, record);  // not a fight reply: nothing
    EXPECT_FALSE(f.map());
    f.reply("GET_ARENA_FIGHT", 1, record);
    f.h.stepFrames(1);
    auto map = f.map();
    ASSERT_TRUE(map);
    EXPECT_EQ(f.h.shownIds(), Calls{"FIGHT_VIEW"}) << "every page below is hidden";
    auto background = map->ui("Node_background")->getChildren();
    ASSERT_EQ(background.size(), 1u);
    const auto& picture =
        std::static_pointer_cast<platform::ui::Sprite>(background[0])->getPicture();
    EXPECT_EQ(picture.name, "res/ui/resource/bg/map/bg_map2.png");
    EXPECT_EQ(label(f, "AtlasLabel_round"), "0");
    EXPECT_EQ(label(f, "AtlasLabel_tuijie_level"), "0") << "no offerLevel";
    EXPECT_EQ(map->getEffectNode()->getLocalZOrder(), 10010);
    for (int panel = 1; panel <= 12; ++panel)
        EXPECT_EQ(std::static_pointer_cast<platform::ui::Layout>(map->getWarriorPanel(panel))
                      ->getBackGroundColorType(),
                  platform::ui::Layout::BackGroundColorType::None);
    // Units stand in their side's panels: attackers 1 and 2, defenders 1 and 3 (panels 7, 9).
    for (auto [isAttack, slot, panel] :
         {std::tuple{true, 1, 1}, {true, 2, 2}, {false, 1, 7}, {false, 3, 9}}) {
        auto unit = map->getWarriorByIndex(isAttack, slot);
        ASSERT_TRUE(unit) << slot;
        EXPECT_EQ(unit->getParent(), map->getWarriorPanel(panel).get());
        EXPECT_EQ(unit->getMapLayerIndex(), panel);
        EXPECT_FALSE(unit->getWarriorLayer()->isVisible()) << "hidden until the start";
        EXPECT_EQ(unit->getWarriorLayer()->getParent(), map->ui("Node_fight").get());
    }
    EXPECT_FALSE(map->getWarriorByIndex(true, 3));
    // Effect parents are named by object id.
    EXPECT_EQ(functions::getObjectByID(ClientObjectID::extends(map->getEffectNode())),
              map->getEffectNode());
    EXPECT_TRUE(map->ui("btn_Button_pass")->isVisible());
    EXPECT_EQ(f.errors(), std::vector<std::string>{});
    EXPECT_EQ(f.engineLines.lines, std::vector<std::string>{}) << "no picture is missing";
}

TEST(WarMap, NamesShowAndHideBySide) {
    WarFixture f;
    f.reply("FIGHT_CHAPTER", 1, WarFixture::battle({}));
    f.h.stepFrames(1);
    auto name = [&](bool isAttack, int slot) {
        return f.map()
            ->getWarriorByIndex(isAttack, slot)
            ->getWarriorLayer()
            ->ui("Text_monster_name")
            ->isVisible();
    };
    functions::dispatchGlobalEvent("global_war_show_name", {Value::record({{"isAttack", true}})});
    EXPECT_TRUE(name(true, 1) && name(true, 2));
    EXPECT_FALSE(name(false, 1) || name(false, 3));
    functions::dispatchGlobalEvent("global_war_show_name", {Value::record({{"isAttack", false}})});
    functions::dispatchGlobalEvent("global_war_hide_name", {Value::record({{"isAttack", true}})});
    EXPECT_FALSE(name(true, 1) || name(true, 2));
    EXPECT_TRUE(name(false, 1) && name(false, 3));
}

TEST(WarMapData, TheBackgroundComesFromTheTypeAndOnlyAWholeMapIdMakesAPath) {
    WarFixture f;
    Cache::storeTable(
        "ChapterConfig",
        Value::record({{"2001", Value::record({{"id", 2001},
                                               {"type", 1},
                                               {"chapterIndex", 1},
                                               {"background", "resource/bg/map/c1.png"}})}}));
    struct Case {
        int fightType;
        Value mapId;
        Value chapter;
        const char* image;
    };
    const char* fallback = "res/ui/resource/bg/map/bg_map2.png";
    const std::vector<Case> cases = {
        {3, 7, {}, "res/ui/resource/bg/map/7.png"},
        {12, 0, {}, "res/ui/resource/bg/map/0.png"},
        {3, Value(), {}, fallback},
        {3, "../../../etc/passwd", {}, fallback},
        {3, "7", {}, fallback},
        {3, -1, {}, fallback},
        {3, 2.5, {}, fallback},
        {3, 1e300, {}, fallback},
        {3, Value::record({{"x", 1}}), {}, fallback},
        {1, 7, 2001, "resource/bg/map/c1.png"},
        {1, 7, 999, "resource/bg/map/bg_map2.png"},
        {9, 7, {}, "ui/resource/bg/map/bg_map5.png"},
    };
    for (const auto& c : cases) {
        Value record = Value::record({{"fightType", c.fightType}, {"baseChapterId", c.chapter}});
        record.set("mapId", c.mapId);
        auto state = WarMapData::create(record);
        EXPECT_EQ(state->getBaseAttribute("MapImage").asText(), c.image) << c.mapId.toText();
        state->myRelease();
    }
}

TEST(WarMapData, AttributesFollowTheRecordAndALaterEntryOfASlotWins) {
    WarFixture f;
    Value record = WarFixture::battle({}, 1);
    record.set("attList", Value::list({WarFixture::unit(2, 10), WarFixture::unit(2, 70)}));
    record.set("jump", 0);
    record.set("offerLevel", 35);
    record.set("show2", true);
    auto state = WarMapData::create(record);
    std::vector<std::string> names;
    for (const auto& [name, value] : state->getDataContainer()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Round", "AttackWarriors", "DefendWarriors", "Result", "Star",
                         "RoleChapter", "ShowNextChapter", "AwardData", "EndDefendWarriros",
                         "EndAttackWarriors", "FightType", "OfferLevel", "HadNewPass",
                         "IsFirstPass", "MapImage", "IsCanPass"}));
    EXPECT_EQ(state->getWarriors(true).asTable()->size(), 1u);
    EXPECT_EQ(state->getWarriorData(true, 2)->getBaseAttribute("HP"), Value(70));
    EXPECT_EQ(state->getBaseAttribute("IsCanPass"), Value(false));
    EXPECT_EQ(state->getBaseAttribute("OfferLevel"), Value(35));
    EXPECT_EQ(state->getBaseAttribute("HadNewPass"), Value(true));
    record.set("jump", Value());
    EXPECT_EQ(WarMapData::create(record)->getBaseAttribute("IsCanPass"), Value(true));

    // Records a summon replaces are still the state's: released with it.
    auto replaced = state->getWarriorData(true, 2);
    state->addWarriorData(true, WarFixture::unit(2, 20));
    auto dropped = state->getWarriorData(true, 2);
    EXPECT_NE(replaced, dropped);
    state->myRelease();
    EXPECT_TRUE(replaced->isRelease());
    EXPECT_TRUE(dropped->isRelease());
}

struct Timing {
    const char* what;
    int fightType;
    int speed;
    double startEnds;  // when the first process record shows its round
};

TEST(WarMap, StartWaitsDoNotFollowTheSpeedAndTheTutorialSkipsTheEffect) {
    const std::vector<Timing> cases = {
        {"speed 1", 1, 1, 2.0},
        {"speed 3", 1, 3, 2.0},
        {"tutorial at speed 3", 9, 3, 0.5},
    };
    for (const auto& c : cases) {
        WarFixture f;
        f.pushMaxSpeed(c.speed);
        // The summon keeps the tutorial battle, which ends at once after its records, open.
        Value summon = WarFixture::summon(true, {WarFixture::unit(4)});
        summon.set("round", 7);
        f.reply(c.fightType == 9 ? "GUIDE_WAR" : "FIGHT_CHAPTER", 1,
                WarFixture::battle({roundMark(7), summon}, c.fightType));
        f.h.stepSeconds(c.startEnds - 0.05);
        EXPECT_EQ(label(f, "AtlasLabel_round"), "0") << c.what;
        f.h.stepSeconds(0.1);
        EXPECT_EQ(label(f, "AtlasLabel_round"), "7") << c.what;
        EXPECT_TRUE(f.map()->getWarriorByIndex(true, 1)->getWarriorLayer()->isVisible())
            << c.what << ": units show at 0.5";
        const auto played = f.h.media.audio().log();
        const bool sound = std::any_of(played.begin(), played.end(), [](const std::string& line) {
            return line.find("sound/warstart.mp3") != std::string::npos;
        });
        EXPECT_EQ(sound, c.fightType != 9) << c.what;
        EXPECT_EQ(f.map()->ui("btn_change_speed")->isVisible(), c.fightType != 9) << c.what;
        EXPECT_EQ(f.map()->ui("btn_Button_pass")->isVisible(), c.fightType != 9) << c.what;
    }
}

// The effects under the effect centre: "movement@frame" each.
Calls effectsOf(WarFixture& f) {
    Calls shown;
    if (!f.map()) return shown;
    for (const auto& child : f.map()->getEffectNode()->getChildren())
        if (auto effect = std::dynamic_pointer_cast<FrameAnimation>(child))
            shown.push_back(effect->getArmatureAnimation()->getCurrentMovementID());
    return shown;
}

TEST(WarMap, TheStartAndEndEffectPlayItsTwoMovementsAndTheEndWaitsForTheSecond) {
    for (int speed : {1, 3}) {
        WarFixture f;
        f.pushMaxSpeed(speed);
        f.reply("FIGHT_CHAPTER", 1, WarFixture::battle({}));
        f.h.stepSeconds(0.45);
        EXPECT_EQ(effectsOf(f), Calls{}) << speed;
        f.h.stepSeconds(0.1);
        EXPECT_EQ(effectsOf(f), Calls{"start"}) << speed;
        f.h.stepSeconds(1.5);  // 2.05: the start's movement (1.5) is over, the end's plays
        EXPECT_EQ(effectsOf(f), Calls{"end"}) << speed;
        f.h.stepSeconds(1.0);  // the end's second, then 0.1
        EXPECT_FALSE(f.h.view("FIGHT_WAR_RESULT")) << speed;
        f.h.stepSeconds(0.15);
        EXPECT_TRUE(f.h.view("FIGHT_WAR_RESULT")) << speed;
        EXPECT_EQ(effectsOf(f), Calls{}) << speed << ": each removed when its movement ended";
    }
    WarFixture f;
    f.reply("GUIDE_WAR", 1,
            WarFixture::battle({WarFixture::summon(true, {WarFixture::unit(4)})}, 9));
    f.h.stepSeconds(1);
    EXPECT_EQ(effectsOf(f), Calls{}) << "the tutorial battle has none";
}

TEST(WarMap, ASummonOnATakenSlotReplacesItsUnitAtOnceAndShowsTheNewOneHalfASecondLater) {
    for (int speed : {1, 3}) {
        WarFixture f;
        f.pushMaxSpeed(speed);
        Value summon =
            WarFixture::summon(true, {WarFixture::unit(1, 55, 50052), WarFixture::unit(6)});
        summon.set("round", 5);
        f.reply("FIGHT_CHAPTER", 1, WarFixture::battle({summon, roundMark(9)}));
        f.h.stepSeconds(2.0);
        std::weak_ptr<Warrior> old = f.map()->getWarriorByIndex(true, 1);
        ASSERT_FALSE(old.expired());
        f.h.stepSeconds(0.05);  // the summon's record has been handled
        auto unit = f.map()->getWarriorByIndex(true, 1);
        ASSERT_TRUE(unit);
        EXPECT_NE(unit, old.lock()) << speed;
        EXPECT_TRUE(old.expired() || old.lock()->isRelease()) << "the old unit is gone at once";
        EXPECT_EQ(unit->getWarriorData()->getBaseAttribute("WarriorID"), Value(50052));
        EXPECT_EQ(label(f, "AtlasLabel_round"), "5");
        EXPECT_FALSE(unit->getWarriorLayer()->isVisible());
        f.h.stepSeconds(0.5);
        EXPECT_TRUE(unit->getWarriorLayer()->isVisible()) << speed;
        EXPECT_TRUE(f.map()->getWarriorByIndex(true, 6)->getWarriorLayer()->isVisible())
            << "the summons of one record come side by side";
        f.h.stepSeconds(1.35);  // 1.9 after the summon began
        EXPECT_EQ(label(f, "AtlasLabel_round"), "5") << speed;
        f.h.stepSeconds(0.2);
        EXPECT_EQ(label(f, "AtlasLabel_round"), "9") << speed << ": done at 2.0";
    }
}

TEST(WarMap, SkipShowsTheEndStateAndHidesWhoIsMissingOrDead) {
    WarFixture f;
    Value record = WarFixture::battle({WarFixture::attack(true, 1), roundMark(2)}, 1);
    record.set("attList",
               Value::list({WarFixture::unit(1), WarFixture::unit(2), WarFixture::unit(3)}));
    record.set("endAttList", Value::list({Value::record({{"index", 1},
                                                         {"monsterStageConfigId", 50051},
                                                         {"hp", 40},
                                                         {"maxHp", 100},
                                                         {"anger", 4}}),
                                          WarFixture::unit(3, 10)}));
    record.set("endDefList", Value::list({WarFixture::unit(3, 25)}));
    f.reply("FIGHT_CHAPTER", 1, record);
    f.h.stepSeconds(1);
    f.war().runOrder(
        mmo::createWarBaseOrder("Die", Value::record({{"isAttack", true}, {"index", 3}})));
    f.h.stepFrames(1);
    auto map = f.map();
    auto attacker = map->getWarriorByIndex(true, 1);
    attacker->getWarriorLayer()->setPosition(300, 300);  // in the middle of a move
    f.h.take();

    ASSERT_TRUE(f.h.tap("FIGHT_VIEW", "btn_Button_pass"));
    EXPECT_FALSE(f.war().getOrderTree()) << "the tree is gone";
    EXPECT_TRUE(f.h.view("FIGHT_WAR_RESULT"));
    EXPECT_TRUE(f.war().isWar()) << "the screen stays until the teardown";

    struct Expect {
        bool isAttack;
        int slot;
        bool shown;
        Value hp;
    };
    for (const auto& e :
         {Expect{true, 1, true, 40}, Expect{true, 2, false, 100}, Expect{true, 3, false, 10},
          Expect{false, 1, false, 100}, Expect{false, 3, true, 25}}) {
        auto unit = map->getWarriorByIndex(e.isAttack, e.slot);
        ASSERT_TRUE(unit) << e.slot;
        EXPECT_EQ(unit->isVisible(), e.shown) << e.isAttack << e.slot;
        EXPECT_EQ(unit->getWarriorData()->getBaseAttribute("HP"), e.hp) << e.isAttack << e.slot;
    }
    EXPECT_EQ(attacker->getWarriorData()->getBaseAttribute("Anger"), Value(4));
    EXPECT_EQ(attacker->getWarriorLayer()->getPosition(), attacker->getInitPos()) << "back at rest";
    f.h.stepSeconds(5);
    EXPECT_EQ(label(f, "AtlasLabel_round"), "0") << "nothing of the battle moves on";
}

// A skip at any moment gives the end state and nothing of the start: not before the start has
// shown the units, not while its effect plays, not during a summon.
TEST(WarMap, ASkipAtAnyMomentLeavesTheEndStateAndNothingOfTheStart) {
    const struct {
        const char* what;
        double at;
    } cases[] = {{"before the units show", 0.2}, {"during the start effect", 1.0},
                 {"during a summon", 2.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WarFixture f;
        Value record = WarFixture::battle(
            {WarFixture::summon(true, {WarFixture::unit(4), WarFixture::unit(5)}), roundMark(3)},
            1);
        record.set("attList", Value::list({WarFixture::unit(1), WarFixture::unit(2)}));
        record.set("endAttList", Value::list({WarFixture::unit(1, 30), WarFixture::unit(4, 20)}));
        f.reply("FIGHT_CHAPTER", 1, record);
        f.h.stepSeconds(c.at);
        const auto soundsBefore = f.h.media.audio().log().size();
        ASSERT_TRUE(f.h.tap("FIGHT_VIEW", "btn_Button_pass"));
        EXPECT_TRUE(f.h.view("FIGHT_WAR_RESULT"));
        f.h.stepSeconds(0.5);
        EXPECT_EQ(effectsOf(f), Calls{});
        EXPECT_FALSE(f.war().getEffectManager()->createEffectWithConfig(
            Value::record({{"parent", Value(f.map()->getEffectNode())}, {"effectID", 2001}})))
            << "the skip's lock holds";
        f.h.stepSeconds(4.5);
        auto map = f.map();
        ASSERT_TRUE(map);
        const auto played = f.h.media.audio().log();
        for (auto i = soundsBefore; i < played.size(); ++i)
            EXPECT_EQ(played[i].find("sound/warstart.mp3"), std::string::npos) << played[i];
        const bool summoned = c.at > 2;
        struct Expect {
            int slot;
            bool shown;
        };
        for (const auto& e : {Expect{1, true}, Expect{2, false}, Expect{4, true}, Expect{5, false}}) {
            auto unit = map->getWarriorByIndex(true, e.slot);
            if (e.slot >= 4 && !summoned) {
                EXPECT_FALSE(unit) << e.slot << " comes only with the summon";
                continue;
            }
            ASSERT_TRUE(unit) << e.slot;
            EXPECT_EQ(unit->getWarriorLayer()->isVisible(), e.shown) << e.slot;
        }
        EXPECT_EQ(map->getWarriorByIndex(true, 1)->getWarriorData()->getBaseAttribute("HP"),
                  Value(30));
    }
}

TEST(WarMap, ABattleThatMayNotBeSkippedSaysSoAndGoesOn) {
    WarFixture f;
    Value record = WarFixture::battle({roundMark(4)}, 1);
    record.set("jump", 0);
    f.reply("FIGHT_CHAPTER", 1, record);
    f.h.stepSeconds(1);
    ASSERT_TRUE(f.h.tap("FIGHT_VIEW", "btn_Button_pass"));
    EXPECT_EQ(f.toasts(), Calls{"当前战斗暂时无法跳过"});
    EXPECT_TRUE(f.war().getOrderTree());
    f.h.stepSeconds(1.5);
    EXPECT_EQ(label(f, "AtlasLabel_round"), "4");
}

TEST(WarMap, OnlyTheDeveloperSwitchKeepsRepliesAllowsEverySkipAndReplays) {
    Value guide = WarFixture::battle({WarFixture::summon(true, {WarFixture::unit(4)})}, 9);
    guide.set("jump", 0);
    for (bool developer : {false, true}) {
        WarFixture f;
        config().developer = developer;
        const std::string kept = f.h.media.dir.path() + "writable/fightTest.rd";
        f.reply("GUIDE_WAR", 1, guide);
        f.h.stepSeconds(0.2);
        EXPECT_EQ(f.h.media.dir.exists("writable/fightTest.rd"), developer);
        EXPECT_EQ(f.map()->ui("btn_Button_pass")->isVisible(), developer);
        EXPECT_EQ(f.map()->isCanPass(), developer) << "jump 0";
        if (!developer) {
            f.take();
            f.h.tap("FIGHT_VIEW", "Image_10");
            EXPECT_EQ(f.take(), Calls{}) << "no replay without the switch";
            continue;
        }
        f.reply("GET_ARENA_FIGHT", 1, WarFixture::battle({roundMark(6)}, 3));
        f.h.stepFrames(1);
        f.take();
        ASSERT_TRUE(f.h.tap("FIGHT_VIEW", "Image_10"));
        EXPECT_EQ(f.take(), (Calls{"end:3", "start:3", "speed:3"})) << "the kept reply again";
        f.h.stepSeconds(2.2);
        EXPECT_EQ(label(f, "AtlasLabel_round"), "6");
    }
}

}  // namespace
}  // namespace qorble
