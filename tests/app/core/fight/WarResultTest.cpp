/*
 * Plays whole battles on the client's real screens over a fake host and checks what follows their
 * end: the result screen, the panel chosen by the fight type, and the tap that closes both.
 * ResultStage.play delivers a battle reply, steps frames until the result screen is open and then
 * empties the event log, so a test sees only what its own taps cause. EndProbe records battle ends
 * and opened pages in one list, which is how tests check their order. ArenaStage builds on this
 * for the card panel, and the last test covers the item strip alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/common/FunctionsSettings.h"
#include "app/common/FunctionsText.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarItemLayer.h"
#include "app/core/fight/WarResult/WarResultArena.h"
#include "app/core/fight/WarResult/WarResultBase.h"
#include "app/core/fight/WarResult/WarResultUltima.h"
#include "app/core/fight/WarResultLayer.h"
#include "app/manager/ViewFactory.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/ConfirmTipView.h"
#include "app/views/common/RichText.h"
#include "platform/Armature.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::Calls;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// The battle's end and the pages that open, in one log.
class EndProbe : public ClientMessage {
    PLATFORM_METHODS(EndProbe)
  public:
    Calls events;
    void onEnd(const Args& args) { events.push_back("end:" + args.at(0).get("fightType").toText()); }
    // Loading pages are left out, so whether one happens to appear does not disturb the order that
    // tests compare.
    void onOpened(const Args& args) {
        if (args.at(0).toText() != "LOADING_VIEW") events.push_back("opened:" + args.at(0).toText());
    }
};
// The listeners are looked up by these names, so they must match the texts passed to
// listenGlobalEvent in ResultStage.
PLATFORM_DEFINE_METHODS(EndProbe, (ClientMessage)) {
    t.add("onEnd", &EndProbe::onEnd);
    t.add("onOpened", &EndProbe::onOpened);
}

Value units() {
    return Value::list({Value::record({{"index", 1},
                                       {"monsterStageConfigId", 50051},
                                       {"hp", 100},
                                       {"maxHp", 100},
                                       {"anger", 0}})});
}

// A battle record of a type, won or lost, with the mode's fields.
Value record(int fightType, int result, int star,
             std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    // Both sides hold one unit at full health and the process list is empty, so there are no
    // attacks to play before the end. In the cases here a result of 1 is a win, 2 a loss and 0 a
    // draw, and losses mostly carry a negative star count.
    Value r = Value::record({{"fightType", fightType},
                             {"attList", units()},
                             {"defList", units()},
                             {"warRecordList", Value::table()},
                             {"ret_result", result},
                             {"ret_star", star}});
    // Set last, so a mode's field replaces a default of the same key.
    for (const auto& [key, value] : fields) r.set(key, value);
    return r;
}

Value reward(int type, int baseId, int count) {
    return Value::record({{"type", type}, {"baseId", baseId}, {"count", count}});
}

// The client with its real screens on the fake host; the campaign's pass list is the
// harness's probe until the campaign lands.
struct ResultStage {
    // Runs after the members below are built, so the harness already exists when the views are
    // registered and the probe starts listening.
    ResultStage() {
        // Opened as it is, without the campaign's request first.
        auto passList = ViewConst::get("FIGHT_PASS_SELECT");
        passList->jsonName.clear();
        passList->netFunc = nullptr;
        // Replaces the class behind the pass list's path with a probe view, whose received data
        // the chapter tests then read.
        ViewFactory::current().registerClass<testsupport::ProbeView>(passList->vpath);
        probe = std::make_shared<EndProbe>();
        probe->listenGlobalEvent("global_war_end", "onEnd");
        probe->listenGlobalEvent("global_view_opened", "onOpened");
    }
    // Plays the fight reply to its result screen.
    void play(std::string_view reply, const Value& battle) {
        // A battle needs some frames to load and finish. The wait is capped at 600 frames, so a
        // battle that gets stuck fails the assertion below with a dump of the tree instead of
        // hanging.
        h.reply(reply, battle);
        // Until the result screen opens: its timers count from there.
        for (int frame = 0; frame < 600 && !h.view<WarResultLayer>("FIGHT_WAR_RESULT"); ++frame)
            h.stepFrames(1);
        ASSERT_TRUE(h.view<WarResultLayer>("FIGHT_WAR_RESULT")) << h.tree();
        // Drops what was logged while the battle and its result screen opened. Tests can then
        // compare the whole log, or its first entry, with what their tap caused.
        probe->events.clear();
    }
    // Opens a page that may ask the server first, answering with an empty reply.
    void openPage(std::string_view id) {
        // Earlier requests are cleared first, so that the last one in the list belongs to this
        // page. If the page opens at once, no reply is sent.
        h.clearRequests();
        if (!h.open<BaseUI>(id) && !h.requests().empty()) h.reply(h.requests().back().id);
        ASSERT_TRUE(h.view<BaseUI>(id)) << h.requestLog();
        h.clearRequests();
    }
    // A tap where no panel widget is.
    void tapScreen() { h.tapAt({320, 900}); }
    // All three must hold: the controller no longer counts a war, and both the fight view and the
    // result screen are gone. A panel left open is not covered and needs its own check.
    bool battleOver() {
        return !WarController::getInstance().isWar() && !h.view<BaseUI>("FIGHT_VIEW") &&
               !h.view<BaseUI>("FIGHT_WAR_RESULT");
    }
    Calls played() {
        Calls sounds;
        for (const auto& line : h.media.audio().log())
            if (line.find("effect.play") != std::string::npos) sounds.push_back(line);
        return sounds;
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 99}})}};
    StandInViews bars = testsupport::standInBars(true);  // the pages' bars not built yet
    std::shared_ptr<EndProbe> probe;
};

// Gives an empty text when the node is missing, is no armature or is hidden, so "" in a case table
// means that no animation can be seen.
std::string animationOf(ResultStage& s, const char* node) {
    auto armature = std::dynamic_pointer_cast<platform::Armature>(s.h.node("FIGHT_WAR_RESULT", node));
    if (!armature || !armature->isVisible()) return "";
    return armature->getAnimation().getCurrentMovementID();
}

// Every case arrives through the same reply name, so the panel has to follow from the record's
// fight type. The star animation depends on result and star together: a win with 0 stars shows
// none, and neither does a loss that carries 3 stars. Type 8 has no panel, which leaves the result
// screen itself on top.
TEST(WarResult, TheScreenShowsTheOutcomeAndOpensThePanelOfTheTypeAboveIt) {
    struct Case {
        int type, result, star;
        const char* light;
        const char* stars;
        const char* sound;
        const char* panel;  // "" for none
        const char* shownNode;
    };
    for (const auto& c : {
             Case{1, 1, 3, "light_win", "jiesuan_wansheng", "victory", "FIGHT_WAR_RESULT_CHAPTER",
                  "Node_warwin"},
             Case{3, 1, 0, "light_win", "", "victory", "FIGHT_WAR_RESULT_VRENA", "Node_win"},
             Case{5, 0, -1, "light_lost", "jiesuan_xibai", "fail", "FIGHT_WAR_RESULT_ENDLESS",
                  "Node_lose"},  // a draw shows the defeat
             Case{7, 2, -3, "light_lost", "jiesuan_wanbai", "fail", "FIGHT_WAR_RESULT_WORK",
                  "Node_lose"},
             Case{2, 1, 2, "light_win", "jiesuan_shengli", "victory", "FIGHT_WAR_RESULT_SOCIETY",
                  "Node_society"},
             Case{8, 1, 1, "light_win", "jiesuan_xiansheng", "victory", "", ""},
             Case{2, 2, 3, "light_lost", "", "fail", "FIGHT_WAR_RESULT_SOCIETY", ""},
         }) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.result));
        ResultStage s;
        s.play("FIGHT_CHAPTER", record(c.type, c.result, c.star));
        EXPECT_EQ(animationOf(s, "ArmatureNode_light"), c.light);
        EXPECT_EQ(animationOf(s, "ArmatureNode_jiesuan"), c.stars);
        EXPECT_THAT(s.played(), ::testing::Contains(::testing::HasSubstr(
                                    std::string("sound/") + c.sound + ".mp3")));
        // The topmost view comes first in this list, so a panel is expected at 0 and the result
        // screen beneath it at 1.
        const Calls top = s.h.onTop();
        if (*c.panel) {
            ASSERT_GE(top.size(), 2u);
            EXPECT_EQ(top[0], c.panel);
            EXPECT_EQ(top[1], "FIGHT_WAR_RESULT");
        } else {
            EXPECT_EQ(top.at(0), "FIGHT_WAR_RESULT");
        }
        if (*c.shownNode) {
            EXPECT_TRUE(s.h.shown(c.panel, c.shownNode));
        }
    }
}

// The three types stand for one known to have no panel, one with a panel and one that is unknown.
// A single tap has to close everything in each case, and the exact log shows that the battle's end
// is announced once and no page opens.
TEST(WarResult, ATapClosesThePanelThenTheScreenAndEndsTheBattle) {
    for (int type : {8, 7, 99}) {
        SCOPED_TRACE(type);
        ResultStage s;
        s.play("FIGHT_CHAPTER", record(type, 1, 3));
        s.tapScreen();
        EXPECT_EQ(s.probe->events, Calls{"end:" + std::to_string(type)});
        EXPECT_TRUE(s.battleOver()) << s.h.tree();
        EXPECT_FALSE(s.h.view<BaseUI>("FIGHT_WAR_RESULT_WORK"));
    }
}

// The result screen must cope with its panel having gone already: the tap goes on to close the
// screen instead of waiting for a panel that is no longer there.
TEST(WarResult, APanelClosedBySomeoneElseIsSkippedAndTheTapCloses) {
    ResultStage s;
    s.play("FIGHT_CHAPTER", record(3, 1, 3));
    s.h.close("FIGHT_WAR_RESULT_VRENA");
    s.tapScreen();
    EXPECT_TRUE(s.battleOver());
}

// The 5000 reward is the prize under the turned card, and the 10 and 20 are what the other two
// cards reveal. Any result but 1 gives a star count of -1.
struct ArenaStage : ResultStage {
    explicit ArenaStage(int result = 1, std::uint64_t seed = 7) {
        // Seeded before the battle starts, so the random card is the same on every run with the
        // same seed.
        platform::Random::shared().seed(seed);
        play("GET_ARENA_FIGHT",
             record(3, result, result == 1 ? 3 : -1,
                    {{"arena_badge", 30},
                     {"arena_exp", 120},
                     {"arena_beforeIndex", 56},
                     {"arena_index", 41},
                     {"arena_baseGoods", Value::list({reward(1, 2, 5000)})},
                     {"arena_goodList", Value::list({reward(1, 3, 10), reward(1, 1, 20)})},
                     {"arena_atkRoleId", 9001},
                     {"arena_atkIndex", 41}}));
    }
    // Null once the panel has closed, so tests also use it to check that the panel is still there.
    std::shared_ptr<WarResultArena> arena() {
        return h.view<WarResultArena>("FIGHT_WAR_RESULT_VRENA");
    }
    // Each card's name text, "" while its item is hidden.
    Calls cards() {
        // Card 1 is at position 0 of the result, hence the minus one wherever a card number is
        // used to look a name up.
        Calls names;
        for (int k = 1; k <= 3; ++k)
            names.push_back(h.shown("FIGHT_WAR_RESULT_VRENA", "Image_jitem" + std::to_string(k))
                                ? h.text("FIGHT_WAR_RESULT_VRENA", "Text_jname" + std::to_string(k))
                                : "");
        return names;
    }
};

TEST(WarResultArena, AWinNeedsTwoTapsTheFirstTurningARandomCard) {
    ArenaStage s;
    EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_VRENA", "Text_jgold"), "30");
    EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_VRENA", "AtlasLabel_rank2"), "41");
    EXPECT_EQ(s.cards(), (Calls{"", "", ""}));
    s.tapScreen();
    ASSERT_TRUE(s.arena()) << "the first tap keeps the screen";
    const auto turned = s.arena()->getTurnedCard();
    ASSERT_TRUE(turned);
    // After 0.3 seconds the turning card is past the point where it stands edge-on, so its face
    // with the prize is already showing.
    s.h.stepSeconds(0.3);
    Calls cards = s.cards();
    EXPECT_THAT(cards[*turned - 1], ::testing::HasSubstr("5000")) << "the prize, edge-on passed";
    // The other two cards turn later than the chosen one. By 0.9 seconds in total their faces are
    // up too.
    s.h.stepSeconds(0.6);
    cards = s.cards();
    // The two others, in card order, show the rewards not won.
    Calls others;
    // If card 2 was turned, this collects cards 1 and 3, which must show 10 and 20 in that order.
    for (int k = 1; k <= 3; ++k)
        if (k != *turned) others.push_back(cards[k - 1]);
    EXPECT_THAT(others[0], ::testing::HasSubstr("10"));
    EXPECT_THAT(others[1], ::testing::HasSubstr("20"));
    // Brings the total to 4.9 seconds, past the 4 seconds after which an untouched panel turns a
    // card by itself. The turned card must stay the same.
    s.h.stepSeconds(4);
    EXPECT_EQ(s.arena()->getTurnedCard(), turned) << "the timer is gone";
    s.tapScreen();
    EXPECT_TRUE(s.battleOver());
    EXPECT_EQ(s.probe->events, Calls{"end:3"});
}

// A turned card shows its face as seen from behind: everything on it must come out unmirrored.
TEST(WarResultArena, EverythingOnATurnedCardReadsTheRightWayRound) {
    ArenaStage s;
    EXPECT_TRUE(s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_jan2"));
    s.h.stepSeconds(1.5);  // the chosen card, then the two others
    for (int k = 1; k <= 3; ++k)
        for (const char* name : {"Image_jitem", "Image_jplty", "Text_jname"}) {
            const std::string node = name + std::to_string(k);
            auto shown = s.h.node("FIGHT_WAR_RESULT_VRENA", node);
            ASSERT_TRUE(shown) << node;
            // The determinant is negative when a node is mirrored: a horizontal flip has a = -1
            // and d = 1, giving -1. A half turn has a = -1 and d = -1, giving +1, so the sign of a
            // is checked as well.
            const auto t = shown->nodeToWorldTransform();
            EXPECT_GT(t.a * t.d - t.b * t.c, 0) << node << " is mirrored";
            EXPECT_GT(t.a, 0) << node << " reads right to left";
        }
}

TEST(WarResultArena, WithoutATapACardTurnsAfterFourSecondsAndOnlyOnce) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        ArenaStage s(1, seed);
        // The two steps bracket the timer: nothing has turned at 3.9 seconds, and a card has
        // turned by 4.1.
        s.h.stepSeconds(3.9);
        EXPECT_FALSE(s.arena()->getTurnedCard());
        s.h.stepSeconds(0.2);
        ASSERT_TRUE(s.arena()->getTurnedCard());
        const int turned = *s.arena()->getTurnedCard();
        seen.insert(turned);
        // A card tapped after the turn turns nothing and never closes the screen.
        const int other = turned % 3 + 1;
        EXPECT_TRUE(s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_jan" + std::to_string(other)));
        ASSERT_TRUE(s.arena());
        EXPECT_EQ(s.arena()->getTurnedCard(), turned);
        EXPECT_TRUE(s.h.view<BaseUI>("FIGHT_WAR_RESULT"));
        // The timer already turned a card, so this tap has nothing left to turn and closes the
        // screen. In the test of two taps the first one came before any card was turned.
        s.tapScreen();
        EXPECT_TRUE(s.battleOver()) << "a turned card lets the first tap close";
    }
    // With fixed seeds the outcome is repeatable, so the 24 runs reach each card on every
    // execution and not just with high probability.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "the random card is one of the three";
}

TEST(WarResultArena, TheChosenCardTurnsAndALostBattleClosesOnTheFirstTap) {
    {
        ArenaStage s;
        EXPECT_TRUE(s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_jan2"));
        EXPECT_EQ(s.arena()->getTurnedCard(), 2);
        EXPECT_TRUE(s.h.view<BaseUI>("FIGHT_WAR_RESULT")) << "a card's tap is the card's";
    }
    {
        // A lost battle shows the other half of the panel and starts no card timer. Waiting 5
        // seconds goes past the 4 that would turn a card after a win, and then one tap is enough
        // to close.
        ArenaStage s(2);
        EXPECT_TRUE(s.h.shown("FIGHT_WAR_RESULT_VRENA", "Node_lose"));
        EXPECT_FALSE(s.h.shown("FIGHT_WAR_RESULT_VRENA", "Node_win"));
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_VRENA", "Text_lexp"), "120");
        s.h.stepSeconds(5);
        EXPECT_FALSE(s.arena()->getTurnedCard()) << "no card on a defeat";
        s.tapScreen();
        EXPECT_TRUE(s.battleOver());
    }
}

TEST(WarResultArena, FightAgainSendsOneRequestUntilItsReply) {
    ArenaStage s;
    s.h.clearRequests();
    ASSERT_TRUE(s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_again"));
    // The pause before the second tap shows that it is the outstanding reply that holds the button
    // back, and not just a short delay between taps.
    s.h.stepSeconds(2.5);
    s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_again");
    ASSERT_EQ(s.h.requests().size(), 1u) << s.h.requestLog();
    EXPECT_EQ(s.h.requests()[0].name, "GET_ARENA_FIGHT");
    EXPECT_EQ(s.h.requests()[0].fields.get("index"), Value(41));
    // An error reply reaches no view, but frees the button.
    s.h.reply("GET_ARENA_FIGHT", Value::record({{"ret_msgId", 1}}), -1);
    EXPECT_TRUE(s.h.view<BaseUI>("FIGHT_WAR_RESULT"));
    s.h.stepSeconds(2.5);
    s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_again");
    EXPECT_EQ(s.h.requests().size(), 2u) << s.h.requestLog();
    // A reply that starts nothing closes the screen and ends the battle.
    s.h.reply("GET_ARENA_FIGHT", Value::record({{"fightType", 3}}), 3);
    EXPECT_TRUE(s.battleOver()) << s.h.tree();
}

TEST(WarResultArena, FightAgainStartsTheNewBattleAfterEndingThisOne) {
    ArenaStage s;
    ASSERT_TRUE(s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_again"));
    s.probe->events.clear();
    // A full record this time, so a new battle can start. The old battle's end must be the first
    // event, and the result screen must be gone before the new fight view opens within the next
    // two frames.
    s.h.reply("GET_ARENA_FIGHT", record(3, 2, -2), 1);
    EXPECT_EQ(s.probe->events.front(), "end:3");
    EXPECT_FALSE(s.h.view<BaseUI>("FIGHT_WAR_RESULT"));
    s.h.stepFrames(2);
    EXPECT_TRUE(s.h.view<BaseUI>("FIGHT_VIEW")) << "the new battle";
}

TEST(WarResultArena, TheComparisonNeedsARoleAndFightAgainARank) {
    ArenaStage s;
    StandInViews others{"LOOKTEAM_VIEW"};
    ASSERT_TRUE(s.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_contrast"));
    s.h.stepFrames(1);
    ASSERT_TRUE(others.last("LOOKTEAM_VIEW"));
    EXPECT_EQ(others.last("LOOKTEAM_VIEW")->data.get("roleId2"), Value(9001));

    // The same win without the arena fields: lacking an opponent's role and a rank, the two
    // buttons must open nothing and send nothing.
    ResultStage bare;
    bare.play("GET_ARENA_FIGHT", record(3, 1, 3));
    bare.h.clearRequests();
    StandInViews none{"LOOKTEAM_VIEW"};
    bare.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_contrast");
    bare.h.tap("FIGHT_WAR_RESULT_VRENA", "Button_again");
    bare.h.stepFrames(1);
    EXPECT_EQ(none.count("LOOKTEAM_VIEW"), 0u);
    EXPECT_TRUE(bare.h.requests().empty());
}

TEST(WarResultBase, ALossButtonEndsTheBattleBeforeItsPageOpens) {
    struct Case {
        const char* button;
        const char* page;
    };
    for (const auto& c : {Case{"Button_lan1", "LUCKYEXTRACT_VIEW"},
                          Case{"Button_lan2", "FORMATION_VIEW"},
                          Case{"Button_lan3", "FORMATION_VIEW"}}) {
        SCOPED_TRACE(c.button);
        ResultStage s;
        StandInViews pages{"LUCKYEXTRACT_VIEW", "FORMATION_VIEW"};
        s.play("FIGHT_CHAPTER", record(1, 2, -2));
        s.h.clearRequests();
        ASSERT_TRUE(s.h.tap("FIGHT_WAR_RESULT_CHAPTER", c.button)) << s.h.tree();
        // Some pages open directly and others wait for the server. An empty reply is sent only
        // when a request is pending and the page is not there yet.
        if (!s.h.requests().empty() && !s.h.view<BaseUI>(c.page))
            s.h.reply(s.h.requests().back().id);  // a page that asks first opens on its reply
        EXPECT_TRUE(s.h.view<BaseUI>(c.page)) << s.h.requestLog() << s.h.tree();

        const Calls& events = s.probe->events;
        const auto page = std::find(events.begin(), events.end(), std::string("opened:") + c.page);
        ASSERT_NE(page, events.end()) << ::testing::PrintToString(events);
        // The log was emptied when the result screen opened, so the first entry is the first
        // effect of the button. The end standing there, with the page's entry found later, proves
        // the order.
        EXPECT_EQ(events.front(), "end:1") << "the battle ends before any page opens";
        EXPECT_FALSE(s.h.view<BaseUI>("FIGHT_VIEW"));
        EXPECT_FALSE(s.h.view<BaseUI>("FIGHT_WAR_RESULT"));
        EXPECT_FALSE(s.h.view<BaseUI>("FIGHT_WAR_RESULT_CHAPTER"));
    }
}

// A campaign battle whose chapter's star award can be claimed and whose next chapter opened.
Value campaignRecord(int awardState, bool nextChapter) {
    return record(1, 1, 3,
                  {{"roleChapter", Value::record({{"baseChapterId", 1001},
                                                  {"awardState", awardState},
                                                  {"passStrList", "1"}})},
                   {"show", nextChapter},
                   {"show2", true},
                   {"show3", true},
                   {"baseGoods", Value::list({reward(1, 2, 700), reward(1, 5, 90), reward(1, 1, 5),
                                              reward(2, 1002, 1)})}});
}

// Gives an empty text when no dialog is open or it has no content, so a comparison with an
// expected question fails cleanly.
std::string question(ResultStage& s) {
    auto dialog = s.h.view<ConfirmTipView>("CONFIRMTIPVIEW");
    return dialog && dialog->getContent() ? dialog->getContent()->getString().value_or("") : "";
}

TEST(WarResultChapter, TheTapHandsTheChapterBackAndAsksBothQuestionsInOrder) {
    ResultStage s;
    // Opened before the battle, because the result hands its chapter data to a pass list that is
    // already open and asks its questions there.
    s.openPage("FIGHT_PASS_SELECT");
    s.play("FIGHT_CHAPTER", campaignRecord(1, true));
    EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_CHAPTER", "Text_wgold"), "700");
    EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_CHAPTER", "Text_wexp"), "90");
    EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_CHAPTER", "Text_wdiamond"), "5");
    EXPECT_TRUE(s.h.shown("FIGHT_WAR_RESULT_CHAPTER", "Image_wt3"));
    auto strip = std::dynamic_pointer_cast<WarItemLayer>(
        s.h.node("FIGHT_WAR_RESULT_CHAPTER", "Node_chapter_item")->getChildren().front());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getShownCount(), 1) << "currencies are counted, not shown as items";
    // Empties the record of view calls, so that the setNetData found below was caused by the tap.
    s.h.take();
    s.tapScreen();
    EXPECT_TRUE(s.battleOver());
    EXPECT_THAT(s.h.take(), ::testing::Contains("FIGHT_PASS_SELECT.setNetData"));
    auto passList = s.h.view("FIGHT_PASS_SELECT");
    EXPECT_EQ(passList->netData.get("hasNewPass"), Value(true));
    EXPECT_EQ(passList->netData.get("baseChapterId"), Value(1001));

    s.h.stepFrames(2);
    EXPECT_EQ(question(s), functions::getString(9000016)) << "the award first";
    s.h.clearRequests();
    // Refusing the award must not cancel the second question. Only the second is confirmed, so the
    // chapter request is sent and the star award request is not.
    ASSERT_TRUE(s.h.tap("CONFIRMTIPVIEW", "Button_cancel"));
    s.h.stepFrames(2);
    EXPECT_EQ(question(s), functions::getString(9000015)) << "whatever the first answer";
    ASSERT_TRUE(s.h.tap("CONFIRMTIPVIEW", "Button_sure"));
    auto sent = s.h.lastRequest("GET_ROLE_CHAPTER_INFO");
    ASSERT_TRUE(sent) << s.h.requestLog();
    EXPECT_FALSE(s.h.lastRequest("GET_CHAPTER_STAR_AWARD"));
}

TEST(WarResultChapter, WithoutThePassListOrAQuestionNothingFollowsTheTap) {
    {
        ResultStage s;
        s.play("FIGHT_CHAPTER", campaignRecord(1, true));
        s.tapScreen();
        s.h.stepFrames(3);
        EXPECT_FALSE(s.h.view<BaseUI>("CONFIRMTIPVIEW")) << "the pass list is closed";
    }
    {
        // Here the pass list is open and still receives the chapter, but awardState 0 and no new
        // chapter leave nothing to ask.
        ResultStage s;
        s.openPage("FIGHT_PASS_SELECT");
        s.play("FIGHT_CHAPTER", campaignRecord(0, false));
        s.tapScreen();
        s.h.stepFrames(3);
        EXPECT_FALSE(s.h.view<BaseUI>("CONFIRMTIPVIEW"));
        EXPECT_EQ(s.h.view("FIGHT_PASS_SELECT")->netData.get("awardState"), Value(0));
    }
    {
        ResultStage s;
        // A loss without goods shows 0 for the gold instead of an empty text, and the winning half
        // of the panel stays hidden.
        s.play("FIGHT_CHAPTER", record(1, 2, -1));
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_CHAPTER", "Text_lgold"), "0");
        EXPECT_FALSE(s.h.shown("FIGHT_WAR_RESULT_CHAPTER", "Node_warwin"));
    }
}

TEST(WarResultEndless, TheInspirePageOpensUnlessAWonBattleIsToldNotToday) {
    struct Case {
        int result;
        bool notToday;
        bool opens;
    };
    for (const auto& c : {Case{1, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        SCOPED_TRACE(std::to_string(c.result) + (c.notToday ? " not today" : ""));
        ResultStage s;
        StandInViews pages{"INSPIRE_VIEW"};
        // The answer is stored with the current time, so it counts as given today. It holds the
        // page back after a win only: the last case has it set, but a lost battle opens the page
        // all the same.
        functions::setUserLocalInfo("totayTips", c.notToday ? "1" : "0");
        functions::setUserLocalInfo("totayTipsLocalTime", platform::Clock::nowSeconds());
        s.play("ABYSS_FIGHT", record(5, c.result, c.result == 1 ? 3 : -1,
                                     {{"addNerve", 4}, {"nerve", 12}}));
        // A win and a loss fill different text nodes, so the name is chosen by the result. The 4
        // is the addNerve of the record.
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_ENDLESS", c.result == 1 ? "Text_wgold" : "Text_lgold"),
                  "4");
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_ENDLESS", c.result == 1 ? "Text_wexp" : "Text_lexp"),
                  "0")
            << "absent stars show 0";
        s.tapScreen();
        EXPECT_TRUE(s.battleOver());
        EXPECT_EQ(pages.count("INSPIRE_VIEW"), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(pages.last("INSPIRE_VIEW")->data.get("nerve"), Value(12));
        }
    }
}

TEST(WarResultkuafu, TheStreakTextsNeedMoreThanFiveWinsAndTheSecondNoTopGrade) {
    struct Case {
        Value continueWin;
        bool top;
        std::string tips1, tips2;
    };
    // Expected texts are built from the string table, so the test does not depend on their
    // wording. A streak of 6 fills the first text, and the continueWinAdd of 3 fills the second.
    const auto tips = [](int id, int n) { return functions::formatPrintf(BaseUI::getString(id), {n}); };
    // Five wins are not enough and six are. The text full of format signs must show nothing, as it
    // is no number and must not reach the formatting.
    for (const auto& c : {Case{5, false, "", ""}, Case{6, false, tips(2000101, 6), tips(2000102, 3)},
                          Case{6, true, tips(2000101, 6), ""},
                          Case{"%s%s%n", false, "", ""}}) {
        SCOPED_TRACE(c.continueWin.toText());
        ResultStage s;
        // The real page: its home reply grades the player, a waiting match push fills the record.
        s.openPage("CROSSSERVER_VIEW");
        // Level 21 puts the player in the top grade and level 7 does not. The top grade also hides
        // Image_wt1.
        s.h.reply("CROSS_HOME", Value::record({{"maxPkCount", 5},
                                               {"record", Value::record({{"level", c.top ? 21 : 7},
                                                                         {"winPoint", 10}})}}));
        s.h.push("CROSS_BATTLEPUSH", Value::record({{"matchWait", true},
                                                    {"addPoint", 25},
                                                    {"addSoul", 7},
                                                    {"continueWin", c.continueWin},
                                                    {"continueWinAdd", 3}}));
        // Forgets the requests made so far, so that the CROSS_HOME found after the tap is a new
        // one sent to refresh the page.
        s.h.clearRequests();
        s.play("CROSS_VIDEO", record(11, 1, 3));
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_KAUFU", "Text_wgold"), "+25");
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_KAUFU", "Text_wexp"), "+7");
        EXPECT_EQ(s.h.shown("FIGHT_WAR_RESULT_KAUFU", "Image_wt1"), !c.top);
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_KAUFU", "Text_tips1"), c.tips1);
        EXPECT_EQ(s.h.text("FIGHT_WAR_RESULT_KAUFU", "Text_tips2"), c.tips2);
        s.tapScreen();
        EXPECT_TRUE(s.h.lastRequest("CROSS_HOME")) << s.h.requestLog();
    }
    ResultStage s;  // no cross-server page: nothing shows, the tap only closes
    s.play("CROSS_VIDEO", record(11, 1, 3));
    EXPECT_FALSE(s.h.shown("FIGHT_WAR_RESULT_KAUFU", "Node_warwin"));
    s.tapScreen();
    EXPECT_TRUE(s.battleOver());
}

TEST(WarResultPanels, EachFillsItselfFromTheRecordOrItsRow) {
    struct Case {
        int type, result;
        std::vector<std::pair<platform::Key, Value>> fields;
        const char* panel;
        std::vector<std::pair<const char*, std::string>> texts;
        std::vector<std::pair<const char*, bool>> shown;
        int items;  // the strip's count; -1 for no strip
    };
    const std::string streak = functions::formatPrintf(BaseUI::getString(3000074), {8});
    // Large numbers are shortened to one decimal: 123456 is shown as 12.3万 (units of 10000) and
    // 250000000 as 2.5亿 (units of 100 million). The type 7 battle with num 987654 has no strip
    // although it was won, while num 2 gives three items. The type 4 win gets four items with no
    // extra fields in its record.
    for (const auto& c : std::vector<Case>{
             {10, 1, {{"addType", 1}, {"addValue", 66}}, "FIGHT_WAR_RESULT_PLUNDER",
              {{"Text_wexp", "66"}}, {{"Image_icon2", true}, {"Image_icon1", false}, {"Node_lose", false}}, -1},
             {10, 1, {{"addType", 3}}, "FIGHT_WAR_RESULT_PLUNDER", {}, {{"Image_icon3", true}, {"Image_icon2", false}}, -1},
             {2, 1, {{"addContribution", 40}, {"hurt", 123456}}, "FIGHT_WAR_RESULT_SOCIETY",
              {{"Text_contribute2", "40"}, {"Text_hurt1", "12.3万"}}, {{"Text_stips2", false}}, -1},
             {12, 1, {{"damage", 250000000}, {"coin_num", 10}, {"badage", 3}}, "FIGHT_WAR_RESULT_WORLDBOSS",
              {{"Text_harm", "2.5亿"}}, {{"Node_win", true}}, 2},
             {12, 2, {{"damage", 5}}, "FIGHT_WAR_RESULT_WORLDBOSS", {}, {{"Node_win", false}}, -1},
             {6, 1, {{"objContinueWin", 8}, {"coin", 100}}, "FIGHT_WAR_RESULT_ULTIMA",
              {{"Text_wgold", "100"}, {"Text_wexp", ""}}, {{"Node_win", true}}, -1},
             {7, 1, {{"num", 2}}, "FIGHT_WAR_RESULT_WORK", {}, {{"Node_win", true}}, 3},
             {7, 1, {{"num", 987654}}, "FIGHT_WAR_RESULT_WORK", {}, {{"Node_win", true}}, -1},
             {4, 1, {}, "FIGHT_WAR_RESULT_NEWLAND", {}, {{"Node_win", true}}, 4},
             {4, 2, {}, "FIGHT_WAR_RESULT_NEWLAND", {}, {{"Node_lose", true}, {"Node_win", false}}, -1},
         }) {
        SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.result));
        ResultStage s;
        Value battle = record(c.type, c.result, c.result == 1 ? 3 : -1);
        for (const auto& [key, value] : c.fields) battle.set(key, value);
        s.play("FIGHT_CHAPTER", battle);
        for (const auto& [name, text] : c.texts) EXPECT_EQ(s.h.text(c.panel, name), text) << name;
        for (const auto& [name, shown] : c.shown) EXPECT_EQ(s.h.shown(c.panel, name), shown) << name;
        auto holder = s.h.node(c.panel, "Node_chapter_item");
        // The holder may be missing or empty, and both count as no strip. This has to be settled
        // before its first child is used.
        const int items =
            holder && !holder->getChildren().empty()
                ? std::dynamic_pointer_cast<WarItemLayer>(holder->getChildren().front())->getShownCount()
                : -1;
        EXPECT_EQ(items, c.items);
        s.tapScreen();
        EXPECT_TRUE(s.battleOver());
    }
}

// The streak comes from the server and goes into a format string. A text with format signs and
// markup, or a missing value, must therefore appear as 0, and only a real number as itself.
TEST(WarResultUltima, TheStreakEntersItsTextAsANumberOnly) {
    for (const Value& streak : {Value(8), Value("%s%n<b>"), Value()}) {
        SCOPED_TRACE(streak.toText());
        ResultStage s;
        s.play("FIGHT_CHAPTER", record(6, 1, 3, {{"objContinueWin", streak}}));
        auto panel = s.h.view<WarResultUltima>("FIGHT_WAR_RESULT_ULTIMA");
        ASSERT_TRUE(panel && panel->getTips());
        EXPECT_EQ(panel->getTips()->getString().value_or(""),
                  functions::formatPrintf(BaseUI::getString(3000074), {streak.isNumber() ? 8 : 0}));
    }
}

TEST(WarItemLayer, ShowsUpToFourEntriesCentredAndHidesWhenEmpty) {
    ViewHarness h{ViewHarness::Fixture{}};
    struct Case {
        Value list;
        int shown;
        bool visible;
    };
    // The entries come in three shapes, a text joined by &, a list of three and a record, and the
    // strip has to read each. There are five, so the last one is dropped.
    const Value five = Value::list({"2&1002&1", Value::list({2, 1003, 2}), reward(1, 2, 3),
                                    reward(1, 5, 4), reward(1, 1, 5)});
    for (const auto& c : {Case{five, 4, true}, Case{Value::list({reward(1, 2, 9)}), 1, true},
                          Case{Value::table(), 0, false}, Case{Value(), 0, false}}) {
        // Built directly from its list, without a battle or panel around it. An empty list and a
        // nil one must both give a hidden strip with a count of 0.
        auto strip = BaseUI::create<WarItemLayer>(ViewConst::ITEM_LAYER(), c.list);
        EXPECT_EQ(strip->getShownCount(), c.shown);
        EXPECT_EQ(strip->isVisible(), c.visible);
        if (c.shown == 0) continue;
        // The shown frames' centres are spread evenly about the parent's origin.
        float sum = 0;
        // A frame's place is relative to the strip, so the strip's own offset is added. If the row
        // is centred the average of the centres is 0, within half a unit for rounding.
        for (int i = 1; i <= c.shown; ++i) {
            auto frame = strip->ui("Image_di" + std::to_string(i));
            EXPECT_TRUE(frame->isVisible());
            sum += strip->getPositionX() + frame->getPositionX();
        }
        EXPECT_NEAR(sum / c.shown, 0, 0.5);
        // Frames beyond the count must be hidden: with one entry, frames 2 to 4 are checked, and
        // with four there are none left to check.
        for (int i = c.shown + 1; i <= 4; ++i)
            EXPECT_FALSE(strip->ui("Image_di" + std::to_string(i))->isVisible());
    }
}

}  // namespace
}  // namespace qorble
