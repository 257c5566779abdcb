/*
 * Turns ids, numbers and outside text into display strings. A message id is looked up in
 * TextConst, its marked values are bounded and escaped, and formatPrintf then walks the format,
 * reading one conversion at a time and filling it with a value brought to the type its letter
 * needs. conversionLetters uses the same reader, so both agree on what a conversion is. Word texts
 * with "&1" marks, character splitting and the short number forms stand apart from that path. No
 * state is kept between calls.
 */
#include "app/common/FunctionsText.h"

#include <fmt/printf.h>

#include <cmath>

#include "app/common/XmlParse.h"
#include "app/const/TextConst.h"
#include "platform/Utf8.h"

namespace qorble::functions {

namespace {

using platform::Value;

// The space is a flag, as in C, so "100% done" contains the conversion "% d"; a literal percent
// sign before such text has to be written "%%".
constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kConversions = "diucoxXeEfFgGs";
constexpr std::size_t kMaxFlags = 5;
// Integers beyond this are not exact in a double and would overflow a 64-bit cast.
constexpr double kIntegerLimit = 9223372036854775807.0;

struct Conversion {
    std::string spec;        // "%" flags width precision, without the letter
    std::size_t length = 0;  // of the whole conversion in the format
    int width = 0;
    int precision = -1;
    bool leftAlign = false;
    char letter = 0;
};

// The conversion starting at format[at] == '%', or nothing when it is not a valid one.
std::optional<Conversion> readConversion(std::string_view format, std::size_t at) {
    Conversion c;
    std::size_t p = at + 1;
    std::size_t flags = 0;
    while (p < format.size() && kFlags.find(format[p]) != std::string_view::npos) {
        if (++flags > kMaxFlags) return std::nullopt;
        if (format[p] == '-') c.leftAlign = true;
        ++p;
    }
    // Reads at most three digits and returns how many it took, so a third digit is enough to
    // reject "%123d" and the int cannot overflow. It sets 0 when there are none: "%.s" therefore
    // means precision 0, while a conversion without a dot keeps -1.
    auto digits = [&](int& out) {
        std::size_t start = p;
        out = 0;
        while (p < format.size() && format[p] >= '0' && format[p] <= '9' && p - start < 3)
            out = out * 10 + (format[p++] - '0');
        return p - start;
    };
    if (digits(c.width) > 2) return std::nullopt;
    if (p < format.size() && format[p] == '.') {
        ++p;
        if (digits(c.precision) > 2) return std::nullopt;
    }
    if (p >= format.size() || kConversions.find(format[p]) == std::string_view::npos)
        return std::nullopt;
    c.letter = format[p];
    c.spec = std::string(format.substr(at, p - at));
    c.length = p + 1 - at;
    return c;
}

// Cuts a text to at most `bytes` bytes without splitting a UTF-8 character.
std::string_view cutAtCharacter(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte dropped. While it is a continuation byte the cut lies inside a
    // character, so it moves back to the lead byte: "万" (three bytes) cut at 2 gives an empty
    // text.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Width counts bytes, not characters: "万" in a width of 4 gets one space. A longer text is left
// whole.
std::string padded(std::string_view text, const Conversion& c) {
    std::string out(text);
    if (static_cast<int>(out.size()) < c.width) {
        std::string pad(static_cast<std::size_t>(c.width) - out.size(), ' ');
        out = c.leftAlign ? out + pad : pad + out;
    }
    return out;
}

std::string asText(const Value& value, const Conversion& c) {
    std::string text = value.toText();
    if (c.precision >= 0)
        text = std::string(cutAtCharacter(text, static_cast<std::size_t>(c.precision)));
    return padded(text, c);
}

// The value decides what may reach fmt: each branch casts to the type its letter expects, and
// whatever does not fit goes out as padded text, so a bad value never throws to the caller.
std::string fill(const Conversion& c, const Value& value) {
    if (c.letter == 's') return asText(value, c);
    auto number = value.toNumber();
    if (!number) return padded(value.toText(), c);
    double n = *number;
    try {
        switch (c.letter) {
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G':
                return fmt::sprintf(c.spec + c.letter, n);
            default:
                break;
        }
        // As a double the limit rounds up to 2^63, one more than a long long holds, hence >= and
        // not >. NaN and infinities stop here too, before the cast.
        if (!std::isfinite(n) || std::fabs(n) >= kIntegerLimit)
            return padded(platform::numberToText(n), c);
        auto integer = static_cast<long long>(std::trunc(n));
        switch (c.letter) {
            case 'd':
            case 'i':
                return fmt::sprintf(c.spec + 'd', integer);
            case 'c':
                // Zero is refused so that no NUL byte enters the text. The rest becomes one raw
                // byte, so values above 127 are not UTF-8 characters by themselves.
                if (integer < 1 || integer > 255) return padded(platform::numberToText(n), c);
                return padded(std::string(1, static_cast<char>(integer)), c);
            default:  // u o x X
                // A negative number wraps modulo 2^64: -1 under %u gives 18446744073709551615.
                return fmt::sprintf(c.spec + c.letter, static_cast<unsigned long long>(integer));
        }
    } catch (const fmt::format_error&) {
        return padded(value.toText(), c);
    }
}

std::string idText(const Value& id) { return id.isText() ? id.asText() : id.toText(); }

// Floors before dividing back by 10, so the shown amount never exceeds the real one: 19999 with
// unit 10000 gives 19, then 1.9.
std::string tenths(double n, double unit, const char* word) {
    return platform::numberToText(std::floor(n * 10 / unit) / 10) + word;
}

// Rounds to nearest and keeps a zero decimal, unlike tenths: 19999 with unit 10000 gives "2.0".
std::string oneDecimal(double n, double unit, const char* word) {
    return fmt::format("{:.1f}", n / unit) + word;
}

double numberOrZero(const Value& value) { return value.toNumber().value_or(0); }

}  // namespace

// Filled values go straight to the output and the scan goes on in the format, so a "%" inside a
// value is never read as a conversion.
std::string formatPrintf(std::string_view format, const platform::Args& values) {
    std::string out;
    out.reserve(format.size());
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, percent - i));
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            i = percent + 2;
            continue;
        }
        auto conversion = readConversion(format, percent);
        // Only the "%" is copied and the scan resumes right after it, so the characters that
        // follow are still searched for conversions. A "%" at the very end also lands here.
        if (!conversion) {
            out += '%';
            i = percent + 1;
            continue;
        }
        if (next < values.size())
            out += fill(*conversion, values[next++]);
        else
            out.append(format.substr(percent, conversion->length));
        i = percent + conversion->length;
    }
    return out;
}

std::optional<std::string> conversionLetters(std::string_view format) {
    std::string letters;
    std::size_t i = 0;
    while ((i = format.find('%', i)) != std::string_view::npos) {
        if (i + 1 < format.size() && format[i + 1] == '%') {
            i += 2;
            continue;
        }
        auto conversion = readConversion(format, i);
        if (!conversion) return std::nullopt;
        letters += conversion->letter;
        i += conversion->length;
    }
    return letters;
}

std::string getString(const Value& id, const platform::Args& values) {
    std::string key = idText(id);
    const TextConst::Entry* entry = TextConst::findEntry(key);
    if (!entry) return key;
    // Copied because escaping replaces values in place. The k-th letter of the entry's values
    // describes the k-th value, and only text is escaped; numbers pass unchanged.
    platform::Args filled = values;
    for (std::size_t k = 0; k < entry->values.size() && k < filled.size(); ++k)
        if (entry->values[k] == 'o' && filled[k].isText())
            filled[k] = outsideMarkup(filled[k].asText());
    return formatPrintf(entry->text, filled);
}

std::string boundOutsideText(std::string_view text, std::size_t maxChars) {
    // Bytes bound characters from above: a text of few bytes is never cut.
    if (text.size() <= maxChars) return std::string(text);
    std::size_t offset = 0, count = 0;
    while (offset < text.size() && count < maxChars) {
        offset += platform::decodeUtf8(text.substr(offset)).length;
        ++count;
    }
    // Many bytes may still be few characters: 20 three-byte characters are 60 bytes, pass the
    // early test for a limit of 32, and come back here whole, without the ellipsis.
    if (offset >= text.size()) return std::string(text);
    std::string out(text.substr(0, offset));
    out += kOutsideTextCut;
    return out;
}

// Cut first, escape second: the other order could split an escape sequence and would count its
// characters against the limit.
std::string outsideMarkup(std::string_view text, std::size_t maxChars) {
    return XmlParse::escapeText(boundOutsideText(text, maxChars));
}

std::string getRawString(const Value& id) {
    std::string key = idText(id);
    auto text = TextConst::lookup(key);
    return text ? std::string(*text) : key;
}

std::string fillWordContent(std::string_view content, const platform::Args& values) {
    platform::Args list = values;
    if (!values.empty() && values.front().isTable()) list = values.front().asTable()->array();
    // A nil ends the usable values even when others follow it, so their marks stay as written.
    std::size_t count = 0;
    while (count < list.size() && !list[count].isNil()) ++count;
    std::string out;
    out.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        char next = i + 1 < content.size() ? content[i + 1] : '\0';
        // One digit is read: "&10" is the first value followed by "0", and "&3" with two values
        // stays "&3".
        if (content[i] == '&' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '0') <= count) {
            out += list[static_cast<std::size_t>(next - '1')].toText();
            ++i;
        } else {
            out += content[i];
        }
    }
    return out;
}

std::optional<std::string> getChineseNum(const Value& digit) {
    static constexpr const char* kDigits[] = {"零", "一", "二", "三", "四",
                                              "五", "六", "七", "八", "九"};
    if (!digit.isNumber()) return std::nullopt;
    double d = digit.asNumber();
    // The last test rejects fractions and also NaN, which passes both range tests but is unequal
    // to itself.
    if (d < 0 || d > 9 || d != std::floor(d)) return std::nullopt;
    return kDigits[static_cast<int>(d)];
}

TextList getTextList(std::string_view text) {
    TextList result;
    result.length = text.size();
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t width = 1;
        if (lead >= 192 && lead <= 223)
            width = 2;
        else if (lead >= 224 && lead <= 239)
            width = 3;
        else if (lead >= 240 && lead <= 247)
            width = 4;
        // substr stops at the end of the text, so a truncated last character is kept as the bytes
        // there are. A stray continuation byte becomes an entry of its own.
        result.chars.emplace_back(text.substr(i, width));
        i += width;
    }
    return result;
}

std::string getFightAbility(const Value& number) {
    double n = numberOrZero(number);
    if (n < 10000) return platform::numberToText(n);
    if (n < 100000000) return tenths(n, 10000, "万");
    return tenths(n, 100000000, "亿");
}

std::string getFormatStr1(const Value& number) {
    double n = numberOrZero(number);
    if (n < 1000000) return platform::numberToText(n);
    if (n < 100000000) return oneDecimal(n, 10000, "万");
    return oneDecimal(n, 100000000, "亿");
}

std::string getFormatStr2(const Value& number) {
    double n = numberOrZero(number);
    if (n < 10000) return platform::numberToText(n);
    return oneDecimal(n, 10000, "万");
}

std::optional<std::vector<int>> getNumList(const Value& number) {
    if (!number.isNumber() || !std::isfinite(number.asNumber())) return std::nullopt;
    std::vector<int> digits;
    double n = std::floor(number.asNumber());
    while (n >= 1) {
        digits.push_back(static_cast<int>(std::fmod(n, 10)));
        n = std::floor(n / 10);
    }
    return digits;
}

}  // namespace qorble::functions
