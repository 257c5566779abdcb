#pragma once

// The view manager: the one place through which every view is opened, found, hidden and
// closed. Views sit in one layer per z-order under the view root. Two queues decide which page
// lies below the current one: the main queue (pages and most dialogs, oldest first; its last
// view is the current one) and the bar queue (auxiliary bars). Entries' page flags drive the
// roads: auto-hide, auxiliary bars, close-others, the tab index, the queue rules and the level
// gate. Server replies reach every open view through OnNetMessage.
//
//   auto& views = ViewManager::getInstance();
//   views.setViewRoot(root);
//   views.openView(ViewConst::BAG_VIEW(), data);
//   views.closeView(ViewConst::BAG_VIEW());          // removed
//   views.closeView(ViewConst::BAG_VIEW(), true);    // parked: hidden, kept, still fed
//
// Everything is re-entrant: roads open and close views inside each other and inside reply
// handlers; walks go over snapshots and check that each view is still open.
//
// A view counts as closed once it is released or has left its layer (a view that destroys its
// own node); lookups then drop it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/const/ViewConst.h"
#include "platform/Node.h"
#include "platform/TouchListener.h"
#include "platform/Value.h"

namespace qorble {

class BaseUI;
using BaseUIPtr = std::shared_ptr<BaseUI>;

// Entries that the close road ignores and that are never queued.
std::vector<ViewEntryPtr> UN_CLOSE_VIEW();

class ViewManager {
  public:
    // What the manager asks of the player's profile, the session and two adventure services;
    // their modules install them. Without a profile the player's level counts as 0.
    struct Services {
        std::function<double()> playerLevel;          // the profile's level
        std::function<platform::Value()> serverType;  // the chosen server's type (g_ServerType)
        std::function<void()> exitUltimaFight;        // leaves the ultimate fight's match
        std::function<void()> exitWorldBoss;          // leaves the world boss's session
    };

    static ViewManager& getInstance();

    // The refusal of real-money recharge on a closed-beta server (server type 2).
    static constexpr std::string_view kClosedBetaRecharge = "封测期间不开启充值！！！";
    // Whether the chosen server is a closed-beta one.
    bool isClosedBeta() const;

    void setServices(Services services) { services_ = std::move(services); }
    Services& services() { return services_; }

    void setViewRoot(const platform::NodePtr& root);
    const platform::NodePtr& getViewRoot() const { return rootView_; }

    // The open road: refusals (closed-beta recharge page, level gate), request-first opening,
    // else the open-now road. The view when it opened now; null when refused, when a request
    // went out instead, or without an entry or a root. What a view's class throws (no class
    // for its module, a layout that cannot be loaded) goes on to the caller.
    BaseUIPtr openView(const ViewEntryPtr& viewConst, const platform::Value& vData = {},
                       const platform::Value& netParams = {});
    // The open-now road: builds the view, or brings back the open one.
    BaseUIPtr __openView(const ViewEntryPtr& viewConst, const platform::Value& vData = {});

    // The open view of the entry; null when none.
    BaseUIPtr getView(const ViewEntryPtr& viewConst);
    // The same, as its concrete class (null when it is another one).
    template <class View>
    std::shared_ptr<View> getViewAs(const ViewEntryPtr& viewConst) {
        return std::dynamic_pointer_cast<View>(getView(viewConst));
    }
    // The last view of the main queue.
    BaseUIPtr getCurrView();

    // Removes the view, or parks it when isHideAndNoDel is true.
    void closeView(const ViewEntryPtr& viewConst, bool isHideAndNoDel = false);
    // Closes every open view whose entry is not in the list; no list keeps none.
    void closeOtherViewsExcept(
        const std::optional<std::vector<ViewEntryPtr>>& except = std::nullopt);
    // Closes every bar of the bar queue whose entry is not in the list, the last opened first.
    void closeAuxiliaryViewExcept(const std::vector<ViewEntryPtr>& except);
    // Takes the view out of whichever queue holds it.
    void delViewList(const BaseUI* view);

    // The layer of a z-order, made on first use.
    platform::NodePtr getLayerByZOrder(int zOrder);

    // Hide or show every queued view (positions stay).
    void hideAllViews();
    void showAllView();
    // The queued views: the main queue, then the bar queue.
    std::vector<BaseUIPtr> getOpenViewListExceptUnClose();
    // Every open view with its entry (parked and unqueued ones too).
    std::vector<std::pair<ViewEntryPtr, BaseUIPtr>> getOpenViewList();

    // The touch shield over every view.
    void showSwallowLayer();
    void hideSwallowLayer();
    const platform::NodePtr& getSwallowLayer() const { return m_swallowLayer; }

    // A server message that is not an error: opens the view that waited for this message id,
    // then hands the message to every open view. A view that fails to open or to take the
    // message (it throws) costs one error line naming it: its pair is dropped all the same and
    // the other views get the message.
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData);
    // An error reply: the view waiting for this message id will not open (a later reply of
    // the id, perhaps to another request, must not open it either).
    void dropPendingOpen(const platform::Value& msgId);
    // The views waiting for a reply: message id -> (entry, data).
    std::size_t pendingOpenCount() const { return _AsyncOpenViewList.size(); }
    bool isWaitingFor(const platform::Value& msgId) const;

  private:
    struct OpenView {
        ViewEntryPtr entry;
        std::weak_ptr<BaseUI> view;
    };
    struct Pending {
        ViewEntryPtr entry;
        platform::Value data;
    };
    struct Layer {
        platform::NodePtr node;
        int zindex = 1;
    };

    static bool isOpen(const BaseUIPtr& view);
    static bool isUnClose(const ViewEntryPtr& entry);
    BaseUIPtr lastOfMainQueue();
    void park(BaseUI& view);
    void applyAuxiliaryList(const ViewEntryPtr& entry);
    void raiseTab(const ViewEntryPtr& entry);
    void forget(const ViewEntryPtr& entry);

    Services services_;
    platform::NodePtr rootView_;
    std::map<int, Layer> layers_;
    std::vector<std::weak_ptr<BaseUI>> list;   // the main queue
    std::vector<std::weak_ptr<BaseUI>> list2;  // the bar queue
    std::vector<OpenView> _OpenViewList;
    std::map<double, Pending> _AsyncOpenViewList;
    platform::NodePtr m_swallowLayer;
    platform::TouchListenerPtr m_swallowListener;
};

}  // namespace qorble
