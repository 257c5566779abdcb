/*
 * Checks how a start finds its files and settles its settings: the search path order, the launch
 * configuration, the version data, the log file and the server addresses. Tests write small JSON
 * files into temporary shipped and writable folders, then run Entry against a FileUtils of their
 * own. Results come back as return values and error lists, or through state such as config() and
 * deployment(), which Entry::prepare fills. A copy in the writable folder replaces the shipped
 * one, except for the debugging switches and the origin of the patch URL.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Deployment.h"
#include "app/Entry.h"
#include "app/Runtime.h"
#include "app/utils/Misc.h"
#include "app/utils/Print.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

using platform::TargetPlatform;

// A shipped folder and a writable folder, and file utilities of our own.
class EntryTest : public ::testing::Test {
  protected:
    // The sink captures this fixture and gathers printed lines in console, which tests count to
    // show that a problem is reported once.
    EntryTest() {
        setPrintSink([this](std::string_view line) { console.emplace_back(line); });
        files.setDefaultResourceRoot(shipped.path());
        shipped.write("src/deployment.json", "{}");  // its own tests are in DeploymentTest
    }
    // The target platform is static state, so a test that sets it must not leave it to the next
    // one.
    ~EntryTest() override { platform::Device::resetTargetPlatform(); }

    // Settings that keep a start inside the temporary folders. The start time names the log file:
    // 1234 gives log/1234.txt under the working folder on Windows. Tests change single fields on
    // their own copy.
    Entry::Settings settings() const {
        Entry::Settings s;
        s.assetsFolder = shipped.path();
        s.writableFolder = writable.path();
        s.workingFolder = working.path();
        s.startTime = 1234;
        return s;
    }

    // Members are built in this order and destroyed in reverse, so the runtime exists before the
    // other members and outlives them.
    ScopedRuntime runtime;
    std::vector<std::string> console;
    testsupport::TempDir shipped, writable, working;
    platform::FileUtils files;
};

// Windows appends debugruntime/ to the game folder, while the other three platforms return the
// engine's writable path unchanged.
TEST_F(EntryTest, WritableFolderByPlatform) {
    struct Case {
        TargetPlatform target;
        std::string expected;
    } cases[] = {
        {TargetPlatform::Windows, "/game/debugruntime/"},
        {TargetPlatform::Mac, "/home/u/.data/"},
        {TargetPlatform::Android, "/home/u/.data/"},
        {TargetPlatform::iOS, "/home/u/.data/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Entry::localStoragePathFor(c.target, "/game/", "/home/u/.data/"), c.expected);
}

TEST_F(EntryTest, SearchPathsPutTheWritableFolderFirstAndKeepTheRegisteredOnesBetween) {
    files.addSearchPath("/registered/by/host/");
    Entry::addStartupSearchPaths(files, writable.path());
    const std::string w = writable.path(), s = shipped.path();
    // Four writable folders, one registered path and five shipped folders make 10. The writable
    // block looks in src/app/ before src/, the shipped block the other way round, and the bare
    // shipped root comes last.
    EXPECT_EQ(files.searchPaths(),
              (std::vector<std::string>{w + "src/app/", w + "res/ui/", w + "res/", w + "src/",
                                        "/registered/by/host/", s + "src/", s + "src/app/",
                                        s + "res/", s + "res/ui/", s}));
    Entry::addStartupSearchPaths(files, writable.path());
    EXPECT_EQ(files.searchPaths().size(), 10u) << "a restart adds nothing twice";
}

TEST_F(EntryTest, GeneratedPicturesComeBehindEveryShippedFile) {
    const std::string w = writable.path(), s = shipped.path();
    testsupport::TempDir generated;
    const std::string g = generated.path();
    Entry::addStartupSearchPaths(files, w, g);
    // Nothing is registered by the host here, so 4 writable, 5 shipped and 3 generated folders
    // make 12.
    ASSERT_EQ(files.searchPaths().size(), 12u);
    EXPECT_EQ(std::vector<std::string>(files.searchPaths().end() - 3, files.searchPaths().end()),
              (std::vector<std::string>{g + "res/", g + "res/ui/", g}));
    generated.write("res/ui/resource/home/home_bg.png", "generated");
    generated.write("res/ui/resource/common/common_k1.png", "generated");
    shipped.write("res/ui/resource/common/common_k1.png", "shipped");
    // Drops remembered lookups, so the files just written are found.
    files.purgeCachedEntries();
    // The three spellings reach the same file through different generated roots: res/ui/ for the
    // first, res/ for the second and the bare folder for the third.
    EXPECT_EQ(files.getStringFromFile("resource/home/home_bg.png"), "generated");
    EXPECT_EQ(files.getStringFromFile("ui/resource/home/home_bg.png"), "generated");
    EXPECT_EQ(files.getStringFromFile("res/ui/resource/home/home_bg.png"), "generated");
    // This name exists in both places, and the shipped folders are searched earlier.
    EXPECT_EQ(files.getStringFromFile("resource/common/common_k1.png"), "shipped");
    EXPECT_EQ(files.getStringFromFile("res/ui/resource/common/common_k1.png"), "shipped");
}

TEST_F(EntryTest, AnUpdatedConfigInTheWritableFolderWins) {
    shipped.write("src/config.json", R"({"BASE_TIME": 1, "SHOW_FPS": true})");
    Entry::addStartupSearchPaths(files, writable.path());
    std::vector<std::string> errors;
    EXPECT_EQ(Entry::loadLaunchConfig(files, &errors).baseTime, 1);

    writable.write("src/config.json", R"({"BASE_TIME": 2})");
    files.purgeCachedEntries();  // a new start looks again
    EXPECT_EQ(Entry::loadLaunchConfig(files, &errors).baseTime, 2);
    // The shipped copy says true, but the two files are not merged: a field absent from the
    // updated copy takes its default.
    EXPECT_FALSE(Entry::loadLaunchConfig(files, &errors).showFps)
        << "the updated copy replaces, field by field defaults";
    writable.write("src/app/config.json", R"({"BASE_TIME": 3})");
    files.purgeCachedEntries();
    EXPECT_EQ(Entry::loadLaunchConfig(files, &errors).baseTime, 3) << "src/app is searched first";
    EXPECT_TRUE(errors.empty());
}

TEST_F(EntryTest, APatchedConfigCannotTurnOnDebugging) {
    // FMT_PRINT is left out here on purpose of the case: a switch the shipped copy does not name
    // stays at its default, whatever the writable copy says.
    shipped.write("src/config.json", R"({"DEBUG": 0, "WAR_DEBUG": false})");
    writable.write("src/config.json",
                   R"({"DEBUG": 2, "FMT_PRINT": true, "WAR_DEBUG": true, "BASE_TIME": 2})");
    Entry::addStartupSearchPaths(files, writable.path());
    std::vector<std::string> errors;
    LaunchConfig loaded = Entry::loadLaunchConfig(files, &errors);
    EXPECT_EQ(loaded.debug, 0);
    EXPECT_FALSE(loaded.fmtPrint);
    EXPECT_FALSE(loaded.warDebug);
    EXPECT_EQ(loaded.baseTime, 2) << "the rest of the update holds";
    // One message for each switch the writable copy tried to set, with DEBUG first; BASE_TIME
    // causes none.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("DEBUG is ignored"), std::string::npos) << errors[0];

    // The shipped copy's own switches hold, for a developer's build of it.
    shipped.write("src/config.json", R"({"DEBUG": 1})");
    files.purgeCachedEntries();
    // The writable copy still says 2, so the 1 can only come from the shipped file. The error list
    // is optional and may be null.
    EXPECT_EQ(Entry::loadLaunchConfig(files, nullptr).debug, 1);
}

// An updated patch URL is kept only if its scheme, host and port match the shipped one. Path and
// query may differ, letter case in scheme and host does not count, and an explicit 443 equals the
// https default. In the form with an @, the host is the part after it, so that URL is refused, as
// is a bare path.
TEST_F(EntryTest, APatchedVersionCannotMoveTheUpdateChannel) {
    shipped.write(
        "src/version.json",
        R"({"client_version": 13, "getPatchUrl": "https://upd.example.com/getPatchUrl.jsp"})");
    Entry::addStartupSearchPaths(files, writable.path());
    const std::string shippedUrl = "https://upd.example.com/getPatchUrl.jsp";
    struct Case {
        const char* url;
        bool kept;
    } cases[] = {
        {"https://upd.example.com/v2/getPatchUrl.jsp?x=1", true},
        {"HTTPS://UPD.example.com:443/getPatchUrl.jsp", true},
        {"https://evil.example.com/getPatchUrl.jsp", false},
        {"http://upd.example.com/getPatchUrl.jsp", false},
        {"https://upd.example.com:8443/getPatchUrl.jsp", false},
        {"https://upd.example.com@evil.example.com/getPatchUrl.jsp", false},
        {"/getPatchUrl.jsp", false},
    };
    for (const auto& c : cases) {
        writable.write("src/version.json",
                       std::string("{\"client_version\": 14, \"getPatchUrl\": \"") + c.url + "\"}");
        std::vector<std::string> errors;
        VersionData data = readVersionData(files, &errors);
        // Refusing the URL does not refuse the file: the new version number holds in every case.
        EXPECT_EQ(data.client_version, 14) << c.url;
        // A kept URL comes back exactly as written, capitals and port included; a refused one
        // gives way to the shipped URL and adds one error.
        EXPECT_EQ(data.getPatchUrl, c.kept ? c.url : shippedUrl) << c.url;
        EXPECT_EQ(errors.size(), c.kept ? 0u : 1u) << c.url;
    }
}

TEST_F(EntryTest, TheDeveloperSwitchComesFromTheCommandLineOnly) {
    shipped.write("src/config.json", R"({"developer": true, "DEVELOPER": true})");
    LaunchOptions options;
    Entry::Settings s = settings();
    s.developer = Entry::settingsFrom(options, shipped.path()).developer;
    Entry::prepare(s, files);
    // Without the option the mode equals that of the build, so the check compares with
    // developerBuild() and holds in either kind of build. The keys in config.json have no say.
    EXPECT_EQ(developerMode(), developerBuild());
    options.developer = true;
    s.developer = Entry::settingsFrom(options, shipped.path()).developer;
    Entry::prepare(s, files);
    EXPECT_TRUE(developerMode());
}

TEST_F(EntryTest, PrepareLoadsConfigurationAndLoggingInOrder) {
    // WAR_DEBUG holds a string where a boolean belongs. Only that field falls back to its default;
    // FMT_PRINT from the same file still counts.
    shipped.write("src/config.json", R"({"FMT_PRINT": true, "WAR_DEBUG": "yes"})");
    // Windows is chosen because it gets a log file, whereas a Mac start has none.
    platform::Device::setTargetPlatform(TargetPlatform::Windows);
    Entry::prepare(settings(), files);

    EXPECT_EQ(localStoragePath(), writable.path()) << "--writable replaces the writable folder";
    EXPECT_EQ(files.writablePath(), writable.path());
    EXPECT_TRUE(config().fmtPrint);
    EXPECT_FALSE(config().warDebug);
    EXPECT_EQ(Misc::logFilePath(), working.path() + "log/1234.txt");
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("WAR_DEBUG"), std::string::npos)
        << "the damaged field is reported once logging is up";
}

TEST_F(EntryTest, TheWritableFolderIsCreatedForTheUserOnly) {
    Entry::Settings s = settings();
    // Two levels are missing, so the test covers the parent folder as well as the last one.
    s.writableFolder = writable.path() + "fresh/inner/";
    Entry::prepare(s, files);
    for (const char* folder : {"fresh", "fresh/inner"}) {
        const auto perms = std::filesystem::status(writable.path() + folder).permissions();
        // The mask keeps the nine read, write and execute bits, so the comparison demands exactly
        // 0700 and ignores special bits such as sticky.
        EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all) << folder;
    }
}

TEST_F(EntryTest, WithoutAConfigurationTheShippedValuesHold) {
    platform::Device::setTargetPlatform(TargetPlatform::Mac);
    Entry::Settings s = settings();
    // With no folder given, prepare has to fall back to the one the platform provides.
    s.writableFolder.reset();
    files.setWritablePath(writable.path());
    Entry::prepare(s, files);
    EXPECT_EQ(localStoragePath(), writable.path()) << "Mac takes the engine's writable path";
    EXPECT_EQ(Misc::logFilePath(), "") << "no log file on Mac";
    EXPECT_EQ(config().debug, 0);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("config.json"), std::string::npos);
}

TEST_F(EntryTest, VersionDataIsReadAfresh) {
    shipped.write("src/version.json", R"({"client_version": 13, "show_version": "1.0.3"})");
    Entry::addStartupSearchPaths(files, writable.path());
    std::vector<std::string> errors;
    EXPECT_EQ(readVersionData(files, &errors).client_version, 13);
    // There is no purge before the second read, unlike in the configuration tests: readVersionData
    // must notice the new file by itself.
    writable.write("src/version.json", R"({"client_version": 14})");
    VersionData patched = readVersionData(files, &errors);
    EXPECT_EQ(patched.client_version, 14);
    // The default, not the shipped 1.0.3, because the updated file replaces the shipped one as a
    // whole.
    EXPECT_EQ(patched.show_version, "1.0.0");
    EXPECT_TRUE(errors.empty());
}

// A development run on another port: every host and the patch endpoint move to that port on
// this machine, whatever the shipped files name.
TEST_F(EntryTest, TheDevelopmentServerPortMovesEveryHost) {
    shipped.write("src/deployment.json",
                  R"({"accountHost": "https://accounts.example", "registerHost": "https://r.example",
                      "tokenHost": "https://t.example", "payServer": "https://p.example"})");
    shipped.write("src/version.json",
                  R"({"client_version": 13, "getPatchUrl": "https://accounts.example/getPatchUrl.jsp"})");
    Entry::Settings s = settings();
    s.devServerPort = 40123;
    Entry::prepare(s, files);
    for (const std::string* host : {&deployment().accountHost, &deployment().registerHost,
                                    &deployment().tokenHost, &deployment().payServer})
        EXPECT_EQ(*host, "http://127.0.0.1:40123");
    std::vector<std::string> errors;
    // Scheme, host and port are replaced and the path is kept.
    EXPECT_EQ(readVersionData(files, &errors).getPatchUrl,
              "http://127.0.0.1:40123/getPatchUrl.jsp");

    // A second prepare without the port must undo the first, so the override may not linger in the
    // deployment record or the patch URL.
    Entry::prepare(settings(), files);
    EXPECT_EQ(deployment().accountHost, "https://accounts.example") << "without it, the shipped";
    EXPECT_EQ(readVersionData(files, &errors).getPatchUrl,
              "https://accounts.example/getPatchUrl.jsp");
}

}  // namespace
}  // namespace qorble
