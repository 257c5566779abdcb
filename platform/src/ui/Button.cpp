/*
 * Implements a button with separate pictures for its normal, pressed and disabled looks and a
 * title text. The three loaders go through one load method that also refreshes the widget's size.
 * The look is derived on demand from the bright and highlighted state rather than stored. The
 * natural size comes from the normal picture, or from the measured title when that picture is
 * empty.
 */
#include "platform/ui/Button.h"

#include "platform/TextMetrics.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(Button, (Widget)) {}

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, TextureResType kind) {
    auto button = std::make_shared<Button>();
    button->loadTextures(normal, pressed, disabled, kind);
    return button;
}

Button::Button() {
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
}

// The size is refreshed whether or not the picture was found; the result only tells the caller
// about the picture.
bool Button::load(Picture& slot, const std::string& name, TextureResType kind) {
    const bool found = PictureSource::load(slot, name, kind);
    updateSizeFromRenderer();
    return found;
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType kind) {
    // Stored separately because chaining the calls with && would skip the remaining pictures after
    // the first failure.
    const bool a = loadTextureNormal(normal, kind);
    const bool b = loadTexturePressed(pressed, kind);
    const bool c = loadTextureDisabled(disabled, kind);
    return a && b && c;
}

bool Button::loadTextureNormal(const std::string& name, TextureResType kind) {
    return load(normal_, name, kind);
}

bool Button::loadTexturePressed(const std::string& name, TextureResType kind) {
    return load(pressed_, name, kind);
}

bool Button::loadTextureDisabled(const std::string& name, TextureResType kind) {
    return load(disabled_, name, kind);
}

Button::Look Button::getLook() const {
    // Disabled wins over pressed, so a highlighted button that is not bright still shows as
    // disabled.
    if (!isBright()) return Look::Disabled;
    return isHighlighted() ? Look::Pressed : Look::Normal;
}

// Returns the slot as it is, possibly empty; the pressed and disabled looks do not fall back to
// the normal picture.
const Picture& Button::getShownPicture() const {
    switch (getLook()) {
        case Look::Disabled:
            return disabled_;
        case Look::Pressed:
            return pressed_;
        case Look::Normal:
            break;
    }
    return normal_;
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // The two settings are kept opposite: with scale9 on, the size no longer follows the content,
    // and turning it off restores that.
    ignoreContentAdaptWithSize(!enabled);
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    // The text affects the natural size only while there is no normal picture.
    updateSizeFromRenderer();
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    updateSizeFromRenderer();
}

Size Button::getTitleSize() const {
    return TextMetrics::current().measure(titleText_, titleFontSize_);
}

Size Button::getVirtualRendererSize() const {
    return normal_.empty() ? getTitleSize() : normal_.size;
}

Node::Ptr Button::createCloneInstance() const { return std::make_shared<Button>(); }

void Button::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* button = dynamic_cast<const Button*>(&source);
    // A source of another type contributes only its Widget properties.
    if (!button) return;
    normal_ = button->normal_;
    pressed_ = button->pressed_;
    disabled_ = button->disabled_;
    scale9_ = button->scale9_;
    capInsets_ = button->capInsets_;
    pressedAction_ = button->pressedAction_;
    zoomScale_ = button->zoomScale_;
    titleText_ = button->titleText_;
    titleColor_ = button->titleColor_;
    titleFontSize_ = button->titleFontSize_;
    titleFontName_ = button->titleFontName_;
}

}  // namespace platform::ui
