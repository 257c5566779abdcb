/*
 * Runs a shop of four pages on one layout: the mystery grid, the item list, the VIP packs and the
 * recharge page, which it leaves to m_recharge. The constructor builds them all before showPage
 * picks one, so a reply can update a page that is hidden. Taps send requests, and OnNetMessage
 * turns the replies into redraws. The mystery page also runs a one-second countdown that polls the
 * server once it has run out; tick, onShopState and restartCountdown work together on its state.
 */
#include "app/views/shop/ShopView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/RechargeService.h"
#include "app/net_service/ShopService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/ShopItemNode.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

PLATFORM_DEFINE_METHODS(ShopView, (BaseUI)) {
    t.add("OnClick_ui_btn_shenmiShop", &ShopView::OnClick_ui_btn_shenmiShop);
    t.add("OnClick_ui_btn_daojuShop", &ShopView::OnClick_ui_btn_daojuShop);
    t.add("OnClick_ui_btn_Viplibao", &ShopView::OnClick_ui_btn_Viplibao);
    t.add("OnClick_ui_btn_chongzhi", &ShopView::OnClick_ui_btn_chongzhi);
    t.add("OnClick_ui_btn_refresh", &ShopView::OnClick_ui_btn_refresh);
    t.add("OnClick_ui_btn_get", &ShopView::OnClick_ui_btn_get);
    t.add("OnClick_ui_btn_tequan", &ShopView::OnClick_ui_btn_tequan);
    t.add("OnClick_ui_btn_close", &ShopView::OnClick_ui_btn_close);
    t.add("onGotoRecharge", &ShopView::onGotoRecharge);
}

namespace {

constexpr int kPages = 4, kRechargePage = 4, kSlots = 8, kMonsterSlots = 4;
constexpr int kBought = 5000058;
constexpr double kDiamonds = 1, kGold = 2;
constexpr const char* kTabs[kPages] = {"btn_shenmiShop", "btn_daojuShop", "btn_Viplibao", "btn_chongzhi"};

void open(const ViewEntryPtr& entry, const Value& data = {}) {
    ViewManager::getInstance().openView(entry, data);
}

void toastBought() { functions::showCommonTips(functions::getString(kBought)); }

}  // namespace

// The base class gets a copy of data, not a moved value, because pageIndex and costRMB are read
// from it at the end.
ShopView::ShopView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_recharge(*this, RechargePage::Kind::ShopPage) {
    buildMysteryGrid();
    buildItemShop();

    ShopService::getVipGiftState();
    showVipGifts();

    m_recharge.build();
    RechargeService::getRechargeList();
    m_recharge.showVip();

    if (closedBeta()) {
        NodeSet(*this).show("btn_chongzhi", false);
        NodeSet(*this).show("panel_4", false);
    }

    // A cached list is drawn at once and the request goes out with the same argument as the poll
    // in tick; without one the argument differs and the grid waits for the answer.
    const Value cached = Cache::getRoleShopItem();
    if (cached.isTable()) {
        ShopService::getShopList(0);
        fillMysteryGrid(cached);
    } else {
        ShopService::getShopList(1);
    }

    const auto page = data.get("pageIndex").toInt();
    showPage(page && *page >= 1 && *page <= kPages ? static_cast<int>(*page) : 1);
    if (m_page == kRechargePage && !data.get("costRMB").isNil())
        m_recharge.scrollToPrice(data.get("costRMB"));

    listenGlobalEvent("global_goto_rechange", "onGotoRecharge");
}

ShopView::~ShopView() = default;

bool ShopView::closedBeta() const { return ViewManager::getInstance().isClosedBeta(); }

void ShopView::showPage(int page) {
    // The recharge page is out of reach on a closed-beta server.
    if (page == kRechargePage && closedBeta()) return;
    // Set after the refusal above, so a refused call keeps the page shown before. For page 2 the
    // tab btn_daojuShop is disabled and the other three are enabled.
    m_page = page;
    const NodeSet nodes(*this);
    for (int i = 1; i <= kPages; ++i) {
        nodes.show("panel_" + std::to_string(i), false);
        nodes.enable(kTabs[i - 1], i != page);
    }
    nodes.show("img_title", page == kRechargePage);
    nodes.show("panel_" + std::to_string(page), true);
}

void ShopView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.asInt();
    // The recharge page sees a reply first and claims its own three ids, even when they carry a
    // failure flag, so the switch gets the rest.
    if (m_recharge.onReply(id, msgFlag, msgData)) return;
    const bool ok = msgFlag.toNumber() == 1.0;
    switch (id) {
        case MsgID::SHOP_GET_INFO:
        case MsgID::SHOP_REFRESH:
            onShopState(msgData);
            break;
        case MsgID::SHOP_BUY_ITEM:
            onMysteryBought(msgData);
            break;
        case MsgID::SHOP_BUY_DAOJU_ITEM:
            toastBought();
            break;
        case MsgID::VIP_GIFT:
        case MsgID::BUG_VIP_GIFT:
            if (!ok) break;
            if (id == MsgID::BUG_VIP_GIFT) toastBought();
            if (msgData.get("vipGiftInfo").isTable()) m_vipGiftInfo = msgData.get("vipGiftInfo");
            showVipGifts();
            break;
        default:
            break;
    }
}

// A refused poll brings no new countdown either: ask again later, as after an answer without one.
void ShopView::OnNetRefused(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetRefused(msgId, msgFlag, msgData);
    // An empty table has none of the fields, so onShopState skips the grid and the texts and goes
    // to the step that lengthens the wait, if a poll was pending.
    if (msgId.asInt() == MsgID::SHOP_GET_INFO) onShopState(Value::table());
}

// --- page 1: the mystery shop -------------------------------------------------------------------

void ShopView::buildMysteryGrid() {
    NodePtr grid = ui("Node_shenmi");
    if (grid) {
        uifunctions::initShopItmes(grid);
        // A child of another type gives a null entry, which is kept so that the position in
        // m_slots still matches the record number; fillMysteryGrid skips it.
        for (const NodePtr& node : uifunctions::getShopItems(*grid))
            m_slots.push_back(std::dynamic_pointer_cast<ShopItemNode>(node));
    }
    const Value currency = Cache::getGameConfigDataById(kMysteryCurrencyRow).get("value");
    NodeSet(*this).text("txt_heishihuobi", Value(Cache::getItemCountByBaseId(currency)).toText());
}

void ShopView::fillMysteryGrid(const Value& list) {
    // Positions of the earlier list must go, or a purchase could disable a cell that now shows
    // other goods.
    m_byPos.clear();
    for (int i = 1; i <= static_cast<int>(m_slots.size()); ++i) {
        const auto& slot = m_slots[static_cast<std::size_t>(i - 1)];
        if (!slot) continue;
        // Records are numbered from 1 and m_slots from 0, so record 1 fills m_slots[0]. A missing
        // record hides its cell.
        const Value record = list.get(static_cast<double>(i));
        slot->setVisible(record.isTable());
        if (!record.isTable()) continue;
        const NodeSet cell(*slot);
        const Value star = record.get("star");
        cell.text("txt_name", rows::text(record, "name"));
        cell.qualityName("txt_name", star);
        cell.text("txt_prise", rows::text(record, "prise"));
        cell.picture("btn_icon", functions::getQualityIconByStar(star));
        // The buy button of the cell sends this record. It holds no shop type, so
        // ShopItemNode::getType gives 1 and the purchase goes to the mystery shop.
        slot->setData(Value::record({{"prise", record.get("prise")}, {"pos", record.get("pos")}}));
        const bool off = record.get("is_off").truthy();
        cell.show("panel_off", off);
        if (off) cell.text("txt_org_prise", rows::text(record, "org_prise"));
        cell.enable("btn_buy", !record.get("is_buy").truthy());

        // The first four places hold monsters and the later ones equipment, so place 4 is looked
        // up as a monster and place 5 as equipment.
        const bool monster = i <= kMonsterSlots;
        const Value row = monster ? Cache::getMonsterDataById(record.get("base_id"))
                                  : Cache::getEquipDataById(record.get("base_id"));
        cell.picture("img_icon", monster ? functions::getMonsterHeadIcon(rows::text(row, "headIcon"))
                                         : functions::getItemIcon(rows::text(record, "icon")));
        addTouchEventListener(cell("btn_icon"), [row, monster](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended && row.isTable()) functions::showItemInfo(row, monster ? 4 : 3);
        });
        // Purchase replies name pos, which need not equal the place in the grid, so the cell is
        // filed under it.
        if (auto pos = record.get("pos").toNumber()) m_byPos[*pos] = slot;
    }
}

void ShopView::onShopState(const Value& data) {
    const Value list = data.get("RoleShopItem");
    // The fields are tested one by one, and a missing one leaves its part of the page unchanged.
    // The list is cached before it is drawn, so onMysteryBought marks the rows of the list on
    // screen.
    if (list.isTable()) {
        Cache::setRoleShopItem(list);
        fillMysteryGrid(list);
    }
    const NodeSet nodes(*this);
    if (!data.get("heishimoney_count").isNil())
        nodes.text("txt_heishihuobi", rows::text(data, "heishimoney_count"));
    if (!data.get("remain_refresh_max_count").isNil())
        nodes.text("txt_canRefreshCount",
                   Value(rows::num(data, "remain_refresh_max_count") - rows::num(data, "remain_refresh_count"))
                       .toText());
    if (!data.get("next_refresh_time").isNil()) {
        restartCountdown(rows::num(data, "next_refresh_time"));
    } else if (m_pollPending) {
        // Still no new countdown: ask again later, and later each time.
        m_pollPending = false;
        // The wait goes 1, 2, 4 and so on in ticks, up to kMaxPollWait, and restartCountdown sets
        // it back to 1. Without a poll pending this is not reached.
        m_pollWait = std::min(m_pollWait * 2, kMaxPollWait);
    }
}

void ShopView::onMysteryBought(const Value& data) {
    const Value pos = data.get("itempos");
    if (auto it = m_byPos.find(pos.toNumber().value_or(-1)); it != m_byPos.end())
        NodeSet(*it->second).enable("btn_buy", false);
    // The cached row is marked too, because fillMysteryGrid reads is_buy from the cached list when
    // the screen is opened again. pos must be a number: two empty optionals would compare equal.
    for (const Value& record : rows::rowsOf(Cache::getRoleShopItem()))
        if (pos.toNumber() && record.get("pos").toNumber() == pos.toNumber()) record.set("is_buy", true);
    toastBought();
}

void ShopView::restartCountdown(double seconds) {
    // The old action goes first; with two running, each second would call tick twice.
    stopCountdown();
    // Fractions are dropped, 90.7 becoming 90, and a value that is not finite counts as 0, since
    // converting it to an integer for the label would be undefined.
    m_left = std::isfinite(seconds) ? std::floor(seconds) : 0;
    m_pollPending = false;
    m_pollWait = 1;
    m_sincePoll = 0;
    NodeSet(*this).text("txt_nextRefreshTime",
                        functions::formatTimeToHourMinSec(static_cast<std::int64_t>(std::max(m_left, 0.0))));
    if (m_left <= 0) return;  // 0: stopped at 00:00:00, nothing asked
    const ObjectId self = getObjectID();
    m_countdown = runAction(platform::RepeatForever::create(platform::Sequence::create({
        platform::DelayTime::create(1),
        platform::CallFunc::create([self] {
            if (auto view = functions::getObjectByIDAs<ShopView>(self)) view->tick();
        }),
    })));
}

void ShopView::stopCountdown() {
    if (m_countdown) stopAction(m_countdown);
    m_countdown.reset();
}

void ShopView::tick() {
    // The count runs to -1, with the label held at zero. From 2, ticks one to three leave 1, 0 and
    // -1, and the fourth sends the first poll, as m_sincePoll reaches the wait of 1.
    if (m_left >= 0) {
        m_left -= 1;
        NodeSet(*this).text("txt_nextRefreshTime", functions::formatTimeToHourMinSec(
                                                       static_cast<std::int64_t>(std::max(m_left, 0.0))));
        return;
    }
    // While a poll is unanswered the tick ends here and m_sincePoll does not grow, so there is one
    // poll at a time and the wait is counted from the answer. With a wait of 2 the next poll
    // leaves on the second tick after it.
    if (m_pollPending || ++m_sincePoll < m_pollWait) return;
    m_sincePoll = 0;
    m_pollPending = true;
    ShopService::getShopList(0);
}

// --- page 2: the item shop -------------------------------------------------------------------

void ShopView::buildItemShop() {
    // Joins a shop row with its item row so that fillGood needs no lookup; id is repeated at the
    // top level because the sort works on that field.
    Value goods = Value::table();
    for (const Value& row : rows::rowsOf(Cache::getShopConfig()))
        goods.asTable()->push(
            Value::record({{"id", row.get("id")},
                           {"shop", row},
                           {"outfit", Cache::getOutfitDataById(row.get("baseOutfitId"))}}));
    functions::sortData(goods, {{"id", false}});
    auto scroll = ui<platform::ui::ScrollView>("scview_2");
    if (!scroll) return;
    m_goods = CommonScroll::create(scroll, std::string("DaojuShopItemLayer.csb"),
                                   [this](const NodePtr& item, const Value& good, int) { fillGood(item, good); });
    m_goods->setDataList(goods, 1);
}

void ShopView::fillGood(const NodePtr& item, const Value& good) {
    const Value shop = good.get("shop"), outfit = good.get("outfit");
    const NodeSet cell(item);
    if (!outfit.isTable()) {  // no item row: nothing to show or buy (a reused cell is emptied)
        for (const char* text : {"Text_name", "Text_intro", "Text_price"}) cell.text(text, "");
        for (const char* node : {"img_icon", "icon_zs_3", "icon_gold_3", "btn_buy"}) cell.show(node, false);
        return;
    }
    // Shown again explicitly, because the cell may have been emptied by the branch above for
    // another row.
    cell.show("img_icon", true);
    cell.show("btn_buy", true);
    cell.text("Text_name", rows::text(outfit, "name"));
    cell.qualityName("Text_name", outfit.get("star"));
    cell.text("Text_intro", rows::text(outfit, "intro"));
    cell.text("Text_price", rows::text(shop, "price"));
    cell.picture("btn_icon", functions::getQualityIconByStar(outfit.get("star")));
    cell.picture("img_icon", functions::getItemIcon(outfit.get("icon").textView()));
    cell.show("icon_zs_3", rows::num(shop, "priceType") == kDiamonds);
    cell.show("icon_gold_3", rows::num(shop, "priceType") == kGold);
    addTouchEventListener(cell("btn_icon"), [outfit](Widget&, TouchEventType type, const Args&) {
        if (type == TouchEventType::Ended) open(ViewConst::ITEMINFO_VIEW(), outfit);
    });
    addTouchEventListener(cell("btn_buy"), [shop](Widget&, TouchEventType type, const Args&) {
        if (type != TouchEventType::Ended) return;
        // The purchase is sent when the count dialog calls this function, with the chosen count as
        // its first argument; a call without arguments sends an empty count. shop is captured by
        // value, as the call comes after the fill has ended.
        const Value buy = Value(platform::Function([shop](const Args& args) {
            ShopService::buyDaojuShopItem(
                Value::record({{"id", shop.get("id")}, {"count", args.empty() ? Value() : args[0]}}));
            return Value();
        }));
        uifunctions::showInputCountView(2, shop.get("baseOutfitId"), buy, shop.get("priceType"),
                                        shop.get("price"));
    });
}

// --- page 3: the VIP gift packs --------------------------------------------------------------

bool ShopView::giftBought(const Value& gift) const {
    for (const Value& id : m_vipGiftInfo.asTable()->array())
        if (id.toNumber() && id.toNumber() == gift.get("id").toNumber()) return true;
    return false;
}

void ShopView::showVipGifts() {
    Value gifts = Value::table();
    for (const Value& row : rows::rowsOf(Cache::getVipGiftConfig()))
        gifts.asTable()->push(Value::record({{"row", row}, {"id", row.get("id")}, {"bought", giftBought(row)}}));
    // Packs still to buy come first, by id within each group: with ids 1 to 4 and 2 bought, the
    // order is 1, 3, 4, 2.
    functions::sortData(gifts, {{"bought", false}, {"id", false}});
    if (!m_gifts) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_vipgift");
        NodePtr templ = ui("gift_item");
        if (!scroll || !templ) return;
        m_gifts = CommonScroll::create(
            scroll, templ, [this](const NodePtr& item, const Value& gift, int) { fillGift(item, gift); }, true);
    }
    m_gifts->setDataList(gifts);
}

void ShopView::fillGift(const NodePtr& item, const Value& gift) {
    const Value row = gift.get("row");
    const Value outfit = Cache::getOutfitDataById(row.get("outfitId"));
    const bool bought = gift.get("bought").truthy();
    const NodeSet cell(item);
    cell.text("Text_name", rows::text(outfit, "name"));
    cell.qualityName("Text_name", outfit.get("star"));
    cell.text("Text_intro", rows::text(outfit, "intro"));
    cell.text("Text_prePrice", rows::text(row, "prePrice"));
    cell.text("Text_nowPrice", rows::text(row, "nowPrice"));
    cell.picture("btn_icon", functions::getQualityIconByStar(outfit.get("star")));
    cell.picture("img_icon", functions::getItemIcon(outfit.get("icon").textView()));
    // The button needs the level and an unbought pack: at VIP 2 a pack of level 3 is disabled but
    // still labelled as for sale. A player level that is not a number counts as 0.
    const bool reached = rows::num(row, "vipLevel") <= Player::getVipLevel().toNumber().value_or(0);
    cell.enable("btn_buy", reached && !bought);
    cell.text("btn_buy", bought ? "已购买" : "购买");
    addTouchEventListener(cell("btn_icon"), [outfit](Widget&, TouchEventType type, const Args&) {
        if (type == TouchEventType::Ended && outfit.isTable()) open(ViewConst::ITEMINFO_VIEW(), outfit);
    });
    addTouchEventListener(cell("btn_buy"), [row](Widget&, TouchEventType type, const Args&) {
        if (type == TouchEventType::Ended) ShopService::buyVipGift(row.get("id"));
    });
}

// --- controls ------------------------------------------------------------------------------

void ShopView::OnClick_ui_btn_shenmiShop(const Args& args) {
    if (uifunctions::touchEnded(args)) showPage(1);
}
void ShopView::OnClick_ui_btn_daojuShop(const Args& args) {
    if (uifunctions::touchEnded(args)) showPage(2);
}
void ShopView::OnClick_ui_btn_Viplibao(const Args& args) {
    if (uifunctions::touchEnded(args)) showPage(3);
}
void ShopView::OnClick_ui_btn_chongzhi(const Args& args) {
    if (uifunctions::touchEnded(args)) showPage(kRechargePage);
}
void ShopView::OnClick_ui_btn_refresh(const Args& args) {
    if (uifunctions::touchEnded(args)) ShopService::RefreshShenmiShop();
}
void ShopView::OnClick_ui_btn_get(const Args& args) {
    if (uifunctions::touchEnded(args)) m_recharge.claim();
}
void ShopView::OnClick_ui_btn_tequan(const Args& args) {
    if (uifunctions::touchEnded(args)) open(ViewConst::VIPPROVILEGE_VIEW());
}
void ShopView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) open(ViewConst::MAIN_VIEW());
}

// The event can arrive while the recharge tab is hidden, so the closed-beta check sits in showPage
// and not in the tab's handler.
void ShopView::onGotoRecharge(const Args&) { showPage(kRechargePage); }

}  // namespace qorble
