#pragma once

// Collects the engine's diagnostic lines for the life of the object.

#include <string>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

class LogCapture {
  public:
    LogCapture()
        : previous_(
              platform::Log::setSink([this](std::string_view line) { lines.emplace_back(line); })) {
    }
    ~LogCapture() { platform::Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

  private:
    platform::Log::Sink previous_;
};

}  // namespace testsupport
