/*
 * Checks what a piece of equipment gives back when its growth is undone, either one step at a time
 * or all at once. The refund lists are first computed straight from cached records, then the
 * screen is tested on the same records: its preview, its requests and the goods popup after a
 * successful reply. A single step is sent at once, while a full refund first asks for confirmation
 * and names its price in diamonds. The popup must show the list of the refund that was asked for,
 * so several tests follow a request through to its reply.
 */
#include "app/views/formation/EquipReturnView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/common/RichText.h"
#include "app/views/formation/EquipStrengthenView.h"
#include "app/views/formation/RefundReadback.h"
#include "app/views/formation/TeamFixtures.h"
#include "platform/Json.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using teamtest::teamEquip;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "EQUIPRETURN_VIEW";
constexpr int kCost = 18000;  // refine coins of a 6-star piece (game row 1013)

// 6-star weapons worn by 11: 201 at refine 3 and level 5, 202 strengthened only, 203 refined
// once, 204 never grown.
ViewHarness::Fixture refundFixture() {
    // Attack and life are the same for all four pieces, so differences in the preview come from
    // the refine and strengthen levels alone. The half coin in 7500.5 tells the two lists apart: a
    // single step rounds it down and a full refund keeps it.
    auto piece = [](int id, int refine, int level, double sumUpCoin) {
        return teamEquip(id, 6011, 1, 6, 11,
                         {{"refineLevel", refine}, {"level", level}, {"sumUpCoin", sumUpCoin},
                          {"att", 900.5}, {"hp", 3000}});
    };
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleMonster", Value::list({teamMonster(11, 5001, 1, 5, 1)})},
             {"RoleEquip", Value::list({piece(201, 3, 5, 7500.5), piece(202, 0, 5, 7500.5),
                                        piece(203, 1, 0, 0), piece(204, 0, 0, 0)})}})};
}

// Comparing as text pins the order of the goods and their keys as well as the values, and it shows
// an empty table as {}.
std::string json(const Value& v) { return platform::toJson(v); }

class EquipReturnViewTest : public ::testing::Test {
  protected:
    std::shared_ptr<EquipReturnView> openOn(const char* id) {
        return h.open<EquipReturnView>(kView, Cache::getEquips().get(id));
    }
    // Gives the two halves of a panel as one text, before the step on the left and after it on the
    // right.
    std::string sides(const char* panel) { return refundtest::sides(h, kView, panel); }
    std::vector<std::string> items() { return refundtest::goods(h, kView); }
    // Without a popup this gives an empty value, so a test fails on the comparison instead of on a
    // null pointer.
    Value gotItems() {
        auto popup = h.view<BaseUI>("GETITEM_VIEW");
        return popup ? popup->getData().get("list") : Value();
    }

    ViewHarness h{refundFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews others{"GETITEM_VIEW", "RULEINFO_VIEW"};
};

// No screen is opened here: the lists come from static functions. The harness is still needed,
// because it fills the cache from which the records are read.
TEST(EquipRefundLists, OneStepAndEverything) {
    ViewHarness h{refundFixture()};
    struct Case {
        const char* id;
        const char* oneStep;
        const char* full;
        double diamonds;
    };
    // One step takes back a refine level if there is one, and otherwise the whole strengthening. A
    // full refund of 201 gives 3 pieces and 3 × 18000 + 7500.5 = 61500.5 coins. Its price is a
    // diamond for each refine level and one more for the strengthening: 3 + 1 = 4 for 201, 1 for
    // 202 and for 203, and 0 for 204, which has nothing to give back.
    const Case cases[] = {
        {"201",
         R"([{"type":3,"baseId":6011,"count":1},{"type":1,"baseId":2,"count":18000}])",
         R"([{"type":3,"baseId":6011,"count":3},{"type":1,"baseId":2,"count":61500.5}])", 4},
        {"202", R"([{"type":1,"baseId":2,"count":7500}])",
         R"([{"type":1,"baseId":2,"count":7500.5}])", 1},
        {"203",
         R"([{"type":3,"baseId":6011,"count":1},{"type":1,"baseId":2,"count":18000}])",
         R"([{"type":3,"baseId":6011,"count":1},{"type":1,"baseId":2,"count":18000}])", 1},
        {"204", "{}", "{}", 0},  // an empty table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Value record = Cache::getEquips().get(c.id);
        EXPECT_EQ(json(EquipReturnView::oneStepList(record)), c.oneStep);
        const auto full = EquipReturnView::getOneKeyReturnList(record);
        EXPECT_EQ(json(full.list), c.full);
        EXPECT_EQ(full.diamonds, c.diamonds);
    }
    // Refine 2 without strengthen: two pieces, twice the coins, two diamonds.
    const auto two = EquipReturnView::getOneKeyReturnList(
        teamEquip(9, 6011, 1, 6, 11, {{"refineLevel", 2}}));
    EXPECT_EQ(json(two.list),
              R"([{"type":3,"baseId":6011,"count":2},{"type":1,"baseId":2,"count":36000}])");
    EXPECT_EQ(two.diamonds, 2);

    // A refine level no table has (a broken record) is added up, not walked step by step.
    const auto huge = EquipReturnView::getOneKeyReturnList(
        teamEquip(9, 6011, 1, 6, 11, {{"refineLevel", 1e12}, {"level", 1}, {"sumUpCoin", 5}}));
    // Lists count from 1, so the pieces are entry 1 and the coins entry 2.
    EXPECT_EQ(huge.list.get(1).get("count"), Value(1e12));
    // The sum lies above 2^53, where a double can't hold each whole number. The expected value is
    // therefore written as the same product and sum, so that it rounds in the same way.
    EXPECT_EQ(huge.list.get(2).get("count"), Value(1e12 * 18000 + 5));
    EXPECT_EQ(huge.diamonds, 1e12 + 1);
}

TEST_F(EquipReturnViewTest, ThePreviewOfOneStep) {
    struct Case {
        const char* id;
        std::vector<std::string> panels;  // img_panel1 to 4
        std::vector<std::string> items;
    };
    // Undoing a refine level takes away 25.5 attack and 243 life: 900.5 - 25.5 = 875 and 3000 -
    // 243 = 2757. For 202 all five strengthen levels go in one step, at 9 attack and 93 life each:
    // 900.5 - 45 = 855.5, shown as 855, and 3000 - 465 = 2535. The level of 201 stays at 5,
    // because its refine levels go first.
    const Case cases[] = {
        {"201",
         {"烈焰·6星武器+3 | 烈焰·6星武器+2", "强化等级:5 | 强化等级:5", "攻击力:900 | 攻击力:875",
          "生命值:3000 | 生命值:2757"},
         {"烈焰·6星武器", "18000"}},
        {"202",
         {"烈焰·6星武器 | 烈焰·6星武器", "强化等级:5 | 强化等级:0", "攻击力:900 | 攻击力:855",
          "生命值:3000 | 生命值:2535"},
         {"7500"}},
        {"203",
         {"烈焰·6星武器+1 | 烈焰·6星武器", "强化等级:0 | 强化等级:0", "攻击力:900 | 攻击力:875",
          "生命值:3000 | 生命值:2757"},
         {"烈焰·6星武器", "18000"}},
        {"204",
         {"烈焰·6星武器 | 烈焰·6星武器", "强化等级:0 | 强化等级:0", "攻击力:900 | 攻击力:900",
          "生命值:3000 | 生命值:3000"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(openOn(c.id)) << h.tree();
        EXPECT_EQ((std::vector<std::string>{sides("img_panel1"), sides("img_panel2"),
                                            sides("img_panel3"), sides("img_panel4")}),
                  c.panels);
        // A returned piece is read back by its name and coins by their amount, so 202, which
        // returns coins alone, gives a single text.
        EXPECT_EQ(items(), c.items);
        h.close(kView);
    }
}

TEST_F(EquipReturnViewTest, OneStepGoesAtOnceAndItsReplyPopsUpTheOneStepList) {
    // Opened first so that it lies hidden under the refund screen; the end of the test checks that
    // it follows the change too.
    auto strengthen = h.open<EquipStrengthenView>("EQUIPSTRENGTHEN_VIEW", Cache::getEquips().get("201"));
    ASSERT_TRUE(strengthen);
    auto view = openOn("201");
    ASSERT_TRUE(h.tap(kView, "img_refine"));
    auto sent = h.lastRequest("EQUIP_RETURN");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("equipId"), Value("201"));
    EXPECT_EQ(sent->fields.get("oneKey"), Value(0));
    EXPECT_FALSE(h.view<BaseUI>("CONFIRMTIPVIEW")) << "no confirmation, no price";

    // The new record arrives before the reply, so by the time the popup opens both screens can
    // draw refine 2 from the cache.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", 1},
                          {"RoleEquip", Value::list({teamEquip(201, 6011, 1, 6, 11,
                                                               {{"refineLevel", 2}, {"level", 5},
                                                                {"sumUpCoin", 7500.5}})})}}));
    h.reply("EQUIP_RETURN");
    EXPECT_EQ(json(gotItems()),
              R"([{"type":3,"baseId":6011,"count":1},{"type":1,"baseId":2,"count":18000}])");
    EXPECT_EQ(view->shownRecord(), Cache::getEquips().get("201"));
    // The preview has moved on as well and now offers the step from +2 to +1.
    EXPECT_EQ(sides("img_panel1"), "烈焰·6星武器+2 | 烈焰·6星武器+1");
    // The strengthen screen hidden below has the new record and has drawn it.
    EXPECT_EQ(strengthen->shownRecord(), Cache::getEquips().get("201"));
    EXPECT_EQ(h.text("EQUIPSTRENGTHEN_VIEW", "text_name"), "烈焰·6星武器+2");
}

TEST_F(EquipReturnViewTest, EverythingAsksFirstWithTheDiamondsAndPopsUpTheWholeList) {
    openOn("201");
    ASSERT_TRUE(h.tap(kView, "img_allRefine"));
    auto confirm = h.view<BaseUI>("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm) << h.tree();
    const std::string content = confirm->getData().get("content").toText();
    // The 4 right after the diamond picture is the price: three refine levels and the
    // strengthening.
    EXPECT_THAT(content, HasSubstr("<img src=\"resource/common/common_zy2.png\"/>4"));
    // Nothing may be sent until the player agrees; the request follows from the confirm button
    // below.
    EXPECT_THAT(h.requests(), IsEmpty());

    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure"));
    auto sent = h.lastRequest("EQUIP_RETURN");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("oneKey"), Value(1));
    h.reply("EQUIP_RETURN");
    EXPECT_EQ(json(gotItems()),
              R"([{"type":3,"baseId":6011,"count":3},{"type":1,"baseId":2,"count":61500.5}])");
}

TEST_F(EquipReturnViewTest, ACancelledFullRefundSendsNothingAndLeavesTheOneStepList) {
    openOn("202");
    ASSERT_TRUE(h.tap(kView, "img_allRefine"));
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_cancel"));
    EXPECT_THAT(h.requests(), IsEmpty());
    // Opening the confirmation must not swap the preview for the full list.
    EXPECT_EQ(items(), (std::vector<std::string>{"7500"}));
    ASSERT_TRUE(h.tap(kView, "img_refine"));
    h.reply("EQUIP_RETURN");
    // The amount shows which list was used: 7500 belongs to the single step, while a list left
    // over from the cancelled refund would say 7500.5.
    EXPECT_EQ(json(gotItems()), R"([{"type":1,"baseId":2,"count":7500}])");
}

TEST_F(EquipReturnViewTest, NothingToUndoAndRefusals) {
    openOn("204");
    ASSERT_TRUE(h.tap(kView, "img_refine"));
    ASSERT_TRUE(h.tap(kView, "img_allRefine"));
    // Both buttons give the same toast, which says that nothing further can be rolled back. The
    // full refund is stopped before its confirmation, so no price of 0 is offered.
    EXPECT_THAT(h.toasts(), ElementsAre("已无法继续回退", "已无法继续回退"));
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_FALSE(h.view<BaseUI>("CONFIRMTIPVIEW"));
    h.close(kView);

    // Short of diamonds: the recharge offer, and no goods. A refusal without the error flag
    // pops up nothing either.
    openOn("203");
    ASSERT_TRUE(h.tap(kView, "img_refine"));
    h.reply("EQUIP_RETURN", Value::record({{"ret_msgId", 2}}), -1);
    // This is the same kind of dialog as the one for a full refund, but here the failed reply
    // opens it: a single step asks nothing beforehand.
    EXPECT_TRUE(h.view<BaseUI>("CONFIRMTIPVIEW"));
    h.close("CONFIRMTIPVIEW");
    // Code 0 carries neither success nor the error flag, so the goods popup has to wait for a real
    // success.
    h.reply("EQUIP_RETURN", Value::table(), 0);
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));

    ASSERT_TRUE(h.tap(kView, "img_rule"));
    ASSERT_TRUE(others.last("RULEINFO_VIEW"));
    EXPECT_EQ(others.last("RULEINFO_VIEW")->data, Value(1));
}

}  // namespace
}  // namespace qorble
