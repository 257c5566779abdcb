/*
 * Covers two chip pickers that share one set of fixture chips: one puts a chip into a monster's
 * slot, the other picks chips to use up as material. The first sends a request and closes on its
 * reply. The second sends nothing and edits the caller's id list in place, so the tests keep hold
 * of that list and watch it change. Rows are tapped by position, which makes the expected order of
 * each list part of the later steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/ChipFixtures.h"
#include "app/views/formation/SelectChipView.h"
#include "app/views/formation/SelectStuffChipView.h"
#include "platform/Json.h"
#include "platform/ui/Widget.h"
#include "support/ProbeObject.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::chipFixture;
using testsupport::ViewHarness;

constexpr const char* kChooser = "SELECTCHIP_VIEW";
constexpr const char* kStuff = "SELECTSTUFFCHIP_VIEW";
constexpr const char* kList = "scr_list";

std::vector<std::string> idsOf(const std::vector<Value>& records) {
    std::vector<std::string> out;
    for (const Value& r : records) out.push_back(r.get("id").toText());
    return out;
}

class ChipChoosersTest : public ::testing::Test {
  protected:
    std::shared_ptr<SelectChipView> openChooser(int index) {
        return h.open<SelectChipView>(kChooser, Value::record({{"monsterId", 11}, {"index", index}}));
    }
    // Empty when the chooser is closed, so a list check also fails if the view never opened.
    std::vector<std::string> chooserIds() {
        auto v = h.view<SelectChipView>(kChooser);
        return v ? idsOf(v->listed()) : std::vector<std::string>{};
    }
    std::vector<std::string> stuffIds() {
        auto v = h.view<SelectStuffChipView>(kStuff);
        return v ? idsOf(v->listed()) : std::vector<std::string>{};
    }
    // A missing widget also counts as disabled.
    bool cellEnabled(int row, const char* name) {
        auto w = std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kChooser, kList, row, name));
        return w && w->isEnabled();
    }
    bool cellShown(const char* view, int row, const char* name) {
        auto n = h.node(view, kList, row, name);
        return n && n->isVisible();
    }

    ViewHarness h{chipFixture()};
    // Collects the calls made on probe objects, so a test can count how often an event reached its
    // listener.
    std::shared_ptr<testsupport::Journal> journal = std::make_shared<testsupport::Journal>();
};

// Chips 41 and 46 are offered only for slot 1 and chip 43 only for slot 3. Slot 2 holds nothing to
// replace, so it loses all three.
TEST_F(ChipChoosersTest, TheOtherSlotsAttributeTypesAreLeftOutAndTheRestIsByStar) {
    struct Case {
        int slot;
        std::vector<std::string> listed;
    };
    // Slot 1 holds the attack chip, which an attack chip may replace; slot 2 is empty and the
    // monster carries attack and defence elsewhere; slot 3 holds the defence chip.
    for (const Case& c : {Case{1, {"41", "45", "42", "44", "46"}}, Case{2, {"45", "42", "44"}},
                          Case{3, {"43", "45", "42", "44"}}}) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(openChooser(c.slot)) << h.tree();
        EXPECT_EQ(chooserIds(), c.listed);
        // Closes the view so the next case opens afresh with its own slot.
        h.close(kChooser);
    }
}

TEST_F(ChipChoosersTest, RowsShowTheValueAtTheChipsLevelAndTheSwitchListsWornChipsDisabled) {
    ASSERT_TRUE(openChooser(1));
    EXPECT_TRUE(h.shown(kChooser, "img_gou"));
    EXPECT_EQ(h.text(kChooser, kList, 1, "text_name"), "攻击芯片");
    EXPECT_EQ(h.text(kChooser, kList, 1, "text_level"), "2");
    EXPECT_EQ(h.text(kChooser, kList, 1, "text_value"), "60") << "10 x 2 + 40.7, rounded down";
    EXPECT_EQ(h.text(kChooser, kList, 2, "text_value"), "12") << "level 0 shows param5";
    EXPECT_TRUE(cellEnabled(1, "btn_wear"));
    EXPECT_FALSE(cellShown(kChooser, 1, "img_wear"));

    // The switch starts on and hides worn chips. Turning it off adds 3 to the 5 already listed,
    // giving 8.
    ASSERT_TRUE(h.tap(kChooser, "img_check"));
    EXPECT_FALSE(h.shown(kChooser, "img_gou"));
    const auto off = chooserIds();
    ASSERT_EQ(off.size(), 8u);
    // Worn chips must come first, but their order among themselves is left open.
    EXPECT_THAT(std::vector<std::string>(off.begin(), off.begin() + 3),
                ::testing::UnorderedElementsAre("31", "32", "33"));
    EXPECT_THAT(std::vector<std::string>(off.begin() + 3, off.end()),
                ElementsAre("41", "45", "42", "44", "46"));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(cellShown(kChooser, row, "img_wear"));
        EXPECT_FALSE(cellEnabled(row, "btn_wear"));
    }
    // The tap's result is ignored, because what counts is that no WEAR_CHIP request goes out.
    h.tap(kChooser, kList, 1, "btn_wear");
    EXPECT_THAT(h.requests(), IsEmpty()) << "a worn chip is not wearable here";
}

TEST_F(ChipChoosersTest, WearSendsSlotMonsterAndChipAndTheReplyClosesBeforeTheRefresh) {
    ASSERT_TRUE(openChooser(2));
    ASSERT_TRUE(h.tap(kChooser, kList, 1, "btn_wear"));
    auto sent = h.lastRequest("WEAR_CHIP");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("index"), Value(2));
    // The monster was passed in as the number 11 but is sent as text, as is the chip id. The slot
    // stays a number.
    EXPECT_EQ(sent->fields.get("monsterId"), Value("11"));
    EXPECT_EQ(sent->fields.get("chipId"), Value("45"));

    auto team = testsupport::ProbeObject::make(journal, "team");
    team->listenGlobalEvent("global_formation_info_change", "onA");
    // Starts as true, so the check fails both when the chooser is still open at the event and when
    // the event never comes. The listener has to be in place before the reply.
    bool openAtEvent = true;
    team->onCall("onA", [&](testsupport::ProbeObject&, const platform::Args&) {
        openAtEvent = h.view<SelectChipView>(kChooser) != nullptr;
    });
    h.reply("WEAR_CHIP", Value::table());
    EXPECT_EQ(journal->calls.size(), 1u);
    EXPECT_FALSE(openAtEvent);
    EXPECT_FALSE(h.view<SelectChipView>(kChooser));
}

TEST_F(ChipChoosersTest, TheChooserClosesWithoutARequest) {
    ASSERT_TRUE(openChooser(2));
    ASSERT_TRUE(h.tap(kChooser, "img_close"));
    EXPECT_FALSE(h.view<SelectChipView>(kChooser));
    EXPECT_THAT(h.requests(), IsEmpty());
}

// Chip 41 is the one being upgraded, so it is left out. Ticked chip 44 moves to the top, and a
// need of -20 is shown as 0.
TEST_F(ChipChoosersTest, MaterialsListTickedFirstNeverTheChipItselfOrTheTemporaryBag) {
    Value selected = Value::list({44});
    ASSERT_TRUE(h.open<SelectStuffChipView>(
        kStuff, Value::record({{"selectIds", selected}, {"needExp", -20}, {"chipId", 41}})));
    EXPECT_EQ(h.text(kStuff, "text_expNeed"), "0");
    // The gained experience stays blank until the first tick changes, even though 44 is already
    // chosen.
    EXPECT_EQ(h.text(kStuff, "text_expGet"), "");
    EXPECT_FALSE(h.shown(kStuff, "img_close"));
    EXPECT_THAT(stuffIds(), ElementsAre("44", "43", "45", "42", "46", "48"));
    EXPECT_TRUE(cellShown(kStuff, 1, "img_gou"));
    EXPECT_FALSE(cellShown(kStuff, 2, "img_gou"));
    EXPECT_EQ(h.text(kStuff, kList, 2, "text_exp"), "250");

    // Unticking edits the caller's own list and does not reorder the rows.
    ASSERT_TRUE(h.tap(kStuff, kList, 1, "img_check"));
    EXPECT_EQ(selected.length(), 0u);
    EXPECT_EQ(h.text(kStuff, "text_expGet"), "0");
    EXPECT_FALSE(cellShown(kStuff, 1, "img_gou"));
    EXPECT_EQ(stuffIds().front(), "44");
}

// No chipId is passed, so 41 is listed as well. Rows 2, 4 and 1 are chips 41, 42 and 43.
TEST_F(ChipChoosersTest, TickedExperienceIsSummedAndTheConfirmHandsBackAndCloses) {
    Value selected = Value::table();
    ASSERT_TRUE(h.open<SelectStuffChipView>(
        kStuff, Value::record({{"selectIds", selected}, {"needExp", 120}})));
    EXPECT_EQ(h.text(kStuff, "text_expNeed"), "120");
    EXPECT_THAT(stuffIds(), ElementsAre("43", "41", "45", "42", "44", "46", "48"));
    for (int row : {2, 4, 1}) ASSERT_TRUE(h.tap(kStuff, kList, row, "img_check"));
    EXPECT_EQ(h.text(kStuff, "text_expGet"), "450") << "100 + 100 + 250";
    EXPECT_EQ(platform::toJson(selected), "[41,42,43]") << "in tick order";

    // An id no longer owned gives nothing.
    Cache::getChips().set("42", Value());
    ASSERT_TRUE(h.tap(kStuff, kList, 3, "img_check"));
    EXPECT_EQ(h.text(kStuff, "text_expGet"), "430");

    ASSERT_TRUE(h.tap(kStuff, "img_sure"));
    EXPECT_FALSE(h.view<SelectStuffChipView>(kStuff));
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(ChipChoosersTest, ASixthMaterialIsRefusedUntilOneIsRemoved) {
    Value selected = Value::list({42, 43, 44, 45, 46});
    ASSERT_TRUE(h.open<SelectStuffChipView>(
        kStuff, Value::record({{"selectIds", selected}, {"needExp", 500}})));
    // The five ticked chips come first, then the rest, so row 6 is chip 41, the sixth choice.
    EXPECT_THAT(stuffIds(), ElementsAre("43", "45", "42", "44", "46", "41", "48"));
    ASSERT_TRUE(h.tap(kStuff, kList, 6, "img_check"));
    EXPECT_THAT(h.toasts(), ElementsAre("最多只能选择5个芯片作为材料"));
    EXPECT_EQ(selected.length(), 5u);
    EXPECT_FALSE(cellShown(kStuff, 6, "img_gou"));

    // Unticking row 1 brings the count to 4, and chip 41 then takes the free place. It is still in
    // row 6, since ticking does not move rows.
    ASSERT_TRUE(h.tap(kStuff, kList, 1, "img_check"));
    ASSERT_TRUE(h.tap(kStuff, kList, 6, "img_check"));
    EXPECT_EQ(selected.length(), 5u);
    EXPECT_TRUE(cellShown(kStuff, 6, "img_gou"));
}

}  // namespace
}  // namespace qorble
