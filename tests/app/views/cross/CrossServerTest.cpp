/*
 * Tests the ladder's home page along the whole round of a match: the home reply fills it, the
 * match button sends a request or offers a purchase, the match push brings the opponent and the
 * battle, and closing the result panel asks for the home again. Grade, challenge count and
 * countdown come from the home reply together with the grade and config tables. The result record
 * that getResultData() returns is begun by the home and added to by the push, and the panel after
 * the battle reads it. Player carries the server id and the grades on to other pages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/views/cross/CrossAchieveView.h"
#include "app/views/cross/CrossChipView.h"
#include "app/views/cross/CrossRankView.h"
#include "app/views/cross/CrossServerView.h"
#include "app/views/cross/CrossWorshipView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"
#include "support/CaseName.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// The server number must agree with the text "12" that home() sends as serverid.
constexpr int kMyServer = 12, kMyRole = 70001;

// The ladder's grades as the game ships them: name, promotion series, promotion points, diamonds.
Value grades() {
    struct Grade {
        const char* name;
        int games, promoted, award;
    };
    const Grade rows[] = {{"白银5", 3, 50, 50},    {"白银4", 3, 50, 55},    {"白银3", 3, 50, 60},
                          {"白银2", 3, 50, 65},    {"白银1", 5, 50, 70},    {"黄金5", 3, 100, 95},
                          {"黄金4", 3, 100, 100},  {"黄金3", 3, 100, 105},  {"黄金2", 3, 100, 110},
                          {"黄金1", 5, 100, 115},  {"铂金5", 3, 100, 150},  {"铂金4", 3, 100, 155},
                          {"铂金3", 3, 100, 160},  {"铂金2", 3, 100, 165},  {"铂金1", 5, 100, 170},
                          {"钻石5", 3, 100, 205},  {"钻石4", 3, 100, 210},  {"钻石3", 3, 100, 215},
                          {"钻石2", 3, 100, 220},  {"钻石1", 5, 100, 225},  {"超凡大师", 0, 0, 265},
                          {"最强王者", 0, 0, 300}};
    Value table = Value::table();
    int id = 0;
    for (const auto& g : rows) {
        // The id is the position in the list, starting at 1, because level 0 stands for placement
        // and has no row. The seventh entry, 黄金4, is grade 7, and the last two are 21 and 22. An
        // entry put in the middle would shift every grade after it and the numbers the tests use.
        ++id;
        table.set(std::to_string(id), Value::record({{"id", id},
                                                     {"gradeName", g.name},
                                                     {"games", g.games},
                                                     {"promotedWinPoint", g.promoted},
                                                     {"awardMoney", g.award}}));
    }
    return table;
}

// Game configuration: the open level, and the restore cycle and worship reward when given.
Value gameConfig(std::optional<double> cycleMinutes, std::optional<double> reward = std::nullopt) {
    Value table = Value::table();
    auto row = [&](int id, double value) {
        table.set(std::to_string(id), Value::record({{"id", id}, {"value", value}}));
    };
    // The open level. The default profile has level 40 and gets in; the low-level fixture at the
    // end has 34 and doesn't.
    row(925, 35);
    // An empty optional writes no row, while 0 writes a row holding 0. The page must cope with
    // both, so the two stay distinct here.
    if (cycleMinutes) row(1607, *cycleMinutes);
    if (reward) row(1606, *reward);
    return table;
}

// The defaults suit most tests: a restore cycle of 30 minutes, no reward row, and a level above
// the open level.
ViewHarness::Fixture fixture(std::optional<double> cycle = 30, std::optional<double> reward = std::nullopt,
                             int sex = 1) {
    return ViewHarness::Fixture{
        .profile = Value::record({{"id", kMyRole}, {"name", "Ann"}, {"level", 40}, {"soul", 880}, {"sex", sex}}),
        .tables = {{"HostBattleConfig", grades()}, {"GameConfig", gameConfig(cycle, reward)}}};
}

// A home reply. played lists the games of the running series, 1 for a win and 0 for a loss;
// coolTime is the time in seconds until the challenges are full again. The previous grade is 9 in
// every reply, and the purchase fields 50, 5, 1 and 3 reappear in the confirm text.
Value home(int level, int winPoint, std::vector<int> played = {}, int pkCount = 3, int coolTime = 0) {
    std::vector<Value> games(played.begin(), played.end());
    return Value::record({{"serverid", "12"},
                          {"season", 4},
                          {"name", "Ann"},
                          {"fight", 15000},
                          {"maxPkCount", 5},
                          {"pkCountCoolTime", coolTime},
                          {"needMoney", 50},
                          {"addTimes", 5},
                          {"boughtTimes", 1},
                          {"canBuyTimes", 3},
                          {"record", Value::record({{"level", level},
                                                    {"preLevel", 9},
                                                    {"winPoint", winPoint},
                                                    {"winPercent", 62},
                                                    {"pkCount", pkCount},
                                                    {"upStrList", rows::toList(games)}})}});
}

class CrossServerTest : public ::testing::Test {
  protected:
    explicit CrossServerTest(ViewHarness::Fixture f = fixture()) : h{std::move(f)} {}

    // The home, answered with the reply.
    std::shared_ptr<CrossServerView> openHome(const Value& reply) {
        // The log is cleared after the opening request has been checked, so a test sees only
        // requests it caused itself. The helper returns a value, which rules out the ASSERT_
        // macros, as they need a void function; a failed opening is therefore only recorded and
        // the empty pointer handed back.
        auto page = h.open<CrossServerView>("CROSSSERVER_VIEW");
        EXPECT_TRUE(page) << h.tree();
        EXPECT_TRUE(h.lastRequest("CROSS_HOME")) << h.requestLog();
        h.clearRequests();
        h.reply("CROSS_HOME", reply);
        return page;
    }
    std::string text(std::string_view node) { return h.text("CROSSSERVER_VIEW", node); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    // These screens are replaced by recorders. The confirm box in particular never runs its own
    // buttons: tests take the handler from its data and call it.
    StandInViews others{"CONFIRMTIPVIEW", "CROSSSBATTLE_VIEW", "RULEINFO_VIEW", "LOOKTEAM_VIEW"};
};

TEST_F(CrossServerTest, TheGradeDecidesTitleSeriesProgressRewardAndWhatTheMatchButtonChecks) {
    // A null series means the series panel must be hidden, and marks is then not looked at.
    struct Case {
        const char* what;
        int level, winPoint;
        std::vector<int> played;
        const char *title, *series, *marks, *progress, *diamonds;
        bool isShow, fullLevel;
        // Holds either a request name or a view name: the match is asked for directly, or the
        // purchase box opens.
        const char* emptyMatchSends;  // with no challenge left
    };
    // Placement has 5 games, so one win and one loss give two marks and three dashes. Grade 7
    // needs 100 points: at 100 its series of 3 starts, at 99 it still shows "99/100". Grades 21
    // and 22 have a threshold of 0, which means no promotion, so 340 points stand alone and start
    // no series. The diamonds are the current grade's award, and 0 in placement.
    const Case cases[] = {
        {"placement", 0, 0, {1, 0}, "定位赛", "定位赛", "√×---", "2/5", "0", false, false, "CROSS_MATCH"},
        {"promotion at the threshold", 7, 100, {1}, "晋级赛", "晋级赛", "√--", "1/3", "100", false, false,
         "CROSS_MATCH"},
        {"normal grade", 7, 99, {}, "黄金4", nullptr, nullptr, "99/100", "100", true, false, "CONFIRMTIPVIEW"},
        {"first top grade", 21, 340, {}, "超凡大师", nullptr, nullptr, "340", "265", true, true, "CONFIRMTIPVIEW"},
        {"last top grade", 22, 0, {}, "最强王者", nullptr, nullptr, "0", "300", true, true, "CONFIRMTIPVIEW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is 0 in every case. A series match goes ahead regardless, while any other
        // match leads to the purchase box.
        auto page = openHome(home(c.level, c.winPoint, c.played, 0));
        ASSERT_TRUE(page);
        EXPECT_EQ(text("Text_grade"), c.title);
        EXPECT_EQ(h.shown("CROSSSERVER_VIEW", "Panel_series"), c.series != nullptr);
        if (c.series) {
            EXPECT_EQ(text("Text_seriesLabel"), c.series);
            EXPECT_EQ(text("Text_marks"), c.marks);
        }
        EXPECT_EQ(text("Text_progress"), c.progress);
        EXPECT_EQ(text("Text_diamond"), c.diamonds);
        const Value result = page->getResultData();
        // isShow is false exactly in the series cases, where no points are at stake; the result
        // panel later uses it to hide its points.
        EXPECT_EQ(result.get("isShow"), Value(c.isShow));
        // Read through truthy(), so an absent field passes as false.
        EXPECT_EQ(result.get("fullLevel").truthy(), c.fullLevel);
        // The home leaves both grades in Player, where the match record page picks them up for its
        // header.
        EXPECT_EQ(Player::getDanLevel(), Value(c.level));
        EXPECT_EQ(Player::getPreDanLevel(), Value(9));

        // The recorder keeps its entries from case to case, so without this the count below would
        // include the previous case.
        others.clear();
        ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", "btn_match"));
        EXPECT_EQ(h.lastRequest("CROSS_MATCH").has_value(), std::string(c.emptyMatchSends) == "CROSS_MATCH")
            << h.requestLog();
        EXPECT_EQ(others.count("CONFIRMTIPVIEW"), std::string(c.emptyMatchSends) == "CONFIRMTIPVIEW" ? 1u : 0u);
        // The box is closed before the page it was opened from, so the next case starts with
        // neither on screen.
        h.close("CONFIRMTIPVIEW");
        h.close("CROSSSERVER_VIEW");
        h.clearRequests();
    }
}

TEST_F(CrossServerTest, TheHomeShowsThePlayerAndAnUnknownOpponentAndKeepsTheServerId) {
    openHome(home(7, 40));
    // The reply sends the id as text; compared as a number it must be 12.
    EXPECT_EQ(Player::getServerScope().toNumber(), kMyServer);
    EXPECT_EQ(text("Text_myServer"), "s12.");
    EXPECT_EQ(text("Text_myName"), "Ann");
    // From ten thousand on the fight value is shortened to units of 万: 15000 becomes 1.5万.
    EXPECT_EQ(text("Text_myFight"), "1.5万");
    EXPECT_EQ(text("Text_season"), "4");
    EXPECT_EQ(text("Text_soul"), "880");
    EXPECT_EQ(text("Text_winPercent"), "62%");
    EXPECT_EQ(text("Text_pkCount"), "3/5");
    // Until a match push arrives the opponent is all question marks, with a shadow in place of the
    // figure.
    for (const char* node : {"Text_targetName", "Text_targetFight", "Text_targetGrade"}) EXPECT_EQ(text(node), "???");
    EXPECT_EQ(text("Text_targetServer"), "???.");
    EXPECT_FALSE(h.shown("CROSSSERVER_VIEW", "Image_targetFigure"));
    EXPECT_TRUE(h.shown("CROSSSERVER_VIEW", "Image_targetShadow"));

    // The cache and the push both carry 990, so the check holds whichever of them the page reads.
    Player::setSoul(Value(990));
    h.push("PUSH_ROLEINFO_CHANGE", Value::record({{"soul", 990}}));
    EXPECT_EQ(text("Text_soul"), "990");
}

TEST_F(CrossServerTest, BuyingChallengesConfirmsThePriceThenAsksForTheHomeAgain) {
    // Grade 7 with 40 points is outside any series, so with no challenge left the button offers a
    // purchase.
    openHome(home(7, 40, {}, 0));
    ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", "btn_match"));
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    // The numbers come from the home reply in this order: price 50, 5 challenges added, 1 purchase
    // made, 3 allowed.
    EXPECT_EQ(confirm->data.get("content").toText(), functions::getString(2000119, 50, 5, 1, 3));
    EXPECT_FALSE(h.lastRequest("CROSS_BUYNUM"));
    h.close("CONFIRMTIPVIEW");
    // The handler still works after the box is closed, since the recorded data outlives the view.
    // Only this call may send the purchase; opening the box must not.
    confirm->data.get("sureFunc").call({});
    ASSERT_TRUE(h.lastRequest("CROSS_BUYNUM")) << h.requestLog();
    // Confirming buys challenges but doesn't start a match by itself; the player has to tap again.
    EXPECT_FALSE(h.lastRequest("CROSS_MATCH"));
    h.reply("CROSS_BUYNUM", Value::table(), 0);  // whatever its flag
    EXPECT_TRUE(h.lastRequest("CROSS_HOME")) << h.requestLog();
}

// With no good reply the page knows no challenge count, and that must not be mistaken for a count
// of 0: the button asks for a match and offers no purchase.
TEST_F(CrossServerTest, BeforeTheFirstReplyTheMatchButtonMatches) {
    h.open<CrossServerView>("CROSSSERVER_VIEW");
    h.reply("CROSS_HOME", Value::record({{"ret_msg", "busy"}}), -1);  // shown by the error road only
    ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", "btn_match")) << h.tree();
    EXPECT_TRUE(h.lastRequest("CROSS_MATCH")) << h.requestLog();
    EXPECT_EQ(others.count("CONFIRMTIPVIEW"), 0u);
}

TEST_F(CrossServerTest, TheRestoreCountdownWaitsTheRestOfACycleThenWholeHalfHours) {
    // 45 minutes are left and a cycle lasts 30, so the first wait is the remainder, 2700 % 1800 =
    // 900 seconds, shown as 15:00.
    auto page = openHome(home(7, 40, {}, 3, 45 * 60));
    EXPECT_EQ(text("Text_pkCount"), "3/5(15:00)");
    h.stepSeconds(1);
    EXPECT_EQ(text("Text_pkCount"), "3/5(14:59)");
    // With the second before, 900 seconds have passed: the count goes from 3 to 4 and a full cycle
    // of 30:00 starts.
    h.stepSeconds(899);
    EXPECT_EQ(text("Text_pkCount"), "4/5(30:00)");
    h.stepSeconds(1799);
    EXPECT_EQ(text("Text_pkCount"), "4/5(00:01)");
    // The fifth challenge reaches the maximum, so the time disappears from the text and the
    // countdown ends by itself.
    h.stepSeconds(1);
    EXPECT_EQ(text("Text_pkCount"), "5/5");
    EXPECT_FALSE(page->countdownRunning());
    // Further time must not push the count past 5.
    h.stepSeconds(5);
    EXPECT_EQ(text("Text_pkCount"), "5/5");

    // The countdown is only the text: the button still holds the reply's count.
    h.reply("CROSS_HOME", home(7, 40, {}, 0, 60 * 60));  // a whole cycle: the first wait is 0
    EXPECT_EQ(text("Text_pkCount"), "0/5(00:00)");
    // 3600 % 1800 is 0, so the first challenge comes back on the very next second, followed by a
    // full cycle.
    h.stepSeconds(1);
    EXPECT_EQ(text("Text_pkCount"), "1/5(30:00)");
    // The text now says 1/5 but the last reply said 0, so the purchase box opens and no match is
    // asked for.
    ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", "btn_match"));
    EXPECT_EQ(others.count("CONFIRMTIPVIEW"), 1u);
    EXPECT_FALSE(h.lastRequest("CROSS_MATCH"));
    h.close("CONFIRMTIPVIEW");

    // A purchase filled the challenges: the new reply stops the countdown.
    h.reply("CROSS_HOME", home(7, 40, {}, 5, 0));
    EXPECT_EQ(text("Text_pkCount"), "5/5");
    EXPECT_FALSE(page->countdownRunning());
    h.stepSeconds(2);
    EXPECT_EQ(text("Text_pkCount"), "5/5");

    h.reply("CROSS_HOME", home(7, 40, {}, 5, 600));  // full while the server still counts
    EXPECT_EQ(text("Text_pkCount"), "5/5");
    EXPECT_FALSE(page->countdownRunning());
}

// Runs the home with a config whose restore cycle is the parameter.
class CrossServerCycleTest : public CrossServerTest,
                             public ::testing::WithParamInterface<std::optional<double>> {
  protected:
    // GetParam() can be used in the constructor because gtest sets the parameter before it creates
    // the fixture.
    CrossServerCycleTest() : CrossServerTest(fixture(GetParam())) {}
};

TEST_P(CrossServerCycleTest, AMissingOrZeroCycleShowsTheCountWithoutACountdown) {
    // The same reply gives "3/5(15:00)" with a cycle of 30 minutes. Without a usable cycle there
    // is no remainder to work out, so the bare count stays and no timer runs.
    auto page = openHome(home(7, 40, {}, 3, 45 * 60));
    ASSERT_TRUE(page);
    EXPECT_EQ(text("Text_pkCount"), "3/5");
    EXPECT_FALSE(page->countdownRunning());
    h.stepSeconds(2);
    EXPECT_EQ(text("Text_pkCount"), "3/5");
}
// The two values differ in the config: the empty one leaves out row 1607, the other writes it with
// 0.
INSTANTIATE_TEST_SUITE_P(MissingOrZero, CrossServerCycleTest,
                         ::testing::Values(std::optional<double>(), std::optional<double>(0)),
    [](const ::testing::TestParamInfo<std::optional<double>>& info) {
        // The condition asks whether a value is present, not whether it differs from 0, so the
        // optional holding 0 is named "Zero".
        const auto& c = info.param;
        return testsupport::caseName(c ? "Zero" : "Missing");
    });

TEST_F(CrossServerTest, TheMatchPushFillsTheOpponentAndTheResultUntilTheNextHome) {
    auto page = openHome(home(7, 40));
    // desPoint and continueWinAdd are left out on purpose of the checks below, where the result
    // must hold 0 for them.
    Value push = Value::record({{"targetServerId", 31},
                                {"targetRoleName", "<b>%s%d</b>"},
                                {"targetFight", 123456},
                                {"targetLevel", 0},
                                {"targetIcon", 1},
                                {"addPoint", 25},
                                {"addSoul", 12},
                                {"continueWin", 6}});
    h.push("CROSS_BATTLEPUSH", push);
    EXPECT_EQ(text("Text_targetServer"), "s31.");
    EXPECT_EQ(text("Text_targetName"), "<b>%s%d</b>");
    // 123456 is 12.3456 units of 万 and shows one decimal.
    EXPECT_EQ(text("Text_targetFight"), "12.3万");
    EXPECT_EQ(text("Text_targetGrade"), "白银1") << "an opponent in placement shows grade 5";
    EXPECT_TRUE(h.shown("CROSSSERVER_VIEW", "Image_targetFigure"));
    EXPECT_FALSE(h.shown("CROSSSERVER_VIEW", "Image_targetShadow"));
    EXPECT_EQ(h.picture("CROSSSERVER_VIEW", "Image_targetFigure"), "ui/resource/bg/bg_jjc_boy.png");
    const Value result = page->getResultData();
    // isShow came with the home reply and isn't in the push, so the push adds to the existing
    // record and doesn't replace it.
    EXPECT_EQ(result.get("isShow"), Value(true));
    EXPECT_EQ(result.get("addPoint"), Value(25));
    EXPECT_EQ(result.get("desPoint"), Value(0));
    EXPECT_EQ(result.get("continueWinAdd"), Value(0));
    EXPECT_EQ(result.get("continueWin"), Value(6));

    // A grade without a row leaves the grade text; an absent server reads as 0; not 1 is a girl.
    h.push("CROSS_BATTLEPUSH", Value::record({{"targetLevel", 40}, {"targetIcon", 2}}));
    EXPECT_EQ(text("Text_targetGrade"), "白银1");
    EXPECT_EQ(text("Text_targetServer"), "s0.");
    EXPECT_EQ(text("Text_targetFight"), "0");
    EXPECT_EQ(h.picture("CROSSSERVER_VIEW", "Image_targetFigure"), "ui/resource/bg/bg_jjc_girl.png");

    // The next home resets both sides of the push: the opponent is unknown again and the added
    // points are gone from the result.
    h.reply("CROSS_HOME", home(7, 40));
    EXPECT_EQ(text("Text_targetName"), "???");
    EXPECT_TRUE(page->getResultData().get("addPoint").isNil());
}

// A ranked battle as the match push brings it: the record and the match's fields.
Value matchPush(int result) {
    // One unit for either side is enough for a battle; the lambda is called once per list.
    auto units = [] {
        return Value::list({Value::record(
            {{"index", 1}, {"monsterStageConfigId", 50051}, {"hp", 100}, {"maxHp", 100}, {"anger", 0}})});
    };
    // Gain and loss are both filled whatever the result, so the panel has to choose by result: 25
    // for a win, 14 for a loss.
    return Value::record({{"fightType", 11}, {"attList", units()}, {"defList", units()},
                          {"warRecordList", Value::table()}, {"ret_result", result}, {"ret_star", 3},
                          {"targetServerId", 31}, {"targetRoleName", "Bo"}, {"targetLevel", 21},
                          {"addPoint", 25}, {"desPoint", 14}, {"addSoul", 12}, {"continueWin", 7},
                          {"continueWinAdd", 4}});
}

TEST_F(CrossServerTest, AMatchWaitsThreeSecondsPlaysAndItsPanelReadsTheHomesRecord) {
    struct Case {
        int level, result;
        const char *block, *points;  // no points: the block stays hidden
    };
    // The push is the same for a win in grade 7 and one in placement. Only the home's level
    // differs, so the hidden points must come from the record the home started.
    for (const auto& c : {Case{7, 1, "Node_warwin", "+25"}, Case{7, 0, "Node_lose", "-14"},
                          Case{0, 1, "Node_warwin", nullptr}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.result));
        openHome(home(c.level, 40));
        h.push("CROSS_BATTLEPUSH", matchPush(c.result));
        EXPECT_TRUE(h.view<BaseUI>("CROSSLOADING_VIEW")) << h.tree();
        EXPECT_EQ(text("Text_targetGrade"), "超凡大师");
        // 2.9 and then 3.1 seconds in total enclose the three-second wait.
        h.stepSeconds(2.9);
        EXPECT_TRUE(h.view<BaseUI>("CROSSLOADING_VIEW"));
        h.stepSeconds(0.2);
        EXPECT_FALSE(h.view<BaseUI>("CROSSLOADING_VIEW"));
        // The battle plays frame by frame and ends at no fixed time, so the loop stops at the
        // result panel and gives up after 900 frames.
        for (int frame = 0; frame < 900 && !h.view<BaseUI>("FIGHT_WAR_RESULT_KAUFU"); ++frame) h.stepFrames(1);
        ASSERT_TRUE(h.view<BaseUI>("FIGHT_WAR_RESULT_KAUFU")) << h.tree();
        // Gives the panel a second before its texts and blocks are read.
        h.stepSeconds(1);
        EXPECT_EQ(h.shown("FIGHT_WAR_RESULT_KAUFU", c.block), c.points != nullptr) << "placement shows no points";
        if (c.points) {
            // Win and loss use different labels. The 25 stands alone, without the 4 of
            // continueWinAdd, and the 12 for soul appears after a loss too.
            EXPECT_EQ(h.text("FIGHT_WAR_RESULT_KAUFU", c.result ? "Text_wgold" : "Text_lgold"), c.points);
            EXPECT_EQ(h.text("FIGHT_WAR_RESULT_KAUFU", c.result ? "Text_wexp" : "Text_lexp"), "+12");
        }

        // Clears the requests made so far, so the CROSS_HOME found below must belong to closing
        // the panel.
        h.clearRequests();
        // A tap may be needed more than once, with half a second between tries; five is the limit
        // so a stuck panel fails the test and doesn't hang it.
        for (int tap = 0; tap < 5 && h.view<BaseUI>("FIGHT_WAR_RESULT_KAUFU"); ++tap) {
            h.tapAt({320, 900});
            h.stepSeconds(0.5);
        }
        EXPECT_TRUE(h.lastRequest("CROSS_HOME")) << h.requestLog();
        h.reply("CROSS_HOME", home(7, 40));
        EXPECT_EQ(text("Text_targetName"), "???");
        // The next case opens its own home with another level, so this one has to go first.
        h.close("CROSSSERVER_VIEW");
    }
}

TEST_F(CrossServerTest, AWaitingPushPlaysNothing) {
    openHome(home(7, 40));
    Value push = matchPush(1);
    // Everything else in the push is a complete battle, so matchWait alone must keep it from being
    // played.
    push.set("matchWait", true);
    h.push("CROSS_BATTLEPUSH", push);
    EXPECT_FALSE(h.view<BaseUI>("CROSSLOADING_VIEW"));
    // Four seconds is longer than the three-second wait, so a battle that was merely delayed would
    // be noticed.
    h.stepSeconds(4);
    EXPECT_FALSE(h.view<BaseUI>("FIGHT_VIEW"));
}

TEST_F(CrossServerTest, APushBeforeAnyHomeStartsTheResultRecord) {
    auto page = h.open<CrossServerView>("CROSSSERVER_VIEW");
    ASSERT_TRUE(page);
    // Without a home the result is nil, not an empty record. The push has to create the record
    // itself, and isShow stays unset because only a home supplies it.
    EXPECT_TRUE(page->getResultData().isNil());
    h.push("CROSS_BATTLEPUSH", Value::record({{"desPoint", 9}}));
    EXPECT_EQ(page->getResultData().get("desPoint"), Value(9));
    EXPECT_TRUE(page->getResultData().get("isShow").isNil());
}

TEST_F(CrossServerTest, EachDoorOpensItsScreen) {
    struct Door {
        const char *button, *view;
    };
    // Keeps the three side pages from opening for real. It lives in this test only, as the others
    // never reach them.
    StandInViews side{"CROSSSWORSHIP_VIEW", "CROSSSRANK_VIEW", "CROSSSACHIEVE_VIEW"};
    openHome(home(7, 40));
    for (const auto& d : {Door{"btn_worship", "CROSSSWORSHIP_VIEW"}, Door{"btn_rank", "CROSSSRANK_VIEW"},
                          Door{"btn_achieve", "CROSSSACHIEVE_VIEW"}, Door{"btn_battle", "CROSSSBATTLE_VIEW"}}) {
        SCOPED_TRACE(d.button);
        ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", d.button)) << h.tree();
        EXPECT_TRUE(h.view<BaseUI>(d.view));
        // Each screen is closed before the next button is tapped, so the home is on top again.
        h.close(d.view);
    }
    ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", "btn_rule"));
    ASSERT_TRUE(others.last("RULEINFO_VIEW"));
    EXPECT_EQ(others.last("RULEINFO_VIEW")->data, Value(7));
    h.close("RULEINFO_VIEW");

    // The chip summoning page is reached from here only; it hides the home and leaves it open.
    ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", "btn_chip"));
    EXPECT_TRUE(h.view<CrossChipView>("CROSSSCHIP_VIEW")) << h.tree();
    EXPECT_TRUE(h.view<CrossServerView>("CROSSSERVER_VIEW"));

    // The chip page hides the home, so it must go before the home's own close button can be
    // tapped.
    h.close("CROSSSCHIP_VIEW");
    ASSERT_TRUE(h.tap("CROSSSERVER_VIEW", "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>("CROSSSERVER_VIEW"));
}

// One level below the 35 in row 925, the nearest case that is still refused. Grades and the other
// profile fields are left out, since the page must be turned away before it needs them.
class CrossServerLowLevelTest : public CrossServerTest {
  protected:
    CrossServerLowLevelTest()
        : CrossServerTest(ViewHarness::Fixture{.profile = Value::record({{"level", 34}}),
                                               .tables = {{"GameConfig", gameConfig(30)}}}) {}
};

TEST_F(CrossServerLowLevelTest, TheHomeStaysShutBelowItsLevel) {
    // The refusal has to come before any request is sent, and the only trace is a toast that names
    // the required level, 35.
    EXPECT_FALSE(h.open<BaseUI>("CROSSSERVER_VIEW"));
    EXPECT_FALSE(h.lastRequest("CROSS_HOME"));
    EXPECT_EQ(h.toasts(), (testsupport::Calls{functions::getString(3000075, 35)}));
}

}  // namespace
}  // namespace qorble
