#include "platform/Json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// Everything a reader of the value can tell apart: kinds, the exact bits of numbers (so -0 and
// 0 differ), texts, each table's positional length and its entries in iteration order.
std::string describe(const Value& v) {
    char number[40];
    switch (v.kind()) {
        case Kind::Number:
            std::snprintf(number, sizeof number, "%a", v.asNumber());
            return number;
        case Kind::Text:
            return "'" + v.asText() + "'";
        case Kind::Table: {
            std::string out = "[" + std::to_string(v.length()) + "|";
            v.asTable()->forEach([&](const Key& k, const Value& item) {
                out += describe(k.toValue()) + "=" + describe(item) + ",";
            });
            return out + "]";
        }
        default:
            return v.toText();
    }
}

// The general parser's outcome: the value, or the reason it gives.
std::string referenceOutcome(std::string_view text, const JsonLimits& limits) {
    try {
        return describe(parseJsonReference(text, limits));
    } catch (const JsonError& e) {
        return std::string("error: ") + e.what();
    }
}

// Texts that exercise each branch of the fast reading, and those it leaves to the general
// parser: both must come out exactly as the general parser alone reads them.
const std::vector<std::string>& readingCases() {
    static const std::vector<std::string> cases = {
        // duplicate keys, and a null that removes a key that then comes back at the end
        R"({"a":1,"b":2,"a":3})",
        R"({"a":1,"b":2,"a":null,"a":4,"c":null})",
        // records of one list, built alike: the same keys in other orders, a key given twice,
        // a null that removes a key, a null for a key not given, records of other keys
        R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6},{"a":7,"b":null,"b":8},{"a":1,"a":2},)"
        R"({"c":1},{"a":1,"b":2}])",
        R"([{"a":1},{"a":2,"a":null},{"a":3,"b":1,"a":null,"a":4},{"x":null,"a":5},{}])",
        R"({"l":[{"k":{"a":1}},{"k":{"a":2,"b":[{"c":1},{"c":2,"c":null}]}},{"k":null}]})",
        // nulls leave holes in arrays
        "[1,null,3,null,5]",
        "[null,null,1]",
        "[[],{},[null],{\"\":null}]",
        // arrays within arrays, shallow and past the depths whose elements are gathered first
        "[[1,[2,[3,null,4]],5],[6,[7]],[null],[null,[8],null]]",
        "[[[[[[[[[[1,null,[2,3],4]]],[5]]]]]]],6]",
        R"({"a":[{"b":[1,2,{"c":[3,[4,5]]}]},"0123456789abcdef",[],[[]]]})",
        // escapes, surrogate pairs, raw UTF-8 of each length, a NUL from an escape
        R"("\u0041\u00e9\u4e2d\ud83d\ude00\/\b\f\n\r\t\"\\\u0000")",
        "\"a龙€\xf0\x9f\x98\x80\x7f\"",
        R"({"\u0069d":1,"k\"ey":"v"})",
        // numbers at the edges of 64-bit integers, negative zeros, reals, underflow
        "[0,-0,-0.0,1.5,1e3,1E-3,-1.25e+2,0.1,5e-324,1e-400]",
        "[18446744073709551615,18446744073709551616,-9223372036854775808,"
        "-9223372036854775809,123456789012345678901234567890,9007199254740993]",
        // blanks everywhere they may be, and scalars at the top
        " \t\n\r{ \"a\" : [ 1 , 2 ] , \"b\" : { } } \r\n",
        "true", "false", "null", "\"text\"", "-42", "{}", "[]",
        // what the general parser accepts and the fast reading leaves to it
        "{\"a\":1 /* note */}", "// note\n[1]", "\xEF\xBB\xBF{\"a\":1}",
        // malformed: each must give the general parser's own reason
        "", " ", "{", R"({"a":})", "[1,2", "nul", R"({"a":1}x)", "{'a':1}", "[1,]",
        R"({"a":1,})", "01", "1.", ".5", "-", "1e", "1e+", "+1", "[tru]", "\"abc",
        "{\"a\" 1}", "{1:2}", "[1 2]", "\"\x01\"", "\"\xff\"", "\"\xc0\x80\"", "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"", "\"\xe4\xb8\"", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")",
        R"("\x")", R"("\u12g4")", R"("\u12)", "1e400", "-1e400", "[1]]",
    };
    return cases;
}

TEST(Json, FastReadingMatchesTheGeneralParser) {
    std::vector<std::string> texts = readingCases();
    texts.push_back(std::string(511, '[') + std::string(511, ']'));
    texts.push_back(std::string(512, '[') + std::string(512, ']'));
    texts.push_back(std::string(513, '[') + std::string(513, ']'));
    std::string wide = "{";  // a record of many keys, whose last one a null removes
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wide += "\"k0\":null}";
    texts.push_back("[" + wide + "," + wide + "," + wide + "]");
    std::string longList = "[[";  // longer than what a depth keeps, then short ones again
    for (int i = 0; i < 5000; ++i) longList += (i ? ",[" : "[") + std::to_string(i) + "]";
    texts.push_back(longList + "],[1,2]]");
    texts.push_back("[[1,2,3],[4,5,6,");
    texts.push_back("[[1,2,3],[4,5,6]]");
    for (const auto& text : texts) {
        std::string error;
        auto fast = tryParseJson(text, &error);
        EXPECT_EQ(fast ? describe(*fast) : "error: " + error, referenceOutcome(text, {})) << text;
    }
}

TEST(Json, FastReadingKeepsTheLimits) {
    struct Case {
        std::string text;
        std::size_t maxCost;
    } cases[] = {
        {"[1,2,3,4,5,6,7,8]", 200},
        {"[1,2,3,4,5,6,7,8]", 1000},
        {R"({"abcdefghijklmnopq":"rstuvwxyz0123456789"})", 200},
        {R"({"abcdefghijklmnopq":"rstuvwxyz0123456789"})", 260},
        {"[[],[],[],[]]", 500},
        {"[[],[],[],[]]", 1000},
    };
    for (const auto& c : cases) {
        JsonLimits limits;
        limits.maxCost = c.maxCost;
        std::string error;
        auto fast = tryParseJson(c.text, &error, limits);
        EXPECT_EQ(fast ? describe(*fast) : "error: " + error, referenceOutcome(c.text, limits))
            << c.text << " within " << c.maxCost;
    }
    // The cancel flag is looked at after the same number of values.
    std::atomic<bool> cancel{true};
    JsonLimits cancelled;
    cancelled.cancel = &cancel;
    for (int count : {4094, 4095, 4096, 9000}) {
        std::string list = "[";
        for (int i = 0; i < count; ++i) list += i ? ",1" : "1";
        list += "]";
        std::string error;
        auto fast = tryParseJson(list, &error, cancelled);
        EXPECT_EQ(fast ? describe(*fast) : "error: " + error, referenceOutcome(list, cancelled))
            << count << " values";
    }
}

TEST(Json, FieldsReadAsTheGeneralParserReadsThem) {
    std::vector<std::string> texts = readingCases();
    texts.insert(texts.end(), {
        R"({"id":1,"flag":2,"data":{"a":[1,2]}})",
        R"({"id":1,"id":2,"flag":null,"data":3,"extra":{"x":[]}})",
        R"({"\u0069d":5,"flag":1,"id":null})",
        R"({"data":{"deep":)" + std::string(600, '[') + std::string(600, ']') + "}}",
    });
    for (const auto& text : texts) {
        Value fields[3];
        std::string error;
        const JsonFields read = tryParseJsonFields(text, {"id", "flag", "data"}, fields, &error);
        std::string got;
        if (read == JsonFields::Failed)
            got = "error: " + error;
        else if (read == JsonFields::NotAnObject)
            got = "not an object";
        else
            got = describe(fields[0]) + ";" + describe(fields[1]) + ";" + describe(fields[2]);
        std::string want = referenceOutcome(text, {});
        try {
            Value whole = parseJsonReference(text);
            want = !whole.isTable() ? "not an object"
                                    : describe(whole["id"]) + ";" + describe(whole["flag"]) + ";" +
                                          describe(whole["data"]);
        } catch (const JsonError&) {
        }
        EXPECT_EQ(got, want) << text;
    }
}

// Member names read once are kept for the texts read after, on each thread: many names, which
// must push each other out, names of each length around the kept ones' bound, and names shared
// by values of other texts that are changed afterwards, must all read as the general parser
// reads them, and stay so.
TEST(Json, NamesReadBeforeReadAsNew) {
    std::vector<std::string> texts;
    for (int round = 0; round < 3; ++round) {
        std::string text = "{";
        for (int i = 0; i < 300; ++i) {
            const std::string name = (i % 2 ? "n" : "name_") + std::to_string((i * 7 + round) % 150);
            text += "\"" + name + "\":" + std::to_string(i) + ",";
        }
        for (std::size_t length : {31u, 32u, 33u, 64u})
            text += "\"" + std::string(length, 'k') + "\":" + std::to_string(length) + ",";
        texts.push_back(text + "\"nested\":{\"n1\":{\"n2\":[1]}}}");
    }
    std::vector<Value> kept;
    for (const auto& text : texts) {
        kept.push_back(parseJson(text));
        EXPECT_EQ(describe(kept.back()), referenceOutcome(text, {})) << text;
    }
    kept[0].set("n1", Value("changed"));
    kept[0].set("name_0", Value());
    kept[0].set("added", 1);
    EXPECT_EQ(describe(kept[1]), referenceOutcome(texts[1], {}));
    EXPECT_EQ(describe(parseJson(texts[2])), referenceOutcome(texts[2], {}));
    EXPECT_EQ(kept[0]["n1"].asText(), "changed");
    EXPECT_TRUE(kept[0]["name_0"].isNil());
}

// The first object at a depth is built by a builder kept on the thread, which hands texts of
// one kind the same key list: objects read before must not change with the texts read after,
// nor with changes to each other, and a text that stops in the middle of an object must leave
// nothing of it to the next.
TEST(Json, ObjectsReadAlikeStayApart) {
    const std::vector<std::string> texts = {
        R"({"id":1,"flag":1,"data":{"roleId":1,"token":"t","ids":[0,1],"in":{"a":1,"b":2}}})",
        R"({"id":2,"flag":1,"data":{"roleId":2,"token":"u","ids":[2],"in":{"a":3,"b":4}}})",
        R"({"id":3,"flag":1,"data":{"token":"v","roleId":3,"in":{"b":5}}})",
        R"({"id":4,"flag":1,"data":{"roleId":4,"token":"w","ids":[3],"in":{"a":6,"b":7}}})",
        R"({"id":5,"zz":1,"data":{"yy":5,"in":{"a":8,"xx":)",
        R"({"id":6,"flag":1,"data":{"roleId":6,"token":"x","ids":[4],"in":{"a":9,"b":10}}})",
        R"({"id":7,"flag":1,"data":{"roleId":7,"token":"y","ids":[5],"in":{"a":null,"b":11}}})",
    };
    std::vector<Value> kept;
    for (const auto& text : texts) {
        std::string error;
        auto read = tryParseJson(text, &error);
        kept.push_back(read ? *read : Value());
        EXPECT_EQ(read ? describe(*read) : "error: " + error, referenceOutcome(text, {})) << text;
    }
    kept[0]["data"].set("roleId", 100);
    kept[0]["data"].set("added", 1);
    kept[0]["data"]["in"].set("a", Value());
    kept[1]["data"].set("token", Value());
    kept[3]["data"]["in"].set("c", 12);
    for (std::size_t i : {2u, 5u, 6u}) EXPECT_EQ(describe(kept[i]), referenceOutcome(texts[i], {}));
    EXPECT_EQ(describe(parseJson(texts[0])), referenceOutcome(texts[0], {}));
    EXPECT_EQ(kept[0]["data"]["roleId"].asInt(), 100);
    EXPECT_EQ(kept[0]["data"]["added"].asInt(), 1);
    EXPECT_TRUE(kept[0]["data"]["in"]["a"].isNil());
    EXPECT_EQ(kept[0]["data"]["in"]["b"].asInt(), 2);
    EXPECT_TRUE(kept[1]["data"]["token"].isNil());
    EXPECT_EQ(kept[1]["data"]["roleId"].asInt(), 2);
    EXPECT_EQ(kept[3]["data"]["in"]["c"].asInt(), 12);
    EXPECT_EQ(kept[3]["data"]["in"]["a"].asInt(), 6);
    // Fields read alike too, and an object of more members than are gathered.
    std::string wide = R"({"id":8,"flag":1,"data":{)";
    for (int i = 0; i < 40; ++i) wide += "\"w" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wide += R"("last":{"a":1}}})";
    for (const std::string& text : {texts[0], texts[1], wide, wide, texts[0]}) {
        Value fields[3];
        std::string error;
        ASSERT_EQ(tryParseJsonFields(text, {"id", "flag", "data"}, fields, &error),
                  JsonFields::Read);
        EXPECT_EQ(describe(fields[2]), describe(parseJsonReference(text)["data"])) << text;
    }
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
