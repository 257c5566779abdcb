/*
 * Opens the settings screen for a player of level 5 and works its switches, gift code field and
 * account button as a player would. Results are read from the captions, from the stored local
 * settings and from the audio and red packet managers, so a switch must agree in all three places.
 * The restart entry point of the host is replaced by a counter, which lets the account switch run
 * without restarting anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsSettings.h"
#include "app/manager/AudioManager.h"
#include "app/manager/RedBagManager.h"
#include "app/sdk/SdkHandler.h"
#include "app/views/role/GameSettingView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

constexpr const char* kView = "GAMESETTING_VIEW";

class GameSettingTest : public ::testing::Test {
  protected:
    // The entry points are copied and only Restart is replaced, so the others keep working. This
    // is done before the screen opens, and restarts is already 0 because members are initialised
    // before the constructor body runs.
    GameSettingTest() {
        platform::HostEntryPoints points = h.host().host().entryPoints();
        points.Restart = [this] { ++restarts; };
        h.host().host().setEntryPoints(std::move(points));
        h.open<GameSettingView>(kView);
    }
    // The default "unset" tells a key that was never written from one stored as "0" or "1".
    std::string stored(std::string_view key) {
        return functions::getUserLocalInfo(key, Value("unset")).toText();
    }
    std::string caption(const char* button) { return h.text(kView, button); }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 5}, {"name", "小智"}})}};
    testsupport::StandInViews popups{"GETITEM_VIEW"};
    int restarts = 0;
};

TEST_F(GameSettingTest, ItShowsTheNameTheSwitchesAndTheContacts) {
    EXPECT_EQ(h.text(kView, "Text_23"), "小智");
    for (const char* button : {"btn_closeMusic", "btn_closeSound", "btn_redBag"})
        EXPECT_EQ(caption(button), "开启") << button << ": on unless stored off";
    EXPECT_EQ(h.text(kView, "Text_qq"), "客服QQ：800012345");
    EXPECT_EQ(h.text(kView, "Text_email"), "客服邮箱：service@example.com");
    EXPECT_EQ(h.text(kView, "Text_phone"), "客服电话：400-000-0000");
}

// Each switch turns its state over, shows it and stores it at once; music switched back on
// plays the remembered track again.
TEST_F(GameSettingTest, EachSwitchTurnsOverAndIsStoredAtOnce) {
    AudioManager& audio = AudioManager::getInstance();
    // A track has to be playing first, or there would be nothing to resume when music is switched
    // back on.
    audio.playMusic("sound/fight.mp3", true);
    ASSERT_TRUE(h.tap(kView, "btn_closeMusic"));
    EXPECT_EQ(caption("btn_closeMusic"), "关闭");
    EXPECT_EQ(stored(AudioManager::kMusicEnableKey), "0");
    EXPECT_FALSE(audio.isMusicPlaying());
    ASSERT_TRUE(h.tap(kView, "btn_closeMusic"));
    EXPECT_EQ(caption("btn_closeMusic"), "开启");
    EXPECT_EQ(stored(AudioManager::kMusicEnableKey), "1");
    EXPECT_TRUE(audio.isMusicPlaying());

    ASSERT_TRUE(h.tap(kView, "btn_closeSound"));
    EXPECT_EQ(caption("btn_closeSound"), "关闭");
    EXPECT_EQ(stored(AudioManager::kSoundEnableKey), "0");
    EXPECT_FALSE(audio.isSoundEnable());

    ASSERT_TRUE(h.tap(kView, "btn_redBag"));
    EXPECT_EQ(caption("btn_redBag"), "关闭");
    EXPECT_EQ(stored(RedBagManager::kShowKey), "0");
    EXPECT_FALSE(RedBagManager::getInstance().IsShow());

    // A new settings screen reads what was stored.
    h.close(kView);
    // Music was switched twice and is on again; sound and red packets were switched once and stay
    // off.
    h.open<GameSettingView>(kView);
    EXPECT_EQ(caption("btn_closeMusic"), "开启");
    EXPECT_EQ(caption("btn_closeSound"), "关闭");
    EXPECT_EQ(caption("btn_redBag"), "关闭");
}

// Only the empty code is held back; a refused code keeps the field, a good one shows its items
// and empties it.
TEST_F(GameSettingTest, AGiftCodeGoesOutAsTypedUnlessEmpty) {
    ASSERT_TRUE(h.tap(kView, "btn_inputok"));
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    // Two spaces are not an empty code and are sent untrimmed.
    ASSERT_TRUE(h.type(kView, "field_input", "  "));
    ASSERT_TRUE(h.tap(kView, "btn_inputok"));
    auto sent = h.lastRequest("INPUT_GIFT_CODE");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("code"), Value("  "));

    ASSERT_TRUE(h.type(kView, "field_input", "VIP888"));
    h.reply("INPUT_GIFT_CODE", Value::table(), -1);
    EXPECT_EQ(h.text(kView, "field_input"), "VIP888");
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
    // The reply to the same single request, now accepted: its list of items is what opens the
    // reward popup.
    h.reply("INPUT_GIFT_CODE",
            Value::record({{"list", Value::list({Value::record({{"type", 2}, {"baseId", 1003}, {"count", 1}})})}}));
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW")) << h.tree();
    EXPECT_EQ(h.text(kView, "field_input"), "");
}

TEST_F(GameSettingTest, SwitchingAccountRestartsWithoutAsking) {
    SdkHandler::setLoginSuc(true);
    ASSERT_TRUE(h.tap(kView, "btn_switchAccount"));
    EXPECT_FALSE(SdkHandler::isLoginSuc());
    // The login flag is already cleared by the tap itself, whereas the restart is counted after
    // one more frame.
    h.stepFrames(1);
    EXPECT_EQ(restarts, 1);
}

// The profile is not reopened directly: closing sends GET_ROLE_INFO.
TEST_F(GameSettingTest, ClosingAsksForTheProfile) {
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>(kView));
    EXPECT_TRUE(h.lastRequest("GET_ROLE_INFO")) << h.requestLog();
}

}  // namespace
}  // namespace qorble
