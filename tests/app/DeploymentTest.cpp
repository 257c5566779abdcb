#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Deployment.h"
#include "app/Entry.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

TEST(Deployment, HostsMustBeSecureOrOnThisMachineAndTheKeyIsNeverShown) {
    struct Case {
        const char* host;
        bool kept;
    };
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
        EXPECT_THAT(errors[0], ::testing::Not(::testing::HasSubstr(key)));
    }
}

TEST(Deployment, OnlyTheShippedCopyCounts) {
    testsupport::TempDir shipped, writable;
    platform::FileUtils files;
    files.setDefaultResourceRoot(shipped.path());
    Entry::addStartupSearchPaths(files, writable.path());
    shipped.write("src/deployment.json", R"({"tokenHost":"https://tokens.example"})");
    writable.write("src/deployment.json", R"({"tokenHost":"http://127.0.0.1:1"})");
    std::vector<std::string> errors;
    EXPECT_EQ(loadDeployment(files, &errors).tokenHost, "https://tokens.example");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace qorble
