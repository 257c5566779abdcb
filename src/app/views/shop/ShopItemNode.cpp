/*
 * Handles the taps on one shop cell. Both handlers read the cell's record at the moment of the
 * tap, so a cell given new data by setData acts on that data, and getType chooses the service that
 * gets the purchase.
 */
#include "app/cache/Cache.h"

#include "app/common/FunctionsView.h"
#include "app/net_service/ShopService.h"
#include "app/net_service/TaskService.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/ShopItemNode.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(ShopItemNode, (BaseItemUI)) {
    t.add("OnClick_ui_btn_icon", &ShopItemNode::OnClick_ui_btn_icon);
    t.add("OnClick_ui_btn_buy", &ShopItemNode::OnClick_ui_btn_buy);
}

// No mask: touches pass through the cell.
ShopItemNode::ShopItemNode(const CreateKey& key, Value data)
    : BaseItemUI(key, kLayout, std::move(data), std::nullopt, true) {}

int ShopItemNode::getType() const {
    const auto type = getData().get(kShopType).toInt();
    return type ? static_cast<int>(*type) : 1;
}

void ShopItemNode::OnClick_ui_btn_icon(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    const Value record = getData();
    functions::showItemInfo(Cache::getDataByTypeAndId(record["subtype"], record["base_id"]),
                            record["subtype"]);
}

void ShopItemNode::OnClick_ui_btn_buy(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    const Value record = getData();
    // The shops name their goods differently: the trainer discount by id, the active shop by pos,
    // while the mystery shop takes the whole record. Type 1 and an unknown number, such as 7, end
    // in the default case.
    switch (getType()) {
        case 2:
            TrainService::sendBuyDiscountGood(record["id"]);
            break;
        case 3:
            TaskService::BuyActiveShopGoods(record["pos"]);
            break;
        default:
            ShopService::buyShenmiShopItem(record);
    }
}

}  // namespace qorble
