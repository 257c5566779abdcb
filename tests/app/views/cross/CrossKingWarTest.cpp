/*
 * Covers the king war pages: the sixteen-player bracket, the betting page, its message editor, the
 * prize list and the match record. A match row built by match() is the common currency: the
 * bracket receives a list of them from the server and passes the chosen row to the betting or
 * record page, which draws from it and may ask for more. The tests open a page, reply to its
 * request and then compare texts, pictures and visibility by node name. Many rows are malformed,
 * tied or half decided on purpose, since the pages must tell a bye, an open match and a finished
 * one apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/const/ImageConst.h"
#include "app/views/cross/CrossBattleView.h"
#include "app/views/cross/CrossGuessView.h"
#include "app/views/cross/CrossModifyMsgView.h"
#include "app/views/cross/CrossPrizeView.h"
#include "app/views/cross/CrossRecordView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// The player is identified by server and role together. Tests reuse the role id on another server
// to check that the role alone isn't taken for a match.
constexpr int kOwnServer = 12, kOwnRole = 70001;

// Looks up an expected picture path. The result is dereferenced directly, so the group and key
// must exist in ImageConst.
std::string image(const char* group, const char* key) { return std::string(*ImageConst::get(group, key)); }

// One side of a match. The numbers are doubles, and -1 for both server and role marks an absent
// opponent.
struct Side {
    double server;
    double role;
    const char* name;
    double icon = 1;
};
// The name is there to be noticed: a page that printed the row's text instead of recognising -1
// would show "bye".
constexpr Side kBye{-1, -1, "bye"};

// Builds a server match row. winner is a role id, 0 while undecided and -1 where there is no match
// to decide. winnerServerId stays 0, so a test in which both sides share a role id has to set it
// afterwards.
Value match(int id, int round, Side a, Side b, double winner, const char* warRecord = "") {
    return Value::record({{"id", id}, {"matchId", 1}, {"season", 3}, {"round", round},
                          {"serverId", a.server}, {"roleId", a.role}, {"roleName", a.name}, {"roleIcon", a.icon},
                          {"targetServerId", b.server}, {"targetRoleId", b.role}, {"targetRoleName", b.name},
                          {"targetIcon", b.icon}, {"winnerServerId", 0}, {"winnerRoleId", winner},
                          {"warRecord", warRecord}});
}

Value wager(int id, int type, int players, int a, int b, int c) {
    return Value::record({{"id", id}, {"type", type}, {"plaryerNum", players}, {"wager1", a}, {"wager2", b}, {"wager3", c}});
}

// award is a list of rewards separated by ";", each with three parts separated by "&", the last
// being the amount. "2&1047&2;1&6&240000" appears on the prize page as 金宝箱×2 and 神魂×240000.
Value band(int id, int low, int high, const char* award) {
    return Value::record({{"id", id}, {"rankMin", low}, {"rankMax", high}, {"award", award}});
}

// Turns rows into a config table keyed by the id as text, so ids within one table must differ.
Value keyed(const std::vector<Value>& rows) {
    Value table = Value::table();
    for (const Value& row : rows) table.set(row.get("id").toText(), row);
    return table;
}

ViewHarness::Fixture fixture(std::vector<Value> prizeBands = {}) {
    // An empty argument means the standard bands, which cover ranks 1 to 16 without a gap. The
    // last one has a single reward, so the second reward panel has a case where it must be hidden.
    if (prizeBands.empty())
        prizeBands = {band(1, 1, 1, "2&1047&2;1&6&240000"), band(2, 2, 2, "2&1047&1;1&6&140000"),
                      band(3, 3, 4, "2&1046&2;1&6&100000"), band(4, 5, 8, "2&1046&1;1&6&80000"),
                      band(5, 9, 16, "2&1046&1")};
    // Wager row 1 has the same player count as row 11 but type 1 and tiny amounts. The betting
    // page must pick type 2 rows, so a wager of 1, 2 or 3 on screen would mean that the type was
    // ignored.
    return ViewHarness::Fixture{
        .profile = Value::record({{"id", kOwnRole}, {"level", 60}, {"sex", 1}}),
        .tables = {{"WagerConfig", keyed({wager(1, 1, 16, 1, 2, 3), wager(11, 2, 16, 30000, 60000, 150000),
                                          wager(12, 2, 8, 70000, 120000, 250000), wager(13, 2, 4, 140000, 240000, 500000),
                                          wager(14, 2, 2, 300000, 500000, 1000000)})},
                   {"KingWarAwardConfig", keyed(prizeBands)},
                   {"OutfitConfig", keyed({Value::record({{"id", 1046}, {"name", "银宝箱"}, {"star", 3}, {"icon", "item/1046.png"}}),
                                           Value::record({{"id", 1047}, {"name", "金宝箱"}, {"star", 5}, {"icon", "item/1047.png"}})})}}};
}

// Common ground for the king war tests: a harness with the player's own role, and replacements for
// views that these pages only lead to. The betting, message, prize and record pages stay real.
class KingWar : public ::testing::Test {
  protected:
    KingWar() : KingWar(fixture()) {}
    // The body runs after the members are built, so the server scope is set on a Player that the
    // harness has already filled from the profile.
    explicit KingWar(ViewHarness::Fixture f) : h{std::move(f)} { Player::setServerScope(Value(kOwnServer)); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
    StandInViews others{"RULEINFO_VIEW", "CROSSSWORSHIP_VIEW", "LOOKTEAM_VIEW", "ITEMINFO_VIEW"};
};

// --- the bracket -------------------------------------------------------------------------------

constexpr Side s101{12, 101, "甲乙", 3}, s102{13, 102, "B"}, s103{14, 103, "C"}, s105{15, 105, "E"},
    s106{16, 106, "F"}, s107{17, 107, "G", 5}, s108{18, 108, "H"};

// One of each case: decided both ways, a bye, open for bets, no match, the final won by side 2.
Value bracket() {
    // Match 1 is won by side 1 and match 4 by side 2, match 2 has a bye and no winner yet, and
    // match 3 has two real sides and no winner, which is the state open for bets.
    std::vector<Value> rows{match(1, 1, s101, s102, 101), match(2, 1, s103, kBye, 0), match(3, 1, s105, s106, 0),
                            match(4, 1, s107, s108, 108)};
    // Matches 5 to 8 are won by side 1. For k = 5 the roles are 109 and 110, which fill name slots
    // 9 and 10.
    for (int k = 5; k <= 8; ++k)
        rows.push_back(match(k, 1, Side{20.0 + k, 100.0 + 2 * k - 1, "P"}, Side{30.0 + k, 100.0 + 2 * k, "Q"},
                             100 + 2 * k - 1));
    rows.push_back(match(90, 1, Side{99, 999, "多余"}, Side{98, 998, "多余"}, 0));  // a ninth first-round row
    rows.push_back(match(9, 2, s101, s103, 103));                                    // the winner from slot 3
    rows.push_back(match(10, 2, kBye, kBye, -1));
    rows.push_back(match(11, 2, Side{21, 109, "P"}, Side{32, 112, "Q"}, 0));
    rows.push_back(match(12, 2, Side{23, 113, "P"}, Side{24, 115, "Q"}, 113));
    rows.push_back(match(13, 3, s103, s107, 107));
    // Rounds 3 and 4 hold one semi-final each and round 5 the final, so this row belongs to button
    // 14. With byes on both sides and winner -1 it must look the same as a match that hasn't been
    // set.
    rows.push_back(match(14, 4, kBye, kBye, -1));
    rows.push_back(match(15, 5, s103, s107, 107));
    return rows::toList(rows);
}

TEST_F(KingWar, TheBracketPutsSidesInSlotsAndLightsEachWinnersPath) {
    auto page = h.open<CrossBattleView>("CROSSSBATTLE_VIEW");
    ASSERT_TRUE(page) << h.tree();
    // Opening the page is enough to send the request; until the answer comes the label names the
    // next registration.
    auto asked = h.lastRequest("CROSS_BATTLEINFO");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_timeLabel"), "下届报名：");
    h.reply("CROSS_BATTLEINFO", Value::record({{"topWarList", bracket()}}));

    // One label per button. 回放 needs a named winner, 竞猜 needs two real sides and winner 0, and the
    // rest show "?". So match 2 with its bye gives "?", match 3 gives 竞猜, and match 10 with winner
    // -1 gives "?" again.
    const std::vector<std::string> labels{"回放", "?",  "竞猜", "回放", "回放", "回放", "回放", "回放",
                                          "回放", "?",  "竞猜", "回放", "回放", "?",  "回放"};
    for (int button = 1; button <= CrossBattleView::kMatches; ++button)
        EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Button_match" + std::to_string(button)), labels[button - 1])
            << "button " << button;

    const std::string dark = image("CROSS_EDGE", "SIXTEEN_DARK"), bright = image("CROSS_EDGE", "SIXTEEN_BRIGHT");
    // If both keys led to the same picture, the edge checks below would pass whatever the page had
    // drawn.
    ASSERT_NE(dark, bright);
    struct Mark {
        const char* node;
        bool bright;
    };
    // First-round match n owns edges 2n-1 and 2n, so match 4 won by side 2 lights edge 8 and
    // leaves 7 dark. Match 9 likewise owns edge8_1 and edge8_2, match 12 edge8_7 and edge8_8, and
    // match 13 edge4_1 and edge4_2. Edge 3 stays dark although C plays on in match 9, because
    // match 2 itself names no winner.
    for (const Mark& m : {Mark{"Image_edge16_1", true}, {"Image_edge16_2", false}, {"Image_edge16_3", false},
                          {"Image_edge16_4", false}, {"Image_edge16_7", false}, {"Image_edge16_8", true},
                          {"Image_edge16_9", true}, {"Image_edge16_10", false}, {"Image_edge8_1", false},
                          {"Image_edge8_2", true}, {"Image_edge8_3", false}, {"Image_edge8_4", false},
                          {"Image_edge8_7", true}, {"Image_edge8_8", false}, {"Image_edge4_1", false},
                          {"Image_edge4_2", true}, {"Image_edge4_3", false}, {"Image_edge4_4", false}})
        EXPECT_EQ(h.picture("CROSSSBATTLE_VIEW", m.node), m.bright ? bright : dark) << m.node;

    // Names and servers run top to bottom, a whole UTF-8 character a line; the bye stays blank.
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_name1"), "甲\n乙");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_server1"), "s\n1\n2");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_name3"), "C");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_name4"), "");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_server4"), "");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_name16"), "Q");

    EXPECT_TRUE(h.shown("CROSSSBATTLE_VIEW", "Panel_champion"));
    // The champion comes from the final, row 15: role 107 is its second side, so server 17, name G
    // and icon 5 must be taken from the target fields.
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_champion"), "s17.G");
    EXPECT_EQ(h.picture("CROSSSBATTLE_VIEW", "Image_champion"), functions::getRoleIcon(Value(5)));
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_timeLabel"), "竞猜倒计时：");
    // Matches 3 and 11 are open, so the label switches to the betting countdown, but the reply had
    // no leftSec and the time stays blank.
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_time"), "");

    // Drawn once: a later answer changes nothing.
    h.reply("CROSS_BATTLEINFO", Value::record({{"topWarList", Value::list({})}, {"leftSec", 60}}));
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Button_match1"), "回放");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_time"), "");
}

TEST_F(KingWar, MatchButtonsOpenTheBettingPageOrTheRecordWithTheRow) {
    // Replaces the two target pages for this test alone, so the row handed over can be read from
    // their data and neither real page runs.
    StandInViews pages{"CROSSSGUESS_VIEW", "CROSSSRECORD_VIEW"};
    h.open<CrossBattleView>("CROSSSBATTLE_VIEW");
    h.reply("CROSS_BATTLEINFO", Value::record({{"topWarList", bracket()}}));
    ASSERT_TRUE(h.tap("CROSSSBATTLE_VIEW", "Button_match2")) << h.tree();  // not started
    // Button 2 shows "?" and the tap reaches it, yet neither page may open.
    EXPECT_EQ(pages.count("CROSSSGUESS_VIEW") + pages.count("CROSSSRECORD_VIEW"), 0u);
    ASSERT_TRUE(h.tap("CROSSSBATTLE_VIEW", "Button_match11"));
    ASSERT_TRUE(pages.last("CROSSSGUESS_VIEW"));
    EXPECT_EQ(pages.last("CROSSSGUESS_VIEW")->data.get("id"), Value(11));
    h.close("CROSSSGUESS_VIEW");
    ASSERT_TRUE(h.tap("CROSSSBATTLE_VIEW", "Button_match15"));
    ASSERT_TRUE(pages.last("CROSSSRECORD_VIEW"));
    EXPECT_EQ(pages.last("CROSSSRECORD_VIEW")->data.get("id"), Value(15));
}

// Match 1 has a bye and no winner, which must not count as open for bets. With no other open match
// in the list, the label keeps naming the next registration even though the server has answered.
TEST_F(KingWar, WithNothingOpenForBetsTheLabelNamesTheNextRegistration) {
    h.open<CrossBattleView>("CROSSSBATTLE_VIEW");
    h.reply("CROSS_BATTLEINFO", Value::record({{"topWarList", Value::list({match(1, 1, s101, kBye, 0), match(2, 1, kBye, s103, 103),
                                                                            match(15, 5, s101, s102, 101)})}}));
    // A bye never opens for bets; once the server names the winner it shows the record.
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Button_match1"), "?");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Button_match2"), "回放");
    // Match 2 was won by its second side, so edge 4 lights up. Slot 3 is the bye: its edge stays
    // dark and its name blank.
    EXPECT_EQ(h.picture("CROSSSBATTLE_VIEW", "Image_edge16_4"), image("CROSS_EDGE", "SIXTEEN_BRIGHT"));
    EXPECT_EQ(h.picture("CROSSSBATTLE_VIEW", "Image_edge16_3"), image("CROSS_EDGE", "SIXTEEN_DARK"));
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_name3"), "");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_timeLabel"), "下届报名：");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_champion"), "s12.甲乙");
    EXPECT_EQ(h.picture("CROSSSBATTLE_VIEW", "Image_champion"), functions::getRoleIcon(Value(3)));
}

TEST_F(KingWar, BadBracketRowsDrawNothingAndNeverCrash) {
    h.open<CrossBattleView>("CROSSSBATTLE_VIEW");
    // The bad rows are plain text instead of a record, a round that isn't a number, a round of 2.5
    // and a server that isn't a number. 2.5 must not be rounded into a real round. The huge
    // leftSec is there to make sure that turning it into a countdown doesn't bring the page down.
    h.reply("CROSS_BATTLEINFO",
            Value::record({{"topWarList", Value::list({Value("row"), Value::record({{"round", "x"}}),
                                                       Value::record({{"round", 2.5}, {"winnerRoleId", 1}}),
                                                       Value::record({{"round", 1}, {"serverId", "s"}})})},
                           {"leftSec", "1e300"}}));
    for (int button = 1; button <= CrossBattleView::kMatches; ++button)
        EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Button_match" + std::to_string(button)), "?");
    EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_name1"), "");
    EXPECT_FALSE(h.shown("CROSSSBATTLE_VIEW", "Panel_champion"));
}

// Distinguishes a countdown that has run out, which stays at 0时00分00秒, from one that was 0 or
// missing in the reply, which is never shown.
TEST_F(KingWar, TheCountdownShowsDaysOnlyFromADayAndStopsAtZero) {
    struct Case {
        Value leftSec;
        std::string first, later;  // at once, and 2 s on
    };
    // 90061 s is 86400 + 3600 + 60 + 1, hence 1天1时01分01秒, and two seconds later 1天1时00分59秒.
    // Minutes and seconds have two digits while hours and days aren't padded. 3599 s is under a
    // day, so the day part is missing.
    for (const Case& c : {Case{Value(90061), "1天1时01分01秒", "1天1时00分59秒"}, Case{Value(3599), "0时59分59秒", "0时59分57秒"},
                          Case{Value(1), "0时00分01秒", "0时00分00秒"}, Case{Value(0), "", ""}, Case{Value(), "", ""}}) {
        h.open<CrossBattleView>("CROSSSBATTLE_VIEW");
        h.reply("CROSS_BATTLEINFO", Value::record({{"topWarList", Value::list({})}, {"leftSec", c.leftSec}}));
        EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_time"), c.first) << c.leftSec.toText();
        // Slightly more than two seconds, so the second tick has certainly happened and the third
        // has not.
        h.stepSeconds(2.05);
        EXPECT_EQ(h.text("CROSSSBATTLE_VIEW", "Text_time"), c.later) << c.leftSec.toText();
        h.close("CROSSSBATTLE_VIEW");
    }
    // Requests aren't cleared between the five cases, so the total also shows that a countdown
    // reaching 0 doesn't make the page ask again.
    EXPECT_EQ(h.requests().size(), 5u) << h.requestLog();  // one ask per opening, none at 0
}

TEST_F(KingWar, BracketButtonsOpenRulesWorshipAndSwapToThePrizes) {
    h.open<CrossBattleView>("CROSSSBATTLE_VIEW");
    h.reply("CROSS_BATTLEINFO", Value::record({{"topWarList", Value::list({})}}));
    ASSERT_TRUE(h.tap("CROSSSBATTLE_VIEW", "btn_rule")) << h.tree();
    ASSERT_TRUE(others.last("RULEINFO_VIEW"));
    EXPECT_EQ(others.last("RULEINFO_VIEW")->data, Value(9));
    h.close("RULEINFO_VIEW");
    ASSERT_TRUE(h.tap("CROSSSBATTLE_VIEW", "btn_worship"));
    EXPECT_EQ(others.count("CROSSSWORSHIP_VIEW"), 1u);
    h.close("CROSSSWORSHIP_VIEW");
    ASSERT_TRUE(h.tap("CROSSSBATTLE_VIEW", "btn_prize"));
    EXPECT_TRUE(h.view<CrossPrizeView>("CROSSSPRIZE_VIEW"));
    // The prizes take the bracket's place and don't lie on top of it, so the old bracket is gone
    // and its data with it.
    EXPECT_FALSE(h.view<CrossBattleView>("CROSSSBATTLE_VIEW"));
    // Closing the prizes brings a new bracket that asks again.
    h.clearRequests();
    ASSERT_TRUE(h.tap("CROSSSPRIZE_VIEW", "btn_close")) << h.tree();
    EXPECT_FALSE(h.view<CrossPrizeView>("CROSSSPRIZE_VIEW"));
    EXPECT_TRUE(h.view<CrossBattleView>("CROSSSBATTLE_VIEW"));
    EXPECT_TRUE(h.lastRequest("CROSS_BATTLEINFO")) << h.requestLog();
    h.reply("CROSS_BATTLEINFO", Value::record({{"topWarList", Value::list({})}}));
    ASSERT_TRUE(h.tap("CROSSSBATTLE_VIEW", "btn_close"));
    EXPECT_FALSE(h.view<CrossBattleView>("CROSSSBATTLE_VIEW"));
}

// --- the betting page -------------------------------------------------------------------------

constexpr Side kOwn{kOwnServer, kOwnRole, "我"}, kRival{13, 80002, "Ann", 4};

// Adds shorthand for the betting page to the king war fixture. The small methods fix the view
// name, so the tests below mention only nodes.
struct Guess : KingWar {
    std::shared_ptr<CrossGuessView> open(const Value& row) {
        auto page = h.open<CrossGuessView>("CROSSSGUESS_VIEW", row);
        // EXPECT is used since ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(page) << h.tree();
        return page;
    }
    // Opened and answered with no bet yet.
    std::shared_ptr<CrossGuessView> openAnswered(const Value& row) {
        auto page = open(row);
        // A reply with record but no guessRecord means that the player hasn't bet yet, so the
        // sides and options stay open for choice.
        h.reply("CROSS_GUESSINFO", Value::record({{"record", Value::record({{"rolePrice", 1}})}}));
        return page;
    }
    bool tap(const char* node) { return h.tap("CROSSSGUESS_VIEW", node); }
    std::string text(const char* node) { return h.text("CROSSSGUESS_VIEW", node); }
    bool shown(const char* node) { return h.shown("CROSSSGUESS_VIEW", node); }
    // Opacity is how the page marks a stake: 255 for the chosen option, 100 for the others.
    int opacity(const char* node) { return h.node("CROSSSGUESS_VIEW", node)->getOpacity(); }
};

// Round 4 is the second semi-final, so four players are left and the amounts come from wager row
// 13. The stakes are filled in at once, but their panel stays hidden until a side is chosen.
TEST_F(Guess, OpeningShowsBothSidesTheRoundsWagersAndAsksForTheMatch) {
    open(match(77, 4, kRival, Side{14, kOwnRole, "同号"}, 0));
    auto asked = h.lastRequest("CROSS_GUESSINFO");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(asked->fields.get("id"), Value(77));
    EXPECT_EQ(text("Text_name1"), "s13.Ann");
    EXPECT_EQ(text("Text_name2"), "s14.同号");
    EXPECT_EQ(h.picture("CROSSSGUESS_VIEW", "Image_head1"), functions::getRoleIcon(Value(4)));
    EXPECT_EQ(text("Text_wager1"), "140000");
    EXPECT_EQ(text("Text_wager2"), "240000");
    EXPECT_EQ(text("Text_wager3"), "500000");
    EXPECT_EQ(opacity("Panel_option2"), 100);
    EXPECT_FALSE(shown("Panel_options"));
    EXPECT_FALSE(shown("Panel_stake"));
    EXPECT_FALSE(shown("Image_backed1"));
    EXPECT_EQ(h.picture("CROSSSGUESS_VIEW", "Image_bet2"), image("CROSS_GUESS", "YA"));
    // The same role id on another server is not the player.
    EXPECT_FALSE(shown("btn_edit"));

    // Player text must be shown exactly as typed: the tags aren't markup and %s%d isn't a format.
    // 35000 is shortened to 3.5万 while 9000, below ten thousand, is written out, and an empty
    // message is replaced by the default line.
    h.reply("CROSS_GUESSINFO", Value::record({{"record", Value::record({{"rolePrice", 35000}, {"targetRolePrice", 9000},
                                                                          {"roleContent", "<b>%s%d</b>"},
                                                                          {"targetRoleContent", ""}})}}));
    EXPECT_EQ(text("Text_worth1"), "3.5万");
    EXPECT_EQ(text("Text_worth2"), "9000");
    EXPECT_EQ(text("Text_msg1"), "<b>%s%d</b>");
    EXPECT_EQ(text("Text_msg2"), "我是最强的，压我准没错");
    EXPECT_EQ(text("btn_guess"), "竞猜");
}

TEST_F(Guess, WagersFollowThePlayersLeftInTheRound) {
    // The round decides how many players are left and so the wager row: 1 gives 16, 2 gives 8, 3
    // gives 4 and 5 gives 2. An unknown round such as 9, or one that isn't a number, falls back to
    // the row for 16.
    for (auto [round, first] : std::vector<std::pair<Value, std::string>>{
             {Value(1), "30000"}, {Value(2), "70000"}, {Value(3), "140000"}, {Value(5), "300000"}, {Value(9), "30000"},
             {Value("x"), "30000"}}) {
        Value row = match(1, 1, kRival, kOwn, 0);
        // match() takes the round as an int, so the text case has to be written over the finished
        // row.
        row.set("round", round);
        open(row);
        EXPECT_EQ(text("Text_wager1"), first) << round.toText();
        h.close("CROSSSGUESS_VIEW");
    }
}

// The player is the second side here, which shows that both sides are compared with the player's
// own server and role before the editor is offered.
TEST_F(Guess, ThePlayersOwnMatchOffersTheMessageEditor) {
    openAnswered(match(5, 1, kRival, Side{kOwnServer, kOwnRole, "我"}, 0));
    EXPECT_TRUE(shown("btn_edit"));
    ASSERT_TRUE(tap("btn_edit"));
    EXPECT_TRUE(h.view<CrossModifyMsgView>("CROSSMODIFYMSG_VIEW"));
    h.close("CROSSMODIFYMSG_VIEW");
    ASSERT_TRUE(tap("btn_lineup"));
    ASSERT_TRUE(others.last("LOOKTEAM_VIEW"));
    EXPECT_EQ(others.last("LOOKTEAM_VIEW")->data.get("id"), Value(5));
    // The lineup page gets the match row with isGuess added, and the row's id must survive that.
    EXPECT_EQ(others.last("LOOKTEAM_VIEW")->data.get("isGuess"), Value(true));
}

// Takes a bet through its stages: refusal without a side, choosing and undoing, stake, request,
// answer, and the locked state afterwards.
TEST_F(Guess, ABetNamesTheChosenSideTheStakeAndTheMatchThenShowsItself) {
    openAnswered(match(77, 4, kOwn, kRival, 0));
    ASSERT_TRUE(tap("btn_guess"));
    EXPECT_EQ(h.toasts(), testsupport::Calls{"请先押注"});
    EXPECT_FALSE(h.lastRequest("CROSS_TOGUESS"));

    ASSERT_TRUE(tap("Panel_side2"));
    EXPECT_TRUE(shown("Panel_options"));
    // Choosing a side hides the other one, so changing one's mind means tapping the chosen side
    // again before picking anew.
    EXPECT_FALSE(shown("Panel_side1"));
    EXPECT_EQ(h.picture("CROSSSGUESS_VIEW", "Image_bet2"), image("CROSS_GUESS", "UP"));
    ASSERT_TRUE(tap("Panel_side2"));  // undone
    EXPECT_FALSE(shown("Panel_options"));
    EXPECT_TRUE(shown("Panel_side1"));
    EXPECT_EQ(h.picture("CROSSSGUESS_VIEW", "Image_bet2"), image("CROSS_GUESS", "YA"));

    // The second tap above cleared the choice, so side 2 has to be chosen again before the stake
    // options can be tapped.
    ASSERT_TRUE(tap("Panel_side2"));
    ASSERT_TRUE(tap("Panel_option2")) << h.tree();
    EXPECT_EQ(opacity("Panel_option2"), 255);
    EXPECT_EQ(opacity("Panel_option1"), 100);
    // The payout shown is twice the stake: 2 × 240000.
    EXPECT_EQ(text("Text_payout"), "480000");
    h.clearRequests();
    ASSERT_TRUE(tap("btn_guess"));
    auto bet = h.lastRequest("CROSS_TOGUESS");
    ASSERT_TRUE(bet) << h.requestLog();
    // The server id and the stake go out as numbers, the role id and the match id as text. The
    // comparisons depend on the type, so changing one form to the other breaks this test.
    EXPECT_EQ(bet->fields.get("serverId"), Value(13));
    EXPECT_EQ(bet->fields.get("coin"), Value(240000));
    EXPECT_EQ(bet->fields.get("targetRoleId"), Value("80002"));
    EXPECT_EQ(bet->fields.get("id"), Value("77"));

    h.reply("CROSS_TOGUESS");
    // The accepted bet isn't drawn from the page's own state. The page asks for the match again
    // and shows the stake that this second answer reports.
    ASSERT_TRUE(h.lastRequest("CROSS_GUESSINFO")) << h.requestLog();
    // In guessRecord the winner fields name the side the player backed, not the result of the
    // match, and they arrive as text. 80002 on server 13 is side 2, so its mark is shown.
    h.reply("CROSS_GUESSINFO", Value::record({{"guessRecord", Value::record({{"wager", 240000}, {"winnerRoleId", "80002"},
                                                                              {"winServerId", "13"}})}}));
    EXPECT_TRUE(shown("Panel_stake"));
    EXPECT_EQ(text("Text_stake"), "240000");
    EXPECT_FALSE(shown("Image_backed1"));
    EXPECT_TRUE(shown("Image_backed2"));
    EXPECT_FALSE(shown("Panel_side2"));
    EXPECT_EQ(text("btn_guess"), "已竞猜");
    h.clearRequests();
    ASSERT_TRUE(tap("btn_guess"));
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
}

// A side is required for a bet but a stake isn't. Without one the request is still sent, with coin
// left out instead of set to 0.
TEST_F(Guess, ABetWithoutAWagerGoesWithoutAStake) {
    openAnswered(match(77, 1, kOwn, kRival, 0));
    ASSERT_TRUE(tap("Panel_side1"));
    ASSERT_TRUE(tap("btn_guess"));
    auto bet = h.lastRequest("CROSS_TOGUESS");
    ASSERT_TRUE(bet) << h.requestLog();
    EXPECT_EQ(bet->fields.get("serverId"), Value(kOwnServer));
    EXPECT_EQ(bet->fields.get("targetRoleId"), Value(std::to_string(kOwnRole)));
    EXPECT_TRUE(bet->fields.get("coin").isNil());
}

// Sending a new message makes the betting page start over. The stake chosen before must be
// forgotten along with its highlight, or the next bet would spend an amount that the player can no
// longer see.
TEST_F(Guess, AMessageChangeRerunsTheOpeningAndDropsTheHiddenStake) {
    openAnswered(match(77, 1, kOwn, kRival, 0));
    ASSERT_TRUE(tap("Panel_side1"));
    ASSERT_TRUE(tap("Panel_option3"));
    ASSERT_TRUE(tap("btn_edit"));
    ASSERT_TRUE(h.type("CROSSMODIFYMSG_VIEW", "TextField_msg", "来吧"));
    ASSERT_TRUE(h.tap("CROSSMODIFYMSG_VIEW", "btn_ok"));
    h.clearRequests();
    h.reply("CROSS_MODIFYMSG");
    EXPECT_FALSE(h.view<CrossModifyMsgView>("CROSSMODIFYMSG_VIEW"));
    // The reply closes the editor and makes the betting page underneath ask again, so one answer
    // drives two pages.
    ASSERT_TRUE(h.lastRequest("CROSS_GUESSINFO")) << h.requestLog();
    h.reply("CROSS_GUESSINFO", Value::record({{"record", Value::record({{"rolePrice", 1}})}}));
    EXPECT_FALSE(shown("Panel_options"));
    EXPECT_EQ(opacity("Panel_option3"), 100);
    EXPECT_EQ(text("Text_payout"), "");
    // No option shows as chosen, so none may ride along.
    ASSERT_TRUE(tap("Panel_side1"));
    ASSERT_TRUE(tap("btn_guess"));
    auto bet = h.lastRequest("CROSS_TOGUESS");
    ASSERT_TRUE(bet) << h.requestLog();
    EXPECT_TRUE(bet->fields.get("coin").isNil());
}

// --- the message page -------------------------------------------------------------------------

TEST_F(KingWar, TheMessageIsCountedInBytesAndRefusedBeforeSending) {
    auto repeat = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    struct Case {
        std::string text;
        const char* toast;  // nullptr: sent
    };
    // The limit is 39 bytes, not characters. 强 takes 3 bytes in UTF-8, so 13 of them make 39 and
    // pass while 14 make 42 and fail. In the mixed cases 36 + 3 passes and 36 + 4 fails. An empty
    // text gets its own toast.
    for (const Case& c : {Case{repeat("强", 13), nullptr}, Case{repeat("强", 14), "字数过长"}, Case{repeat("a", 39), nullptr},
                          Case{repeat("a", 40), "字数过长"}, Case{repeat("强", 12) + "abc", nullptr},
                          Case{repeat("强", 12) + "abcd", "字数过长"}, Case{"", "请输入留言"}}) {
        h.open<CrossModifyMsgView>("CROSSMODIFYMSG_VIEW");
        h.clearRequests();
        ASSERT_TRUE(h.type("CROSSMODIFYMSG_VIEW", "TextField_msg", c.text)) << h.tree();
        ASSERT_TRUE(h.tap("CROSSMODIFYMSG_VIEW", "btn_ok"));
        auto sent = h.lastRequest("CROSS_MODIFYMSG");
        if (c.toast) {
            EXPECT_FALSE(sent) << c.text;
            // Toasts pile up over the loop, so only the newest one belongs to this case.
            EXPECT_EQ(h.toasts().back(), c.toast) << c.text;
            EXPECT_TRUE(h.view<CrossModifyMsgView>("CROSSMODIFYMSG_VIEW"));
        } else {
            ASSERT_TRUE(sent) << c.text;
            EXPECT_EQ(sent->fields.get("content"), Value(c.text));
            h.reply("CROSS_MODIFYMSG");  // no betting page open: it only closes
            EXPECT_FALSE(h.view<CrossModifyMsgView>("CROSSMODIFYMSG_VIEW"));
        }
        // Needed after a refusal, where the editor stays open; the next pass must start with a
        // fresh one.
        h.close("CROSSMODIFYMSG_VIEW");
    }
    ASSERT_TRUE(h.open<CrossModifyMsgView>("CROSSMODIFYMSG_VIEW"));
    ASSERT_TRUE(h.tap("CROSSMODIFYMSG_VIEW", "btn_cancel"));
    EXPECT_FALSE(h.view<CrossModifyMsgView>("CROSSMODIFYMSG_VIEW"));
}

// --- the prize page ---------------------------------------------------------------------------

TEST_F(KingWar, PrizeBandsFollowOnFromRankOneWithTwoRewardsEach) {
    ASSERT_TRUE(h.open<CrossPrizeView>("CROSSSPRIZE_VIEW")) << h.tree();
    EXPECT_EQ(h.picture("CROSSSPRIZE_VIEW", "Image_head"), image("CROSS_OTHER", "boy_head"));
    // A band of one rank shows a single number, a wider one its two ends. The first two rows also
    // get a rank picture; row 3 covers ranks 3 and 4, so it has none.
    const std::vector<std::string> ranks{"1", "2", "3-4", "5-8", "9-16"};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(h.text("CROSSSPRIZE_VIEW", "ScrollView_list", row, "Text_rank"), ranks[row - 1]) << row;
    EXPECT_EQ(h.picture("CROSSSPRIZE_VIEW", "ScrollView_list", 1, "Image_rank"), image("CROSS_OTHER", "RANK1"));
    EXPECT_EQ(h.picture("CROSSSPRIZE_VIEW", "ScrollView_list", 2, "Image_rank"), image("CROSS_OTHER", "RANK2"));
    EXPECT_FALSE(h.node("CROSSSPRIZE_VIEW", "ScrollView_list", 3, "Image_rank")->isVisible());
    // The item's name comes from its OutfitConfig row and the amount from the last part of the
    // award. The frame colour follows the star of the same row, 5 for item 1047.
    EXPECT_EQ(h.text("CROSSSPRIZE_VIEW", "ScrollView_list", 1, "Text_item1"), "金宝箱×2");
    EXPECT_EQ(h.text("CROSSSPRIZE_VIEW", "ScrollView_list", 1, "Text_item2"), "神魂×240000");
    EXPECT_EQ(h.picture("CROSSSPRIZE_VIEW", "ScrollView_list", 1, "Image_frame1"), functions::getQualityIconByStar(Value(5)));
    EXPECT_FALSE(h.node("CROSSSPRIZE_VIEW", "ScrollView_list", 5, "Panel_item2")->isVisible());

    ASSERT_TRUE(h.tap("CROSSSPRIZE_VIEW", "ScrollView_list", 3, "Image_frame1")) << h.tree();
    ASSERT_TRUE(others.last("ITEMINFO_VIEW"));
}

// Supplies broken bands: the second runs from 3 back to 1, and the third begins at 2, inside the
// first.
struct PrizeWalk : KingWar {
    PrizeWalk() : KingWar(fixture({band(1, 1, 2, "2&1046&1"), band(2, 3, 1, "2&1046&1"), band(3, 2, 9, "2&1046&1")})) {}
};

// The walk starts at rank 1 and looks next for the band beginning one past the last rank: 1-2
// leads to 3, and 3-1 would lead back to 2. As that isn't further on, the walk stops with two
// bands; following such steps blindly could go round for ever.
TEST_F(PrizeWalk, ABandThatLeadsBackEndsTheWalk) {
    const auto found = CrossPrizeView::bands();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].get("rankMin"), Value(3));
}

// --- the record page --------------------------------------------------------------------------

TEST_F(KingWar, TheRecordListsGamesLastFirstWithWinnersAndReplays) {
    constexpr Side a{12, 501, "A<b>%s"}, b{13, 501, "B"};  // the same role id on two servers
    // Games are separated by ";" and hold the game number, the winner's server, the winner's role
    // and the replay id. The empty entry, "bad" and the one with x as server are dropped, which
    // leaves games 0, 1, 2 and 4.
    Value row = match(40, 2, a, b, 501, "0|12|501|9001;1|13|501|9002;;2|12|501|9003;bad;3|x|1|2;4|99|7|9005");
    // Both sides have role 501, so only the winner's server can tell that B won the match.
    row.set("winnerServerId", 13);
    ASSERT_TRUE(h.open<CrossRecordView>("CROSSSRECORD_VIEW", row)) << h.tree();
    EXPECT_EQ(h.text("CROSSSRECORD_VIEW", "Text_name1"), "s12.A<b>%s");
    EXPECT_EQ(h.text("CROSSSRECORD_VIEW", "Text_winner"), "s13.B");

    const std::string win = image("CROSS_OTHER", "WIN"), lose = image("CROSS_OTHER", "LOSE");
    struct Game {
        std::string mark1, mark2, info;
    };
    // Newest game first, so row 1 is game 4, won by 99|7. Since that is neither side, both get the
    // losing mark and no congratulation. Game 1 differs from games 0 and 2 only by server, and the
    // markup and %s in A's name must come through unchanged.
    const std::vector<Game> games{{lose, lose, ""},  // game 4: a winner on neither side
                                  {win, lose, "恭喜s12.A<b>%s获得本轮胜利"},
                                  {lose, win, "恭喜s13.B获得本轮胜利"},
                                  {win, lose, "恭喜s12.A<b>%s获得本轮胜利"}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(h.picture("CROSSSRECORD_VIEW", "ScrollView_list", i, "Image_mark1"), games[i - 1].mark1) << i;
        EXPECT_EQ(h.picture("CROSSSRECORD_VIEW", "ScrollView_list", i, "Image_mark2"), games[i - 1].mark2) << i;
        EXPECT_EQ(h.text("CROSSSRECORD_VIEW", "ScrollView_list", i, "Text_info"), games[i - 1].info) << i;
        EXPECT_EQ(h.text("CROSSSRECORD_VIEW", "ScrollView_list", i, "Text_name2"), "s13.B");
    }
    EXPECT_FALSE(h.node("CROSSSRECORD_VIEW", "ScrollView_list", 5, "Text_info"));
    ASSERT_TRUE(h.tap("CROSSSRECORD_VIEW", "ScrollView_list", 2, "btn_video")) << h.tree();
    auto replay = h.lastRequest("CROSS_VIDEO");
    ASSERT_TRUE(replay) << h.requestLog();
    // Row 2 is game 2, so its replay id is 9003. Mixing up list order and record order would send
    // another game's id.
    EXPECT_EQ(replay->fields.get("warId"), Value(9003));
}

TEST_F(KingWar, AnUndecidedRecordNamesNoWinner) {
    // 0 means not decided yet and -1 that there was no match to win; both must leave the winner
    // blank. Unlike the bracket, which leaves a bye's slot empty, this page names it 轮空.
    for (double winner : {0.0, -1.0}) {
        ASSERT_TRUE(h.open<CrossRecordView>("CROSSSRECORD_VIEW", match(3, 1, s101, kBye, winner)));
        EXPECT_EQ(h.text("CROSSSRECORD_VIEW", "Text_winner"), "");
        EXPECT_EQ(h.text("CROSSSRECORD_VIEW", "Text_name2"), "轮空");
        ASSERT_TRUE(h.tap("CROSSSRECORD_VIEW", "btn_close"));
        EXPECT_FALSE(h.view<CrossRecordView>("CROSSSRECORD_VIEW"));
    }
}

}  // namespace
}  // namespace qorble
