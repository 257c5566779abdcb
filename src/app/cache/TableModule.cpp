#include "app/cache/TableModule.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <deque>
#include <unordered_set>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr auto kBlanks = [] {
    std::array<bool, 256> blank{};
    for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) blank[c] = true;
    return blank;
}();
inline bool isBlank(char c) { return kBlanks[static_cast<unsigned char>(c)]; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Bytes that a quoted text cannot hold as they are.
constexpr auto kSpecialInText = [] {
    std::array<unsigned char, 256> special{};
    for (unsigned char c : {'\'', '"', '\\', '\n', '\r'}) special[c] = 1;
    return special;
}();

// The first byte at or after p that ends a plain run of text: the quote, a backslash or a line
// break (texts are most of a module's bytes, so they are scanned 16 bytes at a time).
inline const char* endOfPlainText(const char* p, const char* end, char quote) {
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8(quote);
    const __m128i backslashes = _mm_set1_epi8('\\');
    const __m128i feeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, quotes), _mm_cmpeq_epi8(chunk, backslashes)),
            _mm_or_si128(_mm_cmpeq_epi8(chunk, feeds), _mm_cmpeq_epi8(chunk, returns)));
        if (int mask = _mm_movemask_epi8(hits))
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p != end && *p != quote && *p != '\\' && *p != '\n' && *p != '\r') ++p;
    return p;
}

// The text that opens a field in the writer's layout, from the line break before its key to
// the blank after its '=': "\n\t\t['key'] = ". Rows of a table name the same fields in the
// same order, so a field is most often opened by the same text as in the row before; the text
// is padded with zeros to at least 16 bytes for the comparison.
struct FieldOpening {
    const void* key = nullptr;  // the builder's expectedKeyId() that the opening is made for
    std::uint32_t size = 0;     // 0: the key cannot stand plain in the text
    std::uint32_t readable = 0;  // bytes that the comparison reads
    std::uint32_t wanted = 0;    // below 16 bytes: the bits of the bytes compared
    std::string padded;
};

// Whether the `size` bytes at p are those of `opening`; the caller makes sure that `readable`
// bytes can be read at p.
inline bool opensWith(const char* p, const FieldOpening& opening) {
    const char* q = opening.padded.data();
    const std::uint32_t size = opening.size;
#if defined(__SSE2__)
    const auto load = [](const char* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    if (size < 16) {
        const auto same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(p), load(q))));
        return (same & opening.wanted) == opening.wanted;
    }
    if (size <= 32) {  // most keys: the first and the last 16 bytes, which overlap
        const __m128i first = _mm_cmpeq_epi8(load(p), load(q));
        const __m128i last = _mm_cmpeq_epi8(load(p + size - 16), load(q + size - 16));
        return _mm_movemask_epi8(_mm_and_si128(first, last)) == 0xFFFF;
    }
#endif
    return std::memcmp(p, q, size) == 0;
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define QORBLE_DIGITS_BY_EIGHT 1
// The decimal digits that open the eight bytes at p: how many (0 to 8) and their value.
struct DigitRun {
    unsigned count;
    std::uint64_t value;
};
constexpr std::uint64_t kDigitScales[] = {1,      10,      100,      1000,     10000,
                                          100000, 1000000, 10000000, 100000000};
inline DigitRun leadingDigits(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const std::uint64_t held = word ^ 0x3030303030303030ULL;  // digits become 0..9
    // The high bit of each byte that is not a digit (a carry out of such a byte can only mark
    // bytes after it, which are not looked at).
    const std::uint64_t others = ((held + 0x7676767676767676ULL) | held) & 0x8080808080808080ULL;
    const unsigned count = others ? static_cast<unsigned>(__builtin_ctzll(others)) / 8 : 8;
    if (count == 0) return {0, 0};
    // The digits to the top, zeros before them, then pairs, fours and eights combined.
    std::uint64_t v = held << (64 - 8 * count);
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
         (((v >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
        32;
    return {count, v};
}
#endif

// What a check of a module makes of a value: nothing (it only finds whether the text reads).
struct Unbuilt {};

// kBuild false: the same walk over the text, with the same verdict and the same error line,
// building nothing.
template <bool kBuild>
class Reader {
    using Out = std::conditional_t<kBuild, Value, Unbuilt>;

    template <class T>
    static Out made(T&& value) {
        if constexpr (kBuild)
            return Value(std::forward<T>(value));
        else
            return {};
    }

  public:
    Reader(std::string_view text, std::string_view file)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), file_(file) {}

    TableModule read() {
        static_assert(kBuild);
        TableModule module;
        module.table = readAll(module.guardName);
        return module;
    }

    std::optional<std::string> check() {
        std::optional<std::string> guardName;
        readAll(guardName);
        return guardName;
    }

  private:
    Out readAll(std::optional<std::string>& guardName) {
        expectWord("local");
        expectWord("t");
        expectChar('=');
        skipBlanks();
        if (p_ == end_ || *p_ != '{') fail("expected '{' to open the table");
        Out table = readBlock();
        skipBlanks();
        if (p_ != end_ && *p_ == ';') ++p_;
        skipBlanks();
        if (atWord("setmetatable")) guardName = readTrailer();
        expectWord("return");
        expectWord("t");
        skipBlanks();
        if (p_ != end_) fail("unexpected text after 'return t'");
        return table;
    }

    [[noreturn]] void fail(std::string_view reason) const { failAt(p_, reason); }
    [[noreturn, gnu::noinline, gnu::cold]] void failAt(const char* at,
                                                       std::string_view reason) const {
        std::size_t line = 1 + static_cast<std::size_t>(std::count(begin_, at, '\n'));
        std::string message(file_);
        message += " line ";
        message += std::to_string(line);
        message += ": ";
        message += reason;
        throw TableModuleError(message);
    }

    void skipBlanks() {
        const char* p = p_;
        // The writer's layout first: a line break and two tabs open every key part.
        if (end_ - p >= 3 && p[0] == '\n' && p[1] == '\t' && p[2] == '\t') p += 3;
        while (p != end_ && isBlank(*p)) ++p;
        p_ = p;
    }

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
        if (p_ == end_ || *p_ != c) failExpected(c);
        ++p_;
    }
    // "] =" after a key, as the writer spaces it or otherwise.
    void expectKeyEnd() {
        if (end_ - p_ >= 3 && p_[0] == ']' && p_[1] == ' ' && p_[2] == '=') {
            p_ += 3;
            return;
        }
        expectChar(']');
        expectChar('=');
    }

    [[noreturn, gnu::noinline, gnu::cold]] void failExpected(char c) const {
        fail(std::string("expected '") + c + "'");
    }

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
        const char quote = *p_;
        const char* start = ++p_;
        p_ = endOfPlainText(p_, end_, quote);
        if (p_ != end_ && *p_ == quote)
            return std::string_view(start, static_cast<std::size_t>(p_++ - start));
        scratch_.assign(start, p_);
        while (true) {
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
                case 'n':
                    scratch_.push_back('\n');
                    break;
                case 't':
                    scratch_.push_back('\t');
                    break;
                case 'r':
                    scratch_.push_back('\r');
                    break;
                case '"':
                case '\'':
                case '\\':
                    scratch_.push_back(c);
                    break;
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
                    int byte = c - '0';
                    for (int i = 0; i < 2 && p_ != end_ && isDigit(*p_); ++i)
                        byte = byte * 10 + (*p_++ - '0');
                    if (byte > 255) failAt(escape, "decimal escape above 255");
                    scratch_.push_back(static_cast<char>(byte));
                }
            }
        }
    }

    // Decimal reals of at most 15 significant digits and a small power of ten convert exactly
    // with one multiplication or division (both operands are exact doubles).
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static bool fastReal(const char* p, const char* end, double& out) {
        const auto& kPowers = kPowersOfTen;
        std::uint64_t mantissa = 0;
        int digits = 0;
        int exponent = 0;
        for (; p != end && isDigit(*p); ++p) {
            if (mantissa == 0 && *p == '0') continue;
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        }
        if (p != end && *p == '.') {
            for (++p; p != end && isDigit(*p); ++p) {
                --exponent;
                if (mantissa == 0 && *p == '0') continue;
                if (++digits > 15) return false;
                mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
            }
        }
        if (p != end) {  // an exponent
            ++p;
            bool negative = false;
            if (*p == '+' || *p == '-') negative = *p++ == '-';
            int e = 0;
            for (; p != end; ++p) {
                if (e > 1000) return false;
                e = e * 10 + (*p - '0');
            }
            exponent += negative ? -e : e;
        }
        if (exponent < -22 || exponent > 22) return mantissa == 0 ? (out = 0, true) : false;
        double m = static_cast<double>(mantissa);
        out = exponent < 0 ? m / kPowers[-exponent] : m * kPowers[exponent];
        return true;
    }

    // The decimal digits from p on, added to `value` (which wraps past 19 digits: the callers
    // count them); the first byte after them.
    static const char* addDigits(const char* p, const char* end, std::uint64_t& value) {
#if defined(QORBLE_DIGITS_BY_EIGHT)
        // Eight bytes at a time: numbers are most of a module's values.
        while (end - p >= 8) {
            const DigitRun run = leadingDigits(p);
            value = value * kDigitScales[run.count] + run.value;
            p += run.count;
            if (run.count < 8) return p;
        }
#endif
        for (unsigned digit;
             p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) {
            value = value * 10 + digit;
        }
        return p;
    }

    double readNumber() {
        const char* p = p_;
        const char* const end = end_;
        const char* start = p;
        bool negative = false;
        if (*p == '-' || *p == '+') negative = *p++ == '-';
        const char* digits = p;
        // The digits of the whole part and of the fraction, as one integer.
        std::uint64_t mantissa = 0;
        p = addDigits(p, end, mantissa);
        const std::size_t intDigits = static_cast<std::size_t>(p - digits);
        std::size_t fractionDigits = 0;
        bool exponent = false;
        if (p != end && *p == '.') {
            const char* fraction = ++p;
            p = addDigits(p, end, mantissa);
            fractionDigits = static_cast<std::size_t>(p - fraction);
            if (intDigits == 0 && fractionDigits == 0) failAt(start, "malformed number");
        } else if (intDigits == 0) {
            failAt(start, "malformed number");
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            exponent = true;
            ++p;
            if (p != end && (*p == '+' || *p == '-')) ++p;
            const char* power = p;
            while (p != end && isDigit(*p)) ++p;
            if (p == power) failAt(start, "malformed number");
        }
        if (p != end && (isWordChar(*p) || *p == '.')) failAt(start, "malformed number");
        p_ = p;
        double value;
        // Up to 19 digits the integer is exact; up to 2^53 it is an exact double, and so are
        // the powers of ten up to 1e22: one division then rounds to the nearest double, as
        // from_chars does.
        if (!exponent && intDigits + fractionDigits <= 19 && mantissa <= (std::uint64_t{1} << 53)) {
            value = static_cast<double>(mantissa);
            if (fractionDigits != 0) value /= kPowersOfTen[fractionDigits];
        } else if (!fastReal(digits, p, value)) {
            auto [stop, error] = std::from_chars(digits, p, value);
            if (error != std::errc() || stop != p || !std::isfinite(value))
                failAt(start, "number out of range");
        }
        return negative ? -value : value;
    }

    Out readValue() {
        skipBlanks();
        if (p_ == end_) fail("expected a value");
        char c = *p_;
        if (c == '{') return readBlock();
        if (c == '"' || c == '\'') return made(readText());
        if (isDigit(c) || c == '-' || c == '+' || c == '.') return made(readNumber());
        if (atWord("true")) {
            p_ += 4;
            return made(true);
        }
        if (atWord("false")) {
            p_ += 5;
            return made(false);
        }
        fail("expected a value");
    }

    // A key part's quoted text when it is exactly the expected key, as it stands in the rows
    // before: then the text needs neither decoding nor a lookup.
    bool atExpectedKey(std::string_view expected) {
        const char quote = *p_;
        const std::size_t n = expected.size();
        if (static_cast<std::size_t>(end_ - p_) < n + 2 || p_[n + 1] != quote ||
            std::memcmp(p_ + 1, expected.data(), n) != 0) {
            return false;
        }
        // A key holding a quote, a backslash or a line break stands escaped in the text. The
        // keys that this read has interned stay where they are until it ends, so a key found
        // plain once is remembered by the address of its text.
        const char*& known = plainKeys_[(reinterpret_cast<std::uintptr_t>(expected.data()) >> 4) %
                                        plainKeys_.size()];
        if (known != expected.data()) {
            unsigned special = 0;
            for (char c : expected) special |= kSpecialInText[static_cast<unsigned char>(c)];
            if (special) return false;
            known = expected.data();
        }
        p_ += n + 2;
        return true;
    }

    // The opening of the field that the builder expects next, when the text at p_ starts with
    // it; then p_ stands on the value.
    bool atExpectedOpening(std::vector<FieldOpening>& openings, std::size_t at,
                           const platform::RecordBuilder& builder, const void* expectedId) {
        if (openings.size() <= at) openings.resize(at + 1);
        FieldOpening& opening = openings[at];
        if (opening.key != expectedId) {
            const std::string_view expected = *builder.expectedKey();
            opening.key = expectedId;
            unsigned special = 0;
            for (char c : expected) special |= kSpecialInText[static_cast<unsigned char>(c)];
            opening.padded = "\n\t\t['";
            opening.padded += expected;
            opening.padded += "'] = ";
            opening.size = special ? 0 : static_cast<std::uint32_t>(opening.padded.size());
            if (opening.padded.size() < 16) opening.padded.resize(16, '\0');
            opening.readable = std::max<std::uint32_t>(opening.size, 16);
            opening.wanted = opening.size < 16 ? (1u << opening.size) - 1 : 0xFFFFu;
        }
        if (opening.size == 0 || static_cast<std::size_t>(end_ - p_) < opening.readable ||
            !opensWith(p_, opening)) {
            return false;
        }
        p_ += opening.size;
        return true;
    }

    // A field's value right after its opening: texts and numbers at once, the rest as
    // readValue() takes it.
    Value readFieldValue() {
        if (p_ != end_) {
            const char c = *p_;
            if (c == '"' || c == '\'') return Value(readText());
            if (isDigit(c)) {
                double plain;
                if (readPlainNumber(plain)) return Value(plain);
                return Value(readNumber());
            }
            if (c == '-') return Value(readNumber());
        }
        return readValue();
    }

#if defined(QORBLE_DIGITS_BY_EIGHT)
    // Up to two runs of eight digits at p, added to `mantissa` and counted in `digits`, p moved
    // past them; false when there are more. Inline: it runs twice for most reals.
    [[gnu::always_inline]] static bool addDigitRuns(const char*& p, std::uint64_t& mantissa,
                                                    unsigned& digits) {
        DigitRun run = leadingDigits(p);
        digits = run.count;
        mantissa = mantissa * kDigitScales[run.count] + run.value;
        p += run.count;
        if (run.count < 8) return true;
        run = leadingDigits(p);
        digits += run.count;
        mantissa = mantissa * kDigitScales[run.count] + run.value;
        p += run.count;
        return run.count < 8;
    }
#endif

    // The common numbers at once: up to 16 digits, maybe a '.' and up to 16 more, then a ',',
    // read exactly as readNumber() reads them (to the same double); false, and nothing read,
    // for any other form.
    bool readPlainNumber(double& out) {
#if defined(QORBLE_DIGITS_BY_EIGHT)
        if (end_ - p_ < 40) return false;  // room for four runs of eight, and the '.'
        const char* p = p_;
        std::uint64_t mantissa = 0;
        unsigned whole = 0, fraction = 0;
        if (!addDigitRuns(p, mantissa, whole) || whole == 0) return false;
        if (*p == '.') {
            ++p;
            if (!addDigitRuns(p, mantissa, fraction)) return false;
        }
        if (*p != ',' || whole + fraction > 19 || mantissa > (std::uint64_t{1} << 53)) return false;
        out = static_cast<double>(mantissa);
        if (fraction != 0) out /= kPowersOfTen[fraction];
        p_ = p;
        return true;
#else
        (void)out;
        return false;
#endif
    }

    // The ',' or ';' after a field, or the '}' that closes the block (left for the caller).
    void endField() {
        if (p_ != end_ && *p_ == ',') {  // the writer's layout
            ++p_;
            return;
        }
        skipBlanks();
        if (p_ != end_ && (*p_ == ',' || *p_ == ';')) {
            ++p_;
        } else if (p_ == end_ || *p_ != '}') {
            fail("expected ',' or '}'");
        }
    }

    // Blanks, then the '}' that closes the block opened at `open` (true, and taken) or what
    // comes next in it (false).
    bool closesBlock(const char* open) {
        skipBlanks();
        if (p_ == end_) failAt(open, "unclosed '{'");
        if (*p_ != '}') return false;
        ++p_;
        return true;
    }

    // A key part's '[' at p_: then p_ stands on the quote that opens the key.
    bool atKey() {
        if (*p_ != '[') return false;
        ++p_;
        skipBlanks();
        if (p_ == end_ || (*p_ != '\'' && *p_ != '"')) fail("expected a quoted key");
        return true;
    }

    // A key's text and the "] =" after it. A key with escapes is decoded into `escaped`
    // (rare), where the value read after it cannot overwrite it.
    std::string_view readKey(std::string& escaped) {
        std::string_view key = readText();
        if (key.data() == scratch_.data()) key = escaped = scratch_;
        expectKeyEnd();
        return key;
    }

    Out readBlock() {
        const char* open = p_++;
        if (++depth_ > kMaxTableModuleDepth) failAt(open, "tables nested too deeply");
        if constexpr (!kBuild) {
            checkBlock(open);
            --depth_;
            return {};
        } else {
            // The outermost block is keyed by row ids, each its own; the blocks inside it are
            // built one builder per depth, so that the rows share their key lists.
            Value block = depth_ == 1 ? readOuterBlock(open) : readRecord(open);
            --depth_;
            return block;
        }
    }

    // A block's fields as the generic part of readRecord() takes them: its shortcut for the
    // field the builder expects reads the same text to the same end, and so does the one here
    // for a field opened in the writer's layout ("\n\t\t['key'] = ", the key plain).
    void checkBlock(const char* open) {
        static constexpr std::string_view kOpening = "\n\t\t['";
        static constexpr std::string_view kKeyEnd = "'] = ";
        while (true) {
            if (static_cast<std::size_t>(end_ - p_) > kOpening.size() &&
                std::memcmp(p_, kOpening.data(), kOpening.size()) == 0) {
                const char* keyEnd = endOfPlainText(p_ + kOpening.size(), end_, '\'');
                if (static_cast<std::size_t>(end_ - keyEnd) >= kKeyEnd.size() &&
                    std::memcmp(keyEnd, kKeyEnd.data(), kKeyEnd.size()) == 0) {
                    p_ = keyEnd + kKeyEnd.size();
                    double plain;
                    if (p_ == end_ || !isDigit(*p_) || !readPlainNumber(plain)) readValue();
                    endField();
                    continue;
                }
            }
            if (closesBlock(open)) break;
            if (atKey()) {
                std::string escaped;
                readKey(escaped);
            }
            readValue();
            endField();
        }
    }

    Value readOuterBlock(const char* open) {
        TablePtr outer = platform::makeTable();
        while (!closesBlock(open)) {
            if (atKey()) {
                std::string escaped;
                const std::string_view key = readKey(escaped);
                outer->set(Key(std::string(key)), readValue());
            } else {
                outer->push(readValue());
            }
            endField();
        }
        return Value(std::move(outer));
    }

    Value readRecord(const char* open) {
        const auto depthIndex = static_cast<std::size_t>(depth_ - 1);
        // Both grow at their ends only, so the places of this depth stay where they are while
        // the blocks inside this one are read.
        if (builders_.size() <= depthIndex) builders_.resize(depthIndex + 1);
        if (openings_.size() <= depthIndex) openings_.resize(depthIndex + 1);
        platform::RecordBuilder& builder = builders_[depthIndex];
        std::vector<FieldOpening>& openings = openings_[depthIndex];
        std::size_t fields = 0;  // added to the builder so far
        while (true) {
            if (const void* expected = builder.expectedKeyId();
                expected && atExpectedOpening(openings, fields, builder, expected)) {
                builder.addExpected(readFieldValue());
                ++fields;
                endField();
                continue;
            }
            if (closesBlock(open)) break;
            if (atKey()) {
                std::optional<std::string_view> expected = builder.expectedKey();
                if (expected && atExpectedKey(*expected)) {
                    expectKeyEnd();
                    builder.addExpected(readValue());
                } else {
                    std::string escaped;
                    const std::string_view key = readKey(escaped);
                    builder.add(key, readValue());
                }
                ++fields;
            } else {
                builder.push(readValue());
            }
            endField();
        }
        return Value(builder.build());
    }

    std::string readTrailerText() {
        skipBlanks();
        if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) fail("expected a quoted text");
        return std::string(readText());
    }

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
    std::deque<platform::RecordBuilder> builders_;
    std::deque<std::vector<FieldOpening>> openings_;  // per depth, per place in a row
    std::array<const char*, 251> plainKeys_{};
};

class Writer {
  public:
    explicit Writer(std::string& out) : out_(out) {}

    void writeBlock(const Table& table, int depth) {
        if (depth > kMaxTableModuleDepth)
            throw TableModuleError("tables nested too deeply to write");
        if (!open_.insert(&table).second)
            throw TableModuleError("a table that contains itself cannot be written");
        out_ += '{';
        const std::size_t length = table.length();
        table.forEach([&](const Key& key, const Value& value) {
            if (!writable(value)) return;
            if (key.isText()) {
                const std::string& text = key.text();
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
            case Kind::Boolean:
            case Kind::Number:
            case Kind::Text:
            case Kind::Table:
                return true;
            default:
                return false;
        }
    }

    static std::string printable(std::string_view text) {
        std::string out;
        for (char c : text) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else
                out += c;
        }
        return out;
    }

    void writeValue(const Value& value, int depth) {
        switch (value.kind()) {
            case Kind::Table:
                writeBlock(*value.asTable(), depth + 1);
                return;
            case Kind::Text:
                writeText(value.asText());
                break;
            case Kind::Boolean:
                out_ += value.asBool() ? "true" : "false";
                break;
            case Kind::Number: {
                double n = value.asNumber();
                if (!std::isfinite(n))
                    throw TableModuleError("the number " + platform::numberToText(n) +
                                           " cannot be written");
                char buffer[32];
                int size = std::snprintf(buffer, sizeof buffer, "%.14g", n);
                out_.append(buffer, static_cast<std::size_t>(size));
                break;
            }
            default:
                return;
        }
        out_ += ',';
    }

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
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\n':
                    out_ += "\\\n";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                default: {
                    // Three digits always, so that a digit after the escape is not taken into it.
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\%03u", static_cast<unsigned>(u));
                    out_ += buffer;
                }
            }
        }
        out_.append(run, end);
        out_ += '"';
    }

    std::string& out_;
    std::unordered_set<const Table*> open_;
};

}  // namespace

TableModule readTableModule(std::string_view text, std::string_view fileName) {
    // A module's values are made together and dropped together.
    platform::BulkAllocation bulk;
    return Reader<true>(text, fileName).read();
}

namespace {

// What `read` returns; nothing (and the reason in `error` when given) instead of throwing.
template <class Read>
auto untilFailure(Read read, std::string_view fileName, std::string* error)
    -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const TableModuleError& e) {
        if (error) *error = e.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = std::string(fileName) + ": out of memory";
    }
    return std::nullopt;
}

}  // namespace

std::optional<TableModule> tryReadTableModule(std::string_view text, std::string_view fileName,
                                              std::string* error) {
    return untilFailure([&] { return readTableModule(text, fileName); }, fileName, error);
}

std::optional<TableModuleCheck> tryCheckTableModule(std::string_view text,
                                                    std::string_view fileName,
                                                    std::string* error) {
    return untilFailure([&] { return TableModuleCheck{Reader<false>(text, fileName).check()}; },
                        fileName, error);
}

std::string writeTableModule(const Value& map, std::optional<std::string_view> tableName) {
    if (!map.isTable()) throw TableModuleError("only a table can be written as a table module");
    if (tableName && !isPlainIdentifier(*tableName)) {
        throw TableModuleError("the table name '" + std::string(*tableName) +
                               "' is not a plain identifier");
    }
    std::string out;
    out.reserve(256 + map.asTable()->size() * 64);
    out += "local t=";
    Writer(out).writeBlock(*map.asTable(), 1);
    if (tableName) {
        out += kTrailerHead;
        out += kMissingKeyFormat;
        out += kTrailerMiddle;
        out += *tableName;
        out += kTrailerTail;
    }
    out += "\nreturn t";
    return out;
}

bool isPlainIdentifier(std::string_view name) {
    if (name.empty() || name.size() > 64 || isDigit(name.front())) return false;
    return std::all_of(name.begin(), name.end(), isWordChar);
}

std::string missingKeyLine(std::string_view tableName, std::string_view keyText) {
    std::string line(kMissingKeyFormat.substr(0, kMissingKeyFormat.find("%s")));
    line += tableName;
    line += kMissingKeyFormat.substr(kMissingKeyFormat.find("%s") + 2);
    line += keyText;
    return line;
}

}  // namespace qorble
