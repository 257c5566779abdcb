#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/common/ClientObjectID.h"
#include "support/ProbeObject.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ProbeObject;

class ClientObjectIDTest : public testsupport::ProbeTest {};

TEST_F(ClientObjectIDTest, FirstIdIsTwoAndIdsAreNeverReused) {
    auto first = std::make_shared<ClientObjectID>();
    auto second = std::make_shared<ClientObjectID>();
    EXPECT_EQ(first->getObjectID(), 2);
    EXPECT_EQ(second->getObjectID(), 3);
    first.reset();
    EXPECT_EQ(functions::getObjectByID(2), nullptr);
    EXPECT_EQ(std::make_shared<ClientObjectID>()->getObjectID(), 4) << "2 is gone but not reused";
    EXPECT_EQ(functions::getObjectID(), 5) << "the library's counter is the same counter";
    EXPECT_EQ(functions::getObjectByID(5), nullptr) << "an id handed out bare resolves to nothing";
    EXPECT_EQ(functions::getObjectByID(99), nullptr);

    Runtime::restart();
    EXPECT_EQ(std::make_shared<ClientObjectID>()->getObjectID(), 2) << "a fresh start counts anew";
}

TEST_F(ClientObjectIDTest, ReleasedObjectResolvesUntilItsLastOwnerDropsIt) {
    auto object = probe("p");
    auto otherOwner = object;
    ObjectId id = object->getObjectID();
    object->myRelease();
    object->myRelease();
    EXPECT_TRUE(otherOwner->isRelease());
    EXPECT_EQ(otherOwner->releases, 1) << "a second release returns at the top of the chain";
    EXPECT_EQ(functions::getObjectByID(id), otherOwner);
    object.reset();
    EXPECT_EQ(functions::getObjectByID(id), otherOwner);
    otherOwner.reset();
    EXPECT_EQ(functions::getObjectByID(id), nullptr);
    EXPECT_EQ(functions::getObjectByID(Value(static_cast<double>(id))), nullptr);
}

TEST_F(ClientObjectIDTest, ObjectsResolveByIdCarriedInValues) {
    auto object = std::make_shared<ClientObjectID>();
    struct Case {
        Value id;
        bool resolves;
    } cases[] = {{Value(2), true},    {Value("2"), true},    {Value(2.5), false}, {Value(), false},
                 {Value("x"), false}, {Value(1e300), false}, {Value(-2), false}};
    for (const auto& c : cases)
        EXPECT_EQ(functions::getObjectByID(c.id) != nullptr, c.resolves) << c.id.toText();
}

TEST_F(ClientObjectIDTest, UnownedObjectsHaveAnIdButDoNotResolve) {
    ObjectId id;
    {
        ClientObjectID onStack;
        id = onStack.getObjectID();
        EXPECT_EQ(functions::getObjectByID(id), nullptr);
    }
    EXPECT_EQ(functions::getObjectByID(id), nullptr);
}

TEST_F(ClientObjectIDTest, AnObjectOutlivingItsStartNeverTouchesTheNextStart) {
    auto old = std::make_shared<ClientObjectID>();
    Runtime::restart();
    auto fresh = std::make_shared<ClientObjectID>();
    ASSERT_EQ(fresh->getObjectID(), old->getObjectID());
    old.reset();
    EXPECT_EQ(functions::getObjectByID(fresh->getObjectID()), fresh);
}

TEST_F(ClientObjectIDTest, SetObjectIdMovesTheRegistryEntry) {
    auto object = std::make_shared<ClientObjectID>();
    object->setObjectID(77);
    EXPECT_EQ(functions::getObjectByID(2), nullptr);
    EXPECT_EQ(functions::getObjectByID(77), object);
    EXPECT_EQ(object->getPrintTitle(), "ClientObjectID ID=77 ");
}

TEST_F(ClientObjectIDTest, ExtendsGivesAnyObjectAnIdOnce) {
    auto node = std::make_shared<platform::Object>();
    auto client = probe("p");
    ObjectId nodeId = ClientObjectID::extends(node);
    EXPECT_EQ(ClientObjectID::extends(node), nodeId) << "an extended object keeps its id";
    EXPECT_EQ(ClientObjectID::extends(client), client->getObjectID());
    EXPECT_EQ(ClientObjectID::extends(nullptr), 0);
    EXPECT_EQ(functions::getObjectByID(nodeId), node);

    std::vector<platform::ObjectPtr> all = {client, std::make_shared<platform::Object>(), node};
    EXPECT_EQ(functions::getObjectsID(all), (std::vector<ObjectId>{client->getObjectID(), nodeId}));
    Value list = Value::list({Value(node), Value(5), Value(client)});
    EXPECT_EQ(functions::getObjectsID(list),
              (std::vector<ObjectId>{nodeId, client->getObjectID()}));
    EXPECT_TRUE(functions::getObjectsID(Value()).empty());

    all.clear();
    list = Value();
    node.reset();
    EXPECT_EQ(functions::getObjectByID(nodeId), nullptr);
    auto resolved =
        functions::getObjects(Value::list({Value(nodeId), Value(client->getObjectID())}));
    EXPECT_EQ(resolved, std::vector<platform::ObjectPtr>{client}) << "gone ones are skipped";
}

TEST_F(ClientObjectIDTest, ManyExtendedNodesComeAndGoWithoutKeepingEntries) {
    auto keep = std::make_shared<platform::Object>();
    ObjectId keepId = ClientObjectID::extends(keep);
    for (int i = 0; i < 1000; ++i) ClientObjectID::extends(std::make_shared<platform::Object>());
    EXPECT_EQ(ClientObjectID::extends(keep), keepId);
    EXPECT_EQ(functions::getObjectByID(keepId), keep);
}

TEST_F(ClientObjectIDTest, DeleteAttributeReleasesASetMemberOnly) {
    std::shared_ptr<ProbeObject> member;
    auto owner = std::make_shared<ClientObjectID>();
    owner->deleteAttribute(member);
    EXPECT_EQ(member, nullptr);
    member = probe("m");
    auto watch = member;
    owner->deleteAttribute(member);
    EXPECT_EQ(member, nullptr);
    EXPECT_TRUE(watch->isRelease());
}

TEST_F(ClientObjectIDTest, RetainCountAndMethodsByName) {
    auto object = probe("p");
    EXPECT_EQ(object->getLuaRefCount(), 1);
    object->callMethod("luaRetain");
    object->luaRetain();
    object->luaRelease();
    EXPECT_EQ(object->callMethod("getLuaRefCount"), Value(2));
    EXPECT_EQ(object->callMethod("__getPrintTitle"), Value("ProbeObject ID=2 "));
    object->callMethod("myRelease");
    EXPECT_EQ(object->callMethod("isRelease"), Value(true));
}

TEST_F(ClientObjectIDTest, CreationTracesAreRecordedOnlyWhileFmtPrintIsSet) {
    auto quiet = probe("q");
    config().fmtPrint = true;
    auto traced = probe("t");
    EXPECT_EQ(functions::creationTrace(quiet->getObjectID()), "");
    std::string trace = functions::creationTrace(traced->getObjectID());
    EXPECT_EQ(trace.rfind("ProbeObject\n", 0), 0u) << trace;
}

}  // namespace
}  // namespace qorble
