/*
 * Drives the assets updater against a loopback patch server and a temporary folder holding version
 * 13, then inspects the files, the codes sent to the client and the log. The updater works on its
 * own thread and posts its reports through a queue, so a test sees them once it pumps that queue.
 * The helpers make an updater, run one check to its final code and compare the folder with its
 * starting state. Two guards provoke disk errors by changing the folder or the process, and undo
 * the change when they leave scope. The last tests cover recovery at start and a second check made
 * during the first.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <mutex>

#include "platform/host/AssetsUpdate.h"
#include "platform/host/Sha256.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingClient.h"
#include "support/ScriptedGameServer.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

namespace platform {
namespace {

// Makes a folder refuse new files for as long as it lives, for root too (which permission bits
// do not stop): its mode goes to read-only and, for root, it is marked immutable.
class UnwritableFolder {
  public:
    // The mode changes first, because an immutable folder refuses chmod, even from root. The flag
    // is tried only for root; for other users mode 0555 is enough to stop new files.
    explicit UnwritableFolder(std::string path) : path_(std::move(path)) {
        ::chmod(path_.c_str(), 0555);
        if (::geteuid() == 0) immutable_ = setImmutable(true);
    }
    // Undoes the steps in reverse: the flag has to go before chmod can work again. Without this
    // the temporary folder could not be emptied afterwards. The flag is cleared only if this
    // object managed to set it.
    ~UnwritableFolder() {
        if (immutable_) setImmutable(false);
        ::chmod(path_.c_str(), 0755);
    }
    // False where neither works (a file system without the flag): the test cannot be run.
    bool effective() const {
        // Tests the effect and not the two calls that should cause it: a real file is created
        // inside the folder. If that works the guard has no effect, and the probe is removed so
        // that it does not disturb the test.
        const std::string probe = path_ + "/probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

  private:
    // Returns true only if the flags were both read and written back. A file system without these
    // ioctls, or a process without the privilege, gives false, and the destructor then has no flag
    // to clear.
    bool setImmutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        // The set call replaces the whole flag word, so the present flags are read first and just
        // one bit is changed. If the read fails, the && below skips the write, so a made-up word
        // is never stored.
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    std::string path_;
    bool immutable_ = false;
};

// Lowers the file-size limit of the process for as long as it lives: a write past it fails as
// on a full disk.
class FileSizeLimit {
  public:
    // The signal is ignored before the limit drops, since the default action of SIGXFSZ ends the
    // process. Once ignored, a write past the limit returns an error that the code under test can
    // handle.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard limit stays as saved, so the destructor can
        // raise the soft one again without privileges.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit goes back first and the handler second, so there is no moment when the low limit
    // is in force with the default action.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    // Limit and handler belong to the whole process, not to a thread, so the updater's thread is
    // covered too. Keep the object's scope tight around the run, because other files written
    // meanwhile are limited as well.
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

using testing::CannedAnswer;
using testing::LoopbackHttpServer;
using testing::RecordingClient;
using testsupport::TempDir;
using testing::zipBytes;
using Call = RecordingClient::Call;
using Patch = LoopbackHttpServer::Patch;

// A writable folder holding version 13 and an updater pointed at a loopback patch endpoint.
class Update : public ::testing::Test {
  protected:
    // The first two files are ones a package may replace. UserDefault.json lies outside src and
    // res, and an update must leave it as it is.
    void SetUp() override {
        folder.write("src/version.json", "{\"client_version\":13}");
        folder.write("res/ui/logo.png", "old logo");
        folder.write("UserDefault.json", "{}");
        entryPoints = client.entryPoints();
    }

    // The updater keeps a log callback that points into this fixture, so it must be destroyed
    // before the fixture is. The tests ensure that by holding it in a local variable or dropping
    // it at once.
    std::unique_ptr<AssetsUpdate> makeUpdater() {
        AssetsUpdateOptions options;
        options.writablePath = folder.path();
        // Two seconds bound each phase, so a server that stalls ends in a failure code and not in
        // a hanging test.
        options.checkTimeout = std::chrono::milliseconds(2000);
        options.downloadTimeout = std::chrono::milliseconds(2000);
        options.log = [this](std::string_view line) {
            std::lock_guard lock(logMutex);
            logLines.emplace_back(line);
        };
        return std::make_unique<AssetsUpdate>(poster, entryPoints, options);
    }

    // Runs one check to its last report (5, 6 or 8).
    void runCheck(bool enabled = true, std::string url = {}) {
        // Passes 13, the version in src/version.json. An empty url stands for the fixture's own
        // server, so a test that scripts `server` can call this without arguments.
        auto updater = makeUpdater();
        updater->SetParam(enabled, 13, url.empty() ? server.patchUrl() : url);
        updater->CheckUpdate();
        // Looks through every code the client has recorded, including those of earlier runs. A
        // test that runs a second check must clear client.calls first, or the old final code would
        // end the wait at once. A failed assertion leaves only this method; the calling test goes
        // on.
        ASSERT_TRUE(client.pumpUntil(queue, [&] {
            for (int code : client.codes()) {
                if (code == kUIMsgAssetsUpdateFail || code == kUIMsgAssetsDownFail ||
                    code == kUIMsgUpdateComplete) {
                    return true;
                }
            }
            return false;
        }));
        // Stop comes before the drain: once the updater has stopped, the drain hands over what is
        // still queued, so a report sent after the final one would show up in client.codes().
        updater->stop();
        queue.drain();
    }

    // Returns the texts of the messages with this code in the order they arrived, leaving out the
    // other kinds of client call.
    std::vector<std::string> texts(int code) const {
        std::vector<std::string> out;
        for (const auto& call : client.calls) {
            if (call.kind == Call::Kind::UIMsg && call.code == code) out.push_back(call.text);
        }
        return out;
    }

    // Checks contents as well as leftovers: the two old files keep their text, the package's new
    // file is absent, and neither the stage nor the partial download remains. The label tells
    // which table case failed.
    void expectOldFilesUntouched(const std::string& why) {
        EXPECT_EQ(folder.read("src/version.json"), "{\"client_version\":13}") << why;
        EXPECT_EQ(folder.read("res/ui/logo.png"), "old logo") << why;
        EXPECT_FALSE(folder.exists("res/new.png")) << why;
        EXPECT_FALSE(folder.exists(".update/stage")) << why;
        EXPECT_FALSE(folder.exists(".update/package.part")) << why;
    }

    // Bytes that do not compress, so that the package is big enough to show progress.
    static std::string noise(std::size_t n) {
        // A generator with a fixed seed gives the same bytes on every run, so package size and
        // digest are repeatable. Unsigned arithmetic wraps by definition, and the top byte is used
        // because the low bits of such a generator repeat quickly.
        std::string out(n, '\0');
        std::uint32_t x = 12345;
        for (char& c : out) {
            x = x * 1664525u + 1013904223u;
            c = static_cast<char>(x >> 24);
        }
        return out;
    }

    // One entry raises the version, one replaces an existing file and one adds a new file, so the
    // tests can tell a complete apply from a partial one.
    const std::string goodPackage = zipBytes({
        {"src/version.json", "{\"client_version\":14}"},
        {"res/ui/logo.png", "new logo"},
        {"res/new.png", noise(300 * 1024)},
    });

    // One level down: the escaping-path cases look at "../x" and "../escaped.txt".
    TempDir folder{"app"};
    // Declaration order matters: the poster is built on the queue, so the queue has to come first
    // and is destroyed after it.
    MainThreadQueue queue;
    ClientPoster poster{queue};
    RecordingClient client;
    HostEntryPoints entryPoints;
    LoopbackHttpServer server;
    std::mutex logMutex;  // the updater logs from its own thread
    std::vector<std::string> logLines;
};

// The successful path from manifest to moved files. It also fixes the wording and order of the
// progress texts, and checks that neither stage nor journal is left behind.
TEST_F(Update, AppliesAVerifiedPackageAndReportsProgress) {
    server.servePatch(Patch{14, goodPackage});
    runCheck();

    EXPECT_EQ(folder.read("src/version.json"), "{\"client_version\":14}");
    EXPECT_EQ(folder.read("res/ui/logo.png"), "new logo");
    EXPECT_EQ(folder.read("res/new.png").size(), 300u * 1024);
    EXPECT_EQ(folder.read("UserDefault.json"), "{}");
    EXPECT_FALSE(folder.exists(".update/stage"));
    EXPECT_FALSE(folder.exists(".update/apply.list"));

    const auto codes = client.codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), kUIMsgUpdateComplete);
    // Every UI message but one is a progress text, and the check above shows that the remaining
    // one is the completion code.
    EXPECT_EQ(client.count(Call::Kind::UIMsg), texts(kUIMsgAssetsDowning).size() + 1);
    const auto progress = texts(kUIMsgAssetsDowning);
    // Four texts are the least possible: the 0% line, the 100% line, the uncompressing line and
    // the final line. Without this check the size() - 3 index below could wrap around or land on
    // the first text.
    ASSERT_GE(progress.size(), 4u);
    // Integer division rounds down, so a package of 307,700 bytes is shown as 300K.
    const std::string totalK = std::to_string(goodPackage.size() / 1024) + "K";
    EXPECT_EQ(progress.front(), "Downloading...\n0K/" + totalK + " (0.0%)");
    EXPECT_EQ(progress[progress.size() - 3],
              "Downloading...\n" + totalK + "/" + totalK + " (100.0%)");
    EXPECT_EQ(progress[progress.size() - 2], "Download Complete,Uncompressing...");
    EXPECT_EQ(progress.back(), "Update Complete");
    // Neighbouring texts must differ: a step that would not change the visible line is not
    // reported again.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_NE(progress[i], progress[i - 1]);

    const auto asked = server.exchanges();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].path, "/getPatchUrl.jsp");
    // The version given to SetParam travels to the endpoint as a query value.
    EXPECT_EQ(asked[0].queryValue("version"), "13");
}

// Each case breaks one thing. Faults in getting or reading the manifest end in
// kUIMsgAssetsUpdateFail; faults found after a readable manifest end in kUIMsgAssetsDownFail. In
// both groups the folder has to look as it did before.
TEST_F(Update, AFailedOrRefusedUpdateLeavesTheOldFiles) {
    // Announces the full length but sends only half of the bytes, so the transfer breaks off
    // partway.
    CannedAnswer truncated(200, goodPackage.substr(0, goodPackage.size() / 2), "application/zip");
    truncated.announcedLength = goodPackage.size();
    const std::string garbage = "definitely not a zip archive";
    struct Case {
        const char* name;
        std::function<void(LoopbackHttpServer&)> serve;
        int code;
    } cases[] = {
        {"truncated download",
         [&](LoopbackHttpServer& s) {
             s.servePatch(Patch{14, goodPackage, "/p.zip", {}, {}, truncated});
         },
         kUIMsgAssetsDownFail},
        {"digest mismatch",
         [&](LoopbackHttpServer& s) {
             // The package arrives whole and only the announced digest is wrong, so the digest
             // check alone has to catch it.
             s.servePatch(Patch{14, goodPackage, "/p.zip", {}, Sha256::of("other")});
         },
         kUIMsgAssetsDownFail},
        {"shorter than announced",
         [&](LoopbackHttpServer& s) {
             // The announced size is 10 bytes more than the body here and 10 less in the next
             // case. The transfer itself succeeds in both, so the comparison of sizes is what is
             // tested.
             s.servePatch(Patch{14, goodPackage, "/p.zip", goodPackage.size() + 10});
         },
         kUIMsgAssetsDownFail},
        {"longer than announced",
         [&](LoopbackHttpServer& s) {
             s.servePatch(Patch{14, goodPackage, "/p.zip", goodPackage.size() - 10});
         },
         kUIMsgAssetsDownFail},
        {"traversal entry",
         [&](LoopbackHttpServer& s) {
             // From the app folder, "res/.." leads back to the app folder and the second ".." to
             // its parent, so the file would land beside the app folder. The path starts with
             // res/, so looking at the prefix alone would let it through.
             s.servePatch(
                 Patch{14, zipBytes({{"src/version.json", "14"}, {"res/../../escaped.txt", "x"}})});
         },
         kUIMsgAssetsDownFail},
        {"entry outside src and res",
         [&](LoopbackHttpServer& s) {
             s.servePatch(Patch{
                 14, zipBytes({{"src/version.json", "14"}, {"UserDefault.json", "{\"x\":1}"}})});
         },
         kUIMsgAssetsDownFail},
        {"link entry",
         [&](LoopbackHttpServer& s) {
             // The third field makes this entry a link with the given target, in place of a file
             // with contents.
             s.servePatch(Patch{14, zipBytes({{"res/new.png", "/etc/passwd", true}})});
         },
         kUIMsgAssetsDownFail},
        {"file where a folder is",
         [&](LoopbackHttpServer& s) {
             // res/ui/logo.png exists as a plain file, so it cannot also be the folder that this
             // entry needs.
             s.servePatch(Patch{14, zipBytes({{"res/ui/logo.png/x", "x"}})});
         },
         kUIMsgAssetsDownFail},
        {"not a zip",
         [&](LoopbackHttpServer& s) {
             s.servePatch(Patch{14, garbage});
         },
         kUIMsgAssetsDownFail},
        {"nothing newer",
         [&](LoopbackHttpServer& s) {
             // Offers the version already installed. The manifest is readable, so this counts as a
             // download failure and not as a failed check.
             s.servePatch(Patch{13, goodPackage});
         },
         kUIMsgAssetsDownFail},
        {"endpoint error",
         [&](LoopbackHttpServer& s) { s.answer("GET", "/getPatchUrl.jsp", CannedAnswer(500, "")); },
         kUIMsgAssetsUpdateFail},
        {"manifest not json",
         [&](LoopbackHttpServer& s) {
             s.answer("GET", "/getPatchUrl.jsp", CannedAnswer(200, "<html>"));
         },
         kUIMsgAssetsUpdateFail},
        {"manifest without digest",
         [&](LoopbackHttpServer& s) {
             // Version, address and size are present and only the digest is missing. A package
             // that could not be verified is refused at the manifest.
             s.answer("GET", "/getPatchUrl.jsp",
                      CannedAnswer(200, R"({"version":14,"url":"/p.zip","size":5})"));
         },
         kUIMsgAssetsUpdateFail},
    };
    for (const auto& c : cases) {
        // Drops the codes of the previous case, since runCheck would otherwise stop at the old
        // final code.
        client.calls.clear();
        // Each case gets its own server, so scripted answers do not carry over. The folder is
        // shared, and a case that damaged it would make the following ones fail too.
        LoopbackHttpServer fresh;
        c.serve(fresh);
        runCheck(true, fresh.patchUrl());
        const auto codes = client.codes();
        ASSERT_FALSE(codes.empty()) << c.name;
        EXPECT_EQ(codes.back(), c.code) << c.name;
        for (int code : codes) EXPECT_NE(code, kUIMsgUpdateComplete) << c.name;
        expectOldFilesUntouched(c.name);
        EXPECT_FALSE(folder.exists("../escaped.txt")) << c.name;
        EXPECT_FALSE(folder.exists("escaped.txt")) << c.name;
        EXPECT_EQ(folder.read("UserDefault.json"), "{}") << c.name;
    }
}

// Both ways of getting no manifest must still report exactly one code, so that a client waiting
// for the check is released.
TEST_F(Update, UnreachableOrDisabledEndpointIsACheckFailure) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testing::refusedPort()) + "/getPatchUrl.jsp";
    runCheck(true, refused);
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgAssetsUpdateFail});
    client.calls.clear();
    runCheck(false);
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgAssetsUpdateFail});
    expectOldFilesUntouched("unreachable");
}

// Plain http is accepted only towards the local machine. The rule is tried twice: on the
// manifest's address, and on the package address inside a manifest that came from the allowed
// loopback server.
TEST_F(Update, PlainHttpAwayFromThisMachineIsRefusedUnasked) {
    runCheck(true, "http://updates.example.com/getPatchUrl.jsp");
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgAssetsUpdateFail});

    client.calls.clear();
    server.answer("GET", "/getPatchUrl.jsp",
                  CannedAnswer(200, R"({"version":14,"url":"http://updates.example.com/p.zip",)"
                                    R"("size":5,"sha256":")" +
                                        Sha256::of("12345") + "\"}"));
    runCheck();
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgAssetsUpdateFail});
    // The first run used another address, so the single exchange recorded here is the manifest
    // request of the second run.
    EXPECT_EQ(server.exchanges().size(), 1u) << "only the manifest was asked for";
    expectOldFilesUntouched("insecure");
    std::lock_guard lock(logMutex);
    EXPECT_NE(logLines.back().find("neither https"), std::string::npos) << logLines.back();
}

// Only res/ itself is locked; src/ and res/ui/ still accept files. An apply that moved files one
// by one would replace some of them before failing on res/new.png, so the folders have to be
// checked before the first move.
TEST_F(Update, AnUnwritableFolderStopsTheApplyBeforeAnyFileMoves) {
    server.servePatch(Patch{14, goodPackage});
    {
        UnwritableFolder res(folder.path() + "res");
        // Skipping returns from the test, and the guard's destructor still restores the folder on
        // the way out.
        if (!res.effective()) GTEST_SKIP() << "no way to make a folder unwritable here";
        runCheck();
    }
    EXPECT_EQ(client.codes().back(), kUIMsgAssetsDownFail);
    expectOldFilesUntouched("res/ not writable");
    EXPECT_FALSE(folder.exists(".update/apply.list")) << "nothing to finish at the next start";
    std::lock_guard lock(logMutex);
    EXPECT_NE(logLines.back().find("res/ is not writable"), std::string::npos) << logLines.back();
    EXPECT_NE(logLines.back().find("nothing was moved"), std::string::npos) << logLines.back();
}

// With a limit of 64 KiB and over 300 KiB of noise in the package, the write fails partway through
// the download. The inner block lifts the limit before the results are examined.
TEST_F(Update, AFullDiskIsAWriteFailure) {
    server.servePatch(Patch{14, goodPackage});
    {
        FileSizeLimit full(64 * 1024);  // the package is larger
        runCheck();
    }
    EXPECT_EQ(client.codes().back(), kUIMsgAssetsDownFail);
    expectOldFilesUntouched("disk full");
    std::lock_guard lock(logMutex);
    EXPECT_NE(logLines.back().find("cannot write the package"), std::string::npos)
        << logLines.back();
    // A failed write also breaks off the transfer, but the log has to give the disk as the reason
    // and not a cancellation.
    EXPECT_EQ(logLines.back().find("cancelled"), std::string::npos) << logLines.back();
}

TEST_F(Update, AnInterruptedApplyIsFinishedOrDiscardedAtTheNextStart) {
    // Committed: the journal names the staged file, which is moved into place.
    folder.write(".update/stage/src/version.json", "{\"client_version\":15}");
    folder.write(".update/apply.list", "src/version.json\n");
    // Making the updater is enough to trigger the recovery: the object is dropped at the end of
    // the statement, with neither SetParam nor CheckUpdate called.
    makeUpdater();
    EXPECT_EQ(folder.read("src/version.json"), "{\"client_version\":15}");
    EXPECT_FALSE(folder.exists(".update/apply.list"));
    EXPECT_FALSE(folder.exists(".update/stage"));

    // Not committed: no journal, so the stage is thrown away.
    folder.write(".update/stage/res/ui/logo.png", "half-staged");
    makeUpdater();
    // The staged logo never replaces the old one: without the journal there is no sign that
    // staging had finished.
    EXPECT_EQ(folder.read("res/ui/logo.png"), "old logo");
    EXPECT_FALSE(folder.exists(".update/stage"));

    // A journal naming an escaping path is not followed.
    folder.write(".update/stage/x", "x");
    folder.write(".update/apply.list", "../x\n");
    makeUpdater();
    // Seen from the app folder this path lies in its parent, which is where a followed "../x"
    // would put the file.
    EXPECT_FALSE(folder.exists("../x"));
}

TEST_F(Update, NothingNorTheSecondCheckRunsWhileOneIsBusy) {
    CannedAnswer slow(200, "{}");
    // The delay keeps the first check waiting for its manifest while the second CheckUpdate is
    // called right behind it.
    slow.delay = std::chrono::milliseconds(300);
    server.answer("GET", "/getPatchUrl.jsp", slow);
    auto updater = makeUpdater();
    updater->SetParam(true, 13, server.patchUrl());
    updater->CheckUpdate();
    updater->CheckUpdate();
    ASSERT_TRUE(client.pumpUntilCalls(queue, 1));
    updater->stop();
    // One recorded request shows that the second call was dropped and not queued: the updater has
    // stopped by now, so no later request can follow.
    EXPECT_EQ(server.exchanges().size(), 1u);
}

}  // namespace
}  // namespace platform
