#pragma once

// A panel: a widget that holds other widgets, with an optional background (a solid or
// two-colour gradient fill, or a picture) and optional clipping of its children to its
// rectangle (children outside it do not draw and cannot be touched there). Anchored at its
// bottom left corner; touch is off until switched on.

#include <memory>
#include <string>

#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Layout : public Widget {
    PLATFORM_METHODS(Layout)
  public:
    enum class BackGroundColorType { None = 0, Solid = 1, Gradient = 2 };

    static std::shared_ptr<Layout> create();
    Layout();

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(Color3B color) { bgColor_ = color; }
    void setBackGroundColor(Color3B start, Color3B end);
    Color3B getBackGroundColor() const { return bgColor_; }
    Color3B getBackGroundEndColor() const { return bgEndColor_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { bgOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }

    // An empty name removes the picture. False when the name gives no picture.
    bool setBackGroundImage(const std::string& name, TextureResType kind = TextureResType::Local);
    void removeBackGroundImage() { bgImage_ = {}; }
    const Picture& getBackGroundImage() const { return bgImage_; }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    BackGroundColorType colorType_ = BackGroundColorType::None;
    Color3B bgColor_{255, 255, 255};
    Color3B bgEndColor_{255, 255, 255};
    std::uint8_t bgOpacity_ = 255;
    Picture bgImage_;
    bool clipping_ = false;
};

using LayoutPtr = std::shared_ptr<Layout>;

}  // namespace platform::ui
