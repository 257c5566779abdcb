/*
 * Finds a layout's nodes by name and writes to them, for either a whole view or a single cell.
 * Every write goes through operator(), which asks the view when there is one and otherwise the
 * names bound on the cell.
 */
#include "app/views/common/NodeSet.h"

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Button.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

// Null for an unknown name or a null cell; callers test the result before using it.
NodePtr NodeSet::operator()(std::string_view name) const {
    if (view_) return view_->ui(name);
    return cell_ ? functions::getBoundNode(*cell_, name) : nullptr;
}

void NodeSet::text(std::string_view name, const std::string& text) const {
    uifunctions::setLabel((*this)(name), text);
}

void NodeSet::show(std::string_view name, bool visible) const {
    if (NodePtr node = (*this)(name)) node->setVisible(visible);
}

void NodeSet::enable(std::string_view name, bool enabled) const {
    if (auto widget = as<platform::ui::Widget>(name)) widget->setEnabled(enabled);
}

void NodeSet::picture(std::string_view name, std::string_view path) const {
    NodePtr node = (*this)(name);
    // A button takes its pictures through a different call from an image view, so the node's
    // actual type decides.
    if (std::dynamic_pointer_cast<platform::ui::Button>(node))
        BaseUI::setButtonImage(node, path);
    else
        BaseUI::setImage(node, path);
}

void NodeSet::qualityName(std::string_view name, const Value& star) const {
    functions::setTextQualityColor((*this)(name), star);
}

void NodeSet::stars(const Value& star) const {
    const double shown = star.toNumber().value_or(0);
    // A value that is no number counts as 0 and hides all the stars; 3 shows images 1 to 3.
    for (int i = 1; i <= kStars; ++i) show("img_star" + std::to_string(i), i <= shown);
}

}  // namespace qorble
