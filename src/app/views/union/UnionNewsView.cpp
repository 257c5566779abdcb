/*
 * Builds the news page from the reply handed over at opening; it sends no request for the list and
 * takes no later update. Each row goes through fillRow(), which gets its sentence from newsText()
 * and splits one timestamp into a date and a time label.
 */
#include "app/views/union/UnionNewsView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/UIFunction.h"
#include "app/views/union/UnionDownMenuView.h"
#include "platform/Clock.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

UnionNewsView::UnionNewsView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    ViewManager::getInstance().closeView(ViewConst::UNIONDOWNMENU_VIEW());
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& news, int) { fillRow(row, news); });
        const Value events = getData().get("eventList");
        // Without an event list the page opens empty.
        m_list->setDataList(events.isTable() ? events : Value::table());
    }
}

std::string UnionNewsView::newsText(const Value& entry) {
    const Value content = Cache::getWordDataById(entry.get("langId")).get("content");
    if (!content.isText()) return {};
    Args parts;
    // Parameters that are not text leave the parts empty, and the template is still filled with
    // none.
    if (const Value params = entry.get("params"); params.isText()) {
        const std::string& text = params.asText();
        std::size_t start = 0;
        while (true) {
            const auto cut = text.find(';', start);
            // Empty pieces are kept so later ones hold their number: "a;;b" gives "a", "" and "b",
            // with "b" still third. An empty text gives one empty piece.
            parts.emplace_back(text.substr(start, cut == std::string::npos ? cut : cut - start));
            if (cut == std::string::npos) break;
            start = cut + 1;
        }
    }
    return functions::fillWordContent(content.asText(), parts);
}

void UnionNewsView::fillRow(const NodePtr& row, const Value& entry) {
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    uifunctions::setLabel(node("Text_content"), newsText(entry));
    const double ms = entry.get("time").toNumber().value_or(0);
    // The time comes in milliseconds: 1500 becomes second 1. Flooring also rounds negative values
    // down, so -500 becomes -1, not 0.
    const auto seconds = static_cast<std::int64_t>(std::floor(ms / 1000.0));
    uifunctions::setLabel(node("Text_date"), platform::Clock::format(seconds, "%Y年%m月%d日"));
    uifunctions::setLabel(node("Text_time"), platform::Clock::format(seconds, "%H:%M"));
}

void UnionNewsView::OnCloseClick(const Args&) {
    auto& views = ViewManager::getInstance();
    views.closeView(ViewConst::UNIONNEWS_VIEW());
    UnionDownMenuView::bringBack();
}

PLATFORM_DEFINE_METHODS(UnionNewsView, (BaseUI)) {
    t.add("OnCloseClick", &UnionNewsView::OnCloseClick);
}

}  // namespace qorble
