/*
 * Turns the command line into options in one pass from left to right, stopping at the first
 * argument it cannot use. The result then carries an error text along with whatever options were
 * read before it, so a caller has to look at the error first. A repeated option with a value keeps
 * its last value.
 */
#include "app/LaunchOptions.h"

#include <charconv>

namespace qorble {

std::string launchUsage() {
    return "usage: qorble [--headless] [--frames N] [--screenshot FILE] [--assets DIR] "
           "[--writable DIR] [--developer] [--dev-login] [--dev-play]\n"
           "              [--dev-server PORT]\n"
           "  --headless         run without a window (so does a run without a display)\n"
           "  --frames N         end the run after N frames with exit code 0\n"
           "  --screenshot FILE  write a PNG of the last frame at the end (drawn offscreen\n"
           "                     when there is no display)\n"
           "  --assets DIR       use DIR instead of the shipped folder\n"
           "  --writable DIR     use DIR instead of the writable folder\n"
           "  --developer        turn on the developer switch: debugging the server cannot reach\n"
           "  --dev-login        play the login road against the development server on this\n"
           "                     machine by tapping its screens; headless, the run ends there\n"
           "  --dev-play         the same, then on along the main road (tutorial, campaign,\n"
           "                     team, shop, mail, chat); the run ends there, window or not\n"
           "  --dev-server PORT  use the development server whose HTTP port on 127.0.0.1 is\n"
           "                     PORT instead of the shipped hosts\n";
}

ParsedLaunchOptions parseLaunchOptions(const std::vector<std::string>& args) {
    ParsedLaunchOptions parsed;
    LaunchOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Consumes the following argument as the option's value by advancing the loop's own index:
        // for "--frames 60" at index 0 it returns "60" and leaves i at 1, and the loop goes on at
        // 2. Whatever non-empty text follows is taken, even if it starts with "--". A null return
        // means the error is already set. The pointer refers into args, so callers copy what they
        // keep.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                parsed.error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--developer") {
            o.developer = true;
        } else if (arg == "--dev-login") {
            o.devLogin = true;
        } else if (arg == "--dev-play") {
            o.devPlay = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help does not end the parsing; a later bad argument still sets the error.
            o.help = true;
        } else if (arg == "--frames") {
            const std::string* text = value("a number of frames");
            if (!text) return parsed;
            std::int64_t n = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
            // from_chars stops at the first character that does not fit, so the end check refuses
            // "12x", and ec catches an empty match or a number too large for 64 bits. "-5" parses
            // and is refused by the sign test; 0 is accepted.
            if (ec != std::errc() || end != text->data() + text->size() || n < 0) {
                parsed.error = "--frames needs a whole number of frames, not \"" + *text + "\"";
                return parsed;
            }
            o.frames = n;
        } else if (arg == "--dev-server") {
            const std::string* text = value("a port");
            if (!text) return parsed;
            int port = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), port);
            // The range test is separate because 70000 fits an int and parses without an error.
            if (ec != std::errc() || end != text->data() + text->size() || port < 1 ||
                port > 65535) {
                parsed.error = "--dev-server needs a port from 1 to 65535, not \"" + *text + "\"";
                return parsed;
            }
            o.devServerPort = port;
        } else if (arg == "--screenshot") {
            const std::string* file = value("a file name");
            if (!file) return parsed;
            o.screenshot = *file;
        } else if (arg == "--assets") {
            const std::string* dir = value("a folder");
            if (!dir) return parsed;
            o.assets = *dir;
        } else if (arg == "--writable") {
            const std::string* dir = value("a folder");
            if (!dir) return parsed;
            o.writable = *dir;
        } else {
            parsed.error = "unknown argument \"" + arg + "\"";
            return parsed;
        }
    }
    // Checked after the loop so that the order of the two options does not matter. No earlier
    // error can be overwritten here, since each of them returned at once.
    if (o.headless && o.screenshot)
        parsed.error = "--screenshot needs the window; leave out --headless";
    return parsed;
}

}  // namespace qorble
