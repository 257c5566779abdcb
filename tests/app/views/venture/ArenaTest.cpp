#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/views/venture/ArenaRoleView.h"
#include "app/views/venture/ArenaSaoDang.h"
#include "app/views/venture/ArenaView.h"
#include "platform/ui/ScrollView.h"
#include "support/AnsweredOpen.h"
#include "support/StandInViews.h"
#include "app/views/venture/BattleRecord.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kArena = "ARENA_VIEW";
constexpr const char* kSweep = "ARENA_SAO_DANG";
// The same id goes into the player's profile, and that is how the view finds the player's entry.
// Other roles get 1000 + rank and so cannot collide with it.
constexpr double kMe = 7;

// A ladder of the ranks given (role id 1000 + rank), the player's own entry at `myRank`
// (none for -1).
Value ladder(int count, int myRank, std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    // Entries are appended worst first, so in a ladder of 22 entry 1 has rank 22 and entry 22 has
    // rank 1. A view that relied on the order received would fill its slots the wrong way round.
    Value list = Value::list({});
    for (int rank = count; rank >= 1; --rank)  // the server's order is not trusted
        list.set(static_cast<double>(list.length() + 1),
                 Value::record({{"roleid", rank == myRank ? kMe : 1000 + rank},
                                {"name", "p" + std::to_string(rank)},
                                {"fight", 100 * rank},
                                {"index", rank},
                                {"sex", rank % 2}}));
    Value record = Value::record({{"arenaList", list}, {"coolTime", 0}, {"award", "500"},
                                  {"nowPKCount", 3}, {"maxPKCount", 5}, {"buyArenaCount", 0},
                                  {"maxArenaCount", 5}, {"costMoney", 20}});
    // Applied last, so a given field replaces its default: {"nowPKCount", 0} turns the 3 attempts
    // above into none.
    for (const auto& [key, value] : fields) record.set(key, value);
    return record;
}

class ArenaTest : public ::testing::Test {
  protected:
    // With `potion` set the player owns two of item 1006; otherwise the bag is an empty table. The
    // choice is made in the constructor because the harness takes its data when it is built.
    explicit ArenaTest(bool potion = false)
        : h(ViewHarness::Fixture{
              .profile = Value::record({{"level", 30}, {"id", kMe}}),
              .owned = Value::record(
                  {{"RoleOutfit", potion ? Value::list({Value::record({{"id", 1}, {"baseOutfitId", 1006}, {"count", 2}})})
                                         : Value::table()}})}) {}

    void open(const Value& record) {
        ASSERT_TRUE(testsupport::openAnswered<ArenaView>(h, kArena, "GET_ARENA", record));
    }
    // Looked up anew on each call, so tests that close and reopen the arena in a loop reach the
    // current view.
    std::shared_ptr<ArenaView> arena() { return h.view<ArenaView>(kArena); }
    // Searches by the rank in a figure's data and not by slot, so it keeps working after a refresh
    // hands out new entries. Returns null when no slot holds that rank.
    std::shared_ptr<ArenaRoleView> figureOfRank(int rank) {
        for (int slot = 1; slot <= ArenaView::kSlots; ++slot)
            if (auto f = arena()->figureInSlot(slot); f && f->getData().get("index") == Value(rank)) return f;
        return nullptr;
    }
    // Scrolls the ladder to the figure and taps its node as a player would; false when no
    // figure shows that rank.
    bool tapFigure(int rank, const char* node) {
        auto figure = figureOfRank(rank);
        if (!figure) return false;
        auto list = std::dynamic_pointer_cast<platform::ui::ScrollView>(arena()->ui("ScrollView_arena"));
        const float inner = list->getInnerContainerSize().height, view = list->getContentSize().height;
        const float y = figure->getParent()->getPositionY();
        // Centres the figure in the window; 0 percent is the top and 100 the bottom. With an inner
        // height of 3000 and a view of 1000, a slot at y 1500 gives 1 - (1500 - 500) / 2000 = 0.5,
        // so 50 percent. Slots near either end would fall outside the range, hence the clamp. The
        // position is the parent's, since the slot node is what is placed in the list.
        list->jumpToPercentVertical(std::clamp(100 * (1 - (y - view / 2) / (inner - view)), 0.f, 100.f));
        h.stepFrames(1);
        h.tap(figure->ui(node));
        // True means the figure was found, not that the tap had an effect. The test of the
        // player's own figure relies on this, since its taps are ignored.
        return true;
    }
    std::size_t sent(const char* name) { return h.requestCount(name); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"CONFIRMTIPVIEW", "ADDPOWER_VIEW", "LOOKTEAM_VIEW", "MAIN_VIEW", "SHOP_VIEW"};
};

// The i-th best entry stands in slot 23 - i; a 23rd and later entry is not shown.
TEST_F(ArenaTest, TheLadderFillsSlotsFromTwentyTwoDown) {
    // Two entries more than the 22 that fit, so ranks 23 and 24 must find no slot.
    open(ladder(24, 15));
    for (int slot = 1; slot <= ArenaView::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        auto figure = arena()->figureInSlot(slot);
        // Slots beyond the shown count exist but stay without a figure.
        if (slot > ArenaView::kShown) {
            EXPECT_FALSE(figure);
            continue;
        }
        ASSERT_TRUE(figure);
        // Slot 22 holds rank 1 and slot 1 holds rank 22.
        EXPECT_EQ(figure->getData().get("index"), Value(23 - slot));
        EXPECT_EQ(figure->getScaleX() < 0, (23 - slot) % 2 == 1) << "odd entries stand mirrored";
    }
    EXPECT_EQ(h.text(kArena, "Text_rank"), "15");
    EXPECT_EQ(h.text(kArena, "Text_cishu"), "3/5");
    EXPECT_EQ(h.text(kArena, "Text_reward"), "500");
    // Opening the ladder also writes the attempts left, 3, to the red cache, from which the hub's
    // arena badge is fed.
    EXPECT_EQ(RedCache::getInstance().getArenaValue(), Value(3));
    auto first = figureOfRank(1);
    // The text node is flipped inside a figure that is itself flipped, and two negative scales
    // cancel out.
    EXPECT_LT(first->ui("Node_text")->getScaleX(), 0) << "texts read the right way in a mirrored figure";
    EXPECT_EQ(h.textOf(first->ui("Text_name"), "name"), "p1");
    EXPECT_EQ(h.textOf(first->ui("Text_frightnum"), "fight"), "100");
}

// Ranked 15th: sweep buttons only on the figures below; the own figure takes no taps.
TEST_F(ArenaTest, SweepButtonsShowBelowThePlayerAndTheOwnFigureIgnoresTaps) {
    open(ladder(22, 15));
    for (int rank = 1; rank <= 22; ++rank) {
        SCOPED_TRACE(rank);
        // Strictly below: ranks 16 to 22 have the button, rank 15, the player's own, does not.
        EXPECT_EQ(figureOfRank(rank)->ui("Button_zhan")->isVisible(), rank > 15);
    }
    ASSERT_TRUE(tapFigure(15, "Button_role"));
    ASSERT_TRUE(tapFigure(15, "Button_zhan"));
    // Both taps landed on the player's own figure, so nothing may have been sent. The tap on rank
    // 3 that follows shows that other figures do answer.
    EXPECT_TRUE(h.requests().empty());
    ASSERT_TRUE(tapFigure(3, "Button_role"));
    EXPECT_EQ(h.lastRequest("GET_ARENA_FIGHT")->fields.get("index"), Value(3));
}

// The player's entry moves: the figure that was the player's own now takes taps, a slot the
// shorter ladder leaves empty hides its figure.
TEST_F(ArenaTest, ARefreshHandsFiguresTheirNewEntries) {
    open(ladder(6, 5));
    // Kept before the refresh, because afterwards no search by rank can find this figure. Rank 5
    // stands in slot 18; the ladder of four fills slots 22 to 19 only, so slot 18 falls empty.
    auto formerlyMine = figureOfRank(5);
    ASSERT_TRUE(formerlyMine);
    h.reply("GET_ARENA", ladder(4, 2));
    EXPECT_EQ(figureOfRank(5), nullptr);
    EXPECT_FALSE(formerlyMine->isVisible()) << "a slot left empty shows nothing";
    auto slotOfRank3 = figureOfRank(3);
    ASSERT_TRUE(slotOfRank3);
    ASSERT_TRUE(tapFigure(3, "Button_role"));
    EXPECT_EQ(h.lastRequest("GET_ARENA_FIGHT")->fields.get("index"), Value(3));
    EXPECT_EQ(h.text(kArena, "Text_rank"), "2");
    // Six entries fill slot 18 again, now with an opponent of rank 5. The block on taps must have
    // gone together with the player's entry.
    h.reply("GET_ARENA", ladder(6, 1));
    ASSERT_TRUE(tapFigure(5, "Button_role")) << "the player's former figure takes taps again";
    EXPECT_EQ(h.lastRequest("GET_ARENA_FIGHT")->fields.get("index"), Value(5));
}

TEST_F(ArenaTest, WithoutAnEntryTheRankIsMinusOneAndEveryFigureSweeps) {
    open(ladder(22, -1));
    EXPECT_EQ(h.text(kArena, "Text_rank"), "-1");
    for (int rank = 1; rank <= 22; ++rank) EXPECT_TRUE(figureOfRank(rank)->ui("Button_zhan")->isVisible());
    auto list = std::dynamic_pointer_cast<platform::ui::ScrollView>(arena()->ui("ScrollView_arena"));
    // The container's offset when its top edge meets the top of the window: with a view of 1000
    // and an inner height of 3000 it is -2000. Without an entry to scroll to, the ladder starts at
    // its best ranks.
    const float top = list->getContentSize().height - list->getInnerContainerSize().height;
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), top);
}

// Far below the top ten, a challenge of the top ten asks to compare line-ups instead.
TEST_F(ArenaTest, RankTwentyFiveComparesWithTheTopTenAndChallengesTheRest) {
    Value record = ladder(22, -1);
    // Entry 1 is the rank 22 one, since the ladder is built worst first. It gets rank 25 and the
    // player's id.
    record.get("arenaList").get(1).set("index", 25);  // the player's entry, outside the shown 22
    record.get("arenaList").get(1).set("roleid", kMe);
    open(record);
    ASSERT_TRUE(tapFigure(8, "Button_role"));
    auto dialog = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->data.get("content").toText(), functions::getString(9000017));
    EXPECT_EQ(dialog->data.get("sureText"), Value("阵容对比"));
    EXPECT_THAT(h.requests(), IsEmpty());
    // Stands for pressing the confirm button. Up to here no request was sent; the comparison opens
    // for role 1008, which is 1000 plus the tapped rank 8.
    dialog->data.get("sureFunc").call({});
    ASSERT_TRUE(others.last("LOOKTEAM_VIEW"));
    EXPECT_EQ(others.last("LOOKTEAM_VIEW")->data.get("roleId2"), Value(1008));
    // Both views lie over the ladder and have to go before another figure can be tapped.
    h.close("LOOKTEAM_VIEW");
    h.close("CONFIRMTIPVIEW");
    // Rank 12 is outside the top ten, so the challenge goes out directly, even from rank 25.
    ASSERT_TRUE(tapFigure(12, "Button_role"));
    EXPECT_EQ(h.lastRequest("GET_ARENA_FIGHT")->fields.get("index"), Value(12)) << h.requestLog();
}

// No attempts left: the limit prompt when the next purchase would reach the limit, else the
// purchase confirmation, whose confirm buys and whose reply reloads the ladder.
TEST_F(ArenaTest, NoAttemptsOffersPurchasesUpToOneBelowTheLimit) {
    struct Case {
        int bought;
        bool offered;
    };
    // The limit is 5 purchases. After 3 the next would be the 4th and is offered; after 4 the next
    // would be the 5th, which reaches the limit, so only the limit text appears.
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.bought);
        open(ladder(22, 5, {{"nowPKCount", 0}, {"buyArenaCount", c.bought}}));
        // Forgets the dialog of the round before, which could otherwise be taken for this round's.
        others.clear();
        ASSERT_TRUE(tapFigure(12, "Button_role"));
        auto dialog = others.last("CONFIRMTIPVIEW");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->data.get("content").toText(),
                  c.offered ? functions::getString(3000063, {20, 5, c.bought + 1, 5})
                            : functions::getString(3000061));
        EXPECT_THAT(h.requests(), IsEmpty()) << "nothing until confirmed";
        if (c.offered) {
            dialog->data.get("sureFunc").call({});
            ASSERT_TRUE(h.lastRequest("ARENA_BUY_ITEM"));
            // The purchase request carries no fields at all.
            EXPECT_TRUE(h.lastRequest("ARENA_BUY_ITEM")->fields.asTable()->empty());
            // With the log emptied, a GET_ARENA found below can only come from the purchase reply.
            h.clearRequests();
            h.reply("ARENA_BUY_ITEM");
            EXPECT_TRUE(h.lastRequest("GET_ARENA"));
        }
        // Everything is closed and the log emptied so that the next round opens a new arena with
        // its own purchase count.
        h.close("CONFIRMTIPVIEW");
        h.close(kArena);
        h.clearRequests();
    }
}

class ArenaWithPotionTest : public ArenaTest {
  protected:
    ArenaWithPotionTest() : ArenaTest(true) {}
};

TEST_F(ArenaWithPotionTest, APotionComesFirstEvenWithPurchasesLeft) {
    // No purchase has been made, so without the potion this tap would lead to the purchase
    // confirmation. That dialog must stay away while a potion is owned.
    open(ladder(22, 5, {{"nowPKCount", 0}}));
    ASSERT_TRUE(tapFigure(16, "Button_zhan"));
    auto potion = others.last("ADDPOWER_VIEW");
    ASSERT_TRUE(potion);
    EXPECT_EQ(potion->data.get("itemObj").get("id"), Value(1006));
    EXPECT_EQ(potion->data.get("isUseOpen"), Value(true));
    EXPECT_EQ(potion->data.get("isReCount"), Value(true));
    EXPECT_FALSE(others.last("CONFIRMTIPVIEW"));
    EXPECT_THAT(h.requests(), IsEmpty());
    // Using the potion is answered by the bag and not by the arena, yet the ladder has to be asked
    // for again to show the restored attempts.
    h.reply("BAG_USEITEMS");
    EXPECT_TRUE(h.lastRequest("GET_ARENA"));
}

TEST_F(ArenaTest, TheCoolDownCountsFromOneSecondAfterTheReply) {
    open(ladder(3, 1, {{"coolTime", 125}}));
    const std::string before = h.text(kArena, "Text_CDtime");
    // 0.95 s stops just short of the first tick, and the next 0.1 s passes it. That tick shows the
    // full 125 s as 00:02:05 and takes nothing off. Being 0.05 s past a tick from then on keeps
    // the later whole-second steps clear of the boundary: 124 more ticks give 1, one more gives 0.
    h.stepSeconds(0.95);
    EXPECT_EQ(h.text(kArena, "Text_CDtime"), before);
    h.stepSeconds(0.1);
    EXPECT_EQ(h.text(kArena, "Text_CDtime"), "00:02:05");
    h.stepSeconds(124);
    EXPECT_EQ(h.text(kArena, "Text_CDtime"), "00:00:01");
    h.stepSeconds(1);
    EXPECT_EQ(h.text(kArena, "Text_CDtime"), "00:00:00");
    h.reply("GET_ARENA", ladder(3, 1, {{"coolTime", 0}}));
    EXPECT_EQ(h.text(kArena, "Text_CDtime"), "00:00:00");
}

// Which replies reload the ladder: a potion, a purchase, a challenge answered matchWait 1;
// never a battle or a refusal.
TEST_F(ArenaTest, OnlyTheNamedRepliesReloadTheLadder) {
    open(ladder(3, 1));
    struct Case {
        const char* reply;
        Value data;
        int flag;
        bool reloads;
    };
    // The last number of a case is the reply's flag: a purchase answered with 0 is refused and
    // must leave the ladder alone. For a challenge the flag is not enough, since matchWait
    // decides.
    const Case cases[] = {
        {"GET_ARENA_FIGHT", Value::record({{"matchWait", 1}}), 1, true},
        {"GET_ARENA_FIGHT", Value::record({{"matchWait", 2}}), 1, false},
        {"ARENA_BUY_ITEM", Value::table(), 1, true},
        {"ARENA_BUY_ITEM", Value::table(), 0, false},
        {"BAG_USEITEMS", Value::table(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Cleared for each case, because all of them run on the same open arena and the count must
        // be this reply's alone.
        h.clearRequests();
        h.reply(c.reply, c.data, c.flag);
        EXPECT_EQ(sent("GET_ARENA"), c.reloads ? 1u : 0u) << h.requestLog();
    }
}

// A sweep: the list opens on the frame after the start reply with min(attempts, 5) rows and
// asks for each next row a second after the one before; after the last, the ladder.
TEST_F(ArenaTest, ASweepRunsMinOfAttemptsAndFiveRowsThenReloads) {
    // One value on each side of the cap: 3 attempts give 3 rows, 9 give 5.
    for (int attempts : {3, 9}) {
        SCOPED_TRACE(attempts);
        open(ladder(22, 5, {{"nowPKCount", attempts}}));
        ASSERT_TRUE(tapFigure(16, "Button_zhan"));
        EXPECT_EQ(h.lastRequest("GET_ARENA_SAO_DANG_START")->fields.get("index"), Value(16));
        h.reply("GET_ARENA_SAO_DANG_START");
        // The reply alone must not open the list; it comes only once frames have run.
        EXPECT_FALSE(h.view<BaseUI>(kSweep));
        h.stepFrames(2);
        auto sweep = h.view<ArenaSaoDang>(kSweep);
        ASSERT_TRUE(sweep) << h.tree();
        const int rows = std::min(attempts, 5);
        EXPECT_EQ(sweep->getMaxCount(), rows);
        for (int row = 1; row <= rows; ++row) {
            SCOPED_TRACE(row);
            // The request for this row was sent by the opening or by the previous round's wait.
            // Exactly one may be pending, so rows are never asked for in advance.
            EXPECT_EQ(sent("GET_ARENA_SAO_DANG"), 1u) << h.requestLog();
            h.clearRequests();
            h.reply("GET_ARENA_SAO_DANG",
                    Value::record({{"autoSign", row}, {"badge", 10}, {"exp", 30}, {"baseGoods", Value::list({})}}));
            // The same row number a second time, as if the reply were repeated. The list must
            // still hold `row` items, and the wait below must still lead to one request only.
            h.reply("GET_ARENA_SAO_DANG", Value::record({{"autoSign", row}, {"badge", 10}, {"exp", 30}}));
            EXPECT_EQ(sweep->getItemsData().size(), static_cast<std::size_t>(row)) << "a repeated number adds nothing";
            // 0.9 s is too early for the next request; 0.15 s more brings the wait to 1.05 s, just
            // past the second.
            h.stepSeconds(0.9);
            EXPECT_THAT(h.requests(), IsEmpty());
            h.stepSeconds(0.15);
        }
        // The log was last cleared within the final row, so these counts cover only the wait after
        // it: no further row is asked for, but the ladder is, once.
        EXPECT_EQ(sent("GET_ARENA_SAO_DANG"), 0u);
        EXPECT_EQ(sent("GET_ARENA"), 1u) << h.requestLog();
        h.close(kSweep);
        h.close(kArena);
        h.clearRequests();
    }
}

TEST_F(ArenaTest, ASweepClosedEarlyAsksNothingMore) {
    open(ladder(22, 5, {{"nowPKCount", 5}}));
    ASSERT_TRUE(tapFigure(16, "Button_zhan"));
    h.reply("GET_ARENA_SAO_DANG_START");
    h.stepFrames(2);
    for (int row = 1; row <= 3; ++row) {
        h.reply("GET_ARENA_SAO_DANG", Value::record({{"autoSign", row}, {"badge", 10}, {"exp", 30}}));
        // The wait is left out after the third row, so the list is closed while the request for
        // the fourth is still due. With 5 attempts there would have been two more rows.
        if (row < 3) h.stepSeconds(1.05);
    }
    h.clearRequests();
    ASSERT_TRUE(h.tap(kSweep, "btn_close"));
    // Three seconds are well beyond the one-second wait, so a timer that outlived the view would
    // show up here. The ladder is not asked for either, as the sweep did not run to its end.
    h.stepSeconds(3);
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(ArenaTest, ShopOpensTheHomeScreenThenTheShop) {
    open(ladder(3, 1));
    ASSERT_TRUE(h.tap(kArena, "Button_shop"));
    // The order matters as well as the number: the shop has to be opened after the home screen to
    // lie on top of it.
    ASSERT_EQ(others.openings().size(), 2u);
    EXPECT_EQ(others.openings()[0].id, "MAIN_VIEW");
    EXPECT_EQ(others.openings()[1].id, "SHOP_VIEW");
}

// The road through the hub: the arena opens on its ladder, a challenge plays its battle to the
// result, and the ladder comes back as it was, asking nothing; closing it brings the hub back.
TEST_F(ArenaTest, FromTheHubThroughABattleBackToTheLadder) {
    ASSERT_TRUE(h.open<BaseUI>("VENTUREMAIN_VIEW"));
    ASSERT_TRUE(h.tap("VENTUREMAIN_VIEW", "Image_enter1"));
    ASSERT_TRUE(h.lastRequest("GET_ARENA"));
    h.reply("GET_ARENA", ladder(22, 5));
    ASSERT_TRUE(arena());
    EXPECT_FALSE(h.shown("VENTUREMAIN_VIEW", "Image_enter1")) << "the hub waits below";
    h.clearRequests();
    ASSERT_TRUE(tapFigure(3, "Button_role"));
    ASSERT_EQ(h.lastRequest("GET_ARENA_FIGHT")->fields.get("index"), Value(3));
    const Value reward = Value::record({{"type", 1}, {"baseId", 2}, {"count", 500}});
    // A battle without rounds gets to its result quickly. The arena fields are laid over that
    // record and move the player from rank 5 to rank 3.
    h.reply("GET_ARENA_FIGHT",
            venturetest::battleRecord(3, 1, {{"arena_badge", 30}, {"arena_exp", 120}, {"arena_beforeIndex", 5},
                                             {"arena_index", 3}, {"arena_baseGoods", Value::list({reward})},
                                             {"arena_goodList", Value::list({reward, reward})},
                                             {"arena_atkRoleId", 1003}, {"arena_atkIndex", 3}}));
    // Waits for the result instead of for a fixed time. The 600 frames only bound the wait, so a
    // battle that never ends fails the next check instead of hanging.
    for (int frame = 0; frame < 600 && !h.view<BaseUI>("FIGHT_WAR_RESULT"); ++frame) h.stepFrames(1);
    ASSERT_TRUE(h.view<BaseUI>("FIGHT_WAR_RESULT")) << h.tree();
    EXPECT_FALSE(h.shown(kArena, "Text_rank")) << "the battle hides the ladder";
    // Closing the result may take more than one tap, so up to three are made, a second apart, and
    // the loop stops as soon as the view is gone.
    for (int tap = 0; tap < 3 && h.view<BaseUI>("FIGHT_WAR_RESULT"); ++tap) {
        h.tapAt({320, 900});
        h.stepSeconds(1);
    }
    EXPECT_FALSE(h.view<BaseUI>("FIGHT_WAR_RESULT"));
    EXPECT_TRUE(h.shown(kArena, "Text_rank"));
    // Counted since the log was cleared before the challenge, so it covers the battle, the result
    // and the return.
    EXPECT_EQ(sent("GET_ARENA"), 0u) << "a battle does not reload the ladder";
    ASSERT_TRUE(h.tap(kArena, "Button_close"));
    EXPECT_TRUE(h.shown("VENTUREMAIN_VIEW", "Image_enter1"));
}

// Every 3 s one figure inside the band of the screen speaks and the one before falls silent.
TEST_F(ArenaTest, OneFigureSpeaksEveryThreeSeconds) {
    open(ladder(22, 5));
    const auto speakers = [&] {
        std::vector<int> slots;
        for (int slot = 1; slot <= ArenaView::kSlots; ++slot)
            if (auto f = arena()->figureInSlot(slot); f && f->ui("Image_speak")->isVisible()) slots.push_back(slot);
        return slots;
    };
    // 0.1 s before the first turn. Each later step of 3 s then crosses exactly one turn: 5.9, 8.9
    // and so on.
    h.stepSeconds(2.9);
    EXPECT_THAT(speakers(), IsEmpty());
    int spoke = 0;
    for (int round = 0; round < 8; ++round) {
        h.stepSeconds(3);
        const auto now = speakers();
        ASSERT_LE(now.size(), 1u);
        // A turn without a speaker is accepted, so a single round proves little; the total after
        // the loop makes sure that the position checks ran at all.
        if (now.empty()) continue;
        ++spoke;
        // Slots sit in a scrolling list, so their own coordinates say nothing about the screen.
        // The slot's origin is converted to world space before it is held against the band, whose
        // two limits are excluded.
        const float y = arena()->ui("Node_role" + std::to_string(now[0]))->convertToWorldSpace({0, 0}).y;
        EXPECT_GT(y, ArenaView::kSpeechLow);
        EXPECT_LT(y, 960 - ArenaView::kSpeechTopMargin);
    }
    EXPECT_GT(spoke, 0);
}

}  // namespace
}  // namespace qorble
