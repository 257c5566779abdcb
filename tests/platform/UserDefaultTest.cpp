/*
 * Exercises the settings store against real files in a temporary folder: values go in through
 * setters, reach the disk on flush, and are read back by a second store built on the same path.
 * Loading happens in the constructor, so a test that damages a file or captures the log does so
 * before building the store. Each flush keeps two files, the settings and a last-good copy, and
 * the damage tests check which of them answers and what gets logged. The last test uses the
 * process-wide shared store and has to restore the global writable path afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "platform/host/Sha256.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// path is built from dir, so dir must stay declared first. The writable folder is not created
// here; the store has to make it.
struct UserDefaultTest : ::testing::Test {
    testsupport::TempDir dir;
    std::string path = dir / "writable/UserDefault.settings";
};

TEST_F(UserDefaultTest, ValuesSurviveARestartByteForByte) {
    const char raw[] = "tab\there\nline \\ back\\t \r nul\0 end \xff\xfe";
    // The length is taken from the array, less the closing nul, because a string built from the
    // bare pointer would end at the embedded nul. The text holds both a real tab and a backslash
    // followed by t, so escaping must keep the two apart.
    const std::string awkward(raw, sizeof raw - 1);
    {
        UserDefault store(path);  // the folder does not exist yet
        store.setStringForKey("totayTips", "1");
        store.setStringForKey(awkward, awkward);
        store.setStringForKey("empty", "");
        store.setBoolForKey("music", false);
        // This is -(2^53 + 1), which a double cannot hold: it would come back ending in 992. The
        // exact match below therefore shows that integers do not pass through a double.
        store.setIntegerForKey("server", -9007199254740993);
        store.setDoubleForKey("volume", 0.1);
        ASSERT_TRUE(store.flush());
    }
    UserDefault reopened(path);
    EXPECT_THAT(reopened.loadError(), IsEmpty());
    EXPECT_EQ(reopened.getString("totayTips"), "1");
    EXPECT_EQ(reopened.getString(awkward), awkward);
    // A key stored with empty text is present, so it gives an empty string, while an absent key
    // gives nullopt.
    EXPECT_EQ(reopened.getString("empty"), "");
    EXPECT_EQ(reopened.getString("absent"), std::nullopt);
    EXPECT_EQ(reopened.getStringForKey("absent", "dflt"), "dflt");
    // The fallback is the opposite of the stored value, so false can come from the file alone.
    EXPECT_FALSE(reopened.getBoolForKey("music", true));
    EXPECT_EQ(reopened.getIntegerForKey("server"), -9007199254740993);
    // Compared exactly: the stored text must carry enough digits to give back the same double.
    EXPECT_EQ(reopened.getDoubleForKey("volume"), 0.1);
    // Only the file and its copy are left in the folder.
    EXPECT_THAT(FileUtils().listDirectory(dir / "writable"),
                ElementsAre("UserDefault.settings", "UserDefault.settings.last-good"));
}

TEST_F(UserDefaultTest, TheStoreIsReadableByTheUserOnly) {
    UserDefault store(path);  // the folder does not exist yet
    store.setStringForKey("accname", "player");
    ASSERT_TRUE(store.flush());
    namespace fs = std::filesystem;
    // The mask leaves the read, write and execute bits of owner, group and others, so the file
    // must be exactly 0600 and the folder 0700.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir / "writable").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(UserDefaultTest, UnflushedValuesReachTheFileOnTheNextFlush) {
    UserDefault store(path);
    store.setStringForKey("a", "1");
    ASSERT_TRUE(store.flush());
    store.setStringForKey("b", "2");
    store.deleteValueForKey("a");
    // These short-lived stores read the disk, where the first flush is still the latest state: a
    // is present and b is not, although the open store already holds the opposite.
    EXPECT_EQ(UserDefault(path).getString("a"), "1");
    EXPECT_EQ(UserDefault(path).getString("b"), std::nullopt);
    ASSERT_TRUE(store.flush());
    UserDefault reopened(path);
    EXPECT_EQ(reopened.getString("a"), std::nullopt);
    EXPECT_EQ(reopened.getString("b"), "2");
}

// A flush that would write what both files hold writes nothing; any difference in either file
// (gone, other bytes, longer, readable by others, a link) has both written again.
TEST_F(UserDefaultTest, AFlushWritesOnlyWhenAFileDiffersFromTheStore) {
    namespace fs = std::filesystem;
    const std::string copy = path + UserDefault::kBackupSuffix;
    // Truncates and rewrites in place, so an existing file keeps its inode, unlike one replaced by
    // a flush.
    auto write = [](const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    // A written file is a new one: the flush renames it into place.
    auto inode = [](const std::string& file) -> ino_t {
        // lstat looks at a link itself, not at its target, so a link replaced by a regular file
        // shows up as a new inode. A missing file counts as 0, which differs from the inode it has
        // once written.
        struct stat info {};
        return ::lstat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    // A null disturb marks the row in which the flush must write nothing; the inode checks below
    // take their expected result from it.
    const struct {
        const char* name;
        std::function<void()> disturb;
    } cases[] = {
        {"nothing changed", nullptr},
        {"file gone", [&] { fs::remove(path); }},
        {"copy gone", [&] { fs::remove(copy); }},
        {"a byte changed",
         [&] {
             std::string text = testsupport::readFile(path);
             // Flipping one bit keeps the length, so the difference can be found only by comparing
             // contents.
             text[text.size() / 2] ^= 1;
             write(path, text);
         }},
        {"a byte more", [&] { write(copy, testsupport::readFile(copy) + "\n"); }},
        {"readable by others",
         [&] { fs::permissions(path, fs::perms::group_read, fs::perm_options::add); }},
        {"a link to the same text",
         [&] {
             // The copy is moved aside and linked back, so reading through the link gives the very
             // same bytes and only the kind of file differs.
             fs::rename(copy, path + ".elsewhere");
             fs::create_symlink(path + ".elsewhere", copy);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the store is built, since the constructor would otherwise load what the
        // previous row left.
        fs::remove_all(dir / "writable");
        UserDefault store(path);
        store.setStringForKey("music", "0.5");
        ASSERT_TRUE(store.flush());
        const std::string text = testsupport::readFile(path);
        store.setStringForKey("music", "0.5");  // set to what it was
        if (c.disturb) c.disturb();
        // Taken after the disturbance, so a different inode afterwards is the work of the flush
        // and not of the row's own change.
        const ino_t fileBefore = inode(path), copyBefore = inode(copy);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(inode(path) != fileBefore, c.disturb != nullptr);
        EXPECT_EQ(inode(copy) != copyBefore, c.disturb != nullptr);
        // Even when one file was disturbed, both must end up with the first flush's text and
        // owner-only permissions. symlink_status does not follow links, so a link left in place
        // would show its own permission bits.
        for (const std::string& file : {path, copy}) {
            EXPECT_EQ(testsupport::readFile(file), text) << file;
            EXPECT_EQ(fs::symlink_status(file).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << file;
        }
    }
}

// A file of the store's form around the given entry lines, with a correct end line.
std::string sealed(const std::string& entries, std::size_t count) {
    const std::string body = "qorble-settings 2\n" + entries;
    return body + "end " + std::to_string(count) + " " + Sha256::of(body) + "\n";
}

TEST_F(UserDefaultTest, DamagedFileWithoutACopyIsReportedOnceAndReadAsEmpty) {
    // As long as a SHA-256 digest in hex, so the row that uses it fails on the value of the
    // checksum and not on its form.
    const std::string zeros(64, '0');
    struct Case {
        const char* name;
        std::string contents;
    };
    // Rows made with sealed carry a matching checksum, so they must be refused for the fault they
    // are named after: two entries announced and one present, or a backslash with nothing after
    // it. "cut short" loses just the final line feed, which is already enough. The junk row gives
    // its length because its first byte is nul.
    const Case cases[] = {
        {"empty file", ""},
        {"not a settings file", "{\"a\": \"1\"}\n"},
        {"the former format", "qorble-settings 1\na\t1\nend 1\n"},
        {"no end line", "qorble-settings 2\na\t1\n"},
        {"cut short", sealed("a\t1\n", 1).substr(0, sealed("a\t1\n", 1).size() - 1)},
        {"count does not match", sealed("a\t1\n", 2)},
        {"checksum does not match", "qorble-settings 2\na\t1\nend 1 " + zeros + "\n"},
        {"no checksum", "qorble-settings 2\na\t1\nend 1\n"},
        {"line without a tab", sealed("a 1\n", 1)},
        {"bad escape", sealed("a\t\\q\n", 1)},
        {"escape at the end", sealed("a\t1\\\n", 1)},
        {"text after the end", sealed("", 0) + "x\t1\n"},
        {"binary junk", std::string("\0\xff\x01qorble", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flush at the end of the previous round wrote a copy too. If it stayed, this row's
        // damaged file would be answered from it instead of reading as empty.
        std::filesystem::remove(path + UserDefault::kBackupSuffix);
        dir.write("writable/UserDefault.settings", c.contents);
        testsupport::LogCapture log;
        UserDefault store(path);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr(path));
        EXPECT_THAT(log.lines[0], HasSubstr("damaged"));
        EXPECT_FALSE(store.loadError().empty());
        EXPECT_EQ(store.getString("a"), std::nullopt);
        // The next flush replaces the damaged file.
        store.setStringForKey("a", "2");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(UserDefault(path).getString("a"), "2");
        // Still the single line from loading: neither the flush nor the reopening after it logged
        // anything.
        EXPECT_THAT(log.lines, ::testing::SizeIs(1));
    }
}

TEST_F(UserDefaultTest, KeysAndValuesOfAnyShapeRoundTrip) {
    // Lines of the form itself, as keys and values.
    const std::string awkward[] = {
        "end 0", "end 1", "end", "", "qorble-settings 2", "end 1 " + std::string(64, 'a'),
        " end 2"};
    {
        UserDefault store(path);
        // The suffix makes each value differ from its key, so a mix-up of the two would show. One
        // of the keys is the empty string.
        for (const auto& text : awkward) store.setStringForKey(text, text + "|value");
        store.setStringForKey("plain", "end 3");
        ASSERT_TRUE(store.flush());
    }
    testsupport::LogCapture log;
    UserDefault reopened(path);
    EXPECT_THAT(log.lines, IsEmpty());
    for (const auto& text : awkward) EXPECT_EQ(reopened.getString(text), text + "|value") << text;
    EXPECT_EQ(reopened.getString("plain"), "end 3");
}

TEST_F(UserDefaultTest, AFlippedByteReadsTheLastGoodCopy) {
    {
        UserDefault store(path);
        store.setStringForKey("accname", "player");
        store.setStringForKey("musicVolume", "0.5");
        ASSERT_TRUE(store.flush());
    }
    // Taken once and damaged afresh each round, so every round has exactly one flipped bit.
    const std::string good = testsupport::readFile(path);
    // In the header, a key, a value, the count and the checksum.
    for (std::size_t at : {std::size_t{3}, good.find("accname") + 2, good.find("0.5") + 2,
                           good.find("end ") + 4, good.size() - 5}) {
        SCOPED_TRACE(at);
        std::string damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        dir.write("writable/UserDefault.settings", damaged);
        testsupport::LogCapture log;
        // Never flushed, so the last-good copy stays as it was for the next round.
        UserDefault store(path);
        EXPECT_EQ(store.getString("accname"), "player");
        EXPECT_EQ(store.getString("musicVolume"), "0.5");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr("last good copy"));
    }
    // The file gone altogether: the copy still answers.
    std::filesystem::remove(path);
    EXPECT_EQ(UserDefault(path).getString("accname"), "player");
}

TEST_F(UserDefaultTest, AHugeFileIsRefusedByItsSizeAndTheCopyAnswers) {
    {
        UserDefault store(path);
        store.setStringForKey("accname", "player");
        ASSERT_TRUE(store.flush());
    }
    // 200 MB that take no disk: a sparse file.
    {
        std::ofstream grow(path, std::ios::binary | std::ios::trunc);
    }
    std::filesystem::resize_file(path, 200u << 20);
    testsupport::LogCapture log;
    UserDefault store(path);
    // loadError speaks of the main file and stays set even though the copy supplied the values.
    EXPECT_THAT(store.loadError(), HasSubstr("larger than"));
    EXPECT_EQ(store.getString("accname"), "player") << "read from the last good copy";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("larger than"));

    // At the bound itself the file is read (and here found damaged, not too large).
    std::filesystem::resize_file(path, UserDefault::kMaxFileSize);
    // The limit is inclusive: a file of exactly kMaxFileSize bytes is still read.
    EXPECT_THAT(UserDefault(path).loadError(), ::testing::Not(HasSubstr("larger than")));
}

TEST_F(UserDefaultTest, LeftoversOfAnInterruptedFlushGoAtTheNextStart) {
    {
        UserDefault store(path);
        store.setStringForKey("a", "1");
        ASSERT_TRUE(store.flush());
    }
    // Leftovers carry the name of the settings file or its copy followed by .tmp. and two numbers.
    // The third file has the same ending under another name and must survive.
    dir.write("writable/UserDefault.settings.tmp.4242.0", "half a fil");
    dir.write("writable/UserDefault.settings.last-good.tmp.4242.1", "half");
    dir.write("writable/other.tmp.1.0", "not ours");
    // Building the store is what clears the leftovers; no flush happens before the folder is
    // listed.
    UserDefault store(path);
    EXPECT_EQ(store.getString("a"), "1");
    EXPECT_THAT(
        FileUtils().listDirectory(dir / "writable"),
        ElementsAre("UserDefault.settings", "UserDefault.settings.last-good", "other.tmp.1.0"));
}

TEST_F(UserDefaultTest, StoreAtAFolderIsDamagedAndCannotFlush) {
    // A folder takes the place of the file itself, so it can be neither read as settings nor
    // replaced by renaming a file onto it.
    std::filesystem::create_directories(path);
    testsupport::LogCapture log;
    UserDefault store(path);
    EXPECT_FALSE(store.loadError().empty());
    store.setStringForKey("a", "1");
    EXPECT_FALSE(store.flush());
    // One line comes from loading and the second from the failed flush.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[1], HasSubstr("not saved"));
}

TEST_F(UserDefaultTest, TypedReadsOfOtherTextGiveTheFallback) {
    UserDefault store(path);
    struct Case {
        const char* stored;
        std::int64_t asInt;
        double asDouble;
        bool asBool;
    };
    // The fallbacks are 7, 0.5 and true. A number must use up the whole text: 1.5 read as an
    // integer gives 7, not 1, and a leading blank or trailing letter gives the fallback as well.
    // Twenty nines exceed the 64-bit range, so the integer falls back while the double reads 1e20.
    // With true as the fallback, the text "false" alone turns the flag off.
    const Case cases[] = {
        {"12", 12, 12.0, true},
        {"-3", -3, -3.0, true},
        {"1.5", 7, 1.5, true},
        {"12x", 7, 0.5, true},
        {"", 7, 0.5, true},
        {" 1", 7, 0.5, true},
        {"99999999999999999999", 7, 1e20, true},
        {"true", 7, 0.5, true},
        {"false", 7, 0.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store.setStringForKey("k", c.stored);
        EXPECT_EQ(store.getIntegerForKey("k", 7), c.asInt);
        EXPECT_EQ(store.getDoubleForKey("k", 0.5), c.asDouble);
        EXPECT_EQ(store.getBoolForKey("k", true), c.asBool);
    }
}

TEST_F(UserDefaultTest, SharedStoreLivesInTheWritableFolder) {
    FileUtils& files = FileUtils::shared();
    // The writable path is global to the process, so it is kept here and put back at the end.
    const std::string previous = files.writablePath();
    files.setWritablePath(dir / "shared");
    // Drops any shared store already bound to the earlier path; the next call to shared() builds
    // one in the new folder.
    UserDefault::resetShared();
    UserDefault::shared().setStringForKey("k", "v");
    EXPECT_EQ(UserDefault::shared().filePath(), dir / "shared/UserDefault.settings");
    ASSERT_TRUE(UserDefault::shared().flush());
    // Forces a new store, so the value checked next was read from the file and not from memory.
    UserDefault::resetShared();
    EXPECT_EQ(UserDefault::shared().getString("k"), "v");
    // Keeps the shared store from staying tied to this test's temporary folder.
    UserDefault::resetShared();
    files.setWritablePath(previous);
}

}  // namespace
}  // namespace platform
