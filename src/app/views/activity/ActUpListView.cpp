/*
 * Shows a strip of activity tabs and opens the page that belongs to the tapped one. Data flows
 * from the cached activity config through a filter and a sort into the strip, which calls back to
 * fill each tab. A static page table links a row's subtype to the page view, the badge event and
 * the counter behind the badge. Global events later refresh single badges or show and hide the
 * whole bar.
 */
#include "app/views/activity/ActUpListView.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/core/EffectManager.h"
#include "app/core/FrameAnimation.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "app/views/activity/ActivityBase.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kPermanentType = 1;
constexpr int kSelectEffect = 2002;
constexpr const char* kSelectMovement = "Animation2";
constexpr const char* kEffectName = "Effect_select";  // the selection effect in a tab view

struct Page {
    int subtype;
    const char* view;
    // A null event goes with a null counter in the table. Setup and method registration skip such
    // pages, and refreshBadge returns early for them.
    const char* event;                   // nullptr: no badge
    double (RedCache::*counter)() const;
    bool showCount;
};
constexpr std::array<Page, 10> kPages{{
    {1, "BRINGCOIN_VIEW", "global_red_zhaocai", &RedCache::getZhaoCaiValue, true},
    {2, "GETVIALITY_VIEW", "global_red_act_fatigue", &RedCache::getActFatigueValue, true},
    {3, "DAILYGIFT_VIEW", "global_red_everydaygift", &RedCache::getEverydayGiftValue, false},
    {4, "DAILYSINGLE_VIEW", "global_red_singlerecharge", &RedCache::getSingleRechargeValue, false},
    {5, "DAILYACCUMULATE_VIEW", "global_red_cumurecharge", &RedCache::getCumuRechargeValue, false},
    {6, "VIPSHOP_VIEW", "global_red_vipshop", &RedCache::getVipShopValue, false},
    {7, "MONTHCARD_VIEW", "global_red_monthcard", &RedCache::getMonthCardValue, false},
    {8, "LEVELREWARD_VIEW", "global_red_levelgift", &RedCache::getLevelGiftValue, true},
    {9, "INVITATION_VIEW", nullptr, nullptr, false},
    {10, "PACKAGECODE_VIEW", nullptr, nullptr, false},
}};

}  // namespace

ActUpListView::ActUpListView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

ActUpListView::~ActUpListView() = default;

std::string_view ActUpListView::pageOf(int subtype) { return GuardedTabs::pageIn(kPages, subtype); }

std::optional<int> ActUpListView::tabOf(int subtype) const { return m_strip.tabOf(subtype); }

void ActUpListView::setData(const Value& vData) {
    BaseUI::setData(vData);
    std::vector<Value> listed;
    // A row is listed only if its type is 1 and its order isn't 0, so order 0 keeps an activity
    // out of the strip.
    for (const Value& row : rows::rowsOf(Cache::getActivityConfig()))
        if (rows::fieldIs(row, "type", kPermanentType) && rows::num(row, "order") != 0)
            listed.push_back(row);
    rows::sortByField(listed, "order");

    m_strip.setRows(listed);

    if (!m_strip.built()) {
        // The callbacks hold the object id instead of this, and look the view up on each call. If
        // the view is gone, the lookup yields null and nothing happens.
        const ObjectId self = getObjectID();
        m_strip.build(ui<platform::ui::ScrollView>("ScrollView_tab"), kTabLayout,
                      [self](const NodePtr& item, const Value& row, int index) {
                          if (auto bar = functions::getObjectByIDAs<ActUpListView>(self))
                              bar->fillTab(item, row, index);
                      });
        if (!m_strip.built()) return;
    }
    // setData can run again with new data, and this flag keeps the listeners from being added
    // twice. It is set only once the strip is built, so a failed build leaves the next call free
    // to try both.
    if (!m_listening) {
        m_listening = true;
        for (const Page& page : kPages)
            if (page.event) listenGlobalEvent(page.event, GuardedTabs::badgeMethod(page.subtype));
        listenGlobalEvent(ActivityBase::kActiveEvent, "onActViewActive");
        listenGlobalEvent(ActivityBase::kAutoHideEvent, "onActViewAutoHide");
    }
    m_strip.fill();
}

void ActUpListView::fillTab(const NodePtr& item, const Value& row, int index) {
    const NodeSet nodes(item);
    // Tap handler and effect are added on an item's first fill only; repeating this would stack
    // effects on the same node.
    if (m_strip.firstFill(item)) {
        const ObjectId self = getObjectID();
        m_strip.wireTap(*this, nodes("Image_tab"), [self, index] {
            if (auto bar = functions::getObjectByIDAs<ActUpListView>(self)) bar->OpenView(bar->m_strip.row(index));
        });
        if (auto effect = EffectManager::getInstance().createEffect(kSelectEffect)) {
            effect->setName(kEffectName);
            effect->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
            item->addChild(effect, 5);
            effect->playWithoutRemove(kSelectMovement);
            effect->setVisible(false);
        }
        nodes.show("Image_select", false);
        nodes.show("Image_red", false);
    }
    // This stands outside the first-fill block, so filling that tab again opens its page again.
    if (rows::num(row, "order") == 1 && index == 1) OpenView(row);
    nodes.text("Text_name", rows::text(row, "name"));
    setImage(nodes("Image_tab"), rows::text(row, "icon"));
    refreshBadge(GuardedTabs::subtypeOf(row));
}

void ActUpListView::OpenView(const Value& row) {
    const int subtype = GuardedTabs::subtypeOf(row);
    // If the subtype has no tab, selected is empty and the loop clears the highlight on every
    // item.
    const auto selected = tabOf(subtype);
    m_strip.forEachItem([&](const NodePtr& item, int index) {
        const bool on = selected && *selected == index;
        if (auto effect = item->getChildByName(kEffectName)) effect->setVisible(on);
        NodeSet(item).show("Image_select", on);
    });
    GuardedTabs::openPageUnder(ViewConst::ACTUPLIST_VIEW(), pageOf(subtype), row, "ActUpListView");
}

void ActUpListView::refreshBadge(int subtype) {
    const Page* page = GuardedTabs::entryOf(kPages, subtype);
    const auto tab = tabOf(subtype);
    if (!page || !page->counter || !tab) return;
    const NodePtr item = m_strip.filledItem(*tab);
    // An event may arrive before the tab has been filled. Nothing is lost, because fillTab ends by
    // refreshing the badge itself.
    if (!item) return;
    const NodeSet nodes(item);
    // The counter is a member pointer called on the shared RedCache. Subtype 8 reads
    // getLevelGiftValue and passes true for the count, while subtype 7 passes false.
    uifunctions::refreshRedPoint(nodes("Image_red"), nodes("Text_red"),
                                 (RedCache::getInstance().*(page->counter))(), page->showCount);
}

void ActUpListView::onBadgeEvent(int subtype) { refreshBadge(subtype); }

void ActUpListView::onActViewActive(const Args&) { setVisible(true); }

void ActUpListView::onActViewAutoHide(const Args&) { setVisible(false); }

PLATFORM_DEFINE_METHODS(ActUpListView, (BaseUI)) {
    t.add("onActViewActive", &ActUpListView::onActViewActive);
    t.add("onActViewAutoHide", &ActUpListView::onActViewAutoHide);
    for (const Page& page : kPages) {
        if (!page.event) continue;
        // The name must come from the same badgeMethod call that setData uses to subscribe, or the
        // event finds no method. Subtype is captured by value, giving each thunk its own number.
        t.addThunk(GuardedTabs::badgeMethod(page.subtype), [subtype = page.subtype](platform::Object& self,
                                                                       const Args&) {
            dynamic_cast<ActUpListView&>(self).onBadgeEvent(subtype);
            return Value();
        });
    }
}

}  // namespace qorble
