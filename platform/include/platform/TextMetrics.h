#pragma once

// How wide and tall a UTF-8 text is at a font size, and how it breaks into lines. The headless
// front end measures deterministically (HeadlessTextMetrics); the window front end installs one
// backed by its font with setCurrent().
//
// Lines: a line feed ("\n" or "\r\n") always ends a line, so "a\n" is two lines and "" none.
// With a positive maximum width, lines also break at blanks between words (the blanks at the
// break are dropped, blanks that start a paragraph are kept), before and after every full-width
// character, and inside a word wider than the line; every line holds at least one character.
// Width is the sum of the characters' advances (no kerning); height is lines x line height.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Advance of one character; an invalid byte arrives as U+FFFD.
    virtual float charWidth(char32_t codepoint, float fontSize) const = 0;
    virtual float lineHeight(float fontSize) const = 0;

    // Width of a text as one line (line feeds are not looked at).
    virtual float lineWidth(std::string_view utf8, float fontSize) const;
    // The lines of a text, each a piece of the original bytes; maxWidth <= 0 does not wrap.
    virtual std::vector<std::string> wrap(std::string_view utf8, float fontSize,
                                          float maxWidth = 0) const;
    // Widest line by lines x line height.
    Size measure(std::string_view utf8, float fontSize, float maxWidth = 0) const;

    // The metrics in use; headless until a front end installs its own. Main thread.
    static const TextMetrics& current();
    // Null restores the headless metrics.
    static void setCurrent(std::shared_ptr<const TextMetrics> metrics);
};

}  // namespace platform
