/*
 * Runs the client's logic twice against one fake host and checks that each start connects itself
 * to it anew. Host events travel from the fake through the session to global listeners, and
 * requests travel back to the fake, where the test reads them. Pushes and replies are handed over
 * by deliver(), so each check comes after it.
 */
#include <gtest/gtest.h>

#include "app/GameInit.h"
#include "app/HostServices.h"
#include "app/Runtime.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/BaseDataService.h"
#include "support/FakeHost.h"
#include "support/ProbeObject.h"

namespace qorble {
namespace {

using platform::Value;

// Each start of the client's logic takes the host's messages for itself.
TEST(HostServices, EveryStartRegistersTheEntryPointsAndFillsTheSeams) {
    platform::testing::FakeHost fake;
    auto journal = std::make_shared<testsupport::Journal>();
    for (const char* start : {"first", "second"}) {
        SCOPED_TRACE(start);
        // The restart clears the previous start, and load() then registers the entry points; the
        // listener comes after both so that it belongs to the new start.
        Runtime::restart();
        GameInit::load();
        auto listener = testsupport::ProbeObject::make(journal, start);
        listener->listenGlobalEvent("NetEvent", "onA");
        fake.host().gameNetEvent().Connect("10.1.2.3", 7001);
        fake.acceptConnect();
        fake.deliver();
        EXPECT_TRUE(fake.lastRequest(MsgID::LOGIN)) << "code 0 reached this start's OnUIMsg";
        // Forgets what the connection itself caused, so the next comparison sees the push alone.
        journal->calls.clear();

        fake.push(MsgID::PUSH_ROLEINFO_CHANGE, Value::record({{"level", 3}}));
        fake.deliver();
        // Exactly one call, carrying this start's name, shows that the push arrives once on the
        // second start too.
        EXPECT_EQ(
            journal->calls,
            (std::vector<std::string>{std::string(start) + ".onA(" +
                                      std::to_string(MsgID::PUSH_ROLEINFO_CHANGE) + ",1,{1})"}));

        // The table synchronisation sends through the session and hears its replies.
        BaseDataService::GetTableList();
        EXPECT_TRUE(fake.lastRequest(MsgID::GET_BASEDATA_MD5));
        // The reply lists a checksum for HeroConfig, which makes the client ask for that table.
        fake.reply(MsgID::GET_BASEDATA_MD5, 1, Value::record({{"HeroConfig", "d41d8cd9"}}));
        fake.deliver();
        EXPECT_EQ(BaseDataService::tableListMd5().get("HeroConfig"), Value("d41d8cd9"));
        auto tables = fake.lastRequest(MsgID::GET_BASE_TABLE);
        ASSERT_TRUE(tables) << "the changed table is asked for";
        EXPECT_EQ(tables->params.get("HeroConfig"), Value(1));

        Player::setLevel(27);
        Player::setFatigue(55);
        // Both values are set on Player but read through other modules, which shows that load()
        // has wired the links between them.
        EXPECT_EQ(ViewManager::getInstance().services().playerLevel(), 27);
        EXPECT_EQ(Cache::getRoleItemCount(1, 4), 55);
    }
    Runtime::shutdown();
    fake.push(MsgID::PUSH_ROLEINFO_CHANGE, Value::table());
    EXPECT_NO_THROW(fake.deliver()) << "a message after the client's logic ended is dropped";
}

}  // namespace
}  // namespace qorble
