/*
 * Checks the text helpers for error toasts, notices, random names, help pages, avatars and work
 * logs. Tests that read a config table use the fixture for its runtime and put their own rows in
 * first; line breaking and log parsing get their input as arguments and run without it. Lengths
 * here are in UTF-8 bytes, three to each Chinese character used.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/Runtime.h"
#include "app/common/tables/TextTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace TextTables;

class TextTablesTest : public ::testing::Test {
  protected:
    ScopedRuntime runtime;
};

TEST_F(TextTablesTest, ErrorToasts) {
    testsupport::putTable("ShowTipsConfig", {Value::record({{"id", 6}, {"content", "钻石不足"}})});
    // A row for the code wins over the passed message, and the 17 is left off. Without a row the
    // message is shown with the number, and a null message gives way to a fixed text.
    EXPECT_EQ(errorToast(6, "x", 17), "钻石不足");
    EXPECT_EQ(errorToast(9, "服务器忙", 17), "服务器忙(17)");
    EXPECT_EQ(errorToast(9, Value(), 17), "未知错误(17)");
}

TEST_F(TextTablesTest, NoticeWindowsAreStrict) {
    testsupport::putTable("NoticeConfig",
                          {Value::record({{"id", 3}, {"starttime", 0}, {"endtime", 200000}}),
                           Value::record({{"id", 1}, {"starttime", 0}, {"endtime", 200000}}),
                           Value::record({{"id", 2}, {"starttime", 100000}, {"endtime", 300000}}),
                           Value::record({{"id", 4}, {"starttime", 0}, {"endtime", 100000}})});
    std::vector<std::int64_t> ids;
    // Now is in seconds while the table holds milliseconds: 100 means 100000, which is the start
    // of row 2 and the end of row 4. Rows 3 and 1 remain and come back in id order.
    for (const Value& n : noticesShown(100)) ids.push_back(n.get("id").asInt());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 3})) << "start and end equal to now are both out";
}

TEST(NoticeLines, BreaksAfterTheCharacterThatPassesEighty) {
    std::string chinese27;
    for (int i = 0; i < 27; ++i) chinese27 += "汉";
    // Drops one character of three bytes: 26 * 3 = 78 stays under the limit, while 27 * 3 = 81
    // passes it.
    const std::string chinese26 = chinese27.substr(3);
    const std::string ascii81(81, 'a');
    const struct {
        std::string text, expected;
    } cases[] = {
        {chinese27, chinese27 + "\n"},
        {chinese26, chinese26},
        {ascii81, ascii81 + "\n"},
        {std::string(80, 'a'), std::string(80, 'a')},
        {std::string(81, 'a') + "b", std::string(81, 'a') + "\nb"},
        {"\xe6\xb1", "\xe6\xb1"},  // a character cut short at the end
        {"", ""},
    };
    // The break goes in after the whole character that passes 80, even when nothing follows it.
    // Exactly 80 bytes get no break.
    for (const auto& c : cases) EXPECT_EQ(breakNoticeLines(c.text), c.expected);
}

TEST_F(TextTablesTest, RandomNamesDrawByRowWeight) {
    testsupport::putTable(
        "RandomNameConfig",
        {Value::record({{"id", 1}, {"sex", 1}, {"firstName", "李"}, {"lastName", "强"}}),
         Value::record({{"id", 2}, {"sex", 1}, {"firstName", "李"}, {"lastName", "强"}}),
         Value::record({{"id", 3}, {"sex", 2}, {"firstName", "李"}, {"lastName", "娜"}}),
         Value::record({{"id", 4}, {"sex", 2}, {"firstName", "王"}, {"lastName", "娜"}})});
    platform::Random random(11);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[randomRoleName(2, random)];
    // The size has to be checked first, because reading drawn with [] below would insert a missing
    // name.
    EXPECT_EQ(drawn.size(), 2u);
    // Family names are drawn from all four rows whatever their sex, given names only from rows of
    // the asked sex. Three of four rows hold 李, so 3000 of 4000 draws are expected; the standard
    // deviation is about 27, which makes 200 a wide margin.
    EXPECT_NEAR(drawn["李娜"], 3000, 200) << "a family name in three rows is three times as likely";
    EXPECT_NEAR(drawn["王娜"], 1000, 200);
    // No row has sex 3, so only the family name is left, and both candidates are three bytes long.
    EXPECT_EQ(randomRoleName(3, random).size(), std::string("李").size())
        << "an empty pool is left out";
    for (int i = 0; i < 50; ++i) {
        const auto sex = randomSex(random);
        EXPECT_TRUE(sex == 1 || sex == 2);
    }
}

TEST_F(TextTablesTest, HelpPagesAndTaps) {
    testsupport::putTable(
        "HelpConfig",
        {Value::record({{"id", 5}, {"pageId", 11}, {"title", "second"}, {"gotoId", 20020}}),
         Value::record({{"id", 3}, {"pageId", 11}, {"title", "first"}, {"gotoId", 30010}}),
         Value::record({{"id", 1}, {"pageId", 1}, {"title", ""}, {"gotoPage", 11}})});
    // Entries come in id order, not table order, so row 3 leads and its title is the heading.
    const auto page = helpPage(11);
    ASSERT_EQ(page.entries.size(), 2u);
    EXPECT_EQ(page.heading, "first");
    const auto open = helpTap(helpPage(1).entries[0]);
    EXPECT_EQ(open.page, 11);
    EXPECT_FALSE(open.jump);
    const auto leaf = helpTap(page.entries[0]);
    EXPECT_EQ(leaf.jump, 30010);
    EXPECT_TRUE(leaf.closesView);
    EXPECT_FALSE(helpTap(page.entries[1]).closesView) << "jump 20020 keeps the help open";
    EXPECT_TRUE(countsAsTap(15));
    EXPECT_FALSE(countsAsTap(15.5));
}

TEST_F(TextTablesTest, AvatarsAndWearStates) {
    testsupport::putTable(
        "AvatarConfig",
        {Value::record({{"id", 203}, {"sex", 2}}), Value::record({{"id", 101}, {"sex", 1}}),
         Value::record({{"id", 201}, {"sex", 2}}), Value::record({{"id", 202}, {"sex", 2}})});
    std::vector<std::int64_t> ids;
    for (const Value& a : avatarsOfSex(2)) ids.push_back(a.get("id").asInt());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{201, 202, 203}));
    // The arguments are the avatar, the one worn and the owned list. 201 is also in the owned
    // list, so being worn has to be decided before being owned.
    EXPECT_EQ(wearStateText(201, 201, "201;202"), kWornText);
    EXPECT_EQ(wearStateText(202, 201, "201;202"), kWearText);
    EXPECT_EQ(wearStateText(203, 201, "201;202"), kNotObtainedText);
    EXPECT_EQ(wearStateText(2, 1, ""), kNotObtainedText);
}

TEST(WordValues, WorkLogsAndRecordParams) {
    const auto line = parseWorkLog("12:30|强盗&2&500|5003");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->time, "12:30");
    EXPECT_EQ(line->wordId, 5003);
    const auto currency = [](std::int64_t n) {
        return n == 2 ? std::string("钻石") : std::string("?");
    };
    const auto troubleMaker = [](std::int64_t n) { return "T" + std::to_string(n); };
    // The word id decides how the second value reads: 5003 sends it to the currency lookup, 5005
    // to the troubleMaker lookup, and 5007 leaves the number as it is.
    EXPECT_EQ(workLogValues(*line, currency, troubleMaker),
              (std::vector<std::string>{"强盗", "钻石", "500"}));
    const auto rescue = parseWorkLog("t|友人&3&15|5005");
    EXPECT_EQ(workLogValues(*rescue, currency, troubleMaker),
              (std::vector<std::string>{"友人", "T3", "15"}));
    const auto plain = parseWorkLog("t|友人&3|5007");
    EXPECT_EQ(workLogValues(*plain, currency, troubleMaker),
              (std::vector<std::string>{"友人", "3"}));
    // Two parts, a non-numeric id and four parts are each refused, but an empty middle part is
    // accepted and gives no values.
    EXPECT_FALSE(parseWorkLog("t|a&b"));
    EXPECT_FALSE(parseWorkLog("t|a|x"));
    EXPECT_FALSE(parseWorkLog("a|b|c|5003"));
    EXPECT_TRUE(parseWorkLog("t||5021")->values.empty());

    EXPECT_EQ(recordParams(Value::record({{"params", "甲;12"}})),
              (std::vector<std::string>{"甲", "12"}));
    EXPECT_TRUE(recordParams(Value::record({})).empty());
}

}  // namespace
}  // namespace qorble
