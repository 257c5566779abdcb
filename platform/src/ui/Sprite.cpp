/*
 * Holds one picture, found by file, by frame or by a general name, and takes its content size from
 * it. The named setters meet in take(), which passes the result to setPicture() and returns
 * whether the lookup succeeded.
 */
#include "platform/ui/Sprite.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(Sprite, (Node)) {}

std::shared_ptr<Sprite> Sprite::create(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    if (!name.empty()) sprite->setPicture(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frame) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

// A failed lookup does not keep the old picture: a default one replaces it, its size is applied,
// and false is returned.
bool Sprite::take(std::optional<Picture> picture) {
    setPicture(picture ? *picture : Picture{});
    return picture.has_value();
}

bool Sprite::setTexture(const std::string& file) { return take(PictureSource::file(file)); }

bool Sprite::setSpriteFrame(const std::string& frame) { return take(PictureSource::frame(frame)); }

bool Sprite::setPicture(const std::string& name) { return take(PictureSource::byName(name)); }

void Sprite::setPicture(const Picture& picture) {
    picture_ = picture;
    setContentSize(picture.size);
}

Node::Ptr Sprite::createCloneInstance() const { return std::make_shared<Sprite>(); }

void Sprite::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* sprite = dynamic_cast<const Sprite*>(&source);
    if (!sprite) return;
    // Written directly, since setPicture() would also overwrite the content size.
    picture_ = sprite->picture_;
    flippedX_ = sprite->flippedX_;
    flippedY_ = sprite->flippedY_;
}

}  // namespace platform::ui
