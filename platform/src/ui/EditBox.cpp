/*
 * Implements a text field whose editing session starts with a touch and ends when the keyboard
 * closes or the box leaves the scene. Typed text is filtered by input mode, cut to the maximum
 * length and appended, and each change is reported to the handler. The editing_ flag gates typing,
 * deleting and change events. Handlers set from a script value receive the event name and the box.
 */
#include "platform/ui/EditBox.h"

#include "Utf8Text.h"
#include "WidgetCallbacks.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(EditBox, (Widget)) {}

std::string_view EditBox::eventName(Event event) {
    switch (event) {
        case Event::Began:
            return "began";
        case Event::Ended:
            return "ended";
        case Event::Changed:
            return "changed";
        case Event::Return:
            return "return";
    }
    return "";
}

std::shared_ptr<EditBox> EditBox::create(Size size, const std::string& background) {
    auto box = std::make_shared<EditBox>();
    box->setContentSize(size);
    // An unknown background leaves the box without a picture but otherwise usable.
    if (auto picture = PictureSource::byName(background)) box->background_ = *picture;
    return box;
}

EditBox::EditBox() { setTouchEnabled(true); }

void EditBox::setEventHandler(const Value& callable) {
    // Passing something that is not a function removes the current handler.
    if (!callable.isFunction()) {
        handler_ = nullptr;
        return;
    }
    handler_ = [callable](EditBox& sender, Event event) {
        callable.call({std::string(eventName(event)), sender.sharedAs<EditBox>()});
    };
}

void EditBox::send(Event event) { detail::invoke("edit box handler", handler_, *this, event); }

void EditBox::setText(const std::string& text) {
    const bool changed = text != text_;
    text_ = text;
    // Setting the same text, or setting it outside an editing session, is silent. Neither the
    // input mode nor the maximum length is applied here.
    if (changed && editing_) send(Event::Changed);
}

std::string EditBox::getShownText() const {
    if (text_.empty()) return placeholder_;
    if (inputFlag_ != InputFlag::Password) return text_;
    // One star per character rather than per byte, so "né", three bytes long in UTF-8, shows as
    // two stars.
    return detail::repeatFirstCharacter("*", detail::utf8Length(text_));
}

void EditBox::openKeyboard() {
    if (editing_) return;
    // Set before the event goes out, so a handler that calls openKeyboard() again returns at once
    // and does not recurse.
    editing_ = true;
    send(Event::Began);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    // Cleared first, so closing again from either handler call sends nothing more, and the Ended
    // event always precedes Return.
    editing_ = false;
    send(Event::Ended);
    send(Event::Return);
}

// Drops unsuitable characters instead of refusing the whole input: in numeric mode "1a2" yields
// "12".
std::string EditBox::acceptedBy(std::string_view typed) const {
    std::string out;
    // Starts from the existing text, so only one point can come through: with "1.5" in the box,
    // typing ".2" adds just "2".
    bool hasPoint = text_.find('.') != std::string::npos;
    forEachUtf8(typed, [&](const Utf8Char& c, std::size_t offset) {
        const std::string_view bytes = typed.substr(offset, c.length);
        const char32_t code = c.codepoint;
        const bool digit = code >= '0' && code <= '9';
        bool keep = true;
        switch (inputMode_) {
            case InputMode::Numeric:
                keep = digit;
                break;
            case InputMode::Decimal:
                keep = digit || (code == '.' && !hasPoint);
                if (code == '.' && keep) hasPoint = true;
                break;
            case InputMode::PhoneNumber:
                keep = digit || code == '+' || code == '-' || code == '*' || code == '#' ||
                       code == ' ';
                break;
            case InputMode::Any:
                break;
            default:
                // The remaining modes are single-line and drop line breaks, whereas Any keeps
                // them.
                keep = code != '\n' && code != '\r';
                break;
        }
        if (keep) out += bytes;
    });
    return out;
}

void EditBox::insertText(std::string_view typed) {
    if (!editing_) return;
    std::string accepted = acceptedBy(typed);
    // Filtering comes first, so dropped characters use up no room. With a maximum of 5 and "abc"
    // present, typing "defg" adds "de"; a maximum of 0 means no limit.
    if (maxLength_ > 0) {
        const std::size_t length = detail::utf8Length(text_);
        // setText can leave the text longer than the maximum, and the unsigned subtraction would
        // then wrap to a huge allowance.
        accepted = length >= maxLength_
                       ? std::string()
                       : std::string(detail::utf8Prefix(accepted, maxLength_ - length));
    }
    if (accepted.empty()) return;
    text_ += accepted;
    send(Event::Changed);
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    text_ = std::string(detail::utf8DropLast(text_));
    send(Event::Changed);
}

// Whatever the handler put up while editing (a touch shield) comes down with the box.
void EditBox::onExit() {
    // Runs before the base class's exit handling, so the handler gets its closing events first.
    closeKeyboard();
    Widget::onExit();
}

void EditBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    openKeyboard();
}

Node::Ptr EditBox::createCloneInstance() const { return std::make_shared<EditBox>(); }

// The editing flag is not copied, so a session open on the source does not carry over. The text is
// assigned directly and sends no Changed event.
void EditBox::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* box = dynamic_cast<const EditBox*>(&source);
    if (!box) return;
    text_ = box->text_;
    placeholder_ = box->placeholder_;
    fontName_ = box->fontName_;
    fontSize_ = box->fontSize_;
    fontColor_ = box->fontColor_;
    placeholderFontSize_ = box->placeholderFontSize_;
    placeholderColor_ = box->placeholderColor_;
    inputMode_ = box->inputMode_;
    inputFlag_ = box->inputFlag_;
    returnType_ = box->returnType_;
    maxLength_ = box->maxLength_;
    background_ = box->background_;
    handler_ = box->handler_;
}

}  // namespace platform::ui
