#include "DevServer.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>

#include "app/Deployment.h"
#include "app/Version.h"
#include "app/common/TableModule.h"
#include "app/net/AccServerMgr.h"
#include "app/net/MsgID.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/host/MD5.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/ZipMaker.h"

namespace devserver {

using platform::Value;
using platform::testing::CannedAnswer;
using platform::testing::HttpExchange;
using platform::testing::LoopbackHttpServer;
using platform::testing::ScriptedGameServer;
using platform::testing::ServerMessage;
using platform::testing::ServerRequest;
using platform::testing::Step;
namespace MsgID = qorble::MsgID;

namespace {

std::string readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("devserver: cannot read " + path);
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

Value readJson(const std::string& path) {
    std::string error;
    auto value = platform::tryParseJson(readFile(path), &error);
    if (!value || !value->isTable()) throw std::runtime_error("devserver: " + path + ": " + error);
    return *value;
}

CannedAnswer json(const Value& value) { return CannedAnswer{200, platform::toJson(value)}; }

ServerMessage refusal(std::int64_t id, const std::string& text) {
    return ServerMessage{id, -1, Value::record({{"ret_msgId", -1}, {"ret_msg", text}})};
}

struct Account {
    std::string password;
    std::int64_t userId = 0;
};

struct Session {
    std::int64_t userId = 0;
    std::int64_t serverId = 0;
};

}  // namespace

struct DevServer::Impl {
    Options options;
    Value fixture;
    Value digests;  // table name -> digest, as the shipped list has them
    qorble::VersionData shippedVersion;
    std::string appKey;
    int announced = 0;

    std::mutex mutex;
    std::map<std::string, Account> accounts;           // by name
    std::map<std::string, std::int64_t> accessTokens;  // the token server's, to user ids
    std::map<std::string, Session> gameTokens;         // the validation's
    std::map<std::pair<std::int64_t, std::int64_t>, Value> roles;  // (user, server) -> role
    std::map<std::size_t, Session> connections;                    // the game connection's login
    std::int64_t nextUserId = 10001;
    std::int64_t nextRoleId = 1;
    std::mt19937_64 random{std::random_device{}()};

    std::unique_ptr<LoopbackHttpServer> http;
    std::unique_ptr<ScriptedGameServer> game;

    void log(const std::string& line) {
        if (!options.quiet) std::printf("devserver: %s\n", line.c_str()), std::fflush(stdout);
    }

    std::string newToken(const char* kind) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string token = kind;
        for (int i = 0; i < 24; ++i) token += kHex[random() % 16];
        return token;
    }

    // --- HTTP -----------------------------------------------------------------------------

    Value serverList() {
        Value list = Value::table();
        if (const auto servers = fixture.get("servers").asTable()) {
            servers->forEach([&](const platform::Key&, const Value& server) {
                Value record(server.asTable()->shallowCopy());
                record.set("ip", "127.0.0.1");
                record.set("port", game->port());
                record.set("hport", http->port());
                record.set("scope", fixture.get("scope"));
                list.asTable()->push(record);
            });
        }
        return Value::record({{"client_ver", announced}, {"list", list}});
    }

    CannedAnswer registerAccount(const HttpExchange& exchange) {
        const std::string name = exchange.formValue("userName");
        const std::string password = exchange.formValue("password");
        std::lock_guard lock(mutex);
        if (name.empty() || password.empty())
            return json(Value::record({{"result", 400}, {"desc", "账号和密码不能为空"}}));
        if (accounts.count(name))
            return json(Value::record({{"result", 409}, {"desc", "账号已存在"}}));
        accounts[name] = Account{password, nextUserId++};
        log("registered an account");
        return json(Value::record({{"result", 200}}));
    }

    CannedAnswer tokenLogin(const HttpExchange& exchange) {
        const std::string extension = exchange.formValue("extension");
        const std::string sign =
            platform::MD5::EncodeString(qorble::AccServerMgr::signedText(extension, appKey));
        if (exchange.formValue("appID") != std::to_string(qorble::AccServerMgr::kAppId) ||
            exchange.formValue("channelID") != std::to_string(qorble::AccServerMgr::kChannelId) ||
            exchange.formValue("sign") != sign) {
            log("token login refused: bad signature");
            return json(Value::record({{"state", 0}}));
        }
        auto login = platform::tryParseJson(extension);
        const std::string name = login ? login->get("userName").toText() : std::string();
        const std::string password = login ? login->get("password").toText() : std::string();
        std::lock_guard lock(mutex);
        auto account = accounts.find(name);
        if (account == accounts.end() || account->second.password != password) {
            log("token login refused: no such account or another password");
            return CannedAnswer{200, ""};
        }
        const std::string token = newToken("acc-");
        accessTokens[token] = account->second.userId;
        log("token login of user " + std::to_string(account->second.userId));
        const double id = static_cast<double>(account->second.userId);
        return json(Value::record(
            {{"state", 1},
             {"data",
              Value::record({{"token", token},
                             {"userID", id},
                             {"extension", ""},
                             {"timestamp", static_cast<double>(platform::Clock::nowSeconds())},
                             {"username", name},
                             {"sdkUserName", name},
                             {"sdkUserID", id}})}}));
    }

    CannedAnswer validate(const HttpExchange& exchange) {
        std::lock_guard lock(mutex);
        auto user = accessTokens.find(exchange.header("sessionId"));
        if (user == accessTokens.end() ||
            exchange.header("accountId") != std::to_string(user->second)) {
            log("validation refused");
            return json(Value::record({{"ret_code", 0}, {"ret_msg", "登录已失效，请重新登录"}}));
        }
        const auto serverId = Value(exchange.header("serverID")).toInt().value_or(0);
        const std::string token = newToken("game-");
        gameTokens[token] = Session{user->second, serverId};
        Value content = Value::table();
        if (auto role = roles.find({user->second, serverId}); role != roles.end())
            content.asTable()->push(Value::record({{"head", role->second.get("icon")},
                                                   {"level", role->second.get("level")},
                                                   {"name", role->second.get("name")},
                                                   {"roleId", role->second.get("id")},
                                                   {"serverId", static_cast<double>(serverId)},
                                                   {"vipLevel", role->second.get("vipLevel")}}));
        log("validated user " + std::to_string(user->second) + " on server " +
            std::to_string(serverId) + ", roles " + std::to_string(content.length()));
        return json(Value::record({{"ret_code", 1},
                                   {"ret_msg", ""},
                                   {"token", token},
                                   {"accountId", std::to_string(user->second)},
                                   {"content", content}}));
    }

    void servePatch() {
        const Value version = Value::record({{"client_version", announced},
                                             {"show_version", shippedVersion.show_version},
                                             {"getPatchUrl", shippedVersion.getPatchUrl}});
        const std::string package =
            platform::testing::zipBytes({{"src/version.json", platform::toJson(version, true)}});
        http->servePatch(LoopbackHttpServer::Patch(
            announced, package, "/patches/" + std::to_string(announced) + ".zip"));
    }

    // --- the game connection --------------------------------------------------------------

    Value notices() {
        const double now = static_cast<double>(platform::Clock::nowSeconds());
        Value rows = Value::table();
        if (const auto list = fixture.get("notices").asTable()) {
            list->forEach([&](const platform::Key&, const Value& notice) {
                Value row(notice.asTable()->shallowCopy());
                row.set("starttime", (now - 86400) * 1000);
                row.set("endtime", (now + 30 * 86400) * 1000);
                rows.asTable()->push(row);
            });
        }
        return rows;
    }

    Value newRole(const Session& session, const Value& params) {
        Value role(fixture.get("role").asTable()->deepCopy());
        role.set("id", static_cast<double>(nextRoleId++));
        role.set("name", params.get("name"));
        role.set("sex", params.get("sex"));
        role.set("userId", static_cast<double>(session.userId));
        roles[{session.userId, session.serverId}] = role;
        return role;
    }

    std::vector<ServerMessage> answer(const ServerRequest& request) {
        const std::int64_t id = request.id;
        const std::string_view name = MsgID::nameOf(static_cast<int>(id));
        log((name.empty() ? std::string("message") : std::string(name)) + " (" +
            std::to_string(id) + ")");
        std::lock_guard lock(mutex);
        auto session = connections.find(request.connection);
        switch (id) {
            case MsgID::LOGIN:
            case MsgID::RELOGIN: {
                auto login = gameTokens.find(request.params.get("token").toText());
                if (login == gameTokens.end()) return {refusal(id, "登录已失效，请重新登录")};
                connections[request.connection] = login->second;
                Value reply = Value::record({{"token", login->first}});
                auto role = roles.find({login->second.userId, login->second.serverId});
                if (id == MsgID::LOGIN && role != roles.end() &&
                    !request.params.get("roleId").isText())
                    reply.set("role", role->second);
                return {ServerMessage{id, 1, reply}};
            }
            case MsgID::CREATE_ROLE: {
                if (session == connections.end()) return {refusal(id, "请先登录")};
                const Value name = request.params.get("name");
                if (!name.isText() || name.asText().empty()) return {refusal(id, "请输入名字")};
                if (roles.count({session->second.userId, session->second.serverId}))
                    return {refusal(id, "角色已存在")};
                return {ServerMessage{
                    id, 1, Value::record({{"role", newRole(session->second, request.params)}})}};
            }
            case MsgID::GET_ROLE_INFO: {
                // The home screen's status bar asks for the profile when it opens.
                if (session == connections.end()) return {refusal(id, "请先登录")};
                auto role = roles.find({session->second.userId, session->second.serverId});
                if (role == roles.end()) return {refusal(id, "没有角色")};
                return {ServerMessage{
                    id, 1,
                    Value::record({{"role", role->second},
                                   {"maxFatigueCount", 120},
                                   {"__system_time__",
                                    static_cast<double>(platform::Clock::nowMilliseconds())}})}};
            }
            case MsgID::GUIDE_WAR: {
                // A new account's tutorial battle: one unit a side, over at once.
                const Value units = Value::list({Value::record({{"index", 1},
                                                                {"monsterStageConfigId", 50051},
                                                                {"hp", 100},
                                                                {"maxHp", 100},
                                                                {"anger", 0}})});
                return {ServerMessage{id, 1,
                                      Value::record({{"fightType", 9},
                                                     {"attList", units},
                                                     {"defList", units},
                                                     {"warRecordList", Value::table()}})}};
            }
            case MsgID::GUIDE_VERIFY: {
                // The tutorial's progress is kept on the role and echoed back.
                if (session == connections.end()) return {refusal(id, "请先登录")};
                const Value step = request.params.get("__guide_id__");
                auto role = roles.find({session->second.userId, session->second.serverId});
                if (role != roles.end() && step.isNumber()) role->second.set("newPlayerHelp", step);
                return {ServerMessage{id, 1, Value::record({{"__guide_id__", step}})}};
            }
            case MsgID::GET_BASEDATA_MD5: {
                // The notices are always fetched afresh, so that they are current.
                Value list(digests.asTable()->shallowCopy());
                list.set("NoticeConfig", newToken("dev-"));
                return {ServerMessage{id, 1, list}};
            }
            case MsgID::GET_BASE_TABLE: {
                Value tables = Value::table();
                if (!request.params.get("NoticeConfig").isNil())
                    tables.set("NoticeConfig", notices());
                return {ServerMessage{id, 1, tables}};
            }
            default:
                break;
        }
        static const std::pair<int, const char*> kLists[] = {
            {MsgID::GET_ROLEMONSTERS, "roleMonsterInfo"},
            {MsgID::GET_ROLE_EQUIPS, "roleEquipInfo"},
            {MsgID::GET_FRUITSTUFF, "FruitMaterialList"},
            {MsgID::GET_CHIPS, "roleChipInfo"},
            {MsgID::GET_ITEMS, "roleOutfits"}};
        for (const auto& [listId, field] : kLists) {
            if (id != listId) continue;
            Value list = fixture.path({"lists", field});
            return {ServerMessage{id, 1,
                                  Value::record({{field, list.isNil() ? Value::table() : list}})}};
        }
        return {refusal(id, "开发服务器不处理这个请求")};
    }
};

DevServer::DevServer(const Options& options) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.options = options;
    std::string folder = options.assetsFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    s.fixture = readJson(options.fixtureFile);
    const std::string listFile = folder + "src/basedata/list.lua";
    s.digests = qorble::readTableModule(readFile(listFile), listFile).table;
    std::vector<std::string> errors;
    s.shippedVersion = qorble::parseVersionDataText(readFile(folder + "src/version.json"), &errors);
    s.appKey =
        qorble::parseDeploymentText(readFile(folder + "src/deployment.json"), &errors).appKey;
    for (const auto& line : errors) s.log(line);
    s.announced = options.clientVersion.value_or(s.shippedVersion.client_version);

    s.game = std::make_unique<ScriptedGameServer>(
        std::vector<Step>{
            Step::serveConnections([&s](const ServerRequest& r) { return s.answer(r); })},
        std::chrono::seconds(5), options.gamePort);
    s.http = std::make_unique<LoopbackHttpServer>(options.httpPort);
    s.http->handle("GET", "/serverlist", [&s](const HttpExchange&) {
        s.log("GET /serverlist");
        return json(s.serverList());
    });
    s.http->handle("POST", "/User/Register",
                   [&s](const HttpExchange& e) { return s.registerAccount(e); });
    s.http->handle("POST", "/user/getToken",
                   [&s](const HttpExchange& e) { return s.tokenLogin(e); });
    s.http->handle("POST", "/" + s.fixture.get("scope").toText() + "/SdkLogin.jsp",
                   [&s](const HttpExchange& e) { return s.validate(e); });
    if (s.announced > s.shippedVersion.client_version) s.servePatch();
}

DevServer::~DevServer() {
    impl_->http.reset();
    impl_->game.reset();
}

int DevServer::httpPort() const { return impl_->http->port(); }
int DevServer::gamePort() const { return impl_->game->port(); }

}  // namespace devserver
