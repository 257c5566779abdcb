/*
 * Steps the game loop by hand and checks on which frame its work runs: interval callbacks, the
 * purge of finished orders, the texture release outside battle, and orders sent to the loop's own
 * id. Probes write their calls to a journal that take() returns and empties, so a take() before a
 * step limits the next check to that step.
 */
#include <gtest/gtest.h>

#include "app/manager/LoopManager.h"
#include "app/order/Order.h"
#include "app/order/OrderManager.h"
#include "support/OrderReceiver.h"

namespace qorble {
namespace {

using platform::Args;
using testsupport::ProbeObject;

class LoopManagerTest : public testsupport::OrderTest {
  protected:
    void SetUp() override {
        OrderTest::SetUp();
        loop = &LoopManager::getInstance();
    }
    // The frames (counted from now) in which `method` of the probe was called, up to `frames`.
    std::vector<int> callFrames(const std::shared_ptr<ProbeObject>& p, const std::string& method,
                                int frames) {
        std::vector<int> at;
        int now = 0;
        // The hook holds at and now by reference, so a call made inside frame() records the
        // current count. It is taken off again before these locals go out of scope.
        p->onCall(method, [&](ProbeObject&, const Args&) { at.push_back(now); });
        for (now = 1; now <= frames; ++now) frame();
        p->onCall(method, nullptr);
        return at;
    }

    LoopManager* loop = nullptr;
    std::shared_ptr<ProbeObject> p = probe("p");
};

TEST_F(LoopManagerTest, IntervalEntriesFireOnTheNthFrameAndEveryNAfter) {
    EXPECT_TRUE(loop->addCallbackByInterval(3, p->getObjectID(), "onA"));
    // Object id and method name together are the key. The refused call leaves interval 3 in place,
    // hence frames 3, 6 and 9.
    EXPECT_FALSE(loop->addCallbackByInterval(5, p->getObjectID(), "onA")) << "same pair";
    EXPECT_TRUE(loop->addCallbackByInterval(1, p->getObjectID(), "onB"));
    EXPECT_EQ(callFrames(p, "onA", 9), (std::vector<int>{3, 6, 9})) << "the first interval stays";
    loop->removeIntervalCallback(p->getObjectID(), "onB");
    take();
    // onA is next due on frame 12, so frames 10 and 11 stay silent once onB is gone.
    frame(2);
    EXPECT_EQ(take(), Calls{});
}

TEST_F(LoopManagerTest, AnEntryWhoseTargetIsGoneKeepsCounting) {
    auto gone = probe("gone");
    loop->addCallbackByInterval(2, gone->getObjectID(), "onA");
    gone.reset();
    frame(4);
    EXPECT_EQ(loop->intervalCallbackCount(), 3u);
}

TEST_F(LoopManagerTest, EntriesChangedDuringTheWalk) {
    auto q = probe("q");
    loop->addCallbackByInterval(1, p->getObjectID(), "onA");
    loop->addCallbackByInterval(1, q->getObjectID(), "onA");
    p->onCall("onA", [&](ProbeObject&, const Args&) {
        loop->removeIntervalCallback(q->getObjectID(), "onA");    // not called after this
        loop->addCallbackByInterval(1, p->getObjectID(), "onC");  // counts from the next frame
    });
    frame();
    EXPECT_EQ(take(), Calls{"p.onA()"});
    // The hook runs again here, but its second add of onC is the same pair and is refused, so onC
    // is called once.
    frame();
    EXPECT_EQ(take(), (Calls{"p.onA()", "p.onC()"}));
}

TEST_F(LoopManagerTest, ThePurgeRunsEvery300Frames) {
    auto a = receiver("a");
    auto finished = Order::create(a->getObjectID(), 0, "Hold");
    auto retained = Order::create(a->getObjectID(), 0, "Hold");
    retained->luaRetain();
    finished->finish();
    retained->finish();
    auto& registry = OrderManager::getInstance();
    frame(LoopManager::kPurgeInterval - 1);
    EXPECT_TRUE(registry.hasOrder(finished->getObjectID()));
    frame();
    EXPECT_FALSE(registry.hasOrder(finished->getObjectID()));
    frame(3 * LoopManager::kPurgeInterval);
    EXPECT_TRUE(registry.hasOrder(retained->getObjectID()));
}

TEST_F(LoopManagerTest, TexturesAreReleasedEvery18000FramesOutsideBattle) {
    std::vector<std::uint64_t> releases;
    bool war = true;
    loop->setWarCheck([&] { return war; });
    loop->setTextureRelease([&] { releases.push_back(director->getFrameCount()); });
    const std::uint64_t start = director->getFrameCount();
    frame(LoopManager::kTextureReleaseInterval);
    EXPECT_TRUE(releases.empty()) << "skipped while a battle runs";
    war = false;
    // The release due at start + 18000 was skipped and is not made up when the battle ends. This
    // step reaches start + 35999, one frame short of the next.
    frame(LoopManager::kTextureReleaseInterval - 1);
    EXPECT_TRUE(releases.empty()) << "the next one comes a whole interval later";
    frame();
    EXPECT_EQ(releases,
              std::vector<std::uint64_t>{start + 2 * LoopManager::kTextureReleaseInterval});
}

TEST_F(LoopManagerTest, TheLoopHandlesOrdersAddressedToIt) {
    auto sent = Order::create(loop->getObjectID(), 0, "Nothing");
    sent->execute();
    frame();
    EXPECT_TRUE(sent->isFinished()) << "no handler: finished on its frame";
}

}  // namespace
}  // namespace qorble
