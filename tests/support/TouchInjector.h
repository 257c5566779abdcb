#pragma once

// Touches for tests: a finger pressed, moved, released or cancelled at points (design
// coordinates, y up) or on nodes found by name in the running scene, fed to the current
// director's event dispatcher.

#include <memory>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Node.h"

namespace testsupport {

class TouchInjector {
  public:
    // The centre of a node's content rectangle, in world coordinates.
    static platform::Vec2 centerOf(const platform::Node& node);
    // The first node of that name in the running scene (depth first); throws
    // std::runtime_error when there is none, so that a test names what it missed.
    static platform::NodePtr find(std::string_view name);

    void press(platform::Vec2 at, int finger = 0);
    void move(platform::Vec2 to, int finger = 0);
    void release(platform::Vec2 at, int finger = 0);
    // Where the finger was last.
    void release(int finger = 0);
    void cancel(int finger = 0);
    void tap(platform::Vec2 at, int finger = 0);

    // On the centre of the named node of the running scene.
    void press(std::string_view nodeName) { press(centerOf(*find(nodeName))); }
    void move(std::string_view nodeName) { move(centerOf(*find(nodeName))); }
    void release(std::string_view nodeName) { release(centerOf(*find(nodeName))); }
    void tap(std::string_view nodeName) { tap(centerOf(*find(nodeName))); }
    void tap(const platform::Node& node) { tap(centerOf(node)); }

    // Press at `from`, `steps` equal moves to `to` with `framesBetween` director frames after
    // each, release at `to`.
    void drag(platform::Vec2 from, platform::Vec2 to, int steps = 5, int framesBetween = 0);

  private:
    platform::Vec2 last_;
};

}  // namespace testsupport
