// The tests link the window front end in: FrontEnd::make() opens it without the module.

#include "platform/sdl/LinkedWindow.h"

namespace {

[[maybe_unused]] const bool kLinked = (platform::sdl::useLinkedWindow(), true);

}  // namespace
