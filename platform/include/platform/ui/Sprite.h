#pragma once

// A node that shows a picture at its natural size (its content size follows the picture).
// Not a widget: it takes no touches of its own.

#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/ui/Picture.h"

namespace platform::ui {

class Sprite : public Node {
    PLATFORM_METHODS(Sprite)
  public:
    // The name follows the "#name" rule of PictureSource::byName; an empty one makes an empty
    // sprite.
    static std::shared_ptr<Sprite> create(const std::string& name = "");
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frame);
    Sprite();

    // False when the name gives no picture (the sprite is then empty).
    bool setTexture(const std::string& file);
    bool setSpriteFrame(const std::string& frame);
    bool setPicture(const std::string& name);  // the "#name" rule
    void setPicture(const Picture& picture);
    const Picture& getPicture() const { return picture_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    bool take(std::optional<Picture> picture);

    Picture picture_;
    bool flippedX_ = false, flippedY_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform::ui
