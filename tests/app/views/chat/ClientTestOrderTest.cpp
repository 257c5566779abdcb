/*
 * Types test commands into the chat screen and checks what each one does: which requests go out,
 * what changes in the caches, which views open and what is printed. The fixture turns on the debug
 * level and the developer switch and opens the chat, and send() clears the request log before it
 * types, so sentNames() lists what the last text caused. A text that is not taken as a command
 * shows itself as one SEND_CHATMSG. Apart from the first, the tests are built only when
 * QORBLE_DEBUG_TOOLS is set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Config.h"
#include "app/cache/ChatCache.h"
#include "app/cache/Player.h"
#include "app/views/chat/ChatView.h"
#include "app/views/chat/ClientTestOrder.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::ViewHarness;

// Commands go in as the player types them: through the chat screen's send button.
class ClientTestOrderTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the harness already exists when the switches
    // are set and the chat view is opened.
    ClientTestOrderTest() {
        config().debug = 2;
        config().developer = true;
        h.open<ChatView>("CHAT_VIEW");
    }
    // A command's request leaves the network wait up; the next command is typed anyway.
    void send(const std::string& text) {
        h.close("LOADING_VIEW");
        h.clearRequests();
        ASSERT_TRUE(h.type("CHAT_VIEW", "TextField_msg", text));
        ASSERT_TRUE(h.tap("CHAT_VIEW", "btn_send")) << h.tree();
    }
    std::vector<std::string> sentNames() {
        std::vector<std::string> out;
        for (const auto& r : h.requests()) out.push_back(r.name);
        return out;
    }
    // Matches any part of a printed line, so a test can name the fixed beginning and leave the
    // rest open.
    bool printedLine(const std::string& part) {
        for (const auto& line : h.printed)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"id", 70001}, {"level", 20}})}};
    testsupport::StandInViews screens = testsupport::standInMissingViews();
    testsupport::StandInViews bars = testsupport::standInBars();
};

// Without the debug tools in the build nothing is a command, whatever the switches say.
TEST_F(ClientTestOrderTest, CommandsNeedTheToolsTheDeveloperSwitchAndADebugLevel) {
    struct Case {
        const char* what;
        int debug;
        bool developer;
        bool command;
    };
    // The first row expects kDebugTools instead of true: in a build without the tools even the
    // right switches must leave the text as chat. The other two rows each take away one switch.
    for (const Case& c : std::vector<Case>{{"tools, switch and level", 2, true, kDebugTools},
                                           {"debug level 0", 0, true, false},
                                           {"no developer switch", 2, false, false}}) {
        SCOPED_TRACE(c.what);
        config().debug = c.debug;
        config().developer = c.developer;
        send("/war 1002");
        if (c.command) {
            EXPECT_THAT(sentNames(), ElementsAre("FIGHT_CHAPTER"));
            EXPECT_EQ(h.text("CHAT_VIEW", "TextField_msg"), "/war 1002") << "a command stays typed";
        } else {
            ASSERT_THAT(sentNames(), ElementsAre("SEND_CHATMSG")) << "sent as chat";
            EXPECT_EQ(h.lastRequest("SEND_CHATMSG")->fields.get("content"), Value("/war 1002"));
            h.reply("SEND_CHATMSG");
        }
        send("/level35");
        // The level starts at 20, so 35 shows that the text ran as a command, and 20 that it went
        // out as chat, which is then answered.
        EXPECT_EQ(Player::getLevel(), Value(c.command ? 35 : 20));
        if (!c.command) h.reply("SEND_CHATMSG");
        // Puts the level back so that the next case cannot pass on the 35 left by this one.
        Player::setLevel(Value(20));
    }
}

#if QORBLE_DEBUG_TOOLS

TEST_F(ClientTestOrderTest, TheBattleCommandReadsChapterAndPassFromItsFixedPlace) {
    struct Case {
        const char* text;
        double chapter, pass;
    };
    // The argument is read from the sixth character, whatever the fifth is: "/war1002" leaves
    // "002", chapter 2, and "/warp" leaves nothing. Chapter and pass are split at the comma,
    // blanks are ignored, and each part that is missing or no number falls back on its own, to
    // 1001 or 100101. So "/war 1002" keeps pass 100101.
    for (const Case& c : std::vector<Case>{{"/war", 1001, 100101},
                                           {"/war 1002", 1002, 100101},
                                           {"/war 1003,100305", 1003, 100305},
                                           {"/war  77 , 88 ", 77, 88},
                                           {"/war x,y", 1001, 100101},
                                           {"/war1002", 2, 100101},  // the argument starts at 6
                                           {"/warp", 1001, 100101}}) {
        SCOPED_TRACE(c.text);
        send(c.text);
        auto fight = h.lastRequest("FIGHT_CHAPTER");
        ASSERT_TRUE(fight) << h.requestLog();
        EXPECT_EQ(fight->fields.get("baseChapterId"), Value(c.chapter));
        EXPECT_EQ(fight->fields.get("passId"), Value(c.pass));
        EXPECT_EQ(fight->fields.get("type"), Value(1));
        EXPECT_EQ(h.requests().size(), 1u);
        h.reply("FIGHT_CHAPTER", Value::table(), -1);
    }
}

TEST_F(ClientTestOrderTest, TheLevelCommandSetsOnlyTheCachedLevel) {
    // The number may follow directly or after a blank, and a missing or unreadable one sets the
    // level to 0. Nothing is sent, so the change stays on the client.
    for (const auto& [text, level] : std::vector<std::pair<const char*, int>>{
             {"/level35", 35}, {"/level 36", 36}, {"/level", 0}, {"/level abc", 0}}) {
        SCOPED_TRACE(text);
        send(text);
        EXPECT_EQ(Player::getLevel(), Value(level));
        EXPECT_THAT(sentNames(), IsEmpty());
    }
    EXPECT_TRUE(printedLine("test code level="));
}

TEST_F(ClientTestOrderTest, RequestsByIdNeedANumber) {
    send("/netmsg 2201");
    ASSERT_EQ(h.requests().size(), 1u);
    EXPECT_EQ(h.requests()[0].id, 2201);
    h.reply(2201, Value::table(), -1);
    // Without a positive number there is no id to send, but the text is still taken as a command
    // and does not go out as chat either.
    for (const char* text : {"/netmsg", "/netmsg abc", "/netmsg -4"}) {
        SCOPED_TRACE(text);
        send(text);
        EXPECT_THAT(sentNames(), IsEmpty());
    }
    send("/vedio 77");
    ASSERT_TRUE(h.lastRequest("PLAY_VIDEO"));
    // The video id is passed on as typed, as text and not as a number.
    EXPECT_EQ(h.lastRequest("PLAY_VIDEO")->fields.get("vedioId"), Value("77"));
}

TEST_F(ClientTestOrderTest, TypedScriptsAreNeverRun) {
    for (const char* text : {"/vexa print('x')", "/+vexa"}) {
        SCOPED_TRACE(text);
        send(text);
        EXPECT_THAT(sentNames(), IsEmpty()) << "taken as a command, not sent";
    }
    EXPECT_TRUE(printedLine("scripts are not run"));
}

TEST_F(ClientTestOrderTest, SampleChatAndHornsGoWhereTheyBelong) {
    send("/testlb");
    std::vector<std::string> horns;
    for (const auto& r : h.requests()) {
        EXPECT_EQ(r.fields.get("chatChannel"), Value(4));
        horns.push_back(r.fields.get("content").toText());
    }
    EXPECT_THAT(horns,
                ElementsAre("这是什么鬼", "有没有人看到", "真实的看到了", "我去啊", "真是服了你"));
    // One reply for each of the five horns, so that no send is left open before the next command.
    for (int i = 0; i < 5; ++i) h.reply("SEND_CHATMSG");

    // Taken before the command, because the point is that the cache grows while the open list does
    // not.
    const auto before = h.view<ChatView>("CHAT_VIEW")->listOf(1)->getDataList().length();
    send("/testchat");
    EXPECT_EQ(ChatCache::getMessageList(1).length(), 5u);
    EXPECT_EQ(ChatCache::getMessageList(2).length(), 2u);
    EXPECT_EQ(h.view<ChatView>("CHAT_VIEW")->listOf(1)->getDataList().length(), before)
        << "no chat event: the open list shows them at its next refresh";
    EXPECT_GT(ChatCache::getNewMsgCountBy(1), 0);
}

TEST_F(ClientTestOrderTest, ACommandWorksOnThePrivateTabWithoutAName) {
    // An ordinary message sent from this tab without a name would end in a toast, so the empty
    // toast list shows that the command was taken first.
    h.view<ChatView>("CHAT_VIEW")->OnSelectCannel({Value(3)});
    send("/testview");
    EXPECT_THAT(h.toasts(), IsEmpty()) << "the interpreter runs before the chat's checks";
    EXPECT_TRUE(h.view<BaseUI>("TEST_VIEW"));
    h.close("TEST_VIEW");
    send("/effect");
    EXPECT_TRUE(h.view<BaseUI>("CLIENT_ORDER_TEST"));
}

TEST_F(ClientTestOrderTest, TheTournamentScriptTakesASecondAStep) {
    // The log is not cleared between the steps, so the counts add up. Steps fall at 0, 1, 2 s and
    // so on: 3 by 2.05 s, 14 by 13.55 s and the fifteenth by 14.55 s. Five more seconds add none,
    // so that one is the last.
    send("/trainall");
    EXPECT_EQ(h.requests().size(), 1u) << "the first step at once";
    EXPECT_EQ(h.requests()[0].fields.get("content"), Value("#s4"));
    EXPECT_EQ(h.requests()[0].fields.get("targetRoleName"), Value("text1"));
    EXPECT_EQ(h.requests()[0].fields.get("chatChannel"), Value(1));
    h.stepSeconds(1.05);
    EXPECT_EQ(h.requests().size(), 2u);
    h.stepSeconds(1);
    ASSERT_EQ(h.requests().size(), 3u);
    EXPECT_EQ(h.requests()[2].name, "TRAIN_APPLY") << "报名 signs up";
    h.stepSeconds(11.5);
    EXPECT_EQ(h.requests().size(), 14u);
    h.stepSeconds(1);
    ASSERT_EQ(h.requests().size(), 15u);
    EXPECT_EQ(h.requests().back().fields.get("content"), Value("#s3 1"));
    h.stepSeconds(5);
    EXPECT_EQ(h.requests().size(), 15u);
    EXPECT_TRUE(printedLine("test code sendorder order=#s 7"));
}

TEST_F(ClientTestOrderTest, AnythingElseIsChat) {
    // The slash has to be the very first character: a blank before it, or no slash at all, makes
    // the text ordinary chat.
    for (const char* text : {"hello", " /war", "war 1002"}) {
        SCOPED_TRACE(text);
        send(text);
        EXPECT_THAT(sentNames(), ElementsAre("SEND_CHATMSG"));
        h.reply("SEND_CHATMSG");
    }
}

#endif

}  // namespace
}  // namespace qorble
