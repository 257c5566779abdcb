#pragma once

// The parser of the tag markup that texts carry (fonts, colours, images, links, buttons, custom
// nodes, line breaks). The rich-text widget builds its display from the tree it returns.
//
// Grammar, deliberately loose: a tag is "<", an optional "/", a label of ASCII letters, digits
// or colons, then anything up to the first ">"; a "/" right before that ">" makes it
// self-closing. Attributes are name="value" or name='value' pairs; nothing is decoded, unquoted
// values are ignored. Text between tags is kept verbatim unless it is only white space.
// Unclosed or crossed tags fail the whole parse: no partial tree is returned.

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble {

// One node of the markup tree: a text piece or an element. The root is an element without a
// label.
struct XmlNode {
    enum class Kind { Text, Element };

    Kind kind = Kind::Element;
    std::string text;                         // Text: the piece as it stood, blanks included
    std::string label;                        // Element: the tag's name
    std::map<std::string, std::string> xarg;  // Element: attributes, empty when none
    bool empty = false;                       // Element: self-closing
    std::vector<XmlNode> children;            // Element: in document order

    bool isText() const { return kind == Kind::Text; }
    static XmlNode makeText(std::string text);
};

class XmlParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace XmlParse {

// Elements nested deeper than this are refused, so that hostile input cannot exhaust the stack
// of whoever walks the tree.
inline constexpr std::size_t kMaxDepth = 200;

// The tree of a markup text; throws XmlParseError with "unclosed <label>",
// "nothing to close with <label>" or "trying to close <open> with <label>".
XmlNode parse2Table(std::string_view text);
// The same without throwing: nothing, and the message in `error` when given.
std::optional<XmlNode> tryParse2Table(std::string_view text, std::string* error = nullptr);

// The tree as dynamic data: the root a list of children; an element a table with `label`,
// `xarg` (a table, empty when none), `empty` 1 for a self-closing tag, and its children at
// positions 1..n; a text piece a text.
platform::Value toValue(const XmlNode& node);

// Makes outside text (player names, chat, server messages) safe to place between tags: every
// "<" becomes the full-width "＜", so the text can never open or close a tag and parses back as
// one text piece. Meant for text content, not for attribute values.
std::string escapeText(std::string_view text);

}  // namespace XmlParse

}  // namespace qorble
