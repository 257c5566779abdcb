/*
 * Adds messages to the chat cache and checks three results of each: which of the lists 1 to 4
 * receive it, which counters rise, and which numbers reach a listener of global_red_chat. The
 * fixture subscribes before a test body runs, so badges holds the announced totals in firing
 * order. One message may enter two lists, and lists 1 and 4 read the same counter, which explains
 * most of the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/ChatCache.h"
#include "support/ProbeObject.h"

namespace {

using platform::Value;
using namespace qorble;

Value message(Value channel, int n = 0) {
    return Value::record({{"chatChannel", channel}, {"content", "m" + std::to_string(n)}});
}

class ChatCacheTest : public ::testing::Test {
  protected:
    ChatCacheTest() {
        listener->listenGlobalEvent("global_red_chat", "onA");
        listener->onCall("onA", [this](testsupport::ProbeObject&, const platform::Args& args) {
            badges.push_back(args.at(0).asNumber());
        });
    }
    // Element i is the count read for list i + 1. Lists 1 and 4 share a counter, so the first and
    // last elements agree.
    std::vector<double> counters() {
        return {ChatCache::getNewMsgCountBy(1), ChatCache::getNewMsgCountBy(2),
                ChatCache::getNewMsgCountBy(3), ChatCache::getNewMsgCountBy(4)};
    }

    // Declared before listener, so it is constructed first and destroyed last, and the
    // subscription falls within its lifetime.
    ScopedRuntime runtime;
    std::shared_ptr<testsupport::ProbeObject> listener =
        testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "chat");
    std::vector<double> badges;
};

TEST_F(ChatCacheTest, EachChannelFillsItsListsAndCounters) {
    struct Case {
        int channel;
        std::vector<std::size_t> lengths;  // lists 1-4
        std::vector<double> counters;      // as lists 1-4 read them
    };
    const std::vector<Case> cases = {
        {1, {1, 0, 0, 1}, {2, 0, 0, 2}},  // world: lists 1 and 4, both on counter 1
        {2, {0, 1, 0, 1}, {1, 1, 0, 1}},  // guild: list 4 counts on counter 1
        {3, {0, 0, 1, 0}, {0, 0, 1, 0}},  // private
        {4, {1, 0, 0, 1}, {2, 0, 0, 2}},  // horn: its own list 4 and the world list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        Runtime::restart();
        ChatCache::addMessage(message(c.channel));
        std::vector<std::size_t> lengths;
        for (int list = 1; list <= 4; ++list)
            lengths.push_back(ChatCache::getMessageList(list).length());
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(counters(), c.counters);
        // The total adds counters 1 to 3; taking list 4 as well would add counter 1 twice. For
        // channel 2 it is 1 + 1 + 0 = 2.
        EXPECT_EQ(ChatCache::getAllNewMsgCount(), c.counters[0] + c.counters[1] + c.counters[2]);
    }
}

TEST_F(ChatCacheTest, ListsKeepTheirLast50SharedRecords) {
    // 51 world messages push m1 out of list 1. List 4 also takes the guild message, 52 in all, so
    // it loses m1 and m2.
    for (int n = 1; n <= 51; ++n) ChatCache::addMessage(message(1, n));
    ChatCache::addMessage(message(2, 52));
    Value world = ChatCache::getMessageList(1);
    Value all = ChatCache::getMessageList(4);
    ASSERT_EQ(world.length(), 50u);
    EXPECT_EQ(world.get(1).get("content").asText(), "m2");
    EXPECT_EQ(world.get(50).get("content").asText(), "m51");
    ASSERT_EQ(all.length(), 50u);
    EXPECT_EQ(all.get(1).get("content").asText(), "m3");
    EXPECT_EQ(all.get(50).get("content").asText(), "m52");
    EXPECT_EQ(all.get(49), world.get(50)) << "one record in two lists is shared";
    // Each world message raises counter 1 by two, 51 * 2 = 102, and the guild message adds one.
    EXPECT_EQ(ChatCache::getNewMsgCountBy(4), 103) << "counters have no bound";
    EXPECT_EQ(ChatCache::getMessageList(3).length(), 0u);
    EXPECT_TRUE(ChatCache::getMessageList(3).isTable());
}

TEST_F(ChatCacheTest, CountersRefreshTheChatBadgeAndBadRecordsAreDropped) {
    ChatCache::addMessage(message(1));
    ChatCache::addMessage(message(3));
    // The world message announces 1 and then 2, as it counts twice; the private one brings the
    // total to 3.
    EXPECT_EQ(badges, (std::vector<double>{1, 2, 3}));
    badges.clear();
    ChatCache::clearNewMsgCountBy(4);
    EXPECT_EQ(counters(), (std::vector<double>{0, 0, 1, 0})) << "list 4 clears counter 1";
    EXPECT_EQ(badges, (std::vector<double>{1}));

    badges.clear();
    // A channel given as text matches no list, so this record is dropped like the two after it.
    ChatCache::addMessage(message("1"));
    ChatCache::addMessage(Value::record({{"content", "no channel"}}));
    ChatCache::addMessage(Value("not a record"));
    EXPECT_TRUE(badges.empty());
    EXPECT_EQ(ChatCache::getMessageList(1).length(), 1u);
}

}  // namespace
