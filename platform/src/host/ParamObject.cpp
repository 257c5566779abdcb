/*
 * Holds request parameters as a tree of objects and arrays and turns it into JSON text or a Value.
 * Each add overload checks its input and passes it to store(), which applies the key rules.
 * Children are shared rather than copied, so a later change to a child shows in each parent.
 * Because add refuses links that would close a loop, the recursive walks in reaches, appendJson
 * and toValue come to an end.
 */
#include "platform/host/ParamObject.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "../JsonPlainBytes.h"

namespace platform {

PLATFORM_DEFINE_METHODS(ParamObject, (Object)) {}

ParamObject::Ptr ParamObject::createObject() {
    return std::make_shared<ParamObject>(Made{}, false);
}
ParamObject::Ptr ParamObject::createArray() { return std::make_shared<ParamObject>(Made{}, true); }

bool ParamObject::add(std::string_view key, double number) {
    // JSON has no form for NaN or infinity, so they are refused here and the number writer can
    // rely on finite input.
    if (!std::isfinite(number)) return false;
    return store(key, number);
}

bool ParamObject::add(std::string_view key, std::string text) {
    return store(key, std::move(text));
}

bool ParamObject::add(std::string_view key, const Ptr& object) {
    // If a holds b, adding a to b is refused because a already reaches b; adding an object to
    // itself fails the same way. The same child may still appear in several places.
    if (!object || object->reaches(this)) return false;
    return store(key, object);
}

// An array takes only empty keys and appends. An object replaces a value in place, so adding a=1,
// b=2, a=3 gives {"a":3,"b":2}. The linear search suits small objects.
bool ParamObject::store(std::string_view key, Element element) {
    if (entries_.empty()) entries_.reserve(4);  // requests hold a few fields
    if (array_) {
        if (!key.empty()) return false;
        entries_.emplace_back(std::string(), std::move(element));
        return true;
    }
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(element);
            return true;
        }
    }
    entries_.emplace_back(std::string(key), std::move(element));
    return true;
}

bool ParamObject::reaches(const ParamObject* target) const {
    if (this == target) return true;
    for (const auto& entry : entries_) {
        if (const auto* child = std::get_if<Ptr>(&entry.second);
            child && (*child)->reaches(target)) {
            return true;
        }
    }
    return false;
}

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
std::size_t utf8Sequence(std::string_view s, std::size_t i) {
    // The lead byte gives the length and the first bits of the code point. For E2 82 AC, n is 3
    // and cp starts at 2, then grows to 0x82 and 0x20AC.
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (b < 0x80) return 1;
    if ((b & 0xe0) == 0xc0) {
        n = 2;
        cp = b & 0x1f;
    } else if ((b & 0xf0) == 0xe0) {
        n = 3;
        cp = b & 0x0f;
    } else if ((b & 0xf8) == 0xf0) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
    // bounds.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3f);
    }
    // Smallest code point that needs n bytes, indexed by n. It rejects overlong forms: C0 AF
    // decodes to 0x2F, which is below 0x80. Surrogates and values above 0x10FFFF are refused as
    // well.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

// Appends s as a quoted JSON string. Text made up wholly of plain bytes is copied in one step;
// otherwise plain runs are copied whole and the bytes between them are handled one at a time.
void appendJsonString(std::string& out, std::string_view s) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t size = s.size();
    std::size_t run = 0;
    while (run < size && detail::kJsonPlainBytes[bytes[run]]) ++run;
    if (run == size) {  // most texts, keys above all: quoted in one go
        const std::size_t at = out.size();
        out.resize(at + size + 2);
        char* to = out.data() + at;
        to[0] = '"';
        // An empty view may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (size > 0) std::memcpy(to + 1, s.data(), size);
        to[size + 1] = '"';
        return;
    }
    out.push_back('"');
    for (std::size_t i = 0; i < s.size();) {
        run = i;
        while (run < s.size() && detail::kJsonPlainBytes[bytes[run]]) ++run;
        out.append(s.data() + i, run - i);
        if (run == s.size()) break;
        i = run;
        const char c = s[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            std::size_t n = utf8Sequence(s, i);
            if (n == 0) {
                out.append("\xef\xbf\xbd");
                // Skips just one byte, so decoding resumes at the next one and valid text after a
                // bad byte is kept. Two stray bytes give two replacements.
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                out.append(buf);
            }
        }
        ++i;
    }
    out.push_back('"');
}

// Integers exactly, other reals as printf's "%.17g" writes them (which is what to_chars does
// with that precision), so that they read back to the same double.
void appendJsonNumber(std::string& out, double n) {
    char buf[32];
    std::to_chars_result written;
    // Up to 2^53 a double holds each integer exactly and the cast cannot overflow, so 3.0 is
    // written as 3. Outside that, 17 significant digits are used: 0.1 becomes 0.10000000000000001.
    // The longest such form has 24 characters, within the 32 available.
    if (n == std::floor(n) && std::fabs(n) <= 9007199254740992.0)
        written = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n));
    else
        written = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, 17);
    out.append(buf, written.ptr);
}

}  // namespace

// Appends to out without clearing it, which lets children and the request envelope write into the
// same buffer. Fields come out in the order they were first added.
void ParamObject::appendJson(std::string& out) const {
    out.push_back(array_ ? '[' : '{');
    bool first = true;
    for (const auto& [key, element] : entries_) {
        if (!first) out.push_back(',');
        first = false;
        if (!array_) {
            appendJsonString(out, key);
            out.push_back(':');
        }
        if (const auto* number = std::get_if<double>(&element)) {
            appendJsonNumber(out, *number);
        } else if (const auto* text = std::get_if<std::string>(&element)) {
            appendJsonString(out, *text);
        } else {
            std::get<Ptr>(element)->appendJson(out);
        }
    }
    out.push_back(array_ ? ']' : '}');
}

std::string ParamObject::toJson() const {
    std::string out;
    appendJson(out);
    return out;
}

// Builds new tables on each call, so a child that appears in two places becomes two separate
// tables. Array elements are pushed in order; object fields are set by key.
Value ParamObject::toValue() const {
    Value table = Value::table();
    for (const auto& [key, element] : entries_) {
        Value v;
        if (const auto* number = std::get_if<double>(&element))
            v = Value(*number);
        else if (const auto* text = std::get_if<std::string>(&element))
            v = Value(*text);
        else
            v = std::get<Ptr>(element)->toValue();
        if (array_)
            table.asTable()->push(std::move(v));
        else
            table.set(Key(key), std::move(v));
    }
    return table;
}

}  // namespace platform
