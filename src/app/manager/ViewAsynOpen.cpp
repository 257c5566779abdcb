/*
 * Attaches request functions to view entries, or takes them off again. The link to the view
 * manager is the entry itself: ViewManager::openView looks at its netFunc, and when one is set and
 * the view is not yet open, it calls the function and keeps the open waiting under the message id
 * that comes back. init fills in the client's standard set, so it has to run before any of those
 * views is opened.
 */
#include "app/manager/ViewAsynOpen.h"

#include "app/net_service/AbyssService.h"
#include "app/net_service/ArenaService.h"
#include "app/net_service/ChapterService.h"
#include "app/net_service/FormationService.h"
#include "app/net_service/LoginAwardService.h"
#include "app/net_service/LuckyExtractService.h"
#include "app/net_service/MonsterTechService.h"
#include "app/net_service/RoleService.h"
#include "app/net_service/TaskService.h"
#include "app/net_service/TrainService.h"
#include "app/net_service/TreasureHuntService.h"
#include "app/net_service/UltimaFightService.h"
#include "app/net_service/UnionService.h"
#include "app/net_service/WorkService.h"
#include "app/net_service/WorldBossService.h"

namespace qorble::ViewAsynOpen {

using platform::Value;

// Overwrites both fields, so registering again without parameters also drops the old defaults. The
// function has to return the message id of the reply as a number, since openView records no
// waiting open for anything else. A list of parameters is spread into separate arguments, a single
// value becomes one argument.
void regAsynByFunc(const ViewEntryPtr& entry, platform::Function netFunc,
                   const Value& netFuncParams) {
    if (!entry) return;
    entry->netFunc = std::move(netFunc);
    entry->netFuncParams = netFuncParams;
}

// Affects later opens only: one already waiting for its reply is held by the view manager and
// still completes.
void unRegAsyn(const ViewEntryPtr& entry) {
    if (!entry) return;
    entry->netFunc = nullptr;
    entry->netFuncParams = Value();
}

// Running it twice is harmless, as each call writes the same values again.
void init() {
    // The campaign's chapter list opens on the normal difficulty unless its opener says which.
    regAsynByFunc(ViewConst::FIGHT_STAGE(), ChapterService::getEnableChapters.function(), 1);
    // From here on no defaults are given, so these requests are called without arguments unless
    // the opener passes netParams to openView.
    regAsynByFunc(ViewConst::WORKSEE_VIEW(), WorkService::getFirendList.function());
    regAsynByFunc(ViewConst::WORKREVENGE_VIEW(), WorkService::getRevengeList.function());
    regAsynByFunc(ViewConst::WORKMAIN_VIEW(), WorkService::getMainInfo.function());
    regAsynByFunc(ViewConst::WORKINVITE_VIEW(), WorkService::getInviteHelpList.function());
    regAsynByFunc(ViewConst::UNIONDEPLICATE_VIEW(),
                  UnionService::getDeplicateAwardState.function());
    regAsynByFunc(ViewConst::ULTIMAFIGHT_VIEW(), UltimaFightService::getUltimaFightInfo.function());
    regAsynByFunc(ViewConst::ARENA_VIEW(), ArenaService::getArenaData.function());
    regAsynByFunc(ViewConst::ULTIMAFIGHTTEAM_VIEW(), UltimaFightService::getTeamList.function());
    regAsynByFunc(ViewConst::TRAIN_KING(), TrainService::sendTrainKing.function());
    regAsynByFunc(ViewConst::FIGHT_PASS_SELECT(), ChapterService::getRoleChapterInfo.function());
    regAsynByFunc(ViewConst::TASK_VIEW(), TaskService::getTaskInfo.function());
    regAsynByFunc(ViewConst::ACHIEVEMENT_VIEW(), TaskService::getAchievementInfo.function());
    regAsynByFunc(ViewConst::LOGINBONUS_VIEW(), LoginAwardService::getAwardList.function());
    regAsynByFunc(ViewConst::UNIONDOWNMENU_VIEW(), UnionService::getUnionInfo.function());
    regAsynByFunc(ViewConst::ENDLESS_MAIN(), AbyssService::sendForAbyssMainData.function());
    regAsynByFunc(ViewConst::WORLDBOSSMAIN_VIEW(), WorldBossService::getWorldBossInfo.function());
    regAsynByFunc(ViewConst::WORLDBOSSAWARD_VIEW(), WorldBossService::getRankInfo.function());
    regAsynByFunc(ViewConst::TREASUREHUNT_VIEW(), TreasureHuntService::getBaseInfo.function());
    regAsynByFunc(ViewConst::WORKFINGER_VIEW(), WorkService::rescue.function());
    regAsynByFunc(ViewConst::MONSTERTECH_VIEW(), MonsterTechService::getInfo.function());
    regAsynByFunc(ViewConst::MONSTERTECHSWALLOW_VIEW(),
                  MonsterTechService::getDetailInfo.function());
    regAsynByFunc(ViewConst::LINGSHU_VIEW(), FormationService::getTeamAdditionInfo.function());
    regAsynByFunc(ViewConst::TRAIN_MAIN(), TrainService::sendTrainMain.function());
    regAsynByFunc(ViewConst::LUCKYEXTRACT_VIEW(), LuckyExtractService::getBaseData.function());
    regAsynByFunc(ViewConst::DISCOUNTMAIN_VIEW(), RoleService::GetSystemTime.function());
}

}  // namespace qorble::ViewAsynOpen
