#pragma once

// The login road's screens in the view harness's real mode, with the account system, the
// server list and the validation page on a loopback HTTP server of the test's own, and a
// phone activity that can be plugged in.
//
//   TEST_F(LoginTest, ...) {
//       serveServers({server(5, "五区")});
//       openLogin();                                 // the list has arrived and is shown
//       ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_server"));
//   }

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Value.h"
#include "support/FakeActivity.h"
#include "support/LoopbackHttpServer.h"
#include "support/ViewHarness.h"

namespace testsupport {

class LoginTest : public ::testing::Test {
  protected:
    using Value = platform::Value;

    LoginTest();
    ~LoginTest() override;

    // A server record as the server list gives it: "scope" "s<id>", game port 7000+id, the
    // validation page on the test's HTTP server.
    Value server(int id, const std::string& name, Value type = {}, int isNew = 1) const;
    // GET /serverlist answers these servers and the version.
    void serveServers(const std::vector<Value>& servers, int clientVersion = 13);
    // Opens LOGIN_VIEW and waits until its server list has come (or the check has failed).
    void openLogin();
    // An activity on the host, for a target that reaches one; `platform` is what it answers
    // to GetPlatform. Then the channel bridge starts as the first scene starts it.
    std::shared_ptr<platform::testing::FakeActivity> useActivity(
        platform::TargetPlatform target, const std::string& platformCode = "kz");
    // The messages the activity got with that id.
    std::vector<std::string> activityMessages(int id) const;
    // The exchanges of the HTTP server at that path.
    std::vector<platform::testing::HttpExchange> exchanges(const std::string& path) const;
    // Waits until the HTTP server has had `count` exchanges at the path and their answers are in.
    bool waitForExchanges(const std::string& path, std::size_t count);

    platform::testing::LoopbackHttpServer http;  // first: the harness's patch endpoint
    ViewHarness h;
    std::shared_ptr<platform::testing::FakeActivity> activity;
    int restarts = 0;  // restarts of the client's logic the host was asked for
};

}  // namespace testsupport
