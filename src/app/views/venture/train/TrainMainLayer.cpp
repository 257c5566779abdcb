/*
 * Draws the tournament's main screen for whichever phase the server reports. A reply stores its
 * data and calls refreshAll, which looks the phase up in TRAIN_MAIN_CONFIG, shows that page and
 * runs its refresh method; when the page's countdown ends, the data is requested again. The
 * betting and waiting pages share a carousel of figure nodes whose layout places are recorded in
 * m_homes. Turning it moves nodes between places, so the pairing on offer is the one whose figure
 * is largest at that moment. m_busy blocks a second turn until the first has ended.
 */
#include "app/views/venture/train/TrainMainLayer.h"

#include <cmath>
#include <string>

#include "app/cache/RedCache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/train/TrainConfig.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using Figures = TrainPhaseScreen::Figures;

// One entry per phase: page node, refresh method, kind of figures, slots in use and places moved
// per swipe. The order of the slots matters, since neighbours form a pairing: in {1, 2, 5, 6},
// slots 5 and 6 hold pairing 2. A turn of 2 places therefore moves by one whole pairing, and 0
// switches turning off.
const std::map<int, TrainPhaseScreen> TRAIN_MAIN_CONFIG{
    {TRAIN_MAIN_TYPE::APPLY, {"Node_apply", &TrainMainLayer::refreshApply, Figures::None, {}, 0}},
    {TRAIN_MAIN_TYPE::WAIT,
     {"Node_wait", &TrainMainLayer::refreshWait, Figures::Waiting, {1, 2, 3, 4, 5, 6, 7, 8}, 2}},
    {TRAIN_MAIN_TYPE::GUESS_8,
     {"Node_guess",
      &TrainMainLayer::refreshGuess8,
      Figures::Contestants,
      {1, 2, 3, 4, 5, 6, 7, 8},
      2}},
    {TRAIN_MAIN_TYPE::FIGHT_8,
     {"Node_wait", &TrainMainLayer::refreshFight8, Figures::Waiting, {1, 2, 5, 6}, 2}},
    {TRAIN_MAIN_TYPE::GUESS_4,
     {"Node_guess", &TrainMainLayer::refreshGuess4, Figures::Contestants, {1, 2, 5, 6}, 2}},
    {TRAIN_MAIN_TYPE::FIGHT_4,
     {"Node_wait", &TrainMainLayer::refreshFight4, Figures::Waiting, {1, 2}, 0}},
    {TRAIN_MAIN_TYPE::GUESS_2,
     {"Node_guess", &TrainMainLayer::refreshGuess2, Figures::Contestants, {1, 2}, 0}},
    {TRAIN_MAIN_TYPE::FIGHT_2,
     {"Node_wait", &TrainMainLayer::refreshFight2, Figures::Waiting, {1}, 0}},
};

namespace {

constexpr const char* kPedestals = "Image_pan";
constexpr const char* kWaiting = "Image_move";
constexpr const char* kRole = "Image_role";
constexpr const char* kRoleIdKey = "__train_role_id__";
// Each set names the three copies of one ticker; the first copy is the one whose layout place is
// recorded.
constexpr std::array<const char*, 3> kGuessCaption{"Text_list", "Text_list_0", "Text_list_1"};
constexpr std::array<const char*, 3> kWaitCaption{"Text_list1", "Text_list2", "Text_list3"};
// Every page named in TRAIN_MAIN_CONFIG must be listed here, or it would stay visible after the
// phase moves on.
constexpr std::array<const char*, 3> kPages{"Node_apply", "Node_wait", "Node_guess"};
// Far above the values zOfScale gives for ordinary scales.
constexpr int kTouchZ = 99999;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

// Larger figures stand in front.
int zOfScale(float scale) { return static_cast<int>(std::lround(10.0 * scale - 10.0)); }

// The pairing record k of the reply (from 1); nil for an absent or empty one.
Value pairingRecord(const Value& data, int k) {
    Value record = data.get("TopGameInfo").get(static_cast<double>(k));
    const auto& table = record.asTable();
    // An empty table is turned into nil as well, so callers need only one test for a pairing that
    // is not there.
    if (!table || table->empty()) return {};
    return record;
}

}  // namespace

TrainMainLayer::TrainMainLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Layout places are recorded before anything has moved. sendHome and startCaption measure from
    // them, so recording them later would make a half-finished move the new home.
    for (const char* set : {kPedestals, kWaiting})
        for (int slot = 1; slot <= TRAIN_MAX_PLAYER; ++slot)
            if (auto node = slotNode(set, slot))
                m_homes[numbered(set, slot)] = {node->getPosition(), node->getScale()};
    // Only the first copy is recorded, because startCaption places the other two relative to it.
    for (const auto& names : {kGuessCaption, kWaitCaption})
        if (auto node = ui(names[0])) m_homes[names[0]] = {node->getPosition(), node->getScale()};
    for (int slot = 1; slot <= TRAIN_MAX_PLAYER; ++slot) {
        auto role = ui(numbered(kRole, slot));
        if (!role) continue;
        // A swipe that ends on a figure turns the carousel and opens nothing.
        addTouchEventListener(role, [this](Widget& sender, TouchEventType type, const Args&) {
            // The role id is read from the figure at the moment of the tap, so drawContestant can
            // give the figure to someone else without a new handler.
            if (type != TouchEventType::Ended || m_busy) return;
            ViewManager::getInstance().openView(
                ViewConst::TRAIN_VIDEO(),
                Value::record({{"type", 2}, {"roleID", sender.getUserData(kRoleIdKey)}}));
        });
    }
    // No page shows until a reply tells the phase.
    for (const char* page : kPages)
        if (auto node = ui(page)) node->setVisible(false);
    if (auto touch = ui("Node_touch")) {
        touch->setLocalZOrder(kTouchZ);
        m_touch = createNodeTouchEvent(
            *touch,
            [this](platform::Touch& t) {
                // Returning false refuses the touch, so a hidden screen neither records a start
                // point nor turns.
                if (!isVisible()) return false;
                m_touchStart = t.getLocation();
                return true;
            },
            nullptr,
            [this](platform::Touch& t) {
                const double dx = t.getLocation().x - m_touchStart.x;
                // A shorter sideways move counts as a tap and leaves the carousel alone.
                if (std::abs(dx) < kMinSwipe) return;
                rotate(dx > 0);
            });
    }
}

void TrainMainLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::TRAIN_MAIN) {
        setData(msgData);
        refreshAll();
    } else if (id == MsgID::TRAIN_APPLY) {
        // An apply reply updates the stored data instead of replacing it, so refreshAll still
        // finds the phase and start time from the last TRAIN_MAIN reply.
        updateData(msgData);
        refreshAll();
    }
}

// Gives -1 for a missing or fractional state: 2 gives 2, while 2.5 gives -1 and is not cut down to
// a real phase.
int TrainMainLayer::phase() const {
    const auto state = getData().get("state").toNumber();
    return state && *state == std::floor(*state) ? static_cast<int>(*state) : -1;
}

// Returns null for a phase without an entry, so each caller has to test it.
const TrainPhaseScreen* TrainMainLayer::phaseScreen() const {
    const auto it = TRAIN_MAIN_CONFIG.find(phase());
    return it == TRAIN_MAIN_CONFIG.end() ? nullptr : &it->second;
}

void TrainMainLayer::refreshAll() {
    for (const char* page : kPages)
        if (auto node = ui(page)) node->setVisible(false);
    // The speech loop started by refreshApply repeats without end, so it must be stopped here
    // before another page takes over.
    stopActionByName("speak");
    if (const TrainPhaseScreen* screen = phaseScreen()) {
        if (auto page = ui(screen->page)) page->setVisible(true);
        (this->*screen->refresh)();
    }
    // The venture mark is worked out on every refresh, also for an unknown phase: 1 while
    // applications are open and the player has not applied, otherwise 0.
    const bool applied = getData().get("apply").truthy();
    RedCache::getInstance().setVentureTrainValue(phase() == TRAIN_MAIN_TYPE::APPLY && !applied ? 1
                                                                                               : 0);
}

void TrainMainLayer::startCountdown() {
    // A request still pending from an earlier countdown is dropped, since the data being drawn is
    // already newer.
    m_ask.cancel();
    uifunctions::creatCoolTimer(getData().get("startTime").toNumber().value_or(0), 1,
                                ui("Text_time"), nullptr, [this] { askMain(); });
}

// Sent through m_ask so that startCountdown can cancel it. The reply leads back to refreshAll,
// which starts the next countdown.
void TrainMainLayer::askMain() {
    m_ask([] { TrainService::sendTrainMain(); });
}

void TrainMainLayer::refreshApply() {
    const Value data = getData();
    startCountdown();
    const Value name = data.get("topName");
    uifunctions::setLabel(ui("Text_name"), name.isNil() ? kUnknownName : name.toText());
    // Without a champion's icon, role image 1 is used.
    const Value icon = data.get("icon");
    setButtonImage(ui("Button_rolemid"), functions::getRoleImage(icon.isNil() ? Value(1) : icon));
    // Applying swaps what can be touched: Button_apply goes dead and its picture loses its bright
    // look, while Button_rolemid and the speech bubble come on.
    const bool applied = data.get("apply").truthy();
    if (auto picture = ui<Widget>("Image_apply")) picture->setBright(!applied);
    if (auto speech = ui("Image_speak")) speech->setVisible(applied);
    if (auto button = ui<Widget>("Button_apply")) button->setTouchEnabled(!applied);
    if (auto button = ui<Widget>("Button_rolemid")) button->setTouchEnabled(applied);
    // First after kSpeakFirst, then every kSpeakEvery, until the next refresh.
    const auto speak = [this] { playUIAnimation("speak"); };
    // RepeatForever never finishes and cannot sit inside a Sequence, so the last step starts it as
    // a new action. Both stages use the name speak, so one stopActionByName ends whichever is
    // running.
    runActionByName(
        "speak", platform::Sequence::create(
                     {platform::DelayTime::create(kSpeakFirst), platform::CallFunc::create(speak),
                      platform::CallFunc::create([this, speak] {
                          runActionByName(
                              "speak", platform::RepeatForever::create(platform::Sequence::create(
                                           {platform::DelayTime::create(kSpeakEvery),
                                            platform::CallFunc::create(speak)})));
                      })}));
}

// The wait and guess methods differ only by name; the shared page methods ask phaseScreen which
// slots and stage to draw.
void TrainMainLayer::refreshWait() { refreshWaitPage(); }
void TrainMainLayer::refreshFight8() { refreshWaitPage(); }
void TrainMainLayer::refreshFight4() { refreshWaitPage(); }
void TrainMainLayer::refreshFight2() { refreshWaitPage(); }
void TrainMainLayer::refreshGuess8() { refreshGuessPage(); }
void TrainMainLayer::refreshGuess4() { refreshGuessPage(); }
void TrainMainLayer::refreshGuess2() { refreshGuessPage(); }

// Three copies one height apart climb at one height per MOVE_TIME, each looping from one
// height below the first copy's place: a ticker.
void TrainMainLayer::startCaption(const std::array<const char*, 3>& names) {
    const Value content = getData().get("content");
    const std::string text = content.isNil() ? kDefaultCaption : content.toText();
    const auto home = m_homes.find(names[0]);
    auto first = ui(names[0]);
    // The ticker needs the first copy for its height and start point; without it none of the
    // copies run.
    if (home == m_homes.end() || !first) return;
    const float h = first->getContentSize().height;
    const platform::Vec2 base = home->second.position;
    const float scale = home->second.scale;
    for (int i = 1; i <= 3; ++i) {
        auto node = ui(names[i - 1]);
        if (!node) continue;
        uifunctions::setLabel(node, text);
        // A refresh can arrive while the ticker runs; the old actions would add their movement to
        // the new ones. The scale is reset too, because the first climb ends enlarged.
        node->stopAllActions();
        node->setScale(scale);
        // With base.y 100 and h 30, the copies start at 100, 70 and 40. They climb 60, 90 and 120,
        // so each first stops at 160, one MOVE_TIME after the copy before. Each then loops from 70
        // to 160 in three MOVE_TIMEs, which keeps that spacing.
        node->setPosition({base.x, base.y + (1 - i) * h});
        // The node owns its actions, so a strong pointer inside the callback would keep the node
        // alive through itself.
        std::weak_ptr<platform::Node> weak = node;
        node->runAction(platform::Sequence::create(
            {platform::MoveBy::create(MOVE_TIME * (i + 1), {0, (i + 1) * h}),
             platform::ScaleTo::create(1.2f, scale * 1.2f),
             platform::CallFunc::create([weak, base, h] {
                 auto n = weak.lock();
                 if (!n) return;
                 n->runAction(platform::RepeatForever::create(platform::Sequence::create(
                     {platform::Place::create({base.x, base.y - h}),
                      platform::MoveBy::create(MOVE_TIME * 3, {0, 3 * h})})));
             })}));
    }
}

// Returns null when the layout has no such node, so callers test the result.
NodePtr TrainMainLayer::slotNode(const char* setName, int slot) const {
    return ui(numbered(setName, slot));
}

// Stops every move of the set and puts its nodes back where the layout has them.
void TrainMainLayer::sendHome(const char* setName) {
    for (int slot = 1; slot <= TRAIN_MAX_PLAYER; ++slot) {
        auto node = slotNode(setName, slot);
        const auto home = m_homes.find(numbered(setName, slot));
        if (!node || home == m_homes.end()) continue;
        node->stopAllActions();
        node->setPosition(home->second.position);
        node->setScale(home->second.scale);
        // The drawing order follows the restored size: scale 1.0 gives 0 and scale 1.2 gives 2.
        node->setLocalZOrder(zOfScale(home->second.scale));
    }
    // Stopping the actions also removes the step that would have called finishRotation. Without
    // this reset, a refresh in the middle of a turn would leave the carousel locked.
    m_busy = false;
    setSwallow(false);
}

// Turned on during a turn so that touches taken by Node_touch go no further, and off afterwards.
// Does nothing if Node_touch was not found.
void TrainMainLayer::setSwallow(bool swallow) {
    if (m_touch.listener) m_touch.listener->setSwallowTouches(swallow);
}

void TrainMainLayer::refreshGuessPage() {
    const TrainPhaseScreen* screen = phaseScreen();
    if (!screen) return;
    startCountdown();
    startCaption(kGuessCaption);
    // The pedestals must be home before contestants are drawn, because chooseFront at the end
    // compares their scales.
    sendHome(kPedestals);
    for (int slot = 1; slot <= TRAIN_MAX_PLAYER; ++slot) {
        auto node = slotNode(kPedestals, slot);
        if (!node) continue;
        // The slot's place in the phase's list, counted from 1; 0 means the phase does not use it.
        // In the semi-finals slot 5 has place 3, and slot 3 is hidden.
        int position = 0;
        for (std::size_t i = 0; i < screen->index.size(); ++i)
            if (screen->index[i] == slot) position = static_cast<int>(i) + 1;
        if (position == 0) {
            node->setVisible(false);
            continue;
        }
        drawContestant(slot, position);
    }
    const int state = phase();
    if (auto stage = ui("Node_final")) stage->setVisible(state != TRAIN_MAIN_TYPE::GUESS_8);
    if (auto semi = ui("Image_semi")) semi->setVisible(state == TRAIN_MAIN_TYPE::GUESS_4);
    if (auto last = ui("Image_final")) last->setVisible(state == TRAIN_MAIN_TYPE::GUESS_2);
    // Runs last because it considers only visible pedestals, and drawContestant hides those whose
    // pairing is absent.
    chooseFront();
}

// Slot 2k-1 of the phase's list holds pairing k's left contestant, slot 2k its right one.
void TrainMainLayer::drawContestant(int slot, int listPosition) {
    auto node = slotNode(kPedestals, slot);
    const Value record = pairingRecord(getData(), (listPosition + 1) / 2);
    if (record.isNil()) {
        node->setVisible(false);
        return;
    }
    node->setVisible(true);
    const bool left = listPosition % 2 == 1;
    const Value kind = record.get(left ? "icon" : "targetIcon");
    setImage(node, functions::getRoleRing(kind));
    if (auto role = ui(numbered(kRole, slot))) {
        setImage(role, functions::getRoleImage(kind));
        // Replaced on every draw; the tap handler set up in the constructor reads it to open that
        // contestant's videos.
        role->setUserData(kRoleIdKey, record.get(left ? "roleId" : "targetRoleId"));
    }
}

// Finds the largest visible pedestal and shows the names of its pairing. After a turn the nodes
// have changed places but kept their slot numbers, so scale, not slot, tells which is in front.
void TrainMainLayer::chooseFront() {
    const TrainPhaseScreen* screen = phaseScreen();
    if (!screen) return;
    int best = 0;
    float bestScale = 0;
    for (int slot = 1; slot <= TRAIN_MAX_PLAYER; ++slot) {
        auto node = slotNode(kPedestals, slot);
        if (!node || !node->isVisible()) continue;
        // The comparison is strict, so of two equal scales the lower slot wins.
        if (best == 0 || node->getScale() > bestScale) {
            best = slot;
            bestScale = node->getScale();
        }
    }
    int position = 0;
    for (std::size_t i = 0; i < screen->index.size(); ++i)
        if (screen->index[i] == best) position = static_cast<int>(i) + 1;
    // With nothing visible, best stays 0 and matches no slot, so the labels and the earlier choice
    // remain.
    if (position == 0) return;
    const int pairing = (position + 1) / 2;
    const Value record = pairingRecord(getData(), pairing);
    if (record.isNil()) return;
    uifunctions::setLabel(ui("AtlasLabel_left"), rows::text(record, "teamId"));
    uifunctions::setLabel(ui("Text_left"), rows::text(record, "name"));
    uifunctions::setLabel(ui("AtlasLabel_right"), rows::text(record, "targetTeamId"));
    uifunctions::setLabel(ui("Text_right"), rows::text(record, "targetName"));
    // Set together with the labels, so Button_guess bets on the pairing whose names are shown.
    m_SelectGrouDataIndex = pairing;
}

void TrainMainLayer::refreshWaitPage() {
    const TrainPhaseScreen* screen = phaseScreen();
    if (!screen) return;
    startCaption(kWaitCaption);
    startCountdown();
    sendHome(kWaiting);
    // The final's fight shows Node_wait_final in place of the figures, so even the slot listed for
    // that phase is hidden.
    const bool lastFight = phase() == TRAIN_MAIN_TYPE::FIGHT_2;
    if (auto node = ui("Node_wait_final")) node->setVisible(lastFight);
    for (int slot = 1; slot <= TRAIN_MAX_PLAYER; ++slot) {
        auto node = slotNode(kWaiting, slot);
        if (!node) continue;
        bool used = false;
        for (int s : screen->index) used = used || s == slot;
        node->setVisible(!lastFight && used);
    }
}

void TrainMainLayer::rotate(bool right) {
    const TrainPhaseScreen* screen = phaseScreen();
    // A swipe is ignored during a turn and in phases whose rotationNum is 0.
    if (m_busy || !screen || screen->rotationNum <= 0 || screen->index.empty()) return;
    const bool betting = screen->figures == Figures::Contestants;
    const char* set = betting ? kPedestals : kWaiting;
    const std::vector<int>& list = screen->index;
    const int n = static_cast<int>(list.size());
    // All places are recorded before any node moves. Each figure walks through this fixed set, so
    // none chases a neighbour that is itself moving.
    std::vector<Home> start(n);
    std::vector<NodePtr> nodes(n);
    for (int i = 0; i < n; ++i) {
        nodes[i] = slotNode(set, list[i]);
        if (nodes[i]) start[i] = {nodes[i]->getPosition(), nodes[i]->getScale()};
    }
    m_busy = true;
    setSwallow(true);
    for (int i = 1; i <= n; ++i) {
        auto node = nodes[i - 1];
        if (!node) {
            // The first figure normally ends the turn. If its node is missing, the turn is ended
            // at once, or m_busy would stay set.
            if (i == 1) finishRotation(betting);
            continue;
        }
        std::vector<platform::ActionPtr> steps;
        std::weak_ptr<platform::Node> weak = node;
        for (int j = 1; j <= screen->rotationNum; ++j) {
            // Steps around the list and wraps at both ends. With 8 figures, the first goes through
            // indexes 1 and 2 to the right, or 7 and 6 to the left. Adding n is needed because -1
            // % 8 is -1 in C++.
            const int target = right ? (i - 1 + j) % n : ((i - 1 - j) % n + n) % n;
            const Home to = start[target];
            steps.push_back(
                platform::Spawn::create({platform::MoveTo::create(kStepTime, to.position),
                                         platform::ScaleTo::create(kStepTime, to.scale)}));
            // Depth is set after each step, once the figure has the size of its new place.
            steps.push_back(platform::CallFunc::create([weak, to] {
                if (auto n = weak.lock()) n->setLocalZOrder(zOfScale(to.scale));
            }));
        }
        // All figures take the same number of equal steps, so the end of the first one's sequence
        // stands for the whole turn.
        if (i == 1)
            steps.push_back(
                platform::CallFunc::create([this, betting] { finishRotation(betting); }));
        node->runAction(platform::Sequence::create(std::move(steps)));
    }
}

void TrainMainLayer::finishRotation(bool bettingPage) {
    // Only the betting page has names that depend on the front figure. The turn's steps are done
    // by now, so the scales compared are final.
    if (bettingPage) chooseFront();
    setSwallow(false);
    m_busy = false;
}

// Only sends the request; the page changes when the reply reaches OnNetMessage.
void TrainMainLayer::OnClick_ui_Button_apply(const Args& args) {
    if (uifunctions::touchEnded(args)) TrainService::sendTrainApply();
}

void TrainMainLayer::OnClick_ui_Button_guess(const Args& args) {
    // Nothing is selected until chooseFront has found a pairing.
    if (!uifunctions::touchEnded(args) || !m_SelectGrouDataIndex) return;
    const Value data = getData();
    const Value record = pairingRecord(data, *m_SelectGrouDataIndex);
    if (record.isNil()) return;
    // Both contestants must be known before a bet can open; a missing id counts as 0 and leads to
    // the tip.
    if (!(record.get("roleId").toNumber().value_or(0) > 0) ||
        !(record.get("targetRoleId").toNumber().value_or(0) > 0)) {
        functions::showCommonTips(functions::getString(9000025));
        return;
    }
    // The record is passed on as it is, and the bet pop-up merges its reply into it, so a later
    // tap opens the same pairing as already placed.
    ViewManager::getInstance().openView(ViewConst::TRAIN_GUESS(),
                                        Value::record({{"groupData", record},
                                                       {"state", data.get("state")},
                                                       {"configId", data.get("configId")}}));
}

void TrainMainLayer::OnClick_ui_Button_group(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::TRAIN_GROUP());
}

// Type 1 opens the videos without a roleID, while a tap on a figure opens type 2 with that
// contestant's id.
void TrainMainLayer::OnClick_ui_Button_video(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::TRAIN_VIDEO(), Value::record({{"type", 1}}));
}

void TrainMainLayer::OnClick_ui_Button_reward(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::TRAIN_REWARD());
}

void TrainMainLayer::OnClick_ui_Button_favor(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::TRAIN_SHOP(), Value::table());
}

void TrainMainLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

// The registered text and the method pointer are separate, so renaming a method in C++ does not
// change the name it is registered under.
PLATFORM_DEFINE_METHODS(TrainMainLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_apply", &TrainMainLayer::OnClick_ui_Button_apply);
    t.add("OnClick_ui_Button_guess", &TrainMainLayer::OnClick_ui_Button_guess);
    t.add("OnClick_ui_Button_group", &TrainMainLayer::OnClick_ui_Button_group);
    t.add("OnClick_ui_Button_video", &TrainMainLayer::OnClick_ui_Button_video);
    t.add("OnClick_ui_Button_reward", &TrainMainLayer::OnClick_ui_Button_reward);
    t.add("OnClick_ui_Button_favor", &TrainMainLayer::OnClick_ui_Button_favor);
    t.add("OnClick_ui_Button_close", &TrainMainLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
