#include "app/utils/ToString.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace qorble {

using platform::Key;
using platform::Kind;
using platform::Table;
using platform::TablePtr;
using platform::Value;

std::string digitsText(double number) {
    // Whole numbers up to 2^53 are exact in a double: print every digit.
    constexpr double kExact = 9007199254740992.0;
    if (number == std::trunc(number) && std::fabs(number) <= kExact)
        return std::to_string(static_cast<long long>(number));
    return platform::numberToText(number);
}

std::optional<std::string> idText(const platform::Value& value) {
    if (value.isNumber()) return digitsText(value.asNumber());
    if (value.isText()) return std::string(value.textView());
    return std::nullopt;
}

namespace {

bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char lowerOf(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// True when one of the name's words, compared without case, is `word`.
bool hasWord(std::string_view name, std::string_view word) {
    auto startsWord = [&](std::size_t i) {
        if (i == 0) return true;
        const char before = name[i - 1], c = name[i];
        if (!isAlnum(before)) return true;
        if (std::isdigit(static_cast<unsigned char>(before)) !=
            std::isdigit(static_cast<unsigned char>(c)))
            return true;
        return std::islower(static_cast<unsigned char>(before)) &&
               std::isupper(static_cast<unsigned char>(c));
    };
    for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
        if (!startsWord(i)) continue;
        std::size_t j = 0;
        while (j < word.size() && lowerOf(name[i + j]) == word[j]) ++j;
        const std::size_t end = i + j;
        if (j == word.size() && (end == name.size() || !isAlnum(name[end]) || startsWord(end)))
            return true;
    }
    return false;
}

bool isNameChar(char c) { return isAlnum(c) || c == '_' || c == '-' || c == '.' || c == '%'; }
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowerOf(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "tok%65n" names "token".
std::string percentDecoded(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size()) {
            const int high = hexValue(name[i + 1]), low = hexValue(name[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += name[i];
    }
    return out;
}

// A pair's value after "=" runs to the next separator of a query, a cookie or the text.
bool endsPairValue(char c) {
    return c == '&' || c == '#' || c == '"' || c == '\'' || c == ';' || isSpace(c);
}

// A JSON value that is not a text runs to the next separator of JSON.
bool endsJsonValue(char c) { return c == ',' || c == '}' || c == ']' || isSpace(c); }

// Where a text value that starts at `begin` ends: at its closing quote, a plain one, or one
// escaped by a backslash when the JSON sits inside a JSON text.
std::size_t quotedEnd(std::string_view text, std::size_t begin, bool escaped) {
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (escaped) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') return i;
        } else if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i;
        }
    }
    return text.size();
}

// Where a run that may be the password of user-info ends: at "@", a slash, a blank or the end.
std::size_t userInfoStop(std::string_view text, std::size_t begin) {
    std::size_t i = begin;
    while (i < text.size() && text[i] != '@' && text[i] != '/' && !isSpace(text[i])) ++i;
    return i;
}

// After "name:" that names no secret: the end of the password of user-info ("user:S3CR3T@host"),
// a run without blanks, slashes or "@" that "@" and a host follow; npos for anything else.
std::size_t userInfoPasswordEnd(std::string_view text, std::size_t begin) {
    const std::size_t i = userInfoStop(text, begin);
    if (i == begin || i + 1 >= text.size() || text[i] != '@' || !isAlnum(text[i + 1]))
        return std::string_view::npos;
    return i;
}

}  // namespace

bool isSecretName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerOf);
    for (const char* word : {"password", "passwd", "pwd", "psw", "token", "session", "secret",
                             "ticket", "authkey", "signature", "authoriz", "cookie", "credential",
                             "privatekey", "apikey"})
        if (lower.find(word) != std::string::npos) return true;
    for (const char* word : {"sign", "sig", "pass", "key", "auth", "sid"})
        if (hasWord(name, word)) return true;
    return false;
}

bool isSecretKey(const Key& key) { return key.isText() && isSecretName(key.text()); }

std::string hideSecretsInText(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    auto hide = [&](std::size_t begin, std::size_t end) {
        out.append(text.substr(copied, begin - copied));
        out.append(kSecretPlaceholder);
        copied = end;
    };
    auto skipBlanks = [&](std::size_t p) {
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
        return p;
    };
    const std::size_t n = text.size();
    // Where a look for user-info that failed stopped: a later look that starts before it
    // fails there too ("a:b:c:..." stays linear).
    std::size_t noUserInfoBefore = 0;
    std::size_t i = 0;
    while (i < n) {
        if (!isNameChar(text[i]) || (i > 0 && isNameChar(text[i - 1]))) {
            ++i;
            continue;
        }
        // A name: of a query or cookie pair, a header, a JSON member (quoted, the quotes
        // escaped when the JSON sits inside a JSON text), or user-info.
        const std::size_t start = i;
        std::size_t nameEnd = i;
        while (nameEnd < n && isNameChar(text[nameEnd])) ++nameEnd;
        const std::string_view name = text.substr(start, nameEnd - start);
        i = nameEnd;
        std::size_t p = nameEnd;
        bool quoted = false;
        if (start > 0 && text[start - 1] == '"') {
            const bool escaped = start > 1 && text[start - 2] == '\\';
            if (escaped && p + 1 < n && text[p] == '\\' && text[p + 1] == '"') {
                quoted = true;
                p += 2;
            } else if (!escaped && p < n && text[p] == '"') {
                quoted = true;
                p += 1;
            }
        }
        p = skipBlanks(p);
        if (p >= n || (text[p] != '=' && text[p] != ':')) continue;
        const char separator = text[p++];
        if (!isSecretName(percentDecoded(name))) {
            if (separator != ':' || quoted || p < noUserInfoBefore) continue;
            const std::size_t end = userInfoPasswordEnd(text, p);
            if (end != std::string_view::npos) {
                hide(p, end);
                i = end;
            } else {
                noUserInfoBefore = userInfoStop(text, p);
            }
            continue;
        }
        p = skipBlanks(p);
        std::size_t begin = p, end = p;
        if (p + 1 < n && text[p] == '\\' && text[p + 1] == '"') {
            begin = p + 2;
            end = quotedEnd(text, begin, true);
        } else if (p < n && text[p] == '"') {
            begin = p + 1;
            end = quotedEnd(text, begin, false);
        } else if (separator == '=') {
            while (end < n && !endsPairValue(text[end])) ++end;
        } else if (quoted) {
            while (end < n && !endsJsonValue(text[end])) ++end;
        } else {
            while (end < n && text[end] != '\n' && text[end] != '\r') ++end;  // a header's line
        }
        if (end > begin) {
            hide(begin, end);
            i = end;
        }
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

std::string quoteText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\' || c == '\n') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\0') {
            bool digitNext =
                i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
            out += digitNext ? "\\000" : "\\0";
        } else if (c < 0x20 || c == 0x7f) {
            // Decimal escapes, padded when a digit follows so that the escape stays unambiguous.
            bool digitNext =
                i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, digitNext ? "\\%03u" : "\\%u", unsigned{c});
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

namespace {

constexpr int kMaxDepth = 512;

class TableWriter {
  public:
    explicit TableWriter(const ToStringOptions& options) : options_(options) {}

    std::string write(const TablePtr& map) {
        std::string out = "ret = ";
        block(map, "ret", 0, out);
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            if (i) out += ' ';
            out += notes_[i];
        }
        return out;
    }

  private:
    std::string keyText(const Key& key) const {
        if (key.isNumber()) return "[" + platform::numberToText(key.number()) + "]";
        return "[" + quoteText(shown(key.text())) + "]";
    }
    std::string shown(std::string_view text) const {
        return options_.hideSecrets ? hideSecretsInText(text) : std::string(text);
    }

    void block(const TablePtr& map, const std::string& path, int depth, std::string& out) {
        paths_.emplace(map.get(), path);
        if (depth > kMaxDepth) {  // deeper than any data we read; never risk the stack
            out += "{...}";
            return;
        }
        const std::string tabs(static_cast<std::size_t>(depth), '\t');
        const std::string tail = ",\n" + tabs;
        out += "{\n";
        out += tabs;
        // A snapshot: rendering never runs client code, but it must not trip over a table
        // that changes shape while we look at it either.
        for (const auto& [key, value] : map->entries()) {
            std::string k = keyText(key);
            if (options_.hideSecrets && isSecretKey(key) && !value.isFunction()) {
                out += k + " = " + quoteText(kSecretPlaceholder) + tail;
                continue;
            }
            switch (value.kind()) {
                case Kind::Table: {
                    const TablePtr& inner = value.asTable();
                    auto seen = paths_.find(inner.get());
                    if (seen != paths_.end()) {
                        notes_.push_back(path + k + " = '" + seen->second + "'" + tail);
                    } else {
                        out += k + " = ";
                        block(inner, path + k, depth + 1, out);
                        out += tail;
                    }
                    break;
                }
                case Kind::Text:
                    out += k + " = " + quoteText(shown(value.textView())) + tail;
                    break;
                case Kind::Number:
                case Kind::Boolean:
                    out += k + " = " + value.toText() + tail;
                    break;
                case Kind::Object:
                    out += k + " = userData" + tail;
                    break;
                case Kind::Function:
                case Kind::Nil:
                    break;
            }
        }
        out += "}";
    }

    const ToStringOptions& options_;
    std::unordered_map<const Table*, std::string> paths_;
    std::vector<std::string> notes_;
};

}  // namespace

std::string tostring(const Value& value, const ToStringOptions& options) {
    if (value.isTable()) return table::tostring(value.asTable(), options);
    return options.hideSecrets ? hideSecretsInText(value.toText()) : value.toText();
}

namespace table {

std::string tostring(const TablePtr& map, const ToStringOptions& options) {
    if (!map) return "nil";
    return TableWriter(options).write(map);
}

bool isEmpty(const Value& value) { return !value.isTable() || value.asTable()->empty(); }

std::size_t size(const Value& value) { return value.isTable() ? value.asTable()->size() : 0; }

}  // namespace table
}  // namespace qorble
