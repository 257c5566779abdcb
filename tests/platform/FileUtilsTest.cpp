/*
 * Checks how file names are looked up along search paths, how files are written, removed and
 * compared, and which names are refused. The fixture gives each test its own FileUtils on a
 * temporary folder, with shipped files under assets and a separate writable folder. A lookup goes
 * through the search paths in order and the first hit wins; hits are cached, so the tests set
 * files up either through FileUtils, which drops the cached lookups, or behind its back with
 * dir.write, which does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileText.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

struct FileUtilsTest : ::testing::Test {
    testsupport::TempDir dir;
    FileUtils files;

    void SetUp() override {
        files.setDefaultResourceRoot(dir / "assets");
        files.setWritablePath(dir / "writable");
    }
};

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheFileWins) {
    dir.write("assets/src/config.json", "shipped src");
    dir.write("assets/res/config.json", "shipped res");
    dir.write("assets/res/only_res.png", "res");
    files.setSearchPaths({"src/", "res"});
    // Relative search paths are resolved against the resource root and end in a slash, whether or
    // not it was given: "res" becomes assets/res/.
    EXPECT_THAT(files.searchPaths(), ElementsAre(dir / "assets/src/", dir / "assets/res/"));
    EXPECT_EQ(files.getStringFromFile("config.json"), "shipped src");
    EXPECT_EQ(files.fullPathForFilename("only_res.png"), dir / "assets/res/only_res.png");

    // Putting a path in front again moves it rather than listing it twice.
    files.addSearchPath("res/", true);
    EXPECT_THAT(files.searchPaths(), ElementsAre(dir / "assets/res/", dir / "assets/src/"));
    EXPECT_EQ(files.getStringFromFile("config.json"), "shipped res");

    EXPECT_FALSE(files.isFileExist("missing.json"));
    EXPECT_EQ(files.getStringFromFile("missing.json"), std::nullopt);
    // Writing a file below it creates src/sub, so the name is found along the search paths but is
    // a folder.
    dir.write("assets/src/sub/x", "");
    EXPECT_EQ(files.getStringFromFile("sub"), std::nullopt);  // a folder is not a file
    EXPECT_TRUE(files.isDirectoryExist("sub"));
    EXPECT_TRUE(files.isDirectoryExist(dir / "assets/src"));
    EXPECT_FALSE(files.isDirectoryExist("config.json"));
}

// The start-up order: the writable folders go in front, the shipped ones behind.
TEST_F(FileUtilsTest, WritableCopyWinsOverTheShippedOneWhenItsFolderIsFirst) {
    dir.write("assets/src/config.json", "shipped");
    const std::string update = files.writablePath() + "update/";
    // Adding in front reverses the order of the loop: src/ goes in first and res/ then lands
    // before it. The shipped folders are appended, so the result is update/res, update/src, src,
    // res.
    for (const char* sub : {"src/", "res/"}) files.addSearchPath(update + sub, true);
    for (const char* sub : {"src/", "res/"}) files.addSearchPath(sub);
    ASSERT_EQ(files.searchPaths().front(), update + "res/");

    // The update folders are listed but do not exist yet, so the lookup passes over them. This
    // also caches the shipped path, which the write below has to drop.
    EXPECT_EQ(files.getStringFromFile("config.json"), "shipped");
    ASSERT_TRUE(files.createDirectory(update + "src"));
    ASSERT_TRUE(files.writeStringToFile("updated", update + "src/config.json"));
    // Writing drops the cached lookup, so the new copy is seen at once.
    EXPECT_EQ(files.getStringFromFile("config.json"), "updated");
    // Removing drops the cached lookup as well; otherwise the next read would go to the path of
    // the deleted file.
    EXPECT_TRUE(files.removeFile(update + "src/config.json"));
    EXPECT_EQ(files.getStringFromFile("config.json"), "shipped");
}

TEST_F(FileUtilsTest, LookupsAreCachedUntilPurged) {
    files.setSearchPaths({"a/", "b/"});
    dir.write("assets/b/x.txt", "b");
    EXPECT_EQ(files.fullPathForFilename("x.txt"), dir / "assets/b/x.txt");
    // Written behind the class's back: the cached answer stands until a purge.
    dir.write("assets/a/x.txt", "a");
    EXPECT_EQ(files.fullPathForFilename("x.txt"), dir / "assets/b/x.txt");
    // After the purge the search starts over, and a/ comes before b/.
    files.purgeCachedEntries();
    EXPECT_EQ(files.fullPathForFilename("x.txt"), dir / "assets/a/x.txt");
    // A miss is not cached.
    EXPECT_FALSE(files.isFileExist("late.txt"));
    dir.write("assets/b/late.txt", "");
    EXPECT_TRUE(files.isFileExist("late.txt"));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const std::string folder = files.writablePath() + "save/";
    ASSERT_TRUE(files.createDirectory(folder + "deep/er"));
    const std::string path = folder + "state.bin";
    // Holds zero bytes, 0xff and a newline, so text handling or a stop at the first NUL would
    // change the data.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xff, 0, '\n'};
    ASSERT_TRUE(files.writeDataToFile(bytes, path));
    ASSERT_TRUE(files.writeStringToFile("second", path));
    // A temporary left by either write would show up in this listing, which gives plain names in
    // sorted order.
    EXPECT_THAT(files.listDirectory(folder), ElementsAre("deep", "state.bin"));
    EXPECT_EQ(files.getStringFromFile(path), "second");
    ASSERT_TRUE(files.writeDataToFile(bytes, path));
    EXPECT_EQ(files.getDataFromFile(path), bytes);

    // Failures say why and leave nothing behind.
    struct Case {
        const char* name;
        std::string path;
    };
    const Case failures[] = {
        {"missing folder", folder + "nope/state.bin"},
        {"a folder is in the way", folder + "deep"},
        {"a folder name", folder + "deep/"},
        {"empty", ""},
    };
    // Each failure must fill in the error text. The listings afterwards show that neither a file
    // nor a temporary was left in the folder or in deep.
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(files.writeStringToFile("x", c.path, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_THAT(files.listDirectory(folder), ElementsAre("deep", "state.bin"));
    EXPECT_THAT(files.listDirectory(folder + "deep"), ElementsAre("er"));
}

TEST_F(FileUtilsTest, CreateAndRemove) {
    const std::string file = dir.write("plain", "x");
    std::string error;
    // The parent of the new folder is a plain file, so the folder cannot be made.
    EXPECT_FALSE(files.createDirectory(file + "/sub", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(files.createDirectory(file, &error));  // a file is in the way
    EXPECT_TRUE(files.createDirectory(dir / "new/a/b"));
    EXPECT_TRUE(files.createDirectory(dir / "new/a/b"));  // already there
    EXPECT_FALSE(files.removeFile(dir / "new/a"));        // folders are not removed
    EXPECT_TRUE(files.isDirectoryExist(dir / "new/a/b"));
    EXPECT_TRUE(files.removeFile(file));
    // Removing a file that is already gone reports false.
    EXPECT_FALSE(files.removeFile(file));
    EXPECT_TRUE(files.listDirectory(dir / "none").empty());
}

TEST(FileNames, OutsideNamesMustStayInsideTheirFolder) {
    struct Case {
        // A std::string, not a C string, so that one case can carry a NUL in the middle.
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"hero.json", true},
        {"res/ui/a.png", true},
        {"./a..b/c.d", true},
        {"..hidden", true},
        {"", false},
        {"..", false},
        {"../x", false},
        {"a/../../x", false},
        {"a\\..\\x", false},
        {"a/..", false},
        {"/etc/passwd", false},
        {"\\server\\share", false},
        {"C:x", false},
        {"c:\\windows", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::isSafeRelativeName(c.name), c.safe);
        // joinSafe must draw the line at the same place as the check, giving nullopt for what it
        // refuses.
        EXPECT_EQ(FileUtils::joinSafe("base", c.name).has_value(), c.safe);
    }
    EXPECT_EQ(FileUtils::joinSafe("base", "x.json"), "base/x.json");
    EXPECT_EQ(FileUtils::joinSafe("base/", "x.json"), "base/x.json");
}

// What the caches ask of a file they read before: whether it still holds that text, the whole
// of it, found as getStringFromFile finds it.
TEST_F(FileUtilsTest, FileHoldsTellsTheSameTextFromAnyOther) {
    const std::string big(FileText::kMapFrom * 3, 'x');  // mapped, and past the kept buffer
    dir.write("assets/res/a.json", "abc");
    dir.write("assets/res/empty.json", "");
    dir.write("assets/res/big.json", big);
    dir.write("assets/res/sub/x", "");
    files.setSearchPaths({"res/"});
    const std::string a = dir / "assets/res/a.json";
    struct Case {
        std::string name, contents;
        bool holds;
    };
    // The texts are chosen to defeat shortcuts. "abd" has the right length but another last byte,
    // "ab" and "abcd" match as far as they go, and big.substr(1) + "y" differs from the big file
    // in its very last byte. A missing file or a folder does not hold the empty text, though an
    // empty file does.
    const std::vector<Case> cases = {
        {a, "abc", true},
        {"a.json", "abc", true},  // along the search paths
        {a, "abd", false},
        {a, "ab", false},
        {a, "abcd", false},
        {a, "", false},
        {dir / "assets/res/empty.json", "", true},
        {dir / "assets/res/empty.json", "a", false},
        {dir / "assets/res/big.json", big, true},
        {dir / "assets/res/big.json", big.substr(1) + "y", false},
        {dir / "assets/res/missing.json", "", false},
        {dir / "assets/res/sub", "", false},  // a folder is not a file
        {std::string(a.data(), a.size() - 1) + '\0', "abc", false},
    };
    for (int round = 0; round < 2; ++round) {  // the reused buffer, after a big file
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + " / " + std::to_string(c.contents.size()));
            EXPECT_EQ(files.fileHolds(c.name, c.contents), c.holds);
            // Ties the answer to the plain read: a file that cannot be read gives nullopt, which
            // differs from an optional holding an empty string.
            EXPECT_EQ(files.fileHolds(c.name, c.contents),
                      files.getStringFromFile(c.name) == std::optional<std::string>(c.contents));
        }
    }
    EXPECT_EQ(files.getStringFromFile(a), "abc");
}

TEST_F(FileUtilsTest, NamesWithNulFindNothing) {
    dir.write("assets/a", "x");
    // The empty search path stands for the resource root, where the file "a" lies.
    files.setSearchPaths({""});
    EXPECT_TRUE(files.isFileExist("a"));
    // Cut off at the NUL, this name would be "a", which exists. The explicit length keeps the NUL
    // and what follows it in the string.
    EXPECT_FALSE(files.isFileExist(std::string("a\0.png", 6)));
    // Cut off at its NUL, this one would be the empty name, which could be taken for the root
    // folder itself.
    EXPECT_FALSE(files.isDirectoryExist(std::string("\0", 1)));
    EXPECT_FALSE(files.writeStringToFile("x", dir.path() + std::string("b\0c", 3)));
    EXPECT_FALSE(std::filesystem::exists(dir / "b"));
}

}  // namespace
}  // namespace platform
