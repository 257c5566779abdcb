#pragma once

// The command line of the qorble executable:
//   qorble [--headless] [--frames N] [--screenshot FILE] [--assets DIR] [--writable DIR]
//          [--developer] [--dev-login] [--dev-play] [--dev-server PORT]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qorble {

struct LaunchOptions {
    bool headless = false;                // asked for; without a display the run is headless too
    std::optional<std::int64_t> frames;   // end the run after N frames, exit code 0
    std::optional<std::string> screenshot;  // a PNG of the last frame, written at the end
    std::optional<std::string> assets;    // replaces the shipped folder
    std::optional<std::string> writable;  // replaces the writable folder
    bool developer = false;               // the developer switch (DEVELOPERS.md)
    bool devLogin = false;                // the development login (DevLogin.h)
    bool devPlay = false;                 // the development login, on along the main road
    std::optional<int> devServerPort;     // the development server's HTTP port on 127.0.0.1
    bool help = false;
};

struct ParsedLaunchOptions {
    LaunchOptions options;
    std::string error;  // empty when the line was understood
};

ParsedLaunchOptions parseLaunchOptions(const std::vector<std::string>& args);
std::string launchUsage();

}  // namespace qorble
