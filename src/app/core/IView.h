#pragma once

// The view interface: the hooks every view answers, empty by default.

#include "app/core/BaseNode.h"
#include "platform/Value.h"

namespace qorble {

class IView : public BaseNode {
    PLATFORM_METHODS(IView)
  public:
    virtual void onClose() {}
    virtual void addEvent() {}
    virtual void setData(const platform::Value& params) { (void)params; }
};

}  // namespace qorble
