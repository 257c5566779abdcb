#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/XmlParse.h"
#include "app/views/venture/work/WorkInsideView.h"
#include "app/views/venture/work/WorkRewardView.h"
#include "app/views/venture/work/WorkSelMonsterView.h"
#include "app/views/venture/BattleRecord.h"
#include "platform/ui/ScrollView.h"
#include "support/StandInViews.h"
#include "WorkFixture.h"

namespace qorble {
namespace {

using namespace worktest;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kInside = "WORKINSIDE_VIEW";
constexpr const char* kReward = "WORKREWARD_VIEW";
constexpr const char* kChooser = "WORKSELMONSTER_VIEW";

// Monsters 11 and 14 tie at 60000 and differ in stars, which exercises the second sort key; 12, at
// 950000, is strong enough to reach the bonus cap. Item 1163 is the third gold contract, so the
// first two gold tiers and the diamond ones are not owned.
Value owned() {
    return Value::record({{"RoleMonster", Value::list({monster(11, 3001, 60000, 3), monster(12, 5005, 19 * 50000, 5),
                                                        monster(13, 2002, 90000, 4), monster(14, 3002, 60000, 5)})},
                          {"RoleOutfit", Value::list({item(1, 1163, 2)})}});
}

// Holds the harness and the ways into the view. The helpers use fatal assertions, which leave only
// the helper: the calling test runs on after such a failure.
class WorkInsideViewTest : public ::testing::Test {
  protected:
    // The own plot `index` of `maxNum` open ones, opened through its info when it is open.
    void openOwn(int index, int maxNum, const Value& info = Value::record({{"systemTime", kNowMs}})) {
        // Species 2002 is listed as working, which keeps monster 13 of owned() out of the chooser.
        Value data = Value::record({{"index", index}, {"workList", Value::list({Value(2002)})}, {"helpCount", 2}, {"maxNum", maxNum}});
        if (index <= maxNum) {
            // Must come before the open: the view is opened through the request registered here
            // and appears once WORK_WORKINFO is answered.
            ViewAsynOpen(index);
            h.open<BaseUI>(kInside, data);
            h.reply("WORK_WORKINFO", info);
        } else {
            // A plot beyond maxNum has no info to wait for, so the view must be there without a
            // reply.
            h.open<BaseUI>(kInside, data);
        }
        ASSERT_TRUE(inside()) << h.tree() << h.requestLog();
        h.clearRequests();
    }
    void openFriends(const Value& detailRecord, double helpCount = 2) {
        // The roleId is what makes this a friend's plot. Its plot record comes nested under
        // "cindervale" in the reply, beside the server time.
        h.open<BaseUI>(kInside, Value::record({{"index", 2}, {"roleId", 5500}, {"workList", Value::list({})},
                                               {"helpCount", helpCount}, {"maxNum", 3}}));
        h.reply("WORK_FIRENDWORKINFO", Value::record({{"cindervale", detailRecord}, {"systemTime", kNowMs}}));
        ASSERT_TRUE(inside()) << h.tree();
        h.clearRequests();
    }
    void ViewAsynOpen(int index);
    std::shared_ptr<WorkInsideView> inside() { return h.view<WorkInsideView>(kInside); }
    // Picks a tier in the contract chooser of the type.
    void pickContract(const char* button, int tier) {
        ASSERT_TRUE(h.tap(kInside, button));
        ASSERT_TRUE(h.view<WorkRewardView>(kReward)) << h.tree();
        ASSERT_TRUE(h.tap(kReward, "Image_di" + std::to_string(tier))) << h.tree();
    }
    // The row counts in the chooser's sorted order, not in that of owned(): row 1 is monster 12,
    // row 2 is 14 and row 3 is 11. The chooser must close itself on the pick.
    void pickMonster(int row) {
        ASSERT_TRUE(h.tap(kInside, "Image_add"));
        ASSERT_TRUE(h.view<WorkSelMonsterView>(kChooser)) << h.tree();
        ASSERT_TRUE(h.tap(kChooser, "ScrollView_list", row, "btn_toggle")) << h.tree();
        EXPECT_FALSE(h.view<BaseUI>(kChooser));
    }

    ViewHarness h{fixture(gameConfig(), owned())};
    StandInViews bars = testsupport::standInBars();
    // WORKREWARD_VIEW and WORKSELMONSTER_VIEW must stay out of this list, because the tests cast
    // those two to their real classes.
    StandInViews others{"CONFIRMTIPVIEW", "GETITEM_VIEW", "UNIONSHOP_VIEW", "WORKFINGER_VIEW", "WORKINVITE_VIEW"};
};

}  // namespace
}  // namespace qorble

#include "app/manager/ViewAsynOpen.h"
#include "app/net_service/WorkService.h"

namespace qorble {
namespace {

// Defined here, after the headers it needs; the reopened unnamed namespace is the same one within
// this source file, so this is still the fixture's member.
void WorkInsideViewTest::ViewAsynOpen(int index) {
    // Before "::" the lookup considers only types and namespaces, so this names the manager class
    // although the member function has the same name.
    ViewAsynOpen::regAsynByFunc(ViewConst::WORKINSIDE_VIEW(), WorkService::getWorkInfo.function(), Value(index));
}

// The next plot shows its guard; a lost challenge changes nothing, a won one reloads the island
// and prepares the plot.
TEST_F(WorkInsideViewTest, AWonChallengeOpensThePlot) {
    // 3 is above maxNum 2, which takes the path without a reply.
    openOwn(3, 2);
    EXPECT_EQ(inside()->state(), WorkInsideView::State::Challenge);
    EXPECT_TRUE(h.shown(kInside, "Node_tiaozhan"));
    EXPECT_EQ(h.text(kInside, "Text_recom"), functions::getString(3000047, {Value(116800)}));
    EXPECT_EQ(h.picture(kInside, "Image_2"), "resource/risk/risk_zi3.png");
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(h.shown(kInside, "Image_di" + std::to_string(slot)));
    EXPECT_THAT(h.text(kInside, "Text_name1"), ::testing::EndsWith("x1"));
    ASSERT_TRUE(h.tap(kInside, "Button_challenge"));
    ASSERT_TRUE(h.lastRequest("WORK_CHALLENGE"));
    EXPECT_EQ(h.lastRequest("WORK_CHALLENGE")->fields.get("num"), Value(3));
    // Drops the challenge request itself, so the empty list below proves that a loss sends
    // nothing.
    h.clearRequests();
    h.reply("WORK_CHALLENGE", venturetest::battleRecord(7, 0, {{"num", 3}}));
    EXPECT_EQ(inside()->state(), WorkInsideView::State::Challenge);
    EXPECT_THAT(h.requests(), IsEmpty());
    // Only the second argument differs from the reply before: 0 was the loss, 1 is the win. The
    // view is still in Challenge, so it can take a second result.
    h.reply("WORK_CHALLENGE", venturetest::battleRecord(7, 1, {{"num", 3}}));
    EXPECT_EQ(inside()->state(), WorkInsideView::State::Preparation);
    EXPECT_TRUE(h.lastRequest("WORK_MAININFO"));
}

// Start checks come in the order contract, monster, item, each with its toast and no request.
TEST_F(WorkInsideViewTest, StartChecksContractThenMonsterThenItem) {
    openOwn(1, 2);
    ASSERT_EQ(inside()->state(), WorkInsideView::State::Preparation);
    ASSERT_TRUE(h.tap(kInside, "Button_start"));
    // Compares the whole list of toasts: the monster is missing too, but the check stops at the
    // first thing that fails.
    EXPECT_EQ(h.toasts(), (testsupport::Calls{functions::getString(3000036)})) << "only the contract toast";
    pickContract("Button_jade", 1);
    ASSERT_TRUE(h.tap(kInside, "Button_start"));
    EXPECT_EQ(h.toasts().back(), functions::getString(3000037));
    EXPECT_THAT(h.requests(), IsEmpty());
    // Row 3 is monster 11.
    pickMonster(3);
    ASSERT_TRUE(h.tap(kInside, "Button_start"));
    EXPECT_FALSE(others.last("CONFIRMTIPVIEW")) << "a tier-1 contract asks nothing";
    auto sent = h.lastRequest("WORK_STARTWORK");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("num"), Value(1));
    // The two elevens are unrelated: this one is the number for the first jade tier, while
    // monsterId is the id of the picked monster and travels as text.
    EXPECT_EQ(sent->fields.get("baseOutfitId"), Value(11));
    EXPECT_EQ(sent->fields.get("monsterId"), Value("11"));
}

// A gold tier without its contract shows its price and asks before starting.
TEST_F(WorkInsideViewTest, AMissingGoldContractIsBoughtOnTheSpotAfterAConfirm) {
    openOwn(1, 2);
    ASSERT_TRUE(h.tap(kInside, "Button_gold"));
    auto chooser = h.view<WorkRewardView>(kReward);
    ASSERT_TRUE(chooser);
    // The three tiers cover three cases: the first shows no text, the second is not owned and
    // shows its price of 50, the third shows the 2 pieces from owned().
    EXPECT_EQ(chooser->haveText(1), "");
    EXPECT_EQ(chooser->haveText(2), functions::getString(3000034, {Value(50)}));
    EXPECT_EQ(chooser->haveText(3), functions::getString(3000033, {Value(2)}));
    EXPECT_EQ(h.picture(kReward, "Image_imgfont"), "resource/risk/risk_zi49.png");
    ASSERT_TRUE(h.tap(kReward, "Image_di2"));
    pickMonster(1);
    h.clearRequests();
    ASSERT_TRUE(h.tap(kInside, "Button_start"));
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(), functions::getString(3000035, {Value(50), Cache::getOutfitDataById(1162).get("name")}));
    // Nothing may be sent while the question is open; the request has to come from sureFunc, which
    // the test calls in place of the player's tap.
    EXPECT_THAT(h.requests(), IsEmpty());
    confirm->data.get("sureFunc").call({});
    ASSERT_TRUE(h.lastRequest("WORK_STARTWORK"));
    EXPECT_EQ(h.lastRequest("WORK_STARTWORK")->fields.get("baseOutfitId"), Value(2));
}

// A diamond tier neither owned nor for sale selects nothing and leads to the guild shop.
TEST_F(WorkInsideViewTest, AMissingDiamondContractLeadsToTheGuildShop) {
    openOwn(1, 2);
    ASSERT_TRUE(h.tap(kInside, "Button_jewel"));
    ASSERT_TRUE(h.view<WorkRewardView>(kReward));
    // Shows a count of 0 where the missing gold tier showed a price, which is how the player tells
    // that it can't be bought on the spot.
    EXPECT_EQ(h.view<WorkRewardView>(kReward)->haveText(2), functions::getString(3000033, {Value(0)}));
    ASSERT_TRUE(h.tap(kReward, "Image_di2"));
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(), functions::getString(3000039, {Cache::getOutfitDataById(1172).get("name")}));
    EXPECT_EQ(confirm->data.get("sureText").toText(), functions::getString(3000040));
    // The chooser stays open beneath the question, and only the confirmed way to the shop closes
    // it.
    EXPECT_TRUE(h.view<BaseUI>(kReward));
    confirm->data.get("sureFunc").call({});
    EXPECT_TRUE(others.last("UNIONSHOP_VIEW"));
    EXPECT_FALSE(h.view<BaseUI>(kReward));
    EXPECT_FALSE(h.shown(kInside, "Panel_reset")) << "nothing selected";
}

// The preview takes 5 % until a monster is chosen; the bonus is capped at 100 %.
TEST_F(WorkInsideViewTest, PreviewFollowsTheWorkerBonus) {
    openOwn(1, 2);
    pickContract("Button_jade", 1);
    EXPECT_TRUE(h.shown(kInside, "Panel_reset"));
    EXPECT_EQ(h.text(kInside, "Text_shouyi1"), "384");
    // 384 * 1.05 = 403.2 is shown as 404: fractions are rounded up.
    EXPECT_EQ(h.text(kInside, "Text_rename2"), "魂玉x404");
    pickMonster(3);
    EXPECT_EQ(h.text(kInside, "Text_jiacheng2"), "59.54%");
    // 384 * 1.5954 = 612.6, rounded up to 613. The 59.54 % belongs to monster 11 in row 3.
    EXPECT_EQ(h.text(kInside, "Text_rename2"), "魂玉x613");
    EXPECT_FALSE(h.shown(kInside, "Image_zltishi"));
    // Picking again replaces the first monster. Monster 12 hits the cap, so the output is exactly
    // twice the base: 384 * 2 = 768.
    pickMonster(1);
    EXPECT_EQ(h.text(kInside, "Text_jiacheng2"), "100%");
    EXPECT_EQ(h.text(kInside, "Text_rename2"), "魂玉x768");
    // The reset takes back the contract and clears its preview texts as well as hiding the panel.
    ASSERT_TRUE(h.tap(kInside, "Button_reset"));
    EXPECT_FALSE(h.shown(kInside, "Panel_reset"));
    EXPECT_EQ(h.text(kInside, "Text_shouyi1"), "");
}

// The chooser leaves out species at work, strongest first, then by star.
TEST_F(WorkInsideViewTest, TheMonsterChooserSkipsWorkingSpecies) {
    openOwn(1, 2);
    ASSERT_TRUE(h.tap(kInside, "Image_add"));
    auto chooser = h.view<WorkSelMonsterView>(kChooser);
    ASSERT_TRUE(chooser);
    std::vector<double> ids;
    for (const Value& m : chooser->monsters()) ids.push_back(m.get("id").toNumber().value_or(0));
    // Monster 13 would come second with 90000 but is left out. 14 stands before 11 because both
    // have 60000 and five stars beat three.
    EXPECT_EQ(ids, (std::vector<double>{12, 14, 11})) << "species 2002 works elsewhere";
    EXPECT_EQ(h.text(kChooser, "ScrollView_list", 3, "Text_fight"), "60000");
    ASSERT_TRUE(h.tap(kChooser, "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>(kChooser));
    EXPECT_EQ(h.text(kInside, "Text_jiacheng2"), "") << "closed without a choice";
}

// n = 4 steps of 6 hours: the output counts the steps begun, the step countdown restarts at
// each step on the view's clock, the last step shows the finished mark while both still run.
TEST_F(WorkInsideViewTest, TheWorkingPlotCountsItsStepsOnTheViewsClock) {
    // plantTime equals systemTime, so no time has passed and the first step already counts as
    // begun.
    openOwn(1, 2, Value::record({{"cindervale", detail(3)}, {"systemTime", kNowMs}}));
    ASSERT_EQ(inside()->state(), WorkInsideView::State::Working);
    // The full output is 384 * 1.1525 = 442.56. One step of four is 110.64, shown as 111; two are
    // 221.28, shown as 222; all four show 443. Rounding comes after the multiplication by the
    // steps.
    EXPECT_EQ(h.text(kInside, "Text_name4"), "魂玉x111");
    EXPECT_EQ(h.text(kInside, "Text_income"), "06:00:00");
    EXPECT_EQ(h.text(kInside, "Text_explortime"), "24:00:00");
    EXPECT_EQ(h.text(kInside, "Text_shouyi3"), "384");
    EXPECT_EQ(h.text(kInside, "Text_jiacheng4"), "5.25%");
    EXPECT_EQ(h.text(kInside, "Text_jiacheng5"), "10%");
    EXPECT_TRUE(h.shown(kInside, "Button_speed"));
    EXPECT_FALSE(h.shown(kInside, "Button_getaward"));
    EXPECT_TRUE(h.shown(kInside, "Image_imgfont3"));
    // Lands exactly on the boundary: the second step has begun, its countdown is back at six
    // hours, and 24 - 6 = 18 hours remain in all. No reply arrives in between, so the view must
    // count by itself.
    advance(h, 6 * 3600);
    EXPECT_EQ(h.text(kInside, "Text_name4"), "魂玉x222");
    EXPECT_EQ(h.text(kInside, "Text_income"), "06:00:00");
    EXPECT_EQ(h.text(kInside, "Text_explortime"), "18:00:00");
    // The extra minute is one frame of advance() and goes past the boundary at 18 hours. The
    // fourth step is then one minute old, hence 05:59:00, and the output is already the full 443.
    advance(h, 12 * 3600 + 60);
    EXPECT_EQ(h.text(kInside, "Text_name4"), "魂玉x443");
    EXPECT_TRUE(h.shown(kInside, "Image_imgfont4")) << "the last step";
    EXPECT_FALSE(h.shown(kInside, "Image_imgfont3"));
    EXPECT_TRUE(h.shown(kInside, "Text_income"));
    EXPECT_EQ(h.text(kInside, "Text_income"), "05:59:00");
    // 24 hours and one minute after planting both countdowns are over and must be hidden rather
    // than run below zero.
    advance(h, 6 * 3600);
    EXPECT_FALSE(h.shown(kInside, "Text_income"));
    EXPECT_FALSE(h.shown(kInside, "Text_explortime"));
    EXPECT_TRUE(h.shown(kInside, "Image_icon"));
}

// A log line has three parts split by "|": the time, the words split by "&", and the number of the
// sentence they fill. For 5003 the words are the name, the kind of goods and the amount, so
// "阿强&3&120" reads as 120 of kind 3 taken by 阿强. For 5005 and 5006 they are the name, the
// troublemaker and the percentage.
TEST_F(WorkInsideViewTest, LogLinesFillTheirWordsAndSkipWhatIsMalformed) {
    const std::string longName(60, '\0');
    std::string wide;
    for (int i = 0; i < 56; ++i) wide += "长";
    // Four entries must vanish without disturbing their neighbours: "broken" and "a|b" have too
    // few parts, 7 is no text, and "50x" is no number.
    const Value lines = Value::list({Value("10:01|阿强|5001"), Value("10:02|阿强&3&120|5003"),
                                     Value("10:03|小美&2&10|5005"), Value("10:04|x&9&10|5006"),
                                     Value("broken"), Value("a|b"), Value(7), Value("10:05|阿强|50x"),
                                     Value("10:06|" + wide + "|5007")});
    openOwn(1, 2, Value::record({{"cindervale", detail(1, {{"logStringList", lines}})}, {"systemTime", kNowMs}}));
    auto scroll = inside()->ui<platform::ui::ScrollView>("ScrollView_ceng");
    ASSERT_TRUE(scroll);
    std::vector<std::string> times, texts;
    std::vector<platform::NodePtr> rows;
    for (const auto& child : scroll->getInnerContainer()->getChildren()) {
        // The container may hold other or hidden children, so only visible log rows are collected.
        if (child->getName() != "Panel_logitem" || !child->isVisible()) continue;
        rows.push_back(child);
        times.push_back(h.textOf(child->seekByName("Text_time"), "Text_time"));
        texts.push_back(h.textOf(child->seekByName("Text_content"), "Text_content"));
    }
    ASSERT_EQ(times, (std::vector<std::string>{"10:01", "10:02", "10:03", "10:04", "10:06"}));
    EXPECT_EQ(texts[0], "阿强开始在店里打工");
    EXPECT_EQ(texts[1], "阿强抢走了魂玉 120");
    EXPECT_EQ(texts[2], "小美赶走了" + WorkRules::troubleMakerName(2) + "，收益提高10%");
    EXPECT_EQ(texts[3], "x没能赶走9，收益提高10%") << "a troublemaker out of range keeps its number";
    const auto wideSize = rows[4]->seekByName("Text_content")->getContentSize();
    EXPECT_FLOAT_EQ(wideSize.width, 540);
    // The first row fits on one line and serves as the unit of height; 1200 / 540 is about 2.2,
    // which needs three lines.
    EXPECT_FLOAT_EQ(wideSize.height, 3 * rows[0]->seekByName("Text_content")->getContentSize().height)
        << "1200 wide wraps into three lines";
    // y grows upwards, so the earlier line has the larger value.
    EXPECT_GT(rows[0]->getPositionY(), rows[4]->getPositionY()) << "stacked from the top";
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, 0) << "scrolled to the end";
    (void)longName;
}

// A price, or at no speed-ups left the recharge offer; a collect pops its reward and reloads.
TEST_F(WorkInsideViewTest, CollectAndPayToFinish) {
    // Index 2 equals maxNum 2: the last open plot still counts as open.
    openOwn(2, 2, Value::record({{"cindervale", detail(3)}, {"systemTime", kNowMs}}));
    // Paying early and collecting begin with the same request. The reply decides: needMoney leads
    // to a question, profit means that the goods have been handed out.
    ASSERT_TRUE(h.tap(kInside, "Button_speed"));
    ASSERT_TRUE(h.lastRequest("WORK_GETAWARD"));
    EXPECT_EQ(h.lastRequest("WORK_GETAWARD")->fields.get("num"), Value(2));
    // The price is the same as in the next reply, so leftSpeedTime alone switches between the two
    // questions.
    h.reply("WORK_GETAWARD", Value::record({{"needMoney", 30}, {"leftSpeedTime", 0}}));
    ASSERT_TRUE(others.last("CONFIRMTIPVIEW"));
    EXPECT_EQ(others.last("CONFIRMTIPVIEW")->data.get("content").toText(), functions::getString(3000061));
    h.close("CONFIRMTIPVIEW");
    h.reply("WORK_GETAWARD", Value::record({{"needMoney", 30}, {"leftSpeedTime", 2}}));
    auto confirm = others.last("CONFIRMTIPVIEW");
    // The question promises the output of the whole period, 443, although only the first step has
    // begun.
    EXPECT_EQ(confirm->data.get("content").toText(),
              functions::getString(3000048, {Value(30), Value(2), Value("resource/common/common_zy1.png"), Value("魂玉"), Value(443)}));
    h.clearRequests();
    // Confirming sends a request of its own; the plot is emptied only by the reply to it.
    confirm->data.get("sureFunc").call({});
    ASSERT_TRUE(h.lastRequest("WORK_SPEEDGET"));
    h.close("CONFIRMTIPVIEW");
    h.reply("WORK_SPEEDGET", Value::record({{"profit", 443}}));
    EXPECT_EQ(inside()->state(), WorkInsideView::State::Preparation);
    auto popup = others.last("GETITEM_VIEW");
    ASSERT_TRUE(popup);
    // The list counts from 1. The goods follow the type of the plot: type 3 gives baseId 3 here,
    // and type 1 gives baseId 2 further down.
    EXPECT_EQ(popup->data.get("list").get(1).get("baseId"), Value(3));
    EXPECT_EQ(popup->data.get("list").get(1).get("count"), Value(443));
    EXPECT_TRUE(h.lastRequest("WORK_MAININFO"));
    h.close("GETITEM_VIEW");

    // A new info reply refills the view that is already open; state 1 turns the plot into one
    // ready to collect.
    h.reply("WORK_WORKINFO", Value::record({{"cindervale", detail(1, {{"state", 1}})}, {"systemTime", kNowMs}}));
    EXPECT_TRUE(h.shown(kInside, "Button_getaward"));
    h.clearRequests();
    ASSERT_TRUE(h.tap(kInside, "Button_getaward"));
    h.reply("WORK_GETAWARD", Value::record({{"profit", 5000}}));
    EXPECT_EQ(others.last("GETITEM_VIEW")->data.get("list").get(1).get("baseId"), Value(2)) << "gold";
    EXPECT_TRUE(h.lastRequest("WORK_MAININFO"));
    // Collecting asks for this plot again as well as for the island.
    ASSERT_TRUE(h.lastRequest("WORK_WORKINFO"));
    EXPECT_EQ(h.lastRequest("WORK_WORKINFO")->fields.get("num"), Value(2));
}

// The owner can't rescue the plot and can only ask for help. The invite button goes once the
// request has been answered, and the friend's picture then leads to the list of helpers.
TEST_F(WorkInsideViewTest, AnOwnTroubledPlotAsksFriendsForHelp) {
    openOwn(1, 2, Value::record({{"cindervale", detail(2, {{"troubleMonsterId", 1}, {"robLoss", 12}})}, {"systemTime", kNowMs}}));
    EXPECT_FALSE(h.shown(kInside, "Button_rescue"));
    EXPECT_EQ(h.text(kInside, "Text_unloot"), functions::getString(3000042, {Value(12)}));
    ASSERT_TRUE(h.tap(kInside, "Button_invite"));
    ASSERT_TRUE(h.lastRequest("WORK_INVITEASS"));
    h.reply("WORK_INVITEASS");
    EXPECT_FALSE(h.shown(kInside, "Button_invite"));
    EXPECT_EQ(h.toasts().back(), functions::getString(3000038));
    ASSERT_TRUE(h.tap(kInside, "Image_friendhead"));
    ASSERT_TRUE(h.lastRequest("WORK_INVITEHELPLIST"));
    EXPECT_EQ(h.lastRequest("WORK_INVITEHELPLIST")->fields.get("num"), Value(1));
}

// A friend's plot: rescue only, refused without rescues left, reloaded after each non-draw.
TEST_F(WorkInsideViewTest, AFriendsPlotOffersOnlyTheRescue) {
    openFriends(detail(1, {{"troubleMonsterId", 2}}), 0);
    for (const char* hidden : {"Button_getaward", "Button_speed", "Button_invite", "Image_friendhead"})
        EXPECT_FALSE(h.shown(kInside, hidden)) << hidden;
    ASSERT_TRUE(h.tap(kInside, "Button_rescue"));
    // The button stays tappable with no rescues left, and the view itself turns the tap down
    // before anything is sent.
    EXPECT_EQ(h.toasts().back(), functions::getString(3000045));
    EXPECT_THAT(h.requests(), IsEmpty());
    h.close(kInside);

    openFriends(detail(1, {{"troubleMonsterId", 2}, {"assRoleId", 9}, {"assName", "<b>阿&强</b>"}}), 1);
    EXPECT_TRUE(h.shown(kInside, "Image_friendhead"));
    // Passes when the picture is disabled or when its tap does nothing; the tap is tried only if
    // it is enabled.
    EXPECT_FALSE(h.enabled(kInside, "Image_friendhead") && h.tap(kInside, "Image_friendhead"));
    // The name must appear letter for letter, with its tags and "&" neither interpreted nor
    // escaped.
    EXPECT_EQ(h.text(kInside, "Text_friend"), "<b>阿&强</b>");
    ASSERT_TRUE(h.tap(kInside, "Button_rescue"));
    auto sent = h.lastRequest("WORK_RESCUE");
    ASSERT_TRUE(sent) << h.requestLog();
    // The role id travels as text, the plot number as a number.
    EXPECT_EQ(sent->fields.get("roleid"), Value("5500"));
    EXPECT_EQ(sent->fields.get("num"), Value(2));
    h.clearRequests();
    // res 2 is a draw: the troublemaker is still there, so reloading would bring nothing new. The
    // win that follows must reload with the friend's role id, not as an own plot.
    h.reply("WORK_RESCUE", Value::record({{"res", 2}}));
    EXPECT_FALSE(h.lastRequest("WORK_FIRENDWORKINFO"));
    h.reply("WORK_RESCUE", Value::record({{"res", 1}}));
    ASSERT_TRUE(h.lastRequest("WORK_FIRENDWORKINFO"));
    EXPECT_EQ(h.lastRequest("WORK_FIRENDWORKINFO")->fields.get("roleid"), Value("5500"));
    EXPECT_TRUE(others.last("WORKFINGER_VIEW"));
    EXPECT_EQ(others.last("WORKFINGER_VIEW")->data.get("troubleMonsterId"), Value(2));

    h.close(kInside);
    // The default detail has troubleMonsterId 0.
    openFriends(detail(1));
    EXPECT_FALSE(h.shown(kInside, "Button_rescue")) << "no troublemaker, no rescue";
}

}  // namespace
}  // namespace qorble
