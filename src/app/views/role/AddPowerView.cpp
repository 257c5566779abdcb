/*
 * Offers a refill in two ways on one layout: buying stamina, or using an owned item. The isUseOpen
 * flag in the view data picks the mode, in the constructor for what is shown and again on a tap of
 * btn_buy for what is sent. The tap itself changes nothing on the screen, which stays until
 * OnNetMessage sees a successful reply.
 */
#include "app/views/role/AddPowerView.h"

#include <string>
#include <vector>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/BagService.h"
#include "app/net_service/RoleService.h"
#include "app/views/common/RichText.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;
using uifunctions::setLabel;

namespace {

constexpr int kPriceRow = 42;
constexpr int kStaminaPerPurchaseRow = 43;
constexpr int kStaminaItemShown = 1102;
constexpr const char* kCountHeading = "resource/common/common_zi20.png";

// Money ids an item's attribute names.
constexpr int kSlayerCount = 7;
constexpr int kArenaAttempts = 8;

}  // namespace

AddPowerView::AddPowerView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Must come first: both show methods write to m_info without checking it.
    m_info = RichText::create(ui<platform::ui::Text>("text_info"));
    if (isItemMode())
        showItem(getData().get("itemObj"));
    else
        showPurchase();
}

AddPowerView::~AddPowerView() = default;

bool AddPowerView::isItemMode() const { return getData().get("isUseOpen").truthy(); }

// madeSoFar is a zero-based index into the price list, clamped at both ends. With prices 20, 40,
// 60: 0 gives 20, 2 gives 60, and 5 is clamped to index 2, again 60. A negative count reads the
// first price, and an empty list gives 0.
double AddPowerView::priceOfPurchase(double madeSoFar) {
    const auto prices =
        rows::integerList(Cache::getGameConfigDataById(kPriceRow).get("content").toText());
    if (prices.empty()) return 0;
    const auto n = static_cast<std::size_t>(std::max(0.0, madeSoFar));
    return static_cast<double>(prices[std::min(n, prices.size() - 1)]);
}

std::string AddPowerView::infoText() const {
    return m_info && m_info->getText() ? *m_info->getText() : std::string();
}

void AddPowerView::showItem(const Value& item) {
    setImage(ui("img_icon"), item.get("icon").toText());
    setLabel(ui("Text_goumai"), functions::getString(3000093));
    if (getData().get("isReCount").truthy()) setImage(ui("Image_2"), kCountHeading);
    const std::string attribute = item.get("attribute").toText();
    const auto parts = rows::split(attribute, '&');
    // The first part is not used here. "x&7&3" gives kind 7 and amount 3; a missing or non-numeric
    // part counts as 0, and kind 0 takes the last branch below.
    const double kind = parts.size() > 1 ? rows::number(parts[1]).value_or(0) : 0;
    const double amount = parts.size() > 2 ? rows::number(parts[2]).value_or(0) : 0;
    const Value name = item.get("name");
    std::string info, line;
    if (kind == kSlayerCount) {
        info = functions::getString(3000096, name);
        line = functions::getString(3000098, amount);
    } else if (kind == kArenaAttempts) {
        info = functions::getString(3000095, name);
        line = functions::getString(3000097, amount);
    } else {
        info = functions::getString(3000094);
        line = functions::getString(5000028, amount);
    }
    m_info->setText(info);
    setLabel(ui("text_name"), line);
}

void AddPowerView::showPurchase() {
    setImage(ui("img_icon"), Cache::getOutfitDataById(kStaminaItemShown).get("icon").toText());
    setLabel(ui("text_name"),
             functions::getString(5000028, Cache::getGameConfigDataById(kStaminaPerPurchaseRow).get("value")));
    // This is the number of purchases already made, so it indexes the price of the next one;
    // without the field the first price is shown.
    const double made = getData().get("nowBuyCount").toNumber().value_or(0);
    m_info->setText(functions::getString(5000029, priceOfPurchase(made)));
}

void AddPowerView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A flag that is not a number also fails this test, so only an explicit 1 goes on.
    if (msgFlag.toNumber() != 1) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::BUY_FATIGUE) {
        onClose(false);
        showTips(functions::getString(5000058));
    } else if (id == MsgID::BAG_USEITEMS) {
        onClose(false);
    }
}

void AddPowerView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void AddPowerView::OnClick_ui_btn_close1(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

// The item is used one at a time, by the id in the view data; the other mode sends no count or
// price.
void AddPowerView::OnClick_ui_btn_buy(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    if (isItemMode())
        BagService::useItem(getData().get("itemObj").get("id"), 1);
    else
        RoleService::BuyFatigue();
}

PLATFORM_DEFINE_METHODS(AddPowerView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &AddPowerView::OnClick_ui_btn_close);
    t.add("OnClick_ui_btn_close1", &AddPowerView::OnClick_ui_btn_close1);
    t.add("OnClick_ui_btn_buy", &AddPowerView::OnClick_ui_btn_buy);
}

}  // namespace qorble
