/*
 * Lays out the tiers of one plot type and turns a tap on one into a selection event or an offer to
 * go to the shop. The constructor does the reading: it keeps the config row and a small item
 * record for each tier it finds. The tap handler works from these copies, so the owned counts are
 * those of the moment the view was built. A backing node carries its tier number, counted from 1,
 * which leads the tap to the array slot one lower.
 */
#include "app/views/venture/work/WorkRewardView.h"

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/XmlParse.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/RichText.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr const char* kRowKey = "__work_tier__";

// The number completes the title picture's file name: type 2 gives risk_zi43.png. 0 stands for no
// title, and the constructor then leaves the layout's picture alone.
int titleOfType(double type) {
    if (type == 1) return 49;
    if (type == 2) return 43;
    if (type == 3) return 48;
    return 0;
}

}  // namespace

WorkRewardView::WorkRewardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    // The test asks whether the data has a number at all, not whether it is above zero. Anything
    // else becomes type 0, which has no title.
    const Value type = getData().toNumber() ? getData() : Value(0);
    if (const int title = titleOfType(type.toNumber().value_or(0)))
        setImage(ui("Image_imgfont"), "resource/risk/risk_zi" + std::to_string(title) + ".png");
    const auto tiers = rows::rowsOf(Cache::getCindervaleProfitDatasByType(type));
    for (int i = 1; i <= kTiers; ++i) {
        const std::string n = std::to_string(i);
        // With three rows, tiers 4 and 5 are hidden and their slots in m_rows stay nil, which
        // OnTierClick checks. Rows past the fifth are ignored.
        const bool has = static_cast<std::size_t>(i) <= tiers.size();
        if (auto backing = ui("Image_di" + n)) backing->setVisible(has);
        if (!has) continue;
        const Value& row = tiers[i - 1];
        m_rows[i - 1] = row;
        uifunctions::setLabel(ui("Text_income" + n), functions::getString(kIncomeText, {row.get("profit")}));
        const auto item = rows::rowsOf(uifunctions::toAwardRecords(row.get("associatedOutfit")));
        // The first award in the outfit field stands for the contract; the id is nil when the
        // field yields none.
        const Value itemId = item.empty() ? Value() : item.front().get("baseId");
        uifunctions::loadItemByData(item.empty() ? Value() : item.front(), ui("Image_item" + n), ui("Image_quty" + n), nullptr);
        // Tier 1 counts as owned whatever the bag holds, so a tap on it never ends in the shop
        // offer.
        const double owned = i == 1 ? 1 : Cache::getItemCountByBaseId(itemId);
        m_items[i - 1] = Value::record({{"name", rows::text(Cache::getDataByTypeAndId(Value(2), itemId), "name")},
                                        {"count", owned},
                                        {"price", row.get("price")}});
        auto have = ui<platform::ui::Text>("Text_have" + n);
        if (i == 1) {
            // Tier 1 shows no text. A negative price means not for sale, so such a tier shows its
            // count even when that is 0. With none owned, a price of -1 gives the count text and a
            // price of 20 the price text.
            uifunctions::setLabel(have, "");
        } else if (owned > 0 || rows::num(row, "price") < 0) {
            m_have[i - 1] = functions::getString(kOwnedText, {Value(owned)});
            uifunctions::setLabel(have, m_have[i - 1]);
        } else {
            // Stored before the label is looked at, so haveText answers even if the layout lacks
            // the node.
            m_have[i - 1] = functions::getString(kPriceText, {row.get("price")});
            if (have) {
                m_prices[i - 1] = RichText::create(have);
                m_prices[i - 1]->setText(m_have[i - 1]);
            }
        }
        if (auto backing = ui("Image_di" + n)) {
            // The tiers share one click handler, and this number is how it tells them apart.
            backing->setUserData(kRowKey, Value(i));
            bindButtonClick(backing, "OnTierClick");
        }
    }
}

void WorkRewardView::OnTierClick(const Args& args) {
    auto node = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!node) return;
    const auto i = static_cast<int>(node->getUserData(kRowKey).toNumber().value_or(0));
    // A node without the number reads as 0 and stops at the range test, which must come before the
    // array access. The table test stops slots that got no row.
    if (i < 1 || i > kTiers || !m_rows[i - 1].isTable()) return;
    const Value& row = m_rows[i - 1];
    const Value& item = m_items[i - 1];
    // A tier with none owned but a price of 0 or more passes on to the event, whose count and
    // price let the receiver tell a purchase from a contract in hand.
    if (rows::num(item, "count") < 1 && rows::num(row, "price") < 0) {
        // The name is escaped so that characters such as < in it are not read as markup.
        const std::string text =
            functions::getString(kGuildShopText, {Value(XmlParse::escapeText(rows::text(item, "name")))});
        // The answer may come after this view is gone, so the callback keeps the object id and
        // looks the view up again instead of holding a pointer. The view is closed by the
        // confirmation, not by this branch.
        const auto self = getObjectID();
        uifunctions::showConfirmTip(Value(text), Value(platform::Function([self](const Args&) {
                                        ViewManager::getInstance().openView(ViewConst::UNIONSHOP_VIEW());
                                        if (auto v = functions::getObjectByIDAs<WorkRewardView>(self)) v->onClose(false);
                                        return Value();
                                    })),
                                    Value(functions::getString(kGuildShopButton)));
        return;
    }
    // Raised before closing because row and item are references into this view's own arrays.
    functions::dispatchGlobalEvent("work_select_award", {row.get("id"), item});
    onClose(false);
}

void WorkRewardView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorkRewardView, (BaseUI)) {
    t.add("OnTierClick", &WorkRewardView::OnTierClick);
    t.add("OnCloseClick", &WorkRewardView::OnCloseClick);
}

}  // namespace qorble
