/*
 * Works out a unit price and an upper bound from the view's data and lets the step buttons move an
 * amount within that bound. Price, bound and amount are all 0 until setData has run, and running
 * it again resets the amount. Each handler that changes the amount ends in refresh, which writes
 * the amount and the total price to the screen. Confirming hands the amount to the caller's
 * function, while cancelling closes without calling it.
 */
#include "app/views/common/ShopBuyOptionView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsIcons.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr const char* kTooFew = "3000092";
constexpr int kBuyPrompt = 3000065, kSellPrompt = 3000066;
constexpr int kBuyLabel = 3000067, kSellLabel = 3000068;

// The touch phase is the second argument; a shorter argument list counts as no release.
bool ended(const Args& args) {
    return args.size() > 1 && args[1].asInt() == static_cast<int>(platform::ui::TouchEventType::Ended);
}

// Null for any other currency, on which the caller leaves the icon picture as it is.
const char* currencyIcon(double currency) {
    if (currency == 1) return "resource/common/common_zy2.png";  // diamonds
    if (currency == 2) return "resource/common/common_zy3.png";  // gold
    if (currency == 3) return "resource/common/common_zy1.png";  // badge
    return nullptr;
}

void setText(const platform::NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node))
        label->setString(text);
    else if (auto field = std::dynamic_pointer_cast<platform::ui::TextField>(node))
        field->setString(text);
}

}  // namespace

ShopBuyOptionView::ShopBuyOptionView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // With the field closed to touches, the amount cannot be typed past the bound.
    if (auto field = ui<platform::ui::Widget>("TextField_txt")) field->setTouchEnabled(false);
    // Bound by name: the string has to match the entry in the method table at the end.
    bindButtonClick(ui("Button_enter"), "OnSureClick");
}

void ShopBuyOptionView::setData(const Value& vData) {
    BaseUI::setData(vData);
    const Value data = getData();
    const Value tType = data.get("tType");
    const Value tBaseId = data.get("tBaseId");
    const Value row = Cache::getDataByTypeAndId(tType, tBaseId);
    if (row.isTable()) {
        setImage(ui("Image_item"), functions::getItemIconByTypeAnID(tType, tBaseId));
        setImage(ui("Image_plty"), functions::getQualityIconByStar(row.get("star")));
    }

    const Value mBaseId = data.get("mBaseId");
    // The presence of mBaseId alone decides the mode; an mPrice given without it is ignored.
    const bool buying = !mBaseId.isNil();
    double currency = kSellCurrency;
    if (buying) {
        currency = mBaseId.toNumber().value_or(0);
        // With 100 of the currency and a price of 30 the bound becomes floor(3.33) = 3. A price
        // that is no number counts as 0.
        m_price = data.get("mPrice").toNumber().value_or(0);
        // No division by a price that is not above zero: nothing can be bought then.
        m_maxCount = m_price > 0 ? std::floor(Player::getMoneyByBaseId(mBaseId) / m_price) : 0;
    } else {
        m_price = row.get("sell").toNumber().value_or(kDefaultSellPrice);
        m_maxCount = Cache::getRoleItemCount(tType, tBaseId);
    }
    // A negative balance would otherwise give a bound below zero.
    m_maxCount = std::max(0.0, m_maxCount);
    setText(ui("Text_tips1"), functions::getRawString(buying ? kBuyPrompt : kSellPrompt));
    setText(ui("Text_enter"), functions::getRawString(buying ? kBuyLabel : kSellLabel));
    if (auto all = ui("Button_addmax")) all->setVisible(!buying);
    if (const char* icon = currencyIcon(currency)) setImage(ui("Image_icon"), icon);

    // Starts at 1, or at 0 when the bound is 0.
    m_inputCount = std::min(m_maxCount, 1.0);
    refresh();
}

void ShopBuyOptionView::refresh() {
    setText(ui("TextField_txt"), platform::numberToText(m_inputCount));
    // + 0.0 turns the -0 of a zero amount at a negative price into 0.
    setText(ui("Text_prices"), platform::numberToText(m_inputCount * m_price + 0.0));
}

void ShopBuyOptionView::lower(const Args& args, double by) {
    // At a bound of 0 the amount has to stay 0; the minimum of 1 below would lift it to 1.
    if (!ended(args) || m_maxCount <= 0) return;
    // Stepping 3 down by 10 gives max(1, -7) = 1.
    m_inputCount = std::max(1.0, m_inputCount - by);
    refresh();
}

void ShopBuyOptionView::raise(const Args& args, double by) {
    if (!ended(args)) return;
    // Needs no check for a bound of 0, since min(0, 0 + 1) stays 0. With a bound of 3, adding 10
    // to 1 gives 3.
    m_inputCount = std::min(m_maxCount, m_inputCount + by);
    refresh();
}

void ShopBuyOptionView::OnClick_ui_Button_cut(const Args& args) { lower(args, 1); }
void ShopBuyOptionView::OnClick_ui_Button_cutten(const Args& args) { lower(args, 10); }
void ShopBuyOptionView::OnClick_ui_Button_add(const Args& args) { raise(args, 1); }
void ShopBuyOptionView::OnClick_ui_Button_addten(const Args& args) { raise(args, 10); }

void ShopBuyOptionView::OnClick_ui_Button_addmax(const Args& args) {
    if (!ended(args)) return;
    m_inputCount = m_maxCount;
    refresh();
}

void ShopBuyOptionView::OnClick_ui_Button_cancel(const Args& args) {
    if (ended(args)) onClose(false);
}

void ShopBuyOptionView::OnSureClick(const Args&) {
    // Reached when the bound is 0: the dialog stays open and shows a tip instead.
    if (m_inputCount < 1) {
        showTips(Value(kTooFew));
        return;
    }
    // The function and the amount are taken out before closing, so that nothing of the view is
    // needed once onClose has run.
    const Value sureFunc = getData().get("sureFunc");
    const double amount = m_inputCount;
    onClose(false);
    if (sureFunc.isFunction()) sureFunc.call({amount});
}

PLATFORM_DEFINE_METHODS(ShopBuyOptionView, (BaseUI)) {
    t.add("OnClick_ui_Button_cut", &ShopBuyOptionView::OnClick_ui_Button_cut);
    t.add("OnClick_ui_Button_cutten", &ShopBuyOptionView::OnClick_ui_Button_cutten);
    t.add("OnClick_ui_Button_add", &ShopBuyOptionView::OnClick_ui_Button_add);
    t.add("OnClick_ui_Button_addten", &ShopBuyOptionView::OnClick_ui_Button_addten);
    t.add("OnClick_ui_Button_addmax", &ShopBuyOptionView::OnClick_ui_Button_addmax);
    t.add("OnClick_ui_Button_cancel", &ShopBuyOptionView::OnClick_ui_Button_cancel);
    t.add("OnSureClick", &ShopBuyOptionView::OnSureClick);
}

}  // namespace qorble
