/*
 * Opens the two rule views through the harness and checks which text they show and how they close.
 * The rule info view takes an index and looks its text up, while the rule tip shows the string it
 * is given, markup included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsText.h"
#include "app/views/common/RuleInfoView.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

class RuleViewsTest : public ::testing::Test {
  protected:
    ViewHarness h{ViewHarness::Fixture{}};
};

TEST_F(RuleViewsTest, TheRuleIndexPicksItsTextAndAnyOtherShowsNone) {
    // The text numbers do not follow the index evenly: 4 leads to 2000025 but 5 to 2000028, so
    // they cannot be computed by adding an offset. A fraction or an empty value counts as no match
    // and gives an empty text.
    struct Case {
        Value index;
        std::string text;
    } cases[] = {{1, functions::getRawString(2000022)}, {4, functions::getRawString(2000025)},
                 {5, functions::getRawString(2000028)}, {10, functions::getRawString(2000065)},
                 {11, ""},  {0, ""},  {2.5, ""}, {Value(), ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index.toText());
        h.open<RuleInfoView>("RULEINFO_VIEW", c.index);
        EXPECT_EQ(h.text("RULEINFO_VIEW", "text_info"), c.text);
        h.close("RULEINFO_VIEW");
    }
    // If the text table were not loaded, both sides of the comparisons above would be empty and
    // still match.
    EXPECT_FALSE(functions::getRawString(2000025).empty());
}

TEST_F(RuleViewsTest, ThePictureCloseButtonSwellsWhilePressedAndClosesOnRelease) {
    h.open<RuleInfoView>("RULEINFO_VIEW", 4);
    auto close = h.node("RULEINFO_VIEW", "img_close");
    testsupport::TouchInjector finger;
    finger.press(testsupport::TouchInjector::centerOf(*close));
    EXPECT_FLOAT_EQ(close->getScale(), RuleInfoView::kPressedScale);
    // Cancelling must restore the scale without counting as a release.
    finger.cancel();
    EXPECT_FLOAT_EQ(close->getScale(), 1);
    EXPECT_TRUE(h.view<BaseUI>("RULEINFO_VIEW")) << "a cancelled touch does not close";
    ASSERT_TRUE(h.tap("RULEINFO_VIEW", "img_close"));
    EXPECT_FALSE(h.view<BaseUI>("RULEINFO_VIEW"));
}

TEST_F(RuleViewsTest, TheRuleTipShowsItsTextAsPlainText) {
    const std::string text = "<font color=\"255,0,0\">" + functions::getRawString(9000001) + "</font>";
    h.open<BaseUI>("RULETIP_VIEW", text);
    EXPECT_EQ(h.text("RULETIP_VIEW", "Text_content"), text);
    ASSERT_TRUE(h.tap("RULETIP_VIEW", "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>("RULETIP_VIEW"));
}

}  // namespace
}  // namespace qorble
