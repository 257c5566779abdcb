#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/cache/TableStore.h"
#include "app/common/TableModule.h"
#include "support/TableFixture.h"

namespace qorble {
namespace {

using platform::Value;
using test::row;
using test::tableOf;

class TableStoreTest : public ::testing::Test, public test::TableFixture {};

TEST_F(TableStoreTest, LoadsEveryListedTableWithItsGuard) {
    shipTable("MonsterConfig", tableOf({row(4003, {{"name", "火龙"}}), row(-1)}));
    shipTable("Word", tableOf({row(1001, {{"content", "&1 你好"}})}));
    shipList({{"MonsterConfig", "A"}, {"Word", "B"}});
    loadLocalData();

    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("name"), Value("火龙"));
    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", "-1").get("id"), Value(-1));
    EXPECT_EQ(Cache::__getBaseDataById__("Word", "1001").get("content"), Value("&1 你好"));
    lines.clear();
    EXPECT_TRUE(Cache::__getBaseDataById__("MonsterConfig", 99).isNil());
    EXPECT_EQ(lines, std::vector<std::string>{"error:can't access to MonsterConfig:99"});
    EXPECT_TRUE(Cache::baseData().get("list").isNil()) << "the list is not a table of the store";
}

TEST_F(TableStoreTest, WrittenCopiesWinAndModulesLoadOncePerRun) {
    shipTable("Word", tableOf({row(1, {{"v", "shipped"}})}));
    writeFile(writable() + "src/basedata/Word.luac",
              writeTableModule(tableOf({row(1, {{"v", "written"}})}), "Word"));
    shipList({{"Word", "A"}});
    loadLocalData();
    Value first = Cache::__getBaseData__("Word");
    EXPECT_EQ(first.path({"1", "v"}), Value("written"));

    writeFile(writable() + "src/basedata/Word.luac",
              writeTableModule(tableOf({row(1, {{"v", "later"}})}), "Word"));
    loadLocalData();
    EXPECT_EQ(Cache::__getBaseData__("Word"), first)
        << "a module loaded before yields the same table";
}

TEST_F(TableStoreTest, AFailedLoadLeavesNothingBehind) {
    writeFile(shippedSrc() + "basedata/Word.lua", "local t={ broken");
    EXPECT_FALSE(loadModule("basedata.Word").has_value());
    EXPECT_EQ(lines.back().rfind(shippedSrc() + "basedata/Word.lua line 1:", 0), 0u)
        << lines.back();
    shipTable("Word", tableOf({row(1)}));
    EXPECT_TRUE(loadModule("basedata.Word").has_value()) << "a later attempt reads the file again";
}

TEST_F(TableStoreTest, TablesThatDoNotLoadComeFromTheirZippedCopies) {
    writeFile(shippedSrc() + "basedata/MonsterConfig.lua", "not a module");
    shipZippedCopy("MonsterConfig", writeTableModule(tableOf({row(4003)}), "MonsterConfig"));
    shipZippedCopy("SkillConfig", "-3 wrong password");
    shipZippedCopy("BuffConfig", "garbage");
    shipList({{"MonsterConfig", "A"}, {"SkillConfig", "B"}, {"BuffConfig", "C"}, {"Word", "D"}});
    loadLocalData();

    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("id"), Value(4003));
    EXPECT_TRUE(Cache::isGuarded(Cache::__getBaseData__("MonsterConfig")))
        << "the copy carries the trailer";
    EXPECT_TRUE(printed("开始加载zip基础数据 tablename=\tMonsterConfig\t,path=\t" + shippedSrc() +
                        "basedata/MonsterConfig.luad"));
    EXPECT_TRUE(Cache::__getBaseData__("SkillConfig").isNil());
    EXPECT_TRUE(printed("加载zip基础数据失败 errormsg=\t-3 wrong password"));
    EXPECT_TRUE(Cache::__getBaseData__("BuffConfig").isNil())
        << "a copy that does not parse leaves it absent";
    EXPECT_TRUE(Cache::__getBaseData__("Word").isNil());
    EXPECT_TRUE(printed("zip基础数据不存在 tablename=\tWord"));
}

TEST_F(TableStoreTest, AListThatDoesNotLoadOrNamesPathsLoadsNothingOutside) {
    loadLocalData();
    EXPECT_TRUE(Cache::baseData().isTable());
    EXPECT_TRUE(Cache::baseData().asTable()->empty());
    EXPECT_TRUE(printed("tablelist can't find or file is not valid"));

    writeFile(writable() + "evil.lua", writeTableModule(tableOf({row(1)}), "evil"));
    shipList({{"../../writable/evil", "A"}, {"a.b", "B"}});
    loadLocalData();
    EXPECT_TRUE(Cache::baseData().asTable()->empty());
}

}  // namespace
}  // namespace qorble
