#pragma once

// Object ids and the object registry of the function library.
//
// Every long-lived client object takes a positive id from one counter per start of the
// client's logic (the first id handed out is 2; ids are never reused) and is entered in a
// registry of weak references: objects hold each other's ids, never references, and resolve
// them at the moment they act. A released object stays resolvable until its last owner lets it
// go; code that must not act on it tests isRelease().

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/utils/IdTable.h"
#include "platform/Object.h"

namespace qorble {

using ObjectId = std::int64_t;

// The registry of one runtime. Client objects register themselves at construction and leave at
// destruction; other objects (layout nodes given an id) are held weakly and lapse when gone.
class ObjectIdRegistry {
  public:
    // The registry of the live runtime.
    static std::shared_ptr<ObjectIdRegistry> current();

    ObjectId nextId() { return ++counter_; }
    ObjectId lastId() const { return counter_; }

    // An object that leaves by itself (its destructor calls leave).
    void enter(ObjectId id, platform::Object* owner);
    void leave(ObjectId id, const platform::Object* owner);
    // Gives any shared object an id of its own, once; the id it already has otherwise.
    ObjectId extend(const platform::ObjectPtr& object);
    std::optional<ObjectId> extendedId(const platform::Object& object) const;

    // Null for an id whose object is gone or that was never handed out.
    platform::ObjectPtr find(ObjectId id);
    // The same without taking a reference, for a look that runs nothing meanwhile: valid only
    // until something runs that may release the object.
    platform::Object* peek(ObjectId id);

    void recordTrace(ObjectId id, std::string trace) { traces_[id] = std::move(trace); }
    std::string trace(ObjectId id) const;

  private:
    struct Entry {
        platform::Object* owner = nullptr;  // a client object, removed before it dies
        // An extended object's; a client object's once it was found owned (so that later
        // lookups need not copy its weak self).
        std::weak_ptr<platform::Object> weak;
    };
    // The entry's object, owned and alive; null while under construction or being destroyed.
    static const std::weak_ptr<platform::Object>& owned(Entry& entry);
    void purgeExtended();

    ObjectId counter_ = 1;  // incremented before each hand-out
    IdTable<Entry> objects_;
    std::map<std::weak_ptr<platform::Object>, ObjectId, std::owner_less<>> extended_;
    std::size_t purgeAt_ = 64;
    std::unordered_map<ObjectId, std::string> traces_;  // creation traces while FMT_PRINT is set
};

namespace functions {

// Increments the counter and returns it.
ObjectId getObjectID();
// The object of an id; null when it is gone or was never handed out.
platform::ObjectPtr getObjectByID(ObjectId oid);
// The same for an id carried in a Value (a number, or a text that reads as one).
platform::ObjectPtr getObjectByID(const platform::Value& oid);
// getObjectByID without a reference (ObjectIdRegistry::peek).
platform::Object* peekObjectByID(const platform::Value& oid);
template <class T>
std::shared_ptr<T> getObjectByIDAs(ObjectId oid) {
    return platform::objectCast<T>(getObjectByID(oid));
}

// Calls the named method of the object of an id; false when the object is gone or its class
// has no such method.
bool callObjectMethod(ObjectId oid, std::string_view funcName, const platform::Args& args);

// The id of an object that has the id interface (a client object, or one given an id).
std::optional<ObjectId> objectIdOf(const platform::Object& object);
// The ids of the members that have the id interface, in order; non-objects are skipped.
std::vector<ObjectId> getObjectsID(const std::vector<platform::ObjectPtr>& targets);
std::vector<ObjectId> getObjectsID(const platform::Value& targets);
// The objects that still resolve, in order; gone ones are skipped.
std::vector<platform::ObjectPtr> getObjects(const std::vector<ObjectId>& objectIDs);
std::vector<platform::ObjectPtr> getObjects(const platform::Value& objectIDs);

// The class name and creation trace recorded for an id while FMT_PRINT was set; empty when
// none was recorded.
std::string creationTrace(ObjectId oid);

}  // namespace functions
}  // namespace qorble
