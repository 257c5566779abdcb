#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/cache/Cache.h"
#include "app/cache/TableModule.h"
#include "app/common/RowUtils.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarResultLayer.h"
#include "app/core/guide/ClickLayer.h"
#include "app/core/guide/DialogueLayer.h"
#include "app/core/guide/PlayerGuide.h"
#include "platform/Json.h"
#include "support/Files.h"
#include "support/ProbeObject.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

// The game server of the road: it keeps the tutorial's progress (the id of every request that
// carries one, GUIDE_VERIFY included) and echoes the request's id in its reply, as the server
// does for the steps that a reply or a battle completes.
class ProgressServer {
  public:
    double saved = 0;
    Value role = Value::record({{"id", 7}, {"name", "Ann"}, {"level", 5}});

    // Answers every request that left since the last call.
    void answer(ViewHarness& h) {
        while (answered_ < h.requests().size()) {
            const ViewHarness::Request request = h.requests()[answered_++];
            const Value step = request.fields.get("__guide_id__");
            if (step.isNumber()) saved = step.asNumber();
            Value data = replyTo(request);
            if (step.isNumber()) data.set("__guide_id__", step);
            h.reply(request.name, data);
        }
    }
    void forget() { answered_ = 0; }

  private:
    Value replyTo(const ViewHarness::Request& request) {
        const std::string& name = request.name;
        if (name == "GUIDE_WAR") {
            return *platform::tryParseJson(
                testsupport::readFile(std::string(QORBLE_TEST_DATA) + "/battles/tutorial.json"));
        }
        if (name == "CREATE_ROLE") {
            Value made = Value::record({{"newPlayerHelp", 0}});
            for (const auto& [key, value] : role.asTable()->entries()) made.set(key, value);
            made.set("name", request.fields.get("name"));
            return Value::record({{"role", made}});
        }
        if (name == "GET_BASEDATA_MD5")
            return readTableModule(testsupport::readShipped("src/basedata/list.lua"), "list.lua").table;
        if (name == "GET_ROLE_INFO") return Value::record({{"maxFatigueCount", 120}});
        if (name == "GET_ENABLE_CHAPTER_INFO") return Value::record({{"type", 1}, {"maxNum", 1}});
        if (name == "GET_ROLE_CHAPTER_INFO") return Value::record({{"roleChapter", chapter(1)}});
        if (name == "FIGHT_CHAPTER") {
            const Value units = Value::list({Value::record(
                {{"index", 1}, {"monsterStageConfigId", 50051}, {"hp", 100}, {"maxHp", 100}, {"anger", 0}})});
            return Value::record({{"fightType", 1}, {"attList", units}, {"defList", units},
                                  {"warRecordList", Value::table()}, {"ret_result", 1}, {"ret_star", 3},
                                  {"roleChapter", chapter(2)}});
        }
        return Value::table();
    }
    static Value chapter(int passes) {
        Value ids = Value::table(), stars = Value::table(), tries = Value::table();
        for (int k = 1; k <= passes; ++k) {
            ids.asTable()->push(Value(100100 + k));
            stars.asTable()->push(Value(k < passes ? 3 : 0));
            tries.asTable()->push(Value(10));
        }
        return Value::record({{"baseChapterId", 1001}, {"awardState", 0}, {"passStrList", ids},
                              {"starStrList", stars}, {"fightStrList", tries}});
    }
    std::size_t answered_ = 0;
};

class NewPlayerRoad {
  public:
    NewPlayerRoad() { restart(); }

    // A new start of the client's logic; the server keeps what it has.
    void restart() {
        h.reset();
        h.emplace(ViewHarness::Fixture{.profile = Value::record({{"level", 1}})});
        server.forget();
    }
    ViewHarness& ui() { return *h; }
    PlayerGuide& guide() { return PlayerGuide::getInstance(); }
    double current() { return guide().currentStep().get("id").toNumber().value_or(0); }
    bool visible(const char* id) {
        auto view = ui().view<BaseUI>(id);
        return view && view->isVisible();
    }
    // Frames, answering the server and reading every dialogue line, until the condition holds.
    bool playUntil(const std::function<bool()>& done, int frames = 1800) {
        for (int frame = 0; frame < frames; ++frame) {
            server.answer(ui());
            if (done()) return true;
            if (visible("GUIDE_DIALOGUE_VIEW")) ui().tapAt({320, 480});
            ui().stepFrames(1);
        }
        return done();
    }
    // Logs in; the notice board's enter button then starts the tutorial from the saved step.
    void logIn(bool withRole) {
        ui().open<BaseUI>("LOGIN_VIEW");
        // No server list is served here: its failure notice is not this road's.
        EXPECT_TRUE(ui().waitFor([&] { return ui().view<BaseUI>("NET_CONFIRMTIPVIEW") != nullptr; }));
        ui().view<BaseUI>("NET_CONFIRMTIPVIEW")->removeView();  // the manager keeps it open
        Value reply = Value::record({{"token", "game-2"}});
        if (withRole) {
            Value role = server.role;
            role.set("newPlayerHelp", server.saved);
            reply.set("role", role);
        }
        ui().reply("LOGIN", reply);
    }
    void enterFromTheNotices() {
        ASSERT_TRUE(playUntil([&] { return visible("ANNOUNCEMENT_VIEW"); })) << ui().tree();
        ASSERT_TRUE(ui().tap("ANNOUNCEMENT_VIEW", "img_enter"));
    }
    // The finger of the current step, pressed once it points.
    void pressTheFinger(double stepId) {
        ASSERT_TRUE(playUntil([&] { return current() == stepId && visible("GUIDE_CLICK_VIEW"); }))
            << "step " << stepId << ", now " << current() << "\n" << ui().tree();
        ui().stepSeconds(2.1);  // the finger's own click gate
        ASSERT_TRUE(ui().tap("GUIDE_CLICK_VIEW", "Button_click")) << ui().tree();
    }
    // The step comes and goes (a dialogue is read on the way).
    void passesStep(double stepId) {
        ASSERT_TRUE(playUntil([&] { return current() == stepId; }))
            << "step " << stepId << " never came; now " << current() << "\n" << ui().tree();
        ASSERT_TRUE(playUntil([&] { return current() != stepId; })) << "stuck at " << stepId;
    }
    // Group 2 from the home screen: the fight tab, the first chapter, its first pass's battle.
    void playTheCampaignGroup() {
        pressTheFinger(9002001);
        pressTheFinger(9002002);
        ASSERT_TRUE(playUntil([&] { return ui().view<BaseUI>("FIGHT_PASS_SELECT") != nullptr; }));
        pressTheFinger(9002004);
        ASSERT_TRUE(playUntil([&] { return ui().view<WarResultLayer>("FIGHT_WAR_RESULT") != nullptr; }))
            << ui().tree();
        EXPECT_FALSE(visible("GUIDE_CLICK_VIEW")) << "the battle's reply took the finger away";
        EXPECT_EQ(current(), 9002004) << "until the battle ends";
        ui().stepSeconds(1);
        ui().tapAt({320, 900});  // the result's tap: the battle ends
        ASSERT_TRUE(playUntil([&] { return current() != 9002004; }));
    }

    ProgressServer server;
    std::optional<ViewHarness> h;
};

std::vector<double> verifies(ViewHarness& h) {
    std::vector<double> ids;
    for (const auto& request : h.requests())
        if (request.name == "GUIDE_VERIFY")
            ids.push_back(request.fields.get("__guide_id__").toNumber().value_or(-1));
    return ids;
}

// A new account: the tutorial battle without a role, role creation, then every step of the
// shipped tutorial by taps and replies, until the server confirms the end.
TEST(NewPlayerRoad, FromTheTutorialBattleToTheEndOfTheTutorial) {
    NewPlayerRoad road;
    auto ends = testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "ends");
    int tutorialEnds = 0;
    ends->onCall("onA", [&](testsupport::ProbeObject&, const platform::Args& args) {
        if (!args.empty() && args[0].get("fightType") == Value(9)) ++tutorialEnds;
    });
    ends->listenGlobalEvent("global_war_end", "onA");

    road.logIn(false);
    auto war = road.ui().lastRequest("GUIDE_WAR");
    ASSERT_TRUE(war) << road.ui().requestLog();
    EXPECT_TRUE(war->fields.get("__guide_id__").isNil()) << "no step before the tutorial";
    bool dialogueSeen = false;
    ASSERT_TRUE(road.playUntil([&] {
        dialogueSeen = dialogueSeen || road.visible("GUIDE_DIALOGUE_VIEW");
        return road.ui().view<BaseUI>("SELECTROLE_VIEW") != nullptr;
    })) << road.ui().tree();
    EXPECT_TRUE(dialogueSeen) << "the battle's dialogues play on the dialogue layer";
    EXPECT_EQ(tutorialEnds, 1) << "the tutorial battle ends once";
    EXPECT_FALSE(road.ui().view<BaseUI>("LOGIN_VIEW"));
    EXPECT_FALSE(WarController::getInstance().isWar());

    ASSERT_TRUE(road.ui().tap("SELECTROLE_VIEW", "img_next"));
    road.enterFromTheNotices();
    EXPECT_TRUE(road.visible("GUIDE_LOCK"));
    EXPECT_TRUE(road.visible("GUIDE_SKIP_VIEW"));

    road.passesStep(9001001);  // the greeting, read line by line
    road.playTheCampaignGroup();
    road.passesStep(9002005);
    // Home again: the open-view step is done in the frame it starts in.
    ASSERT_TRUE(road.playUntil([&] { return road.current() == 9003002; }));
    EXPECT_TRUE(road.ui().view<BaseUI>("MAIN_VIEW"));
    ASSERT_TRUE(road.playUntil([&] { return road.guide().isGuideOver(); })) << road.ui().requestLog();
    ASSERT_TRUE(road.playUntil([&] { return !road.ui().view<BaseUI>("GUIDE_SKIP_VIEW"); }))
        << "the confirmation takes the skip button away";
    EXPECT_THAT(verifies(road.ui()),
                ::testing::ElementsAre(9001001, 9002001, 9002003, 9002005, 9003001, 9003002, 99999999));
    EXPECT_EQ(road.server.saved, 99999999);
    EXPECT_FALSE(road.visible("GUIDE_LOCK"));
    EXPECT_FALSE(road.visible("GUIDE_CLICK_VIEW"));
    EXPECT_FALSE(road.visible("GUIDE_DIALOGUE_VIEW"));
    EXPECT_EQ(road.ui().lastRequest("GET_ROLE_CHAPTER_INFO")->fields.get("__guide_id__"), Value(9002002));
}

// A restart in the middle of the campaign group: the next login resumes at the saved step's
// group, from its first step, and the road goes on to the end.
TEST(NewPlayerRoad, ARestartMidStepReplaysTheSavedStepsGroup) {
    NewPlayerRoad road;
    road.logIn(false);
    ASSERT_TRUE(road.playUntil([&] { return road.ui().view<BaseUI>("SELECTROLE_VIEW") != nullptr; }));
    ASSERT_TRUE(road.ui().tap("SELECTROLE_VIEW", "img_next"));
    road.enterFromTheNotices();
    road.passesStep(9001001);
    road.pressTheFinger(9002001);
    road.pressTheFinger(9002002);
    ASSERT_TRUE(road.playUntil([&] { return road.current() == 9002004; }));
    EXPECT_GE(road.server.saved, 9002001) << "a step of the campaign group is saved";
    EXPECT_LE(road.server.saved, 9002004);

    road.restart();
    EXPECT_EQ(road.current(), 0);
    road.logIn(true);
    EXPECT_FALSE(road.ui().lastRequest("GUIDE_WAR")) << "a role: no tutorial battle";
    road.enterFromTheNotices();
    ASSERT_TRUE(road.playUntil([&] { return road.current() != 0; }));
    EXPECT_EQ(road.current(), 9002001) << "the group again, from its first step";
    road.playTheCampaignGroup();
    ASSERT_TRUE(road.playUntil([&] { return !road.ui().view<BaseUI>("GUIDE_SKIP_VIEW"); }));
    EXPECT_EQ(road.server.saved, 99999999);
    EXPECT_THAT(verifies(road.ui()),
                ::testing::ElementsAre(9002001, 9002003, 9002005, 9003001, 9003002, 99999999));
}

}  // namespace
}  // namespace qorble
