#include "app/views/formation/MonsterReincarnationView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/GrowthFixtures.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::IsEmpty;
using teamtest::growthFixture;
using teamtest::stageName;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "MONSTERREINCARNATION_VIEW";

// 72: species 7002 finished at stage 4, +10, never reborn; 73: 7001, reborn once, +0.
class MonsterReincarnationViewTest : public ::testing::Test {
  protected:
    std::shared_ptr<MonsterReincarnationView> open(int id) {
        h.close(kView);
        view = h.open<MonsterReincarnationView>(kView, Cache::getMonsters().get(std::to_string(id)));
        return view;
    }

    // The two monsters differ in what the screen has to tell apart: a first and a second rebirth,
    // and +10 against +0.
    ViewHarness h{growthFixture(60, {teamMonster(72, 7002, 4, 7, 1, {{"evolveLevel", 10}, {"level", 55}}),
                                     teamMonster(73, 7001, 4, 7, 2, {{"reincarnationNum", 1}})})};
    testsupport::StandInViews bars = testsupport::standInBars(true);
    testsupport::StandInViews others{"MONSTERDATA_VIEW", "MONSTEREVOLUTION_VIEW", "RULEINFO_VIEW",
                                     "UPBAR_VIEW"};
    std::shared_ptr<MonsterReincarnationView> view;
};

TEST_F(MonsterReincarnationViewTest, TheBeforeStateShowsBothFormsAndTheRebirthMarks) {
    struct Case {
        int id;
        std::string before, after, mark1, mark2;
    };
    // The marks show the count now and the count after: 72 goes from none to 1, 73 from 1 to 2.
    // With no rebirth yet the first mark is hidden, so its text is not read.
    for (const Case& c : {Case{72, stageName(7002, 4) + "+10", stageName(7002, 1), "", "1次转生"},
                          Case{73, stageName(7001, 4) + "+0", stageName(7001, 1), "1次转生", "2次转生"}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(open(c.id)) << h.tree();
        EXPECT_EQ(h.text(kView, "text_name1"), c.before);
        EXPECT_EQ(h.text(kView, "text_name2"), c.after);
        EXPECT_EQ(h.shown(kView, "img_zhuang1"), !c.mark1.empty());
        if (!c.mark1.empty()) {
            EXPECT_EQ(h.text(kView, "text_zhuang1"), c.mark1);
        }
        EXPECT_EQ(h.text(kView, "text_zhuang2"), c.mark2);
        EXPECT_EQ(h.text(kView, "text_condition"), "");
        EXPECT_FALSE(h.shown(kView, "btn_evolution"));
    }
}

TEST_F(MonsterReincarnationViewTest, ThePreviewIsACopyWithStageOneAndOneMoreRebirth) {
    for (int id : {72, 73}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(open(id));
        ASSERT_TRUE(h.tap(kView, "btn_view"));
        auto preview = others.last("MONSTERDATA_VIEW");
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->data.get("mode"), Value(3));
        // The preview must be built on a copy. The cache hands out its own records, so setting
        // stage 1 on the cached one would make the monster look reborn to other screens before the
        // server agreed.
        const Value record = preview->data.get("data");
        const Value cached = Cache::getMonsters().get(std::to_string(id));
        EXPECT_EQ(record.get("stage"), Value(1));
        EXPECT_EQ(record.get("reincarnationNum"), Value(cached.get("reincarnationNum").asInt() + 1));
        EXPECT_EQ(record.get("evolveLevel"), cached.get("evolveLevel"));
        EXPECT_EQ(record.get("level"), cached.get("level"));
        EXPECT_EQ(cached.get("stage"), Value(4)) << "the cache keeps the true record";
        // Closed so that the next monster's preview is opened afresh.
        h.close("MONSTERDATA_VIEW");
    }
}

TEST_F(MonsterReincarnationViewTest, TheRebirthIsSentUntilAReplyTurnsTheScreenForGood) {
    ASSERT_TRUE(open(72));
    ASSERT_TRUE(h.tap(kView, "btn_reincarnation"));
    auto sent = h.lastRequest("MONSTER_EVOLVE");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("monsterId1"), Value("72"));
    EXPECT_EQ(sent->fields.get("monsterId2"), Value("0"));

    h.reply("MONSTER_EVOLVE", Value::record({{"ret_msgId", 1}, {"ret_msg", "x"}}), -1);
    // Empties the log, so that the request found below can only be the second try.
    h.clearRequests();
    EXPECT_TRUE(h.shown(kView, "btn_view"));
    ASSERT_TRUE(h.tap(kView, "btn_reincarnation"));
    ASSERT_TRUE(h.lastRequest("MONSTER_EVOLVE")) << "an error leaves the rebirth to try again";

    // The new record, back at stage 1 with one rebirth, must be in the cache before the reply
    // turns the screen.
    Cache::getMonsters().set("72", teamMonster(72, 7002, 1, 7, 1, {{"reincarnationNum", 1}}));
    h.reply("MONSTER_EVOLVE");
    EXPECT_TRUE(view->reborn());
    EXPECT_TRUE(h.shown(kView, "btn_evolution"));
    for (const char* gone : {"btn_view", "btn_reincarnation", "img_condition", "img_panel1", "img_arrow"})
        EXPECT_FALSE(h.shown(kView, gone)) << gone;
    // With the first panel and the arrow gone, the remaining panel stands at x 0.
    EXPECT_FLOAT_EQ(h.node(kView, "img_panel2")->getPositionX(), 0);

    ASSERT_TRUE(h.tap(kView, "img_rule"));
    EXPECT_EQ(others.last("RULEINFO_VIEW")->data, Value(10));
    h.close("RULEINFO_VIEW");
    // The bar's opens are counted before the tap, so that the one this jump adds can be told from
    // earlier ones.
    const std::size_t bars = others.count("UPBAR_VIEW");
    ASSERT_TRUE(h.tap(kView, "btn_evolution"));
    auto evolution = others.last("MONSTEREVOLUTION_VIEW");
    ASSERT_TRUE(evolution);
    EXPECT_EQ(evolution->data.get("stage"), Value(1)) << "the record as the cache now holds it";
    EXPECT_EQ(others.count("UPBAR_VIEW"), bars + 1) << "the status bar opens after it";
    EXPECT_FALSE(h.view<MonsterReincarnationView>(kView));
}

}  // namespace
}  // namespace qorble
