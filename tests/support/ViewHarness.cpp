#include "support/ViewHarness.h"

#include "app/cache/Cache.h"
#include "app/common/EventConfig.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewState.h"
#include "app/views/common/ShowCommonTips.h"
#include "platform/EventDispatcher.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"

namespace testsupport {

using platform::Args;
using platform::Value;

namespace {
struct HookLog {
    Calls calls;
};

// Records the global events a view test reads back.
class EventProbe : public qorble::ClientMessage {
    PLATFORM_METHODS(EventProbe)
  public:
    ViewHarness* harness = nullptr;
    void onOpened(const Args& args) {
        harness->openedEvents.push_back(args.empty() ? "" : args[0].toText());
    }
    void onClosed(const Args& args) {
        auto entry =
            args.empty() ? nullptr : args[0].get("viewConst").asObjectOf<qorble::ViewEntry>();
        harness->closedEvents.push_back(qorble::ViewConst::keyOf(entry).value_or("?"));
    }
    void onTab(const Args& args) {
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
}  // namespace

PLATFORM_DEFINE_METHODS(EventProbe, (qorble::ClientMessage)) {
    t.add("onOpened", &EventProbe::onOpened);
    t.add("onTab", &EventProbe::onTab);
    t.add("onClosed", &EventProbe::onClosed);
}

Calls& viewHookLog() { return qorble::Runtime::current().slot<HookLog>().calls; }

// --- ProbeView ------------------------------------------------------------------------------

PLATFORM_DEFINE_METHODS(ProbeView, (qorble::BaseUI)) {}

ProbeView::ProbeView(const CreateKey& key, qorble::ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    record("ctor");
}

std::string ProbeView::name() const { return getViewConstKey().value_or(viewConst->vpath); }

void ProbeView::record(const std::string& hook) const {
    viewHookLog().push_back(name() + "." + hook);
}

void ProbeView::OnEnter() { record("OnEnter"); }

void ProbeView::playUIMusic() {
    record("playUIMusic");
    BaseUI::playUIMusic();
}

void ProbeView::setData(const Value& vData) {
    record("setData");
    BaseUI::setData(vData);
    if (onSetData) onSetData(*this);
}

void ProbeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    record("OnNetMessage(" + msgId.toText() + ")");
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (onNetMessage) onNetMessage(*this, msgId);
}

void ProbeView::autoHide() { record("autoHide"); }

void ProbeView::active() { record("active"); }

void ProbeView::removeView() {
    record("removeView");
    BaseUI::removeView();
}

// --- ViewHarness ----------------------------------------------------------------------------

ViewHarness::ViewHarness() : director(&platform::Director::resetForTests()) {
    runtime->slot<HookLog>();
    scene = platform::Scene::create();
    root = platform::Node::create();
    root->setName("viewRoot");
    scene->addChild(root);
    director->runWithScene(scene);
    director->drawFrame();

    for (const char* file : {"sound/click.mp3", "sound/main.mp3", "sound/bag.mp3",
                             "sound/bag_close.mp3", "sound/book.mp3", "resource/bg/bg_tipbg.png"})
        media.write(file);
    Value levels = Value::table();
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
        layoutNames_.emplace_back(entry, entry->jsonName);
        entry->jsonName.clear();  // the probes are built without layouts
        factory.registerClass<ProbeView>(entry->vpath);
    }
    auto& manager = views();
    manager.setViewRoot(root);
    manager.setServices(
        {[this] { return level; }, [this] { return serverType; }, nullptr, nullptr});

    auto probe = std::make_shared<EventProbe>();
    probe->harness = this;
    probe->listenGlobalEvent("global_view_opened", "onOpened");
    probe->listenGlobalEvent(qorble::EVENT_DEFINE::DOWN_SELINDEX_CHANGE, "onTab");
    probe->listenGlobalEvent("global_ui_close", "onClosed");
    listener_ = probe;
}

ViewHarness::~ViewHarness() {
    listener_.reset();
    qorble::Runtime::shutdown();
    scene.reset();
    root.reset();
    platform::Director::shutdown();
}

qorble::ViewEntryPtr ViewHarness::entry(std::string_view id) { return qorble::ViewConst::get(id); }

std::shared_ptr<ProbeView> ViewHarness::open(std::string_view id, const Value& data,
                                             const Value& netParams) {
    return std::dynamic_pointer_cast<ProbeView>(views().openView(entry(id), data, netParams));
}

void ViewHarness::layout(std::string_view jsonName, std::string_view json) {
    media.write(platform::ui::LayoutLoader::fileNameFor(jsonName), json);
    for (const auto& [entry, name] : layoutNames_)
        if (name == jsonName) entry->jsonName = name;
}

void ViewHarness::close(std::string_view id, bool park) { views().closeView(entry(id), park); }

std::shared_ptr<ProbeView> ViewHarness::view(std::string_view id) {
    return std::dynamic_pointer_cast<ProbeView>(views().getView(entry(id)));
}

void ViewHarness::tapAt(platform::Vec2 point) {
    auto& touches = director->getEventDispatcher();
    touches.touchBegan(1, point);
    touches.touchEnded(1, point);
}

void ViewHarness::tap(const platform::NodePtr& node) {
    auto size = node->getContentSize();
    tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

std::shared_ptr<int> ViewHarness::countTouchesBelowViews() {
    auto count = std::make_shared<int>(0);
    auto listener = platform::TouchListener::create();
    listener->onTouchBegan = [count](platform::Touch&) {
        ++*count;
        return true;
    };
    director->getEventDispatcher().addListenerWithSceneGraphPriority(listener, *root);
    return count;
}

bool ViewHarness::tap(std::string_view viewId, std::string_view nodeName) {
    auto shown = views().getView(entry(viewId));
    auto node = shown ? shown->ui(nodeName) : nullptr;
    if (!node) return false;
    tap(node);
    return true;
}

Calls ViewHarness::take() { return std::exchange(viewHookLog(), {}); }

Calls ViewHarness::openIds() {
    Calls ids;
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
    for (const auto& view : views().getOpenViewListExceptUnClose())
        if (view->isVisible()) ids.push_back(view->getViewConstKey().value_or("?"));
    return ids;
}

Calls ViewHarness::toasts() {
    Calls texts;
    if (!qorble::ShowCommonTips::isInstance()) return texts;
    for (const auto& text : qorble::ShowCommonTips::getInstance().getTipTexts())
        texts.push_back(text->getText().value_or(""));
    return texts;
}

}  // namespace testsupport
