/*
 * Checks the refund screen, which undoes a monster's growth one step at a time or in one go. The
 * fixture builds its own small config tables, so that the previewed values and refunds can be
 * worked out by hand. A test opens a monster, reads the before and after texts, taps a control and
 * inspects the request; then it pushes the changed record and delivers the reply, in that order,
 * because the screen redraws from the cache. GrowthProbe takes the place of the upgrade and
 * evolution screens and logs the calls the refund makes on them.
 */
#include "app/views/formation/MonsterReturnView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/manager/ViewFactory.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/RefundReadback.h"
#include "app/views/formation/TeamFixtures.h"
#include "platform/Json.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "MONSTERRETURN_VIEW";
constexpr int kSpecies = 6001;  // a 6-star species with four stages

// The row id is species × 10 + stage, so stage 2 of 6001 is row 60012. The two break values are
// what reaching the stage added; undoing stage 3 takes off 240 attack and 1800 life.
Value stage(int s, const char* name, double attBreak, double hpBreak) {
    return Value::record({{"id", kSpecies * 10 + s}, {"monsterId", kSpecies}, {"stage", s},
                          {"name", name}, {"icon", "resource/cards/card" + std::to_string(s) + ".png"},
                          {"headIcon", "resource/head/h" + std::to_string(s) + ".png"},
                          {"attBreak", attBreak}, {"hpBreak", hpBreak}});
}

// Levels 1-40 of star 6 need 100 + level each (levels 41 and star 5 rows must not count).
Value intensify() {
    Value table = Value::table();
    int id = 1;
    // A wrongly counted row would show in the total: monster 65 is refunded 101 + ... + 140 + 55 =
    // 4875, and counting level 41 as well would give 5016.
    for (int level = 1; level <= 41; ++level)
        table.set(std::to_string(id++), Value::record({{"level", level}, {"starLevel", 6}, {"needExp", 100 + level}}));
    table.set(std::to_string(id), Value::record({{"level", 1}, {"starLevel", 5}, {"needExp", 99999}}));
    return table;
}

// Species 6001 at: 61 stage 2 evolve 3 level 30, in battle slot 1; 62 one rebirth, level 1; 63 stage 3;
// 64 first state; 65 levels only (40, 55 experience); 66 no attack.
ViewHarness::Fixture refundFixture() {
    // The base monster is in its first state, and the fields laid over it below give the others
    // theirs. The fraction in the attack shows that displayed values are cut: 1000.7 appears as
    // 1000, and 1000.7 − 240 as 760, not 761.
    auto m = [](int id) {
        return teamMonster(id, kSpecies, 1, 6, 0, {{"level", 1}, {"att", 1000.7}, {"hp", 9000}, {"exp", 0}});
    };
    Value list = Value::list({
        teamtest::withFields(m(61), {{"stage", 2}, {"evolveLevel", 3}, {"level", 30}, {"index", 1}}),
        teamtest::withFields(m(62), {{"reincarnationNum", 1}}),
        teamtest::withFields(m(63), {{"stage", 3}}),
        m(64),
        teamtest::withFields(m(65), {{"level", 40}, {"exp", 55}}),
        teamtest::withFields(m(66), {{"att", 0}, {"level", 5}}),
    });
    Value stages = Value::table();
    for (const Value& row : {stage(1, "火灵", 0, 0), stage(2, "炎灵", 120.9, 900), stage(3, "焰灵", 240, 1800),
                             stage(4, "炽灵", 480, 3600)})
        stages.set(row.get("id").toText(), row);
    // A cost entry is type, id and count joined by &, and a semicolon parts the entries. The row
    // for stage 2 is the price of reaching stage 3, so it is what monster 63 gets back. The second
    // row has the same star and stage but one rebirth; if it were picked, 63 would be shown a
    // single stone and not 1070.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 60}}),
        .owned = Value::record({{"RoleMonster", list}}),
        .tables = {
            {"MonsterConfig",
             Value::record({{std::to_string(kSpecies),
                             Value::record({{"id", kSpecies}, {"star", 6}, {"attRefine", 30.5}, {"hpRefine", 300},
                                            {"attGrow", 12.8}, {"hpGrow", 110}})}})},
            {"MonsterStageConfig", stages},
            {"MonsterIntensifyConfig", intensify()},
            {"BreakCostConfig",
             Value::record({{"1", Value::record({{"id", 1}, {"star", 6}, {"stage", 2}, {"reincarnation", 0},
                                                 {"costItem", "2&1051&1070;2&1052&1607"}})},
                            {"2", Value::record({{"id", 2}, {"star", 6}, {"stage", 2}, {"reincarnation", 1},
                                                 {"costItem", "2&1051&1"}})}})},
            {"OutfitConfig",
             Value::record({{"1051", Value::record({{"id", 1051}, {"name", "突破石"}, {"icon", "i1.png"}, {"star", 4}})},
                            {"1052", Value::record({{"id", 1052}, {"name", "突破晶"}, {"icon", "i2.png"}, {"star", 5}})}})},
        }};
}

// A growth screen standing in for the upgrade and evolution screens: it records what the refund
// hands it through the methods those screens offer.
class GrowthProbe : public BaseUI {
    PLATFORM_METHODS(GrowthProbe)
  public:
    // The log is shared with the fixture, so the entries can still be read after the probe has
    // closed.
    GrowthProbe(const CreateKey& key, ViewEntryPtr entry, Value data, std::shared_ptr<std::vector<std::string>> log)
        : BaseUI(key, std::move(entry), std::move(data)), log_(std::move(log)) {}
    // An entry starts with the view's key, which lets one log tell the two screens apart and show
    // the order of the calls. A call without arguments sets the record to nil.
    void setMonsterData(const platform::Args& args) {
        record_ = args.empty() ? Value() : args[0];
        log_->push_back(getViewConstKey().value_or("") + ".setMonsterData");
    }
    void showInfo(const platform::Args&) { log_->push_back(getViewConstKey().value_or("") + ".showInfo"); }
    Value record_;

  private:
    std::shared_ptr<std::vector<std::string>> log_;
};
// Registers the two methods by name on top of those of BaseUI, so that they can be called without
// knowing the probe's type.
PLATFORM_DEFINE_METHODS(GrowthProbe, (BaseUI)) {
    t.add("setMonsterData", &GrowthProbe::setMonsterData);
    t.add("showInfo", &GrowthProbe::showInfo);
}

class MonsterReturnViewTest : public ::testing::Test {
  protected:
    std::shared_ptr<MonsterReturnView> openOn(const char* id) {
        return h.open<MonsterReturnView>(kView, Cache::getMonsters().get(id));
    }
    std::string sides(const char* panel) { return refundtest::sides(h, kView, panel); }
    std::vector<std::string> goods() { return refundtest::goods(h, kView); }
    // Must run before the growth screens are opened, so that the factory makes a probe for their
    // paths. The lambda holds its own reference to the log.
    void growthProbes() {
        for (const char* id : {"MONSTERUPGRADE_VIEW", "MONSTEREVOLUTION_VIEW"}) {
            auto entry = ViewConst::get(id);
            entry->jsonName.clear();
            ViewFactory::current().registerClass(entry->vpath, [log = growthLog](const ViewEntryPtr& e, const Value& d) {
                return std::shared_ptr<BaseUI>(BaseUI::create<GrowthProbe>(e, d, log));
            });
        }
    }

    ViewHarness h{refundFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews others{"GETITEM_VIEW", "RULEINFO_VIEW"};
    std::shared_ptr<std::vector<std::string>> growthLog = std::make_shared<std::vector<std::string>>();
};

// The next single step of each kind: names, level, attack and life after it, what it gives
// back, the marks, and the diamonds of the whole refund.
TEST_F(MonsterReturnViewTest, PreviewsTheNextSingleStepOfEachKind) {
    struct Case {
        const char* id;
        MonsterReturnView::Step step;
        std::string names, level, attack, life;
        std::vector<std::string> goods;
        bool beforeMark, afterMark;
        double price;
    };
    using S = MonsterReturnView::Step;
    // 61 has evolve levels, a stage and levels to give back, and the evolve level goes first. The
    // price is the number of single steps, with the levels as one. For 61: 3 evolves, then the
    // break and its 10 evolves, then the levels, 15. For 62: the rebirth, 10 evolves, and three
    // stages of 11, 44. For 63: two stages of 11, 22.
    const Case cases[] = {
        {"61", S::Evolve, "炎灵+3 | 炎灵+2", "强化等级：30 | 强化等级：30", "攻击:1000 | 攻击:970",
         "生命:9000 | 生命:8700", {"火灵", "10000"}, false, false, 3 + 11 + 1},
        {"62", S::Rebirth, "火灵 | 炽灵+10", "强化等级：1 | 强化等级：1", "攻击:1000 | 攻击:1000",
         "生命:9000 | 生命:9000", {}, true, false, 44},
        {"63", S::Break, "焰灵 | 炎灵+10", "强化等级：1 | 强化等级：1", "攻击:1000 | 攻击:760",
         "生命:9000 | 生命:7200", {"突破石×1070", "突破晶×1607"}, false, false, 22},
        {"64", S::None, "火灵 | 火灵", "强化等级：1 | 强化等级：1", "攻击:1000 | 攻击:1000",
         "生命:9000 | 生命:9000", {}, false, false, 0},
        // 1000 - 12 × 39; gold: (101 + ... + 140) + 55.
        {"65", S::Levels, "火灵 | 火灵", "强化等级：40 | 强化等级：1", "攻击:1000 | 攻击:532",
         "生命:9000 | 生命:4710", {"4875"}, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto view = openOn(c.id);
        ASSERT_TRUE(view);
        EXPECT_EQ(MonsterReturnView::stepOf(view->shownRecord()), c.step);
        EXPECT_EQ(sides("img_panel1"), c.names);
        EXPECT_EQ(sides("img_panel2"), c.level);
        // The growth per level is cut before it is multiplied: 65 loses 12 × 39 = 468 and shows
        // 532, while 12.8 × 39 would leave 501.
        EXPECT_EQ(sides("img_panel3"), c.attack);
        EXPECT_EQ(sides("img_panel4"), c.life);
        EXPECT_EQ(goods(), c.goods);
        EXPECT_EQ(h.shown(kView, "img_zhuang1"), c.beforeMark);
        EXPECT_EQ(h.shown(kView, "img_zhuang2"), c.afterMark);
        EXPECT_FALSE(h.shown(kView, "img_equip"));
        EXPECT_TRUE(h.shown(kView, "img_monsterCard"));
        EXPECT_EQ(MonsterReturnView::oneKeyPrice(view->shownRecord()), c.price);
        h.close(kView);
    }
}

TEST_F(MonsterReturnViewTest, ShowsStarsCardAndQualityColours) {
    // Stage 2 uses card2.png; the file is put in place before the screen opens and looks for it.
    h.media.write("resource/cards/card2.png", "png");
    openOn("61");
    EXPECT_EQ(h.picture(kView, "img_monsterCard"), "resource/cards/card2.png");
    EXPECT_TRUE(h.shown(kView, "img_star6"));
    EXPECT_FALSE(h.shown(kView, "img_star7"));
    auto right = std::dynamic_pointer_cast<platform::ui::Text>(
        h.node(kView, "img_panel1")->getChildByName("l_text_right"));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->getTextColor(), (platform::Color4B{255, 19, 15, 255}));
}

// 66 has no attack, so life moves up to the third panel and the fourth is hidden. Going from level
// 5 back to level 1 takes off the growth of four levels.
TEST_F(MonsterReturnViewTest, LifeTakesTheFirstPanelWithoutAttack) {
    openOn("66");
    EXPECT_EQ(sides("img_panel3"), "生命:9000 | 生命:8560");  // 9000 - 110 × 4
    EXPECT_EQ(sides("img_panel4"), "hidden");
}

TEST_F(MonsterReturnViewTest, FirstStateRefusesBothControlsWithoutSending) {
    openOn("64");
    ASSERT_TRUE(h.tap(kView, "img_refine"));
    ASSERT_TRUE(h.tap(kView, "img_allRefine"));
    EXPECT_THAT(h.toasts(), ElementsAre("已无法继续回退", "已无法继续回退"));
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_FALSE(h.view<BaseUI>("CONFIRMTIPVIEW"));
}

TEST_F(MonsterReturnViewTest, OneStepSendsAtOnceAndTheReplyRefreshesTheGrowthScreens) {
    // The upgrade probe and the team screen are opened before the reply, because the refund
    // refreshes screens that are open. The evolution probe is registered but not opened, so the
    // log below holds two lines, both from the upgrade screen.
    growthProbes();
    others.add("EMBATTLE_VIEW");
    ASSERT_TRUE(h.open<FormationView>("FORMATION_VIEW")) << h.tree();
    h.open<BaseUI>("MONSTERUPGRADE_VIEW", Cache::getMonsters().get("61"));
    auto view = openOn("61");
    ASSERT_TRUE(h.tap(kView, "img_refine"));
    auto sent = h.lastRequest("MONSTER_RETURN");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("monsterId"), Value("61"));
    // 0 asks for one step, 1 for the whole way back.
    EXPECT_EQ(sent->fields.get("oneKey"), Value(0));
    EXPECT_FALSE(h.view<BaseUI>("CONFIRMTIPVIEW"));

    // The push replaces the cached record with one at +2. The reply carries just the goods, so
    // without the push the screens would redraw the old +3.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", 1},
                          {"RoleMonster", Value::list({teamMonster(61, kSpecies, 2, 6, 1,
                                                                   {{"evolveLevel", 2}, {"level", 30}})})}}));
    h.reply("MONSTER_RETURN", Value::record({{"BaseGoods", "4&6001&1;1&2&10000"}}));
    auto popup = h.view<BaseUI>("GETITEM_VIEW");
    ASSERT_TRUE(popup);
    // Each goods entry is split into type, base id and count before it reaches the popup.
    EXPECT_EQ(platform::toJson(popup->getData().get("list")),
              R"([{"type":4,"baseId":6001,"count":1},{"type":1,"baseId":2,"count":10000}])");
    EXPECT_EQ(view->shownRecord(), Cache::getMonsters().get("61"));
    EXPECT_EQ(sides("img_panel1"), "炎灵+2 | 炎灵+1");
    EXPECT_THAT(*growthLog, ElementsAre("MONSTERUPGRADE_VIEW.setMonsterData", "MONSTERUPGRADE_VIEW.showInfo"));
    EXPECT_EQ(h.text("FORMATION_VIEW", "text_name"), "炎灵+2") << "the team screen redrew its monster";
    EXPECT_EQ(h.view<GrowthProbe>("MONSTERUPGRADE_VIEW")->record_, Cache::getMonsters().get("61"));
}

TEST_F(MonsterReturnViewTest, AllStepsAskWithThePriceAndOnlyTheConfirmSends) {
    openOn("61");
    ASSERT_TRUE(h.tap(kView, "img_allRefine"));
    auto confirm = h.view<BaseUI>("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm) << h.tree();
    // 15 is the price worked out in the case table: 3 + 11 + 1.
    EXPECT_THAT(confirm->getData().get("content").toText(),
                HasSubstr("<img src=\"resource/common/common_zy2.png\"/>15"));
    EXPECT_THAT(h.requests(), IsEmpty());
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_cancel"));
    EXPECT_THAT(h.requests(), IsEmpty());

    ASSERT_TRUE(h.tap(kView, "img_allRefine"));
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure"));
    auto sent = h.lastRequest("MONSTER_RETURN");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("oneKey"), Value(1));

    // Back in its first state: the screen offers nothing more; an empty list pops up nothing.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", 1}, {"RoleMonster", Value::list({teamMonster(61, kSpecies, 1, 6, 0, {{"level", 1}})})}}));
    h.reply("MONSTER_RETURN", Value::record({{"BaseGoods", ""}}));
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
    // Opened again on the pushed record: stage 1, +0 and level 1 leave no step to undo.
    EXPECT_EQ(MonsterReturnView::stepOf(openOn("61")->shownRecord()), MonsterReturnView::Step::None);
}

TEST_F(MonsterReturnViewTest, AnErrorReplyChangesNothing) {
    auto view = openOn("61");
    ASSERT_TRUE(h.tap(kView, "img_refine"));
    const Value before = view->shownRecord();
    h.reply("MONSTER_RETURN", Value::record({{"ret_msgId", 1}, {"ret_msg", "钻石不足"}}), -1);
    EXPECT_EQ(view->shownRecord(), before);
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
    EXPECT_EQ(sides("img_panel1"), "炎灵+3 | 炎灵+2");
}

TEST_F(MonsterReturnViewTest, RuleOpensTheRefundRules) {
    openOn("61");
    ASSERT_TRUE(h.tap(kView, "img_rule"));
    auto rules = others.last("RULEINFO_VIEW");
    ASSERT_TRUE(rules);
    // 3 picks the refund rules; the evolution screen passes 2 and the rebirth screen 10.
    EXPECT_EQ(rules->data, Value(3));
}

}  // namespace
}  // namespace qorble
