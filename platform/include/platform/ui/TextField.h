#pragma once

// A text entry field of a layout: a string with a placeholder shown while it is empty, an
// optional password mode (every character shown as the password character) and an optional
// maximum length in characters.
//
// Headless there is no keyboard: code types with insertText and deleteBackward while the field
// is attached (attachWithIME; a tap that ends on the field attaches it too), and setString
// replaces the text without any event. Events: attach 0, detach 1, insert 2, delete 3.
//
// Sizing as for Text: adapts to what it shows (the placeholder while empty) unless given a size.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class TextField : public Widget {
    PLATFORM_METHODS(TextField)
  public:
    enum class EventType {
        AttachWithIme = 0,
        DetachWithIme = 1,
        InsertText = 2,
        DeleteBackward = 3
    };
    using EventCallback = std::function<void(TextField& sender, EventType type)>;

    static std::shared_ptr<TextField> create(const std::string& placeholder = "",
                                             const std::string& fontName = "", float fontSize = 20);
    TextField();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::size_t getStringLength() const;
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(Color4B color) { placeholderColor_ = color; }
    Color4B getPlaceHolderColor() const { return placeholderColor_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }
    // The first character of `style` (UTF-8) stands for each hidden character; "*" by default.
    void setPasswordStyleText(const std::string& style);
    const std::string& getPasswordStyleText() const { return passwordChar_; }

    // 0 means no limit.
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }
    std::size_t getMaxLength() const { return maxLength_; }

    // What is drawn: the placeholder while empty, the password characters in password mode.
    std::string getShownText() const;

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // --- headless keyboard ------------------------------------------------------------------
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return attached_; }
    // Appends as much of `text` as the maximum length allows; nothing unless attached.
    void insertText(const std::string& text);
    // Removes the last character; nothing unless attached.
    void deleteBackward();

    Size getVirtualRendererSize() const override;

  protected:
    void releaseUpEvent() override;
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    void send(EventType type);

    std::string text_;
    std::string placeholder_;
    Color4B placeholderColor_{127, 127, 127, 255};
    Color4B textColor_{255, 255, 255, 255};
    std::string fontName_;
    float fontSize_ = 20;
    bool password_ = false;
    std::string passwordChar_ = "*";
    bool maxLengthEnabled_ = false;
    std::size_t maxLength_ = 0;
    bool attached_ = false;
    EventCallback eventCallback_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform::ui
