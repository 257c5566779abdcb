/*
 * Opens the VIP screen on two small config tables and a profile, then checks its header, its 17
 * level pages and the privilege lines on a page; a last test covers closing the gift screen.
 * vipFixture turns a VIP level and its experience into the data a ViewHarness is built with, so
 * the harness has to exist before a view opens or sectionTexts is asked. One suite varies the
 * profile, the browser tests drive the screen by taps. Levels count from 1 and pages from 0, so
 * level 5 is page 4.
 */
#include "app/views/shop/VipPrivilegeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsIcons.h"
#include "app/views/shop/VipGiftView.h"
#include "app/views/shop/VipPrivilegeItemView.h"
#include "app/views/shop/VipPrivilegeViewPanel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"
#include "support/CaseName.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

constexpr const char* kView = "VIPPROVILEGE_VIEW";
// Entry i is the experience of level i + 1. A VIP 3 profile is measured against level 4, kExp[3] =
// 1000, so 300 gives 30 percent and 700 missing.
constexpr double kExp[17] = {0,     60,    300,    1000,   2000,   5000,   10000,  20000, 35000,
                             50000, 80000, 120000, 180000, 260000, 360000, 500000, 700000};

// Level 5 names privileges of every section, one of no section (3) and one without a row (9).
ViewHarness::Fixture vipFixture(double vip, double exp) {
    Value levels = Value::table();
    for (int level = 1; level <= 17; ++level)
        levels.set(std::to_string(level),
                   Value::record({{"id", level},
                                  {"vipExp", kExp[level - 1]},
                                  {"privilegeAttribute", level == 5 ? "1;5;2;6;7;3;9;4" : ""}}));
    Value buffs = Value::table();
    const std::pair<int, const char*> rows[] = {{1, "体力"}, {2, "点金"}, {3, "隐藏"}, {4, "扫荡"},
                                                {5, "副本"}, {6, "竞技"}, {7, "精英"}};
    // Section of each row above, by position: ids 1, 2 and 4 fall in section 1, ids 5 and 7 in
    // section 2, id 6 in section 4. Id 3 has 0 and must show up nowhere. Both arrays need the same
    // length because the loop below indexes them together.
    const int sections[] = {1, 1, 0, 1, 2, 4, 2};
    for (std::size_t i = 0; i < std::size(rows); ++i)
        buffs.set(std::to_string(rows[i].first),
                  Value::record({{"id", rows[i].first}, {"introType", sections[i]}, {"intro", rows[i].second}}));
    ViewHarness::Fixture f;
    f.profile = Value::record({{"level", 30}, {"vipLevel", vip}, {"vipExp", exp}});
    f.tables = {{"VipConfig", levels}, {"VipBuffConfig", buffs}};
    return f;
}

struct Progress {
    double vip, exp;
    const char* text;  // the experience text; "" when the next-level parts hide
    float percent;
    const char* missing;
    int page;  // shown, from 0
};

class VipPrivilegeViewTest : public ::testing::TestWithParam<Progress> {};

TEST_P(VipPrivilegeViewTest, HeaderAndFirstPageByTheProfile) {
    const Progress& c = GetParam();
    ViewHarness h(vipFixture(c.vip, c.exp));
    auto view = h.open<VipPrivilegeView>(kView);
    ASSERT_TRUE(view) << h.tree();
    // The page index is read after half a second of stepped time, as after the taps in the browser
    // test, so a page turn lasting longer would fail here.
    h.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(view->ui<platform::ui::LoadingBar>("bar_vip")->getPercent(), c.percent);
    EXPECT_EQ(view->ui<platform::ui::PageView>("PageView_1")->getCurrentPageIndex(), c.page);
    EXPECT_EQ(view->ui<platform::ui::PageView>("PageView_1")->getPageCount(), 17u);
    // An empty text marks the top level, where no next level exists: the six next-level nodes must
    // then be hidden and their contents are not compared.
    const bool top = std::string(c.text).empty();
    for (const char* next : {"vip_jinyan", "text_diamond", "Text_1", "Image_6", "vip_next", "next_vip"})
        EXPECT_EQ(h.shown(kView, next), !top) << next;
    if (!top) {
        EXPECT_EQ(h.text(kView, "vip_jinyan"), c.text);
        EXPECT_EQ(h.text(kView, "text_diamond"), c.missing);
        EXPECT_EQ(h.picture(kView, "vip_next"), functions::getVipIconbyVip(c.vip + 1));
    }
    EXPECT_EQ(h.picture(kView, "vip_now"), functions::getVipIconbyVip(std::min(c.vip, 17.0)))
        << "a level above 17 shows as 17";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, VipPrivilegeViewTest,
    ::testing::Values(Progress{1, 0, "0/60", 0, "60可成为", 0},
                      Progress{3, 300, "300/1000", 30, "700可成为", 2},
                      Progress{3, 500, "500/1000", 50, "500可成为", 2},
                      Progress{17, 900000, "", 100, "", 16},
                      // VIP 0: the next level needs 0, a full bar; the first page
                      Progress{0, 0, "0/0", 100, "0可成为", 0},
                      Progress{25, 0, "", 100, "", 16}),
    [](const ::testing::TestParamInfo<Progress>& info) {
        const auto& c = info.param;
        return testsupport::caseName("Vip", c.vip, "Exp", c.exp);
    });

TEST(VipPrivilegeBrowser, LeftAndRightStopAtTheEnds) {
    ViewHarness h(vipFixture(1, 0));
    auto view = h.open<VipPrivilegeView>(kView);
    auto pages = view->ui<platform::ui::PageView>("PageView_1");
    ASSERT_TRUE(h.tap(kView, "img_left"));
    h.stepSeconds(0.5);
    EXPECT_EQ(view->shownLevel(), 1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    ASSERT_TRUE(h.tap(kView, "img_right"));
    h.stepSeconds(0.5);
    EXPECT_EQ(view->shownLevel(), 2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    // From level 2 fifteen taps reach 17, so the last five press against the end. Their results
    // are not asserted; only the level and page reached matter.
    for (int i = 0; i < 20; ++i) h.tap(kView, "img_right");
    h.stepSeconds(0.5);
    EXPECT_EQ(view->shownLevel(), 17);
    EXPECT_EQ(pages->getCurrentPageIndex(), 16);
    ASSERT_TRUE(h.tap(kView, "btn_chongzhi"));
    EXPECT_FALSE(h.view<BaseUI>(kView)) << "back to the shop below";
    // The tap on btn_chongzhi closed the screen, so it is opened anew to try the other way out.
    h.open<VipPrivilegeView>(kView);
    ASSERT_TRUE(h.tap(kView, "img_close"));
    EXPECT_FALSE(h.view<BaseUI>(kView));
}

TEST(VipPrivilegeBrowser, NumberedLinesPerSection) {
    ViewHarness h(vipFixture(5, 2000));
    EXPECT_EQ(VipPrivilegeViewPanel::sectionTexts(5),
              (std::vector<std::string>{"1.体力\n2.点金\n3.扫荡", "1.副本\n2.精英", "可购买VIP5礼包", "1.竞技"}));
    EXPECT_EQ(VipPrivilegeViewPanel::sectionTexts(1),
              (std::vector<std::string>{"", "", "可购买VIP1礼包", ""}));

    auto view = h.open<VipPrivilegeView>(kView);
    auto page = std::dynamic_pointer_cast<VipPrivilegeViewPanel>(
        view->ui<platform::ui::PageView>("PageView_1")->getItems().at(4));
    ASSERT_TRUE(page);
    const auto& rows = page->ui<platform::ui::ListView>("ListView_content")->getItems();
    ASSERT_EQ(rows.size(), 4u) << "a section without lines keeps its caption";
    auto first = std::dynamic_pointer_cast<VipPrivilegeItemView>(rows[0]);
    auto second = std::dynamic_pointer_cast<VipPrivilegeItemView>(rows[1]);
    EXPECT_EQ(ViewHarness::textOf(first->ui("text_content"), "text"), "1.体力\n2.点金\n3.扫荡");
    EXPECT_EQ(ViewHarness::pictureOf(second->ui("img_title"), "title"), functions::getVipPrivilegeDescById(2));
    // Rows grow with their text: the bar is the text's height plus 30.
    EXPECT_FLOAT_EQ(first->getContentSize().height, first->ui("text_content")->getContentSize().height + 30);
    // Three lines against two, so a fixed row height would fail here.
    EXPECT_GT(first->getContentSize().height, second->getContentSize().height);
    EXPECT_EQ(first->ui("img_downbar")->getContentSize(), first->getContentSize());
}

TEST(VipGiftScreen, CloseOpensTheHomeScreen) {
    ViewHarness h(ViewHarness::Fixture{});
    const auto bars = testsupport::standInBars();
    // Created before the tap so that its count includes the opening of the home screen.
    testsupport::StandInViews home{"MAIN_VIEW"};
    ASSERT_TRUE(h.open<VipGiftView>("VIPGIFT_VIEW"));
    ASSERT_TRUE(h.tap("VIPGIFT_VIEW", "btn_close"));
    EXPECT_EQ(home.count("MAIN_VIEW"), 1u);
}

}  // namespace
}  // namespace qorble
