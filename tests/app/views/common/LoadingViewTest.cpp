/*
 * Sends a request and a reply through the view harness and steps the director's clock to check
 * when the loading overlay blocks touches, shows itself, offers a reconnect and goes away. begin()
 * notes the clock and sends the first request, and stepTo() then counts from that moment, however
 * many requests follow. Tests that expect the reconnect dialog call reachHome() before begin(),
 * since without that flag ten seconds of silence bring no dialog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/GData.h"
#include "app/net_service/RoleService.h"
#include "app/views/common/LoadingView.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using testsupport::ViewHarness;

// The overlay as the network session drives it: a request opens it, any message closes it.
class LoadingViewTest : public ::testing::Test {
  protected:
    void request() { ASSERT_TRUE(RoleService::GetSystemTime()); }
    void answer() { h.reply("GET_SYSTEM_TIME"); }
    // Steps to the given time since the first request, in whole frames.
    void stepTo(double seconds) {
        while (h.director->getTotalTime() - start_ < seconds - 1e-9) h.director->drawFrame();
    }
    std::shared_ptr<LoadingView> overlay() { return h.view<LoadingView>("LOADING_VIEW"); }
    // The overlay exists from the moment of the request with its layer at opacity 0, so finding
    // the view is not enough; its own flag, the picture and the layer's opacity must agree as
    // well.
    bool showing() {
        auto view = overlay();
        return view && view->isShowing() && h.shown("LOADING_VIEW", "Image_loading") &&
               view->getSwallowLayer()->getOpacity() > 0;
    }
    bool reconnectOffered() { return h.view<BaseUI>("RECONNECTTIPVIEW") != nullptr; }
    // As the view manager marks it when the home screen opens.
    void reachHome() { g_LoginServer().set("mainViewOpened", true); }

    ViewHarness h{ViewHarness::Fixture{}};
    // Director time at begin(). A later request() leaves it alone, so times given to stepTo()
    // still count from the first one.
    double start_ = 0;
    void begin() {
        start_ = h.director->getTotalTime();
        request();
    }
};

TEST_F(LoadingViewTest, ItBlocksAtOnceAndShowsOnlyAfterAShortWait) {
    auto below = h.countTouchesBelowViews();
    begin();
    ASSERT_TRUE(overlay());
    EXPECT_FALSE(showing());
    EXPECT_EQ(overlay()->getSwallowLayer()->getOpacity(), 0) << "transparent";
    stepTo(0.12);
    EXPECT_FALSE(showing());
    h.tapAt({320, 480});
    EXPECT_EQ(*below, 0) << "but it swallows every touch";
    stepTo(0.2);
    EXPECT_TRUE(showing());
    stepTo(1);
    answer();
    EXPECT_FALSE(overlay()) << "the message closes it";
    h.tapAt({320, 480});
    EXPECT_EQ(*below, 1);
}

TEST_F(LoadingViewTest, AQuickAnswerNeverShowsIt) {
    begin();
    stepTo(0.1);
    EXPECT_FALSE(showing());
    answer();
    EXPECT_FALSE(overlay());
    stepTo(1);
    EXPECT_FALSE(overlay());
}

TEST_F(LoadingViewTest, BeforeTheHomeScreenItWaitsForAsLongAsItTakes) {
    begin();
    stepTo(10);
    EXPECT_TRUE(showing());
    EXPECT_FALSE(reconnectOffered());
    answer();
    EXPECT_FALSE(overlay());
}

TEST_F(LoadingViewTest, AfterTheHomeScreenFiveSecondsOfSilenceOfferTheReconnect) {
    reachHome();
    begin();
    stepTo(4.9);
    EXPECT_FALSE(reconnectOffered());
    // Slightly past five seconds, because time moves in whole frames.
    stepTo(5.05);
    ASSERT_TRUE(reconnectOffered());
    EXPECT_THAT(h.onTop(), ElementsAre("RECONNECTTIPVIEW", "LOADING_VIEW"))
        << "the dialog above the overlay, which stays";
    stepTo(20);
    EXPECT_THAT(h.onTop(), ElementsAre("RECONNECTTIPVIEW", "LOADING_VIEW"));
    answer();
    EXPECT_FALSE(overlay()) << "the next message closes it";
}

TEST_F(LoadingViewTest, ASecondRequestRestartsNothing) {
    reachHome();
    begin();
    auto first = overlay();
    stepTo(3);
    request();
    EXPECT_EQ(overlay(), first);
    EXPECT_TRUE(showing());
    stepTo(5.05);
    EXPECT_TRUE(reconnectOffered()) << "five seconds after the first request, not the second";
}

TEST_F(LoadingViewTest, ClosingDropsItsTimersAndTheNextRequestStartsAfresh) {
    reachHome();
    begin();
    stepTo(1);
    answer();
    stepTo(3);
    request();
    auto second = overlay();
    ASSERT_TRUE(second);
    EXPECT_FALSE(showing()) << "a fresh overlay waits again";
    // The first overlay's five seconds would have ended at 5 and the second's, opened at 3, end at
    // 8. At 5.5 a dialog could come only from a timer left over from the first.
    stepTo(5.5);
    EXPECT_FALSE(reconnectOffered()) << "the first overlay's timer went with it";
    stepTo(8.05);
    EXPECT_TRUE(reconnectOffered());
}

}  // namespace
}  // namespace qorble
