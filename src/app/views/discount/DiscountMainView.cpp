/*
 * Runs the event bar. The first successful time answer selects the open events and builds their
 * tabs; filling the first tab, or tapping one, asks the server for that event. Its reply opens the
 * matching page and starts a countdown if none is running. When the countdown ends, the current
 * event is asked for again, and that reply can start a new one. Red marks are refreshed when a tab
 * is filled and on the counters' global events.
 */
#include "app/views/discount/DiscountMainView.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/DisShopService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "app/views/discount/DiscountBase.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kPermanentType = 1;
constexpr int kNoEventText = 5000061;
constexpr int kSaleText = 5000017;
constexpr int kRechargeSumText = 5000018;
constexpr int kDayText = 5000003, kHourText = 5000019, kMinuteText = 5000020, kSecondText = 5000021;

struct Page {
    int subtype;
    const char* view;
    int openType;  // 0: none
};
// Subtypes 13 and 14 share a view and differ by openType, which openPage adds to the page's data;
// 16 and 18 share one without it.
constexpr std::array<Page, 8> kPages{{
    {11, "DISCOUNTSHOP_VIEW", 0},
    {12, "LUXURYSIGN_VIEW", 0},
    {13, "RECHARGEAWARD_VIEW", 1},
    {14, "RECHARGEAWARD_VIEW", 2},
    {15, "CONSUMEAWARD_VIEW", 0},
    {16, "SEVENSTAR_VIEW", 0},
    {17, "TURNTABLE_VIEW", 0},
    {18, "SEVENSTAR_VIEW", 0},
}};

struct Badge {
    int subtype;  // 16 stands for 16 and 18
    const char* event;
    // The getter is called at each refresh, so the table holds no count that could go stale.
    double (RedCache::*counter)() const;
};
constexpr std::array<Badge, 5> kBadges{{
    {12, "global_red_luxurysignawards", &RedCache::getLuxurySignValue},
    {13, "global_red_singlerebate", &RedCache::getSingleRebateValue},
    {14, "global_red_accumurebate", &RedCache::getAccumuRebateValue},
    {15, "global_red_consumawards", &RedCache::getConsumAwardsValue},
    {16, "global_red_sevenstarawards", &RedCache::getSevenStarValue},
}};

// Subtype 18 has no row in kBadges; as 16 it finds the shared counter.
int badgeSubtype(int subtype) { return subtype == 18 ? 16 : subtype; }

}  // namespace

DiscountMainView::DiscountMainView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

DiscountMainView::~DiscountMainView() = default;

std::string_view DiscountMainView::pageOf(int subtype) { return GuardedTabs::pageIn(kPages, subtype); }

std::optional<int> DiscountMainView::tabOf(int subtype) const { return m_strip.tabOf(subtype); }

// Once a larger unit is shown, the smaller ones follow even at zero: 86405 gives 1 day, 0 hours, 0
// minutes, 5 seconds, while 65 gives 1 minute, 5 seconds. Negative time counts as 0, and seconds
// are always shown.
std::string DiscountMainView::formatTimeLeft(std::int64_t t) {
    t = std::max<std::int64_t>(t, 0);
    const std::int64_t d = t / 86400, h = t % 86400 / 3600, m = t % 3600 / 60, s = t % 60;
    std::string text;
    if (d > 0) text += std::to_string(d) + functions::getString(kDayText);
    if (d > 0 || h > 0) text += std::to_string(h) + functions::getString(kHourText);
    if (d > 0 || h > 0 || m > 0) text += std::to_string(m) + functions::getString(kMinuteText);
    return text + std::to_string(s) + functions::getString(kSecondText);
}

void DiscountMainView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    switch (msgId.asInt()) {
        case MsgID::GET_SYSTEM_TIME:
            // The bar is built by its own time question; a later answer (another screen's)
            // does not rebuild it under the open page.
            if (!m_built) buildStrip(rows::num(msgData, "time"));
            break;
        case MsgID::GET_DISCOUNT_DATA:
            openPage(msgData);
            break;
        default:
            break;
    }
}

void DiscountMainView::buildStrip(double now) {
    // Set before the early returns, so a bar that found no events is not rebuilt by a later time
    // answer either.
    m_built = true;
    std::map<int, Value> byOrder;
    for (const Value& row : rows::rowsOf(Cache::getActivityConfig())) {
        if (rows::fieldIs(row, "type", kPermanentType)) continue;
        const auto start = rows::optNum(row, "starttime"), end = rows::optNum(row, "endtime");
        // Both ends are inclusive, and a row lacking either time is left out.
        if (!start || !end || !(*start <= now && now <= *end)) continue;
        byOrder.emplace(static_cast<int>(rows::num(row, "order")), row);  // the first row wins
    }
    std::vector<Value> listed;
    // Takes the orders from 1 up to the first missing one: open events with orders 1, 2 and 4 give
    // the strip two rows.
    for (int order = 1; byOrder.count(order); ++order) listed.push_back(byOrder[order]);
    m_strip.setRows(listed);
    if (m_strip.count() == 0) {
        functions::showCommonTips(functions::getString(kNoEventText));
        return;
    }
    // The callbacks keep the bar's id and look it up when they run, so one that outlives the bar
    // does nothing.
    const ObjectId self = getObjectID();
    m_strip.build(ui<platform::ui::ScrollView>("ScrollView_tab"), kTabLayout,
                  [self](const NodePtr& item, const Value& row, int index) {
                      if (auto bar = functions::getObjectByIDAs<DiscountMainView>(self)) bar->fillTab(item, row, index);
                  });
    if (!m_strip.built()) return;
    m_strip.fill();
    // badgeMethod builds the name here and in the method table below; both must use the same
    // subtype for the event to reach its handler.
    for (const Badge& badge : kBadges) listenGlobalEvent(badge.event, GuardedTabs::badgeMethod(badge.subtype));
    listenGlobalEvent(DiscountBase::kActiveEvent, "onDisViewActive");
    listenGlobalEvent(DiscountBase::kAutoHideEvent, "onDisViewAutoHide");
}

void DiscountMainView::fillTab(const NodePtr& item, const Value& row, int index) {
    const NodeSet nodes(item);
    // The tap is wired on the first fill only, so a refill adds no second handler.
    if (m_strip.firstFill(item)) {
        const ObjectId self = getObjectID();
        m_strip.wireTap(*this, nodes("Image_tab"), [self, index] {
            if (auto bar = functions::getObjectByIDAs<DiscountMainView>(self)) {
                bar->selectTab(index);
                bar->askEvent(index);
            }
        });
    }
    setImage(nodes("Image_tab"), rows::text(row, "icon"));
    // The chosen tab is the one with brightness off, as in selectTab; tab 1 starts chosen.
    if (auto tab = nodes.as<Widget>("Image_tab")) tab->setBright(index != 1);
    // Hidden first, because refreshBadge leaves the mark untouched for subtypes without a counter,
    // such as 11 and 17.
    nodes.show("Image_red", false);
    refreshBadge(badgeSubtype(GuardedTabs::subtypeOf(row)));
    if (index == 1) askEvent(1);
}

void DiscountMainView::selectTab(int index) {
    m_strip.forEachItem([index](const NodePtr& item, int i) {
        if (auto tab = NodeSet(item).as<Widget>("Image_tab")) tab->setBright(i != index);
    });
}

void DiscountMainView::askEvent(int index) {
    const Value row = m_strip.row(index);
    if (!row.isTable()) return;
    // Remembered for tick, which asks for this event again when the time runs out. An index
    // without a row changes nothing and sends nothing.
    m_current = index;
    DisShopService::GetDisShopData(row.get("type"), row.get("subtype"));
}

void DiscountMainView::openPage(const Value& data) {
    const Value activity = data.get("activity");
    // The times are in milliseconds and the countdown takes seconds: a difference of 90500 gives
    // 90.5, floored to 90 in startCountdown.
    if (!m_countdown)
        startCountdown((rows::num(activity, "endtime") - rows::num(data, "__system_time__")) / 1000);

    const int subtype = GuardedTabs::subtypeOf(activity);
    std::string promo;
    if (subtype == 11) promo = functions::getString(kSaleText);
    if (subtype == 14) promo = functions::getString(kRechargeSumText, rows::num(data, "sumRecharge"));
    // Written for every subtype, so the empty text clears what the previous event left.
    NodeSet(*this).text("Text_promo", promo);

    const Page* page = GuardedTabs::entryOf(kPages, subtype);
    // Must be in the data before the page is opened with it.
    if (page && page->openType) data.set("openType", page->openType);
    GuardedTabs::openPageUnder(ViewConst::DISCOUNTMAIN_VIEW(), page ? page->view : "", data,
                               "DiscountMainView");
}

void DiscountMainView::startCountdown(double seconds) {
    // Nothing starts for a time that is over or not finite; m_countdown stays empty, so the next
    // event reply may try again.
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // The time text is written only by tick, so 90 seconds first shows as 1 minute, 29 seconds,
    // one second later.
    m_left = std::floor(seconds);
    const ObjectId self = getObjectID();
    m_countdown = runAction(platform::RepeatForever::create(platform::Sequence::create({
        platform::DelayTime::create(1),
        platform::CallFunc::create([self] {
            if (auto bar = functions::getObjectByIDAs<DiscountMainView>(self)) bar->tick();
        }),
    })));
}

void DiscountMainView::tick() {
    m_left -= 1;
    if (m_left > 0) {
        NodeSet(*this).text("Text_time", formatTimeLeft(static_cast<std::int64_t>(m_left)));
        return;
    }
    // The action repeats forever and has to be stopped here. The reset must follow, since openPage
    // starts a new countdown only while m_countdown is empty.
    stopAction(m_countdown);
    m_countdown.reset();
    askEvent(m_current);
}

void DiscountMainView::refreshBadge(int subtype) {
    const Badge* badge = GuardedTabs::entryOf(kBadges, subtype);
    if (!badge) return;
    auto tab = tabOf(subtype);
    // Subtypes 16 and 18 share one badge; 18's tab is looked up only when no tab holds 16.
    if (!tab && subtype == 16) tab = tabOf(18);
    if (!tab) return;
    const NodePtr item = m_strip.filledItem(*tab);
    // A tab not yet filled has no mark to change; fillTab reads the counter when its turn comes.
    if (!item) return;
    NodeSet(item).show("Image_red", (RedCache::getInstance().*(badge->counter))() > 0);
}

void DiscountMainView::onBadgeEvent(int subtype) { refreshBadge(subtype); }

void DiscountMainView::onDisViewActive(const Args&) { setVisible(true); }

void DiscountMainView::onDisViewAutoHide(const Args&) { setVisible(false); }

void DiscountMainView::OnClick_ui_btn_close(const Args& args) {
    // Only the end of a touch acts, and the bar leaves by opening the main view.
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

PLATFORM_DEFINE_METHODS(DiscountMainView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &DiscountMainView::OnClick_ui_btn_close);
    t.add("onDisViewActive", &DiscountMainView::onDisViewActive);
    t.add("onDisViewAutoHide", &DiscountMainView::onDisViewAutoHide);
    for (const Badge& badge : kBadges) {
        // Each thunk copies its subtype, because the event's arguments are ignored and the loop
        // variable is gone by the time it runs. The reference cast throws if the object is not
        // this bar.
        t.addThunk(GuardedTabs::badgeMethod(badge.subtype), [subtype = badge.subtype](platform::Object& self, const Args&) {
            dynamic_cast<DiscountMainView&>(self).onBadgeEvent(subtype);
            return Value();
        });
    }
}

}  // namespace qorble
