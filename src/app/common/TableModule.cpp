/*
 * Converts between platform tables and the text of a small Lua module: a "local t" table, an
 * optional setmetatable guard that prints missing keys, and "return t". Reading is a single
 * forward pass of a recursive parser that builds tables as it goes and never runs the text as Lua.
 * Writing walks a table recursively and appends to one string. Both directions share the nesting
 * limit and the guard's format text, so a change to either constant affects reading and writing
 * together. Errors are thrown as TableModuleError, and tryReadTableModule turns them into an empty
 * result with a message.
 */
#include "app/common/TableModule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace qorble {

using platform::Key;
using platform::Kind;
using platform::Table;
using platform::TablePtr;
using platform::Value;

namespace {

// The guard trailer, token by token; the two texts stand where the reader expects them.
constexpr std::string_view kTrailerHead =
    "\nsetmetatable(t, {__index = function(_, key) print(string.format(\"";
constexpr std::string_view kTrailerMiddle = "\", \"";
constexpr std::string_view kTrailerTail = "\") .. tostring(key)) end})";

inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Works on views of the caller's text and file name, so both must outlive the reader. The cursor
// p_ moves forward and is not reset, which makes a reader good for one read().
class Reader {
public:
    Reader(std::string_view text, std::string_view file)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), file_(file) {}

    // The semicolon after the table and the guard are both optional, and guardName is left
    // untouched without a guard. Only blanks are skipped between tokens, so Lua comments are
    // refused.
    TableModule read() {
        TableModule module;
        expectWord("local");
        expectWord("t");
        expectChar('=');
        skipBlanks();
        // readBlock steps over its first character without looking at it, so the brace has to be
        // checked here.
        if (p_ == end_ || *p_ != '{') fail("expected '{' to open the table");
        module.table = readBlock();
        skipBlanks();
        if (p_ != end_ && *p_ == ';') ++p_;
        skipBlanks();
        if (atWord("setmetatable")) module.guardName = readTrailer();
        expectWord("return");
        expectWord("t");
        skipBlanks();
        if (p_ != end_) fail("unexpected text after 'return t'");
        return module;
    }

private:
    [[noreturn]] void fail(std::string_view reason) const { failAt(p_, reason); }
    // The line number is counted from the start of the text only when something fails, which
    // spares the normal path any bookkeeping. The position must lie between begin_ and end_.
    [[noreturn]] void failAt(const char* at, std::string_view reason) const {
        std::size_t line = 1 + static_cast<std::size_t>(std::count(begin_, at, '\n'));
        std::string message(file_);
        message += " line ";
        message += std::to_string(line);
        message += ": ";
        message += reason;
        throw TableModuleError(message);
    }

    void skipBlanks() {
        while (p_ != end_ && isBlank(*p_)) ++p_;
    }

    // The length is compared first so that memcmp stays inside the text. The character after the
    // word must not continue it: "trueish" is not "true", and "table" is not "t".
    bool atWord(std::string_view word) const {
        std::size_t left = static_cast<std::size_t>(end_ - p_);
        if (left < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
        return left == word.size() || !isWordChar(p_[word.size()]);
    }

    void expectWord(std::string_view word) {
        skipBlanks();
        if (!atWord(word)) fail("expected '" + std::string(word) + "'");
        p_ += word.size();
    }

    void expectChar(char c) {
        skipBlanks();
        if (p_ == end_ || *p_ != c) fail(std::string("expected '") + c + "'");
        ++p_;
    }

    // Unlike expectWord this does not look at the following character, which suits punctuation
    // such as "..".
    void expectLiteral(std::string_view literal) {
        skipBlanks();
        if (static_cast<std::size_t>(end_ - p_) < literal.size() ||
            std::memcmp(p_, literal.data(), literal.size()) != 0) {
            fail("expected '" + std::string(literal) + "'");
        }
        p_ += literal.size();
    }

    // A quoted text at p_. Texts without escapes come back as a view of the module text;
    // others are decoded into scratch_.
    std::string_view readText() {
        // The caller has already seen a quote at p_, so it is read without an end check.
        const char quote = *p_;
        const char* start = ++p_;
        while (p_ != end_ && *p_ != quote && *p_ != '\\' && *p_ != '\n' && *p_ != '\r') ++p_;
        // The length is taken from the old p_, and the same expression then steps over the closing
        // quote.
        if (p_ != end_ && *p_ == quote) return std::string_view(start, static_cast<std::size_t>(p_++ - start));
        // Starts the scratch text afresh with the plain part read so far. The view returned from
        // it lasts only until the next text with an escape, so callers must copy or use it at
        // once.
        scratch_.assign(start, p_);
        while (true) {
            // A bare line break ends the text in error. The position given is the opening quote,
            // so the message names the line where the text began.
            if (p_ == end_ || *p_ == '\n' || *p_ == '\r') failAt(start - 1, "unfinished text");
            char c = *p_;
            if (c == quote) {
                ++p_;
                return scratch_;
            }
            if (c != '\\') {
                scratch_.push_back(c);
                ++p_;
                continue;
            }
            const char* escape = p_++;
            if (p_ == end_) failAt(start - 1, "unfinished text");
            c = *p_++;
            switch (c) {
                case 'n': scratch_.push_back('\n'); break;
                case 't': scratch_.push_back('\t'); break;
                case 'r': scratch_.push_back('\r'); break;
                case '"': case '\'': case '\\': scratch_.push_back(c); break;
                // A backslash before a line break puts one '\n' in the text. A CR LF or LF CR pair
                // counts as a single break, hence the look at the next character.
                case '\n':
                    scratch_.push_back('\n');
                    if (p_ != end_ && *p_ == '\r') ++p_;
                    break;
                case '\r':
                    scratch_.push_back('\n');
                    if (p_ != end_ && *p_ == '\n') ++p_;
                    break;
                default: {
                    if (!isDigit(c)) failAt(escape, "invalid escape in text");
                    // Takes at most three digits. "\0651" becomes byte 65, the letter A, followed
                    // by a plain 1, while "\300" is refused as above 255.
                    int byte = c - '0';
                    for (int i = 0; i < 2 && p_ != end_ && isDigit(*p_); ++i) byte = byte * 10 + (*p_++ - '0');
                    if (byte > 255) failAt(escape, "decimal escape above 255");
                    scratch_.push_back(static_cast<char>(byte));
                }
            }
        }
    }

    // Checks the shape of the number by hand, then picks one of two conversions. The caller
    // guarantees a character at p_.
    double readNumber() {
        const char* start = p_;
        bool negative = false;
        if (*p_ == '-' || *p_ == '+') negative = *p_++ == '-';
        const char* digits = p_;
        // May wrap on a long run of digits, which is defined for unsigned values and harmless
        // because the sum is used for at most 15 digits.
        std::uint64_t whole = 0;
        while (p_ != end_ && isDigit(*p_)) whole = whole * 10 + static_cast<unsigned>(*p_++ - '0');
        std::size_t intDigits = static_cast<std::size_t>(p_ - digits);
        bool simple = true;
        if (p_ != end_ && *p_ == '.') {
            simple = false;
            ++p_;
            const char* fraction = p_;
            while (p_ != end_ && isDigit(*p_)) ++p_;
            if (intDigits == 0 && p_ == fraction) failAt(start, "malformed number");
        } else if (intDigits == 0) {
            failAt(start, "malformed number");
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            simple = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            const char* exponent = p_;
            while (p_ != end_ && isDigit(*p_)) ++p_;
            if (p_ == exponent) failAt(start, "malformed number");
        }
        // Refuses a number that runs into other characters: "12abc", "1.2.3" and the hexadecimal
        // "0x10" all stop here.
        if (p_ != end_ && (isWordChar(*p_) || *p_ == '.')) failAt(start, "malformed number");
        double value;
        // Up to 15 digits give a value below 10^15, which a double holds exactly, so plain
        // integers skip the slower general conversion.
        if (simple && intDigits <= 15) {
            value = static_cast<double>(whole);
        } else {
            // Starts after the sign because from_chars does not accept a leading plus. The sign is
            // put back at the end. A value such as 1e400 is refused rather than stored as
            // infinity.
            auto [end, error] = std::from_chars(digits, p_, value);
            if (error != std::errc() || end != p_ || !std::isfinite(value)) failAt(start, "number out of range");
        }
        return negative ? -value : value;
    }

    // The first character decides the kind. Only tables, texts, numbers and the two booleans are
    // values here; nil, names and expressions are errors.
    Value readValue() {
        skipBlanks();
        if (p_ == end_) fail("expected a value");
        char c = *p_;
        if (c == '{') return readBlock();
        if (c == '"' || c == '\'') return Value(readText());
        if (isDigit(c) || c == '-' || c == '+' || c == '.') return Value(readNumber());
        if (atWord("true")) {
            p_ += 4;
            return Value(true);
        }
        if (atWord("false")) {
            p_ += 5;
            return Value(false);
        }
        fail("expected a value");
    }

    // Reads bracketed text keys and bare positional values in any mix: {5, ['a'] = 1, 6} holds 5
    // and 6 by position and 1 under a. Bracketed number keys are refused.
    Value readBlock() {
        const char* open = p_++;
        // Nested tables recurse through readValue, so this limit also bounds the call stack. A
        // throw leaves depth_ raised, which does not matter since the reader is then finished.
        if (++depth_ > kMaxTableModuleDepth) failAt(open, "tables nested too deeply");
        TablePtr table = platform::makeTable();
        while (true) {
            skipBlanks();
            if (p_ == end_) failAt(open, "unclosed '{'");
            if (*p_ == '}') {
                ++p_;
                break;
            }
            if (*p_ == '[') {
                ++p_;
                skipBlanks();
                if (p_ == end_ || (*p_ != '\'' && *p_ != '"')) fail("expected a quoted key");
                std::string_view key = readText();
                // The key must be copied before the value is read, because a value with escapes
                // overwrites the scratch text that the key may point into.
                Key k{std::string(key)};
                expectChar(']');
                expectChar('=');
                table->set(k, readValue());
            } else {
                table->push(readValue());
            }
            skipBlanks();
            // One separator may follow the last value, so {1,} is accepted, but {1,,2} fails
            // because the second comma is read as a value.
            if (p_ != end_ && (*p_ == ',' || *p_ == ';')) {
                ++p_;
            } else if (p_ == end_ || *p_ != '}') {
                fail("expected ',' or '}'");
            }
        }
        --depth_;
        return Value(std::move(table));
    }

    // Returns its own copy, as the next text read may reuse the scratch buffer.
    std::string readTrailerText() {
        skipBlanks();
        if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) fail("expected a quoted text");
        return std::string(readText());
    }

    // Accepts one fixed guard function, token by token, with free blanks between tokens. Only the
    // table name may vary, and it is returned. Any other function body is an error.
    std::string readTrailer() {
        const char* start = p_;
        expectWord("setmetatable");
        expectChar('(');
        expectWord("t");
        expectChar(',');
        expectChar('{');
        expectWord("__index");
        expectChar('=');
        expectWord("function");
        expectChar('(');
        expectWord("_");
        expectChar(',');
        expectWord("key");
        expectChar(')');
        expectWord("print");
        expectChar('(');
        expectWord("string");
        expectChar('.');
        expectWord("format");
        expectChar('(');
        // The texts are compared after decoding, so a different spelling with escapes still
        // matches. The error points to the start of the guard.
        if (readTrailerText() != kMissingKeyFormat) failAt(start, "unknown guard format");
        expectChar(',');
        std::string name = readTrailerText();
        expectChar(')');
        expectLiteral("..");
        expectWord("tostring");
        expectChar('(');
        expectWord("key");
        expectChar(')');
        expectChar(')');
        expectWord("end");
        expectChar('}');
        expectChar(')');
        return name;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    std::string_view file_;
    int depth_ = 0;
    std::string scratch_;
};

// Appends to a string owned by the caller, which holds partial output if a write throws.
// writeTableModule keeps that string local, so no partial text gets out.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    // The outermost table is depth 1, the same count the reader uses, so the nesting written here
    // stays within what the reader accepts. Positional values are written without keys and rely on
    // forEach visiting them in rising order.
    void writeBlock(const Table& table, int depth) {
        if (depth > kMaxTableModuleDepth) throw TableModuleError("tables nested too deeply to write");
        // open_ holds just the tables on the current path, since each is removed when its block
        // ends. A table shared by two siblings is therefore written twice, while one found inside
        // itself would recurse forever and is refused.
        if (!open_.insert(&table).second) throw TableModuleError("a table that contains itself cannot be written");
        out_ += '{';
        const std::size_t length = table.length();
        table.forEach([&](const Key& key, const Value& value) {
            if (!writable(value)) return;
            if (key.isText()) {
                const std::string& text = key.text();
                // Keys are copied raw between single quotes, so a character that would end or
                // alter the quoted text cannot be allowed.
                if (text.find_first_of("'\\\n\r") != std::string::npos) {
                    throw TableModuleError("the key '" + printable(text) + "' cannot be written");
                }
                out_ += "\n\t\t['";
                out_ += text;
                out_ += "'] = ";
            } else if (!(key.number() >= 1 && key.number() <= static_cast<double>(length) &&
                         key.number() == std::floor(key.number()))) {
                throw TableModuleError("the number key " + platform::numberToText(key.number()) +
                                       " is outside the positional part and cannot be written");
            }
            writeValue(value, depth);
        });
        out_ += "\n\t};";
        open_.erase(&table);
    }

private:
    static bool writable(const Value& value) {
        switch (value.kind()) {
            case Kind::Boolean: case Kind::Number: case Kind::Text: case Kind::Table: return true;
            default: return false;
        }
    }

    // Keeps an error message about a key on one line.
    static std::string printable(std::string_view text) {
        std::string out;
        for (char c : text) {
            if (c == '\n') out += "\\n";
            else if (c == '\r') out += "\\r";
            else out += c;
        }
        return out;
    }

    void writeValue(const Value& value, int depth) {
        switch (value.kind()) {
            // Returns early because a block already ends in "};", whose semicolon is the
            // separator. A comma after it would be a second separator, which the reader refuses.
            case Kind::Table: writeBlock(*value.asTable(), depth + 1); return;
            case Kind::Text: writeText(value.asText()); break;
            case Kind::Boolean: out_ += value.asBool() ? "true" : "false"; break;
            case Kind::Number: {
                double n = value.asNumber();
                // Infinity and NaN have no spelling that the reader would take back.
                if (!std::isfinite(n)) throw TableModuleError("the number " + platform::numberToText(n) + " cannot be written");
                char buffer[32];
                // Keeps at most 14 significant digits, so 0.1 + 0.2 is written as 0.3. The longest
                // result, with sign, point and exponent, fits well within the buffer.
                int size = std::snprintf(buffer, sizeof buffer, "%.14g", n);
                out_.append(buffer, static_cast<std::size_t>(size));
                break;
            }
            default: return;
        }
        out_ += ',';
    }

    // run marks the first byte not yet copied, so plain stretches are appended whole and only
    // escaped bytes break them up. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text
    // intact.
    void writeText(std::string_view text) {
        out_ += '"';
        const char* run = text.data();
        const char* end = text.data() + text.size();
        for (const char* c = run; c != end; ++c) {
            unsigned char u = static_cast<unsigned char>(*c);
            if (u >= 0x20 && u != '"' && u != '\\' && u != 0x7f) continue;
            out_.append(run, c);
            run = c + 1;
            switch (u) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                // Written as a backslash and a real line break, which readText turns back into one
                // '\n'.
                case '\n': out_ += "\\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                default: {
                    // Three digits always, so that a digit after the escape is not taken into it.
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\%03u", static_cast<unsigned>(u));
                    out_ += buffer;
                }
            }
        }
        // Copies the stretch after the last escape, or the whole text when nothing needed one.
        out_.append(run, end);
        out_ += '"';
    }

    std::string& out_;
    std::unordered_set<const Table*> open_;
};

}  // namespace

TableModule readTableModule(std::string_view text, std::string_view fileName) {
    return Reader(text, fileName).read();
}

// On success the error text is not touched, and a null pointer means the caller wants no message.
// Running out of memory is also reported this way; other exceptions pass through.
std::optional<TableModule> tryReadTableModule(std::string_view text, std::string_view fileName,
                                              std::string* error) {
    try {
        return readTableModule(text, fileName);
    } catch (const TableModuleError& e) {
        if (error) *error = e.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = std::string(fileName) + ": out of memory";
    }
    return std::nullopt;
}

// Without a table name no guard is written. The name is checked before any output is built.
std::string writeTableModule(const Value& map, std::optional<std::string_view> tableName) {
    if (!map.isTable()) throw TableModuleError("only a table can be written as a table module");
    if (tableName && !isPlainIdentifier(*tableName)) {
        throw TableModuleError("the table name '" + std::string(*tableName) + "' is not a plain identifier");
    }
    std::string out;
    // A rough guess that saves regrowth; a larger table simply grows the string.
    out.reserve(256 + map.asTable()->size() * 64);
    out += "local t=";
    Writer(out).writeBlock(*map.asTable(), 1);
    if (tableName) {
        // The name goes between double quotes unescaped, which works because isPlainIdentifier
        // admits no quote or backslash.
        out += kTrailerHead;
        out += kMissingKeyFormat;
        out += kTrailerMiddle;
        out += *tableName;
        out += kTrailerTail;
    }
    out += "\nreturn t";
    return out;
}

// Accepts 1 to 64 ASCII letters, digits and underscores, not starting with a digit.
bool isPlainIdentifier(std::string_view name) {
    if (name.empty() || name.size() > 64 || isDigit(name.front())) return false;
    return std::all_of(name.begin(), name.end(), isWordChar);
}

// Builds the line that the written guard would print: the name replaces the first "%s" and the key
// is appended at the end. With a format of "x %s y ", table T and key k give "x T y k". The format
// must contain "%s".
std::string missingKeyLine(std::string_view tableName, std::string_view keyText) {
    std::string line(kMissingKeyFormat.substr(0, kMissingKeyFormat.find("%s")));
    line += tableName;
    line += kMissingKeyFormat.substr(kMissingKeyFormat.find("%s") + 2);
    line += keyText;
    return line;
}

}  // namespace qorble
