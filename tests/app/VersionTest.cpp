/*
 * Parses the shipped version file and inline JSON to show that missing or mistyped fields keep
 * their defaults and problems are collected in a list.
 */
#include <gtest/gtest.h>

#include "app/Version.h"
#include "support/Files.h"

namespace qorble {
namespace {

TEST(VersionData, ShippedFileAndFallbacks) {
    std::string text = testsupport::readShipped("src/" + std::string(kVersionFileName));
    std::vector<std::string> errors;
    VersionData shipped = parseVersionDataText(text, &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(shipped.client_version, 13);
    EXPECT_EQ(shipped.show_version, "1.0.3");
    EXPECT_NE(shipped.getPatchUrl.find("/getPatchUrl.jsp"), std::string::npos);

    VersionData bare = parseVersionDataText(R"({"client_version": 14})", &errors);
    EXPECT_EQ(bare.client_version, 14);
    EXPECT_EQ(bare.show_version, "1.0.0");

    errors.clear();
    // Both fields have the wrong type, so each adds one error and client_version stays at its
    // default 13.
    VersionData bad =
        parseVersionDataText(R"({"client_version": "14", "show_version": 2})", &errors);
    EXPECT_EQ(bad.client_version, 13);
    EXPECT_EQ(errors.size(), 2u);
    errors.clear();
    parseVersionDataText("{", &errors);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace qorble
