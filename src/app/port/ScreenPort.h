#pragma once

// What the floors below the screens ask of them, in one place. Floors run down: platform; utils,
// const, cache and tables; the function library (common) and the session (net, net_service,
// order); managers; the view framework (core) with the battle and the tutorial; the feature
// screens (views); the composition root (GameInit, Entry, HostServices) on top. A file may
// include its own floor and the floors below it, never one above (scripts/floors.sh lists the
// includes that still run up). When net, cache, order, common or a manager needs a screen to
// show something, or hands the screens and the tutorial a reply, it calls screens() here; the
// screens install the real port at start-up (installScreens in GameInit), and tests that need
// no screens install a ScreenRecorder. This header includes nothing from app/ so any floor may
// use it.
//
//   screens().toast(Value(5000049));               // a message-table key, or the text itself
//   if (!screens().showItemsReceived(items, event)) finishEvent(event);
//   screens().openView("LOADING_VIEW");

#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble {

class ScreenPort {
  public:
    virtual ~ScreenPort() = default;

    // A toast with the message-table text of the key, or the message as it came.
    virtual void toast(const platform::Value& message) = 0;
    // The confirmation dialog; false when none was opened (then no answer will come).
    virtual bool confirm(const platform::Value& content, const platform::Value& sureFunc,
                         const platform::Value& sureText, const platform::Value& cancelFunc) = 0;
    // The items-received pop-up; false when nothing was shown (the caller finishes the order).
    virtual bool showItemsReceived(const platform::Value& itemList,
                                   const platform::Value& event) = 0;
    // The recharge hand-off: "no purchases left", and the shop's recharge page.
    virtual void showBuyCountLack() = 0;
    virtual void gotoRecharge() = 0;
    // The update's retry box ({content, sureText, sureFunc}); false when it cannot be shown.
    virtual bool showUpdateBox(const platform::Value& options) = 0;
    // The update's progress line, and taking the progress screen away.
    virtual void showUpdateProgress(const platform::Value& text) = 0;
    virtual void closeUpdateProgress() = 0;
    // A view by its ViewConst name ("ADDPOWER_VIEW"), and closing one. A view that cannot be
    // built or closed is logged and left out: the caller goes on as if it were shown.
    virtual void openView(const std::string& viewId, const platform::Value& data = {}) = 0;
    virtual void closeView(const std::string& viewId) = 0;
    // Every view the view manager may close closes (the way back to the login screen).
    virtual void closeAllViews() = 0;
    // The node the views hang from; null when there are no screens.
    virtual platform::NodePtr viewRoot() = 0;
    // A reply reaches the open views (those waiting to open on it included), and then the
    // tutorial, which checks its step against it. A refusal instead drops the view that waited
    // for it: that view does not open, now or at a later reply.
    virtual void deliverToViews(const platform::Value& msgId, const platform::Value& msgFlag,
                                const platform::Value& data) = 0;
    virtual void deliverToGuide(const platform::Value& msgId, const platform::Value& msgFlag,
                                const platform::Value& data) = 0;
    virtual void dropPendingOpen(const platform::Value& msgId) = 0;
    // The tutorial's step that goes with every request (nil when none).
    virtual platform::Value guideStepForServer() = 0;
    // The host's report on the patch download (a UIMSG_ASSETS_* or UIMSG_UPDATE_COMPLETE code),
    // for the update box and progress.
    virtual void assetUpdateReport(int code, const std::string& text) = 0;
    // The red bag of a push pops up.
    virtual void popupRedBag(const platform::Value& push) = 0;
    // A level-up record {preLevel, level}: the prompt of the feature that opens at that level.
    virtual void newFeaturePrompt(const platform::Value& levelUp) = 0;
    // The login screen starts again with the account just registered filled in.
    virtual void restartLogin(const std::string& name, const std::string& password) = 0;
    // The login screen shows its start button (the channel's login is ready).
    virtual void showLoginStart() = 0;
    // Whether the level-up may show now (no battle, no screen asking it to wait).
    virtual bool levelUpMayShow() = 0;
};

// Records every call that asks the screens for something (the two questions, viewRoot and
// guideStepForServer, only answer) and shows nothing; for tests and for a run without screens.
class ScreenRecorder : public ScreenPort {
  public:
    struct Call {
        std::string what;  // the method's name
        platform::Value args;
    };

    void toast(const platform::Value& message) override;
    bool confirm(const platform::Value& content, const platform::Value& sureFunc,
                 const platform::Value& sureText, const platform::Value& cancelFunc) override;
    bool showItemsReceived(const platform::Value& itemList, const platform::Value& event) override;
    void showBuyCountLack() override;
    void gotoRecharge() override;
    bool showUpdateBox(const platform::Value& options) override;
    void showUpdateProgress(const platform::Value& text) override;
    void closeUpdateProgress() override;
    void openView(const std::string& viewId, const platform::Value& data = {}) override;
    void closeView(const std::string& viewId) override;
    void closeAllViews() override;
    platform::NodePtr viewRoot() override;
    void deliverToViews(const platform::Value& msgId, const platform::Value& msgFlag,
                        const platform::Value& data) override;
    void deliverToGuide(const platform::Value& msgId, const platform::Value& msgFlag,
                        const platform::Value& data) override;
    void dropPendingOpen(const platform::Value& msgId) override;
    platform::Value guideStepForServer() override;
    void assetUpdateReport(int code, const std::string& text) override;
    void popupRedBag(const platform::Value& push) override;
    void newFeaturePrompt(const platform::Value& levelUp) override;
    void restartLogin(const std::string& name, const std::string& password) override;
    void showLoginStart() override;
    bool levelUpMayShow() override;

    // The calls so far named what, in order.
    std::vector<Call> callsTo(const std::string& what) const;

    std::vector<Call> calls;
    bool shows = true;  // what confirm, showItemsReceived and showUpdateBox answer
    bool levelUpFree = true;
    platform::Value guideStep;  // what guideStepForServer answers

  private:
    void record(std::string what, platform::Value args) {
        calls.push_back({std::move(what), std::move(args)});
    }
};

// The installed port; a ScreenRecorder until the screens install theirs.
ScreenPort& screens();
// Installs a port (nullptr: back to a fresh recorder); returns the one it replaces.
std::shared_ptr<ScreenPort> installScreens(std::shared_ptr<ScreenPort> port);

}  // namespace qorble
