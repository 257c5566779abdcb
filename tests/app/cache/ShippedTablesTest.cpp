/*
 * Runs the cache's lookups over the shipped base data, so a table that fails to load, loses its
 * guard or changes an expected row shows up here. The fixture has loaded the tables before a test
 * body starts; the first test walks the list module and asks the cache for each name in it, while
 * the second pins chosen rows and table sizes. Both therefore need new figures when the shipped
 * data changes in those places.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/TableFiles.h"
#include "app/cache/TableStore.h"
#include "app/utils/Print.h"
#include "platform/FileUtils.h"
#include "support/ShippedTables.h"

namespace qorble {
namespace {

using platform::Value;

// The tables shipped under assets/src/basedata, loaded as start-up loads them.
using ShippedTables = test::ShippedTablesTest;

TEST_F(ShippedTables, EveryListedTableLoadsWithItsGuard) {
    // Streamed text is evaluated only when the expectation fails, so front() is not reached while
    // lines is empty.
    EXPECT_TRUE(lines.empty()) << lines.front();
    Value list = *loadModule("basedata.list");
    EXPECT_EQ(list.asTable()->size(), 83u);
    list.asTable()->forEach([&](const platform::Key& name, const Value& digest) {
        Value table = Cache::__getBaseData__(name.text());
        EXPECT_TRUE(Cache::isGuarded(table)) << name.text();
        std::string_view hex = digest.textView();
        EXPECT_EQ(hex.size(), 32u) << name.text();
        for (char c : hex)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))
                << name.text();
    });
}

TEST_F(ShippedTables, HoldTheDefaultRowsAndTheVocabulary) {
    EXPECT_EQ(Cache::getMonsterDataById(4003).get("id"), Value(4003));
    EXPECT_EQ(Cache::getMonsterStageDataByID(50051).get("monsterId"), Value(5005));
    EXPECT_EQ(Cache::getSkillConfig(601006).get("id"), Value(601006));
    EXPECT_EQ(Cache::getBuffConfig(2600911).get("id"), Value(2600911));

    std::vector<double> tabs;
    Value bag = Cache::getBagShowTypeList();
    for (const Value& type : bag.asTable()->array()) tabs.push_back(type.get("id").asNumber());
    // Comparing whole vectors also pins the order of the entries and the absence of ids 1 and 6.
    EXPECT_EQ(tabs, (std::vector<double>{2, 3, 4, 5, 7}));
    EXPECT_EQ(Cache::getMoneyBaseData().asTable()->size(), 13u);
    EXPECT_EQ(Cache::getAttributeTypeBaseData().asTable()->size(), 75u);
    EXPECT_TRUE(Cache::getAttributeTypeBaseData().get("214").isNil());
    EXPECT_EQ(Cache::__getBaseData__("SoundConfig").asTable()->size(), 58u);
    EXPECT_EQ(Cache::getMusicDataByViewKey("LOGIN_VIEW").get("path"), Value("sound/login.mp3"));
    EXPECT_EQ(Cache::__getBaseDataById__("ChipGainConfig", 4).get("name"), Value("银河能源"));
}

}  // namespace
}  // namespace qorble
