/*
 * Runs the client's views inside a test and reads back what they show, in one of two modes. Probe
 * mode registers ProbeView for the view entries, and the probes write their hooks to a shared log;
 * real mode starts the client's logic on a FakeHost and fills its caches from a Fixture. Tests
 * open views, tap and type, and pump() delivers what the fake connection holds before the result
 * is read. Views are found by entry id and nodes by name within them. Set-up depends on order: the
 * fake connection is up before GameInit::load(), and the scene exists before the view root is set.
 */
#include "support/ViewHarness.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "app/Deployment.h"
#include "app/Entry.h"
#include "app/GameInit.h"
#include "app/Version.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/cache/TableStore.h"
#include "app/common/GData.h"
#include "app/const/EventConfig.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewState.h"
#include "app/net/MsgID.h"
#include "app/utils/Print.h"
#include "app/views/common/ShowCommonTips.h"
#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"
#include "support/Files.h"
#include "support/ScriptedGameServer.h"

namespace testsupport {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::Widget;

namespace {
// Lives in a slot of the current runtime, so that probes made by the view factory reach it through
// viewHookLog() without knowing the harness.
struct HookLog {
    Calls calls;
};

// Records the global events a view test reads back.
class EventProbe : public qorble::ClientMessage {
    PLATFORM_METHODS(EventProbe)
  public:
    // Not owned, and used unchecked by the handlers. listenToViewEvents() sets it before it
    // registers a listener, and the harness lets go of the probe first when it is destroyed.
    ViewHarness* harness = nullptr;
    void onOpened(const Args& args) {
        // An event without arguments is still recorded, as an empty string, so the number of
        // entries matches the number of events.
        harness->openedEvents.push_back(args.empty() ? "" : args[0].toText());
    }
    void onClosed(const Args& args) {
        auto entry =
            args.empty() ? nullptr : args[0].get("viewConst").asObjectOf<qorble::ViewEntry>();
        // "?" stands for a close event whose entry has no key in ViewConst.
        harness->closedEvents.push_back(qorble::ViewConst::keyOf(entry).value_or("?"));
    }
    void onTab(const Args& args) {
        // -1 marks an event that came without an index.
        harness->tabEvents.push_back(static_cast<int>(args.empty() ? -1 : args[0].asInt()));
    }
};

Value gameConfigRow(int id, int value) {
    return Value::record({{"id", id}, {"value", value}, {"content", ""}});
}

Value soundRow(int id, int type, const char* path, const char* window, const char* button) {
    return Value::record(
        {{"id", id}, {"type", type}, {"path", path}, {"window", window}, {"button", button}});
}

// The game server the fake connection stands for.
constexpr const char* kServerAddress = "127.0.0.1";
// Used both for the connect in startReal() and for the login record in fillCaches(), so that the
// session names the server the connection was made to.
constexpr int kServerPort = 7001;

// The owned-object maps by name, with their setters.
using RoleMapSetter = void (*)(const Value& records);
// fillCaches() looks up the names in a fixture's owned table here and hands the records to the
// setter beside the name. A name without a row makes it throw, so another kind of owned object
// needs a row first.
constexpr std::pair<std::string_view, RoleMapSetter> kRoleMaps[] = {
    {qorble::Cache::kRoleMonster, qorble::Cache::setMonsters},
    {qorble::Cache::kRoleEquip, qorble::Cache::setEquips},
    {qorble::Cache::kRoleOutfit, qorble::Cache::setItems},
    {qorble::Cache::kRoleFruitMaterial, qorble::Cache::setFruitStuff},
    {qorble::Cache::kRoleChip, qorble::Cache::setChips},
};

std::string described(std::string_view viewId, std::string_view name) {
    return std::string(name) + " in " + std::string(viewId);
}

std::string described(std::string_view viewId, std::string_view listName, int row,
                      std::string_view name) {
    return std::string(name) + " of row " + std::to_string(row) + " of " + std::string(listName) +
           " in " + std::string(viewId);
}

// The node, else the first of that name in its tree.
NodePtr boundOrFirst(const NodePtr& holder, std::string_view name) {
    if (!holder) return nullptr;
    // A view's own binding goes first. The search by name serves plain holders, such as a list
    // cell, and names the view has not bound.
    if (auto view = std::dynamic_pointer_cast<qorble::BaseUI>(holder))
        if (auto bound = view->ui(name)) return bound;
    return holder->seekByName(name);
}

// The text a node shows; nothing for a node that shows none.
std::optional<std::string> shownText(const platform::Node& node) {
    using namespace platform::ui;
    // An empty string is still an answer: a Text showing "" gives "", while a node of none of
    // these types gives nullopt. textOf() needs that difference to report a node that cannot show
    // text.
    if (auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    if (auto* atlas = dynamic_cast<const TextAtlas*>(&node)) return atlas->getString();
    if (auto* field = dynamic_cast<const TextField*>(&node)) return field->getString();
    if (auto* box = dynamic_cast<const EditBox*>(&node)) return box->getText();
    if (auto* button = dynamic_cast<const Button*>(&node)) return button->getTitleText();
    return std::nullopt;
}

// Visible, with every ancestor, up to the running scene.
bool onScreen(const platform::Node* node) {
    // Ends as the topmost ancestor. A node in a detached tree has some other top than the running
    // scene, and a null node leaves this null, so neither counts as on screen.
    const platform::Node* top = nullptr;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        top = node;
    }
    return top && top == platform::Director::getInstance().getRunningScene().get();
}

// Appends one line for a node worth naming and then walks its children. A hidden node ends the
// walk there, so nothing below it is listed either.
void describeTree(const platform::Node& node, int depth, std::string& out) {
    if (!node.isVisible()) return;
    const std::string& name = node.getName();
    if (name.starts_with("__")) return;  // the action holder and the mask (on the view's line)
    const auto* view = dynamic_cast<const qorble::BaseUI*>(&node);
    const auto text = shownText(node);
    // Unnamed plain nodes get no line and add no indent. Under a view at depth 1, a Text inside an
    // unnamed node is still written at depth 2, with four spaces before it.
    const bool listed = view || !name.empty() || text;
    if (listed) {
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        line += node.className();
        if (!name.empty()) line += " " + name;
        if (view) {
            line += " [" + view->getViewConstKey().value_or(view->getViewConst()->vpath) + "]";
            if (view->getSwallowLayer()) line += " (mask)";
        }
        if (text) line += " \"" + *text + "\"";
        if (auto* widget = dynamic_cast<const Widget*>(&node); widget && !widget->isEnabled())
            line += " (disabled)";
        out += line + "\n";
    }
    for (const NodePtr& child : node.getChildren())
        describeTree(*child, listed ? depth + 1 : depth, out);
}
}  // namespace

// listenToViewEvents() passes these names as strings, so a rename has to be made in both places.
PLATFORM_DEFINE_METHODS(EventProbe, (qorble::ClientMessage)) {
    t.add("onOpened", &EventProbe::onOpened);
    t.add("onTab", &EventProbe::onTab);
    t.add("onClosed", &EventProbe::onClosed);
}

// The reference belongs to the current runtime, so fetch it again after a runtime change instead
// of keeping it.
Calls& viewHookLog() { return qorble::Runtime::current().slot<HookLog>().calls; }

// --- ProbeView ------------------------------------------------------------------------------

PLATFORM_DEFINE_METHODS(ProbeView, (qorble::BaseUI)) { t.add("setNetData", &ProbeView::setNetData); }

void ProbeView::setNetData(const platform::Args& args) {
    // A call without arguments resets netData to an empty Value, so nothing from an earlier call
    // stays behind.
    netData = args.empty() ? Value() : args[0];
    record("setNetData");
}

ProbeView::ProbeView(const CreateKey& key, qorble::ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Possible this early because the BaseUI constructor has already run, and name() reads what it
    // set up.
    record("ctor");
}

std::string ProbeView::name() const { return getViewConstKey().value_or(viewConst->vpath); }

void ProbeView::record(const std::string& hook) const {
    // A probe for BAG_VIEW that gets its data adds "BAG_VIEW.setData"; an entry without a key is
    // logged under its vpath.
    viewHookLog().push_back(name() + "." + hook);
}

void ProbeView::OnEnter() { record("OnEnter"); }

void ProbeView::playUIMusic() {
    record("playUIMusic");
    BaseUI::playUIMusic();
}

void ProbeView::setData(const Value& vData) {
    // Recorded before the base class and the callback run, so that whatever they set off comes
    // later in the log. The callback is last and sees the view with its data already set.
    record("setData");
    BaseUI::setData(vData);
    if (onSetData) onSetData(*this);
}

void ProbeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    // The id becomes part of the hook's text: message 42 is logged as "OnNetMessage(42)" after the
    // view's name.
    record("OnNetMessage(" + msgId.toText() + ")");
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (onNetMessage) onNetMessage(*this, msgId);
}

// Records the call and does not go on to BaseUI, unlike removeView() or setData(). The same holds
// for active().
void ProbeView::autoHide() { record("autoHide"); }

void ProbeView::active() { record("active"); }

void ProbeView::removeView() {
    record("removeView");
    BaseUI::removeView();
}

// --- set-up ---------------------------------------------------------------------------------

ViewHarness::ViewHarness() : director(&platform::Director::resetForTests()) {
    runtime->slot<HookLog>();
    makeScene();

    // The paths in the SoundConfig rows below are among these, so each row names a file that
    // exists.
    for (const char* file : {"sound/click.mp3", "sound/main.mp3", "sound/bag.mp3",
                             "sound/bag_close.mp3", "sound/book.mp3", "resource/bg/bg_tipbg.png"})
        media.write(file);
    Value levels = Value::table();
    // Rows are keyed by the decimal text of their id: 901 is stored under "901" with the value 12.
    for (auto [id, value] : {std::pair{901, 12}, {904, 20}, {918, 40}, {919, 15}, {926, 30}})
        levels.set(std::to_string(id), gameConfigRow(id, value));
    qorble::Cache::storeTable("GameConfig", levels);
    Value sounds = Value::table();
    sounds.set("1", soundRow(1, 1, "sound/main.mp3", "MAIN_VIEW", ""));
    sounds.set("2", soundRow(2, 1, "sound/bag.mp3", "BAG_VIEW", ""));
    sounds.set("3", soundRow(3, 2, "sound/bag_close.mp3", "BAG_VIEW", "btn_close"));
    sounds.set("4", soundRow(4, 1, "sound/book.mp3", "HANDBOOK_VIEW", ""));
    qorble::Cache::storeTable("SoundConfig", sounds);

    qorble::ViewState::init();
    auto& factory = qorble::ViewFactory::current();
    for (const auto& [id, entry] : qorble::ViewConst::entries()) {
        // The name is kept before it is cleared, because layout() needs it to find the entries a
        // test's layout belongs to.
        layoutNames_.emplace_back(entry, entry->jsonName);
        entry->jsonName.clear();  // the probes are built without layouts
        factory.registerClass<ProbeView>(entry->vpath);
    }
    standInServices();
    views().setViewRoot(root);
    listenToViewEvents();
}

ViewHarness::ViewHarness(Fixture fixture)
    : media(LocalMedia::kShipped), director(&platform::Director::resetForTests()) {
    runtime->slot<HookLog>();
    startReal(fixture);
}

void ViewHarness::startReal(const Fixture& fixture) {
    // Installed before anything else, so that lines printed during start-up are captured too.
    qorble::setPrintSink([this](std::string_view line) { printed.emplace_back(line); });
    // The start of the client's logic: its folders, its launch configuration, its logging.
    qorble::Entry::Settings settings;
    // The shipped assets, with a patch endpoint of the test's own (or none).
    const std::string patchUrl =
        !fixture.patchUrl.empty()
            ? fixture.patchUrl
            : "http://127.0.0.1:" + std::to_string(platform::testing::refusedPort()) +
                  "/getPatchUrl.jsp";
    // Supplies the version numbers for the version file, so the shipped copy agrees with the
    // client's built-in defaults and differs just in the patch endpoint.
    const qorble::VersionData version;
    settings.assetsFolder = shippedFolderWith(
        media.dir, {{std::string(qorble::kVersionFileName),
                     platform::toJson(Value::record({{"client_version", version.client_version},
                                                     {"show_version", version.show_version},
                                                     {"getPatchUrl", patchUrl}}))}});
    settings.generatedFolder = QORBLE_GENERATED_DIR;
    settings.writableFolder = media.writable();
    settings.workingFolder = media.dir.path();
    settings.startTime = platform::Clock::nowSeconds();
    qorble::Entry::prepare(settings, platform::FileUtils::shared());
    // No test reaches a real service by accident: the account system is a port where nothing
    // listens until a test points it at its own server.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(platform::testing::refusedPort());
    qorble::deployment() = {nowhere, nowhere, nowhere, nowhere, std::string(32, '0'), {}};

    // The game connection is up before the client starts: the player is in the game, and the
    // connect report reaches no entry point.
    platform::HostConfig hostConfig;
    // The same folder as settings.writableFolder, so the host and the client's logic write to one
    // place.
    hostConfig.writablePath = media.writable();
    fake_ = std::make_unique<platform::testing::FakeHost>(std::move(hostConfig));
    // Accepting is automatic for this one connect, which pump() completes. It is switched off
    // again right after, so a later connect waits until the test decides its outcome, for instance
    // through connectionCode().
    fake_->setAutoAccept(true);
    fake_->host().gameNetEvent().Connect(kServerAddress, kServerPort);
    pump();
    fake_->setAutoAccept(false);
    standInServices();  // the client's profile replaces the level

    makeScene();
    qorble::GameInit::load();  // the client registers its entry points on the host here
    if (fixture.shippedTables) qorble::loadLocalData();
    // Stored after the shipped tables, so a fixture's table replaces a shipped one of the same
    // name.
    for (const auto& [name, table] : fixture.tables) qorble::Cache::storeTable(name, table);
    fillCaches(fixture);
    views().setViewRoot(root);
    listenToViewEvents();
}

void ViewHarness::fillCaches(const Fixture& fixture) {
    // The session of a player who is in the game.
    Value login = qorble::g_LoginServer();
    login.set("ip", kServerAddress);
    login.set("port", kServerPort);
    login.set("scope", "game");
    login.set("token", "fixture-token");
    login.set("account_id", "10001");
    // The profile as the LOGIN reply fills it, and the owned objects as their login lists do.
    qorble::Player::initPlayerData(Value::record({{"role", fixture.profile}}));
    if (const auto& owned = fixture.owned.asTable()) {
        for (const auto& [key, records] : owned->entries()) {
            const auto& name = key;  // a structured binding cannot be captured by every compiler we build with
            // Numeric keys fail the match as well, since isText() is asked before text(). An
            // unknown name throws instead of being skipped, so a misspelt map cannot leave a test
            // running without its objects.
            auto map = std::find_if(
                std::begin(kRoleMaps), std::end(kRoleMaps),
                [&](const auto& known) { return name.isText() && name.text() == known.first; });
            if (map == std::end(kRoleMaps))
                throw std::invalid_argument("ViewHarness: no owned-object map " +
                                            (name.isText() ? name.text() : "(a number)"));
            map->second(records);
        }
    }
    // Where the login keeps the chosen server's type.
    qorble::setServerType(fixture.serverType);
}

void ViewHarness::standInServices() {
    // The two functions read the harness's fields when they are called, so a test may change level
    // or serverType after set-up. They capture this, and so hold only while the harness lives.
    views().setServices(
        {[this] { return level; }, [this] { return serverType; }, nullptr, nullptr});
}

void ViewHarness::makeScene() {
    scene = platform::Scene::create();
    root = platform::Node::create();
    // The name appears in tree() as the line above the open views.
    root->setName("viewRoot");
    scene->addChild(root);
    director->runWithScene(scene);
    director->drawFrame();
}

void ViewHarness::listenToViewEvents() {
    auto probe = std::make_shared<EventProbe>();
    probe->harness = this;
    probe->listenGlobalEvent("global_view_opened", "onOpened");
    probe->listenGlobalEvent(qorble::EVENT_DEFINE::DOWN_SELINDEX_CHANGE, "onTab");
    probe->listenGlobalEvent("global_ui_close", "onClosed");
    // Keeps the probe alive after this function returns, until the destructor resets it.
    listener_ = probe;
}

ViewHarness::~ViewHarness() {
    // The order matters. The probe goes first, so closing down adds no events to the harness; the
    // runtime ends while the host, the scene and the director still exist; the nodes are released
    // before the director is shut down.
    listener_.reset();
    qorble::Runtime::shutdown();
    fake_.reset();
    scene.reset();
    root.reset();
    platform::Director::shutdown();
}

// --- views ----------------------------------------------------------------------------------

qorble::ViewEntryPtr ViewHarness::entry(std::string_view id) { return qorble::ViewConst::get(id); }

qorble::BaseUIPtr ViewHarness::openView(std::string_view id, const Value& data,
                                        const Value& netParams) {
    auto opened = views().openView(entry(id), data, netParams);
    // Delivers what the opening set off on the connection, so the caller sees the view after the
    // answers already waiting. In probe mode this does nothing.
    pump();
    return opened;
}

void ViewHarness::close(std::string_view id, bool park) { views().closeView(entry(id), park); }

qorble::BaseUIPtr ViewHarness::shownView(std::string_view viewId) {
    return views().getView(entry(viewId));
}

void ViewHarness::stepFrames(int frames) {
    // Probe mode has no connection to serve, so the director takes the whole count at once, with a
    // negative one treated as 0.
    if (!isReal()) {
        director->stepFrames(static_cast<std::uint64_t>(std::max(frames, 0)));
        return;
    }
    // One frame at a time, so that what a frame caused on the connection is delivered before the
    // next. Three frames make four deliveries, the last one after the loop; a count of 0 or less
    // still delivers once.
    for (int i = 0; i < frames; ++i) {
        pump();
        director->stepFrames(1);
    }
    pump();
}

void ViewHarness::stepSeconds(double seconds) {
    if (!isReal()) {
        director->stepSeconds(seconds);
        return;
    }
    // Written as a negated comparison so that NaN is refused too; infinity is caught by the second
    // test.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw std::invalid_argument("stepSeconds needs a finite time of 0 or more");
    // Rounds up to whole frames. The microsecond taken off first stops a rounding error from
    // adding one: at 1/60 s per frame, 0.5 s gives about 29.9999, hence 30 frames, even if the
    // plain quotient came out just above 30. For 0 s the result is not positive and no frame is
    // stepped.
    const double frames = std::ceil((seconds - 1e-6) / director->getAnimationInterval());
    stepFrames(frames > 0 ? static_cast<int>(frames) : 0);
}

bool ViewHarness::waitFor(const std::function<bool()>& condition,
                          std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // Delivery and the condition come before the clock, so even a deadline of 0 gets one full
        // try. No director frame is stepped here; a condition that depends on one has to step it
        // itself.
        pump();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ViewHarness::layout(std::string_view jsonName, std::string_view json) {
    // The writable folder's res/ui/ in real mode; res/, the one search path, in probe mode.
    media.write((isReal() ? "ui/" : "") + platform::ui::LayoutLoader::fileNameFor(jsonName), json);
    if (isReal()) return;
    // Gives the layout name back to the entries that had it before the constructor cleared it, so
    // probes opened from now on are built with this layout. Several entries may share one name.
    for (const auto& [entry, name] : layoutNames_)
        if (name == jsonName) entry->jsonName = name;
}

// --- touches and typing ---------------------------------------------------------------------

void ViewHarness::tapAt(platform::Vec2 point) {
    auto& touches = director->getEventDispatcher();
    touches.touchBegan(1, point);
    touches.touchEnded(1, point);
    pump();
}

// The node must not be null. This form does not tell whether the touch was taken; the forms that
// find the node by name do.
void ViewHarness::tap(const NodePtr& node) {
    auto size = node->getContentSize();
    tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

namespace {
// A whole tap at the widget's centre; whether the widget took it (a widget that claims a touch
// is highlighted while it is down on it).
bool tapWidget(platform::Director& director, const NodePtr& node) {
    // This shared pointer keeps the widget alive through the tap, even when its handler closes the
    // view it belongs to.
    auto widget = std::dynamic_pointer_cast<Widget>(node);
    if (!widget) return false;
    auto size = widget->getContentSize();
    auto at = widget->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = director.getEventDispatcher();
    touches.touchBegan(1, at);
    // Has to be read between the two events, while the finger is still down on the widget.
    const bool hit = widget->isHighlighted();
    touches.touchEnded(1, at);
    return hit;
}
}  // namespace

bool ViewHarness::tap(std::string_view viewId, std::string_view nodeName) {
    // False covers a missing node, a node that is not a widget and a widget that did not claim the
    // touch. The delivery that follows runs in each of these cases.
    const bool hit = tapWidget(*director, node(viewId, nodeName));
    pump();
    return hit;
}

bool ViewHarness::tap(std::string_view viewId, std::string_view listName, int row,
                      std::string_view nodeName) {
    const bool hit = tapWidget(*director, node(viewId, listName, row, nodeName));
    pump();
    return hit;
}

bool ViewHarness::type(std::string_view viewId, std::string_view nodeName, std::string_view text) {
    NodePtr target = node(viewId, nodeName);
    if (auto box = std::dynamic_pointer_cast<platform::ui::EditBox>(target)) {
        box->openKeyboard();
        // Typing replaces what the box held, so it is emptied while the keyboard is open and
        // before the new text goes in.
        box->setText("");
        box->insertText(text);
        box->closeKeyboard();
    } else if (auto field = std::dynamic_pointer_cast<platform::ui::TextField>(target)) {
        // A text field is emptied as a user would do it, by deleting backwards until nothing is
        // left, and gets the new text while the input method is still attached.
        field->attachWithIME();
        while (!field->getString().empty()) field->deleteBackward();
        field->insertText(std::string(text));
        field->detachWithIME();
    } else {
        // Reached for a missing node as well as for one that takes no text.
        return false;
    }
    pump();
    return true;
}

std::shared_ptr<int> ViewHarness::countTouchesBelowViews() {
    // Shared between the caller and the listener, so the count stays valid whichever of them lasts
    // longer.
    auto count = std::make_shared<int>(0);
    auto listener = platform::TouchListener::create();
    listener->onTouchBegan = [count](platform::Touch&) {
        ++*count;
        return true;
    };
    // Tied to the view root, the parent of the views, so the listener comes after them in the
    // scene graph order and counts the touches they let through.
    director->getEventDispatcher().addListenerWithSceneGraphPriority(listener, *root);
    return count;
}

// --- read-back ------------------------------------------------------------------------------

NodePtr ViewHarness::node(std::string_view viewId, std::string_view name) {
    return boundOrFirst(shownView(viewId), name);
}

NodePtr ViewHarness::cell(std::string_view viewId, std::string_view listName, int row) {
    NodePtr list = node(viewId, listName);
    if (!list) return nullptr;
    const auto& items = list->getChildren();
    // Lists taking turns on one area leave hidden cells behind: a shown one wins.
    NodePtr tagged;
    // Of several cells with the same index, a visible one replaces a hidden one found earlier, and
    // a hidden one never replaces a match. If all are hidden, the first stays.
    for (const NodePtr& item : items)
        if (item->getUserData("__scroll_index__").toNumber() == row && (!tagged || item->isVisible()))
            tagged = item;
    if (tagged) return tagged;
    // Lists without index marks are taken by position, with rows counted from 1: row 1 is
    // items[0], while row 0 or a row past the end gives nullptr.
    return row >= 1 && static_cast<std::size_t>(row) <= items.size() ? items[row - 1] : nullptr;
}

NodePtr ViewHarness::node(std::string_view viewId, std::string_view listName, int row,
                          std::string_view name) {
    return boundOrFirst(cell(viewId, listName, row), name);
}

std::string ViewHarness::textOf(const NodePtr& node, std::string_view what) {
    // Problems come back as text instead of an exception, so a failed comparison says what was
    // missing, for example "<no btn_close in BAG_VIEW>".
    if (!node) return "<no " + std::string(what) + ">";
    if (auto text = shownText(*node)) return *text;
    return "<" + std::string(what) + " is a " + node->className() + ", which shows no text>";
}

std::string ViewHarness::text(std::string_view viewId, std::string_view name) {
    // Asked first, so that a view that is not open is told apart from an open view without such a
    // node.
    if (!shownView(viewId)) return "<no open view " + std::string(viewId) + ">";
    return textOf(node(viewId, name), described(viewId, name));
}

std::string ViewHarness::text(std::string_view viewId, std::string_view listName, int row,
                              std::string_view name) {
    if (!shownView(viewId)) return "<no open view " + std::string(viewId) + ">";
    return textOf(node(viewId, listName, row, name), described(viewId, listName, row, name));
}

std::string ViewHarness::pictureOf(const NodePtr& node, std::string_view what) {
    if (!node) return "<no " + std::string(what) + ">";
    if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(node))
        return image->getPicture().name;
    if (auto sprite = std::dynamic_pointer_cast<platform::ui::Sprite>(node))
        return sprite->getPicture().name;
    // A button answers with its normal picture, even while it is pressed or disabled.
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(node))
        return button->getNormalPicture().name;
    return "<" + std::string(what) + " is a " + node->className() + ", which shows no picture>";
}

std::string ViewHarness::picture(std::string_view viewId, std::string_view name) {
    return pictureOf(node(viewId, name), described(viewId, name));
}

std::string ViewHarness::picture(std::string_view viewId, std::string_view listName, int row,
                                 std::string_view name) {
    return pictureOf(node(viewId, listName, row, name), described(viewId, listName, row, name));
}

bool ViewHarness::shown(std::string_view viewId, std::string_view name) {
    NodePtr found = node(viewId, name);
    return found && onScreen(found.get());
}

bool ViewHarness::enabled(std::string_view viewId, std::string_view name) {
    auto widget = std::dynamic_pointer_cast<Widget>(node(viewId, name));
    // A widget counts as enabled only when its ancestors are too. A missing node or one that is
    // not a widget gives false.
    return widget && widget->isEnabled() && widget->isAncestorsEnabled();
}

std::string ViewHarness::tree() {
    std::string out;
    if (root) describeTree(*root, 0, out);
    // Toasts are read from ShowCommonTips, not from the walk above, and follow the tree without
    // indent.
    for (const std::string& toast : toasts()) out += "toast \"" + toast + "\"\n";
    return out;
}

Calls ViewHarness::onTop() {
    std::vector<std::tuple<int, int, std::string>> shown;
    for (const auto& [entry, view] : views().getOpenViewList())
        if (view && view->isVisible())
            shown.emplace_back(entry->zOrder, view->getLocalZOrder(),
                               qorble::ViewConst::keyOf(entry).value_or(entry->vpath));
    // Front to back: the higher zOrder of the entry first, then the higher local order. The pairs
    // (1,5), (2,0), (1,7) become (2,0), (1,7), (1,5). Equal pairs keep their order in the open
    // list, because the sort is stable.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) > std::tie(std::get<0>(b), std::get<1>(b));
    });
    Calls ids;
    for (const auto& item : shown) ids.push_back(std::get<2>(item));
    return ids;
}

Calls ViewHarness::toasts() {
    Calls texts;
    // Checked first, so that asking for toasts does not create the tips object.
    if (!qorble::ShowCommonTips::isInstance()) return texts;
    for (const auto& text : qorble::ShowCommonTips::getInstance().getTipTexts())
        texts.push_back(text->getText().value_or(""));
    return texts;
}

// --- the game connection --------------------------------------------------------------------

platform::testing::FakeHost& ViewHarness::host() {
    // reply() and connectionCode() come through here and so throw in probe mode, whereas
    // requests() simply returns an empty list there.
    if (!fake_) throw std::logic_error("ViewHarness: the game connection is in real mode only");
    return *fake_;
}

void ViewHarness::pump() {
    if (!fake_) return;
    // Handling one delivery can queue the next, so this repeats until nothing was delivered. The
    // limit of 1000 rounds ends the loop if both sides keep answering each other.
    for (int round = 0; round < 1000 && fake_->deliver() > 0; ++round) {
    }
}

std::int64_t ViewHarness::messageId(std::string_view name) {
    if (auto id = qorble::MsgID::idOf(name)) return *id;
    // A misspelt name throws here, before a reply is sent under a wrong id.
    throw std::invalid_argument("ViewHarness: no message named " + std::string(name));
}

std::string ViewHarness::messageName(std::int64_t id) {
    // The range is checked before the cast, which could otherwise turn a large id into that of
    // some other message. Ids out of range or without a name appear as digits, such as "-1".
    auto name = id >= 0 && id <= INT32_MAX ? qorble::MsgID::nameOf(static_cast<int>(id))
                                           : std::string_view();
    return name.empty() ? std::to_string(id) : std::string(name);
}

std::vector<ViewHarness::Request> ViewHarness::requests() const {
    // Built anew from the host's record at each call, so a result the test holds is untouched by
    // clearRequests().
    std::vector<Request> sent;
    if (!fake_) return sent;
    for (const auto& request : fake_->requests())
        sent.push_back(Request{request.id, messageName(request.id), request.params});
    return sent;
}

std::optional<ViewHarness::Request> ViewHarness::lastRequest(std::string_view name) const {
    auto sent = requests();
    // Walks from the newest request back, so the first match is the latest one.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (it->name == name) return *it;
    return std::nullopt;
}

std::size_t ViewHarness::requestCount(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& request : requests()) n += request.name == name;
    return n;
}

void ViewHarness::clearRequests() {
    if (fake_) fake_->clearRequests();
}

std::string ViewHarness::requestLog() const {
    // A readable list for failure messages: one indented line per request, with the name followed
    // by its fields as JSON. In probe mode just this heading is left.
    std::string out = "requests sent:\n";
    for (const Request& request : requests())
        out += "  " + request.name + " " + platform::toJson(request.fields) + "\n";
    return out;
}

void ViewHarness::reply(std::string_view name, Value data, int flag) {
    reply(messageId(name), std::move(data), flag);
}

void ViewHarness::reply(std::int64_t id, Value data, int flag) {
    host().reply(id, flag, std::move(data));
    // Once this returns, the client has handled the reply and what it set off on the connection.
    pump();
}

void ViewHarness::connectionCode(int code, const std::string& text) {
    auto& fake = host();
    // Connection codes are played through the fake connection instead of being handed to the
    // client directly. Connect and reconnect share acceptConnect(), and an empty text is replaced
    // by a default reason where one is needed.
    switch (code) {
        case platform::kUIMsgOnConnect:
        case platform::kUIMsgOnReconnect:
            fake.acceptConnect();
            break;
        case platform::kUIMsgOnDisconnect:
            fake.loseConnection(text.empty() ? "closed by the server" : text);
            break;
        case platform::kUIMsgOnConnectFailed:
            fake.refuseConnect(text.empty() ? "refused" : text);
            break;
        case platform::kUIMsgOnConnectTimeout:
            fake.timeOutConnect();
            break;
        default:
            // Both ends of the updater's range are accepted. Any other code throws before
            // something is sent or delivered.
            if (code < platform::kUIMsgAssetsUpdateFail || code > platform::kUIMsgUpdateComplete)
                throw std::invalid_argument("ViewHarness: no connection code " +
                                            std::to_string(code));
            // The updater's events come from the host's updater, not the connection.
            if (const auto& onUIMsg = fake.host().entryPoints().OnUIMsg) onUIMsg(code, text);
            break;
    }
    pump();
}

// --- probe mode -----------------------------------------------------------------------------

Calls ViewHarness::take() { return std::exchange(viewHookLog(), {}); }

Calls ViewHarness::openIds() {
    Calls ids;
    // Takes in hidden views too, in the order of the open list, unlike onTop(), which sorts and
    // leaves them out.
    for (const auto& [entry, view] : views().getOpenViewList())
        ids.push_back(qorble::ViewConst::keyOf(entry).value_or(entry->vpath));
    return ids;
}

Calls ViewHarness::queuedIds() {
    Calls ids;
    for (const auto& view : views().getOpenViewListExceptUnClose())
        ids.push_back(view->getViewConstKey().value_or("?"));
    return ids;
}

Calls ViewHarness::shownIds() {
    Calls ids;
    // The same list as in queuedIds(), reduced to the views that are visible themselves; their
    // ancestors are not asked.
    for (const auto& view : views().getOpenViewListExceptUnClose())
        if (view->isVisible()) ids.push_back(view->getViewConstKey().value_or("?"));
    return ids;
}

}  // namespace testsupport

