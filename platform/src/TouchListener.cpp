/*
 * Wraps callable values as touch callbacks that keep their own copy; a value that is not a
 * function gives an empty callback.
 */
#include "platform/TouchListener.h"

namespace platform {

TouchListener::Began TouchListener::beganFromValue(const Value& callable) {
    if (!callable.isFunction()) return {};
    return [callable](Touch& touch) { return callable.call({touch.sharedAs<Touch>()}).truthy(); };
}

TouchListener::Handler TouchListener::handlerFromValue(const Value& callable) {
    if (!callable.isFunction()) return {};
    return [callable](Touch& touch) { callable.call({touch.sharedAs<Touch>()}); };
}

}  // namespace platform
