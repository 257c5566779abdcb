#include "app/views/bag/BagView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/RedCache.h"
#include "app/core/guide/PlayerGuide.h"
#include "support/GuideJumps.h"
#include "support/StandInViews.h"
#include "support/TableFixture.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using test::tableOf;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "BAG_VIEW";
constexpr const char* kList = "ScrollView_list";
constexpr const char* kTabs = "ScrollView_tab";
// Counted from 1, because the values are used directly as rows of the tab strip. They are not the
// item type numbers: the equipment tab is 2 here, while its badge and handbook type is 3.
enum Tab { kItemTab = 1, kEquipTab, kMonsterTab, kChipTab, kFruitTab };

// Without a mark the record carries an empty isNewAdd, so the new state is left to the bag's own
// handling of the push.
Value item(int id, int base, double count, Value mark = {}) {
    return Value::record({{"id", id}, {"baseOutfitId", base}, {"count", count}, {"isNewAdd", mark}});
}

// Item rows of each use kind; 1033 is the tutorial's item; 1090 a fragment of 200 for monster
// 7104, 1091 one whose attribute holds no count.
// Every owned-object map exists and is empty: the tests' pushes fill them.
ViewHarness::Fixture bagFixture() {
    ViewHarness::Fixture f;
    f.profile = Value::record({{"level", 99}});  // past every screen's level gate
    f.owned = Value::record({{"RoleOutfit", Value::table()}, {"RoleEquip", Value::table()},
                             {"RoleMonster", Value::table()}, {"RoleChip", Value::table()},
                             {"RoleFruitMaterial", Value::table()}});
    // Monsters have no name in their own table: it comes from the stage row matching monsterId and
    // stage, so a new monster here needs a row in both. The stars are chosen to make the sort
    // orders visible, and changing one can reorder the expected names.
    f.tables = {
        {"OutfitConfig",
         tableOf({Value::record({{"id", 1001}, {"name", "宝箱"}, {"star", 3}, {"type", 2001}}),
                  Value::record({{"id", 1002}, {"name", "随机箱"}, {"star", 5}, {"type", 2002}}),
                  Value::record({{"id", 1033}, {"name", "新手礼包"}, {"star", 1}, {"type", 2001}}),
                  Value::record({{"id", 1050}, {"name", "红包"}, {"star", 4}, {"type", 2004},
                                 {"buttonName", "发红包"}}),
                  Value::record({{"id", 1060}, {"name", "经验书"}, {"star", 2}, {"type", 2003},
                                 {"buttonName", "前往"}, {"useGotoId", 31}}),
                  Value::record({{"id", 1090}, {"name", "碎片"}, {"star", 4}, {"type", 2005},
                                 {"attribute", "200;4&7104&1"}, {"intro", "合成需要：%s/%s"}}),
                  Value::record({{"id", 1091}, {"name", "坏碎片"}, {"star", 4}, {"type", 2005},
                                 {"attribute", "x;4&7104&1"}, {"intro", "合成需要：%s/%s"}})})},
        {"EquipConfig",
         tableOf({Value::record({{"id", 2103}, {"name", "铁剑"}, {"star", 3}, {"type", 2}}),
                  Value::record({{"id", 2104}, {"name", "银剑"}, {"star", 4}, {"type", 6}})})},
        {"MonsterConfig",
         tableOf({Value::record({{"id", 3001}, {"star", 3}}), Value::record({{"id", 3004}, {"star", 4}})})},
        {"MonsterStageConfig",
         tableOf({Value::record({{"id", 30011}, {"monsterId", 3001}, {"stage", 1}, {"name", "火龟"}}),
                  Value::record({{"id", 30041}, {"monsterId", 3004}, {"stage", 1}, {"name", "雷鸟"}})})},
        {"ChipConfig", tableOf({Value::record({{"id", 5101}, {"name", "晶核"}, {"star", 2}, {"attributeType", 1},
                                               {"param4", 3}, {"param5", 1}})})},
        {"FruitMaterialConfig", tableOf({Value::record({{"id", 205}, {"name", "蘑菇"}, {"star", 1}})})},
    };
    return f;
}

class BagViewTest : public ::testing::Test {
  protected:
    // Jump 31 is the useGotoId of item 1060, and must be known before a test taps that item's
    // button.
    BagViewTest() : h(bagFixture()) { testsupport::addJumps({31}); }

    // Throws where a test would use ASSERT_TRUE, because gtest's fatal assertions only work in
    // functions returning void. The tree in the message shows what was on screen instead.
    std::shared_ptr<BagView> open() {
        auto view = h.open<BagView>(kView);
        if (!view) throw std::runtime_error("BAG_VIEW did not open:\n" + h.tree());
        return view;
    }
    // Sends the records as a server push under the given map's name. Records with an id pushed
    // before update the earlier ones, as when item 1 goes from 3 to 5.
    void owned(const char* map, Value records) { h.push("PUSH_ITEM_CHANGE", Value::record({{"type", 1}, {map, records}})); }
    // Reads the names from row 1 down and stops at the first cell that is missing, hidden or
    // tagged with another row number. The tag matters because a cell kept from a longer list could
    // otherwise be read as a row of this one.
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (int row = 1;; ++row) {
            auto cell = h.cell(kView, kList, row);
            if (!cell || !cell->isVisible() || cell->getUserData("__scroll_index__").toNumber() != row)
                return shown;
            shown.push_back(h.text(kView, kList, row, "Text_name"));
        }
    }
    // A node that does not exist counts as not shown, so a false result does not prove that the
    // row has such a node.
    bool shownIn(int row, const char* node) {
        auto n = h.node(kView, kList, row, node);
        return n && n->isVisible();
    }
    bool isNew(int row) { return shownIn(row, "Node_new"); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"ITEMINFO_VIEW", "EQUIPINFO_VIEW", "MONSTERDATA_VIEW", "CHIPDATA_VIEW",
                        "SENDREDBAG_VIEW", "EQUIPSTRENGTHEN_VIEW", "EQUIPREFINE_VIEW", "EQUIPRETURN_VIEW",
                        "MONSTERUPGRADE_VIEW", "MONSTEREVOLUTION_VIEW", "MONSTERRETURN_VIEW",
                        "CHIPSTRENGTHEN_VIEW", "HANDBOOK_VIEW", "SHOPBUYOPTION_VIEW", "GETITEM_VIEW",
                        "MAIN_VIEW"};
};

TEST_F(BagViewTest, EachTabListsItsKindSortedByItsKeys) {
    // Equipment 1 is worn, having a monsterId, and so leads with 3 stars over the unworn 4-star
    // sword. Among the unworn, star decides.
    owned("RoleEquip", Value::list({Value::record({{"id", 1}, {"baseEquipId", 2103}, {"monsterId", 9}}),
                                    Value::record({{"id", 2}, {"baseEquipId", 2104}}),
                                    Value::record({{"id", 3}, {"baseEquipId", 2103}})}));
    // Index 2 is a deployed monster and 0 an idle one. Index 8 is a partner slot, so monster 13
    // must not appear although it shares its base with 12.
    owned("RoleMonster", Value::list({Value::record({{"id", 11}, {"stage", 1}, {"baseMonsterId", 3001}, {"index", 2}}),
                                      Value::record({{"id", 12}, {"stage", 1}, {"baseMonsterId", 3004}, {"index", 0}}),
                                      Value::record({{"id", 13}, {"stage", 1}, {"baseMonsterId", 3004}, {"index", 8}})}));
    owned("RoleChip", Value::list({Value::record({{"id", 21}, {"baseChipId", 5101}, {"inBag", true}, {"level", 2}}),
                                   Value::record({{"id", 22}, {"baseChipId", 5101}, {"inBag", false}})}));
    auto view = open();
    EXPECT_THAT(names(), ::testing::IsEmpty()) << "no item owned";
    EXPECT_EQ(h.text(kView, "Text_count"), "0");

    ASSERT_TRUE(h.tap(kView, kTabs, kEquipTab, "btn_tab"));
    // New first (all are new: they arrived by push), then worn, star, slot type, id.
    EXPECT_THAT(names(), ::testing::ElementsAre("铁剑", "银剑", "铁剑"));
    EXPECT_TRUE(shownIn(1, "img_worn"));
    EXPECT_EQ(h.text(kView, "Text_count"), "3");

    ASSERT_TRUE(h.tap(kView, kTabs, kMonsterTab, "btn_tab"));
    EXPECT_THAT(names(), ::testing::ElementsAre("火龟", "雷鸟")) << "deployed first; partner slots left out";

    ASSERT_TRUE(h.tap(kView, kTabs, kChipTab, "btn_tab"));
    EXPECT_THAT(names(), ::testing::ElementsAre("晶核")) << "only the main bag's chips";
    // level 2: 2 x param4 + param5
    EXPECT_EQ(h.text(kView, kList, 1, "Text_attr1"), "7");
    // Chip 5101 has values for one attribute only, so the second picture stays hidden.
    EXPECT_FALSE(shownIn(1, "img_attr2"));

    ASSERT_TRUE(h.tap(kView, kTabs, kFruitTab, "btn_tab"));
    EXPECT_EQ(h.text(kView, "Text_count"), "0");
}

// By star the 5-star box beats the 1-star tutorial item, so only the tutorial rule can put 1033
// first.
TEST_F(BagViewTest, TheTutorialItemComesFirstOnlyWhileTheTutorialRuns) {
    // The running case has to come first: guideOver() acts on the shared guide, and nothing in the
    // loop starts it again.
    for (bool over : {false, true}) {
        SCOPED_TRACE(over);
        if (over) PlayerGuide::getInstance().guideOver();
        owned("RoleOutfit", Value::list({item(1, 1002, 1), item(2, 1033, 1)}));
        open();
        EXPECT_EQ(names().front(), over ? "随机箱" : "新手礼包");
        // Closed so that the next round opens and sorts the bag afresh.
        h.close(kView);
    }
}

// The use-ten button sends the smaller of the count and 10: 7 sends 7, 25 sends 10. With one item
// it is not offered. The plain use button sends 1 whatever the count.
TEST_F(BagViewTest, UseButtonsByKindAndCount) {
    struct Case {
        double count;
        bool useTen;
        double sent;
    };
    for (const Case& c : {Case{1, false, 0}, Case{7, true, 7}, Case{25, true, 10}}) {
        SCOPED_TRACE(c.count);
        owned("RoleOutfit", Value::list({item(1, 1001, c.count)}));
        open();
        EXPECT_TRUE(shownIn(1, "btn_use"));
        EXPECT_FALSE(shownIn(1, "btn_get"));
        EXPECT_EQ(shownIn(1, "btn_useTen"), c.useTen);
        // Without this, a request from the round before could satisfy the checks below.
        h.clearRequests();
        if (c.useTen) {
            ASSERT_TRUE(h.tap(kView, kList, 1, "btn_useTen"));
            auto sent = h.lastRequest("BAG_USEITEMS");
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->fields["baseId"], Value(1001));
            EXPECT_EQ(sent->fields["count"], Value(c.sent));
            h.reply("BAG_USEITEMS");  // ends the wait for the answer
        }
        ASSERT_TRUE(h.tap(kView, kList, 1, "btn_use"));
        EXPECT_EQ(h.lastRequest("BAG_USEITEMS")->fields["count"], Value(1));
        h.close(kView);
    }
}

// The first part of the attribute is the number needed. With 200 needed, 150 opens the detail,
// while 230 sends exactly 200 and not all that is held. Item 1091 has "x" there, so even 500
// pieces cannot be compounded and the tap falls back to the detail.
TEST_F(BagViewTest, FragmentsCompoundWhenEnoughElseOpenTheirDetail) {
    struct Case {
        int base;
        double count;
        bool sends;
    };
    for (const Case& c : {Case{1090, 150, false}, Case{1090, 230, true}, Case{1091, 500, false}}) {
        SCOPED_TRACE(c.count);
        owned("RoleOutfit", Value::list({item(1, c.base, c.count)}));
        open();
        others.clear();
        h.clearRequests();
        ASSERT_TRUE(h.tap(kView, kList, 1, "btn_get"));
        if (c.sends) {
            auto sent = h.lastRequest("BAG_USEITEMS");
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->fields["count"], Value(200));
        } else {
            EXPECT_FALSE(h.lastRequest("BAG_USEITEMS")) << "never a count of 0";
            ASSERT_TRUE(others.last("ITEMINFO_VIEW"));
            EXPECT_EQ(others.last("ITEMINFO_VIEW")->data["id"], Value(c.base));
            // The detail covers the bag, whose row text is read next.
            h.close("ITEMINFO_VIEW");
        }
        // Only 1090 has a number to fill the second %s with; 150 held gives "150/200".
        if (c.base == 1090) {
            EXPECT_EQ(h.text(kView, kList, 1, "Text_intro"),
                      "合成需要：" + Value(c.count).toText() + "/200");
        }
        h.close(kView);
    }
}

// Both rows share btn_get, and the item's type decides what it does. The label comes from
// buttonName in the config, and the order from the stars, 4 before 2.
TEST_F(BagViewTest, OtherGetButtonsOpenTheRedPacketOrStartTheGoTo) {
    owned("RoleOutfit", Value::list({item(1, 1050, 1), item(2, 1060, 1)}));
    open();
    EXPECT_THAT(names(), ::testing::ElementsAre("红包", "经验书"));
    EXPECT_EQ(h.text(kView, kList, 1, "btn_get"), "发红包");
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_get"));
    ASSERT_TRUE(others.last("SENDREDBAG_VIEW"));
    // This screen gets the bare base id, not a record as the detail views do.
    EXPECT_EQ(others.last("SENDREDBAG_VIEW")->data, Value(1050));
    h.close("SENDREDBAG_VIEW");
    ASSERT_TRUE(h.tap(kView, kList, 2, "btn_get"));
    EXPECT_THAT(testsupport::jumpsStarted(h), ::testing::ElementsAre("31"));
    EXPECT_TRUE(h.view<BaseUI>(kView)) << "the go-to leaves the bag open";
}

// A new mark belongs to a visit, and a badge count to a tab. The mark stays through tab changes
// until the bag is closed, while the count is cleared as soon as its tab is selected.
TEST_F(BagViewTest, NewMarksLastOneVisitAndBadgesClearByTab) {
    owned("RoleOutfit", Value::list({item(1, 1001, 3)}));
    owned("RoleEquip", Value::list({Value::record({{"id", 5}, {"baseEquipId", 2103}})}));
    auto& red = RedCache::getInstance();
    // Badge type 3 belongs to the equipment tab and type 2 to the item tab. 150 is over the
    // display limit, so the badge reads 99.
    red.setBagValueByType(Value(3), 150);
    open();
    EXPECT_TRUE(isNew(1));
    EXPECT_EQ(red.getBagValueByType(Value(2)), 0) << "the selected tab is looked at";
    EXPECT_EQ(h.text(kView, kTabs, kEquipTab, "text_red"), "99");
    ASSERT_TRUE(h.tap(kView, kTabs, kEquipTab, "btn_tab"));
    EXPECT_FALSE(h.node(kView, kTabs, kEquipTab, "img_red")->isVisible());
    ASSERT_TRUE(h.tap(kView, kTabs, kItemTab, "btn_tab"));
    EXPECT_TRUE(isNew(1)) << "new for this whole visit";

    // A count that arrives for the tab already on show is cleared at once, without another tap.
    red.setBagValueByType(Value(2), 4);  // while the item tab is selected
    EXPECT_EQ(red.getBagValueByType(Value(2)), 0);
    h.close(kView);

    open();
    EXPECT_FALSE(isNew(1)) << "gone in the next visit";
    // The item was known already; the rise from 3 to 5 is what marks it again.
    owned("RoleOutfit", Value::list({item(1, 1001, 5)}));  // more of it arrives
    EXPECT_TRUE(isNew(1));
}

// The count text gives rows, not pieces: one item held three times reads "1". That makes it a
// simple sign of whether the list was rebuilt after a push.
TEST_F(BagViewTest, AHiddenBagRelistsOnlyWhenItIsOnTopAgain) {
    owned("RoleOutfit", Value::list({item(1, 1001, 3)}));
    open();
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_frame"));
    ASSERT_TRUE(others.last("ITEMINFO_VIEW"));
    // Covering the bag is checked only after a frame has run, and so is uncovering it further
    // down.
    h.stepFrames(1);
    ASSERT_FALSE(h.view<BaseUI>(kView)->isVisible());
    // The push still reaches the owned data; just the list waits. The second row must therefore
    // turn up later with no further push.
    owned("RoleOutfit", Value::list({item(1, 1001, 3), item(2, 1002, 1)}));
    EXPECT_EQ(h.text(kView, "Text_count"), "1") << "hidden: not relisted";
    h.close("ITEMINFO_VIEW");
    h.stepFrames(1);
    EXPECT_EQ(h.text(kView, "Text_count"), "2");
    owned("RoleOutfit", Value::list({item(1, 1001, 3), item(2, 1002, 1), item(3, 1033, 1)}));
    EXPECT_EQ(h.text(kView, "Text_count"), "3") << "visible: relisted on the push";
}

// Strengthen and refine show on the worn 4-star sword but not on the worn 3-star one. Refund shows
// on the item that has been grown. Growth starts at different levels: equipment at level 1 can be
// refunded, a monster at level 1 cannot, but one with evolveLevel 2 can.
TEST_F(BagViewTest, EquipmentAndMonsterButtonsByWearingStarAndGrowth) {
    owned("RoleEquip", Value::list({Value::record({{"id", 1}, {"baseEquipId", 2103}, {"monsterId", 9}}),
                                    Value::record({{"id", 2}, {"baseEquipId", 2104}, {"monsterId", 9}}),
                                    Value::record({{"id", 3}, {"baseEquipId", 2103}, {"level", 1}}),
                                    Value::record({{"id", 4}, {"baseEquipId", 2103}})}));
    owned("RoleMonster", Value::list({Value::record({{"id", 11}, {"stage", 1}, {"baseMonsterId", 3004}, {"state", 1}, {"index", 1}}),
                                      Value::record({{"id", 12}, {"stage", 1}, {"baseMonsterId", 3001}, {"level", 1}}),
                                      Value::record({{"id", 13}, {"stage", 1}, {"baseMonsterId", 3001}, {"evolveLevel", 2}})}));
    open();
    ASSERT_TRUE(h.tap(kView, kTabs, kEquipTab, "btn_tab"));
    struct Row {
        int id;
        bool grow, refund;
    };
    // Sorted: worn 4-star, worn 3-star, then unworn by id (equal keys).
    std::map<int, Row> byId{{1, {1, false, false}}, {2, {2, true, false}}, {3, {3, false, true}}, {4, {4, false, false}}};
    auto bag = h.view<BagView>(kView);
    for (int row = 1; row <= 4; ++row) {
        // Three of the four rows share one name, so the id is taken from the list's data, which
        // counts from 1 like the rows.
        const int id = static_cast<int>(bag->list(kEquipTab)->getDataList()[row]["id"].toNumber().value_or(0));
        SCOPED_TRACE(id);
        EXPECT_EQ(shownIn(row, "btn_strengthen"), byId[id].grow);
        EXPECT_EQ(shownIn(row, "btn_refine"), byId[id].grow);
        EXPECT_EQ(shownIn(row, "btn_return"), byId[id].refund);
    }
    // Row 1 is equipment 2, the worn 4-star one, and the sole row with this button.
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_refine"));
    ASSERT_TRUE(others.last("EQUIPREFINE_VIEW"));
    EXPECT_EQ(others.last("EQUIPREFINE_VIEW")->data["id"], Value(2));
    h.close("EQUIPREFINE_VIEW");

    ASSERT_TRUE(h.tap(kView, kTabs, kMonsterTab, "btn_tab"));
    const auto shown = names();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "雷鸟") << "in the team first";
    EXPECT_TRUE(shownIn(1, "btn_evolve"));
    EXPECT_TRUE(shownIn(1, "img_team"));
    for (int row = 2; row <= 3; ++row) {  // equal keys: either order
        // An evolved monster carries its evolve level in the name, which tells the two apart
        // whichever comes first.
        const bool evolved = shown[static_cast<std::size_t>(row - 1)] == "火龟+2";
        EXPECT_EQ(shownIn(row, "btn_return"), evolved) << "refund only once grown";
    }
    // Makes sure the monster that has not evolved was really among the rows of the loop above.
    EXPECT_THAT(shown, ::testing::Contains("火龟"));
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_frame"));
    auto detail = others.last("MONSTERDATA_VIEW");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->data["mode"], Value(3));
    EXPECT_EQ(detail->data["data"]["id"], Value(11));
}

// Selling goes through a dialog that is handed a callback, and no request goes out until it is
// called. The result of using an item comes by reply, and its prizes are shown in a separate
// pop-up.
TEST_F(BagViewTest, SellingIngredientsAndTheUseReply) {
    h.push("PUSH_ITEM_CHANGE", Value::record({{"type", 1},
                                              {"RoleFruitMaterial", Value::list({Value::record({{"id", 8}, {"baseConfigId", 205}, {"count", 30}})})}}));
    open();
    ASSERT_TRUE(h.tap(kView, kTabs, kFruitTab, "btn_tab"));
    EXPECT_EQ(h.text(kView, kList, 1, "Text_intro"), "蘑菇");
    EXPECT_FALSE(shownIn(1, "btn_use"));
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_sell"));
    auto dialog = others.last("SHOPBUYOPTION_VIEW");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->data["tType"], Value(7));
    EXPECT_EQ(dialog->data["tBaseId"], Value(205));
    // Stands for the player confirming 12 in the dialog. The request joins type, base id and
    // amount: 7, 205 and 12 become "7&205&12".
    dialog->data["sureFunc"].call({Value(12)});
    auto sold = h.lastRequest("BAG_SELLITEM");
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->fields["str"], Value("7&205&12"));

    // The last argument 0 makes this a refusal. It carries the same prize list as the accepted
    // reply below, so only the status can keep the pop-up away.
    h.reply("BAG_USEITEMS", Value::record({{"resultList", "2&1001&3"}}), 0);
    EXPECT_FALSE(others.last("GETITEM_VIEW")) << "a refusal shows nothing";
    h.reply("BAG_USEITEMS", Value::record({{"resultList", "2&1001&3"}}));
    auto pop = others.last("GETITEM_VIEW");
    ASSERT_TRUE(pop);
    // Lists count from 1, so this is the first prize; "2&1001&3" has the base id in the middle.
    EXPECT_EQ(pop->data["list"][1]["baseId"], Value(1001));
}

TEST_F(BagViewTest, BookAndCloseButtons) {
    open();
    ASSERT_TRUE(h.tap(kView, kTabs, kChipTab, "btn_tab"));
    ASSERT_TRUE(h.tap(kView, "btn_book"));
    // The handbook receives the item type, 5 for chips, and not the tab number 4.
    EXPECT_EQ(others.last("HANDBOOK_VIEW")->data, Value(5));
    h.close("HANDBOOK_VIEW");
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_TRUE(others.last("MAIN_VIEW"));
}

}  // namespace
}  // namespace qorble
