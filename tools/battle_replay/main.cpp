// battle_replay [--assets DIR] [--window] FILE...: plays each battle record headless to its end
// (or, with --window, in a window at real speed) and prints one line per file; the exit code is
// 0 only when every record ended.

#include <iostream>
#include <string>
#include <vector>

#include "BattleReplay.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return qorble::replay::runTool(args, QORBLE_DEFAULT_ASSETS, std::cout, QORBLE_GENERATED_ASSETS);
}
