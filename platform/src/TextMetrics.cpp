/*
 * Breaks UTF-8 text into lines within a width limit and measures the result. wrap cuts the text at
 * line feeds and hands each paragraph to a fresh ParagraphWrapper, which appends to the list of
 * lines; measure works on what wrap returns, so both agree on the breaks. One process-wide slot
 * holds the metrics in use, headless ones until setCurrent replaces them.
 */
#include "platform/TextMetrics.h"

#include <algorithm>

#include "platform/HeadlessTextMetrics.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// Slack added to the limit to absorb small rounding differences in the float sums.
constexpr float kFitTolerance = 1e-3f;

bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }

// Greedy line filling of one paragraph (a text without line feeds).
class ParagraphWrapper {
  public:
    ParagraphWrapper(const TextMetrics& metrics, std::string_view text, float fontSize,
                     float maxWidth, std::vector<std::string>& lines)
        : metrics_(metrics),
          text_(text),
          size_(fontSize),
          limit_(maxWidth + kFitTolerance),
          lines_(lines) {}

    void run() {
        const std::size_t before = lines_.size();
        std::size_t pos = 0;
        while (pos < text_.size()) {
            const Utf8Char first = decodeUtf8(text_.substr(pos));
            const bool blank = isBlank(first.codepoint);
            const bool wide = isWideCharacter(first.codepoint);
            // A token: one wide character, or a run of blanks, or a run of other characters.
            std::size_t end = pos + first.length;
            float width = metrics_.charWidth(first.codepoint, size_);
            while (!wide && end < text_.size()) {
                const Utf8Char next = decodeUtf8(text_.substr(end));
                if (isBlank(next.codepoint) != blank || isWideCharacter(next.codepoint)) break;
                width += metrics_.charWidth(next.codepoint, size_);
                end += next.length;
            }
            // Blanks that open the paragraph are placed as content, so an indent survives. Later
            // ones wait in pendingWidth_ and vanish if the line breaks after them.
            if (blank && pos > 0) {
                pendingWidth_ += width;  // kept only when the next token joins this line
            } else {
                place(pos, end, width);
            }
            pos = end;
        }
        if (hasContent_) {
            // Trailing blanks stay when they fit.
            if (lineWidth_ + pendingWidth_ <= limit_) lineEnd_ = text_.size();
            emit(lineBegin_, lineEnd_);
        }
        if (lines_.size() == before) lines_.emplace_back();  // an empty paragraph
    }

  private:
    // Example with 10 units a character and a limit of 50: after "aaa", the blank and "bb" would
    // make 30 + 10 + 20 = 60, so "aaa" is emitted and "bb" opens the next line at width 20.
    void place(std::size_t begin, std::size_t end, float width) {
        if (hasContent_ && lineWidth_ + pendingWidth_ + width <= limit_) {
            lineEnd_ = end;
            lineWidth_ += pendingWidth_ + width;
            pendingWidth_ = 0;
            return;
        }
        if (hasContent_) emit(lineBegin_, lineEnd_);
        pendingWidth_ = 0;
        hasContent_ = true;
        lineBegin_ = begin;
        lineEnd_ = end;
        lineWidth_ = width;
        if (width <= limit_) return;
        // Wider than a line: break inside it, at least one character a line.
        lineWidth_ = 0;
        // The width is counted again character by character. The last piece is not emitted here:
        // it stays open, so following tokens can join it.
        forEachUtf8(text_.substr(begin, end - begin), [&](const Utf8Char& c, std::size_t offset) {
            const float w = metrics_.charWidth(c.codepoint, size_);
            // Without the test for a filled line, a first character wider than the limit would
            // emit an empty line before itself.
            if (lineWidth_ > 0 && lineWidth_ + w > limit_) {
                emit(lineBegin_, begin + offset);
                lineBegin_ = begin + offset;
                lineWidth_ = 0;
            }
            lineWidth_ += w;
        });
    }

    void emit(std::size_t begin, std::size_t end) {
        lines_.emplace_back(text_.substr(begin, end - begin));
    }

    const TextMetrics& metrics_;
    std::string_view text_;
    float size_;
    float limit_;
    std::vector<std::string>& lines_;
    bool hasContent_ = false;
    std::size_t lineBegin_ = 0, lineEnd_ = 0;
    float lineWidth_ = 0, pendingWidth_ = 0;
};

std::shared_ptr<const TextMetrics>& currentSlot() {
    static std::shared_ptr<const TextMetrics> slot = std::make_shared<HeadlessTextMetrics>();
    return slot;
}

}  // namespace

float TextMetrics::lineWidth(std::string_view utf8, float fontSize) const {
    float width = 0;
    forEachUtf8(utf8,
                [&](const Utf8Char& c, std::size_t) { width += charWidth(c.codepoint, fontSize); });
    return width;
}

// An empty text gives no lines, but "a\n" gives "a" and an empty line, because a paragraph follows
// each feed. A carriage return is dropped only just before a feed.
std::vector<std::string> TextMetrics::wrap(std::string_view utf8, float fontSize,
                                           float maxWidth) const {
    std::vector<std::string> lines;
    if (utf8.empty()) return lines;
    const bool wraps = maxWidth > 0;  // false for NaN too
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = utf8.find('\n', start);
        std::size_t end = feed == std::string_view::npos ? utf8.size() : feed;
        if (feed != std::string_view::npos && end > start && utf8[end - 1] == '\r') --end;
        const std::string_view paragraph = utf8.substr(start, end - start);
        if (wraps) {
            ParagraphWrapper(*this, paragraph, fontSize, maxWidth, lines).run();
        } else {
            lines.emplace_back(paragraph);
        }
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    return lines;
}

// Empty lines count toward the height. The width can exceed maxWidth when a single character is
// wider than that.
Size TextMetrics::measure(std::string_view utf8, float fontSize, float maxWidth) const {
    const std::vector<std::string> lines = wrap(utf8, fontSize, maxWidth);
    float width = 0;
    for (const auto& line : lines) width = std::max(width, lineWidth(line, fontSize));
    return {width, static_cast<float>(lines.size()) * lineHeight(fontSize)};
}

const TextMetrics& TextMetrics::current() { return *currentSlot(); }

// Null brings the headless metrics back. The slot may be the last owner of the old metrics, so
// references taken from current() must not be kept across this call.
void TextMetrics::setCurrent(std::shared_ptr<const TextMetrics> metrics) {
    currentSlot() = metrics ? std::move(metrics) : std::make_shared<HeadlessTextMetrics>();
}

}  // namespace platform
