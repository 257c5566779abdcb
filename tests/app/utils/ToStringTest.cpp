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

TEST(ToString, SecretNames) {
    const std::pair<const char*, bool> cases[] = {
        {"pwd", true},          {"loginPsw", true},    {"accessToken", true},
        {"ticket", true},       {"clientSecret", true}, {"authKey", true},
        {"AUTHKEY", true},      {"signature", true},   {"sign", true},
        {"md5Sign", true},      {"sign_data", true},   {"SIGN", true},
        {"design", false},      {"DESIGN_RESOLUTION", false},
        {"assign", false},      {"signal", false},     {"name", false},
    };
    for (const auto& [name, secret] : cases) EXPECT_EQ(isSecretName(name), secret) << name;
}

TEST(ToString, SecretsInUrlQueriesAreHidden) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/p?token=abc&x=1", "http://h/p?token=<hidden>&x=1"},
        {"GET http://h/p?a=1&sign=ff00 done", "GET http://h/p?a=1&sign=<hidden> done"},
        {"src=\"http://h/?ticket=T1#top\"", "src=\"http://h/?ticket=<hidden>#top\""},
        {"http://h/?pwd=1&psw=2", "http://h/?pwd=<hidden>&psw=<hidden>"},
        {"token=abc outside a query", "token=abc outside a query"},
        {"http://h/?design=1&token=", "http://h/?design=1&token="},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(hideSecretsInText(text), shown) << text;

    Value record = Value::record({{"url", "http://h/?authKey=K3Y"}, {"http://h/?secret=S3C", 1}});
    const std::string text = tostring(record, {.hideSecrets = true});
    EXPECT_EQ(text.find("K3Y"), std::string::npos) << text;
    EXPECT_EQ(text.find("S3C"), std::string::npos) << text;
    EXPECT_EQ(tostring(Value("http://h/?sign=S1G"), {.hideSecrets = true}),
              "http://h/?sign=<hidden>");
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
