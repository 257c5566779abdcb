// The development server over real HTTP and TCP on loopback, as a client speaks to it: a new
// account's road from registration through the tutorial, the campaign, the team, the shop, the
// mail and the chat, then a restart of the server that keeps it all; and the refusals that
// keep what is stored.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "BattleReplay.h"
#include "DevServer.h"
#include "Store.h"
#include "app/cache/TableModule.h"
#include "app/net/AccServerMgr.h"
#include "app/net/MsgID.h"
#include "platform/Json.h"
#include "platform/host/MD5.h"
#include "platform/host/WireFormat.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

using platform::Value;
namespace Msg = qorble::MsgID;

// One game connection: requests out, replies and pushes in.
class GameClient {
  public:
    // A failed connection is kept in connected_ instead of being reported here, so a test can
    // assert on connected() before its first request.
    explicit GameClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~GameClient() { ::close(fd_); }
    bool connected() const { return connected_; }

    // Sends a request and returns its reply; the pushes that came meanwhile are kept.
    platform::NetMessage call(std::int64_t id, const Value& params = Value::table()) {
        const std::string body =
            platform::toJson(Value::record({{"id", id}, {"params", params}}));
        // TCP has no message borders, so each JSON body travels in a frame that lets the receiver
        // find its end.
        const std::string frame = platform::encodeFrame(body);
        // With MSG_NOSIGNAL a connection closed by the server shows up as a failed send. Without
        // it the signal would end the whole test program.
        EXPECT_EQ(::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(frame.size()));
        for (;;) {
            auto message = next();
            if (!message) {
                ADD_FAILURE() << "no reply to " << MsgID::nameOf(static_cast<int>(id));
                return {};
            }
            // The id alone ties a reply to its request. That is enough because call() waits for
            // the reply before it returns, so one request is open at a time. Messages with other
            // ids are queued in the order they came.
            if (message->id == id) return *message;
            pushes.push_back(*message);
        }
    }
    // The next push of this id (waiting for it when none has come yet).
    std::optional<platform::NetMessage> push(std::int64_t id) {
        // The queue is searched from its oldest entry. When nothing matches, one more message is
        // read and queued and the search starts again, so messages with other ids stay available
        // for later calls. The result is empty once next() gives up.
        for (;;) {
            for (auto it = pushes.begin(); it != pushes.end(); ++it)
                if (it->id == id) {
                    auto found = *it;
                    pushes.erase(it);
                    return found;
                }
            auto message = next();
            if (!message) return std::nullopt;
            pushes.push_back(*message);
        }
    }
    // Every push sent before this returns has arrived (the server answers a connection's
    // requests in order, each reply followed by its pushes).
    void sync() { call(Msg::GET_SYSTEM_TIME); }
    // The last profile a push carried.
    Value lastRole() {
        sync();
        Value role;
        // Takes every queued PUSH_REDPOINT out, keeping the role of the last one with pushType 0.
        // The other push types are dropped here, so a test that needs them has to look at pushes
        // itself. With no role push the result is nil.
        while (auto p = push(Msg::PUSH_REDPOINT, std::chrono::milliseconds(0)))
            if (p->data.get("pushType") == Value(0)) role = p->data.get("role");
        return role;
    }
    // With a zero wait this looks just at what is already queued. To prove that a push did not
    // come, call sync() first, so that it would be in the queue by now.
    std::optional<platform::NetMessage> push(std::int64_t id, std::chrono::milliseconds wait) {
        for (auto it = pushes.begin(); it != pushes.end(); ++it)
            if (it->id == id) {
                auto found = *it;
                pushes.erase(it);
                return found;
            }
        if (wait.count() == 0) return std::nullopt;
        return push(id);
    }

    // Public so that tests can clear it before an action, which keeps older pushes from being
    // taken for its effect, or walk through it without removing anything.
    std::deque<platform::NetMessage> pushes;

  private:
    std::optional<platform::NetMessage> next() {
        std::string frame;
        // One recv may bring part of a frame or several frames. Bytes are added until the reader
        // has a whole one, and what is left over stays in reader_ for the next call.
        while (reader_.next(frame) != platform::FrameReader::Next::Frame) {
            pollfd p{fd_, POLLIN, 0};
            // Five seconds without data ends the wait, so a reply that does not come fails the
            // test instead of hanging it.
            if (::poll(&p, 1, 5000) <= 0) return std::nullopt;
            char buffer[65536];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            // Zero means that the server closed the connection, a negative value that the read
            // failed.
            if (n <= 0) return std::nullopt;
            reader_.append(std::string_view(buffer, static_cast<std::size_t>(n)));
        }
        return platform::decodeServerMessage(frame);
    }

    int fd_ = -1;
    bool connected_ = false;
    platform::FrameReader reader_;
};

// Runs a development server inside the test process on a data folder of its own. start() and
// restart() control its life, post() and registerAccount() speak HTTP to it, and logIn() joins the
// HTTP steps to the game connection that a GameClient holds.
class DevServerRoad : public ::testing::Test {
  protected:
    DevServerRoad() {
        // logIn() signs its token request with this key, read from the shipped settings and not
        // repeated here.
        appKey = platform::tryParseJson(testsupport::readShipped("src/deployment.json"))
                     ->get("appKey")
                     .asText();
        start();
    }

    void start() {
        devserver::Options options;
        // Port 0 lets the system choose a free port, so test runs do not collide. The real numbers
        // come from the server and have to be asked for again after a restart.
        options.httpPort = 0;
        options.gamePort = 0;
        options.assetsFolder = QORBLE_ASSETS;
        options.fixtureFile = QORBLE_SOURCE_DIR "/tools/devserver/fixture.json";
        // Each start uses the same folder, which is how a restarted server finds what the earlier
        // one stored.
        options.dataFolder = dir.path() + "data";
        options.quiet = true;
        server = std::make_unique<devserver::DevServer>(options);
    }
    void restart() {
        // The old server has to be gone before the new one opens the same data folder. Assigning
        // the new one directly would build it while the old one still ran.
        server.reset();
        start();
    }

    Value post(const std::string& path, const httplib::Params& form,
               const httplib::Headers& headers = {}) {
        // The port is asked for on each call because a restart may change it.
        httplib::Client http("127.0.0.1", server->httpPort());
        auto answer = http.Post(path, headers, form);
        // A failed connection, another status and an unreadable body all become nil, which then
        // fails the caller's comparison with an expected value.
        if (!answer || answer->status != 200) return Value();
        auto parsed = platform::tryParseJson(answer->body);
        return parsed ? *parsed : Value();
    }

    bool registerAccount(const std::string& name, const std::string& password) {
        return post("/User/Register", {{"userName", name}, {"password", password}})
                   .get("result") == Value(200);
    }

    // The login road to an open game connection: token, validation, LOGIN. The LOGIN reply.
    platform::NetMessage logIn(GameClient& game, const std::string& name,
                               const std::string& password) {
        // The signature covers this text, so the same string is both signed and sent. Encoding it
        // a second time for one of the two could break the match.
        const std::string extension = platform::toJson(
            Value::record({{"userName", name}, {"password", password}}));
        const Value token = post(
            "/user/getToken",
            {{"appID", std::to_string(AccServerMgr::kAppId)},
             {"channelID", std::to_string(AccServerMgr::kChannelId)},
             {"extension", extension},
             {"sign", platform::MD5::EncodeString(AccServerMgr::signedText(extension, appKey))}});
        EXPECT_EQ(token.get("state"), Value(1)) << name;
        const std::string user = token.path({"data", "userID"}).toText();
        // The token from the first answer is handed in as sessionId, and this answer brings
        // another token, the one that LOGIN takes. The user id goes along in both steps.
        const Value session = post("/dev/SdkLogin.jsp", {},
                                   {{"sessionId", token.path({"data", "token"}).toText()},
                                    {"accountId", user},
                                    {"serverID", "1"}});
        EXPECT_EQ(session.get("ret_code"), Value(1));
        return game.call(Msg::LOGIN, Value::record({{"token", session.get("token")},
                                                    {"accountId", user},
                                                    {"platform", "kz"}}));
    }

    // The battle record plays to its end in the client.
    void expectPlayable(const Value& record) {
        // Built for the first battle and kept for the later ones, so tests without a battle do not
        // pay for it.
        if (!replay)
            replay = std::make_unique<replay::ReplayClient>(
                replay::Options{QORBLE_ASSETS, dir.path() + "replay/", QORBLE_GENERATED_DIR});
        const auto outcome = replay->play(record);
        EXPECT_TRUE(outcome.ended()) << outcome.line("fight");
    }

    // Adds the tutorial step's id to a request's parameters. The server sends the same field back,
    // and the test compares the two.
    static Value withGuide(Value params, std::int64_t step) {
        params.set("__guide_id__", step);
        return params;
    }

    // Sums the field named by read over the rows whose field equals the given value. It counts
    // rows only when read is 1 in each of them. Lists are numbered from 1, hence the loop up to
    // and including length(). No matching row gives 0.
    static double count(const Value& list, const char* field, const Value& equals,
                        const char* read) {
        double total = 0;
        for (std::size_t i = 1; i <= list.length(); ++i)
            if (list.get(static_cast<double>(i)).get(field) == equals)
                total += list.get(static_cast<double>(i)).get(read).asNumber();
        return total;
    }

    // Members are destroyed in reverse order, so the server and the replay client are gone before
    // the temporary folder they work in.
    testsupport::TempDir dir;
    std::string appKey;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<replay::ReplayClient> replay;
};

// The parameters that name one pass of a chapter, shared by the fight and sweep requests.
Value passRecord(std::int64_t chapter, std::int64_t pass) {
    return Value::record({{"baseChapterId", chapter}, {"passId", pass}, {"type", 1}});
}

TEST_F(DevServerRoad, ANewAccountPlaysTheMainRoadAndFindsItAfterARestart) {
    // The password contains "&" and "=", which separate the fields of a form, so it arrives whole
    // only if the form is encoded properly.
    ASSERT_TRUE(registerAccount("ann", "pw&=1"));
    EXPECT_FALSE(registerAccount("ann", "other")) << "a name is taken once";
    // Kept outside the block to compare with the role found after the restart. The block itself
    // closes both game connections before the server goes down, and its stages build on each
    // other: coins, team and passes carry over from one to the next.
    Value roleId;
    {
        GameClient game(server->gamePort());
        ASSERT_TRUE(game.connected());
        auto login = logIn(game, "ann", "pw&=1");
        ASSERT_EQ(login.flag, 1);
        EXPECT_TRUE(login.data.get("role").isNil()) << "no role yet";

        // The tutorial battle comes before the role: the first team against its enemies.
        auto guideWar = game.call(Msg::GUIDE_WAR);
        ASSERT_EQ(guideWar.flag, 1);
        EXPECT_EQ(guideWar.data.get("fightType"), Value(9));
        EXPECT_EQ(guideWar.data.get("attList").length(), 2u);
        expectPlayable(guideWar.data);

        auto created =
            game.call(Msg::CREATE_ROLE, Value::record({{"name", "安"}, {"sex", 2}}));
        ASSERT_EQ(created.flag, 1);
        roleId = created.data.path({"role", "id"});
        EXPECT_EQ(created.data.path({"role", "coin"}), Value(1000));
        // An account that has a role is refused a second one.
        EXPECT_EQ(game.call(Msg::CREATE_ROLE, Value::record({{"name", "B"}, {"sex", 1}})).flag,
                  -1);
        const Value monsters = game.call(Msg::GET_ROLEMONSTERS).data.get("roleMonsterInfo");
        ASSERT_EQ(monsters.length(), 2u);

        // The shipped tutorial, step by step as the client takes it: a step that waits for
        // its press reports with GUIDE_VERIFY; the chapter step's request and the pass
        // step's fight carry their ids, which the replies echo.
        const Value guide =
            readTableModule(testsupport::readShipped("src/basedata/GuideConfig.lua"), "g").table;
        std::vector<std::int64_t> steps;
        // Rows of group -1 are left out. The ids are sorted afterwards, since the walk over the
        // table is not relied on for the order of the steps.
        guide.asTable()->forEach([&](const platform::Key&, const Value& row) {
            if (row.get("group").asInt() != -1) steps.push_back(row.get("id").asInt());
        });
        std::sort(steps.begin(), steps.end());
        ASSERT_FALSE(steps.empty());
        Value firstFight;
        for (std::int64_t step : steps) {
            // The table is keyed by the id as text, while the row's own id is a number.
            const Value row = guide.get(std::to_string(step));
            const std::string ui = row.get("ui").toText();
            if (ui == "FIGHT_STAGE" && row.get("verifyType") == Value(2)) {
                auto chapter = game.call(
                    Msg::GET_ROLE_CHAPTER_INFO,
                    withGuide(Value::record({{"type", 1}, {"chapterId", 1001}}), step));
                ASSERT_EQ(chapter.flag, 1);
                EXPECT_EQ(chapter.data.get("__guide_id__"), Value(step));
                EXPECT_EQ(chapter.data.path({"roleChapter", "passStrList"}).length(), 1u);
            } else if (ui == "FIGHT_PASS_SELECT" && row.get("verifyType") == Value(3)) {
                auto fight = game.call(Msg::FIGHT_CHAPTER, withGuide(passRecord(1001, 100101), step));
                ASSERT_EQ(fight.flag, 1);
                EXPECT_EQ(fight.data.get("__guide_id__"), Value(step));
                // The fight's reply is checked after the loop. If the tutorial had no such step
                // this would stay nil, and the isTable() assertion below would say so.
                firstFight = fight.data;
            } else if (row.get("verifyType") == Value(1)) {
                // This step sends a request of its own with the step's id before it is verified.
                // Only one chapter is open to a new role.
                if (ui == "DOWNBAR_VIEW") {
                    EXPECT_EQ(game.call(Msg::GET_ENABLE_CHAPTER_INFO,
                                        withGuide(Value::record({{"type", 1}}), step))
                                  .data.get("maxNum"),
                              Value(1));
                }
                auto verified = game.call(Msg::GUIDE_VERIFY, withGuide(Value::table(), step));
                ASSERT_EQ(verified.flag, 1) << step;
                EXPECT_EQ(verified.data.get("__guide_id__"), Value(step));
            }
        }
        // This number is accepted as the end of the tutorial, and the role carries it as
        // newPlayerHelp after the restart. Any other id has to belong to a real step, as the next
        // check shows.
        EXPECT_EQ(game.call(Msg::GUIDE_VERIFY, withGuide(Value::table(), 99999999)).flag, 1);
        EXPECT_EQ(game.call(Msg::GUIDE_VERIFY, withGuide(Value::table(), 12345)).flag, -1)
            << "a step the tutorial does not have";

        // The first pass, won in the tutorial: stars, rewards, the next pass open.
        ASSERT_TRUE(firstFight.isTable()) << "the tutorial fights the first pass";
        EXPECT_EQ(firstFight.get("ret_result"), Value(1));
        EXPECT_GE(firstFight.get("ret_star").asNumber(), 1);
        EXPECT_EQ(firstFight.get("show3"), Value(true));
        // The list holds the passes won plus the one now open: one entry before the first win, two
        // here, and three at the end of the test after two wins.
        EXPECT_EQ(firstFight.path({"roleChapter", "passStrList"}).length(), 2u);
        expectPlayable(firstFight);
        const Value afterWin = game.lastRole();
        // The new role had 1000 coins and 60 stamina. The win adds 110 and the fight costs 6,
        // which leaves 1110 and 54.
        EXPECT_EQ(afterWin.get("coin"), Value(1000 + 110)) << "the pass's gold, pushed";
        EXPECT_EQ(afterWin.get("fatigue"), Value(60 - 6));
        EXPECT_EQ(game.call(Msg::FIGHT_CHAPTER, passRecord(1001, 100103)).flag, -1)
            << "the third pass is not open yet";

        // The second pass with a weaker team: the strong monster withdrawn, a loss.
        Value strong, weak;
        // The role starts with two monsters, so the one that is not 4001 is the weak one. The
        // order in the reply does not matter.
        for (std::size_t i = 1; i <= monsters.length(); ++i) {
            const Value m = monsters.get(static_cast<double>(i));
            (m.get("baseMonsterId") == Value(4001) ? strong : weak) = m;
        }
        // Older item pushes are thrown away, so the one read below belongs to this change of the
        // team.
        game.pushes.clear();
        ASSERT_EQ(game.call(Msg::DEPLOY_MONSTER,
                            Value::record({{"monsterId", strong.get("id").toText()}, {"index", 0}}))
                      .flag,
                  1);
        auto moved = game.push(Msg::PUSH_ITEM_CHANGE);
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->data.path({"RoleMonster", 1, "index"}), Value(0));
        EXPECT_EQ(game.call(Msg::DEPLOY_MONSTER,
                            Value::record({{"monsterId", weak.get("id").toText()}, {"index", 0}}))
                      .flag,
                  -1)
            << "the last monster of the team stays";
        auto loss = game.call(Msg::FIGHT_CHAPTER, passRecord(1001, 100102));
        // A lost battle is still a request carried out: flag is 1 and ret_result tells the loss. A
        // flag of -1 would mean a refusal.
        ASSERT_EQ(loss.flag, 1);
        EXPECT_EQ(loss.data.get("ret_result"), Value(2));
        EXPECT_EQ(loss.data.path({"roleChapter", "starStrList", 2}), Value(0));
        expectPlayable(loss.data);

        // The team changes: the strong one back on slot 1, moved to position 1, dressed.
        EXPECT_EQ(game.call(Msg::DEPLOY_MONSTER,
                            Value::record({{"monsterId", strong.get("id").toText()}, {"index", 1}}))
                      .flag,
                  1);
        EXPECT_EQ(game.call(Msg::EMBATTLE_MONSTERS,
                            Value::record({{"monsterId", strong.get("id").toText()}, {"state", 1}}))
                      .flag,
                  1);
        const Value equips = game.call(Msg::GET_ROLE_EQUIPS).data.get("roleEquipInfo");
        ASSERT_EQ(equips.length(), 2u);
        // The ids are sent as text in a list, in the order the server gave them, so ids.get(1)
        // below is the first piece.
        Value ids = Value::table();
        for (std::size_t i = 1; i <= equips.length(); ++i)
            ids.asTable()->push(equips.get(static_cast<double>(i)).get("id").toText());
        game.pushes.clear();
        ASSERT_EQ(game.call(Msg::WEAR_EQUIP,
                            Value::record({{"monsterId", strong.get("id").toText()},
                                           {"equipIdList", ids}}))
                      .flag,
                  1);
        auto worn = game.push(Msg::PUSH_ITEM_CHANGE);
        ASSERT_TRUE(worn);
        // The two pieces have types 1 and 2, so the sum is 3 only when both are on this monster.
        // One piece alone would give 1 or 2.
        EXPECT_EQ(count(worn->data.get("RoleEquip"), "monsterId", strong.get("id"), "type"),
                  1 + 2)
            << "both pieces on the monster";
        EXPECT_EQ(game.call(Msg::EQUIP_STRENGTHEN,
                            Value::record({{"equipId", ids.get(1)}, {"oneKey", 0}}))
                      .flag,
                  1);
        EXPECT_EQ(game.call(Msg::EQUIP_STRENGTHEN,
                            Value::record({{"equipId", ids.get(1)}, {"oneKey", 0}}))
                      .flag,
                  -1)
            << "not above the role's level";
        // The same pass that was lost above, so the difference comes from the team and its
        // equipment.
        auto won = game.call(Msg::FIGHT_CHAPTER, passRecord(1001, 100102));
        EXPECT_EQ(won.data.get("ret_result"), Value(1)) << "the whole team wins it";

        // The shop until the coins run out: each purchase costs its price, the refusal none.
        game.pushes.clear();
        // Asked from the server because the fights in between have changed the amount.
        const double coins = game.call(Msg::GET_ROLE_INFO).data.path({"role", "coin"}).asNumber();
        int bought = 0;
        // The counter goes up after a successful purchase, so the refused one is not counted. At
        // 1000 coins each, 3210 coins would buy 3 and leave 210.
        for (;; ++bought) {
            auto buy = game.call(Msg::SHOP_BUY_DAOJU_ITEM, Value::record({{"id", 6}, {"count", 1}}));
            if (buy.flag != 1) {
                EXPECT_EQ(buy.data.get("ret_msg"), Value("金币不足"));
                break;
            }
            // A shop that did not stop selling would keep the loop going forever; this ends the
            // test instead.
            ASSERT_LT(bought, 50);
        }
        EXPECT_EQ(bought, static_cast<int>(coins / 1000));
        const Value afterShop = game.call(Msg::GET_ROLE_INFO).data.get("role");
        EXPECT_EQ(afterShop.get("coin").asNumber(), coins - 1000.0 * bought);

        // The welcome mail: claimed once, its gold and items given, then nothing to claim.
        const Value mails = game.call(Msg::GET_EMAILS).data.get("emailInfo");
        ASSERT_EQ(mails.length(), 1u);
        EXPECT_EQ(mails.path({1, "state"}), Value(1));
        auto claim = game.call(Msg::EMAIL_OPERATION,
                               Value::record({{"emailId", mails.path({1, "id"}).toText()},
                                              {"type", 1}}));
        ASSERT_EQ(claim.flag, 1);
        EXPECT_EQ(claim.data.path({"roleEmail", "state"}), Value(2));
        // The claim adds 3000 coins to what the shop left, and the new amount is read from the
        // pushed role.
        EXPECT_EQ(game.lastRole().get("coin").asNumber(), afterShop.get("coin").asNumber() + 3000);
        EXPECT_EQ(game.call(Msg::EMAIL_OPERATION,
                            Value::record({{"emailId", mails.path({1, "id"}).toText()},
                                           {"type", 1}}))
                      .flag,
                  -1);
        // Claiming all mails at once is refused as well, since the single mail has already been
        // claimed.
        EXPECT_EQ(game.call(Msg::EMAIL_ALLOPERATION, Value::record({{"type", 1}})).flag, -1);

        // Tasks: the passes and the team changes count; a done task's reward once.
        const Value tasks = game.call(Msg::GET_TASK_INFO).data.get("list");
        // The sum of state over the rows of task 8 is 1 only if the task is there and done. A
        // missing task would give 0.
        EXPECT_EQ(count(tasks, "baseTaskId", Value(8), "state"), 1) << "the team task is done";
        EXPECT_EQ(game.call(Msg::GET_TASK_AWARD, Value::record({{"id", 8}})).flag, 1);
        EXPECT_EQ(game.call(Msg::GET_TASK_AWARD, Value::record({{"id", 8}})).flag, -1);
        EXPECT_EQ(game.call(Msg::GET_TASK_AWARD, Value::record({{"id", 0}})).flag, -1)
            << "two of five passes";

        // World chat between two connected roles: both get the line.
        ASSERT_TRUE(registerAccount("bob", "pw2"));
        GameClient other(server->gamePort());
        ASSERT_EQ(logIn(other, "bob", "pw2").flag, 1);
        ASSERT_EQ(other.call(Msg::CREATE_ROLE, Value::record({{"name", "Bob"}, {"sex", 1}})).flag,
                  1);
        ASSERT_EQ(game.call(Msg::SEND_CHATMSG,
                            Value::record({{"chatChannel", 1}, {"content", "你好 [1]"}}))
                      .flag,
                  1);
        // The sender gets its own line back as a push, just like the other player. push() waits
        // for it, so the order of arrival on the two connections does not matter.
        for (GameClient* client : {&game, &other}) {
            auto line = client->push(Msg::PUSH_CHATMSG);
            ASSERT_TRUE(line);
            EXPECT_EQ(line->data.path({"chatObject", "content"}), Value("你好 [1]"));
            EXPECT_EQ(line->data.path({"chatObject", "senderName"}), Value("安"));
        }
        EXPECT_EQ(game.call(Msg::SEND_CHATMSG,
                            Value::record({{"chatChannel", 1}, {"content", std::string(500, 'x')}}))
                      .flag,
                  -1);
        // A request that the server does not handle still gets a reply with a message. Silence
        // would leave call() waiting until its limit.
        EXPECT_EQ(game.call(Msg::UNION_INFO).data.get("ret_msg"),
                  Value("开发服务器不处理这个请求"));
    }

    // What follows is read through a new connection and a new login, so it comes from the data
    // folder and not from the earlier session.
    restart();
    GameClient game(server->gamePort());
    auto login = logIn(game, "ann", "pw&=1");
    ASSERT_EQ(login.flag, 1);
    const Value role = login.data.get("role");
    EXPECT_EQ(role.get("id"), roleId);
    EXPECT_EQ(role.get("name"), Value("安"));
    EXPECT_EQ(role.get("newPlayerHelp"), Value(99999999)) << "the tutorial is over";
    const Value chapter = game.call(Msg::GET_ROLE_CHAPTER_INFO,
                                    Value::record({{"type", 1}, {"chapterId", 1001}}))
                              .data.get("roleChapter");
    EXPECT_EQ(chapter.get("passStrList").length(), 3u) << "two passes won";
    EXPECT_GE(chapter.path({"starStrList", 1}).asNumber(), 1);
    const Value items = game.call(Msg::GET_ITEMS).data.get("roleOutfits");
    EXPECT_EQ(count(items, "baseOutfitId", Value(1003), "count"), 3 + 2) << "the mail's items";
    // State 2 marks the mail as claimed, so the restart does not offer its rewards again.
    EXPECT_EQ(game.call(Msg::GET_EMAILS).data.path({"emailInfo", 1, "state"}), Value(2));
}

// A refused request keeps nothing of what it began: a mail whose equipment does not fit in a
// full bag gives none of its gold either, and stays to be claimed.
TEST_F(DevServerRoad, ARefusedClaimKeepsNothingOfIt) {
    ASSERT_TRUE(registerAccount("cy", "pw"));
    std::int64_t roleId = 0;
    {
        GameClient game(server->gamePort());
        logIn(game, "cy", "pw");
        roleId = game.call(Msg::CREATE_ROLE, Value::record({{"name", "Cy"}, {"sex", 1}}))
                     .data.path({"role", "id"})
                     .asInt();
    }
    // The store is opened directly below, so the server that uses the same folder is stopped
    // first. The inner block closes the store again before the server returns.
    server.reset();
    {
        devserver::Store store(dir.path() + "data");
        store.transaction([&] {
            // The awards text has two entries separated by ";", the gold first and the equipment
            // second. A claim that kept what it had done before the refusal would therefore show
            // in the coins.
            store.addMail(roleId, Value::record({{"type", 1},
                                                 {"state", 1},
                                                 {"name", "装备"},
                                                 {"awards", "1&2&500;3&1001&1"}}));
            // Fills up to 60 pieces whatever the role already owns. Each piece gets a new id, as
            // objects are stored under their ids.
            while (store.objects(roleId, devserver::Kind::Equip).size() < 60)
                store.putObject(roleId, devserver::Kind::Equip,
                                Value::record({{"id", store.newObjectId()}, {"baseEquipId", 1001}}));
        });
    }
    start();
    GameClient game(server->gamePort());
    const double coins = logIn(game, "cy", "pw").data.path({"role", "coin"}).asNumber();
    const Value mails = game.call(Msg::GET_EMAILS).data.get("emailInfo");
    // The welcome mail and the one added above, which is the second in the list.
    ASSERT_EQ(mails.length(), 2u);
    auto claim = game.call(Msg::EMAIL_OPERATION,
                           Value::record({{"emailId", mails.path({2, "id"}).toText()}, {"type", 1}}));
    EXPECT_EQ(claim.flag, -1);
    EXPECT_EQ(claim.data.get("ret_msg"), Value("背包已满"));
    EXPECT_EQ(game.call(Msg::GET_ROLE_INFO).data.path({"role", "coin"}).asNumber(), coins);
    EXPECT_EQ(game.call(Msg::GET_EMAILS).data.path({"emailInfo", 2, "state"}), Value(1));
    // The reply to sync() comes after any push of the refused claim, so an empty queue now proves
    // that none was sent.
    game.sync();
    EXPECT_FALSE(game.push(Msg::PUSH_ITEM_CHANGE, std::chrono::milliseconds(0)));
}

// A role whose first chapter is all three-star (written into the store while the server is
// down): sweeps, the chapter's star award once, a stamina potion, and a level-up on the way.
TEST_F(DevServerRoad, SweepsChestsItemsAndLevelsFollowTheTables) {
    ASSERT_TRUE(registerAccount("fay", "pw"));
    std::int64_t roleId = 0;
    {
        GameClient game(server->gamePort());
        logIn(game, "fay", "pw");
        roleId = game.call(Msg::CREATE_ROLE, Value::record({{"name", "Fay"}, {"sex", 2}}))
                     .data.path({"role", "id"})
                     .asInt();
        // Before any star is won both requests are refused. The messages are compared too, so a
        // refusal for another reason would not pass.
        EXPECT_EQ(game.call(Msg::FIGHT_SAO_DANG, passRecord(1001, 100101)).data.get("ret_msg"),
                  Value("三星通关后才能扫荡"));
        EXPECT_EQ(game.call(Msg::GET_CHAPTER_STAR_AWARD,
                            Value::record({{"type", 1}, {"baseChapterId", 1001}}))
                      .data.get("ret_msg"),
                  Value("星数不足，不能领取"));
    }
    server.reset();
    {
        devserver::Store store(dir.path() + "data");
        store.transaction([&] {
            // The ten passes of chapter 1001 get three stars each, which opens the sweeps and
            // makes the star award claimable.
            for (int pass = 100101; pass <= 100110; ++pass) store.setPass(roleId, pass, {3, 1});
            Value role = store.roleById(roleId);
            // One point short of the 150 that level 1 needs, so the 11 from the sweep lead to
            // level 2 with 149 + 11 - 150 = 10 left over.
            role.set("exp", 149);
            // Enough for one sweep at 6 stamina but not for two: 10 - 6 = 4.
            role.set("fatigue", 10);
            store.saveRole(role);
        });
    }
    start();
    GameClient game(server->gamePort());
    logIn(game, "fay", "pw");

    auto sweep = game.call(Msg::FIGHT_SAO_DANG, passRecord(1001, 100101));
    ASSERT_EQ(sweep.flag, 1);
    EXPECT_EQ(sweep.data.get("leftCount"), Value(0));
    EXPECT_EQ(sweep.data.get("coin"), Value(110));
    EXPECT_EQ(sweep.data.get("exp"), Value(11));
    game.sync();
    Value role, levelUp;
    // Both the role and the level-up come as PUSH_REDPOINT and differ by pushType. lastRole()
    // would discard the level-up, so the queue is read directly. When several match, the last one
    // counts.
    for (const auto& push : game.pushes) {
        if (push.id != Msg::PUSH_REDPOINT) continue;
        if (push.data.get("pushType") == Value(0)) role = push.data.get("role");
        if (push.data.get("pushType") == Value(2)) levelUp = push.data.get("levelUpMap");
    }
    game.pushes.clear();
    ASSERT_TRUE(levelUp.isTable()) << "149 + 11 experience passes level 1's 150";
    EXPECT_EQ(levelUp.get("preLevel"), Value(1));
    EXPECT_EQ(levelUp.get("level"), Value(2));
    EXPECT_EQ(role.get("level"), Value(2));
    EXPECT_EQ(role.get("exp"), Value(10));
    // The first sweep left 0 tries for this pass today, and that is the reason given, although
    // stamina is short as well.
    EXPECT_EQ(game.call(Msg::FIGHT_SAO_DANG, passRecord(1001, 100101)).data.get("ret_msg"),
              Value("今日挑战次数已用完"));
    // Another pass, with its tries unused, so that the lack of stamina is what refuses it.
    auto tired = game.call(Msg::FIGHT_SAO_DANG, passRecord(1001, 100102));
    EXPECT_EQ(tired.data.get("ret_msg"), Value("体力不足")) << "4 stamina left";
    EXPECT_EQ(tired.data.get("ret_msgId"), Value(4)) << "the client offers stamina";

    // The stamina potion: one used, its 60 stamina given; more than held is refused.
    auto used = game.call(Msg::BAG_USEITEMS, Value::record({{"baseId", 1003}, {"count", 1}}));
    ASSERT_EQ(used.flag, 1);
    // The 4 left after the sweep plus 60. The level-up in between did not refill the stamina.
    EXPECT_EQ(game.lastRole().get("fatigue"), Value(4 + 60));
    EXPECT_EQ(game.call(Msg::BAG_USEITEMS, Value::record({{"baseId", 1003}, {"count", 3}})).flag,
              -1);
    EXPECT_EQ(game.call(Msg::BAG_USEITEMS, Value::record({{"baseId", 1001}, {"count", 1}})).flag,
              -1)
        << "an item that is not used from the bag";

    // The chapter's star award: its rewards once.
    const double coins = game.call(Msg::GET_ROLE_INFO).data.path({"role", "coin"}).asNumber();
    const Value award = Value::record({{"type", 1}, {"baseChapterId", 1001}});
    // The state is 1 while the award can be claimed, checked first so that a failed claim below
    // points to the claim itself.
    ASSERT_EQ(game.call(Msg::GET_ROLE_CHAPTER_INFO,
                        Value::record({{"type", 1}, {"chapterId", 1001}}))
                  .data.path({"roleChapter", "awardState"}),
              Value(1));
    ASSERT_EQ(game.call(Msg::GET_CHAPTER_STAR_AWARD, award).flag, 1);
    EXPECT_EQ(game.call(Msg::GET_ROLE_INFO).data.path({"role", "coin"}).asNumber(), coins + 5000);
    EXPECT_EQ(game.call(Msg::GET_CHAPTER_STAR_AWARD, award).flag, -1);
    // A new role in the main road test gets 1 here. With each pass of the first chapter won, the
    // second chapter is open too.
    EXPECT_EQ(game.call(Msg::GET_ENABLE_CHAPTER_INFO, Value::record({{"type", 1}}))
                  .data.get("maxNum"),
              Value(2))
        << "the next chapter opens";
}

// A write that fails (another program holds the file) is refused, and the same request goes
// through once the file is free again.
TEST_F(DevServerRoad, AFailedWriteIsRefusedAndLosesNothing) {
    ASSERT_TRUE(registerAccount("di", "pw"));
    GameClient game(server->gamePort());
    logIn(game, "di", "pw");
    ASSERT_EQ(game.call(Msg::CREATE_ROLE, Value::record({{"name", "Di"}, {"sex", 1}})).flag, 1);
    const double coins = game.call(Msg::GET_ROLE_INFO).data.path({"role", "coin"}).asNumber();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(server->databasePath().c_str(), &other), SQLITE_OK);
    // A second connection to the same database takes the exclusive lock and holds it until the
    // ROLLBACK below, so the server cannot write in the meantime.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Value buy = Value::record({{"id", 6}, {"count", 1}});
    // The refusal has to arrive within the five seconds that next() waits, so the server may not
    // wait longer than that for the lock.
    auto refused = game.call(Msg::SHOP_BUY_DAOJU_ITEM, buy);
    EXPECT_EQ(refused.flag, -1);
    EXPECT_EQ(refused.data.get("ret_msg"), Value("服务器保存失败，请重试"));
    // Accounts are made over HTTP, a different way in from the game connection, and have to report
    // the failed write too.
    EXPECT_FALSE(registerAccount("eve", "pw")) << "nor is an account made";
    // The lock has to be released before the checks below, which repeat the same writes and expect
    // them to succeed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The coins are as before the refused purchase, so its price was not taken.
    EXPECT_EQ(game.call(Msg::GET_ROLE_INFO).data.path({"role", "coin"}).asNumber(), coins);
    // Sent over the same connection with the same parameters: the failure ended neither the
    // session nor the right to buy.
    EXPECT_EQ(game.call(Msg::SHOP_BUY_DAOJU_ITEM, buy).flag, 1);
    EXPECT_EQ(game.call(Msg::GET_ROLE_INFO).data.path({"role", "coin"}).asNumber(), coins - 1000);
    // The name was not taken by the failed attempt, or this would be refused as a duplicate.
    EXPECT_TRUE(registerAccount("eve", "pw"));
}

}  // namespace
}  // namespace qorble
