#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Deployment.h"
#include "app/manager/UpdateManager.h"
#include "app/views/common/ConfirmationBoxUpdate.h"
#include "app/views/login/UpdateLayer.h"
#include "platform/Director.h"
#include "platform/Json.h"
#include "support/LoginFixture.h"
#include "support/ProbeObject.h"

namespace qorble {
namespace {

using platform::Value;
using platform::testing::CannedAnswer;

// The check against a server list of the test's own; what the login screen hears of it is
// recorded by a listener of the two events.
class UpdateCheckTest : public testsupport::LoginTest {
  protected:
    UpdateCheckTest() {
        auto hear = [this](testsupport::ProbeObject&, const platform::Args& args) {
            heard.push_back(platform::toJson(args.at(0)));
        };
        listener->onCall("onA", hear);
        listener->onCall("onB", hear);
        listener->listenGlobalEvent("global_get_server_list", "onA");
        listener->listenGlobalEvent("global_update_asset_finished", "onB");
    }
    // One check answered with `answer`; done when the answer is in.
    void check(const CannedAnswer& answer) {
        http.serveServerList(answer);
        const std::size_t before = exchanges("/serverlist").size();
        UpdateManager::getInstance().checkFinished();
        ASSERT_TRUE(waitForExchanges("/serverlist", before + 1));
    }
    // The retry box's text; "" when none was shown since the last call.
    std::string retryText() {
        auto box = ConfirmationBoxUpdate::getInstance();
        std::string text = box ? box->getConfigData().get("content").toText() : "";
        if (box) box->update(Value::table());
        return text;
    }
    std::vector<std::string> patchAsks() const {
        std::vector<std::string> versions;
        for (const auto& exchange : exchanges("/getPatchUrl.jsp"))
            versions.push_back(exchange.queryValue("version"));
        return versions;
    }
    // Until the patch endpoint has been asked `count` times and the host's updater has
    // reported (it finds no package here: its report is taken out of the retry box).
    bool waitForPatchAsks(std::size_t count) {
        auto& updater = h.host().host().assetsUpdate();
        const bool asked = h.waitFor(
            [&] { return exchanges("/getPatchUrl.jsp").size() >= count && !updater.busy(); });
        h.waitFor([] { return true; });
        retryText();
        return asked;
    }
    // The version data a patch brings, in the writable folder.
    void patchVersion(int version) {
        h.media.write("../src/version.json",
                      platform::toJson(
                          Value::record({{"client_version", version}, {"show_version", "1.0.9"}})));
    }

    // What the two events carried, as JSON, in order.
    std::vector<std::string> heard;
    std::shared_ptr<testsupport::ProbeObject> listener =
        testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "login");
};

TEST_F(UpdateCheckTest, AnswersThatStopTheRoadAtTheRetryBox) {
    struct Case {
        CannedAnswer answer;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{500, R"({"client_ver":13})"}, "下载服务器列表失败 code=500"},
        {{200, "<html>"}, "解析服务器列表失败"},
        {{200, "[1]"}, "服务器列表数据不存在"},
        {{200, "{}"}, "服务器列表数据不存在"},
        {{200, R"({"list":[]})"}, "服务器列表数据错误：不存在版本号"},
        {{200, R"({"client_ver":"x","list":[]})"}, "服务器列表数据错误：不存在版本号"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.body);
        check(c.answer);
        EXPECT_EQ(retryText(), c.text);
        EXPECT_THAT(heard, ::testing::IsEmpty()) << "nothing goes on";
    }
    deployment().accountHost.clear();
    UpdateManager::getInstance().checkFinished();
    EXPECT_EQ(retryText(), "下载服务器列表失败 code=0");
}

TEST_F(UpdateCheckTest, TheVersionComparison) {
    struct Case {
        const char* body;
        bool downloads;
    };
    const std::vector<Case> cases = {
        {R"({"client_ver":13,"list":[]})", false},
        {R"({"client_ver":12})", false},  // no list: still handed on
        {R"({"client_ver":"13"})", false},
        {R"({"client_ver":"14","list":[]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        heard.clear();
        const std::size_t asks = patchAsks().size();
        check({200, c.body});
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0], platform::toJson(*platform::tryParseJson(c.body)));
        if (c.downloads) {
            EXPECT_EQ(heard.size(), 1u);
            ASSERT_TRUE(waitForPatchAsks(asks + 1)) << "the host's updater was started";
            EXPECT_EQ(patchAsks().back(), "13");
            EXPECT_EQ(h.text("UPDATE_LAYER", "Text_Percent"), "0.0M 0.0%");
        } else {
            EXPECT_THAT(heard, ::testing::ElementsAre(heard[0], R"({"hasUpdate":false})"));
        }
    }
    EXPECT_TRUE(UpdateManager::getInstance().hasUpdate());
}

TEST_F(UpdateCheckTest, TheProgressText) {
    struct Case {
        const char* host;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"Downloading...\n512K/1024K (50.0%)", "1.0M 50%"},
        {"Downloading...\n1023K/3072K (33.3%)", "3.0M 33%"},
        {"Downloading...\n0K/0K (0.0%)", "0.0M 0.0%"},
        {"Downloading...\n9K", "0.0M 0.0%"},
        {"", "0.0M 0.0%"},
        {"Download Complete,Uncompressing...", "解压中"},
        {"Update Complete", "解压完成"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        h.connectionCode(7, c.host);
        EXPECT_EQ(h.text("UPDATE_LAYER", "Text_Percent"), c.shown);
    }
    EXPECT_EQ(UpdateLayer::getUpdateData("a12b3.4"), (std::vector<std::string>{"12", "3", "4"}));
}

TEST_F(UpdateCheckTest, TheUpdatersFailuresAndTheRetry) {
    h.connectionCode(5);
    EXPECT_EQ(retryText(), "连接检查更新的url失败");
    h.connectionCode(6);
    EXPECT_EQ(retryText(), "下载更新资源失败");
    UpdateManager::getInstance().showCheckBox();
    auto box = ConfirmationBoxUpdate::getInstance();
    EXPECT_EQ(box->getConfigData().get("content"), Value("更新异常"));
    EXPECT_EQ(box->getConfigData().get("sureText"), Value("重新下载"));

    // The box's one button runs the check again, and the box goes.
    http.serveServerList({200, R"({"client_ver":13})"});
    ASSERT_TRUE(h.tap("NET_CONFIRMTIPVIEW", "Button_sure")) << h.tree();
    EXPECT_FALSE(h.view<BaseUI>("NET_CONFIRMTIPVIEW"));
    ASSERT_TRUE(waitForExchanges("/serverlist", 1));
    EXPECT_FALSE(h.view<BaseUI>("LOADING_VIEW"));
    EXPECT_THAT(heard, ::testing::ElementsAre(R"({"client_ver":13})", R"({"hasUpdate":false})"));
}

// The live retry boxes on the screen.
int liveBoxes(const platform::NodePtr& node) {
    if (!node) return 0;
    auto box = std::dynamic_pointer_cast<ConfirmationBoxUpdate>(node);
    int count = box && !box->isRelease() ? 1 : 0;
    for (const auto& child : node->getChildren()) count += liveBoxes(child);
    return count;
}

// The retry leaves exactly one box while the check fails, whether it fails at once (no host to
// ask) or when the answer comes.
TEST_F(UpdateCheckTest, TheRetryLeavesExactlyOneBoxWhileTheCheckFails) {
    struct Case {
        const char* name;
        bool hostless;
        const char* text;
    } cases[] = {{"no host", true, "下载服务器列表失败 code=0"},
                 {"an answer of 500", false, "下载服务器列表失败 code=500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string host = deployment().accountHost;
        if (c.hostless) deployment().accountHost.clear();
        http.serveServerList({500, "{}"});
        UpdateManager::getInstance().showCheckBox();
        for (int retry = 1; retry <= 2; ++retry) {
            const std::size_t before = exchanges("/serverlist").size();
            ASSERT_TRUE(h.tap("NET_CONFIRMTIPVIEW", "Button_sure")) << h.tree();
            if (!c.hostless) {
                ASSERT_TRUE(waitForExchanges("/serverlist", before + 1));
            }
            h.stepFrames(1);
            const auto scene = platform::Director::getInstance().getRunningScene();
            EXPECT_EQ(liveBoxes(scene), 1) << retry;
            auto box = h.view<ConfirmationBoxUpdate>("NET_CONFIRMTIPVIEW");
            ASSERT_TRUE(box) << retry;
            EXPECT_EQ(box->getConfigData().get("content"), Value(c.text)) << retry;
        }
        deployment().accountHost = host;
    }
}

struct AfterDownload {
    const char* name;
    int patched;  // the version the patch leaves; 0: the version file stays as it was
    const char* outcome;
};

class AfterDownloadTest : public UpdateCheckTest,
                          public ::testing::WithParamInterface<AfterDownload> {};

// What the host's updater does is its own test's; here its code 8 comes after the version
// file has (or has not) been replaced as a patch would.
TEST_P(AfterDownloadTest, TheVersionIsReadAgainAndDecides) {
    const AfterDownload& c = GetParam();
    check({200, R"({"client_ver":15})"});
    ASSERT_TRUE(waitForPatchAsks(1));
    if (c.patched) patchVersion(c.patched);
    heard.clear();
    http.serveServerList({200, R"({"client_ver":15})"});
    h.connectionCode(8);
    ASSERT_TRUE(waitForExchanges("/serverlist", 2));
    const std::string outcome = std::string(c.outcome);
    if (outcome == "finished") {
        EXPECT_EQ(heard.back(), R"({"hasUpdate":true})");
        EXPECT_EQ(UpdateManager::getClientShowVersion(), "1.0.9") << "read from the patched file";
    } else if (outcome == "downloads") {
        ASSERT_TRUE(waitForPatchAsks(2));
        EXPECT_EQ(patchAsks().back(), std::to_string(c.patched));
        EXPECT_EQ(h.text("UPDATE_LAYER", "Text_Percent"), "0.0M 0.0%") << "shown again";
    } else {
        EXPECT_EQ(retryText(), "更新异常");
        h.waitFor([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(patchAsks().size(), 1u) << "the same package is not fetched again";
    }
}

INSTANTIATE_TEST_SUITE_P(Patches, AfterDownloadTest,
                         ::testing::Values(AfterDownload{"reached", 15, "finished"},
                                           AfterDownload{"raised_not_far_enough", 14, "downloads"},
                                           AfterDownload{"unchanged", 0, "retry"}),
                         [](const ::testing::TestParamInfo<AfterDownload>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace qorble
