/*
 * Shows the results of a sweep as a list that grows row by row. The war type in the view data
 * selects the title and the icons on each row. The caller adds one row through addSaoDangItem;
 * after a delay afterRow reports back by callback name, either that this row is done or that the
 * whole sweep is, which lets the owner pace the rows.
 */
#include "app/views/common/WarSaoDangBaseUI.h"

#include <algorithm>
#include <array>

#include "app/core/fight/WarConfig.h"
#include "app/views/chapter/SaodangLayer.h"
#include "platform/ui/ListView.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The title of each kind of sweep, and the row's two amount icons.
struct Kind {
    int warType;
    const char* title;
    std::array<const char*, 2> rowIcons;
};
constexpr std::array<Kind, 3> kKinds{{
    {WAR_TYPE::CHAPTER, "copy_saodangjieguo", {"icon_gold_6", "copy_exp_7"}},  // gold, exp
    {WAR_TYPE::ARENA, "copy_saodangbisheng", {"icon_hunyu", "copy_exp_7"}},    // badge, exp
    {WAR_TYPE::ABYSS, "copy_shenyuansaodang", {"Text_cour", "copy_star"}},     // courage, stars
}};

// Returns a pointer into kKinds, which showKind relies on when it compares addresses. A missing or
// non-numeric type matches nothing and gives null.
const Kind* kindOf(const Value& warType) {
    for (const Kind& kind : kKinds)
        if (warType.toNumber() == kind.warType) return &kind;
    return nullptr;
}

// The touch kind is the second argument. Presses and moves are ignored, so a button acts on
// release only.
bool ended(const Args& args) {
    return args.size() > 1 &&
           args[1].asInt() == static_cast<int>(platform::ui::TouchEventType::Ended);
}

}  // namespace

WarSaoDangBaseUI::WarSaoDangBaseUI(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // ViewScreens::levelUpMayShow looks for this flag on open views, so it must be set for the
    // level-up pop-up to wait.
    setUserData(kNoLevelUpFlag, true);
    showKind();
}

void WarSaoDangBaseUI::showKind() {
    const Kind* shown = kindOf(getWarType());
    // With an unknown war type shown is null, so every title is hidden.
    for (const Kind& kind : kKinds)
        if (auto title = ui(kind.title)) title->setVisible(&kind == shown);
}

Value WarSaoDangBaseUI::getWarType() const { return getData().get("warType"); }

double WarSaoDangBaseUI::getMaxCount() const {
    // Only a missing or non-numeric maxCount takes the default; a given 0 is kept, and then even
    // row 1 counts as the last.
    return getData().get("maxCount").toNumber().value_or(kDefaultMaxCount);
}

// Builds the record addSaoDangItem expects; the awards go under the key "items".
Value WarSaoDangBaseUI::getAwardData(const Value& count, const Value& text1, const Value& text2,
                                     const Value& awards) {
    return Value::record({{"count", count}, {"text1", text1}, {"text2", text2}, {"items", awards}});
}

// Returns null for data that isn't a table and for a count already listed. Neither case adds a row
// or starts the delay, so no callback follows.
std::shared_ptr<SaodangLayer> WarSaoDangBaseUI::addSaoDangItem(const Value& awardData) {
    if (!awardData.isTable()) return nullptr;
    if (const auto count = awardData.get("count").toNumber()) {
        const bool shown = std::any_of(m_ItemsData.begin(), m_ItemsData.end(), [&](const Value& row) {
            return row.get("count").toNumber() == count;
        });
        if (shown) return nullptr;
    }
    m_ItemsData.push_back(awardData);
    // The record is already stored, so the size is its 1-based number: the first row without a
    // count becomes 1.
    if (awardData.get("count").isNil())
        awardData.set("count", static_cast<double>(m_ItemsData.size()));

    auto row = BaseUI::create<SaodangLayer>(ViewConst::ITEM_SAODAO(), awardData);
    // The row takes its panel's size before it enters the list, which uses an item's content size
    // to place it.
    if (auto panel = row->ui("Panel_1")) row->setContentSize(panel->getContentSize());
    if (const Kind* kind = kindOf(getWarType()))
        for (const char* icon : kind->rowIcons)
            if (auto node = row->ui(icon)) node->setVisible(true);

    if (auto list = ui<platform::ui::ListView>("ListView_award")) {
        list->pushBackCustomItem(row);
        if (list->getItems().size() > kRowsInView) {
            // The layout is refreshed first so that the jump reaches the row just added.
            list->refreshView();
            list->jumpToBottom();
        }
    }
    row->playUIAnimation("animation0");
    // On the sweep view, so that a close drops it.
    doWithDelay(kHookDelay, [this, awardData] { afterRow(awardData); }, "saodang");
    return row;
}

void WarSaoDangBaseUI::afterRow(const Value& awardData) {
    const double count = awardData.get("count").toNumber().value_or(0);
    // With maxCount 3, rows 1 and 2 call "animationEnd" and row 3 calls "saoDandEnd". The spelling
    // is the callback's key, so it has to match what the opener supplies.
    doBackFunction(count < getMaxCount() ? "animationEnd" : "saoDandEnd", {awardData});
}

void WarSaoDangBaseUI::OnClick_ui_btn_get_award(const Args& args) {
    if (ended(args)) onClose(false);
}

void WarSaoDangBaseUI::OnClick_ui_btn_close(const Args& args) {
    if (ended(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(WarSaoDangBaseUI, (BaseUI)) {
    t.add("OnClick_ui_btn_get_award", &WarSaoDangBaseUI::OnClick_ui_btn_get_award);
    t.add("OnClick_ui_btn_close", &WarSaoDangBaseUI::OnClick_ui_btn_close);
}

}  // namespace qorble
