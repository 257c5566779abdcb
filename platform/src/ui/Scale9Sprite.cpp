/*
 * Computes the nine destination rectangles of a picture whose borders keep their size while the
 * middle stretches. Setting a picture also resets the content size to the picture's own, so a
 * caller who wants a stretched sprite sets its size afterwards. Slices are not cached: each query
 * derives them from the current picture, insets and content size.
 */
#include "platform/ui/Scale9Sprite.h"

#include <algorithm>

namespace platform::ui {

PLATFORM_DEFINE_METHODS(Scale9Sprite, (Node)) {}

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& name, const Rect& capInsets) {
    auto sprite = std::make_shared<Scale9Sprite>();
    sprite->setCapInsets(capInsets);
    if (!name.empty()) sprite->setPicture(name);
    return sprite;
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Scale9Sprite::setPicture(const std::string& name) {
    auto picture = PictureSource::byName(name);
    // A name that is not found still replaces the old picture with a default one, and the content
    // size follows it.
    setPicture(picture ? *picture : Picture{});
    return picture.has_value();
}

void Scale9Sprite::setPicture(const Picture& picture) {
    picture_ = picture;
    setContentSize(picture.size);
}

Rect Scale9Sprite::getEffectiveCapInsets() const {
    return effectiveCapInsets(capInsets_, picture_.size);
}

Rect Scale9Sprite::effectiveCapInsets(const Rect& insets, Size original) {
    // An all-zero rectangle counts as unset and selects thirds: a 90 by 60 picture gets {30, 20,
    // 30, 20}.
    if (insets != Rect{}) return insets;
    return {original.width / 3, original.height / 3, original.width / 3, original.height / 3};
}

std::array<Rect, 9> Scale9Sprite::getSliceRects() const {
    return sliceRects(picture_.size, getEffectiveCapInsets(), getContentSize());
}

std::array<Rect, 9> Scale9Sprite::sliceRects(Size original, const Rect& insets, Size size) {
    // Border widths taken from the picture, squeezed proportionally when they do not fit.
    auto borders = [](float first, float second, float room) {
        const float total = first + second;
        // With borders 30 and 30 in a room of 40, the scale is 2/3 and each becomes 20, leaving no
        // middle. The test for a zero total avoids a division by zero.
        if (total <= room || total <= 0) return std::pair{first, second};
        const float scale = room / total;
        return std::pair{first * scale, second * scale};
    };
    const auto [left, right] =
        borders(insets.minX(), std::max(0.0f, original.width - insets.maxX()), size.width);
    const auto [bottom, top] =
        borders(insets.minY(), std::max(0.0f, original.height - insets.maxY()), size.height);
    // Taking the maximum keeps the middle from getting a negative width when rounding pushes the
    // squeezed borders past the size.
    const float xs[4] = {0, left, std::max(left, size.width - right), size.width};
    const float ys[4] = {0, bottom, std::max(bottom, size.height - top), size.height};
    std::array<Rect, 9> out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            out[row * 3 + col] =
                Rect(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
        }
    }
    return out;
}

Node::Ptr Scale9Sprite::createCloneInstance() const { return std::make_shared<Scale9Sprite>(); }

void Scale9Sprite::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* sprite = dynamic_cast<const Scale9Sprite*>(&source);
    if (!sprite) return;
    // Assigned directly, because setPicture() would reset the content size.
    picture_ = sprite->picture_;
    capInsets_ = sprite->capInsets_;
}

}  // namespace platform::ui
