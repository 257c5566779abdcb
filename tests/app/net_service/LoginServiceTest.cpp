/*
 * Checks the two halves of LoginService, with a view harness standing in for the server: request()
 * must send its messages in a fixed order, and each list reply must fill its role cache. In the
 * second test a probe object hears the same NetEvent and looks into the cache at that moment. The
 * probe is what shows the order, because reading the cache after the reply would not tell whether
 * storing or notifying came first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/net/MsgID.h"
#include "app/net_service/LoginService.h"
#include "support/ProbeObject.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

TEST(LoginService, AsksForTheFiveListsInOrder) {
    ViewHarness h{ViewHarness::Fixture{}};
    // Drops whatever building the harness may have sent, so names holds this call's messages
    // alone.
    h.clearRequests();
    LoginService::request();
    std::vector<std::string> names;
    for (const auto& request : h.requests()) {
        names.push_back(request.name);
        EXPECT_EQ(request.fields.asTable()->size(), 0u) << request.name << " has no fields";
    }
    EXPECT_THAT(names, ::testing::ElementsAre("GET_ROLEMONSTERS", "GET_ROLE_EQUIPS",
                                              "GET_FRUITSTUFF", "GET_CHIPS", "GET_ITEMS"));
}

TEST(LoginService, StoresEachListBeforeAnyListenerHearsTheReply) {
    ViewHarness h{ViewHarness::Fixture{}};
    struct Case {
        const char* reply;
        const char* field;
        std::string_view map;
    };
    const std::vector<Case> cases = {
        {"GET_ROLEMONSTERS", "roleMonsterInfo", Cache::kRoleMonster},
        {"GET_ROLE_EQUIPS", "roleEquipInfo", Cache::kRoleEquip},
        {"GET_FRUITSTUFF", "FruitMaterialList", Cache::kRoleFruitMaterial},
        {"GET_CHIPS", "roleChipInfo", Cache::kRoleChip},
        {"GET_ITEMS", "roleOutfits", Cache::kRoleOutfit},
    };
    // A listener of the server's messages looks into the caches when it hears each reply.
    bool storedFirst = false;
    std::string_view map;
    auto listener = testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "l");
    listener->onCall("onA", [&](testsupport::ProbeObject&, const platform::Args&) {
        storedFirst = !Cache::getRoleMap(map).get("7").isNil();
    });
    listener->listenGlobalEvent("NetEvent", "onA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Set before the first reply, because the listener holds map by reference and reads it
        // when it hears one.
        map = c.map;
        const Value records = Value::list({Value::record({{"id", 7}})});
        h.reply(c.reply, Value::record({{"roleChipInfo", records}}), -1);  // an error: nothing
        h.reply(c.reply, Value::record({{c.field, records}}), 0);          // not a success
        h.reply("GET_ROLE_INFO", Value::record({{c.field, records}}));     // another reply
        EXPECT_TRUE(Cache::getRoleMap(map).get("7").isNil());
        h.reply(c.reply, Value::record({{"other", 1}}));  // no list: the cache stays
        EXPECT_TRUE(Cache::getRoleMap(map).get("7").isNil());
        // The replies before this one left the cache without id 7, so it can come from here alone.
        h.reply(c.reply, Value::record({{c.field, records}}));
        EXPECT_FALSE(Cache::getRoleMap(map).get("7").isNil());
        EXPECT_TRUE(storedFirst);
    }
}

}  // namespace
}  // namespace qorble
