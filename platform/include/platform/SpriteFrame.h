#pragma once

// A named piece of a texture: its rectangle in the texture, whether it is stored turned, and
// where the trimmed piece sits in the picture it was cut from.

#include <memory>

#include "platform/Geometry.h"
#include "platform/Texture2D.h"

namespace platform {

class SpriteFrame {
  public:
    // An original size of zero means the rectangle's size (nothing was trimmed).
    SpriteFrame(std::shared_ptr<Texture2D> texture, Rect rect, bool rotated = false,
                Vec2 offset = {}, Size originalSize = {});
    SpriteFrame(const SpriteFrame&) = delete;
    SpriteFrame& operator=(const SpriteFrame&) = delete;

    const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
    // In texture pixels, with the frame's own width and height; a rotated frame is stored
    // turned 90 degrees clockwise, so it covers height x width pixels of the texture.
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // From the centre of the original picture to the centre of the trimmed piece.
    Vec2 getOffset() const { return offset_; }
    // The size of the picture before trimming: what a sprite of this frame measures.
    Size getOriginalSize() const { return originalSize_; }

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace platform
