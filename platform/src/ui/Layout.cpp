/*
 * Holds the background settings of a container widget: colours, opacity, picture and clipping. The
 * setters only store values, and copyProperties carries them over to a clone.
 */
#include "platform/ui/Layout.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(Layout, (Widget)) {}

std::shared_ptr<Layout> Layout::create() { return std::make_shared<Layout>(); }

// Anchored at the lower left corner, so a layout's position is that of its corner.
Layout::Layout() { setAnchorPoint({0, 0}); }

void Layout::setBackGroundColor(Color3B start, Color3B end) {
    bgColor_ = start;
    bgEndColor_ = end;
}

bool Layout::setBackGroundImage(const std::string& name, TextureResType kind) {
    return PictureSource::load(bgImage_, name, kind);
}

Node::Ptr Layout::createCloneInstance() const { return std::make_shared<Layout>(); }

void Layout::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* layout = dynamic_cast<const Layout*>(&source);
    if (!layout) return;
    colorType_ = layout->colorType_;
    bgColor_ = layout->bgColor_;
    bgEndColor_ = layout->bgEndColor_;
    bgOpacity_ = layout->bgOpacity_;
    // The loaded picture is copied as it stands, with no second load by name.
    bgImage_ = layout->bgImage_;
    clipping_ = layout->clipping_;
}

}  // namespace platform::ui
