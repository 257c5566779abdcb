/*
 * Ties an object's id to its lifetime: the constructor draws an id and enters the object in the
 * current registry, and the destructor leaves that same registry if it still exists. Objects of
 * other classes get their ids through the registry's extension calls instead.
 */
#include "app/common/ClientObjectID.h"

#include "app/Config.h"
#include "app/utils/Misc.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(ClientObjectID, (platform::Object)) {
    t.add("getObjectID", &ClientObjectID::getObjectID);
    t.add("isRelease", &ClientObjectID::isRelease);
    t.add("myRelease", &ClientObjectID::myRelease);
    t.add("__getPrintTitle", &ClientObjectID::getPrintTitle);
    t.add("luaRetain", &ClientObjectID::luaRetain);
    t.add("luaRelease", &ClientObjectID::luaRelease);
    t.add("getLuaRefCount", &ClientObjectID::getLuaRefCount);
}

ClientObjectID::ClientObjectID() {
    auto registry = ObjectIdRegistry::current();
    m_ObjectID = registry->nextId();
    registry->enter(m_ObjectID, this);
    // Stack traces are taken only when `fmtPrint` is on, since every client object passes through
    // here.
    if (config().fmtPrint) registry->recordTrace(m_ObjectID, Misc::callStackTrace(1));
    registry_ = registry;
}

ClientObjectID::~ClientObjectID() {
    if (auto registry = registry_.lock()) registry->leave(m_ObjectID, this);
}

void ClientObjectID::setObjectID(ObjectId oid) {
    Misc::print(PRINT_DATA, "setObjectID oid=", oid);
    auto registry = registry_.lock();
    // The entry must be left while m_ObjectID still holds the old id; the new id is entered only
    // after the assignment.
    if (registry) registry->leave(m_ObjectID, this);
    m_ObjectID = oid;
    if (registry) registry->enter(m_ObjectID, this);
}

void ClientObjectID::myRelease() {
    if (isRelease()) return;
    m_IsRelease = true;
}

std::string ClientObjectID::getPrintTitle() const {
    return className() + " ID=" + std::to_string(m_ObjectID) + " ";
}

ObjectId ClientObjectID::extends(const platform::ObjectPtr& target) {
    // Null gives 0, the id that listenEvent refuses as a target.
    if (!target) return 0;
    if (auto* own = dynamic_cast<ClientObjectID*>(target.get())) return own->getObjectID();
    return ObjectIdRegistry::current()->extend(target);
}

namespace functions {

std::optional<ObjectId> objectIdOf(const platform::Object& object) {
    if (auto* own = dynamic_cast<const ClientObjectID*>(&object)) return own->getObjectID();
    // Unlike `extends`, this can answer that the object has no id.
    return ObjectIdRegistry::current()->extendedId(object);
}

}  // namespace functions
}  // namespace qorble
