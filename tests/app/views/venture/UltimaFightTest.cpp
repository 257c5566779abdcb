/*
 * Drives the daily battle from the entry page through joining, matching, the camp list, the result
 * and the playback, with the server's replies, pushes and clock all faked. An information reply
 * without EndFightObject leaves the player on the entry page, and one that holds it opens the
 * matching page. From then on that page follows pushes told apart by pushType: 0 and 1 bring news,
 * 2 the ranking, 3 the camp points, 4 the head counts, 5 the player's own state and 6 a fight
 * result. Time moves only when a test steps the harness, so the countdowns can be checked to
 * fractions of a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Config.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsWord.h"
#include "app/core/fight/WarController.h"
#include "app/views/venture/BattleRecord.h"
#include "app/views/venture/ultimafight/UltimaFightFindPlayerView.h"
#include "app/views/venture/ultimafight/UltimaFightResultView.h"
#include "app/views/venture/ultimafight/UltimaFightView.h"
#include "platform/Clock.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kEntry = "ULTIMAFIGHT_VIEW";
constexpr const char* kFind = "ULTIMAFIGHTFIND_VIEW";
constexpr const char* kResult = "ULTIMAFIGHTRESULT_VIEW";
constexpr double kMe = 7;
constexpr std::int64_t kMidnightUtc = 1798416000;  // 2026-12-28 00:00 UTC

// The server's clock at a UTC time of that day, in milliseconds.
double utcMs(int h, int m, int s) { return static_cast<double>(kMidnightUtc + h * 3600 + m * 60 + s) * 1000; }

// One news entry. params holds the values for the word text, separated by ";".
Value news(int wordId, const std::string& params, const std::string& time = "20:01") {
    return Value::record({{"wordId", wordId}, {"params", params}, {"timeStr", time}});
}

// The matching data of a joined player at 20:10 UTC.
Value matching(std::initializer_list<std::pair<platform::Key, Value>> own = {},
               std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    Value record = Value::record({{"camp", 1}, {"state", 0}, {"autoMatch", false}, {"continueWin", 2},
                                  {"topContinueWin", 5}, {"totalWin", 6}, {"totalLost", 1}, {"coin", 300},
                                  {"badge", 40}});
    for (const auto& [k, v] : own) record.set(k, v);
    Value data = Value::record(
        {{"nowTime", utcMs(20, 10, 0)}, {"EndFightObject", record}, {"nextMatchTime", 0},
         {"topList", Value::list({Value::record({{"name", "甲"}, {"continueWin", 9}}),
                                  Value::record({{"name", "乙"}, {"continueWin", 4}})})},
         {"justicePoint", 10}, {"justiceNum", 3}, {"evilPoint", 10}, {"evilNum", 4}, {"addPercent", 5},
         {"needMoney", 50}, {"show", true}, {"noticeList", Value::list({})}, {"allNoticeList", Value::list({})}});
    for (const auto& [k, v] : fields) data.set(k, v);
    return data;
}

std::string text(int id, std::initializer_list<Value> values = {}) { return functions::getString(id, platform::Args(values)); }

// Opens each test with a player of VIP level 3, the lowest that may use auto-match, and offers
// helpers that leave the request log empty once a page is up.
class UltimaFightTest : public ::testing::Test {
  protected:
    explicit UltimaFightTest(int vip = 3)
        : h(ViewHarness::Fixture{.profile = Value::record({{"level", 30}, {"id", kMe}, {"name", "我"}, {"vipLevel", vip}})}) {
        // The configuration is shared by all tests and the countdown test changes it. Setting the
        // offset here before every test lets the UTC times of utcMs read directly as server time.
        config().serverUtcOffset = 0;
    }

    // The entry page at a server time; the reply as given.
    void openEntry(const Value& reply) {
        // Opening the page sends the information request by itself. The log is cleared after that
        // check and before the reply, so later counts start from zero.
        h.open<BaseUI>(kEntry);
        ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_INFO")) << h.requestLog();
        h.clearRequests();
        h.reply("ULTIMAFIGHT_INFO", reply);
    }
    // Reaches the matching page the way a joined player does, through the entry page's reply. data
    // must therefore hold EndFightObject, as matching() provides.
    void openFind(const Value& data) {
        openEntry(data);
        ASSERT_TRUE(find()) << h.tree();
        h.clearRequests();
    }
    // Gives null once the page is closed, which the tests use to check that it is gone.
    std::shared_ptr<UltimaFightFindPlayerView> find() { return h.view<UltimaFightFindPlayerView>(kFind); }
    std::size_t sent(const char* name) const { return h.requestCount(name); }
    // Reads the rows on screen, which can differ from the stored lists: rows already drawn stay
    // when old entries drop out, and the hidden tab's news is not among them.
    std::vector<std::string> logTexts() {
        std::vector<std::string> out;
        for (const auto& row : find()->logRows()) out.push_back(row->getText().value_or(""));
        return out;
    }
    // The type travels inside the payload, since every push of this battle shares one name.
    void push(int type, Value data) {
        data.set("pushType", type);
        h.push("PUSH_ULTIMAFIGHT", data);
    }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"RULETIP_VIEW", "MAIN_VIEW"};
};

// GoogleTest builds a fixture without arguments, so another VIP level needs a class of its own.
class UltimaFightVip2Test : public UltimaFightTest {
  protected:
    UltimaFightVip2Test() : UltimaFightTest(2) {}
};

// The countdown's three cases, read in the server's zone when the launch configuration names
// one (its device zone set elsewhere) and in the device's zone when it does not.
TEST_F(UltimaFightTest, TheEntryCountdownRunsToTheBattlesNextEdgeInTheServersZone) {
    // The zone override is global. The destructor clears it however the test ends, so later tests
    // do not run in a foreign zone.
    struct ResetZone {
        ~ResetZone() { platform::Clock::setUtcOffsetOverride(std::nullopt); }
    } resetZone;
    struct Zone {
        std::optional<int> server;
        int device;
        // The first zone has the server at -5 h, so 19:59:59 there is 00:59:59 UTC on the next day
        // and the device's +8 h must not count. The second has no server zone, so the device's +8
        // h applies and the same local time is 11:59:59 UTC.
        int utcShift;  // UTC = local time - shift
    };
    struct Case {
        int h, m, s;
        const char* shown;
        int caption;
    };
    for (const Zone& zone : {Zone{-5 * 3600, 8 * 3600, -5 * 3600}, Zone{std::nullopt, 8 * 3600, 8 * 3600}}) {
        config().serverUtcOffset = zone.server;
        platform::Clock::setUtcOffsetOverride(zone.device);
        // The battle runs from 20:00 to 20:30. One second before it the page counts to the start,
        // at 20:00 sharp to the end, and at 20:30 already to the next day's start, 23 and a half
        // hours away.
        for (const Case& c : {Case{19, 59, 59, "00:00:01", 3000105}, Case{20, 0, 0, "00:30:00", 3000106},
                              Case{20, 30, 0, "23:30:00", 3000105}}) {
            SCOPED_TRACE(std::to_string(zone.utcShift) + " " + c.shown);
            openEntry(Value::record({{"nowTime", utcMs(c.h, c.m, c.s) - zone.utcShift * 1000.0}, {"topList", Value::list({})}}));
            EXPECT_EQ(h.text(kEntry, "Text_cdTime"), c.shown);
            EXPECT_EQ(h.text(kEntry, "Text_cdDesc"), text(c.caption));
            h.close(kEntry);
        }
    }
}

// At zero the page asks again; a server that keeps answering a second before the edge is asked
// at most once per 5 s.
TEST_F(UltimaFightTest, AtZeroTheEntryAsksAgainAtMostOncePerFiveSeconds) {
    // One second before the start, so each such reply brings the countdown to zero again after a
    // second.
    const Value almost = Value::record({{"nowTime", utcMs(19, 59, 59)},
                                        {"topList", Value::list({Value::record({{"name", "甲"}, {"continueWin", 9}}),
                                                                 Value::record({{"name", "乙"}, {"continueWin", 4}})})}});
    openEntry(almost);
    EXPECT_EQ(h.text(kEntry, "Text_playerName2"), "乙");
    EXPECT_EQ(h.text(kEntry, "Text_winStreak1"), text(3000022, {9}));
    EXPECT_EQ(h.text(kEntry, "Text_playerName3"), "??");
    EXPECT_EQ(h.text(kEntry, "Text_winStreak3"), text(3000022, {"??"}));
    // Crosses zero at 1 s, which sends the first repeat request.
    h.stepSeconds(1.05);
    EXPECT_EQ(sent("ULTIMAFIGHT_INFO"), 1u) << h.requestLog();
    h.reply("ULTIMAFIGHT_INFO", Value::record({{"nowTime", utcMs(20, 0, 0)}, {"topList", Value::list({})}}));
    EXPECT_EQ(h.text(kEntry, "Text_cdDesc"), text(3000106)) << "the caption and target move on";
    // This countdown reaches zero a second later, but the last request was sent only moments ago,
    // so the page has to wait.
    h.reply("ULTIMAFIGHT_INFO", almost);
    // The first request went out at about 1 s and the clock now reads 5.85 s, still inside the
    // five seconds. The next step takes it to 6.15 s, and the second request follows.
    h.stepSeconds(4.8);
    EXPECT_EQ(sent("ULTIMAFIGHT_INFO"), 1u);
    h.stepSeconds(0.3);
    EXPECT_EQ(sent("ULTIMAFIGHT_INFO"), 2u);
}

// Join, the camp tip, its confirmation: the entry page gives way to the matching page; closing
// the entry page sends no exit.
TEST_F(UltimaFightTest, JoiningShowsTheCampAndTakesThePlayerToTheMatchingPage) {
    openEntry(Value::record({{"nowTime", utcMs(20, 5, 0)}, {"topList", Value::list({})}}));
    ASSERT_TRUE(h.tap(kEntry, "Button_fight"));
    ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_JOIN"));
    h.reply("ULTIMAFIGHT_JOIN", Value::record({{"camp", 2}}));
    EXPECT_EQ(h.text("ULTIMAFIGHTJOINTIP_VIEW", "Text_camp"), "<<邪恶联盟>>");
    // Empties the log so that the information request found below can only come from the
    // confirmation.
    h.clearRequests();
    ASSERT_TRUE(h.tap("ULTIMAFIGHTJOINTIP_VIEW", "Button_sure"));
    EXPECT_FALSE(h.view<BaseUI>("ULTIMAFIGHTJOINTIP_VIEW"));
    ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_INFO"));
    // This reply holds EndFightObject, so the entry page is replaced by the matching page.
    h.reply("ULTIMAFIGHT_INFO", matching({{"camp", 2}}));
    EXPECT_FALSE(h.view<BaseUI>(kEntry));
    ASSERT_TRUE(find());
    EXPECT_EQ(sent("ULTIMAFIGHT_EXIT"), 0u);
    // The player's own camp gets an extra mark after its name. Camp 2 was joined, so team 2
    // carries it and team 1 shows the bare name.
    EXPECT_EQ(h.text(kFind, "Text_team2"), "邪恶联盟" + text(3000025));
    EXPECT_EQ(h.text(kFind, "Text_team1"), "正义联盟");
}

TEST_F(UltimaFightTest, TheMatchingPageShowsTheRecordCampsAndBuff) {
    openFind(matching());
    EXPECT_EQ(h.text(kFind, "Text_highWin"), text(3000016, {5}));
    EXPECT_EQ(h.text(kFind, "Text_nowWin"), text(3000016, {2}));
    EXPECT_EQ(h.text(kFind, "Text_lostCount"), text(3000018, {1}));
    EXPECT_EQ(h.text(kFind, "Text_huizhang"), text(3000020, {40}));
    EXPECT_EQ(h.text(kFind, "Text_renshu2"), text(3000024, {4}));
    EXPECT_EQ(h.text(kFind, "Text_playerName3"), "??");
    EXPECT_EQ(h.text(kFind, "Text_winStreak3"), text(3000022, {"??"}));
    // From 20:10 to the end at 20:30 leaves twenty minutes.
    EXPECT_EQ(h.text(kFind, "Text_cdTime"), "00:20:00");
    EXPECT_FALSE(h.shown(kFind, "Image_lingxian1"));
    EXPECT_FALSE(h.shown(kFind, "Image_lingxian2")) << "equal points: no lead";
    // 12 points against 10 puts camp 1 in the lead. The empty ranking in the same push is there to
    // show that this type leaves the drawn names alone.
    push(3, Value::record({{"justicePoint", 12}, {"evilPoint", 10}, {"topList", Value::list({})}}));
    EXPECT_TRUE(h.shown(kFind, "Image_lingxian1"));
    EXPECT_EQ(h.text(kFind, "Text_playerName1"), "甲") << "push 3 stores the ranking without redrawing it";
    push(2, Value::record({{"topList", Value::list({})}}));
    EXPECT_EQ(h.text(kFind, "Text_playerName1"), "??");
    push(4, Value::record({{"justiceNum", 8}, {"evilNum", 9}}));
    EXPECT_EQ(h.text(kFind, "Text_renshu1"), text(3000024, {8}));

    EXPECT_EQ(h.text(kFind, "Text_guwuzhi"), text(3000021, {5}));
    EXPECT_EQ(h.text(kFind, "Text_guwujiage"), "50");
    ASSERT_TRUE(h.tap(kFind, "Button_guwu"));
    ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_BUYBUFF"));
    // The reply replaces the bonus and the price for the next purchase, and its show value of
    // false disables the button.
    h.reply("ULTIMAFIGHT_BUYBUFF", Value::record({{"percent", 10}, {"needMoney", 80}, {"show", false}}));
    EXPECT_THAT(h.toasts(), ElementsAre(text(3000026, {10})));
    EXPECT_EQ(h.text(kFind, "Text_guwujiage"), "80");
    EXPECT_FALSE(h.enabled(kFind, "Button_guwu"));
}

TEST_F(UltimaFightTest, TheEndCountdownEndsInTheOverState) {
    // Two seconds before the end, so the step of 2.1 s crosses 20:30 while the page is open.
    openFind(matching({}, {{"nowTime", utcMs(20, 29, 58)}}));
    EXPECT_TRUE(h.shown(kFind, "Text_cdTime"));
    EXPECT_FALSE(h.shown(kFind, "Text_overTime"));
    h.stepSeconds(2.1);
    EXPECT_FALSE(h.shown(kFind, "Node_fighting"));
    EXPECT_TRUE(h.shown(kFind, "Text_overTime"));
    h.close(kFind);
    // After the end the matching page stays at zero and shows the over text, unlike the entry
    // page, which would count towards the next day.
    openFind(matching({}, {{"nowTime", utcMs(21, 0, 0)}}));
    EXPECT_EQ(h.text(kFind, "Text_cdTime"), "00:00:00");
    EXPECT_TRUE(h.shown(kFind, "Text_overTime")) << "opened after 20:30";
}

// News: the newest 20 of each list; other players' text is escaped and filled in one pass.
TEST_F(UltimaFightTest, NewsKeepsTwentyEntriesAndShowsOtherPlayersTextAsText) {
    openFind(matching());
    // With no news yet, a placeholder stands in the log. The first entry has to replace it and not
    // follow it.
    EXPECT_THAT(logTexts(), ElementsAre("战斗进行中..."));
    // The name holds markup and a "&2" marker, and the time holds a tag. The params split at ";"
    // into the name, 100 and 5.
    push(1, Value::record({{"notice", news(3005, "<font color=\"1,2,3\">坏</font>&2;100;5", "<b>")}}));
    // Each "<" from the push becomes the full-width "＜", so the text view sees no tag, while ">"
    // stays as it is. The "&2" inside the name must survive: a second filling pass would put 100
    // in its place.
    const std::string first = "<font color=\"0,128,0\">＜b></font>  " +
                              functions::getWordContent(3005, platform::Args{Value("＜font color=\"1,2,3\">坏＜/font>&2"), Value("100"), Value("5")});
    ASSERT_THAT(logTexts(), ElementsAre(first)) << "the first entry replaces the placeholder";
    EXPECT_NE(first.find("&2"), std::string::npos) << "a name holding &2 is not filled again";

    // Type 0 fills list 2, which is hidden, while type 1 fills list 1, which is on show.
    push(0, Value::record({{"notice", news(3001, "我;乙;10;1")}}));
    EXPECT_EQ(find()->logList(2).size(), 1u);
    EXPECT_EQ(logTexts().size(), 1u) << "news of the hidden tab only fills its list";
    // Twenty more entries follow the first, making 21. The stored list drops the oldest, so p2 is
    // now its front, while the screen keeps all 21 rows.
    for (int i = 2; i <= 21; ++i) push(1, Value::record({{"notice", news(3005, "p" + std::to_string(i) + ";1;1")}}));
    ASSERT_EQ(find()->logList(1).size(), 20u);
    EXPECT_EQ(find()->logList(1).front().get("params"), Value("p2;1;1"));
    EXPECT_EQ(logTexts().size(), 21u) << "rows already shown stay";

    ASSERT_TRUE(h.tap(kFind, "Button_zhanji"));
    EXPECT_EQ(h.text(kFind, "Text_zhanji"), text(3000027));
    // Switching tabs rebuilds the log from the other list, which holds the single entry pushed
    // while it was hidden.
    ASSERT_EQ(logTexts().size(), 1u);
    EXPECT_NE(logTexts()[0].find("我"), std::string::npos);
    ASSERT_TRUE(h.tap(kFind, "Button_zhanji"));
    EXPECT_EQ(h.text(kFind, "Text_zhanji"), text(3000028));
    // Coming back draws the stored list afresh, so the entry dropped from it is no longer on
    // screen either.
    ASSERT_EQ(logTexts().size(), 1u) << "one rich text holds the kept entries";
    const std::string all = logTexts()[0];
    // The raw params "p21;1;1" must not show. The name appears only as a value filled into the
    // word text.
    EXPECT_EQ(all.find("p21;"), std::string::npos);
    EXPECT_NE(all.find("p2"), std::string::npos);
    EXPECT_NE(all.find("p21"), std::string::npos);
    EXPECT_EQ(all.find("坏"), std::string::npos) << "the first entry was dropped";
    // Word 9999 does not exist. The row then shows a message with the id, so the news is not lost
    // silently.
    push(1, Value::record({{"notice", news(9999, "x")}}));
    EXPECT_NE(logTexts().back().find("文本id【9999】不存在"), std::string::npos);
}

// The state counter: matching counts up from 0, reviving counts down and then, with auto-match,
// matches again, else goes idle.
TEST_F(UltimaFightTest, PushFiveSetsTheStateAndTheCounterFollowsIt) {
    struct Case {
        int state;
        bool autoMatch;
        double nextMatchTime;
        const char* afterTwoSeconds;
        int endState;
    };
    // State 1 is matching and state 2 reviving. Matching ignores nextMatchTime: with 9 given, the
    // counter still reads 2 after two seconds. Reviving counts 2 down to 0 and then, with
    // auto-match, starts matching from 0, or without it goes idle as state 0.
    for (const Case& c : {Case{1, false, 9, "2", 1}, Case{2, true, 2, "0", 1}, Case{2, false, 2, "0", 0}}) {
        SCOPED_TRACE(std::to_string(c.state) + (c.autoMatch ? " auto" : ""));
        openFind(matching({{"autoMatch", c.autoMatch}}));
        EXPECT_TRUE(h.enabled(kFind, "Button_search"));
        push(5, Value::record({{"EndFightObject", Value::record({{"camp", 1}, {"state", c.state}, {"autoMatch", c.autoMatch},
                                                                 {"continueWin", 3}, {"topContinueWin", 5}, {"totalWin", 7},
                                                                 {"totalLost", 1}, {"coin", 400}, {"badge", 50}})},
                               {"nextMatchTime", c.nextMatchTime}}));
        EXPECT_EQ(h.text(kFind, "Text_nowWin"), text(3000016, {3}));
        EXPECT_EQ(h.text(kFind, "Text_cdDesc"), c.state == 1 ? "匹配中..." : "复活中...");
        EXPECT_FALSE(h.enabled(kFind, "Button_search"));
        // The extra 0.05 s puts the check just past the second tick rather than on it.
        h.stepSeconds(2.05);
        // Reads the state from the page's data, as the counter changes it there without any
        // message from the server.
        const double state = find()->getData().get("EndFightObject").get("state").asNumber();
        EXPECT_EQ(state, c.endState);
        if (c.endState == 1) {
            EXPECT_EQ(h.text(kFind, "AtlasLabel_time"), c.afterTwoSeconds);
            EXPECT_EQ(h.text(kFind, "Text_cdDesc"), "匹配中...");
            EXPECT_TRUE(find()->counterRunning());
        } else {
            EXPECT_FALSE(h.shown(kFind, "Image_cdbg"));
            EXPECT_TRUE(h.enabled(kFind, "Button_search"));
            EXPECT_TRUE(h.shown(kFind, "ArmatureNode_huo"));
            EXPECT_FALSE(find()->counterRunning());
        }
        EXPECT_THAT(h.requests(), IsEmpty()) << "the page moves on with no request";
        h.close(kFind);
    }
}

// A push back to idle while the counter runs stops it: with auto-match on it would otherwise put
// the page back into matching by itself.
TEST_F(UltimaFightTest, PushFiveToIdleStopsTheCounter) {
    // Auto-match is on but the state is idle, so matching has to be started with the search
    // button.
    openFind(matching({{"autoMatch", true}}));
    ASSERT_TRUE(h.tap(kFind, "Button_search"));
    ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_FIND"));
    // The reply carries no fields. Its success alone puts the page into matching.
    h.reply("ULTIMAFIGHT_FIND");
    EXPECT_EQ(h.text(kFind, "Text_cdDesc"), "匹配中...");
    h.stepSeconds(1.05);
    EXPECT_EQ(h.text(kFind, "AtlasLabel_time"), "1");
    // The state goes back to idle while auto-match stays on, the one combination in which a
    // counter left running could start matching again.
    push(5, Value::record({{"EndFightObject", Value::record({{"state", 0}, {"autoMatch", true}})}, {"nextMatchTime", 0}}));
    h.stepSeconds(3);
    EXPECT_FALSE(find()->counterRunning());
    EXPECT_FALSE(h.shown(kFind, "Image_cdbg"));
    EXPECT_TRUE(h.enabled(kFind, "Button_search"));
    EXPECT_EQ(find()->getData().get("EndFightObject").get("state"), Value(0));
}

TEST_F(UltimaFightTest, AutoMatchIsTheServersSettingAndStartsMatchingFromIdle) {
    openFind(matching());
    ASSERT_TRUE(h.tap(kFind, "CheckBox_autoFind"));
    ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_AUTOFIND"));
    // The tap only sends a request. The box follows the server's answer, so it never shows a
    // setting the server has not confirmed.
    EXPECT_FALSE(find()->ui<platform::ui::CheckBox>("CheckBox_autoFind")->isSelected()) << "until the reply";
    h.reply("ULTIMAFIGHT_AUTOFIND", Value::record({{"autoMatch", true}}));
    EXPECT_TRUE(find()->ui<platform::ui::CheckBox>("CheckBox_autoFind")->isSelected());
    EXPECT_EQ(h.text(kFind, "Text_cdDesc"), "匹配中...");
    // The code -1 marks an error, so the false in the body must be ignored.
    h.reply("ULTIMAFIGHT_AUTOFIND", Value::record({{"autoMatch", false}}), -1);
    EXPECT_TRUE(find()->ui<platform::ui::CheckBox>("CheckBox_autoFind")->isSelected()) << "an error changes nothing";
}

// The page checks the level itself: a player of level 2 gets a message, the box stays empty and no
// request goes out.
TEST_F(UltimaFightVip2Test, AutoMatchBelowVipThreeIsRefusedHere) {
    openFind(matching());
    ASSERT_TRUE(h.tap(kFind, "CheckBox_autoFind"));
    EXPECT_THAT(h.toasts(), ElementsAre("vip等级还不够"));
    EXPECT_FALSE(find()->ui<platform::ui::CheckBox>("CheckBox_autoFind")->isSelected());
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(UltimaFightTest, TheCampListPutsTheOwnRowFirstInGreen) {
    // The camp list's reply holds only the two lists, so the 31 points shown there have to come
    // from the matching page's data.
    openFind(matching({}, {{"justicePoint", 31}, {"evilNum", 2}}));
    ASSERT_TRUE(h.tap(kFind, "Button_lockTeam"));
    ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_TEAMLIST"));
    const auto row = [](double id, const char* name, int fight) {
        return Value::record({{"roleId", id}, {"name", name}, {"fight", fight}});
    };
    // The own row comes second in the reply and has the lowest power, 100, so only the special
    // rule can put it first. The others follow by falling power, 900 before 500, and in the second
    // list 800 before 50.
    h.reply("ULTIMAFIGHT_TEAMLIST", Value::record({{"justiceList", Value::list({row(1, "强", 900), row(kMe, "我", 100), row(2, "中", 500)})},
                                                    {"evilList", Value::list({row(3, "弱", 50), row(4, "猛", 800)})}}));
    const char* team = "ULTIMAFIGHTTEAM_VIEW";
    EXPECT_EQ(h.text(team, "Text_jifen1"), "31");
    EXPECT_EQ(h.text(team, "Text_renshu2"), "2");
    EXPECT_EQ(h.text(team, "ScrollView_team1", 1, "Text_name"), "我");
    EXPECT_EQ(h.text(team, "ScrollView_team1", 2, "Text_name"), "强");
    EXPECT_EQ(h.text(team, "ScrollView_team1", 3, "Text_power"), "500");
    EXPECT_EQ(h.text(team, "ScrollView_team2", 1, "Text_name"), "猛");
    const auto color = [&](const char* list, int r) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(h.node(team, list, r, "Text_name"));
        const auto c = label->getTextColor();
        return std::vector<int>{c.r, c.g, c.b, c.a};
    };
    // Green marks the own row only. The other names take their camp's colour, orange in the first
    // list and purple in the second.
    EXPECT_EQ(color("ScrollView_team1", 1), (std::vector<int>{0, 128, 0, 255}));
    EXPECT_EQ(color("ScrollView_team1", 2), (std::vector<int>{255, 165, 0, 255}));
    EXPECT_EQ(color("ScrollView_team2", 2), (std::vector<int>{128, 0, 128, 255}));
    ASSERT_TRUE(h.tap(team, "Button_close"));
    EXPECT_TRUE(find());
}

// Builds the record of one fight, with life in percent. The player wins only with more life than
// the opponent, so 40 against 40 counts as not won. The icon ids are chosen so high that the page
// shows its first portrait picture instead.
Value fightRecord(int hp1, int hp2, int streak) {
    return venturetest::battleRecord(6, hp1 > hp2 ? 1 : 0,
                                     {{"objName", "我"}, {"targetObjName", "敌"}, {"objFight", 1200}, {"targetObjFight", 1100},
                                      {"objContinueWin", streak}, {"targetObjContinueWin", 0}, {"objHpPercent", hp1},
                                      {"targetObjHpPercent", hp2}, {"objIcon", 999999}, {"targetObjIcon", 999998},
                                      {"coin", 120}, {"badge", 8}, {"objRoleId", kMe}, {"targetObjRoleId", 9}});
}

// The result counts 5 to 1 and is gone at 5 s; a newer result shows instead, from 5.
TEST_F(UltimaFightTest, AResultCountsFiveSecondsAndANewerOneStartsAgain) {
    openFind(matching());
    push(6, fightRecord(40, 40, 3));
    ASSERT_TRUE(h.view<UltimaFightResultView>(kResult));
    EXPECT_EQ(h.text(kResult, "Text_name2"), "敌");
    EXPECT_EQ(h.text(kResult, "Text_hp1"), "40%");
    EXPECT_EQ(h.text(kResult, "AtlasLabel_winCount"), "3");
    EXPECT_EQ(h.picture(kResult, "Image_icon1"), "resource/icon_item/icon_touxiang1.png");
    EXPECT_FALSE(h.view<BaseUI>(kResult)->ui<platform::ui::Widget>("Button_state")->isBright()) << "equal life";
    // The first sample is taken before any time passes, so the list begins at 5.
    std::vector<std::string> counts{h.text(kResult, "AtlasLabel_closeTime")};
    for (int s = 1; s <= 3; ++s) {
        h.stepSeconds(1);
        counts.push_back(h.text(kResult, "AtlasLabel_closeTime"));
    }
    EXPECT_THAT(counts, ElementsAre("5", "4", "3", "2"));
    // Arrives with 2 on the counter. The open result has to take the new streak and start again
    // from 5, since the old countdown would close it after two more seconds.
    push(6, fightRecord(70, 0, 4));
    EXPECT_EQ(h.text(kResult, "AtlasLabel_winCount"), "4");
    EXPECT_EQ(h.text(kResult, "AtlasLabel_closeTime"), "5");
    EXPECT_TRUE(h.view<BaseUI>(kResult)->ui<platform::ui::Widget>("Button_state")->isBright());
    // At 4.5 s the counter still reads 1. The next step reaches 5.1 s, past the end, and the
    // result closes while the matching page stays.
    h.stepSeconds(4.5);
    EXPECT_EQ(h.text(kResult, "AtlasLabel_closeTime"), "1");
    h.stepSeconds(0.6);
    EXPECT_FALSE(h.view<BaseUI>(kResult));
    EXPECT_TRUE(find());

    push(6, fightRecord(10, 20, 0));
    h.stepSeconds(0.5);
    // A tap outside the window closes the result early, half a second into its five.
    h.tapAt({10, 10});  // the mask
    EXPECT_FALSE(h.view<BaseUI>(kResult));

    // Results are shown on behalf of the matching page, so a push that arrives after it has closed
    // must open nothing.
    h.close(kFind);
    push(6, fightRecord(10, 20, 0));
    EXPECT_FALSE(h.view<BaseUI>(kResult)) << "after the page closed, nothing";
}

// The playback ends a battle still shown, plays the record and returns to the matching page,
// which kept following the pushes under the battle.
TEST_F(UltimaFightTest, PlaybackPlaysTheFightAndReturnsToTheMatchingPage) {
    openFind(matching());
    push(6, fightRecord(70, 0, 4));
    ASSERT_TRUE(h.tap(kResult, "Button_playBack"));
    EXPECT_FALSE(h.view<BaseUI>(kResult)) << "closed at once";
    // Steps frame by frame until the battle's own result appears. The limit of 600 frames makes a
    // battle that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 600 && !h.view<BaseUI>("FIGHT_WAR_RESULT"); ++frame) h.stepFrames(1);
    ASSERT_TRUE(h.view<BaseUI>("FIGHT_WAR_RESULT")) << h.tree();
    EXPECT_EQ(WarController::getInstance().getCurrentWarType(), 6);
    EXPECT_FALSE(h.shown(kFind, "Text_nowWin")) << "the battle hides the page";
    // Sent while the battle covers the page. The count of 11 checked after the return proves that
    // the page handled it while hidden.
    push(4, Value::record({{"justiceNum", 11}, {"evilNum", 9}}));
    // Leaving the battle result may take more than one tap, so up to three are made, a second
    // apart, and the loop stops as soon as the view is gone.
    for (int tap = 0; tap < 3 && h.view<BaseUI>("FIGHT_WAR_RESULT"); ++tap) {
        h.tapAt({320, 900});
        h.stepSeconds(1);
    }
    EXPECT_FALSE(WarController::getInstance().isWar());
    EXPECT_TRUE(h.shown(kFind, "Text_nowWin"));
    EXPECT_EQ(h.text(kFind, "Text_renshu1"), text(3000024, {11}));
    // Hiding the page under a battle is not closing it, so the server must not be told that the
    // player left.
    EXPECT_EQ(sent("ULTIMAFIGHT_EXIT"), 0u);
}

// ULTIMAFIGHT_EXIT goes once for each close, whichever road closes the page.
TEST_F(UltimaFightTest, ClosingTheMatchingPageSendsOneExitOnEveryRoad) {
    openFind(matching());
    ASSERT_TRUE(h.tap(kFind, "Button_close"));
    EXPECT_EQ(sent("ULTIMAFIGHT_EXIT"), 1u);
    h.clearRequests();
    openFind(matching());
    // The second road: opening the main view closes the matching page without its close button,
    // and still exactly one exit is sent.
    h.open<BaseUI>("MAIN_VIEW");
    EXPECT_FALSE(find());
    EXPECT_EQ(sent("ULTIMAFIGHT_EXIT"), 1u) << h.requestLog();
}

TEST_F(UltimaFightTest, TheHubsThirdEntryOpensTheEntryPage) {
    ASSERT_TRUE(h.open<BaseUI>("VENTUREMAIN_VIEW"));
    ASSERT_TRUE(h.tap("VENTUREMAIN_VIEW", "Image_enter3"));
    ASSERT_TRUE(h.lastRequest("ULTIMAFIGHT_INFO")) << h.requestLog();
    h.reply("ULTIMAFIGHT_INFO", Value::record({{"nowTime", utcMs(12, 0, 0)}, {"topList", Value::list({})}}));
    // From 12:00 to the start at 20:00 is eight hours.
    EXPECT_EQ(h.text(kEntry, "Text_cdTime"), "08:00:00");
    ASSERT_TRUE(h.tap(kEntry, "Button_close"));
    EXPECT_TRUE(h.shown("VENTUREMAIN_VIEW", "Image_enter3"));
    // Closing the entry page returns to the hub and sends no exit, as the player never entered
    // matching.
    EXPECT_EQ(sent("ULTIMAFIGHT_EXIT"), 0u);
}

}  // namespace
}  // namespace qorble
