/*
 * Reacts to application-wide events and runs the orders that prompt the player. A level-up record
 * comes in by global event, waits out a delay, and then either opens the level-up view or is
 * parked in m_LevelDelayShow, which each later view closing tries again. Both chapter prompts go
 * through askAboutChapter, which sends the request on a yes and finishes the order on either
 * answer. A sequence waits for its order, so each path through an order handler must lead to
 * finishEvent or to a pop-up that takes the event over.
 */
#include "app/manager/GlobalEventCenter.h"

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/ChapterService.h"
#include "app/order/OrderFactory.h"
#include "app/port/ScreenPort.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"
#include "app/utils/Timers.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
constexpr int kChapterAwardText = 9000016;
constexpr int kNextChapterText = 9000015;

Value firstArg(const Args& args) { return args.empty() ? Value() : args[0]; }

// Adapts a plain callback to the platform's function type: the arguments are dropped and nil is
// returned.
platform::Function call(std::function<void()> f) {
    return [f = std::move(f)](const Args&) {
        f();
        return Value();
    };
}
}  // namespace

GlobalEventCenter& GlobalEventCenter::getInstance() {
    return runtimeSingleton<GlobalEventCenter>();
}

// The handler names are strings that must match the method table at the end of the file, so a
// rename has to change both places.
GlobalEventCenter::GlobalEventCenter() {
    turnOnOrder();
    listenGlobalEvent("global_role_level_upgrade", "eventGlobalRoleLevelUpgrade");
    listenGlobalEvent("global_ui_close", "eventGlobalUIClose");
    listenGlobalEvent("global_red_task_add", "eventGlobalTaskAdd");
    mmo::setReceiverLookup(mmo::Receiver::GlobalEventCenter,
                           [] { return getInstance().sharedAs<GameObject>(); });
}

// --- level-up -------------------------------------------------------------------------------

void GlobalEventCenter::eventGlobalRoleLevelUpgrade(const Args& args) {
    const Value record = firstArg(args);
    // The level is stored before the checks below, so a record without a rise still updates the
    // player. Going from 11 to 12 continues to the pop-up; 12 to 12, or a level that is not a
    // number, stops at the return.
    Player::setLevel(record.get("level"));
    const auto level = record.get("level").toNumber();
    const auto preLevel = record.get("preLevel").toNumber();
    if (!level || !preLevel || *level <= *preLevel) return;
    // The delayed call holds the id instead of `this` and looks the object up again, so it does
    // nothing if the center is gone or released by then.
    const ObjectId self = getObjectID();
    delayCallOnce(kLevelUpDelay, [self, record] {
        auto center = functions::getObjectByIDAs<GlobalEventCenter>(self);
        if (!center || center->isRelease()) return;
        if (center->isCanShowLevelUpdateUI())
            center->showLevelUpdateUI(record);
        else
            center->m_LevelDelayShow = record;  // the latest record only
    });
}

// With no record waiting the value is nil, and the table check in showLevelUpdateUI returns at
// once.
void GlobalEventCenter::eventGlobalUIClose(const Args&) { showLevelUpdateUI(m_LevelDelayShow); }

void GlobalEventCenter::showLevelUpdateUI(const Value& levelRecord) {
    const Value record = levelRecord;  // it may be the waiting record, forgotten below
    const auto& fields = record.asTable();
    if (!fields || fields->empty()) return;
    if (!isCanShowLevelUpdateUI()) return;
    // Reached only when the view may open, so a refused record keeps waiting. Clearing before
    // openView means that a close event raised during the opening cannot show the same record
    // again, and that a newer record shown directly also drops an older waiting one.
    m_LevelDelayShow = Value();
    ViewManager::getInstance().openView(ViewConst::UPGRADE_LEVEL(), record);
}

bool GlobalEventCenter::isCanShowLevelUpdateUI() { return screens().levelUpMayShow(); }

void GlobalEventCenter::eventGlobalTaskAdd(const Args&) {
    AudioManager::getInstance().playSound(kTaskSound);
}

// --- orders -----------------------------------------------------------------------------------

void GlobalEventCenter::askAboutChapter(const Value& event, int textId,
                                        std::function<void(const Value& chapterId)> onSure) {
    const ObjectId self = getObjectID();
    auto finish = [self, event] {
        if (auto center = functions::getObjectByIDAs<GlobalEventCenter>(self))
            center->finishEvent(event);
    };
    const Value chapterId = event.get("chapterID");
    // On a yes the request goes out before the order finishes, so the next order of the sequence
    // starts after it.
    const bool shown = screens().confirm(Value(functions::getString(textId)), Value(call([=] {
                                             onSure(chapterId);
                                             finish();
                                         })),
                                         {}, Value(call(finish)));
    // No dialog, no answer: the sequence must not wait for one.
    if (!shown) finish();
}

void GlobalEventCenter::eventShowIsGetChapterAward(const Args& args) {
    askAboutChapter(firstArg(args), kChapterAwardText, [](const Value& chapterId) {
        const Value row = Cache::getChapterDataByID(chapterId);
        ChapterService::getChapterStarAward(row.get("type"), chapterId);
    });
}

void GlobalEventCenter::eventShowNextChapterTip(const Args& args) {
    askAboutChapter(firstArg(args), kNextChapterText, [](const Value& chapterId) {
        const Value next = Cache::getChapterDataByID(chapterId).get("nextChapterId");
        // A next id that is missing, not a number or 0 counts as no next chapter: nothing is
        // requested, and the order still finishes through askAboutChapter.
        if (next.toNumber().value_or(0) != 0) {
            ChapterService::getRoleChapterInfo(next);
        } else if (functions::isDebug()) {
            Misc::print(PRINT_ERROR,
                        "进入一下章节失败 没有一下章节 nextChapterId=" + next.toText());
        }
    });
}

void GlobalEventCenter::eventShowAddItemUI(const Args& args) {
    // The event goes along with the items so that the pop-up can finish the order itself when
    // dismissed.
    const Value event = firstArg(args);
    // Not shown (nothing to show, or no view root yet): nothing else would finish the order.
    if (!screens().showItemsReceived(event.get("itemList"), event)) finishEvent(event);
}

PLATFORM_DEFINE_METHODS(GlobalEventCenter, (GameObject)) {
    t.add("eventShowIsGetChapterAward", &GlobalEventCenter::eventShowIsGetChapterAward);
    t.add("eventShowNextChapterTip", &GlobalEventCenter::eventShowNextChapterTip);
    t.add("eventShowAddItemUI", &GlobalEventCenter::eventShowAddItemUI);
    t.add("eventGlobalRoleLevelUpgrade", &GlobalEventCenter::eventGlobalRoleLevelUpgrade);
    t.add("eventGlobalUIClose", &GlobalEventCenter::eventGlobalUIClose);
    t.add("eventGlobalTaskAdd", &GlobalEventCenter::eventGlobalTaskAdd);
}

}  // namespace qorble
