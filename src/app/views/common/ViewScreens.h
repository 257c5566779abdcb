#pragma once

// The screens' side of the screen port: what lower floors ask, done by the real views.
// Installed once at start-up by the composition root (GameInit).

#include <memory>

#include "app/port/ScreenPort.h"

namespace qorble {

std::shared_ptr<ScreenPort> makeViewScreens();

}  // namespace qorble
