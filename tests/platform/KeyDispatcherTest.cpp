/*
 * Checks the order in which the back key reaches listeners and which of them are passed over. Each
 * listener is tied to a node and returns whether it handled the key: true ends the delivery, false
 * hands it to the next older one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyDispatcher.h"
#include "support/FreshDirector.h"

namespace platform {
namespace {

class BackKey : public testsupport::FreshDirector {
  protected:
    // The dispatcher is shared beyond one test and the callbacks capture this fixture, so they
    // must go before it does.
    void TearDown() override {
        keys.removeAllListeners();
        FreshDirector::TearDown();
    }
    KeyDispatcher::Handle listen(const Node& node, const std::string& name, bool handles) {
        return keys.addBackKeyListener(node, [this, name, handles] {
            heard.push_back(name);
            return handles;
        });
    }
    KeyDispatcher& keys = KeyDispatcher::shared();
    std::vector<std::string> heard;
};

TEST_F(BackKey, TheLatestRunningListenerHearsFirstAndCanKeepIt) {
    auto first = addNode("first"), second = addNode("second"), third = addNode("third");
    listen(*first, "first", true);
    listen(*second, "second", false);
    listen(*third, "third", true);
    third->removeFromParent();  // not running: skipped

    EXPECT_TRUE(keys.dispatchBackKey());
    // "second" declines, so "first" hears the key and keeps it.
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"}));
}

TEST_F(BackKey, ListenersOfGoneNodesAreDroppedAndRemovalsDuringDeliveryHold) {
    auto kept = addNode("kept");
    {
        auto gone = Node::create();
        listen(*gone, "gone", true);
    }
    const auto quiet = listen(*kept, "quiet", true);
    // Added last, so it hears first and removes "quiet" before its turn; nobody handles the key.
    keys.addBackKeyListener(*kept, [&] {
        heard.push_back("remover");
        keys.removeListener(quiet);
        return false;
    });
    EXPECT_FALSE(keys.dispatchBackKey());
    EXPECT_EQ(heard, (std::vector<std::string>{"remover"}));
    // Only the remover is left.
    EXPECT_EQ(keys.listenerCount(), 1u);
}

}  // namespace
}  // namespace platform
