#pragma once

// The base of every screen, dialog, bar and list cell: it loads the view's layout, binds each
// node of it by name, wires "btn_"/"Button_" nodes to OnClick_ui_ methods, lays a dimming mask
// behind the view unless its entry lets touches pass, picks its music and button sounds from
// the sound table, and answers the view manager's hooks.
//
//   class BagView : public BaseUI {
//       PLATFORM_METHODS(BagView)
//     public:
//       BagView(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
//           : BaseUI(key, std::move(entry), std::move(data)) {
//           bindButtonClick(ui("btn_close"), "OnCloseClick");
//       }
//       void OnClick_ui_btn_sort(const platform::Args& args);   // (sender, touch kind)
//       void OnCloseClick(const platform::Args& args);          // (sender)
//   };
//   PLATFORM_DEFINE_METHODS(BagView, (BaseUI)) {
//       t.add("OnClick_ui_btn_sort", &BagView::OnClick_ui_btn_sort);
//       t.add("OnCloseClick", &BagView::OnCloseClick);
//   }
//
// Click methods get every touch kind (began 0, moved 1, ended 2, cancelled 3) and act on ended.
// Handlers are named by the method table, so a class names its handlers letter for letter.
// Layout nodes are held weakly: a node that is gone reads as none.
//
// There is one road to a view: BaseUI::create<View>(args...) (the view factory and the list cells
// use it). The automatic wiring needs the finished object's method table, so it runs right after
// the whole constructor chain; every constructor takes the CreateKey that only create makes, so a
// view built any other way (a plain make_shared, a member, the stack) does not compile. A node
// that the class wired by hand in its constructor keeps that wiring.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/const/ViewConst.h"
#include "app/core/IView.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/TextField.h"

namespace qorble {

// BASEUI_CONFIG
namespace BASEUI_CONFIG {
inline constexpr std::string_view NO_MUSIC = "no_music";
}

class BaseUI : public IView {
    PLATFORM_METHODS(BaseUI)
  public:
    using Widget = platform::ui::Widget;
    using TouchEventType = platform::ui::TouchEventType;
    // A function wired by addTouchEventListener: the sender, the kind and the extra arguments.
    using TouchFunction =
        std::function<void(Widget& sender, TouchEventType type, const platform::Args& extra)>;

    // The pass of create: a view class's constructor takes it first and hands it to its base.
    // Only create makes one, and it cannot be copied or kept.
    class CreateKey {
        friend class BaseUI;
        CreateKey() = default;

      public:
        CreateKey(const CreateKey&) = delete;
        CreateKey& operator=(const CreateKey&) = delete;
    };

    // Loads and binds the entry's layout (when it names one), lays the mask unless the entry
    // lets touches pass, and chooses the music. A layout that cannot be loaded throws.
    BaseUI(const CreateKey& key, ViewEntryPtr viewConst, platform::Value vData);
    ~BaseUI() override;

    // Constructs the view with the key and the arguments, wires its buttons, then runs its
    // OnCreate.
    template <class View, class... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        static_assert(std::is_base_of_v<BaseUI, View>, "BaseUI::create makes views");
        auto view = std::make_shared<View>(CreateKey{}, std::forward<Args>(args)...);
        static_cast<BaseUI&>(*view).wireButtons();
        static_cast<BaseUI&>(*view).OnCreate();
        return view;
    }
    // Runs once the view is owned and wired: what hands the view itself to others (as an
    // agent view, to a record held weakly) cannot run in a constructor.
    virtual void OnCreate() {}

    const ViewEntryPtr& getViewConst() const { return viewConst; }
    // The id of the entry in the registry; nothing for an entry of its own (a cell).
    const std::optional<std::string>& getViewConstKey() const { return m_ViewKey; }
    // The layout's root; null without a layout or once removed.
    const platform::NodePtr& getRootNode() const { return rootNode_; }

    // --- the view manager's hooks -----------------------------------------------------------
    // Plays the view's own music, looping, and puts its id on the music stack.
    virtual void playUIMusic();
    // Keeps the data (an empty table for nil).
    void setData(const platform::Value& vData) override;
    // The data; an empty table when none was stored.
    platform::Value getData() const;
    // Copies the values of the keys the data already holds.
    void updateData(const platform::Value& data);
    // A message the view manager hands on. Only a success reaches OnNetMessage: flag 1, or a
    // flag the view says it acts on (actsOnFlag). Any other flag is a refusal and goes to
    // OnNetRefused, so that no handler shows, caches or plays a refused request as done.
    void receiveNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                           const platform::Value& msgData);
    virtual void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                              const platform::Value& msgData);
    // The flags this view acts on for a message: flag 1 alone unless the view's own reply
    // handling says otherwise (each override says why).
    virtual bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const;
    // A reply with a flag the view does not act on: nothing of the success happens. A view that
    // holds a control or a wait while its request is out lets go of it here.
    virtual void OnNetRefused(const platform::Value& msgId, const platform::Value& msgFlag,
                              const platform::Value& msgData);
    // A view that shows nothing until the answer to its opening request: hidden until
    // showAnswered. A refusal of that request before then (another flag, an error reply, the
    // connection lost) closes the view, so that no invisible view is left open that its opener
    // would only bring forward, still empty, instead of building it afresh.
    void hideUntilAnswered(int msgId);
    void showAnswered();
    bool isAwaitingAnswer() const { return m_awaitedAnswer.has_value(); }
    // The global events of a refused request and a lost connection, while the view waits.
    void onAwaitedAnswerRefused(const platform::Args& args);
    void onAwaitedAnswerLost(const platform::Args& args);
    virtual void autoHide();
    virtual void active();
    // Closed for good: onClose of the interface, release, the layout root removed, the view
    // node removed from its parent.
    virtual void removeView();
    // Asks the view manager to close this view: removed, or parked when isDelCache is true.
    // Nothing for a cell.
    using IView::onClose;
    virtual void onClose(bool isDelCache);

    // --- layout nodes -----------------------------------------------------------------------
    // The node bound as `ui_` + name; null when there is none or it is gone.
    platform::NodePtr ui(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> ui(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(ui(name));
    }
    // Binds a node by hand (an edit box takes its text field's name).
    void setUi(std::string_view name, const platform::NodePtr& node);
    // As ui(name), with an error line at debug level when there is no such node.
    platform::NodePtr getNodeObject(std::string_view nodeName) const;

    // --- wiring -----------------------------------------------------------------------------
    // The node's release (and, with a began name, its press) calls the view's method of that
    // name with the node. Switches the node's touch on. Throws std::invalid_argument for no
    // node ("BaseUI:bindButtonClick, node is nil").
    void bindButtonClick(const platform::NodePtr& node, std::string_view strFuncName,
                         std::string_view beganStrFuncName = {});
    // Every touch kind of the widget calls the function; switches its touch on.
    void addTouchEventListener(const platform::NodePtr& widget, TouchFunction function,
                               platform::Args extra = {});
    // Around every wired handler: before it (at debug level, a line naming the view and the
    // node, and for a node in a list cell the list and the row) and after it.
    virtual void doBeforButtonClick(Widget& sender, TouchEventType eventType);
    virtual void doWhenButtonClick(Widget& sender, TouchEventType eventType);

    void setButtonGroup(const std::string& groupName, const platform::NodePtr& node);
    // Disables the node and enables the other buttons of its group; nothing for no group.
    void __selectButton__(Widget& node);

    // The mask: made on the first call with true; then whether it swallows touches.
    void swallowTouches(bool bSwallow);
    void hideSwallowLayer();
    void showSwallowLayer();
    const platform::ui::LayerColorPtr& getSwallowLayer() const { return m_swallowLayer; }

    // A button's press feel for any widget.
    static void initateButtonClick(Widget& widget, TouchEventType type,
                                   std::optional<float> pressedScale = std::nullopt,
                                   std::optional<float> releasedScale = std::nullopt);

    void playButtionSound(std::string_view buttonName);
    void addButtonSound(std::string_view buttonName);
    std::optional<std::string> getButtonSound(std::string_view buttonName) const;
    bool hasMusic() const;
    const std::string& getUIMusic() const { return m_UIMusic; }

    // --- utilities --------------------------------------------------------------------------
    // Pictures by name: a leading '#' is dropped; a sprite frame of that name wins over the file.
    // Nothing for no widget or no name.
    static void setImage(const platform::NodePtr& imageView, std::string_view imageName);
    static void setBtnImage(const platform::NodePtr& btn,
                            std::optional<std::string> normalImageName,
                            std::optional<std::string> pressedImageName = std::nullopt,
                            std::optional<std::string> disabledImageName = std::nullopt);
    static void setButtonImage(const platform::NodePtr& btn, std::string_view imageName);

    // A native text-entry box in place of the text field (which it hides), in the field's
    // parent (a field without one gives a box for the caller to place). "began" calls the began
    // method with the text and shows the view manager's touch shield; "return" calls the return
    // method with the text and hides it. Throws std::invalid_argument for no text field.
    platform::ui::EditBoxPtr createEditBox(
        const platform::NodePtr& textField,
        platform::ui::EditBox::InputMode inputMode = platform::ui::EditBox::InputMode::SingleLine,
        std::string_view returnFuncName = {}, std::string_view beganFuncName = {});

    // The box in place of the layout's text field of that name, found under the same name
    // afterwards; null when the layout has no such field.
    platform::ui::EditBoxPtr editBoxFor(std::string_view fieldName);

    // Plays the timeline animation of the view's own layout on the layout root, after
    // `delayTime` seconds when given (on the view node itself). Timelines already running under
    // the name stop first. Without looping, endCallback runs once when the animation reaches
    // its end frame (or its timeline is gone).
    void playUIAnimation(const std::string& name, bool isLoop = false,
                         std::function<void()> endCallback = nullptr,
                         std::optional<float> delayTime = std::nullopt);
    // Stops the timelines started under the name, newest first.
    void stopUIAnimation(const std::string& name);
    // The timelines running under the name, oldest first.
    std::vector<platform::ui::ActionTimelinePtr> getUIAnimations(const std::string& name) const;

    // After `time` seconds, on the named slot.
    void doWithDelay(float time, std::function<void()> func, std::string_view actionName = "delay");
    // Calls the view's method of that name when it has one; nothing otherwise.
    std::optional<platform::Value> doBackFunction(std::string_view funcName,
                                                  const platform::Args& args = {});
    // The position of endNode in the space of targetNode's parent.
    static platform::Vec2 convertLocalPositon(const platform::Node& targetNode,
                                              const platform::Node& endNode);
    static void showTips(const platform::Value& message);
    // The message text of the id, never formatted; the id's text when there is none.
    static std::string getString(const platform::Value& id);

    // The click gate: true on the first call; then true again once `time` seconds have passed
    // since the last call it let through.
    bool clickInterval(double time);
    void clearClickInterval() { lastClick_.reset(); }

  protected:
    ViewEntryPtr viewConst;
    std::optional<std::string> m_ViewKey;
    platform::Value data_;
    std::string m_UIMusic;
    platform::NodePtr rootNode_;
    platform::ui::LayerColorPtr m_swallowLayer;
    platform::TouchListenerPtr m_maskListener;

  private:
    // The automatic wiring of the layout's "btn_"/"Button_" nodes to the OnClick_ui_ methods of
    // this object's class; create runs it once.
    void wireButtons();
    // Binds the node and its subtree, pre-order.
    void bindTree(const platform::NodePtr& node);
    void wireClick(const platform::NodePtr& node);
    void playUIAnimationNow(const std::string& name, bool isLoop,
                            std::function<void()> endCallback);
    // The handler of a wired widget, also stored as its __button_func__.
    void installHandler(Widget& widget,
                        std::function<void(BaseUI& view, Widget& sender, TouchEventType type)> run);
    void closeUnanswered();

    std::optional<int> m_awaitedAnswer;  // the opening request while the view waits hidden
    std::unordered_map<std::string, std::weak_ptr<platform::Node>> uiNodes_;
    // Every node of the layout in walk order, for the wiring; and the nodes wired by hand.
    std::vector<std::weak_ptr<platform::Node>> walkOrder_;
    std::vector<const platform::Node*> wiredByHand_;
    bool buttonsWired_ = false;
    std::map<std::string, std::vector<std::weak_ptr<Widget>>, std::less<>> __button_group__;
    std::map<std::string, std::vector<platform::ui::ActionTimelinePtr>, std::less<>>
        __ui_animation_list__;
    std::optional<double> lastClick_;
};

using BaseUIPtr = std::shared_ptr<BaseUI>;

}  // namespace qorble
