/*
 * Serves the client over HTTP (server list, registration, token login, validation, a patch) and
 * over a game connection. A login passes through two tokens: tokenLogin issues one for an account,
 * validate trades it for a second bound to a server, and the LOGIN message ties that one to a
 * connection. From then on handle runs a request under the mutex and inside one store transaction:
 * answer picks the method, which either throws Refused, so that the request leaves nothing behind,
 * or notes what it changed in a Changes, from which pushesOf builds the messages sent after the
 * reply.
 */
#include "DevServer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>

#include "BattleSim.h"
#include "GameListener.h"
#include "Store.h"
#include "app/Deployment.h"
#include "app/Version.h"
#include "app/cache/TableModule.h"
#include "app/net/AccServerMgr.h"
#include "app/net/MsgID.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/host/MD5.h"
#include "support/LoopbackHttpServer.h"
#include "support/ZipMaker.h"

namespace devserver {

using platform::Value;
using platform::testing::CannedAnswer;
using platform::testing::HttpExchange;
using platform::testing::LoopbackHttpServer;
namespace MsgID = qorble::MsgID;

namespace {

// Step ids from this value on pass recordTutorial without a GuideConfig row. Since progress only
// moves forwards, storing such an id shuts out every lower step for good.
constexpr std::int64_t kGuideOver = 99999999;
constexpr int kFightFatigue = 6;       // stamina a won pass or a sweep costs
constexpr std::size_t kBagLimit = 60;  // monsters or pieces of equipment a role may hold
// Counted in bytes, not characters: a Chinese character takes three bytes in UTF-8, so a line
// holds 40 of them.
constexpr std::size_t kChatLength = 120;  // bytes of one chat line
constexpr int kChatKept = 50;

// Binary mode keeps line ends as they are in the file, and appending by the count fread returned
// keeps zero bytes too. An empty file gives an empty string; a file that cannot be opened throws.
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

// Throws for text that does not parse and also for JSON that parses to something other than a
// table, such as a bare number, so the caller can read fields from the result straight away.
Value readJson(const std::string& path) {
    std::string error;
    auto value = platform::tryParseJson(readFile(path), &error);
    if (!value || !value->isTable()) throw std::runtime_error("devserver: " + path + ": " + error);
    return *value;
}

// The HTTP status is 200 whatever the outcome; a failure is told by a field in the body, such as
// result 409 for a name that is taken.
CannedAnswer json(const Value& value) { return CannedAnswer{200, platform::toJson(value)}; }

// The client shows the text; a code is given only where the client has its own answer to it
// (4: stamina is short, so it offers stamina), since this server keeps no table of codes.
Message refusal(std::int64_t id, const std::string& text, int code = 0) {
    // A refusal carries -1 where an answered request carries 1. ret_msgId is left out for code 0,
    // so the client sees a code just where one was chosen.
    Value data = Value::record({{"ret_msg", text}});
    if (code != 0) data.set("ret_msgId", code);
    return Message{id, -1, data};
}

constexpr int kStaminaShort = 4;

// A request that is refused: nothing it changed is kept.
struct Refused {
    // The text is what the player reads; handle turns both fields into the reply through refusal.
    // Throwing this inside the store transaction is the one way a request method reports that it
    // will not go on.
    std::string text;
    int code = 0;
};

// Anything toInt gives no integer for reads as 0. Callers therefore check the range or look the
// number up afterwards instead of testing for a missing value first, and 0 has to be a harmless or
// refused value wherever a request parameter goes through here.
std::int64_t intOf(const Value& value) { return value.toInt().value_or(0); }

// Gives one part more than there are separators, empty parts included: "a;b;" gives "a", "b" and
// "", and an empty text gives one empty part. Callers have to weed out the empty ones, as
// parseRewards does by the field count and passesOf by asking for a number.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == at) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// type decides in grant what baseId means: for 1 it is a currency number as moneyField knows it,
// for 2 an item, for 3 a piece of equipment and for 4 a monster, each by its table id.
struct Reward {
    int type = 0;
    std::int64_t baseId = 0;
    double count = 0;
};

// "type&id&count;..." as the tables and mails write rewards.
std::vector<Reward> parseRewards(const std::string& text) {
    std::vector<Reward> rewards;
    if (text.empty()) return rewards;
    for (const auto& entry : split(text, ';')) {
        const auto fields = split(entry, '&');
        // A malformed entry is skipped and the others still count: "1&2&100;;2&7" gives a single
        // reward of type 1, id 2, count 100. A semicolon at the end of the text is covered by the
        // same test.
        if (fields.size() != 3) continue;
        const Value type(fields[0]), id(fields[1]), count(fields[2]);
        // The count is dereferenced just below, and the optional would be empty for text that is
        // not a number, so the test has to come first.
        if (!type.readsAsNumber() || !id.readsAsNumber() || !count.readsAsNumber()) continue;
        rewards.push_back({static_cast<int>(intOf(type)), intOf(id), *count.toNumber()});
    }
    return rewards;
}

// Builds the list a reply shows as baseGoods. It hands nothing out, so a caller passes the same
// rewards to grant as well.
Value goodsOf(const std::vector<Reward>& rewards) {
    Value list = Value::table();
    for (const auto& r : rewards)
        list.asTable()->push(
            Value::record({{"type", r.type}, {"baseId", r.baseId}, {"count", r.count}}));
    return list;
}

// Names the field under which records of a kind travel in an item change push. The switch has no
// default, so a compiler can point out a Kind added without a case; the return after it covers a
// value outside the enumeration.
const char* mapOf(Kind kind) {
    switch (kind) {
        case Kind::Monster: return "RoleMonster";
        case Kind::Equip: return "RoleEquip";
        case Kind::Item: return "RoleOutfit";
        case Kind::Chip: return "RoleChip";
        case Kind::Fruit: return "RoleFruitMaterial";
    }
    return "RoleOutfit";
}

// Maps a currency number from the tables to the role field that holds its balance. Callers must
// test for null: grant passes over an unknown currency, buy refuses the purchase.
const char* moneyField(std::int64_t moneyId) {
    switch (moneyId) {
        case 1: return "money";
        case 2: return "coin";
        case 3: return "badge";
        case 4: return "fatigue";
        case 5: return "exp";
        case 12: return "chipCount";
        case 13: return "vipExp";
        default: return nullptr;
    }
}

// The account and server a login stands for. The role is not part of it, because a session exists
// before the role is created; answer looks the role up by these two ids on each request that needs
// one.
struct Session {
    std::int64_t userId = 0;
    std::int64_t serverId = 0;
};

}  // namespace

// The constructor fills the members down to announced and nothing writes to them afterwards, which
// is why serverList can read the fixture without a lock. The store, the token maps, the
// connections and the random generator change while requests run, so the handlers take the mutex
// before they use them.
struct DevServer::Impl {
    Options options;
    Value fixture;
    Value digests;  // table name -> digest, as the shipped list has them
    // Methods that walk a whole table index this map directly, so a name they use must be in the
    // constructor's list: for an unknown name operator[] would insert a nil Value, which has no
    // table to walk.
    std::map<std::string, Value> tables;
    BattleTables battleTables;
    qorble::VersionData shippedVersion;
    std::string appKey;
    int announced = 0;

    std::mutex mutex;
    std::unique_ptr<Store> store;
    // The token maps live in memory and nothing is erased from them, so a token can be used again,
    // for instance to log in after a broken connection, until the server stops. After a restart
    // the client has to begin again at the token login.
    std::map<std::string, std::int64_t> accessTokens;  // the token server's, to user ids
    std::map<std::string, Session> gameTokens;         // the validation's
    // An entry appears when LOGIN or RELOGIN succeeds and goes when the listener reports the
    // connection closed. Its presence is what answer takes as being logged in.
    std::map<std::size_t, Session> connections;        // the game connection's login
    // One generator serves the tokens, the drop picks and the fight seeds. A draw changes its
    // state, so the methods that draw run with the mutex held.
    std::mt19937_64 random{std::random_device{}()};

    // Declared after the state their callbacks use, so that destruction, which runs in reverse
    // order, would end them before it. The destructor resets both by hand to fix the order between
    // the two as well.
    std::unique_ptr<LoopbackHttpServer> http;
    std::unique_ptr<GameListener> game;

    void log(const std::string& line) {
        // The comma keeps both calls under the one condition. Flushing after each line makes the
        // log appear at once even when the output goes to a pipe or a file, where stdout is
        // buffered in blocks.
        if (!options.quiet) std::printf("devserver: %s\n", line.c_str()), std::fflush(stdout);
    }

    // The prefix followed by 24 hex digits, so "acc-" gives 28 characters. Besides the two login
    // tokens it also makes the digest answer gives for NoticeConfig. The caller must hold the
    // mutex.
    std::string newToken(const char* kind) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string token = kind;
        for (int i = 0; i < 24; ++i) token += kHex[random() % 16];
        return token;
    }

    // Looks a row up by the text of its id, so an id that came as a number and one that came as
    // text reach the same row. An unknown table gives nil, and callers test isNil for an unknown
    // id.
    Value row(const char* table, const Value& id) const {
        auto found = tables.find(table);
        if (found == tables.end()) return Value();
        return found->second.get(id.toText());
    }
    Value row(const char* table, std::int64_t id) const { return row(table, Value(id)); }

    // --- HTTP -----------------------------------------------------------------------------

    Value serverList() {
        Value list = Value::table();
        if (const auto servers = fixture.get("servers").asTable()) {
            servers->forEach([&](const platform::Key&, const Value& server) {
                // The fields below go into a copy, so the fixture's own row stays as it was read.
                Value record(server.asTable()->shallowCopy());
                record.set("ip", "127.0.0.1");
                // The ports come from the running listeners, so they are the ones in use. The
                // loopback address means that the game connection is reached from the same
                // machine.
                record.set("port", game->port());
                record.set("hport", http->port());
                record.set("scope", fixture.get("scope"));
                list.asTable()->push(record);
            });
        }
        return Value::record({{"client_ver", announced}, {"list", list}});
    }

    CannedAnswer registerAccount(const HttpExchange& exchange) {
        // The outcome is told by result in the body: 400 for an empty or overlong field, 409 for a
        // name already taken, 500 when the store failed and 200 for success.
        const std::string name = exchange.formValue("userName");
        const std::string password = exchange.formValue("password");
        std::lock_guard lock(mutex);
        if (name.empty() || password.empty())
            return json(Value::record({{"result", 400}, {"desc", "账号和密码不能为空"}}));
        if (name.size() > 64 || password.size() > 64)
            return json(Value::record({{"result", 400}, {"desc", "账号或密码太长"}}));
        // Assigned inside the transaction but read after it, so success is reported only once the
        // transaction has returned. It stays empty when addAccount finds the name taken.
        std::optional<std::int64_t> user;
        try {
            store->transaction([&] { user = store->addAccount(name, password); });
        } catch (const StoreError& e) {
            log(e.what());
            return json(Value::record({{"result", 500}, {"desc", "服务器保存失败，请重试"}}));
        }
        if (!user) return json(Value::record({{"result", 409}, {"desc", "账号已存在"}}));
        log("registered an account");
        return json(Value::record({{"result", 200}}));
    }

    CannedAnswer tokenLogin(const HttpExchange& exchange) {
        // There are three kinds of answer: state 0 for a wrong app, channel or signature, an empty
        // body when no account matches, and state 1 with a token. The signature is computed over
        // the extension exactly as it was received, before the JSON in it is parsed.
        const std::string extension = exchange.formValue("extension");
        const std::string sign =
            platform::MD5::EncodeString(qorble::AccServerMgr::signedText(extension, appKey));
        if (exchange.formValue("appID") != std::to_string(qorble::AccServerMgr::kAppId) ||
            exchange.formValue("channelID") != std::to_string(qorble::AccServerMgr::kChannelId) ||
            exchange.formValue("sign") != sign) {
            log("token login refused: bad signature");
            return json(Value::record({{"state", 0}}));
        }
        // An extension that does not parse leaves both strings empty. registerAccount refuses
        // empty names and passwords, so no account made there can match.
        auto login = platform::tryParseJson(extension);
        const std::string name = login ? login->get("userName").toText() : std::string();
        const std::string password = login ? login->get("password").toText() : std::string();
        std::lock_guard lock(mutex);
        std::optional<std::int64_t> user;
        try {
            user = store->checkAccount(name, password);
        } catch (const StoreError& e) {
            // The store failure is logged and user stays empty, so the request ends in the same
            // empty body as a wrong password.
            log(e.what());
        }
        if (!user) {
            log("token login refused: no such account or another password");
            return CannedAnswer{200, ""};
        }
        const std::string token = newToken("acc-");
        // A further login adds a token beside the earlier ones, so two clients of one account can
        // be logged in at once.
        accessTokens[token] = *user;
        log("token login of user " + std::to_string(*user));
        const double id = static_cast<double>(*user);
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
        // Trades the access token for the token the game connection uses. The header must name the
        // very account the token was issued to; an unknown token and another account's id get the
        // same refusal.
        std::lock_guard lock(mutex);
        auto user = accessTokens.find(exchange.header("sessionId"));
        if (user == accessTokens.end() ||
            exchange.header("accountId") != std::to_string(user->second)) {
            log("validation refused");
            return json(Value::record({{"ret_code", 0}, {"ret_msg", "登录已失效，请重新登录"}}));
        }
        const auto serverId = Value(exchange.header("serverID")).toInt().value_or(0);
        const std::string token = newToken("game-");
        // The server is fixed here, and the LOGIN message no longer names it. As roles are looked
        // up by user and server, one account can hold a different role on each server.
        gameTokens[token] = Session{user->second, serverId};
        Value content = Value::table();
        std::optional<Value> role;
        try {
            role = store->role(user->second, serverId);
        } catch (const StoreError& e) {
            log(e.what());
        }
        if (role)
            content.asTable()->push(Value::record({{"head", role->get("icon")},
                                                   {"level", role->get("level")},
                                                   {"name", role->get("name")},
                                                   {"roleId", role->get("id")},
                                                   {"serverId", static_cast<double>(serverId)},
                                                   {"vipLevel", role->get("vipLevel")}}));
        log("validated user " + std::to_string(user->second) + " on server " +
            std::to_string(serverId) + ", roles " + std::to_string(content.length()));
        return json(Value::record({{"ret_code", 1},
                                   {"ret_msg", ""},
                                   {"token", token},
                                   {"accountId", std::to_string(user->second)},
                                   {"content", content}}));
    }

    // Packs a src/version.json that differs from the shipped one in its client_version, so a
    // client that unpacks it holds the version the server list announces. For an announced version
    // 12 the package sits at /patches/12.zip.
    void servePatch() {
        const Value version = Value::record({{"client_version", announced},
                                             {"show_version", shippedVersion.show_version},
                                             {"getPatchUrl", shippedVersion.getPatchUrl}});
        const std::string package =
            platform::testing::zipBytes({{"src/version.json", platform::toJson(version, true)}});
        http->servePatch(LoopbackHttpServer::Patch(
            announced, package, "/patches/" + std::to_string(announced) + ".zip"));
    }

    // --- one request's changes ------------------------------------------------------------

    // What a request changed for its role, turned into the pushes that follow its reply.
    struct Changes {
        // Stays 0 until answer has found the role, so for a login, a table request or the creation
        // of a role handle records no tutorial step and builds no pushes.
        std::int64_t roleId = 0;
        // Just a flag: pushesOf reads the role from the store at the end, so several currency
        // changes in one request give one push with the final balances.
        bool role = false;
        // Nil unless the request raised the level; pushesOf tests for that.
        Value levelUp;
        // Records in the order they were put. A record changed twice in one request is listed
        // twice, the later put last.
        std::map<Kind, std::vector<Value>> stored;
        std::map<Kind, std::vector<std::int64_t>> removed;
        // Kept apart from the caller's own messages, since they go to other connections; the first
        // of each pair is the connection to send to.
        std::vector<std::pair<std::size_t, Message>> others;  // pushes to other connections
        // Like tasks, it says that a count has to be sent; the count itself is taken from the
        // store when the pushes are built.
        bool mail = false;
        bool tasks = false;
    };

    Value monsterUnit(const Value& monster, int index) {
        // Turns a monster record into a unit entry of a fight at the given battle position. Stage
        // and level are raised to at least 1, because the tutorial hands in table rows instead of
        // stored records. The stage row id is the monster id times ten plus the stage, so monster
        // 3001 at stage 1 gives 30011.
        const std::int64_t stage = std::max<std::int64_t>(1, intOf(monster.get("stage")));
        Value unit = Value::record({{"index", index},
                                    {"id", monster.get("id")},
                                    {"baseMonsterId", monster.get("baseMonsterId")},
                                    {"monsterStageConfigId",
                                     intOf(monster.get("baseMonsterId")) * 10 + stage},
                                    {"type", 1},
                                    {"level", std::max<std::int64_t>(1, intOf(monster.get("level")))},
                                    {"stage", stage},
                                    {"anger", 0}});
        for (const char* field : {"att", "hp", "defense", "crit", "critHarm", "dodge", "hitting",
                                  "hard", "fight"})
            unit.set(field, monster.get(field));
        // A unit enters a fight unhurt, so its maximum is the same value as its current HP.
        unit.set("maxHp", monster.get("hp"));
        return unit;
    }

    // A monster record with its attributes from its table row and level.
    Value newMonster(std::int64_t roleId, std::int64_t baseId, int level) {
        // The record is only built here. grant stores it through put, which also queues the push,
        // while createRole writes it to the store directly. index and state 0 mean that the
        // monster stands on no battle slot.
        const Value config = row("MonsterConfig", baseId);
        Value monster = Value::record({{"id", store->newObjectId()},
                                       {"roleid", roleId},
                                       {"baseMonsterId", baseId},
                                       {"baseMonsterGroupId", baseId},
                                       {"level", level},
                                       {"star", config.get("star").isNil() ? Value(1)
                                                                           : config.get("star")},
                                       {"stage", 1},
                                       {"evolveLevel", 0},
                                       {"reincarnationNum", 0},
                                       {"exp", 0},
                                       {"state", 0},
                                       {"index", 0}});
        // The table's att and hp hold for level 1 and each level above adds one step of growth, so
        // level 5 gives att + 4 * attGrow. The attributes in the loop below do not grow with the
        // level.
        const double grow = level - 1;
        monster.set("att", config.get("att").asNumber() + config.get("attGrow").asNumber() * grow);
        monster.set("hp", config.get("hp").asNumber() + config.get("hpGrow").asNumber() * grow);
        for (const char* field :
             {"defense", "crit", "critHarm", "dodge", "hitting", "hard", "fight"})
            monster.set(field, config.get(field).asNumber());
        return monster;
    }

    // monsterId 0 means that nobody wears the piece. The attributes are copied from the table at
    // level 0 and strengthen then adds to the copy, so the record and not the table holds the
    // current values.
    Value newEquip(std::int64_t roleId, std::int64_t baseId) {
        const Value config = row("EquipConfig", baseId);
        Value equip = Value::record({{"id", store->newObjectId()},
                                     {"roleid", roleId},
                                     {"monsterId", 0},
                                     {"baseEquipId", baseId},
                                     {"type", config.get("type")},
                                     {"level", 0},
                                     {"star", config.get("star")},
                                     {"refineLevel", 0},
                                     {"sumUpCoin", 0}});
        for (const char* field :
             {"att", "hp", "defense", "crit", "critHarm", "dodge", "hitting", "hard", "fight"})
            equip.set(field, config.get(field).asNumber());
        return equip;
    }

    // Writes an object and queues it for the client in one step. A method that calls putObject
    // alone leaves the client with the old state until it fetches the list again; createRole does
    // so because its reply is followed by no pushes.
    void put(Changes& c, Kind kind, const Value& record) {
        store->putObject(c.roleId, kind, record);
        c.stored[kind].push_back(record);
    }

    // Called before each single addition and counted per kind, so the 60th monster still fits and
    // the 61st is refused. The exception undoes the whole request, so a reward of several pieces
    // is granted completely or not at all.
    void checkBag(Changes& c, Kind kind) {
        if (store->objects(c.roleId, kind).size() >= kBagLimit) throw Refused{"背包已满"};
    }

    // Items stack: a role has one object per baseOutfitId, whose count is raised, and a new object
    // is made just for the first one. useItem relies on this, as it takes the whole amount from a
    // single stack.
    void addItem(Changes& c, std::int64_t baseId, double count) {
        for (Value item : store->objects(c.roleId, Kind::Item)) {
            if (intOf(item.get("baseOutfitId")) != baseId) continue;
            item.set("count", item.get("count").asNumber() + count);
            put(c, Kind::Item, item);
            return;
        }
        put(c, Kind::Item,
            Value::record({{"id", store->newObjectId()},
                           {"roleid", c.roleId},
                           {"baseOutfitId", baseId},
                           {"count", count}}));
    }

    // A negative amount spends. A balance may reach 0 but not pass it: 5 stamina less 6 gives -1
    // and is refused with the code for short stamina. The role is read and saved anew on each
    // call, so a role Value read before the call is out of date after it and must not be saved.
    void addCurrency(Changes& c, const char* field, double amount) {
        Value role = store->roleById(c.roleId);
        const double now = role.get(field).asNumber() + amount;
        if (now < 0) {
            const std::string name = field;
            if (name == "fatigue") throw Refused{"体力不足", kStaminaShort};
            throw Refused{name == "coin" ? "金币不足" : name == "money" ? "钻石不足" : "货币不足"};
        }
        role.set(field, now);
        // Compared as a string, because comparing two char pointers would compare addresses.
        // levelUp changes this same role Value, so it has to run before the save.
        if (std::string(field) == "exp") levelUp(c, role);
        store->saveRole(role);
        c.role = true;
    }

    // Experience past the level's need raises the level (and tells the client so).
    void levelUp(Changes& c, Value& role) {
        // Works on the caller's role Value and saves nothing itself; addCurrency, which has
        // already put the new experience into it, does that.
        const std::int64_t before = intOf(role.get("level"));
        std::int64_t level = before;
        double exp = role.get("exp").asNumber();
        // One gain can cross several levels. If levels 1 and 2 need 100 and 150, a role at level 1
        // with 270 experience pays 100, then 150, and ends at level 3 with 20 left. Without a row
        // for the next level the loop stops and the experience goes on adding up.
        for (;;) {
            const Value need = row("LevelConfig", level).get("exp");
            if (!need.isNumber() || exp < need.asNumber() || row("LevelConfig", level + 1).isNil())
                break;
            exp -= need.asNumber();
            ++level;
        }
        if (level == before) return;
        role.set("level", level);
        role.set("exp", exp);
        const Value fatigue = role.get("fatigue");
        // Rising a level gives no stamina here, so the value before and the value after are the
        // same.
        c.levelUp = Value::record({{"preLevel", before},
                                   {"level", level},
                                   {"preFagtiue", fatigue},
                                   {"fagtiue", fatigue},
                                   {"preCount", 0},
                                   {"count", 0}});
    }

    void grant(Changes& c, const std::vector<Reward>& rewards, double times = 1) {
        // times multiplies each count, so using 3 items that hold "1&2&500" gives 1500 of currency
        // 2. Currency and stacked items take the whole amount in one call; equipment and monsters
        // are made one by one, since each is an object with its own id.
        for (const auto& r : rewards) {
            const double count = r.count * times;
            switch (r.type) {
                case 1:
                    if (const char* field = moneyField(r.baseId)) addCurrency(c, field, count);
                    break;
                case 2: addItem(c, r.baseId, count); break;
                case 3:
                    for (int i = 0; i < count; ++i) {
                        checkBag(c, Kind::Equip);
                        put(c, Kind::Equip, newEquip(c.roleId, r.baseId));
                    }
                    break;
                case 4:
                    for (int i = 0; i < count; ++i) {
                        checkBag(c, Kind::Monster);
                        put(c, Kind::Monster, newMonster(c.roleId, r.baseId, 1));
                    }
                    break;
                default: break;  // kinds this server does not hand out
            }
        }
    }

    void advanceTask(Changes& c, std::int64_t taskId, int by = 1) {
        // Callers can report progress freely: an unknown task and one that is already full change
        // nothing and cause no push. With num 3, a step from 2 stores 3 and the next call returns
        // early. A claimed task is full, so it stays as it is too.
        const Value config = row("TaskConfig", taskId);
        if (config.isNil()) return;
        Store::Task task = store->task(c.roleId, taskId);
        const int need = static_cast<int>(intOf(config.get("num")));
        if (task.progress >= need) return;
        task.progress = std::min(need, task.progress + by);
        store->setTask(c.roleId, taskId, task);
        c.tasks = true;
    }

    int claimableTasks(std::int64_t roleId) {
        // Walks the table and not the stored progress. The test is the one that gives state 1 in
        // taskInfo, so the pushed count agrees with the list the client sees.
        int count = 0;
        tables["TaskConfig"].asTable()->forEach([&](const platform::Key&, const Value& config) {
            const Store::Task task = store->task(roleId, intOf(config.get("id")));
            if (!task.claimed && task.progress >= intOf(config.get("num"))) ++count;
        });
        return count;
    }

    int newMails(std::int64_t roleId) {
        // State 1 is a mail not dealt with yet; claimMail moves it on to 2.
        int count = 0;
        for (const Value& mail : store->mails(roleId))
            if (intOf(mail.get("state")) == 1) ++count;
        return count;
    }

    // The pushes of a request's changes, in the order the client applies them.
    std::vector<Message> pushesOf(const Changes& c) {
        // Must run after everything the request changes and inside the same transaction, since the
        // role, the task count and the mail count are read from the store here.
        std::vector<Message> pushes;
        // One message per kind, in the order of the Kind values and not in the order the changes
        // happened. Type 1 carries whole records, new or changed; type -1 below carries just the
        // ids, written as text.
        for (const auto& [kind, records] : c.stored) {
            Value list = Value::table();
            for (const Value& record : records) list.asTable()->push(record);
            pushes.push_back({MsgID::PUSH_ITEM_CHANGE, 1,
                              Value::record({{"type", 1}, {mapOf(kind), list}})});
        }
        for (const auto& [kind, ids] : c.removed) {
            Value list = Value::table();
            for (std::int64_t id : ids) list.asTable()->push(std::to_string(id));
            pushes.push_back({MsgID::PUSH_ITEM_CHANGE, 1,
                              Value::record({{"type", -1}, {mapOf(kind), list}})});
        }
        // Two messages belong together: the first brings the whole role, the second is an empty
        // notice that follows it.
        if (c.role) {
            pushes.push_back({MsgID::PUSH_REDPOINT, 1,
                              Value::record({{"pushType", 0}, {"role", store->roleById(c.roleId)}})});
            pushes.push_back({MsgID::PUSH_ROLEINFO_CHANGE, 1, Value::table()});
        }
        if (!c.levelUp.isNil())
            pushes.push_back(
                {MsgID::PUSH_REDPOINT, 1, Value::record({{"pushType", 2}, {"levelUpMap", c.levelUp}})});
        if (c.tasks)
            pushes.push_back({MsgID::PUSH_REDPOINT, 1,
                              Value::record({{"pushType", 3},
                                             {"taskCount", claimableTasks(c.roleId)}})});
        if (c.mail)
            pushes.push_back({MsgID::PUSH_REDPOINT, 1,
                              Value::record({{"pushType", 6}, {"emailCount", newMails(c.roleId)}})});
        return pushes;
    }

    // --- the game connection --------------------------------------------------------------

    Value notices() {
        // The window runs from one day ago to thirty days ahead of the moment of asking, in
        // milliseconds, so a notice from the fixture is current whenever it is fetched.
        const double now = static_cast<double>(platform::Clock::nowSeconds());
        Value rows = Value::table();
        if (const auto list = fixture.get("notices").asTable()) {
            list->forEach([&](const platform::Key&, const Value& notice) {
                Value entry(notice.asTable()->shallowCopy());
                entry.set("starttime", (now - 86400) * 1000);
                entry.set("endtime", (now + 30 * 86400) * 1000);
                rows.asTable()->push(entry);
            });
        }
        return rows;
    }

    static Value listOf(const std::vector<Value>& records) {
        Value list = Value::table();
        for (const Value& record : records) list.asTable()->push(record);
        return list;
    }

    // The monsters on the battle slots, as units on their battle positions.
    Value teamUnits(std::int64_t roleId) {
        // Two numbers place a monster: index is its slot in the team, where 1 to 6 means that it
        // fights, and state is the position it stands on in battle. A monster with another index
        // is left at home.
        Value units = Value::table();
        for (const Value& monster : store->objects(roleId, Kind::Monster)) {
            const auto index = intOf(monster.get("index"));
            if (index < 1 || index > 6) continue;
            // A state outside 1 to 6 falls back to the slot number, so a monster with index 3 and
            // state 0 stands on position 3.
            const auto position = intOf(monster.get("state"));
            units.asTable()->push(monsterUnit(monster, position >= 1 && position <= 6
                                                           ? static_cast<int>(position)
                                                           : static_cast<int>(index)));
        }
        return units;
    }

    Value enemyUnit(std::int64_t stageId, double scale, int index) {
        // Goes from the stage row to the monster it belongs to and takes the attributes from
        // there. A non-player unit is no stored object, so its position also serves as its id.
        const Value stage = row("MonsterStageConfig", stageId);
        const Value config = row("MonsterConfig", stage.get("monsterId"));
        Value unit = Value::record({{"index", index},
                                    {"id", index},
                                    {"baseMonsterId", stage.get("monsterId")},
                                    {"monsterStageConfigId", stageId},
                                    {"type", 2},
                                    {"stage", stage.get("stage")},
                                    {"anger", 0}});
        // Scaled and cut to whole numbers: 333 at a scale of 0.2 gives 66. The maximum is then
        // taken from the scaled HP, so that the unit starts full.
        for (const char* field : {"att", "hp", "defense", "crit", "critHarm", "dodge", "hitting",
                                  "hard", "fight"})
            unit.set(field, static_cast<std::int64_t>(config.get(field).asNumber() * scale));
        unit.set("maxHp", unit.get("hp"));
        return unit;
    }

    // A unit entry as the battle takes it: a player's monster by its level and stage, a
    // non-player one with the attributes it was given.
    static Fighter fighterOf(const Value& unit) {
        Fighter f;
        f.monsterId = static_cast<int>(intOf(unit.get("baseMonsterId")));
        f.level = static_cast<int>(std::max<std::int64_t>(1, intOf(unit.get("level"))));
        f.stage = static_cast<int>(std::max<std::int64_t>(1, intOf(unit.get("stage"))));
        f.pos = static_cast<int>(intOf(unit.get("index")));
        // The scaled values exist just in the entry. Without this override the battle would work
        // out the enemy from the tables, and the difficulty fightPass chose would be lost.
        if (intOf(unit.get("type")) == 2) {
            f.hp = static_cast<int>(intOf(unit.get("hp")));
            f.att = static_cast<int>(intOf(unit.get("att")));
            f.defense = static_cast<int>(intOf(unit.get("defense")));
        }
        return f;
    }

    // One fight between two lists of unit entries.
    Value fight(const Value& attList, const Value& defList, int fightType) {
        // Value lists count from 1, hence the loops. The cast keeps the low 32 bits of a 64-bit
        // draw as the seed. Callers read the result from the record, which they then complete with
        // fields of their own.
        FightSetup setup;
        setup.fightType = fightType;
        for (std::size_t i = 1; i <= attList.length(); ++i)
            setup.attackers.push_back(fighterOf(attList.get(static_cast<double>(i))));
        for (std::size_t i = 1; i <= defList.length(); ++i)
            setup.defenders.push_back(fighterOf(defList.get(static_cast<double>(i))));
        return simulateFight(setup, static_cast<std::uint32_t>(random()), battleTables).record;
    }

    // --- the campaign ---------------------------------------------------------------------

    static std::vector<std::int64_t> passesOf(const Value& chapter) {
        // The order of the ids matters: it is the order in which the passes open, its last entry
        // decides whether the chapter is cleared, and the position in it sets the strength of the
        // enemy. Parts that are not numbers are dropped.
        std::vector<std::int64_t> ids;
        for (const auto& id : split(chapter.get("commonStr").toText(), ';'))
            if (Value(id).readsAsNumber()) ids.push_back(intOf(Value(id)));
        return ids;
    }

    Value chapterAt(std::int64_t type, std::int64_t index) {
        // Rows are keyed by id, so finding one by difficulty and index takes a walk through the
        // table. The result is nil past the last chapter, and chapterOpen answers no to nil, which
        // ends the count in GET_ENABLE_CHAPTER_INFO.
        Value found;
        tables["ChapterConfig"].asTable()->forEach([&](const platform::Key&, const Value& c) {
            if (intOf(c.get("type")) == type && intOf(c.get("chapterIndex")) == index) found = c;
        });
        return found;
    }

    bool cleared(std::int64_t roleId, const Value& chapter) {
        // One star on the last pass is enough, since a pass opens only after the one before it was
        // won. A chapter that lists no passes never counts as cleared.
        const auto passes = passesOf(chapter);
        if (passes.empty()) return false;
        const auto last = store->pass(roleId, passes.back());
        return last && last->stars > 0;
    }

    bool chapterOpen(std::int64_t roleId, const Value& chapter) {
        // For type 1 the chapter before must be cleared, and the first is open from the start.
        // Another type needs more: chapter 3 of type 2 asks for the role level in GameConfig row
        // 36, for chapter 3 of type 1 cleared and for chapter 2 of type 2 cleared.
        if (chapter.isNil()) return false;
        const auto type = intOf(chapter.get("type"));
        const auto index = intOf(chapter.get("chapterIndex"));
        if (type != 1) {
            const auto level = intOf(store->roleById(roleId).get("level"));
            const Value needed = row("GameConfig", type == 2 ? 36 : 37).get("value");
            if (level < intOf(needed) || !cleared(roleId, chapterAt(1, index))) return false;
        }
        return index <= 1 || cleared(roleId, chapterAt(type, index - 1));
    }

    // The chapter's opened passes: every cleared one and the first one not cleared.
    std::vector<std::int64_t> openPasses(std::int64_t roleId, const Value& chapter) {
        // The id is added before its stars are looked at, which is how the first uncleared pass
        // gets in. Of passes 1, 2 and 3 with stars on the first alone, 1 and 2 are open. A closed
        // chapter gives an empty list.
        std::vector<std::int64_t> open;
        if (!chapterOpen(roleId, chapter)) return open;
        for (std::int64_t id : passesOf(chapter)) {
            open.push_back(id);
            const auto pass = store->pass(roleId, id);
            if (!pass || pass->stars == 0) break;
        }
        return open;
    }

    // A pass that was never won has no stored state; it then counts as having no stars and the
    // number of fights its table row allows.
    Store::Pass passState(std::int64_t roleId, std::int64_t passId) {
        if (auto pass = store->pass(roleId, passId)) return *pass;
        return Store::Pass{0, static_cast<int>(intOf(row("PassConfig", passId).get("maxTime")))};
    }

    Value roleChapter(std::int64_t roleId, const Value& chapter, bool hasNewPass) {
        // Three lists that run in parallel: entry n of the stars and of the fights left belongs to
        // entry n of the passes, so they must be filled together.
        Value passes = Value::table(), stars = Value::table(), fights = Value::table();
        for (std::int64_t id : openPasses(roleId, chapter)) {
            const Store::Pass pass = passState(roleId, id);
            passes.asTable()->push(id);
            stars.asTable()->push(pass.stars);
            fights.asTable()->push(pass.fightsLeft);
        }
        const std::int64_t chapterId = intOf(chapter.get("id"));
        // The award states are 0 for not earned, 1 for ready to be claimed and 2 for taken.
        int award = 0;
        if (store->chapterAwardTaken(roleId, chapterId)) {
            award = 2;
        } else {
            const auto all = passesOf(chapter);
            // Looks at the chapter's whole list and not just at the open passes, so a pass not
            // reached yet holds the award back. all_of is true for an empty range, hence the
            // separate test for a chapter without passes.
            award = !all.empty() && std::all_of(all.begin(), all.end(), [&](std::int64_t id) {
                const auto pass = store->pass(roleId, id);
                return pass && pass->stars >= 3;
            }) ? 1 : 0;
        }
        return Value::record({{"baseChapterId", chapterId},
                              {"awardState", award},
                              {"passStrList", passes},
                              {"starStrList", stars},
                              {"fightStrList", fights},
                              {"hasNewPass", hasNewPass}});
    }

    // The chapter and pass a request names, checked to be open.
    std::pair<Value, std::int64_t> openPass(std::int64_t roleId, const Value& params) {
        // An unknown chapter, a closed one and a pass that belongs to another chapter all end in
        // the same refusal, because in each case the id is missing from the chapter's open passes.
        const Value chapter = row("ChapterConfig", intOf(params.get("baseChapterId")));
        const std::int64_t passId = intOf(params.get("passId"));
        const auto open = openPasses(roleId, chapter);
        if (std::find(open.begin(), open.end(), passId) == open.end())
            throw Refused{"关卡尚未开启"};
        return {chapter, passId};
    }

    // The gold, experience and drop of one won pass.
    std::vector<Reward> passRewards(std::int64_t passId) {
        // The order is fixed: entry 0 is the gold, entry 1 the experience and a drop, if there is
        // one, comes third. sweep reads the entries by these positions. The drop is drawn anew on
        // each call, so a caller has to keep the result for both the grant and the reply.
        const Value pass = row("PassConfig", passId);
        std::vector<Reward> rewards = {{1, 2, pass.get("awardCoin").asNumber()},
                                       {1, 5, pass.get("awardExp").asNumber()}};
        const auto drops = parseRewards(pass.get("dropShow").toText());
        // One of the listed drops, each as likely as its number of entries makes it. The test for
        // an empty list also keeps the remainder from dividing by zero.
        if (!drops.empty()) rewards.push_back(drops[random() % drops.size()]);
        return rewards;
    }

    // Checks all that could refuse the fight before it is simulated. Stamina and the number of
    // fights go down on a win alone; after a loss the pass and the role's balances stay as they
    // were.
    Message fightPass(const Request& request, Changes& c) {
        const auto [chapter, passId] = openPass(c.roleId, request.params);
        Store::Pass state = passState(c.roleId, passId);
        if (state.fightsLeft <= 0) throw Refused{"今日挑战次数已用完"};
        if (store->roleById(c.roleId).get("fatigue").asNumber() < kFightFatigue)
            throw Refused{"体力不足", kStaminaShort};
        const Value attackers = teamUnits(c.roleId);
        if (attackers.length() == 0) throw Refused{"请先让怪兽出战"};
        const auto passes = passesOf(chapter);
        // openPass has found the id among the chapter's passes, so this search always succeeds and
        // gives the place in the ladder counted from 0.
        const auto position = std::find(passes.begin(), passes.end(), passId) - passes.begin();
        // The passes grow harder up the ladder, the chapters and difficulties more so.
        const double scale = (0.5 + 0.3 * static_cast<double>(position)) *
                             (1 + 0.5 * static_cast<double>(intOf(chapter.get("chapterIndex")) - 1)) *
                             static_cast<double>(intOf(chapter.get("type")));
        // The enemy side is a single unit on slot 2; the scale alone makes it harder.
        const Value defenders = Value::list(
            {enemyUnit(intOf(row("PassConfig", passId).get("monsterStageId")), scale, 2)});
        Value record = fight(attackers, defenders, 1);
        record.set("baseChapterId", chapter.get("id"));
        record.set("offerLevel", row("PassConfig", passId).get("offerLevel"));
        const bool won = intOf(record.get("ret_result")) == 1;
        bool firstClear = false;
        if (won) {
            // Has to be read before the stars are raised on the next line. The maximum then keeps
            // the best result, so winning with one star after a win with three leaves three.
            firstClear = state.stars == 0;
            state.stars = std::max(state.stars, static_cast<int>(intOf(record.get("ret_star"))));
            --state.fightsLeft;
            store->setPass(c.roleId, passId, state);
            addCurrency(c, "fatigue", -kFightFatigue);
            // Drawn once and used twice, so the goods shown in the reply are the ones granted.
            const auto rewards = passRewards(passId);
            grant(c, rewards);
            record.set("baseGoods", goodsOf(rewards));
            // Passes of type 1 chapters count for task 0, those of the other types for task 1;
            // sweep counts the same way.
            advanceTask(c, intOf(chapter.get("type")) == 1 ? 0 : 1);
        } else {
            record.set("baseGoods", Value::table());
        }
        const bool lastPass = !passes.empty() && passes.back() == passId;
        // Each flag holds on a first win alone: show3 for any pass, show2 when a further pass of
        // the chapter opens, show when the last pass was won and the chapter names a next one.
        record.set("show3", firstClear);
        record.set("show2", firstClear && !lastPass);
        record.set("show", firstClear && lastPass && intOf(chapter.get("nextChapterId")) != 0);
        // Built after setPass, so the list already holds the new stars, the lower count of fights
        // and the pass that was just opened.
        record.set("roleChapter", roleChapter(c.roleId, chapter, firstClear && !lastPass));
        return Message{request.id, 1, record};
    }

    // Gives a pass's rewards without a fight. The remaining fights are written before the stamina
    // is charged; if addCurrency then refuses, the exception undoes that write as well.
    Message sweep(const Request& request, Changes& c) {
        const auto [chapter, passId] = openPass(c.roleId, request.params);
        Store::Pass state = passState(c.roleId, passId);
        if (state.stars < 3) throw Refused{"三星通关后才能扫荡"};
        if (state.fightsLeft <= 0) throw Refused{"今日挑战次数已用完"};
        --state.fightsLeft;
        store->setPass(c.roleId, passId, state);
        addCurrency(c, "fatigue", -kFightFatigue);
        const auto rewards = passRewards(passId);
        grant(c, rewards);
        advanceTask(c, intOf(chapter.get("type")) == 1 ? 0 : 1);
        // Gold and experience have fields of their own, so baseGoods starts at the third reward:
        // the drop, or an empty list for a pass without drops. passRewards always returns the
        // first two, which keeps the indexes valid.
        return Message{request.id, 1,
                       Value::record({{"type", chapter.get("type")},
                                      {"baseChapterId", chapter.get("id")},
                                      {"passId", passId},
                                      {"leftCount", state.fightsLeft},
                                      {"coin", rewards[0].count},
                                      {"exp", rewards[1].count},
                                      {"baseGoods", goodsOf({rewards.begin() + 2, rewards.end()})}})};
    }

    Message chapterAward(const Request& request, Changes& c) {
        const Value chapter = row("ChapterConfig", intOf(request.params.get("baseChapterId")));
        if (chapter.isNil()) throw Refused{"没有这个章节"};
        // Asks roleChapter for the state, so what the client was shown and what can be claimed
        // follow one rule.
        const auto award = intOf(roleChapter(c.roleId, chapter, false).get("awardState"));
        if (award == 2) throw Refused{"奖励已经领取过了"};
        if (award != 1) throw Refused{"星数不足，不能领取"};
        // The mark and the grant belong to one transaction: if the bag is full the mark is undone
        // too, and the award can be claimed later.
        store->takeChapterAward(c.roleId, intOf(chapter.get("id")));
        grant(c, parseRewards(chapter.get("commonFullStarAwardId").toText()));
        return Message{request.id, 1,
                       Value::record({{"type", chapter.get("type")},
                                      {"baseChapterId", chapter.get("id")}})};
    }

    // --- the team -------------------------------------------------------------------------

    Value ownMonster(std::int64_t roleId, const Value& id) {
        // Looks among the role's own objects, so an id that belongs to another role is refused
        // like one that does not exist. Changes to the returned record have to be stored with put.
        auto monster = store->object(roleId, Kind::Monster, intOf(id));
        if (!monster) throw Refused{"没有这只怪兽"};
        return *monster;
    }

    // Puts a monster on a team slot, or takes it off with index 0. Slots 7 to 12 are accepted too
    // but do not fight, so the state is cleared there. If the slot is taken, the two monsters
    // change places.
    Message deploy(const Request& request, Changes& c) {
        Value monster = ownMonster(c.roleId, request.params.get("monsterId"));
        const auto index = intOf(request.params.get("index"));
        if (index < 0 || index > 12) throw Refused{"位置不对"};
        const auto oldIndex = intOf(monster.get("index"));
        const auto oldState = intOf(monster.get("state"));
        std::set<std::int64_t> positions;
        int fighting = 0;
        Value occupant;
        for (const Value& other : store->objects(c.roleId, Kind::Monster)) {
            // The monster itself is left out, so fighting counts the others and positions holds
            // the battle positions they occupy.
            if (intOf(other.get("id")) == intOf(monster.get("id"))) continue;
            const auto at = intOf(other.get("index"));
            if (at >= 1 && at <= 6) ++fighting, positions.insert(intOf(other.get("state")));
            if (index != 0 && at == index) occupant = other;
        }
        // fighting being 0 means that this is the last one in battle, so it cannot be withdrawn
        // with index 0.
        if (index == 0 && oldIndex >= 1 && oldIndex <= 6 && fighting == 0)
            throw Refused{"至少要有一只怪兽出战"};
        monster.set("index", index);
        if (index >= 1 && index <= 6) {
            // A monster already in battle keeps its position, one that takes over a slot takes its
            // occupant's position, and otherwise the lowest free one is used: with 1, 2 and 4
            // taken it gets 3. The loop runs only while the state is still 0, and so never
            // replaces a position already found.
            std::int64_t state = oldIndex >= 1 && oldIndex <= 6 ? oldState : 0;
            if (!occupant.isNil()) state = intOf(occupant.get("state"));
            for (std::int64_t p = 1; state == 0 && p <= 6; ++p)
                if (!positions.count(p)) state = p;
            monster.set("state", state);
        } else {
            monster.set("state", 0);
        }
        // The other half of the swap. If the mover had slot 1 and position 3 and the occupant slot
        // 2 and position 5, the mover ends with 2 and 5 and the occupant with 1 and 3. If the
        // mover came from outside the battle slots, the occupant leaves the battle with state 0.
        if (!occupant.isNil()) {
            occupant.set("index", oldIndex);
            occupant.set("state", oldIndex >= 1 && oldIndex <= 6 ? oldState : 0);
            // A mover that fought without a position stood on its slot number, as in teamUnits, so
            // the occupant inherits that number.
            if (oldIndex >= 1 && oldIndex <= 6 && intOf(occupant.get("state")) == 0)
                occupant.set("state", oldIndex);
            put(c, Kind::Monster, occupant);
        }
        put(c, Kind::Monster, monster);
        advanceTask(c, 8);
        return Message{request.id, 1, Value::table()};
    }

    // Moves a fighting monster to another battle position; its team slot stays the same. Whoever
    // stands on the wanted position gets the old one, so a move from 2 to 5 sends the monster on 5
    // to 2 and no two share a place.
    Message embattle(const Request& request, Changes& c) {
        Value monster = ownMonster(c.roleId, request.params.get("monsterId"));
        const auto state = intOf(request.params.get("state"));
        const auto index = intOf(monster.get("index"));
        if (index < 1 || index > 6) throw Refused{"这只怪兽没有出战"};
        if (state < 1 || state > 6) throw Refused{"位置不对"};
        const auto oldState = intOf(monster.get("state"));
        for (Value other : store->objects(c.roleId, Kind::Monster)) {
            const auto at = intOf(other.get("index"));
            // Passes over the monster itself, those outside the battle slots and those on other
            // positions, which leaves the one that has to give way.
            if (intOf(other.get("id")) == intOf(monster.get("id")) || at < 1 || at > 6 ||
                intOf(other.get("state")) != state)
                continue;
            other.set("state", oldState);
            put(c, Kind::Monster, other);
        }
        monster.set("state", state);
        put(c, Kind::Monster, monster);
        advanceTask(c, 8);
        return Message{request.id, 1, Value::table()};
    }

    // A monster wears at most one piece of a type. For each listed piece the one of the same type
    // it wears now is taken off first. A piece worn by another monster simply changes hands, since
    // its monsterId is overwritten.
    Message wearEquip(const Request& request, Changes& c) {
        const Value monster = ownMonster(c.roleId, request.params.get("monsterId"));
        const Value list = request.params.get("equipIdList");
        if (!list.isTable() || list.length() == 0) throw Refused{"没有要穿的装备"};
        const auto wearer = intOf(monster.get("id"));
        for (std::size_t i = 1; i <= list.length(); ++i) {
            // Read anew in each round, so the pieces put on in earlier rounds are seen: of two
            // listed pieces of one type the later one stays on. One unknown id refuses the whole
            // list.
            auto equip = store->object(c.roleId, Kind::Equip, intOf(list.get(static_cast<double>(i))));
            if (!equip) throw Refused{"没有这件装备"};
            for (Value worn : store->objects(c.roleId, Kind::Equip)) {
                if (intOf(worn.get("monsterId")) != wearer ||
                    intOf(worn.get("type")) != intOf(equip->get("type")) ||
                    intOf(worn.get("id")) == intOf(equip->get("id")))
                    continue;
                worn.set("monsterId", 0);
                put(c, Kind::Equip, worn);
            }
            equip->set("monsterId", wearer);
            put(c, Kind::Equip, *equip);
        }
        return Message{request.id, 1, Value::table()};
    }

    // Raises a piece by one level, or by up to ten with oneKey 1. Running out of levels, table
    // rows or coins is a refusal only on the first step; later it just ends the loop. A level 7
    // piece of a level 9 role gets two steps, and count tells the client so.
    Message strengthen(const Request& request, Changes& c) {
        auto equip = store->object(c.roleId, Kind::Equip, intOf(request.params.get("equipId")));
        if (!equip) throw Refused{"没有这件装备"};
        const Value config = row("EquipConfig", equip->get("baseEquipId"));
        const auto roleLevel = intOf(store->roleById(c.roleId).get("level"));
        const int steps = intOf(request.params.get("oneKey")) == 1 ? 10 : 1;
        int done = 0;
        for (; done < steps; ++done) {
            const auto level = intOf(equip->get("level"));
            if (level >= roleLevel) {
                if (done == 0) throw Refused{"装备强化等级不能超过角色等级"};
                break;
            }
            // The cost is in the row for the piece's star and its present level. If no row
            // matches, cost stays nil and the piece has reached the end of the table.
            Value cost;
            tables["EquipIntensifyConfig"].asTable()->forEach(
                [&](const platform::Key&, const Value& r) {
                    if (intOf(r.get("starLevel")) == intOf(equip->get("star")) &&
                        intOf(r.get("level")) == level)
                        cost = r.get("needCoin");
                });
            if (!cost.isNumber()) {
                if (done == 0) throw Refused{"这件装备不能再强化了"};
                break;
            }
            // addCurrency would refuse a shortage by itself, but its exception would also undo the
            // steps already paid for, so the balance is checked first.
            if (store->roleById(c.roleId).get("coin").asNumber() < cost.asNumber()) {
                if (done == 0) throw Refused{"金币不足"};
                break;
            }
            addCurrency(c, "coin", -cost.asNumber());
            // These changes stay in the local record until the put after the loop, so ten steps
            // give one write and one push with the final values.
            equip->set("level", level + 1);
            equip->set("sumUpCoin", equip->get("sumUpCoin").asNumber() + cost.asNumber());
            // Each step adds the table's growth to the stored value: an att of 100 with a growth
            // of 10 stands at 130 after three steps.
            equip->set("att", equip->get("att").asNumber() + config.get("attGrow").asNumber());
            equip->set("hp", equip->get("hp").asNumber() + config.get("hpGrow").asNumber());
            advanceTask(c, 3);
        }
        put(c, Kind::Equip, *equip);
        return Message{request.id, 1, Value::record({{"equipId", equip->get("id")}, {"count", done}})};
    }

    // --- bag and shop ---------------------------------------------------------------------

    Message useItem(const Request& request, Changes& c) {
        // Takes the items away first and then grants what their attribute text lists, as many
        // times as items were used. With 5 in the stack, using 2 leaves 3 and doubles each reward.
        const auto baseId = intOf(request.params.get("baseId"));
        const auto count = intOf(request.params.get("count"));
        if (count < 1 || count > 999) throw Refused{"数量不对"};
        const Value config = row("OutfitConfig", baseId);
        if (intOf(config.get("type")) != 2001) throw Refused{"这个物品不能在背包里使用"};
        for (Value item : store->objects(c.roleId, Kind::Item)) {
            if (intOf(item.get("baseOutfitId")) != baseId) continue;
            const double left = item.get("count").asNumber() - static_cast<double>(count);
            // Too few in the stack leads to the refusal after the loop, the same one a role
            // without the item gets.
            if (left < 0) break;
            // An emptied stack is removed as an object and reported by its id; a record with count
            // 0 would stay in the store.
            if (left == 0) {
                store->removeObject(c.roleId, Kind::Item, intOf(item.get("id")));
                c.removed[Kind::Item].push_back(intOf(item.get("id")));
            } else {
                item.set("count", left);
                put(c, Kind::Item, item);
            }
            grant(c, parseRewards(config.get("attribute").toText()), static_cast<double>(count));
            return Message{request.id, 1, Value::record({{"baseId", baseId}, {"count", count}})};
        }
        throw Refused{"物品数量不足"};
    }

    Message buy(const Request& request, Changes& c) {
        const Value goods = row("ShopConfig", intOf(request.params.get("id")));
        const auto count = intOf(request.params.get("count"));
        if (goods.isNil()) throw Refused{"没有这件商品"};
        // The lower bound matters as much as the upper: with a negative count the charge below
        // would turn into a gain.
        if (count < 1 || count > 99) throw Refused{"数量不对"};
        const char* field = moneyField(intOf(goods.get("priceType")));
        if (!field) throw Refused{"开发服务器不卖这件商品"};
        // The amount is negative, so 3 pieces at 30 each book -90; addCurrency refuses if the
        // balance does not cover it, and then no item is added.
        addCurrency(c, field, -goods.get("price").asNumber() * static_cast<double>(count));
        addItem(c, intOf(goods.get("baseOutfitId")), static_cast<double>(count));
        return Message{request.id, 1,
                       Value::record({{"id", goods.get("id")}, {"count", count}})};
    }

    // --- mail -----------------------------------------------------------------------------

    void sendWelcomeMail(std::int64_t roleId) {
        // The text and awards come from the fixture and the rest is set on a copy. State 1 marks
        // the mail as open, which claimMail needs in order to hand out its awards; the time is in
        // milliseconds.
        Value mail(fixture.get("welcomeMail").asTable()->shallowCopy());
        mail.set("type", 1);
        mail.set("subType", 0);
        mail.set("state", 1);
        mail.set("time", static_cast<double>(platform::Clock::nowMilliseconds()));
        store->addMail(roleId, mail);
    }

    // Grants the awards and marks the mail as dealt with, in the store and in the returned copy,
    // so the reply shows the new state. A full bag throws out of grant and the mail stays open.
    // The caller has to check that the state is still 1, or the awards would be given again.
    Value claimMail(Changes& c, Value mail) {
        grant(c, parseRewards(mail.get("awards").toText()));
        store->setMailState(c.roleId, intOf(mail.get("id")), 2);
        mail.set("state", 2);
        c.mail = true;
        return mail;
    }

    Message mailOperation(const Request& request, Changes& c) {
        const auto id = intOf(request.params.get("emailId"));
        for (const Value& mail : store->mails(c.roleId)) {
            if (intOf(mail.get("id")) != id) continue;
            if (intOf(mail.get("state")) != 1) throw Refused{"这封邮件已经处理过了"};
            if (intOf(request.params.get("type")) != 1) throw Refused{"系统邮件不能拒绝"};
            return Message{request.id, 1, Value::record({{"roleEmail", claimMail(c, mail)}})};
        }
        throw Refused{"没有这封邮件"};
    }

    // Claims the open mails of the requested type together. If one of them does not fit into the
    // bag, the exception undoes the others as well, so the client never gets half of them.
    Message mailAll(const Request& request, Changes& c) {
        Value list = Value::table();
        for (const Value& mail : store->mails(c.roleId))
            if (intOf(mail.get("state")) == 1 && mail.get("type") == request.params.get("type"))
                list.asTable()->push(claimMail(c, mail));
        if (list.length() == 0) throw Refused{"没有可以领取的邮件"};
        return Message{request.id, 1, Value::record({{"emailList", list}})};
    }

    // --- chat and tasks -------------------------------------------------------------------

    Message chat(const Request& request, Changes& c) {
        if (intOf(request.params.get("chatChannel")) != 1) throw Refused{"开发服务器只有世界频道"};
        const std::string content = request.params.get("content").toText();
        // A line made of nothing but blanks and line breaks counts as empty.
        if (content.find_first_not_of(" \t\r\n") == std::string::npos)
            throw Refused{"请输入聊天内容"};
        if (content.size() > kChatLength) throw Refused{"聊天内容太长"};
        const Value role = store->roleById(c.roleId);
        const Value line = Value::record({{"chatChannel", 1},
                                          {"content", content},
                                          {"roleid", c.roleId},
                                          {"vipLevel", role.get("vipLevel")},
                                          {"paiWeiLevel", 0},
                                          {"senderName", role.get("name")},
                                          {"receiveName", ""},
                                          {"icon", role.get("icon")}});
        store->addChat(line);
        // Goes to each logged-in connection whose account has a role on its server, the sender's
        // own included. As handle sends the reply before the messages to others, the sender sees
        // the reply first and then the line.
        for (const auto& [connection, session] : connections)
            if (store->role(session.userId, session.serverId))
                c.others.push_back(
                    {connection, Message{MsgID::PUSH_CHATMSG, 1,
                                         Value::record({{"chatObject", line}})}});
        return Message{request.id, 1, Value::table()};
    }

    Message taskInfo(const Request& request, Changes& c) {
        const Value role = store->roleById(c.roleId);
        // The experience a task gives depends on the role's level and not on the task, so one
        // value serves the whole list.
        const Value exp = row("LevelConfig", role.get("level")).get("taskExp");
        std::vector<std::pair<std::int64_t, Value>> rows;
        tables["TaskConfig"].asTable()->forEach([&](const platform::Key&, const Value& config) {
            const auto id = intOf(config.get("id"));
            const Store::Task task = store->task(c.roleId, id);
            // 2 is claimed, 1 is finished and waiting, 0 is still running. Claimed is tested
            // first, because a claimed task is finished too.
            const int state = task.claimed ? 2 : task.progress >= intOf(config.get("num")) ? 1 : 0;
            rows.push_back({id, Value::record({{"baseTaskId", id},
                                               {"value", task.progress},
                                               {"state", state},
                                               {"awardCoin", config.get("awardCoin")},
                                               {"awardExp", exp}})});
        });
        // Sorted by id, so the list has the same order each time whatever order the table walk
        // gives.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Value list = Value::table();
        for (const auto& [id, record] : rows) list.asTable()->push(record);
        return Message{request.id, 1, Value::record({{"list", list}})};
    }

    Message taskAward(const Request& request, Changes& c) {
        const auto id = intOf(request.params.get("id"));
        const Value config = row("TaskConfig", id);
        if (config.isNil()) throw Refused{"没有这个任务"};
        Store::Task task = store->task(c.roleId, id);
        if (task.claimed) throw Refused{"奖励已经领取过了"};
        if (task.progress < intOf(config.get("num"))) throw Refused{"任务还没有完成"};
        // Marked before the grant and within the same transaction, so the award is given once and
        // a failed grant leaves the task claimable.
        task.claimed = true;
        store->setTask(c.roleId, id, task);
        c.tasks = true;
        const Value role = store->roleById(c.roleId);
        // Coins are currency 2 and experience is currency 5. The amount of experience is read for
        // the level the role has before the grant, even if that grant then raises it.
        grant(c, {{1, 2, config.get("awardCoin").asNumber()},
                  {1, 5, row("LevelConfig", role.get("level")).get("taskExp").asNumber()}});
        return Message{request.id, 1, Value::record({{"id", id}})};
    }

    // --- the tutorial ---------------------------------------------------------------------

    bool tutorialStep(std::int64_t id) {
        // A step counts as the tutorial's own if it has a row and its group is not -1.
        const Value step = row("GuideConfig", id);
        return !step.isNil() && intOf(step.get("group")) != -1;
    }

    // Progress only moves forwards; a step id that is not one of the tutorial's is refused.
    void recordTutorial(Changes& c, const Value& guideId, bool verify) {
        // Runs in two ways: GUIDE_VERIFY asks with verify true, and handle calls it with verify
        // false after every answered request of a role. An unknown step is refused in the first
        // case and ignored in the second, because there the request itself was in order.
        if (!guideId.isNumber()) return;
        const std::int64_t id = intOf(guideId);
        if (id < kGuideOver && !tutorialStep(id)) {
            if (verify) throw Refused{"没有这一步引导"};
            return;
        }
        if (!verify && id < kGuideOver &&
            intOf(row("GuideConfig", id).get("verifyType")) == 1)
            return;  // such a step is recorded by its own GUIDE_VERIFY
        // With step 12 stored, a late or repeated 10 or 12 changes nothing and 13 moves it on.
        if (id <= store->tutorialStep(c.roleId)) return;
        store->setTutorialStep(c.roleId, id);
        Value role = store->roleById(c.roleId);
        // The step is kept twice, as the store's own progress and as a field of the role the
        // client receives, so both are written together.
        role.set("newPlayerHelp", id);
        store->saveRole(role);
    }

    // The role a new account makes: the fixture's role, team, equipment, items and a mail.
    Value createRole(const Session& session, const Value& params) {
        // A deep copy, so nothing stored or changed for this role reaches the nested tables of the
        // fixture, which the next new role starts from.
        Value role(fixture.get("role").asTable()->deepCopy());
        role.set("name", params.get("name"));
        role.set("sex", params.get("sex"));
        role.set("userId", session.userId);
        // The role comes first, because the monsters, equipment and items below are stored under
        // the id it gets here.
        const std::int64_t id = store->addRole(session.userId, session.serverId, role);
        const Value start = fixture.get("start");
        for (std::size_t i = 1; i <= start.get("monsters").length(); ++i) {
            const Value given = start.get("monsters").get(static_cast<double>(i));
            Value monster = newMonster(id, intOf(given.get("baseMonsterId")),
                                       static_cast<int>(intOf(given.get("level"))));
            monster.set("index", given.get("index"));
            monster.set("state", given.get("state"));
            store->putObject(id, Kind::Monster, monster);
        }
        for (std::size_t i = 1; i <= start.get("equipment").length(); ++i)
            store->putObject(id, Kind::Equip,
                             newEquip(id, intOf(start.get("equipment").get(static_cast<double>(i))
                                                    .get("baseEquipId"))));
        for (std::size_t i = 1; i <= start.get("items").length(); ++i) {
            const Value given = start.get("items").get(static_cast<double>(i));
            store->putObject(id, Kind::Item,
                             Value::record({{"id", store->newObjectId()},
                                            {"roleid", id},
                                            {"baseOutfitId", given.get("baseOutfitId")},
                                            {"count", given.get("count")}}));
        }
        sendWelcomeMail(id);
        // Read back from the store, so the reply holds the role as it was stored and not the local
        // copy.
        return store->roleById(id);
    }

    // The tutorial battle: the first team a role has against the fixture's enemies.
    Value tutorialBattle() {
        // Built from the fixture alone, so it needs neither a login nor a role and can be played
        // before one is created. Table rows stand in for stored monsters, which gives them their
        // base attributes.
        Value attackers = Value::table();
        const Value monsters = fixture.path({"start", "monsters"});
        for (std::size_t i = 1; i <= monsters.length(); ++i) {
            const Value given = monsters.get(static_cast<double>(i));
            const Value config = row("MonsterConfig", given.get("baseMonsterId"));
            // The id and stage go into a copy of the row; setting them on the row itself would
            // change MonsterConfig for the later requests.
            Value monster(config.asTable()->shallowCopy());
            monster.set("id", static_cast<double>(i));
            monster.set("baseMonsterId", given.get("baseMonsterId"));
            monster.set("stage", 1);
            attackers.asTable()->push(monsterUnit(monster, static_cast<int>(intOf(given.get("state")))));
        }
        Value defenders = Value::table();
        const Value enemies = fixture.get("tutorialEnemies");
        for (std::size_t i = 1; i <= enemies.length(); ++i)
            defenders.asTable()->push(enemyUnit(
                intOf(enemies.get(static_cast<double>(i)).get("monsterStageConfigId")), 0.2,
                static_cast<int>(i)));
        return fight(attackers, defenders, 9);
    }

    // --- dispatch -------------------------------------------------------------------------

    Message answer(std::size_t connection, const Request& request, Changes& c) {
        // Goes through three levels of access: login, table and tutorial battle requests are open
        // to any connection, creating a role needs a session, and the rest needs a role. c.roleId
        // is set on the last level alone, so the methods called from there can rely on it.
        const std::int64_t id = request.id;
        auto session = connections.find(connection);
        switch (id) {
            case MsgID::LOGIN:
            case MsgID::RELOGIN: {
                auto login = gameTokens.find(request.params.get("token").toText());
                if (login == gameTokens.end()) throw Refused{"登录已失效，请重新登录"};
                // Logging in again on the same connection replaces its session, for example with
                // one on another server.
                connections[connection] = login->second;
                Value reply = Value::record({{"token", login->first}});
                auto role = store->role(login->second.userId, login->second.serverId);
                // The role is sent for a plain LOGIN without a roleId in text form; a RELOGIN, or
                // a LOGIN that names a role, gets the token alone.
                if (id == MsgID::LOGIN && role && !request.params.get("roleId").isText())
                    reply.set("role", *role);
                return Message{id, 1, reply};
            }
            case MsgID::GET_BASEDATA_MD5: {
                // The notices are always fetched afresh, so that they are current.
                Value list(digests.asTable()->shallowCopy());
                list.set("NoticeConfig", newToken("dev-"));
                return Message{id, 1, list};
            }
            case MsgID::GET_BASE_TABLE: {
                Value found = Value::table();
                if (!request.params.get("NoticeConfig").isNil())
                    found.set("NoticeConfig", notices());
                return Message{id, 1, found};
            }
            case MsgID::GUIDE_WAR:
                return Message{id, 1, tutorialBattle()};
            default:
                break;
        }
        if (session == connections.end()) throw Refused{"请先登录"};
        const Session& who = session->second;
        if (id == MsgID::CREATE_ROLE) {
            const Value name = request.params.get("name");
            if (!name.isText() || name.asText().empty()) throw Refused{"请输入名字"};
            // Counted in bytes, so 36 allows twelve Chinese characters in UTF-8.
            if (name.asText().size() > 36) throw Refused{"名字太长"};
            if (store->role(who.userId, who.serverId)) throw Refused{"角色已存在"};
            return Message{id, 1, Value::record({{"role", createRole(who, request.params)}})};
        }
        auto role = store->role(who.userId, who.serverId);
        if (!role) throw Refused{"没有角色"};
        c.roleId = intOf(role->get("id"));
        // Requests that return a whole list differ just in the kind and the field name, so these
        // two tables answer them. A kind added to the first needs an entry in the second too,
        // because at() throws for a missing key.
        static const std::pair<int, Kind> kLists[] = {
            {MsgID::GET_ROLEMONSTERS, Kind::Monster}, {MsgID::GET_ROLE_EQUIPS, Kind::Equip},
            {MsgID::GET_FRUITSTUFF, Kind::Fruit},     {MsgID::GET_CHIPS, Kind::Chip},
            {MsgID::GET_ITEMS, Kind::Item}};
        static const std::map<Kind, const char*> kListFields = {
            {Kind::Monster, "roleMonsterInfo"}, {Kind::Equip, "roleEquipInfo"},
            {Kind::Fruit, "FruitMaterialList"}, {Kind::Chip, "roleChipInfo"},
            {Kind::Item, "roleOutfits"}};
        for (const auto& [listId, kind] : kLists)
            if (id == listId)
                return Message{id, 1,
                               Value::record({{kListFields.at(kind),
                                               listOf(store->objects(c.roleId, kind))}})};
        switch (id) {
            case MsgID::GET_ROLE_INFO:
                // The home screen's status bar asks for the profile when it opens.
                return Message{id, 1, Value::record({{"role", *role}, {"maxFatigueCount", 120}})};
            case MsgID::GUIDE_VERIFY:
                recordTutorial(c, request.params.get("__guide_id__"), true);
                // recordTutorial passes over an id that is not a number without a word, so the
                // request that exists only to report a step has to refuse it here.
                if (!request.params.get("__guide_id__").isNumber()) throw Refused{"没有这一步引导"};
                return Message{id, 1, Value::table()};
            case MsgID::GET_ENABLE_CHAPTER_INFO: {
                const auto type = intOf(request.params.get("type"));
                // Counts the chapters from 1 up to the first that is closed or does not exist, so
                // with chapters 1 to 3 open and 4 closed maxNum is 3.
                int open = 0;
                while (chapterOpen(c.roleId, chapterAt(type, open + 1))) ++open;
                if (open == 0 && type != 1) throw Refused{"这个难度还没有开启"};
                return Message{id, 1, Value::record({{"type", type}, {"maxNum", open}})};
            }
            case MsgID::GET_ROLE_CHAPTER_INFO: {
                const Value chapter = row("ChapterConfig", intOf(request.params.get("chapterId")));
                if (!chapterOpen(c.roleId, chapter)) throw Refused{"章节尚未开启"};
                return Message{id, 1,
                               Value::record({{"roleChapter", roleChapter(c.roleId, chapter, false)}})};
            }
            case MsgID::FIGHT_CHAPTER: return fightPass(request, c);
            case MsgID::FIGHT_SAO_DANG: return sweep(request, c);
            case MsgID::GET_CHAPTER_STAR_AWARD: return chapterAward(request, c);
            case MsgID::DEPLOY_MONSTER: return deploy(request, c);
            case MsgID::EMBATTLE_MONSTERS: return embattle(request, c);
            case MsgID::WEAR_EQUIP: return wearEquip(request, c);
            case MsgID::EQUIP_STRENGTHEN: return strengthen(request, c);
            case MsgID::BAG_USEITEMS: return useItem(request, c);
            case MsgID::SHOP_GET_INFO:
                // The mystery shop holds nothing here; the item shop sells from its table.
                return Message{id, 1,
                               Value::record({{"RoleShopItem", Value::table()},
                                              {"heishimoney_count", 0},
                                              {"remain_refresh_max_count", 0}})};
            case MsgID::SHOP_BUY_DAOJU_ITEM: return buy(request, c);
            case MsgID::GET_EMAILS:
                return Message{id, 1,
                               Value::record({{"emailInfo", listOf(store->mails(c.roleId))}})};
            case MsgID::EMAIL_OPERATION: return mailOperation(request, c);
            case MsgID::EMAIL_ALLOPERATION: return mailAll(request, c);
            case MsgID::SEND_CHATMSG: return chat(request, c);
            case MsgID::GET_TASK_INFO: return taskInfo(request, c);
            case MsgID::GET_TASK_AWARD: return taskAward(request, c);
            default:
                throw Refused{"开发服务器不处理这个请求"};
        }
    }

    // The messages are collected under the lock and sent after it. Inside the transaction the
    // order is the answer, the tutorial step, then the pushes, since those have to see what the
    // first two stored.
    void handle(std::size_t connection, const Request& request) {
        std::vector<Message> mine;
        std::vector<std::pair<std::size_t, Message>> others;
        {
            std::lock_guard lock(mutex);
            const std::string_view name = MsgID::nameOf(static_cast<int>(request.id));
            log((name.empty() ? std::string("message") : std::string(name)) + " (" +
                std::to_string(request.id) + ")");
            try {
                store->transaction([&] {
                    Changes c;
                    Message reply = answer(connection, request, c);
                    // After answer, so a refused request does not move the tutorial on.
                    if (c.roleId != 0) recordTutorial(c, request.params.get("__guide_id__"), false);
                    for (const char* echoed : {"__guide_id__"})
                        if (request.params.get(echoed).isNumber())
                            reply.data.set(echoed, request.params.get(echoed));
                    // The request's own value just asks for the time; the reply carries the
                    // server's clock in milliseconds.
                    if (request.params.get("__system_time__").isNumber())
                        reply.data.set("__system_time__",
                                       static_cast<double>(platform::Clock::nowMilliseconds()));
                    // The reply goes first and the pushes it caused follow in the same list, so
                    // the client has its answer before the changed records arrive.
                    mine = {reply};
                    if (c.roleId != 0)
                        for (auto& push : pushesOf(c)) mine.push_back(std::move(push));
                    others = std::move(c.others);
                });
            } catch (const Refused& refused) {
                log("refused: " + refused.text);
                // Replaces whatever was collected, and the messages to others are dropped as well:
                // the transaction can still fail after both lists were filled, and nobody may hear
                // of changes that were not kept.
                mine = {refusal(request.id, refused.text, refused.code)};
                others.clear();
            } catch (const StoreError& e) {
                log(e.what());
                mine = {refusal(request.id, "服务器保存失败，请重试")};
                others.clear();
            }
        }
        // Sent once the lock's scope has ended, so passing on messages does not hold up the
        // requests of other connections.
        for (const Message& message : mine) game->send(connection, message);
        for (const auto& [to, message] : others) game->send(to, message);
    }
};

// Everything the callbacks use is loaded before a listener is made, and an unreadable file throws
// before that point. The game listener comes before the HTTP server, because the server list asks
// it for its port.
DevServer::DevServer(const Options& options) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.options = options;
    std::string folder = options.assetsFolder;
    // Paths are built by plain joining, so "assets" and "assets/" have to end up the same. An
    // empty folder stays empty and means the working directory.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    s.fixture = readJson(options.fixtureFile);
    const std::string listFile = folder + "src/basedata/list.lua";
    s.digests = qorble::readTableModule(readFile(listFile), listFile).table;
    // These are the tables row and the table walks can reach; a method that needs another one
    // needs its name added here. The battle loads its own further down.
    for (const char* name : {"GuideConfig", "ChapterConfig", "PassConfig", "MonsterConfig",
                             "MonsterStageConfig", "EquipConfig", "EquipIntensifyConfig",
                             "OutfitConfig", "ShopConfig", "TaskConfig", "LevelConfig",
                             "GameConfig", "SkillConfig", "BuffConfig"}) {
        const std::string file = folder + "src/basedata/" + name + ".lua";
        s.tables[name] = qorble::readTableModule(readFile(file), file).table;
    }
    // A missing file still throws, but complaints about the contents of these two are collected
    // and logged, and the server starts with what could be read.
    std::vector<std::string> errors;
    s.shippedVersion = qorble::parseVersionDataText(readFile(folder + "src/version.json"), &errors);
    s.appKey =
        qorble::parseDeploymentText(readFile(folder + "src/deployment.json"), &errors).appKey;
    for (const auto& line : errors) s.log(line);
    // The option can announce another version than the shipped one; a higher number makes the
    // server offer the patch at the end of this constructor.
    s.announced = options.clientVersion.value_or(s.shippedVersion.client_version);
    s.battleTables = BattleTables::load(folder);
    s.store = std::make_unique<Store>(options.dataFolder);

    // The callbacks hold a reference to the Impl, which lives on the heap and stays at its address
    // until the destructor has ended both listeners.
    s.game = std::make_unique<GameListener>(
        options.gamePort,
        [&s](std::size_t connection, const Request& r) { s.handle(connection, r); },
        [&s](std::size_t connection) {
            // Runs when a connection closes, outside handle, so it has to take the mutex itself
            // before it touches the map.
            std::lock_guard lock(s.mutex);
            s.connections.erase(connection);
        });
    s.http = std::make_unique<LoopbackHttpServer>(options.httpPort);
    s.http->handle("GET", "/serverlist", [&s](const HttpExchange&) {
        s.log("GET /serverlist");
        return json(s.serverList());
    });
    s.http->handle("POST", "/User/Register",
                   [&s](const HttpExchange& e) { return s.registerAccount(e); });
    s.http->handle("POST", "/user/getToken",
                   [&s](const HttpExchange& e) { return s.tokenLogin(e); });
    // The path begins with the fixture's scope, the same value the server list gives the client
    // with each server.
    s.http->handle("POST", "/" + s.fixture.get("scope").toText() + "/SdkLogin.jsp",
                   [&s](const HttpExchange& e) { return s.validate(e); });
    // An equal or lower announced version needs no package. It comes last because it registers
    // with the HTTP server made above.
    if (s.announced > s.shippedVersion.client_version) s.servePatch();
}

// HTTP goes first, because its server list asks the game listener for its port. The rest of the
// Impl, which the callbacks of both use, is destroyed after this body.
DevServer::~DevServer() {
    impl_->http.reset();
    impl_->game.reset();
}

int DevServer::httpPort() const { return impl_->http->port(); }
int DevServer::gamePort() const { return impl_->game->port(); }
std::string DevServer::databasePath() const { return impl_->store->path(); }

}  // namespace devserver
