/*
 * Opens real views through a test harness and checks what a view built from a JSON layout does
 * with its nodes, buttons, mask, data, actions, timelines, edit boxes and pictures. The fixture
 * registers the layout and a probe class for the bag, and tests open it through the view manager,
 * so they cover the road from layout text to method call. The probe's methods and hooks append to
 * one list, which lets an expectation check order as well as occurrence. Taps go through the touch
 * dispatcher, while a few tests call the handler stored on a button directly. A test with a layout
 * of its own must hand it to the harness before it makes the view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/Config.h"
#include "app/core/BaseItemUI.h"
#include "app/core/BaseUI.h"
#include "app/core/CCSLoader.h"
#include "app/manager/ViewFactory.h"
#include "app/utils/Print.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "support/LogCapture.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::Button;
using platform::ui::Widget;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testsupport::Calls;

// The bag's layout: a panel of buttons, a second "btn_close" later in the walk, a node whose
// name only holds "btn_", a tab group, a password field, and a fade-in animation.
constexpr const char* kBagLayout = R"({
  "root": { "type": "Layer", "name": "BagLayer", "children": [
    { "type": "Panel", "name": "Panel_main", "position": [100, 300], "size": [440, 300],
      "children": [
        { "type": "Button", "name": "btn_close", "position": [40, 40], "size": [60, 40] },
        { "type": "Button", "name": "btn_sort", "position": [120, 40], "size": [60, 40] },
        { "type": "Button", "name": "btn_nohandler", "position": [200, 40], "size": [60, 40] },
        { "type": "Button", "name": "xbtn_sort", "position": [280, 40], "size": [60, 40] },
        { "type": "Button", "name": "Button_tab1", "position": [40, 200], "size": [60, 40] },
        { "type": "Button", "name": "Button_tab2", "position": [120, 200], "size": [60, 40] },
        { "type": "Button", "name": "btn_hand", "position": [200, 200], "size": [60, 40] },
        { "type": "ImageView", "name": "Image_icon", "position": [300, 200] },
        { "type": "TextField", "name": "TextField_pw", "password": true, "placeholder": "pw",
          "fontSize": 24, "position": [300, 120], "size": [100, 30] }
      ] },
    { "type": "Button", "name": "btn_close", "position": [600, 920], "size": [60, 40] }
  ] },
  "timeline": { "animations": [ { "name": "show", "start": 0, "end": 30 } ],
    "tracks": [ { "node": "Panel_main", "property": "opacity",
                  "frames": [ { "frame": 0, "value": 0 }, { "frame": 30, "value": 255 } ] } ] }
})";

// A bag view with click methods that record themselves.
class BagProbe : public testsupport::ProbeView {
    PLATFORM_METHODS(BagProbe)
  public:
    BagProbe(const CreateKey& key, ViewEntryPtr entry, Value data)
        : ProbeView(key, std::move(entry), std::move(data)) {
        // bindButtonClick throws on a null node, so the check lets this class also work with a
        // layout that has no such button.
        if (ui("btn_hand")) bindButtonClick(ui("btn_hand"), "OnHandClick", "OnHandDown");
        // The second tab is put in the group twice, so ButtonGroups also covers a duplicate
        // member.
        setButtonGroup("tabs", ui("Button_tab1"));
        setButtonGroup("tabs", ui("Button_tab2"));
        setButtonGroup("tabs", ui("Button_tab2"));
    }
    // The arguments are the pressed node and the touch type as a number: 0 for began, 2 for ended.
    // The x position tells the two namesakes apart, so a finished tap on the panel's button gives
    // "close:2@40" and on the outer one "close:2@600".
    void OnClick_ui_btn_close(const Args& args) {
        clicks.push_back(
            "close:" + args[1].toText() + "@" +
            std::to_string(static_cast<int>(args[0].asObjectOf<Widget>()->getPositionX())));
        // Closing waits for the ended event, so the view goes away while its own click is still
        // being handled.
        if (args[1].asInt() == 2 && closeOnClick) onClose(false);
    }
    void OnClick_ui_btn_sort(const Args& args) { clicks.push_back("sort:" + args[1].toText()); }
    void OnClick_ui_xbtn_sort(const Args&) { clicks.push_back("xsort"); }
    void OnClick_ui_Button_tab1(const Args& args) { clicks.push_back("tab1:" + args[1].toText()); }
    void OnClick_ui_Button_tab2(const Args& args) { clicks.push_back("tab2:" + args[1].toText()); }
    void OnHandClick(const Args& args) {
        clicks.push_back("hand:" + args[0].asObjectOf<Widget>()->getName());
    }
    void OnHandDown(const Args&) { clicks.push_back("handDown"); }
    // A decoy: it is in the method table under the name that automatic wiring looks for, so
    // "autoHand" would turn up in the list if that wiring ran beside or instead of the
    // constructor's.
    void OnClick_ui_btn_hand(const Args&) { clicks.push_back("autoHand"); }
    void OnMaskLayerClick(const Args&) { clicks.push_back("mask"); }
    void onReturn(const Args& args) { clicks.push_back("return:" + args[0].toText()); }
    void onBegan(const Args& args) { clicks.push_back("began:" + args[0].toText()); }

    // Both hooks record ended events alone; otherwise began would add entries to each tap. They
    // then pass the call on, so recording does not replace the inherited behaviour.
    void doBeforButtonClick(Widget& sender, TouchEventType type) override {
        if (type == TouchEventType::Ended) clicks.push_back("before:" + sender.getName());
        ProbeView::doBeforButtonClick(sender, type);
    }
    void doWhenButtonClick(Widget& sender, TouchEventType type) override {
        if (type == TouchEventType::Ended) clicks.push_back("after:" + sender.getName());
        ProbeView::doWhenButtonClick(sender, type);
    }

    // Shared by the click methods and both hooks, in call order. Tests clear it or compare it
    // whole, so a new entry anywhere in this class changes many expectations.
    Calls clicks;
    bool closeOnClick = false;
};

// Buttons reach their methods by text: "OnClick_ui_" plus the node's name is looked up here. A
// method missing from this table cannot be wired, which is why btn_nohandler stays without a
// handler. xbtn_sort does have an entry, so its silence in the tests comes from its name alone.
PLATFORM_DEFINE_METHODS(BagProbe, (testsupport::ProbeView)) {
    t.add("OnClick_ui_btn_close", &BagProbe::OnClick_ui_btn_close);
    t.add("OnClick_ui_btn_sort", &BagProbe::OnClick_ui_btn_sort);
    t.add("OnClick_ui_xbtn_sort", &BagProbe::OnClick_ui_xbtn_sort);
    t.add("OnClick_ui_Button_tab1", &BagProbe::OnClick_ui_Button_tab1);
    t.add("OnClick_ui_Button_tab2", &BagProbe::OnClick_ui_Button_tab2);
    t.add("OnClick_ui_btn_hand", &BagProbe::OnClick_ui_btn_hand);
    t.add("OnHandClick", &BagProbe::OnHandClick);
    t.add("OnHandDown", &BagProbe::OnHandDown);
    t.add("OnMaskLayerClick", &BagProbe::OnMaskLayerClick);
    t.add("onReturn", &BagProbe::onReturn);
    t.add("onBegan", &BagProbe::onBegan);
}

class BaseUITest : public ::testing::Test {
  protected:
    // Both registrations must come before openBag: the layout is what the view loads, and the
    // class name decides which C++ class is built for the bag.
    void SetUp() override {
        h.layout("BagLayer.csb", kBagLayout);
        ViewFactory::current().registerClass<BagProbe>("views/bag/BagView");
    }
    // Gives null when the manager returns nothing or a view of another class, so a broken
    // registration shows up here first.
    std::shared_ptr<BagProbe> openBag() {
        return std::dynamic_pointer_cast<BagProbe>(h.views().openView(ViewConst::BAG_VIEW()));
    }
    // The audio engine's effect lines since the last call.
    Calls sounds() {
        Calls lines;
        for (const auto& line : h.media.audio().log())
            if (line.starts_with("effect.play")) {  // "effect.play <id> <name> once|loop"
                // Splits at blanks: "effect.play 7 sound/click.mp3 once" gives the verb, the id 7
                // and the name, and the rest is ignored.
                std::istringstream words(line);
                std::string verb, id, name;
                words >> verb >> id >> name;
                lines.push_back(name);
            }
        // Clearing makes each call report only what is new. Tests therefore call this once before
        // the action they check, to throw away the sounds of opening the view.
        h.media.audio().clearLog();
        return lines;
    }
    // Whole taps on a node, by pressing it through the touch dispatcher.
    void tap(const NodePtr& node) { h.tap(node); }

    testsupport::ViewHarness h;
};

// Binding goes by name into one slot per name. The walk meets the panel's btn_close first and the
// outer one later, so the outer one is what ui returns; the first can still be reached through its
// parent.
TEST_F(BaseUITest, EveryNodeIsBoundTheLaterNamesakeWins) {
    auto bag = openBag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->ui("BagLayer"), bag->getRootNode()) << "the root is bound too";
    EXPECT_EQ(bag->getRootNode()->getParent(), bag.get());
    // One above the mask, whose order is 1, so the view's own widgets are drawn over it and get
    // touches first.
    EXPECT_EQ(bag->getRootNode()->getLocalZOrder(), 2);
    // The layout states no size for the root, so the window size does not come from the JSON.
    EXPECT_EQ(bag->getRootNode()->getContentSize(), h.director->getWinSize());
    auto close = bag->ui<Button>("btn_close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getParent(), bag->getRootNode().get()) << "the one later in the walk";
    // An unknown name gives an empty result instead of throwing, so callers have to check it.
    EXPECT_FALSE(bag->getNodeObject("Text_none"));
}

TEST_F(BaseUITest, ButtonsAreWiredByTheirNames) {
    testsupport::LogCapture log;
    auto bag = openBag();
    auto panel = bag->ui("Panel_main");
    // Fetched through the panel because ui("btn_close") gives the other one.
    auto innerClose = panel->getChildByName("btn_close");
    tap(innerClose);
    tap(bag->ui("btn_close"));
    // Tapping by view id and node name reports whether the node was found, hence true here and
    // false for the unknown name on the next line.
    EXPECT_TRUE(h.tap("BAG_VIEW", "btn_sort"));
    EXPECT_FALSE(h.tap("BAG_VIEW", "btn_none"));
    // One tap makes four entries: the method at began, then the before-hook, the method at ended
    // and the after-hook. Three taps make the twelve entries below.
    EXPECT_EQ(bag->clicks,
              (Calls{"close:0@40", "before:btn_close", "close:2@40", "after:btn_close",
                     "close:0@600", "before:btn_close", "close:2@600", "after:btn_close", "sort:0",
                     "before:btn_sort", "sort:2", "after:btn_sort"}))
        << "both namesakes call the method, with began and ended";
    // The wired handler is stored on the node itself, so the namesake that ui cannot return has
    // one as well.
    EXPECT_TRUE(innerClose->getUserData("__button_func__").isFunction());
    EXPECT_FALSE(bag->ui("btn_nohandler")->getUserData("__button_func__").isFunction());
    EXPECT_FALSE(bag->ui("xbtn_sort")->getUserData("__button_func__").isFunction())
        << "btn_ after the first character is never wired";
    bag->clicks.clear();
    tap(bag->ui("xbtn_sort"));
    EXPECT_THAT(bag->clicks, IsEmpty());
}

TEST_F(BaseUITest, HandWiringKeepsItsPlace) {
    auto bag = openBag();
    // Began goes to the second method named in the binding and ended to the first, with the hooks
    // around the ended call just as for automatic wiring.
    tap(bag->ui("btn_hand"));
    EXPECT_EQ(bag->clicks,
              (Calls{"handDown", "before:btn_hand", "hand:btn_hand", "after:btn_hand"}))
        << "the constructor's wiring stands; moved and cancelled do nothing";
    EXPECT_TRUE(bag->ui<Widget>("btn_hand")->isTouchEnabled());
    EXPECT_THROW(bag->bindButtonClick(nullptr, "OnHandClick"), std::invalid_argument);
    // EXPECT_THROW sees only the type, so a second call is caught by hand to compare the text. The
    // check above is still needed: without a throw, this block would pass silently.
    try {
        bag->bindButtonClick(nullptr, "OnHandClick");
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "BaseUI:bindButtonClick, node is nil");
    }
}

TEST_F(BaseUITest, TheTutorialPressesThroughTheStoredHandler) {
    auto bag = openBag();
    auto sort = bag->ui("btn_sort");
    sounds();
    // The arguments are those a finished touch would bring: the node and 2 for ended. No began
    // event comes first, so "sort:0" is missing from the list.
    sort->getUserData("__button_func__").call({sort, 2});
    EXPECT_EQ(bag->clicks, (Calls{"before:btn_sort", "sort:2", "after:btn_sort"}));
    // No touch was dispatched, so the sound comes from the stored handler and is heard on this
    // road too.
    EXPECT_EQ(sounds(), Calls{"sound/click.mp3"});
}

TEST_F(BaseUITest, ClickSoundsAndAClickThatClosesItsView) {
    auto bag = openBag();
    // The sound's name is kept as user data on the button; the close button has its own instead of
    // the common click.
    EXPECT_EQ(bag->ui("btn_close")->getUserData("__soundID__"), Value("sound/bag_close.mp3"));
    bag->closeOnClick = true;
    sounds();
    // The click closes the view before the after-hook is called, so hook code must be able to run
    // on a released view. The local pointer keeps the object alive for the checks below.
    tap(bag->ui("btn_close"));
    EXPECT_TRUE(bag->isRelease()) << "closed inside its own click";
    EXPECT_FALSE(h.view("BAG_VIEW"));
    EXPECT_EQ(bag->clicks.back(), "after:btn_close") << "the after-hook still runs";
    // One tap gives two sounds here, the button's own first and the common click second.
    EXPECT_EQ(sounds(), (Calls{"sound/bag_close.mp3", "sound/click.mp3"}));
}

TEST_F(BaseUITest, ButtonGroups) {
    auto bag = openBag();
    auto tab1 = bag->ui<Widget>("Button_tab1"), tab2 = bag->ui<Widget>("Button_tab2");
    // Choosing a member disables it and enables the rest of its group, so the disabled tab is the
    // selected one.
    tap(tab1);
    EXPECT_FALSE(tab1->isEnabled());
    EXPECT_TRUE(tab2->isEnabled());
    // Calling the handler directly switches the group just as a tap does, so the switch does not
    // depend on the touch dispatcher.
    tab2->getUserData("__button_func__").call({tab2, 2});
    EXPECT_TRUE(tab1->isEnabled());
    EXPECT_FALSE(tab2->isEnabled());
    auto sort = bag->ui<Widget>("btn_sort");
    tap(sort);
    EXPECT_TRUE(sort->isEnabled()) << "no group, no change";
    EXPECT_FALSE(tab2->isEnabled());
}

TEST_F(BaseUITest, TheMaskSwallowsAndCallsItsHook) {
    auto bag = openBag();
    ASSERT_TRUE(bag->getSwallowLayer());
    EXPECT_EQ(bag->getSwallowLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(bag->getSwallowLayer()->getOpacity(), 100);
    h.tapAt({5, 5});  // beside every widget
    EXPECT_EQ(bag->clicks, Calls{"mask"});
    // Hiding changes only the opacity, from 100 to 0. The layer stays in place, which is why the
    // next touch still ends in the hook.
    bag->hideSwallowLayer();
    EXPECT_EQ(bag->getSwallowLayer()->getOpacity(), 0);
    h.tapAt({5, 5});
    EXPECT_EQ(bag->clicks, (Calls{"mask", "mask"})) << "invisible, still blocking";
    bag->showSwallowLayer();
    EXPECT_EQ(bag->getSwallowLayer()->getOpacity(), 100);
}

TEST_F(BaseUITest, PassThroughViewsHaveNoMaskAndHiddenViewsBlockNothing) {
    // Counts the touches that no view kept. It is read through the pointer after each tap and
    // should go 1, 1, 2, 3.
    auto reached = h.countTouchesBelowViews();
    auto bar = h.open("UPBAR_VIEW");  // lets touches pass
    EXPECT_FALSE(bar->getSwallowLayer());
    h.tapAt({5, 5});
    EXPECT_EQ(*reached, 1);
    auto card = h.open("PLAYERINFO_VIEW");  // a dialog with a mask
    h.tapAt({5, 5});
    EXPECT_EQ(*reached, 1) << "swallowed";
    // Closing with true parks the view instead of destroying it, so the object held in card is the
    // one shown again below.
    h.close("PLAYERINFO_VIEW", true);
    h.tapAt({5, 5});
    EXPECT_EQ(*reached, 2) << "a parked view blocks nothing";
    // Set while the view is parked. The count of 3 proves that the setting outlives the reopening
    // and that no new view with a fresh mask was made.
    card->swallowTouches(false);
    h.open("PLAYERINFO_VIEW");
    h.tapAt({5, 5});
    EXPECT_EQ(*reached, 3) << "a mask that does not swallow lets the touch through";
}

TEST_F(BaseUITest, DataHooks) {
    auto bag = openBag();
    // Nil data is turned into an empty table, so code in a view can read keys without checking for
    // nil first.
    bag->setData(Value());
    EXPECT_TRUE(bag->getData().isTable());
    EXPECT_EQ(bag->getData().asTable()->size(), 0u);
    bag->setData(Value::record({{"a", 1}}));
    // Only keys already present are overwritten: {a: 1} updated with {a: 2, b: 3} becomes {a: 2}.
    // A key that should be updated later must therefore be in the data from the start.
    bag->updateData(Value::record({{"a", 2}, {"b", 3}}));
    EXPECT_EQ(bag->getData().get("a"), Value(2));
    EXPECT_TRUE(bag->getData().get("b").isNil()) << "keys the data lacks are ignored";
    // An id without a text comes back as its own digits. A text with a placeholder comes back raw,
    // so the caller has to fill in the %d.
    EXPECT_EQ(BaseUI::getString(1234567), "1234567");
    EXPECT_EQ(BaseUI::getString(3000075), "该功能%d级开放") << "never formatted";
}

TEST_F(BaseUITest, ClickGateAndPositions) {
    auto bag = openBag();
    EXPECT_TRUE(bag->clickInterval(2)) << "the first call passes";
    h.stepSeconds(1);
    EXPECT_FALSE(bag->clickInterval(2));
    // Now 2.1 seconds after the accepted call but only 1.1 after the refused one. That it passes
    // shows that a refused call does not start the interval again.
    h.stepSeconds(1.1);
    EXPECT_TRUE(bag->clickInterval(2));
    bag->clearClickInterval();
    EXPECT_TRUE(bag->clickInterval(2)) << "forgotten";

    // The outer close button, seen from a child of the panel.
    auto inner = bag->ui("Panel_main")->getChildByName("btn_close");
    auto outer = bag->ui("btn_close");
    // The result is in the space of the first node's parent, the panel: (600, 920) less the
    // panel's (100, 300) is (500, 620). The first node's own position of (40, 40) plays no part.
    EXPECT_EQ(BaseUI::convertLocalPositon(*inner, *outer), platform::Vec2(600 - 100, 920 - 300));
}

TEST_F(BaseUITest, NamedActionSlots) {
    auto bag = openBag();
    int calls = 0;
    auto count = [&] { ++calls; };
    // Stopping a name that was never used does nothing and does not create its node, as the next
    // line checks.
    bag->stopActionByName("never");  // nothing
    EXPECT_FALSE(bag->getActionNodeByName("never"));
    // Running a second action under the same name does not replace the first: after half a second
    // both the 0.1 and the 0.2 second callbacks have run. Code that wants a restart must stop the
    // name first.
    bag->runActionByName(
        "coolTime", platform::Sequence::create(
                        {platform::DelayTime::create(0.1f), platform::CallFunc::create(count)}));
    bag->runActionByName(
        "coolTime", platform::Sequence::create(
                        {platform::DelayTime::create(0.2f), platform::CallFunc::create(count)}));
    EXPECT_EQ(bag->getActionNodeByName("coolTime")->getParent(), bag->getActionHolder().get());
    h.stepSeconds(0.5);
    EXPECT_EQ(calls, 2) << "both run side by side";
    // Paused before its 0.1 seconds are over, the delayed call keeps its remaining time and runs
    // only after resume, making the third call.
    bag->doWithDelay(0.1f, count);
    bag->pause();
    h.stepSeconds(0.5);
    EXPECT_EQ(calls, 2) << "paused slots wait";
    EXPECT_TRUE(bag->isPause());
    bag->resume();
    h.stepSeconds(0.5);
    EXPECT_EQ(calls, 3);
}

TEST_F(BaseUITest, TimelineAnimationsWithTheirEndWatch) {
    auto bag = openBag();
    int ended = 0;
    // The animation is 30 frames long, so after 20 frames the callback has not run and after 40 it
    // has run once. The following 40 frames prove that it does not run again.
    bag->playUIAnimation("show", false, [&] { ++ended; });
    EXPECT_EQ(bag->getUIAnimations("show").size(), 1u);
    h.stepFrames(20);
    EXPECT_EQ(ended, 0);
    h.stepFrames(20);
    EXPECT_EQ(ended, 1);
    h.stepFrames(40);
    EXPECT_EQ(ended, 1) << "once";
    EXPECT_EQ(bag->ui("Panel_main")->getOpacity(), 255);

    bag->playUIAnimation(
        "show", false, [&] { ++ended; }, 0.5f);
    EXPECT_TRUE(bag->getUIAnimations("show").size() == 1u) << "the delay has not started it yet";
    // Long enough for the half-second delay to pass, so stopUIAnimation meets an animation that
    // has started.
    h.stepSeconds(0.6);
    // Stopping also calls the end callback, within two frames. The callback therefore means that
    // the animation no longer plays, not that it reached its last frame.
    bag->stopUIAnimation("show");
    h.stepFrames(2);
    EXPECT_EQ(ended, 2) << "a stopped timeline ends its watch";
    EXPECT_TRUE(bag->getUIAnimations("show").empty());

    bag->playUIAnimation("show", true, [&] { ++ended; });
    // More than three rounds of 30 frames pass without a call, so a looping animation's callback
    // cannot be used to count rounds.
    h.stepFrames(100);
    EXPECT_EQ(ended, 2) << "a looping animation has no end watch";
}

TEST_F(BaseUITest, EditBoxesTakeTheirFieldsPlaceAndShowTheShield) {
    auto bag = openBag();
    auto field = bag->ui("TextField_pw");
    // The last two arguments are method names, looked up in the probe's table: the first is called
    // when editing ends, the second when it begins.
    auto box = bag->createEditBox(field, platform::ui::EditBox::InputMode::SingleLine, "onReturn",
                                  "onBegan");
    ASSERT_TRUE(box);
    // Points the name at the box. The local variable field still holds the old node, which was
    // hidden and not removed.
    bag->setUi("TextField_pw", box);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(box->getParent(), field->getParent());
    EXPECT_EQ(box->getPosition(), field->getPosition());
    // The password flag and the placeholder are carried over from the text field in the layout.
    EXPECT_EQ(box->getInputFlag(), platform::ui::EditBox::InputFlag::Password);
    EXPECT_EQ(box->getPlaceHolder(), "pw");
    // Starts the editing, which brings up the shield. That layer belongs to the view manager and
    // is not the bag's own mask.
    box->openKeyboard();
    ASSERT_TRUE(h.views().getSwallowLayer());
    EXPECT_TRUE(h.views().getSwallowLayer()->isVisible());
    box->insertText("secret");
    box->closeKeyboard();
    EXPECT_FALSE(h.views().getSwallowLayer()->isVisible());
    // Each method gets the text of its moment: empty at the start, "secret" at the end.
    EXPECT_EQ(bag->clicks, (Calls{"began:", "return:secret"}));
}

// The shield goes when its view closes in the middle of the editing (a refusal that closes the
// screen, a close button): nothing else would take it down.
TEST_F(BaseUITest, ClosingAViewWhileItsBoxEditsTakesTheShieldDown) {
    auto bag = openBag();
    // Made without method names: they are optional, and the shield comes up regardless.
    auto box = bag->createEditBox(bag->ui("TextField_pw"));
    box->openKeyboard();
    // Without this check the last line would also pass if the shield had never been shown.
    ASSERT_TRUE(h.views().getSwallowLayer()->isVisible());
    h.close("BAG_VIEW");
    ASSERT_FALSE(h.views().getView(ViewConst::BAG_VIEW()));
    EXPECT_FALSE(h.views().getSwallowLayer()->isVisible());
}

TEST_F(BaseUITest, AnEditBoxForAFieldOutsideAnyTreeIsTheCallersToPlace) {
    auto bag = openBag();
    auto loose = platform::ui::TextField::create("name", "", 22);
    // The field has no parent to put the box in, so the box comes back without one and the caller
    // must add it. The field is hidden all the same.
    auto box = bag->createEditBox(loose);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->getParent());
    EXPECT_FALSE(loose->isVisible());
    EXPECT_EQ(box->getPlaceHolder(), "name");
    EXPECT_THROW(bag->createEditBox(nullptr), std::invalid_argument);
    EXPECT_THROW(bag->createEditBox(bag->ui("btn_sort")), std::invalid_argument);
}

TEST_F(BaseUITest, PicturesByName) {
    auto bag = openBag();
    // Setting a lookup returns the one before it. The last line of the test puts that back, so
    // this fake does not outlast the test.
    auto known = platform::ui::PictureSource::setFrameLookup([](std::string_view name) {
        std::optional<platform::ui::Picture> picture;
        // The name arrives without its leading "#", so setImage has removed it before asking.
        if (name == "resource/common/common_icon2.png") {
            picture.emplace();
            picture->name = name;
            picture->kind = platform::ui::TextureResType::Plist;
        }
        return picture;
    });
    auto image = bag->ui<platform::ui::ImageView>("Image_icon");
    BaseUI::setImage(image, "#resource/common/common_icon2.png");
    EXPECT_EQ(image->getPicture().kind, platform::ui::TextureResType::Plist);
    EXPECT_EQ(image->getPicture().name, "resource/common/common_icon2.png");
    BaseUI::setImage(image, "#resource/common/other.png");
    EXPECT_EQ(image->getPicture().kind, platform::ui::TextureResType::Local)
        << "falls back to the file";
    // An empty name and a null image are both ignored, so the picture set above stays.
    BaseUI::setImage(image, "");
    BaseUI::setImage(nullptr, "resource/common/other.png");
    EXPECT_EQ(image->getPicture().name, "resource/common/other.png") << "nothing changed";
    auto sort = bag->ui<Button>("btn_sort");
    // The names are for the normal, pressed and disabled states, in that order. Each goes its own
    // way: the "#" name becomes a frame, and the plain one a file.
    BaseUI::setBtnImage(sort, "#resource/common/common_icon2.png", std::nullopt, "off.png");
    EXPECT_EQ(sort->getNormalPicture().kind, platform::ui::TextureResType::Plist);
    EXPECT_TRUE(sort->getPressedPicture().empty()) << "absent names are skipped";
    EXPECT_EQ(sort->getDisabledPicture().name, "off.png");
    platform::ui::PictureSource::setFrameLookup(known);
}

TEST_F(BaseUITest, ALayoutThatCannotBeLoadedOpensNothing) {
    // The entry is a shared object, so openView reads the name changed here.
    ViewConst::BAG_VIEW()->jsonName = "NoSuchLayer.csb";
    try {
        h.views().openView(ViewConst::BAG_VIEW());
        // Reached only if nothing was thrown; without it a successful open would pass the test.
        FAIL() << "expected the loader's error";
    } catch (const LayoutLoadError& error) {
        EXPECT_STREQ(
            error.what(),
            "CCSLoader:loadFile() - load resouce node from file \"NoSuchLayer.csb\" failed");
    }
    // The failure leaves no half-made view behind in the manager.
    EXPECT_FALSE(h.view("BAG_VIEW"));
}

TEST_F(BaseUITest, CellsHaveTheirOwnEntries) {
    h.layout("ItemCell.csb", R"({"root": {"type": "Node", "name": "cell"}})");
    auto plain = BaseUI::create<BaseItemUI>("ItemCell.csb", Value());
    // The third argument is the z-order, and false as the fourth asks for a mask, which a cell
    // does not get by default.
    auto masked = BaseUI::create<BaseItemUI>("ItemCell.csb", Value(), 3, false);
    EXPECT_FALSE(plain->getSwallowLayer());
    EXPECT_TRUE(masked->getSwallowLayer());
    EXPECT_EQ(masked->getViewConst()->zOrder, 3);
    // The entry is made for this cell alone and has no id, so the view manager does not know the
    // cell. That is why onClose below does nothing to it.
    EXPECT_FALSE(plain->getViewConstKey());
    EXPECT_FALSE(plain->hasMusic());
    EXPECT_EQ(plain->getUIMusic(), "no_music");
    EXPECT_EQ(plain->ui("cell"), plain->getRootNode());
    plain->onClose(false);  // a cell: nothing
    EXPECT_FALSE(plain->isRelease());
}

constexpr const char* kBuyCellLayout = R"({"root": {"type": "Panel", "name": "cell",
  "size": [200, 80], "children": [{"type": "Button", "name": "btn_buy", "position": [100, 40],
                                   "size": [80, 40]}]}})";

// A shop cell as a list makes it: its own class with a click method, made with its data alone.
class BuyCell : public BaseItemUI {
    PLATFORM_METHODS(BuyCell)
  public:
    // Names its own layout, so create needs nothing but the data; create itself puts the key in
    // front.
    BuyCell(const CreateKey& key, Value data) : BaseItemUI(key, "BuyCell.csb", std::move(data)) {}
    void OnClick_ui_btn_buy(const Args& args) {
        // The method is also called at began, with 0, so without this test one tap would count as
        // two purchases.
        if (args.at(1).asInt() == 2) bought.push_back(getData().get("goods").toText());
    }
    Calls bought;
};
PLATFORM_DEFINE_METHODS(BuyCell, (BaseItemUI)) {
    t.add("OnClick_ui_btn_buy", &BuyCell::OnClick_ui_btn_buy);
}

// Every view class is built with the key that only create makes: no other road compiles.
static_assert(!std::is_constructible_v<BaseUI::CreateKey>);
// If the key could be copied, a view could keep the one it was given and build others with it.
// These checks run while compiling, so breaking the rule stops the build instead of failing a
// test.
static_assert(!std::is_copy_constructible_v<BaseUI::CreateKey>);
static_assert(!std::is_constructible_v<BuyCell, Value>);
static_assert(!std::is_constructible_v<BaseItemUI, std::string, Value>);
static_assert(!std::is_constructible_v<BagProbe, ViewEntryPtr, Value>);

TEST_F(BaseUITest, ACellMadeTheNormalWayGetsItsClicks) {
    h.layout("BuyCell.csb", kBuyCellLayout);
    auto bag = openBag();
    auto first = BaseUI::create<BuyCell>(Value::record({{"goods", "potion"}}));
    auto second = BaseUI::create<BuyCell>(Value::record({{"goods", "elixir"}}));
    // Each cell is 80 high and they stand 100 apart, so they do not overlap and a tap reaches just
    // one of them.
    first->setPosition({100, 500});
    second->setPosition({100, 600});
    bag->ui("Panel_main")->getParent()->addChild(first, 5);
    bag->ui("Panel_main")->getParent()->addChild(second, 5);
    h.stepFrames(1);

    // Tapped in the reverse order of their making. Each list holds only its own cell's goods, so
    // handlers are bound to the object and not to the class.
    tap(second->ui("btn_buy"));
    tap(first->ui("btn_buy"));
    EXPECT_THAT(second->bought, ElementsAre("elixir"));
    EXPECT_THAT(first->bought, ElementsAre("potion"));
    EXPECT_TRUE(first->ui("btn_buy")->getUserData("__button_func__").isFunction());
}

TEST_F(BaseUITest, AViewThatLeavesTheStageIsReleased) {
    auto bag = openBag();
    auto cell = BaseUI::create<BaseItemUI>("BagLayer.csb", Value());
    bag->addChild(cell);
    EXPECT_FALSE(cell->isRelease());
    // Leaving the stage is enough, without onClose. With the default OnExit, a cell taken out to
    // be added elsewhere is therefore already released.
    bag->removeChild(cell);
    EXPECT_TRUE(cell->isRelease()) << "the default OnExit releases";
}

TEST_F(BaseUITest, TheClickLineNamesTheListAndTheRowOfACell) {
    h.layout("BuyCell.csb", kBuyCellLayout);
    std::vector<std::string> lines;
    setPrintSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // Debug printing is switched on before the view opens; what the opening prints is cleared
    // again before the taps.
    config().debug = 2;
    config().fmtPrint = true;
    auto bag = openBag();
    auto list = platform::ui::ScrollView::create();
    list->setName("ScrollView_goods");
    list->setContentSize({400, 300});
    list->setPosition({100, 400});
    bag->getRootNode()->addChild(list, 10);
    auto cell = BaseUI::create<BuyCell>(Value::record({{"goods", "potion"}}));
    // The row in the click line comes from this user data on the cell, and the list's name from
    // the ScrollView around it.
    cell->setUserData("__scroll_index__", 3);
    list->addChild(cell);
    h.stepFrames(1);

    lines.clear();
    tap(cell->ui("btn_buy"));
    tap(bag->ui("btn_sort"));
    // Other lines may be printed as well, so the test looks for one exact line among them. Its
    // fields are separated by tabs.
    EXPECT_THAT(lines,
                ::testing::Contains("click\tBuyCell.csb\tbtn_buy\tlist ScrollView_goods\trow 3"))
        << "a cell without a view id is named by its layout";
    // A button outside a list gets a line that ends with its name, without list and row fields.
    EXPECT_THAT(lines, ::testing::Contains("click\tBAG_VIEW\tbtn_sort"));
}

}  // namespace
}  // namespace qorble
