#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/const/EventConfig.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewFactory.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/formation/ChipFixtures.h"
#include "app/views/formation/GrowthFixtures.h"
#include "platform/Json.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widget.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

// Every built screen that sends a request, opened as its openers open it, has each request it
// sends (on opening, and from each control that sends one) refused four ways: an error reply, a
// reply with flag 0, one with flag 2, and the connection dropping before any reply. After each
// the screen shows no success, the player's caches are as they were, no error line is printed,
// and the control that sent the request sends it again when tapped. Each shard prints the screens
// it drove; together they drove 124 screens and 262 screen/request pairs when last counted.

namespace qorble {
namespace {

using platform::Value;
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
    {"CROSSSCHIP_VIEW", "CALL_CHIP", Refusal::Flag2, "CONFIRMTIP_VIEW",
     "flag 2 says the chip bag is full and offers the team screen"},
    {"CROSSSCHIP_VIEW", "EXCHANGE_CHIP", Refusal::Flag2, "CONFIRMTIP_VIEW",
     "flag 2 says the chip bag is full and offers the team screen"},
    {"CROSSSCHIPEXCHANGE_VIEW", "EXCHANGE_CHIP", Refusal::Flag2, "CONFIRMTIP_VIEW",
     "flag 2 says the chip bag is full and offers the team screen"},
    {"FIGHT_VIEW", "GUIDE_VERIFY", std::nullopt, kNoResend,
     "skipping ends the tutorial on the client at once; its report goes once a run"},
    {"TRAIN_KING", "TRAIN_KING", Refusal::Flag0, kCloses, "a refused first answer closes the page still hidden"},
    {"TRAIN_KING", "TRAIN_KING", Refusal::Flag2, kCloses, "a refused first answer closes the page still hidden"},
    {"TRAIN_SHOP", "TRAIN_DISCOUNT_SHOP", Refusal::Flag0, kCloses, "a refused first answer closes the shop still hidden"},
    {"TRAIN_SHOP", "TRAIN_DISCOUNT_SHOP", Refusal::Flag2, kCloses, "a refused first answer closes the shop still hidden"},
    {"TRAIN_KING_RANK", "TRAIN_KING_RANK", Refusal::Flag0, kCloses, "a refused first answer closes the ranking still hidden"},
    {"TRAIN_KING_RANK", "TRAIN_KING_RANK", Refusal::Flag2, kCloses, "a refused first answer closes the ranking still hidden"},
};

bool allowed(std::string_view view, const std::vector<ViewHarness::Request>& answered, Refusal refusal,
             std::string_view what) {
    for (const Allowance& a : kAllowances)
        for (const auto& request : answered)
            if (view == a.view && request.name == a.message && (!a.refusal || refusal == *a.refusal) && what == a.what)
                return true;
    return false;
}

// Controls the sweep leaves alone: they end the session it runs in, or hand the screen to the
// tutorial.
const std::pair<const char*, const char*> kUntapped[] = {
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
// sends on opening that fill its controls (by message name; others get an empty success).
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

// A friend in the plots' lists.
Value workFriend() {
    return Value::record({{"roleId", 9001}, {"name", "友"}, {"level", 20}, {"fight", 100}, {"vipLevel", 1},
                          {"icon", 101}, {"exitTime", 0}, {"troubleNum", 2}, {"influenceName", "公会"}});
}

const std::map<std::string, Opening>& openings() {
    static const std::map<std::string, Opening> table{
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
        {"WORKSEE_VIEW",  // a friend to visit
         {[] { return Value(); }, {{"WORK_GETFIREND", Value::record({{"list", Value::list({workFriend()})}})}}}},
        {"SHOP_VIEW",
         {[] { return Value(); },
          {{"SHOP_GET_INFO", Value::record({{"RoleShopItem", mysteryGoods()},
                                            {"heishimoney_count", 12},
                                            {"remain_refresh_max_count", 10},
                                            {"remain_refresh_count", 3},
                                            {"next_refresh_time", 3600}})}}}},
    };
    return table;
}

// The request parameters of the views whose first request needs one.
Value netParamsOf(std::string_view id) {
    if (id == "WORKINVITE_VIEW") return Value(4);
    return id == "FIGHT_PASS_SELECT" ? Value(1001) : Value();
}

// A player with monsters, items, chips and fruit ingredients, over the shipped tables.
ViewHarness::Fixture sweepFixture() {
    auto f = teamtest::growthFixture(
        99,
        {teamMonster(11, 5001, 1, 5, 1, {{"level", 9}, {"exp", 400}}), teamMonster(12, 5002, 1, 5, 2, {{"level", 5}}),
         freshMonster(21, 5003, 5), freshMonster(22, 6001, 6), freshMonster(24, 5004, 5, {{"level", 2}})},
        {expItem(31, 1001, 3), expItem(32, 1003, 2)});
    // Enough of every currency that no screen stops a purchase before it asks.
    f.profile = Value::record({{"level", 99}, {"money", 100000}, {"coin", 1000000}, {"fatigue", 100}, {"vipLevel", 3},
                               // An avatar and a title owned but not worn, for the screens that wear them.
                               {"sex", 1}, {"icon", 102}, {"iconStr", "101"}, {"titleStr", "2"}, {"title", 0}});
    const auto chips = teamtest::chipFixture();
    f.owned.set("RoleChip", chips.owned.get("RoleChip"));
    f.owned.set("RoleFruitMaterial",
                Value::list({Value::record({{"id", 1}, {"baseConfigId", 103}, {"count", 4}})}));
    for (const auto& table : chips.tables) f.tables.push_back(table);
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

// The player's caches as text: the profile, the owned objects, the red dots.
std::string caches() {
    RedCache::getInstance().getLuckyExtractAllValue();  // the ticket count is kept on first reading
    std::string out = json(Player::role()->record());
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
        const auto opening = openings().find(id);
        const Value data = opening == openings().end() ? Value() : opening->second.data();
        if (!h.open<BaseUI>(id, data, netParamsOf(id)))
            for (const auto& request : h.requests())
                if (h.views().isWaitingFor(Value(static_cast<double>(request.id))))
                    h.reply(request.id, successFor(id, request.name));
        // The login asks a list server for the servers (none listens here): its notice comes
        // before the screen is swept, not in the middle of a refusal.
        if (id == "LOGIN_VIEW")
            h.waitFor([&] { return h.view<BaseUI>("NET_CONFIRMTIPVIEW") != nullptr; }, std::chrono::seconds(3));
        h.stepFrames(2);
        // What else came up (a bar, a notice of its own) is not under test here.
        closeAllBut({id});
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
                        h.reply(request.id, Value::table(), refusal == Refusal::Flag0 ? 0 : 2);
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
                    ADD_FAILURE() << opened << " opened";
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
        // The login's notice that the server list did not come (no list server here) stays
        // above every view, closed by no one but itself.
        if (auto notice = h.view<BaseUI>("NET_CONFIRMTIPVIEW")) notice->removeView();
        // So does the update layer (nothing to download here), which would take every later tap.
        if (auto update = h.view<BaseUI>("UPDATE_LAYER")) update->removeView();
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
                resetTo(id, baseline);
                h.clearRequests();
                if (!replay(path) || h.requests().empty()) continue;
                screens.insert(id);
                auto sent = h.requests();
                SCOPED_TRACE(id + " > " + next + (path.dialog.empty() ? "" : " > " + path.dialog + "#" +
                                                            std::to_string(path.dialogControl)) +
                             " sends " + sent.front().name);
                for (const auto& request : sent) requestNames.insert(id + " " + request.name);
                for (Refusal refusal : kRefusals) {
                    SCOPED_TRACE(nameOf(refusal));
                    refuse(id, sent, refusal);
                    resetTo(id, baseline);
                    h.clearRequests();
                    replay(path);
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
                if (!h.view<BaseUI>(id)) break;
            }
            resetTo(id, baseline);
        }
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
    std::set<std::string> screens;
    int answers = 0;
    std::set<std::string> requestNames;
};

class RefusalSweep : public ::testing::TestWithParam<int> {};
constexpr int kShards = 8;

TEST_P(RefusalSweep, EveryRefusalLeavesTheScreenTruthfulAndUsable) {
    ViewHarness h{sweepFixture()};
    const auto bars = testsupport::standInBars(true);
    Sweep sweep(h);
    // The login goes last: what its list server's failure brings may come late.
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
        } catch (const std::exception& e) {
            ADD_FAILURE() << "thrown: " << e.what();
        }
        sweep.closeAllBut({});
    }
    std::cout << "shard " << GetParam() << ": " << sweep.screens.size() << " screens, "
              << sweep.requestNames.size() << " requests, " << sweep.answers << " refusals\n";
    for (const auto& screen : sweep.screens) std::cout << "  " << screen << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, RefusalSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace qorble
