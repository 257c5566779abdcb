#pragma once

// Placement of a widget relative to its parent, applied by the layout pass (doLayout) after a
// parent changes size: a layout root resized to the screen brings its widgets along.
//
// Size first: a percent size takes that share of the parent's size (a negative share leaves
// that side alone); margins on both left and right (or bottom and top) stretch the widget
// between them. Then position: a percent position puts the anchor point at that share of the
// parent's size; a left (bottom) margin puts the widget's left (bottom) edge that far from the
// parent's, otherwise a right (top) margin puts its right (top) edge that far from the
// parent's. Edges are those of the widget's content size times its scale, around its anchor.

#include <optional>

#include "platform/Geometry.h"

namespace platform {
class Node;
}

namespace platform::ui {

struct LayoutRule {
    std::optional<Vec2> percentPosition;
    std::optional<Vec2> percentSize;
    std::optional<float> left, right, bottom, top;

    bool empty() const {
        return !percentPosition && !percentSize && !left && !right && !bottom && !top;
    }
    void apply(Node& node, Size parentSize) const;
    bool operator==(const LayoutRule&) const = default;
};

// The layout pass over root's subtree: every widget with a rule, parents before children, each
// against its parent's content size at that moment.
void doLayout(Node& root);

}  // namespace platform::ui
