/*
 * Fixes the JSON text that request parameters turn into, since the server reads exactly these
 * bytes. Objects and arrays are built through the static helpers of CSendDataHelper, which return
 * false for input they refuse. The tests then compare the whole text from toJson(), so field order
 * and number format count too. The last test shows that nested arrays are shared and not copied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/Json.h"
#include "platform/host/CSendDataHelper.h"
#include "platform/host/ParamObject.h"

namespace platform {
namespace {

using H = CSendDataHelper;

// Each case builds its object in a function, so cases share no state and the table can also
// describe nested values.
TEST(ParamObject, EncodesFieldsAndArraysAsTheServerReadsThem) {
    struct Case {
        const char* name;
        std::function<ParamObject::Ptr()> build;
        const char* json;
    } cases[] = {
        {"empty object", [] { return H::CreateParamsObj(); }, "{}"},
        {"empty array", [] { return H::CreateArrayObj(); }, "[]"},
        {"number and text stay apart",
         [] {
             auto o = H::CreateParamsObj();
             // The same digits go in once as a number and once as text; only the text may come out
             // in quotes.
             H::AddNumberToParamObj(o, "roleId", 5005);
             H::AddStringToParamObj(o, "name", "5005");
             return o;
         },
         R"({"roleId":5005,"name":"5005"})"},
        {"large integers and negatives stay exact",
         [] {
             auto o = H::CreateParamsObj();
             // Too large for 32 bits, but well below 2^53, so a double holds it exactly and it is
             // written without an exponent.
             H::AddNumberToParamObj(o, "t", 4102329599000.0);
             H::AddNumberToParamObj(o, "n", -28799000);
             return o;
         },
         R"({"t":4102329599000,"n":-28799000})"},
        {"the empty key appends to an array, in order",
         [] {
             auto a = H::CreateArrayObj();
             // On an array the empty key means "append". The same key on an object names a field,
             // as a later case shows.
             H::AddNumberToParamObj(a, "", 3);
             H::AddStringToParamObj(a, "", "x");
             auto inner = H::CreateArrayObj();
             H::AddNumberToParamObj(inner, "", 1);
             H::AddObjToParamObj(a, "", inner);
             auto o = H::CreateParamsObj();
             H::AddObjToParamObj(o, "list", a);
             return o;
         },
         R"({"list":[3,"x",[1]]})"},
        {"a key given twice keeps its first place and the last value",
         [] {
             auto o = H::CreateParamsObj();
             H::AddNumberToParamObj(o, "a", 1);
             H::AddNumberToParamObj(o, "b", 2);
             // The second "a" replaces the value where it stands, so "a" still comes before "b" in
             // the output.
             H::AddStringToParamObj(o, "a", "again");
             return o;
         },
         R"({"a":"again","b":2})"},
        {"the empty key on an object is a field named so",
         [] {
             auto o = H::CreateParamsObj();
             H::AddNumberToParamObj(o, "", 1);
             return o;
         },
         R"({"":1})"},
        {"texts are escaped",
         [] {
             auto o = H::CreateParamsObj();
             H::AddStringToParamObj(o, "s", "q\"b\\n\n\x01龙");
             return o;
         },
         "{\"s\":\"q\\\"b\\\\n\\n\\u0001龙\"}"},
        {"texts empty, escaped first or last, and DEL as it is",
         [] {
             auto o = H::CreateParamsObj();
             H::AddStringToParamObj(o, "e", "");
             // The key needs escaping as much as the value. The value begins and ends with an
             // escaped character, which tests both edges of the copying. DEL (7f) lies above the
             // control range that JSON requires to be escaped.
             H::AddStringToParamObj(o, "\t", "\"x\x7f\x1f");
             return o;
         },
         "{\"e\":\"\",\"\\t\":\"\\\"x\x7f\\u001f\"}"},
        {"bad UTF-8 becomes the replacement character",
         [] {
             auto o = H::CreateParamsObj();
             // FF never occurs in UTF-8, and C3 opens a two-byte character that does not follow.
             // Each bad byte gives its own replacement, EF BF BD, so there are two.
             H::AddStringToParamObj(o, "s", "a\xff\xc3");
             return o;
         },
         "{\"s\":\"a\xef\xbf\xbd\xef\xbf\xbd\"}"},
    };
    for (const auto& c : cases) {
        const std::string json = c.build()->toJson();
        EXPECT_EQ(json, c.json) << c.name;
        // The text must also be valid JSON for the platform's own parser, not just match the
        // expected bytes.
        EXPECT_TRUE(tryParseJson(json).has_value()) << c.name;
    }
}

TEST(ParamObject, RealsRoundTripThroughTheirText) {
    // Compared without a tolerance: 17 significant digits are enough to bring back the same
    // double.
    for (double x : {0.1, -2.5, 1e-300, 0.80000001192092896, 123456.789}) {
        auto o = H::CreateParamsObj();
        ASSERT_TRUE(H::AddNumberToParamObj(o, "x", x));
        EXPECT_EQ(parseJson(o->toJson())["x"].asNumber(), x);
    }
}

// The bytes the server receives for numbers: integers up to 2^53 as integers, every other
// number with 17 significant digits in printf's %g form.
TEST(ParamObject, NumbersGoOutInTheirFixedForm) {
    // 2^53 = 9007199254740992 is the last value on the integer path. 2^54 = 18014398509481984 goes
    // through %g, but has exactly 17 digits and so still appears without an exponent. Negative
    // zero takes the integer path and loses its sign.
    struct Case {
        double number;
        const char* text;
    } cases[] = {
        {0.1, "0.10000000000000001"},
        {-2.5, "-2.5"},
        {1e-300, "1e-300"},
        {1.0 / 3, "0.33333333333333331"},
        {5e-324, "4.9406564584124654e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740992.0, "9007199254740992"},
        {-9007199254740992.0, "-9007199254740992"},
        {18014398509481984.0, "18014398509481984"},
        {-0.0, "0"},
    };
    for (const auto& c : cases) {
        auto o = H::CreateParamsObj();
        ASSERT_TRUE(H::AddNumberToParamObj(o, "x", c.number));
        EXPECT_EQ(o->toJson(), std::string("{\"x\":") + c.text + "}") << c.text;
    }
}

// A refused call returns false and changes nothing, as the last line confirms: after all the
// attempts only the one accepted array is there.
TEST(ParamObject, RefusesWhatCannotBeSent) {
    auto o = H::CreateParamsObj();
    auto a = H::CreateArrayObj();
    // JSON has no way to write NaN or infinity, so they are stopped when added and not when
    // encoded.
    EXPECT_FALSE(H::AddNumberToParamObj(o, "nan", std::nan("")));
    EXPECT_FALSE(H::AddNumberToParamObj(o, "inf", INFINITY));
    // An array has no named fields, so it accepts only the empty key.
    EXPECT_FALSE(H::AddNumberToParamObj(a, "named", 1));
    // An array inside itself would make toJson() descend without end. The check further down
    // catches the same loop across two levels.
    EXPECT_FALSE(H::AddObjToParamObj(a, "", a));
    ASSERT_TRUE(H::AddObjToParamObj(o, "a", a));
    EXPECT_FALSE(H::AddObjToParamObj(a, "", o));  // o already holds a
    EXPECT_FALSE(H::AddObjToParamObj(o, "none", nullptr));
    EXPECT_FALSE(H::AddNumberToParamObj(nullptr, "x", 1));
    EXPECT_FALSE(H::SendClientRequest(1, nullptr));
    EXPECT_EQ(o->toJson(), R"({"a":[]})");
}

// The array is filled after it was put into the object and the new element still shows, so a
// caller may attach first and fill later.
TEST(ParamObject, ArraysAreHeldByReference) {
    auto o = H::CreateParamsObj();
    auto a = H::CreateArrayObj();
    H::AddObjToParamObj(o, "ids", a);
    H::AddNumberToParamObj(a, "", 9);
    EXPECT_EQ(o->toJson(), R"({"ids":[9]})");
    Value v = o->toValue();
    // Positions in a path count from 1: in [9] the step 1 finds the 9.
    EXPECT_EQ(v.path({"ids", 1}).asInt(), 9);
    // It travels in a Value as an object.
    Value held(std::static_pointer_cast<Object>(o));
    // The same pointer comes back, so wrapping in a Value neither copies the object nor loses its
    // type.
    EXPECT_EQ(held.asObjectOf<ParamObject>(), o);
}

}  // namespace
}  // namespace platform
