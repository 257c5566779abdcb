#pragma once

// A widget that shows one picture, at its natural size until given a size (or nine-slice
// scaling, which stretches the picture's middle and keeps its corners).

#include <memory>
#include <string>

#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class ImageView : public Widget {
    PLATFORM_METHODS(ImageView)
  public:
    static std::shared_ptr<ImageView> create(const std::string& name = "",
                                             TextureResType kind = TextureResType::Local);
    ImageView();

    // False when the name gives no picture (the image is then empty).
    bool loadTexture(const std::string& name, TextureResType kind = TextureResType::Local);
    const Picture& getPicture() const { return picture_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    Size getVirtualRendererSize() const override { return picture_.size; }

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    Picture picture_;
    bool scale9_ = false;
    Rect capInsets_;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

}  // namespace platform::ui
