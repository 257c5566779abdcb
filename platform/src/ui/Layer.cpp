/*
 * Defines a layer that starts at the window size and a coloured variant built on it. The colour
 * variant keeps its RGB in the node's colour and its alpha in the node's opacity, so later changes
 * to either go through the ordinary node setters.
 */
#include "platform/ui/Layer.h"

#include "platform/Director.h"
#include "platform/ui/LayerColor.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(Layer, (Node)) {}
PLATFORM_DEFINE_METHODS(LayerColor, (Layer)) {}

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() { setContentSize(Director::getInstance().getWinSize()); }

Node::Ptr Layer::createCloneInstance() const { return std::make_shared<Layer>(); }

std::shared_ptr<LayerColor> LayerColor::create() { return std::make_shared<LayerColor>(); }

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
    auto layer = std::make_shared<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = create(color);
    // Replaces the window size that the Layer constructor had set.
    layer->setContentSize({width, height});
    return layer;
}

LayerColor::LayerColor() {
    setColor({0, 0, 0});
    // Fully transparent until a colour is given, so a plain create() draws no black sheet over the
    // scene.
    setOpacity(0);
}

Node::Ptr LayerColor::createCloneInstance() const { return std::make_shared<LayerColor>(); }

}  // namespace platform::ui
