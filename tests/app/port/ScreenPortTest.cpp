#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/manager/UpdateManager.h"
#include "app/net/NetEvent.h"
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

// The session hands a reply to the screens only through the port: the open views first, then
// the tutorial; a refusal drops the view that waited for it and reaches neither.
TEST_F(HeadlessScreens, TheSessionHandsRepliesToTheScreensThroughThePort) {
    const Value id(424242);  // an id nothing below the screens handles
    const auto screenSteps = [&] {
        std::vector<std::string> steps;
        for (const auto& call : recorder->calls)
            if (call.what == "deliverToViews" || call.what == "deliverToGuide" ||
                call.what == "dropPendingOpen")
                steps.push_back(call.what);
        return steps;
    };
    NetEvent::deliver(id, Value(1), Value::record({{"n", 3}}));
    EXPECT_EQ(screenSteps(), (std::vector<std::string>{"deliverToViews", "deliverToGuide"}));
    const auto views = recorder->callsTo("deliverToViews");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].args.get("msgId"), id);
    EXPECT_EQ(views[0].args.get("data").get("n"), Value(3));
    const auto closed = recorder->callsTo("closeView");
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed[0].args, Value("LOADING_VIEW")) << "a reply takes the overlay away";

    recorder->calls.clear();
    NetEvent::deliver(id, Value(-1), Value::table());
    EXPECT_EQ(screenSteps(), (std::vector<std::string>{"dropPendingOpen"}));
    EXPECT_EQ(recorder->callsTo("dropPendingOpen")[0].args, id);
}

}  // namespace
}  // namespace qorble
