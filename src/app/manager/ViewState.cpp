/*
 * Turns a static table of pages into flags on the registered view entries, which the view manager
 * reads when it opens views. init walks the page rows and then the two id lists, looks each id up
 * in the registry and writes what the row asks for. addAuxiliaryView does the full page marking
 * and takes its bars from auxiliaryListOf. The registry must be built before init runs, since an
 * unknown id throws. A marker kept in the current Runtime stops a second pass.
 */
#include "app/manager/ViewState.h"

#include <stdexcept>
#include <string>

#include "app/Runtime.h"

namespace qorble::ViewState {
namespace {

// Lives in a Runtime slot rather than in a static, so the marker belongs to one start and not to
// the whole process.
struct ViewStateLoaded {
    bool done = false;
};

// Means "not given" for both viewState and openCfgId. Zero cannot serve, because 0 is a real
// viewState, as in the BAG_VIEW row.
constexpr int kNone = -1;
// init must handle this mode itself: in auxiliaryListOf, -2 would fall into the default case and
// give an empty list, which closes every bar instead of leaving them alone.
constexpr int kNoBars = -2;    // a page that leaves the bars as they are
// Such a row leaves autoHide, the bar list, closeOther and viewState untouched; HORN_VIEW, for
// example, gets just openCfgId 918.
constexpr int kGateOnly = -3;  // not a page: only the level gate

// For modes 0 to 5, closeOther false writes false and a viewState of kNone clears the field.
// isUnion false and an openCfgId of kNone leave the entry as it was. The two negative modes ignore
// closeOther and viewState.
struct PageRow {
    const char* id;
    int mode;
    bool closeOther;
    int viewState;
    bool isUnion;
    int openCfgId;
};

// In the order the flags are set.
const PageRow kPages[] = {
    {"MAIN_VIEW", 1, true, 1, false, kNone},
    {"FORMATION_VIEW", 2, true, 2, false, kNone},
    {"FIGHT_STAGE", 1, true, 3, false, kNone},
    {"SLAYER_VIEW", 1, true, 4, false, 901},
    {"VENTUREMAIN_VIEW", 1, true, 5, false, kNone},
    {"ACTUPLIST_VIEW", 2, true, 6, false, kNone},
    {"CHAT_VIEW", 1, true, 0, false, kNone},
    {"LUCKYEXTRACT_VIEW", 1, true, 0, false, kNone},
    {"UNIONMAIN_VIEW", 3, true, 0, true, kNone},
    {"EMAIL_VIEW", 1, true, 0, false, kNone},
    {"BAG_VIEW", 2, true, 0, false, kNone},
    {"UNIONLIST_VIEW", 1, true, 0, false, kNone},
    {"FRIENDS_VIEW", 1, true, 0, false, kNone},
    {"TASK_VIEW", 1, true, 0, false, kNone},
    {"ACHIEVEMENT_VIEW", 1, true, 0, false, kNone},
    {"LOGINBONUS_VIEW", 1, true, 0, false, kNone},
    {"TRAIN_KING", 2, true, 0, false, kNone},
    {"SHOP_VIEW", 1, true, 0, false, kNone},
    {"HANDBOOK_VIEW", 1, false, kNone, false, kNone},
    {"ITEMINFO_VIEW", 0, false, kNone, false, kNone},
    {"EQUIPREFINE_VIEW", 1, false, kNone, false, kNone},
    {"EQUIPSTRENGTHEN_VIEW", 1, false, kNone, false, kNone},
    {"EQUIPRETURN_VIEW", 1, false, kNone, false, kNone},
    {"MONSTERUPGRADE_VIEW", 1, false, kNone, false, kNone},
    {"MONSTEREVOLUTION_VIEW", 1, false, kNone, false, kNone},
    {"MONSTERREINCARNATION_VIEW", 1, false, kNone, false, kNone},
    {"MONSTERRETURN_VIEW", 1, false, kNone, false, kNone},
    {"SELECTFIGHTMONSTER_VIEW", 0, false, kNone, false, kNone},
    {"SELECTSTUFFMONSTER_VIEW", 0, false, kNone, false, kNone},
    {"SELECTSTUFFCHIP_VIEW", 0, false, kNone, false, kNone},
    {"SELECTEVOLUTIONMONSTER_VIEW", 0, false, kNone, false, kNone},
    {"SELECTCHIP_VIEW", 0, false, kNone, false, kNone},
    {"MONSTERDATA_VIEW", 0, false, kNone, false, kNone},
    {"SELECTPARTNER_VIEW", 0, false, kNone, false, kNone},
    {"PARTNERS_VIEW", 2, false, kNone, false, kNone},
    {"EMBATTLE_VIEW", 2, false, kNone, false, kNone},
    {"FRUIT_VIEW", 1, false, kNone, false, kNone},
    {"COMPOSEFRUIT_VIEW", 0, false, kNone, false, kNone},
    {"MONSTERTECH_VIEW", 0, false, kNone, false, 904},
    {"CHIPSTRENGTHEN_VIEW", 1, false, kNone, false, kNone},
    {"CHIPDATA_VIEW", 0, false, kNone, false, kNone},
    {"COMPOSE_VIEW", 1, false, kNone, false, kNone},
    {"SELECTCOMPOSESTUFF_VIEW", 1, false, kNone, false, kNone},
    {"UNIONDEPLICATE_VIEW", 4, false, kNone, true, 927},
    {"UNIONDEPLICATELIST_VIEW", 4, false, kNone, true, kNone},
    {"UNIONNEWS_VIEW", 5, false, kNone, true, kNone},
    {"UNIONMEMBER_VIEW", 5, false, kNone, true, kNone},
    {"UNIONSHOP_VIEW", 3, false, kNone, true, kNone},
    {"UNIONRESEARCH_VIEW", 3, false, kNone, true, kNone},
    {"FIGHT_PASS_SELECT", 1, true, kNone, false, kNone},
    {"UNIONRANK_VIEW", kNoBars, false, kNone, false, kNone},
    {"UNIONDEPLICATESCORE_VIEW", kNoBars, false, kNone, false, kNone},
    {"UNIONDEPLICATEGIFT_VIEW", kNoBars, false, kNone, false, kNone},
    {"LINGSHU_VIEW", kNoBars, false, kNone, false, 930},
    {"MONSTERTECHSWALLOW_VIEW", kNoBars, false, kNone, false, kNone},
    {"ARENA_VIEW", 1, false, kNone, false, 919},
    {"TRAIN_MAIN", 2, false, kNone, false, 920},
    {"ULTIMAFIGHT_VIEW", 2, false, kNone, false, 921},
    {"ULTIMAFIGHTFIND_VIEW", 0, false, kNone, false, kNone},
    {"WORKMAIN_VIEW", 1, false, kNone, false, 922},
    {"ENDLESS_MAIN", 2, false, kNone, false, 923},
    {"TREASUREHUNT_VIEW", 2, false, kNone, false, 924},
    {"CROSSSERVER_VIEW", 2, false, kNone, false, 925},
    {"CROSSSCHIP_VIEW", 2, false, kNone, false, kNone},
    {"CROSSSBATTLE_VIEW", 2, false, kNone, false, kNone},
    {"WORKINSIDE_VIEW", 1, false, kNone, false, kNone},
    {"WORLDBOSSMAIN_VIEW", 2, false, kNone, false, 929},
    {"WORLDBOSSAWARD_VIEW", 2, false, kNone, false, kNone},
    {"WORKFINGER_VIEW", 0, false, kNone, false, kNone},
    {"DISCOUNTMAIN_VIEW", 2, false, kNone, false, kNone},
    {"HORN_VIEW", kGateOnly, false, kNone, false, 918},
    {"SENDREDBAG_VIEW", kGateOnly, false, kNone, false, 926},
};

// Views that stay out of the page queues.
const char* const kNotQueued[] = {
    "ACHTIPS_VIEW",      "TURNTABLE_VIEW",   "DISCOUNTSHOP_VIEW",   "RECHARGEAWARD_VIEW",
    "CONSUMEAWARD_VIEW", "SEVENSTAR_VIEW",   "LUXURYSIGN_VIEW",     "NEWFUNCOPEN_VIEW",
    "LOADING_VIEW",      "VIPSHOP_VIEW",     "MONTHCARD_VIEW",      "LEVELREWARD_VIEW",
    "INVITATION_VIEW",   "PACKAGECODE_VIEW", "INVITEDFRIENDS_VIEW", "BRINGCOIN_VIEW",
    "GETVIALITY_VIEW",   "DAILYGIFT_VIEW",   "DAILYSINGLE_VIEW",    "DAILYACCUMULATE_VIEW",
};

// The auxiliary bars themselves.
const char* const kBars[] = {"UPBAR_VIEW", "DOWNBAR_VIEW", "ROLLINGINFO_VIEW", "UNIONDOWNMENU_VIEW",
                             "UNIONDEPLICATEMENU_VIEW"};

// An id that is not registered throws with the id in the message, so a misspelt table row cannot
// be skipped unnoticed.
ViewEntryPtr entryOf(const char* id) {
    auto entry = ViewConst::get(id);
    if (!entry) throw std::logic_error(std::string("ViewState: no view entry ") + id);
    return entry;
}

}  // namespace

// Builds a new list on each call, so pages of the same mode do not share one and a page's list can
// be changed alone. The bar entries are fetched from ViewConst at call time.
std::vector<ViewEntryPtr> auxiliaryListOf(int mode) {
    switch (mode) {
        case 1:
            return {ViewConst::UPBAR_VIEW(), ViewConst::DOWNBAR_VIEW(),
                    ViewConst::ROLLINGINFO_VIEW()};
        case 2:
            return {ViewConst::DOWNBAR_VIEW(), ViewConst::ROLLINGINFO_VIEW()};
        case 3:
            return {ViewConst::UNIONDOWNMENU_VIEW(), ViewConst::ROLLINGINFO_VIEW()};
        case 4:
            // The bars of mode 3 with the guild-dungeon menu put in front.
            return {ViewConst::UNIONDEPLICATEMENU_VIEW(), ViewConst::UNIONDOWNMENU_VIEW(),
                    ViewConst::ROLLINGINFO_VIEW()};
        case 5:
            return {ViewConst::ROLLINGINFO_VIEW()};
        // Mode 0 has no case of its own; pages that use it, such as ITEMINFO_VIEW, get their empty
        // list here.
        default:
            return {};
    }
}

// Overwrites all four fields whatever the entry held before: without closeOther the flag becomes
// false, and without viewState an earlier tab index is cleared. A null entry is ignored.
void addAuxiliaryView(const ViewEntryPtr& entry, int mode, std::optional<bool> closeOther,
                      std::optional<int> viewState) {
    if (!entry) return;
    entry->autoHide = true;
    entry->auxiliaryList = auxiliaryListOf(mode);
    entry->closeOther = closeOther.value_or(false);
    entry->viewState = viewState;
}

void init() {
    auto& loaded = Runtime::current().slot<ViewStateLoaded>();
    if (loaded.done) return;
    loaded.done = true;
    for (const PageRow& row : kPages) {
        auto entry = entryOf(row.id);
        if (row.mode == kNoBars) {
            entry->autoHide = true;
        } else if (row.mode != kGateOnly) {
            // The table's plain false and kNone become empty optionals here. BAG_VIEW (mode 2,
            // true, 0) ends with the main tab and notice bars, closeOther true and tab 0.
            // EQUIPREFINE_VIEW (mode 1, false, kNone) ends with three bars, closeOther false and
            // no tab.
            addAuxiliaryView(
                entry, row.mode, row.closeOther ? std::optional<bool>(true) : std::nullopt,
                row.viewState == kNone ? std::nullopt : std::optional<int>(row.viewState));
        }
        // Stands outside the mode branches, so a row of any mode can carry the guild flag or a
        // level gate: LINGSHU_VIEW has mode kNoBars and still gets openCfgId 930.
        if (row.isUnion) entry->isUnion = true;
        if (row.openCfgId != kNone) entry->openCfgId = row.openCfgId;
    }
    // None of these ids, nor the bars below, has a page row, so this pass gives them no autoHide
    // and no bar list.
    for (const char* id : kNotQueued) entryOf(id)->notAddQueue = true;
    for (const char* id : kBars) entryOf(id)->notMainView = true;
}

}  // namespace qorble::ViewState
