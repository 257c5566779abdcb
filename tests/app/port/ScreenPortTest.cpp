#include <gtest/gtest.h>

#include <memory>

#include "app/Runtime.h"
#include "app/manager/UpdateManager.h"
#include "app/port/ScreenPort.h"

namespace qorble {
namespace {

using platform::Value;

// A run without screens: the recorder hears what the lower floors ask, and the screens the
// binary installed come back after.
class HeadlessScreens : public ::testing::Test {
  protected:
    HeadlessScreens() : before(installScreens(recorder)) { Runtime::restart(); }
    ~HeadlessScreens() override { installScreens(before); }

    std::shared_ptr<ScreenRecorder> recorder = std::make_shared<ScreenRecorder>();
    std::shared_ptr<ScreenPort> before;
};

TEST_F(HeadlessScreens, InstallingNothingLeavesARecorderInPlace) {
    installScreens(nullptr);
    EXPECT_NE(dynamic_cast<ScreenRecorder*>(&screens()), nullptr);
    EXPECT_TRUE(recorder->calls.empty()) << "the replaced port hears nothing more";
    installScreens(recorder);
    EXPECT_EQ(&screens(), recorder.get());
}

// The update's retry box and progress reach the screens only through the port.
TEST_F(HeadlessScreens, TheUpdateAsksForItsBoxAndProgressThroughThePort) {
    struct Case {
        const char* name;
        Value text;
        Value shown;
    } cases[] = {{"no text", Value(), Value("更新异常")},
                 {"a text", Value("下载更新资源失败"), Value("下载更新资源失败")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->calls.clear();
        UpdateManager::getInstance().showCheckBox(c.text);
        const auto boxes = recorder->callsTo("showUpdateBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].args.get("content"), c.shown);
        EXPECT_EQ(boxes[0].args.get("sureText"), Value("重新下载"));
        EXPECT_TRUE(boxes[0].args.get("sureFunc").isFunction()) << "the retry must be wired";
    }
    recorder->calls.clear();
    UpdateManager::getInstance().showUpdateMessage(Value("50%"));
    UpdateManager::getInstance().removeUpdateLayer();
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[0].what, "showUpdateProgress");
    EXPECT_EQ(recorder->calls[0].args, Value("50%"));
    EXPECT_EQ(recorder->calls[1].what, "closeUpdateProgress");
}

}  // namespace
}  // namespace qorble
