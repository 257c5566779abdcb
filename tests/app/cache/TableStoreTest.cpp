/*
 * Builds small sets of table files among the shipped sources and in the writable folder, runs the
 * start-up load over them and checks the resulting tables and printed lines. A list module names
 * the tables; a written copy is preferred to the shipped file, and a zipped copy stands in when
 * neither loads. A module that has loaded is kept until forgetModule or restart, so a test that
 * expects changed files to count calls one of these before loading again. tableSources() holds
 * file access, the size limit and the thread settings, which must be set before loadLocalData. The
 * vector lines gathers what was printed, so it is cleared before a test counts its entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/cache/Cache.h"
#include "app/cache/TableModule.h"
#include "app/cache/TableStore.h"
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

    // A row id may be given as a number or as text: 4003 and "-1" both find rows, although the
    // module's keys are texts.
    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("name"), Value("火龙"));
    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", "-1").get("id"), Value(-1));
    EXPECT_EQ(Cache::__getBaseDataById__("Word", "1001").get("content"), Value("&1 你好"));
    // Clearing first lets the comparison below require exactly one line, the one printed by the
    // table's guard for the missing id.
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

    // This second text differs from the one already loaded, so equality with first can hold only
    // if the file was not read into a new table.
    writeFile(writable() + "src/basedata/Word.luac",
              writeTableModule(tableOf({row(1, {{"v", "later"}})}), "Word"));
    loadLocalData();
    EXPECT_EQ(Cache::__getBaseData__("Word"), first)
        << "a module loaded before yields the same table";
}

// The start-up load checks the files and reads a table at its first use: from the text it
// checked (a file rewritten since changes nothing), guarded, and the same table through the
// store and through loadModule.
TEST_F(TableStoreTest, ATableIsReadAtItsFirstUseFromTheTextItChecked) {
    shipTable("Word", tableOf({row(1, {{"v", "checked"}})}));
    shipTable("MonsterConfig", tableOf({row(4003)}));
    shipList({{"Word", "A"}, {"MonsterConfig", "B"}});
    loadLocalData();
    // Both files change after the check but before the first use. Word would show other content
    // and MonsterConfig would not parse, so a reader that went back to the disk would fail the
    // expectations below.
    shipTable("Word", tableOf({row(1, {{"v", "rewritten"}})}));
    writeFile(shippedSrc() + "basedata/MonsterConfig.lua", "local t={ broken");

    const Value word = loadModule("basedata.Word").value();
    EXPECT_EQ(word.path({"1", "v"}), Value("checked"));
    EXPECT_EQ(Cache::__getBaseData__("Word"), word) << "one table for both";
    EXPECT_TRUE(Cache::isGuarded(word));
    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("id"), Value(4003));
    EXPECT_TRUE(lines.empty()) << lines.front();

    loadLocalData();
    EXPECT_EQ(Cache::__getBaseData__("Word"), word) << "a module loaded before yields the same table";

    // A table stored over one not read yet stands; the whole store holds read tables only.
    shipTable("Word", tableOf({row(1, {{"v", "shipped"}})}));
    // Both modules have to be forgotten, or the next load would give back the tables already read
    // and there would be no unread table for storeTable to replace.
    forgetModule("basedata.Word");
    forgetModule("basedata.MonsterConfig");
    shipTable("MonsterConfig", tableOf({row(4003)}));
    loadLocalData();
    Cache::storeTable("Word", tableOf({row(2)}));
    // Id 1 is in the shipped file and id 2 in the stored table, so finding id 1 here would mean
    // that the pending read had overwritten the stored table.
    EXPECT_TRUE(Cache::__getBaseDataById__("Word", 1).isNil());
    std::vector<std::string> names;
    // Asking for the whole store makes the table still waiting, MonsterConfig, get read, so a walk
    // over it meets no placeholder.
    Cache::baseData().asTable()->forEach([&](const platform::Key& name, const Value& table) {
        names.push_back(name.text());
        EXPECT_TRUE(table.isTable()) << name.text();
    });
    EXPECT_EQ(names, (std::vector<std::string>{"MonsterConfig", "Word"})) << "in the list's order";
}

// The start-up load lists each table folder once and looks only for the files it holds; a
// folder that cannot be listed has each file looked for, as before.
TEST_F(TableStoreTest, TheLoadLooksOnlyForTheFilesThatTheFoldersHold) {
    // Wraps the engine's file access: it notes the bare file name of each isFile call before
    // passing the call on, and can pretend that folders cannot be listed by returning nullopt. The
    // record is mutable because isFile is const.
    struct CountingFiles : EngineTableFiles {
        bool isFile(const std::string& path) const override {
            looked.push_back(path.substr(path.rfind('/') + 1));
            return EngineTableFiles::isFile(path);
        }
        std::optional<std::vector<std::string>> namesIn(const std::string& folder) const override {
            return listing ? EngineTableFiles::namesIn(folder) : std::nullopt;
        }
        mutable std::vector<std::string> looked;
        bool listing = true;
    };
    auto files = std::make_shared<CountingFiles>();
    // The test keeps its own shared pointer to the same object, so it can switch listing and read
    // the record between loads.
    tableSources().files = files;
    shipTable("Word", tableOf({row(1, {{"v", "shipped"}})}));
    shipTable("MonsterConfig", tableOf({row(4003)}));
    shipList({{"Word", "A"}, {"MonsterConfig", "B"}});
    writeFile(writable() + "src/basedata/Word.luac",
              writeTableModule(tableOf({row(1, {{"v", "written"}})}), "Word"));
    writeFile(writable() + "src/basedata/MonsterConfig.lua", "");  // damaged: the shipped one
    for (bool listing : {true, false}) {
        files->listing = listing;
        files->looked.clear();
        // Without forgetting the modules, the second round would reuse the first round's tables
        // and look for no table files.
        forgetModule("basedata.Word");
        forgetModule("basedata.MonsterConfig");
        lines.clear();
        loadLocalData();
        EXPECT_EQ(Cache::__getBaseDataById__("Word", 1).get("v"), Value("written"));
        EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("id"), Value(4003));
        EXPECT_EQ(lines.size(), 1u) << "the damaged written MonsterConfig";
        std::vector<std::string> tables;
        // Lookups of the list module itself are left out, so only the table files are compared.
        for (const std::string& name : files->looked)
            if (name != "list.lua" && name != "list.luac") tables.push_back(name);
        // Sorting makes the comparison independent of the order in which the files were looked
        // for.
        std::sort(tables.begin(), tables.end());
        if (listing) {
            // These are the four files on disk, two in each folder. MonsterConfig.lua appears
            // twice because it has both a written and a shipped copy, while Word is Word.luac in
            // the writable folder and Word.lua among the shipped sources.
            EXPECT_EQ(tables, (std::vector<std::string>{"MonsterConfig.lua", "MonsterConfig.lua",
                                                        "Word.lua", "Word.luac"}));
        } else {
            EXPECT_GT(tables.size(), 4u) << "every file along the paths looked for";
        }
    }
}

TEST_F(TableStoreTest, AFailedLoadLeavesNothingBehind) {
    writeFile(shippedSrc() + "basedata/Word.lua", "local t={ broken");
    EXPECT_FALSE(loadModule("basedata.Word").has_value());
    EXPECT_EQ(lines.back().rfind(shippedSrc() + "basedata/Word.lua line 1:", 0), 0u)
        << lines.back();
    // The failure must not be remembered: no forgetModule call stands between the two attempts,
    // and the second one finds the repaired file.
    shipTable("Word", tableOf({row(1)}));
    EXPECT_TRUE(loadModule("basedata.Word").has_value()) << "a later attempt reads the file again";
}

TEST_F(TableStoreTest, TablesThatDoNotLoadComeFromTheirZippedCopies) {
    // Four ways to miss the plain file: MonsterConfig has a broken one and a good zipped copy,
    // SkillConfig a copy holding an error message in place of a module, BuffConfig a copy that
    // does not parse, and Word nothing at all. Only the first ends up in the store; the others
    // stay nil without stopping the load.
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
    // Nothing was shipped yet, so the list cannot be found. The store is then an empty table and
    // not nil, which lets callers look things up in it as usual.
    loadLocalData();
    EXPECT_TRUE(Cache::baseData().isTable());
    EXPECT_TRUE(Cache::baseData().asTable()->empty());
    EXPECT_TRUE(printed("tablelist can't find or file is not valid"));

    writeFile(writable() + "evil.lua", writeTableModule(tableOf({row(1)}), "evil"));
    // Neither name is a plain identifier, so both entries are passed over. The file written above
    // is a well-formed module, so an empty store cannot be put down to a parse error.
    shipList({{"../../writable/evil", "A"}, {"a.b", "B"}});
    loadLocalData();
    EXPECT_TRUE(Cache::baseData().asTable()->empty());
}

TEST_F(TableStoreTest, ADamagedWrittenCopyDoesNotHideTheShippedOne) {
    const std::string good = writeTableModule(tableOf({row(1, {{"v", "written"}})}), "Word");
    struct Case {
        const char* name;
        std::string text;
        const char* line;  // the start of the one line that names the damage
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "src/basedata/Word.luac line "},
        {"garbage", "\x89PNG\r\n", "src/basedata/Word.luac line 1:"},
        {"oversized", good + std::string(2000, ' '), "src/basedata/Word.luac: "},
    };
    // The oversized text is the good module plus 2000 blanks, 1000 bytes over this limit. Blanks
    // after the module are allowed, so its size alone causes the refusal, and its message
    // therefore names no line.
    tableSources().maxTableFileSize = good.size() + 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round needs a fresh read, since the shipped table loaded in the round before would
        // otherwise be given back and the damaged copy not looked at.
        forgetModule("basedata.Word");
        shipTable("Word", tableOf({row(1, {{"v", "shipped"}})}));
        shipList({{"Word", "A"}});
        writeFile(writable() + "src/basedata/Word.luac", c.text);
        lines.clear();
        loadLocalData();
        EXPECT_EQ(Cache::__getBaseDataById__("Word", 1).get("v"), Value("shipped"));
        ASSERT_EQ(lines.size(), 1u) << "one line for the damaged file";
        EXPECT_EQ(lines[0].rfind(writable() + c.line, 0), 0u) << lines[0];
        // The damage stays on record although a shipped copy stood in and the lookup succeeded.
        EXPECT_TRUE(moduleMetDamage("basedata.Word"));
    }
}

TEST_F(TableStoreTest, ATruncatedWrittenListFallsBackToTheShippedOne) {
    shipTable("MonsterConfig", tableOf({row(4003)}));
    shipTable("Word", tableOf({row(1001)}));
    shipList({{"MonsterConfig", "A"}, {"Word", "B"}});
    const std::string list = readFile(shippedSrc() + "basedata/list.lua");
    // In the writer's layout the last 12 bytes are a tab, the closing brace with its semicolon, a
    // line break and "return t" (1 + 2 + 1 + 8). The entries themselves survive, so this checks
    // that a list cut short is refused as a whole and not used as far as it goes.
    writeFile(writable() + "src/basedata/list.luac", list.substr(0, list.size() - 12));
    loadLocalData();
    EXPECT_FALSE(Cache::__getBaseData__("MonsterConfig").isNil());
    EXPECT_FALSE(Cache::__getBaseData__("Word").isNil());
    EXPECT_TRUE(moduleMetDamage("basedata.list"));
}

// Tables are read on several threads and applied in the list's order: the store, the guards
// and every printed line (each naming its file and line) must not depend on the thread count.
TEST_F(TableStoreTest, TheSameTablesAndLinesWhateverTheNumberOfLoadingThreads) {
    std::map<std::string, std::string> list;
    for (int t = 0; t < 12; ++t) {
        const std::string name = "Table" + std::to_string(t) + "Config";
        Value table = Value::table();
        // Some large enough to be mapped rather than read.
        for (int id = 1; id <= (t % 4 == 0 ? 600 : 3); ++id)
            table.set(std::to_string(id), row(id, {{"name", "名字" + std::to_string(id * t)}}));
        shipTable(name, table);
        list[name] = "D" + std::to_string(t);
    }
    writeFile(writable() + "src/basedata/Table4Config.lua",
              "local t={\n\t\t['1'] = {\n\t\t['id'] = 1,\n\t\t['v'] = oops,\n\t};");
    writeFile(shippedSrc() + "basedata/Table5Config.lua", "local t={ ['1'] = {");
    writeFile(shippedSrc() + "basedata/Table6Config.lua", "return nothing");
    shipZippedCopy("Table6Config", writeTableModule(tableOf({row(7)}), "Table6Config"));
    writeFile(shippedSrc() + "basedata/Table9Config.luac", "\x01\x02");
    list["MissingConfig"] = "M";
    list["bad name"] = "X";
    shipList(list);

    // Loads everything anew and returns the store as one text together with the printed lines.
    // Names and contents are joined in the store's own order, so a difference in order fails as
    // well. The guard is noted separately because writeTableModule, called without a name, writes
    // no trailer.
    auto load = [&](int threads) {
        restart();
        tableSources().loadingThreads = threads;
        lines.clear();
        loadLocalData();
        std::string store;
        Cache::baseData().asTable()->forEach([&](const platform::Key& name, const Value& table) {
            store += name.text() + (Cache::isGuarded(table) ? " guarded\n" : "\n");
            store += writeTableModule(table) + "\n";
        });
        return std::make_pair(store, lines);
    };
    // The checks up to the loop look at what this single-threaded load left in lines and in the
    // store, so they must stand before the next load replaces both.
    const auto one = load(1);
    EXPECT_TRUE(printed(writable() + "src/basedata/Table4Config.lua line 4: expected a value"));
    EXPECT_TRUE(printed(shippedSrc() + "basedata/Table5Config.lua line 1: unclosed '{'"));
    EXPECT_TRUE(printed("zip基础数据不存在 tablename=\tMissingConfig"));
    EXPECT_TRUE(printed("refused table name in the list:\tbad name"));
    // Row 600 of table 4 is named after 600 * 4 = 2400, and the damaged written copy had no such
    // row.
    EXPECT_EQ(Cache::__getBaseDataById__("Table4Config", 600).get("name"), Value("名字2400"))
        << "the shipped table stands in for its damaged written copy";
    EXPECT_EQ(Cache::__getBaseDataById__("Table6Config", 7).get("id"), Value(7));
    EXPECT_EQ(Cache::__getBaseDataById__("Table9Config", 3).get("id"), Value(3))
        << "the damaged compiled copy comes after the plain one";
    EXPECT_TRUE(Cache::__getBaseData__("Table5Config").isNil());
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        const auto many = load(threads);
        EXPECT_EQ(many.first, one.first);
        EXPECT_EQ(many.second, one.second);
    }
}

// The main thread reads alone up to its share of bytes, then the others join it for the rest:
// wherever the hand-over falls, every module is read once and the store and lines are the same.
TEST_F(TableStoreTest, HelpersJoinOnceTheMainThreadHasReadItsShare) {
    std::map<std::string, std::string> list;
    for (int t = 0; t < 9; ++t) {
        const std::string name = "Share" + std::to_string(t) + "Config";
        Value table = Value::table();
        for (int id = 1; id <= 40; ++id)
            table.set(std::to_string(id), row(id, {{"v", std::to_string(id * t)}}));
        shipTable(name, table);
        list[name] = "S" + std::to_string(t);
    }
    // One broken table among the nine makes a printed line part of the comparison, so its place
    // and number must also stay the same wherever the helpers take over.
    writeFile(shippedSrc() + "basedata/Share4Config.lua", "local t={ ['1'] = {");
    shipList(list);
    auto load = [&](int threads, std::size_t alone) {
        restart();
        // Both settings are applied after restart and before the load that uses them.
        tableSources().loadingThreads = threads;
        tableSources().bytesReadAlone = alone;
        lines.clear();
        loadLocalData();
        std::string store;
        Cache::baseData().asTable()->forEach([&](const platform::Key& name, const Value& table) {
            store += name.text() + "\n" + writeTableModule(table) + "\n";
        });
        return std::make_pair(store, lines);
    };
    // With one thread there are no helpers to join, so this run is the reference whatever the
    // share. Row 40 of table 8 holds 40 * 8 = 320.
    const auto one = load(1, 0);
    EXPECT_EQ(Cache::__getBaseDataById__("Share8Config", 40).get("v"), Value("320"));
    EXPECT_TRUE(printed(shippedSrc() + "basedata/Share4Config.lua line 1: unclosed '{'"));
    // Share0 has "0" in each row and so the smallest of the eight intact files. Three times its
    // size puts the hand-over after the first few tables; eight times is still less than all files
    // together, so it falls near the end. A share of 0 or 1 byte brings the helpers in at the
    // start, and 1 << 30 bytes is more than the whole set, so the main thread reads it alone.
    const std::size_t tableBytes = readFile(shippedSrc() + "basedata/Share0Config.lua").size();
    for (std::size_t alone : {std::size_t{0}, std::size_t{1}, tableBytes * 3, tableBytes * 8,
                              std::size_t{1} << 30}) {
        SCOPED_TRACE(alone);
        const auto shared = load(4, alone);
        EXPECT_EQ(shared.first, one.first);
        EXPECT_EQ(shared.second, one.second);
    }
}

}  // namespace
}  // namespace qorble
