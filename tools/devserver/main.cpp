// The development server as a program: scripts/run.sh starts it before the client, whose
// shipped settings point at it.
//
//   qorble_devserver [--http-port N] [--game-port N] [--data DIR] [--assets DIR]
//                    [--fixture FILE] [--client-version N] [--quiet]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "DevServer.h"

namespace {

// The type a signal handler may write; volatile makes the loop in main read it afresh each round.
volatile std::sig_atomic_t stopping = 0;

void stop(int) { stopping = 1; }

int usage() {
    std::fputs(
        "usage: qorble_devserver [--http-port N] [--game-port N] [--data DIR] [--assets DIR] "
        "[--fixture FILE] [--client-version N] [--quiet]\n",
        stderr);
    return 2;
}

// Accepts a whole decimal number from 0 to 65535000 and leaves *out alone otherwise. For "80a"
// parsing stops at the "a", so *end is not zero and the text is refused. The upper limit also
// keeps the value within an int.
bool number(const char* text, int* out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < 0 || value > 65535 * 1000) return false;
    *out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Options options;
    // Set before the arguments are read, so an option replaces its default, and the last one given
    // wins.
    options.assetsFolder = QORBLE_DEFAULT_ASSETS;
    options.fixtureFile = QORBLE_DEVSERVER_FIXTURE;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that ends the line without its value falls through to the usage text.
        const bool hasValue = i + 1 < argc;
        int value = 0;
        if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--assets" && hasValue) {
            options.assetsFolder = argv[++i];
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--fixture" && hasValue) {
            options.fixtureFile = argv[++i];
        } else if ((arg == "--http-port" || arg == "--game-port" || arg == "--client-version") &&
                   hasValue && number(argv[i + 1], &value)) {
            ++i;
            if (arg == "--http-port") options.httpPort = value;
            if (arg == "--game-port") options.gamePort = value;
            if (arg == "--client-version") options.clientVersion = value;
        } else {
            return usage();
        }
    }
    // Installed before the server is built, so a signal during startup is kept and ends the wait
    // loop at once.
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    try {
        devserver::DevServer server(options);
        std::printf(
            "devserver: a stand-in for development on 127.0.0.1, HTTP port %d, game port %d\n"
            "devserver: database %s\n",
            server.httpPort(), server.gamePort(), server.databasePath().c_str());
        // Output to a pipe or file is buffered, so without the flush these lines could stay unseen
        // while the server runs.
        std::fflush(stdout);
        while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
