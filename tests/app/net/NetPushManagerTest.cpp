/*
 * Checks what push messages do to the caches, the red-point counts and the views, and which global
 * events they raise. A listener journals the item-change event as onA, the chat event as onB and
 * the red-bag event as onC, the latter two with their argument. The fixture connects and fills the
 * caches before each test, so results are read as differences from item 11 and chip 21.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/cache/CacheExtend.h"
#include "app/cache/ChatCache.h"
#include "app/cache/RedCache.h"
#include "app/const/EventConfig.h"
#include "app/net/NetPushManager.h"
#include "support/ProbeObject.h"
#include "support/SessionFixture.h"

namespace {

using platform::Value;
namespace MsgID = qorble::MsgID;
using Calls = std::vector<std::string>;

class PushTest : public testsupport::SessionTest {
  protected:
    PushTest() {
        connect();
        listener->listenGlobalEvent("global_event_item_change", "onA");
        listener->listenGlobalEvent(qorble::EVENT_DEFINE::ACCEPT_CHAT_MESSAGE, "onB");
        listener->listenGlobalEvent("global_red_bag", "onC");
        qorble::Cache::setItems(Value::list({item(11, 3)}));
        qorble::Cache::setChips(Value::list({Value::record({{"id", 21}, {"baseChipId", 7}})}));
    }
    static Value item(int id, int count) {
        return Value::record({{"id", id}, {"baseOutfitId", 5001}, {"count", count}});
    }
    // The cache is keyed by the id as text, and a nil result means that the item is not stored.
    Value storedItem(int id) { return qorble::Cache::getItems().get(std::to_string(id)); }

    std::shared_ptr<testsupport::Journal> journal = std::make_shared<testsupport::Journal>();
    std::shared_ptr<testsupport::ProbeObject> listener =
        testsupport::ProbeObject::make(journal, "on");
};

TEST_F(PushTest, AnItemChangeAppliesOnlyTypes1AndMinus1WithFlag1) {
    struct Case {
        const char* name;
        int flag;
        Value type;
        bool stored;
        bool removed;
        Calls events;
    };
    // The flag 1 cases all raise the item-change event, even where type 0 or the text "1" changes
    // nothing in the cache. For type 1 the red-bag event comes first, with the count of 1 from
    // item(12, 1).
    const std::vector<Case> cases = {
        {"flag 0 reaches the views only", 0, 1, false, false, {}},
        {"type 0", 1, 0, false, false, {"on.onA()"}},
        {"type as text", 1, "1", false, false, {"on.onA()"}},
        {"type 1", 1, 1, true, false, {"on.onC(1)", "on.onA()"}},
        {"type -1", 1, -1, false, true, {"on.onA()"}},
    };
    auto bag = h.open("BAG_VIEW");
    int bagSaw = 0;
    bag->onNetMessage = [&](testsupport::ProbeView&, const Value&) { ++bagSaw; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from item 11 alone and a bag count of 0, or the stored item 12 would
        // leak into the next. The journal is cleared afterwards, so this set-up leaves no entries
        // in it.
        qorble::Cache::setItems(Value::list({item(11, 3)}));
        qorble::RedCache::getInstance().setBagValueByType(2, 0, true);
        journal->calls.clear();
        bagSaw = 0;
        // A removal lists bare ids, an addition whole item records.
        const bool removal = c.type == Value(-1);
        push(
            MsgID::PUSH_ITEM_CHANGE,
            Value::record({{"type", c.type},
                           {"RoleOutfit", removal ? Value::list({11}) : Value::list({item(12, 1)})},
                           {"ret_code", 0}}),
            c.flag);
        EXPECT_EQ(bagSaw, 1);
        EXPECT_EQ(!storedItem(12).isNil(), c.stored);
        EXPECT_EQ(storedItem(11).isNil(), c.removed);
        EXPECT_EQ(journal->calls, c.events);
    }
}

// Removals accept ids as numbers (21) or as text ("11"). The entry with the unknown map still
// causes a refresh but adds nothing to the count: the second onC repeats the 2 that came from item
// 12.
TEST_F(PushTest, ItemChange2StoresType1EntriesAndRemovesType2Lists) {
    push(MsgID::PUSH_ITEM_CHANGE2,
         Value::record(
             {{"infoList",
               Value::list({
                   Value::record({{"type", 1}, {"itemType", "RoleOutfit"}, {"item", item(12, 2)}}),
                   Value::record(
                       {{"type", 2}, {"itemType", "RoleChip"}, {"idList", Value::list({21})}}),
                   Value::record(
                       {{"type", 2}, {"itemType", "RoleOutfit"}, {"idList", Value::list({"11"})}}),
                   Value::record({{"type", 1}, {"itemType", "NoSuchMap"}, {"item", item(13, 1)}}),
               })}}));
    EXPECT_EQ(storedItem(12).get("isNewAdd").asNumber(), 2);
    EXPECT_TRUE(storedItem(11).isNil()) << "a removal through this push is applied";
    EXPECT_TRUE(qorble::Cache::getChips().get("21").isNil());
    EXPECT_EQ(journal->calls, (Calls{"on.onC(2)", "on.onC(2)", "on.onA()"}))
        << "one bag refresh per stored entry, one item-change event";
}

// Channel 4 has to come last, because the banner is not closed between rounds and would spoil the
// check for a channel after it. The horn message is also kept in list 1, beside the one from
// channel 1.
TEST_F(PushTest, AChatPushStoresTheMessageAndOnlyTheHornOpensTheBanner) {
    for (int channel : {1, 2, 3, 4}) {
        SCOPED_TRACE(channel);
        journal->calls.clear();
        push(MsgID::PUSH_CHATMSG,
             Value::record({{"chatObject",
                             Value::record({{"chatChannel", channel}, {"content", "[3]hello"}})}}));
        EXPECT_EQ(journal->calls, (Calls{"on.onB(" + std::to_string(channel) + ")"}));
        EXPECT_EQ(isOpen("HORN_SHOW_VIEW"), channel == 4);
    }
    EXPECT_EQ(dataOf("HORN_SHOW_VIEW").get("content").asText(), "[3]hello");
    EXPECT_EQ(qorble::ChatCache::getMessageList(1).length(), 2u) << "world and horn";
}

// The push holds hongBaoInfoId beside chatObject, not in it, so finding the id in the stored
// message shows that it was carried over.
TEST_F(PushTest, ARedPacketPopsUpAndGoesIntoTheChatWithItsId) {
    Value data = Value::record({{"hongBaoInfoId", 88},
                                {"senderName", "Ann"},
                                {"chatObject", Value::record({{"chatChannel", 2}})}});
    push(MsgID::PUSH_REDBAG, data);
    ASSERT_TRUE(isOpen("REDBAGTIP_VIEW")) << "the red packet manager pops it up";
    EXPECT_EQ(dataOf("REDBAGTIP_VIEW").get("senderName").asText(), "Ann");
    Value stored = qorble::ChatCache::getMessageList(2).get(1);
    EXPECT_EQ(stored.get("hongBaoInfoId").asNumber(), 88);
    EXPECT_TRUE(journal->calls.empty()) << "no chat event for a red packet";
}

// The push with flag 0 goes first, while the count is still 0; sent after the accepted one, its
// equal value of 5 would hide a wrong update.
TEST_F(PushTest, ARedPointPushWithFlag0IsNotApplied) {
    push(MsgID::PUSH_REDPOINT, Value::record({{"pushType", 3}, {"taskCount", 5}}), 0);
    EXPECT_EQ(qorble::RedCache::getInstance().getTaskValue(), 0);
    push(MsgID::PUSH_REDPOINT, Value::record({{"pushType", 3}, {"taskCount", 5}}));
    EXPECT_EQ(qorble::RedCache::getInstance().getTaskValue(), 5);
}

}  // namespace
