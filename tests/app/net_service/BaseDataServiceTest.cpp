/*
 * Runs the base-table sync against real folders, from the shipped tables to the steps that enter
 * the game. A test ships tables and a digest list, feeds processTableList the server's digests,
 * checks the request that results, and then feeds processTableData the rows. The fixture keeps
 * what the service did in three records: messages in sent, entry steps in steps and file names in
 * files->written. The digest reply has to come before the rows, because the list written at the
 * end takes its digests from it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/cache/Cache.h"
#include "app/cache/TableModule.h"
#include "app/cache/TableStore.h"
#include "app/net_service/BaseDataService.h"
#include "app/utils/Print.h"
#include "platform/Device.h"
#include "support/TableFixture.h"

namespace qorble {
namespace {

using platform::Value;
using test::row;
using test::tableOf;

// Folder files that record every write and can be told to fail one.
class RecordingFiles : public EngineTableFiles {
  public:
    bool writeFileAtomically(const std::string& path, std::string_view text) override {
        // The part after the last slash is kept, so src/basedata/Word.lua is recorded as Word.lua.
        // A path without a slash is kept whole, since npos + 1 wraps to 0. A write that is made to
        // fail is recorded too.
        written.push_back(path.substr(path.rfind('/') + 1));
        // An empty suffix would match the end of every path, so it means that no write fails. The
        // size check keeps the subtraction below from wrapping when the path is the shorter one.
        if (!failing.empty() && path.size() >= failing.size() &&
            path.compare(path.size() - failing.size(), failing.size(), failing) == 0) {
            return false;
        }
        return EngineTableFiles::writeFileAtomically(path, text);
    }
    std::vector<std::string> written;
    std::string failing;
};

// Puts recorders in place of the messages and screen calls the service makes, so a test can
// compare whole sequences. The lambdas hold this, so they may run only while the fixture is alive.
class BaseDataServiceTest : public ::testing::Test, public test::TableFixture {
  protected:
    void SetUp() override {
        files = std::make_shared<RecordingFiles>();
        tableSources().files = files;
        // Both send hooks append to sent and return the id, as an accepted message would, so the
        // order between the two kinds is kept.
        hooks.send = [this](int id, const Value& fields) {
            sent.push_back({id, fields});
            return id;
        };
        hooks.sendClientRequest = [this](int id, const Value& params) {
            sent.push_back({id, params});
            return id;
        };
        hooks.requestOwnedLists = [this] { steps.push_back("request"); };
        hooks.closeView = [this](std::string_view v) {
            steps.push_back("close " + std::string(v));
        };
        hooks.logSdk = [this](std::string_view t) { steps.push_back("sdk " + std::string(t)); };
        hooks.submitUserData = [this] { steps.push_back("submit"); };
        hooks.openView = [this](std::string_view v) { steps.push_back("open " + std::string(v)); };
        BaseDataService::setHooks(hooks);
    }
    BaseDataService::Hooks hooks;

    // Ships MonsterConfig and Word with digests M1 and W1 and loads them as start-up does.
    void shipAndStart() {
        shipTable("MonsterConfig", tableOf({row(4003, {{"name", "火龙"}})}));
        shipTable("Word", tableOf({row(1001)}));
        shipList({{"MonsterConfig", "M1"}, {"Word", "W1"}});
        loadLocalData();
    }

    static Value digests(std::initializer_list<std::pair<platform::Key, Value>> entries) {
        return Value::record(entries);
    }

    std::string tableFolder() const { return writable() + "src/basedata/"; }
    // The next start, with this test's files and hooks.
    void nextStart() {
        // The restart comes first, so nothing it resets can undo the two assignments that follow.
        restart();
        tableSources().files = files;
        BaseDataService::setHooks(hooks);
    }

    // Compared as a whole vector, so a step that is missing, repeated or out of order fails the
    // test.
    const std::vector<std::string> kEntered{"request", "close LOGIN_VIEW", "sdk goToMainSence",
                                            "submit", "open ANNOUNCEMENT_VIEW"};
    std::shared_ptr<RecordingFiles> files;
    std::vector<std::pair<int, Value>> sent;
    std::vector<std::string> steps;
};

TEST_F(BaseDataServiceTest, EqualDigestsEnterTheGameWithoutFetchingOrWriting) {
    shipAndStart();
    BaseDataService::GetTableList();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, BaseDataService::GET_BASEDATA_MD5);
    EXPECT_TRUE(printed("准备更新基础表..."));

    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M1"}, {"Word", "W1"}}));
    EXPECT_EQ(sent.size(), 1u) << "no GET_BASE_TABLE";
    EXPECT_TRUE(files->written.empty());
    EXPECT_EQ(steps, kEntered);
    EXPECT_TRUE(printed("MonsterConfig.lua is ok"));
    EXPECT_TRUE(printed("want to get tablenums 获取要更新的基础表,数量: \t0"));
    EXPECT_EQ(BaseDataService::tableDataPath(), tableFolder()) << "the writable folder's";
}

// One table of each sort: MonsterConfig changed from M1 to M2, Word is the same and SkillConfig is
// new.
TEST_F(BaseDataServiceTest, FetchesChangedAndNewTablesAndWritesTheListLast) {
    shipAndStart();
    BaseDataService::processTableList(
        10, 1, digests({{"MonsterConfig", "M2"}, {"Word", "W1"}, {"SkillConfig", "S1"}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, BaseDataService::GET_BASE_TABLE);
    EXPECT_EQ(sent[0].second.get("MonsterConfig"), Value(1));
    EXPECT_EQ(sent[0].second.get("SkillConfig"), Value(1));
    EXPECT_TRUE(sent[0].second.get("Word").isNil());
    EXPECT_TRUE(printed("MonsterConfig table file is changed"));
    EXPECT_TRUE(steps.empty());

    // Id 4003 appears twice to fix which row wins, and -1 shows that a negative id is stored as
    // well.
    Value monsters = Value::list(
        {row(4003, {{"name", "first"}}), row(5005), row(4003, {{"name", "second"}}), row(-1)});
    BaseDataService::processTableData(
        11, 1,
        Value::record({{"MonsterConfig", monsters}, {"SkillConfig", Value::list({row(601006)})}}));
    // The list goes last because it vouches for the tables: written first, it would pair the new
    // digest with the old rows if the run stopped in between.
    EXPECT_EQ(files->written,
              (std::vector<std::string>{"MonsterConfig.lua", "SkillConfig.lua", "list.lua"}));
    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("name"), Value("second"))
        << "the later row wins";
    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", -1).get("id"), Value(-1));
    EXPECT_EQ(steps, kEntered);
    // The pending digests are dropped once the sync is complete; after a failed data reply they
    // remain, as ErrorRepliesChangeNothing checks.
    EXPECT_TRUE(BaseDataService::tableListMd5().isNil());

    // Read from disk and not from memory. Word was not fetched but must still be listed with W1,
    // or the next comparison would fetch it.
    Value list = readTableModule(readFile(tableFolder() + "list.lua"), "list").table;
    EXPECT_EQ(list.get("MonsterConfig"), Value("M2"));
    EXPECT_EQ(list.get("SkillConfig"), Value("S1"));
    EXPECT_EQ(list.get("Word"), Value("W1"));
    Value written = readTableModule(readFile(tableFolder() + "MonsterConfig.lua"), "m").table;
    EXPECT_EQ(written.path({"4003", "name"}), Value("second"));
}

TEST_F(BaseDataServiceTest, TablesTheServerDropsAreNeitherFetchedNorListed) {
    shipAndStart();
    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M2"}}));
    EXPECT_TRUE(sent[0].second.get("Word").isNil());
    BaseDataService::processTableData(11, 1,
                                      Value::record({{"MonsterConfig", Value::list({row(4003)})}}));
    Value list = readTableModule(readFile(tableFolder() + "list.lua"), "list").table;
    EXPECT_TRUE(list.get("Word").isNil());
    // Word was in the shipped list, so a size of 1 shows that old entries the server no longer
    // names are not carried over.
    EXPECT_EQ(list.asTable()->size(), 1u);
}

TEST_F(BaseDataServiceTest, AnUnloadableTableIsFetchedUnlessItHasAZippedCopy) {
    shipAndStart();
    // The files are broken after start-up, so it is the check in processTableList that has to
    // notice them.
    writeFile(shippedSrc() + "basedata/Word.lua", "broken");
    shipZippedCopy("Word", writeTableModule(tableOf({row(1001)}), "Word"));
    // SkillConfig gets the same digest that the server will name, which leaves its broken file as
    // the sole reason to fetch it.
    shipList({{"MonsterConfig", "M1"}, {"Word", "W1"}, {"SkillConfig", "S1"}});
    writeFile(shippedSrc() + "basedata/SkillConfig.lua", "broken");
    BaseDataService::processTableList(
        10, 1, digests({{"MonsterConfig", "M1"}, {"Word", "W1"}, {"SkillConfig", "S1"}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].second.get("Word").isNil()) << "the zipped copy stands in";
    EXPECT_EQ(sent[0].second.get("SkillConfig"), Value(1));
    EXPECT_TRUE(printed("SkillConfig.lua can't find or file is not valid"));
}

// No list is shipped here, so no digest can match; both tables are requested, even Word, whose
// file is there.
TEST_F(BaseDataServiceTest, AListThatDoesNotLoadFetchesEverything) {
    shipTable("Word", tableOf({row(1001)}));
    BaseDataService::processTableList(10, 1, digests({{"Word", "W1"}, {"MonsterConfig", "M1"}}));
    EXPECT_TRUE(printed("tablelist can't find or file is not valid"));
    EXPECT_TRUE(printed("get all table list"));
    EXPECT_EQ(sent[0].second.asTable()->size(), 2u);
}

TEST_F(BaseDataServiceTest, WhatStoodInForADamagedFileIsFetchedAgain) {
    // A damaged written copy of Word: the shipped one stands in, and has a zipped copy too.
    writeFile(writable() + "src/basedata/Word.luac", "local t={\n\t\t['1001'] = {");
    shipZippedCopy("Word", writeTableModule(tableOf({row(1001)}), "Word"));
    shipAndStart();
    EXPECT_FALSE(Cache::__getBaseData__("Word").isNil());
    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M1"}, {"Word", "W1"}}));
    ASSERT_EQ(sent.size(), 1u);
    // The shipped list says W1 and so does the server, so comparing digests alone would skip Word.
    // The damage met at start-up is what forces the fetch.
    EXPECT_EQ(sent[0].second.get("Word"), Value(1)) << "its digest is stale";
    EXPECT_TRUE(sent[0].second.get("MonsterConfig").isNil());
    EXPECT_TRUE(printed("Word.lua can't find or file is not valid"));

    BaseDataService::processTableData(11, 1, Value::record({{"Word", Value::list({row(1001)})}}));
    EXPECT_FALSE(moduleMetDamage("basedata.Word")) << "the fetched table was written";
}

TEST_F(BaseDataServiceTest, ADamagedListFetchesEverything) {
    shipAndStart();
    // The text stops inside a string. The server's digests equal the shipped list, so a request
    // for both tables shows that the shipped list does not stand in for the damaged one.
    writeFile(writable() + "src/basedata/list.luac", "local t={\n\t\t['Word'] = \"W");
    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M1"}, {"Word", "W1"}}));
    EXPECT_TRUE(printed("get all table list"));
    EXPECT_EQ(sent[0].second.asTable()->size(), 2u);
}

// A result of -1 is tried at both stages. The failed digest reply sends no request; the failed
// data reply writes nothing, and the game is not entered.
TEST_F(BaseDataServiceTest, ErrorRepliesChangeNothing) {
    shipAndStart();
    BaseDataService::processTableList(10, -1, digests({{"MonsterConfig", "M2"}}));
    EXPECT_TRUE(sent.empty());
    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M2"}}));
    BaseDataService::processTableData(11, -1,
                                      Value::record({{"MonsterConfig", Value::list({row(1)})}}));
    EXPECT_TRUE(files->written.empty());
    EXPECT_EQ(BaseDataService::tableListMd5().get("MonsterConfig"), Value("M2"));
    EXPECT_TRUE(steps.empty());
}

TEST_F(BaseDataServiceTest, HostileNamesNeverBecomePaths) {
    shipAndStart();
    // Three of the names hold a slash or a quote and are left out of the request, so one key
    // remains.
    BaseDataService::processTableList(
        10, 1, digests({{"../../evil", "X"}, {"a/b", "Y"}, {"it's", "Z"}, {"Word", "W2"}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.asTable()->size(), 1u);
    // The reply brings a name that was not asked for; its rows must not lead to a write.
    BaseDataService::processTableData(
        11, 1,
        Value::record({{"../../evil", Value::list({row(1)})}, {"Word", Value::list({row(1)})}}));
    EXPECT_EQ(files->written, (std::vector<std::string>{"Word.lua", "list.lua"}));
    Value list = readTableModule(readFile(tableFolder() + "list.lua"), "list").table;
    EXPECT_EQ(list.asTable()->size(), 1u);
    EXPECT_EQ(list.get("Word"), Value("W2"));
}

TEST_F(BaseDataServiceTest, ATableNotWrittenKeepsItsOldDigestInTheList) {
    shipAndStart();
    // Each table misses its update in a different way: a refused key, a failed write and rows that
    // do not come.
    BaseDataService::processTableList(
        10, 1, digests({{"MonsterConfig", "M2"}, {"Word", "W2"}, {"SkillConfig", "S1"}}));
    files->failing = "Word.lua";
    Value badRow = row(1);
    badRow.set("it's", 1);  // a key the writer refuses
    BaseDataService::processTableData(
        11, 1,
        Value::record({{"MonsterConfig", Value::list({badRow})}, {"Word", Value::list({row(1)})}}));
    // The name list.lua does not end in Word.lua, so its own write goes through. With M1 and W1
    // kept in it, the next comparison with M2 and W2 still sees both tables as changed.
    Value list = readTableModule(readFile(tableFolder() + "list.lua"), "list").table;
    EXPECT_EQ(list.get("MonsterConfig"), Value("M1")) << "refused by the writer";
    EXPECT_EQ(list.get("Word"), Value("W1")) << "the write failed";
    EXPECT_TRUE(list.get("SkillConfig").isNil()) << "asked for, never sent, never listed before";
    EXPECT_FALSE(exists(tableFolder() + "MonsterConfig.lua")) << "the shipped copy still serves";
}

// Rows that are not a list would become an empty table under the new digest, so the loss would
// outlive the run: such an entry is refused and the sync goes on with the others.
TEST_F(BaseDataServiceTest, RowsThatAreNotAListLeaveTheOldTableAndDigest) {
    // The record case holds a proper row under its id, so it is the outer shape that is refused
    // and not the content.
    const std::pair<const char*, Value> cases[] = {
        {"a number", Value(5)},
        {"a text", Value("rows")},
        {"a record", Value::record({{"4003", row(4003)}})},
        {"true", Value(true)},
    };
    for (const auto& [what, rows] : cases) {
        SCOPED_TRACE(what);
        // Clears what the case before wrote; its Word table and list would otherwise be read ahead
        // of the shipped copies.
        std::filesystem::remove_all(writable() + "src/");
        nextStart();
        shipAndStart();
        steps.clear();
        files->written.clear();
        BaseDataService::processTableList(10, 1,
                                          digests({{"MonsterConfig", "M2"}, {"Word", "W2"}}));
        lines.clear();
        BaseDataService::processTableData(
            11, 1,
            Value::record({{"MonsterConfig", rows}, {"Word", Value::list({row(1001), row(7)})}}));
        EXPECT_TRUE(printed("refused table MonsterConfig: its rows are not a list"));
        EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("name"), Value("火龙"));
        EXPECT_EQ(files->written, (std::vector<std::string>{"Word.lua", "list.lua"}));
        Value list = readTableModule(readFile(tableFolder() + "list.lua"), "list").table;
        EXPECT_EQ(list.get("MonsterConfig"), Value("M1"));
        EXPECT_EQ(list.get("Word"), Value("W2"));
        EXPECT_FALSE(Cache::__getBaseDataById__("Word", 7).isNil());
        EXPECT_EQ(steps, kEntered);
    }
}

// A miss in a table loaded at start-up logs an error, while a miss in a freshly synced table is
// silent. Id 77, which the table does not have, is read in both states.
TEST_F(BaseDataServiceTest, TheGuardIsGoneAfterASyncAndBackAfterTheNextStart) {
    shipAndStart();
    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M2"}, {"Word", "W1"}}));
    BaseDataService::processTableData(11, 1,
                                      Value::record({{"MonsterConfig", Value::list({row(4003)})}}));
    lines.clear();
    EXPECT_TRUE(Cache::__getBaseDataById__("MonsterConfig", 77).isNil());
    EXPECT_TRUE(lines.empty());

    nextStart();  // it reads the written file
    loadLocalData();
    EXPECT_TRUE(Cache::__getBaseDataById__("MonsterConfig", 77).isNil());
    EXPECT_EQ(lines, std::vector<std::string>{"error:can't access to MonsterConfig:77"});
}

TEST_F(BaseDataServiceTest, ASecondSyncInOneRunKeepsWhatTheFirstFetched) {
    shipAndStart();
    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M2"}, {"Word", "W1"}}));
    BaseDataService::processTableData(
        11, 1, Value::record({{"MonsterConfig", Value::list({row(4003, {{"name", "new"}})})}}));
    sent.clear();
    // The shipped list said M1, so an empty sent shows that the comparison uses the list written
    // by the first sync.
    BaseDataService::processTableList(10, 1, digests({{"MonsterConfig", "M2"}, {"Word", "W1"}}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("name"), Value("new"))
        << "not the module that start-up loaded";
}

// The real arrangement of a default start: the tables are written under LOCAL_STORAGEPATH,
// whose "src/" every start searches first, never under the engine's own writable path.
TEST_F(BaseDataServiceTest, ASyncedTableIsReadBackAtTheNextStart) {
    using platform::TargetPlatform;
    // Puts the platform back however the test is left, so later tests do not run under the last
    // target of the loop.
    struct TargetGuard {
        ~TargetGuard() { platform::Device::resetTargetPlatform(); }
    } guard;
    struct Case {
        TargetPlatform target;
        const char* extension;
    } cases[] = {{TargetPlatform::Windows, ".lua"},
                 {TargetPlatform::Linux, ".lua"},
                 {TargetPlatform::Mac, ".luac"},
                 {TargetPlatform::Android, ".luac"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Device::name(c.target));
        platform::Device::setTargetPlatform(c.target);
        std::filesystem::remove_all(writable() + "src/");
        nextStart();
        shipAndStart();
        BaseDataService::processTableList(10, 1,
                                          digests({{"MonsterConfig", "M2"}, {"Word", "W1"}}));
        BaseDataService::processTableData(
            11, 1,
            Value::record({{"MonsterConfig", Value::list({row(4003, {{"name", "synced"}})})}}));
        EXPECT_TRUE(exists(tableFolder() + "MonsterConfig" + c.extension));
        EXPECT_TRUE(exists(tableFolder() + "list" + c.extension));
        EXPECT_FALSE(exists(engineWritable() + "src"));

        // Nothing is shipped again before this start. The shipped list said M1, so the empty
        // request further down shows that the written one is found first.
        nextStart();
        loadLocalData();
        EXPECT_EQ(Cache::__getBaseDataById__("MonsterConfig", 4003).get("name"), Value("synced"));
        sent.clear();
        BaseDataService::processTableList(10, 1,
                                          digests({{"MonsterConfig", "M2"}, {"Word", "W1"}}));
        EXPECT_TRUE(sent.empty()) << "the written list is read back";
    }
}

}  // namespace
}  // namespace qorble
