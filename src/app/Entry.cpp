/*
 * Turns a command line into a running client and hands back the exit code. The run makes one front
 * end and one host, then takes the client's logic through the same start at launch and at every
 * restart the host asks for: fresh runtime, folders and search paths, configuration, resolution,
 * application. What belongs to a single start sits in a slot of the current runtime, so the
 * runtime must be renewed before anything is stored, and search paths must stand before the
 * configuration is looked up. An exit is only recorded in that slot; the frame loop acts on it.
 */
#include "app/Entry.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/Deployment.h"
#include "app/DevLogin.h"
#include "app/LaunchFiles.h"
#include "app/MyApp.h"
#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/utils/Misc.h"
#include "app/utils/Print.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FrontEnd.h"
#include "platform/UserDefault.h"
#include "platform/host/Host.h"
#include "platform/host/HttpRequest.h"

namespace qorble {

namespace {

// Empty `exitCode` means nobody has asked to end, which differs from a request with code 0. The
// application is held here so that it stays alive after startApplication returns.
struct StartState {
    Entry::Settings settings;
    std::unique_ptr<MyApp> app;
    std::optional<int> exitCode;
};

StartState& startState() { return Runtime::current().slot<StartState>(); }

// An empty path stays empty: a slash added to it would name the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// With the working folder "/home/u/", "data" becomes "/home/u/data/" and "/data" becomes "/data/".
// An empty path gives the working folder itself.
std::string absoluteFolder(const std::string& path, const std::string& workingFolder) {
    if (!path.empty() && path.front() == '/') return withSlash(path);
    return withSlash(workingFolder + path);
}

// The error-code overload keeps a failed lookup from throwing; "./" then still lets relative
// folders resolve.
std::string currentFolder() {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string("./") : withSlash(cwd.string());
}

}  // namespace

namespace Entry {

// Leaves `headless` and `startTime` at their defaults: run fills in the first once the front end
// exists, startLogic the second at each start.
Settings settingsFrom(const LaunchOptions& options, const std::string& defaultAssets,
                      const std::string& defaultGenerated) {
    Settings s;
    s.workingFolder = currentFolder();
    s.assetsFolder = absoluteFolder(options.assets.value_or(defaultAssets), s.workingFolder);
    // The check matters because absoluteFolder would turn "" into the working folder, which would
    // then be searched as if it held generated files.
    if (!defaultGenerated.empty())
        s.generatedFolder = absoluteFolder(defaultGenerated, s.workingFolder);
    // Left unset when not given, since prepare and run take an unset value as the sign to use the
    // platform's rule.
    if (options.writable) s.writableFolder = absoluteFolder(*options.writable, s.workingFolder);
    s.developer = options.developer || developerBuild();
    s.devLogin = options.devLogin;
    s.devPlay = options.devPlay;
    s.devServerPort = options.devServerPort;
    return s;
}

std::string localStoragePathFor(platform::TargetPlatform target, const std::string& workingFolder,
                                const std::string& engineWritablePath) {
    if (target == platform::TargetPlatform::Windows)
        return withSlash(workingFolder) + "debugruntime/";
    return withSlash(engineWritablePath);
}

void addStartupSearchPaths(platform::FileUtils& files, const std::string& writableFolder,
                           const std::string& generatedFolder) {
    // Each to the front: the last one added is searched first.
    for (const char* folder : {"src/", "res/", "res/ui/", "src/app"})
        files.addSearchPath(writableFolder + folder, true);
    // Appended, so these keep the order written here and an updated file in the writable folder is
    // found before its shipped counterpart.
    for (const char* folder : {"src/", "src/app", "res/", "res/ui/"}) files.addSearchPath(folder);
    // Last, the shipped folder itself, as an engine searches its resource root: some pictures
    // are named from there ("res/ui/resource/bg/map/bg_map2.png").
    files.addSearchPath("");
    // The generated folder mirrors the shipped one, behind all of it.
    if (!generatedFolder.empty()) {
        const std::string generated = withSlash(generatedFolder);
        for (const char* folder : {"res/", "res/ui/", ""}) files.addSearchPath(generated + folder);
    }
}

LaunchConfig loadLaunchConfig(const platform::FileUtils& files, std::vector<std::string>* errors) {
    const std::string path = files.fullPathForFilename(kConfigFileName);
    // A file that is not found and one that cannot be read both end as an empty `text`, and so in
    // the defaults below.
    auto text = path.empty() ? std::nullopt : files.getStringFromFile(path);
    if (!text) {
        if (errors)
            errors->push_back("launch configuration: " + std::string(kConfigFileName) +
                              " is not along the search paths; using the defaults");
        return LaunchConfig{};
    }
    LaunchConfig config = parseLaunchConfigText(*text, errors);
    const std::string shipped = shippedFilePath(files, kConfigFileName);
    // When the search already ended at the shipped copy, its switches are the ones in use and a
    // second read would change nothing.
    if (path != shipped) {
        auto shippedText = files.getStringFromFile(shipped);
        // The shipped copy is parsed without an error list, so only the updated copy's faults are
        // reported. If the shipped one cannot be read, the default switches stand in for it.
        keepShippedDebugSwitches(
            config, shippedText ? parseLaunchConfigText(*shippedText, nullptr) : LaunchConfig{},
            errors);
    }
    return config;
}

void prepare(const Settings& settings, platform::FileUtils& files) {
    files.setDefaultResourceRoot(settings.assetsFolder);
    if (settings.writableFolder) files.setWritablePath(*settings.writableFolder);
    setLocalStoragePath(settings.writableFolder
                            ? *settings.writableFolder
                            : localStoragePathFor(platform::Device::targetPlatform(),
                                                  settings.workingFolder, files.writablePath()));
    addStartupSearchPaths(files, localStoragePath(), settings.generatedFolder);
    // The settings live beside the client's other files, so that each writable folder (each
    // clone, each parallel run) has its own.
    platform::UserDefault::setSharedFolder(localStoragePath());

    // Stored before the files are loaded, so currentSettings already answers for this start from
    // here on.
    startState().settings = settings;
    setDevServerPort(settings.devServerPort);
    std::vector<std::string> errors;
    config() = loadLaunchConfig(files, &errors);
    // Set after loading, because the assignment above replaces the whole configuration: the launch
    // settings decide this switch, not the file.
    config().developer = settings.developer;
    deployment() = loadDeployment(files, &errors);
    // Has to follow loadDeployment, which would otherwise overwrite these hosts. All four get the
    // same origin.
    if (settings.devServerPort) {
        const std::string origin = devServerOrigin(*settings.devServerPort);
        Deployment& hosts = deployment();
        hosts.accountHost = hosts.registerHost = hosts.tokenHost = hosts.payServer = origin;
    }
    // Settings, tables and updates go there: nobody else on the device reads them.
    std::string folderError;
    // A failure here does not stop the start; it joins the other lines and is printed at the end.
    if (!files.createDirectory(localStoragePath(), &folderError,
                               platform::FileUtils::Access::OwnerOnly))
        errors.push_back("writable folder: " + folderError);
    // The engine's application framework has nothing to load here; logging comes next.
    Misc::load(Misc::logSetupFor(platform::Device::targetPlatform(), settings.workingFolder,
                                 files.writablePath(), settings.startTime));
    for (const auto& line : errors) ccerr(line);
}

// Needs the loaded configuration and a known frame size, so it comes after prepare, and run makes
// the front end before either. A policy name that is not recognised falls back to FixedHeight.
void applyDesignResolution() {
    platform::Director& director = platform::Director::getInstance();
    const DesignResolution& design = config().designResolution;
    platform::Size frame = director.getFrameSize();
    auto policy =
        platform::resolutionPolicyFromName(fitPolicyFor(design, frame.width, frame.height));
    director.setDesignResolutionSize(
        {static_cast<float>(design.width), static_cast<float>(design.height)},
        policy.value_or(platform::ResolutionPolicy::FixedHeight));
}

// The reference points into the current runtime's slot, so don't keep it across a restart.
const Settings& currentSettings() { return startState().settings; }

void requestExit(int code) {
    auto& state = startState();
    // The first request wins: code 0 followed by code 1 still ends the run with 0.
    if (!state.exitCode) state.exitCode = code;
}

std::optional<int> exitRequest() {
    // Asking without a runtime is allowed and counts as no request.
    if (!Runtime::hasCurrent()) return std::nullopt;
    return startState().exitCode;
}

bool startApplication() {
    try {
        auto app = std::make_unique<MyApp>();
        app->run();
        // Stored only once run() has returned. If it throws, the local pointer destroys the
        // application and the slot stays empty.
        startState().app = std::move(app);
        return true;
    } catch (const std::exception& e) {
        ccerr("error:", e.what());
        return false;
    }
}

bool startLogic(const Settings& settings, platform::FileUtils& files) {
    // Comes first, since everything after it writes into the new runtime; an exit code left from
    // the previous start goes with the old one.
    Runtime::restart();
    // A copy, so the caller's settings can serve the next restart while each start gets its own
    // time.
    Settings s = settings;
    s.startTime = platform::Clock::nowSeconds();
    prepare(s, files);
    applyDesignResolution();
    return startApplication();
}

namespace {

// One reference to the store keeps every table (and what the runtime's other holders share of
// them) alive past the runtime, until the process ends.
void leaveTablesToTheSystem() {
    // The vector is never deleted, so no static destructor lets go of the reference at exit.
    static auto* const kept = new std::vector<platform::Value>();
    kept->push_back(Cache::heldBaseData());
}

}  // namespace

int run(const std::vector<std::string>& args, const std::string& defaultAssets, AfterRun after,
        const std::string& defaultGenerated) {
    ParsedLaunchOptions parsed = parseLaunchOptions(args);
    // Exit codes: 2 for a bad command line, 0 for help, 1 for a run that failed, or else the code
    // the client asked for.
    if (!parsed.error.empty()) {
        std::fputs(("qorble: " + parsed.error + "\n" + launchUsage()).c_str(), stderr);
        return 2;
    }
    const LaunchOptions& options = parsed.options;
    if (options.help) {
        std::fputs(launchUsage().c_str(), stdout);
        return 0;
    }
    Settings settings = settingsFrom(options, defaultAssets, defaultGenerated);

    platform::Director& director = platform::Director::getInstance();
    // Before the client's logic: a window sets the frame size, the text metrics and the sound.
    platform::FrontEndOptions frontEndOptions;
    frontEndOptions.headless = options.headless;
    frontEndOptions.counted = options.frames.has_value();
    frontEndOptions.screenshot = options.screenshot.value_or("");
    std::string notice;
    auto frontEnd = platform::FrontEnd::make(frontEndOptions, &notice);
    if (!notice.empty()) std::fputs(("qorble: " + notice + "\n").c_str(), stderr);
    // Taken from the front end actually made rather than from the option.
    settings.headless = frontEnd->name() == "headless";
    platform::HostConfig hostConfig;
    // The same choice as in prepare, so the host and the client's logic use one folder.
    hostConfig.writablePath =
        settings.writableFolder
            ? *settings.writableFolder
            : localStoragePathFor(platform::Device::targetPlatform(), settings.workingFolder,
                                  platform::FileUtils::shared().writablePath());
    // The host lives across restarts of the client's logic; it goes before the director whose
    // queue it posts to.
    auto host =
        std::make_unique<platform::Host>(director.getMainThreadQueue(), std::move(hostConfig));
    platform::HostEntryPoints entryPoints;
    // `settings` is captured by reference, which holds because the host is released before this
    // function returns. A failed restart records code 1 in the new runtime, and the loop ends
    // after the current frame.
    entryPoints.Restart = [&settings] {
        if (!startLogic(settings, platform::FileUtils::shared())) requestExit(1);
    };
    host->setEntryPoints(std::move(entryPoints));

    int code = 0;
    // Only the change in this counter matters: failures from before this run are not held against
    // it.
    const std::size_t failedSavesBefore = platform::UserDefault::failedSaves();
    if (!startLogic(settings, platform::FileUtils::shared())) {
        code = 1;
    } else {
        std::int64_t frames = 0;
        // Without a count the loop runs until something ends it; a count of 0 draws nothing.
        while (!options.frames || frames < *options.frames) {
            if (!frontEnd->beginFrame()) break;  // the window was closed
            director.drawFrame();
            frontEnd->endFrame();
            ++frames;
            // Checked after the frame is finished and before the director's own end, so a
            // requested code is kept even when both happen in one frame.
            if (auto requested = exitRequest()) {
                code = *requested;
                break;
            }
            if (director.isEnded()) break;
        }
        // Counted frames do not wait for the network: a road still under way has not arrived.
        if (code == 0 && options.frames && !exitRequest()) {
            if (auto at = DevLogin::unfinished()) {
                std::fputs(("qorble: the frames ended before the development login reached "
                            "the home screen; it stood at " + *at + "\n")
                               .c_str(),
                           stderr);
                code = 1;
            }
        }
    }
    // A counted run is a check: settings it could not keep fail it.
    if (options.frames && code == 0 &&
        platform::UserDefault::failedSaves() != failedSavesBefore) {
        std::fputs("qorble: the settings could not be saved\n", stderr);
        code = 1;
    }
    std::string screenshotError;
    if (!frontEnd->finish(&screenshotError)) {
        std::fputs(("qorble: " + screenshotError + "\n").c_str(), stderr);
        // An earlier failure keeps its own code.
        if (code == 0) code = 1;
    }
    if (after == AfterRun::ProcessEnds) {
        // Must come while the runtime still exists, as the tables are reached through it.
        leaveTablesToTheSystem();
        Misc::unload();
        Runtime::leaveToTheSystem();
    } else {
        Runtime::shutdown();
    }
    host.reset();
    platform::Director::shutdown();
    frontEnd.reset();
    return code;
}

void endProcess(int code) {
#if QORBLE_CHECKED_BUILD
    std::exit(code);
#else
    // _Exit does not promise to write out buffered output, so every open output stream is flushed
    // first.
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}

}  // namespace Entry
}  // namespace qorble
