#include <gtest/gtest.h>

#include <string>

#include "WarFixture.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarOrderAnalysis.h"
#include "app/manager/ViewFactory.h"
#include "app/order/OrderContainer.h"
#include "platform/Json.h"
#include "platform/ui/ImageView.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::Calls;
using testsupport::WarFixture;

// "Name" for an order, "Name[children]" for a container.
std::string describe(const std::shared_ptr<ClientEvent>& order) {
    std::string text = order->getEventName();
    if (auto container = std::dynamic_pointer_cast<OrderContainer>(order)) {
        text += "[";
        for (std::size_t i = 0; i < container->getChildren().size(); ++i)
            text += (i ? " " : "") + describe(container->getChildren()[i]);
        text += "]";
    }
    return text;
}

TEST(WarOrderAnalysis, OneSequenceOfFiveAndAParallelGroupPerProcessRecord) {
    WarFixture f;
    const Value record = WarFixture::battle({
        WarFixture::attack(true, 1), WarFixture::dialogue(1001),
        WarFixture::summon(false, {WarFixture::unit(4), WarFixture::unit(5)}),
        Value::record({{"type", 4}, {"round", 0}, {"attacker", true}}),    // summon, no map
        Value::record({{"type", 17}, {"round", 4}}),                       // unknown type
        Value::record({{"round", 5}, {"attacker", false}, {"index", 3}}),  // no type: attack
    });
    auto root = WarOrderAnalysis::getInstance().analysis(record);
    ASSERT_TRUE(root);
    EXPECT_EQ(describe(root),
              "War[CreateWar PlayWarStart WarProcessList["
              "WarProcess[WarProcess WarriorAttack] WarProcess[WarProcess ShowDialogue] "
              "WarProcess[WarProcess SummonWarrior SummonWarrior] WarProcess[WarProcess] "
              "WarProcess[WarProcess] WarProcess[WarProcess WarriorAttack]] PlayWarEnd WarResult]");

    auto leaves = root->getOrderList();
    auto data = [&](std::size_t i) {
        return std::static_pointer_cast<Order>(leaves[i])->getEventData();
    };
    EXPECT_EQ(data(0).get("fightType"), Value(1)) << "CreateWar carries the whole record";
    EXPECT_EQ(data(0).get("warRecordList"), record.get("warRecordList"));
    EXPECT_EQ(data(7).path({"warriorData", "index"}), Value(4));
    EXPECT_EQ(data(8).path({"warriorData", "index"}), Value(5));
    EXPECT_EQ(data(8).get("isAttack"), Value(false));
    EXPECT_EQ(data(3).get("skillId"), Value(0)) << "an attack carries its process record";
    for (const auto& leaf : leaves)
        EXPECT_EQ(std::static_pointer_cast<Order>(leaf)->getEventData().get("order_targetID"),
                  Value(f.war().getObjectID()));

    EXPECT_FALSE(WarOrderAnalysis::getInstance().analysis(Value::table()));
    EXPECT_EQ(describe(WarOrderAnalysis::getInstance().analysis(Value::record({{"fightType", 3}}))),
              "War[CreateWar PlayWarStart WarProcessList[] PlayWarEnd WarResult]");
}

// Plays a fight reply to its result screen (start 2.0, records, the end effect's second
// movement of a second and 0.1).
void playToResult(WarFixture& f, std::string_view reply, const Value& record) {
    f.reply(reply, 1, record);
    f.h.stepSeconds(3.3);
}

bool opened(const Calls& hooks, const std::string& id) {
    return std::find(hooks.begin(), hooks.end(), id + ".ctor") != hooks.end();
}

TEST(WarController, ABattlePlaysToItsResultScreenAndEndsWhenThePlayerLeavesIt) {
    WarFixture f;
    f.h.open("MAIN_VIEW");
    f.h.take();
    const Calls pages = f.h.shownIds();
    playToResult(f, "FIGHT_CHAPTER", WarFixture::battle({WarFixture::attack(true, 1)}));
    EXPECT_TRUE(f.war().isWar());
    EXPECT_TRUE(opened(f.h.take(), "FIGHT_WAR_RESULT"));
    EXPECT_EQ(f.take(), (Calls{"end:{}", "start:1", "speed:3"})) << "a teardown before each start";
    f.h.stepSeconds(10);
    EXPECT_EQ(f.take(), Calls{}) << "the tree waits on its result order";

    f.h.close("FIGHT_WAR_RESULT");
    f.war().destroyWar();  // what the result screen's removal asks for
    EXPECT_EQ(f.take(), Calls{"end:1"});
    EXPECT_FALSE(f.war().isWar());
    EXPECT_FALSE(f.map());
    EXPECT_EQ(f.h.shownIds(), pages) << "the hidden pages are back";
    EXPECT_EQ(f.errors(), std::vector<std::string>{});
    EXPECT_EQ(f.engineLines.lines, std::vector<std::string>{});
}

TEST(WarController, AFailedFightReplyTearsTheRunningBattleDownAndStartsNothing) {
    for (int flag : {0, 2, 3, 4}) {
        WarFixture f;
        f.reply("FIGHT_CHAPTER", 1, WarFixture::battle({WarFixture::attack(true, 1)}, 1));
        f.h.stepSeconds(1);
        ASSERT_TRUE(f.map()) << flag;
        f.take();
        f.reply("ABYSS_FIGHT", flag, Value::record({{"fightType", 5}}));
        EXPECT_EQ(f.take(), Calls{"end:1"}) << flag << ": the running battle's record";
        f.h.stepSeconds(3);
        EXPECT_FALSE(f.map()) << flag;
        EXPECT_FALSE(f.war().isWar()) << flag;
        EXPECT_EQ(f.take(), Calls{}) << flag;
        EXPECT_EQ(f.toasts(), Calls{}) << flag;
        EXPECT_FALSE(opened(f.h.take(), "FIGHT_WAR_RESULT")) << flag;
    }
}

TEST(WarController, TheNextFightReplyEndsTheBattleOnItsResultScreenBeforeTheNextStarts) {
    WarFixture f;
    playToResult(f, "FIGHT_CHAPTER", WarFixture::battle({WarFixture::attack(true, 1)}, 1));
    f.take();
    f.reply("GET_ARENA_FIGHT", 1, WarFixture::battle({WarFixture::attack(false, 3)}, 3));
    EXPECT_EQ(f.take(), (Calls{"end:1", "start:3", "speed:3"}));
    EXPECT_FALSE(f.h.view("FIGHT_WAR_RESULT")) << "the first result screen is gone";
    f.h.stepFrames(1);
    ASSERT_TRUE(f.map());
    EXPECT_EQ(f.map()->getWarData()->getBaseAttribute("FightType"), Value(3));
}

TEST(WarController, AReplyThatWaitsForAMatchLeavesTheRunningBattleAlone) {
    struct Case {
        Value matchWait;
        bool ignored;
    };
    for (const auto& c : {Case{1, true}, Case{0, true}, Case{"yes", true}, Case{false, false}}) {
        WarFixture f;
        f.reply("FIGHT_CHAPTER", 1, WarFixture::battle({WarFixture::attack(true, 1)}, 1));
        f.h.stepSeconds(1);
        auto map = f.map();
        f.take();
        f.reply("GET_ARENA_FIGHT", 1, Value::record({{"matchWait", c.matchWait}}));
        f.h.stepFrames(2);
        EXPECT_EQ(f.map() == map, c.ignored) << c.matchWait.toText();
        EXPECT_EQ(f.take().empty(), c.ignored) << c.matchWait.toText();
    }
}

TEST(WarController, TheTutorialBattleEndsOnceWithoutAResultOnlyInItsOwnReply) {
    Value guide = WarFixture::battle({WarFixture::summon(true, {WarFixture::unit(3)})}, 9);
    guide.set("__guide_id__", 7);
    {
        WarFixture f;
        f.reply("GUIDE_WAR", 1, guide);
        f.h.stepSeconds(5);
        EXPECT_EQ(f.take(), (Calls{"end:{}", "start:9+guide", "speed:3", "end:9+guide"}));
        EXPECT_FALSE(opened(f.h.take(), "FIGHT_WAR_RESULT"));
        EXPECT_FALSE(f.war().isWar());
        EXPECT_FALSE(f.map());
        f.h.stepSeconds(5);
        EXPECT_EQ(f.take(), Calls{});
    }
    {
        // The same record in any other reply is a battle with a result screen (no panel).
        WarFixture f;
        f.reply("FIGHT_CHAPTER", 1, guide);
        f.h.stepSeconds(5);
        EXPECT_EQ(f.take(), (Calls{"end:{}", "start:9+guide", "speed:3"}));
        EXPECT_TRUE(opened(f.h.take(), "FIGHT_WAR_RESULT"));
        EXPECT_TRUE(f.war().isWar());
    }
}

TEST(WarController, SpeedStartsAtTheMaximumAndStepsWithinIt) {
    struct Case {
        Value pushed;
        std::vector<std::string> events;  // the start, then three presses
        Calls toasts;
    };
    const char* two = "2倍速战斗尚未解锁";
    const char* three = "3倍速及以上战斗尚未解锁";
    const std::vector<Case> cases = {
        {3, {"speed:3", "speed:1", "speed:2", "speed:3"}, {}},
        {2, {"speed:2"}, {three, three, three}},
        {1, {"speed:1"}, {two, two, two}},
        {0, {"speed:1"}, {two, two, two}},                      // a pushed 0 counts as 1
        {5, {"speed:3", "speed:1", "speed:2", "speed:3"}, {}},  // above 3: 3
        {"fast", {"speed:1"}, {two, two, two}},
    };
    for (const auto& c : cases) {
        WarFixture f;
        f.pushMaxSpeed(c.pushed);
        f.reply("FIGHT_CHAPTER", 1, WarFixture::battle({WarFixture::attack(true, 1)}));
        f.h.stepFrames(1);
        for (int press = 0; press < 3; ++press)
            ASSERT_TRUE(f.h.tap("FIGHT_VIEW", "btn_change_speed")) << c.pushed.toText();
        Calls speeds;
        for (const auto& e : f.take())
            if (e.rfind("speed:", 0) == 0) speeds.push_back(e);
        EXPECT_EQ(speeds, c.events) << c.pushed.toText();
        EXPECT_EQ(f.toasts(), c.toasts) << c.pushed.toText();
        const int last = std::stoi(c.events.back().substr(6));
        EXPECT_EQ(f.war().getCurrentSpeed(), last);
        EXPECT_EQ(f.map()->getCurrentSpeed(), last) << "the screen follows global_speed";
        EXPECT_EQ(f.map()->ui<platform::ui::ImageView>("Sprite_speed_num")->getPicture().name,
                  "resource/war/war_x" + std::to_string(last) + ".png");
    }
}

TEST(WarController, ARefusedRecordStartsNothingShowsOneToastAndLetsItsListenersMoveOn) {
    WarFixture f;
    Value record = WarFixture::battle({});
    Value many = Value::table();
    for (int i = 0; i < 5001; ++i) many.asTable()->push(Value::record({{"type", 3}}));
    record.set("warRecordList", many);
    record.set("__guide_id__", 12);
    record.set("mapId", 4);
    f.reply("FIGHT_CHAPTER", 1, record);
    EXPECT_EQ(f.toasts(), Calls{"战斗数据有误，无法播放"});
    f.h.stepSeconds(3);
    EXPECT_EQ(f.take(), (Calls{"end:{}", "end:1+guide"}));
    EXPECT_EQ(platform::toJson(f.lastEnd), R"({"fightType":1,"__guide_id__":12})")
        << "only what its listeners need";
    EXPECT_FALSE(f.map());
    EXPECT_FALSE(f.war().isWar());
    ASSERT_EQ(f.errors().size(), 1u);
    EXPECT_NE(f.errors().at(0).find("warRecordList has 5001 entries"), std::string::npos);
}

// The result screen's part in a teardown: leaving it ends the battle.
class LeavingResult : public BaseUI {
    PLATFORM_METHODS(LeavingResult)
  public:
    LeavingResult(const CreateKey& key, ViewEntryPtr entry, Value data)
        : BaseUI(key, std::move(entry), std::move(data)) {}
    void removeView() override {
        BaseUI::removeView();
        WarController::getInstance().destroyWar();
    }
};
PLATFORM_DEFINE_METHODS(LeavingResult, (BaseUI)) {}

TEST(WarController, ATeardownInsideATeardownEndsTheBattleOnce) {
    for (bool byReply : {true, false}) {
        WarFixture f;
        ViewFactory::current().registerClass<LeavingResult>("core/fight/WarResultLayer");
        playToResult(f, "FIGHT_CHAPTER", WarFixture::battle({WarFixture::attack(true, 1)}));
        ASSERT_TRUE(f.h.views().getView(ViewConst::FIGHT_WAR_RESULT()));
        f.take();
        if (byReply)
            f.reply("ABYSS_FIGHT", 3, Value::table());  // the outer teardown closes the result
        else
            f.h.close("FIGHT_WAR_RESULT");  // the player leaves it
        EXPECT_EQ(f.take(), Calls{"end:1"}) << byReply;
        EXPECT_FALSE(f.war().isWar());
        EXPECT_FALSE(f.map());
        EXPECT_FALSE(f.h.views().getView(ViewConst::FIGHT_WAR_RESULT()));
    }
}

TEST(WarController, ACrossServerPushPlaysAfterThreeRealSecondsOfLoadingUnlessTheLoadingGoes) {
    const Value record = WarFixture::battle({WarFixture::attack(true, 1)}, 11);
    {
        WarFixture f;
        f.pushMaxSpeed(3);
        f.reply("CROSS_BATTLEPUSH", 1, record);
        EXPECT_TRUE(f.h.view("CROSSLOADING_VIEW"));
        f.h.stepSeconds(2.9);
        EXPECT_EQ(f.take(), Calls{"end:{}"}) << "torn down at once, started later";
        EXPECT_FALSE(f.map());
        f.h.stepSeconds(0.2);
        EXPECT_FALSE(f.h.view("CROSSLOADING_VIEW"));
        EXPECT_EQ(f.take(), (Calls{"start:11", "speed:3"}));
        f.h.stepFrames(1);
        EXPECT_TRUE(f.map());
    }
    {
        WarFixture f;
        f.reply("CROSS_BATTLEPUSH", 1, record);
        f.h.stepSeconds(1);
        f.h.close("CROSSLOADING_VIEW");
        f.h.stepSeconds(5);
        EXPECT_EQ(f.take(), Calls{"end:{}"});
        EXPECT_FALSE(f.map());
    }
}

}  // namespace
}  // namespace qorble
