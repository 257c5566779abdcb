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
        {"pass", true},         {"userPass", true},    {"pass_word", true},
        {"key", true},          {"appKey", true},      {"api_key", true},
        {"privateKey", true},   {"auth", true},        {"authorization", true},
        {"Cookie", true},       {"sid", true},         {"credential", true},
        {"sig", true},          {"X-Api-Key", true},   {"SID", true},
        {"passage", false},     {"monkey", false},     {"author", false},
        {"sidebar", false},     {"keyboard", false},   {"level", false},
    };
    for (const auto& [name, secret] : cases) EXPECT_EQ(isSecretName(name), secret) << name;
}

TEST(ToString, SecretsInUrlQueriesAreHidden) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/p?token=abc&x=1", "http://h/p?token=<hidden>&x=1"},
        {"GET http://h/p?a=1&sign=ff00 done", "GET http://h/p?a=1&sign=<hidden> done"},
        {"src=\"http://h/?ticket=T1#top\"", "src=\"http://h/?ticket=<hidden>#top\""},
        {"http://h/?pwd=1&psw=2", "http://h/?pwd=<hidden>&psw=<hidden>"},
        {"token=abc outside a query", "token=<hidden> outside a query"},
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

TEST(ToString, SecretsInEveryShapeOfTextAreHidden) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/login?user=ann&pass=S3CR3T", "http://h/login?user=ann&pass=<hidden>"},
        {"https://ann:S3CR3T@h.example/p", "https://ann:<hidden>@h.example/p"},
        {"connect ann:S3CR3T@10.0.0.2 now", "connect ann:<hidden>@10.0.0.2 now"},
        {R"(extension={"uid":7,"password":"S3CR3T"})",
         R"(extension={"uid":7,"password":"<hidden>"})"},
        {R"({"token" : "S3\"CR3T", "x":1})", R"({"token" : "<hidden>", "x":1})"},
        {R"({"sid":123456,"lv":3})", R"({"sid":<hidden>,"lv":3})"},
        {R"(data="{\"password\":\"S3CR3T\",\"lv\":1}")",
         R"(data="{\"password\":\"<hidden>\",\"lv\":1}")"},
        {"password=S3CR3T", "password=<hidden>"},
        {"Authorization: Bearer S3CR3T\nHost: h", "Authorization: <hidden>\nHost: h"},
        {"Cookie: sid=S3CR3T; theme=dark", "Cookie: <hidden>"},
        {"sid=S3CR3T; theme=dark", "sid=<hidden>; theme=dark"},
        {"http://h/?tok%65n=S3CR3T&a=1", "http://h/?tok%65n=<hidden>&a=1"},
        {"http://h/?api_key=S3CR3T", "http://h/?api_key=<hidden>"},
        {"appKey = S3CR3T", "appKey = <hidden>"},
        {"privateKey:S3CR3T", "privateKey:<hidden>"},
        {"credential=S3CR3T&sig=ff", "credential=<hidden>&sig=<hidden>"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(hideSecretsInText(text), shown) << text;
        EXPECT_EQ(tostring(Value::record({{"line", text}}), {.hideSecrets = true}).find("S3CR3T"),
                  std::string::npos)
            << text;
    }
    // What names no secret stays readable.
    const char* plain[] = {
        "http://h:8080/p?page=2&sort=name#top",
        "登录失败：密码错误，请重试",
        "the token was refused at 10:30, please sign in again",
        "mail to ann@h.example",
        R"({"name":"ann","level":12,"design":"x"})",
        "passage=3 keyboard=us author: ann",
        "",
    };
    for (const char* text : plain) EXPECT_EQ(hideSecretsInText(text), text);
    // One pass, whatever the shape: a megabyte of names and colons comes back as it was.
    std::string colons;
    while (colons.size() < (1u << 20)) colons += "a:";
    EXPECT_EQ(hideSecretsInText(colons), colons);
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
