#pragma once

// A node that covers the screen: its content size is the director's win size when made,
// anchored at its bottom left corner. Layers take touches only through listeners added to
// them.

#include <memory>

#include "platform/Node.h"

namespace platform::ui {

class Layer : public Node {
    PLATFORM_METHODS(Layer)
  public:
    static std::shared_ptr<Layer> create();
    Layer();

  protected:
    Ptr createCloneInstance() const override;
};

using LayerPtr = std::shared_ptr<Layer>;

}  // namespace platform::ui
