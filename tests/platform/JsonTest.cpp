#include "platform/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(Json, ParsesKindsExactly) {
    Value v = parseJson(R"({"id":12,"flag":-1,"name":"龙","ok":false,"ratio":0.5,"ids":[3,"3"],"none":null})");
    EXPECT_EQ(v["id"].kind(), Kind::Number);
    EXPECT_EQ(v["id"].asInt(), 12);
    EXPECT_EQ(v["name"].asText(), "龙");
    EXPECT_TRUE(v["ok"].isBool());
    EXPECT_FALSE(v["ok"].asBool(true));
    EXPECT_EQ(v["ids"][1].kind(), Kind::Number);
    EXPECT_EQ(v["ids"][2].kind(), Kind::Text);
    EXPECT_TRUE(v["none"].isNil());
    EXPECT_FALSE(v.asTable()->has("none"));
}

TEST(Json, RoundTrip) {
    const char* texts[] = {
        R"({"a":1,"b":[1,2,3],"c":{"d":"x"},"e":true})",
        R"([{"k":"v"},[],"s",-2.5])",
        R"({"big":4102329599000,"neg":-28799000})",
    };
    for (const char* text : texts) {
        Value v = parseJson(text);
        EXPECT_EQ(toJson(parseJson(toJson(v))), toJson(v)) << text;
    }
    EXPECT_EQ(toJson(parseJson(R"({"big":4102329599000})")), R"({"big":4102329599000})");
}

TEST(Json, MalformedInputGivesAClearError) {
    const char* texts[] = {"", "{", R"({"a":})", "[1,2", "nul", R"({"a":1}x)", "{'a':1}"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(tryParseJson(text, &error).has_value()) << text;
        EXPECT_NE(error.find("JSON"), std::string::npos) << error;
    }
    EXPECT_THROW(parseJson("[1,"), JsonError);
}

TEST(Json, DeepNestingIsRefusedNotOverflowed) {
    std::string deep(100000, '[');
    EXPECT_THROW(parseJson(deep), JsonError);
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_NO_THROW(parseJson(fine));
}

TEST(Json, EncodingRefusesWhatJsonCannotHold) {
    Value cyclic = Value::table();
    cyclic.set("me", cyclic);
    Value clash = Value::table();
    clash.set(7, 1);
    clash.set("7", 2);
    Value nan = Value::record({{"x", std::nan("")}});
    for (const Value& v : {cyclic, clash, nan}) EXPECT_THROW(toJson(v), JsonError);
    cyclic.set("me", Value());
}

TEST(Json, MixedTablesBecomeObjects) {
    Value v = Value::list({Value("a"), Value("b")});
    EXPECT_EQ(toJson(v), R"(["a","b"])");
    v.set("n", 1);
    EXPECT_EQ(toJson(v), R"({"1":"a","2":"b","n":1})");
    EXPECT_EQ(toJson(Value::table()), "{}");
}

}  // namespace
}  // namespace platform
