/*
 * Maps ids to objects without keeping them alive. An entry can therefore outlast its object: find
 * then returns null, as for an unknown id, until purgeExpired drops it or add replaces it.
 */
#include "platform/ObjectRegistry.h"

namespace platform {

void ObjectRegistry::add(std::int64_t id, const ObjectPtr& object) { objects_[id] = object; }

void ObjectRegistry::remove(std::int64_t id) { objects_.erase(id); }

ObjectPtr ObjectRegistry::find(std::int64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.lock();
}

std::size_t ObjectRegistry::purgeExpired() {
    return std::erase_if(objects_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace platform
