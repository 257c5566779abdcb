/*
 * Takes a battle from the server's fight reply to its teardown. A reply arrives as a net event,
 * ends whatever battle is present, and if accepted goes through starWar, which checks the record,
 * has it analysed into a tree of orders and runs that tree. The orders come back to the event
 * handlers here, which either finish the event at once or hand it to the battle screen, a unit or
 * the battle state. An event must be finished for the tree to move on, so handlers fall back to
 * finishing it when its receiver is absent. destroyWar resets the state shared by all these steps.
 */
#include "app/core/fight/WarController.h"

#include <algorithm>
#include <cmath>

#include "app/Config.h"
#include "app/DebugBattle.h"
#include "app/action/WarActions.h"
#include "app/cache/RedCache.h"
#include "app/const/ViewConst.h"
#include "app/core/BaseUI.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarMap.h"
#include "app/core/fight/WarMapData.h"
#include "app/core/fight/WarOrderAnalysis.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/core/fight/Warrior.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ImageManager.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ChapterService.h"
#include "app/order/OrderFactory.h"
#include "app/order/OrderManager.h"
#include "app/port/ScreenPort.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/FileUtils.h"
#include "platform/Json.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The toast of a refused record: the battle cannot be played.
constexpr const char* kRefusedRecordTip = "战斗数据有误，无法播放";
// The loading view of a cross-server push stays this long (real seconds) before the battle.
constexpr float kCrossLoadingSeconds = 3;

// Developer mode keeps every fight reply for the battle screen's replay.
void keepLastBattle(const Value& data) {
    // A failure to create the directory or write the file is only logged, and the fight goes on
    // without the saved reply.
    auto& files = platform::FileUtils::shared();
    std::string error;
    if (!files.createDirectory(files.writablePath(), &error) ||
        !files.writeStringToFile(platform::toJson(data), lastBattlePath(), &error))
        ccerr("WarController: cannot keep the fight reply:", error);
}

// A call without arguments yields a nil value, so handlers need no size check of their own.
Value eventOf(const Args& args) { return args.empty() ? Value() : args[0]; }

std::optional<int> wholeOf(const Value& value) {
    const auto n = checkedWhole(value);
    // The range is tested before narrowing from 64 bits. Otherwise 4294967297 could wrap to 1 and
    // pass for a valid flag or index.
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    return static_cast<int>(*n);
}

}  // namespace

// The names are the link to the handlers: "eventNetEvent" must equal the string given to
// listenGlobalEvent in the constructor.
PLATFORM_DEFINE_METHODS(WarController, (GameObject)) {
    t.add("eventNetEvent", &WarController::eventNetEvent);
    t.add("eventCreateWar", &WarController::eventCreateWar);
    t.add("eventPlayWarStart", &WarController::eventPlayWarStart);
    t.add("eventWarProcess", &WarController::eventWarProcess);
    t.add("eventWarriorAttack", &WarController::eventWarriorAttack);
    t.add("eventShowDialogue", &WarController::eventShowDialogue);
    t.add("eventPlayWarVedio", &WarController::eventPlayWarVedio);
    t.add("eventPlayWarUIAnimation", &WarController::eventPlayWarUIAnimation);
    t.add("eventSummonWarrior", &WarController::eventSummonWarrior);
    t.add("eventWarriorBianShen", &WarController::eventWarriorBianShen);
    t.add("eventDie", &WarController::eventDie);
    t.add("eventPlayWarEnd", &WarController::eventPlayWarEnd);
    t.add("eventWarResult", &WarController::eventWarResult);
}

const std::vector<std::string_view>& WarController::fightReplyNames() {
    // The views point at string literals, which last for the whole program, so keeping them in a
    // static vector is valid.
    static const std::vector<std::string_view> names = {
        "FIGHT_CHAPTER",  "UNION_DEP_FIGHT", "GET_ARENA_FIGHT",  "TREASURE_HUNT_FIGHT",
        "ABYSS_FIGHT",    "GUIDE_WAR",       "CROSS_BATTLEPUSH", "WORK_HUNT",
        "WORK_CHALLENGE", "CROSS_VIDEO",     "WORLDBOSS_FIGHT",  "PLAY_VIDEO",
    };
    return names;
}

WarController& WarController::getInstance() { return runtimeSingleton<WarController>(); }

WarController::WarController() : m_WarData(Value::table()) {
    m_EffectManager = EffectManager::create();
    m_ActionManager = ActionManager::create();
    // The battle's named actions join the action library with the manager that runs them.
    mma::registerWarActions();
    turnOnOrder();
    initGlobalBaseEvent();
    listenGlobalEvent("NetEvent", "eventNetEvent");
    // The order factory finds the controller and its managers through the runtime's singleton,
    // resolved when each order is made.
    mmo::setReceiverLookup(mmo::Receiver::WarController,
                           [] { return getInstance().sharedAs<GameObject>(); });
    mmo::setReceiverLookup(mmo::Receiver::WarActionManager,
                           [] { return getInstance().getActionManager(); });
    mmo::setReceiverLookup(mmo::Receiver::WarEffectManager,
                           [] { return getInstance().getEffectManager(); });
    // The skills' sound orders go to the audio manager, which installs its own lookup.
    AudioManager::getInstance();
}

WarController::~WarController() = default;

// --- fight replies ---------------------------------------------------------------------------

bool WarController::isFightReply(const Value& msgId) {
    // Built at the first call and kept. A name that MsgID does not know is left out, so it simply
    // matches no message.
    static const std::vector<int> ids = [] {
        std::vector<int> made;
        for (std::string_view name : fightReplyNames())
            if (auto id = MsgID::idOf(name)) made.push_back(*id);
        return made;
    }();
    const auto id = checkedWhole(msgId);
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}

// The flag is ignored here on purpose of the signature only: a reply that reports failure still
// counts as a fight reply, and eventNetEvent tests the flag itself.
bool WarController::isCanFight(const Value& msgId, const Value&, const Value& msgData) {
    if (!isFightReply(msgId)) return false;
    // `matchWait` (any value but false): the reply holds no battle; nothing is torn down.
    return !msgData.get("matchWait").truthy();
}

void WarController::eventNetEvent(const Args& args) {
    const Value msgId = args.size() > 0 ? args[0] : Value();
    const Value flag = args.size() > 1 ? args[1] : Value();
    const Value data = args.size() > 2 ? args[2] : Value();
    if (!isCanFight(msgId, flag, data)) return;
    if (developerMode()) keepLastBattle(data);
    // Comes before the flag test, so a reply with a failure flag also ends the battle on screen,
    // while one with `matchWait` has already returned above.
    destroyWar();
    // Flags 0 (failed), 2 (no stamina), 3 (no attempts), 4 (not allowed): nothing is shown.
    if (wholeOf(flag) != 1) return;
    if (checkedWhole(msgId) == MsgID::CROSS_BATTLEPUSH) {
        auto loading = ViewConst::CROSSLOADING_VIEW();
        BaseUIPtr view;
        try {
            view = ViewManager::getInstance().openView(loading);
        } catch (const std::exception& e) {
            ccerr("WarController: the cross-server loading view cannot open:", e.what());
        }
        if (!view) return;
        // A timer on the view's node: real seconds, and it goes when the view goes.
        view->runAction(
            platform::Sequence::create({platform::DelayTime::create(kCrossLoadingSeconds),
                                        platform::CallFunc::create([msgId, data, loading] {
                                            ViewManager::getInstance().closeView(loading);
                                            // The message and data are captured by value because
                                            // the net event is long over when the timer fires. The
                                            // controller is looked up at that moment instead of
                                            // being captured.
                                            getInstance().startFromReply(msgId, data);
                                        })}));
        return;
    }
    startFromReply(msgId, data);
}

void WarController::startFromReply(const Value& msgId, const Value& warData) {
    // A guide reply gets here straight after destroyWar emptied m_WarData. A non-empty table after
    // starWar therefore means the record was accepted, and a refused one leaves the mark false.
    const bool guide = checkedWhole(msgId) == MsgID::GUIDE_WAR;
    starWar(warData);
    // starWar clears the mark; it holds for the battle it just started.
    m_IsGuideReply = guide && !m_WarData.asTable()->empty();
}

void WarController::sendForRelevantFightStart(int type, int chapterId, int passId) {
    ChapterService::getPassFight(type, chapterId, passId);
}

// --- start, skip, teardown -------------------------------------------------------------------

void WarController::starWar(const Value& warData) {
    WarRecordRead read = readWarRecord(warData);
    // A refused record changes no state of the controller, but the end event is still sent,
    // without a start event before it. It carries the fight type and guide id only where they are
    // numbers, since nothing else in the record can be relied on.
    if (!read.ok()) {
        screens().toast(kRefusedRecordTip);
        Value end = Value::table();
        if (warData.isTable()) {
            if (auto type = checkedNumber(warData.get("fightType"))) end.set("fightType", *type);
            if (auto guide = checkedNumber(warData.get("__guide_id__")))
                end.set("__guide_id__", *guide);
        }
        dispatchGlobalEvent("global_war_end", {end});
        return;
    }
    const Value& record = read.record;
    // Sent before m_WarData and m_WarType are set, so listeners must take the new battle from the
    // event and not from the controller.
    dispatchGlobalEvent("global_war_start", {record});
    // Each battle starts at the highest speed allowed. The value is within 1 to 3 and equal to the
    // limit, so changeSpeed neither wraps nor refuses it.
    changeSpeed(getMaxFightSpeed());
    m_WarData = record;
    m_WarType = wholeOf(record.get("fightType"));
    m_IsGuideReply = false;
    // A skip or teardown leaves the action manager locked and the effect manager cleared and
    // disabled. Both must accept events again before runOrder below.
    m_EffectManager->unlockEvent();
    m_ActionManager->unlockEvent();
    m_OrderTree = WarOrderAnalysis::getInstance().analysis(record);
    if (m_OrderTree) runOrder(m_OrderTree);
}

void WarController::releaseTree() {
    // The member is emptied before the release, so a nested call made during myRelease finds null
    // and cannot release the tree twice.
    if (auto tree = std::exchange(m_OrderTree, nullptr)) tree->myRelease();
}

void WarController::jumpWar() {
    // Released first, so that the battle's orders are gone before the managers are locked and
    // cleared. The battle screen and its state stay until destroyWar; the result view gets the
    // whole record here, while eventWarResult passes its order's event.
    releaseTree();
    m_ActionManager->lockEvent();
    m_EffectManager->clearAndUnEnable();
    openResultView(m_WarData);
}

void WarController::destroyWar() {
    // The result screen's removal asks for a teardown while this one runs: it has nothing
    // left to do, and its listeners must not hear the end twice.
    if (m_Destroying) return;
    m_Destroying = true;
    // Must precede the reset of m_WarData, because listeners receive the record of the battle that
    // is ending. With no battle it is an empty table.
    dispatchGlobalEvent("global_war_end", {m_WarData});

    m_IsWar = false;
    if (ViewManager::getInstance().getView(ViewConst::FIGHT_WAR_RESULT()))
        ViewManager::getInstance().closeView(ViewConst::FIGHT_WAR_RESULT());
    if (auto map = getCurrentWarMap()) map->onClose();
    // Cleared after onClose has been called through it; from here on getCurrentWarMap returns null
    // and late handlers finish their events themselves.
    m_WarMap.reset();
    // Taken out of the member before its release, so code called from myRelease already sees no
    // battle state.
    if (auto state = std::exchange(m_WarMapData, nullptr)) state->myRelease();
    m_EffectManager->clearAndUnEnable();

    m_ActionManager->lockEvent();
    m_EffectManager->clearAndUnEnable();
    releaseTree();
    clearEvent();
    m_WarData = Value::table();
    OrderManager::getInstance().removeTempOrderByType(TEMP_ORDER_TYPE::WAR);
    // Comes after the battle screen, state and effects have been let go, so that textures only
    // they used can count as unused.
    ImageManager::getInstance().removeUnusedTextures();
    m_WarType.reset();
    m_IsGuideReply = false;
    m_Destroying = false;
}

void WarController::openResultView(const Value& warData) {
    // A result screen that fails to open is logged and does not interrupt the caller.
    try {
        ViewManager::getInstance().openView(ViewConst::FIGHT_WAR_RESULT(), warData);
    } catch (const std::exception& e) {
        ccerr("WarController: the result screen cannot open:", e.what());
    }
}

// --- lookups -----------------------------------------------------------------------------------

std::shared_ptr<WarMap> WarController::getCurrentWarMap() const {
    // m_WarMap is weak and does not keep the screen alive. A view that still exists but is already
    // released counts as absent, as does one that is not a WarMap.
    auto view = m_WarMap.lock();
    if (!view || view->isRelease()) return nullptr;
    return std::dynamic_pointer_cast<WarMap>(view);
}

std::shared_ptr<Warrior> WarController::getWarriorByIndex(bool isAttack, int index) const {
    auto map = getCurrentWarMap();
    return map ? map->getWarriorByIndex(isAttack, index) : nullptr;
}

// --- speed -------------------------------------------------------------------------------------

int WarController::getMaxFightSpeed() const {
    // A pushed 0 would start battles at 1 and a 4 or 5 at the last battle's speed: 1..3 only.
    const auto speed = checkedWhole(RedCache::getInstance().getMaxSpeed());
    if (!speed) return 1;
    // Clamped as a 64-bit number before narrowing, so a huge value gives 3 and not a wrapped one.
    return static_cast<int>(std::clamp<std::int64_t>(*speed, 1, MAX_WAR_SPEED));
}

// Steps through the speeds in a circle: at 3 the request is 4, which changeSpeed turns into 1.
// With a limit of 2, a request for 3 is refused with a toast and the speed stays 2.
void WarController::addWarSpeed() { changeSpeed(getCurrentSpeed() + 1); }

void WarController::changeSpeed(double speed) {
    // Speeds are whole steps; what is no number counts as the first one.
    const double whole = std::isfinite(speed) ? std::floor(speed) : 1;
    // The remainder by 4 is taken twice because fmod keeps the sign: -1 stays -1, becomes 3 after
    // adding 4, and the second fmod keeps it in range. A request of 4 or 0 gives 0, which the
    // clamp below lifts to 1; 5 also gives 1.
    int step = static_cast<int>(
        std::fmod(std::fmod(whole, MAX_WAR_SPEED + 1) + MAX_WAR_SPEED + 1, MAX_WAR_SPEED + 1));
    step = std::clamp(step, 1, MAX_WAR_SPEED);
    // Tested on the wrapped step, not on the requested value. A refusal leaves the speed unchanged
    // and sends no "global_speed".
    if (step > getMaxFightSpeed()) {
        screens().toast(step == 2 ? 9000023 : 9000024);
        return;
    }
    GameObject::changeSpeed(step);
    dispatchGlobalEvent("global_speed",
                        {Value::record({{"speed", step}, {"objectID", getObjectID()}})});
}

void WarController::myRelease() {
    if (isRelease()) return;
    // The tree and the two managers are released while the controller itself is still live; the
    // base class comes last and marks it released, which makes a second call return above.
    releaseTree();
    if (m_EffectManager) m_EffectManager->myRelease();
    if (m_ActionManager) m_ActionManager->myRelease();
    GameObject::myRelease();
}

// --- order handlers ------------------------------------------------------------------------

void WarController::eventCreateWar(const Args& args) {
    const Value event = eventOf(args);
    m_IsWar = true;
    // Created before the screen opens, because the screen receives it as its data.
    m_WarMapData = WarMapData::create(event);
    try {
        m_WarMap = ViewManager::getInstance().openView(ViewConst::FIGHT_VIEW(), m_WarMapData);
    } catch (const std::exception& e) {
        ccerr("WarController: the battle screen cannot open:", e.what());
    }
    // Finished even if the screen could not open. The later orders then find no map and pass
    // through their own fallback, so the battle still reaches its result.
    finishEvent(event);
}

void WarController::eventPlayWarStart(const Args& args) {
    const Value event = eventOf(args);
    if (auto map = getCurrentWarMap())
        map->playWarStart(event);
    else
        finishEvent(event);
}

void WarController::eventWarProcess(const Args& args) {
    const Value event = eventOf(args);
    if (m_WarMapData) m_WarMapData->setBaseAttribute("Round", event.get("round"));
    finishEvent(event);
}

void WarController::eventWarriorAttack(const Args& args) {
    const Value event = eventOf(args);
    const auto index = wholeOf(event.get("index"));
    // An index that is no whole number, a missing screen and an empty place all give null, and the
    // attack is then skipped so that the battle can continue.
    auto unit = index ? getWarriorByIndex(event.get("attacker").truthy(), *index) : nullptr;
    if (unit)
        unit->attack(event);
    else
        finishEvent(event);
}

void WarController::eventShowDialogue(const Args& args) {
    const Value event = eventOf(args);
    const auto dialogId = event.get("content").toNumber();
    // A true result means the dialogue has taken the event and will hold the order. With no
    // service installed, a content that is no finite number or a false result, the step is logged
    // and finished below.
    if (dialogId && std::isfinite(*dialogId) && services_.playDialogue &&
        services_.playDialogue(*dialogId, event))
        return;
    Misc::print(PRINT_FIGHT, "WarController: dialogue not shown", event.get("content"));
    finishEvent(event);
}

void WarController::eventPlayWarVedio(const Args& args) { finishEvent(eventOf(args)); }

void WarController::eventPlayWarUIAnimation(const Args& args) { finishEvent(eventOf(args)); }

void WarController::eventSummonWarrior(const Args& args) {
    const Value event = eventOf(args);
    // The battle state receives the event along with the summon, so it is finished here only when
    // there is no state. eventWarriorBianShen follows the same rule.
    if (m_WarMapData)
        m_WarMapData->summonWarrior(event);
    else
        finishEvent(event);
}

void WarController::eventWarriorBianShen(const Args& args) {
    const Value event = eventOf(args);
    if (m_WarMapData)
        m_WarMapData->warriorBianShen(event);
    else
        finishEvent(event);
}

void WarController::eventDie(const Args& args) {
    const Value event = eventOf(args);
    if (m_WarMapData) {
        // A death with an unusable index changes no unit, yet the event is finished in either
        // case.
        if (const auto index = wholeOf(event.get("index")))
            m_WarMapData->warriorDie(event.get("isAttack").truthy(), *index);
    }
    finishEvent(event);
}

void WarController::eventPlayWarEnd(const Args& args) {
    const Value event = eventOf(args);
    if (auto map = getCurrentWarMap())
        map->playWarEnd(event);
    else
        finishEvent(event);
}

void WarController::eventWarResult(const Args& args) {
    const Value event = eventOf(args);
    // Both conditions are needed: a record of the guide type that did not arrive as a guide reply
    // still gets the result screen. An unset m_WarType equals no type.
    if (m_WarType == WAR_TYPE::GUIDE_WAR && m_IsGuideReply) {
        destroyWar();
        // destroyWar has released the tree by now; the event is held in a local variable, so it is
        // still there to be finished.
        finishEvent(event);
        return;
    }
    // The tree stays at this order until the teardown.
    openResultView(event);
}

namespace functions {
// These ask the controller at each call, so the result follows the current singleton; the first
// call also creates the controller if there is none yet.
ActionManagerPtr getWarActionManager() { return WarController::getInstance().getActionManager(); }
EffectManagerPtr getWarEffectManager() { return WarController::getInstance().getEffectManager(); }
}  // namespace functions

}  // namespace qorble
