/*
 * Resolves ids to objects through one table with two kinds of entry. A client object is entered by
 * raw pointer, and its weak pointer is filled in by the first lookup that finds it owned; other
 * objects get a weak pointer at once, plus a reverse entry in extended_ that leads from the object
 * back to its id. The free functions turn ids carried as values into whole numbers and look them
 * up in the live registry.
 */
#include "app/utils/FunctionsObjects.h"

#include <cmath>

#include "app/Runtime.h"

namespace qorble {

using platform::ObjectPtr;
using platform::Value;

namespace {
struct RegistrySlot {
    std::shared_ptr<ObjectIdRegistry> registry = std::make_shared<ObjectIdRegistry>();
};

// The live registry without a copy of its owner, for lookups.
const std::shared_ptr<ObjectIdRegistry>& live() {
    return Runtime::current().slot<RegistrySlot>().registry;
}
}  // namespace

std::shared_ptr<ObjectIdRegistry> ObjectIdRegistry::current() { return live(); }

// The weak pointer stays empty here: an object still under construction has no shared owner to
// take it from.
void ObjectIdRegistry::enter(ObjectId id, platform::Object* owner) {
    objects_[id] = Entry{owner, {}};
}

void ObjectIdRegistry::leave(ObjectId id, const platform::Object* owner) {
    const Entry* entry = objects_.find(id);
    // The owner is compared so that an object leaving late cannot remove an entry that another
    // object has since made under the same id.
    if (entry && entry->owner == owner) objects_.erase(id);
}

ObjectId ObjectIdRegistry::extend(const ObjectPtr& object) {
    if (auto known = extendedId(*object)) return *known;
    ObjectId id = nextId();
    objects_[id] = Entry{nullptr, object};
    extended_.emplace(object, id);
    // Lapsed objects are swept only when the map reaches the threshold, so most calls pay nothing
    // for it.
    if (extended_.size() >= purgeAt_) purgeExtended();
    return id;
}

std::optional<ObjectId> ObjectIdRegistry::extendedId(const platform::Object& object) const {
    auto weak = object.weak_from_this();
    if (weak.expired()) return std::nullopt;
    // The map orders its keys by ownership, not address, so a new object at the address of a
    // lapsed one is not taken for it.
    auto it = extended_.find(weak);
    if (it == extended_.end()) return std::nullopt;
    return it->second;
}

void ObjectIdRegistry::purgeExtended() {
    for (auto it = extended_.begin(); it != extended_.end();) {
        if (it->first.expired()) {
            objects_.erase(it->second);
            it = extended_.erase(it);
        } else {
            ++it;
        }
    }
    // Doubling what survived keeps sweeps rare: the first comes at 64 entries; if 40 are alive the
    // next comes at 80, and if 10 are, at 64 again.
    purgeAt_ = std::max<std::size_t>(64, extended_.size() * 2);
}

const std::weak_ptr<platform::Object>& ObjectIdRegistry::owned(Entry& entry) {
    // A client object is owned by a shared_ptr once its construction is over; an object
    // being destroyed no longer locks.
    if (entry.owner && entry.weak.expired()) entry.weak = entry.owner->weak_from_this();
    return entry.weak;
}

ObjectPtr ObjectIdRegistry::find(ObjectId id) {
    Entry* entry = objects_.find(id);
    return entry ? owned(*entry).lock() : nullptr;
}

platform::Object* ObjectIdRegistry::peek(ObjectId id) {
    Entry* entry = objects_.find(id);
    if (!entry || owned(*entry).expired()) return nullptr;
    // The pointer from lock() is given up when this statement ends, so the result keeps nothing
    // alive.
    return entry->owner ? entry->owner : entry->weak.lock().get();
}

std::string ObjectIdRegistry::trace(ObjectId id) const {
    auto it = traces_.find(id);
    return it == traces_.end() ? std::string() : it->second;
}

namespace functions {

ObjectId getObjectID() { return ObjectIdRegistry::current()->nextId(); }

ObjectPtr getObjectByID(ObjectId oid) { return live()->find(oid); }

namespace {
// The id an id value names: a number, or a text that reads as one, that is a whole number.
std::optional<ObjectId> idOf(const Value& oid) {
    // Ids travel as numbers: the common case skips the text coercion.
    if (oid.isNumber()) {
        const double n = oid.asNumber();
        // The range is tested before the cast, since casting a double that does not fit the
        // integer is undefined. The bound lies just below 2^53, up to which a double holds whole
        // numbers exactly. 7 passes; 7.5 casts to 7, differs, and is refused by the checks below.
        if (std::fabs(n) <= 9.0e15 && n == static_cast<double>(static_cast<ObjectId>(n)))
            return static_cast<ObjectId>(n);
    }
    auto n = oid.toNumber();
    if (!n || !std::isfinite(*n) || *n != std::floor(*n) || std::fabs(*n) > 9.0e15)
        return std::nullopt;
    return static_cast<ObjectId>(*n);
}
}  // namespace

ObjectPtr getObjectByID(const Value& oid) {
    const auto id = idOf(oid);
    return id ? getObjectByID(*id) : nullptr;
}

platform::Object* peekObjectByID(const Value& oid) {
    const auto id = idOf(oid);
    return id ? live()->peek(*id) : nullptr;
}

bool callObjectMethod(ObjectId oid, std::string_view funcName, const platform::Args& args) {
    // Holding the object here keeps it alive through the call, even if the method lets go of its
    // last other owner.
    ObjectPtr target = getObjectByID(oid);
    return target && target->tryCallMethod(funcName, args).has_value();
}

std::vector<ObjectId> getObjectsID(const std::vector<ObjectPtr>& targets) {
    std::vector<ObjectId> ids;
    for (const auto& target : targets)
        if (target)
            if (auto id = objectIdOf(*target)) ids.push_back(*id);
    return ids;
}

std::vector<ObjectId> getObjectsID(const Value& targets) {
    std::vector<ObjectPtr> objects;
    if (targets.isTable())
        for (const auto& [key, value] : targets.asTable()->entries())
            if (value.isObject()) objects.push_back(value.asObject());
    return getObjectsID(objects);
}

std::vector<ObjectPtr> getObjects(const std::vector<ObjectId>& objectIDs) {
    std::vector<ObjectPtr> objects;
    for (ObjectId id : objectIDs)
        if (auto object = getObjectByID(id)) objects.push_back(std::move(object));
    return objects;
}

std::vector<ObjectPtr> getObjects(const Value& objectIDs) {
    std::vector<ObjectPtr> objects;
    if (objectIDs.isTable())
        for (const auto& [key, value] : objectIDs.asTable()->entries())
            if (auto object = getObjectByID(value)) objects.push_back(std::move(object));
    return objects;
}

std::string creationTrace(ObjectId oid) {
    std::string trace = ObjectIdRegistry::current()->trace(oid);
    if (trace.empty()) return trace;
    auto object = getObjectByID(oid);
    // Traces are not erased with their objects, so one can outlast its object; the class name is
    // then unknown.
    return (object ? object->className() : std::string("(gone)")) + "\n" + trace;
}

}  // namespace functions
}  // namespace qorble
