#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/core/guide/GotoManager.h"

namespace qorble::guidetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

Value openStep(const char* ui, const char* param = "") {
    return step(1, -1, 5, {{"ui", ui}, {"param", param}});
}

// The checks in their order, each failure with its one toast. The role has reached chapter 2's
// third pass (100203) in normal mode, and in elite mode a pass its chapter does not list.
TEST(JumpRules, PassGuildAndLevelInThatOrder) {
    const std::string closed = functions::getString(3000069);
    const std::string noGuild = functions::getString(3000072);
    const struct Case {
        Value step;
        double guild;
        const char* toast;  // nullptr: passes
    } cases[] = {
        {openStep("FIGHT_PASS_SELECT", "1&3&1"), 1, closed.c_str()},   // a chapter further on
        {openStep("FIGHT_PASS_SELECT", "1&1&9"), 1, nullptr},          // an earlier chapter: any pass
        {openStep("FIGHT_PASS_SELECT", "1&2&3"), 1, nullptr},          // the reached pass itself
        {openStep("FIGHT_PASS_SELECT", "1&2&4"), 1, closed.c_str()},   // the pass after it
        {openStep("FIGHT_PASS_SELECT", "2&1&5"), 1, nullptr},          // unlisted: the last pass
        {openStep("FIGHT_PASS_SELECT", "3&1&1"), 1, closed.c_str()},   // no triple of that type
        {openStep("FIGHT_PASS_SELECT", "1&x&1"), 1, closed.c_str()},   // a parameter that is no pass
        {openStep("UNIONSHOP_VIEW"), 0, noGuild.c_str()},
        {openStep("UNIONSHOP_VIEW"), 7, nullptr},
        {step(1, -1, 2, {{"ui", "UNIONSHOP_VIEW"}}), 0, nullptr},      // only type 5 is checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.get("ui").toText() + " " + c.step.get("param").toText());
        GuideTest t({}, {}, {}, Value::record({{"level", 30}, {"influenceId", c.guild}}));
        RedCache::getInstance().addCache(Value::record(
            {{"maxChapterIdList", Value::list({1, 1002, 100203, 2, 2001, 999})}}));
        EXPECT_EQ(GotoManager::check(c.step), c.toast == nullptr);
        if (c.toast)
            EXPECT_THAT(t.h.toasts(), ElementsAre(c.toast));
        else
            EXPECT_THAT(t.h.toasts(), IsEmpty());
    }
}

TEST(JumpRules, AFeatureAboveTheRolesLevelNamesItsLevel) {
    GuideTest t({}, {}, {}, Value::record({{"level", 5}}));
    EXPECT_FALSE(GotoManager::check(openStep("SLAYER_VIEW")));
    EXPECT_THAT(t.h.toasts(), ElementsAre(functions::getString(3000075, 18)));
}

// The shop opens on the page of the parameter; the strengthen screen without a worn piece above
// 3 stars gives the team screen instead.
TEST(JumpRules, OpenViewGivesEachViewItsData) {
    GuideTest t({}, {}, {}, Value::record({{"level", 30}}));
    GotoManager::openView(openStep("SHOP_VIEW", "3"));
    if (!t.h.view<BaseUI>("SHOP_VIEW") && !t.h.requests().empty()) t.h.reply(t.h.requests().back().id);
    auto shop = t.h.view<BaseUI>("SHOP_VIEW");
    ASSERT_TRUE(shop) << t.h.requestLog();
    EXPECT_EQ(shop->getData().get("pageIndex"), Value(3));

    GotoManager::openView(openStep("EQUIPSTRENGTHEN_VIEW"));
    EXPECT_FALSE(t.h.view<BaseUI>("EQUIPSTRENGTHEN_VIEW"));
    EXPECT_TRUE(t.h.view<BaseUI>("FORMATION_VIEW"));
}

}  // namespace
}  // namespace qorble::guidetest
