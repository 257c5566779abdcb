#pragma once

// Holds one object without keeping it alive.

#include <memory>

#include "platform/Object.h"

namespace qorble {

class Weakref {
  public:
    explicit Weakref(const platform::ObjectPtr& object) : object_(object) {}
    // The object, or null once it is gone.
    platform::ObjectPtr get() const { return object_.lock(); }
    bool dead() const { return object_.expired(); }

  private:
    std::weak_ptr<platform::Object> object_;
};

}  // namespace qorble
