/*
 * Sizes and places nodes relative to their parent from optional percentages and edge distances.
 * doLayout walks the tree from the top down, applying each widget's non-empty rule before visiting
 * its children, because the new size is what the children are measured against. Within a rule the
 * size is settled first, as the position depends on it.
 */
#include "platform/ui/LayoutRule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Node.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

void LayoutRule::apply(Node& node, Size parent) const {
    Size size = node.getContentSize();
    if (percentSize) {
        // A negative percentage leaves that axis alone.
        if (percentSize->x >= 0) size.width = parent.width * percentSize->x;
        if (percentSize->y >= 0) size.height = parent.height * percentSize->y;
    }
    // Two opposite edges stretch the node and override the percentage: parent 200, left 10 and
    // right 30 give 160.
    if (left && right) size.width = std::max(0.0f, parent.width - *left - *right);
    if (bottom && top) size.height = std::max(0.0f, parent.height - *bottom - *top);
    if (size != node.getContentSize()) node.setContentSize(size);

    const Size shown = node.getContentSize();
    const Vec2 anchor = node.getAnchorPoint();
    const float w = shown.width * std::abs(node.getScaleX());
    const float h = shown.height * std::abs(node.getScaleY());
    Vec2 position = node.getPosition();
    if (percentPosition)
        position = {parent.width * percentPosition->x, parent.height * percentPosition->y};
    // With both edges set, left decides the position.
    if (left) {
        position.x = *left + anchor.x * w;
    } else if (right) {
        position.x = parent.width - *right - (1 - anchor.x) * w;
    }
    if (bottom) {
        position.y = *bottom + anchor.y * h;
    } else if (top) {
        position.y = parent.height - *top - (1 - anchor.y) * h;
    }
    node.setPosition(position);
}

void doLayout(Node& root) {
    const Size size = root.getContentSize();
    // Iterates over a copy, so a change to the child list during layout cannot invalidate the
    // loop.
    for (const NodePtr& child : std::vector<NodePtr>(root.getTreeChildren())) {
        if (auto* widget = dynamic_cast<Widget*>(child.get());
            widget && !widget->getLayoutRule().empty())
            widget->getLayoutRule().apply(*widget, size);
        doLayout(*child);
    }
}

}  // namespace platform::ui
