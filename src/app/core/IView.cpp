/*
 * Registers IView on top of BaseNode, with no methods callable by name.
 */
#include "app/core/IView.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(IView, (BaseNode)) {}

}  // namespace qorble
