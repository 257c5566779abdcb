#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Deployment.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/const/EventConfig.h"
#include "app/const/ViewConst.h"
#include "app/manager/UpdateManager.h"
#include "app/manager/ViewFactory.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/formation/ChipFixtures.h"
#include "app/views/formation/GrowthFixtures.h"
#include "app/views/venture/work/WorkFingerView.h"
#include "platform/Json.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widget.h"
#include "support/LoopbackHttpServer.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

// Every built screen that sends a request, opened as its openers open it, has each request it
// sends (on opening, and from each control that sends one) refused four ways: an error reply, a
// reply with flag 0, one with flag 2, and the connection dropping before any reply. After each
// the screen shows no success, the player's caches are as they were, no error line is printed,
// and the control that sent the request sends it again when tapped. Each shard prints the screens
// and requests it drove; together they drove 141 screens and 289 screen/request pairs when last
// counted.

namespace qorble {
namespace {

using platform::Value;
using testsupport::TouchInjector;
using testsupport::ViewHarness;
using teamtest::expItem;
using teamtest::freshMonster;
using teamtest::teamChip;
using teamtest::teamMonster;

enum class Refusal { Error, Flag0, Flag2, Dropped };
constexpr Refusal kRefusals[] = {Refusal::Error, Refusal::Flag0, Refusal::Flag2, Refusal::Dropped};
constexpr const char* kRefusalText = "拒绝了";

std::string nameOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::Error: return "an error reply";
        case Refusal::Flag0: return "flag 0";
        case Refusal::Flag2: return "flag 2";
        case Refusal::Dropped: return "a dropped connection";
    }
    return "?";
}

// The screens and flags whose own rules make a refusal do something a plain refusal does not:
// open a view, close the screen, or leave the control without its request (every refusal when
// none is named).
constexpr const char* kCloses = "(closes)";
constexpr const char* kNoResend = "(no resend)";
struct Allowance {
    const char* view;
    const char* message;
    std::optional<Refusal> refusal;
    const char* what;  // the view it may open, kCloses or kNoResend
    const char* why;
};
const Allowance kAllowances[] = {
    {"CROSSSCHIP_VIEW", "CALL_CHIP", Refusal::Flag2, "CONFIRMTIPVIEW",
     "flag 2 says the chip bag is full and offers the team screen"},
    {"CROSSSCHIP_VIEW", "EXCHANGE_CHIP", Refusal::Flag2, "CONFIRMTIPVIEW",
     "flag 2 says the chip bag is full and offers the team screen"},
    {"CROSSSCHIPEXCHANGE_VIEW", "EXCHANGE_CHIP", Refusal::Flag2, "CONFIRMTIPVIEW",
     "flag 2 says the chip bag is full and offers the team screen"},
    {"FIGHT_VIEW", "GUIDE_VERIFY", std::nullopt, kNoResend,
     "skipping ends the tutorial on the client at once; its report goes once a run"},
    {"TRAIN_KING", "TRAIN_KING", Refusal::Flag0, kCloses, "a refused first answer closes the page still hidden"},
    {"TRAIN_KING", "TRAIN_KING", Refusal::Flag2, kCloses, "a refused first answer closes the page still hidden"},
    {"TRAIN_SHOP", "TRAIN_DISCOUNT_SHOP", std::nullopt, kCloses, "a refused first answer closes the shop still hidden"},
    {"TRAIN_KING_RANK", "TRAIN_KING_RANK", std::nullopt, kCloses, "a refused first answer closes the ranking still hidden"},
    {"WORKFINGER_VIEW", "WORK_RESCUE", std::nullopt, kCloses,
     "the game has no close control: a pick whose outcome will not come ends it, back to the plot"},
};

bool allowed(std::string_view view, const std::vector<ViewHarness::Request>& answered, Refusal refusal,
             std::string_view what) {
    for (const Allowance& a : kAllowances)
        for (const auto& request : answered)
            if (view == a.view && request.name == a.message && (!a.refusal || refusal == *a.refusal) && what == a.what)
                return true;
    return false;
}

// Controls the sweep leaves alone: they end the session it runs in, hand the screen to the
// tutorial, or hide for the rest of the walk the controls that send the screen's requests.
const std::pair<const char*, const char*> kUntapped[] = {
    {"FORMATION_VIEW", "btn_xinpian"},  // the chip page: its slots open the chip screens, swept as themselves
    {"GAMESETTING_VIEW", "btn_switchAccount"},  // restarts the client's logic
    {"TEST_VIEW", "btn_1"},                     // a debug build's screen: connects to the test server
    {"ANNOUNCEMENT_VIEW", "img_close"},         // leaving the notices starts the tutorial
    {"ANNOUNCEMENT_VIEW", "img_enter"},
};

bool untapped(std::string_view view, const platform::NodePtr& control) {
    return std::any_of(std::begin(kUntapped), std::end(kUntapped), [&](const auto& c) {
        return view == c.first && control->getName() == c.second;
    });
}

// How the screens' openers open them: the view data, and the replies to the requests the screen
// sends on opening that fill its controls, or that a control's request would get (by message name;
// others get an empty success). Refusals carry the same data.
struct Opening {
    std::function<Value()> data;
    std::map<std::string, Value> replies;
};

// Eight goods of the mystery shop, none bought yet: four monsters, then four pieces of equipment.
Value mysteryGoods() {
    Value list = Value::table();
    for (int pos = 1; pos <= 8; ++pos)
        list.asTable()->push(Value::record(
            {{"pos", pos}, {"name", "货"}, {"star", 3}, {"prise", 10 * pos}, {"base_id", pos <= 4 ? 3001 : 1001}}));
    return list;
}

// A pairing of the tournament's knockout, not bet on yet.
Value tournamentPairing() {
    return Value::record({{"recordId", 7}, {"roleId", 501}, {"name", "甲"}, {"icon", 101}, {"targetRoleId", 502},
                          {"targetName", "乙"}, {"targetIcon", 102}, {"betId", 0}, {"betConfigId", 0}});
}

// A decided match of the king's war: side 1 won both games.
Value kingsWarMatch() {
    return Value::record({{"id", 3}, {"round", 1}, {"serverId", 1}, {"roleId", 501}, {"roleName", "甲"},
                          {"roleIcon", 101}, {"targetServerId", 2}, {"targetRoleId", 502},
                          {"targetRoleName", "乙"}, {"targetIcon", 102}, {"winnerServerId", 1},
                          {"winnerRoleId", 501}, {"warRecord", "0|1|501|7001;1|1|501|7002"}});
}

// A member of a guild on its second dungeon chapter: the first chapter's reward and its first
// pass's reward not claimed yet.
void joinGuild() {
    Player::initPlayerUnioinData(Value::record(
        {{"influence", Value::record({{"id", 9}, {"name", "公会"}, {"level", 3}, {"roleCount", 5}, {"maxCount", 30},
                                      {"exp", 10}, {"fullExp", 100}, {"chapterId", 6002}, {"passId", 600201},
                                      {"percent", 10}})},
         {"contribution", 150}, {"position", 1}, {"pkCount", 2}, {"buyCount", 0}, {"canBuyCount", 3},
         {"needMoney", 20}}));
    Player::updatePlayerUnionGiftState(
        Value::record({{"roleChapterIdList", Value::table()}, {"rolePassIdList", Value::list({600101})}}));
}

// A friend in the plots' lists.
Value workFriend() {
    return Value::record({{"roleId", 9001}, {"name", "友"}, {"level", 20}, {"fight", 100}, {"vipLevel", 1},
                          {"icon", 101}, {"exitTime", 0}, {"troubleNum", 2}, {"influenceName", "公会"}});
}

const std::map<std::string, Opening>& openings() {
    static const std::map<std::string, Opening> table{
        {"MONSTERTECHAWARD_VIEW",  // the first type's reward, ready to claim
         {[] { return Value::record({{"awardType", 1}, {"awardId", 1}, {"state", 1}}); }, {}}},
        {"MONSTERTECHSWALLOW_VIEW",  // the first type: the first chest's chain filled, its reward not taken
         {[] { return Value::record({{"techId", 1}, {"isLock", false}}); },
          {{"MONSTER_TECH_DETAIL",
            Value::record({{"record", Value::record({{"attributeStrList", Value::list({Value("1011"), Value("1012")})},
                                                     {"chestIdStrList", Value::table()}})},
                           {"attMap", Value::record({{"104", 30}, {"105", 300}})}})}}}},
        {"MONSTERUPGRADE_VIEW", {[] { return Cache::getMonsters().get("11"); }, {}}},
        {"MONSTERDATA_VIEW", {[] { return Cache::getMonsters().get("11"); }, {}}},
        {"FRUIT_VIEW", {[] { return Cache::getMonsters().get("11"); }, {}}},
        {"COMPOSEFRUIT_VIEW",
         {[] {
              return Value::record({{"canCompose", true}, {"type", 1}, {"index", 3}, {"level", 2}});
          },
          {}}},
        {"CHIPSTRENGTHEN_VIEW", {[] { return Cache::getChips().get("41"); }, {}}},
        {"CHIPDATA_VIEW",  // a worn chip, as the team screen's chip slot opens it
         {[] { return Value::record({{"monsterId", 11}, {"index", 1}, {"chipdata", Cache::getChips().get("31")}}); },
          {}}},
        {"WORLDBOSSGUWU_VIEW", {[] { return Value(0); }, {}}},  // no inspire used yet
        {"ACTIVEAWARD_VIEW",  // the second box, reached and not yet taken
         {[] { return Value::record({{"index", 2}, {"state", 1}, {"limit", "40"}}); }, {}}},
        {"LUXURYSIGN_VIEW",  // the week's sign-in, no day claimed yet
         {[] {
              return Value::record(
                  {{"activity", Value::record({{"type", 2}, {"subtype", 12}, {"award", "2&1001&1;2&1002&2;2&1003&3"}})},
                   {"day", ""},
                   {"state", 0}});
          },
          {}}},
        {"WORKFINGER_VIEW",  // a friend's second plot; the first attempt a draw
         {[] { return Value::record({{"roleId", 9001}, {"index", 2}, {"troubleMonsterId", 1}}); },
          {{"WORK_RESCUE", Value::record({{"res", 2}})}}}},
        {"WORKINVITE_VIEW",  // a friend to ask for help with the fourth plot
         {[] { return Value(4); },
          {{"WORK_INVITEHELPLIST", Value::record({{"list", Value::list({workFriend()})}, {"list2", Value::table()}})}}}},
        {"WORKREVENGE_VIEW",  // a raider to look up
         {[] { return Value(); },
          {{"WORK_REVENGELIST",
            Value::record({{"list", Value::list({Value::record({{"robName", "甲"}, {"level", 30}, {"fight", 5000},
                                                                 {"vipLevel", 2}, {"icon", 101}, {"time", 0},
                                                                 {"robMoney", 120}, {"robType", 1},
                                                                 {"robberLandNum", 4}})})}})}}}},
        {"TRAIN_VIDEO",  // the tournament's replays: one of the player's own
         {[] { return Value::record({{"type", 1}}); },
          {{"TRAIN_VEDIO",
            Value::record({{"myInfo", Value::list({Value::record({{"rank", 0}, {"name", "我"}, {"targetName", "他"},
                                                                   {"winnerName", "我"}, {"warId", 1}})})},
                           {"info", Value::table()}})}}}},
        {"UNIONSHOPOPTION_VIEW",  // three pieces of a guild shop's goods left
         {[] { return Value::record({{"id", 2}, {"maxCount", 3}, {"mPrice", 10}}); }, {}}},
        {"EMAIL_PRIVATE_VIEW",  // answering a friend's letter
         {[] { return Value::record({{"id", 80002}, {"name", "阿狸"}, {"emailId", 4}}); }, {}}},
        {"FIGHT_SAODAO",  // the first sweep of a pass with two attempts left, as the pass list opens it
         {[] {
              return Value::record({{"type", 1}, {"baseChapterId", 1}, {"passId", 1001}, {"leftCount", 2},
                                    {"coin", 100}, {"exp", 50}, {"baseGoods", Value::table()}, {"maxCount", 3},
                                    {"warType", 1}});
          },
          {}}},
        {"WORKSEE_VIEW",  // a friend to visit
         {[] { return Value(); }, {{"WORK_GETFIREND", Value::record({{"list", Value::list({workFriend()})}})}}}},
        {"SELECTEQUIP_VIEW",  // weapons for the first monster to wear
         {[] { return Value::record({{"mode", 1}, {"monsterId", 11}, {"type", 1}}); }, {}}},
        {"SELECTTECHMONSTER_VIEW",  // an entry that asks for a fresh monster the player has
         {[] { return Cache::getTechnologyAttributeById(Value(1051)); }, {}}},
        {"SHOP_VIEW",
         {[] { return Value(); },
          {{"SHOP_GET_INFO", Value::record({{"RoleShopItem", mysteryGoods()},
                                            {"heishimoney_count", 12},
                                            {"remain_refresh_max_count", 10},
                                            {"remain_refresh_count", 3},
                                            {"next_refresh_time", 3600}})}}}},
        {"CROSSSCHIP_VIEW",  // a summon that brings one chip and the next tier
         {[] { return Value(); },
          {{"CALL_CHIP", Value::record({{"nowEnergy", 2},
                                        {"baseGoods", Value::list({Value::record({{"baseId", 102}, {"count", 1}})})}})},
           {"CALLGALAXY_CHIP", Value::record({{"nowEnergy", 2}})}}}},
        {"CROSSSRECORD_VIEW", {[] { return kingsWarMatch(); }, {}}},
        {"TRAIN_GUESS",  // the quarter-finals' wagers on a pairing
         {[] { return Value::record({{"groupData", tournamentPairing()}, {"state", 1}, {"configId", 1}}); },
          {{"TRAIN_GUESS", Value::record({{"info", Value::record({{"betId", 501}, {"betConfigId", 1001}})}})}}}},
        {"TRAIN_KING_REWARD_WELFARE", {[] { return Value::record({{"configID", 2}}); }, {}}},
        {"TREASUREHUNTSELLEVE_VIEW", {[] { return Value(1); }, {}}},  // the dungeon open today
        // The guild's dialogs, opened from its pages over the guild record that the pages keep
        // (earlier screens' answers may have changed it).
        {"UNIONDEPLICATEAWARD_VIEW",  // a claimable pass reward
         {[] {
              joinGuild();
              return Value::record({{"passId", 600101}});
          },
          {{"UNION_DEP_FIGHT_GIFT", Value::record({{"passId", 600101}, {"contribution", 999}})}}}},
        {"UNIONDEPLICATEGIFT_VIEW",  // the first chapter's reward to claim
         {[] {
              joinGuild();
              return Value();
          },
          {{"UNION_GET_DEP_GIFT", Value::record({{"chapterId", 6001}, {"contribution", 999}})}}}},
        {"UNIONRESEARCHBOX_VIEW",  // the first box, reached and not opened yet
         {[] {
              joinGuild();
              return Value::record({{"index", 1}, {"point", 40}, {"box", Value::table()}});
          },
          {{"GET_RESEARCHBOX", Value::record({{"influenceResearchBox", Value::list({1})}})}}}},
    };
    return table;
}

// The request parameters of the views whose first request needs one.
Value netParamsOf(std::string_view id) {
    if (id == "WORKINVITE_VIEW") return Value(4);
    if (id == "MONSTERTECHSWALLOW_VIEW") return Value(1);
    if (id == "WORKFINGER_VIEW") return Value::list({Value(9001), Value(2)});
    return id == "FIGHT_PASS_SELECT" ? Value(1001) : Value();
}

// Screens that the request of a tap holds until its reply (the rescue game's pick waits with
// touches swallowed): the tap that found the control left its request unanswered, so each
// path is swept on the screen opened afresh.
bool heldByItsRequest(std::string_view id) { return id == "WORKFINGER_VIEW"; }

// Requests a screen sends on a gesture rather than on a tap: the positions move a monster by
// dragging it onto another position.
std::function<void()> gestureOf(std::string_view id) {
    if (id != "EMBATTLE_VIEW") return nullptr;
    return [] {
        auto& views = ViewManager::getInstance();
        const auto view = views.getView(ViewConst::get("EMBATTLE_VIEW"));
        const auto from = view ? view->ui("panel_1") : nullptr;
        const auto to = view ? view->ui("panel_2") : nullptr;
        if (!from || !to) return;
        TouchInjector().drag(TouchInjector::centerOf(*from), TouchInjector::centerOf(*to));
    };
}

// A player with monsters, items, chips and fruit ingredients, over the shipped tables.
ViewHarness::Fixture sweepFixture() {
    auto f = teamtest::growthFixture(
        99,
        {teamMonster(11, 5001, 1, 5, 1, {{"level", 9}, {"exp", 400}, {"state", 1}}),
         teamMonster(12, 5002, 1, 5, 2, {{"level", 5}, {"state", 2}}),
         freshMonster(21, 5003, 5), freshMonster(22, 6001, 6), freshMonster(24, 5004, 5, {{"level", 2}})},
        {expItem(31, 1001, 3), expItem(32, 1003, 2)});
    // Enough of every currency that no screen stops a purchase before it asks.
    f.profile = Value::record({{"level", 99}, {"money", 100000}, {"coin", 1000000}, {"fatigue", 100}, {"vipLevel", 3},
                               {"fight", 10000},  // the treasure hunt's first difficulty
                               // An avatar and a title owned but not worn, for the screens that wear them.
                               {"sex", 1}, {"icon", 102}, {"iconStr", "101"}, {"titleStr", "2"}, {"title", 0}});
    const auto chips = teamtest::chipFixture();
    f.owned.set("RoleChip", chips.owned.get("RoleChip"));
    // A weapon no monster wears, better than none: the team's one-key wear and the equipment
    // chooser offer it.
    f.owned.set("RoleEquip", Value::list({teamtest::teamEquip(201, 2001, 1, 2, 0)}));
    f.owned.set("RoleFruitMaterial",
                Value::list({Value::record({{"id", 1}, {"baseConfigId", 103}, {"count", 4}})}));
    for (const auto& table : chips.tables) f.tables.push_back(table);
    // One chip is offered for universal fragments.
    for (const auto& [name, rows] : f.tables)
        if (name == "ChipConfig") rows.get("102").set("costUniversalSoul", 30);
    // The item shop sells two of the items above, for diamonds and for gold.
    f.tables.emplace_back("ShopConfig",
                          Value::record({{"1", Value::record({{"id", 1}, {"baseOutfitId", 1001}, {"priceType", 1}, {"price", 20}})},
                                         {"2", Value::record({{"id", 2}, {"baseOutfitId", 1003}, {"priceType", 2}, {"price", 900}})}}));
    return f;
}

std::string json(const Value& value) {
    try {
        return platform::toJson(value);
    } catch (const std::exception&) {
        return value.toText();
    }
}

// The player's caches as text: the profile, the guild record, the owned objects, the red dots.
std::string caches() {
    RedCache::getInstance().getLuckyExtractAllValue();  // the ticket count is kept on first reading
    std::string out = json(Player::role()->record()) + "\n" + json(Player::unionData());
    for (std::string_view map : {Cache::kRoleMonster, Cache::kRoleEquip, Cache::kRoleOutfit,
                                 Cache::kRoleFruitMaterial, Cache::kRoleChip})
        out += "\n" + json(Cache::getRoleMap(map));
    return out + "\n" + json(RedCache::getInstance().allCache());
}

// The controls of a view that a finger can tap now, in tree order.
std::vector<platform::NodePtr> controlsOf(const BaseUIPtr& view) {
    std::vector<platform::NodePtr> out;
    if (!view || !view->getRootNode()) return out;
    std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& node) {
        if (!node->isVisible()) return;
        auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node);
        // Lists scroll and text boxes take typing: neither sends anything on a tap.
        if (widget && widget->isTouchEnabled() && widget->isEnabled() &&
            !std::dynamic_pointer_cast<platform::ui::ScrollView>(node) &&
            !std::dynamic_pointer_cast<platform::ui::EditBox>(node) &&
            !std::dynamic_pointer_cast<platform::ui::TextField>(node))
            out.push_back(node);
        for (const auto& child : node->getChildren()) walk(child);
    };
    walk(view->getRootNode());
    return out;
}

// Where a node stands in its tree: the names and sibling places from the root.
std::string placeOf(const platform::NodePtr& node, const platform::Node* root) {
    std::string place;
    for (const platform::Node* at = node.get(); at && at != root && at->getParent(); at = at->getParent()) {
        const auto& siblings = at->getParent()->getChildren();
        const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == at; });
        place = "/" + at->getName() + "#" + std::to_string(it - siblings.begin()) + place;
    }
    return place;
}

class Sweep {
  public:
    explicit Sweep(ViewHarness& harness) : h(harness) {}

    // Opens the screen and answers what it waits for with successes; false when it did not open.
    bool open(const std::string& id) {
        closeAllBut({});
        h.clearRequests();
        if (id == "LOGIN_VIEW") useAccountServers();
        const auto opening = openings().find(id);
        const Value data = opening == openings().end() ? Value() : opening->second.data();
        if (!h.open<BaseUI>(id, data, netParamsOf(id)))
            for (const auto& request : h.requests())
                if (h.views().isWaitingFor(Value(static_cast<double>(request.id))))
                    h.reply(request.id, successFor(id, request.name));
        // The login's server list comes before the screen is swept, not in a refusal.
        if (id == "LOGIN_VIEW") settleHttp();
        h.stepFrames(2);
        // What else came up (a bar, a notice of its own) is not under test here.
        closeAllBut({id});
        settle(id);
        // The player fills in what the screen asks to be typed (a name, a code, a message).
        if (const auto view = h.view<BaseUI>(id); view && view->getRootNode()) {
            std::vector<std::string> boxes;
            std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& node) {
                if (std::dynamic_pointer_cast<platform::ui::EditBox>(node) ||
                    std::dynamic_pointer_cast<platform::ui::TextField>(node))
                    boxes.push_back(node->getName());
                for (const auto& child : node->getChildren()) walk(child);
            };
            walk(view->getRootNode());
            for (const auto& box : boxes) h.type(id, box, "甲乙丙1");
            h.stepFrames(1);
        }
        return h.view<BaseUI>(id) != nullptr;
    }
    // What the player does once the screen shows, before it asks anything: the campaign sweep
    // asks for its next sweep a second after its first row; the rescue game plays the drawn
    // outcome it opened with at the first pick, and only the picks after it ask.
    void settle(const std::string& id) {
        if (id == "FIGHT_SAODAO") h.stepSeconds(1.1);
        if (id == "LOGIN_VIEW" && h.tap(id, "img_server")) h.tap(id, "scroll_server_all", 1, "btn_server1");
        if (id != "WORKFINGER_VIEW") return;
        const auto game = h.view<WorkFingerView>(id);
        for (int card = 1; game && card <= WorkFingerView::kCards; ++card)
            if (tap(game->lowerCard(card))) break;
        h.stepSeconds(1.5);
    }
    // The login's servers, on a loopback HTTP server of the sweep's own: the list with one game
    // server, the token server and that server's validation page, which finds one role. The
    // game connection stays the harness's: its host accepts the connection the login makes.
    void useAccountServers() {
        if (accounts) return;
        accounts = std::make_unique<platform::testing::LoopbackHttpServer>();
        const std::string origin = accounts->url("");
        deployment() = {origin, origin, origin, origin, "0123456789abcdef0123456789abcdef", {}};
        const Value server = Value::record({{"ServerID", 5}, {"ip", "127.0.0.1"}, {"name", "五区"}, {"new", 1},
                                            {"port", 7005}, {"hport", accounts->port()}, {"scope", "s5"}});
        accounts->serveServerList(
            {200, platform::toJson(Value::record(
                      {{"client_ver", UpdateManager::getClientVersion()}, {"list", Value::list({server})}}))});
        accounts->serveTokenServer({200, R"({"state":1,"data":{"token":"tok-9","userID":42}})"});
        accounts->serveSessionValidation(
            "s5", {200, R"({"ret_code":1,"token":"game-1","accountId":"g42","content":[{"roleId":7,"name":"A"}]})"});
        h.host().setAutoAccept(true);
    }
    // Lets the HTTP exchanges under way (the login's list, token and validation) come to their
    // answers, in real time.
    void settleHttp() {
        auto& http = h.host().host().http();
        for (int round = 0; round < 8; ++round) {
            h.waitFor([&] { return http.inFlight() == 0; }, std::chrono::seconds(2));
            h.waitFor([] { return true; });
            if (http.inFlight() == 0) break;
        }
    }
    // The requests the open screen sent by itself, the request-first one left out.
    std::vector<ViewHarness::Request> sentBy(const std::string& id) {
        std::vector<ViewHarness::Request> out;
        bool first = static_cast<bool>(ViewHarness::entry(id)->netFunc);
        for (const auto& request : h.requests()) {
            if (first) {
                first = false;
                continue;
            }
            out.push_back(request);
        }
        return out;
    }
    void answerWithSuccess(const std::string& id, const std::vector<ViewHarness::Request>& sent) {
        for (const auto& request : sent) h.reply(request.id, successFor(id, request.name));
        h.stepFrames(2);
    }
    // The successful reply the screen's opening gets to a request.
    static Value successFor(const std::string& id, const std::string& name) {
        const auto opening = openings().find(id);
        if (opening != openings().end())
            if (auto reply = opening->second.replies.find(name); reply != opening->second.replies.end())
                return reply->second;
        return Value::table();
    }

    // Refuses the requests and checks that the refusal left no trace.
    void refuse(const std::string& id, const std::vector<ViewHarness::Request>& sent, Refusal refusal) {
        const std::string cachesBefore = caches();
        // The toasts of earlier taps go, so that those left are this refusal's.
        ShowCommonTips::destroyInstance();
        const auto viewsBefore = h.onTop();
        const bool wasOpen = h.view<BaseUI>(id) != nullptr;
        std::set<std::int64_t> opensAView;
        for (const auto& request : sent)
            if (h.views().isWaitingFor(Value(static_cast<double>(request.id)))) opensAView.insert(request.id);
        h.printed.clear();
        std::vector<std::string> expectedToasts;
        try {
            if (refusal == Refusal::Dropped) {
                h.connectionCode(1);
                // The player takes the dialog's offer to reconnect.
                auto dialog = h.view<BaseUI>("RECONNECTTIPVIEW");
                const Value reconnect = dialog ? dialog->getData().get("sureFunc") : Value();
                h.close("RECONNECTTIPVIEW");
                if (reconnect.isFunction()) reconnect.call();
                h.connectionCode(4);
                h.reply("RELOGIN", Value::record({{"token", "fixture-token"}}));
            } else {
                for (const auto& request : sent) {
                    if (refusal == Refusal::Error) {
                        h.reply(request.id, Value::record({{"ret_msg", kRefusalText}}), -1);
                        expectedToasts.push_back(kRefusalText + ("(" + std::to_string(request.id) + ")"));
                    } else {
                        // A refusal may carry what a success would: none of it counts.
                        h.reply(request.id, successFor(id, request.name), refusal == Refusal::Flag0 ? 0 : 2);
                    }
                }
            }
            h.stepSeconds(0.5);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "thrown: " << e.what();
        }
        ++answers;
        EXPECT_THAT(h.toasts(), ::testing::UnorderedElementsAreArray(expectedToasts)) << "toasts";
        EXPECT_EQ(caches(), cachesBefore) << "the caches changed";
        for (const std::string& line : h.printed) {
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("error")));
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("failed on reply")));
        }
        // A reply other than an error opens the view that waited for it (the view manager's rule
        // for every such flag), and that view may close the screen below it.
        if (opensAView.empty() && wasOpen && !h.view<BaseUI>(id) && !allowed(id, sent, refusal, kCloses))
            ADD_FAILURE() << id << " closed";
        if (opensAView.empty())
            for (const auto& opened : h.onTop())
                if (std::find(viewsBefore.begin(), viewsBefore.end(), opened) == viewsBefore.end() &&
                    !allowed(id, sent, refusal, opened))
                    ADD_FAILURE() << opened << " opened\n" << h.requestLog();
    }

    // Closes every view but those named.
    void closeAllBut(const std::vector<std::string>& keep) {
        for (int round = 0; round < 8; ++round) {
            bool closed = false;
            for (const auto& [entry, view] : h.views().getOpenViewList()) {
                auto key = ViewConst::keyOf(entry);
                if (!key || std::find(keep.begin(), keep.end(), *key) != keep.end()) continue;
                h.views().closeView(entry);
                closed = true;
            }
            h.stepFrames(1);
            if (!closed) break;
        }
        // A notice that a server list did not come stays above every view, closed by no one
        // but itself.
        if (auto notice = h.view<BaseUI>("NET_CONFIRMTIPVIEW")) notice->removeView();
        // So does the update layer (nothing to download here), which would take every later tap.
        if (auto update = h.view<BaseUI>("UPDATE_LAYER")) update->removeView();
        // And the floating icon of a red bag an earlier screen was sent, which takes the taps
        // where it floats.
        const bool keepsIcon = std::find(keep.begin(), keep.end(), "REDBAGTIP_VIEW") != keep.end();
        if (auto icon = h.view<BaseUI>("REDBAGTIP_VIEW"); icon && !keepsIcon) icon->removeView();
    }

    // A finger's tap on a control; whether the control took it.
    bool tap(const platform::NodePtr& node) {
        auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node);
        if (!widget || !widget->isAncestorsVisible() || !widget->isAncestorsEnabled()) return false;
        auto size = widget->getContentSize();
        auto at = widget->convertToWorldSpace({size.width / 2, size.height / 2});
        auto& touches = h.director->getEventDispatcher();
        touches.touchBegan(1, at);
        const bool hit = widget->isHighlighted();
        touches.touchEnded(1, at);
        h.stepFrames(1);
        return hit;
    }

    // The opening requests of the screen, refused each way.
    void refuseOpening(const std::string& id) {
        for (Refusal refusal : kRefusals) {
            SCOPED_TRACE(nameOf(refusal) + " on opening");
            if (!open(id)) return;
            const auto sent = sentBy(id);
            if (sent.empty()) return;
            if (refusal == kRefusals[0]) {
                screens.insert(id);
                for (const auto& request : sent) requestNames.insert(id + " " + request.name);
            }
            refuse(id, sent, refusal);
            // A screen that waited hidden for its answer does not stay open unseen.
            if (const auto view = h.view<BaseUI>(id)) {
                EXPECT_TRUE(view->isVisible()) << id << " open but hidden";
            }
        }
    }

    // A path of taps from the open screen: a control of the screen, then perhaps one of the view
    // that tap opened (by its place among that view's controls, as it opens afresh each time).
    struct Path {
        std::string view, control;  // the control by its place in the screen's tree
        std::string dialog;
        std::size_t dialogControl = 0;
    };
    platform::NodePtr controlAt(const std::string& id, const std::string& place) {
        const auto view = h.view<BaseUI>(id);
        for (const auto& control : controlsOf(view))
            if (placeOf(control, view->getRootNode().get()) == place) return control;
        return nullptr;
    }
    bool replay(const Path& path) {
        if (!tap(controlAt(path.view, path.control))) return false;
        if (path.view == "LOGIN_VIEW") settleHttp();
        if (!path.dialog.empty()) {
            h.stepSeconds(0.1);
            const auto controls = controlsOf(h.view<BaseUI>(path.dialog));
            if (path.dialogControl >= controls.size() || !tap(controls[path.dialogControl])) return false;
        }
        h.stepSeconds(0.2);
        return true;
    }

    // Taps each control of the screen (and of a dialog it opens), keeping what each tap changed
    // on the screen (a tab shows the controls of its page); the requests a tap sends are refused
    // each way in turn, and after each refusal the same taps send the same request.
    void refuseControls(const std::string& id) {
        const bool opened = open(id);
        if (!opened) return;
        answerWithSuccess(id, sentBy(id));
        std::set<std::string> tried;  // by place in the tree: a screen opened again has new nodes
        const std::vector<std::string> baseline{id};
        for (int taps = 0; taps < 80; ++taps) {
            if (!h.view<BaseUI>(id)) {
                if (!open(id)) return;
                answerWithSuccess(id, sentBy(id));
            }
            // The deepest first: the controls of a page a tab brought up before the next tab.
            const auto view = h.view<BaseUI>(id);
            std::string next;
            const auto depth = [](const std::string& place) { return std::count(place.begin(), place.end(), '/'); };
            for (const auto& control : controlsOf(view)) {
                const std::string place = placeOf(control, view->getRootNode().get());
                if (untapped(id, control) || tried.contains(place)) continue;
                if (next.empty() || depth(place) > depth(next)) next = place;
            }
            if (next.empty()) return;
            tried.insert(next);
            h.clearRequests();
            if (!replay({id, next, {}, 0})) continue;
            std::vector<Path> paths;
            if (!h.requests().empty()) {
                paths.push_back({id, next, {}, 0});
            } else if (const std::string dialog = dialogOver(id); !dialog.empty()) {
                const auto inner = controlsOf(h.view<BaseUI>(dialog));
                for (std::size_t j = 0; j < inner.size() && j < 12; ++j)
                    if (!untapped(dialog, inner[j])) paths.push_back({id, next, dialog, j});
            }
            for (const auto& path : paths) {
                const std::string what =
                    next + (path.dialog.empty() ? "" : " > " + path.dialog + "#" + std::to_string(path.dialogControl));
                refuseEachWay(id, what, [&] { return replay(path); });
                if (!h.view<BaseUI>(id)) break;
            }
            resetTo(id, baseline);
        }
    }

    // The requests the screen sends on its gesture, refused each way in turn.
    void refuseGesture(const std::string& id) {
        const auto gesture = gestureOf(id);
        if (!gesture || !open(id)) return;
        answerWithSuccess(id, sentBy(id));
        EXPECT_TRUE(refuseEachWay(id, "its gesture", [&] {
            gesture();
            h.stepSeconds(0.2);
            return true;
        })) << "the gesture sent nothing:\n"
            << h.tree();
    }

    // Refuses each way the requests that an action on the open screen sends, and after each
    // refusal the same action sends the same request again; false when it sent nothing.
    bool refuseEachWay(const std::string& id, const std::string& what, const std::function<bool()>& act) {
        const std::vector<std::string> baseline{id};
        if (heldByItsRequest(id)) h.close(id);
        resetTo(id, baseline);
        h.clearRequests();
        if (!act() || h.requests().empty()) return false;
        screens.insert(id);
        auto sent = h.requests();
        SCOPED_TRACE(id + " > " + what + " sends " + sent.front().name);
        for (const auto& request : sent) requestNames.insert(id + " " + request.name);
        for (Refusal refusal : kRefusals) {
            SCOPED_TRACE(nameOf(refusal));
            refuse(id, sent, refusal);
            resetTo(id, baseline);
            h.clearRequests();
            act();
            const auto again = h.requests();
            if (allowed(id, sent, refusal, kNoResend)) break;
            EXPECT_TRUE(std::any_of(again.begin(), again.end(),
                                    [&](const auto& r) { return r.name == sent.front().name; }))
                << "the control did not send " << sent.front().name << " again:\n"
                << h.requestLog() << h.tree();
            if (again.empty()) break;
            sent = again;
        }
        h.reply(sent.front().id, Value::record({{"ret_msg", kRefusalText}}), -1);
        resetTo(id, baseline);
        return true;
    }

    // The view a tap opened over the screen that asks for a further tap (a confirmation, a
    // picker): not a bar, not a page of its own (pages are swept as themselves).
    std::string dialogOver(const std::string& id) {
        const auto top = h.onTop();
        if (top.empty() || top.front() == id) return {};
        const auto entry = ViewHarness::entry(top.front());
        return entry && !entry->notMainView && !entry->autoHide ? top.front() : std::string();
    }

    // Back to the views that were open (the screen reopened when a tap closed it).
    void resetTo(const std::string& id, const std::vector<std::string>& baseline) {
        closeAllBut(baseline);
        // As on the home page, which the pages close back to: no tab of the bottom bar chosen.
        functions::dispatchGlobalEvent(EVENT_DEFINE::DOWN_SELINDEX_CHANGE, {Value(0)});
        if (!h.view<BaseUI>(id) && open(id)) answerWithSuccess(id, sentBy(id));
        h.stepFrames(1);
    }

    ViewHarness& h;
    std::unique_ptr<platform::testing::LoopbackHttpServer> accounts;
    std::set<std::string> screens;
    int answers = 0;
    std::set<std::string> requestNames;
};

class RefusalSweep : public ::testing::TestWithParam<int> {};
constexpr int kShards = 8;

TEST_P(RefusalSweep, EveryRefusalLeavesTheScreenTruthfulAndUsable) {
    ViewHarness h{sweepFixture()};
    joinGuild();
    const auto bars = testsupport::standInBars(true);
    Sweep sweep(h);
    // The login goes last: the connection it makes replaces the one the others ran on.
    std::vector<std::pair<std::string, ViewEntryPtr>> entries;
    int index = 0;
    for (const auto& [id, entry] : ViewConst::entries())
        if (ViewFactory::current().has(entry->vpath) && index++ % kShards == GetParam()) entries.emplace_back(id, entry);
    std::stable_partition(entries.begin(), entries.end(), [](const auto& e) { return e.first != "LOGIN_VIEW"; });
    for (const auto& [id, entry] : entries) {
        SCOPED_TRACE(id);
        try {
            sweep.refuseOpening(id);
            sweep.refuseControls(id);
            sweep.refuseGesture(id);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "thrown: " << e.what();
        }
        sweep.closeAllBut({});
    }
    std::cout << "shard " << GetParam() << ": " << sweep.screens.size() << " screens, "
              << sweep.requestNames.size() << " requests, " << sweep.answers << " refusals\n";
    for (const auto& request : sweep.requestNames) std::cout << "  " << request << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, RefusalSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace qorble
