#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "app/core/guide/ClickLayer.h"
#include "app/core/guide/DialogueLayer.h"
#include "support/ProbeObject.h"

namespace qorble::guidetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

bool shown(ViewHarness& h, const char* id) {
    auto view = h.view<BaseUI>(id);
    return view && view->isVisible();
}

// A target without a touch handler takes no press; one that has gone takes none either.
TEST(TutorialFinger, APressReachesOnlyATargetWithItsOwnHandler) {
    GuideTest t({step(101, 1, 1, {{"ui", kPage}, {"buttonName", "Image_plain"}}),
                 step(102, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}})});
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    ASSERT_TRUE(t.fingerShown());
    auto journal = std::make_shared<testsupport::Journal>();
    auto probe = testsupport::ProbeObject::make(journal, "probe");
    auto finger = t.h.view<ClickLayer>("GUIDE_CLICK_VIEW");
    probe->listenEvent(finger->getObjectID(), "ButtonClick", "onA");
    ASSERT_TRUE(t.tapFinger());
    EXPECT_THAT(journal->calls, IsEmpty());
    EXPECT_EQ(t.current(), 101);

    // The same finger on a bound button, whose node then goes: presses do nothing.
    auto go = t.h.node(kPage, "btn_go");
    finger->setClick(go, t.guide().currentStep());
    go->removeFromParent();
    go.reset();
    ASSERT_TRUE(t.tapFinger());
    EXPECT_THAT(t.presses, IsEmpty());
    EXPECT_THAT(journal->calls, IsEmpty());
}

// One line a touch, the portrait on the line's side (none for a line without one), the finish
// event before the step completes, and the layer hidden at the end.
TEST(TutorialDialogue, ThreeLinesOneATouch) {
    GuideTest t({step(101, 1, 3, {{"dialogId", 2001}}), step(102, 1, 3, {{"dialogId", 2999}}),
                 step(103, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}})},
                {dialogLine(3, 2001, 3, "三", "ui/resource/cards/card40011.png", 0),
                 dialogLine(1, 2001, 1, "一", "ui/resource/cards/card40011.png", 1),
                 dialogLine(2, 2001, 2, "二")});
    auto journal = std::make_shared<testsupport::Journal>();
    auto probe = testsupport::ProbeObject::make(journal, "probe");
    double currentAtFinish = -1;
    probe->onCall("onA", [&](testsupport::ProbeObject&, const platform::Args&) { currentAtFinish = t.current(); });
    probe->listenGlobalEvent("global_dialogue_finish", "onA");
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    auto layer = t.h.view<DialogueLayer>("GUIDE_DIALOGUE_VIEW");
    ASSERT_TRUE(layer && layer->isVisible());
    const auto portraits = [&] {
        std::string sides;
        for (const char* holder : {"Node_role_0", "Node_role_1"}) {
            auto node = t.h.node("GUIDE_DIALOGUE_VIEW", holder);
            sides += node->isVisible() && node->getChildrenCount() == 1 ? "P" : "-";
        }
        return sides;
    };
    EXPECT_EQ(t.h.text("GUIDE_DIALOGUE_VIEW", "Text_txt"), "一");
    EXPECT_EQ(portraits(), "-P") << "reversal 1: the right-hand holder";
    t.h.tapAt({320, 480});
    EXPECT_EQ(t.h.text("GUIDE_DIALOGUE_VIEW", "Text_txt"), "二");
    EXPECT_EQ(portraits(), "--") << "no portrait";
    t.h.tapAt({320, 480});
    EXPECT_EQ(t.h.text("GUIDE_DIALOGUE_VIEW", "Text_txt"), "三");
    EXPECT_EQ(portraits(), "P-");
    EXPECT_EQ(t.current(), 101);
    t.h.tapAt({320, 480});
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(currentAtFinish, 101) << "raised before the step completes";
    EXPECT_THAT(t.verifies(), ElementsAre(101));
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 103) << "a dialogue without lines finishes at once";
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(journal->calls.size(), 2u);
}

// The lock takes touches without acting while the tutorial runs, and hides on one once it is over.
TEST(TutorialLock, HidesOnATouchOnlyOnceTheTutorialIsOver) {
    // The step waits for a page that is not open: no finger, only the lock.
    GuideTest t({step(101, 1, 1, {{"ui", "SHOP_VIEW"}, {"buttonName", "btn_go"}})});
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    ASSERT_TRUE(shown(t.h, "GUIDE_LOCK"));
    ASSERT_FALSE(t.fingerShown());
    t.h.tap(kPage, "btn_other");
    EXPECT_THAT(t.presses, IsEmpty()) << "the lock swallows it";
    EXPECT_TRUE(shown(t.h, "GUIDE_LOCK"));
    t.guide().guideOver();
    t.h.reply("GUIDE_VERIFY", Value::record({{"__guide_id__", 99999999}}));
    ASSERT_FALSE(shown(t.h, "GUIDE_LOCK"));
    t.h.view<BaseUI>("GUIDE_LOCK")->setVisible(true);  // shown again by hand
    t.h.tapAt({320, 480});
    EXPECT_FALSE(shown(t.h, "GUIDE_LOCK"));
}

}  // namespace
}  // namespace qorble::guidetest
