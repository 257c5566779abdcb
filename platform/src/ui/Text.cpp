/*
 * Sizes a label in one of two modes. Either the measured text sets the content size, or a custom
 * size applies and its width is used for wrapping. Changes of text or font size therefore both
 * remeasure and call onSizeChanged(), as each of the two acts in a different mode.
 */
#include "platform/ui/Text.h"

#include "Utf8Text.h"
#include "platform/TextMetrics.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(Text, (Widget)) {}

std::shared_ptr<Text> Text::create(const std::string& text, const std::string& fontName,
                                   float fontSize) {
    auto label = std::make_shared<Text>();
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

Text::Text() { ignoreContentAdaptWithSize(true); }

void Text::setString(const std::string& text) {
    text_ = text;
    updateSizeFromRenderer();
    // updateSizeFromRenderer() does nothing in custom size mode, so this call is what adjusts an
    // open height to the new text.
    onSizeChanged();
}

std::size_t Text::getStringLength() const { return detail::utf8Length(text_); }

void Text::setFontSize(float size) {
    fontSize_ = size;
    updateSizeFromRenderer();
    onSizeChanged();
}

void Text::enableOutline(Color4B color, int size) {
    outline_ = true;
    outlineColor_ = color;
    outlineSize_ = size;
}

void Text::setTextAreaSize(Size size) {
    if (size == Size()) {
        ignoreContentAdaptWithSize(true);
        return;
    }
    // The mode has to change first, because setContentSize() would otherwise apply the measured
    // size instead of the given one.
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
}

float Text::wrapWidth() const { return isIgnoreContentAdaptWithSize() ? 0 : getCustomSize().width; }

std::vector<std::string> Text::getLines() const {
    return TextMetrics::current().wrap(text_, fontSize_, wrapWidth());
}

Size Text::getAutoRenderSize() const {
    return TextMetrics::current().measure(text_, fontSize_, wrapWidth());
}

Size Text::getVirtualRendererSize() const { return getAutoRenderSize(); }

void Text::onSizeChanged() {
    if (isIgnoreContentAdaptWithSize()) return;
    // A fixed width with no height: the height follows the wrapped lines.
    const Size custom = getCustomSize();
    if (custom.height > 0) return;
    // Calling the Node version leaves the custom size at height 0, which keeps the height open for
    // later texts. A custom {200, 0} whose lines measure 60 high gives {200, 60}. Widget's version
    // would store that 60 and call back into this method.
    Node::setContentSize({custom.width, getAutoRenderSize().height});
}

Node::Ptr Text::createCloneInstance() const { return std::make_shared<Text>(); }

void Text::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* text = dynamic_cast<const Text*>(&source);
    if (!text) return;
    text_ = text->text_;
    fontName_ = text->fontName_;
    fontSize_ = text->fontSize_;
    textColor_ = text->textColor_;
    outline_ = text->outline_;
    outlineColor_ = text->outlineColor_;
    outlineSize_ = text->outlineSize_;
    hAlignment_ = text->hAlignment_;
    vAlignment_ = text->vAlignment_;
}

}  // namespace platform::ui
