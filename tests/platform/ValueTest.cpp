/*
 * Pins down the script-like value type and its table: truth, number formatting, coercion, key
 * identity, iteration order, copying and calls. Tables and functions are shared by reference and
 * compare by identity, while numbers and texts compare by content. A table keeps the unbroken run
 * of keys from 1 as a positional part and the others in insertion order, and storing nil removes a
 * key. Reading a missing field or indexing or calling the wrong kind of value gives nil, so
 * lookups can be chained without checks.
 */
#include "platform/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(Value, KindsAndTruth) {
    struct Case {
        Value value;
        Kind kind;
        bool truthy;
    };
    // Only nil and false count as false; zero and empty text are both true.
    const Case cases[] = {
        {Value(), Kind::Nil, false},
        {Value(false), Kind::Boolean, false},
        {Value(true), Kind::Boolean, true},
        {Value(0), Kind::Number, true},  // 0 is true, as in scripts
        {Value(""), Kind::Text, true},
        {Value::table(), Kind::Table, true},
        {Value(Function([](const Args&) { return Value(); })), Kind::Function, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.kind(), c.kind) << kindName(c.kind);
        EXPECT_EQ(c.value.truthy(), c.truthy) << kindName(c.kind);
    }
}

TEST(Value, NumberText) {
    struct Case {
        Value value;
        const char* text;
    };
    // Numbers are written with 14 significant digits at most. That rounds 0.1 + 0.2, which is
    // really 0.30000000000000004, to 0.3. The 13-digit value stays in plain form, while 1e15 would
    // need 16 digits and so switches to an exponent. Negative zero keeps its sign.
    const Case cases[] = {
        {Value(0.4f), "0.40000000596046"},  // a single-precision real keeps its widening error
        {Value(4102329599000.0), "4102329599000"},
        {Value(-28799000), "-28799000"},
        {Value(0.1 + 0.2), "0.3"},
        {Value(1e15), "1e+15"},
        {Value(-0.0), "-0"},
        {Value(12), "12"},
        {Value(true), "true"},
        {Value(), "nil"},
        {Value("12"), "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toText(), c.text);
}

TEST(Value, CoercionsNeverThrowOnMissingFields) {
    Value row = Value::record({{"level", 5}, {"count", "12"}, {"name", "x1"}});
    EXPECT_EQ(row["level"].asInt(), 5);
    EXPECT_EQ(row["count"].asInt(), 0) << "a text is not a number to the strict accessor";
    // The as accessors demand the right kind and give a default otherwise; the to accessors
    // convert, so the text "12" becomes 12.
    EXPECT_EQ(row["count"].toInt(), 12);
    EXPECT_FALSE(row["name"].toNumber().has_value());
    EXPECT_TRUE(row["missing"].isNil());
    // The walk goes on through nil: once "missing" gives nothing, the later steps give nil too,
    // whatever kind of key they use.
    EXPECT_TRUE(row.path({"missing", "deeper", 3}).isNil());
    EXPECT_TRUE(Value(7)["field"].isNil()) << "indexing a non-table gives nil";
    EXPECT_EQ(row["missing"].asText(), "");
    EXPECT_EQ(row["missing"].asInt(-1), -1);
}

TEST(Value, TextReadsAsNumber) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // Blanks around a number are ignored, but blanks inside it are not. Hex is accepted with a
    // sign, yet 0x needs at least one digit. inf and nan are refused although the C library's
    // strtod would take them.
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"-3.5", -3.5}, {"1e3", 1000}, {"0x1F", 31}, {"-0x10", -16},
        {"", std::nullopt}, {"  ", std::nullopt}, {"12a", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"0x", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(textToNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(Value, TablesHaveReferenceSemanticsAndIdentity) {
    Value a = Value::table();
    Value b = a;  // same table
    b.set("hp", 10);
    EXPECT_EQ(a["hp"].asInt(), 10);
    EXPECT_EQ(a, b);
    Value c = Value::record({{"hp", 10}});
    EXPECT_NE(a, c) << "equal contents are not the same table";
    EXPECT_EQ(Value("x"), Value(std::string("x")));
    EXPECT_NE(Value(1), Value("1"));
}

TEST(Table, NumberAndTextKeysStayDistinct) {
    Table t;
    t.set(5005, "number");
    t.set("5005", "text");
    t.set(1.0, "one");
    EXPECT_EQ(t.get(5005).asText(), "number");
    EXPECT_EQ(t.get("5005").asText(), "text");
    EXPECT_EQ(t.get(1).asText(), "one") << "1.0 and 1 are the same number key";
    EXPECT_EQ(t.size(), 3u);
}

TEST(Table, IterationIsPositionalThenInsertionOrder) {
    Table t;
    t.set("b", 1);
    // There is no key 1 yet, so 2 waits among the other keys instead of starting the positional
    // part.
    t.set(2, "second");
    t.set("a", 2);
    t.set(1, "first");  // joins the positional part and pulls 2 in behind it
    // Does not follow on from 2, so it stays behind b and a in insertion order.
    t.set(10, "ten");
    std::vector<std::string> seen;
    t.forEach([&](const Key& k, const Value&) {
        seen.push_back(k.isText() ? k.text() : numberToText(k.number()));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "b", "a", "10"}));
    EXPECT_EQ(t.length(), 2u);
}

TEST(Table, ManyKeysUseTheIndexAndKeepOrderAcrossRemovals) {
    Table t;
    for (int i = 0; i < 100; ++i) t.set("k" + std::to_string(i), i);
    // Storing nil removes the key, which leaves the 50 odd ones.
    for (int i = 0; i < 100; i += 2) t.set("k" + std::to_string(i), Value());
    EXPECT_EQ(t.size(), 50u);
    std::vector<int> order;
    t.forEach([&](const Key&, const Value& v) { order.push_back(static_cast<int>(v.asInt())); });
    ASSERT_EQ(order.size(), 50u);
    // Position 0 must hold 1 and position 49 must hold 99: removals close the gaps without
    // reordering what is left.
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(2 * i + 1));
    EXPECT_EQ(t.get("k51").asInt(), 51);
    EXPECT_TRUE(t.get("k50").isNil());
    t.set("k50", "again");  // re-added keys go to the end
    EXPECT_EQ(t.keys().back().text(), "k50");
}

TEST(Table, PositionalOperations) {
    Table t;
    for (int i = 1; i <= 5; ++i) t.push(i * 10);
    // Inserting shifts the rest up, giving 5, 10, 20, 30, 40, 50. Removing position 2 then returns
    // 10 and closes the gap, so 20 is second and 30 third when the hole is made below.
    t.insert(1, 5);
    EXPECT_EQ(t.length(), 6u);
    EXPECT_EQ(t.at(1).asInt(), 5);
    EXPECT_EQ(t.remove(2).asInt(), 10);
    EXPECT_EQ(t.at(2).asInt(), 20);
    EXPECT_TRUE(t.remove(99).isNil());
    t.set(3, Value());  // a hole: what follows leaves the positional part but keeps its keys
    EXPECT_EQ(t.length(), 2u);
    EXPECT_EQ(t.get(4).asInt(), 40);
    EXPECT_EQ(t.size(), 4u);
    t.set(3, 30);  // filling the hole brings them back
    EXPECT_EQ(t.length(), 5u);
}

TEST(Table, DeepCopyKeepsSharingAndCycles) {
    Value shared = Value::record({{"x", 1}});
    Value root = Value::record({{"a", shared}, {"b", shared}});
    // The table now contains itself. A copy that did not remember which tables it had already
    // copied would never finish.
    root.set("self", root);
    TablePtr copy = root.asTable()->deepCopy();
    EXPECT_NE(copy, root.asTable());
    EXPECT_EQ(copy->get("a"), copy->get("b")) << "a shared row stays shared in the copy";
    EXPECT_NE(copy->get("a"), shared);
    EXPECT_EQ(copy->get("self").asTable(), copy);
    // Shared pointers do not collect cycles: break them so the test leaks nothing.
    root.set("self", Value());
    // The copy has a cycle of its own, separate from the one in root, and needs its own break.
    copy->set("self", Value());
}

TEST(Value, FunctionsAreCallableAndCompareByIdentity) {
    Value f(Function([](const Args& args) { return Value(args.at(0).asNumber() * 2); }));
    EXPECT_EQ(f.call({Value(21)}).asInt(), 42);
    // Copying the value shares the function, so both compare equal; two functions created
    // separately would be different values.
    Value g = f;
    EXPECT_EQ(f, g);
    // Calling something that is not a function gives nil.
    EXPECT_TRUE(Value(5).call().isNil());
}

}  // namespace
}  // namespace platform
