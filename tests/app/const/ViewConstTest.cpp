/*
 * Checks the registry that maps view ids to shared entries holding a class path, a layout file, a
 * layer and flags, and the factory that makes views from them. Entries are reached by text id, by
 * an accessor of the same name, or by walking the list, and all three give the same pointers.
 * keyOf goes the other way and works by identity. The registry lives as long as a run, so the
 * fixture holds a runtime for each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Runtime.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewFactory.h"

namespace qorble {
namespace {

class ViewConstTest : public ::testing::Test {
  protected:
    ScopedRuntime runtime;
};

// Pins what an entry gets when only path and layout file are given. Entries that leave out the
// layer or the flags depend on these defaults.
TEST_F(ViewConstTest, DefaultsOfANewEntry) {
    auto entry = createViewConst("views/x/X", "X.csb");
    EXPECT_EQ(entry->zOrder, 1);
    EXPECT_FALSE(entry->nswallow);
    EXPECT_FALSE(entry->autoHide);
    EXPECT_FALSE(entry->auxiliaryList.has_value());
    EXPECT_FALSE(entry->viewState.has_value());
    EXPECT_FALSE(entry->openCfgId.has_value());
    EXPECT_FALSE(entry->netFunc);
    EXPECT_FALSE(ViewConst::keyOf(entry)) << "an entry of its own is not in the registry";
}

TEST_F(ViewConstTest, EntriesAsTheClientSpellsThem) {
    struct Row {
        const char* id;
        const char* vpath;
        const char* jsonName;
        int zOrder;
        bool nswallow;
    };
    // Odd spellings in ids, paths and file names are pinned as they stand: a lookup finds the
    // registered spelling alone, so a respelled id would no longer be found.
    const Row rows[] = {
        {"TEST_VIEW", "views/test/testView", "testView.csb", 1, false},
        {"LOGIN_VIEW", "views/login/LoginView", "LoginLayer.csb", 1, false},
        {"SELECTFIRSTMONSTER_VIEW", "views/login/SelectFirstMonsterView",
         "SelectFirstMonsterLayer.csb", 1, false},
        {"ROLLINGINFO_VIEW", "views/chat/RollingInfoView", "RollingInfoLayer.csb", 2, true},
        {"DOWNBAR_VIEW", "views/main/DownBarView", "DownBarLayer.csb", 5, true},
        {"LESS_RANK_MIAN_VIEW", "views/venture/endless/LessRankMainLayer", "UPlessRewardLayer.csb",
         1, false},
        {"FIGHT_WAR_RESULT_VRENA", "core/fight/WarResult/WarResultArena", "ResultjjcLayer.csb", 202,
         true},
        {"FIGHT_WAR_RESULT_KAUFU", "core/fight/WarResult/WarResultkuafu", "ResultkuafuLayer.csb",
         202, true},
        {"ENDLESS_SANG_DANG", "views/venture/endless/EndLessWarSaoDang", "WarSaoDangLayer.csb", 10,
         false},
        {"FIGHT_SAODAO", "views/chapter/WarSaodangLayer", "WarSaoDangLayer.csb", 1, true},
        {"TREASUREHUNTSELLEVE_VIEW", "views/venture/TreasureHuntSelLevelView",
         "TreasureHuntSelLevelLayer.csb", 6, false},
        {"CROSSSRANK_VIEW", "views/cross/CrossRankView", "CrossRankLayer.csb", 6, false},
        {"VIPPROVILEGE_VIEW", "views/shop/VipPrivilegeView", "VipPrivilegeLayer.csb", 6, true},
        {"SELECTEVOLUTIONMONSTER_VIEW", "views/formation/SelectEvolutionMonsterView",
         "SelectEvolutionMonsterpLayer.csb", 6, false},
        {"GUIDE_LOCK", "core/guide/GuideLockLayer", "GuideLock.csb", 199, false},
        {"NET_CONFIRMTIPVIEW", "views/common/ConfirmationBoxUpdate", "WorkTipsLayer.csb", 1001,
         false},
        {"CLIENT_ORDER_TEST", "views/test/EffectTest", "EffectTestLayer.csb", 300, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        auto entry = ViewConst::get(row.id);
        // Stops the test on an unknown id, before entry is dereferenced.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->vpath, row.vpath);
        EXPECT_EQ(entry->jsonName, row.jsonName);
        EXPECT_EQ(entry->zOrder, row.zOrder);
        EXPECT_EQ(entry->nswallow, row.nswallow);
        // Goes back from the entry to its id, so each row is checked in both directions.
        EXPECT_EQ(ViewConst::keyOf(entry), std::string(row.id));
    }
    EXPECT_EQ(ViewConst::MAIN_VIEW(), ViewConst::get("MAIN_VIEW"));
    EXPECT_FALSE(ViewConst::get("LESS_RANK_MAIN_VIEW")) << "only the registered spelling";
    EXPECT_FALSE(ViewConst::get(""));
}

TEST_F(ViewConstTest, TheWholeRegistry) {
    const auto& all = ViewConst::entries();
    // Adding or removing an entry means changing this count, and the layer set and the 35 below if
    // its layer or flag affects them.
    ASSERT_EQ(all.size(), 211u);
    EXPECT_EQ(all.front().first, "TEST_VIEW");
    EXPECT_EQ(all.back().first, "BATTLETEST_VIEW");
    std::set<std::string> ids;
    std::set<int> layers;
    int passThrough = 0;
    for (const auto& [id, entry] : all) {
        ids.insert(id);
        layers.insert(entry->zOrder);
        // The bool adds 0 or 1, so this counts the entries with nswallow set.
        passThrough += entry->nswallow;
        EXPECT_FALSE(entry->vpath.empty()) << id;
        EXPECT_TRUE(entry->jsonName.ends_with(".csb")) << id;
    }
    // A repeated id would leave the set smaller than the list.
    EXPECT_EQ(ids.size(), all.size()) << "ids are unique";
    EXPECT_EQ(layers,
              (std::set<int>{1,   2,   3,   4,   5,   6,   7,   10,  11,  12,  26,  99,   100,
                             199, 200, 201, 202, 300, 400, 401, 402, 403, 500, 1000, 1001}));
    EXPECT_EQ(passThrough, 35);

    // The accessors name the same entries in the same order.
    std::vector<std::pair<std::string, ViewEntryPtr>> byAccessor;
// Expanded for each id in the list: #id gives the name as text, and ViewConst::id() calls the
// accessor of that name.
#define QORBLE_VIEW_CONST_CALL(id) byAccessor.emplace_back(#id, ViewConst::id());
    // The pairs built here are compared by name and by pointer, so a missing, misplaced or wrongly
    // bound accessor makes the lists differ.
    QORBLE_VIEW_CONST_IDS(QORBLE_VIEW_CONST_CALL)
#undef QORBLE_VIEW_CONST_CALL
    EXPECT_EQ(byAccessor, all);
}

TEST_F(ViewConstTest, OneClassTwoEntriesAreDistinctRecords) {
    auto confirm = ViewConst::CONFIRMTIPVIEW();
    auto reconnect = ViewConst::RECONNECTTIPVIEW();
    // Shared pointers compare by address, so the two differ although they name the same class
    // path.
    EXPECT_NE(confirm, reconnect);
    EXPECT_EQ(confirm->vpath, reconnect->vpath);
    EXPECT_EQ(confirm->zOrder, 11);
    EXPECT_EQ(reconnect->zOrder, 500);
    // Found back by identity, not by equal fields.
    auto lookalike = createViewConst(confirm->vpath, confirm->jsonName, confirm->zOrder);
    EXPECT_FALSE(ViewConst::keyOf(lookalike));
    EXPECT_EQ(ViewConst::keyOf(confirm), "CONFIRMTIPVIEW");
}

TEST_F(ViewConstTest, EntriesAreSharedWithinARunAndNewInTheNext) {
    // Holding this pointer through the restart keeps the old entry alive. Its address cannot be
    // reused, so the last comparison really tells an old record from a new one.
    auto work = ViewConst::WORKINSIDE_VIEW();
    work->netFunc = [](const platform::Args&) { return platform::Value(42); };
    // The function was set through the accessor's pointer and is seen through the text lookup, so
    // a change to an entry reaches every holder of it until the restart.
    EXPECT_TRUE(ViewConst::get("WORKINSIDE_VIEW")->netFunc) << "one record, changed in place";
    Runtime::restart();
    EXPECT_FALSE(ViewConst::WORKINSIDE_VIEW()->netFunc) << "a restart builds the registry anew";
    EXPECT_NE(ViewConst::WORKINSIDE_VIEW(), work);
}

TEST_F(ViewConstTest, AnEntryTravelsInAValue) {
    platform::Value record = platform::Value::record({{"viewConst", ViewConst::BAG_VIEW()}});
    // The value carries the shared entry as an object, and reading it back gives the same pointer,
    // not a copy.
    EXPECT_EQ(record["viewConst"].asObjectOf<ViewEntry>(), ViewConst::BAG_VIEW());
}

TEST_F(ViewConstTest, FactoryNamesTheModuleOfAClassNotBuilt) {
    auto& factory = ViewFactory::current();
    // Any entry whose class is not built yet (which ones are changes as screens land).
    ViewEntryPtr entry;
    std::string id;
    // Takes the first entry, in registry order, whose class path the factory does not have, and
    // keeps its id for the check of the error text.
    for (const auto& [entryId, candidate] : ViewConst::entries())
        if (!factory.has(candidate->vpath)) {
            entry = candidate;
            id = entryId;
            break;
        }
    // A null entry here means that each path is registered, which leaves nothing to try, so the
    // test is skipped instead of failing.
    if (!entry) GTEST_SKIP() << "every view class is built";
    // The error is caught by hand because its contents matter too: the message has to contain both
    // the class path and the registry id.
    try {
        factory.create(entry, platform::Value());
        FAIL() << "no class, no view";
    } catch (const ViewClassMissing& error) {
        EXPECT_EQ(error.vpath(), entry->vpath);
        EXPECT_NE(std::string(error.what()).find(entry->vpath), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(id), std::string::npos);
    }
    // A creator that returns a null view is enough for has() to answer true, but create() still
    // throws.
    factory.registerClass(entry->vpath, [](const ViewEntryPtr&, const platform::Value&) {
        return std::shared_ptr<BaseUI>();
    });
    EXPECT_TRUE(factory.has(entry->vpath));
    EXPECT_THROW(factory.create(entry, platform::Value()), ViewClassMissing)
        << "a class that makes no view";
    // A null entry raises the same error type, so one catch covers a null entry, an unregistered
    // class and a creator that makes no view.
    EXPECT_THROW(factory.create(nullptr, platform::Value()), ViewClassMissing);
}

}  // namespace
}  // namespace qorble
