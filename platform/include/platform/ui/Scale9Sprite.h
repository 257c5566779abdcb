#pragma once

// A nine-slice image: the picture cut by its cap insets into corners that keep their size,
// edges that stretch along one axis and a middle that stretches along both, drawn at any
// content size (the preferred size). Zero insets cut the picture into equal thirds.

#include <array>
#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/ui/Picture.h"

namespace platform::ui {

class Scale9Sprite : public Node {
    PLATFORM_METHODS(Scale9Sprite)
  public:
    // The name follows the "#name" rule; the content size starts as the picture's size.
    static std::shared_ptr<Scale9Sprite> create(const std::string& name = "",
                                                const Rect& capInsets = {});
    Scale9Sprite();

    bool setPicture(const std::string& name);
    void setPicture(const Picture& picture);
    const Picture& getPicture() const { return picture_; }
    Size getOriginalSize() const { return picture_.size; }

    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    // The insets in use: the given ones, or thirds of the picture when they are all zero.
    Rect getEffectiveCapInsets() const;

    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    // Where the nine parts land in node coordinates, row by row from the bottom left. Parts
    // shrink to nothing (and the corners share the room) when the content is smaller than the
    // corners.
    std::array<Rect, 9> getSliceRects() const;

    // The same for any picture: what widgets with nine-slice scaling draw.
    static Rect effectiveCapInsets(const Rect& insets, Size original);
    static std::array<Rect, 9> sliceRects(Size original, const Rect& effectiveInsets, Size size);

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    Picture picture_;
    Rect capInsets_;
};

using Scale9SpritePtr = std::shared_ptr<Scale9Sprite>;

}  // namespace platform::ui
