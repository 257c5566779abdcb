/*
 * Parses loosely tagged text into a tree of XmlNode and converts that tree into platform tables.
 * parse2Table asks findTag for one tag after another, keeps the text between them, and holds the
 * open elements on a stack whose bottom entry is an unnamed root. A closing tag moves the finished
 * element into its parent, so the root ends up owning everything. Bad nesting throws
 * XmlParseError, which tryParse2Table turns into an empty result. escapeText serves the other
 * direction, making text that findTag will see no tag in.
 */
#include "app/common/XmlParse.h"

#include <utility>

namespace qorble {

XmlNode XmlNode::makeText(std::string text) {
    XmlNode node;
    node.kind = Kind::Text;
    node.text = std::move(text);
    return node;
}

namespace XmlParse {

namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
// Labels may hold a colon but no hyphen, attribute names the reverse. So xml:lang="en" is stored
// under lang, because the scan starts again after the colon.
bool isLabelChar(char c) { return isAsciiAlnum(c) || c == ':'; }
bool isNameChar(char c) { return isAsciiAlnum(c) || c == '-'; }
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool onlyBlanks(std::string_view text) {
    for (char c : text)
        if (!isBlank(c)) return false;
    return true;
}

// label and attributes are views into the parsed text and are valid only as long as it is.
struct Tag {
    std::size_t begin = 0;  // the "<"
    std::size_t end = 0;    // one past the ">"
    bool closing = false;
    bool selfClosing = false;
    std::string_view label;
    std::string_view attributes;
};

// The next tag at or after `from`; nothing when the rest of the text holds none.
std::optional<Tag> findTag(std::string_view s, std::size_t from) {
    std::size_t lt = from;
    while ((lt = s.find('<', lt)) != std::string_view::npos) {
        std::size_t p = lt + 1;
        bool closing = p < s.size() && s[p] == '/';
        if (closing) ++p;
        std::size_t labelBegin = p;
        while (p < s.size() && isLabelChar(s[p])) ++p;
        // A "<" without a label after it is no tag. In "a < b" the search moves on, and the
        // character stays in the text that parse2Table collects.
        if (p == labelBegin) {
            ++lt;
            continue;
        }
        std::size_t gt = s.find('>', p);
        // No ">" after this label means none after any later "<" either.
        if (gt == std::string_view::npos) return std::nullopt;
        Tag tag;
        tag.begin = lt;
        tag.end = gt + 1;
        tag.closing = closing;
        tag.label = s.substr(labelBegin, p - labelBegin);
        std::size_t attrEnd = gt;
        // A slash right before the ">" marks an element without content and is cut from the
        // attributes.
        if (gt > p && s[gt - 1] == '/') {
            tag.selfClosing = true;
            attrEnd = gt - 1;
        }
        tag.attributes = s.substr(p, attrEnd - p);
        return tag;
    }
    return std::nullopt;
}

// Every name="value" or name='value'; the shortest value up to the same quote; the last of a
// repeated name wins. Scans each position once, so long hostile runs stay linear.
std::map<std::string, std::string> parseAttributes(std::string_view t) {
    std::map<std::string, std::string> result;
    bool noMore[2] = {false, false};  // no further '"' / '\'' in the rest of the text
    std::size_t k = 0;
    while (k < t.size()) {
        std::size_t a = k;
        while (a < t.size() && isNameChar(t[a])) ++a;
        // The equals sign and the quote must follow the name directly, so a = "1" with blanks is
        // not taken as an attribute.
        if (a > k && a + 1 < t.size() && t[a] == '=' && (t[a + 1] == '"' || t[a + 1] == '\'')) {
            char quote = t[a + 1];
            bool& exhausted = noMore[quote == '"' ? 0 : 1];
            std::size_t close = exhausted ? std::string_view::npos : t.find(quote, a + 2);
            if (close != std::string_view::npos) {
                result[std::string(t.substr(k, a - k))] =
                    std::string(t.substr(a + 2, close - a - 2));
                k = close + 1;
                continue;
            }
            exhausted = true;
        }
        // A match cannot start inside the name run that just failed.
        k = a > k ? a : k + 1;
    }
    return result;
}

// Copies the views into strings, so the node no longer depends on the parsed text.
XmlNode makeElement(const Tag& tag) {
    XmlNode node;
    node.label = std::string(tag.label);
    node.xarg = parseAttributes(tag.attributes);
    node.empty = tag.selfClosing;
    return node;
}

}  // namespace

// For "a<b>c</b>" the root receives the text a and an element b, which in turn holds the text c.
XmlNode parse2Table(std::string_view s) {
    std::vector<XmlNode> stack(1);  // the root
    std::size_t i = 0;
    while (auto tag = findTag(s, i)) {
        std::string_view text = s.substr(i, tag->begin - i);
        // Text of blanks alone is dropped; other text keeps its leading and trailing blanks.
        if (!onlyBlanks(text))
            stack.back().children.push_back(XmlNode::makeText(std::string(text)));
        // Tested before closing, so "</a/>" adds an empty element and closes nothing.
        if (tag->selfClosing) {
            stack.back().children.push_back(makeElement(*tag));
        } else if (!tag->closing) {
            // The stack includes the root, so exactly kMaxDepth elements may be open at once. This
            // also bounds the recursion in toValue.
            if (stack.size() > kMaxDepth)
                throw XmlParseError("nesting deeper than " + std::to_string(kMaxDepth) + " at " +
                                    std::string(tag->label));
            stack.push_back(makeElement(*tag));
        } else {
            // The top is popped before it is checked. With no element open this takes the root
            // itself, and the empty stack then reveals the stray closing tag.
            XmlNode closed = std::move(stack.back());
            stack.pop_back();
            if (stack.empty())
                throw XmlParseError("nothing to close with " + std::string(tag->label));
            if (closed.label != tag->label)
                throw XmlParseError("trying to close " + closed.label + " with " +
                                    std::string(tag->label));
            stack.back().children.push_back(std::move(closed));
        }
        i = tag->end;
    }
    std::string_view rest = s.substr(i);
    if (!onlyBlanks(rest)) stack.back().children.push_back(XmlNode::makeText(std::string(rest)));
    // Names the innermost element still open.
    if (stack.size() > 1) throw XmlParseError("unclosed " + stack.back().label);
    // Moved by hand, since an element of a local vector would otherwise be copied with its whole
    // tree.
    return std::move(stack.front());
}

std::optional<XmlNode> tryParse2Table(std::string_view text, std::string* error) {
    try {
        return parse2Table(text);
    } catch (const XmlParseError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Text nodes become plain text values. <b x="1"/> becomes a table with label "b", xarg holding x =
// "1" as text, and empty = 1. The root has no label, so it carries just its children, by position.
platform::Value toValue(const XmlNode& node) {
    if (node.isText()) return platform::Value(node.text);
    platform::Value result = platform::Value::table();
    auto& table = *result.asTable();
    if (!node.label.empty()) {
        table.set("label", node.label);
        platform::Value xarg = platform::Value::table();
        for (const auto& [name, value] : node.xarg) xarg.set(name, value);
        table.set("xarg", xarg);
        if (node.empty) table.set("empty", 1);
    }
    for (const auto& child : node.children) table.push(toValue(child));
    return result;
}

// Replacing "<" is enough, as every tag starts with it; ">" and quotes pass unchanged. Each
// replacement takes three bytes, so "a<b" grows from 3 to 5 bytes.
std::string escapeText(std::string_view text) {
    static constexpr std::string_view kFullWidthLess = "\xEF\xBC\x9C";  // U+FF1C
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += kFullWidthLess;
        else
            out += c;
    }
    return out;
}

}  // namespace XmlParse

}  // namespace qorble
