#pragma once

// The root of every long-lived client object: an object id from the runtime's counter, an
// entry in the runtime's weak registry, a retain count and the released flag.
//
// Own client objects with std::shared_ptr (std::make_shared): the registry resolves an id
// through the owning pointer, so an object that no shared_ptr owns, or one still under
// construction, has an id but does not resolve.
//
// Release chain: every class's myRelease returns at once when the object is already released,
// releases what the class owns, then calls its base's myRelease; ClientObjectID sets the flag
// last. The registry entry stays until the object is destroyed.

#include <memory>
#include <string>

#include "app/utils/FunctionsObjects.h"
#include "platform/Object.h"

namespace qorble {

class ClientObjectID : public virtual platform::Object {
    PLATFORM_METHODS(ClientObjectID)
  public:
    ClientObjectID();
    ~ClientObjectID() override;

    ObjectId getObjectID() const { return m_ObjectID; }
    // Moves the object to another id (the old id stops resolving).
    void setObjectID(ObjectId oid);

    // The retain count: 1 at construction; frees nothing by itself. The order registry's
    // purge spares orders whose count is above 1.
    void luaRetain() { ++m_RefCount; }
    void luaRelease() { --m_RefCount; }
    int getLuaRefCount() const { return m_RefCount; }

    bool isRelease() const { return m_IsRelease; }
    virtual void myRelease();

    // Class name, " ID=", the id and one blank: the prefix of an object's debug lines.
    virtual std::string getPrintTitle() const;

    // Releases a member that holds an object (when it is set) and clears it.
    template <class T>
    void deleteAttribute(std::shared_ptr<T>& member) {
        if (!member) return;
        if (auto* object = dynamic_cast<ClientObjectID*>(member.get())) object->myRelease();
        member.reset();
    }

    // Gives any shared object (in practice a layout node) the id interface: a client object
    // keeps its id; another object gets a new id once and resolves by it while it lives.
    static ObjectId extends(const platform::ObjectPtr& target);

  private:
    bool m_IsRelease = false;
    int m_RefCount = 1;
    ObjectId m_ObjectID = 0;
    // The registry this object entered, so that a late destruction never touches the
    // registry of a later start.
    std::weak_ptr<ObjectIdRegistry> registry_;
};

}  // namespace qorble
