#pragma once

// A check box: a background and a cross drawn over it while selected, each with a disabled
// picture. A tap that ends on it toggles it and reports selected (0) or unselected (1) after
// the touch callback's ended; setSelected changes it without an event. Adapts to the
// background's size until given a size.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class CheckBox : public Widget {
    PLATFORM_METHODS(CheckBox)
  public:
    enum class EventType { Selected = 0, Unselected = 1 };
    using EventCallback = std::function<void(CheckBox& sender, EventType type)>;

    static std::shared_ptr<CheckBox> create(const std::string& background = "",
                                            const std::string& cross = "",
                                            TextureResType kind = TextureResType::Local);
    CheckBox();

    // Empty names leave a slot empty; false when a name gives no picture.
    bool loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled,
                      TextureResType kind = TextureResType::Local);
    bool loadTextureBackGround(const std::string& name,
                               TextureResType kind = TextureResType::Local);
    bool loadTextureBackGroundSelected(const std::string& name,
                                       TextureResType kind = TextureResType::Local);
    bool loadTextureFrontCross(const std::string& name,
                               TextureResType kind = TextureResType::Local);
    bool loadTextureBackGroundDisabled(const std::string& name,
                                       TextureResType kind = TextureResType::Local);
    bool loadTextureFrontCrossDisabled(const std::string& name,
                                       TextureResType kind = TextureResType::Local);
    const Picture& getBackGroundPicture() const { return background_; }
    const Picture& getBackGroundSelectedPicture() const { return backgroundSelected_; }
    const Picture& getFrontCrossPicture() const { return cross_; }
    const Picture& getBackGroundDisabledPicture() const { return backgroundDisabled_; }
    const Picture& getFrontCrossDisabledPicture() const { return crossDisabled_; }

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    Size getVirtualRendererSize() const override { return background_.size; }

  protected:
    void releaseUpEvent() override;
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    bool load(Picture& slot, const std::string& name, TextureResType kind);

    Picture background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
    bool selected_ = false;
    EventCallback eventCallback_;
};

using CheckBoxPtr = std::shared_ptr<CheckBox>;

}  // namespace platform::ui
