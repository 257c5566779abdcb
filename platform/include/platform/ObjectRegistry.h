#pragma once

// Objects by id, held weakly: an object stays resolvable until its last owner lets it go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Object.h"

namespace platform {

class ObjectRegistry {
public:
    void add(std::int64_t id, const ObjectPtr& object);
    void remove(std::int64_t id);
    // Null when the id is unknown or its object is gone.
    ObjectPtr find(std::int64_t id) const;
    template <class T>
    std::shared_ptr<T> findAs(std::int64_t id) const {
        return std::dynamic_pointer_cast<T>(find(id));
    }
    // Entries, gone objects included until purgeExpired runs.
    std::size_t size() const { return objects_.size(); }
    std::size_t purgeExpired();
    void clear() { objects_.clear(); }

private:
    std::unordered_map<std::int64_t, std::weak_ptr<Object>> objects_;
};

}  // namespace platform
