#include <gtest/gtest.h>

#include "app/utils/ToString.h"
#include "platform/Object.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;

TEST(ToString, ScalarsUseTheOneConversion) {
    struct Case {
        Value value;
        const char* text;
    } cases[] = {
        {Value(), "nil"},        {Value(true), "true"},
        {Value(false), "false"}, {Value(3), "3"},
        {Value(-0.5), "-0.5"},   {Value(0.1 + 0.2), "0.3"},
        {Value(1e15), "1e+15"},  {Value(123456789012345.0), "1.2345678901234e+14"},
        {Value("a\"b"), "a\"b"}, {Value(""), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(tostring(c.value), c.text) << c.text;
}

TEST(ToString, MapsRenderAsNestedTextWithTabsPerDepth) {
    Value map = Value::list({10, "x"});
    map.set("name", "a\"b\\c\nd");
    map.set("flag", true);
    map.set("inner", Value::record({{"k", 1}, {"deep", Value::record({{2, "two"}})}}));
    map.set("fn", Value(platform::Function([](const Args&) { return Value(); })));
    map.set("node", Value(std::make_shared<platform::Object>()));
    EXPECT_EQ(tostring(map),
              "ret = {\n"
              "[1] = 10,\n"
              "[2] = \"x\",\n"
              "[\"name\"] = \"a\\\"b\\\\c\\\nd\",\n"
              "[\"flag\"] = true,\n"
              "[\"inner\"] = {\n"
              "\t[\"k\"] = 1,\n"
              "\t[\"deep\"] = {\n"
              "\t\t[2] = \"two\",\n"
              "\t\t},\n"
              "\t},\n"
              "[\"node\"] = userData,\n"
              "}");
    EXPECT_EQ(tostring(Value::table()), "ret = {\n}");
}

TEST(ToString, RepeatedMapsBecomeReferenceNotes) {
    Value self = Value::table();
    self.set("me", self);
    EXPECT_EQ(tostring(self), "ret = {\n}ret[\"me\"] = 'ret',\n");
    self.set("me", Value());  // let the cycle go

    Value shared = Value::record({{"v", 1}});
    Value twice = Value::record({{"a", shared}, {"b", Value::record({{"again", shared}})}});
    EXPECT_EQ(tostring(twice),
              "ret = {\n"
              "[\"a\"] = {\n"
              "\t[\"v\"] = 1,\n"
              "\t},\n"
              "[\"b\"] = {\n"
              "\t},\n"
              "}"
              "ret[\"b\"][\"again\"] = 'ret[\"a\"]',\n\t");
}

TEST(ToString, QuotingEscapesControlCharacters) {
    EXPECT_EQ(quoteText(std::string("a\rb\0c\x01"
                                    "9\x7f",
                                    8)),
              "\"a\\rb\\0c\\0019\\127\"");
    EXPECT_EQ(quoteText("\xe4\xbd\xa0"), "\"\xe4\xbd\xa0\"") << "bytes above 0x7f stay unchanged";
}

TEST(ToString, LogTextHidesSecretsAtAnyDepth) {
    Value login =
        Value::record({{"ip", "1.2.3.4"},
                       {"token", "T0KEN"},
                       {"nested", Value::record({{"Password", "pw"}, {"sessionId", 7}})}});
    std::string text = tostring(login, {.hideSecrets = true});
    EXPECT_EQ(text.find("T0KEN"), std::string::npos);
    EXPECT_EQ(text.find("pw\""), std::string::npos);
    EXPECT_EQ(text.find("= 7"), std::string::npos);
    EXPECT_NE(text.find("1.2.3.4"), std::string::npos);
    EXPECT_NE(tostring(login).find("T0KEN"), std::string::npos) << "plain tostring is unchanged";
}

TEST(ToString, DeepNestingDoesNotRecurseWithoutEnd) {
    Value root = Value::table();
    Value at = root;
    for (int i = 0; i < 2000; ++i) {
        Value next = Value::table();
        at.set(1, next);
        at = next;
    }
    EXPECT_NE(tostring(root).find("{...}"), std::string::npos);
}

TEST(TableUtils, IsEmptyAndSize) {
    Value three = Value::record({{"a", 1}, {"b", 2}, {"c", 3}});
    struct Case {
        Value value;
        bool empty;
        std::size_t size;
    } cases[] = {
        {Value::table(), true, 0},
        {Value(), true, 0},
        {Value("text"), true, 0},
        {Value(5), true, 0},
        {three, false, 3},
        {Value::list({1, 2}), false, 2},
        {Value::record({{"only", false}}), false, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table::isEmpty(c.value), c.empty) << tostring(c.value);
        EXPECT_EQ(table::size(c.value), c.size) << tostring(c.value);
    }
}

}  // namespace
}  // namespace qorble
