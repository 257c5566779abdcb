/*
 * Shows the help entries of one config table page by page. showPage picks the rows of a page and
 * hands them to the scrolling list, which calls fillEntry for its cells; the listeners set there
 * lead to LoadOnBtnInfo, which pushes a sub-page or starts a jump. The page stack holds the way
 * back. m_startY and m_moved are shared by the press and scroll callbacks to tell a tap from a
 * drag.
 */
#include "app/views/role/StrategyView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;
using platform::ui::Widget;
using uifunctions::setLabel;

namespace {
constexpr const char* kItemLayout = "StrategyItemLayer.csb";
}  // namespace

StrategyView::StrategyView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Rows are kept by numeric id, so the order of the config table does not matter and a repeated
    // id leaves one row. A row without a numeric id is left out.
    const Value table = Cache::getHelpConfig();
    if (const auto& rowsById = table.asTable())
        rowsById->forEach([this](const platform::Key&, const Value& row) {
            if (const auto id = rows::optNum(row, "id")) m_rows[static_cast<int>(*id)] = row;
        });
    if (auto mask = ui("Text_mask")) mask->setVisible(false);
    auto scroll = ui<platform::ui::ScrollView>("scr_list");
    if (scroll) {
        m_list = CommonScroll::create(scroll, std::string(kItemLayout),
                                      [this](const NodePtr& item, const Value& row, int) { fillEntry(item, row); });
        m_list->setScrollHandler(
            [this](platform::ui::ScrollView& view) { onScrolled(view.getInnerContainerPosition().y); });
    }
    showPage(1, true);
}

StrategyView::~StrategyView() = default;

// Walks the id-ordered map, so the result needs no sort; an unknown page gives an empty vector,
// which showPage takes as nothing to do.
std::vector<Value> StrategyView::GetArrayById(int pageId) const {
    std::vector<Value> page;
    for (const auto& [id, row] : m_rows)
        if (rows::num(row, "pageId") == pageId) page.push_back(row);
    return page;
}

void StrategyView::showPage(int pageId, bool slide) {
    const std::vector<Value> rows = GetArrayById(pageId);
    if (rows.empty() || !m_list) return;
    setLabel(ui("text_title"), rows.front().get("title").toText());
    Value list = Value::table();
    for (const Value& row : rows) list.asTable()->push(row);
    m_list->setDataList(list, 1);
    if (slide) slideIn();
}

void StrategyView::fillEntry(const NodePtr& item, const Value& row) {
    const Value star = row.get("star");
    const bool framed = rows::num(row, "star") != 0;
    auto node = [&item](const char* name) { return functions::getBoundNode(*item, name); };
    if (auto n = node("Node_1")) n->setVisible(framed);
    if (auto n = node("Node_2")) n->setVisible(!framed);
    const std::string icon = row.get("icon").toText();
    if (framed) {
        setImage(node("img_qlty"), functions::getQualityIconByStar(star));
        setImage(node("img_icon1"), icon);
        setLabel(node("text_intro1"), row.get("intro").toText());
    } else {
        setImage(node("img_icon2"), icon);
        setLabel(node("text_intro2"), row.get("intro").toText());
    }
    const int id = static_cast<int>(rows::num(row, "id"));
    if (auto image = std::dynamic_pointer_cast<Widget>(node("Image_2"))) {
        addTouchEventListener(image, [this, id](Widget&, TouchEventType type, const Args&) {
            // A press starts a fresh measurement: the next scroll event sets the starting height,
            // and a release with m_moved still false counts as a tap.
            if (type == TouchEventType::Began) {
                m_moved = false;
                m_startY.reset();
            } else if (type == TouchEventType::Ended && !m_moved) {
                LoadOnBtnInfo(m_rows[id]);
            }
        });
        // The list scrolls under the entry.
        image->setSwallowTouches(false);
    }
    if (auto go = node("btn_go"))
        addTouchEventListener(go, [this, id](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) LoadOnBtnInfo(m_rows[id]);
        });
}

void StrategyView::onScrolled(float y) {
    // The first event after a press gives the reference point. With -100 as reference, -112 is 12
    // units away and still a tap, while -116 is 16 away and marks a drag; moving back afterwards
    // does not clear the mark.
    if (!m_startY) {
        m_startY = y;
        return;
    }
    if (std::fabs(y - *m_startY) > kDragThreshold) m_moved = true;
}

void StrategyView::LoadOnBtnInfo(const Value& row) {
    const int page = static_cast<int>(rows::num(row, "gotoPage"));
    if (page != 0) {
        m_stack.push_back(page);
        showPage(page, true);
        return;
    }
    const Value gotoId = row.get("gotoId");
    // The jump is started first, whatever its id, and the id is compared once it has started. A
    // jump that does not start leaves the pages open.
    if (PlayerGuide::getInstance().startGuideByGoto(gotoId) && rows::num(row, "gotoId") != kStayOpenGoto)
        onClose(false);
}

void StrategyView::OnClick_ui_btn_close(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    if (m_stack.size() > 1) {
        m_stack.pop_back();
        showPage(m_stack.back(), false);
    } else {
        onClose(false);
    }
}

// Each shown entry starts from one width to the left; entry k sets off 0.1 s after entry
// k - 1 and takes 0.3 s to reach its place. The shield keeps taps off until the last has set off.
void StrategyView::slideIn() {
    const auto first = m_list->getStartIndex();
    const auto last = m_list->getStopIndex();
    if (!first || !last) return;
    if (auto mask = ui("Text_mask")) mask->setVisible(true);
    for (int i = *first; i <= *last; ++i)
        if (auto item = m_list->getItemViewByIndex(i)) {
            // An earlier slide may still be running on this cell; left alone, it would move the
            // cell against the new one and carry its old chain of steps on.
            item->stopAllActions();
            const platform::Vec2 place = m_list->getItemPoint(i).position;
            item->setPosition(place.x - item->getContentSize().width, place.y);
        }
    slideStep(*first);
}

// Runs one link of the chain. The callback sits between the delay and the move, so the next
// entry's delay begins as this one sets off. With entries 1 to 3 the moves begin at 0.1, 0.2 and
// 0.3 s, and the shield drops at 0.3 s, while the last entry is still moving.
void StrategyView::slideStep(int index) {
    const auto last = m_list->getStopIndex();
    NodePtr item = last && index <= *last ? m_list->getItemViewByIndex(index) : nullptr;
    if (!item) {
        if (auto mask = ui("Text_mask")) mask->setVisible(false);
        return;
    }
    const platform::Vec2 place = m_list->getItemPoint(index).position;
    // The action keeps the object id and not this, so a step that fires after the view is gone
    // finds no view and the chain ends.
    const ObjectId self = getObjectID();
    item->runAction(platform::Sequence::create(
        {platform::DelayTime::create(kStepDelay), platform::CallFunc::create([self, index] {
             if (auto view = std::dynamic_pointer_cast<StrategyView>(functions::getObjectByID(self)))
                 view->slideStep(index + 1);
         }),
         platform::MoveTo::create(kSlideTime, place)}));
}

PLATFORM_DEFINE_METHODS(StrategyView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &StrategyView::OnClick_ui_btn_close);
}

}  // namespace qorble
