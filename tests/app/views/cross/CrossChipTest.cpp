/*
 * Drives the chip summon page and the two pages it opens, the galaxy prompt and the exchange list,
 * through a view harness. A test opens a page, taps named nodes, reads the request this produced,
 * hands back a reply and then steps time, because summoned chips and the tier carousel appear
 * gradually. Expected numbers come from the profile and config tables built in fixture(). Pages
 * draw from Cache and Player, so a test that changes those must follow with a reply or push before
 * it checks the redraw. Clock overrides are process-wide and are undone when a fixture is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/views/cross/CrossChipExchangeView.h"
#include "app/views/cross/CrossChipView.h"
#include "app/views/cross/CrossGalaxyChipView.h"
#include "platform/Clock.h"
#include "platform/UserDefault.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// Config ids of the chips the tests compare against. kUniversal is also the value of GameConfig
// row 1902, which is where the galaxy summon finds the chip to show.
constexpr int kA = 201, kB = 202, kUniversal = 209;

// An owned chip. id names this one copy while baseChipId names its config row, and the page's
// slots are compared by baseChipId. A chip with inBag true sits in the chip bag and gets no slot
// on the page.
Value chip(int id, int base, bool inBag) {
    return Value::record({{"id", id}, {"baseChipId", base}, {"monsterId", 0}, {"index", 0},
                          {"level", 0}, {"exp", 0}, {"inBag", inBag}});
}

// A price of 0 keeps the chip out of the exchange list; only rows with a positive
// costUniversalSoul are expected there.
Value chipRow(int id, const char* name, int star, int price) {
    return Value::record({{"id", id}, {"name", name}, {"icon", "chip/" + std::to_string(id) + ".png"},
                          {"star", star}, {"costUniversalSoul", price}});
}

Value tierRow(int id, const char* name, int cost) {
    return Value::record({{"id", id}, {"name", name}, {"costSoul", cost}});
}

// Tier 1 has no row, so its cost falls back to the default.
ViewHarness::Fixture fixture(double energy, double vip = 0) {
    // Config tables are keyed by the id as text, so chip 201 is stored under "201".
    Value chips = Value::table();
    for (const Value& row : {chipRow(kA, "甲芯片", 3, 0), chipRow(kB, "乙芯片", 5, 40), chipRow(203, "丙芯片", 7, 90),
                             chipRow(kUniversal, "万能芯片", 6, 0)})
        chips.set(row.get("id").toText(), row);
    Value tiers = Value::table();
    for (const Value& row : {tierRow(2, "以太能源", 400), tierRow(3, "时空能源", 600), tierRow(4, "银河能源", 800),
                             tierRow(5, "宇宙能源", 1000)})
        tiers.set(row.get("id").toText(), row);
    // These numbers come back in the expectations: soul 5000 in the cost text, chipCount 120 in
    // the exchange header. Of the three owned chips, copy 2 is in the chip bag, so the page starts
    // with kB in slot 1 and kA in slot 2.
    return ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 40}, {"soul", 5000}, {"nowEnergy", energy},
                                  {"chipCount", 120}, {"vipLevel", vip}}),
        .owned = Value::record({{"RoleChip", Value::list({chip(1, kB, false), chip(2, 203, true), chip(3, kA, false)})}}),
        .tables = {{"ChipConfig", chips},
                   {"ChipGainConfig", tiers},
                   {"GameConfig", Value::record({{"1902", Value::record({{"id", 1902}, {"value", kUniversal}})}})}}};
}

// Builds the baseGoods list of a summon reply from pairs of base id and count. {{kA, 2}, {kB, 1}}
// means three chips, drawn in that order.
Value goods(std::vector<std::pair<int, int>> entries) {
    std::vector<Value> list;
    for (auto [base, count] : entries) list.push_back(Value::record({{"baseId", base}, {"count", count}}));
    return rows::toList(list);
}

// Gives each test its own harness, a fixed time zone and replacements for the neighbouring views.
// Tests that need another starting tier derive from it and pass the energy on, since the profile
// must be complete before the harness is built.
class CrossChipTest : public ::testing::Test {
  protected:
    explicit CrossChipTest(double energy = 0, double vip = 0) : h{fixture(energy, vip)} {
        // With local time pinned to UTC, the date the galaxy prompt sees doesn't depend on the
        // time zone of the machine running the tests.
        platform::Clock::setUtcOffsetOverride(0);
    }
    // Both overrides are static state of Clock and would leak into later tests in the same
    // process, so they are dropped here even if the test body stopped early on a failed ASSERT.
    ~CrossChipTest() override {
        platform::Clock::clearOverride();
        platform::Clock::setUtcOffsetOverride(std::nullopt);
    }

    std::shared_ptr<CrossChipView> openPage() {
        auto page = h.open<CrossChipView>("CROSSSCHIP_VIEW");
        // ASSERT macros only work in functions returning void, so this records the failure with
        // the view tree and still returns. Callers must check the pointer themselves before using
        // it.
        EXPECT_TRUE(page) << h.tree();
        return page;
    }
    // Base ids of the filled slots, in slot order.
    std::vector<double> filled(const CrossChipView& page) {
        // A slot value of 0 means empty. Skipping zeros also hides gaps: {kB, 0, kA} and {kB, kA,
        // 0} would compare equal.
        std::vector<double> ids;
        for (double id : page.slots())
            if (id != 0) ids.push_back(id);
        return ids;
    }
    void setDay(int year, int month, int day) {
        // Noon UTC of that day, local time being UTC.
        std::tm when{};
        // std::tm counts years from 1900 and months from 0, so 11 January 2016 becomes tm_year
        // 116, tm_mon 0, tm_mday 11.
        when.tm_year = year - 1900;
        when.tm_mon = month - 1;
        when.tm_mday = day;
        when.tm_hour = 12;
        // timegm reads the fields as UTC. The cast comes before the multiplication because the
        // millisecond value, 1452513600000 for 11 January 2016, needs 64 bits.
        platform::Clock::setOverrideMilliseconds(static_cast<std::int64_t>(timegm(&when)) * 1000);
    }

    // Members are built in this order and destroyed in reverse, so the harness exists before the
    // replaced views and outlives them.
    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
    StandInViews others{"CONFIRMTIPVIEW", "FORMATION_VIEW", "MAIN_VIEW", "RULEINFO_VIEW", "CHIPDATA_VIEW"};
};

// Energy 0 is below the first tier, yet the page opens on tier 1. The cost text pairs the player's
// 5000 soul with the default cost of 200.
TEST_F(CrossChipTest, AZeroTierOpensOnTheGreyBoxWithTheDefaultCostAndTheTemporaryBag) {
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->shownTier(), 1);
    EXPECT_EQ(page->frontTier(), 1);
    EXPECT_FALSE(page->locked());
    EXPECT_EQ(page->costMarkup(), functions::getString(2000127, 5000, 200));
    EXPECT_EQ(filled(*page), (std::vector<double>{kB, kA})) << "only chips outside the chip bag, in cache order";
    EXPECT_EQ(h.text("CROSSSCHIP_VIEW", "Text_name1"), "乙芯片");
    EXPECT_EQ(h.text("CROSSSCHIP_VIEW", "Text_name3"), "");

    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "Image_slot2"));
    auto detail = others.last("CHIPDATA_VIEW");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->data.get("chipdata").get("baseChipId"), Value(kA));
    h.close("CHIPDATA_VIEW");
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "Image_slot3"));
    // The count stays at 1 from the earlier tap on slot 2, which shows that this tap was delivered
    // but opened no second detail page.
    EXPECT_EQ(others.count("CHIPDATA_VIEW"), 1u) << "an empty slot opens nothing";
}

// Starts with nowEnergy 3 already in the profile, so the carousel has a turn to make as soon as
// the page opens.
class CrossChipTierThreeTest : public CrossChipTest {
  protected:
    CrossChipTierThreeTest() : CrossChipTest(3) {}
};

// The turn at opening differs from the one after a summon: the page isn't locked, so btn_call
// sends its request while the front tier is still on its way to 3. The name and the cost of 600
// are read once the turn is over.
TEST_F(CrossChipTierThreeTest, TheOpeningTurnBringsTheTierForwardWithoutLocking) {
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->locked());
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_call"));
    EXPECT_TRUE(h.lastRequest("CALL_CHIP")) << "controls work during the opening turn";
    EXPECT_NE(page->frontTier(), 3);
    h.stepSeconds(0.5);
    EXPECT_EQ(page->frontTier(), 3);
    EXPECT_EQ(h.text("CROSSSCHIP_VIEW", "Text_energy"), "时空能源");
    EXPECT_EQ(page->costMarkup(), functions::getString(2000127, 5000, 600));
}

// Follows one summon from tap to unlock. The order that matters is effect, chips one at a time,
// carousel turn, unlock; if the lock ended earlier, a second summon could start while the first is
// still being drawn.
TEST_F(CrossChipTest, ASummonFillsChipsOneByOneThenTurnsAndOnlyThenUnlocks) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_call"));
    ASSERT_TRUE(h.lastRequest("CALL_CHIP"));
    EXPECT_EQ(h.lastRequest("CALL_CHIP")->fields.get("oneKey"), Value(0));
    // Forgets the first CALL_CHIP so that the check for an empty request list below sees only what
    // the locked controls send.
    h.clearRequests();

    h.reply("CALL_CHIP", Value::record({{"nowEnergy", 4}, {"baseGoods", goods({{kA, 2}, {kB, 1}})}}));
    EXPECT_TRUE(page->locked());
    EXPECT_TRUE(h.shown("CROSSSCHIP_VIEW", "Node_effect"));
    // The results of these taps are ignored on purpose; what counts is that they cause no request
    // and no detail page. Slot 1 holds kB, so without the lock its tap would open one.
    for (const char* control : {"btn_call", "btn_receive", "btn_galaxy", "btn_close", "Image_slot1"})
        h.tap("CROSSSCHIP_VIEW", control);
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    EXPECT_EQ(others.count("CHIPDATA_VIEW"), 0u);

    // The cache isn't touched in this test, so the two starting chips remain and the summoned ones
    // are appended after them in reply order.
    const std::vector<double> before{kB, kA};
    // {time after the reply, the filled slots then}
    const std::vector<std::pair<double, std::vector<double>>> timeline{
        {0.95, before},
        {1.25, before},
        {1.35, {kB, kA, kA}},
        {1.45, {kB, kA, kA, kA}},
        {1.55, {kB, kA, kA, kA, kB}},
    };
    double at = 0;
    for (const auto& [time, slots] : timeline) {
        // The timeline holds times since the reply, while stepSeconds takes a difference: 0.95,
        // then 0.30, then 0.10 three times. The first chip lands between 1.25 and 1.35 s and the
        // next two follow at intervals of about 0.1 s.
        h.stepSeconds(time - at);
        at = time;
        EXPECT_EQ(filled(*page), slots) << "at " << time << " s";
        EXPECT_TRUE(page->locked()) << "at " << time << " s";
    }
    EXPECT_FALSE(h.shown("CROSSSCHIP_VIEW", "Node_effect"));
    EXPECT_EQ(h.text("CROSSSCHIP_VIEW", "Text_name5"), "乙芯片");
    // Tier 1 in front to tier 4 in front: three steps of 0.11 s from 1.5 s.
    h.stepSeconds(0.05);
    EXPECT_TRUE(page->locked());
    EXPECT_NE(page->frontTier(), 4);
    // Moves the time from 1.60 to 1.90 s. The turn ends at 1.5 + 3 × 0.11 = 1.83 s, so the tier,
    // the lock and the flying image have settled by then.
    h.stepSeconds(0.3);
    EXPECT_EQ(page->frontTier(), 4);
    EXPECT_FALSE(page->locked());
    EXPECT_FALSE(h.shown("CROSSSCHIP_VIEW", "Image_fly"));
    EXPECT_EQ(h.text("CROSSSCHIP_VIEW", "Text_energy"), "银河能源");
    EXPECT_EQ(page->costMarkup(), functions::getString(2000127, 5000, 800));
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_call"));
    EXPECT_TRUE(h.lastRequest("CALL_CHIP"));
}

// Covers summons where the carousel has nowhere to go, so the page must unlock as soon as the
// effect and the chips are done. A missed end signal on one of these paths would leave the page
// locked for good.
TEST_F(CrossChipTest, TheEffectEndsWithoutTurningOnTheSameOrAnUnknownTierAndDrawsOnlyTheFreeSlots) {
    // A nil tier means that nowEnergy is left out of the reply. unlockedBy is an upper bound in
    // seconds after the reply; how long the lock lasts before that isn't checked.
    struct Case {
        const char* what;
        Value tier;
        int chipsHeld;
        std::vector<std::pair<int, int>> summoned;
        int front;
        std::size_t filledAfter;
        double unlockedBy;
    };
    // The page has 18 slots. With 17 held, only 18 - 17 = 1 chip is drawn however large the counts
    // are, so the billion entry must not be expanded and the unlock time is that of a single chip.
    // With 18 held nothing is queued and the lock ends as quickly as with no goods.
    const std::vector<Case> cases{
        {"same tier, nothing summoned", Value(1), 2, {}, 1, 2, 1.05},
        {"tier 9 stops the carousel", Value(9), 2, {{kA, 1}}, 1, 3, 1.35},
        {"missing tier stops the carousel", Value(), 2, {}, 1, 2, 1.05},
        {"more chips than free slots", Value(1), 17, {{kA, 3}, {kB, 1000000000}}, 1, 18, 1.35},
        {"a full bag queues nothing", Value(1), 18, {{kA, 2}}, 1, 18, 1.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Value> held;
        for (int i = 0; i < c.chipsHeld; ++i) held.push_back(chip(100 + i, kB, false));
        // The cache is replaced before the page opens, because the slots are filled from it at
        // opening.
        Cache::setChips(rows::toList(held));
        auto page = openPage();
        ASSERT_TRUE(page);
        Value reply = Value::record({{"baseGoods", goods(c.summoned)}});
        if (!c.tier.isNil()) reply.set("nowEnergy", c.tier);
        h.reply("CALL_CHIP", reply);
        h.stepSeconds(c.unlockedBy);
        EXPECT_FALSE(page->locked());
        EXPECT_EQ(page->frontTier(), c.front);
        EXPECT_EQ(filled(*page).size(), c.filledAfter);
        h.close("CROSSSCHIP_VIEW");
    }
}

// The third argument of reply, here 2, marks the bag as full. The tier and goods in the same body
// must then be ignored: tier 1 stays in front and the two starting chips remain.
TEST_F(CrossChipTest, AFullChipBagOffersTheTeamScreenAndChangesNothing) {
    auto page = openPage();
    ASSERT_TRUE(page);
    h.reply("CALL_CHIP", Value::record({{"nowEnergy", 4}, {"baseGoods", goods({{kA, 1}})}}), 2);
    EXPECT_FALSE(page->locked());
    EXPECT_EQ(page->shownTier(), 1);
    EXPECT_EQ(filled(*page).size(), 2u);
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(), "背包芯片已满，是否前往吞噬");
    // The confirm view is replaced, so calling sureFunc from its data takes the place of pressing
    // the sure button.
    confirm->data.get("sureFunc").call({});
    EXPECT_TRUE(others.last("FORMATION_VIEW"));
}

// Tests both sides of the limit. VIP 2 gets the dialog, no mark and oneKey 0 in the request; VIP 3
// gets the mark, no dialog and oneKey 1.
TEST_F(CrossChipTest, TheOneKeyMarkNeedsVipThree) {
    for (double vip : {2.0, 3.0}) {
        SCOPED_TRACE(vip);
        Player::setVipLevel(Value(vip));
        // Drops views remembered from the previous pass; otherwise last() could return the VIP 2
        // dialog during the VIP 3 pass.
        others.clear();
        auto page = openPage();
        ASSERT_TRUE(page);
        ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "Image_oneKey"));
        auto confirm = others.last("CONFIRMTIPVIEW");
        EXPECT_EQ(page->oneKey(), vip >= 3);
        EXPECT_EQ(h.shown("CROSSSCHIP_VIEW", "Image_oneKeyMark"), vip >= 3);
        EXPECT_EQ(bool(confirm), vip < 3);
        if (confirm) {
            EXPECT_EQ(confirm->data.get("content").toText(), "此功能需要VIP3开启");
            h.close("CONFIRMTIPVIEW");
        }
        h.clearRequests();
        ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_call"));
        ASSERT_TRUE(h.lastRequest("CALL_CHIP"));
        EXPECT_EQ(h.lastRequest("CALL_CHIP")->fields.get("oneKey"), Value(vip >= 3 ? 1 : 0));
        h.reply("CALL_CHIP", Value::table(), 0);
        if (confirm) {
            confirm->data.get("sureFunc").call({});
            EXPECT_TRUE(others.last("MAIN_VIEW")) << "sure leads to the home screen's recharge page";
        }
        h.close("CROSSSCHIP_VIEW");
    }
}

// Collecting sends type 1 at once; selling sends type 2, and only after the dialog is confirmed.
// Both share the RECEIVE_CHIP request, so the type field is what tells them apart.
TEST_F(CrossChipTest, CollectAndSellSendAndAnyReplyRedrawsTheBag) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_receive"));
    ASSERT_TRUE(h.lastRequest("RECEIVE_CHIP"));
    EXPECT_EQ(h.lastRequest("RECEIVE_CHIP")->fields.get("type"), Value(1));
    h.reply("RECEIVE_CHIP");
    h.clearRequests();

    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_sell"));
    EXPECT_FALSE(h.lastRequest("RECEIVE_CHIP")) << "selling asks first";
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(), functions::getString(2000053));
    EXPECT_EQ(confirm->data.get("sureText").toText(), "卖出");
    h.close("CONFIRMTIPVIEW");
    confirm->data.get("sureFunc").call({});
    ASSERT_TRUE(h.lastRequest("RECEIVE_CHIP"));
    EXPECT_EQ(h.lastRequest("RECEIVE_CHIP")->fields.get("type"), Value(2));

    // The cache changes first and the page is told second. The reply carries 0 and an empty body,
    // so the redraw must take its chips from the cache and must not depend on success.
    Cache::setChips(Value::list({chip(3, kA, false)}));
    h.reply("RECEIVE_CHIP", Value::table(), 0);
    EXPECT_EQ(filled(*page), (std::vector<double>{kA}));
    EXPECT_EQ(h.text("CROSSSCHIP_VIEW", "Text_name2"), "");
}

TEST_F(CrossChipTest, TheRulesAndTheRoleChangePush) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_rule"));
    ASSERT_TRUE(others.last("RULEINFO_VIEW"));
    EXPECT_EQ(others.last("RULEINFO_VIEW")->data, Value(8));
    // Setting the soul changes only the cached value. The push is what makes the page write its
    // cost text again, now with 123 in place of 5000.
    Player::setSoul(Value(123));
    h.push("PUSH_ROLEINFO_CHANGE", Value::table());
    EXPECT_EQ(page->costMarkup(), functions::getString(2000127, 123, 200));
}

// Without padding, 11 January and 1 November 2016 both give 2016111. The key alone therefore can't
// identify a day, which is why the value stored under it has to be the full date.
TEST(CrossGalaxyChipKey, MonthAndDayWithoutLeadingZeros) {
    const struct {
        platform::LocalDateTime date;
        const char* key;
    } cases[] = {
        {{.year = 2016, .month = 7, .day = 5}, "201675callGalaxyChip"},
        {{.year = 2016, .month = 1, .day = 11}, "2016111callGalaxyChip"},
        {{.year = 2016, .month = 11, .day = 1}, "2016111callGalaxyChip"},
        {{.year = 2016, .month = 12, .day = 25}, "20161225callGalaxyChip"},
    };
    for (const auto& c : cases) EXPECT_EQ(CrossGalaxyChipView::dayKey(c.date), c.key);
}

// Walks through cancel, sure without the mark, sure with the mark, and a later tap on the same
// day. The request list is cleared between the rounds so that an old CALLGALAXY_CHIP can't satisfy
// a new check.
TEST_F(CrossChipTest, TheGalaxyPromptIsSilencedOnlyOnTheDateItWasTicked) {
    auto page = openPage();
    ASSERT_TRUE(page);
    setDay(2016, 1, 11);
    const std::string key = "2016111callGalaxyChip";

    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_galaxy"));
    ASSERT_TRUE(h.view<CrossGalaxyChipView>("CROSSSGALAXYCHIP_VIEW")) << h.tree();
    EXPECT_FALSE(h.lastRequest("CALLGALAXY_CHIP"));
    ASSERT_TRUE(h.tap("CROSSSGALAXYCHIP_VIEW", "Image_cancel"));
    EXPECT_FALSE(h.view<CrossGalaxyChipView>("CROSSSGALAXYCHIP_VIEW"));
    EXPECT_FALSE(h.lastRequest("CALLGALAXY_CHIP"));
    EXPECT_EQ(platform::UserDefault::shared().getStringForKey(key), "");

    // Sure without the mark: sent, nothing stored, asked again next time.
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_galaxy"));
    ASSERT_TRUE(h.tap("CROSSSGALAXYCHIP_VIEW", "btn_sure"));
    EXPECT_TRUE(h.lastRequest("CALLGALAXY_CHIP"));
    EXPECT_FALSE(h.view<CrossGalaxyChipView>("CROSSSGALAXYCHIP_VIEW"));
    EXPECT_EQ(platform::UserDefault::shared().getStringForKey(key), "");
    h.reply("CALLGALAXY_CHIP", Value::table(), 0);
    h.clearRequests();

    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_galaxy"));
    ASSERT_TRUE(h.tap("CROSSSGALAXYCHIP_VIEW", "Image_check"));
    EXPECT_TRUE(h.shown("CROSSSGALAXYCHIP_VIEW", "Image_mark"));
    ASSERT_TRUE(h.tap("CROSSSGALAXYCHIP_VIEW", "btn_sure"));
    EXPECT_TRUE(h.lastRequest("CALLGALAXY_CHIP"));
    // The stored value is the padded date, which is unambiguous where the key isn't.
    EXPECT_EQ(platform::UserDefault::shared().getStringForKey(key), "2016-01-11");
    platform::UserDefault::resetShared();  // read back from the file
    EXPECT_EQ(platform::UserDefault::shared().getStringForKey(key), "2016-01-11");
    h.reply("CALLGALAXY_CHIP", Value::table(), 0);
    h.clearRequests();

    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_galaxy"));
    EXPECT_TRUE(h.lastRequest("CALLGALAXY_CHIP")) << "silenced today: sent at once";
    EXPECT_FALSE(h.view<CrossGalaxyChipView>("CROSSSGALAXYCHIP_VIEW"));
    h.reply("CALLGALAXY_CHIP", Value::table(), 0);
    h.clearRequests();

    setDay(2016, 11, 1);  // the same key, another date
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_galaxy"));
    // On 1 November the key still finds the entry 2016-01-11, but that isn't today's date, so the
    // prompt must open and nothing may be sent yet.
    EXPECT_FALSE(h.lastRequest("CALLGALAXY_CHIP"));
    EXPECT_TRUE(h.view<CrossGalaxyChipView>("CROSSSGALAXYCHIP_VIEW"));
}

// The granted reply has no baseGoods. The single chip drawn is the universal one named by
// GameConfig row 1902, and it takes the same effect and timing as an ordinary summon.
TEST_F(CrossChipTest, AGrantedGalaxySummonShowsTheUniversalChipAndTheTier) {
    auto page = openPage();
    ASSERT_TRUE(page);
    h.reply("CALLGALAXY_CHIP", Value::record({{"nowEnergy", 2}}), 0);
    EXPECT_FALSE(page->locked()) << "a refused summon shows nothing";
    h.reply("CALLGALAXY_CHIP", Value::record({{"nowEnergy", 2}}));
    EXPECT_TRUE(page->locked());
    h.stepSeconds(1.35);
    EXPECT_EQ(filled(*page), (std::vector<double>{kB, kA, kUniversal}));
    // Brings the time to 1.85 s, enough for the single carousel step from tier 1 to tier 2 and the
    // unlock after it.
    h.stepSeconds(0.5);
    EXPECT_FALSE(page->locked());
    EXPECT_EQ(page->frontTier(), 2);
}

TEST_F(CrossChipTest, TheExchangeListOffersPricedChipsAndAnswersEachReply) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(h.tap("CROSSSCHIP_VIEW", "btn_universal"));
    ASSERT_TRUE(h.view<CrossChipExchangeView>("CROSSSCHIPEXCHANGE_VIEW")) << h.tree();
    EXPECT_EQ(h.text("CROSSSCHIPEXCHANGE_VIEW", "Text_count"), "拥有万能碎片：120");

    // Of the four configured chips only kB and 203 have a price, so they are rows 1 and 2. Row
    // indexes of the list count from 1.
    const struct {
        const char* name;
        const char* price;
        int stars;
    } rows[] = {{"乙芯片", "40", 5}, {"丙芯片", "90", 7}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(h.text("CROSSSCHIPEXCHANGE_VIEW", "ScrollView_list", i + 1, "Text_name"), rows[i].name);
        EXPECT_EQ(h.text("CROSSSCHIPEXCHANGE_VIEW", "ScrollView_list", i + 1, "Text_price"), rows[i].price);
        // Star nodes exist for 1 to 7 and the first ones are shown up to the chip's star: kB with
        // 5 shows 1 to 5 and hides 6 and 7.
        for (int s = 1; s <= 7; ++s)
            EXPECT_EQ(h.node("CROSSSCHIPEXCHANGE_VIEW", "ScrollView_list", i + 1, "img_star" + std::to_string(s))
                          ->isVisible(),
                      s <= rows[i].stars);
    }
    EXPECT_FALSE(h.cell("CROSSSCHIPEXCHANGE_VIEW", "ScrollView_list", 3)) << "unpriced chips are not offered";

    ASSERT_TRUE(h.tap("CROSSSCHIPEXCHANGE_VIEW", "ScrollView_list", 2, "btn_exchange"));
    ASSERT_TRUE(h.lastRequest("EXCHANGE_CHIP"));
    // The request carries the config id of the chip wanted, not the id of an owned copy.
    EXPECT_EQ(h.lastRequest("EXCHANGE_CHIP")->fields.get("chipId"), Value(203));

    // The new copy of 203 is put in the cache before the reply, so one reply has to refresh both
    // the toast here and the slots of the page underneath.
    Cache::setChips(Value::list({chip(1, kB, false), chip(3, kA, false), chip(9, 203, false)}));
    h.reply("EXCHANGE_CHIP", Value::table());
    ASSERT_FALSE(h.toasts().empty());
    EXPECT_EQ(h.toasts().back(), "兑换成功");
    EXPECT_EQ(filled(*page), (std::vector<double>{kB, kA, 203})) << "the page below redraws its bag";
    EXPECT_TRUE(h.view<CrossChipExchangeView>("CROSSSCHIPEXCHANGE_VIEW")) << "stays open";

    Player::setChipCount(Value(7));
    h.push("PUSH_ROLEINFO_CHANGE", Value::table());
    EXPECT_EQ(h.text("CROSSSCHIPEXCHANGE_VIEW", "Text_count"), "拥有万能碎片：7");

    h.reply("EXCHANGE_CHIP", Value::table(), 2);
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(), "背包芯片已满，是否前往吞噬");
    h.close("CONFIRMTIPVIEW");
    ASSERT_TRUE(h.tap("CROSSSCHIPEXCHANGE_VIEW", "Image_close"));
    EXPECT_FALSE(h.view<CrossChipExchangeView>("CROSSSCHIPEXCHANGE_VIEW"));
    EXPECT_TRUE(h.view<CrossChipView>("CROSSSCHIP_VIEW"));
    // The callback runs after the exchange list that raised the dialog has closed, so it must not
    // rely on that view still being alive.
    confirm->data.get("sureFunc").call({});
    EXPECT_TRUE(others.last("FORMATION_VIEW"));
}

}  // namespace
}  // namespace qorble
