/*
 * Maps text to cells of a character map with fixed cell size. Each byte of the text is one cell,
 * numbered from the start character, and the content size follows from the byte count, so no font
 * measuring is involved.
 */
#include "platform/ui/TextAtlas.h"

#include <vector>

namespace platform::ui {

PLATFORM_DEFINE_METHODS(TextAtlas, (Widget)) {}

std::shared_ptr<TextAtlas> TextAtlas::create() { return std::make_shared<TextAtlas>(); }

std::shared_ptr<TextAtlas> TextAtlas::create(const std::string& text,
                                             const std::string& charMapFile, float itemWidth,
                                             float itemHeight, const std::string& startCharMap) {
    auto label = create();
    label->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return label;
}

TextAtlas::TextAtlas() { ignoreContentAdaptWithSize(true); }

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile,
                            float itemWidth, float itemHeight, const std::string& startCharMap) {
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    // Only the first byte counts, and an empty string selects '0'. The cell size has to be stored
    // before setString(), which computes the content size from it.
    startChar_ = startCharMap.empty() ? '0' : startCharMap.front();
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    updateSizeFromRenderer();
}

std::vector<int> TextAtlas::getGlyphIndexes() const {
    std::vector<int> out;
    out.reserve(text_.size());
    // Reading bytes as unsigned keeps values above 127 positive. With start '0', the character '7'
    // gives 7; characters below the start give negative indexes, which are passed on unfiltered.
    for (unsigned char c : text_)
        out.push_back(static_cast<int>(c) - static_cast<unsigned char>(startChar_));
    return out;
}

Size TextAtlas::getVirtualRendererSize() const {
    // Four bytes with cells 12 wide give a width of 48.
    return {static_cast<float>(text_.size()) * itemWidth_, itemHeight_};
}

Node::Ptr TextAtlas::createCloneInstance() const { return std::make_shared<TextAtlas>(); }

void TextAtlas::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* label = dynamic_cast<const TextAtlas*>(&source);
    if (!label) return;
    text_ = label->text_;
    charMapFile_ = label->charMapFile_;
    itemWidth_ = label->itemWidth_;
    itemHeight_ = label->itemHeight_;
    startChar_ = label->startChar_;
}

}  // namespace platform::ui
