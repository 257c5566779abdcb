#pragma once

// The native text-entry box. Headless there is no native keyboard: code drives it.
//   openKeyboard()   editing begins: event "began";
//   insertText(t)    typing: the characters the input mode accepts, up to the maximum length:
//                    event "changed" when the text changed;
//   setText(t)       the text as given; "changed" only while editing;
//   closeKeyboard()  editing ends: events "ended", then "return".
// A tap that ends on the box opens the keyboard; a box that leaves the screen while editing
// closes it, as a native box takes its keyboard away with it.
//
// Input modes: any (line feeds allowed), e-mail address, number, phone number, URL, decimal
// number and single line. Typing keeps digits for number; digits and one '.' for decimal;
// digits, '+', '-', '*', '#', ' ' for phone; and drops line feeds for every mode but any. Input
// flags: password (shown as one '*' a character), sensitive, capitals at the start of each
// word, of each sentence, or everywhere, and lower case everywhere; headless they change
// nothing but the shown text of a password box.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class EditBox : public Widget {
    PLATFORM_METHODS(EditBox)
  public:
    enum class InputMode {
        Any = 0,
        EmailAddress = 1,
        Numeric = 2,
        PhoneNumber = 3,
        Url = 4,
        Decimal = 5,
        SingleLine = 6
    };
    enum class InputFlag {
        Password = 0,
        Sensitive = 1,
        InitialCapsWord = 2,
        InitialCapsSentence = 3,
        InitialCapsAllCharacters = 4,
        LowercaseAllCharacters = 5
    };
    enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };
    enum class Event { Began, Ended, Changed, Return };
    using EventHandler = std::function<void(EditBox& sender, Event event)>;

    // "began", "ended", "changed", "return".
    static std::string_view eventName(Event event);

    // The background is a picture name (the "#name" rule); empty for none.
    static std::shared_ptr<EditBox> create(Size size, const std::string& background = "");
    EditBox();

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // What is drawn: the placeholder while empty, stars for a password box.
    std::string getShownText() const;

    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(Color4B color) { fontColor_ = color; }
    Color4B getFontColor() const { return fontColor_; }
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(Color4B color) { placeholderColor_ = color; }
    Color4B getPlaceholderFontColor() const { return placeholderColor_; }

    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    // In characters; 0 (the default) for no limit.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }
    std::size_t getMaxLength() const { return maxLength_; }

    const Picture& getBackground() const { return background_; }

    // One handler; setting replaces. The Value form calls the callable with the event's name
    // and the sender (an object).
    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }
    void setEventHandler(const Value& callable);

    // --- headless keyboard ------------------------------------------------------------------
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing_; }
    void insertText(std::string_view typed);
    void deleteBackward();

    void onExit() override;

  protected:
    void releaseUpEvent() override;
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    void send(Event event);
    std::string acceptedBy(std::string_view typed) const;

    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = 20;
    Color4B fontColor_{255, 255, 255, 255};
    float placeholderFontSize_ = 20;
    Color4B placeholderColor_{127, 127, 127, 255};
    InputMode inputMode_ = InputMode::SingleLine;
    InputFlag inputFlag_ = InputFlag::InitialCapsAllCharacters;
    ReturnType returnType_ = ReturnType::Default;
    std::size_t maxLength_ = 0;
    Picture background_;
    bool editing_ = false;
    EventHandler handler_;
};

using EditBoxPtr = std::shared_ptr<EditBox>;

}  // namespace platform::ui
