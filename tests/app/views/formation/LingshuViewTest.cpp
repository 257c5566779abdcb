/*
 * Runs the team bonus screen in a view harness: a profile and a table go in, server replies are
 * scripted, and the tests read back texts, colours, visibility and sent requests. The expected
 * numbers follow from bonusTable, where a row holds the bonus at its level and the price of
 * leaving that level. openWith takes the screen through its opening exchange, and the tests then
 * tap and reply on the same harness. A tap only sends a request; the shown levels change when a
 * successful reply arrives.
 */
#include "app/views/formation/LingshuView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/common/RichText.h"
#include "platform/ui/Text.h"
#include "support/ProbeObject.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::ViewHarness;

constexpr const char* kView = "LINGSHU_VIEW";
constexpr platform::Color4B kGreen{0, 255, 0, 255};
constexpr platform::Color4B kRed{255, 0, 0, 255};

Value row(int id, int type, int level, int value, int badge) {
    return Value::record({{"id", id},
                          {"attributeType", type},
                          {"level", level},
                          {"value", value},
                          {"badge", badge}});
}

// Attack rises to level 41, HP stops at 1. The player is level 40 with 12 badges.
Value bonusTable() {
    Value t = Value::table();
    // Attack has no rows for levels 3 to 39, so a test at one of those needs its row added here.
    // Row 41 is there to prove that the player's level 40 hides the next group, not the end of the
    // table.
    for (const Value& r : {row(1, 104, 0, 0, 10), row(2, 104, 1, 100, 15), row(3, 104, 2, 250, 20),
                           row(4, 104, 40, 900, 50), row(5, 104, 41, 1000, 60),
                           row(11, 105, 0, 0, 10), row(12, 105, 1, 300, 12)})
        t.set(r.get("id").toText(), r);
    return t;
}

struct Piece {
    std::string text;
    platform::Color4B colour;
    bool operator==(const Piece&) const = default;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside Piece; without it a
// failed match would print raw bytes.
void PrintTo(const Piece& p, std::ostream* os) {
    *os << '"' << p.text << "\"(" << int(p.colour.r) << "," << int(p.colour.g) << ","
        << int(p.colour.b) << ")";
}

// The texts a rich text shows, in reading order, with their colours.
std::vector<Piece> pieces(const std::shared_ptr<RichText>& rich) {
    std::vector<Piece> out;
    if (!rich) return out;
    // A lambda that calls itself needs a name to capture, hence std::function. A node is recorded
    // before its children, and the children in their stored order, which gives the reading order.
    std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
        if (auto* text = dynamic_cast<const platform::ui::Text*>(&node))
            out.push_back({text->getString(), text->getTextColor()});
        for (const auto& child : node.getChildren()) walk(*child);
    };
    walk(*rich->getBaseNode());
    return out;
}

class LingshuViewTest : public ::testing::Test {
  protected:
    LingshuViewTest()
        : h(ViewHarness::Fixture{.profile = Value::record({{"level", 40}, {"badge", 12}}),
                                 .tables = {{"TeamAdditionConfig", bonusTable()}}}) {}

    // Opens the device as the team screen does: the info request first, the screen on its reply.
    std::shared_ptr<LingshuView> openWith(int atkLevel, int hpLevel) {
        // The first open returns null because the screen waits for its levels; it exists only
        // after the reply below.
        EXPECT_FALSE(h.open<LingshuView>(kView));
        auto sent = h.lastRequest("GET_TEAM_ADDITION_INFO");
        EXPECT_TRUE(sent) << h.requestLog();
        h.reply("GET_TEAM_ADDITION_INFO",
                Value::record({{"atkLevel", atkLevel}, {"hpLevel", hpLevel}}));
        return h.view<LingshuView>(kView);
    }
    std::string line(int row, const char* name) { return h.text(kView, "scr_item", row, name); }
    bool nextShown(int row) { return h.node(kView, "scr_item", row, "Node_next")->isVisible(); }

    ViewHarness h;
};

// The player's level is the 40 in "/40", and it caps attack; HP is stopped by its table instead.
TEST_F(LingshuViewTest, LinesShowLevelPowerValueNextGainAndPrice) {
    auto view = openWith(1, 1);
    ASSERT_TRUE(view) << h.tree();
    // Attack at 1 of 40: a point of attack is worth 0.515 of power here, not 0.5.
    EXPECT_EQ(line(1, "text_type3"), "攻击");
    EXPECT_THAT(pieces(view->levelText(1)), ElementsAre(Piece{"1", kGreen}, Piece{"/40", {255, 255, 255, 255}}));
    // 100 × 0.515 = 51.5 is shown rounded down.
    EXPECT_EQ(line(1, "text_value2"), "+51");
    EXPECT_EQ(line(1, "text_value3"), "+100");
    EXPECT_TRUE(nextShown(1));
    EXPECT_EQ(line(1, "text_next1"), "+1");
    // 128.75 - 51.5 = 77.25, shown as 77.
    EXPECT_EQ(line(1, "text_next2"), "+77") << "floor(250 × 0.515 - 100 × 0.515)";
    EXPECT_EQ(line(1, "text_next3"), "+150");
    EXPECT_EQ(pieces(view->priceText(1)).front(), (Piece{"12", kRed})) << "12 badges of 15";
    EXPECT_EQ(pieces(view->priceText(1)).back().text, "/15");
    // The next texts stand right after their value texts.
    auto value2 = h.node(kView, "scr_item", 1, "text_value2");
    auto next2 = h.node(kView, "scr_item", 1, "text_next2");
    EXPECT_FLOAT_EQ(next2->getPositionX(),
                    value2->getPositionX() + value2->getContentSize().width);

    // HP at 1, the top of its table: no next group although it is below the player's level.
    EXPECT_EQ(line(2, "text_type3"), "生命");
    EXPECT_EQ(line(2, "text_value2"), "+18") << "floor(300 × 0.0625)";
    EXPECT_EQ(line(2, "text_value3"), "+300");
    EXPECT_FALSE(nextShown(2));
    // Having exactly the price is enough for green; attack above is red because 12 is less than
    // 15.
    EXPECT_EQ(pieces(view->priceText(2)).front(), (Piece{"12", kGreen})) << "12 badges of 12";

    // The next group blinks: out over 0.5 s, in over 0.5 s.
    h.stepSeconds(0.5);
    // Half a second lands on the turning point of the blink, so the opacity is compared with a
    // small tolerance rather than exactly.
    EXPECT_NEAR(h.node(kView, "scr_item", 1, "Node_next")->getOpacity(), 0, 2);
    h.stepSeconds(0.5);
    EXPECT_NEAR(h.node(kView, "scr_item", 1, "Node_next")->getOpacity(), 255, 2);
}

// The level 0 rows have value 0, so the gain is the whole of level 1: 51.5 and 18.75, both rounded
// down. HP does show a next group here, since its table still has level 1 above.
TEST_F(LingshuViewTest, BothAtLevelZeroShowTheGainsOfLevelOne) {
    auto view = openWith(0, 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(line(1, "text_value2"), "+0");
    EXPECT_EQ(line(1, "text_next2"), "+51");
    EXPECT_EQ(line(1, "text_next3"), "+100");
    EXPECT_EQ(line(2, "text_next2"), "+18");
    EXPECT_EQ(line(2, "text_next3"), "+300");
    EXPECT_TRUE(nextShown(2));
}

TEST_F(LingshuViewTest, UpgradesAlwaysSendAndEachSuccessfulReplyRebuilds) {
    auto view = openWith(1, 1);
    ASSERT_TRUE(view);
    ASSERT_TRUE(h.tap(kView, "scr_item", 1, "btn_up")) << h.tree();
    auto sent = h.lastRequest("UPGRADE_TEAM_ADDITION");
    ASSERT_TRUE(sent) << h.requestLog();
    // Row 2 is attack at level 1, the level being left, not row 3, the level being bought.
    EXPECT_EQ(sent->fields.get("configId"), Value(2)) << "the row of the current level, a number";

    // The server refuses (short of badges): its text shows, the lines stay.
    h.reply("UPGRADE_TEAM_ADDITION", Value::record({{"ret_msgId", 3}}), -1);
    EXPECT_THAT(h.toasts(), ElementsAre("魂玉不足"));
    EXPECT_EQ(line(1, "text_value3"), "+100");

    // A bonus at the player's level: red, no next group, and the button still sends.
    h.reply("UPGRADE_TEAM_ADDITION", Value::record({{"atkLevel", 40}, {"hpLevel", 1}}));
    EXPECT_EQ(line(1, "text_value3"), "+900");
    EXPECT_EQ(pieces(view->levelText(1)).front(), (Piece{"40", kRed}));
    // Row 41 exists in the table, so only the player's level can hide the group here.
    EXPECT_FALSE(nextShown(1));
    // Clears the log so that the request found below can only come from the new tap.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kView, "scr_item", 1, "btn_up"));
    ASSERT_TRUE(h.lastRequest("UPGRADE_TEAM_ADDITION"));
    EXPECT_EQ(h.lastRequest("UPGRADE_TEAM_ADDITION")->fields.get("configId"), Value(4));
    h.reply("UPGRADE_TEAM_ADDITION", Value::record({{"atkLevel", 40}, {"hpLevel", 1}}));
    ASSERT_TRUE(h.tap(kView, "scr_item", 2, "btn_up"));
    // Row 12 is HP at level 1. It differs from the 4 sent just before, so a leftover attack
    // request could not pass for this one.
    EXPECT_EQ(h.lastRequest("UPGRADE_TEAM_ADDITION")->fields.get("configId"), Value(12));

    // A reply without success changes nothing.
    h.reply("UPGRADE_TEAM_ADDITION", Value::record({{"atkLevel", 0}, {"hpLevel", 0}}), 0);
    // The reply carried level 0, which would show "+0" had it been applied.
    EXPECT_EQ(line(1, "text_value3"), "+900");
}

TEST_F(LingshuViewTest, ClosingRaisesTheRefreshEventWhileStillOpen) {
    ASSERT_TRUE(openWith(1, 1));
    auto journal = std::make_shared<testsupport::Journal>();
    auto listener = testsupport::ProbeObject::make(journal, "team");
    listener->listenGlobalEvent("global_formation_info_change", "onA");
    bool openAtEvent = false;
    // The handler looks the view up at the moment of the event, which is what tells raising before
    // the close from raising after it.
    listener->onCall("onA", [&](testsupport::ProbeObject&, const platform::Args&) {
        openAtEvent = h.view<LingshuView>(kView) != nullptr;
    });
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    // The whole journal is compared, so a second event on closing would fail too.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"team.onA()"}));
    EXPECT_TRUE(openAtEvent);
    EXPECT_FALSE(h.view<LingshuView>(kView));
    EXPECT_THAT(h.toasts(), IsEmpty());
}

}  // namespace
}  // namespace qorble
