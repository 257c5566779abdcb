#pragma once

// For programs that link the window front end in (the tests, the tools): FrontEnd::make() then
// opens it directly instead of loading the window module.

namespace platform::sdl {

void useLinkedWindow();

}  // namespace platform::sdl
