/*
 * Checks the flags that ViewState::init() writes onto the view entries held by the ViewConst
 * registry. The fixture owns a runtime and runs init before the test body, so a test starts from
 * marked entries. One test compares sample views field by field, two walk the whole registry to
 * total flags and level gates, and the last changes an entry by hand to show when init writes
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/manager/ViewState.h"

namespace qorble {
namespace {

// Turns entries into their registry keys so that a failed comparison prints names instead of
// pointers. An entry without a key becomes "?", which matches no expected name.
std::vector<std::string> ids(const std::vector<ViewEntryPtr>& entries) {
    std::vector<std::string> out;
    for (const auto& entry : entries) out.push_back(ViewConst::keyOf(entry).value_or("?"));
    return out;
}

class ViewStateTest : public ::testing::Test {
  protected:
    // The runtime member is constructed before SetUp runs, so init marks the registry belonging to
    // this test's runtime.
    void SetUp() override { ViewState::init(); }
    ScopedRuntime runtime;
};

TEST_F(ViewStateTest, PagesTheirBarsAndTabs) {
    using Bars = std::optional<std::vector<std::string>>;
    struct Row {
        const char* id;
        bool autoHide;
        // An empty optional means the entry has no bar list, while an empty vector means it has a
        // list with nothing in it. UNIONRANK_VIEW and MONSTERDATA_VIEW show the two cases.
        Bars bars;
        bool closeOther;
        // 0 is a stored value, different from no value: SHOP_VIEW has 0, HANDBOOK_VIEW has none.
        std::optional<int> tab;
    };
    const std::vector<std::string> mode1 = {"UPBAR_VIEW", "DOWNBAR_VIEW", "ROLLINGINFO_VIEW"};
    const std::vector<std::string> mode2 = {"DOWNBAR_VIEW", "ROLLINGINFO_VIEW"};
    const Row rows[] = {
        {"MAIN_VIEW", true, mode1, true, 1},
        {"FORMATION_VIEW", true, mode2, true, 2},
        {"ACTUPLIST_VIEW", true, mode2, true, 6},
        {"SHOP_VIEW", true, mode1, true, 0},
        {"UNIONMAIN_VIEW", true, std::vector<std::string>{"UNIONDOWNMENU_VIEW", "ROLLINGINFO_VIEW"},
         true, 0},
        {"UNIONDEPLICATE_VIEW", true,
         std::vector<std::string>{"UNIONDEPLICATEMENU_VIEW", "UNIONDOWNMENU_VIEW",
                                  "ROLLINGINFO_VIEW"},
         false, std::nullopt},
        {"UNIONNEWS_VIEW", true, std::vector<std::string>{"ROLLINGINFO_VIEW"}, false, std::nullopt},
        {"HANDBOOK_VIEW", true, mode1, false, std::nullopt},
        {"FIGHT_PASS_SELECT", true, mode1, true, std::nullopt},
        {"MONSTERDATA_VIEW", true, std::vector<std::string>{}, false, std::nullopt},
        {"UNIONRANK_VIEW", true, std::nullopt, false, std::nullopt},  // a page without bars
        {"HORN_VIEW", false, std::nullopt, false, std::nullopt},      // gated, not a page
        {"LOGIN_VIEW", false, std::nullopt, false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        auto entry = ViewConst::get(row.id);
        EXPECT_EQ(entry->autoHide, row.autoHide);
        EXPECT_EQ(entry->auxiliaryList ? Bars(ids(*entry->auxiliaryList)) : std::nullopt, row.bars);
        EXPECT_EQ(entry->closeOther, row.closeOther);
        EXPECT_EQ(entry->viewState, row.tab);
    }
    // The bars are the registry's own entries, not copies.
    EXPECT_EQ(ViewConst::MAIN_VIEW()->auxiliaryList->at(0), ViewConst::UPBAR_VIEW());
}

TEST_F(ViewStateTest, FlagCounts) {
    int tabs = 0, noTab = 0, notQueued = 0, bars = 0, guild = 0, pages = 0;
    std::vector<int> tabIndexes;
    for (const auto& [id, entry] : ViewConst::entries()) {
        // This asks whether a value is present, so an entry holding 0 gets in and is counted under
        // noTab.
        if (entry->viewState) {
            (*entry->viewState ? tabs : noTab)++;
        }
        // An empty optional compares as less than 0, so the dereference is reached only when there
        // is a value.
        if (entry->viewState > 0) tabIndexes.push_back(*entry->viewState);
        notQueued += entry->notAddQueue;
        bars += entry->notMainView;
        guild += entry->isUnion;
        pages += entry->autoHide;
        if (entry->notMainView) {
            EXPECT_TRUE(entry->nswallow) << id << ": bars let touches pass";
        }
    }
    // Sorting makes the comparison independent of the order in which the registry is walked.
    std::sort(tabIndexes.begin(), tabIndexes.end());
    EXPECT_EQ(tabIndexes, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "one page per tab";
    EXPECT_EQ(tabs, 6);
    EXPECT_EQ(noTab, 12);
    EXPECT_EQ(notQueued, 20);
    EXPECT_EQ(bars, 5);
    EXPECT_EQ(guild, 7);
    EXPECT_EQ(pages, 70);
}

TEST_F(ViewStateTest, LevelGates) {
    struct Row {
        const char* id;
        int row;
    };
    const Row rows[] = {{"SLAYER_VIEW", 901},        {"MONSTERTECH_VIEW", 904},
                        {"HORN_VIEW", 918},          {"ARENA_VIEW", 919},
                        {"SENDREDBAG_VIEW", 926},    {"UNIONDEPLICATE_VIEW", 927},
                        {"WORLDBOSSMAIN_VIEW", 929}, {"LINGSHU_VIEW", 930}};
    int gated = 0;
    for (const auto& [id, entry] : ViewConst::entries()) gated += entry->openCfgId.has_value();
    EXPECT_EQ(gated, 14);
    // An entry without a gate holds an empty optional, which is unequal to any row number and
    // fails here.
    for (const Row& row : rows) EXPECT_EQ(ViewConst::get(row.id)->openCfgId, row.row) << row.id;
    EXPECT_FALSE(ViewConst::MAIN_VIEW()->openCfgId);
}

TEST_F(ViewStateTest, OncePerStart) {
    // Init had set this flag to true, so it works as a marker: a second pass over the entries
    // would turn it back.
    ViewConst::MAIN_VIEW()->closeOther = false;
    ViewState::init();
    EXPECT_FALSE(ViewConst::MAIN_VIEW()->closeOther) << "a second init writes nothing";
    Runtime::restart();
    EXPECT_FALSE(ViewConst::MAIN_VIEW()->autoHide) << "a new registry starts unmarked";
    ViewState::init();
    EXPECT_TRUE(ViewConst::MAIN_VIEW()->closeOther);
}

}  // namespace
}  // namespace qorble
