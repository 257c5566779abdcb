#pragma once

// A button: normal, pressed and disabled pictures and an optional title. It shows the disabled
// picture while it is not bright (setEnabled(false) included), the pressed picture while it is
// highlighted (a touch is down on it), the normal picture otherwise. Touch is on from the
// start. Adapts to the normal picture's size (the title's when it has no picture) until given
// a size or nine-slice scaling.

#include <memory>
#include <string>

#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Button : public Widget {
    PLATFORM_METHODS(Button)
  public:
    enum class Look { Normal, Pressed, Disabled };

    static std::shared_ptr<Button> create(const std::string& normal = "",
                                          const std::string& pressed = "",
                                          const std::string& disabled = "",
                                          TextureResType kind = TextureResType::Local);
    Button();

    // Each returns false when its name gives no picture; empty names leave a slot empty.
    bool loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType kind = TextureResType::Local);
    bool loadTextureNormal(const std::string& name, TextureResType kind = TextureResType::Local);
    bool loadTexturePressed(const std::string& name, TextureResType kind = TextureResType::Local);
    bool loadTextureDisabled(const std::string& name, TextureResType kind = TextureResType::Local);
    const Picture& getNormalPicture() const { return normal_; }
    const Picture& getPressedPicture() const { return pressed_; }
    const Picture& getDisabledPicture() const { return disabled_; }

    Look getLook() const;
    // The picture of the current look (empty when that slot is).
    const Picture& getShownPicture() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    // Zoom while pressed (drawn only; the node's scale does not change).
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleColor(Color3B color) { titleColor_ = color; }
    Color3B getTitleColor() const { return titleColor_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& name) { titleFontName_ = name; }
    const std::string& getTitleFontName() const { return titleFontName_; }
    // The title as measured by the current text metrics.
    Size getTitleSize() const;

    Size getVirtualRendererSize() const override;

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    bool load(Picture& slot, const std::string& name, TextureResType kind);

    Picture normal_, pressed_, disabled_;
    bool scale9_ = false;
    Rect capInsets_;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
    std::string titleText_;
    Color3B titleColor_{255, 255, 255};
    float titleFontSize_ = 14;
    std::string titleFontName_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace platform::ui
