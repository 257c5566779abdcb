/*
 * Checks that a word row is found by id and its placeholders are filled. Setup replaces the cached
 * table with two rows and attaches a guard line, which the missing-row test then looks for in the
 * printed output.
 */
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/cache/TableModule.h"
#include "app/common/FunctionsWord.h"
#include "support/TableFixture.h"

namespace qorble::functions {
namespace {

using platform::Value;

class WordContent : public ::testing::Test, public test::TableFixture {
  protected:
    void SetUp() override {
        // Clears the cached tables first, so rows from an earlier test cannot answer.
        Cache::resetBaseData();
        Value words = test::tableOf({test::row(1001, {{"content", "&1打败了&2"}}),
                                     test::row(1002, {{"content", "没有占位"}})});
        Cache::storeTable("Word", words);
        // Guarding acts on the same words value that was stored, with an empty key in the line;
        // the test below expects the missing id in that place.
        Cache::guardTable(words, missingKeyLine("Word", ""));
    }
};

TEST_F(WordContent, FillsTheRowsContentByIdAsNumberOrText) {
    EXPECT_EQ(getWordContent(1001, "x", "y"), "x打败了y");
    EXPECT_EQ(getWordContent("1001", Value::list({"x", "y"})), "x打败了y");
    EXPECT_EQ(getWordContent(1001, "x", Value(), "z"), "x打败了&2");
    EXPECT_EQ(getWordContent(1002, "ignored"), "没有占位");
}

TEST_F(WordContent, AMissingRowSaysSoAndLogsTheGuardLine) {
    // The caller gets a visible text naming the id instead of an empty one, and the log line comes
    // in addition.
    EXPECT_EQ(getWordContent(4242, "x"), "文本id【4242】不存在");
    EXPECT_TRUE(printed(missingKeyLine("Word", "4242")));
}

}  // namespace
}  // namespace qorble::functions
