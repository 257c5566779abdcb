/*
 * Checks the short messages that appear at the centre of the screen, rise and vanish. The tests
 * raise them through functions::showCommonTips(), then read the nodes and texts held by the
 * ShowCommonTips singleton while stepTo() draws frames on the harness's director. Positions are
 * compared in screen coordinates and times are counted from the start of the test. The singleton
 * goes away with its last toast, so the tests ask isInstance() to learn whether the display has
 * ended.
 */
#include <gtest/gtest.h>

#include "app/const/TextConst.h"
#include "app/views/common/ShowCommonTips.h"
#include "platform/ui/Text.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::Calls;

class ShowCommonTipsTest : public ::testing::Test {
  protected:
    // Refers to the singleton's own list, which changes as toasts come and go; a test that needs a
    // toast later copies its pointer.
    const std::vector<platform::NodePtr>& tips() { return ShowCommonTips::getInstance().getTips(); }
    float centreY() const { return h.director->getWinSize().height / 2; }
    // The toast's bottom edge on the screen.
    static float bottom(const platform::NodePtr& tip) {
        // The position is the bottom edge because the toast's anchor has y = 0. It is given in the
        // parent's space, hence the conversion through the parent.
        return tip->getParent()->convertToWorldSpace(tip->getPosition()).y;
    }
    // Steps to the given time since the test's start, in whole frames.
    void stepTo(double seconds) {
        while (h.director->getTotalTime() - start_ < seconds - 1e-9) h.director->drawFrame();
    }

    testsupport::ViewHarness h;
    // Declared after h because its initialiser reads h.director, and members are initialised in
    // the order of declaration. stepTo() measures from here, with a margin of 1e-9 so that
    // rounding in the summed frame times does not cost an extra frame.
    double start_ = h.director->getTotalTime();
};

TEST_F(ShowCommonTipsTest, OneToastStaysASecondAndLeavesAfterTwoAndAHalf) {
    functions::showCommonTips("hello");
    ASSERT_TRUE(ShowCommonTips::isInstance());
    // The copied pointer keeps the node alive after the layer has gone, so that its state can
    // still be asked at the end.
    auto tip = tips().at(0);
    EXPECT_EQ(tip->getParent()->getParent(), ShowCommonTips::getInstance().getLayer().get());
    EXPECT_EQ(tip->getAnchorPoint(), platform::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(bottom(tip), centreY()) << "its bottom edge at the centre";
    auto text = ShowCommonTips::getInstance().getTipTexts().at(0);
    // The background exceeds the text by 10 both ways, so a text of 60 by 20 would get a
    // background of 70 by 30.
    EXPECT_FLOAT_EQ(tip->getContentSize().width, text->getContentSize().width + 10);
    EXPECT_FLOAT_EQ(tip->getContentSize().height, text->getContentSize().height + 10);
    EXPECT_EQ(text->getBaseNode()->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
    EXPECT_EQ(text->getBaseNode()->getPosition(),
              platform::Vec2(tip->getContentSize().width / 2, tip->getContentSize().height / 2))
        << "the rich text at the background's centre";
    stepTo(0.99);
    EXPECT_FLOAT_EQ(bottom(tip), centreY()) << "still for a second";
    stepTo(1.5);
    EXPECT_GT(bottom(tip), centreY());
    // 2.45 and 2.55 lie on either side of the end at 2.5 s, with room for stepping in whole
    // frames.
    stepTo(2.45);
    EXPECT_TRUE(ShowCommonTips::isInstance());
    stepTo(2.55);
    EXPECT_FALSE(ShowCommonTips::isInstance()) << "the layer goes with its last toast";
    EXPECT_FALSE(tip->isRunning()) << "off the stage";
}

// A new toast takes the centre and pushes the older ones up by its own height plus a gap of 2.
// Raised at 0, 0.3 and 0.6 s, they leave at 2.5, 2.8 and 3.1 s, and the later steps stop just
// after those times.
TEST_F(ShowCommonTipsTest, ToastsStackNewestAtTheCentre) {
    functions::showCommonTips("one");
    stepTo(0.3);
    functions::showCommonTips("two");
    stepTo(0.6);
    functions::showCommonTips("three");
    ASSERT_EQ(tips().size(), 3u);
    // The oldest toast was pushed twice, once by the second toast's height and once by the
    // third's, so both heights enter its expected position.
    const float h1 = tips()[1]->getContentSize().height, h2 = tips()[2]->getContentSize().height;
    EXPECT_FLOAT_EQ(bottom(tips()[2]), centreY());
    EXPECT_FLOAT_EQ(bottom(tips()[1]), centreY() + h2 + 2);
    EXPECT_FLOAT_EQ(bottom(tips()[0]), centreY() + h2 + 2 + h1 + 2);
    EXPECT_EQ(h.toasts(), (Calls{"one", "two", "three"}));
    stepTo(2.55);
    EXPECT_EQ(h.toasts(), (Calls{"two", "three"})) << "each leaves 2.5 s after it appeared";
    stepTo(2.85);
    EXPECT_EQ(h.toasts(), Calls{"three"});
    stepTo(3.15);
    EXPECT_FALSE(ShowCommonTips::isInstance());
}

// The push for a new toast is added to wherever the rise has brought the older one. It must
// neither restart the movement nor cancel it, which the extra frame at the end shows.
TEST_F(ShowCommonTipsTest, ARisingToastJumpsUpAndGoesOn) {
    functions::showCommonTips("first");
    stepTo(1.75);  // halfway up
    auto first = tips().at(0);
    const float before = bottom(first);
    functions::showCommonTips("second");
    const float jump = tips().at(1)->getContentSize().height + 2;
    EXPECT_FLOAT_EQ(bottom(first), before + jump);
    h.director->drawFrame();
    EXPECT_GT(bottom(first), before + jump) << "still rising";
}

TEST_F(ShowCommonTipsTest, TextsFromTheMessageTableOrAsGiven) {
    // A number is looked up in the message table, and without arguments its %d stays as it is. A
    // text that is no key is shown unchanged.
    functions::showCommonTips(3000075);
    functions::showCommonTips("no such key");
    functions::showCommonTips("two\nrows");
    EXPECT_EQ(h.toasts(), (Calls{"该功能%d级开放", "no such key", "two\nrows"}));
    const auto& texts = ShowCommonTips::getInstance().getTipTexts();
    // The line break makes two rows, and the background grows with them.
    EXPECT_EQ(texts[2]->getRowNodes().size(), 2u);
    EXPECT_GT(tips()[2]->getContentSize().height, tips()[1]->getContentSize().height);
}

TEST_F(ShowCommonTipsTest, MarkupIsLaidOutAndBrokenMarkupLeavesTheBareBackground) {
    functions::showCommonTips("<font size=\"40\">big</font> and small");
    functions::showCommonTips("<font>never closed");
    const auto& texts = ShowCommonTips::getInstance().getTipTexts();
    EXPECT_FLOAT_EQ(texts[0]->getContentSize().height, 40) << "the row of its tallest run";
    // Markup that cannot be parsed gives a text of size 0 by 0, which leaves just the padding of
    // 10 by 10.
    EXPECT_EQ(tips()[1]->getContentSize(), platform::Size(10, 10));
    stepTo(2.55);
    EXPECT_FALSE(ShowCommonTips::isInstance()) << "leaves as any other";
}

TEST_F(ShowCommonTipsTest, TouchesPassThrough) {
    auto reached = h.countTouchesBelowViews();
    functions::showCommonTips("over everything");
    auto tip = tips().at(0);
    // The tap lands on the toast itself, and the counter beneath the views must still see it once.
    h.tap(tip);
    EXPECT_EQ(*reached, 1);
}

}  // namespace
}  // namespace qorble
