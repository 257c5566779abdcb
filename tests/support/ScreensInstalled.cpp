// The test binary is a composition root of its own: the real screens answer the lower floors,
// as in the game. A test that needs no screens installs a ScreenRecorder for its run.
#include "app/port/ScreenPort.h"
#include "app/views/common/ViewScreens.h"

namespace {
const bool kScreensInstalled = (qorble::installScreens(qorble::makeViewScreens()), true);
}  // namespace
