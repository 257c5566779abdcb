/*
 * Drives the world boss page, its inspire dialog and its ranking page through a view harness:
 * replies and pushes are handed in by the test and time moves only by explicit steps. The fixture
 * tests begin with open(), which opens the page, checks its data request and answers it with
 * bossData(). From there they tap, reply or push, then read widgets, the page's data and the log
 * of sent requests. Since that log is emptied inside open(), request counts start from the moment
 * the boss data arrives. The price text test needs no page and calls a static function directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/Config.h"
#include "app/common/FunctionsText.h"
#include "app/core/fight/WarController.h"
#include "app/views/common/RichText.h"
#include "app/views/venture/BattleRecord.h"
#include "app/common/FunctionsData.h"
#include "app/common/tables/GuildTables.h"
#include "app/views/venture/worldboss/WorldBossAwardView.h"
#include "app/views/venture/worldboss/WorldBossGuwuView.h"
#include "app/views/venture/worldboss/WorldBossView.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kBoss = "WORLDBOSSMAIN_VIEW";
constexpr const char* kGuwu = "WORLDBOSSGUWU_VIEW";
constexpr const char* kAward = "WORLDBOSSAWARD_VIEW";
constexpr std::int64_t kMidnightUtc = 1798416000;  // 2026-12-28 00:00 UTC

// The 999 ms put each time at the last millisecond of its second, so the expected texts hold only
// if a fraction never costs a whole second. For example 00:10:00.999 is 12:19:59.001 before 12:30,
// yet the countdown must read 12:20:00.
double utcMs(int h, int m, int s) { return static_cast<double>(kMidnightUtc + h * 3600 + m * 60 + s) * 1000 + 999; }

// The boss data of an opening with the boss alive; fields replace the defaults.
Value bossData(std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    Value d = Value::record({{"state", 1}, {"worldboss_hp_rate", 80}, {"world_incr_rate", 5}, {"remain_sec", 1800},
                             {"is_auto", false}, {"relive_sec", 0}, {"relive_interval", 10}, {"inspire_type", 0},
                             {"__system_time__", utcMs(12, 40, 0)}});
    // Applied after the defaults, so a test names just the fields it changes. Passing an empty
    // Value() also replaces a default; the inspire test uses that for a reply with no
    // inspire_type.
    for (const auto& [k, v] : fields) d.set(k, v);
    return d;
}

// Looks the expected string up by id with its arguments filled in, so the tests pin ids and
// values, not the wording of the string table.
std::string text(int id, std::initializer_list<Value> values = {}) { return functions::getString(id, platform::Args(values)); }

class WorldBossTest : public ::testing::Test {
  protected:
    // The defaults make this the default constructor that TEST_F needs, while a derived fixture
    // can pass another VIP or level. The profile name matters: damage entries whose roleName is
    // the same name are the ones expected to restart the revive count.
    explicit WorldBossTest(int vip = 0, int level = 30)
        : h(ViewHarness::Fixture{.profile = Value::record({{"level", level}, {"id", 7}, {"name", "我"}, {"vipLevel", vip}})}) {
        // With an offset of zero the server's clock equals UTC, so the hours given to utcMs() are
        // the hours the opening times are compared with.
        config().serverUtcOffset = 0;
    }
    // An ASSERT in here returns from this helper only; the calling test runs on after a failed
    // open.
    void open(const Value& data) {
        h.open<BaseUI>(kBoss);
        ASSERT_TRUE(h.lastRequest("WORLDBOSS_INFO")) << h.requestLog();
        EXPECT_EQ(h.lastRequest("WORLDBOSS_INFO")->fields.get("__system_time__"), Value(1));
        // Cleared before the reply, not after it, so a request that the reply itself sets off is
        // still counted. The run-out countdown test relies on this when it expects one request
        // straight after open().
        h.clearRequests();
        h.reply("WORLDBOSS_INFO", data);
        ASSERT_TRUE(boss()) << h.tree();
    }
    std::shared_ptr<WorldBossView> boss() { return h.view<WorldBossView>(kBoss); }
    std::size_t sent(const char* name) const { return h.requestCount(name); }
    // True only if the button is enabled and its armature is shown. A false result therefore means
    // that at least one of the two is off, not both.
    bool fightUsable() { return h.enabled(kBoss, "Button_fight") && h.shown(kBoss, "ArmatureNode_huo"); }
    bool autoTicked() { return boss()->ui<platform::ui::CheckBox>("CheckBox_auto")->isSelected(); }
    // Collects the texts of the floating damage rows. Children without a RichText in their user
    // data are skipped, while a row whose text is missing yields an empty string and still counts.
    std::vector<std::string> floatingRows() {
        std::vector<std::string> out;
        for (const auto& row : boss()->ui("Panel_flyHarm")->getChildren())
            if (auto rich = row->getUserData("__rich_text__").asObjectOf<RichText>()) out.push_back(rich->getText().value_or(""));
        return out;
    }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"RULETIP_VIEW", "MAIN_VIEW", "GETITEM_VIEW"};
};

// Outside an opening: the countdown to the next 12:30 or 18:30 on the server's clock, a full
// life bar whatever the reply said, and nothing to press.
TEST_F(WorldBossTest, OutsideAnOpeningTheStartCountdownRunsToTheNextOpening) {
    struct Case {
        int h, m;
        const char* shown;
        const char* twoSecondsOn;
    };
    // 13:00 counts to 18:30 the same day, 5 h 30 min. 18:45 is past the last opening and wraps
    // over midnight to 12:30, 17 h 45 min. Exactly 12:30 stays at zero and must not jump ahead to
    // 18:30.
    for (const Case& c : {Case{0, 10, "12:20:00", "12:19:58"}, Case{13, 0, "05:30:00", "05:29:58"},
                          Case{18, 45, "17:45:00", "17:44:58"}, Case{12, 30, "00:00:00", "00:00:00"}}) {
        SCOPED_TRACE(c.shown);
        open(bossData({{"state", 0}, {"worldboss_hp_rate", 30}, {"__system_time__", utcMs(c.h, c.m, 0)}}));
        EXPECT_EQ(h.text(kBoss, "Text_startcd"), c.shown);
        EXPECT_TRUE(h.shown(kBoss, "Image_cdbg1"));
        EXPECT_FALSE(h.shown(kBoss, "Image_cdbg2"));
        EXPECT_EQ(h.text(kBoss, "Text_hp"), "100%");
        EXPECT_FALSE(fightUsable());
        EXPECT_FALSE(h.enabled(kBoss, "CheckBox_auto"));
        EXPECT_EQ(boss()->ui("Image_monster")->getColor(), WorldBossView::kDimColor);
        // The extra 0.05 s carries the clock just past the second tick, so the result doesn't hang
        // on a tick that falls exactly on the boundary.
        h.stepSeconds(2.05);
        // This reply makes the page redraw in mid-count. If the redraw started again from the time
        // in the boss data, the text would be back at its first value.
        h.reply("WORLDBOSS_GUWU", Value::record({{"type", 1}, {"world_incr_rate", 10}}));
        EXPECT_EQ(h.text(kBoss, "Text_startcd"), c.twoSecondsOn) << "a redraw goes on counting";
        h.close(kBoss);
        // The rounds share one harness. A WORLDBOSS_INFO left over from this round would satisfy
        // the check in the next open() even if the page had asked for nothing.
        h.clearRequests();
    }
}

// Both countdowns ask for the boss data at zero; a server that answers with no time left is
// asked at most once per 5 s.
TEST_F(WorldBossTest, ARunOutCountdownAsksAtMostOncePerFiveSeconds) {
    open(bossData({{"state", 0}, {"__system_time__", utcMs(12, 30, 0)}}));
    EXPECT_EQ(sent("WORLDBOSS_INFO"), 1u) << "the start countdown's zero asks once";
    h.reply("WORLDBOSS_INFO", bossData({{"remain_sec", 0}}));
    EXPECT_EQ(h.text(kBoss, "Text_endcd"), "00:00:00");
    // The first ask was at 0 s, so 4.8 s is still inside the 5 s limit and the next step, to 5.1
    // s, is outside it.
    h.stepSeconds(4.8);
    EXPECT_EQ(sent("WORLDBOSS_INFO"), 1u);
    h.stepSeconds(0.3);
    EXPECT_EQ(sent("WORLDBOSS_INFO"), 2u);
    h.reply("WORLDBOSS_INFO", bossData({{"remain_sec", 2}}));
    h.stepSeconds(2.05);
    EXPECT_EQ(sent("WORLDBOSS_INFO"), 2u) << "2 s after the last ask";
    // The two-second count ran out inside the limit, at about 7 s. That zero must not be lost: by
    // 10.15 s, more than 5 s after the second ask, the third one has to be out.
    h.stepSeconds(3);
    EXPECT_EQ(sent("WORLDBOSS_INFO"), 3u);
}

// The revive count of the entry reply: with auto off the button is usable when it ends, with
// auto on a full count follows while the boss lives.
TEST_F(WorldBossTest, TheReviveCountEndsInTheButtonOrUnderAutoInTheNextCount) {
    struct Case {
        double reliveSec;
        bool isAuto;
    };
    for (const Case& c : {Case{0, false}, Case{3, false}, Case{0, true}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.reliveSec) + (c.isAuto ? " auto" : ""));
        open(bossData({{"relive_sec", c.reliveSec}, {"is_auto", c.isAuto}}));
        EXPECT_EQ(autoTicked(), c.isAuto);
        if (c.reliveSec > 0 || c.isAuto) {
            EXPECT_FALSE(fightUsable());
            EXPECT_TRUE(h.shown(kBoss, "Text_reliveTime"));
            // A count in the reply is shown as it is, here 3. With none left, auto starts a full
            // one from relive_interval, so 10 is shown.
            EXPECT_EQ(h.text(kBoss, "Text_reliveTime"), text(3000087, {c.reliveSec > 0 ? c.reliveSec : 10}));
        } else {
            EXPECT_TRUE(fightUsable()) << "usable at once";
            EXPECT_FALSE(h.shown(kBoss, "Text_reliveTime"));
        }
        // Steps just past the count in the reply. For the auto case with 0 s only 0.05 s pass, so
        // the full count of 10 is still on its first second; for the one with 3 s a new count must
        // have followed.
        h.stepSeconds(c.reliveSec + 0.05);
        if (c.isAuto) {
            EXPECT_TRUE(boss()->reliveRunning()) << "the count repeats under auto";
            EXPECT_FALSE(fightUsable());
        } else {
            EXPECT_TRUE(fightUsable());
            EXPECT_EQ(boss()->getData().get("relive_sec"), Value(0));
        }
        h.close(kBoss);
    }
}

// An interval of 0 under auto fight would restart the count without end.
TEST_F(WorldBossTest, AutoFightWithNoReviveIntervalDoesNotLoop) {
    open(bossData({{"is_auto", true}, {"relive_interval", 0}}));
    EXPECT_FALSE(boss()->reliveRunning());
    EXPECT_FALSE(fightUsable());
    // There is no expectation after this step because returning from it is the check: a count that
    // restarted itself at zero length would never let it end.
    h.stepSeconds(1);
}

// A fight reply (one that waits for a match too) and the player's own damage start the count;
// an inspire leaves the end countdown where it stood.
TEST_F(WorldBossTest, FightRepliesAndOwnDamageRestartTheReviveCount) {
    open(bossData());
    ASSERT_TRUE(h.tap(kBoss, "Button_fight"));
    ASSERT_TRUE(h.lastRequest("WORLDBOSS_FIGHT"));
    h.reply("WORLDBOSS_FIGHT", Value::record({{"matchWait", 1}}));
    EXPECT_FALSE(WarController::getInstance().isWar()) << "a waiting reply is not played";
    EXPECT_EQ(h.text(kBoss, "Text_reliveTime"), text(3000087, {10}));
    // Leaves 4 s on the count, so the push that follows must visibly set it back to 10 and not
    // merely let it run on.
    h.stepSeconds(6.05);
    EXPECT_EQ(h.text(kBoss, "Text_reliveTime"), text(3000087, {4}));
    h.push("PUSH_WORLDBOSSFIGHT", Value::record({{"worldboss_hp_rate", 60}, {"world_incr_rate", 5},
                                                 {"damage_list", Value::list({Value::record({{"roleName", "我"}, {"damage", 500}})})}}));
    EXPECT_EQ(h.text(kBoss, "Text_reliveTime"), text(3000087, {10}));
    EXPECT_EQ(h.text(kBoss, "Text_hp"), "60%");
    EXPECT_FLOAT_EQ(boss()->ui<platform::ui::LoadingBar>("LoadingBar_hp")->getPercent(), 60);

    // Brings the total to 1200.5 s of the 1800 s, half a second into a tick. With 599.5 s left the
    // text still reads ten minutes, and the inspire reply must neither change it nor start again
    // from 1800.
    h.stepSeconds(1200 - 6.05 + 0.5);
    EXPECT_EQ(h.text(kBoss, "Text_endcd"), "00:10:00");
    h.reply("WORLDBOSS_GUWU", Value::record({{"type", 1}, {"world_incr_rate", 15}}));
    EXPECT_EQ(h.text(kBoss, "Text_endcd"), "00:10:00");
    EXPECT_EQ(h.text(kBoss, "Text_addnum"), "15%");
    EXPECT_EQ(boss()->getData().get("inspire_type"), Value(1));
    h.stepSeconds(1);
    EXPECT_EQ(h.text(kBoss, "Text_endcd"), "00:09:59");
}

// Own damage normally starts the revive count, and the end of that count enables the button. When
// the same push brings the life to 0, the death has to win over both.
TEST_F(WorldBossTest, AKillingPushWithOwnDamageLeavesNothingToPress) {
    open(bossData());
    h.push("PUSH_WORLDBOSSFIGHT", Value::record({{"worldboss_hp_rate", 0}, {"world_incr_rate", 5},
                                                 {"damage_list", Value::list({Value::record({{"roleName", "我"}, {"damage", 9000}})})}}));
    EXPECT_TRUE(h.shown(kBoss, "Image_bossDie"));
    EXPECT_EQ(h.text(kBoss, "Text_state"), text(3000083));
    EXPECT_FALSE(fightUsable());
    EXPECT_FALSE(h.enabled(kBoss, "CheckBox_auto"));
    EXPECT_FALSE(boss()->reliveRunning());
    EXPECT_FALSE(h.shown(kBoss, "Text_reliveTime"));
    h.reply("WORLDBOSS_FIGHT", Value::table(), 1);
    // Longer than the 10 s revive interval, so a count wrongly started by the late reply would
    // have ended by now and enabled the button.
    h.stepSeconds(11);
    EXPECT_FALSE(fightUsable()) << "a late fight reply does not wake a dead boss";
}

// Every entry floats for 3 s; names are other players' text and stay text.
TEST_F(WorldBossTest, DamageEntriesFloatThreeSecondsEach) {
    open(bossData());
    Value list = Value::list({});
    // The list is filled from index 1, while the vector of rows read back below starts at 0. The
    // first name carries markup, the others are plain.
    for (int i = 1; i <= 10; ++i)
        list.set(i, Value::record({{"roleName", i == 1 ? "<font color=\"1,1,1\">x</font>" : "p" + std::to_string(i)},
                                   {"damage", 123456}}));
    h.push("PUSH_WORLDBOSSFIGHT", Value::record({{"worldboss_hp_rate", 70}, {"world_incr_rate", 5}, {"damage_list", list}}));
    const auto rows = floatingRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], text(3000084, {"<font color=\"1,1,1\">x</font>", "12.3万"}));
    // The comparison above passes both sides' name through the same lookup, so it can't show on
    // its own that markup is disarmed. This one does: the less-than signs must have become their
    // full-width form, which the rich text doesn't read as a tag.
    EXPECT_NE(rows[0].find("＜font color=\"1,1,1\">x＜/font>"), std::string::npos);
    EXPECT_FALSE(boss()->reliveRunning()) << "others' damage does not touch the revive count";
    h.stepSeconds(3.1);
    EXPECT_THAT(floatingRows(), IsEmpty());
}

// Auto fight: switched by the server; switching it on with no count running starts one.
TEST_F(WorldBossTest, TheAutoReplyDecidesTheBoxAndTheButton) {
    open(bossData());
    ASSERT_TRUE(fightUsable());
    // The refused tap has to leave no trace but the toast: the box stays unticked and no request
    // goes out.
    ASSERT_TRUE(h.tap(kBoss, "CheckBox_auto")) << "level 30 reaches no auto level; VIP 2 would";
    EXPECT_THAT(h.toasts(), ElementsAre(text(3000077, {2, boss()->autoOpenLevel()})));
    EXPECT_FALSE(autoTicked());
    EXPECT_THAT(h.requests(), IsEmpty());
    h.reply("WORLDBOSS_AUTOFIGHT", Value::record({{"is_auto", true}}));
    EXPECT_TRUE(autoTicked());
    EXPECT_TRUE(boss()->reliveRunning());
    EXPECT_FALSE(fightUsable());
    h.reply("WORLDBOSS_AUTOFIGHT", Value::record({{"is_auto", false}}));
    EXPECT_FALSE(fightUsable()) << "the count still runs";
    // Switching auto off doesn't cancel the count it started. The full 10 s must pass, and only
    // then, with auto off, does the button come back.
    h.stepSeconds(10.05);
    EXPECT_TRUE(fightUsable());
}

// Level 27 is high enough for the page but below the auto level, so VIP 2 alone can let the tap
// through. The base fixture, VIP 0 at level 30, covers the refusal.
class WorldBossVipTwoTest : public WorldBossTest {
  protected:
    WorldBossVipTwoTest() : WorldBossTest(2, 27) {}  // opened at 26, auto at 32
};

TEST_F(WorldBossVipTwoTest, VipTwoMaySwitchAutoBelowTheLevel) {
    open(bossData());
    ASSERT_TRUE(h.tap(kBoss, "CheckBox_auto"));
    EXPECT_TRUE(h.lastRequest("WORLDBOSS_AUTOFIGHT"));
    EXPECT_FALSE(autoTicked()) << "until the reply";
    EXPECT_EQ(h.text(kBoss, "Text_autodesc"), text(3000014, {2, boss()->autoOpenLevel()}));
}

// Inspire: once per opening (absent counts as used); the reply shows the gift, closes the
// dialog and the page shows the new rate.
TEST_F(WorldBossTest, InspireOncePerOpening) {
    for (const Value& used : {Value(1), Value()}) {
        open(bossData({{"inspire_type", used}}));
        ASSERT_TRUE(h.tap(kBoss, "Button_guwu"));
        ASSERT_TRUE(h.tap(kGuwu, "Button_guwu"));
        ASSERT_TRUE(h.tap(kGuwu, "Button_highguwu"));
        EXPECT_THAT(h.toasts(), ElementsAre(text(3000085), text(3000085)));
        EXPECT_THAT(h.requests(), IsEmpty());
        h.close(kGuwu);
        h.close(kBoss);
        // Gives the toasts of this round time to go, as the next round again expects exactly two.
        h.stepSeconds(3);
    }
    open(bossData());
    ASSERT_TRUE(h.tap(kBoss, "Button_guwu"));
    EXPECT_EQ(h.text(kGuwu, "Text_att2"), text(3000079, {15}));
    ASSERT_TRUE(h.tap(kGuwu, "Button_highguwu"));
    ASSERT_TRUE(h.lastRequest("WORLDBOSS_GUWU"));
    EXPECT_EQ(h.lastRequest("WORLDBOSS_GUWU")->fields.get("type"), Value(2));
    h.reply("WORLDBOSS_GUWU", Value::record({{"type", 2}, {"world_incr_rate", 20}}));
    EXPECT_FALSE(h.view<BaseUI>(kGuwu));
    ASSERT_EQ(others.count("GETITEM_VIEW"), 1u);
    EXPECT_EQ(others.last("GETITEM_VIEW")->data.get("list").length(), 2u) << "the special gift of two currencies";
    EXPECT_EQ(h.text(kBoss, "Text_addnum"), "20%");
}

// Entries are split at semicolons and fields at ampersands; the second field is the id and the
// third the count. Id 2 appears as 3, id 3 as 1 and id 1 as 2. The empty entry between the two
// semicolons and id 9, outside one to four, add no line.
TEST(WorldBossGuwuCost, PriceAndGiftReadIdAndCountOfCurrenciesOneToFour) {
    EXPECT_EQ(WorldBossGuwuView::costText("1&2&20000", "1&3&10;;1&1&5;1&9&7"),
              text(3000080, {3, 20000}) + "<br/>" + text(3000081, {1, 10}) + "<br/>" + text(3000081, {2, 5}));
}

// The ranking page: by rank whatever the order, each rank's award, the damage texts and the
// player's own line.
TEST_F(WorldBossTest, TheRankingShowsAwardsDamageSharesAndTheOwnLine) {
    open(bossData());
    ASSERT_TRUE(h.tap(kBoss, "Button_award"));
    ASSERT_TRUE(h.lastRequest("WORLDBOSS_RANKINFO"));
    const auto entry = [](int rank, double damage) {
        return Value::record({{"rank", rank}, {"name", "p" + std::to_string(rank)}, {"damage", damage}});
    };
    // Ranks arrive as 10, 1, 2 and must fill rows 1 to 3 as 1, 2, 10. Of a total life of
    // 1000000000, 300000000 is 30 percent, while 123456 is about 0.01 percent and is shown as less
    // than 1. The own line has no rank, which selects the text for an unranked player.
    h.reply("WORLDBOSS_RANKINFO",
            Value::record({{"ranking", Value::list({entry(10, 9999), entry(1, 300000000), entry(2, 123456)})},
                           {"my_rank", Value::record({{"name", "我"}, {"damage", 500}})}, {"boss_total_hp", 1000000000}}));
    ASSERT_TRUE(h.view<WorldBossAwardView>(kAward));
    EXPECT_FALSE(h.shown(kBoss, "Text_hp")) << "the ranking hides the page";
    EXPECT_EQ(h.text(kAward, "Text_addnum"), "5%");
    EXPECT_EQ(h.text(kAward, "ScrollView_rank", 1, "Text_playerName"), "p1");
    EXPECT_EQ(h.text(kAward, "ScrollView_rank", 1, "Text_harmRank"), text(3000088, {"一"}));
    EXPECT_EQ(h.text(kAward, "ScrollView_rank", 1, "Text_harm"), text(3000089, {"3亿", "30"}));
    EXPECT_EQ(h.text(kAward, "ScrollView_rank", 2, "Text_harm"), text(3000089, {"12.3万", "<1"}));
    EXPECT_EQ(h.text(kAward, "ScrollView_rank", 3, "Text_harmRank"), text(3000088, {"十"}));
    EXPECT_EQ(h.text(kAward, "ScrollView_rank", 3, "Text_harm"), text(3000089, {"9999", "<1"}));
    // Expected awards are read from the same tables as the page's, so a change of table values
    // doesn't break the test.
    const Value rankOne = functions::parseAwardValue(GuildTables::worldBossAwards().byRank.get(1).get("award").toText());
    EXPECT_EQ(h.text(kAward, "ScrollView_rank", 1, "Text_award2"), rankOne.get(2).get("count").toText());
    EXPECT_EQ(h.text(kAward, "Text_playerName1"), "") << "nobody has killed the boss";
    EXPECT_EQ(h.text(kAward, "Text_harm1"), "");
    const Value kill = functions::parseAwardValue(GuildTables::worldBossAwards().killAward.get("award").toText());
    const Value die = functions::parseAwardValue(GuildTables::worldBossAwards().deathAward.get("award").toText());
    EXPECT_EQ(h.text(kAward, "Text_award1_1"), kill.get(1).get("count").toText());
    EXPECT_EQ(h.text(kAward, "Text_award2_2"), die.get(2).get("count").toText());
    EXPECT_EQ(h.text(kAward, "Text_myHarm"), text(3000090, {"500", "<1"}));
    EXPECT_EQ(h.text(kAward, "Text_myRank"), text(3000091, {text(2000072)}));
    ASSERT_TRUE(h.tap(kAward, "Button_close"));
    EXPECT_TRUE(h.shown(kBoss, "Text_hp"));
}

// With a total life of 0 there is nothing to divide by, so the share becomes two dashes while the
// damage itself is still shown. Here the killer's entry and the own rank are present, unlike in
// the test above.
TEST_F(WorldBossTest, AShareNeedsAFullLifeAboveZero) {
    open(bossData());
    ASSERT_TRUE(h.tap(kBoss, "Button_award"));
    h.reply("WORLDBOSS_RANKINFO", Value::record({{"killboss_info", Value::record({{"name", "王"}, {"damage", 100}})},
                                                 {"my_rank", Value::record({{"name", "我"}, {"damage", 50}, {"rank", 3}})},
                                                 {"boss_total_hp", 0}}));
    EXPECT_EQ(h.text(kAward, "Text_playerName1"), "王");
    EXPECT_EQ(h.text(kAward, "Text_harm1"), text(3000089, {"100", "--"}));
    EXPECT_EQ(h.text(kAward, "Text_myRank"), text(3000091, {3}));
}

// A boss battle plays over the page and returns to it; WORLDBOSS_EXIT goes once per close,
// whichever road closes it.
TEST_F(WorldBossTest, ABattleReturnsToThePageAndEveryCloseSendsOneExit) {
    open(bossData());
    ASSERT_TRUE(h.tap(kBoss, "Button_fight"));
    h.reply("WORLDBOSS_FIGHT", venturetest::battleRecord(12, 1, {{"damage", 123456}, {"coin_num", 100}, {"badage", 5}}));
    // Plays the battle frame by frame until the result view opens. The limit of 600 frames turns a
    // battle that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 600 && !h.view<BaseUI>("FIGHT_WAR_RESULT"); ++frame) h.stepFrames(1);
    ASSERT_TRUE(h.view<BaseUI>("FIGHT_WAR_RESULT")) << h.tree();
    EXPECT_FALSE(h.shown(kBoss, "Text_hp"));
    for (int tap = 0; tap < 3 && h.view<BaseUI>("FIGHT_WAR_RESULT"); ++tap) {
        h.tapAt({320, 900});
        h.stepSeconds(1);
    }
    EXPECT_FALSE(WarController::getInstance().isWar());
    EXPECT_TRUE(h.shown(kBoss, "Text_hp"));
    // The battle hid the page without closing it, so no exit may have been sent yet.
    EXPECT_EQ(sent("WORLDBOSS_EXIT"), 0u);
    ASSERT_TRUE(h.tap(kBoss, "Button_close"));
    EXPECT_EQ(sent("WORLDBOSS_EXIT"), 1u);
    h.clearRequests();
    ASSERT_TRUE(h.open<BaseUI>("VENTUREMAIN_VIEW"));
    ASSERT_TRUE(h.tap("VENTUREMAIN_VIEW", "Image_enter8"));
    h.reply("WORLDBOSS_INFO", bossData());
    ASSERT_TRUE(boss());
    // Opening the main view removes the boss page without a tap on its close button. The log was
    // cleared after the first close, so the single exit counted below belongs to this one.
    h.open<BaseUI>("MAIN_VIEW");
    EXPECT_FALSE(boss());
    EXPECT_EQ(sent("WORLDBOSS_EXIT"), 1u) << h.requestLog();
}

}  // namespace
}  // namespace qorble
