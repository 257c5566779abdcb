/*
 * Fills the shared amount dialog with guild shop data and sends the chosen amount as a guild
 * purchase. setData sets the range, price and starting amount that the shared dialog works with,
 * then refreshes it, and OnSureClick reads the amount back.
 */
#include "app/views/union/UnionShopBuyOptionView.h"

#include <algorithm>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/const/ImageConst.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr int kPrompt = 3000065;
constexpr int kBuyLabel = 3000067;

}  // namespace

UnionShopBuyOptionView::UnionShopBuyOptionView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ShopBuyOptionView(key, std::move(entry), std::move(data)) {}

void UnionShopBuyOptionView::setData(const Value& vData) {
    BaseUI::setData(vData);  // not the shared dialog's: its bound is the money held
    const Value data = getData();
    setImage(ui("Image_item"), data.get("icon").toText());
    setImage(ui("Image_plty"), functions::getQualityIconByStar(data.get("star")));
    if (const auto icon = ImageConst::get("MONEY", "CONTRUBUTION")) setImage(ui("Image_icon"), *icon);
    uifunctions::setLabel(ui("Text_tips1"), functions::getRawString(kPrompt));
    uifunctions::setLabel(ui("Text_enter"), functions::getRawString(kBuyLabel));
    if (auto all = ui("Button_addmax")) all->setVisible(false);
    // A missing or negative number of pieces counts as 0, so the upper bound is never below zero.
    m_maxCount = std::max(0.0, data.get("maxCount").toNumber().value_or(0));
    m_price = data.get("mPrice").toNumber().value_or(0);
    // Starts at 1 when pieces are left; with 0 left it starts at 0, which OnSureClick turns away.
    m_inputCount = std::min(m_maxCount, 1.0);
    refresh();
}

void UnionShopBuyOptionView::OnSureClick(const Args&) {
    // No piece left leaves nothing to buy; the shop's button is off then, so only bad data gets here.
    if (m_inputCount < 1) return;
    // Id and amount are read before onClose, so the request does not depend on the dialog's state
    // after closing.
    const Value id = getData().get("id");
    const double amount = m_inputCount;
    onClose(false);
    UnionService::buyGoods(id, amount);
}

PLATFORM_DEFINE_METHODS(UnionShopBuyOptionView, (ShopBuyOptionView)) {
    t.add("OnSureClick", &UnionShopBuyOptionView::OnSureClick);
}

}  // namespace qorble
