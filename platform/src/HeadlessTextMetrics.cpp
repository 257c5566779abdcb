/*
 * Measures text without a font: wide characters take the full font size and others half, 20 and 10
 * at size 20, while unusable sizes give 0.
 */
#include "platform/HeadlessTextMetrics.h"

#include <cmath>

#include "platform/Utf8.h"

namespace platform {

namespace {

bool usable(float fontSize) { return std::isfinite(fontSize) && fontSize > 0; }

}  // namespace

float HeadlessTextMetrics::charWidth(char32_t codepoint, float fontSize) const {
    if (!usable(fontSize)) return 0;
    return isWideCharacter(codepoint) ? fontSize : fontSize / 2;
}

float HeadlessTextMetrics::lineHeight(float fontSize) const {
    return usable(fontSize) ? fontSize : 0;
}

}  // namespace platform
