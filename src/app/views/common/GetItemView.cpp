/*
 * Shows lists of received items one after another in a single pop-up. The constructor puts its own
 * data on screen, setData queues later lists in m_waiting, and each press of the button finishes
 * the event of m_shown and then either shows the oldest waiting list or closes. showItems rebuilds
 * the cells from nothing for each list, and fillCell looks up every entry in the cache to fill its
 * cell.
 */
#include "app/views/common/GetItemView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsView.h"
#include "app/common/FunctionsIcons.h"
#include "app/core/CCSLoader.h"
#include "app/manager/AudioManager.h"
#include "platform/ui/LayoutRule.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::Vec2;

namespace {

constexpr double kMonster = 4;

// The background's size and the first cell's place for n entries; a zero size keeps the
// layout's own.
struct Arrangement {
    platform::Size background;
    Vec2 firstCell;
};

// Each further row needs a taller background and a higher start, since rows run downwards. Six
// entries give 640 by 520 with the first cell at (4, 270), which leaves space for a second row
// beneath.
Arrangement arrangementFor(std::size_t n) {
    if (n <= 1) return {{}, {163, 120}};
    if (n == 2) return {{}, {75, 120}};
    if (n == 3) return {{}, {4, 120}};
    if (n == 4) return {{640, 400}, {4, 120}};
    if (n <= 8) return {{640, 520}, {4, 270}};
    return {{640, 700}, {4, 450}};
}

NodePtr bound(const NodePtr& cell, std::string_view name) {
    return functions::getBoundNode(*cell, name);
}

}  // namespace

GetItemView::GetItemView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Must be read before showItems, which may resize the background; this is the only record of
    // the layout's own size.
    if (auto bg = ui("Image_bg")) m_bgSize = bg->getContentSize();
    bindButtonClick(ui("Button_sure"), "OnSureClick");
    showItems(getData());
}

void GetItemView::setData(const Value& vData) {
    BaseUI::setData(vData);
    const Value data = getData();
    // The data already on screen is not queued again, so setData may be called with what the
    // constructor has just shown. Data equal to a waiting list is skipped below for the same
    // reason.
    if (data == m_shown || data.get("list").length() == 0) return;
    if (std::find(m_waiting.begin(), m_waiting.end(), data) != m_waiting.end()) return;
    m_waiting.push_back(data);
}

void GetItemView::showItems(const Value& data) {
    m_shown = data;
    for (const NodePtr& cell : m_cells) cell->removeFromParent();
    m_cells.clear();

    const Value list = data.get("list");
    const std::size_t n = list.length();
    auto bg = ui("Image_bg");
    if (bg) {
        const Arrangement place = arrangementFor(n);
        // The own size is set back explicitly, because an earlier, longer list may have enlarged
        // the background.
        bg->setContentSize(place.background.width > 0 ? place.background : m_bgSize);
        platform::ui::doLayout(*bg);
        platform::Size cellSize;
        for (std::size_t i = 0; i < n; ++i) {
            NodePtr cell = CCSLoader::loadFile(kCellLayout);
            functions::bindUIName(*cell, cell);
            // The first cell's size is the grid step for all of them. With six entries, i = 5
            // gives column 1, row 1: one cell width right of x 4 and one cell height below y 270.
            if (i == 0) cellSize = cell->getContentSize();
            const auto col = static_cast<float>(i % kPerRow);
            const auto row = static_cast<float>(i / kPerRow);
            cell->setPosition(place.firstCell.x + col * cellSize.width,
                              place.firstCell.y - row * cellSize.height);
            bg->addChild(cell);
            // Lists count from 1, the loop from 0.
            fillCell(cell, list.get(static_cast<double>(i + 1)));
            m_cells.push_back(cell);
        }
    }
    AudioManager::getInstance().playSound(kSound);
}

// An entry without a table row in the cache keeps the cell's layout look but still holds its place
// in the grid.
void GetItemView::fillCell(const NodePtr& cell, const Value& entry) {
    const Value row = Cache::getDataByTypeAndId(entry.get("type"), entry.get("baseId"));
    if (!row.isTable()) return;
    const Value star = row.get("star");
    const bool monster = entry.get("type").toNumber() == kMonster;
    auto qlty = bound(cell, "Image_qlty");
    auto icon = bound(cell, "Image_icon");
    auto card = bound(cell, "Image_icon2");
    if (monster) {
        if (qlty) qlty->setVisible(false);
        if (icon) icon->setVisible(false);
        if (card) {
            card->setVisible(true);
            setImage(card, functions::getMonsterCardIcon(row.get("icon").toText()));
        }
    } else {
        if (card) card->setVisible(false);
        if (qlty) setImage(qlty, functions::getQualityIconByStar(star));
        if (icon) setImage(icon, functions::getItemIcon(row.get("icon").toText()));
    }

    const double stars = star.toNumber().value_or(0);
    float starWidth = 0;
    // The first star's width is the spacing of them all. A star value of 3 with images 20 wide
    // shows three at x 0, 20 and 40 and hides the other four.
    if (auto first = bound(cell, "img_star1")) starWidth = first->getContentSize().width;
    for (int i = 1; i <= kStars; ++i) {
        auto img = bound(cell, "img_star" + std::to_string(i));
        if (!img) continue;
        img->setVisible(stars >= i);
        img->setAnchorPoint({0, 0.5f});
        img->setPositionX(static_cast<float>(i - 1) * starWidth);
    }
    // The group is made as wide as the visible stars, 60 in that example, and anchored at its
    // middle, so it stays centred on its position for any star count. The clamp stops the width at
    // kStars images.
    if (auto group = bound(cell, "Node_Star")) {
        group->setAnchorPoint({0.5f, 0});
        group->setContentSize({static_cast<float>(std::clamp(stars, 0.0, double(kStars))) * starWidth,
                               10});
    }

    if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(bound(cell, "Text_name"))) {
        name->setString(row.get("name").toText() + "x" + entry.get("count").toText());
        functions::setTextQualityColor(name, star);
    }
}

void GetItemView::OnSureClick(const Args&) {
    // Has to come before showItems, which overwrites m_shown and with it the event to finish.
    finishEvent(m_shown.get("__event__"));
    if (!m_waiting.empty()) {
        Value next = m_waiting.front();
        m_waiting.pop_front();
        showItems(next);
        return;
    }
    onClose(false);
}

PLATFORM_DEFINE_METHODS(GetItemView, (BaseUI)) {
    t.add("OnSureClick", &GetItemView::OnSureClick);
}

}  // namespace qorble
