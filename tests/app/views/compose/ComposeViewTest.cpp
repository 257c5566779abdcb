#include "app/views/compose/ComposeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/cache/Cache.h"
#include "app/views/compose/ComposePickers.h"
#include "support/StandInViews.h"
#include "support/TableFixture.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using test::tableOf;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "COMPOSE_VIEW";
constexpr const char* kStuff = "SELECTCOMPOSESTUFF_VIEW";
constexpr const char* kCrystal = "SELECTCOMPOSECRYSTAL_VIEW";

// An idle, ungrown monster by default. The id names the owned piece and base its config row; equip
// and item keep the same split, and the checks depend on it, since requests carry owned ids and
// result popups base ids.
Value monster(int id, int base, Value more = Value::table()) {
    Value r = Value::record({{"id", id}, {"baseMonsterId", base}, {"level", 1}, {"index", 0}, {"stage", 1}});
    // Entries of more replace the defaults, so {"index", 2} turns the idle monster into a deployed
    // one.
    if (const auto& t = more.asTable())
        for (const auto& [k, v] : t->entries()) r.set(k, v);
    return r;
}
Value equip(int id, int base) { return Value::record({{"id", id}, {"baseEquipId", base}}); }
Value item(int id, int base, double count) {
    return Value::record({{"id", id}, {"baseOutfitId", base}, {"count", count}});
}
template <class F>
Value many(int first, int n, F make) {
    // Ids run on from first: many(11, 5, ...) makes 11 to 15. Ranges joined into one list must not
    // overlap, or two pieces would share an id.
    Value list = Value::table();
    for (int i = 0; i < n; ++i) list.asTable()->push(make(first + i));
    return list;
}
// Strings the lists together in the order given, which keeps the entries flat and not nested.
Value join(std::initializer_list<Value> lists) {
    Value out = Value::table();
    for (const Value& l : lists)
        for (const Value& v : l.asTable()->array()) out.asTable()->push(v);
    return out;
}

// Monsters 3002 (2 stars), 3005 (5 stars), 3006 (6 stars); equipment 2107 (7 stars), 2102 (2).
ViewHarness::Fixture workshop(Value monsters, Value equips, Value items, double vip = 2) {
    ViewHarness::Fixture f;
    f.profile = Value::record({{"level", 30}, {"vipLevel", vip}});
    f.owned = Value::record({{"RoleMonster", monsters}, {"RoleEquip", equips}, {"RoleOutfit", items}});
    // The tests' expected numbers come from these tables. In CompoundConfig, compoundType 1 is
    // composing, 2 star-down and 3 casting. For star-down of a 7-star equipment, needMoney gives
    // the cost 50 and getOutfit "2&1026&5" gives five of item 1026. Casting 1172 costs 15000 and
    // yields one 1173. Changing a row here means changing the checks that read it.
    f.tables = {
        {"MonsterConfig", tableOf({Value::record({{"id", 3002}, {"star", 2}, {"name", "小龟"}}),
                                   Value::record({{"id", 3005}, {"star", 5}, {"name", "大龟"}}),
                                   Value::record({{"id", 3006}, {"star", 6}, {"name", "龟王"}})})},
        {"MonsterStageConfig", tableOf({Value::record({{"id", 30021}, {"monsterId", 3002}, {"stage", 1}, {"name", "小龟"}}),
                                        Value::record({{"id", 30061}, {"monsterId", 3006}, {"stage", 1}, {"name", "龟王"}})})},
        {"EquipConfig", tableOf({Value::record({{"id", 2107}, {"star", 7}, {"name", "神剑"}}),
                                 Value::record({{"id", 2102}, {"star", 2}, {"name", "木剑"}})})},
        {"OutfitConfig", tableOf({Value::record({{"id", 1026}, {"star", 6}, {"name", "六星装备道具"}}),
                                  Value::record({{"id", 1161}, {"star", 1}, {"name", "一阶契约"}}),
                                  Value::record({{"id", 1163}, {"star", 3}, {"name", "三阶契约"}}),
                                  Value::record({{"id", 1172}, {"star", 2}, {"name", "二阶契约"}}),
                                  Value::record({{"id", 1173}, {"star", 3}, {"name", "三阶契约乙"}})})},
        {"CompoundConfig",
         tableOf({Value::record({{"id", 1}, {"compoundType", 1}, {"type", 1}, {"star", 2}, {"needMoney", 500}}),
                  Value::record({{"id", 2}, {"compoundType", 2}, {"type", 2}, {"star", 7}, {"needMoney", 50},
                                 {"getOutfit", "2&1026&5"}}),
                  Value::record({{"id", 3}, {"compoundType", 3}, {"castingItemId", 1172}, {"needMoney", 15000},
                                 {"getOutfit", "2&1173&1"}}),
                  Value::record({{"id", 4}, {"compoundType", 3}, {"castingItemId", 1163}, {"needMoney", 18000},
                                 {"getOutfit", "2&1164&1"}})})},
    };
    return f;
}

struct Fixture : ::testing::Test {
    void start(ViewHarness::Fixture f) {
        view.reset();
        others.reset();
        bars.reset();
        h.reset();  // one client at a time
        // make_unique finishes the new harness before the assignment would free the old one, so
        // without the reset above two would exist for a moment.
        h = std::make_unique<ViewHarness>(std::move(f));
        bars = std::make_unique<StandInViews>(testsupport::standInBars());
        // The two picker views are not listed, so tapping a material frame opens the real picker.
        others = std::make_unique<StandInViews>(StandInViews{"GETITEM_VIEW", "CONFIRMTIPVIEW", "MAIN_VIEW",
                                                             "SHOP_VIEW", "MONSTERDATA_VIEW", "EQUIPINFO_VIEW",
                                                             "ITEMINFO_VIEW", "RULEINFO_VIEW"});
        view = h->open<ComposeView>(kView);
        // An exception ends the test body, whereas a failed ASSERT would only leave this function
        // and let the test go on with a null view.
        if (!view) throw std::runtime_error("COMPOSE_VIEW did not open:\n" + h->tree());
    }
    // Equal stars collapse into one entry, so a result of just {2} means each chosen monster has 2
    // stars.
    std::set<double> starsOf(const std::vector<Value>& ids) {
        std::set<double> stars;
        for (const Value& id : ids)
            stars.insert(compose::starOf(compose::Kind::Monster, compose::owned(compose::Kind::Monster, id)));
        return stars;
    }
    // Gives the fields of the latest request with that name, or nothing if none was sent.
    // Composing and casting share TO_COMPOSE and differ only in the "type" field, so tests check
    // that too.
    std::optional<Value> sent(const char* name) {
        auto r = h->lastRequest(name);
        if (!r) return std::nullopt;
        return r->fields;
    }

    ~Fixture() override {
        // The same order as in start: views before the harness.
        view.reset();
        others.reset();
        bars.reset();
        h.reset();
    }

    std::unique_ptr<ViewHarness> h;
    std::unique_ptr<StandInViews> bars, others;
    std::shared_ptr<ComposeView> view;
};

using ComposeViewTest = Fixture;

TEST_F(ComposeViewTest, AutoFillWalksTheStarsAndStartsOverAfterACompose) {
    // Six 2-star and five 5-star idle monsters; a deployed and a grown 5-star do not count.
    start(workshop(join({many(1, 6, [](int id) { return monster(id, 3002); }),
                         many(11, 5, [](int id) { return monster(id, 3005); }),
                         Value::list({monster(20, 3005, Value::record({{"index", 2}})),
                                      monster(21, 3005, Value::record({{"level", 3}}))})}),
                   Value::table(), Value::table()));
    // Five equal idle monsters are enough for the mark on the monster side; with no equipment its
    // mark stays hidden.
    EXPECT_TRUE(h->shown(kView, "img_redMonster"));
    EXPECT_FALSE(h->shown(kView, "img_redEquip"));
    // Each tap moves on to the next star that has five idle monsters. From 2 it goes to 5, and as
    // no other star can be filled it wraps round to 2.
    const std::vector<double> expected{2, 5, 2};
    for (double star : expected) {
        ASSERT_TRUE(h->tap(kView, "btn_autoMonster"));
        EXPECT_EQ(view->monsterIds().size(), 5u);
        EXPECT_EQ(starsOf(view->monsterIds()), std::set<double>{star});
    }
    ASSERT_TRUE(h->tap(kView, "btn_operate"));
    auto request = sent("TO_COMPOSE");
    ASSERT_TRUE(request);
    EXPECT_EQ((*request)["type"], Value(1));
    EXPECT_EQ((*request)["list"].asTable()->size(), 5u);
    // Lists in a Value count from 1, so this is the first id. The view holds ids as numbers and
    // the compose request turns them into texts.
    EXPECT_TRUE((*request)["list"][1].isText()) << "ids as texts";

    // The reply names the monster gained, and both the popup's base id 3005 and the detail view's
    // id 99 are taken from it.
    h->reply("TO_COMPOSE", Value::record({{"roleMonster", Value::list({monster(99, 3005)})}}));
    EXPECT_TRUE(view->effectPlaying());
    // Both buttons are tapped while the effect runs, and neither the tab nor the view may change.
    ASSERT_TRUE(h->tap(kView, "btn_tab2"));
    ASSERT_TRUE(h->tap(kView, "btn_close"));
    EXPECT_EQ(view->tab(), 1) << "nothing answers during the effect";
    EXPECT_TRUE(h->view<BaseUI>(kView));
    // Just past the one-second effect; the popup is not looked for any earlier.
    h->stepSeconds(1.05);
    ASSERT_TRUE(others->last("GETITEM_VIEW"));
    EXPECT_EQ(others->last("GETITEM_VIEW")->data["list"][1]["type"], Value(4));
    EXPECT_EQ(others->last("GETITEM_VIEW")->data["list"][1]["baseId"], Value(3005));
    h->close("GETITEM_VIEW");
    // After a compose the centre frame shows the result, so tapping it opens the new monster's
    // details.
    ASSERT_TRUE(h->tap(kView, "btn_center"));
    ASSERT_TRUE(others->last("MONSTERDATA_VIEW"));
    EXPECT_EQ(others->last("MONSTERDATA_VIEW")->data["data"]["id"], Value(99));
    h->close("MONSTERDATA_VIEW");

    // The last fill before the compose stopped at 2 stars, and in the sequence above 5 follows 2.
    // Getting 2 again shows that the cursor was reset and did not simply move on.
    ASSERT_TRUE(h->tap(kView, "btn_autoMonster"));
    EXPECT_EQ(starsOf(view->monsterIds()), std::set<double>{2}) << "the cursor starts over";
}

TEST_F(ComposeViewTest, TooFewMaterialsAndNoFillableStar) {
    // Four monsters are one short of a compose, so there is no mark and the automatic fill finds
    // no star to use.
    start(workshop(many(1, 4, [](int id) { return monster(id, 3002); }), Value::table(), Value::table()));
    EXPECT_FALSE(h->shown(kView, "img_redMonster"));
    ASSERT_TRUE(h->tap(kView, "btn_autoMonster"));
    EXPECT_THAT(h->toasts(), ::testing::Contains("没有足够的影卫"));
    ASSERT_TRUE(h->tap(kView, "btn_autoEquip"));
    EXPECT_THAT(h->toasts(), ::testing::Contains("没有足够的装备"));
    for (int id = 1; id <= 4; ++id) view->insertMonsterId(Value(id));
    // Inserting ids directly changes only the choice; this call brings the display up to date with
    // it.
    view->showComposeInfo();
    ASSERT_TRUE(h->tap(kView, "btn_operate"));
    EXPECT_FALSE(sent("TO_COMPOSE"));
    EXPECT_THAT(h->toasts(), ::testing::Contains("没有足够的材料"));
    // The last argument is the result flag, and 0 stands for a refusal. The chosen four must
    // survive it, so the player can try again.
    h->reply("TO_COMPOSE", Value::table(), 0);
    EXPECT_FALSE(view->effectPlaying()) << "a refusal plays nothing";
    EXPECT_EQ(view->monsterIds().size(), 4u);
}

TEST_F(ComposeViewTest, StarDownNeedsVipTwo) {
    for (double vip : {1.0, 2.0}) {
        SCOPED_TRACE(vip);
        // A fresh client for each VIP level, so toasts, requests and popups of the first round
        // can't satisfy the checks of the second.
        start(workshop(Value::table(), Value::list({equip(7, 2107)}), Value::table(), vip));
        ASSERT_TRUE(h->tap(kView, "btn_tab2"));
        ASSERT_TRUE(h->tap(kView, "btn_operate"));
        // Nothing has been chosen yet, so the button only asks for a choice.
        EXPECT_THAT(h->toasts(), ::testing::Contains("请选择灵宠或者装备"));
        ASSERT_TRUE(h->tap(kView, "btn_center"));
        EXPECT_EQ(others->last(kStuff) ? others->last(kStuff)->data["mode"] : Value(4), Value(4));
        h->close(kStuff);
        view->updateEquipId(Value(7));
        view->showDeComposeInfo();
        // The 7-star equipment 2107 matches the star-down row, which supplies the cost and the
        // returned item's name.
        EXPECT_EQ(h->text(kView, "Text_cost"), "50");
        EXPECT_EQ(h->text(kView, "Text_name3"), "六星装备道具") << "five frames of the returned item";
        ASSERT_TRUE(h->tap(kView, "btn_operate"));
        auto confirm = others->last("CONFIRMTIPVIEW");
        ASSERT_TRUE(confirm);
        // Calls the callback handed to the confirmation view, as pressing its confirm button
        // would.
        confirm->data["sureFunc"].call({});
        // VIP 1 still gets the confirmation, but agreeing leads to the shop and sends no request.
        // The rest of the round then has nothing to check.
        if (vip < 2) {
            EXPECT_FALSE(sent("TO_DECOMPOSE"));
            ASSERT_TRUE(others->last("SHOP_VIEW"));
            EXPECT_EQ(others->last("SHOP_VIEW")->data["pageIndex"], Value(4));
            continue;
        }
        EXPECT_EQ(confirm->data["content"], Value("是否花费50钻石进行降星？"));
        auto request = sent("TO_DECOMPOSE");
        ASSERT_TRUE(request);
        EXPECT_EQ((*request)["type"], Value(2));
        EXPECT_EQ((*request)["id"], Value(7));
        h->close("CONFIRMTIPVIEW");
        // The reply brings no data, so the item and count in the popup, 1026 and 5, come from the
        // config row.
        h->reply("TO_DECOMPOSE");
        h->stepSeconds(1.05);
        auto pop = others->last("GETITEM_VIEW");
        ASSERT_TRUE(pop);
        EXPECT_EQ(pop->data["list"][1]["baseId"], Value(1026));
        EXPECT_EQ(pop->data["list"][1]["count"], Value(5));
        // Once the star-down succeeds the choice is cleared, so the same equipment can't be sent
        // again by another tap.
        EXPECT_TRUE(view->equipIds().empty());
    }
}

TEST_F(ComposeViewTest, AutoCastTriesEveryTierTwoFirstAndSendsOneId) {
    start(workshop(Value::table(), Value::table(),
                   Value::list({item(1, 1163, 4), item(2, 1172, 3), item(3, 1161, 9)})));
    ASSERT_TRUE(h->tap(kView, "btn_tab3"));
    // Casting without three chosen contracts is refused with a toast.
    ASSERT_TRUE(h->tap(kView, "btn_cast"));
    EXPECT_THAT(h->toasts(), ::testing::Contains("契约不足"));
    ASSERT_TRUE(h->tap(kView, "btn_autoCast"));
    // A choice is a list of owned stack ids, one entry per unit, so a single stack can appear
    // three times. Item 1172 comes first although 1163 stands earlier in the possessions, and the
    // nine 1161 are passed over.
    EXPECT_EQ(view->crystalIds().asTable()->size(), 3u);
    EXPECT_EQ(view->crystalIds()[1], Value(2)) << "1172 before 1163";
    EXPECT_EQ(h->text(kView, "Text_crystalCost"), "15000") << compose::ownedItem(Value(2)).toText() << " row " << qorble::Cache::getOutfitDataById(Value(1172)).toText() << " tab " << view->tab() << " shown " << h->shown(kView, "Node_crystalCost");
    ASSERT_TRUE(h->tap(kView, "btn_cast"));
    auto request = sent("TO_COMPOSE");
    ASSERT_TRUE(request) << h->requestLog() << ::testing::PrintToString(h->toasts());
    EXPECT_EQ((*request)["type"], Value(3));
    // Three units are chosen but the request names their stack once, again as a text.
    ASSERT_EQ((*request)["list"].asTable()->size(), 1u);
    EXPECT_EQ((*request)["list"][1], Value("2"));
    h->reply("TO_COMPOSE");
    h->stepSeconds(1.05);
    ASSERT_TRUE(others->last("GETITEM_VIEW"));
    // The result is read from the row whose castingItemId is 1172, as the reply carries no data.
    EXPECT_EQ(others->last("GETITEM_VIEW")->data["list"][1]["baseId"], Value(1173));
    h->close("GETITEM_VIEW");
    ASSERT_TRUE(h->tap(kView, "btn_crystalCenter"));
    ASSERT_TRUE(others->last("ITEMINFO_VIEW"));
    EXPECT_EQ(others->last("ITEMINFO_VIEW")->data["id"], Value(1173));
}

TEST_F(ComposeViewTest, OnlyTierOneContractsCastNothing) {
    // Nine of each would be plenty by number, so the empty choice is due to the tier. The
    // automatic cast gives no toast in this case.
    start(workshop(Value::table(), Value::table(),
                   Value::list({item(1, 1161, 9), item(2, 1171, 9), item(3, 1181, 9)})));
    ASSERT_TRUE(h->tap(kView, "btn_tab3"));
    ASSERT_TRUE(h->tap(kView, "btn_autoCast"));
    EXPECT_TRUE(view->crystalIds().asTable()->empty());
    EXPECT_THAT(h->toasts(), ::testing::IsEmpty());
}

TEST_F(ComposeViewTest, MaterialFramesOpenThePickerByWhatIsChosen) {
    start(workshop(many(1, 5, [](int id) { return monster(id, 3002); }), Value::table(), Value::table()));
    ASSERT_TRUE(h->tap(kView, "btn_stuff1"));
    ASSERT_TRUE(others->last(kStuff) || h->view<BaseUI>(kStuff));
    auto picker = h->view<SelectComposeStuffView>(kStuff);
    ASSERT_TRUE(picker) << "the real picker";
    EXPECT_EQ(picker->listOf(compose::Kind::Monster).asTable()->size(), 5u);
    ASSERT_TRUE(h->tap(kStuff, "ScrollView_1", 2, "btn_select"));
    // One tap on a row both passes the monster to the view and closes the picker, so choosing five
    // takes five openings.
    EXPECT_FALSE(h->view<BaseUI>(kStuff)) << "a pick closes the picker";
    EXPECT_EQ(view->monsterIds().size(), 1u);
    h->stepFrames(1);

    ASSERT_TRUE(h->tap(kView, "btn_stuff2"));
    picker = h->view<SelectComposeStuffView>(kStuff);
    ASSERT_TRUE(picker);
    // With a monster already among the materials the picker offers no equipment tab, since a
    // compose doesn't mix the two kinds.
    EXPECT_FALSE(h->shown(kStuff, "btn_tab2")) << "mode 2: monsters only";
    EXPECT_EQ(h->text(kStuff, "Text_tab1"), "灵宠");
    int disabled = 0;
    for (int row = 1; row <= 5; ++row) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(h->node(kStuff, "ScrollView_1", row, "btn_select"));
        ASSERT_TRUE(button);
        // Adds 1 for each row whose button is disabled: the chosen monster stays listed but can't
        // be picked twice.
        disabled += !button->isEnabled();
    }
    EXPECT_EQ(disabled, 1) << "the chosen one";
    h->close(kStuff);
    for (int id = 2; id <= 5; ++id) view->insertMonsterId(Value(id));
    h->clearRequests();
    ASSERT_TRUE(h->tap(kView, "btn_stuff3"));
    EXPECT_FALSE(h->view<BaseUI>(kStuff)) << "five chosen: nothing opens";
}

using ComposePickersTest = Fixture;

TEST_F(ComposePickersTest, TheStarDownPickerListsSixAndSevenStarsAndReplacesTheChoice) {
    // One piece of each kind is high enough for star-down and one is not, so each list should be
    // left with a single entry.
    start(workshop(Value::list({monster(1, 3006), monster(2, 3002)}), Value::list({equip(7, 2107), equip(8, 2102)}),
                   Value::table()));
    ASSERT_TRUE(h->tap(kView, "btn_tab2"));
    view->updateMonsterId(Value(1));
    // Refreshes the tab after the direct change, before the picker is opened from it.
    view->showDeComposeInfo();
    ASSERT_TRUE(h->tap(kView, "btn_center"));
    auto picker = h->view<SelectComposeStuffView>(kStuff);
    ASSERT_TRUE(picker);
    // Unlike the material picker with a monster chosen, this one keeps both tabs, because a new
    // pick replaces the old object whatever its kind.
    EXPECT_TRUE(h->shown(kStuff, "btn_tab2"));
    EXPECT_EQ(picker->listOf(compose::Kind::Monster).asTable()->size(), 1u);
    auto chosen = std::dynamic_pointer_cast<platform::ui::Widget>(h->node(kStuff, "ScrollView_1", 1, "btn_select"));
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->isEnabled()) << "the current star-down object";
    ASSERT_TRUE(h->tap(kStuff, "btn_tab2"));
    EXPECT_EQ(picker->tab(), 2);
    ASSERT_TRUE(h->tap(kStuff, "ScrollView_2", 1, "btn_select"));
    // Star-down works on one object, so choosing the equipment drops the monster.
    EXPECT_TRUE(view->monsterIds().empty()) << "replaced";
    ASSERT_EQ(view->equipIds().size(), 1u);
    EXPECT_EQ(view->equipIds()[0], Value(7));
}

TEST_F(ComposePickersTest, TheContractPickerCountsWhatIsLeft) {
    start(workshop(Value::table(), Value::table(), Value::list({item(1, 1172, 2), item(2, 1163, 5)})));
    ASSERT_TRUE(h->tap(kView, "btn_tab3"));
    const auto remaining = [&](int row) { return h->text(kCrystal, "ScrollView_1", row, "Text_num"); };
    // Also false when the row or its button doesn't exist.
    const auto pickable = [&](int row) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(h->node(kCrystal, "ScrollView_1", row, "btn_select"));
        return button && button->isEnabled();
    };
    // Item id 2 is the stack of five 1163. Naming it twice uses two units, which leaves 5 - 2 = 3
    // on its row.
    view->updateCrystalIds(Value::list({Value(2), Value(2)}));
    view->showCrystalInfo();
    ASSERT_TRUE(h->tap(kView, "btn_crystal1"));
    ASSERT_TRUE(h->view<BaseUI>(kCrystal));
    EXPECT_EQ(h->text(kCrystal, "Text_tab1"), "契约");
    EXPECT_FALSE(h->shown(kCrystal, "btn_tab2"));
    EXPECT_EQ(remaining(1), "3") << "only the chosen item, five less two";
    // Accepts a second row that was not created as well as one that exists but is hidden.
    EXPECT_FALSE(h->cell(kCrystal, "ScrollView_1", 2) && h->cell(kCrystal, "ScrollView_1", 2)->isVisible());
    ASSERT_TRUE(h->tap(kCrystal, "ScrollView_1", 1, "btn_select"));
    EXPECT_FALSE(h->view<BaseUI>(kCrystal));
    EXPECT_EQ(view->crystalIds().asTable()->size(), 3u);
    ASSERT_TRUE(h->tap(kView, "btn_crystal2"));
    // The stack still has 5 - 3 = 2 units, so here it is the limit of three that disables the
    // button.
    EXPECT_FALSE(pickable(1)) << "three chosen";
    h->close(kCrystal);

    // Two units of 1172: picked twice, then nothing left and the cast refuses.
    view->updateCrystalIds(Value::table());
    for (int pick = 1; pick <= 2; ++pick) {
        ASSERT_TRUE(h->tap(kView, "btn_crystal1"));
        // With nothing chosen both contracts are listed, so the first pick looks for 1172 by name.
        // After that the list holds only the chosen item, and the second pick takes its first row.
        for (int row = 1; row <= 2; ++row)
            if (h->text(kCrystal, "ScrollView_1", row, "Text_name") == "二阶契约" || pick == 2) {
                ASSERT_TRUE(h->tap(kCrystal, "ScrollView_1", row, "btn_select"));
                break;
            }
    }
    ASSERT_TRUE(h->tap(kView, "btn_crystal1"));
    // Both units are in use, 2 - 2 = 0, so the button is off although only two of the three places
    // are filled.
    EXPECT_EQ(remaining(1), "0");
    EXPECT_FALSE(pickable(1));
    h->close(kCrystal);
    // Two contracts are one short of a cast, so it is refused before any request goes out.
    ASSERT_TRUE(h->tap(kView, "btn_cast"));
    EXPECT_FALSE(sent("TO_COMPOSE"));
    EXPECT_THAT(h->toasts(), ::testing::Contains("契约不足"));
}

}  // namespace
}  // namespace qorble
