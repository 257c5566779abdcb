/*
 * Checks the way printed lines take from ccerr, gprint and Misc::print to the console sink and,
 * once Misc::load has run, into a log file as well. The tests share a fixture that gives each one
 * its own runtime, captured console and temporary folder, and the setup passed to load decides
 * whether and where a file opens. Engine log lines take another route: they reach the file while
 * the loaded runtime lasts, but not the console sink. Runtime::restart ends that state, after
 * which load can run anew. The last test covers the file helpers alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/utils/Misc.h"
#include "app/utils/Print.h"
#include "platform/Log.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

namespace fs = std::filesystem;
using platform::Value;

Misc::LogSetup setup(Misc::LogFolder folder, const fs::path& base, std::int64_t startTime) {
    Misc::LogSetup s;
    s.folder = folder;
    s.workingFolder = base.string();
    // Joining an empty name makes the path end in a separator.
    s.writablePath = (base / "").string();
    s.startTime = startTime;
    return s;
}

// A fresh runtime whose console is captured.
class MiscTest : public ::testing::Test {
  protected:
    MiscTest() {
        // Each line arrives as a view, so emplace_back copies its text into a string that the
        // fixture owns.
        setPrintSink([this](std::string_view line) { console.emplace_back(line); });
    }
    ScopedRuntime runtime;
    std::vector<std::string> console;
    testsupport::TempDir temp;
    // Built from temp, so it has to stay declared after it.
    fs::path dir = temp.path();
};

TEST_F(MiscTest, GlobalPrintJoinsEveryValueWithTabs) {
    // An empty Value prints as "nil", and a call without values still yields one empty line.
    ccerr(1, Value(), "x");
    ccerr();
    EXPECT_EQ(console, (std::vector<std::string>{"1\tnil\tx", ""}));
}

// Two gates stand before a category line: the fmtPrint switch and the category itself. The first
// call fails at the switch and the second at category 0, so two of the four calls print.
TEST_F(MiscTest, CategoryPrintNeedsFmtPrintAndAnEnabledCategory) {
    Misc::print(PRINT_GM, "hidden while FMT_PRINT is off");
    config().fmtPrint = true;
    Misc::print(0, "category 0 is never enabled");
    Misc::print(PRINT_GM, "gm", 2);
    Misc::print(PRINT_GLOBAL_CENTER, "centre");
    EXPECT_EQ(console, (std::vector<std::string>{"gm\t2", "centre"}));
}

// fmtPrint is not switched on here, so the three lines show that this print passes the gate of the
// category prints. The text between the two rows of 40 dashes is left open.
TEST_F(MiscTest, PrintTrackAlwaysPrintsBetweenDashes) {
    Misc::PrintTrack();
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0], std::string(40, '-'));
    EXPECT_EQ(console[2], console[0]);
}

TEST_F(MiscTest, DesktopLogFileIsNamedByStartTimeAndStampsEachLine) {
    // With the working folder, load also leaves log/__init__.txt beside the log file; the other
    // folder choices do not, as LogFolderFollowsTheBuild checks.
    Misc::load(setup(Misc::LogFolder::WorkingFolder, dir, 1700000000));
    EXPECT_TRUE(fs::exists(dir / "log" / "__init__.txt"));
    fs::path file = dir / "log" / "1700000000.txt";
    EXPECT_EQ(Misc::logFilePath(), file.string());

    char before[128];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(before, sizeof before, "%c", &local);

    ccerr("hello", 5);
    // The switch counts at each print, not just at load: turned off for one line and on again, it
    // keeps exactly that line out of the file.
    config().printToFile = false;
    ccerr("console only");
    config().printToFile = true;
    // A record hides the value by its key, while the next line hides it inside a URL's query,
    // where a=1 stays readable. Console and file both get the hidden form.
    ccerr(Value::record({{"token", "SECRET"}}));
    gprint("fetch http://h/p?a=1&sessionId=S3SSION");

    EXPECT_EQ(console.size(), 4u) << "the console sink that was there before still gets every line";
    std::string text = testsupport::readFile(file);
    std::string first = text.substr(0, text.find('\n'));
    // Compares only the end of the line, since the time stamp in front varies. A line shorter than
    // the expected ending would make substr throw rather than fail the comparison.
    EXPECT_EQ(first.substr(first.size() - std::string(" Client: hello\t5").size()),
              " Client: hello\t5");
    EXPECT_EQ(first.compare(0, std::strlen(before) - 2, before, std::strlen(before) - 2), 0)
        << first << " should begin with the local date and time";
    EXPECT_EQ(text.find("console only"), std::string::npos);
    EXPECT_EQ(text.find("SECRET"), std::string::npos);
    EXPECT_EQ(console[2].find("SECRET"), std::string::npos);
    EXPECT_EQ(text.find("S3SSION"), std::string::npos) << "a secret in a URL of a plain line";
    EXPECT_EQ(console[3], "fetch http://h/p?a=1&sessionId=<hidden>");
}

TEST_F(MiscTest, LogFolderFollowsTheBuild) {
    Misc::load(setup(Misc::LogFolder::WritablePath, dir, 42));
    EXPECT_EQ(Misc::logFilePath(), temp.path() + "log/42.txt");
    // The runtime is already loaded, so the None setup is ignored and the next print still lands
    // in 42.txt.
    Misc::load(setup(Misc::LogFolder::None, dir, 43));  // a second load changes nothing
    ccerr("line");
    EXPECT_NE(testsupport::readFile(dir / "log" / "42.txt").find(" Client: line\n"), std::string::npos);

    Runtime::restart();
    Misc::load(setup(Misc::LogFolder::None, dir, 44));
    // Loaded and having a log file are separate: with None, load counts as done while the path
    // stays empty.
    EXPECT_TRUE(Misc::isLoaded());
    EXPECT_EQ(Misc::logFilePath(), "");
    EXPECT_FALSE(fs::exists(dir / "log" / "__init__.txt"));
}

TEST_F(MiscTest, OnlyWindowsAndAndroidKeepALogFile) {
    using platform::TargetPlatform;
    struct Case {
        TargetPlatform target;
        Misc::LogFolder folder;
    } cases[] = {{TargetPlatform::Windows, Misc::LogFolder::WorkingFolder},
                 {TargetPlatform::Android, Misc::LogFolder::WritablePath},
                 {TargetPlatform::Mac, Misc::LogFolder::None},
                 {TargetPlatform::iOS, Misc::LogFolder::None},
                 {TargetPlatform::Linux, Misc::LogFolder::None}};
    // The two paths are only passed through here; what is checked is the folder chosen for the
    // platform and the unchanged start time.
    for (const auto& c : cases) {
        auto s = Misc::logSetupFor(c.target, "work/", "writable/", 9);
        EXPECT_EQ(s.folder, c.folder) << platform::Device::name(c.target);
        EXPECT_EQ(s.startTime, 9);
    }
}

TEST_F(MiscTest, EngineLinesReachTheLogFileUntilTheStartEnds) {
    // Has to exist before load, so that the file output is added on top of it and both receive the
    // first line.
    testsupport::LogCapture engine;  // stands for the engine's console
    Misc::load(setup(Misc::LogFolder::WritablePath, dir, 5));
    platform::Log::error("settings file damaged");
    // Ends the file output but leaves the capture in place: "after" reaches engine.lines and is
    // missing from 5.txt.
    Runtime::restart();
    platform::Log::error("after");
    EXPECT_EQ(engine.lines, (std::vector<std::string>{"settings file damaged", "after"}));
    EXPECT_TRUE(console.empty()) << "engine lines skip the client's print";
    std::string text = testsupport::readFile(dir / "log" / "5.txt");
    EXPECT_NE(text.find(" Client: settings file damaged\n"), std::string::npos);
    EXPECT_EQ(text.find("after"), std::string::npos);
}

TEST_F(MiscTest, EngineLinesReachTheLogFileOnlyWithPrintToFile) {
    testsupport::LogCapture engine;
    // Switched off before load, so the engine route is shown to obey the same switch as the
    // client's prints.
    config().printToFile = false;
    Misc::load(setup(Misc::LogFolder::WritablePath, dir, 6));
    platform::Log::error("console only");
    EXPECT_EQ(engine.lines, std::vector<std::string>{"console only"});
    EXPECT_EQ(testsupport::readFile(dir / "log" / "6.txt").find("console only"), std::string::npos);
}

// The inner capture takes the lines while it lives, so outer misses "while both". It goes while
// the loaded runtime still stands, and the restart must then not bring it back: "later" has to
// arrive at outer, once.
TEST_F(MiscTest, ACaptureThatEndsBeforeTheRuntimeIsNotCalledAfterIt) {
    testsupport::LogCapture outer;
    {
        testsupport::LogCapture shortLived;
        Misc::load(setup(Misc::LogFolder::WritablePath, dir, 7));
        platform::Log::error("while both");
        EXPECT_EQ(shortLived.lines, std::vector<std::string>{"while both"});
    }
    Runtime::restart();
    platform::Log::error("later");
    EXPECT_EQ(outer.lines, std::vector<std::string>{"later"});
}

TEST_F(MiscTest, AnUnopenableLogFileLeavesTheConsole) {
    // The temporary stream closes at the end of the statement, leaving a plain file named "log",
    // so no folder of that name can be made.
    std::ofstream(dir / "log") << "a file where the folder should be";
    Misc::load(setup(Misc::LogFolder::WritablePath, dir, 1));
    EXPECT_EQ(Misc::logFilePath(), "");
    ccerr("still printed");
    EXPECT_EQ(console, std::vector<std::string>{"still printed"});
}

TEST_F(MiscTest, FileHelpers) {
    std::string name = (dir / "notes.txt").string();
    EXPECT_FALSE(Misc::openFile(name, "r"));
    EXPECT_FALSE(Misc::openFile(name, "w; rm")) << "only the known mode texts are accepted";

    auto out = Misc::openFile(name, "w+");
    ASSERT_TRUE(out);
    // Values are joined without separators, unlike in ccerr: "a", 1 and an empty Value become
    // "a1nil".
    Misc::writeFile(*out, "a", 1, Value(), "\r\nsecond\nthird");
    Misc::closeFile(*out);
    EXPECT_FALSE(out->isOpen());
    EXPECT_TRUE(Misc::fileExists(name));
    EXPECT_FALSE(Misc::fileExists((dir / "absent.txt").string()));

    auto in = Misc::openFile(name, "r");
    ASSERT_TRUE(in);
    // The line comes back without its "\r\n". readAllFile then returns the rest from the current
    // position, and a further read at the end gives nullopt instead of an empty string.
    EXPECT_EQ(Misc::readLineFile(*in), "a1nil");
    EXPECT_EQ(Misc::readAllFile(*in), "second\nthird");
    EXPECT_EQ(Misc::readLineFile(*in), std::nullopt);
}

}  // namespace
}  // namespace qorble
