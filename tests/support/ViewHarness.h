#pragma once

// A headless client for view tests: a fresh director and runtime with a running scene and the
// view root, the registry with its page flags, fixture tables (feature levels 901 = 12,
// 904 = 20, 918 = 40, 919 = 15, 926 = 30; music of MAIN_VIEW, BAG_VIEW and HANDBOOK_VIEW, the
// sound of BAG_VIEW's btn_close), the
// player's level, and a probe view class for every module of the registry that records the
// hooks it meets.
//
//   ViewHarness h;
//   auto bag = h.open("BAG_VIEW", Value::record({{"tab", 2}}));
//   h.stepSeconds(1);
//   EXPECT_EQ(h.take(), (Calls{"BAG_VIEW.ctor", "BAG_VIEW.OnEnter", ...}));

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runtime.h"
#include "app/core/BaseUI.h"
#include "app/manager/ViewManager.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/Value.h"
#include "support/LocalMedia.h"

namespace testsupport {

using Calls = std::vector<std::string>;

// A view that records its hooks as "<id>.<hook>" in the harness's log. Tests hang behaviour
// on it through the on* members.
class ProbeView : public qorble::BaseUI {
    PLATFORM_METHODS(ProbeView)
  public:
    ProbeView(const CreateKey& key, qorble::ViewEntryPtr entry, platform::Value data);

    void OnEnter() override;
    void playUIMusic() override;
    void setData(const platform::Value& vData) override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void autoHide() override;
    void active() override;
    void removeView() override;

    std::function<void(ProbeView&, const platform::Value& msgId)> onNetMessage;
    std::function<void(ProbeView&)> onSetData;
    std::string name() const;

  private:
    void record(const std::string& hook) const;
};

class ViewHarness {
  public:
    ViewHarness();
    ~ViewHarness();
    ViewHarness(const ViewHarness&) = delete;
    ViewHarness& operator=(const ViewHarness&) = delete;

    qorble::ViewManager& views() { return qorble::ViewManager::getInstance(); }
    static qorble::ViewEntryPtr entry(std::string_view id);

    // The open road with the registry entry of the id.
    std::shared_ptr<ProbeView> open(std::string_view id, const platform::Value& data = {},
                                    const platform::Value& netParams = {});
    void close(std::string_view id, bool park = false);
    std::shared_ptr<ProbeView> view(std::string_view id);

    void stepFrames(int frames) { director->stepFrames(static_cast<std::uint64_t>(frames)); }
    void stepSeconds(double seconds) { director->stepSeconds(seconds); }
    // A whole tap at a point of the screen, or at the centre of a node.
    void tapAt(platform::Vec2 point);
    void tap(const platform::NodePtr& node);
    // Counts the touches that reach the view root itself, below every view (a listener that
    // claims them and does not swallow).
    std::shared_ptr<int> countTouchesBelowViews();
    // A tap on the node bound under that name in the open view of the id; false when there is
    // no such view or node.
    bool tap(std::string_view viewId, std::string_view nodeName);

    // Writes a layout file (JSON) for the layout name and gives it back to the entries that
    // name it; the probes of other entries are built without layouts.
    void layout(std::string_view jsonName, std::string_view json);

    // The hooks recorded since the last call.
    Calls take();
    // Ids of the open views, in the order the manager keeps them; of the queued views, main
    // queue then bar queue; of the queued views that are visible.
    Calls openIds();
    Calls queuedIds();
    Calls shownIds();
    // Ids raised by "global_view_opened" and tab indexes raised by DOWN_SELINDEX_CHANGE.
    Calls openedEvents;
    std::vector<int> tabEvents;
    // Ids of the entries that "global_ui_close" carried.
    Calls closedEvents;
    // Toast texts shown, oldest first, as the toast layer holds them.
    Calls toasts();

    // The player's level and the server type the manager sees.
    double level = 1;
    platform::Value serverType;

    LocalMedia media;
    platform::Director* director = nullptr;
    qorble::ScopedRuntime runtime;
    std::shared_ptr<platform::Scene> scene;
    platform::NodePtr root;

  private:
    std::shared_ptr<qorble::ClientMessage> listener_;
    std::vector<std::pair<qorble::ViewEntryPtr, std::string>> layoutNames_;
};

// The hook log of the current runtime.
Calls& viewHookLog();

}  // namespace testsupport
