#pragma once

// The composition root (module `GameInit`): initialises every manager, service and constant
// table of the client in one fixed order and creates the global singletons. It runs once per
// start of the client's logic; a second load does nothing.
//
// The order carries dependencies: the view registry is complete before the modules that
// annotate it (29-30); the effect and action manager classes exist before the battle
// controller creates its own (33, 37); the order registry exists before the frame loop first
// purges it (34, 40); ccerr exists before any configuration table is loaded (42).

#include <string_view>
#include <vector>

namespace qorble::GameInit {

struct Step {
    int number;
    std::string_view modules;  // as the composition root names them
    void (*init)();
};

// The steps in the order they run.
const std::vector<Step>& steps();

// Runs the steps unless they ran already in this start; true when they ran now.
bool load();
bool isLoaded();

}  // namespace qorble::GameInit
