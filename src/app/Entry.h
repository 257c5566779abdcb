#pragma once

// The entry of the client's logic (module `main`), run at every start:
//   1. the engine's pop-up for missing files stays off (this engine has none);
//   2. LOCAL_STORAGEPATH by the platform rule;
//   3. the writable folder's "src/app", "res/ui/", "res/", "src/" in front of the search paths,
//      the shipped "src/", "src/app", "res/", "res/ui/" behind them, and behind everything the
//      generated pictures' "res/", "res/ui/" and folder (a shipped file always wins);
//   4. the launch configuration and the deployment settings, then logging;
//   5. the application object, in a protected call (Entry::run).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Config.h"
#include "app/LaunchFiles.h"
#include "app/LaunchOptions.h"
#include "app/Version.h"
#include "platform/Device.h"
#include "platform/FileUtils.h"

namespace qorble {

namespace Entry {

struct Settings {
    std::string assetsFolder;                   // the shipped folder
    std::string generatedFolder;                // the generated pictures and sounds; "" none
    std::optional<std::string> writableFolder;  // replaces the writable folder when given
    std::string workingFolder;                  // the process's working folder, with '/'
    std::int64_t startTime = 0;                 // seconds since the epoch
    bool developer = false;                     // the developer switch
    bool devLogin = false;                      // the development login (DevLogin.h)
    bool devPlay = false;                       // ... on along the main road, then the end
    bool headless = false;                      // no window: the development login ends the run
    std::optional<int> devServerPort;  // the hosts become http://127.0.0.1:PORT (a development run)
};

// Settings from the command line: the given folders made absolute against the working folder;
// the developer switch from --developer or a developer build.
Settings settingsFrom(const LaunchOptions& options, const std::string& defaultAssets,
                      const std::string& defaultGenerated = "");

// "debugruntime/" in the working folder on Windows (and the desktop build); the engine's
// writable path on every other platform, Mac included.
std::string localStoragePathFor(platform::TargetPlatform target, const std::string& workingFolder,
                                const std::string& engineWritablePath);

// Step 3 on the file utilities: the paths registered before stay between the writable and the
// shipped folders; the generated folder (when given) comes last.
void addStartupSearchPaths(platform::FileUtils& files, const std::string& writableFolder,
                           const std::string& generatedFolder = "");

// The launch configuration found along the search paths; the shipped values, with a line in
// `errors`, when it is missing or damaged. The debug switches always come from the shipped
// copy (a line says when an updated copy tried to change one).
LaunchConfig loadLaunchConfig(const platform::FileUtils& files, std::vector<std::string>* errors);

// Steps 1-4 for the current runtime; lines about a damaged configuration are printed once
// logging is up.
void prepare(const Settings& settings, platform::FileUtils& files);
// The launch configuration's design resolution on the director, fitted to its frame.
void applyDesignResolution();

// The settings of this start (as prepare was given them).
const Settings& currentSettings();

// Step 5: creates the application object and runs it, in a protected call. False, with the
// failure printed, when that failed; nothing further is started then.
bool startApplication();

// One start of the client's logic: a fresh runtime, then steps 1-5 (start time: now). The
// executable calls it at launch and whenever the host asks for a restart.
bool startLogic(const Settings& settings, platform::FileUtils& files);

// Ends the run after the current frame with this exit code.
void requestExit(int code);
std::optional<int> exitRequest();

// The executable: parses the command line, makes the director and the host, starts the
// client's logic (again on every restart the host asks for) and runs frames until the run ends.
// Returns the process's exit code.
//
// When the process ends right after (the executable), the configuration tables and the rest of
// the client's runtime are left to the system, which takes their memory back at once, rather
// than released value by value: tens of megabytes of tables take longer to release than to
// load. The log file is closed first; the host's threads stop and the settings stay as saved.
enum class AfterRun { ReleaseEverything, ProcessEnds };
int run(const std::vector<std::string>& args, const std::string& defaultAssets,
        AfterRun after = AfterRun::ReleaseEverything, const std::string& defaultGenerated = "");

// The executable's end after `run` with AfterRun::ProcessEnds: by then the run has written
// what it writes and its threads have stopped, so only memory and the libraries' own clean-up
// are left, which the system does at once: the standard streams are flushed and the process
// ends without static destructors or exit handlers. Checked builds (sanitizers, whose leak
// check runs at exit) end through std::exit.
[[noreturn]] void endProcess(int code);

}  // namespace Entry
}  // namespace qorble
