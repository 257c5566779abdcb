/*
 * Tests the tournament's main screen and its betting view: phases, countdown, swipes over the
 * pairings, and bets. The main screen is reached through the adventure hub and redrawn by each
 * TRAIN_MAIN answer, whose phase decides which page and which figures show. Time moves only when a
 * test steps it, so timers and turns are checked just before and just after their limits. The
 * betting view receives the main screen's own pairing record, and a bet merged into it is
 * therefore seen by both. Betting tests can also open that view alone with a record they build.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/cache/RedCache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/views/venture/train/TrainConfig.h"
#include "app/views/venture/train/TrainGuessLayer.h"
#include "app/views/venture/train/TrainMainLayer.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::TouchInjector;
using testsupport::ViewHarness;

// Each string is the name of a view and of a request: the main screen asks with its own name, and
// the betting view sends a bet with its own.
constexpr const char* kMain = "TRAIN_MAIN";
constexpr const char* kGuess = "TRAIN_GUESS";

// Pairing k: role ids 10k (left) and 10k + 1 (right), names "Lk" and "Rk", team numbers k and
// 100 + k, no bet yet (the server always sends the bet fields).
Value pairing(int k, std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    Value p = Value::record({{"recordId", 500 + k},
                             {"roleId", 10 * k},
                             {"name", "L" + std::to_string(k)},
                             {"icon", 1},
                             {"teamId", k},
                             {"targetRoleId", 10 * k + 1},
                             {"targetName", "R" + std::to_string(k)},
                             {"targetIcon", 2},
                             {"targetTeamId", 100 + k},
                             {"betId", 0},
                             {"betConfigId", 0}});
    // Given fields replace the defaults. A nil value, as in {"targetRoleId", Value()}, makes the
    // field read as absent, which stands for an empty side.
    for (const auto& [key, value] : fields) p.set(key, value);
    return p;
}

// The startTime is the number of seconds left, so 600 shows as 00:10:00 and 0 means that the
// countdown is already over. With no pairings given, the list is present but empty.
Value mainReply(int state, double startTime, int pairings = 0) {
    Value info = Value::list({});
    for (int k = 1; k <= pairings; ++k) info.asTable()->push(pairing(k));
    return Value::record({{"state", state},
                          {"startTime", startTime},
                          {"content", "news"},
                          {"apply", false},
                          {"topName", "Top"},
                          {"icon", 1},
                          {"configId", 1},
                          {"TopGameInfo", info}});
}

// The quarter-final wagers as the tournament ships them.
Value wagerRows() {
    // A bet names its wager by row id times 1000 plus the column: 1002 is wager2 of row 1, that is
    // 10000, and 1003 is wager3, that is 30000.
    return Value::record({{"1", Value::record({{"id", 1},
                                               {"type", 1},
                                               {"plaryerNum", 8},
                                               {"wager1", 3000},
                                               {"wager2", 10000},
                                               {"wager3", 30000}})}});
}

class TrainTournamentTest : public ::testing::Test {
  protected:
    // Opens the main screen from the adventure hub, as the player does.
    void open(const Value& reply) {
        // The assertions here end this helper alone. A test that goes on after a failed opening
        // would then work on a null main screen.
        ASSERT_TRUE(h.open<BaseUI>("VENTUREMAIN_VIEW"));
        ASSERT_TRUE(h.tap("VENTUREMAIN_VIEW", "Image_enter2")) << h.tree();
        ASSERT_TRUE(h.lastRequest("TRAIN_MAIN")) << h.requestLog();
        // The opening request is removed before the answer, so sent() counts only the asks that
        // follow it.
        h.clearRequests();
        h.reply("TRAIN_MAIN", reply);
        ASSERT_TRUE(main()) << h.tree();
    }
    // Null while the main screen is closed, which some tests use as a check of its own.
    std::shared_ptr<TrainMainLayer> main() { return h.view<TrainMainLayer>(kMain); }
    std::size_t sent(std::string_view name) { return h.requestCount(name); }
    // A horizontal swipe across the middle of the screen.
    void swipe(float dx) {
        // The finger passes a halfway point before it is lifted, so the touch reads as a drag. A
        // negative dx swipes to the left.
        touch.press({300, 480});
        touch.move({300 + dx / 2, 480});
        touch.release({300 + dx, 480});
    }
    // Joins both names of the front pairing, so that one comparison such as "L2|R2" covers the two
    // labels.
    std::string front() { return h.text(kMain, "Text_left") + "|" + h.text(kMain, "Text_right"); }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 60}, {"id", 7}}),
                                       .tables = {{"WagerConfig", wagerRows()}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"TRAIN_VIDEO", "TRAIN_GROUP", "TRAIN_REWARD", "TRAIN_SHOP",
                        "LOOKTEAM_VIEW"};
    TouchInjector touch;
};

TEST_F(TrainTournamentTest, ApplyingClearsTheHubBadgeAndTheApplyButton) {
    open(mainReply(TRAIN_MAIN_TYPE::APPLY, 600));
    EXPECT_TRUE(h.shown(kMain, "Node_apply"));
    EXPECT_FALSE(h.shown(kMain, "Node_guess"));
    EXPECT_EQ(h.text(kMain, "Text_name"), "Top");
    EXPECT_EQ(h.text(kMain, "Text_time"), "00:10:00");
    // The hub's badge value is 1 while the player can still apply and drops to 0 once the
    // application is confirmed.
    EXPECT_EQ(RedCache::getInstance().getVentureTrainValue(), 1);
    EXPECT_FALSE(h.shown(kMain, "Image_speak"));
    ASSERT_TRUE(h.tap(kMain, "Button_apply"));
    ASSERT_TRUE(h.lastRequest("TRAIN_APPLY")) << h.requestLog();
    // The answer holds one field the screen knows and one it does not. The first is merged, the
    // second is dropped.
    h.reply("TRAIN_APPLY", Value::record({{"apply", true}, {"unknown", 1}}));
    EXPECT_EQ(RedCache::getInstance().getVentureTrainValue(), 0);
    EXPECT_TRUE(h.shown(kMain, "Image_speak"));
    EXPECT_FALSE(h.tap(kMain, "Button_apply")) << "applied: the button takes no touch";
    EXPECT_TRUE(main()->getData().get("unknown").isNil()) << "a merge adds no field";
    EXPECT_EQ(h.text(kMain, "Text_time"), "00:10:00")
        << "the countdown restarts from the last startTime";

    // Any value but false or absent counts as applied; a phase outside 0-7 shows no page.
    Value zero = mainReply(TRAIN_MAIN_TYPE::APPLY, 600);
    zero.set("apply", 0);
    h.reply("TRAIN_MAIN", zero);
    EXPECT_EQ(RedCache::getInstance().getVentureTrainValue(), 0);
    // Phase 9 has no page, so the three page nodes are hidden together instead of the last page
    // staying up.
    h.reply("TRAIN_MAIN", mainReply(9, 600));
    for (const char* page : {"Node_apply", "Node_wait", "Node_guess"})
        EXPECT_FALSE(h.shown(kMain, page)) << page;
}

// The application page's bubble animation: first after 6 s, then every 3 s.
TEST_F(TrainTournamentTest, TheSpeechPlaysFromSixSecondsEveryThree) {
    open(mainReply(TRAIN_MAIN_TYPE::APPLY, 600));
    // Each play starts a timeline of its own.
    const auto lastPlay = [&]() -> platform::ui::ActionTimelinePtr {
        const auto plays = main()->getUIAnimations("speak");
        return plays.empty() ? nullptr : plays.back();
    };
    // The steps add up to 5.9, 6.1, 8.9, 9.1 and 12.1 s, so each limit at 6 and 9 s is checked
    // from both sides, and the play at 12 s afterwards.
    h.stepSeconds(5.9);
    EXPECT_FALSE(lastPlay());
    h.stepSeconds(0.2);
    const auto first = lastPlay();
    EXPECT_TRUE(first);
    h.stepSeconds(2.8);
    EXPECT_EQ(lastPlay(), first);
    h.stepSeconds(0.2);
    EXPECT_NE(lastPlay(), first) << "at 9 s";
    const auto second = lastPlay();
    h.stepSeconds(3);
    EXPECT_NE(lastPlay(), second) << "at 12 s";
}

TEST_F(TrainTournamentTest, ACountdownEndAsksAgainAndAZeroAsksAtMostEveryFiveSeconds) {
    open(mainReply(TRAIN_MAIN_TYPE::WAIT, 2));
    EXPECT_EQ(h.text(kMain, "Text_time"), "00:00:02");
    // The steps stop at 1.95 s and 2.05 s, on either side of the end of a 2 s countdown. Reaching
    // zero sends exactly one new ask.
    h.stepSeconds(1.95);
    EXPECT_EQ(sent("TRAIN_MAIN"), 0u);
    h.stepSeconds(0.1);
    EXPECT_EQ(h.text(kMain, "Text_time"), "00:00:00");
    ASSERT_EQ(sent("TRAIN_MAIN"), 1u);

    // The server answers 0: once at once, then one ask per 5 s, not a loop.
    h.clearRequests();
    h.reply("TRAIN_MAIN", mainReply(TRAIN_MAIN_TYPE::WAIT, 0));
    EXPECT_EQ(h.text(kMain, "Text_time"), "00:00:00");
    // The countdown's ask went out at about 2 s, so the next is due at about 7 s. The clock stands
    // at 6.85 s after this step and at 7.15 s after the next.
    h.stepSeconds(4.8);
    EXPECT_EQ(sent("TRAIN_MAIN"), 0u) << "the countdown's own ask was under 5 s ago";
    h.stepSeconds(0.3);
    ASSERT_EQ(sent("TRAIN_MAIN"), 1u);
    h.clearRequests();
    h.reply("TRAIN_MAIN", mainReply(TRAIN_MAIN_TYPE::WAIT, 0));
    // The last ask was at about 7 s, so the next is due at about 12 s. These steps reach 11.85 s
    // and then 12.25 s.
    h.stepSeconds(4.7);
    EXPECT_EQ(sent("TRAIN_MAIN"), 0u);
    h.stepSeconds(0.4);
    EXPECT_EQ(sent("TRAIN_MAIN"), 1u);

    // A real countdown in between cancels a waiting ask.
    h.clearRequests();
    h.reply("TRAIN_MAIN", mainReply(TRAIN_MAIN_TYPE::WAIT, 0));
    // The zero before this left an ask waiting. The 100 s countdown replaces it, and the 10 s
    // stepped below are long enough for the old ask to have fired.
    h.reply("TRAIN_MAIN", mainReply(TRAIN_MAIN_TYPE::GUESS_8, 100, 4));
    h.stepSeconds(10);
    EXPECT_EQ(sent("TRAIN_MAIN"), 0u);
}

TEST_F(TrainTournamentTest, AStartTimeOfZeroOnOpeningAsksAtOnce) {
    open(mainReply(TRAIN_MAIN_TYPE::GUESS_8, 0, 4));
    EXPECT_EQ(h.text(kMain, "Text_time"), "00:00:00");
    // The opening request was cleared before the answer, so the one counted here is the ask that
    // the zero itself caused.
    EXPECT_EQ(sent("TRAIN_MAIN"), 1u);
}

TEST_F(TrainTournamentTest, TheBettingPageShowsThePairingsOfItsSlots) {
    // The three flags tell which stage picture belongs to the phase, beside the list of slots that
    // should hold a figure.
    struct Case {
        int phase, pairings;
        std::vector<int> shown;
        bool stage, semi, final;
    };
    // In the quarter-finals pairing k stands on slots 2k - 1 and 2k, so two pairings fill 1 to 4.
    // In the semi-finals the second pairing moves to slots 5 and 6, opposite the first, and the
    // final uses slots 1 and 2.
    for (const Case& c :
         {Case{TRAIN_MAIN_TYPE::GUESS_8, 2, {1, 2, 3, 4}, false, false, false},
          Case{TRAIN_MAIN_TYPE::GUESS_8, 4, {1, 2, 3, 4, 5, 6, 7, 8}, false, false, false},
          Case{TRAIN_MAIN_TYPE::GUESS_4, 2, {1, 2, 5, 6}, true, true, false},
          Case{TRAIN_MAIN_TYPE::GUESS_2, 1, {1, 2}, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.phase) + " with " + std::to_string(c.pairings));
        open(mainReply(c.phase, 600, c.pairings));
        std::vector<int> shown;
        for (int slot = 1; slot <= TRAIN_MAX_PLAYER; ++slot)
            if (h.shown(kMain, "Image_pan" + std::to_string(slot))) shown.push_back(slot);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(h.shown(kMain, "Node_final"), c.stage);
        EXPECT_EQ(h.shown(kMain, "Image_semi"), c.semi);
        EXPECT_EQ(h.shown(kMain, "Image_final"), c.final);
        EXPECT_EQ(front(), "L1|R1");
        // The right team's number is 100 + 1, which shows that pairing 1 is in front.
        EXPECT_EQ(h.text(kMain, "AtlasLabel_right"), "101");
        // Both views are closed because open() starts again from the hub for the next case.
        h.close(kMain);
        h.close("VENTUREMAIN_VIEW");
    }
    // Slot 6 is pairing 2's right contestant on the semi-final page: blue pedestal, its role.
    open(mainReply(TRAIN_MAIN_TYPE::GUESS_4, 600, 2));
    EXPECT_EQ(h.picture(kMain, "Image_pan5"), functions::getRoleRing(Value(1)));
    EXPECT_EQ(h.picture(kMain, "Image_pan6"), functions::getRoleRing(Value(2)));
    // Tapping a figure opens that contestant's matches: pairing 2's right side has role id 10 * 2
    // + 1 = 21, and type 2 asks for one contestant.
    ASSERT_TRUE(h.tap(kMain, "Image_role6"));
    ASSERT_TRUE(others.last("TRAIN_VIDEO"));
    EXPECT_EQ(others.last("TRAIN_VIDEO")->data.get("type"), Value(2));
    EXPECT_EQ(others.last("TRAIN_VIDEO")->data.get("roleID"), Value(21));
}

TEST_F(TrainTournamentTest, ASwipeOfFiftyTurnsTheCarouselOneOfFortyNineDoesNot) {
    struct Case {
        double dx;
        const char* front;
    };
    // The limit counts in both directions and includes 50 itself. From pairing 1 of 4, a swipe to
    // the right wraps round to pairing 4, and one to the left leads to pairing 2.
    for (const Case& c :
         {Case{49, "L1|R1"}, Case{-49, "L1|R1"}, Case{50, "L4|R4"}, Case{-50, "L2|R2"}}) {
        SCOPED_TRACE(c.dx);
        open(mainReply(TRAIN_MAIN_TYPE::GUESS_8, 600, 4));
        swipe(c.dx);
        // A turn lasts one second, so 1.1 s is enough for it to finish and for the names to
        // change.
        h.stepSeconds(1.1);
        EXPECT_EQ(front(), c.front);
        EXPECT_FALSE(main()->isBusy());
        h.close(kMain);
        h.close("VENTUREMAIN_VIEW");
    }
}

// The semi-final page turns the two pairings over in two half-second steps; meanwhile the page
// takes no taps.
TEST_F(TrainTournamentTest, ASemiFinalSwipeSwapsThePairingsInOneSecond) {
    open(mainReply(TRAIN_MAIN_TYPE::GUESS_4, 600, 2));
    // The two places are noted before the swipe, because the turn is judged by the figures having
    // exchanged them.
    const platform::Vec2 frontHome = main()->ui("Image_pan1")->getPosition();
    const platform::Vec2 backHome = main()->ui("Image_pan5")->getPosition();
    swipe(120);
    h.stepSeconds(0.5);
    EXPECT_TRUE(main()->isBusy());
    EXPECT_FALSE(h.tap(kMain, "Button_group")) << "a turning carousel swallows taps";
    EXPECT_THAT(others.openings(), IsEmpty());
    // Halfway through, the names still belong to the old front pairing. They change when the turn
    // is over.
    EXPECT_EQ(front(), "L1|R1");
    h.stepSeconds(0.55);
    EXPECT_FALSE(main()->isBusy());
    EXPECT_EQ(front(), "L2|R2");
    EXPECT_EQ(main()->frontPairing(), 2);
    EXPECT_EQ(main()->ui("Image_pan5")->getPosition(), frontHome);
    EXPECT_EQ(main()->ui("Image_pan1")->getPosition(), backHome);
    // The figures that came to the front must also be drawn above the ones that went back, or they
    // would be hidden behind them.
    EXPECT_GT(main()->ui("Image_pan5")->getLocalZOrder(),
              main()->ui("Image_pan1")->getLocalZOrder());
    EXPECT_TRUE(h.tap(kMain, "Button_group"));
    h.close("TRAIN_GROUP");

    // With two pairings a turn either way reaches the other one. Were both swipes counted, the
    // second would lead back to L2, so ending on L1 shows that one was dropped.
    swipe(-120);
    swipe(-120);  // a second swipe while turning is ignored
    h.stepSeconds(1.05);
    EXPECT_EQ(front(), "L1|R1");
    EXPECT_EQ(main()->ui("Image_pan1")->getPosition(), frontHome);
}

TEST_F(TrainTournamentTest, PhasesWithoutStepsDoNotTurnALaterPhaseDoes) {
    // The same screen is reused: the first pass opens it, and the later ones change its phase by a
    // new answer.
    for (int phase : {TRAIN_MAIN_TYPE::APPLY, TRAIN_MAIN_TYPE::FIGHT_4, TRAIN_MAIN_TYPE::GUESS_2,
                      TRAIN_MAIN_TYPE::FIGHT_2}) {
        SCOPED_TRACE(phase);
        if (!main()) open(mainReply(phase, 600, 1));
        h.reply("TRAIN_MAIN", mainReply(phase, 600, 1));
        // The figure to watch depends on the page: the final's betting page uses the Image_pan
        // nodes, while for the other phases here Image_move1 is taken.
        const platform::Vec2 at =
            main()
                ->ui(phase == TRAIN_MAIN_TYPE::GUESS_2 ? "Image_pan1" : "Image_move1")
                ->getPosition();
        swipe(200);
        // A swipe that is refused must not mark the screen as busy either, since a busy screen
        // swallows taps.
        EXPECT_FALSE(main()->isBusy());
        h.stepSeconds(1.1);
        EXPECT_EQ(main()
                      ->ui(phase == TRAIN_MAIN_TYPE::GUESS_2 ? "Image_pan1" : "Image_move1")
                      ->getPosition(),
                  at);
    }
    // The loop ends in the final's fight phase, so its waiting page is the one on screen here.
    EXPECT_FALSE(h.shown(kMain, "Image_move1")) << "the final's waiting page shows its own picture";
    EXPECT_TRUE(h.shown(kMain, "Node_wait_final"));
    h.reply("TRAIN_MAIN", mainReply(TRAIN_MAIN_TYPE::FIGHT_8, 600));
    EXPECT_FALSE(h.shown(kMain, "Node_wait_final"));
    EXPECT_TRUE(h.shown(kMain, "Image_move5"));
    EXPECT_FALSE(h.shown(kMain, "Image_move3"));
    // Slot 5's place is read before the swipe, as the turn moves the figure standing there too.
    const platform::Vec2 five = main()->ui("Image_move5")->getPosition();
    swipe(-200);
    h.stepSeconds(1.1);
    EXPECT_EQ(main()->ui("Image_move1")->getPosition(), five)
        << "1 -> 5 on the left turn over 1, 2, 5, 6";
}

// A countdown end that moves the phase on mid-turn sends the figures home and names the front.
TEST_F(TrainTournamentTest, ARefreshDuringATurnSendsTheFiguresHome) {
    open(mainReply(TRAIN_MAIN_TYPE::GUESS_8, 1, 4));
    const platform::Vec2 home = main()->ui("Image_pan1")->getPosition();
    const float scale = main()->ui("Image_pan1")->getScale();
    swipe(80);
    // At 0.3 s the one-second turn is under way, so the answer below meets figures between their
    // places.
    h.stepSeconds(0.3);
    ASSERT_TRUE(main()->isBusy());
    h.reply("TRAIN_MAIN", mainReply(TRAIN_MAIN_TYPE::GUESS_4, 600, 2));
    EXPECT_FALSE(main()->isBusy());
    EXPECT_EQ(main()->ui("Image_pan1")->getPosition(), home);
    EXPECT_EQ(main()->ui("Image_pan1")->getScale(), scale);
    // One more second is longer than the rest of the old turn, so a step left over from it would
    // have moved the figure by now.
    h.stepSeconds(1);
    EXPECT_EQ(main()->ui("Image_pan1")->getPosition(), home) << "the old turn does not go on";
    EXPECT_EQ(front(), "L1|R1");
    EXPECT_TRUE(h.tap(kMain, "Button_group")) << "touches pass again";
}

TEST_F(TrainTournamentTest, TheBetButtonOpensTheFrontPairingUnlessASideIsEmpty) {
    Value reply = mainReply(TRAIN_MAIN_TYPE::GUESS_8, 600, 2);
    // The record taken out of the reply is shared with it, so this empties the right side of
    // pairing 1 in the reply itself.
    reply.get("TopGameInfo").get(1).set("targetRoleId", 0);
    open(reply);
    // With an empty side in front the button gives a toast and opens nothing. Pairing 2 is
    // complete, so the same button works after the swipe.
    ASSERT_TRUE(h.tap(kMain, "Button_guess"));
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(9000025)));
    EXPECT_FALSE(h.view<BaseUI>(kGuess));

    swipe(-60);  // pairing 2 to the front
    h.stepSeconds(1.1);
    ASSERT_TRUE(h.tap(kMain, "Button_guess"));
    auto guess = h.view<TrainGuessLayer>(kGuess);
    ASSERT_TRUE(guess) << h.tree();
    const Value data = guess->getData();
    // The betting view must work on this very pairing, because it writes the placed bet into it
    // for the main screen to see.
    EXPECT_TRUE(data.get("groupData") == main()->getData().get("TopGameInfo").get(2))
        << "the same record";
    EXPECT_EQ(data.get("state"), Value(TRAIN_MAIN_TYPE::GUESS_8));
    EXPECT_EQ(data.get("configId"), Value(1));
}

TEST_F(TrainTournamentTest, ButtonsOpenTheTournamentsPages) {
    open(mainReply(TRAIN_MAIN_TYPE::WAIT, 600));
    struct Case {
        const char* button;
        const char* view;
    };
    for (const Case& c :
         {Case{"Button_group", "TRAIN_GROUP"}, Case{"Button_video", "TRAIN_VIDEO"},
          Case{"Button_reward", "TRAIN_REWARD"}, Case{"Button_favor", "TRAIN_SHOP"}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(h.tap(kMain, c.button));
        EXPECT_EQ(others.count(c.view), 1u);
        h.close(c.view);
    }
    // The video button asks for the general list, type 1, unlike a tap on a figure, which passes
    // type 2 and a role id.
    EXPECT_EQ(others.last("TRAIN_VIDEO")->data.get("type"), Value(1));
    ASSERT_TRUE(h.tap(kMain, "Button_close"));
    EXPECT_FALSE(main());
    EXPECT_TRUE(h.shown("VENTUREMAIN_VIEW", "Image_enter2"));
}

// ---- betting ----------------------------------------------------------------------------------

class TrainGuessTest : public TrainTournamentTest {
  protected:
    // Opens the betting view without a main screen behind it. The configId 1 selects the wager row
    // from the fixture, and the record's bet fields decide whether the view opens as placed.
    std::shared_ptr<TrainGuessLayer> openGuess(const Value& record) {
        h.open<BaseUI>(kGuess,
                       Value::record({{"groupData", record}, {"state", 2}, {"configId", 1}}));
        return h.view<TrainGuessLayer>(kGuess);
    }
    bool guessEnabled() { return h.enabled(kGuess, "Button_guess"); }
    // A missing node or one that is no widget counts as not bright.
    bool bright(std::string_view name) {
        auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kGuess, name));
        return widget && widget->isBright();
    }
};

TEST_F(TrainGuessTest, APlacedBetOpensPlacedWithItsSideAndWager) {
    // Bet id 11 is the right contestant's role id, 10 * 1 + 1, so the second side is marked. Wager
    // 1002 gives the 10000 read below.
    ASSERT_TRUE(openGuess(pairing(1, {{"betId", 11}, {"betConfigId", 1002}})));
    EXPECT_TRUE(h.shown(kGuess, "Image_bet2"));
    EXPECT_FALSE(h.shown(kGuess, "Image_bet1"));
    EXPECT_TRUE(h.shown(kGuess, "Image_yitouzhu"));
    EXPECT_FALSE(h.shown(kGuess, "Button_bet1"));
    EXPECT_FALSE(h.shown(kGuess, "Node_guess"));
    EXPECT_EQ(h.text(kGuess, "Text_sum4"), "10000");
    EXPECT_EQ(h.text(kGuess, "Text_guess"), functions::getString(9000012));
    EXPECT_FALSE(guessEnabled());
    EXPECT_EQ(h.text(kGuess, "Text_name2"), "R1");
}

TEST_F(TrainGuessTest, OneSideAtATimeAndASecondTapClearsIt) {
    ASSERT_TRUE(openGuess(pairing(1)));
    EXPECT_EQ(h.text(kGuess, "Text_guess"), functions::getString(9000011));
    EXPECT_FALSE(h.shown(kGuess, "Node_guess"));
    ASSERT_TRUE(h.tap(kGuess, "Button_bet2"));
    EXPECT_TRUE(h.shown(kGuess, "Node_guess"));
    // Choosing a side hides the other side's button, so a change of side goes through a second tap
    // that clears the choice.
    EXPECT_FALSE(h.shown(kGuess, "Button_bet1"));
    // The chosen side's button is the only one left; pick the left one through a fresh view.
    ASSERT_TRUE(h.tap(kGuess, "Button_bet2"));
    EXPECT_FALSE(h.shown(kGuess, "Node_guess"));
    EXPECT_TRUE(h.shown(kGuess, "Button_bet1"));
    ASSERT_TRUE(h.tap(kGuess, "Button_bet1"));
    EXPECT_TRUE(h.shown(kGuess, "Button_bet1"));
    EXPECT_FALSE(h.shown(kGuess, "Button_bet2"));
    EXPECT_FALSE(bright("Image_tab1")) << "the chosen side's tab dims";
    EXPECT_TRUE(bright("Image_tab2"));
    ASSERT_TRUE(h.tap(kGuess, "Button_bet1"));
    EXPECT_FALSE(h.shown(kGuess, "Node_guess"));
    EXPECT_TRUE(h.shown(kGuess, "Button_bet1"));
    EXPECT_TRUE(h.shown(kGuess, "Button_bet2"));
}

// The wager panel shows only with a side; choosing the wager first (then the side) still needs
// both before the bet button works.
TEST_F(TrainGuessTest, TheEstimateIsTwiceTheWagerOnceBothAreChosen) {
    auto guess = openGuess(pairing(1));
    ASSERT_TRUE(guess);
    ASSERT_TRUE(h.tap(kGuess, "Button_bet1"));
    ASSERT_TRUE(h.tap(kGuess, "Button_sum3"));
    ASSERT_TRUE(h.tap(kGuess, "Button_bet1"));  // side cleared, the wager stays
    // Clearing the side keeps the wager but brings readiness to -2 and the estimate back to 0. A
    // value of 0 means that a bet can be placed.
    EXPECT_EQ(guess->readiness(), -2);
    EXPECT_FALSE(guessEnabled());
    EXPECT_EQ(h.text(kGuess, "Text_predict"), "0");
    // The disabled button takes no touch, so no request may leave.
    EXPECT_FALSE(h.tap(kGuess, "Button_guess"));
    EXPECT_FALSE(h.lastRequest("TRAIN_GUESS"));

    ASSERT_TRUE(h.tap(kGuess, "Button_bet2"));
    EXPECT_EQ(guess->readiness(), 0);
    EXPECT_TRUE(guessEnabled());
    // The wager kept from before is 30000, and twice that is 60000. No second tap on the sum was
    // needed after the side was chosen.
    EXPECT_EQ(h.text(kGuess, "Text_predict"), "60000");
    ASSERT_TRUE(h.tap(kGuess, "Button_guess"));
    auto bet = h.lastRequest("TRAIN_GUESS");
    ASSERT_TRUE(bet) << h.requestLog();
    EXPECT_EQ(bet->fields.get("recordId"), Value(501));
    // The request names the winner by role id, 11 for the right side of pairing 1, and not by the
    // side's number.
    EXPECT_EQ(bet->fields.get("winnerId"), Value(11));
    EXPECT_EQ(bet->fields.get("betConfigId"), Value(1003));
}

// The answer goes into the main screen's own record: the screen sees the bet, a second betting
// view on that pairing opens placed.
TEST_F(TrainGuessTest, TheAnswerIsMergedIntoTheSharedPairing) {
    open(mainReply(TRAIN_MAIN_TYPE::GUESS_8, 600, 1));
    ASSERT_TRUE(h.tap(kMain, "Button_guess"));
    ASSERT_TRUE(h.view<TrainGuessLayer>(kGuess));
    ASSERT_TRUE(h.tap(kGuess, "Button_bet1"));
    ASSERT_TRUE(h.tap(kGuess, "Button_sum1"));
    ASSERT_TRUE(h.tap(kGuess, "Button_guess"));
    // The trailing 0 marks a failure although the answer carries full bet data, so none of it may
    // be taken over. The same data is then sent again as a success.
    h.reply("TRAIN_GUESS",
            Value::record(
                {{"info", Value::record({{"betId", 10}, {"betConfigId", 1001}, {"extra", 1}})}}),
            0);
    EXPECT_FALSE(h.shown(kGuess, "Image_yitouzhu")) << "only a success counts";
    h.reply("TRAIN_GUESS",
            Value::record(
                {{"info", Value::record({{"betId", 10}, {"betConfigId", 1001}, {"extra", 1}})}}));
    EXPECT_TRUE(h.shown(kGuess, "Image_bet1"));
    EXPECT_EQ(h.text(kGuess, "Text_sum4"), "3000");
    // Read from the main screen's data, not from the betting view, to show that both hold the same
    // record. The extra field is unknown to the pairing and is left out.
    const Value record = main()->getData().get("TopGameInfo").get(1);
    EXPECT_EQ(record.get("betId"), Value(10));
    EXPECT_TRUE(record.get("extra").isNil());
    h.close(kGuess);
    // This view is built anew with no bet answer of its own, so it can open as placed only through
    // the shared record.
    ASSERT_TRUE(h.tap(kMain, "Button_guess"));
    EXPECT_TRUE(h.view<TrainGuessLayer>(kGuess)->isPlaced());
}

TEST_F(TrainGuessTest, TheComparisonTakesBothContestantsOrRefusesAnEmptySide) {
    ASSERT_TRUE(openGuess(pairing(2)));
    ASSERT_TRUE(h.tap(kGuess, "Button_contrast"));
    auto look = others.last("LOOKTEAM_VIEW");
    ASSERT_TRUE(look);
    // The right contestant goes in as roleId2 and the left as roleId1. Both are given here, so the
    // player's own line-up is not used.
    EXPECT_EQ(look->data.get("roleId2"), Value(21));
    EXPECT_EQ(look->data.get("roleId1"), Value(20));
    h.close("LOOKTEAM_VIEW");
    h.close(kGuess);
    // The first half left one opening recorded, which would spoil the count of 0 expected below.
    others.clear();
    // The side is nil here where the main screen's test used 0. An absent role id is refused with
    // a toast just the same.
    ASSERT_TRUE(openGuess(pairing(2, {{"targetRoleId", Value()}})));
    ASSERT_TRUE(h.tap(kGuess, "Button_contrast"));
    EXPECT_EQ(others.count("LOOKTEAM_VIEW"), 0u);
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(9000018)));
}

}  // namespace
}  // namespace qorble
