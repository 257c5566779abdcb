/*
 * Runs the sweep result view as a chain on simulated time: a row is added, about a second later
 * the view calls a hook of its subclass, the hook requests another sweep, and the reply adds the
 * next row. TestSweep supplies the hooks and logs them, answer plays the server, and stepSeconds
 * moves the clock. The chain ends when a row's count reaches maxCount, when a row is dropped as a
 * duplicate, when the subclass has no hook, or when the view closes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/fight/WarConfig.h"
#include "app/manager/ViewFactory.h"
#include "app/net/MsgID.h"
#include "app/net_service/ArenaService.h"
#include "app/views/chapter/SaodangLayer.h"
#include "app/views/common/WarSaoDangBaseUI.h"
#include "platform/ui/ListView.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using ::testing::ElementsAre;
using testsupport::Calls;
using testsupport::ViewHarness;

// A sweep run as the arena drives one: each hook asks for the next sweep, each successful
// reply adds the row of its `autoSign`. The first row comes from the view data's `first`.
class TestSweep : public WarSaoDangBaseUI {
    PLATFORM_METHODS(TestSweep)
  public:
    TestSweep(const CreateKey& key, ViewEntryPtr entry, Value data)
        : WarSaoDangBaseUI(key, std::move(entry), std::move(data)) {
        // Without a table under "first" the view opens with no rows, and the test adds them
        // itself.
        if (const Value first = getData().get("first"); first.isTable()) addSaoDangItem(first);
    }
    void OnNetMessage(const Value& msgId, const Value& flag, const Value& data) override {
        // Replies with another id or a flag other than 1 add nothing, so the chain would stop
        // there. The reply's autoSign becomes the row's count, with badge and exp as its two
        // amounts.
        if (msgId == Value(MsgID::GET_ARENA_SAO_DANG) && flag == Value(1))
            addSaoDangItem(getAwardData(data.get("autoSign"), data.get("badge"), data.get("exp"),
                                        data.get("items")));
    }
    void animationEnd(const Args& args) {
        // The hook's first argument carries the row's count, which is logged so that tests can
        // tell which row triggered it.
        hooks().push_back("animationEnd " + args.at(0).get("count").toText());
        ArenaService::sendSaoDang();
    }
    void saoDandEnd(const Args& args) {
        // Sends no request, unlike animationEnd, and so ends the chain.
        hooks().push_back("saoDandEnd " + args.at(0).get("count").toText());
    }
    static Calls& hooks() {
        // The log belongs to the class and not to a view, so it can still be read after the view
        // has closed. It also carries over between views, which is why it has to be cleared before
        // a new run is checked.
        static Calls calls;
        return calls;
    }
};
PLATFORM_DEFINE_METHODS(TestSweep, (WarSaoDangBaseUI)) {
    // The hooks are not overrides of the base class; they are found under these texts, so the
    // spelling has to stay as it is.
    t.add("animationEnd", &TestSweep::animationEnd);
    t.add("saoDandEnd", &TestSweep::saoDandEnd);
}

// A subclass without hooks: the run stops after its first row.
class SilentSweep : public WarSaoDangBaseUI {
    PLATFORM_METHODS(SilentSweep)
  public:
    using WarSaoDangBaseUI::WarSaoDangBaseUI;
};
PLATFORM_DEFINE_METHODS(SilentSweep, (WarSaoDangBaseUI)) {}

// An absent count can be passed as Value(); the default amounts serve tests that don't look at
// them.
Value row(const Value& count, const Value& text1 = 100, const Value& text2 = 20) {
    return WarSaoDangBaseUI::getAwardData(count, text1, text2, Value::table());
}

class WarSaoDangBaseUITest : public ::testing::Test {
  protected:
    WarSaoDangBaseUITest() {
        TestSweep::hooks().clear();
        // Binds the test classes to the paths of two existing view entries, so opening those
        // entries by name creates a TestSweep or a SilentSweep. This has to happen before the
        // first open.
        ViewFactory::current().registerClass<TestSweep>(h.entry("ARENA_SAO_DANG")->vpath);
        ViewFactory::current().registerClass<SilentSweep>(h.entry("FIGHT_SAODAO")->vpath);
    }
    std::shared_ptr<TestSweep> open(Value data) {
        return h.open<TestSweep>("ARENA_SAO_DANG", data);
    }
    // The server answers the last sweep request with the next count.
    void answer(int count) {
        h.reply("GET_ARENA_SAO_DANG", Value::record({{"autoSign", count}, {"badge", 30}, {"exp", 9}}));
    }
    std::size_t sweepsAsked() { return h.requestCount("GET_ARENA_SAO_DANG"); }

    ViewHarness h{ViewHarness::Fixture{}};
};

TEST_F(WarSaoDangBaseUITest, EachRowLeadsToItsHookOneSecondLaterUntilMaxCount) {
    auto view = open(Value::record({{"warType", WAR_TYPE::ARENA}, {"maxCount", 5}, {"first", row(1)}}));
    ASSERT_TRUE(view);
    // Each round takes 1.05 seconds: after 0.9 the hook must still be silent, after 0.15 more it
    // must have run. The answer then adds the next row at once, which starts that row's own
    // second.
    for (int count = 1; count <= 5; ++count) {
        SCOPED_TRACE(count);
        h.stepSeconds(0.9);
        EXPECT_EQ(TestSweep::hooks().size(), static_cast<std::size_t>(count - 1)) << "not yet";
        h.stepSeconds(0.15);
        ASSERT_EQ(TestSweep::hooks().size(), static_cast<std::size_t>(count));
        // The fifth row gets no answer because its hook asks for nothing. Five rows therefore need
        // four requests, the first row having come with the view data.
        if (count < 5) {
            EXPECT_EQ(TestSweep::hooks().back(), "animationEnd " + std::to_string(count));
            EXPECT_EQ(sweepsAsked(), static_cast<std::size_t>(count));
            answer(count + 1);
        }
    }
    EXPECT_EQ(TestSweep::hooks().back(), "saoDandEnd 5");
    h.stepSeconds(3);
    EXPECT_EQ(sweepsAsked(), 4u) << "the run is over";
    EXPECT_EQ(view->getItemsData().size(), 5u);
}

// A count below the maximum continues the run and one at or above it ends it: 4 of 5 gives
// animationEnd, while 5 of 5 and 7 of 3 give saoDandEnd.
TEST_F(WarSaoDangBaseUITest, TheHookFollowsTheCountAgainstMaxCount) {
    struct Case {
        const char* what;
        Value maxCount;
        Value count;
        std::string hook;
    } cases[] = {{"max 1", 1, 1, "saoDandEnd 1"},
                 {"max 5", 5, 4, "animationEnd 4"},
                 {"absent max is 5", Value(), 4, "animationEnd 4"},
                 {"absent max is 5, at 5", Value(), 5, "saoDandEnd 5"},
                 {"count above max", 3, 7, "saoDandEnd 7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSweep::hooks().clear();
        auto view = open(Value::record({{"warType", WAR_TYPE::ARENA}, {"maxCount", c.maxCount},
                                        {"first", row(c.count)}}));
        h.stepSeconds(1.1);
        EXPECT_THAT(TestSweep::hooks(), ElementsAre(c.hook));
        h.close("ARENA_SAO_DANG");
    }
}

TEST_F(WarSaoDangBaseUITest, RowsWithoutCountsAreNumberedByPositionAndTheListKeepsTheNewestInView) {
    auto view = open(Value::record({{"warType", WAR_TYPE::CHAPTER}}));
    auto list = h.view<TestSweep>("ARENA_SAO_DANG")->ui<platform::ui::ListView>("ListView_award");
    ASSERT_TRUE(list);
    // The inner container's y when its top row is at the list's top.
    const auto atTop = [&] {
        // The inner container is placed by its bottom edge. With a list 300 high and contents 450
        // high, y is -150 when the top row is in view and 0 when the last one is.
        return list->getContentSize().height - list->getInnerContainerSize().height;
    };
    std::vector<std::string> numbers;
    for (int i = 0; i < 3; ++i) {
        // The row carries no count, so its number comes from its place in the list.
        auto added = view->addSaoDangItem(row(Value()));
        ASSERT_TRUE(added);
        numbers.push_back(ViewHarness::textOf(added->ui("Text_num"), "Text_num"));
        if (i < 2) {
            EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, atTop()) << "row " << i + 1;
        }
    }
    EXPECT_THAT(numbers, ElementsAre("1", "2", "3"));
    // Makes sure the contents are taller than the list; otherwise there would be nothing to scroll
    // and the next check would say little.
    ASSERT_LT(atTop(), 0) << "three rows do not fit";
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0) << "the list shows its bottom";
}

TEST_F(WarSaoDangBaseUITest, ARowWhoseCountIsShownIsDroppedAndTheRunStops) {
    auto view = open(Value::record({{"warType", WAR_TYPE::ARENA}, {"first", row(1)}}));
    h.stepSeconds(1.05);
    // Repeats the count already on display, so the reply adds no row and starts no new wait.
    answer(1);
    EXPECT_EQ(view->getItemsData().size(), 1u);
    // A direct call reports the dropped row by returning null.
    EXPECT_FALSE(view->addSaoDangItem(row(1)));
    h.stepSeconds(3);
    EXPECT_THAT(TestSweep::hooks(), ElementsAre("animationEnd 1")) << "no hook for the duplicate";
    EXPECT_EQ(sweepsAsked(), 1u);
}

TEST_F(WarSaoDangBaseUITest, TheTitleAndTheRowIconsFollowTheBattleType) {
    const char* titles[] = {"copy_saodangjieguo", "copy_saodangbisheng", "copy_shenyuansaodang"};
    const char* icons[] = {"icon_gold_6", "copy_exp_7", "icon_hunyu", "Text_cour", "copy_star"};
    struct Case {
        Value warType;
        const char* title;                     // null: none
        std::vector<std::string> rowIcons;
    } cases[] = {{WAR_TYPE::CHAPTER, "copy_saodangjieguo", {"icon_gold_6", "copy_exp_7"}},
                 {WAR_TYPE::ARENA, "copy_saodangbisheng", {"icon_hunyu", "copy_exp_7"}},
                 {WAR_TYPE::ABYSS, "copy_shenyuansaodang", {"Text_cour", "copy_star"}},
                 {WAR_TYPE::TOP_GAME, nullptr, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warType.toText());
        auto view = open(Value::record({{"warType", c.warType}, {"first", row(1)}}));
        for (const char* title : titles)
            EXPECT_EQ(h.shown("ARENA_SAO_DANG", title), c.title && std::string(c.title) == title)
                << title;
        auto first = view->ui<platform::ui::ListView>("ListView_award")->getItem(0);
        auto rowView = std::dynamic_pointer_cast<SaodangLayer>(first);
        ASSERT_TRUE(rowView);
        for (const char* icon : icons) {
            // Icons left out of the case must be hidden, so a row that shows the icons of another
            // battle type fails too.
            const bool wanted = std::find(c.rowIcons.begin(), c.rowIcons.end(), icon) != c.rowIcons.end();
            EXPECT_EQ(rowView->ui(icon)->isVisible(), wanted) << icon;
        }
        EXPECT_EQ(rowView->getContentSize(), rowView->ui("Panel_1")->getContentSize());
        h.close("ARENA_SAO_DANG");
    }
}

TEST_F(WarSaoDangBaseUITest, ClosingBetweenRowsAsksForNoFurtherSweep) {
    auto view = open(Value::record({{"warType", WAR_TYPE::ARENA}, {"first", row(1)}}));
    h.stepSeconds(1.05);
    answer(2);
    // Halfway through the second row's wait. If closing left that wait running, its hook would
    // fire within the two seconds below and ask for a second sweep.
    h.stepSeconds(0.5);
    ASSERT_TRUE(h.tap("ARENA_SAO_DANG", "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>("ARENA_SAO_DANG"));
    h.stepSeconds(2);
    EXPECT_EQ(sweepsAsked(), 1u);
    EXPECT_THAT(TestSweep::hooks(), ElementsAre("animationEnd 1"));
    answer(3);  // a reply still on its way reaches no sweep view
    EXPECT_FALSE(h.view<BaseUI>("ARENA_SAO_DANG"));

    // The award button closes the view as well, even when it has no rows.
    open(Value::record({{"warType", WAR_TYPE::ARENA}}));
    ASSERT_TRUE(h.tap("ARENA_SAO_DANG", "btn_get_award"));
    EXPECT_FALSE(h.view<BaseUI>("ARENA_SAO_DANG"));
}

TEST_F(WarSaoDangBaseUITest, AHookTheSubclassLacksEndsTheRunQuietly) {
    h.printed.clear();
    auto view = h.open<SilentSweep>("FIGHT_SAODAO", Value::record({{"warType", WAR_TYPE::CHAPTER}}));
    ASSERT_TRUE(view);
    // SilentSweep does not read "first", so the row is added by hand.
    view->addSaoDangItem(row(Value()));
    h.stepSeconds(2);
    // The row itself stays; only the step after it is missing.
    EXPECT_EQ(view->getItemsData().size(), 1u);
    EXPECT_TRUE(h.requests().empty());
}

// The row: its number and amounts (1 when absent) and up to four items.
TEST_F(WarSaoDangBaseUITest, ARowShowsItsAmountsAndUpToFourItems) {
    auto reward = [](int baseId) {
        return Value::record({{"type", 2}, {"baseId", baseId}, {"count", 3}});
    };
    Value items = Value::list({reward(1051), reward(1052)});
    auto view = open(Value::record({{"warType", WAR_TYPE::CHAPTER}}));
    // Arguments are the count, the gold amount, the exp amount and the items. The exp amount is
    // left out here and shows as "1".
    auto first = view->addSaoDangItem(WarSaoDangBaseUI::getAwardData(2, 1500, Value(), items));
    EXPECT_EQ(ViewHarness::textOf(first->ui("Text_num"), "num"), "2");
    EXPECT_EQ(ViewHarness::textOf(first->ui("Text_gold"), "gold"), "1500");
    EXPECT_EQ(ViewHarness::textOf(first->ui("Text_exp"), "exp"), "1") << "absent: 1";
    EXPECT_TRUE(first->ui("Panel_item_2")->isVisible());
    EXPECT_FALSE(first->ui("Panel_item_3")->isVisible());
    EXPECT_FALSE(first->ui("Panel_item_4")->isVisible());

    // One reward more than the row has panels: the four slots fill up and the surplus one causes
    // no failure.
    Value five = Value::list({reward(1), reward(2), reward(3), reward(4), reward(5)});
    auto second = view->addSaoDangItem(WarSaoDangBaseUI::getAwardData(3, 1, 1, five));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(second->ui("Panel_item_" + std::to_string(i))->isVisible()) << i;
    EXPECT_FALSE(second->ui("Panel_item_5")) << "a fifth item has no slot";
}

}  // namespace
}  // namespace qorble
