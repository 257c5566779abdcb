#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/common/FunctionsData.h"

namespace qorble::functions {
namespace {

using platform::Value;

Value records(std::initializer_list<Value> items) { return Value::list(items); }

std::string ids(const Value& list) {
    std::string out;
    for (std::size_t i = 1; i <= list.length(); ++i) out += list[i]["id"].toText() + " ";
    return out;
}

TEST(SortData, StarDescendingThenIdAscendingWithAbsentStarAsZero) {
    Value list =
        records({Value::record({{"id", 4}, {"star", 3}}), Value::record({{"id", 2}, {"star", 5}}),
                 Value::record({{"id", 9}}), Value::record({{"id", 1}, {"star", 3}}),
                 Value::record({{"id", 7}, {"star", 0}})});
    sortData(list, {{"star", true}, {"id", false}});
    EXPECT_EQ(ids(list), "2 1 4 7 9 ");
}

TEST(SortData, BooleansCountAsOneAndZero) {
    Value list = records({Value::record({{"id", 1}, {"on", false}}),
                          Value::record({{"id", 2}, {"on", true}}), Value::record({{"id", 3}}),
                          Value::record({{"id", 4}, {"on", 1}})});
    sortData(list, {{"on", true}, {"id", false}});
    EXPECT_EQ(ids(list), "2 4 1 3 ");  // true and 1 tie above false and absent
}

TEST(SortData, TextsBytewiseAndListPositionsAsFields) {
    Value list = records({Value::list({"b", 1}), Value::list({"B", 2}), Value::list({"a", 3})});
    sortData(list, {{1, false}});
    EXPECT_EQ(list[1][1].asText(), "B");
    EXPECT_EQ(list[3][1].asText(), "b");
}

TEST(SortData, HostileMixedValuesStillGiveAnOrder) {
    Value list = Value::table();
    const Value kinds[] = {Value("x"),  Value(std::nan("")), Value(3),   Value::table(),
                           Value(true), Value(-1),           Value("a"), Value(std::nan(""))};
    for (int round = 0; round < 50; ++round)
        for (std::size_t k = 0; k < std::size(kinds); ++k)
            list.asTable()->push(Value::record({{"v", kinds[(k * 7 + round) % std::size(kinds)]}}));
    sortData(list, {{"v", false}});
    ASSERT_EQ(list.length(), 400u);
    EXPECT_TRUE(std::isnan(list[1]["v"].asNumber()));
    EXPECT_EQ(list[400]["v"].asText(), "x");
}

TEST(SortData, LeavesEmptyAndAbsentListsAlone) {
    sortData(Value(), {{"id", false}});
    Value empty = Value::table();
    sortData(empty, {{"id", false}});
    EXPECT_EQ(empty.length(), 0u);
}

TEST(UpdateTable, CopiesOnlyFieldsTheTargetHolds) {
    Value target = Value::record({{"a", 1}, {"b", "x"}});
    updateTable(target, Value::record({{"a", 2}, {"c", 3}}));
    EXPECT_EQ(target["a"].asNumber(), 2);
    EXPECT_EQ(target["b"].asText(), "x");
    EXPECT_TRUE(target["c"].isNil());
    updateTable(target, Value::table());
    EXPECT_EQ(target["a"].asNumber(), 2);
}

TEST(ParseAwardString, SkipsShortAndEmptyPieces) {
    EXPECT_EQ(parseAwardString("1&2&100;;2&5"), (std::vector<AwardEntry>{{1, 2, 100}}));
    EXPECT_TRUE(parseAwardString("").empty());
    EXPECT_EQ(parseAwardString("4&0&8&99;3&3&3"), (std::vector<AwardEntry>{{4, 0, 8}, {3, 3, 3}}));
    EXPECT_EQ(parseAwardString("x&1e300&2.9; -2 &1&5"),
              (std::vector<AwardEntry>{{0, 0, 2}, {-2, 1, 5}}));
    Value list = parseAwardValue("1&2&100");
    EXPECT_EQ(list.path({1, "baseId"}).asNumber(), 2);
    EXPECT_EQ(list.path({1, "count"}).asNumber(), 100);
}

TEST(CreateDelegate, CallArgumentsFirstThenBoundValuesWithGapsKept) {
    Value seen;
    Value f = Value(platform::Function([&](const platform::Args& args) {
        Value list = Value::table();
        for (std::size_t i = 0; i < args.size(); ++i) list.set(i + 1, args[i]);
        seen = list;
        return Value(static_cast<double>(args.size()));
    }));
    Value d = createDelegate(f, {"b1", Value(), "b3"});
    EXPECT_EQ(d.call().asNumber(), 3);
    EXPECT_EQ(seen[1].asText(), "b1");
    EXPECT_EQ(d.call({"c1", Value()}).asNumber(), 5);
    EXPECT_EQ(seen[1].asText(), "c1");
    EXPECT_TRUE(seen[2].isNil());
    EXPECT_EQ(seen[3].asText(), "b1");
    EXPECT_EQ(seen[5].asText(), "b3");
    EXPECT_TRUE(createDelegate(Value("not a function")).call().isNil());
}

TEST(IsTargetAttack, BothTrueOrBothFalse) {
    EXPECT_TRUE(isTargetAttack(true, true));
    EXPECT_TRUE(isTargetAttack(false, false));
    EXPECT_FALSE(isTargetAttack(true, false));
    EXPECT_FALSE(isTargetAttack(false, true));
}

}  // namespace
}  // namespace qorble::functions
