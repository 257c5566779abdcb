#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamFixtures.h"
#include "platform/Json.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "FORMATION_VIEW";

using teamtest::teamMonster;

// A wearer of 0 means the piece lies unworn in the bag; any other value is the id of the monster
// wearing it. Level and refine default to 0, and a refine of 0 leaves the name without a "+n"
// suffix.
Value equip(int id, int base, int type, int star, int wearer, double att, double hp,
            int level = 0, int refine = 0) {
    return teamtest::teamEquip(id, base, type, star, wearer,
                               {{"att", att}, {"hp", hp}, {"level", level}, {"refineLevel", refine}});
}

// The level is fixed at 7, which the chip panel test expects as its level text. With inBag false
// the chip still names its wearer and index, yet the panel must treat that slot as empty.
Value chip(int id, int base, int index, int wearer, bool inBag = true) {
    return Value::record({{"id", id},
                          {"baseChipId", base},
                          {"level", 7},
                          {"index", index},
                          {"monsterId", wearer},
                          {"inBag", inBag}});
}

// Slot 2: 暗影狼 (11), wearing two pieces of group 601 and one of 503, with a spare 6-star
// hand piece in the bag that one-key wear would add. Slot 4: 圣光鹿 (12), dressed best in a
// pair of 601. Slots 1, 3 and 5 are empty; slot 6 opens at level 30, the player is 20 (slot 5
// opens at exactly 20).
ViewHarness::Fixture teamFixture() {
    // The stats of monster 11 carry fractions on purpose: 1234.7, 300.9 and 4000.2 must be shown
    // cut to 1234, 300 and 4000, where rounding would give 1235 and 301. Its matchList holds only
    // order 1, so one bond is active. Monster 13 is owned but stands in slot 0, outside the team,
    // until a test deploys it.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 20}}),
        .owned = Value::record(
            {{"RoleMonster",
              Value::list({teamMonster(11, 5001, 1, 5, 2,
                                   {{"evolveLevel", 2},
                                    {"reincarnationNum", 1},
                                    {"level", 20},
                                    {"fight", 1234.7},
                                    {"att", 300.9},
                                    {"hp", 4000.2},
                                    {"matchList", Value::list({1})}}),
                           teamMonster(12, 5002, 2, 4, 4), teamMonster(13, 5003, 1, 3, 0)})},
             {"RoleEquip",
              Value::list({equip(101, 6011, 1, 6, 11, 720, 1800, 5, 2),
                           equip(102, 6012, 2, 6, 11, 0, 7200), equip(103, 5031, 3, 5, 11, 500, 1250),
                           equip(104, 6024, 4, 6, 0, 720, 1800),
                           equip(105, 6014, 4, 6, 12, 900, 1800), equip(106, 6016, 6, 6, 12, 720, 7200)})},
             {"RoleChip", Value::list({chip(31, 2001, 1, 11), chip(32, 2002, 2, 11, false)})}})};
}

class FormationViewTest : public ::testing::Test {
  protected:
    // The fixture is a parameter so that derived classes can start the same harness with other
    // records; tests using this class directly get the two-monster team.
    explicit FormationViewTest(ViewHarness::Fixture fixture = teamFixture()) : h(std::move(fixture)) {}

    // Throws instead of asserting because gtest's ASSERT macros need a function returning void,
    // and this one returns a reference. The exception ends the test with the node tree in its
    // message. Each test calls this first, since the other helpers look up nodes of the open
    // screen.
    FormationView& openTeam() {
        view = h.open<FormationView>(kView);
        if (!view) throw std::runtime_error("FORMATION_VIEW did not open:\n" + h.tree());
        return *view;
    }
    // Slots count from 1 as in the game data, and the lookup goes through the scroll view because
    // each slot repeats the same child names.
    platform::NodePtr slotNode(int slot, std::string_view name) {
        return h.node(kView, "scroll_view", slot, name);
    }
    bool badge() { return h.shown(kView, "redpoint"); }
    // Needed for text colours, which the plain node type does not offer; the cast gives null when
    // the node is not a text.
    std::shared_ptr<platform::ui::Text> textNode(std::string_view name) {
        return std::dynamic_pointer_cast<platform::ui::Text>(h.node(kView, name));
    }
    std::string selectedName() { return h.text(kView, "text_name"); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"SELECTFIGHTMONSTER_VIEW", "EMBATTLE_VIEW",  "PARTNERS_VIEW",
                        "FRUIT_VIEW",              "MONSTERDATA_VIEW", "EQUIPINFO_VIEW",
                        "SELECTEQUIP_VIEW",        "SELECTCHIP_VIEW", "CHIPDATA_VIEW",
                        "CHIPPARAM_VIEW",          "MONSTERTECH_VIEW", "LINGSHU_VIEW"};
    std::shared_ptr<FormationView> view;
};

TEST_F(FormationViewTest, SlotsAreFilledEmptyOrLockedByTheOpenLevels) {
    openTeam();
    // Empty slots blink their add sign, filled ones show the monster, slot 6 is locked.
    for (int slot : {1, 3, 5}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(slotNode(slot, "l_img_add")->isVisible());
        EXPECT_FALSE(slotNode(slot, "l_text_level")->isVisible());
    }
    for (int slot : {2, 4}) {
        EXPECT_FALSE(slotNode(slot, "l_img_add")->isVisible()) << slot;
    }
    EXPECT_TRUE(slotNode(6, "l_text_level")->isVisible());
    EXPECT_EQ(ViewHarness::textOf(slotNode(6, "l_text_level"), "lock"), "30级\n开启");
    EXPECT_FALSE(slotNode(6, "l_img_add")->isVisible());

    // The first filled slot is selected.
    EXPECT_EQ(selectedName(), "暗影狼+2");

    // A locked slot takes no touch; an empty one opens the picker for its slot.
    EXPECT_FALSE(h.tap(kView, "scroll_view", 6, "img_monsterItem"));
    EXPECT_EQ(others.count("SELECTFIGHTMONSTER_VIEW"), 0u);
    ASSERT_TRUE(h.tap(kView, "scroll_view", 3, "img_monsterItem")) << h.tree();
    ASSERT_TRUE(others.last("SELECTFIGHTMONSTER_VIEW"));
    EXPECT_EQ(others.last("SELECTFIGHTMONSTER_VIEW")->data, Value(3));
}

// The two signs run at different speeds. The panel's sign needs 0.5 s each way, the slot's 1.5 s,
// so after the first step the slot's sign has lost a third: 255 - 255 / 3 = 170. The steps add up
// to 0.5, 1.0, 1.5 and 3.0 s, the last being one full cycle of the slot's sign. The tolerances
// absorb frame rounding.
TEST_F(FormationViewTest, AddSignsBlinkAtTheirPace) {
    openTeam();
    auto slotAdd = slotNode(1, "l_img_add");
    auto equipAdd = h.node(kView, "img_equipAdd4");
    h.stepSeconds(0.5);
    EXPECT_EQ(equipAdd->getOpacity(), 0) << "the panel's sign is out after 0.5 s";
    EXPECT_NEAR(slotAdd->getOpacity(), 170, 4) << "the slot's sign fades over 1.5 s";
    h.stepSeconds(0.5);
    EXPECT_NEAR(equipAdd->getOpacity(), 255, 2) << "and in again after 1 s";
    h.stepSeconds(0.5);
    EXPECT_NEAR(slotAdd->getOpacity(), 0, 2);
    h.stepSeconds(1.5);
    EXPECT_NEAR(slotAdd->getOpacity(), 255, 2);
}

TEST_F(FormationViewTest, TheCardShowsTheSelectedMonster) {
    openTeam();
    EXPECT_EQ(h.text(kView, "text_power"), "1234");
    EXPECT_EQ(h.text(kView, "text_level"), "20");
    EXPECT_EQ(h.text(kView, "text_attValue"), "300");
    EXPECT_EQ(h.text(kView, "text_hpValue"), "4000");
    // All seven star nodes are checked, so stars beyond the monster's five must be hidden and not
    // merely left as they were.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(h.shown(kView, "img_star" + std::to_string(i)), i <= 5) << i;
    }
    EXPECT_TRUE(h.shown(kView, "img_zhuang"));
    EXPECT_EQ(h.text(kView, "text_zhuang"), "1次转生");
    auto name = textNode("text_name");
    EXPECT_EQ(name->getTextColor(), functions::getQualityColorByStar(5));
    // Bonds of the species: the active one red, the other grey; orders without a row hidden.
    EXPECT_EQ(h.text(kView, "text_qinmi1"), "同心");
    EXPECT_EQ(textNode("text_qinmi1")->getTextColor(),
              functions::getQualityColorByStar(6));
    EXPECT_EQ(textNode("text_qinmi2")->getTextColor(),
              functions::getColorByIndex(1));
    EXPECT_FALSE(h.shown(kView, "text_qinmi3"));

    // Selecting the other monster redraws the card; touching the selected one changes nothing.
    ASSERT_TRUE(h.tap(kView, "scroll_view", 4, "img_monsterItem"));
    // Monster 12 has four stars and no rebirth, so star 5 and the rebirth mark, both visible for
    // monster 11, must be switched off by the redraw. This catches state carried over from the
    // previous card.
    EXPECT_EQ(selectedName(), "圣光鹿·觉醒");
    EXPECT_FALSE(h.shown(kView, "img_zhuang"));
    EXPECT_FALSE(h.shown(kView, "img_star5"));
    ASSERT_TRUE(h.tap(kView, "scroll_view", 4, "img_monsterItem"));
    EXPECT_EQ(selectedName(), "圣光鹿·觉醒");
}

TEST_F(FormationViewTest, EquipmentPanelShowsPiecesSuitsAndSpares) {
    openTeam();
    // Piece 101 has level 5 and refine 2, giving the "+2" suffix; piece 102 has refine 0 and shows
    // the bare name.
    EXPECT_EQ(h.text(kView, "text_equalName1"), "烈焰·6星武器+2");
    EXPECT_EQ(h.text(kView, "text_equalLevel1"), "5");
    EXPECT_EQ(h.text(kView, "text_equalName2"), "烈焰·6星头盔");
    // Two worn pieces of one group both show the suit marker, a single piece none.
    EXPECT_TRUE(h.shown(kView, "ArmatureNode1"));
    EXPECT_TRUE(h.shown(kView, "ArmatureNode2"));
    EXPECT_FALSE(h.shown(kView, "ArmatureNode3"));
    // Empty types: the type label, and the add sign only where an unworn piece of the type waits.
    EXPECT_TRUE(h.shown(kView, "text_equipType4"));
    EXPECT_FALSE(h.shown(kView, "text_equalName4"));
    EXPECT_TRUE(h.shown(kView, "img_equipAdd4"));
    EXPECT_FALSE(h.shown(kView, "img_equipAdd5")) << "no spare of type 5";
    EXPECT_FALSE(h.shown(kView, "img_equipAdd6")) << "another monster's piece is no spare";
    EXPECT_FALSE(h.shown(kView, "text_equipType1"));

    ASSERT_TRUE(h.tap(kView, "img_equip1"));
    auto info = others.last("EQUIPINFO_VIEW");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->data.get("mode"), Value(1));
    EXPECT_EQ(info->data.get("data"), Cache::getEquips().get("101")) << "the cached record itself";
    h.close("EQUIPINFO_VIEW");
    // An empty type goes to the picker even when no spare exists: type 5 has no add sign, and its
    // tap still opens the list for monster 11 and type 5.
    ASSERT_TRUE(h.tap(kView, "img_equip5"));
    auto picker = others.last("SELECTEQUIP_VIEW");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->data.get("monsterId"), Value(11));
    EXPECT_EQ(picker->data.get("type"), Value(5));
    EXPECT_EQ(picker->data.get("mode"), Value(1));
}

// The badge is worked out when the card is drawn, not when the panel is switched, so its state
// depends on the mode the last card was drawn in. The steps below walk through both modes to pin
// that down.
TEST_F(FormationViewTest, PanelSwitchCaptionsAndTheBadgeDrawnWithTheCardOnly) {
    openTeam();
    EXPECT_TRUE(badge()) << "one-key would add the spare hand piece";
    auto caption = [&](const char* button) {
        return ViewHarness::textOf(h.node(kView, button)->getChildByName("l_text_name"), button);
    };
    EXPECT_EQ(caption("btn_xinpian"), "芯片");
    EXPECT_EQ(caption("btn_onechage"), "一键换装");

    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));
    EXPECT_EQ(caption("btn_xinpian"), "装备");
    EXPECT_EQ(caption("btn_onechage"), "属性总览");
    EXPECT_TRUE(h.shown(kView, "panel_chip"));
    for (const char* hidden : {"img_fruit", "Button_tech", "Button_auracore", "img_equip1"})
        EXPECT_FALSE(h.shown(kView, hidden)) << hidden;
    EXPECT_TRUE(badge()) << "a mode switch leaves the badge as the card drew it";

    // Drawn in chip mode the card hides the dot; back in equipment mode it stays hidden until
    // the card is drawn again.
    ASSERT_TRUE(h.tap(kView, "scroll_view", 4, "img_monsterItem"));
    // The detour over slot 4 is what forces a new drawing: tapping the slot that is already
    // selected leaves the card alone, so slot 2 has to be left and selected again.
    ASSERT_TRUE(h.tap(kView, "scroll_view", 2, "img_monsterItem"));
    EXPECT_FALSE(badge());
    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));
    EXPECT_TRUE(h.shown(kView, "img_equip1"));
    EXPECT_FALSE(badge());
    ASSERT_TRUE(h.tap(kView, "scroll_view", 4, "img_monsterItem"));
    EXPECT_FALSE(badge()) << "圣光鹿 is dressed best";
    ASSERT_TRUE(h.tap(kView, "scroll_view", 2, "img_monsterItem"));
    EXPECT_TRUE(badge());
}

TEST_F(FormationViewTest, OneKeyWearSendsTheListAndItsReplyRebuildsKeepingTheSelection) {
    openTeam();
    ASSERT_TRUE(h.tap(kView, "btn_onechage"));
    auto sent = h.lastRequest("WEAR_EQUIP");
    ASSERT_TRUE(sent) << h.requestLog();
    // Ids travel as text, "11" and ["104"], although the records hold numbers. Only 104 is listed:
    // it is the one unworn piece, and it fills the empty type 4. Piece 106 would fit the empty
    // type 6 but is worn by monster 12, so it is not taken.
    EXPECT_EQ(sent->fields.get("monsterId"), Value("11"));
    EXPECT_EQ(platform::toJson(sent->fields.get("equipIdList")), R"(["104"])");

    // The server moves the piece; the reply rebuilds with the monster still selected.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", 1}, {"RoleEquip", Value::list({equip(104, 6024, 4, 6, 11, 720, 1800)})}}));
    // Both taps together end on slot 2 again, so the reply arrives while monster 11 is the
    // selected one.
    ASSERT_TRUE(h.tap(kView, "scroll_view", 4, "img_monsterItem"));
    ASSERT_TRUE(h.tap(kView, "scroll_view", 2, "img_monsterItem"));
    h.reply("WEAR_EQUIP");
    EXPECT_EQ(selectedName(), "暗影狼+2");
    EXPECT_EQ(h.text(kView, "text_equalName4"), "寒冰·6星护手");
    EXPECT_FALSE(badge());

    // Dressed best: the control sends nothing and shows nothing.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kView, "btn_onechage"));
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_THAT(h.toasts(), IsEmpty());
}

// Follows one selection through changes of the team. The rule that emerges: a requested monster
// wins, otherwise the selected slot is kept while it is filled, otherwise the selected monster is
// looked for in its new slot, and the first filled slot is the last resort.
TEST_F(FormationViewTest, SelectionAfterWithdrawAndDeploy) {
    openTeam();
    ASSERT_TRUE(h.tap(kView, "scroll_view", 4, "img_monsterItem"));
    ASSERT_EQ(selectedName(), "圣光鹿·觉醒");

    // The monster sheet withdraws the selected monster: the first filled slot is selected.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", 1}, {"RoleMonster", Value::list({teamMonster(12, 5002, 2, 4, 0)})}}));
    view->showFightMonsterList();
    EXPECT_EQ(selectedName(), "暗影狼+2");
    EXPECT_TRUE(slotNode(4, "l_img_add")->isVisible());

    // The picker deploys 深海鲸 into slot 5 and asks for it.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", 1}, {"RoleMonster", Value::list({teamMonster(13, 5003, 1, 3, 5)})}}));
    // The request has to come before the rebuild, which is the step that acts on it. Without it
    // the selection would stay on slot 2, which is still filled.
    view->updateSelect(Value(13));
    view->showFightMonsterList();
    EXPECT_EQ(selectedName(), "深海鲸");

    // Two monsters trade slots: a plain rebuild keeps the selected slot, whoever stands there
    // now; the refresh event asks for the selected monster and follows it to its new slot.
    auto swap = [&](int slotOf13, int slotOf12) {
        h.push("PUSH_ITEM_CHANGE",
               Value::record({{"type", 1},
                              {"RoleMonster", Value::list({teamMonster(13, 5003, 1, 3, slotOf13),
                                                           teamMonster(12, 5002, 2, 4, slotOf12)})}}));
    };
    // Slot 5 was selected with monster 13 in it. After the trade 12 stands there, so the name
    // changes although the selected slot does not.
    swap(1, 5);
    view->showFightMonsterList();
    EXPECT_EQ(selectedName(), "圣光鹿·觉醒");
    swap(5, 1);
    functions::dispatchGlobalEvent("global_formation_info_change");
    EXPECT_EQ(selectedName(), "圣光鹿·觉醒");
    EXPECT_FALSE(slotNode(1, "l_img_add")->isVisible());
    // The selected monster moves to a later slot and leaves its own empty: it stays selected.
    swap(5, 3);
    view->showFightMonsterList();
    EXPECT_EQ(selectedName(), "圣光鹿·觉醒");
    EXPECT_TRUE(slotNode(1, "l_img_add")->isVisible());
}

TEST_F(FormationViewTest, ControlsOpenTheirScreens) {
    openTeam();
    // A nil data value means that only the opening is checked in the loop. The change button must
    // hand over the selected slot, 2, and not the monster's id.
    struct Case {
        const char* node;
        const char* opens;
        Value data;
    };
    const Case cases[] = {
        {"btn_change", "SELECTFIGHTMONSTER_VIEW", Value(2)},
        {"img_embattle", "EMBATTLE_VIEW", Value()},
        {"img_friends", "PARTNERS_VIEW", Value()},
        {"img_monster", "MONSTERDATA_VIEW", Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        ASSERT_TRUE(h.tap(kView, c.node)) << h.tree();
        auto opened = others.last(c.opens);
        ASSERT_TRUE(opened);
        if (!c.data.isNil()) {
            EXPECT_EQ(opened->data, c.data);
        }
        h.close(c.opens);
    }
    auto sheet = others.last("MONSTERDATA_VIEW");
    EXPECT_EQ(sheet->data.get("data"), Cache::getMonsters().get("11"));
    EXPECT_EQ(sheet->data.get("mode"), Value(1));

    // Chip mode: the second control is the chip summary of the selected monster.
    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));
    ASSERT_TRUE(h.tap(kView, "btn_onechage"));
    ASSERT_TRUE(others.last("CHIPPARAM_VIEW"));
    EXPECT_EQ(others.last("CHIPPARAM_VIEW")->data, Value(11));
    h.close("CHIPPARAM_VIEW");
    // The fruit control is hidden in chip mode, so the panel must be switched back before it can
    // be tapped. It is also the last control tried, because its tap closes the team screen.
    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));

    // The fruit view takes the monster, and this screen closes.
    ASSERT_TRUE(h.tap(kView, "img_fruit"));
    ASSERT_TRUE(others.last("FRUIT_VIEW"));
    EXPECT_EQ(others.last("FRUIT_VIEW")->data, Cache::getMonsters().get("11"));
    EXPECT_FALSE(h.view<FormationView>(kView));
}

TEST_F(FormationViewTest, PressedControlsGrowAndTheGatedOnesMeetTheLevelGate) {
    openTeam();
    testsupport::TouchInjector finger;
    for (const char* control : {"btn_change", "img_embattle", "btn_xinpian", "btn_onechage",
                                "img_friends", "img_fruit"}) {
        SCOPED_TRACE(control);
        auto node = h.node(kView, control);
        finger.press(testsupport::TouchInjector::centerOf(*node));
        EXPECT_FLOAT_EQ(node->getScale(), 1.2f);
        // Cancelling ends the press without completing a tap, so the scale can be checked on its
        // own, with no screen opening over the next control.
        finger.cancel();
        EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    }
    // Tech opens from level 45 and the device from 38; the player is 20.
    ASSERT_TRUE(h.tap(kView, "Button_tech"));
    ASSERT_TRUE(h.tap(kView, "Button_auracore"));
    EXPECT_THAT(h.toasts(), ElementsAre("该功能45级开放", "该功能38级开放"));
    EXPECT_EQ(others.count("MONSTERTECH_VIEW") + others.count("LINGSHU_VIEW"), 0u);
}

TEST_F(FormationViewTest, ChipPanelOpensSlotsByRebirthStageAndEvolution) {
    openTeam();
    // The chip panel is not the one shown on opening, so it has to be switched on before its nodes
    // can be read or tapped.
    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));
    // 暗影狼 has one rebirth at stage 1: all six slots open; its temporary-bag chip is not shown.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(h.shown(kView, "text_chipInfo" + std::to_string(i))) << i;
    }
    EXPECT_EQ(h.text(kView, "text_chipName1"), "2星攻击芯片");
    EXPECT_EQ(h.text(kView, "text_chipLevel1"), "7");
    // Chip 32 names monster 11 and index 2 but has inBag false, so slot 2 shows its add sign as if
    // nothing were there.
    EXPECT_TRUE(h.shown(kView, "img_chipAdd2"));
    ASSERT_TRUE(h.tap(kView, "img_chip1"));
    ASSERT_TRUE(others.last("CHIPDATA_VIEW"));
    EXPECT_EQ(others.last("CHIPDATA_VIEW")->data.get("chipdata"), Cache::getChips().get("31"));
    EXPECT_EQ(others.last("CHIPDATA_VIEW")->data.get("index"), Value(1));
    h.close("CHIPDATA_VIEW");
    ASSERT_TRUE(h.tap(kView, "img_chip6"));
    ASSERT_TRUE(others.last("SELECTCHIP_VIEW"));
    EXPECT_EQ(platform::toJson(others.last("SELECTCHIP_VIEW")->data),
              R"({"monsterId":11,"index":6})");
    h.close("SELECTCHIP_VIEW");

    // 圣光鹿 at stage 2 without rebirth: slots 5 and 6 locked, and a tap on them does nothing,
    // although they were open for the monster before.
    others.clear();
    ASSERT_TRUE(h.tap(kView, "scroll_view", 4, "img_monsterItem"));
    EXPECT_EQ(h.text(kView, "text_chipInfo5"), "二次突破开启");
    EXPECT_EQ(h.text(kView, "text_chipInfo6"), "三次突破开启");
    EXPECT_FALSE(h.shown(kView, "text_chipInfo4"));
    EXPECT_FALSE(h.shown(kView, "img_chipAdd6"));
    // The tap's return value is left unchecked; what matters is that no screen opens, whether or
    // not the locked node takes the touch.
    h.tap(kView, "img_chip6");
    EXPECT_THAT(others.openings(), IsEmpty());
}

// One row of the chip slot table: a label for failure traces, the monster's record, and how many
// slots, counted from slot 1, must be open for it.
struct ChipCase {
    const char* name;
    Value monster;
    int openSlots;
};

// One monster per open battle slot, each selected in turn.
class ChipSlotTableTest : public FormationViewTest {
  protected:
    // The list is built once and read by both the fixture and the test. Its order matters: the
    // monster at index i stands in battle slot i + 1, and the test taps slots by that sum, so a
    // new row needs its slot number kept in step. The two rows with 5 and 4 evolutions sit on
    // either side of the limit that opens slot 3 at stage 1.
    static const std::vector<ChipCase>& cases() {
        static const std::vector<ChipCase> all{
            {"one rebirth at stage 1", teamMonster(1, 5001, 1, 3, 1, {{"reincarnationNum", 1}}), 6},
            {"stage 1, evolved 5 times", teamMonster(2, 5002, 1, 3, 2, {{"evolveLevel", 5}}), 3},
            {"stage 1, evolved 4 times", teamMonster(3, 5003, 1, 3, 3, {{"evolveLevel", 4}}), 2},
            {"stage 2", teamMonster(4, 3001, 2, 3, 4), 4},
            {"stage 3", teamMonster(5, 5001, 3, 3, 5), 5},
            {"stage 4", teamMonster(6, 5002, 4, 3, 6), 6},
        };
        return all;
    }
    // Static because it supplies the base constructor's argument, which is computed before any
    // member of this object exists. Player level 30 is needed for the sixth battle slot to be
    // open. With no chips owned, every open chip slot must show its add sign, which makes that
    // sign a direct test for "open".
    static ViewHarness::Fixture fixture() {
        Value list = Value::table();
        for (const ChipCase& c : cases()) list.asTable()->push(c.monster);
        return ViewHarness::Fixture{
            .profile = Value::record({{"level", 30}}),
            .owned = Value::record({{"RoleMonster", list},
                                    {"RoleEquip", Value::table()},
                                    {"RoleChip", Value::table()}})};
    }
    ChipSlotTableTest() : FormationViewTest(fixture()) {}
};

TEST_F(ChipSlotTableTest, OpenSlotsPerMonster) {
    openTeam();
    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));
    for (std::size_t i = 0; i < cases().size(); ++i) {
        const ChipCase& c = cases()[i];
        SCOPED_TRACE(c.name);
        // For index 0 the tap lands on the monster selected at opening and changes nothing; its
        // card is already drawn. From index 1 on each tap moves the selection, so slots opened for
        // one monster must be locked again for the next, as from six slots down to three.
        ASSERT_TRUE(h.tap(kView, "scroll_view", static_cast<int>(i) + 1, "img_monsterItem"));
        for (int slot = 1; slot <= 6; ++slot) {
            const bool open = slot <= c.openSlots;
            EXPECT_EQ(h.shown(kView, "img_chipAdd" + std::to_string(slot)), open) << slot;
            EXPECT_EQ(h.shown(kView, "text_chipInfo" + std::to_string(slot)), !open) << slot;
        }
    }
}

// Monster 13 is owned but not deployed, and an unworn piece lies in the bag. One-key wear would
// therefore have something to offer if anyone were selected, so an empty request log shows that
// the missing selection stops it.
class EmptyTeamTest : public FormationViewTest {
  protected:
    EmptyTeamTest()
        : FormationViewTest(ViewHarness::Fixture{
              .profile = Value::record({{"level", 20}}),
              .owned = Value::record({{"RoleMonster", Value::list({teamMonster(13, 5003, 1, 3, 0)})},
                                      {"RoleEquip", Value::list({equip(104, 6024, 4, 6, 0, 1, 1)})},
                                      {"RoleChip", Value::table()}})}) {}
};

TEST_F(EmptyTeamTest, NothingSelectedNothingSentNothingShown) {
    openTeam();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(h.shown(kView, "img_equip" + std::to_string(i))) << i;
    }
    EXPECT_EQ(h.text(kView, "text_level"), "");
    EXPECT_EQ(h.text(kView, "text_name"), "");
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_select"));
    // These controls still take the touch with nobody selected, hence the asserted taps; they just
    // must not send a request or open a screen.
    ASSERT_TRUE(h.tap(kView, "btn_onechage"));
    ASSERT_TRUE(h.tap(kView, "btn_change"));
    ASSERT_TRUE(h.tap(kView, "img_fruit"));
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_THAT(others.openings(), IsEmpty());
    // A full refresh rebuilds without a requested monster.
    functions::dispatchGlobalEvent("global_formation_info_change");
    EXPECT_EQ(h.text(kView, "text_name"), "");
    // Switching panels shows no equipment frames for nobody.
    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));
    ASSERT_TRUE(h.tap(kView, "btn_xinpian"));
    EXPECT_FALSE(h.shown(kView, "img_equip1"));
}

}  // namespace
}  // namespace qorble
