/*
 * Drives the role creation screen through ViewHarness: each test opens it with a chosen sex,
 * touches its nodes and checks the figures, the name field, the requests sent and the toasts. The
 * name table handed to the fixture's constructor decides what names can be drawn, so the derived
 * fixtures differ in that table alone. The screen's random choices come from one shared source,
 * which is seeded just before the screen opens. Steps of simulated time bring the figures to rest
 * before positions are compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Player.h"
#include "app/views/login/SelectRoleView.h"
#include "platform/Random.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

// Name tables: rows of (sex, family name, given name).
Value names(std::initializer_list<std::tuple<int, const char*, const char*>> rows) {
    // Rows are keyed by their number as text, counting from "1", and repeat that number in "id".
    // Two rows give the keys "1" and "2"; an empty list gives an empty table.
    Value table = Value::table();
    int id = 1;
    for (const auto& [sex, first, last] : rows) {
        table.set(
            std::to_string(id),
            Value::record({{"id", id}, {"sex", sex}, {"firstName", first}, {"lastName", last}}));
        ++id;
    }
    return table;
}

class SelectRoleTest : public ::testing::Test {
  protected:
    // Both default rows share one family name and each sex has a single given name, so a drawn
    // name is certain: 赵一 for sex 1, 赵二 for sex 2, whichever row supplies the family name.
    explicit SelectRoleTest(Value nameTable = names({{1, "赵", "一"}, {2, "赵", "二"}}))
        : h(ViewHarness::Fixture{.tables = {{"RandomNameConfig", nameTable}}}) {}

    // Opens the screen with the sex the random source draws first.
    std::shared_ptr<SelectRoleView> open(int sex) {
        // Looks for a seed whose first nextInt(1, 2) gives the wanted sex, then puts the shared
        // source at that same seed. This holds as long as the sex is the first thing drawn after
        // seeding, so nothing that draws may come between the seeding and the opening. If no seed
        // from 1 to 199 fits, the result is null, which the caller can assert on.
        for (std::uint64_t seed = 1; seed < 200; ++seed) {
            platform::Random probe(seed);
            if (probe.nextInt(1, 2) != sex) continue;
            platform::Random::shared().seed(seed);
            auto view = h.open<SelectRoleView>("SELECTROLE_VIEW");
            h.stepSeconds(0.35);  // the figures have moved
            return view;
        }
        return nullptr;
    }
    platform::NodePtr node(const char* name) { return h.node("SELECTROLE_VIEW", name); }
    std::string name() { return h.text("SELECTROLE_VIEW", "text_name"); }
    // Positions of nodes are relative to their parent, so the screen point (320, 480) is converted
    // into the figures' parent before it can equal getPosition().
    platform::Vec2 centre() { return node("img_boy")->getParent()->convertToNodeSpace({320, 480}); }

    ViewHarness h;
};

TEST_F(SelectRoleTest, TheDrawnSexComesForwardAndNamesItsRole) {
    for (int sex : {1, 2}) {
        SCOPED_TRACE("sex " + std::to_string(sex));
        auto view = open(sex);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->sex(), sex);
        const char* front = sex == 1 ? "img_boy" : "img_girl";
        const char* back = sex == 1 ? "img_girl" : "img_boy";
        // The figure left behind rests on its own marker node: with sex 1 in front, img_girl
        // stands where img_yinggirl is.
        const char* place = sex == 1 ? "img_yinggirl" : "img_yingboy";
        EXPECT_EQ(node(front)->getPosition(), centre());
        EXPECT_FLOAT_EQ(node(front)->getScaleX(), 1);
        EXPECT_EQ(node(back)->getPosition(), node(place)->getPosition());
        EXPECT_FLOAT_EQ(node(back)->getScaleX(), SelectRoleView::kSideScale);
        EXPECT_EQ(name(), sex == 1 ? "赵一" : "赵二") << "a family name and the sex's given name";
        h.close("SELECTROLE_VIEW");
    }
}

TEST_F(SelectRoleTest, SwitchingTheSexMovesTheFiguresEasedOutAndDrawsANewName) {
    open(1);
    // The typed word cannot be drawn from the table, so its survival proves that no new name was
    // drawn, and its loss proves that one was.
    h.type("SELECTROLE_VIEW", "text_name", "typed");
    ASSERT_TRUE(h.tap("SELECTROLE_VIEW", "img_boy"));
    EXPECT_EQ(name(), "typed") << "touching the chosen figure keeps the name";
    const platform::Vec2 from = node("img_girl")->getPosition();
    ASSERT_TRUE(h.tap("SELECTROLE_VIEW", "img_right"));
    EXPECT_NE(name(), "typed");
    h.stepSeconds(0.15);
    // Eased out with rate 2: half the time covers sqrt(1/2) of the way.
    const platform::Vec2 to = centre();
    // Share of the way covered along x. The move lasts 0.3 s, so 0.15 s is half of it; a linear
    // move would give 0.5, well outside 0.707 ± 0.06.
    const float done = (node("img_girl")->getPositionX() - from.x) / (to.x - from.x);
    EXPECT_NEAR(done, 0.707, 0.06);
    // Now 0.35 s have passed since the tap, more than the 0.3 s of the move, so the end position
    // can be compared exactly.
    h.stepSeconds(0.2);
    EXPECT_EQ(node("img_girl")->getPosition(), to);
    EXPECT_EQ(name(), "赵二");
    ASSERT_TRUE(h.tap("SELECTROLE_VIEW", "img_left"));
    EXPECT_EQ(h.view<SelectRoleView>("SELECTROLE_VIEW")->sex(), 1);
    // The arrows and the figures are two ways to the same switch: the left arrow has just brought
    // back sex 1, and touching the other figure chooses 2 again.
    ASSERT_TRUE(h.tap("SELECTROLE_VIEW", "img_girl"));
    EXPECT_EQ(h.view<SelectRoleView>("SELECTROLE_VIEW")->sex(), 2);
}

TEST_F(SelectRoleTest, TheButtonsGrowWhilePressed) {
    open(1);
    testsupport::TouchInjector finger;
    for (const char* button : {"img_left", "img_right", "img_random", "img_next"}) {
        SCOPED_TRACE(button);
        const auto at = testsupport::TouchInjector::centerOf(*node(button));
        finger.press(at);
        EXPECT_FLOAT_EQ(node(button)->getScaleX(), 1.2f);
        // Cancelling ends the touch without a release, which restores the size and lets the loop
        // go on to the next button.
        finger.cancel();
        EXPECT_FLOAT_EQ(node(button)->getScaleX(), 1);
    }
}

TEST_F(SelectRoleTest, TheRoleIsCreatedWithTheNameAsTypedAndItsAnswerEntersTheTables) {
    open(2);
    // Spaces before, inside and after the name must reach the request unchanged; trimming would
    // fail the exact comparison below.
    h.type("SELECTROLE_VIEW", "text_name", " 小 明 ");
    h.clearRequests();
    ASSERT_TRUE(h.tap("SELECTROLE_VIEW", "img_next"));
    auto sent = h.lastRequest("CREATE_ROLE");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("sex"), Value(2));
    EXPECT_EQ(sent->fields.get("name"), Value(" 小 明 "));

    // The last argument makes this answer a refusal. The role must not be taken over then, and the
    // base data check must not start; both follow from the accepted answer below.
    h.reply("CREATE_ROLE", Value::record({{"ret_msgId", 7}}), -1);
    EXPECT_TRUE(h.view<SelectRoleView>("SELECTROLE_VIEW")) << "a refusal keeps the screen";
    EXPECT_EQ(name(), " 小 明 ");
    EXPECT_FALSE(h.lastRequest("GET_BASEDATA_MD5"));
    h.reply("CREATE_ROLE", Value::record({{"role", Value::record({{"id", 8}, {"name", "小明"}})}}));
    EXPECT_EQ(Player::getRoleId(), Value(8));
    EXPECT_TRUE(h.lastRequest("GET_BASEDATA_MD5"));
}

class NoGivenNamesTest : public SelectRoleTest {
  protected:
    // The table has no row for sex 2. The family name may come from a row of either sex but the
    // given name must match the sex, so opening with 2 leaves 赵 by itself.
    NoGivenNamesTest() : SelectRoleTest(names({{1, "赵", "一"}})) {}
};

TEST_F(NoGivenNamesTest, TheFamilyNameStandsAlone) {
    open(2);
    EXPECT_EQ(name(), "赵");
}

class NoNamesTest : public SelectRoleTest {
  protected:
    // With no rows neither part of a name can be drawn, so the field starts empty and the confirm
    // button has to answer with a toast in place of a request.
    NoNamesTest() : SelectRoleTest(Value::table()) {}
};

TEST_F(NoNamesTest, AnEmptyNameIsNotSent) {
    open(1);
    EXPECT_EQ(name(), "");
    h.clearRequests();
    ASSERT_TRUE(h.tap("SELECTROLE_VIEW", "img_next"));
    EXPECT_FALSE(h.lastRequest("CREATE_ROLE"));
    EXPECT_EQ(h.toasts().back(), "请输入名字");
}

}  // namespace
}  // namespace qorble
