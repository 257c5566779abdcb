#pragma once

// A layer filled with one colour: the node's colour and opacity (a dimming mask is black with
// opacity 100). A layer made without a colour is transparent black.

#include <memory>

#include "platform/ui/Layer.h"

namespace platform::ui {

class LayerColor : public Layer {
    PLATFORM_METHODS(LayerColor)
  public:
    static std::shared_ptr<LayerColor> create();
    // The size defaults to the win size.
    static std::shared_ptr<LayerColor> create(Color4B color);
    static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
    LayerColor();

  protected:
    Ptr createCloneInstance() const override;
};

using LayerColorPtr = std::shared_ptr<LayerColor>;

}  // namespace platform::ui
