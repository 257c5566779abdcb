/*
 * Builds a sorted, marked copy of the star rewards in the constructor and hands it to a scroll
 * list, which calls fillRow for a row's nodes. The mark set on each copy decides both its place in
 * the list and the text on its claim button. Nothing here listens for messages, so the list keeps
 * the star count it was opened with.
 */
#include "app/views/venture/endless/RankRewardLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {
constexpr const char* kRowLayout = "StarRewardLayer.csb";
constexpr const char* kReached = "__reached__";
// A row without a numeric totalStars needs 0 stars, so it counts as reached from the start.
double stars(const Value& row) { return row.get("totalStars").toNumber().value_or(0); }
}  // namespace

RankRewardLayer::RankRewardLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Stored before the list is filled because fillRow reads it for the star text.
    m_nowStar = getData().get("nowStar");
    const double now = m_nowStar.toNumber().value_or(0);
    std::vector<Value> rows;
    if (const auto& shared = Cache::getAbyssStarAward(getData().get("nowLevel")).asTable())
        for (const Value& row : shared->array()) {
            if (!row.isTable()) continue;
            // The mark goes on the copy's top level only; nested values such as award are still
            // shared with the cached row, so they must not be changed here.
            Value copy(row.asTable()->shallowCopy());
            copy.set(kReached, now >= stars(row));
            rows.push_back(copy);
        }
    // Unreached rows sort first, then fewer stars first. With 10 stars and rows needing 5, 10, 15
    // and 20, the order is 15, 20, 5, 10. Equal rows keep the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        const bool ra = a.get(kReached).truthy(), rb = b.get(kReached).truthy();
        if (ra != rb) return !ra;
        return stars(a) < stars(b);
    });
    m_rows = Value::list({});
    for (const Value& row : rows) m_rows.asTable()->push(row);
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_reward")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
        m_list->setDataList(m_rows, 1);
    }
}

// Shows up to kPlaces rewards. A place without a reward only has its icon hidden; loadItemByData
// is skipped for it.
void RankRewardLayer::fillRow(const NodePtr& row, const Value& entry) {
    const Value rewards = uifunctions::toAwardRecords(entry.get("award"));
    for (int p = 1; p <= kPlaces; ++p) {
        const std::string n = std::to_string(p);
        auto icon = functions::getBoundNode(*row, "Image_item" + n);
        const Value reward = rewards.get(p);
        if (icon) icon->setVisible(!reward.isNil());
        if (!reward.isNil())
            uifunctions::loadItemByData(reward, icon, functions::getBoundNode(*row, "Image_plty" + n),
                                        functions::getBoundNode(*row, "Text_name" + n));
    }
    // A nil star count shows as 0, so the label reads for example 0/15 and not a bare slash.
    const std::string now = m_nowStar.isNil() ? "0" : m_nowStar.toText();
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_star"), now + "/" + entry.get("totalStars").toText());
    if (auto claim = std::dynamic_pointer_cast<platform::ui::Widget>(functions::getBoundNode(*row, "Button_lingqu")))
        claim->setEnabled(false);
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_lingqu"),
                          functions::getString(entry.get(kReached).truthy() ? kReachedText : kOpenText));
}

PLATFORM_DEFINE_METHODS(RankRewardLayer, (BaseUI)) {}

}  // namespace qorble
