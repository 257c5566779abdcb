#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/const/ImageConst.h"
#include "app/views/union/UnionDownMenuView.h"
#include "app/views/union/UnionResearchBoxView.h"
#include "app/views/union/UnionResearchView.h"
#include "platform/Armature.h"
#include "platform/ui/LoadingBar.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// The guild sits in a nested record, while the player's own contribution stands beside it at the
// top level. maxCount scales the box thresholds and fullExp the experience bar; both are
// parameters so that a test can set them to zero.
Value guildReply(double maxCount, double fullExp = 200) {
    return Value::record(
        {{"influence", Value::record({{"id", 9}, {"name", "星河"}, {"icon", 2}, {"level", 2},
                                      {"exp", 40}, {"fullExp", fullExp}, {"roleCount", 12},
                                      {"maxCount", maxCount}, {"position", 1}})},
         {"contribution", 150}, {"position", 1}});
}

// type is the kind already researched, with 0 meaning that research is still open. opened lists
// the numbers of the boxes already claimed, and count is the left half of the "5/12" text, whose
// right half is the guild's roleCount.
Value researchState(double point, double type, Value opened = Value::table(), double count = 5) {
    return Value::record({{"influenceResearchInfo", Value::record({{"point", point}, {"count", count}})},
                          {"influenceResearchType", type},
                          {"influenceResearchBox", opened}});
}

// addValue is the gain in research points: kind 2 adds 3, which is why a later reply moves the
// points from 60 to 63.
Value kind(int id, double needMoney, double addValue, double addExp, double addContribution) {
    return Value::record({{"id", id}, {"needMoney", needMoney}, {"addValue", addValue}, {"addExp", addExp},
                          {"addContribution", addContribution}});
}

Value item(int id, const char* name, int star) {
    return Value::record({{"id", id}, {"name", name}, {"icon", "item" + std::to_string(id)}, {"star", star}});
}

// Entries in rewards are split by ";" and each reads type, item id and count joined by "&".
// "2&1002&1;2&1003&9" is therefore one piece of item 1002 followed by nine of item 1003.
Value content(int id, const char* rewards) { return Value::record({{"id", id}, {"content", rewards}}); }

class UnionResearchTest : public ::testing::Test {
  protected:
    // The page with its guild menu loaded, then the page's own reply.
    void openPage(const Value& state, double maxCount = 30, double fullExp = 200) {
        // The page sends its own request on opening, before the guild reply has come. A failed
        // ASSERT here returns from this helper alone, so the calling test still runs on.
        h.open<UnionResearchView>("UNIONRESEARCH_VIEW");
        ASSERT_TRUE(h.lastRequest("GET_UNION_RESEARCH")) << h.requestLog();
        h.reply("UNION_INFO", guildReply(maxCount, fullExp));
        ASSERT_TRUE(h.view<UnionDownMenuView>("UNIONDOWNMENU_VIEW")) << h.tree();
        h.reply("GET_UNION_RESEARCH", state);
    }
    // Gives -1 when the node is missing or is no loading bar, so an absent bar cannot pass for an
    // empty one at 0.
    float bar(const char* name) {
        auto loading = std::dynamic_pointer_cast<platform::ui::LoadingBar>(h.node("UNIONRESEARCH_VIEW", name));
        return loading ? loading->getPercent() : -1.0f;
    }
    // Box numbers start at 1 but the vector at 0, so box 1 is the first element.
    std::vector<bool> glows() {
        std::vector<bool> shown;
        for (int box = 1; box <= 4; ++box) shown.push_back(h.shown("UNIONRESEARCH_VIEW", "Image_glow" + std::to_string(box)));
        return shown;
    }
    // Names the movement the armature is playing, which is how the tests tell the idle effect from
    // the one shown after a successful research.
    std::string effect() {
        auto armature = std::dynamic_pointer_cast<platform::Armature>(h.node("UNIONRESEARCH_VIEW", "ArmatureNode_effect"));
        return armature ? armature->getAnimation().getCurrentMovementID() : "no effect";
    }
    std::size_t sent(const char* name) { return h.requestCount(name); }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 40}, {"influenceId", 9}}),
        .tables = {{"InfluenceResearchConfig",
                    Value::record({{"1", kind(1, 10000, 1, 10, 100)},
                                   {"2", kind(2, 50, 3, 50, 1125)},
                                   {"3", kind(3, 500, 5, 200, 11250)}})},
                   {"OutfitConfig", Value::record({{"1001", item(1001, "强化石", 3)},
                                                   {"1002", item(1002, "进阶丹", 4)},
                                                   {"1003", item(1003, "金砖", 5)}})},
                   // Box 3 has no reward configured.
                   {"GameConfig", Value::record({{"1111", content(1111, "2&1001&5")},
                                                 {"1112", content(1112, "2&1002&1;2&1003&9")},
                                                 {"1114", content(1114, "2&1003&2")}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
    StandInViews others{"CONFIRMTIPVIEW", "GETITEM_VIEW", "RULEINFO_VIEW", "MAIN_VIEW"};
};

// Below the last threshold the bar fills to at most 80 percent in proportion, and it jumps to 100
// once that threshold is reached. With 120 as the goal, 30 points give 30 / 120 * 80 = 20, 119
// give about 79.33, and 120 or more give 100. A box glows when its threshold is reached and its
// number is not among the opened ones.
TEST_F(UnionResearchTest, TheBarAndTheBoxesFollowProgressAndOpenedBoxes) {
    struct Case {
        double point;
        Value opened;
        float percent;
        std::vector<bool> glows;
    };
    const Case cases[] = {
        {0, Value::table(), 0.0f, {false, false, false, false}},
        {30, Value::table(), 20.0f, {true, false, false, false}},
        {60, Value::table(), 40.0f, {true, true, false, false}},
        {60, Value::list({1}), 40.0f, {false, true, false, false}},
        {119, Value::list({1, 2, 3}), 119.0f / 120 * 80, {false, false, false, false}},
        {120, Value::list({4}), 100.0f, {true, true, true, false}},
        {500, Value::table(), 100.0f, {true, true, true, true}},
    };
    openPage(researchState(0, 0));
    for (int box = 1; box <= 4; ++box)
        EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_box" + std::to_string(box)), "(" + std::to_string(30 * box) + ")");
    // One page takes all the cases as successive replies, so each must fully replace what the one
    // before it drew. The last case has to stay the one with 500 points, because the text checks
    // after the loop read what it left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        h.reply("GET_UNION_RESEARCH", researchState(c.point, 0, c.opened));
        // 119 / 120 * 80 has no exact float value, hence the tolerance.
        EXPECT_NEAR(bar("LoadingBar_research"), c.percent, 1e-4);
        EXPECT_EQ(glows(), c.glows);
    }
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_count"), "5/12");
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_point"), "500");
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_exp"), "40/200");
    EXPECT_FLOAT_EQ(bar("LoadingBar_exp"), 20.0f);
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_cost3"), "+500");
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_addContribution2"), "+1125");
}

// With a member limit of 0 every threshold would be 0, so 90 points would count as past all four,
// and both bars would divide by zero. The page is expected to hide the boxes and leave the bars
// empty instead, while the experience text still prints the raw 40/0.
TEST_F(UnionResearchTest, ZeroMemberLimitAndNextLevelExperienceShowEmptyBarsAndNoBoxes) {
    openPage(researchState(90, 0), 0, 0);
    EXPECT_FLOAT_EQ(bar("LoadingBar_research"), 0.0f);
    EXPECT_FLOAT_EQ(bar("LoadingBar_exp"), 0.0f);
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_exp"), "40/0");
    for (int box = 1; box <= 4; ++box) {
        SCOPED_TRACE(box);
        EXPECT_FALSE(h.shown("UNIONRESEARCH_VIEW", "Image_box" + std::to_string(box)));
        EXPECT_FALSE(h.shown("UNIONRESEARCH_VIEW", "Image_glow" + std::to_string(box)));
    }
    EXPECT_TRUE(h.shown("UNIONRESEARCH_VIEW", "Panel_kind1")) << "research itself stays possible";
}

// Skips openPage, which would supply a guild. This UNION_INFO reply has no "influence" entry, so
// the 60 points that follow must not reach the screen.
TEST_F(UnionResearchTest, WithoutAGuildRecordThePageDrawsNothing) {
    h.open<UnionResearchView>("UNIONRESEARCH_VIEW");
    h.reply("UNION_INFO", Value::record({{"contribution", 5}}));
    h.reply("GET_UNION_RESEARCH", researchState(60, 0));
    EXPECT_FALSE(h.shown("UNIONRESEARCH_VIEW", "Panel_kind1"));
    EXPECT_FALSE(h.shown("UNIONRESEARCH_VIEW", "Image_glow1"));
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_point"), "0") << "the layout's default";
}

TEST_F(UnionResearchTest, ResearchingUpdatesRecordAndBadgeAndToastsTheTappedKindASecondLater) {
    // The badge value is the sum of a research part and a box part, here 1 + 2 = 3. A successful
    // research clears the first and leaves the second, which gives the 2 checked further down.
    RedCache::getInstance().setUnionSearchValue(Value(1), Value(2));
    openPage(researchState(60, 0));
    EXPECT_EQ(effect(), "yanfa01");
    ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", "Panel_kind2")) << h.tree();
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(),
              functions::getString(2000080, std::string(*ImageConst::get("MONEY", "DIAMOND")), 50));
    EXPECT_EQ(sent("TO_UNION_RESEARCH"), 0u) << "only sure sends";
    confirm->data.get("sureFunc").call({});
    ASSERT_TRUE(h.lastRequest("TO_UNION_RESEARCH"));
    EXPECT_EQ(h.lastRequest("TO_UNION_RESEARCH")->fields.get("type"), Value(2));
    h.close("CONFIRMTIPVIEW");

    // Counted just before the reply, so the later comparison sees just the toast that this reply
    // causes.
    const auto toastsBefore = h.toasts().size();
    // The totals match kind 2 applied to the loaded state: points 60 + 3 = 63, contribution 150 +
    // 1125 = 1275, experience 40 + 50 = 90. The level and its full experience change as well, to
    // show that the page takes them from the reply.
    h.reply("TO_UNION_RESEARCH",
            Value::record({{"influenceResearchInfo", Value::record({{"point", 63}, {"count", 6}})},
                           {"influenceResearchType", 2}, {"contribution", 1275}, {"exp", 90},
                           {"influenceFullExp", 300}, {"influenceLevel", 3}}));
    EXPECT_EQ(Player::getUnionContribution(), Value(1275));
    EXPECT_EQ(Player::getUnionExp(), Value(90));
    EXPECT_EQ(Player::getUnionFullExp(), Value(300));
    EXPECT_EQ(Player::getUnionLevel(), Value(3));
    EXPECT_EQ(RedCache::getInstance().getUnionSearchValue(), 2.0) << "research counter 0, boxes kept";
    // The page redraws at once; the toast waits a second.
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_point"), "63");
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_level"), "3");
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_exp"), "90/300");
    EXPECT_EQ(effect(), "yanfa02");
    EXPECT_EQ(h.toasts().size(), toastsBefore);
    // Slightly more than the one second delay, so that the toast is out and the effect has gone
    // back to its first movement.
    h.stepSeconds(1.1);
    ASSERT_EQ(h.toasts().size(), toastsBefore + 1);
    EXPECT_EQ(h.toasts().back(), "研发成功，进度+3，经验+50，贡献+1125");
    EXPECT_EQ(effect(), "yanfa01");

    // The researched kind shows its mark without cost; the others keep their cost.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        EXPECT_TRUE(h.shown("UNIONRESEARCH_VIEW", "Panel_kind" + n));
        EXPECT_EQ(h.shown("UNIONRESEARCH_VIEW", "Image_done" + n), k == 2);
        EXPECT_EQ(h.shown("UNIONRESEARCH_VIEW", "Text_cost" + n), k != 2);
        EXPECT_EQ(h.shown("UNIONRESEARCH_VIEW", "Image_cost" + n), k != 2);
    }
}

// A non-zero type blocks all three kinds, not just the one researched. The same page then gets
// type 0, which must make the panels respond again without reopening it.
TEST_F(UnionResearchTest, AfterResearchNoKindActsUntilAReplyBringsTypeZero) {
    openPage(researchState(10, 1));
    for (const char* panel : {"Panel_kind1", "Panel_kind2", "Panel_kind3"}) {
        ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", panel)) << h.tree();
        EXPECT_EQ(others.count("CONFIRMTIPVIEW"), 0u) << panel;
    }
    h.reply("GET_UNION_RESEARCH", researchState(10, 0));
    ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", "Panel_kind1"));
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(),
              functions::getString(2000080, std::string(*ImageConst::get("MONEY", "COIN")), 10000));
}

// The third argument 0 marks a reply as refused. Each refused body carries values unlike the
// loaded ones, such as 99 points and contribution 1, so anything taken from it would show in the
// checks.
TEST_F(UnionResearchTest, RefusedRepliesChangeNothing) {
    RedCache::getInstance().setUnionSearchValue(Value(1), Value(2));
    openPage(researchState(60, 0));
    const auto toastsBefore = h.toasts().size();
    Value refused = researchState(99, 3);
    refused.set("contribution", 1);
    h.reply("TO_UNION_RESEARCH", refused, 0);
    h.reply("GET_RESEARCHBOX", Value::record({{"influenceResearchBox", Value::list({1, 2})}}), 0);
    h.reply("GET_UNION_RESEARCH", researchState(0, 2), 0);
    // Outlasts the one second toast delay; checking at once would miss a toast that was still
    // pending.
    h.stepSeconds(1.5);
    EXPECT_EQ(h.toasts().size(), toastsBefore);
    EXPECT_EQ(effect(), "yanfa01");
    EXPECT_EQ(Player::getUnionContribution(), Value(150));
    EXPECT_EQ(RedCache::getInstance().getUnionSearchValue(), 3.0);
    EXPECT_EQ(h.text("UNIONRESEARCH_VIEW", "Text_point"), "60");
    EXPECT_EQ(glows(), (std::vector<bool>{true, true, false, false}));
    // Both refused research bodies carried a non-zero type, which would have blocked this tap had
    // it been stored.
    ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", "Panel_kind3"));
    EXPECT_EQ(others.count("CONFIRMTIPVIEW"), 1u) << "research still possible";
}

// With 75 points, boxes 1 and 2 are reached, at 30 and 60. Claiming box 2 leaves box 1 as the one
// still ready, so one glow remains and the badge value becomes 1.
TEST_F(UnionResearchTest, TheBoxDialogOpensItsBoxAndThePageCountsTheBoxesLeft) {
    openPage(researchState(75, 0));
    ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", "Image_box2")) << h.tree();
    auto dialog = h.view<UnionResearchBoxView>("UNIONRESEARCHBOX_VIEW");
    ASSERT_TRUE(dialog) << h.tree();
    EXPECT_EQ(h.picture("UNIONRESEARCHBOX_VIEW", "Image_name"), *ImageConst::get("BOXNAME", "TIE"));
    EXPECT_EQ(h.text("UNIONRESEARCHBOX_VIEW", "Text_tips"), "达到60研发进度可以领取宝箱奖励哦");
    EXPECT_EQ(h.text("UNIONRESEARCHBOX_VIEW", "Text_name"), "进阶丹") << "the first entry, count 1";
    EXPECT_FALSE(h.shown("UNIONRESEARCHBOX_VIEW", "Text_state"));
    ASSERT_TRUE(h.enabled("UNIONRESEARCHBOX_VIEW", "btn_open"));
    ASSERT_TRUE(h.tap("UNIONRESEARCHBOX_VIEW", "btn_open"));
    ASSERT_TRUE(h.lastRequest("GET_RESEARCHBOX"));
    EXPECT_EQ(h.lastRequest("GET_RESEARCHBOX")->fields.get("type"), Value(2));

    // One reply serves two views: the dialog switches to its claimed state and the page beneath it
    // redraws its glows.
    h.reply("GET_RESEARCHBOX", Value::record({{"influenceResearchBox", Value::list({2})}}));
    EXPECT_TRUE((h.views().getView(ViewConst::UNIONRESEARCHBOX_VIEW()) != nullptr)) << "the dialog stays";
    EXPECT_EQ(h.text("UNIONRESEARCHBOX_VIEW", "Text_state"), "已领取");
    EXPECT_FALSE(h.enabled("UNIONRESEARCHBOX_VIEW", "btn_open"));
    auto popup = others.last("GETITEM_VIEW");
    ASSERT_TRUE(popup);
    // List positions in Value start at 1. Box 2 has two rewards configured, yet the pop-up is
    // handed just the first.
    const Value first = popup->data.get("list").get(1);
    EXPECT_EQ(first.get("type"), Value(2));
    EXPECT_EQ(first.get("baseId"), Value(1002));
    EXPECT_EQ(first.get("count"), Value(1));
    EXPECT_EQ(popup->data.get("list").length(), 1u) << "only the first entry";
    // The page under it: box 2's glow goes, box 1 is still ready.
    EXPECT_EQ(glows(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(RedCache::getInstance().getUnionSearchValue(), 1.0);

    h.close("GETITEM_VIEW");
    ASSERT_TRUE(h.tap("UNIONRESEARCHBOX_VIEW", "btn_close")) << h.tree();
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONRESEARCHBOX_VIEW()) != nullptr));
}

// The cases sit on the edges of the rule: 29 and 30 points on either side of box 1's threshold,
// box 1 already claimed, and 119 points one short of box 4. Box 3 is reached with 100 points and
// can be opened although it has no reward to name.
TEST_F(UnionResearchTest, EveryBoxOpensItsDialogButOnlyAReachedClosedOneCanBeOpened) {
    struct Case {
        int box;
        double point;
        Value opened;
        bool openable;
        const char* reward;
    };
    const Case cases[] = {
        {1, 29, Value::table(), false, "强化石*5"},
        {1, 30, Value::table(), true, "强化石*5"},
        {1, 30, Value::list({1}), false, "强化石*5"},
        {4, 119, Value::table(), false, "金砖*2"},
        {3, 100, Value::table(), true, nullptr},
    };
    openPage(researchState(0, 0));
    for (const Case& c : cases) {
        // Packs box and points into one number for the failure message: box 4 with 119 points
        // reads 4119.
        SCOPED_TRACE(c.box * 1000 + c.point);
        h.reply("GET_UNION_RESEARCH", researchState(c.point, 0, c.opened));
        ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", "Image_box" + std::to_string(c.box))) << h.tree();
        ASSERT_TRUE(h.view<UnionResearchBoxView>("UNIONRESEARCHBOX_VIEW")) << h.tree();
        EXPECT_EQ(h.enabled("UNIONRESEARCHBOX_VIEW", "btn_open"), c.openable);
        // Testing for a non-empty list is enough because the one case with a claimed box claims
        // the very box it taps.
        EXPECT_EQ(h.shown("UNIONRESEARCHBOX_VIEW", "Text_state"), c.opened.length() > 0);
        EXPECT_EQ(h.shown("UNIONRESEARCHBOX_VIEW", "Text_name"), c.reward != nullptr);
        if (c.reward) {
            EXPECT_EQ(h.text("UNIONRESEARCHBOX_VIEW", "Text_name"), c.reward);
        }
        // Closed in each round so that the next tap builds a new dialog from the new state.
        h.views().closeView(ViewConst::UNIONRESEARCHBOX_VIEW());
    }
    // A box without a configured reward opens without a pop-up.
    h.open<UnionResearchBoxView>("UNIONRESEARCHBOX_VIEW",
                                 Value::record({{"index", 3}, {"point", 100}, {"box", Value::table()}}));
    ASSERT_TRUE(h.tap("UNIONRESEARCHBOX_VIEW", "btn_open"));
    h.reply("GET_RESEARCHBOX", Value::record({{"influenceResearchBox", Value::list({3})}}));
    EXPECT_EQ(others.count("GETITEM_VIEW"), 0u);
    EXPECT_EQ(h.text("UNIONRESEARCHBOX_VIEW", "Text_state"), "已领取");
}

// Leaving goes through the guild menu loaded along with the page. The page stays until the
// QUIT_UNION reply, which resets the player's guild id to 0 and closes it, so it has to be opened
// anew to test its own close button.
TEST_F(UnionResearchTest, RulesCloseAndLeavingTheGuildFromThePage) {
    openPage(researchState(0, 0));
    ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", "btn_rule"));
    ASSERT_TRUE(others.last("RULEINFO_VIEW"));
    EXPECT_EQ(others.last("RULEINFO_VIEW")->data, Value(6));
    h.close("RULEINFO_VIEW");

    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_manage")) << h.tree();
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_leave")) << h.tree();
    ASSERT_EQ(sent("QUIT_UNION"), 1u);
    h.reply("QUIT_UNION");
    EXPECT_EQ(Player::getInfluenceId().toNumber(), 0.0);
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONRESEARCH_VIEW()) != nullptr)) << h.tree();

    openPage(researchState(0, 0));
    ASSERT_TRUE(h.tap("UNIONRESEARCH_VIEW", "btn_close"));
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONRESEARCH_VIEW()) != nullptr));
}

}  // namespace
}  // namespace qorble
