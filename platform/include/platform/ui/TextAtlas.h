#pragma once

// A label drawn from a character map: one image holding equally sized glyphs side by side,
// the first standing for `startCharMap` and each next one for the next character code (a digit
// font of 12 glyphs starting at "." holds "./0123456789"). Each byte of the string is one glyph,
// so the label is (bytes x item width) by item height.

#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class TextAtlas : public Widget {
    PLATFORM_METHODS(TextAtlas)
  public:
    static std::shared_ptr<TextAtlas> create();
    static std::shared_ptr<TextAtlas> create(const std::string& text,
                                             const std::string& charMapFile, float itemWidth,
                                             float itemHeight, const std::string& startCharMap);
    TextAtlas();

    void setProperty(const std::string& text, const std::string& charMapFile, float itemWidth,
                     float itemHeight, const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::size_t getStringLength() const { return text_.size(); }
    const std::string& getCharMapFile() const { return charMapFile_; }
    float getItemWidth() const { return itemWidth_; }
    float getItemHeight() const { return itemHeight_; }
    char getStartChar() const { return startChar_; }

    // The glyph index of each byte of the string (negative below the map's first character).
    std::vector<int> getGlyphIndexes() const;

    Size getVirtualRendererSize() const override;

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    std::string text_;
    std::string charMapFile_;
    float itemWidth_ = 0, itemHeight_ = 0;
    char startChar_ = '0';
};

using TextAtlasPtr = std::shared_ptr<TextAtlas>;

}  // namespace platform::ui
