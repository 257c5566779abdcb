/*
 * Drives the match record, ranking and worship pages of the ladder without a server. A test opens
 * a page through ViewHarness, checks the request it sent, hands in a reply with reply(), then
 * reads texts, pictures and button states back from the page. The pages also draw on state outside
 * the reply: the fixture's profile and config tables, and the server id and grades cached in
 * Player. That state has to be in place before a page opens, and a reply is handed in only after
 * its page is open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/views/common/CellRecord.h"
#include "app/views/cross/CrossAchieveView.h"
#include "app/views/cross/CrossRankView.h"
#include "app/views/cross/CrossWorshipView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::Calls;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// The own identity. A ranking row is the player's own only when both values match, so topList()
// and the fixture build on the same pair.
constexpr int kMyServer = 12, kMyRole = 70001;

// A cut-down grade table keyed by the id as text. It keeps the rows around the steps the tests
// look at: 5 as the first grade after none, 6 to 8 as neighbours, and 21 and 22 as the top grades.
Value grades() {
    Value table = Value::table();
    // The series length follows from the promotion points: 3 games where there is a threshold, 0
    // for the top grades, which have none.
    auto row = [&](int id, const char* name, int promoted, int award) {
        table.set(std::to_string(id), Value::record({{"id", id},
                                                     {"gradeName", name},
                                                     {"games", promoted ? 3 : 0},
                                                     {"promotedWinPoint", promoted},
                                                     {"awardMoney", award}}));
    };
    row(5, "白银1", 50, 70);
    row(6, "黄金5", 100, 95);
    row(7, "黄金4", 100, 100);
    row(8, "黄金3", 100, 105);
    row(21, "超凡大师", 0, 265);
    row(22, "最强王者", 0, 300);
    return table;
}

// Leaving out the reward leaves row 1606 out of the config, so the worship page has to fall back
// to its own amount (11000). With 12000 given, the page shows 12000. The sex picks the figure on
// that page.
ViewHarness::Fixture fixture(std::optional<double> reward = std::nullopt, int sex = 1) {
    Value config = Value::table();
    if (reward) config.set("1606", Value::record({{"id", 1606}, {"value", *reward}}));
    return ViewHarness::Fixture{
        .profile = Value::record({{"id", kMyRole}, {"name", "Ann"}, {"level", 40}, {"sex", sex}}),
        .tables = {{"HostBattleConfig", grades()}, {"GameConfig", config}}};
}

// Whether the cell's node is set visible (the cell itself may sit outside the visible area).
bool visible(ViewHarness& h, const std::string& view, int row, std::string_view name) {
    // Gives false both for a hidden node and for one that isn't found.
    auto node = h.node(view, "ScrollView_list", row, name);
    return node && node->isVisible();
}

class CrossLadderPagesTest : public ::testing::Test {
  protected:
    // Derived fixtures pass their own profile and config here. The home, which otherwise stores
    // the server id, is never opened in these tests, so the id is put into Player by hand.
    explicit CrossLadderPagesTest(ViewHarness::Fixture f = fixture()) : h{std::move(f)} {
        Player::setServerScope(Value(kMyServer));
    }

    ViewHarness h;
    // Takes the place of the line-up screen and keeps what it was opened with, so a tap can be
    // checked through last() and count() without the real screen.
    StandInViews others{"LOOKTEAM_VIEW"};
};

// --- match record ---------------------------------------------------------------------------

TEST_F(CrossLadderPagesTest, TheRecordHeaderFollowsTheGradesTheHomeStored) {
    // The reply holds only an empty list, so the four header texts must come from the two grades
    // in Player and the grade table.
    struct Case {
        int grade, last;
        const char *current, *next, *award, *lastShown;
    };
    // Grade 0 has no row of its own and is followed by row 5, with its award of 70. For grade 7
    // the next award is that of row 8 (105), not its own 100. Grade 21 shows no next grade
    // although row 22 exists, and a last grade of 0 shows dashes.
    for (const auto& c : {Case{0, 0, "---", "白银1", "70", "---"}, Case{7, 6, "黄金4", "黄金3", "105", "黄金5"},
                          Case{21, 22, "超凡大师", "---", "---", "最强王者"},
                          Case{22, 0, "最强王者", "---", "---", "---"}}) {
        SCOPED_TRACE(c.grade);
        Player::setDanLevel(Value(c.grade));
        Player::setPreDanLevel(Value(c.last));
        ASSERT_TRUE(h.open<CrossAchieveView>("CROSSSACHIEVE_VIEW"));
        EXPECT_TRUE(h.lastRequest("CROSS_ACHIEVE")) << h.requestLog();
        h.reply("CROSS_ACHIEVE", Value::record({{"list", Value::table()}}));
        EXPECT_EQ(h.text("CROSSSACHIEVE_VIEW", "Text_curGrade"), c.current);
        EXPECT_EQ(h.text("CROSSSACHIEVE_VIEW", "Text_nextGrade"), c.next);
        EXPECT_EQ(h.text("CROSSSACHIEVE_VIEW", "Text_nextAward"), c.award);
        EXPECT_EQ(h.text("CROSSSACHIEVE_VIEW", "Text_lastGrade"), c.lastShown);
        // Closing the page makes the next case open a new one, which reads the changed grades
        // again.
        h.close("CROSSSACHIEVE_VIEW");
    }
}

TEST_F(CrossLadderPagesTest, MatchesAreListedNewestFirstWithMarksAndRankedPoints) {
    // Type 1 is a promotion match and type 2 a ranked one. The points carry their own sign and are
    // negative for a loss.
    auto match = [](int type, const char* name, int server, bool won, int points) {
        return Value::record({{"type", type}, {"targetName", name}, {"targetServerId", server},
                              {"pkResult", won}, {"addPoint", points}});
    };
    ASSERT_TRUE(h.open<CrossAchieveView>("CROSSSACHIEVE_VIEW"));
    // The list arrives oldest first: A, B, C. The page turns it round, so row 1 is C and row 3 is
    // A.
    h.reply("CROSS_ACHIEVE",
            Value::record({{"list", Value::list({match(2, "A", 3, true, 18), match(1, "B", 4, false, 0),
                                                 match(2, "C<b>", 5, false, -12)})}}));
    const std::string view = "CROSSSACHIEVE_VIEW", list = "ScrollView_list";
    // The tag characters in the name must come out as typed, not be taken as markup.
    EXPECT_EQ(h.text(view, list, 1, "Text_rightName"), "s5.C<b>");
    EXPECT_EQ(h.text(view, list, 2, "Text_rightName"), "s4.B");
    EXPECT_EQ(h.text(view, list, 3, "Text_rightName"), "s3.A");
    // The left side is the player: the server comes from Player, the name from the profile.
    EXPECT_EQ(h.text(view, list, 1, "Text_leftName"), "s12.Ann");

    // risk_zi33 marks the winner and risk_zi34 the loser. Row 1 was lost, so the left side has 34
    // and the right 33; row 3 was won, so the left side has 33.
    EXPECT_EQ(h.picture(view, list, 1, "Image_leftMark"), "resource/risk/risk_zi34.png");
    EXPECT_EQ(h.picture(view, list, 1, "Image_rightMark"), "resource/risk/risk_zi33.png");
    EXPECT_EQ(h.picture(view, list, 3, "Image_leftMark"), "resource/risk/risk_zi33.png");

    // A gain gets an added plus sign, while a loss shows the minus it came with.
    EXPECT_EQ(h.text(view, list, 1, "Text_point"), "-12");
    EXPECT_EQ(h.text(view, list, 3, "Text_point"), "+18");
    EXPECT_FALSE(visible(h, view, 2, "Text_point")) << "a promotion match shows no points";
    // A node that is missing or isn't a Text gives the default colour, so the test fails on the
    // comparison instead of dereferencing null.
    auto colour = [&](int row) {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(h.node(view, list, row, "Text_point"));
        return text ? text->getTextColor() : platform::Color4B{};
    };
    // A loss takes the colour of star 6 and a gain that of star 2.
    EXPECT_EQ(colour(1), functions::getQualityColorByStar(6));
    EXPECT_EQ(colour(3), functions::getQualityColorByStar(2));
    EXPECT_EQ(h.text(view, list, 2, "Text_label"), "晋级赛");
    EXPECT_EQ(h.text(view, list, 1, "Text_label"), "胜点");
}

// --- ranking --------------------------------------------------------------------------------

Value topList(int count, std::optional<int> mine, Value myServer = Value(kMyServer)) {
    std::vector<Value> rows;
    // Places count from 1 and follow the order of the rows. The values derive from the place: row
    // 4 has server 4, role 1004 and 54 points. The others' role ids start at 1001, far from the
    // own id at the counts used here.
    for (int i = 1; i <= count; ++i) {
        // An empty optional equals no number, so without a place no row is the player's own.
        const bool me = mine == i;
        // The own role id is sent as text while the profile holds a number, so the page must match
        // the two across types.
        rows.push_back(Value::record({{"serverId", me ? myServer : Value(i % 7)},
                                      {"roleId", me ? Value(std::to_string(kMyRole)) : Value(1000 + i)},
                                      {"roleName", me ? "Ann" : "P" + std::to_string(i)},
                                      {"roleIcon", 9999},
                                      {"vipLevel", 3},
                                      {"level", i == 1 ? 22 : i == 2 ? 0 : 7},
                                      {"fight", 123456},
                                      {"winPoint", 50 + i}}));
    }
    return Value::record({{"topList", rows::toList(rows)}});
}

// The own place is read straight after the reply, with no time stepped in between, even for place
// 15 of 20.
TEST_F(CrossLadderPagesTest, TheOwnPlaceComesFromTheWholeReplyAtOnce) {
    struct Case {
        std::optional<int> mine;
        Value server;
        const char* shown;
    };
    // Server "12" as text still matches 12. Server 13 with the same role id is somebody else, so
    // the player counts as unranked, just as when no own row exists.
    for (const auto& c : {Case{15, Value(kMyServer), "15"}, Case{15, Value("12"), "15"},
                          Case{15, Value(13), "未上榜"}, Case{std::nullopt, Value(kMyServer), "未上榜"}}) {
        SCOPED_TRACE(c.shown);
        ASSERT_TRUE(h.open<CrossRankView>("CROSSSRANK_VIEW"));
        EXPECT_TRUE(h.lastRequest("CROSS_RANK")) << h.requestLog();
        h.reply("CROSS_RANK", topList(20, c.mine, c.server));
        EXPECT_EQ(h.text("CROSSSRANK_VIEW", "Text_myRank"), c.shown);
        h.close("CROSSSRANK_VIEW");
    }
}

TEST_F(CrossLadderPagesTest, RankRowsShowPlacePicturesThenDigitsAndOpenTheLineUp) {
    ASSERT_TRUE(h.open<CrossRankView>("CROSSSRANK_VIEW"));
    h.reply("CROSS_RANK", topList(5, std::nullopt));
    const std::string view = "CROSSSRANK_VIEW", list = "ScrollView_list";
    // The first three places use a picture in place of the number; from place 4 on it is the other
    // way round. Rows 3 and 4 test both sides of that border.
    EXPECT_EQ(h.picture(view, list, 1, "Image_rank"), "resource/risk/risk_diyi.png");
    EXPECT_EQ(h.picture(view, list, 3, "Image_rank"), "resource/risk/risk_dishan.png");
    EXPECT_FALSE(visible(h, view, 3, "Text_rank"));
    EXPECT_FALSE(visible(h, view, 4, "Image_rank"));
    EXPECT_EQ(h.text(view, list, 4, "Text_rank"), "4");
    // The server column reads "s.4", unlike the "s4." tag put before names on the other pages.
    EXPECT_EQ(h.text(view, list, 4, "Text_server"), "s.4");
    EXPECT_EQ(h.text(view, list, 4, "Text_name"), "P4");
    EXPECT_EQ(h.text(view, list, 4, "Text_fight"), "123456");
    EXPECT_EQ(h.text(view, list, 4, "Text_winPoint"), "54");
    EXPECT_EQ(h.text(view, list, 1, "Text_grade"), "最强王者");
    EXPECT_EQ(h.text(view, list, 2, "Text_grade"), "") << "grade 0 has no row";
    // The rows carry 9999 as roleIcon, yet the head shown is this picture.
    EXPECT_EQ(h.picture(view, list, 4, "Image_head"), "resource/icon_item/icon_touxiang1.png");

    ASSERT_TRUE(h.tap(view, list, 4, "btn_see"));
    auto lineUp = others.last("LOOKTEAM_VIEW");
    ASSERT_TRUE(lineUp);
    // The line-up is asked for by the row's own role and server: 1000 + 4 and 4 % 7.
    EXPECT_EQ(lineUp->data.get("roleId2"), Value(1004));
    EXPECT_EQ(lineUp->data.get("serverId"), Value(4));
    EXPECT_EQ(lineUp->data.get("isCross"), Value(true));
}

TEST_F(CrossLadderPagesTest, ARoleIdOfZeroIsRefusedWithAToast) {
    ASSERT_TRUE(h.open<CrossRankView>("CROSSSRANK_VIEW"));
    Value reply = topList(1, std::nullopt);
    // Row 1 would carry role 1001; with 0 in its place the tap must open no line-up and show
    // exactly one toast.
    reply.get("topList").get(1).set("roleId", 0);
    h.reply("CROSS_RANK", reply);
    ASSERT_TRUE(h.tap("CROSSSRANK_VIEW", "ScrollView_list", 1, "btn_see"));
    EXPECT_EQ(others.count("LOOKTEAM_VIEW"), 0u);
    EXPECT_EQ(h.toasts(), (Calls{functions::getString(9000018)}));
}

// --- worship --------------------------------------------------------------------------------

TEST_F(CrossLadderPagesTest, WithoutAChampionTheSeatWaitsAndWorshipIsOff) {
    ASSERT_TRUE(h.open<CrossWorshipView>("CROSSSWORSHIP_VIEW"));
    // Reward and figure are checked before any reply, so they depend on the config and the profile
    // alone.
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_reward"), "11000") << "row 1606 missing";
    EXPECT_EQ(h.picture("CROSSSWORSHIP_VIEW", "Image_figure"), "resource/bg/bg_jjc_boy4.png");
    EXPECT_TRUE(h.lastRequest("CROSS_WINNER")) << h.requestLog();
    // Flag 0 alone doesn't turn the button on: here there is no record, so nobody can be
    // worshipped. The next test sends flag 0 with a record and finds the button enabled.
    h.reply("CROSS_WINNER", Value::record({{"flag", 0}}));
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_name"), "虚位以待");
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_count"), "0");
    EXPECT_FALSE(h.enabled("CROSSSWORSHIP_VIEW", "btn_worship"));
}

// Has row 1606 set to 12000 and a female profile, the counterpart of the fallback amount and the
// male figure tested above.
class CrossWorshipTest : public CrossLadderPagesTest {
  protected:
    CrossWorshipTest() : CrossLadderPagesTest(fixture(12000, 2)) {}
    // Hands in a champion. The name mixes a format mark and a tag, so any formatting or markup
    // step on the way to the label would show.
    void champion(int flag, int commend) {
        h.reply("CROSS_WINNER",
                Value::record({{"flag", flag},
                               {"record", Value::record({{"serverId", 31}, {"roleName", "%s<i>"}, {"commend", commend}})}}));
    }
};

TEST_F(CrossWorshipTest, OnlyASuccessfulWorshipPaysAndRefreshes) {
    ASSERT_TRUE(h.open<CrossWorshipView>("CROSSSWORSHIP_VIEW"));
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_reward"), "12000");
    EXPECT_EQ(h.picture("CROSSSWORSHIP_VIEW", "Image_figure"), "resource/bg/bg_jjc_girl4.png");
    champion(1, 7);
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_name"), "s31.%s<i>");
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_count"), "7");
    EXPECT_FALSE(h.enabled("CROSSSWORSHIP_VIEW", "btn_worship")) << "flag 1: already worshipped";
    // A second reply redraws the open page: flag 0 with a record turns the button on again.
    champion(0, 7);
    ASSERT_TRUE(h.enabled("CROSSSWORSHIP_VIEW", "btn_worship"));

    // Emptying the log makes each later lastRequest() answer only for what happened since.
    h.clearRequests();
    ASSERT_TRUE(h.tap("CROSSSWORSHIP_VIEW", "btn_worship"));
    EXPECT_TRUE(h.lastRequest("CROSS_CLICKLIKE")) << h.requestLog();
    h.clearRequests();
    // The last argument is the reply's result flag; 0 is a failure, and leaving it out means
    // success.
    h.reply("CROSS_CLICKLIKE", Value::table(), 0);  // refused: no reward, nothing asked
    EXPECT_TRUE(h.toasts().empty());
    EXPECT_FALSE(h.lastRequest("CROSS_WINNER"));
    h.reply("CROSS_WINNER", Value::table(), 0);
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_count"), "7") << "a failed reply keeps the count";

    // Only now does the page ask for the champion again. The reply is empty, so the 12000 in the
    // toast must be the configured reward.
    h.reply("CROSS_CLICKLIKE", Value::table());
    EXPECT_TRUE(h.lastRequest("CROSS_WINNER")) << h.requestLog();
    EXPECT_EQ(h.toasts(), (Calls{"膜拜成功，获得神魂+12000"}));
    // The count moves from 7 to 8 through the new champion reply.
    champion(1, 8);
    EXPECT_EQ(h.text("CROSSSWORSHIP_VIEW", "Text_count"), "8");
    EXPECT_FALSE(h.enabled("CROSSSWORSHIP_VIEW", "btn_worship"));
}

}  // namespace
}  // namespace qorble
