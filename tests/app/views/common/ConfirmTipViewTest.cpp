/*
 * Opens confirmation dialogs, taps their buttons and checks what is shown, which callback runs and
 * whether the dialog has closed by then. The fixture's callbacks append to one shared list and
 * mark a dialog that is still open, so a single exact comparison covers which one ran, how often
 * and when. A ConfirmTipView closes before it calls back and is reused as long as it is open. The
 * later tests cover the same class under a second layer name, the separate update notice with its
 * single live instance, and text too long for the panel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/views/common/ConfirmTipView.h"
#include "app/views/common/ConfirmationBoxUpdate.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::Calls;
using testsupport::ViewHarness;

class ConfirmTipViewTest : public ::testing::Test {
  protected:
    // A callback that notes its name and whether the confirmation was still open when it ran.
    Value note(std::string name) {
        // The dialog is looked up when the callback runs, not when it is made, so a plain name in
        // the list means the dialog had already gone. The name is captured by copy because the
        // callback outlives this call.
        return Value(platform::Function([this, name](const Args&) {
            calls.push_back(name + (h.view<BaseUI>("CONFIRMTIPVIEW") ? " (dialog open)" : ""));
            return Value();
        }));
    }
    std::string content() {
        auto view = h.view<ConfirmTipView>("CONFIRMTIPVIEW");
        return view && view->getContent()->getText() ? *view->getContent()->getText() : "<none>";
    }
    float panelScale() { return h.node("CONFIRMTIPVIEW", "Image_content")->getScale(); }

    ViewHarness h{ViewHarness::Fixture{}};
    Calls calls;
};

TEST_F(ConfirmTipViewTest, WithContentOnlyEitherButtonJustClosesIt) {
    for (const char* button : {"Button_sure", "Button_cancel"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(
            uifunctions::showConfirmTip(Value("<font color=\"255,0,0\">是否继续？</font>")));
        EXPECT_EQ(content(), "<font color=\"255,0,0\">是否继续？</font>");
        EXPECT_FALSE(h.shown("CONFIRMTIPVIEW", "Text_content")) << "the rich text stands in";
        EXPECT_EQ(h.text("CONFIRMTIPVIEW", "Text_sure"), "确定") << "the layout's labels";
        EXPECT_EQ(h.text("CONFIRMTIPVIEW", "Text_cancel"), "取消");
        // Emptied after the dialog has opened, so the click sound found below comes from the tap.
        h.media.audio().clearLog();
        ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", button)) << h.tree();
        EXPECT_FALSE(h.view<BaseUI>("CONFIRMTIPVIEW"));
        EXPECT_THAT(h.media.audio().log(), ::testing::Contains(::testing::HasSubstr("click.mp3")));
    }
    EXPECT_THAT(h.toasts(), ::testing::IsEmpty());
}

TEST_F(ConfirmTipViewTest, TheButtonsCloseFirstThenCallBack) {
    for (const char* button : {"Button_sure", "Button_cancel"}) {
        SCOPED_TRACE(button);
        calls.clear();
        // The arguments are content, sure callback, sure label, cancel callback and cancel label.
        // The expected entry carries no mark for an open dialog, which proves that closing came
        // first.
        uifunctions::showConfirmTip(Value("?"), note("sure"), {}, note("cancel"));
        ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", button));
        EXPECT_THAT(calls, ::testing::ElementsAre(std::string(button) == "Button_sure" ? "sure"
                                                                                       : "cancel"));
    }
}

TEST_F(ConfirmTipViewTest, AnOpenWhileShownReplacesContentCallbacksAndLabelsAndPopsInAgain) {
    auto first = uifunctions::showConfirmTip(Value("第一"), note("first"), Value("领取"));
    EXPECT_FLOAT_EQ(panelScale(), ConfirmTipView::kPopInFrom);
    // Half a second outlasts the pop-in, so a later scale of kPopInFrom can come only from the
    // second open.
    h.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(panelScale(), 1.0f) << "grown to full size in 0.4 s";
    EXPECT_EQ(h.text("CONFIRMTIPVIEW", "Text_sure"), "领取");

    // The sure callback is replaced although the sure label is kept: the tap at the end reports
    // second alone.
    auto second = uifunctions::showConfirmTip(Value("第二"), note("second"), {}, {}, Value("算了"));
    EXPECT_EQ(second, first) << "the open dialog is re-used";
    EXPECT_EQ(content(), "第二");
    EXPECT_EQ(h.text("CONFIRMTIPVIEW", "Text_sure"), "领取") << "a label not given stays";
    EXPECT_EQ(h.text("CONFIRMTIPVIEW", "Text_cancel"), "算了");
    EXPECT_FLOAT_EQ(panelScale(), ConfirmTipView::kPopInFrom) << "the pop-in replays";
    h.stepSeconds(0.2);
    // Growth after 0.2 s shows that the animation runs again and the scale was not merely reset.
    EXPECT_GT(panelScale(), ConfirmTipView::kPopInFrom);
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure"));
    EXPECT_THAT(calls, ::testing::ElementsAre("second"));
}

TEST_F(ConfirmTipViewTest, ASureCallbackThatOpensAnotherConfirmationGetsAFreshDialog) {
    // Declared before the callback, which captures next by reference. Holding first keeps the
    // closed dialog's object alive, so the new dialog cannot get the same address by chance.
    std::shared_ptr<BaseUI> first, next;
    first = uifunctions::showConfirmTip(Value("第一"), Value(platform::Function([&](const Args&) {
                                            next = uifunctions::showConfirmTip(Value("第二"),
                                                                               note("second sure"));
                                            return Value();
                                        })));
    // The first dialog closes, then the callback finds none open and creates one. In the reverse
    // order the second content would go into the first dialog and vanish with it.
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure"));
    ASSERT_TRUE(next);
    EXPECT_NE(next, first);
    EXPECT_TRUE(first->isRelease());
    EXPECT_EQ(content(), "第二");
    EXPECT_FLOAT_EQ(panelScale(), ConfirmTipView::kPopInFrom);
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure"));
    EXPECT_THAT(calls, ::testing::ElementsAre("second sure"));
    EXPECT_FALSE(h.view<BaseUI>("CONFIRMTIPVIEW"));
}

TEST_F(ConfirmTipViewTest, TheReconnectDialogIsTheSameClassInItsOwnLayer) {
    uifunctions::showConfirmTip(Value("一"));
    // A different layer name gives a second dialog beside the first, and its cancel button must
    // close that one alone.
    h.open<ConfirmTipView>("RECONNECTTIPVIEW", Value::record({{"content", "   您断线了~"}}));
    EXPECT_THAT(h.onTop(), ::testing::ElementsAre("RECONNECTTIPVIEW", "CONFIRMTIPVIEW"));
    ASSERT_TRUE(h.tap("RECONNECTTIPVIEW", "Button_cancel"));
    EXPECT_THAT(h.onTop(), ::testing::ElementsAre("CONFIRMTIPVIEW"));
}

// The update notice: one live notice, plain text, its callback before its removal.
TEST_F(ConfirmTipViewTest, TheUpdateNoticeRemovesItselfThenCallsBackAndTheNextIsNew) {
    // getInstance returns the live notice if there is one and creates it otherwise, so these two
    // calls give one object and the call after the tap gives another.
    auto box = ConfirmationBoxUpdate::getInstance();
    ASSERT_TRUE(box);
    EXPECT_EQ(ConfirmationBoxUpdate::getInstance(), box) << "the live notice";
    EXPECT_FALSE(h.shown("NET_CONFIRMTIPVIEW", "Button_cancel"));
    EXPECT_EQ(h.node("NET_CONFIRMTIPVIEW", "Button_sure")->getPosition(),
              h.node("NET_CONFIRMTIPVIEW", "Node_pos_1")->getPosition())
        << "the single button's place";

    // The notice goes before its action runs, so that an action failing at once can open the
    // next notice.
    std::optional<bool> liveDuringCallback;
    box->update(Value::record({{"content", "<b>下载失败</b>"},
                               {"sureText", "重新下载"},
                               {"sureFunc", Value(platform::Function([&](const Args&) {
                                    // The optional tells three cases apart: empty if the callback
                                    // did not run, true if the notice was still up, false if it
                                    // had gone first.
                                    liveDuringCallback =
                                        h.view<BaseUI>("NET_CONFIRMTIPVIEW") != nullptr;
                                    return Value();
                                }))}}));
    // The tags stay in the text as characters; ConfirmTipView would treat the same content as rich
    // text.
    EXPECT_EQ(h.text("NET_CONFIRMTIPVIEW", "Text_content"), "<b>下载失败</b>") << "plain text";
    EXPECT_EQ(h.text("NET_CONFIRMTIPVIEW", "Text_sure"), "重新下载");
    EXPECT_FLOAT_EQ(h.node("NET_CONFIRMTIPVIEW", "Image_content")->getScale(),
                    ConfirmTipView::kPopInFrom);

    h.views().closeOtherViewsExcept();
    ASSERT_TRUE(h.view<BaseUI>("NET_CONFIRMTIPVIEW")) << "the view manager never closes it";
    h.media.audio().clearLog();
    ASSERT_TRUE(h.tap("NET_CONFIRMTIPVIEW", "Button_sure")) << h.tree();
    EXPECT_EQ(liveDuringCallback, std::optional<bool>(false));
    EXPECT_FALSE(h.view<BaseUI>("NET_CONFIRMTIPVIEW"));
    EXPECT_THAT(h.media.audio().log(), ::testing::IsEmpty()) << "no click sound";
    auto next = ConfirmationBoxUpdate::getInstance();
    ASSERT_TRUE(next);
    EXPECT_NE(next, box);
}

TEST_F(ConfirmTipViewTest, ALongContentStopsAboveTheButtons) {
    for (const char* layer : {"CONFIRMTIPVIEW", "RECONNECTTIPVIEW"}) {
        SCOPED_TRACE(layer);
        std::string text;
        // Three thousand characters are far more than the panel holds, which forces a cut.
        for (int i = 0; i < 3000; ++i) text += "长";
        h.open(layer, Value::record({{"content", text}}));
        auto view = h.view<ConfirmTipView>(layer);
        ASSERT_TRUE(view);
        const auto& rich = view->getContent();
        ASSERT_FALSE(rich->getRowNodes().empty());
        // The last row is expected to begin with the cut mark, the sign that text was left out.
        auto label = rich->getRowNodes().back()->getChildren().at(0);
        EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(label)->getString(),
                  RichText::kCutMark);
        // With y growing upwards, the text's lower edge must not fall below the top of either
        // button, and its upper edge must stay inside the panel. Bounding boxes are in parent
        // coordinates, so the comparison needs text and buttons under one parent.
        const platform::Rect box = rich->getBaseNode()->getBoundingBox();
        for (const char* button : {"Button_sure", "Button_cancel"})
            EXPECT_GE(box.minY(), h.node(layer, button)->getBoundingBox().maxY()) << button;
        EXPECT_LE(box.maxY(), h.node(layer, "Image_content")->getContentSize().height);
        ASSERT_TRUE(h.tap(layer, "Button_cancel")) << "the buttons stay reachable";
        EXPECT_FALSE(h.view<BaseUI>(layer));
    }
}

}  // namespace
}  // namespace qorble
