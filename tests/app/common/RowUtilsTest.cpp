/*
 * Checks the helpers under the table readers: splitting and parsing cell text, following rows that
 * point to each other, and finding a row by field values. The parsers report bad text as absent,
 * while the list readers skip it. The chain and search tests build their own small tables with the
 * irregular rows in them, such as a cycle, a link that is no id and a number stored as text.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/RowUtils.h"

namespace qorble {
namespace {

using platform::Value;

TEST(RowText, SplitTrimAndNumbers) {
    // Empty text still gives one empty piece, so a caller must not take a nonempty result for real
    // content.
    EXPECT_EQ(rows::split("", ';'), (std::vector<std::string_view>{""}));
    EXPECT_EQ(rows::split("a;;b;", ';'), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(rows::trim(" \t 2&1 \r\n"), "2&1");
    EXPECT_EQ(rows::number(" 12.5 "), 12.5);
    EXPECT_FALSE(rows::number(""));
    // The whole text has to be a number; a valid start such as 12 is not enough.
    EXPECT_FALSE(rows::number("12a"));
    EXPECT_EQ(rows::integer("-7"), -7);
    // Fractions are refused, not cut, and a value beyond 64 bits is refused as well.
    EXPECT_FALSE(rows::integer("1.5"));
    EXPECT_FALSE(rows::integer("1e300"));
    // Bad and empty entries vanish, so positions in the result do not match those in the text.
    EXPECT_EQ(rows::integerList("1;x;;3; 4 "), (std::vector<std::int64_t>{1, 3, 4}));
    // The limit counts the entries kept: the blank one is skipped and does not use up one of the
    // three.
    EXPECT_EQ(rows::firstEntries(" a ;;b;c;d", 3), (std::vector<std::string>{"a", "b", "c"}));
    // Numbers, unlike text, always convert here: out of range becomes 0, and fractions are cut
    // toward zero.
    EXPECT_EQ(rows::toInt(1e300), 0);
    EXPECT_EQ(rows::toInt(-3.9), -3);
}

TEST(RowChains, WalksStopAtMissingRowsCyclesAndTheLimit) {
    // Rows 1, 2 and 3 form a cycle, and row 4 links to a text that is no id.
    const std::map<std::int64_t, Value> table{{1, Value::record({{"id", 1}, {"next", 2}})},
                                              {2, Value::record({{"id", 2}, {"next", 3}})},
                                              {3, Value::record({{"id", 3}, {"next", 1}})},
                                              {4, Value::record({{"id", 4}, {"next", "x"}})}};
    // An unknown id gives nil, which is how the walk learns that a row is missing.
    const auto rowOf = [&](std::int64_t id) { return table.count(id) ? table.at(id) : Value(); };
    const auto ids = [&](std::int64_t start, std::size_t limit = 100) {
        std::vector<std::int64_t> out;
        for (const Value& row : rows::walkChain(start, "next", rowOf, limit))
            out.push_back(row.get("id").asInt());
        return out;
    };
    // The walk ends when row 3 leads back to row 1, and each row appears once.
    EXPECT_EQ(ids(1), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(ids(1, 2), (std::vector<std::int64_t>{1, 2}));
    // The starting row is kept although its link cannot be followed.
    EXPECT_EQ(ids(4), (std::vector<std::int64_t>{4}));
    EXPECT_TRUE(ids(9).empty());
}

TEST(RowScans, FirstMatchFollowsTheTableItIsGiven) {
    ScopedRuntime runtime;
    // The exp argument ends up in needExp, so a result shows which of several otherwise equal
    // tables it came from.
    const auto make = [](int exp) {
        Value table = Value::table();
        table.set("1",
                  Value::record({{"id", 1}, {"level", 1}, {"starLevel", 4}, {"needExp", exp}}));
        table.set("2", Value::record(
                           {{"id", 2}, {"level", "2"}, {"starLevel", 4}, {"needExp", exp * 2}}));
        table.set("3",
                  Value::record({{"id", 3}, {"level", 1}, {"starLevel", 4}, {"needExp", 999}}));
        return table;
    };
    Value first = make(10);
    // Rows 1 and 3 both match; the 999 in row 3 marks the wrong pick.
    EXPECT_EQ(rows::firstMatch(first, {{"level", 1}, {"starLevel", 4}}).get("id"), Value(1))
        << "the first row in iteration order";
    EXPECT_EQ(rows::firstMatch(first, {{"level", 2}, {"starLevel", 4}}).get("id"), Value(2))
        << "a field held as a number's text matches";
    EXPECT_TRUE(rows::firstMatch(first, {{"level", 5}, {"starLevel", 4}}).isNil());
    // The same search has just failed, so neither that answer nor an index built before this row
    // may be reused.
    first.set("9", Value::record({{"id", 9}, {"level", 5}, {"starLevel", 4}}));
    EXPECT_EQ(rows::firstMatch(first, {{"level", 5}, {"starLevel", 4}}).get("id"), Value(9))
        << "a row added later is found";
    Value second = make(20);
    EXPECT_EQ(rows::firstMatch(second, {{"level", 1}, {"starLevel", 4}}).get("needExp"), Value(20))
        << "another table gets its own index";
    // Releases the first table before the third is built, as its storage may then be given out
    // again. The third must answer with its own 30 and not with rows remembered from the first.
    first = Value();
    Value third = make(30);
    EXPECT_EQ(rows::firstMatch(third, {{"level", 1}, {"starLevel", 4}}).get("needExp"), Value(30));
    // A nil table gives a nil row, so callers may search a table that was not loaded.
    EXPECT_TRUE(rows::firstMatch(Value(), {{"level", 1}}).isNil());
}

}  // namespace
}  // namespace qorble
