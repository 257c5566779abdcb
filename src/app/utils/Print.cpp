/*
 * Sends each printed line to the sink held in the current runtime's slot, or to standard error
 * when there is no runtime or its sink is empty.
 */
#include "app/utils/Print.h"

#include <cstdio>

#include "app/Runtime.h"

namespace qorble {

namespace {
struct PrintState {
    PrintSink sink;
};

}  // namespace

void printToStandardError(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void gprint(std::string_view line) {
    PrintState* state = Runtime::hasCurrent() ? &Runtime::current().slot<PrintState>() : nullptr;
    if (state && state->sink) state->sink(line);
    else printToStandardError(line);
}

// Needs a current runtime, unlike gprint and printSink, which test for one.
void setPrintSink(PrintSink sink) { Runtime::current().slot<PrintState>().sink = std::move(sink); }

PrintSink printSink() {
    return Runtime::hasCurrent() ? Runtime::current().slot<PrintState>().sink : PrintSink();
}

}  // namespace qorble
