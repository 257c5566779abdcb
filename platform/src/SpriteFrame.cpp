/*
 * Builds a sprite frame from the given values, using the rect's size as the original size when
 * that equals a default Size.
 */
#include "platform/SpriteFrame.h"

#include <utility>

namespace platform {

SpriteFrame::SpriteFrame(std::shared_ptr<Texture2D> texture, Rect rect, bool rotated, Vec2 offset,
                         Size originalSize)
    : texture_(std::move(texture)),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize == Size() ? rect.size : originalSize) {}

}  // namespace platform
