/*
 * Registers the view with an empty method table, as it handles no taps.
 */
#include "app/views/cross/CrossLoadingView.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(CrossLoadingView, (BaseUI)) {}

}  // namespace qorble
