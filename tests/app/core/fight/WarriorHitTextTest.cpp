/*
 * Checks what pops up over a unit in battle when a hit, a heal or a buff acts on it, and the HP
 * its record holds afterwards. The table-driven tests build a new BattleField for each case, call
 * playHP or playBuff directly on the layer of the defender in slot 1, and read the label, font,
 * image and HP back. The unknown-state test sends its entry as a PerformHP order through the war
 * controller instead, so that the end of the order can be checked as well. The buff cases depend
 * on table rows that must be handed to the BattleField when it is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleField.h"
#include "app/core/fight/WarConfig.h"
#include "app/order/OrderFactory.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::BattleField;
using testsupport::childPicture;
using testsupport::onScreen;
using testsupport::shownText;
using testsupport::unit;

// A null node, or one that is not a TextAtlas, gives an empty string, so a wrong node shows up as
// a font mismatch rather than a crash.
std::string fontOf(const platform::NodePtr& node) {
    auto atlas = std::dynamic_pointer_cast<platform::ui::TextAtlas>(node);
    return atlas ? atlas->getCharMapFile() : "";
}

Value entry(std::initializer_list<std::pair<platform::Key, Value>> fields) {
    return Value::record(fields);
}

// The unit is created with 500 HP, but the expected HP counts from the entry's preHp: the critical
// hit gives 2000 - 1234 = 766. The entry therefore decides the result, not what the unit held
// before.
TEST(WarriorHitText, AHitShowsItsNumberAndImageByStateAndSetsTheWholeHP) {
    struct Case {
        const char* what;
        Value entry;
        std::string number;  // "<hidden>" for none
        std::string font;
        std::string image;  // "" for none
        // preHp minus descHp or plus addHp, never below zero: 40 - 100 gives 0, while the text
        // still shows the full 100.
        double hp;
    };
    const std::string red = "ui/resource/label/label_hong.png";
    const std::string yellow = "ui/resource/label/label_huang.png";
    const std::string green = "ui/resource/label/label_lvse.png";
    const std::string blue = "ui/resource/label/label_lan.png";
    // In the share case the text shows 0.45 * 1000 = 450, but HP falls by the whole 1000, from
    // 1500 to 500. The percentage affects only the number on screen.
    for (const auto& c : {
             Case{"critical hit", entry({{"preHp", 2000}, {"descHp", 1234}, {"state", 3}}), "1234",
                  yellow, "resource/war/damagefont/font_b.png", 766},
             Case{"critical heal", entry({{"preHp", 100}, {"addHp", 50}, {"state", 3}}), "50",
                  green, "resource/war/damagefont/font_a.png", 150},
             Case{"dodge", entry({{"preHp", 700}, {"descHp", 0}, {"state", 1}}), "<hidden>", "",
                  "resource/war/damagefont/font_buff_3.png", 700},
             Case{"block", entry({{"preHp", 700}, {"descHp", 30}, {"state", 2}}), "30", blue,
                  "resource/war/damagefont/font_buff_8.png", 670},
             Case{"normal heal", entry({{"preHp", 600}, {"addHp", 300}, {"state", 4}}), "300",
                  green, "", 900},
             Case{"more than is left", entry({{"preHp", 40}, {"descHp", 100}, {"state", 4}}),
                  "100", red, "", 0},
             Case{"a share", entry({{"preHp", 1500}, {"descHp", 1000}, {"state", 4},
                                   {"__play_percent__", 0.45}}),
                  "450", red, "", 500},
         }) {
        SCOPED_TRACE(c.what);
        // The maximum of 2000 is high enough for the largest expected HP, so no case is cut at the
        // top. The last argument is the battle speed used by the timing checks below.
        BattleField b({unit(1, 100, 100)}, {unit(1, 500, 2000)}, {}, 2);
        auto layer = b.layerAt(false, 1);
        layer->playHP(c.entry);
        EXPECT_TRUE(onScreen(layer->ui("Panel_hit_text")));
        EXPECT_EQ(shownText(layer->ui("AtlasLabel_hit_num")), c.number);
        // A dodge shows an image but no number, so there is no font to compare.
        if (c.number != "<hidden>") {
            EXPECT_EQ(fontOf(layer->ui("AtlasLabel_hit_num")), c.font);
        }
        EXPECT_EQ(onScreen(layer->ui("Node_hit_sprite")), !c.image.empty());
        if (!c.image.empty()) {
            EXPECT_EQ(childPicture(layer->ui("Node_hit_sprite")), c.image);
        }
        EXPECT_EQ(layer->getWarriorData()->getBaseAttribute("HP"), Value(c.hp));
        // It rises from 80 below its rest position by 20 in 0.5 at the battle's speed (2).
        auto group = layer->ui("Panel_hit_text");
        // One frame runs first so that the rise has begun when the start height is read. At speed
        // 2 the 0.5 shrinks to 0.25 s, and 0.2 s of that covers 20 * 0.2 / 0.25 = 16. The
        // tolerance of 1.5 takes up the distance of that first frame.
        b.f.h.stepFrames(1);
        const float start = group->getPositionY();
        b.step(0.2);
        EXPECT_TRUE(group->isVisible());
        EXPECT_NEAR(group->getPositionY() - start, 16, 1.5);
        b.step(0.1);
        EXPECT_FALSE(group->isVisible()) << "gone after 0.25";
    }
}

// State 9 has no text or image, yet the HP must still become 500 - 200 = 300.
TEST(WarriorHitText, AHitOfAnUnknownStateShowsNothingButSetsHPAndFinishesAtOnce) {
    BattleField b({unit(1, 100, 100)}, {unit(1, 500, 500)});
    auto order = mmo::createWarOrderWithTarget(
        b.unitAt(false, 1)->getObjectID(), "PerformHP",
        Value::record({{"preHp", 500}, {"descHp", 200}, {"state", 9}}));
    b.f.war().runOrder(order);
    // Two frames are far shorter than the rise of a text, so an order that waited for an animation
    // would still be active here.
    b.f.h.stepFrames(2);
    EXPECT_FALSE(order->isActive());
    EXPECT_FALSE(onScreen(b.layerNode(false, 1, "Panel_hit_text")));
    EXPECT_EQ(b.unitAt(false, 1)->getWarriorData()->getBaseAttribute("HP"), Value(300));
}

// Rows are keyed by the id written as text. There is no row 99, which is what the case without a
// name image relies on. The "#" in front of a picture name is not part of the picture that the
// node reports later.
std::vector<std::pair<std::string, Value>> buffRows() {
    auto row = [](int id, const char* text, int showNum) {
        return Value::record(
            {{"id", id}, {"effectsId", 0}, {"text", text}, {"showNum", showNum}, {"keyValues", ""}});
    };
    return {{"BuffConfig", Value::record({{"2600911", row(2600911, "", 0)},
                                          {"21", row(21, "#buff_zhongdu.png", 1)},
                                          {"22", row(22, "#buff_gongji.png", 1)},
                                          {"23", row(23, "#buff_xuanyun.png", 0)}})}};
}

// A signed number needs an effect perform, an HP type, a row with showNum 1 and a numeric value.
// If the perform, showNum or the value falls short, the name shows instead and HP stays; a type
// that is not for HP shows nothing at all on an effect perform.
TEST(WarriorHitText, BuffsShowTheirNameOrASignedNumberAndOnlyHPTypesActOnHP) {
    struct Case {
        const char* what;
        Value buff;
        int performType;
        std::string shown;  // "number <sign> <n> <font>" , "name", or "nothing"
        double hp;
    };
    const std::string poison = "buff_zhongdu.png";
    // A positive value is a loss, so 120 gives "-" and 500 - 120 = 380. A negative one is a gain:
    // -40.5 shows as "+ 41", and HP stays at 500 because the unit is already full.
    for (const auto& c : {
             Case{"a poison tick", entry({{"buffId", 21}, {"type", 301}, {"value", 120}}),
                  PERFORM_TYPE::EFFECT, "- 120 ui/resource/label/label_hong.png", 380},
             Case{"a heal over time", entry({{"buffId", 21}, {"type", 402}, {"value", -40.5}}),
                  PERFORM_TYPE::EFFECT, "+ 41 ui/resource/label/label_lvse.png", 500},
             Case{"an added buff with a value", entry({{"buffId", 21}, {"type", 301}, {"value", 120}}),
                  PERFORM_TYPE::ADD, "name", 500},
             Case{"not an HP type", entry({{"buffId", 22}, {"type", 201}, {"value", 120}}),
                  PERFORM_TYPE::EFFECT, "nothing", 500},
             Case{"no number shown", entry({{"buffId", 23}, {"type", 301}, {"value", 120}}),
                  PERFORM_TYPE::EFFECT, "name", 500},
             Case{"a value as text", entry({{"buffId", 21}, {"type", 301}, {"value", "120"}}),
                  PERFORM_TYPE::EFFECT, "name", 500},
             Case{"no buff id", entry({{"type", 301}, {"value", 120}}), PERFORM_TYPE::EFFECT,
                  "nothing", 500},
             Case{"no name image", entry({{"buffId", 99}, {"type", 301}, {"value", 120}}),
                  PERFORM_TYPE::EFFECT, "nothing", 500},
         }) {
        SCOPED_TRACE(c.what);
        BattleField b({unit(1, 100, 100)}, {unit(1, 500, 500)}, {}, 1, buffRows());
        auto layer = b.layerAt(false, 1);
        Value data = c.buff;
        data.set("__perform_type__", c.performType);
        layer->playBuff(data);
        // The number node is looked at before the name node, and "nothing" remains if neither is
        // on screen. Both signs showing together would read "+-" and fail the comparison.
        std::string shown = "nothing";
        if (onScreen(layer->ui("Node_buff_1"))) {
            shown = std::string(onScreen(layer->ui("sprite_add")) ? "+" : "") +
                    (onScreen(layer->ui("sprite_delete")) ? "-" : "") + " " +
                    shownText(layer->ui("AtlasLabel_hit_num_1")) + " " +
                    fontOf(layer->ui("AtlasLabel_hit_num_1"));
            // Both cases that show a number use buff 21, so one picture name is enough here.
            EXPECT_EQ(childPicture(layer->ui("Node_sprite_1")), poison);
        } else if (onScreen(layer->ui("Node_buff_3"))) {
            shown = "name";
            // The name cases use different buffs, so this only asks that some picture is there.
            EXPECT_NE(childPicture(layer->ui("Node_sprite_3")), "");
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(layer->getWarriorData()->getBaseAttribute("HP"), Value(c.hp));
    }
}

}  // namespace
}  // namespace qorble
