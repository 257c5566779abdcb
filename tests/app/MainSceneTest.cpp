/*
 * Starts the client's logic in temporary folders and checks what a start leaves behind. The
 * fixture's start() takes the entry's steps one at a time, in the order they depend on: prepare,
 * design resolution, application, then two frames. Other tests go through Entry::startLogic with a
 * host, or through Entry::run, which covers the command line and the exit code as well. Results
 * are read from the running scene, the exit request, the captured console lines and the files
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Config.h"
#include "app/Entry.h"
#include "app/GameInit.h"
#include "app/MainScene.h"
#include "app/MyApp.h"
#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/common/ClientObjectID.h"
#include "app/common/GData.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Print.h"
#include "app/utils/ToString.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/UserDefault.h"
#include "platform/host/Host.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

// A start of the client's logic on a fresh director, with shipped, writable and working
// folders of its own.
class StartUpTest : public ::testing::Test {
  protected:
    StartUpTest() {
        director = &platform::Director::resetForTests();
        setPrintSink([this](std::string_view line) { console.emplace_back(line); });
        platform::Device::setTargetPlatform(platform::TargetPlatform::Mac);  // no log file
    }
    // The director is shut down while `runtime` is still live, since members are destroyed only
    // after this body.
    ~StartUpTest() override {
        platform::UserDefault::resetShared();  // its folder is this test's
        platform::Device::resetTargetPlatform();
        platform::Director::shutdown();
    }

    // Steps 1-5 of the entry, then frames until the scene has entered.
    bool start(const std::string& config) {
        // The configuration has to be in place before Entry::prepare, or the start would go on
        // without it.
        shipped.write("src/config.json", config);
        Entry::Settings s;
        s.assetsFolder = shipped.path();
        s.writableFolder = writable.path();
        s.workingFolder = working.path();
        Entry::prepare(s, files);
        Entry::applyDesignResolution();
        if (!Entry::startApplication()) return false;
        director->stepFrames(2);
        return true;
    }

    // Gives null when no scene is running or when the running one has no such child, so tests
    // assert on the result before using it.
    std::shared_ptr<MainScene> mainScene() const {
        const auto& scene = director->getRunningScene();
        return scene ? scene->getChildByName<MainScene>("MainScene") : nullptr;
    }

    // Looks for a fragment in every line printed since the fixture was made, not only in the
    // latest.
    bool printed(std::string_view text) const {
        for (const auto& line : console)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    platform::Director* director = nullptr;
    ScopedRuntime runtime;
    std::vector<std::string> console;
    // Three separate folders, so that a test can tell which of them a file was read from or
    // written to.
    testsupport::TempDir shipped, writable, working;
    platform::FileUtils files;
};

TEST_F(StartUpTest, TheSceneEntersAndRunsTheCompositionRootThenTheLogin) {
    // The shared file utilities outlive this test. Their search paths are put back before the
    // first assertion, because a failing ASSERT returns at once and would leave the changed paths
    // to the tests that follow.
    auto& shared = platform::FileUtils::shared();
    const auto saved = shared.searchPaths();
    shared.setSearchPaths({QORBLE_ASSETS "/res/ui/", QORBLE_ASSETS "/res/"});
    const bool started = start(R"({"DEBUG": 0})");
    shared.setSearchPaths(saved);
    ASSERT_TRUE(started);
    auto scene = mainScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(director->getRunningScene()->getName(), "MainScene");
    EXPECT_TRUE(GameInit::isLoaded());
    ASSERT_NE(scene->viewRoot(), nullptr);
    EXPECT_EQ(scene->viewRoot()->getParent(), scene.get());
    EXPECT_EQ(ViewManager::getInstance().getViewRoot(), scene->viewRoot());
    EXPECT_TRUE(ViewManager::getInstance().getView(ViewConst::LOGIN_VIEW()));
    EXPECT_FALSE(scene->debugBattleRecord());
    EXPECT_FALSE(Entry::exitRequest());
    EXPECT_TRUE(table::isEmpty(g_Data()));
    EXPECT_TRUE(table::isEmpty(g_LoginServer()));
}

TEST_F(StartUpTest, TheLoginRoadLoadsTheConfigurationTables) {
    auto& shared = platform::FileUtils::shared();
    const auto saved = shared.searchPaths();
    // The tables are found under src, whereas the test above needed the layouts under res.
    shared.setSearchPaths({QORBLE_ASSETS "/src/"});
    ASSERT_TRUE(start(R"({"DEBUG": 0})"));
    shared.setSearchPaths(saved);
    EXPECT_EQ(Cache::getTypeDataById(2)["linkConfig"].asText(), "OutfitConfig");
    EXPECT_FALSE(printed("tablelist")) << "the shipped list was found";
}

// The frame's shape decides which side of the design size is kept. At 768 by 1024 the width stays
// 640 and the height follows, about 853; at 1920 by 1080 the height stays 960 and the width
// follows, about 1707.
TEST_F(StartUpTest, TheDesignResolutionFollowsTheFitRule) {
    director->setFrameSize({768, 1024});
    ASSERT_TRUE(start("{}"));
    EXPECT_EQ(director->getResolutionPolicy(), platform::ResolutionPolicy::FixedWidth);
    EXPECT_EQ(director->getWinSize().width, 640);

    director->setFrameSize({1920, 1080});
    Entry::applyDesignResolution();
    EXPECT_EQ(director->getResolutionPolicy(), platform::ResolutionPolicy::FixedHeight);
    EXPECT_EQ(director->getWinSize().height, 960);
}

// The working folder is empty, so the record is missing. The start itself still succeeds and the
// scene exists; the failure shows only as an exit request with code 1 and a printed line.
TEST_F(StartUpTest, WarDebugWithoutItsFileEndsTheRunWithAClearLine) {
    ASSERT_TRUE(start(R"({"WAR_DEBUG": true})"));
    EXPECT_EQ(Entry::exitRequest(), 1);
    EXPECT_TRUE(printed("fightTest1.rd")) << "a line names the missing file";
    auto scene = mainScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->debugBattleRecord());
}

TEST_F(StartUpTest, WarDebugWithADamagedFileEndsTheRunWithAClearLine) {
    // The text breaks off after a comma, so the file is found but cannot be parsed. The message
    // must differ from the one for a missing file.
    working.write("fightTest1.rd", "{\"warType\": 1,");
    ASSERT_TRUE(start(R"({"WAR_DEBUG": true})"));
    EXPECT_EQ(Entry::exitRequest(), 1);
    EXPECT_TRUE(printed("not valid JSON"));
}

TEST_F(StartUpTest, WarDebugReadsTheRecordInsteadOfTheLogin) {
    working.write("fightTest1.rd", "{\"warType\": 1, \"name\": \"a b\"}\n");
    ASSERT_TRUE(start(R"({"WAR_DEBUG": true, "FMT_PRINT": true})"));
    auto scene = mainScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->debugBattleRecord());
    // The file says "a b" and the record holds "ab": spaces are dropped even inside strings when
    // the record is read.
    EXPECT_EQ(scene->debugBattleRecord()->get("name"), platform::Value("ab"));
    EXPECT_FALSE(Entry::exitRequest());
    EXPECT_TRUE(printed("[\"warType\"] = 1")) << "the record is logged under PRINT_FIGHT";
    EXPECT_FALSE(printed("MainScene: login"));
}

TEST_F(StartUpTest, ScenesAreEnteredByName) {
    Entry::Settings s;
    s.assetsFolder = shipped.path();
    s.workingFolder = working.path();
    Entry::prepare(s, files);
    MyApp app;
    EXPECT_THROW(app.enterScene("NoSuchScene"), std::invalid_argument);
    // onEnterScene expects a record whose "data" names the scene, so a bare number is refused in
    // the same way as an unknown name.
    EXPECT_THROW(app.onEnterScene(platform::Value(5)), std::invalid_argument);
    app.onEnterScene(platform::Value::record({{"data", "MainScene"}}));
    // The new scene is looked for only after a frame has been drawn.
    director->drawFrame();
    EXPECT_NE(mainScene(), nullptr);
}

TEST_F(StartUpTest, AHostRestartStartsTheLogicAgainFromFreshState) {
    shipped.write("src/config.json", "{}");
    Entry::Settings s;
    s.assetsFolder = shipped.path();
    s.writableFolder = writable.path();
    s.workingFolder = working.path();
    platform::Host host(director->getMainThreadQueue());
    platform::HostEntryPoints entry;
    entry.Restart = [&] { Entry::startLogic(s, files); };
    host.setEntryPoints(entry);

    ASSERT_TRUE(Entry::startLogic(s, files));
    director->stepFrames(2);
    // Holding the first scene keeps its memory in use, so the second cannot get the same address
    // and the comparison below is meaningful.
    auto first = mainScene();
    ASSERT_NE(first, nullptr);
    g_LoginServer().set("token", "old");
    // This object is kept alive across the restart on purpose: it still has its id, yet the new
    // registry must not know it.
    auto survivor = std::make_shared<ClientObjectID>();
    const ObjectId firstFree = survivor->getObjectID();  // after the composition root's objects

    // The same file now exists in both folders. The value 2 checked below shows that the writable
    // copy is preferred.
    writable.write("src/config.json", R"({"BASE_TIME": 2})");  // an update before the restart
    host.requestRestart();
    director->stepFrames(3);
    auto second = mainScene();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the scene is entered anew";
    EXPECT_TRUE(table::isEmpty(g_LoginServer()));
    EXPECT_EQ(config().baseTime, 2) << "the updated configuration wins at the next start";
    // The new object gets the id the survivor got after the first start, so both starts created
    // the same number of objects before it. It is gone again at the end of this statement, so the
    // lookup below must find nothing.
    EXPECT_EQ(std::make_shared<ClientObjectID>()->getObjectID(), firstFree) << "ids count anew";
    EXPECT_EQ(functions::getObjectByID(firstFree), nullptr)
        << "an old object is not in the new registry";
}

// Covers the exit codes: 0 when the counted frames have run, 2 when the command line is refused.
// Code 1, for a run that failed, is covered by the tests further down.
TEST_F(StartUpTest, TheExecutableRunsItsFramesAndEnds) {
    shipped.write("src/config.json", "{}");
    // The login screen's layouts.
    std::filesystem::create_directory_symlink(QORBLE_ASSETS "/res", shipped.path() + "res");
    EXPECT_EQ(Entry::run({"--headless", "--frames", "3", "--assets", shipped.path(), "--writable",
                          writable.path()},
                         shipped.path()),
              0);
    EXPECT_EQ(Entry::run({"--frames", "x"}, shipped.path()), 2);
    EXPECT_EQ(Entry::run({"--window"}, shipped.path()), 2);
}

// Each writable folder keeps its own settings, so that clones and parallel runs share none.
TEST_F(StartUpTest, TheSettingsLiveInTheWritableFolder) {
    // Without a writable folder the desktop falls back to debugruntime/ in the working folder. A
    // folder that is given wins on both targets.
    struct Case {
        const char* name;
        platform::TargetPlatform target;
        bool writableGiven;
        std::string folder;
    } cases[] = {
        {"desktop default", platform::TargetPlatform::Windows, false,
         working.path() + "debugruntime/"},
        {"desktop --writable", platform::TargetPlatform::Windows, true, writable.path()},
        {"device --writable", platform::TargetPlatform::Mac, true, writable.path()},
    };
    shipped.write("src/config.json", "{}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Device::setTargetPlatform(c.target);
        Entry::Settings s;
        s.assetsFolder = shipped.path();
        if (c.writableGiven) s.writableFolder = writable.path();
        s.workingFolder = working.path();
        Entry::prepare(s, files);
        EXPECT_EQ(localStoragePath(), c.folder);
        auto& store = platform::UserDefault::shared();
        EXPECT_EQ(store.filePath(), c.folder + platform::UserDefault::kFileName);
        store.setStringForKey("probe", c.name);
        ASSERT_TRUE(store.flush());
        // A second UserDefault on the same path reads the file itself, so the value must have
        // reached the disk. The last two rows share a file, and storing the row's name keeps an
        // old value from passing for the new one.
        EXPECT_EQ(platform::UserDefault(c.folder + platform::UserDefault::kFileName)
                      .getStringForKey("probe"),
                  c.name);
    }
}

// The executable's run leaves the runtime's memory to the system; what its end does beyond
// memory still happens: the log file is complete and closed, the engine's lines leave it, the
// settings are on disk, and no runtime is live.
TEST_F(StartUpTest, ARunWhoseProcessEndsStillEndsItsLogAndKeepsItsSettings) {
    shipped.write("src/config.json", "{}");
    std::filesystem::create_directory_symlink(QORBLE_ASSETS "/res", shipped.path() + "res");
    // The desktop build keeps its log in the working folder.
    platform::Device::setTargetPlatform(platform::TargetPlatform::Windows);
    // The log folder is created relative to the process's current folder, so that folder is
    // changed for the run. It is put back before any assertion can end the test.
    const auto previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(working.path());
    const int code = Entry::run({"--headless", "--frames", "3", "--assets", shipped.path(),
                                 "--writable", writable.path()},
                                shipped.path(), Entry::AfterRun::ProcessEnds);
    std::filesystem::current_path(previousFolder);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(Runtime::hasCurrent());
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(working.path() + "log"))
        if (entry.path().filename() != "__init__.txt") logs.push_back(entry.path());
    ASSERT_EQ(logs.size(), 1u);
    // Opens the file anew at each call, so that the second call would show a line added after the
    // run.
    const auto logText = [&] {
        std::ifstream in(logs[0]);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string written = logText();
    EXPECT_NE(written.find("Client: "), std::string::npos) << written;

    // With the run's log closed, the engine's error line must go to stderr again and leave the
    // file unchanged.
    testing::internal::CaptureStderr();
    platform::Log::error("a line after the run");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("a line after the run"),
              std::string::npos);
    EXPECT_EQ(logText(), written) << "the log file was left";
    EXPECT_TRUE(std::filesystem::is_regular_file(writable.path() +
                                                 platform::UserDefault::kFileName));

    // The next run of the same process starts afresh.
    platform::Device::setTargetPlatform(platform::TargetPlatform::Mac);
    EXPECT_EQ(Entry::run({"--headless", "--frames", "3", "--assets", shipped.path(), "--writable",
                          writable.path()},
                         shipped.path()),
              0);
}

TEST_F(StartUpTest, ACountedRunThatCannotSaveItsSettingsFails) {
    shipped.write("src/config.json", "{}");
    std::filesystem::create_directory_symlink(QORBLE_ASSETS "/res", shipped.path() + "res");
    // A folder where the file should be: no write can replace it.
    std::filesystem::create_directories(writable.path() + platform::UserDefault::kFileName +
                                        "/x");
    // The folder in the way is not empty, so it could not be removed as an empty one either. The
    // frames themselves run as usual; the code comes from the failed save.
    EXPECT_EQ(Entry::run({"--headless", "--frames", "3", "--assets", shipped.path(), "--writable",
                          writable.path()},
                         shipped.path()),
              1);
}

// Counted frames do not wait for the network: a development login still on its way fails the
// run and says where it stood.
TEST_F(StartUpTest, ADevelopmentLoginThatHasNotArrivedWhenTheFramesEndFailsTheRun) {
    platform::testing::LoopbackHttpServer accounts;  // answers nothing the road can use
    const std::string origin = accounts.url("");
    shipped.write("src/config.json", "{}");
    shipped.write("src/deployment.json", R"({"accountHost":")" + origin +
                                             R"(","registerHost":")" + origin +
                                             R"(","tokenHost":")" + origin + R"("})");
    std::filesystem::create_directory_symlink(QORBLE_ASSETS "/res", shipped.path() + "res");
    testing::internal::CaptureStderr();
    // Three frames are far too few for a login over HTTP, so the run ends while the road is still
    // at the login screen.
    const int code = Entry::run({"--headless", "--dev-login", "--frames", "3", "--assets",
                                 shipped.path(), "--writable", writable.path()},
                                shipped.path());
    // Taken before the checks, so that stderr is released even when one of them fails.
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(errors.find("before the development login reached the home screen; it stood at "
                          "the login screen"),
              std::string::npos)
        << errors;
}

// The configuration asks for a battle record that is not there. Although 600 frames are allowed,
// the result is the exit request's 1, not the 0 of a completed count.
TEST_F(StartUpTest, TheExecutableEndsWithCodeOneWhenTheDebugBattleIsMissing) {
    testsupport::TempDir assets;
    assets.write("src/config.json", R"({"WAR_DEBUG": true})");
    EXPECT_EQ(
        Entry::run({"--frames", "600", "--assets", assets.path(), "--writable", writable.path()},
                   assets.path()),
        1);
}

}  // namespace
}  // namespace qorble
