/*
 * Checks the process-wide target platform and the parsing of platform names.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"

namespace platform {
namespace {

TEST(Device, DesktopBuildTakesTheWindowsPathsUntilSwitched) {
    EXPECT_EQ(Device::targetPlatform(), TargetPlatform::Windows);
    Device::setTargetPlatform(TargetPlatform::Android);
    EXPECT_EQ(Device::targetPlatform(), TargetPlatform::Android);
    // The target is static state, so an override left in place would carry over into later tests
    // of this process.
    Device::resetTargetPlatform();
    EXPECT_EQ(Device::targetPlatform(), TargetPlatform::Windows);
}

TEST(Device, NamesParseBack) {
    for (auto p : {TargetPlatform::Windows, TargetPlatform::Mac, TargetPlatform::Android,
                   TargetPlatform::iOS, TargetPlatform::Linux}) {
        EXPECT_EQ(Device::parse(Device::name(p)), p);
    }
    EXPECT_EQ(Device::parse("IOS"), TargetPlatform::iOS);
    // Parsing takes whole names: shortened, lengthened or padded ones give nullopt.
    for (const char* bad : {"", "win", "androids", "mac "}) {
        EXPECT_EQ(Device::parse(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace platform
