/*
 * Pins the text form of a table module from both sides: what the writer produces and refuses, and
 * what the reader takes back, with the line it names when it refuses. Values go out through
 * writeTableModule and return through readTableModule, which throws TableModuleError, or
 * tryReadTableModule, which gives an empty optional and an error text. tryCheckTableModule must
 * reach the same verdict as the reader, so a change to the accepted form has to hold for both. The
 * tests share no state beyond the constant trailer text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/cache/TableModule.h"

namespace qorble {
namespace {

using platform::Value;

// The guard: the __index function runs when a key is absent, prints the table name and key, and
// returns nothing, so the lookup yields nil. The name MonsterConfig is part of the text, so the
// expected strings built from it need that same name passed to the writer.
const std::string kTrailer =
    "\nsetmetatable(t, {__index = function(_, key) print(string.format(\"error:can't access to "
    "%s:\", "
    "\"MonsterConfig\") .. tostring(key)) end})";

TEST(TableModuleWriter, WritesTheFormLetterForLetter) {
    EXPECT_EQ(writeTableModule(Value::table(), "MonsterConfig"),
              "local t={\n\t};" + kTrailer + "\nreturn t");

    Value table = Value::table();
    // Entries start with a line break and two tabs at whatever depth they stand, so the nested
    // 'id' is indented no further than '4003'. Plain values end with a comma, blocks with a
    // semicolon. The float 0.4f widens to a double slightly above 0.4, which shows at 14 digits as
    // 0.40000000596046.
    table.set("4003", Value::record({{"id", 4003}, {"name", "火龙"}, {"ratio", 0.4f}}));
    EXPECT_EQ(writeTableModule(table, "MonsterConfig"),
              "local t={"
              "\n\t\t['4003'] = {"
              "\n\t\t['id'] = 4003,"
              "\n\t\t['name'] = \"火龙\","
              "\n\t\t['ratio'] = 0.40000000596046,"
              "\n\t};"
              "\n\t};" +
                  kTrailer + "\nreturn t");

    // The list file: no table name, no trailer.
    EXPECT_EQ(writeTableModule(Value::record({{"Word", "0123456789ABCDEF0123456789ABCDEF"}})),
              "local t={\n\t\t['Word'] = \"0123456789ABCDEF0123456789ABCDEF\",\n\t};\nreturn t");
}

TEST(TableModuleWriter, NumbersAndTextsReadBackUnchanged) {
    struct Case {
        Value value;
        const char* written;
    };
    // Numbers of up to 14 digits stay plain, as the 13 digits of 4102329599000 do, while 1e20
    // needs an exponent. A line break in a text is written as a backslash followed by a real line
    // break. The control byte 1 becomes the three-digit escape \001, because the digit 9 follows:
    // a shorter \1 would read back together with it as \19. The C++ literal is split before that 9
    // for the same reason, since a hex escape would swallow it.
    const Case cases[] = {
        {Value(0.4f), "0.40000000596046"},
        {Value(0.8f), "0.80000001192093"},
        {Value(4102329599000.0), "4102329599000"},
        {Value(-28799000), "-28799000"},
        {Value(1e20), "1e+20"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value("say \"hi\"\\ now\nnext"), "\"say \\\"hi\\\"\\\\ now\\\nnext\""},
        {Value("中文 text"), "\"中文 text\""},
        {Value(std::string("a\rb\tc\x01"
                           "9\x7f",
                           8)),
         "\"a\\rb\\tc\\0019\\127\""},
        {Value(""), "\"\""},
    };
    for (const auto& c : cases) {
        std::string text = writeTableModule(Value::record({{"v", c.value}}));
        // The comma after the expected text marks the end of the value, so a number written with
        // extra digits does not match.
        EXPECT_NE(text.find(std::string("['v'] = ") + c.written + ","), std::string::npos) << text;
        Value back = readTableModule(text, "basedata.list").table["v"];
        ASSERT_EQ(back.kind(), c.value.kind()) << text;
        // Reals keep 14 significant digits: what reads back writes the same text again.
        if (back.isNumber())
            EXPECT_EQ(back.toText(), c.written);
        else
            EXPECT_EQ(back, c.value) << text;
    }
}

TEST(TableModuleWriter, RoundTripKeepsStructureKindsAndGuard) {
    Value table = Value::table();
    // Mixes a number, a text that looks like the same number, and a nested list, so that a reader
    // that lost the difference between 1 and "1" would fail below.
    table.set("-1",
              Value::record({{"id", -1}, {"list", Value::list({1, "1", Value::list({true})})}}));
    table.set("5005",
              Value::record({{"id", 5005},
                             {"nested", Value::record({{"deep", Value::record({{"x", 0.5}})}})}}));
    TableModule module =
        readTableModule(writeTableModule(table, "MonsterConfig"), "basedata.MonsterConfig");
    ASSERT_EQ(module.guardName, std::optional<std::string>("MonsterConfig"));
    Value row = module.table["-1"];
    EXPECT_EQ(row["id"], Value(-1));
    EXPECT_TRUE(module.table[-1].isNil()) << "row ids are text keys";
    EXPECT_EQ(row["list"].length(), 3u);
    EXPECT_EQ(row["list"][1], Value(1));
    EXPECT_EQ(row["list"][2], Value("1"));
    // List positions count from 1: the third item of the list is itself a list, and its first item
    // is true.
    EXPECT_EQ(row.path({"list", 3, 1}), Value(true));
    EXPECT_EQ(module.table.path({"5005", "nested", "deep", "x"}), Value(0.5));
    // Writing the table that was read must give the same text again, which also covers the order
    // of the entries and the spelling of the numbers.
    EXPECT_EQ(writeTableModule(module.table, "MonsterConfig"),
              writeTableModule(table, "MonsterConfig"));
}

TEST(TableModuleWriter, RefusesWhatWouldNotReadBack) {
    Value cyclic = Value::table();
    // Values of table kind are handles to one shared table, so the table now contains itself and a
    // writer without a depth limit or cycle check would never finish.
    cyclic.set("self", cyclic);
    Value deep = Value::table();
    Value inner = deep;
    // The root plus kMaxTableModuleDepth + 1 nested tables makes two levels more than the deepest
    // nesting the reader is shown to accept.
    for (int i = 0; i < kMaxTableModuleDepth + 1; ++i) {
        Value next = Value::table();
        inner.set("d", next);
        inner = next;
    }
    Value holey = Value::list({1, 2});
    // Keys 1 and 2 form the list; 5 leaves a gap at 3 and 4, so it would have to be written as a
    // number key, and the reader takes only quoted texts as keys.
    holey.set(5, 5);
    const std::pair<const char*, Value> cases[] = {
        {"quote in key", Value::record({{"it's", 1}})},
        {"backslash in key", Value::record({{"a\\b", 1}})},
        {"line break in key", Value::record({{"a\nb", 1}})},
        {"number key outside the list", holey},
        {"not a number", Value::record({{"x", std::numeric_limits<double>::quiet_NaN()}})},
        {"infinity", Value::record({{"x", std::numeric_limits<double>::infinity()}})},
        {"cycle", cyclic},
        {"too deep", deep},
    };
    for (const auto& [what, value] : cases)
        EXPECT_THROW(writeTableModule(value, "T"), TableModuleError) << what;
    // The table name ends up inside the trailer, so it must be a plain identifier even when the
    // table itself is empty. The next case fails for another reason: the outermost value has to be
    // a table.
    EXPECT_THROW(writeTableModule(Value::table(), "../evil"), TableModuleError);
    EXPECT_THROW(writeTableModule(Value(3)), TableModuleError);
    // A nil value takes the place of the self reference, so the table no longer contains itself
    // when the test ends.
    cyclic.set("self", Value());
}

// A function value is dropped without an error, unlike the values the test above refuses, and the
// other entries of the row are still written.
TEST(TableModuleWriter, LeavesOutObjectsAndFunctions) {
    Value row = Value::record(
        {{"id", 1},
         {"f", Value(platform::Function([](const platform::Args&) { return Value(); }))}});
    Value back = readTableModule(writeTableModule(row), "x").table;
    EXPECT_EQ(back["id"], Value(1));
    EXPECT_TRUE(back["f"].isNil());
}

// The reader is wider than the writer: blanks, tabs and line breaks may stand between tokens,
// either quote sign works, and commas and semicolons both separate entries. The last entry needs
// no separator.
TEST(TableModuleReader, AcceptsTheFormWithAnyBlanksAndEscapes) {
    const char* text =
        "  local\tt =\r\n{ [ \"a\" ]=1 ; ['b'] = -2.5e1, ['c']={ 'x' , \"y\" } ;\n"
        "['d'] = \"\\65\\066\\0677\\n\\t\\r\\'\\\"\",\n['e']=+.5, ['f'] = 7., ['g'] = false}\n"
        "return   t  \n";
    TableModule module = readTableModule(text, "basedata.list");
    EXPECT_FALSE(module.guardName.has_value());
    const Value& t = module.table;
    EXPECT_EQ(t["a"], Value(1));
    EXPECT_EQ(t["b"], Value(-25));
    EXPECT_EQ(t["c"][2], Value("y"));
    // Decimal escapes take one to three digits: \65 ends at the next backslash and gives A, \066
    // gives B, and \0677 is \067, a C, followed by a plain 7.
    EXPECT_EQ(t["d"], Value("AB"
                            "C7\n\t\r'\""));
    EXPECT_EQ(t["e"], Value(0.5));
    EXPECT_EQ(t["f"], Value(7));
    EXPECT_EQ(t["g"], Value(false));
    EXPECT_EQ(t["a"].kind(), platform::Kind::Number);

    // Trailer tokens may be spaced differently.
    TableModule guarded = readTableModule(
        "local t={}\nsetmetatable( t,{ __index=function( _,key )print( string.format( "
        "'error:can\\'t access to %s:',"
        "'Word' )..tostring( key ) )end } )\nreturn t",
        "basedata.Word");
    EXPECT_EQ(guarded.guardName, std::optional<std::string>("Word"));
}

TEST(TableModuleReader, LaterDuplicateKeyWins) {
    // The second value replaces the first, so the table holds one entry. No blank is needed
    // between the closing brace and return.
    Value t = readTableModule("local t={['a']=1,['a']=2}return t", "x").table;
    EXPECT_EQ(t["a"], Value(2));
    EXPECT_EQ(t.asTable()->size(), 1u);
}

TEST(TableModuleReader, RejectsAnythingElseNamingFileAndLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"", 1},
        {"local t={}", 1},
        {"local t={}\nreturn t\nx", 3},
        {"local t={\n['a'] = 1\n['b'] = 2}\nreturn t", 3},  // missing separator
        {"local t={\n\n['a'] = os.exit(1)}\nreturn t", 3},  // a call is not a value
        {"local t={['a'] = nil}\nreturn t", 1},
        {"local t={['a'] = \"open\n\"}\nreturn t", 1},  // raw line break in a text
        {"local t={['a'] = \"\\q\"}\nreturn t", 1},     // unknown escape
        {"local t={['a'] = \"\\256\"}\nreturn t", 1},   // decimal escape out of range
        {"local t={['a'] = 0x10}\nreturn t", 1},
        {"local t={['a'] = 1e999}\nreturn t", 1},
        {"local t={['a'] = 1.2.3}\nreturn t", 1},
        {"local t={['a'] = -}\nreturn t", 1},
        {"local t={[1] = 2}\nreturn t", 1},  // keys are quoted texts
        {"local t={a = 2}\nreturn t", 1},
        {"local t={\n\n['a'] = {\n['b'] = 1,\n", 3},  // unclosed block, at its opening
        {"local t={}\nsetmetatable(t, {__index = function(_, key) print(string.format(\"%s\", "
         "\"W\") .. "
         "tostring(key)) end})\nreturn t",
         2},  // a guard of another format
        {"local t={}\nsetmetatable(t, {__index = os.exit})\nreturn t", 2},
        {"local t={} -- comment\nreturn t", 1},
        {"return t", 1},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(tryReadTableModule(c.text, "basedata.Bad", &error).has_value()) << c.text;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix:
        // the module name and the line are fixed, the wording after the colon is free.
        EXPECT_EQ(error.rfind("basedata.Bad line " + std::to_string(c.line) + ":", 0), 0u)
            << c.text << " -> " << error;
    }
}

// The start-up load only checks most modules: the check must take and refuse exactly what the
// reader does, with the same line, here on every prefix and on single damaged bytes of a
// module in the writer's layout (whose rows the reader takes by a shortcut).
TEST(TableModuleReader, TheCheckGivesTheReadersVerdictAndLine) {
    // The rows cover several value shapes: the second name brings escaped quotes and a line break
    // inside a text, rate gives signed fractions such as -2.5, huge gives exponents, and big has
    // 15 significant digits, one more than the writer keeps.
    Value rows = Value::table();
    for (int id = 1; id <= 3; ++id) {
        Value row = Value::table();
        row.set("id", Value(id));
        row.set("name", Value(id == 2 ? "a \"quoted\"\nname" : "plain"));
        row.set("rate", Value(-2.5 * id));
        row.set("big", Value(12345678901234.5));
        row.set("huge", Value(-1e20 * id));
        row.set("on", Value(id % 2 == 0));
        Value list = Value::table();
        list.asTable()->push(Value(id));
        list.asTable()->push(Value("x"));
        row.set("list", list);
        rows.set(std::to_string(id), row);
    }
    const std::string good = writeTableModule(rows, "Word");
    auto agree = [](const std::string& text) {
        std::string readError, checkError;
        auto read = tryReadTableModule(text, "basedata.Word", &readError);
        auto check = tryCheckTableModule(text, "basedata.Word", &checkError);
        EXPECT_EQ(read.has_value(), check.has_value()) << text;
        if (read && check) {
            EXPECT_EQ(read->guardName, check->guardName) << text;
        }
        EXPECT_EQ(readError, checkError) << text;
    };
    agree(good);
    EXPECT_EQ(tryCheckTableModule(good, "x")->guardName, std::optional<std::string>("Word"));
    // Sizes run from 0 to one byte short of the whole text, which was compared above. Cutting
    // anywhere, even inside an escape or the trailer, must give both functions the same message.
    for (std::size_t size = 0; size < good.size(); ++size) agree(good.substr(0, size));
    for (std::size_t at = 0; at < good.size(); ++at) {
        // Each byte is replaced in turn by signs that matter to the form. Some damaged texts
        // remain valid, such as one with another digit in a number, so the test asks for agreement
        // and not for refusal.
        for (char c : {'x', '}', '{', '"', ',', '\n', '.', '9'}) {
            std::string damaged = good;
            damaged[at] = c;
            agree(damaged);
        }
    }
    // The braces are balanced, so only the depth, one level past the limit, can be at fault.
    std::string deep = "local t=" + std::string(kMaxTableModuleDepth + 1, '{');
    agree(deep + std::string(kMaxTableModuleDepth + 1, '}') + "\nreturn t");
}

TEST(TableModuleReader, DeepNestingIsRefusedNotOverflowed) {
    // A reader that recursed without a limit could exhaust the stack here. The limit is inclusive:
    // exactly kMaxTableModuleDepth levels, counting the outermost block, are still read.
    std::string deep = "local t=" + std::string(100000, '{');
    EXPECT_THROW(readTableModule(deep, "x"), TableModuleError);
    std::string fine = "local t=" + std::string(kMaxTableModuleDepth, '{') +
                       std::string(kMaxTableModuleDepth, '}') + "\nreturn t";
    EXPECT_NO_THROW(readTableModule(fine, "x"));
}

TEST(TableModuleNames, OnlyPlainIdentifiersBecomeFileNames) {
    for (const char* good : {"MonsterConfig", "Word", "Effect", "_x1"})
        EXPECT_TRUE(isPlainIdentifier(good)) << good;
    for (const char* bad : {"", "../list", "a/b", "a\\b", "..", "a.b", "it's", "a\"b", "1abc",
                            "名字", "a b", "a\nb"}) {
        EXPECT_FALSE(isPlainIdentifier(bad)) << bad;
    }
    // Length is limited too: 65 letters are refused although each of them is allowed.
    EXPECT_FALSE(isPlainIdentifier(std::string(65, 'a')));
    EXPECT_EQ(missingKeyLine("MonsterConfig", "99"), "error:can't access to MonsterConfig:99");
}

}  // namespace
}  // namespace qorble
