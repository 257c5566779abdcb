#pragma once

// The global print. Logging replaces its sink at start-up so that every printed line also
// reaches the log file; until then lines go to standard error.

#include <functional>
#include <string>
#include <string_view>

namespace qorble {

using PrintSink = std::function<void(std::string_view line)>;

// Prints one line through the current sink.
void gprint(std::string_view line);
// Replaces the sink of the current runtime; an empty sink restores standard error.
void setPrintSink(PrintSink sink);
// The sink of the current runtime; empty while lines go to standard error.
PrintSink printSink();
// The console writer used when no sink is set.
void printToStandardError(std::string_view line);

}  // namespace qorble
