#pragma once

// Collects the engine's diagnostic lines for the life of the object.

#include <string>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

class LogCapture {
  public:
    LogCapture() : sink_([this](std::string_view line) { lines.emplace_back(line); }) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

  private:
    platform::Log::ScopedSink sink_;
};

}  // namespace testsupport
