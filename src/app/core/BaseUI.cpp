/*
 * Builds a view from its entry, wires its buttons to methods found by name, and gives it data,
 * network, sound, picture and animation helpers. The constructor loads the layout and records its
 * nodes; wireButtons later connects those that were not wired by hand. Clicks pass through a
 * shared wrapper that logs, runs the method, then plays sounds and updates the button group.
 * Handlers hold the view's object id and look the view up on each event, so they do not keep it
 * alive. Closing goes through the ViewManager, while removeView does the actual teardown.
 */
#include "app/core/BaseUI.h"

#include <algorithm>
#include <stdexcept>

#include "app/cache/Cache.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/core/CCSLoader.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewManager.h"
#include "app/net/NetEvent.h"
#include "app/utils/Misc.h"
#include "app/port/ScreenPort.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/LayoutRule.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;
using platform::ui::Widget;

PLATFORM_DEFINE_METHODS(BaseUI, (IView)) {
    t.add("playUIMusic", &BaseUI::playUIMusic);
    t.add("removeView", &BaseUI::removeView);
    t.add("autoHide", &BaseUI::autoHide);
    t.add("active", &BaseUI::active);
    t.add("hideSwallowLayer", &BaseUI::hideSwallowLayer);
    t.add("showSwallowLayer", &BaseUI::showSwallowLayer);
    // hideUntilAnswered passes these two handlers to listenGlobalEvent by name, so the names here
    // and there must stay equal.
    t.add("onAwaitedAnswerRefused", &BaseUI::onAwaitedAnswerRefused);
    t.add("onAwaitedAnswerLost", &BaseUI::onAwaitedAnswerLost);
}

namespace {

constexpr std::string_view kClickSound = "sound/click.mp3";
constexpr float kMaskOpacity = 100;

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// The view of an id while it lives.
std::shared_ptr<BaseUI> viewOf(ObjectId id) { return functions::getObjectByIDAs<BaseUI>(id); }

Value kindValue(TouchEventType type) { return Value(static_cast<int>(type)); }

Value nodeValue(platform::Node& node) { return Value(node.sharedNode()); }

// Calls a method of the view by name when it has it.
void callIfPresent(BaseUI& view, std::string_view name, const Args& args) {
    if (!name.empty() && view.hasMethod(name)) view.callMethod(name, args);
}

}  // namespace

// The key is looked up through the member, because the parameter has been moved from by then;
// viewConst must therefore stay declared before m_ViewKey.
BaseUI::BaseUI(const CreateKey&, ViewEntryPtr entry, Value vData)
    : viewConst(std::move(entry)), m_ViewKey(ViewConst::keyOf(viewConst)) {
    if (!viewConst) throw std::invalid_argument("BaseUI: a view needs its entry");
    data_ = vData.isNil() ? Value::table() : vData;
    // The mask goes in at local z 1 and the layout at 2, so the mask covers what lies below the
    // view but not the view's own nodes.
    if (!viewConst->nswallow) swallowTouches(true);
    if (!viewConst->jsonName.empty()) {
        rootNode_ = CCSLoader::loadFile(viewConst->jsonName);
        addChild(rootNode_, 2);
        bindTree(rootNode_);
        // The root takes the window's size before the layout rules run, so that they place the
        // children for the real window and not for the size in the file.
        rootNode_->setContentSize(platform::Director::getInstance().getWinSize());
        platform::ui::doLayout(*rootNode_);
    }
    // Music that is already set is kept. Otherwise the table is asked by view id, and a view
    // without an id or a path gets NO_MUSIC, which makes hasMusic false.
    if (m_UIMusic.empty()) {
        Value music = m_ViewKey ? Cache::getMusicDataByViewKey(*m_ViewKey) : Value();
        m_UIMusic = music.isTable() && !music.get("path").toText().empty()
                        ? music.get("path").toText()
                        : std::string(BASEUI_CONFIG::NO_MUSIC);
    }
}

BaseUI::~BaseUI() = default;

// --- the view manager's hooks ---------------------------------------------------------------

void BaseUI::playUIMusic() {
    if (!hasMusic()) return;
    auto& audio = AudioManager::getInstance();
    audio.playMusic(m_UIMusic, true);
    if (m_ViewKey) audio.addRecordMusic(*m_ViewKey);
}

// Nil becomes an empty table, so code that reads the view's data can index it without a test.
void BaseUI::setData(const Value& vData) { data_ = vData.isNil() ? Value::table() : vData; }

Value BaseUI::getData() const { return data_.isNil() ? Value::table() : data_; }

// Only keys that the data already holds are overwritten: with {a=1, b=2}, an update of {b=5, c=7}
// gives {a=1, b=5}. A source that is no table changes nothing.
void BaseUI::updateData(const Value& data) {
    const auto& source = data.asTable();
    if (!source || !data_.isTable()) return;
    for (const auto& [key, value] : source->entries())
        if (!data_.get(key).isNil()) data_.set(key, value);
}

void BaseUI::receiveNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    // An accepted answer does not show a hidden view by itself; the view's OnNetMessage has to
    // call showAnswered for that.
    if (actsOnFlag(msgId, msgFlag)) {
        OnNetMessage(msgId, msgFlag, msgData);
        return;
    }
    OnNetRefused(msgId, msgFlag, msgData);
    // The test comes after OnNetRefused, so an override that calls showAnswered there clears the
    // wait and keeps the view open.
    if (m_awaitedAnswer && msgId.toNumber() == *m_awaitedAnswer) closeUnanswered();
}

void BaseUI::hideUntilAnswered(int msgId) {
    // A call made while a wait is on only replaces the awaited id; the listeners of that wait
    // already serve, since they compare with the current id.
    if (!m_awaitedAnswer) {
        listenGlobalEvent(NetEvent::kRequestRefused, "onAwaitedAnswerRefused");
        listenGlobalEvent(NetEvent::kConnectionLost, "onAwaitedAnswerLost");
    }
    m_awaitedAnswer = msgId;
    setVisible(false);
}

void BaseUI::showAnswered() {
    m_awaitedAnswer.reset();
    setVisible(true);
}

void BaseUI::onAwaitedAnswerRefused(const Args& args) {
    // The event's first argument is the id of the refused message; refusals of other requests
    // leave the view waiting.
    if (m_awaitedAnswer && !args.empty() && args[0].toNumber() == *m_awaitedAnswer) closeUnanswered();
}

// The request went with the connection: no answer will come.
void BaseUI::onAwaitedAnswerLost(const Args&) {
    if (m_awaitedAnswer) closeUnanswered();
}

void BaseUI::closeUnanswered() {
    // The wait is cleared first, so a second refusal or a lost connection reported during the
    // close finds nothing left to close.
    m_awaitedAnswer.reset();
    onClose(false);
}

void BaseUI::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value&) {
    Misc::print(PRINT_NET, "OnNetMessage", viewConst->vpath, msgId, msgFlag);
}

// Only a flag equal to 1 counts as success. A view that must handle other flags in OnNetMessage
// overrides this test.
bool BaseUI::actsOnFlag(const Value&, const Value& msgFlag) const { return msgFlag.toNumber() == 1.0; }

void BaseUI::OnNetRefused(const Value& msgId, const Value& msgFlag, const Value&) {
    Misc::print(PRINT_NET, "OnNetRefused", viewConst->vpath, msgId, msgFlag);
}

void BaseUI::autoHide() { Misc::print(PRINT_UI, "autoHide view: " + viewConst->vpath); }

void BaseUI::active() { Misc::print(PRINT_UI, "active view: " + viewConst->vpath); }

void BaseUI::removeView() {
    // removeFromParent may release the last owner of the view, so this reference keeps it valid to
    // the end of the method.
    auto keepAlive = weak_from_this().lock();
    // The qualified call runs only the base class's step. The onClose(bool) of this class would
    // ask the ViewManager to close the view instead.
    IView::onClose();
    myRelease();
    if (rootNode_) {
        rootNode_->removeFromParent();
        // With the root cleared, a delayed animation that still fires returns at its rootNode_
        // test, and stopUIAnimation touches no node.
        rootNode_.reset();
    }
    removeFromParent();
}

void BaseUI::onClose(bool isDelCache) {
    // A view without a registry id is unknown to the ViewManager, so this does nothing for it; its
    // owner has to take it down by removeView or destroy.
    if (!m_ViewKey) return;
    ViewManager::getInstance().closeView(viewConst, isDelCache);
}

// --- layout nodes ---------------------------------------------------------------------------

NodePtr BaseUI::ui(std::string_view name) const {
    auto it = uiNodes_.find(std::string(name));
    // The map holds weak references, so a node that has been destroyed gives null just as an
    // unknown name does.
    return it == uiNodes_.end() ? nullptr : it->second.lock();
}

void BaseUI::setUi(std::string_view name, const NodePtr& node) {
    uiNodes_[std::string(name)] = node;
}

NodePtr BaseUI::getNodeObject(std::string_view nodeName) const {
    auto node = ui(nodeName);
    if (!node && functions::isDebug())
        Misc::print(PRINT_ERROR, "getNodeObject: no node ui_" + std::string(nodeName), className());
    return node;
}

void BaseUI::bindTree(const NodePtr& node) {
    // Parents are bound before children and a later node replaces an earlier one of the same name,
    // so ui() finds the last in walk order. walkOrder_ keeps them both, and wireButtons can reach
    // each.
    setUi(node->getName(), node);
    walkOrder_.push_back(node);
    if (functions::isDebug()) node->setUserData("__my_root__", getObjectID());
    // Binding changes no child list: the walk needs no copy of it.
    for (const NodePtr& child : node->getChildren()) bindTree(child);
}

void BaseUI::wireButtons() {
    // Wiring happens once. The walk list and the list of hand-wired nodes serve only this pass and
    // are emptied after it.
    if (buttonsWired_) return;
    buttonsWired_ = true;
    for (const auto& weak : walkOrder_) {
        auto node = weak.lock();
        if (!node) continue;
        // Nodes wired by hand are skipped, because wireClick would install its own listener over
        // theirs. The stored pointers are only compared, never followed.
        if (std::find(wiredByHand_.begin(), wiredByHand_.end(), node.get()) != wiredByHand_.end())
            continue;
        wireClick(node);
    }
    walkOrder_.clear();
    wiredByHand_.clear();
}

void BaseUI::wireClick(const NodePtr& node) {
    const std::string& name = node->getName();
    // The node name carries the prefix into the method name: "btn_buy" is wired to
    // "OnClick_ui_btn_buy" and "Button_3" to "OnClick_ui_Button_3". Nodes with other names need
    // bindButtonClick or addTouchEventListener.
    if (!startsWith(name, "btn_") && !startsWith(name, "Button_")) return;
    const std::string method = "OnClick_ui_" + name;
    auto* widget = dynamic_cast<Widget*>(node.get());
    // A button without a method is only logged and gets no listener. Touch is not switched on here
    // as the hand-wiring methods do, so the layout's own setting holds.
    if (!hasMethod(method) || !widget) {
        Misc::print(PRINT_UI, "no function: " + className() + ":" + method);
        return;
    }
    addButtonSound(name);
    // The method is called for each touch event, not just the release, with the sender and the
    // event type as a number. A method that should act once per click must test the type itself.
    installHandler(*widget, [method](BaseUI& view, Widget& sender, TouchEventType type) {
        view.callMethod(method, {nodeValue(sender), kindValue(type)});
    });
}

void BaseUI::installHandler(
    Widget& widget, std::function<void(BaseUI& view, Widget& sender, TouchEventType type)> run) {
    const ObjectId self = getObjectID();
    auto handle = [self, run = std::move(run)](Widget& sender, TouchEventType type) {
        auto view = viewOf(self);
        if (!view || view->isRelease()) return;
        // The method may remove the button from its parent; this reference keeps the sender usable
        // for doWhenButtonClick after it. The local view pointer does the same for the view.
        auto keepSender = sender.sharedNode();
        view->doBeforButtonClick(sender, type);
        run(*view, sender, type);
        view->doWhenButtonClick(sender, type);
    };
    widget.addTouchEventListener(handle);
    // The same handler is stored on the node as a callable, so a press can be made from code. Its
    // arguments are the sender and an optional event type, taken as 2 when absent; without a
    // widget as sender it returns nil.
    platform::Function pressed = [handle](const Args& args) -> Value {
        auto sender = args.empty() ? nullptr : args[0].asObjectOf<Widget>();
        if (!sender) return Value();
        auto kind = args.size() > 1 ? args[1].asInt() : 2;
        handle(*sender, static_cast<TouchEventType>(kind));
        return Value();
    };
    widget.setUserData("__button_func__", Value(std::move(pressed)));
}

// --- wiring ---------------------------------------------------------------------------------

void BaseUI::bindButtonClick(const NodePtr& node, std::string_view strFuncName,
                             std::string_view beganStrFuncName) {
    // dynamic_cast of a null pointer gives null, so the missing node can be told from the node of
    // a wrong kind after the cast, each with its own message.
    auto* widget = dynamic_cast<Widget*>(node.get());
    if (!node) throw std::invalid_argument("BaseUI:bindButtonClick, node is nil");
    if (!widget)
        throw std::invalid_argument("BaseUI:bindButtonClick, node " + node->getName() +
                                    " takes no touches");
    widget->setTouchEnabled(true);
    addButtonSound(node->getName());
    // Before wireButtons has run, the node is noted so that the automatic pass leaves it alone.
    // Later there is no pass to guard against.
    if (!buttonsWired_) wiredByHand_.push_back(node.get());
    const ObjectId self = getObjectID();
    std::string onEnded(strFuncName), onBegan(beganStrFuncName);
    // Moves and cancels are ignored. A press calls only the began method, and a release runs the
    // full click sequence. Both methods get the sender alone, without the event type that
    // OnClick_ui_ methods receive.
    auto handle = [self, onEnded, onBegan](Widget& sender, TouchEventType type) {
        auto view = viewOf(self);
        if (!view || view->isRelease()) return;
        auto keepSender = sender.sharedNode();
        if (type == TouchEventType::Began) {
            callIfPresent(*view, onBegan, {nodeValue(sender)});
        } else if (type == TouchEventType::Ended) {
            view->doBeforButtonClick(sender, type);
            callIfPresent(*view, onEnded, {nodeValue(sender)});
            view->doWhenButtonClick(sender, type);
        }
    };
    widget->addTouchEventListener(handle);
    platform::Function pressed = [handle](const Args& args) -> Value {
        auto sender = args.empty() ? nullptr : args[0].asObjectOf<Widget>();
        if (sender)
            handle(*sender, static_cast<TouchEventType>(args.size() > 1 ? args[1].asInt() : 2));
        return Value();
    };
    widget->setUserData("__button_func__", Value(std::move(pressed)));
}

void BaseUI::addTouchEventListener(const NodePtr& node, TouchFunction function, Args extra) {
    auto* widget = dynamic_cast<Widget*>(node.get());
    // Unlike bindButtonClick, a node that is no widget or an empty function is passed over without
    // an error.
    if (!widget || !function) return;
    widget->setTouchEnabled(true);
    addButtonSound(node->getName());
    if (!buttonsWired_) wiredByHand_.push_back(node.get());
    // The extra arguments are stored with the handler and handed over unchanged on each event,
    // whatever its type.
    installHandler(*widget, [function = std::move(function), extra = std::move(extra)](
                                BaseUI&, Widget& sender, TouchEventType type) {
        function(sender, type, extra);
    });
}

namespace {
// For a node inside a list cell: the list's name and the row the cell shows. The cell is the
// nearest node carrying its index; the list is the scroll view that holds it.
std::optional<std::pair<std::string, Value>> listRowOf(platform::Node& node) {
    // The search starts at the node itself, so a cell that is its own button is found as well.
    for (platform::Node* item = &node; item; item = item->getParent()) {
        Value row = item->getUserData("__scroll_index__");
        if (row.isNil()) continue;
        platform::Node* list = item->getParent();
        while (list && !dynamic_cast<platform::ui::ScrollView*>(list)) list = list->getParent();
        // Without a scroll view above the cell, its direct parent stands in as the list; a cell
        // with no parent gives an empty list name.
        if (!list) list = item->getParent();
        return std::pair{list ? list->getName() : std::string(), row};
    }
    return std::nullopt;
}
}  // namespace

void BaseUI::doBeforButtonClick(Widget& sender, TouchEventType eventType) {
    if (eventType != TouchEventType::Ended || !functions::isDebug()) return;
    // The log names the view by its id, else by its class path, else by its layout file, which is
    // what remains for a list cell.
    const std::string view =
        m_ViewKey.value_or(viewConst->vpath.empty() ? viewConst->jsonName : viewConst->vpath);
    if (auto inList = listRowOf(sender))
        Misc::print(PRINT_UI, "click", view, sender.getName(), "list " + inList->first,
                    "row " + inList->second.toText());
    else
        Misc::print(PRINT_UI, "click", view, sender.getName());
}

void BaseUI::doWhenButtonClick(Widget& sender, TouchEventType eventType) {
    if (eventType != TouchEventType::Ended) return;
    // This runs after the click method. The button's own sound, if one is registered, plays in
    // addition to the common click sound.
    playButtionSound(sender.getName());
    __selectButton__(sender);
    AudioManager::getInstance().playSound(kClickSound);
}

void BaseUI::setButtonGroup(const std::string& groupName, const NodePtr& node) {
    auto widget = std::dynamic_pointer_cast<Widget>(node);
    if (!widget) return;
    auto& group = __button_group__[groupName];
    // Adding a widget twice to one group has no effect. The widget carries a single group name, so
    // joining another group makes its clicks act on that group from then on.
    for (const auto& member : group)
        if (member.lock() == widget) return;
    group.push_back(widget);
    widget->setUserData("__group_name__", groupName);
}

void BaseUI::__selectButton__(Widget& node) {
    Value groupName = node.getUserData("__group_name__");
    if (!groupName.isText()) return;
    auto it = __button_group__.find(groupName.asText());
    if (it == __button_group__.end()) return;
    for (const auto& member : it->second) {
        auto widget = member.lock();
        if (!widget) continue;
        // The clicked button is disabled and the rest of its group enabled: with tabs A, B and C,
        // a click on B leaves A and C clickable and B not, until another tab is chosen.
        widget->setEnabled(widget.get() != &node);
    }
}

void BaseUI::swallowTouches(bool bSwallow) {
    if (!m_swallowLayer) {
        // Switching swallowing off before there is a mask creates nothing; the layer and its
        // listener are made by the first call with true.
        if (!bSwallow) return;
        m_swallowLayer = platform::ui::LayerColor::create(platform::Color4B{0, 0, 0, 100});
        m_swallowLayer->setName("__swallow_layer__");
        addChild(m_swallowLayer, 1);
        const ObjectId self = getObjectID();
        m_maskListener = platform::TouchListener::create();
        m_maskListener->onTouchBegan = [self](platform::Touch&) {
            auto view = viewOf(self);
            // A hidden view does not claim the touch, so a view waiting in hideUntilAnswered does
            // not block what lies below.
            return view && view->isVisible();
        };
        m_maskListener->onTouchEnded = [self](platform::Touch& touch) {
            auto view = viewOf(self);
            // A view reacts to taps on its mask by having an OnMaskLayerClick method; without one
            // the touch is just swallowed.
            if (view) callIfPresent(*view, "OnMaskLayerClick", {touch.sharedAs<platform::Touch>()});
        };
        platform::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(
            m_maskListener, *m_swallowLayer);
    }
    // Later calls change only whether touches pass on. The dimming stays as it is.
    m_maskListener->setSwallowTouches(bSwallow);
}

void BaseUI::hideSwallowLayer() {
    // Only the dimming goes away: the listener stays active, so touches are still held back as
    // swallowTouches last set it.
    if (m_swallowLayer) m_swallowLayer->setOpacity(0);
}

void BaseUI::showSwallowLayer() {
    // This restores the opacity of 100 out of 255 that the layer was created with, roughly 39
    // percent.
    if (m_swallowLayer) m_swallowLayer->setOpacity(static_cast<std::uint8_t>(kMaskOpacity));
}

void BaseUI::initateButtonClick(Widget& widget, TouchEventType type,
                                std::optional<float> pressedScale,
                                std::optional<float> releasedScale) {
    if (type == TouchEventType::Began) {
        widget.setScale(pressedScale.value_or(1));
    } else if (type == TouchEventType::Ended || type == TouchEventType::Canceled) {
        widget.setScale(releasedScale.value_or(1));
    }
}

void BaseUI::playButtionSound(std::string_view buttonName) {
    auto node = ui(buttonName);
    if (!node) return;
    Value sound = node->getUserData("__soundID__");
    if (sound.isText() && !sound.asText().empty())
        AudioManager::getInstance().playSound(sound.asText());
}

void BaseUI::addButtonSound(std::string_view buttonName) {
    auto node = ui(buttonName);
    if (!node) return;
    // The sound is looked up once, at wiring, and kept on the node, so a click needs no table
    // access.
    if (auto sound = getButtonSound(buttonName)) node->setUserData("__soundID__", *sound);
}

std::optional<std::string> BaseUI::getButtonSound(std::string_view buttonName) const {
    if (!m_ViewKey) return std::nullopt;
    Value row = Cache::getSoundDataByViewKey(*m_ViewKey, std::string(buttonName));
    if (!row.isTable()) return std::nullopt;
    // A row without a usable path can give an empty text; playButtionSound skips it.
    return row.get("path").toText();
}

bool BaseUI::hasMusic() const { return !m_UIMusic.empty() && m_UIMusic != BASEUI_CONFIG::NO_MUSIC; }

// --- utilities ------------------------------------------------------------------------------

namespace {
// The name without a leading '#', and whether the sprite-frame cache holds it.
std::pair<std::string, platform::ui::TextureResType> pictureOf(std::string_view name) {
    // Both spellings name the same picture: "#icon.png" and "icon.png" are looked up as
    // "icon.png". It is taken from the frame cache if held there, else loaded as a file, so a
    // sheet must be loaded before its frames are set.
    if (!name.empty() && name.front() == '#') name.remove_prefix(1);
    auto kind = platform::ui::PictureSource::frame(name) ? platform::ui::TextureResType::Plist
                                                         : platform::ui::TextureResType::Local;
    return {std::string(name), kind};
}
}  // namespace

void BaseUI::setImage(const NodePtr& imageView, std::string_view imageName) {
    auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(imageView);
    if (!image || imageName.empty()) {
        if (functions::isDebug()) Misc::print(PRINT_ERROR, "setImage: no image or no name");
        return;
    }
    auto [name, kind] = pictureOf(imageName);
    image->loadTexture(name, kind);
}

void BaseUI::setBtnImage(const NodePtr& btn, std::optional<std::string> normalImageName,
                         std::optional<std::string> pressedImageName,
                         std::optional<std::string> disabledImageName) {
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(btn);
    if (!button) return;
    // Each state is changed only when a name is given; absent or empty names keep the present
    // picture. setButtonImage relies on this to replace the normal picture alone.
    if (normalImageName && !normalImageName->empty()) {
        auto [name, kind] = pictureOf(*normalImageName);
        button->loadTextureNormal(name, kind);
    }
    if (pressedImageName && !pressedImageName->empty()) {
        auto [name, kind] = pictureOf(*pressedImageName);
        button->loadTexturePressed(name, kind);
    }
    if (disabledImageName && !disabledImageName->empty()) {
        auto [name, kind] = pictureOf(*disabledImageName);
        button->loadTextureDisabled(name, kind);
    }
}

void BaseUI::setButtonImage(const NodePtr& btn, std::string_view imageName) {
    setBtnImage(btn, std::string(imageName));
}

platform::ui::EditBoxPtr BaseUI::editBoxFor(std::string_view fieldName) {
    auto field = ui(fieldName);
    if (!field) return nullptr;
    auto box = createEditBox(field);
    // The box takes over the field's name in the map, so ui(fieldName) returns the box from now on
    // and not the hidden text field.
    setUi(fieldName, box);
    return box;
}

platform::ui::EditBoxPtr BaseUI::createEditBox(const NodePtr& node,
                                               platform::ui::EditBox::InputMode inputMode,
                                               std::string_view returnFuncName,
                                               std::string_view beganFuncName) {
    using platform::ui::EditBox;
    auto textField = std::dynamic_pointer_cast<platform::ui::TextField>(node);
    if (!textField)
        throw std::invalid_argument(node ? "BaseUI:createEditBox, node " + node->getName() +
                                               " is no text field"
                                         : std::string("BaseUI:createEditBox, node is nil"));
    // The box copies the field's size, place, anchor, scale, font size and placeholder, so it
    // appears exactly where the layout put the field. Text already in the field is not copied.
    auto box = EditBox::create(textField->getContentSize());
    box->setName(textField->getName());
    box->setPosition(textField->getPosition());
    box->setAnchorPoint(textField->getAnchorPoint());
    box->setScale(textField->getScaleX(), textField->getScaleY());
    box->setFontSize(textField->getFontSize());
    box->setPlaceHolder(textField->getPlaceHolder());
    box->setInputMode(inputMode);
    box->setInputFlag(textField->isPasswordEnabled() ? EditBox::InputFlag::Password
                                                     : EditBox::InputFlag::InitialCapsWord);
    const ObjectId self = getObjectID();
    std::string onReturn(returnFuncName), onBegan(beganFuncName);
    box->setEventHandler([self, onReturn, onBegan](EditBox& sender, EditBox::Event event) {
        // The ViewManager calls below do not depend on the view, so a layer shown when editing
        // began is hidden again on return even if the view has gone meanwhile.
        auto view = viewOf(self);
        if (event == EditBox::Event::Began) {
            if (view) callIfPresent(*view, onBegan, {sender.getText()});
            ViewManager::getInstance().showSwallowLayer();
        } else if (event == EditBox::Event::Return) {
            if (view) callIfPresent(*view, onReturn, {sender.getText()});
            ViewManager::getInstance().hideSwallowLayer();
        }
    });
    // A field outside any tree gives a box for the caller to place.
    if (auto* parent = textField->getParent()) parent->addChild(box, textField->getLocalZOrder());
    // The original field stays in the tree, hidden, so that it does not show through under the
    // box.
    textField->setVisible(false);
    return box;
}

void BaseUI::playUIAnimation(const std::string& name, bool isLoop,
                             std::function<void()> endCallback, std::optional<float> delayTime) {
    if (functions::isDebug())
        Misc::print(PRINT_UI, "playUIAnimation", name, isLoop,
                    delayTime ? Value(*delayTime) : Value());
    // Only a missing delay starts the animation at once; a delay of 0 still goes through the
    // action sequence.
    if (!delayTime) {
        playUIAnimationNow(name, isLoop, std::move(endCallback));
        return;
    }
    const ObjectId self = getObjectID();
    // The wait runs on the view itself and not on a named slot, so stopAll does not cancel it.
    // stopUIAnimation does not either, since the name is listed only once the animation starts.
    runAction(platform::Sequence::create(
        {platform::DelayTime::create(*delayTime),
         platform::CallFunc::create([self, name, isLoop, endCallback = std::move(endCallback)] {
             if (auto view = viewOf(self)) view->playUIAnimationNow(name, isLoop, endCallback);
         })}));
}

void BaseUI::playUIAnimationNow(const std::string& name, bool isLoop,
                                std::function<void()> endCallback) {
    // A running animation of the same name is stopped first, so it restarts instead of doubling;
    // animations of other names go on.
    stopUIAnimation(name);
    if (!rootNode_) return;
    auto timeline = platform::ui::LayoutLoader::createTimeline(viewConst->jsonName);
    rootNode_->runAction(timeline);
    __ui_animation_list__[name].push_back(timeline);
    timeline->play(name, isLoop);
    // A looping animation has no end, so its callback is never called.
    if (isLoop || !endCallback) return;

    // The end watch: a check every frame on its own slot.
    auto slot = createActionNodeByName("__ui_animation__");
    // Weak references keep the watch from prolonging the timeline's life, and keep the slot from
    // owning itself through its own callback.
    std::weak_ptr<platform::ui::ActionTimeline> watched = timeline;
    std::weak_ptr<platform::Node> watcher = slot;
    // The flag is shared, so copies of the scheduled function agree that the end was reported and
    // the callback runs once.
    auto done = std::make_shared<bool>(false);
    slot->schedule(
        [watched, watcher, done, endCallback = std::move(endCallback)](float) {
            if (*done) return;
            // A timeline that is gone, no longer running or at its end frame counts as finished,
            // so an animation cut short can bring the callback too.
            auto running = watched.lock();
            if (running && running->isRunning() &&
                running->getCurrentFrame() != running->getEndFrame())
                return;
            *done = true;
            // The slot is cleared before the callback, so that an animation started from the
            // callback keeps its own watch.
            if (auto node = watcher.lock()) {
                node->unscheduleAllCallbacks();
                node->stopAllActions();
            }
            endCallback();
        },
        0);
}

void BaseUI::stopUIAnimation(const std::string& name) {
    auto it = __ui_animation_list__.find(name);
    if (it == __ui_animation_list__.end()) return;
    // The list is taken out of the map before any timeline is stopped, so the name is already
    // free; the newest is stopped first.
    auto timelines = std::move(it->second);
    __ui_animation_list__.erase(it);
    for (auto timeline = timelines.rbegin(); timeline != timelines.rend(); ++timeline)
        if (rootNode_) rootNode_->stopAction(*timeline);
}

std::vector<platform::ui::ActionTimelinePtr> BaseUI::getUIAnimations(
    const std::string& name) const {
    auto it = __ui_animation_list__.find(name);
    return it == __ui_animation_list__.end() ? std::vector<platform::ui::ActionTimelinePtr>{}
                                             : it->second;
}

void BaseUI::doWithDelay(float time, std::function<void()> func, std::string_view actionName) {
    if (!func) return;
    // Delays under one name run side by side, because a slot does not replace what it runs.
    // stopActionByName("delay") therefore cancels all pending unnamed ones.
    runActionByName(actionName.empty() ? "delay" : actionName,
                    platform::Sequence::create({platform::DelayTime::create(time),
                                                platform::CallFunc::create(std::move(func))}));
}

std::optional<Value> BaseUI::doBackFunction(std::string_view funcName, const Args& args) {
    // An empty result means that the method does not exist, which a caller can tell from a method
    // that returned nil.
    if (hasMethod(funcName)) return callMethod(funcName, args);
    if (functions::isDebug())
        Misc::print(PRINT_ERROR, "doBackFunction: no method " + std::string(funcName), className());
    return std::nullopt;
}

// Gives the position that targetNode needs in its own parent to lie on endNode. With unscaled,
// unrotated parents whose origins are at (100, 50) and (30, 20), an endNode at (10, 5) is at (110,
// 55) in the world and the result is (80, 35). A node without a parent is taken as already in
// world space.
platform::Vec2 BaseUI::convertLocalPositon(const platform::Node& targetNode,
                                           const platform::Node& endNode) {
    const platform::Node* endParent = endNode.getParent();
    platform::Vec2 world =
        endParent ? endParent->convertToWorldSpace(endNode.getPosition()) : endNode.getPosition();
    const platform::Node* targetParent = targetNode.getParent();
    return targetParent ? targetParent->convertToNodeSpace(world) : world;
}

void BaseUI::showTips(const Value& message) { screens().toast(message); }

std::string BaseUI::getString(const Value& id) { return functions::getRawString(id); }

bool BaseUI::clickInterval(double time) {
    const double now = platform::Director::getInstance().getTotalTime();
    // A refused click does not move the mark, so the time counts from the last accepted one: with
    // 0.5, clicks at 1.0, 1.3 and 1.6 give true, false, true. The mark is shared by all callers on
    // this view.
    if (lastClick_ && now - *lastClick_ < time) return false;
    lastClick_ = now;
    return true;
}

}  // namespace qorble
