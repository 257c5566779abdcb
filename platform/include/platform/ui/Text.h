#pragma once

// A text label: a UTF-8 string in a font (a font file path or a system font name), a size and
// a colour, with an optional outline. Sizes come from the current TextMetrics, so they are
// deterministic headless.
//
// Sizing: a label that adapts to its content (the default) is as large as its text measured
// on one line per line feed; one given a size (setTextAreaSize, or setContentSize after
// ignoreContentAdaptWithSize(false)) keeps that size and wraps its lines at its width (a
// height of 0 grows with the lines).

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace platform::ui {

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

class Text : public Widget {
    PLATFORM_METHODS(Text)
  public:
    static constexpr float kDefaultFontSize = 20;

    static std::shared_ptr<Text> create(const std::string& text = "",
                                        const std::string& fontName = "",
                                        float fontSize = kDefaultFontSize);
    Text();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters (UTF-8 decoded), not bytes.
    std::size_t getStringLength() const;

    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

    void enableOutline(Color4B color, int size = 1);
    void disableOutline() { outline_ = false; }
    // Switches off every effect (the outline).
    void disableEffect() { disableOutline(); }
    bool isOutlineEnabled() const { return outline_; }
    Color4B getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outline_ ? outlineSize_ : 0; }

    // A fixed size, wrapping at its width; Size() goes back to adapting to the text.
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const {
        return isIgnoreContentAdaptWithSize() ? Size() : getCustomSize();
    }
    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

    // The lines as drawn (wrapped at the fixed width, if any).
    std::vector<std::string> getLines() const;
    std::size_t getStringNumLines() const { return getLines().size(); }
    // The measured size of the text as laid out (also for a label of fixed size).
    Size getAutoRenderSize() const;

    Size getVirtualRendererSize() const override;

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;
    void onSizeChanged() override;

  private:
    float wrapWidth() const;

    std::string text_;
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color4B textColor_{255, 255, 255, 255};
    bool outline_ = false;
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 1;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
};

using TextPtr = std::shared_ptr<Text>;

}  // namespace platform::ui
