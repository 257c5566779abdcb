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
#include "support/ScratchDir.h"

namespace qorble {
namespace {

namespace fs = std::filesystem;
using platform::Value;

Misc::LogSetup setup(Misc::LogFolder folder, const fs::path& base, std::int64_t startTime) {
    Misc::LogSetup s;
    s.folder = folder;
    s.workingFolder = base.string();
    s.writablePath = base.string() + "/";
    s.startTime = startTime;
    return s;
}

// A fresh runtime whose console is captured.
class MiscTest : public ::testing::Test {
  protected:
    MiscTest() {
        setPrintSink([this](std::string_view line) { console.emplace_back(line); });
    }
    ScopedRuntime runtime;
    std::vector<std::string> console;
    test::ScratchDir dir;
};

TEST_F(MiscTest, GlobalPrintJoinsEveryValueWithTabs) {
    ccerr(1, Value(), "x");
    ccerr();
    EXPECT_EQ(console, (std::vector<std::string>{"1\tnil\tx", ""}));
}

TEST_F(MiscTest, CategoryPrintNeedsFmtPrintAndAnEnabledCategory) {
    Misc::print(PRINT_GM, "hidden while FMT_PRINT is off");
    config().fmtPrint = true;
    Misc::print(0, "category 0 is never enabled");
    Misc::print(PRINT_GM, "gm", 2);
    Misc::print(PRINT_GLOBAL_CENTER, "centre");
    EXPECT_EQ(console, (std::vector<std::string>{"gm\t2", "centre"}));
}

TEST_F(MiscTest, PrintTrackAlwaysPrintsBetweenDashes) {
    Misc::PrintTrack();
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0], std::string(40, '-'));
    EXPECT_EQ(console[2], console[0]);
}

TEST_F(MiscTest, DesktopLogFileIsNamedByStartTimeAndStampsEachLine) {
    Misc::load(setup(Misc::LogFolder::WorkingFolder, dir.path(), 1700000000));
    EXPECT_TRUE(fs::exists(dir.path() / "log" / "__init__.txt"));
    fs::path file = dir.path() / "log" / "1700000000.txt";
    EXPECT_EQ(Misc::logFilePath(), file.string());

    char before[128];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(before, sizeof before, "%c", &local);

    ccerr("hello", 5);
    config().printToFile = false;
    ccerr("console only");
    config().printToFile = true;
    ccerr(Value::record({{"token", "SECRET"}}));

    EXPECT_EQ(console.size(), 3u) << "the console sink that was there before still gets every line";
    std::string text = test::readFile(file);
    std::string first = text.substr(0, text.find('\n'));
    EXPECT_EQ(first.substr(first.size() - std::string(" Client: hello\t5").size()),
              " Client: hello\t5");
    EXPECT_EQ(first.compare(0, std::strlen(before) - 2, before, std::strlen(before) - 2), 0)
        << first << " should begin with the local date and time";
    EXPECT_EQ(text.find("console only"), std::string::npos);
    EXPECT_EQ(text.find("SECRET"), std::string::npos);
    EXPECT_EQ(console[2].find("SECRET"), std::string::npos);
}

TEST_F(MiscTest, LogFolderFollowsTheBuild) {
    Misc::load(setup(Misc::LogFolder::WritablePath, dir.path(), 42));
    EXPECT_EQ(Misc::logFilePath(), dir.path().string() + "/log/42.txt");
    Misc::load(setup(Misc::LogFolder::None, dir.path(), 43));  // a second load changes nothing
    ccerr("line");
    EXPECT_NE(test::readFile(dir.path() / "log" / "42.txt").find(" Client: line\n"),
              std::string::npos);

    Runtime::restart();
    Misc::load(setup(Misc::LogFolder::None, dir.path(), 44));
    EXPECT_TRUE(Misc::isLoaded());
    EXPECT_EQ(Misc::logFilePath(), "");
    EXPECT_FALSE(fs::exists(dir.path() / "log" / "__init__.txt"));
}

TEST_F(MiscTest, AnUnopenableLogFileLeavesTheConsole) {
    std::ofstream(dir.path() / "log") << "a file where the folder should be";
    Misc::load(setup(Misc::LogFolder::WritablePath, dir.path(), 1));
    EXPECT_EQ(Misc::logFilePath(), "");
    ccerr("still printed");
    EXPECT_EQ(console, std::vector<std::string>{"still printed"});
}

TEST_F(MiscTest, FileHelpers) {
    std::string name = (dir.path() / "notes.txt").string();
    EXPECT_FALSE(Misc::openFile(name, "r"));
    EXPECT_FALSE(Misc::openFile(name, "w; rm")) << "only the known mode texts are accepted";

    auto out = Misc::openFile(name, "w+");
    ASSERT_TRUE(out);
    Misc::writeFile(*out, "a", 1, Value(), "\r\nsecond\nthird");
    Misc::closeFile(*out);
    EXPECT_FALSE(out->isOpen());
    EXPECT_TRUE(Misc::fileExists(name));
    EXPECT_FALSE(Misc::fileExists((dir.path() / "absent.txt").string()));

    auto in = Misc::openFile(name, "r");
    ASSERT_TRUE(in);
    EXPECT_EQ(Misc::readLineFile(*in), "a1nil");
    EXPECT_EQ(Misc::readAllFile(*in), "second\nthird");
    EXPECT_EQ(Misc::readLineFile(*in), std::nullopt);
}

}  // namespace
}  // namespace qorble
