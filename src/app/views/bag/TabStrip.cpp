/*
 * Builds a horizontal row of tab cells in a scroll view and reports taps on them by tab number.
 * build creates the cells and listens both to the strip's scroll events and to each button's
 * touches; the two meet in moved_ and dragStart_, which decide whether a touch was a tap or a
 * drag. select and setBadge work on the cells that build has stored, so before it they change
 * nothing.
 */
#include "app/views/bag/TabStrip.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/core/CCSLoader.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::NodePtr;

TabStrip::~TabStrip() {
    // The strip's listener captures this, and the strip is shared and can outlive this object, so
    // an empty callback replaces it.
    if (strip_) strip_->addEventListener(platform::ui::ScrollView::EventCallback());
}

void TabStrip::build(BaseUI& view, const platform::ui::ScrollViewPtr& strip,
                     const std::vector<std::string>& captions, OnTap onTap) {
    strip_ = strip;
    if (!strip) return;
    strip->setDirection(platform::ui::ScrollView::Direction::Horizontal);
    strip->addEventListener([this](platform::ui::ScrollView& sender,
                                   platform::ui::ScrollView::EventType type) {
        if (type == platform::ui::ScrollView::EventType::ContainerMoved ||
            type == platform::ui::ScrollView::EventType::Scrolling)
            onStripEvent(sender);
    });
    float x = 0, height = strip->getContentSize().height;
    const int total = static_cast<int>(captions.size());
    for (int tab = 1; tab <= total; ++tab) {
        NodePtr cell = CCSLoader::loadFile(kLayout);
        functions::bindUIName(*cell, cell);
        cell->setUserData("__scroll_index__", tab);
        cell->setPosition(x, 0);
        strip->addChild(cell, total - tab);  // earlier tabs above later ones
        x += cell->getContentSize().width;
        height = std::max(height, cell->getContentSize().height);
        const NodeSet nodes(cell);
        nodes.text("btn_tab", captions[static_cast<std::size_t>(tab - 1)]);
        view.addTouchEventListener(
            nodes("btn_tab"), [this, tab, onTap](BaseUI::Widget&, BaseUI::TouchEventType type,
                                                 const platform::Args&) {
                // A new touch forgets the last drag. dragStart_ stays empty until the strip's next
                // move event, which supplies the position to measure from.
                if (type == BaseUI::TouchEventType::Began) {
                    moved_ = false;
                    dragStart_.reset();
                }
                if (type == BaseUI::TouchEventType::Ended && !moved_ && onTap) onTap(tab);
            });
        cells_.push_back(cell);
        setBadge(tab, 0);
    }
    // The inner container is at least as wide as the strip: cells adding up to 300 points in a
    // strip of 500 give 500.
    strip->setInnerContainerSize({std::max(x, strip->getContentSize().width), height});
}

std::vector<platform::Value> TabStrip::buildBagTabs(BaseUI& view, OnTap onTap) {
    std::vector<platform::Value> types;
    std::vector<std::string> captions;
    for (const platform::Value& row : rows::rowsOf(Cache::getBagShowTypeList())) {
        // Row and caption are added together, so types[n - 1] is the row behind tab n.
        types.push_back(row);
        captions.push_back(rows::text(row, "name"));
    }
    build(view, view.ui<platform::ui::ScrollView>("ScrollView_tab"), captions, std::move(onTap));
    select(0);
    return types;
}

void TabStrip::onStripEvent(platform::ui::ScrollView& strip) {
    const float at = strip.getInnerContainerPosition().x;
    if (!dragStart_) dragStart_ = at;
    // The limit itself still counts as a tap: from -10 to -25 is 15 points, while -26 makes it a
    // drag. moved_ then stays set until the next touch begins, even if the strip returns to where
    // it started.
    if (std::fabs(at - *dragStart_) > kDragLimit) moved_ = true;
}

NodePtr TabStrip::button(int tab) const {
    if (tab < 1 || tab > count()) return nullptr;
    return functions::getBoundNode(*cells_[static_cast<std::size_t>(tab - 1)], "btn_tab");
}

void TabStrip::select(int tab) {
    // Tabs count from 1, so 0 matches no button and leaves them all enabled.
    for (int i = 1; i <= count(); ++i)
        if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(button(i)))
            widget->setEnabled(i != tab);
}

void TabStrip::setBadge(int tab, double count) {
    if (tab < 1 || tab > this->count()) return;
    const NodeSet nodes(cells_[static_cast<std::size_t>(tab - 1)]);
    uifunctions::refreshRedPoint(nodes("img_red"), nodes("text_red"), count);
}

}  // namespace qorble
