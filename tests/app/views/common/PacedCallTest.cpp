#include <gtest/gtest.h>

#include <vector>

#include "app/views/common/PacedCall.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using testsupport::ViewHarness;

// The first call goes at once; calls inside the interval fold into one that goes when it ends,
// which starts the next interval; nothing goes once the owner is gone.
TEST(PacedCall, OneCallPerIntervalAndTheLastWaitingOneGoesAtItsEnd) {
    ViewHarness h;
    auto view = h.open("BAG_VIEW");
    ASSERT_TRUE(view);
    std::vector<int> sent;
    auto paced = std::make_unique<PacedCall>(*view, 5, "ask");
    (*paced)([&] { sent.push_back(1); });
    (*paced)([&] { sent.push_back(2); });
    (*paced)([&] { sent.push_back(3); });
    EXPECT_EQ(sent, std::vector<int>{1});
    EXPECT_TRUE(paced->waiting());
    h.stepSeconds(4.9);
    EXPECT_EQ(sent, std::vector<int>{1});
    h.stepSeconds(0.2);
    EXPECT_EQ(sent, (std::vector<int>{1, 3}));
    (*paced)([&] { sent.push_back(4); });
    h.stepSeconds(4.7);
    EXPECT_EQ(sent, (std::vector<int>{1, 3})) << "the waiting call started a new interval";
    h.stepSeconds(0.5);
    EXPECT_EQ(sent, (std::vector<int>{1, 3, 4}));
    h.stepSeconds(5.1);
    (*paced)([&] { sent.push_back(5); });
    EXPECT_EQ(sent, (std::vector<int>{1, 3, 4, 5})) << "a quiet interval lets the next call through";
    (*paced)([&] { sent.push_back(6); });
    h.close("BAG_VIEW");
    h.stepSeconds(6);
    EXPECT_EQ(sent, (std::vector<int>{1, 3, 4, 5}));
}

// A cancelled waiting call never goes, and the interval it waited for still holds the next one.
TEST(PacedCall, ACancelledCallStaysUnsentAndTheIntervalRunsOn) {
    ViewHarness h;
    auto view = h.open("BAG_VIEW");
    ASSERT_TRUE(view);
    std::vector<int> sent;
    PacedCall paced(*view, 5, "ask");
    paced([&] { sent.push_back(1); });
    paced([&] { sent.push_back(2); });
    paced.cancel();
    EXPECT_FALSE(paced.waiting());
    h.stepSeconds(2);
    paced([&] { sent.push_back(3); });
    h.stepSeconds(2.9);
    EXPECT_EQ(sent, std::vector<int>{1}) << "still inside the first interval";
    h.stepSeconds(0.2);
    EXPECT_EQ(sent, (std::vector<int>{1, 3}));
    h.close("BAG_VIEW");
}

}  // namespace
}  // namespace qorble
