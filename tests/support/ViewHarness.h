#pragma once

// A headless client for view tests, in one of two modes.
//
// Real mode drives real screens as a player would: the client starts as it does for real
// (Entry::prepare over the shipped assets with this test's writable folder in front, the
// composition root, the shipped configuration tables), the view classes are the client's own
// with their shipped layouts, the player's state comes from fixture records, and a fake host is
// connected: every request that leaves is read back with its message name and fields (kinds
// kept: 7 is not "7"), and replies, pushes and connection codes come in through the host's
// entry points, so they take the client's own receive path.
//
//   ViewHarness h(ViewHarness::Fixture{.profile = Value::record({{"level", 30}})});
//   h.open<EquipStrengthenView>("EQUIPSTRENGTHEN_VIEW", Value::record({{"equipId", 7}}));
//   EXPECT_EQ(h.text("EQUIPSTRENGTHEN_VIEW", "Text_level"), "+4");
//   ASSERT_TRUE(h.tap("EQUIPSTRENGTHEN_VIEW", "btn_strengthen")) << h.tree();
//   auto sent = h.lastRequest("EQUIP_STRENGTHEN");
//   ASSERT_TRUE(sent) << h.requestLog();
//   EXPECT_EQ(sent->fields.get("equipId"), Value(7));
//   h.reply("EQUIP_STRENGTHEN", Value::record({{"level", 5}}));
//   h.stepSeconds(0.5);
//   EXPECT_EQ(h.text("EQUIPSTRENGTHEN_VIEW", "Text_level"), "+5");
//   EXPECT_EQ(h.text("EQUIPSTRENGTHEN_VIEW", "ScrollView_cost", 2, "Text_num"), "x20");
//   EXPECT_THAT(h.toasts(), IsEmpty());
//
// What comes in: reply/push(name or id, data, flag) is a message of the game connection, and
// connectionCode(code) a connection or update event (0 connected ... 8 update complete). The
// host hands them to the entry points the client registers on it while it starts (NetEvent's
// OnData and OnUIMsg), so they take the receive order of the real client: the loading view
// closes, an error (flag -1) shows its prompt and reaches no view, the rest reaches the push
// table and every open view. Names are the message-id table's (MsgID).
//
// Fixture caches: `profile` is the player's role record as the LOGIN reply carries it
// (Player::initPlayerData) and `owned` the owned objects by map name (RoleMonster, RoleEquip,
// RoleOutfit, RoleFruitMaterial, RoleChip: lists of the server's records, as the login lists
// bring them); g_LoginServer holds a session token. fillCaches (ViewHarness.cpp) is the one
// place that puts fixture state where the client keeps it. `tables` are stored over the
// shipped tables (or alone, with shippedTables false).
//
// Probe mode is for the framework's own tests: a fresh director and runtime with a running
// scene and the view root, the registry with its page flags, fixture tables (feature levels
// 901 = 12, 904 = 20, 918 = 40, 919 = 15, 926 = 30; music of MAIN_VIEW, BAG_VIEW and
// HANDBOOK_VIEW, the sound of BAG_VIEW's btn_close), the player's level, and a probe view
// class for every module of the registry that records the hooks it meets; layouts only where
// a test writes one (layout()).
//
//   ViewHarness h;
//   auto bag = h.open("BAG_VIEW", Value::record({{"tab", 2}}));
//   h.stepSeconds(1);
//   EXPECT_EQ(h.take(), (Calls{"BAG_VIEW.ctor", "BAG_VIEW.OnEnter", ...}));
//
// Read-back works in both modes. Nodes are found by name in an open view (its bound node,
// else the first of that name in its tree) and inside list cells by row (the item of the list
// whose `__scroll_index__` is the row, else the row-th item, as the tutorial finds them).
// Missing views or nodes read as a text that says so, so that a failing expectation names
// what it missed; tree() shows what is on screen.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runtime.h"
#include "app/core/BaseUI.h"
#include "app/manager/ViewManager.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/Value.h"
#include "platform/host/HostEntryPoints.h"
#include "support/FakeHost.h"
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
    // A probe records every message that reaches it, whatever the flag.
    bool actsOnFlag(const platform::Value&, const platform::Value&) const override { return true; }
    void autoHide() override;
    void active() override;
    void removeView() override;

    // The pass list's redraw by the campaign result panel (its class comes with the
    // campaign): recorded as "<id>.setNetData" with the record kept.
    void setNetData(const platform::Args& args);
    platform::Value netData;

    std::function<void(ProbeView&, const platform::Value& msgId)> onNetMessage;
    std::function<void(ProbeView&)> onSetData;
    std::string name() const;

  private:
    void record(const std::string& hook) const;
};

class ViewHarness {
  public:
    // The player's state and the tables of a real-mode test.
    struct Fixture {
        // The role record, with the fields the LOGIN reply carries.
        platform::Value profile = platform::Value::record({{"level", 1}});
        // Owned objects by map name ("RoleMonster", ...): lists of the server's records.
        platform::Value owned = platform::Value::table();
        // The chosen server's type (g_ServerType): nil for a formal server.
        platform::Value serverType{};
        bool shippedTables = true;
        // Stored over the shipped tables: name -> map from id text to row.
        std::vector<std::pair<std::string, platform::Value>> tables{};
        // The patch endpoint of the shipped version data (the only one an update may use);
        // empty: a port where nothing listens.
        std::string patchUrl{};
    };

    // A request as it left: the message id, its name in the message-id table (the id's digits
    // for an id the table lacks) and the fields as the server reads them.
    struct Request {
        std::int64_t id = 0;
        std::string name;
        platform::Value fields;
    };

    ViewHarness();                          // probe mode
    explicit ViewHarness(Fixture fixture);  // real mode
    ~ViewHarness();
    ViewHarness(const ViewHarness&) = delete;
    ViewHarness& operator=(const ViewHarness&) = delete;

    bool isReal() const { return fake_ != nullptr; }

    qorble::ViewManager& views() { return qorble::ViewManager::getInstance(); }
    static qorble::ViewEntryPtr entry(std::string_view id);

    // The open road with the registry entry of the id; the view when it opened now, as the
    // class asked for (in real mode name the view's class, or qorble::BaseUI).
    template <class View = ProbeView>
    std::shared_ptr<View> open(std::string_view id, const platform::Value& data = {},
                               const platform::Value& netParams = {}) {
        return std::dynamic_pointer_cast<View>(openView(id, data, netParams));
    }
    void close(std::string_view id, bool park = false);
    template <class View = ProbeView>
    std::shared_ptr<View> view(std::string_view id) {
        return std::dynamic_pointer_cast<View>(views().getView(entry(id)));
    }

    // Frames of the director; in real mode the host's deliveries run before each frame.
    void stepFrames(int frames);
    void stepSeconds(double seconds);
    // Delivers what the host has, without stepping frames, until the condition holds: for
    // answers of real servers (HTTP over loopback). False when it does not hold within the
    // deadline (real time), which only bounds a hung test: a sanitized build on a loaded machine
    // needs seconds.
    bool waitFor(const std::function<bool()>& condition,
                 std::chrono::milliseconds deadline = std::chrono::seconds(30));

    // --- touches and typing -----------------------------------------------------------------
    // A whole tap at a point of the screen, or at the centre of a node.
    void tapAt(platform::Vec2 point);
    void tap(const platform::NodePtr& node);
    // A whole tap at the centre of the named node of the open view (or of its list cell);
    // true when the node itself took the touch: false when there is no such node, when it
    // takes no touches, or when something above it (a dialog, its mask) got the touch first.
    bool tap(std::string_view viewId, std::string_view nodeName);
    bool tap(std::string_view viewId, std::string_view listName, int row,
             std::string_view nodeName);
    // Replaces the text of an edit box or text field as the player types it (an edit box:
    // began, the text, ended and return; a text field: attach, the text, detach). False when
    // there is no such node or it takes no text.
    bool type(std::string_view viewId, std::string_view nodeName, std::string_view text);
    // Counts the touches that reach the view root itself, below every view (a listener that
    // claims them and does not swallow).
    std::shared_ptr<int> countTouchesBelowViews();

    // --- read-back --------------------------------------------------------------------------
    platform::NodePtr node(std::string_view viewId, std::string_view name);
    // The row-th item (from 1) of the list bound under that name: the cell that carries the row
    // as `__scroll_index__` (a shown one first), else the row-th child.
    platform::NodePtr cell(std::string_view viewId, std::string_view listName, int row);
    platform::NodePtr node(std::string_view viewId, std::string_view listName, int row,
                           std::string_view name);
    // The text a node shows (a text, a text atlas, a button's title, an edit box's or text
    // field's text); for a missing view or node, or a node that shows no text, a line in angle
    // brackets that says so.
    std::string text(std::string_view viewId, std::string_view name);
    std::string text(std::string_view viewId, std::string_view listName, int row,
                     std::string_view name);
    static std::string textOf(const platform::NodePtr& node, std::string_view described);
    // The picture a node shows (an image view's or a sprite's, a button's normal one); for a
    // missing view or node, or a node that shows no picture, a line in angle brackets. Hidden
    // views are read too (a page below a pop-up keeps its pictures).
    std::string picture(std::string_view viewId, std::string_view name);
    std::string picture(std::string_view viewId, std::string_view listName, int row,
                        std::string_view name);
    static std::string pictureOf(const platform::NodePtr& node, std::string_view described);
    // Whether the node is on screen (it and every ancestor visible, its view open and shown).
    bool shown(std::string_view viewId, std::string_view name);
    // Whether the node is a widget that takes touches (it and its widget ancestors enabled).
    bool enabled(std::string_view viewId, std::string_view name);
    // The visible views and their visible nodes, one a line, indented by depth, with texts,
    // disabled widgets and masks: for failure messages.
    std::string tree();
    // Ids of the open views on screen, topmost first (dialogs above the page below them).
    Calls onTop();
    // Toast texts shown, oldest first, as the toast layer holds them.
    Calls toasts();

    // --- the game connection (real mode) ----------------------------------------------------
    // Every request that left, oldest first; the last of a name; how many of a name; forgetting
    // them.
    std::vector<Request> requests() const;
    std::optional<Request> lastRequest(std::string_view name) const;
    std::size_t requestCount(std::string_view name) const;
    void clearRequests();
    // The requests as text, one a line: for failure messages.
    std::string requestLog() const;
    // A message of the game server, delivered at once through the host's entry points.
    void reply(std::string_view name, platform::Value data = platform::Value::table(),
               int flag = 1);
    void reply(std::int64_t id, platform::Value data = platform::Value::table(), int flag = 1);
    void push(std::string_view name, platform::Value data, int flag = 1) {
        reply(name, std::move(data), flag);
    }
    // A connection event (0 connected, 1 lost, 2 failed, 3 timed out, 4 reconnected: through
    // the host's session, so its rules hold) or an update event (5-8), delivered at once.
    void connectionCode(int code, const std::string& text = {});
    platform::testing::FakeHost& host();
    // The message-id table: the id of a name (throws std::invalid_argument for a name it
    // lacks) and the name of an id (its digits when it lacks it).
    static std::int64_t messageId(std::string_view name);
    static std::string messageName(std::int64_t id);
    // Lines printed through the client's global print since the start (real mode).
    Calls printed;

    // Writes a layout file (JSON) for the layout name: in real mode into the writable folder,
    // found before the shipped one; in probe mode also given back to the entries that name it
    // (their probes are built without layouts otherwise).
    void layout(std::string_view jsonName, std::string_view json);

    // --- probe mode -------------------------------------------------------------------------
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

    // The player's level (probe mode; real mode has the profile's) and the server type the
    // manager sees.
    double level = 1;
    platform::Value serverType;

    LocalMedia media;
    platform::Director* director = nullptr;
    qorble::ScopedRuntime runtime;
    std::shared_ptr<platform::Scene> scene;
    platform::NodePtr root;

  private:
    void makeScene();
    void listenToViewEvents();
    void standInServices();
    void startReal(const Fixture& fixture);
    void fillCaches(const Fixture& fixture);
    qorble::BaseUIPtr openView(std::string_view id, const platform::Value& data,
                               const platform::Value& netParams);
    qorble::BaseUIPtr shownView(std::string_view viewId);
    // Runs what the host queued for the main thread until nothing is left.
    void pump();

    std::unique_ptr<platform::testing::FakeHost> fake_;
    std::shared_ptr<qorble::ClientMessage> listener_;
    std::vector<std::pair<qorble::ViewEntryPtr, std::string>> layoutNames_;
};

// The hook log of the current runtime.
Calls& viewHookLog();

}  // namespace testsupport
