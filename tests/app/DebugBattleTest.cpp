/*
 * Checks the reading of a battle record from a text file: the result carries either a record or an
 * error text that names the file. Each case writes its text to a temporary folder and reads it
 * back by path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DebugBattle.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

namespace fs = std::filesystem;

class DebugBattleTest : public ::testing::Test {
  protected:
    std::string write(const std::string& text) { return temp.write("fightTest1.rd", text); }
    testsupport::TempDir temp;
    // Initialised from temp, so it has to be declared after it.
    fs::path dir = temp.path();
};

TEST_F(DebugBattleTest, WhiteSpaceGoesEverywhereBeforeDecoding) {
    // The form feed and vertical tab are not white space in JSON, so this text decodes because
    // they are removed first. The removal does not spare strings: "two words" becomes "twowords".
    auto read =
        readDebugBattleRecord(write("{\n\t\"name\" : \"two words\",\r\n \"list\": [1, 2]\f}\v"));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->get("name"), platform::Value("twowords"));
    // Lists count from 1, so index 2 is the second element.
    EXPECT_EQ(read.record->path({"list", 2}), platform::Value(2));
}

TEST_F(DebugBattleTest, BadFilesGiveAnErrorNamingTheFile) {
    struct Case {
        const char* text;
        std::string_view mentions;
    } cases[] = {
        {"{\"a\": ", "not valid JSON"},   {"", "not valid JSON"},
        {"[1,2", "not valid JSON"},       {"42", "no battle record"},
        {"\"text\"", "no battle record"},
    };
    for (const auto& c : cases) {
        auto read = readDebugBattleRecord(write(c.text));
        EXPECT_FALSE(read.record) << c.text;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
        EXPECT_NE(read.error.find("fightTest1.rd"), std::string::npos) << read.error;
    }
    auto missing = readDebugBattleRecord((dir / "absent.rd").string());
    EXPECT_FALSE(missing.record);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos) << missing.error;
    // A folder exists but has no text to read, and it gets the same error as an absent file.
    auto folder = readDebugBattleRecord(dir.string());
    EXPECT_FALSE(folder.record);
    EXPECT_NE(folder.error.find("cannot read"), std::string::npos) << folder.error;
}

}  // namespace
}  // namespace qorble
