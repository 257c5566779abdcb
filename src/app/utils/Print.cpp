#include "app/utils/Print.h"

#include <cstdio>

#include "app/Runtime.h"

namespace qorble {

namespace {
struct PrintState {
    PrintSink sink;
};

void toStandardError(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}
}  // namespace

void gprint(std::string_view line) {
    PrintState* state = Runtime::hasCurrent() ? &Runtime::current().slot<PrintState>() : nullptr;
    if (state && state->sink) state->sink(line);
    else toStandardError(line);
}

void setPrintSink(PrintSink sink) { Runtime::current().slot<PrintState>().sink = std::move(sink); }

}  // namespace qorble
