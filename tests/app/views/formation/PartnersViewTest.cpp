/*
 * Drives the partners page and the partner chooser through a view harness loaded with one player's
 * monsters, then checks what is shown, sent and toasted. Some tests go through the page, others
 * open the chooser directly with the index of the place to fill. A deploy runs from a tap to a
 * recorded request, then to monsters changed in the cache, and last to a reply that makes the
 * views react. A probe object listening for the formation event counts how often the team is told
 * to refresh.
 */
#include "app/views/formation/PartnersView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/views/formation/SelectPartnerView.h"
#include "app/views/formation/TeamFixtures.h"
#include "support/ProbeObject.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kPage = "PARTNERS_VIEW";
constexpr const char* kChooser = "SELECTPARTNER_VIEW";

// Player level 20: places 1 and 2 open (levels 12 and 16), 3-6 locked (22, 28, 35, 42).
// Battle: 11 圣光鹿 (5002, position 2, no intimacy), 12 炎魔 (5005, position 1, intimacy 9),
// 13 (5001, position 4, intimacies 1 and 2). Partner 14 (5003) in place 2. Resting: 21 (6003,
// 1 star, asked for by both 5002 and 5005), 22 (7001, 7 stars, asked for by none), 23 (3001,
// 7 stars, by 5005), 24 (5004, 1 star, by 5001), 25 (7002, 2 stars), 26 of the partner's species.
ViewHarness::Fixture partnerFixture() {
    // The last number given to teamMonster before its extra fields is the deployment index: 1 to 3
    // for the battle monsters, 0 for the resting ones. Partner places follow at 6 + place, so
    // place 2 is index 8 and the chooser for place 1 is opened with 7.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 20}, {"fight", 12345.6}}),
        .owned = Value::record(
            {{"RoleMonster",
              Value::list({teamMonster(11, 5002, 1, 5, 1, {{"state", 2}}),
                           teamMonster(12, 5005, 1, 4, 2, {{"state", 1}, {"matchList", Value::list({9})}}),
                           teamMonster(13, 5001, 1, 5, 3,
                                       {{"state", 4}, {"matchList", Value::list({1, 2})}}),
                           teamMonster(14, 5003, 1, 6, 8, {{"evolveLevel", 2}, {"level", 33}}),
                           teamMonster(21, 6003, 1, 1, 0), teamMonster(22, 7001, 1, 7, 0),
                           teamMonster(23, 3001, 1, 7, 0), teamMonster(24, 5004, 1, 1, 0),
                           teamMonster(25, 7002, 1, 2, 0), teamMonster(26, 5003, 1, 7, 0)})}})};
}

class PartnersTest : public ::testing::Test {
  protected:
    // Reads a label of card p, looking first among the card's direct children and then inside
    // l_img_bottom, so callers need not know which of the two holds it.
    std::string inCard(int p, const char* name) {
        auto card = h.node(kPage, "img_monster" + std::to_string(p));
        auto n = card ? card->getChildByName(name) : nullptr;
        if (!n) n = card ? card->getChildByName("l_img_bottom")->getChildByName(name) : nullptr;
        return ViewHarness::textOf(n, name);
    }
    platform::NodePtr inPlace(int k, const char* name) {
        auto place = h.node(kPage, "img_partner" + std::to_string(k));
        return place ? place->getChildByName(name) : nullptr;
    }
    // The listed monsters' ids as text, in the chooser's own order. A chooser that is not open
    // gives an empty list, so callers check the size before indexing.
    std::vector<std::string> chooserIds() {
        std::vector<std::string> out;
        if (auto v = h.view<SelectPartnerView>(kChooser))
            for (const Value& m : v->listed()) out.push_back(m.get("id").toText());
        return out;
    }

    ViewHarness h{partnerFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews others{"MONSTERDATA_VIEW"};
};

TEST_F(PartnersTest, CardsFollowFormationPositionsWithTheirIntimacyCounts) {
    ASSERT_TRUE(h.open<PartnersView>(kPage)) << h.tree();
    // Cards go by state, not by deployment index: monster 12 has index 2 but state 1, so it is on
    // card 1.
    EXPECT_EQ(inCard(1, "l_text_name"), "炎魔");
    EXPECT_EQ(inCard(1, "l_text_qinmi"), "1");
    EXPECT_EQ(inCard(2, "l_text_name"), "圣光鹿");
    EXPECT_EQ(inCard(2, "l_text_qinmi"), "0");
    EXPECT_EQ(inCard(4, "l_text_qinmi"), "2");
    // No monster has state 3, so the card itself stays while its picture and bottom part are
    // hidden.
    EXPECT_FALSE(h.node(kPage, "img_monster3")->getChildByName("l_img_card")->isVisible());
    EXPECT_FALSE(h.node(kPage, "img_monster3")->getChildByName("l_img_bottom")->isVisible());
    // The page total is the sum over the cards: 1 + 0 + 2 = 3.
    EXPECT_EQ(h.text(kPage, "text_qinmi"), "3");
    // The fight value 12345.6 is cut, not rounded, which would show 12346.
    EXPECT_EQ(h.text(kPage, "text_power"), "12345");
}

TEST_F(PartnersTest, PlacesAreLockedByLevelOpenEmptyOnesBlinkAndOpenTheChooser) {
    ASSERT_TRUE(h.open<PartnersView>(kPage));
    for (int k = 3; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(inPlace(k, "l_text_open")->isVisible());
        EXPECT_FALSE(inPlace(k, "l_img_icon")->isVisible());
        EXPECT_FALSE(inPlace(k, "l_text_name")->isVisible());
    }
    // Place 3 opens at level 22 and the player is at 20, so the label names the level still to be
    // reached.
    EXPECT_EQ(ViewHarness::textOf(inPlace(3, "l_text_open"), "open"), "22级\n开启");
    // Place 2 holds the partner: its name with the evolution, its level; not blinking.
    EXPECT_FALSE(inPlace(2, "l_text_open")->isVisible());
    EXPECT_TRUE(inPlace(2, "l_text_name")->isVisible());
    EXPECT_EQ(ViewHarness::textOf(inPlace(2, "l_text_level"), "level"), "33");
    // The suffix comes from the partner's evolveLevel of 2.
    EXPECT_THAT(ViewHarness::textOf(inPlace(2, "l_text_name"), "name"), ::testing::EndsWith("+2"));
    // Place 1 is open and empty: it blinks.
    EXPECT_FALSE(inPlace(1, "l_text_name")->isVisible());
    // Half a second brings the blink to its faint end. Place 2 is checked at the same moment to
    // show that an occupied place keeps full opacity.
    h.stepSeconds(0.5);
    EXPECT_NEAR(inPlace(1, "l_img_icon")->getOpacity(), 0, 2);
    EXPECT_NEAR(inPlace(2, "l_img_icon")->getOpacity(), 255, 1);

    h.tap(inPlace(2, "l_img_icon"));
    auto sheet = others.last("MONSTERDATA_VIEW");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->data.get("mode"), Value(2));
    EXPECT_EQ(sheet->data.get("data").get("id"), Value(14));
    h.close("MONSTERDATA_VIEW");
    h.tap(inPlace(1, "l_img_icon"));
    EXPECT_TRUE(h.view<SelectPartnerView>(kChooser)) << h.tree();
}

TEST_F(PartnersTest, BelowEveryOpenLevelNoChooserOpens) {
    // Set before the page opens, so the page is drawn for level 5, below the 12 that the first
    // place needs.
    Player::setLevel(Value(5));
    ASSERT_TRUE(h.open<PartnersView>(kPage));
    for (int k = 1; k <= 6; ++k) {
        // This holds for place 2 as well: the lock label shows although monster 14 is still stored
        // there.
        EXPECT_TRUE(inPlace(k, "l_text_open")->isVisible());
        h.tap(inPlace(k, "l_img_icon"));
    }
    EXPECT_FALSE(h.view<SelectPartnerView>(kChooser));
}

TEST_F(PartnersTest, CandidatesByIntimacyCountThenStarNeverATeamSpecies) {
    ASSERT_TRUE(h.open<SelectPartnerView>(kChooser, Value(7))) << h.tree();
    const auto ids = chooserIds();
    // Six monsters rest, but 26 shares species 5003 with partner 14 and is dropped, leaving five.
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], "21") << "+2 before a 7-star +1";
    // Both would activate one intimacy; this check accepts them in either order.
    EXPECT_THAT(std::vector<std::string>(ids.begin() + 1, ids.begin() + 3), UnorderedElementsAre("23", "24"));
    EXPECT_THAT(std::vector<std::string>(ids.begin() + 3, ids.end()), ElementsAre("22", "25"))
        << "a 1-star +1 before every 0, the zeros by star";
    // Rows of scr_list count from 1 while ids counts from 0, so row 1 is monster 21 and row 4 is
    // ids[3], monster 22.
    EXPECT_EQ(h.text(kChooser, "scr_list", 1, "text_qinmi"), "可激活羁绊：2");
    EXPECT_EQ(h.text(kChooser, "scr_list", 4, "text_qinmi"), "可激活羁绊：0");
}

TEST_F(PartnersTest, ADeployRedrawsThePageAndToastsEachActivatedIntimacy) {
    ASSERT_TRUE(h.open<PartnersView>(kPage));
    auto journal = std::make_shared<testsupport::Journal>();
    auto team = testsupport::ProbeObject::make(journal, "team");
    // The probe starts listening after the page has opened, so the count below covers the deploy
    // and not the opening.
    team->listenGlobalEvent("global_formation_info_change", "onA");
    ASSERT_TRUE(h.open<SelectPartnerView>(kChooser, Value(7)));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 1, "btn_fight"));
    auto sent = h.lastRequest("DEPLOY_MONSTER");
    ASSERT_TRUE(sent) << h.requestLog();
    // The request carries the monster's id as text but the index as a number.
    EXPECT_EQ(sent->fields.get("monsterId"), Value("21"));
    EXPECT_EQ(sent->fields.get("index"), Value(7));

    // The item push before the reply: 圣光鹿 gains 3 and 4, 炎魔 gains 10 (it had 9).
    Cache::getMonsters().set("21", teamMonster(21, 6003, 1, 1, 7));
    // The new matchLists have to be in the cache before the reply is handled, since the reply
    // itself is an empty table. Monster 11 goes from nothing to 3 and 4, which gives two toasts.
    // Monster 12 goes from 9 to 9 and 10, which gives one, as 9 was already active.
    Cache::getMonsters().set("11", teamMonster(11, 5002, 1, 5, 1, {{"state", 2}, {"matchList", Value::list({3, 4})}}));
    Cache::getMonsters().set("12", teamMonster(12, 5005, 1, 4, 2, {{"state", 1}, {"matchList", Value::list({9, 10})}}));
    h.reply("DEPLOY_MONSTER", Value::table());
    EXPECT_THAT(h.toasts(), UnorderedElementsAre("【圣光鹿】的羁绊【同心】已激活", "【圣光鹿】的羁绊【并肩】已激活",
                                                 "【炎魔】的羁绊【并肩】已激活"));
    // One deploy raises the event once, even though it activated three intimacies.
    EXPECT_EQ(journal->calls.size(), 1u);
    EXPECT_FALSE(h.view<SelectPartnerView>(kChooser));
    // Monsters 11, 12 and 13 now have two intimacies each, so the total rises from 3 to 6 on the
    // page that stayed open.
    EXPECT_EQ(h.text(kPage, "text_qinmi"), "6");
    EXPECT_TRUE(inPlace(1, "l_text_name")->isVisible());
}

TEST_F(PartnersTest, ADeployActivatingNothingStillClosesWithThePageShut) {
    ASSERT_TRUE(h.open<SelectPartnerView>(kChooser, Value(9)));
    // Row 4 is monster 22, which activates nothing. The cache is left as it was before the reply,
    // so there is no new intimacy to toast, yet the chooser must still close.
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 4, "btn_fight"));
    h.reply("DEPLOY_MONSTER", Value::table());
    EXPECT_THAT(h.toasts(), IsEmpty());
    EXPECT_FALSE(h.view<SelectPartnerView>(kChooser));

    ASSERT_TRUE(h.open<SelectPartnerView>(kChooser, Value(9)));
    // Forgets the deploy sent above, so that the empty log below speaks for the close button
    // alone.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kChooser, "img_close"));
    EXPECT_FALSE(h.view<SelectPartnerView>(kChooser));
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(PartnersTest, ClosingThePageRaisesTheTeamRefresh) {
    ASSERT_TRUE(h.open<PartnersView>(kPage));
    auto journal = std::make_shared<testsupport::Journal>();
    auto team = testsupport::ProbeObject::make(journal, "team");
    // Registered after the page is open, so the single call counted below comes from closing it.
    team->listenGlobalEvent("global_formation_info_change", "onA");
    ASSERT_TRUE(h.tap(kPage, "img_close"));
    EXPECT_FALSE(h.view<PartnersView>(kPage));
    EXPECT_EQ(journal->calls.size(), 1u);
}

}  // namespace
}  // namespace qorble
