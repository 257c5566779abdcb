/*
 * Checks which deployment settings are accepted: hosts by scheme and place, the key by its form,
 * and plain http for the hosts that the settings list. The parser drops a bad field, reports it as
 * a line of text and keeps the other fields, so the tests compare the parsed values with the
 * number and wording of those lines. The last test puts two settings files on the search paths and
 * checks which one is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Deployment.h"
#include "app/Entry.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

// The accepted form is 32 lowercase hexadecimal digits. The refused keys further down each miss it
// in one way: uppercase letters, too few characters, or a final "g".
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

TEST(Deployment, HostsMustBeSecureOrOnThisMachineAndTheKeyIsNeverShown) {
    struct Case {
        const char* host;
        bool kept;
    };
    // The name after the scheme has to match as a whole: 127.0.0.1.example begins like the
    // loopback address but is another host, so plain http to it is refused. A path or a user name
    // also disqualifies a host, while a port or a lone closing slash does not.
    const std::vector<Case> cases = {
        {"https://accounts.example", true},      {"https://accounts.example:8443/", true},
        {"http://127.0.0.1:8080", true},         {"http://localhost:8080", true},
        {"http://accounts.example", false},      {"http://127.0.0.1.example", false},
        {"https://accounts.example/api", false}, {"https://user@accounts.example", false},
        {"ftp://accounts.example", false},       {"accounts.example", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        std::vector<std::string> errors;
        const Deployment d = parseDeploymentText(
            std::string(R"({"accountHost":")") + c.host + R"(","appKey":")" + kKey + "\"}",
            &errors);
        EXPECT_EQ(d.accountHost.empty(), !c.kept);
        EXPECT_EQ(errors.size(), c.kept ? 0u : 1u);
        // The key survives a refused host, since a bad field does not discard the others.
        EXPECT_EQ(d.appKey, kKey);
    }
    for (const char* key :
         {"0123456789ABCDEF0123456789ABCDEF", "short", "0123456789abcdef0123456789abcdeg"}) {
        SCOPED_TRACE(key);
        std::vector<std::string> errors;
        const Deployment d =
            parseDeploymentText(std::string(R"({"appKey":")") + key + "\"}", &errors);
        EXPECT_EQ(d.appKey, "");
        ASSERT_EQ(errors.size(), 1u);
        // The error line may say that the key is wrong but must not repeat it.
        EXPECT_THAT(errors[0], ::testing::Not(::testing::HasSubstr(key)));
    }
}

TEST(Deployment, PlainHttpIsUsedOnlyForTheHostsTheSettingsNameWithOneWarningEach) {
    struct Case {
        const char* what;
        const char* extra;  // the settings' plainHttpHosts field, or nothing
        const char* host;
        bool kept;
        std::vector<std::string> plain;
        std::size_t warnings, errors;
    };
    // Errors add up per bad item. In "not a host" both list entries are refused, and with the list
    // left empty the http host is refused too: 2 + 1 = 3. "Not a list" gives one for the field and
    // one for the host. A listed name is stored in lowercase.
    const std::vector<Case> cases = {
        {"no list: https only", "", "http://accounts.example", false, {}, 0, 1},
        {"listed", R"("plainHttpHosts":["Accounts.Example"],)", "http://accounts.example:8080",
         true, {"accounts.example"}, 1, 0},
        {"listed, https still fine", R"("plainHttpHosts":["accounts.example"],)",
         "https://accounts.example", true, {"accounts.example"}, 1, 0},
        {"another host listed", R"("plainHttpHosts":["other.example"],)",
         "http://accounts.example", false, {"other.example"}, 1, 1},
        {"two hosts", R"("plainHttpHosts":["10.0.0.5","accounts.example"],)",
         "http://accounts.example", true, {"10.0.0.5", "accounts.example"}, 2, 0},
        {"not a host", R"("plainHttpHosts":["accounts.example/x", 5],)",
         "http://accounts.example", false, {}, 0, 3},
        {"not a list", R"("plainHttpHosts":"accounts.example",)", "http://accounts.example",
         false, {}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        const Deployment d = parseDeploymentText(
            std::string("{") + c.extra + R"("accountHost":")" + c.host + "\"}", &lines);
        EXPECT_EQ(!d.accountHost.empty(), c.kept);
        EXPECT_EQ(d.plainHttpHosts, c.plain);
        // Warnings and errors share one list and differ by the "warning: " prefix, so what remains
        // after the warnings are counted are the errors.
        const auto warnings = static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("warning: "); }));
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(lines.size() - warnings, c.errors);
        for (const auto& host : c.plain)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find("plain http to " + host + " ") != std::string::npos;
            })) << host;
    }
    Deployment listed;
    listed.plainHttpHosts = {"10.0.0.5"};
    EXPECT_TRUE(plainHttpIntended(listed, "10.0.0.5"));
    // Loopback addresses need no entry in the list.
    EXPECT_TRUE(plainHttpIntended(listed, "127.0.0.1"));
    EXPECT_TRUE(plainHttpIntended(listed, "[::1]"));
    EXPECT_FALSE(plainHttpIntended(listed, "10.0.0.6"));
    EXPECT_FALSE(plainHttpIntended(Deployment{}, "10.0.0.5"));
}

TEST(Deployment, OnlyTheShippedCopyCounts) {
    testsupport::TempDir shipped, writable;
    platform::FileUtils files;
    files.setDefaultResourceRoot(shipped.path());
    Entry::addStartupSearchPaths(files, writable.path());
    shipped.write("src/deployment.json", R"({"tokenHost":"https://tokens.example"})");
    // This copy is well formed and its loopback host would be accepted, so the result below shows
    // that the place of the file decides, not its content. No error is reported for the copy
    // passed over.
    writable.write("src/deployment.json", R"({"tokenHost":"http://127.0.0.1:1"})");
    std::vector<std::string> errors;
    EXPECT_EQ(loadDeployment(files, &errors).tokenHost, "https://tokens.example");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace qorble
