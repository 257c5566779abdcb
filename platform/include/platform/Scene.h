#pragma once

// The root of a running tree. A scene covers the director's design area: its content size is
// the win size at creation, anchored at its bottom left corner at (0, 0).

#include <memory>

#include "platform/Node.h"

namespace platform {

class Scene : public Node {
    PLATFORM_METHODS(Scene)
  public:
    static std::shared_ptr<Scene> create();
    Scene();

  protected:
    Ptr createCloneInstance() const override;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace platform
