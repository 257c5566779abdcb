/*
 * Opens, stacks and closes views. openView applies the gates and either opens at once through
 * __openView or sends a request and waits; OnNetMessage finishes such opens and hands the reply to
 * the open views. Open views are recorded in _OpenViewList, one record per entry, and also in list
 * (main views) or list2 (the others), whose order tells which view lies below. These hold weak
 * pointers, the scene tree keeps the views alive, so lookups check with isOpen. Callbacks can open
 * and close views, which is why loops over the records run on copies.
 */
#include "app/manager/ViewManager.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/GData.h"
#include "app/const/EventConfig.h"
#include "app/core/BaseUI.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewFactory.h"
#include "app/port/ScreenPort.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/ui/Layer.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kShopRechargePage = 4;
constexpr double kClosedBetaServer = 2;
constexpr int kLevelGateText = 3000075;

// Far outside the screen: eight times the screen centre.
platform::Vec2 parkingPoint() {
    // A 1920 by 1080 window gives (7680, 4320).
    auto size = platform::Director::getInstance().getWinSize();
    return {size.width / 2 * 8, size.height / 2 * 8};
}

bool contains(const std::vector<ViewEntryPtr>& list, const ViewEntryPtr& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

std::string keyText(const BaseUI& view) { return view.getViewConstKey().value_or(std::string()); }

}  // namespace

// closeView ignores these entries, and they join neither queue, so they never count as the current
// view and hideAllViews leaves them alone.
std::vector<ViewEntryPtr> UN_CLOSE_VIEW() {
    return {ViewConst::GUIDE_CLICK_VIEW(),   ViewConst::GUIDE_DIALOGUE_VIEW(),
            ViewConst::GUIDE_SKIP_VIEW(),    ViewConst::REDBAGTIP_VIEW(),
            ViewConst::HORN_SHOW_VIEW(),     ViewConst::GUIDE_LOCK(),
            ViewConst::NET_CONFIRMTIPVIEW(), ViewConst::UPDATE_LAYER()};
}

ViewManager& ViewManager::getInstance() { return runtimeSingleton<ViewManager>(); }

void ViewManager::setViewRoot(const NodePtr& root) {
    // The layer nodes hang under the old root. Forgetting them makes getLayerByZOrder build new
    // ones under the new root; setting the same root again keeps layers and counters.
    if (root != rootView_) layers_.clear();
    rootView_ = root;
}

bool ViewManager::isOpen(const BaseUIPtr& view) {
    // Visibility is not asked, so a parked or hidden view still counts as open.
    return view && !view->isRelease() && view->getParent() != nullptr;
}

bool ViewManager::isUnClose(const ViewEntryPtr& entry) {
    return entry && contains(UN_CLOSE_VIEW(), entry);
}

void ViewManager::dropPendingOpen(const Value& msgId) {
    // The reply may still come and reach the open views, but it no longer opens this one.
    if (auto id = msgId.toNumber()) _AsyncOpenViewList.erase(*id);
}

bool ViewManager::isWaitingFor(const Value& msgId) const {
    auto id = msgId.toNumber();
    return id && _AsyncOpenViewList.contains(*id);
}

// --- the open road ----------------------------------------------------------------------------

bool ViewManager::isClosedBeta() const {
    return services_.serverType && services_.serverType().toNumber() == kClosedBetaServer;
}

BaseUIPtr ViewManager::openView(const ViewEntryPtr& viewConst, const Value& vData,
                                const Value& netParams) {
    if (viewConst && viewConst == ViewConst::SHOP_VIEW() && isClosedBeta() &&
        vData.get("pageIndex").toNumber() == kShopRechargePage) {
        screens().toast(Value(kClosedBetaRecharge));
        return nullptr;
    }
    if (!viewConst || !rootView_) return nullptr;
    // A row without a readable value sets no gate. With a value of 30, level 29 gets the toast and
    // level 30 goes on; without a level service the player counts as level 0.
    if (viewConst->openCfgId) {
        Value row = Cache::getGameConfigDataById(*viewConst->openCfgId);
        auto openLevel = row.get("value").toNumber();
        const double level = services_.playerLevel ? services_.playerLevel() : 0;
        if (openLevel && level < *openLevel) {
            screens().toast(Value(functions::getString(kLevelGateText, {*openLevel})));
            return nullptr;
        }
    }
    // A view that is already open needs no request: it is raised at once and gets the new data.
    if (getView(viewConst) || !viewConst->netFunc) return __openView(viewConst, vData);

    // The caller's parameters replace the entry's defaults, they are not merged. A list such as
    // {3, 7} becomes two arguments, a plain 3 becomes one.
    Value params = !netParams.isNil() ? netParams : viewConst->netFuncParams;
    platform::Args args;
    if (const auto& list = params.asTable()) {
        args = list->array();
    } else if (!params.isNil()) {
        args.push_back(params);
    }
    Value msgId = viewConst->netFunc(args);
    // One open waits per message id, so a second open under the same id replaces the first one's
    // entry and data. The caller gets null, since no view exists yet.
    if (auto id = msgId.toNumber()) _AsyncOpenViewList[*id] = Pending{viewConst, vData};
    return nullptr;
}

BaseUIPtr ViewManager::__openView(const ViewEntryPtr& viewConst, const Value& vData) {
    if (!viewConst || !rootView_) return nullptr;
    if (viewConst == ViewConst::MAIN_VIEW()) g_LoginServer().set("mainViewOpened", true);
    if (viewConst->closeOther) {
        // The entry's own auxiliary views are spared, which saves closing them here only to open
        // them again below.
        std::vector<ViewEntryPtr> keep{viewConst};
        if (viewConst->auxiliaryList)
            keep.insert(keep.end(), viewConst->auxiliaryList->begin(),
                        viewConst->auxiliaryList->end());
        closeOtherViewsExcept(keep);
    }
    raiseTab(viewConst);
    Misc::print(PRINT_CORE, "打开UI name=" + viewConst->vpath);

    BaseUIPtr view = getView(viewConst);
    if (view) {
        // Leaves its old place in the queue, so that the push below puts it on top and the search
        // for the view underneath cannot find the view itself.
        delViewList(view.get());
        view->setVisible(true);
    } else {
        view = ViewFactory::current().create(viewConst, vData);
        getLayerByZOrder(viewConst->zOrder)->addChild(view);
    }
    if (viewConst->autoHide) {
        // Has to run before the new view joins the queue; afterwards the last view would be the
        // new one, and it would park itself.
        if (auto below = lastOfMainQueue()) {
            below->setPosition(parkingPoint());
            below->setVisible(false);
            below->autoHide();
        }
    }
    // Matters for a reused view, which may still lie at the parking point.
    view->setPosition(0, 0);
    Layer& layer = layers_[viewConst->zOrder];
    // The counter only rises within a layer, so the latest opened view lies on top: the first gets
    // 1, the next 2, and a reopened one gets 3.
    view->setLocalZOrder(layer.zindex++);

    if (!viewConst->notAddQueue && !isUnClose(viewConst)) {
        (viewConst->notMainView ? list2 : list).push_back(view);
    }
    // Removing the old record first keeps one per entry and moves the entry to the end.
    forget(viewConst);
    _OpenViewList.push_back(OpenView{viewConst, view});

    view->playUIMusic();
    applyAuxiliaryList(viewConst);
    // Comes after the view is recorded, so code run by setData can already find it through
    // getView.
    view->setData(vData);
    functions::dispatchGlobalEvent("global_view_opened", {keyText(*view)});
    return view;
}

void ViewManager::applyAuxiliaryList(const ViewEntryPtr& entry) {
    if (!entry->auxiliaryList) return;
    const std::vector<ViewEntryPtr> bars = *entry->auxiliaryList;
    closeAuxiliaryViewExcept(bars);
    // Bars take the full openView path, so a level gate can stop one, and a bar with a request
    // function appears only after its reply.
    for (const ViewEntryPtr& bar : bars)
        if (!getView(bar)) openView(bar);
}

void ViewManager::raiseTab(const ViewEntryPtr& entry) {
    if (entry->viewState)
        functions::dispatchGlobalEvent(EVENT_DEFINE::DOWN_SELINDEX_CHANGE, {*entry->viewState});
}

// --- lookups ----------------------------------------------------------------------------------

BaseUIPtr ViewManager::getView(const ViewEntryPtr& viewConst) {
    if (!viewConst) return nullptr;
    for (auto it = _OpenViewList.begin(); it != _OpenViewList.end(); ++it) {
        if (it->entry != viewConst) continue;
        auto view = it->view.lock();
        if (isOpen(view)) return view;
        // Erasing ends the validity of the iterator, hence the immediate return; nothing is
        // missed, as an entry has one record.
        _OpenViewList.erase(it);
        return nullptr;
    }
    return nullptr;
}

void ViewManager::forget(const ViewEntryPtr& entry) {
    std::erase_if(_OpenViewList, [&](const OpenView& open) { return open.entry == entry; });
}

BaseUIPtr ViewManager::lastOfMainQueue() {
    // Drops dead entries from the end until a live one turns up; dead ones further down stay until
    // they reach the end.
    while (!list.empty()) {
        auto view = list.back().lock();
        if (isOpen(view)) return view;
        list.pop_back();
    }
    return nullptr;
}

BaseUIPtr ViewManager::getCurrView() { return lastOfMainQueue(); }

// Main views come first, then the others. The returned shared pointers keep the views alive while
// the caller works through them.
std::vector<BaseUIPtr> ViewManager::getOpenViewListExceptUnClose() {
    std::vector<BaseUIPtr> views;
    for (const auto* queue : {&list, &list2})
        for (const auto& weak : *queue)
            if (auto view = weak.lock(); isOpen(view)) views.push_back(view);
    return views;
}

std::vector<std::pair<ViewEntryPtr, BaseUIPtr>> ViewManager::getOpenViewList() {
    std::vector<std::pair<ViewEntryPtr, BaseUIPtr>> open;
    for (const OpenView& entry : _OpenViewList)
        if (auto view = entry.view.lock(); isOpen(view)) open.emplace_back(entry.entry, view);
    return open;
}

// --- the close road ---------------------------------------------------------------------------

void ViewManager::closeView(const ViewEntryPtr& viewConst, bool isHideAndNoDel) {
    if (!viewConst || isUnClose(viewConst)) return;
    BaseUIPtr view = getView(viewConst);
    if (!view) return;
    Misc::print(PRINT_CORE, "关闭UI", viewConst->vpath);
    AudioManager::getInstance().releaseCurrentMusicAndPlay(keyText(*view));
    // Must precede the search for the view below, which would otherwise return the view being
    // closed.
    delViewList(view.get());
    if (isHideAndNoDel) {
        park(*view);
        // The front is the bottom of the stack, so a parked view becomes current only when no
        // other main view is left. Its record in _OpenViewList stays, so the next open reuses it.
        list.insert(list.begin(), view);
    } else {
        forget(viewConst);
        view->removeView();
    }
    // Undoes what opening an autoHide view did: the view below returns to its place, becomes
    // active and gets its bars and tab back.
    if (viewConst->autoHide) {
        if (auto below = lastOfMainQueue()) {
            below->setPosition(0, 0);
            below->setVisible(true);
            below->active();
            applyAuxiliaryList(below->getViewConst());
            Misc::print(PRINT_CORE, "激活UI", below->getViewConst()->vpath);
            raiseTab(below->getViewConst());
        }
    }
    // These hooks also run when the view is only hidden.
    if (viewConst == ViewConst::ULTIMAFIGHTFIND_VIEW() && services_.exitUltimaFight)
        services_.exitUltimaFight();
    if (viewConst == ViewConst::WORLDBOSSMAIN_VIEW() && services_.exitWorldBoss)
        services_.exitWorldBoss();
    functions::dispatchGlobalEvent("global_ui_close",
                                   {Value::record({{"viewConst", Value(viewConst)}})});
}

void ViewManager::park(BaseUI& view) {
    view.setPosition(parkingPoint());
    view.setLocalZOrder(view.getViewConst()->zOrder);
    view.setVisible(false);
}

void ViewManager::closeOtherViewsExcept(const std::optional<std::vector<ViewEntryPtr>>& except) {
    // closeView edits the list, so the loop walks a copy and asks getView again, because closing
    // one view may have closed others. Without an except list, each open view that closeView
    // accepts goes.
    const std::vector<OpenView> snapshot = _OpenViewList;
    for (const OpenView& open : snapshot) {
        if (except && contains(*except, open.entry)) continue;
        if (getView(open.entry)) closeView(open.entry, false);
    }
}

void ViewManager::closeAuxiliaryViewExcept(const std::vector<ViewEntryPtr>& except) {
    const std::vector<std::weak_ptr<BaseUI>> bars = list2;
    // Newest first, over a copy, since closeView removes from list2.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        auto bar = it->lock();
        if (!isOpen(bar) || contains(except, bar->getViewConst())) continue;
        closeView(bar->getViewConst(), false);
    }
}

void ViewManager::delViewList(const BaseUI* view) {
    const std::size_t longest = std::max(list.size(), list2.size());
    // Walks both queues in step and stops at the first match. The view must not be null: an
    // expired weak pointer also reads as null and would match.
    for (std::size_t i = 0; i < longest; ++i) {
        for (auto* queue : {&list, &list2}) {
            if (i < queue->size() && (*queue)[i].lock().get() == view) {
                queue->erase(queue->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
}

// --- layers, hide and show, the shield --------------------------------------------------------

NodePtr ViewManager::getLayerByZOrder(int zOrder) {
    // The node is created on first use and its counter starts at 1. Without a root the result is
    // null.
    Layer& layer = layers_[zOrder];
    if (!layer.node && rootView_) {
        layer.node = platform::Node::create();
        layer.node->setName("layer_" + std::to_string(zOrder));
        rootView_->addChild(layer.node, zOrder);
        layer.zindex = 1;
    }
    return layer.node;
}

void ViewManager::hideAllViews() {
    for (const auto& view : getOpenViewListExceptUnClose()) view->setVisible(false);
}

void ViewManager::showAllView() {
    // Parked views turn visible too but keep their parking position.
    for (const auto& view : getOpenViewListExceptUnClose()) view->setVisible(true);
}

void ViewManager::showSwallowLayer() {
    if (!m_swallowLayer) {
        platform::Node* parent = rootView_ ? rootView_->getParent() : nullptr;
        if (!parent) return;
        m_swallowLayer = platform::ui::Layer::create();
        m_swallowLayer->setName("__touch_shield__");
        // Added beside the view root, not under it, so closing views or changing layers does not
        // remove it.
        parent->addChild(m_swallowLayer, 2);
        m_swallowListener = platform::TouchListener::create();
        m_swallowListener->setSwallowTouches(true);
        // Held weakly, so the listener does not keep the shield alive.
        std::weak_ptr<platform::Node> shield = m_swallowLayer;
        m_swallowListener->onTouchBegan = [shield](platform::Touch&) {
            auto node = shield.lock();
            // A hidden shield refuses the touch, which then goes on to whatever lies beneath;
            // hiding is therefore enough to lift the block.
            return node && node->isVisible();
        };
        platform::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(
            m_swallowListener, *m_swallowLayer);
    }
    m_swallowLayer->setVisible(true);
}

void ViewManager::hideSwallowLayer() {
    if (m_swallowLayer) m_swallowLayer->setVisible(false);
}

// --- replies ----------------------------------------------------------------------------------

namespace {
// One line naming the view that failed on a reply; the reply goes on to the other views.
void reportReplyFailure(const ViewEntryPtr& entry, std::string_view what, const Value& msgId,
                        const std::exception& error) {
    auto key = ViewConst::keyOf(entry);
    ccerr("ViewManager: " + (key ? *key : entry->vpath) + " (" + entry->vpath + ") " +
              std::string(what) + " on reply " + msgId.toText() + ":",
          error.what());
}
}  // namespace

void ViewManager::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    if (auto id = msgId.toNumber()) {
        auto it = _AsyncOpenViewList.find(*id);
        if (it != _AsyncOpenViewList.end()) {
            // Copied because opening can change the map, for example through dropPendingOpen or
            // another request.
            Pending pending = it->second;
            try {
                __openView(pending.entry, pending.data);
            } catch (const std::exception& error) {
                reportReplyFailure(pending.entry, "could not open", msgId, error);
            }
            // Erased by id, as the iterator may no longer be valid. This also runs after a failed
            // open, so a later reply does not try it again.
            _AsyncOpenViewList.erase(*id);
        }
    }
    // Taken after the waiting view has opened, so that view is included and receives this same
    // reply.
    const std::vector<OpenView> snapshot = _OpenViewList;
    for (const OpenView& open : snapshot) {
        auto view = open.view.lock();
        // An earlier view's handler may have closed this one or opened a new view for its entry;
        // the old view then gets nothing.
        if (!isOpen(view) || getView(open.entry) != view) continue;
        try {
            view->receiveNetMessage(msgId, msgFlag, msgData);
        } catch (const std::exception& error) {
            reportReplyFailure(open.entry, "failed", msgId, error);
        }
    }
}

}  // namespace qorble
