#pragma once

// Deterministic metrics for headless runs: a full-width character (isWideCharacter: CJK
// ideographs and punctuation, kana, hangul, full-width forms, emoji) is one font size wide, every
// other character (an invalid byte's U+FFFD included) half a font size; a line is one font size
// tall. A font size that is not a finite positive number measures as 0.

#include "platform/TextMetrics.h"

namespace platform {

class HeadlessTextMetrics : public TextMetrics {
public:
    float charWidth(char32_t codepoint, float fontSize) const override;
    float lineHeight(float fontSize) const override;
};

}  // namespace platform
