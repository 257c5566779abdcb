#pragma once

// Text metrics from a real font: what labels measure in the window front end, so that their
// sizes and line breaks match what is drawn.

#include <memory>

#include "platform/TextMetrics.h"
#include "platform/sdl/TtfFont.h"

namespace platform::sdl {

class TtfTextMetrics : public TextMetrics {
  public:
    explicit TtfTextMetrics(std::shared_ptr<TtfFont> font) : font_(std::move(font)) {}

    float charWidth(char32_t codepoint, float fontSize) const override;
    float lineHeight(float fontSize) const override;

  private:
    std::shared_ptr<TtfFont> font_;
};

}  // namespace platform::sdl
