#include "app/manager/ViewFactory.h"

namespace qorble {

// Each view class of the client registers here under its entry's module path.
void registerViewClasses([[maybe_unused]] ViewFactory& factory) {}

}  // namespace qorble
