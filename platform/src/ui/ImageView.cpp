/*
 * Shows one picture, loaded through PictureSource, as a widget sized by that picture unless scale9
 * is on or the size is set by hand. Cloning takes two steps: createCloneInstance makes a bare view
 * and copyProperties fills it.
 */
#include "platform/ui/ImageView.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(ImageView, (Widget)) {}

std::shared_ptr<ImageView> ImageView::create(const std::string& name, TextureResType kind) {
    auto image = std::make_shared<ImageView>();
    image->loadTexture(name, kind);
    return image;
}

ImageView::ImageView() { ignoreContentAdaptWithSize(true); }

bool ImageView::loadTexture(const std::string& name, TextureResType kind) {
    const bool found = PictureSource::load(picture_, name, kind);
    updateSizeFromRenderer();
    return found;
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // The two modes exclude each other here: stretching needs a size of its own, so turning scale9
    // on stops the view from taking the picture's size.
    ignoreContentAdaptWithSize(!enabled);
}

Node::Ptr ImageView::createCloneInstance() const { return std::make_shared<ImageView>(); }

void ImageView::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* image = dynamic_cast<const ImageView*>(&source);
    // A source of another type still hands over its Widget fields.
    if (!image) return;
    picture_ = image->picture_;
    scale9_ = image->scale9_;
    capInsets_ = image->capInsets_;
}

}  // namespace platform::ui
