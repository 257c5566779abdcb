/*
 * Checks how zip archives are read and unpacked through three entrances. GetDataFromZip answers
 * with the text of an entry or, on failure, with a text that starts with '-'; it is tried on an
 * AssetsUpdate built by the fixture and on the one a Host sets up from the shared FileUtils paths.
 * isSafeZipEntryName judges single names, and unpackZip must refuse a whole archive when one entry
 * or the total size is not acceptable. The archives are written by writeZip into a temporary
 * folder for each test.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include "platform/FileUtils.h"
#include "platform/MainThreadQueue.h"
#include "platform/host/AssetsUpdate.h"
#include "platform/host/Host.h"
#include "platform/host/ZipArchive.h"
#include "support/TempDir.h"
#include "support/ZipMaker.h"

namespace platform {
namespace {

using testsupport::TempDir;
using testing::writeZip;
using testing::ZipCipher;
using testing::ZipEntry;

// Starts with "local t", which the tests search for in failed answers, and not with '-', so the
// content cannot be mistaken for an error.
const char* kTable = "local t={\n\t\t['4003'] = {\n\t\t['id'] = 4003,\n\t};\n\t};\nreturn t";

class ZipFromTableLoader : public ::testing::Test {
  protected:
    std::string read(const std::string& relative, const std::string& password) {
        return updater.GetDataFromZip(relative, password);
    }

    TempDir folder;
    MainThreadQueue queue;
    ClientPoster poster{queue};
    HostEntryPoints entryPoints;
    // Declared last because its initialiser uses the members above it, which are built in order of
    // declaration. The lambda is called on the spot to fill in the options, and its inner
    // resolvePath answers an empty string for a file that is not in the folder.
    AssetsUpdate updater{poster, entryPoints, [this] {
                             AssetsUpdateOptions o;
                             o.writablePath = folder.path();
                             // The table loader passes a relative path; the search path finds it.
                             o.resolvePath = [this](const std::string& p) {
                                 return folder.exists(p) ? folder / p : std::string();
                             };
                             return o;
                         }()};
};

TEST_F(ZipFromTableLoader, ReadsTheEntryWithTheRightPasswordOnly) {
    std::vector<ZipCipher> ciphers = {ZipCipher::Traditional};
    // AES support depends on how libzip was built, so that cipher joins the list only where it can
    // be written.
    if (zip_encryption_method_supported(ZIP_EM_AES_256, 1)) ciphers.push_back(ZipCipher::Aes256);
    for (ZipCipher cipher : ciphers) {
        writeZip(folder / "basedata/Word.luad", {{"Word.lua", kTable}}, "k3y-Of-14chars", cipher);
        EXPECT_EQ(read("basedata/Word.luad", "k3y-Of-14chars"), kTable);
        // Traditional zip encryption checks a password against a very short value, so a wrong one
        // can get past it by chance. The answer must be an error even then, and must carry none of
        // the table's text.
        for (const char* wrong : {"k3y-Of-14charz", "", "x"}) {
            const std::string answer = read("basedata/Word.luad", wrong);
            // Must stop the test here, since the next line reads the first character.
            ASSERT_FALSE(answer.empty());
            EXPECT_EQ(answer[0], '-') << wrong << ": " << answer;
            EXPECT_EQ(answer.find("local t"), std::string::npos) << wrong;
        }
    }
}

TEST_F(ZipFromTableLoader, AnswersAnErrorTextForAnythingElse) {
    // Garbage.luad has the signature of a zip entry but no archive behind it; Empty.luad is a real
    // archive that holds a directory and no file to read.
    folder.write("basedata/Garbage.luad", "PK\x03\x04 this is not really a zip");
    writeZip(folder / "basedata/Empty.luad", {{"dir/", ""}});
    for (const char* path :
         {"basedata/Missing.luad", "basedata/Garbage.luad", "basedata/Empty.luad"}) {
        const std::string answer = read(path, "pw");
        ASSERT_FALSE(answer.empty()) << path;
        EXPECT_EQ(answer[0], '-') << path;
        EXPECT_GT(answer.size(), 1u) << path;  // with a reason
    }
}

TEST(HostZip, FindsTheZippedCopyAlongTheSearchPaths) {
    TempDir folder;
    FileUtils& files = FileUtils::shared();
    // FileUtils::shared() is used by the whole process, so both settings are kept here and put
    // back at the end.
    const auto savedPaths = files.searchPaths();
    const auto savedWritable = files.writablePath();
    // The update folder is searched first but holds no copy, so the lookup has to go on to src/.
    files.setSearchPaths({folder / "update/src/", folder / "src/"});
    files.setWritablePath(folder / "update/");
    writeZip(folder / "src/basedata/Word.luad", {{"Word.lua", kTable}}, "pw",
             ZipCipher::Traditional);
    {
        // The Host is made after the paths are set, because its config is expected to show them,
        // and is gone before they are restored.
        MainThreadQueue queue;
        Host host(queue);
        EXPECT_EQ(host.assetsUpdate().GetDataFromZip("basedata/Word.luad", "pw"), kTable);
        EXPECT_EQ(host.assetsUpdate().GetDataFromZip("basedata/None.luad", "pw").substr(0, 1), "-");
        EXPECT_EQ(host.config().writablePath, folder / "update/");
    }
    files.setSearchPaths(savedPaths);
    files.setWritablePath(savedWritable);
}

TEST(ZipEntryNames, OnlyPlainRelativeNamesAreSafe) {
    // A name is refused if any part is "..", "." or empty, if it starts at a root or a drive, or
    // if it holds a backslash or a line break. The trailing slash of "res/ui/" is fine, as it
    // marks a directory.
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"src/version.json", true},
        {"res/ui/", true},
        {"a", true},
        {"../evil", false},
        {"src/../../evil", false},
        {"/etc/passwd", false},
        {"C:/x", false},
        {"src\\..\\x", false},
        {"src//x", false},
        {"./x", false},
        {"", false},
        {"src/a\nsrc/b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafeZipEntryName(c.name), c.safe) << c.name;
}

TEST(ZipUnpack, RefusesTheWholeArchiveForOneBadEntry) {
    TempDir folder;
    struct Case {
        const char* name;
        ZipEntry bad;
    } cases[] = {
        {"escaping", {"src/../../escaped.txt", "x"}},
        {"absolute", {"/tmp/escaped.txt", "x"}},
        {"link", {"res/link", "/etc/passwd", true}},
    };
    for (const auto& c : cases) {
        // The good entry comes first, so unpacking that checked entries one at a time would
        // already have written good.txt when it met the bad one.
        writeZip(folder / "p.zip", {{"res/good.txt", "good"}, c.bad});
        std::string error;
        auto written = unpackZip(folder / "p.zip", folder / "out/stage", {}, &error);
        EXPECT_FALSE(written.has_value()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(folder.exists("out/stage/res/good.txt")) << c.name;  // checked before writing
        EXPECT_FALSE(folder.exists("escaped.txt")) << c.name;
        // From out/stage, the name src/../../escaped.txt climbs to out/escaped.txt.
        EXPECT_FALSE(folder.exists("out/escaped.txt")) << c.name;
    }
    ZipLimits small;
    // One entry of 100 bytes is ten times the allowed total.
    small.maxTotalSize = 10;
    writeZip(folder / "big.zip", {{"res/a", std::string(100, 'a')}});
    EXPECT_FALSE(unpackZip(folder / "big.zip", folder / "big", small).has_value());
}

}  // namespace
}  // namespace platform
