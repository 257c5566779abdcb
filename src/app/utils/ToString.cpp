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

// A URL query parameter's value runs to the next separator of the query or of the text.
bool endsQueryValue(char c) {
    return c == '&' || c == '#' || c == '"' || c == '\'' ||
           std::isspace(static_cast<unsigned char>(c));
}

}  // namespace

bool isSecretName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerOf);
    for (const char* word : {"password", "passwd", "pwd", "psw", "token", "session", "secret",
                             "ticket", "authkey", "signature"})
        if (lower.find(word) != std::string::npos) return true;
    return hasWord(name, "sign");
}

bool isSecretKey(const Key& key) { return key.isText() && isSecretName(key.text()); }

std::string hideSecretsInText(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = text.find_first_of("?&"); i != std::string_view::npos;
         i = text.find_first_of("?&", i + 1)) {
        const std::size_t nameStart = i + 1;
        std::size_t eq = nameStart;
        while (eq < text.size() && text[eq] != '=' && !endsQueryValue(text[eq]) && text[eq] != '?')
            ++eq;
        if (eq == text.size() || text[eq] != '=' || eq == nameStart ||
            !isSecretName(text.substr(nameStart, eq - nameStart)))
            continue;
        std::size_t end = eq + 1;
        while (end < text.size() && !endsQueryValue(text[end])) ++end;
        if (end == eq + 1) continue;
        out.append(text.substr(copied, eq + 1 - copied));
        out.append(kSecretPlaceholder);
        copied = end;
        i = end - 1;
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
