/*
 * Opens the developer screens (card playback, name dump, markup sample and effect previewer) in a
 * view harness and checks what they draw, print and connect to. Each test opens a screen by its
 * view name, drives it with taps, typed text, replies or stepped time, then reads positions,
 * labels or printed lines back. The fixture supplies the config rows behind the expected names and
 * effect, so changing a row there can break a test further down. The tests compile only when
 * QORBLE_DEBUG_TOOLS is set.
 */
#include "app/views/chat/ClientTestOrder.h"

#if QORBLE_DEBUG_TOOLS

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/FunctionsView.h"
#include "app/views/common/RichText.h"
#include "platform/ui/LoadingBar.h"
#include "app/views/test/BattleTestView.h"
#include "app/views/test/EffectTest.h"
#include "app/views/test/testView.h"
#include "app/views/test/testView2.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using platform::Vec2;
using testsupport::ViewHarness;

class DebugViewsTest : public ::testing::Test {
  protected:
    // Matches a part of a line, not a whole one, against the lines the harness holds. Nothing here
    // empties that list, so a negative check also covers lines printed earlier in the same test.
    bool printedLine(const std::string& part) {
        for (const auto& line : h.printed)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Rows 377 and 501 are there to be left out: the name dump is expected to list 378 and 400
    // only. The gap between those two also makes the dump step over ids without a row.
    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 20}}),
        .tables = {{"RandomNameConfig",
                    Value::record({{"377", Value::record({{"id", 377}, {"firstName", "x"}, {"lastName", "y"}})},
                                   {"378", Value::record({{"id", 378}, {"firstName", "张"}, {"lastName", "三"}})},
                                   {"400", Value::record({{"id", 400}, {"firstName", "李"}, {"lastName", "四"}})},
                                   {"501", Value::record({{"id", 501}, {"firstName", "x"}, {"lastName", "y"}})}})},
                   {"Effect", Value::record({{"3002", Value::record({{"id", 3002}, {"path", "effect/boom.ExportJson"},
                                                                    {"projectName", "boom"}, {"speed", 1},
                                                                    {"isLoop", 1}})}})}}}};
    // Declared after the harness, so it is built once the harness exists and destroyed before it.
    testsupport::StandInViews screens = testsupport::standInMissingViews();
};

TEST_F(DebugViewsTest, TheCardPlaybackMovesToEachTargetAndBack) {
    // Three records: card 3 attacks targets 1 and 2, then index 9 names a card that is in neither
    // list, then card 1 would act. The second must end the playback, so the third is dropped and
    // not left waiting.
    const Value record = Value::record(
        {{"defList", Value::list({Value::record({{"index", 1}, {"baseMonsterId", 4003}, {"stage", 1}}),
                             Value::record({{"index", 2}, {"baseMonsterId", 4003}, {"stage", 1}})})},
         {"attList", Value::list({Value::record({{"index", 3}, {"baseMonsterId", 4003}, {"stage", 1}})})},
         {"warRecordList",
          Value::list({Value::record({{"index", 3}, {"attacker", true},
                                 {"targetList", Value::list({Value::record({{"index", 1}, {"deaded", false}}),
                                                        Value::record({{"index", 2}, {"deaded", true}})})}}),
                  Value::record({{"index", 9}, {"attacker", false}}),  // no such card: stops
                  Value::record({{"index", 1}, {"attacker", false}})})}});
    auto view = h.open<BattleTestView>("BATTLETEST_VIEW", record);
    ASSERT_TRUE(view);
    auto acting = view->card(true, 3);
    const Vec2 home = acting->getPosition();
    EXPECT_TRUE(acting->isVisible());
    EXPECT_FALSE(view->card(true, 1)->isVisible()) << "cards without a unit stay hidden";
    // Each check falls between two moves, not on one, so the exact frame of a move does not decide
    // the result.
    h.stepSeconds(0.15);
    EXPECT_EQ(acting->getPosition(), view->card(false, 1)->getPosition()) << "at the first target";
    h.stepSeconds(0.2);  // 0.35 s: at the second target, which died
    EXPECT_EQ(acting->getPosition(), view->card(false, 2)->getPosition());
    EXPECT_TRUE(view->card(false, 2)->isVisible()) << "hidden after its wait";
    h.stepSeconds(0.1);  // 0.45 s
    EXPECT_FALSE(view->card(false, 2)->isVisible());
    EXPECT_TRUE(view->card(false, 1)->isVisible());
    h.stepSeconds(0.1);  // 0.55 s: back home
    EXPECT_EQ(acting->getPosition(), home);
    h.stepSeconds(1);
    EXPECT_EQ(view->waitingRecords(), 0u) << "the missing card ended the playback";
    ASSERT_TRUE(h.tap("BATTLETEST_VIEW", "img_close"));
    EXPECT_FALSE(h.view<BaseUI>("BATTLETEST_VIEW"));
}

TEST_F(DebugViewsTest, TheNameDumpListsTheRowsThatExist) {
    auto view = h.open<testView2>("TEST_VIEW2");
    EXPECT_EQ(view->dump(), "[378][张][三]\n[400][李][四]");
    EXPECT_FALSE(h.shown("TEST_VIEW2", "btn_1")) << "the layout is hidden";
}

TEST_F(DebugViewsTest, TheMarkupScreenUsesEveryTagAndDumpsRepliesWithoutSecrets) {
    auto view = h.open<testView>("TEST_VIEW");
    ASSERT_TRUE(view && view->sample());
    // More than three rows together with the width limit below show that the text was wrapped and
    // not laid out on one long line.
    EXPECT_GT(view->sample()->getRowNodes().size(), 3u);
    EXPECT_LE(view->sample()->getContentSize().width, testView::kWrapWidth);
    bool cell = false;
    view->sample()->getBaseNode()->enumerateDescendants([&](platform::Node& node) {
        // The flag is or-ed with its old value, so nodes visited after the match cannot clear it.
        cell = cell || node.getName() == "MonsterTechMonItem2Layer";
        return false;
    });
    EXPECT_TRUE(cell) << "the embedded layout";
    // The name must be printed while the token's value must not. Finding the name proves that this
    // reply was dumped, which gives the missing token its meaning.
    h.reply("LOOK_PLAYER_INFO", Value::record({{"token", "s3cr3t"}, {"name", "阿狸"}}));
    EXPECT_TRUE(printedLine("==OnNetMessage"));
    EXPECT_TRUE(printedLine("阿狸"));
    EXPECT_FALSE(printedLine("s3cr3t"));
    ASSERT_TRUE(h.tap("TEST_VIEW", "btn_2"));
    EXPECT_FALSE(h.view<BaseUI>("TEST_VIEW"));
    EXPECT_TRUE(h.view<BaseUI>("TEST_VIEW2"));
}

// The embedded cell shows its monster and opens its detail; links print where they lead; the
// connect button goes to the test server of the build.
TEST_F(DebugViewsTest, TheMarkupScreensCellLinksAndConnectButtonAct) {
    auto view = h.open<testView>("TEST_VIEW");
    ASSERT_TRUE(view && view->sample());
    platform::NodePtr cell, link;
    view->sample()->getBaseNode()->enumerateDescendants([&](platform::Node& node) {
        // The first matching cell is kept, while a later node with the same href would replace the
        // link. The href is read only after hasUserData has confirmed it.
        if (node.getName() == "MonsterTechMonItem2Layer" && !cell) cell = std::dynamic_pointer_cast<platform::Node>(node.shared_from_this());
        if (node.hasUserData("href") && node.getUserData("href").asText() == "link_1")
            link = std::dynamic_pointer_cast<platform::Node>(node.shared_from_this());
        return false;
    });
    ASSERT_TRUE(cell && link);
    auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(functions::getBoundNode(*cell, "LoadingBar_jd"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 25);
    h.tap(link);
    EXPECT_TRUE(printedLine("link_1"));
    ASSERT_TRUE(h.tap("TEST_VIEW", "btn_1"));
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(h.host().connects().empty());
    EXPECT_EQ(h.host().connects().back().address, "127.0.0.1");
    EXPECT_EQ(h.host().connects().back().port, 9000);
    h.tap(functions::getBoundNode(*cell, "Image_item"));
    auto detail = h.view<BaseUI>("MONSTERDATA_VIEW");
    ASSERT_TRUE(detail) << "the monster's detail";
    EXPECT_EQ(detail->getData().get("mode"), Value(3));
    EXPECT_EQ(detail->getData().get("data").get("baseMonsterId"), Value(4003));
}

TEST_F(DebugViewsTest, TheEffectPreviewerLogsWhatItCannotPlay) {
    // "boom": two movements, "hit" and "spin".
    h.media.write("effect/boom.ExportJson", R"({"frameRate": 60, "armatures": [{"name": "boom",
        "size": [40, 40], "movements": [{"name": "hit", "duration": 10},
        {"name": "spin", "duration": 6, "loop": true}]}]})");
    auto view = h.open<EffectTest>("CLIENT_ORDER_TEST");
    ASSERT_TRUE(view);
    // No Effect row has this id, so the tap must leave the previewer without an effect. The path
    // "3;x" below must fail the same way, and stepping with no effect loaded must do no harm.
    h.type("CLIENT_ORDER_TEST", "TextField_id", "424242");
    ASSERT_TRUE(h.tap("CLIENT_ORDER_TEST", "btn_effectID"));
    EXPECT_FALSE(view->effect());
    h.type("CLIENT_ORDER_TEST", "TextField_path", "3;x");
    ASSERT_TRUE(h.tap("CLIENT_ORDER_TEST", "btn_effect_index"));
    EXPECT_FALSE(view->effect());
    ASSERT_TRUE(h.tap("CLIENT_ORDER_TEST", "btn_effect_index_0")) << "nothing to step through";
    EXPECT_TRUE(printedLine("找不到对应的特效effectID=")) << "logged at debug level";
    h.type("CLIENT_ORDER_TEST", "TextField_id", "3002");
    ASSERT_TRUE(h.tap("CLIENT_ORDER_TEST", "btn_effectID"));
    ASSERT_TRUE(view->effect()) << "a row of the effect table";
    h.stepFrames(2);
    EXPECT_EQ(h.text("CLIENT_ORDER_TEST", "Text_movement"), "hit");
    // Movement indexes count from 0. The effect starts on "hit" (0), the first tap goes to "spin"
    // (1), and the second wraps round to 0.
    for (int expected : {1, 0}) {
        ASSERT_TRUE(h.tap("CLIENT_ORDER_TEST", "btn_effect_index_0"));
        EXPECT_EQ(view->movementIndex(), expected) << "after the last movement, the first again";
    }
    ASSERT_TRUE(h.tap("CLIENT_ORDER_TEST", "btn_red_close_1"));
    EXPECT_FALSE(h.view<BaseUI>("CLIENT_ORDER_TEST"));
}

}  // namespace
}  // namespace qorble

#endif
