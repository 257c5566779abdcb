#pragma once

// What the team's list choosers share: a list of records over the layout's scroll view, filled
// again from its start on each rebuild, with the rows kept for the fill function; the
// hide switch (a check control and its tick); ordering by star; and the quality frame, level
// and coloured name every row shows.
//
//   m_list.attach(*this, "scr_list", "SelectEquipItemLayer.csb", [](View& v, const NodePtr& item,
//                 int row) { v.loadItem(item, row); });
//   m_list.show(rows);                    // refills from the first row
//   ChooserList::sortByStar(rows, [](const Value& r) { return rows::num(r, "star"); });

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CommonScroll.h"
#include "platform/Value.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

class ChooserList {
  public:
    template <class View>
    void attach(View& view, std::string_view scrollName, std::string_view itemLayout,
                std::function<void(View&, const platform::NodePtr&, int)> fill) {
        auto scroll = view.template ui<platform::ui::ScrollView>(scrollName);
        if (!scroll) return;
        // The list lives in the view and dies with it; the view is not yet findable by its id
        // while it is being built, when the first rows are filled.
        View* owner = &view;
        m_scroll = CommonScroll::create(
            scroll, std::string(itemLayout),
            [owner, fill = std::move(fill)](const platform::NodePtr& item, const platform::Value&,
                                            int index) { fill(*owner, item, index); });
    }

    // Shows the records from the first row.
    void show(std::vector<platform::Value> records);
    // The record of a row (from 1); nil outside the list.
    platform::Value at(int row) const;
    const std::vector<platform::Value>& records() const { return m_records; }
    // The item view now showing the row; null while it is off screen.
    platform::NodePtr cell(int row) const {
        return m_scroll ? m_scroll->getItemViewByIndex(row) : nullptr;
    }

    // Highest star first; records of one star keep their order.
    static void sortByStar(std::vector<platform::Value>& records,
                           const std::function<double(const platform::Value&)>& starOf);
    // The quality frame of the star, the level text and the name in the star's colour.
    static void showBasics(const platform::NodePtr& frame, const platform::NodePtr& level,
                           const platform::NodePtr& name, const platform::Value& star,
                           const platform::Value& levelValue, const std::string* nameText);

  private:
    std::shared_ptr<CommonScroll> m_scroll;
    std::vector<platform::Value> m_records;
};

// The hide switch of a chooser: on when it opens, its tick shown while on; each tap flips it
// and runs the rebuild. A hidden check control does nothing.
template <class View>
void bindHideSwitch(View& view, bool& flag, std::function<void(View&)> rebuild) {
    auto check = view.ui("img_check");
    if (!check) return;
    const auto self = view.getObjectID();
    auto flagPtr = &flag;
    view.addTouchEventListener(check, [self, flagPtr, rebuild = std::move(rebuild)](
                                          BaseUI::Widget& sender, BaseUI::TouchEventType type,
                                          const platform::Args&) {
        if (type != BaseUI::TouchEventType::Ended || !sender.isVisible()) return;
        auto v = functions::getObjectByIDAs<View>(self);
        if (!v) return;
        *flagPtr = !*flagPtr;
        if (auto tick = v->ui("img_gou")) tick->setVisible(*flagPtr);
        rebuild(*v);
    });
    if (auto tick = view.ui("img_gou")) tick->setVisible(flag);
}

}  // namespace qorble
