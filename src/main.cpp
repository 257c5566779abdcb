// Entry of the client: qorble [--headless] [--frames N] [--assets DIR] [--writable DIR]

#include <string>
#include <vector>

#include "app/Entry.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const int code = qorble::Entry::run(args, QORBLE_DEFAULT_ASSETS,
                                        qorble::Entry::AfterRun::ProcessEnds,
                                        QORBLE_GENERATED_ASSETS);
    qorble::Entry::endProcess(code);
}
