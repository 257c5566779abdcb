/*
 * Keeps an edited text, a placeholder and an optional password mask, and sizes itself by whichever
 * is shown. Editing calls take effect only between attachWithIME() and detachWithIME(), while
 * setString() works at any time and sends no event. Lengths and limits count UTF-8 characters, not
 * bytes, so cutting never splits a character.
 */
#include "platform/ui/TextField.h"

#include "Utf8Text.h"
#include "WidgetCallbacks.h"
#include "platform/TextMetrics.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(TextField, (Widget)) {}

std::shared_ptr<TextField> TextField::create(const std::string& placeholder,
                                             const std::string& fontName, float fontSize) {
    auto field = std::make_shared<TextField>();
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

TextField::TextField() {
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
}

void TextField::setString(const std::string& text) {
    // A text over the limit is cut rather than refused, and a limit of 0 means none, even when
    // enabled.
    text_ = maxLengthEnabled_ && maxLength_ > 0 ? std::string(detail::utf8Prefix(text, maxLength_))
                                                : text;
    updateSizeFromRenderer();
}

std::size_t TextField::getStringLength() const { return detail::utf8Length(text_); }

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    updateSizeFromRenderer();
}

void TextField::setFontSize(float size) {
    fontSize_ = size;
    updateSizeFromRenderer();
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    updateSizeFromRenderer();
}

void TextField::setPasswordStyleText(const std::string& style) {
    // An empty style is ignored, which keeps the previous mask character.
    if (style.empty()) return;
    passwordChar_ = std::string(detail::utf8Prefix(style, 1));
    updateSizeFromRenderer();
}

std::string TextField::getShownText() const {
    // The placeholder is tested before the password flag, so it is shown unmasked.
    if (text_.empty()) return placeholder_;
    if (!password_) return text_;
    return detail::repeatFirstCharacter(passwordChar_, getStringLength());
}

Size TextField::getVirtualRendererSize() const {
    return TextMetrics::current().measure(getShownText(), fontSize_);
}

void TextField::send(EventType type) {
    detail::invoke("text field callback", eventCallback_, *this, type);
}

void TextField::attachWithIME() {
    // Repeated calls return here, so listeners get one event per real change.
    if (attached_) return;
    attached_ = true;
    send(EventType::AttachWithIme);
}

void TextField::detachWithIME() {
    if (!attached_) return;
    attached_ = false;
    send(EventType::DetachWithIme);
}

void TextField::insertText(const std::string& text) {
    if (!attached_ || text.empty()) return;
    std::string_view accepted = text;
    if (maxLengthEnabled_ && maxLength_ > 0) {
        const std::size_t length = getStringLength();
        if (length >= maxLength_) return;
        // Only the part that still fits is taken: with a limit of 10 and 8 characters present,
        // inserting "abc" adds "ab". The check above keeps this unsigned subtraction from wrapping
        // around.
        accepted = detail::utf8Prefix(text, maxLength_ - length);
    }
    text_ += accepted;
    updateSizeFromRenderer();
    send(EventType::InsertText);
}

void TextField::deleteBackward() {
    if (!attached_ || text_.empty()) return;
    // The shortened view points into text_ itself, so it is copied to a new string before text_ is
    // assigned.
    text_ = std::string(detail::utf8DropLast(text_));
    updateSizeFromRenderer();
    send(EventType::DeleteBackward);
}

void TextField::releaseUpEvent() {
    // Touch and click callbacks run first, so they precede the AttachWithIme event. A cancelled
    // touch does not come through here and leaves the field unattached.
    Widget::releaseUpEvent();
    attachWithIME();
}

Node::Ptr TextField::createCloneInstance() const { return std::make_shared<TextField>(); }

void TextField::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* field = dynamic_cast<const TextField*>(&source);
    if (!field) return;
    text_ = field->text_;
    placeholder_ = field->placeholder_;
    placeholderColor_ = field->placeholderColor_;
    textColor_ = field->textColor_;
    fontName_ = field->fontName_;
    fontSize_ = field->fontSize_;
    password_ = field->password_;
    passwordChar_ = field->passwordChar_;
    maxLengthEnabled_ = field->maxLengthEnabled_;
    maxLength_ = field->maxLength_;
    eventCallback_ = field->eventCallback_;
}

}  // namespace platform::ui
