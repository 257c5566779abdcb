#pragma once

// The view registry (module `ViewConst`): one entry per view id, built once per start of the
// client's logic, in the order below. Entries are shared, mutable records: the view manager
// keys its maps by the entry itself and compares entries by identity, and the page-state and
// request-first modules add their fields to them after the registry is built.
//
//   ViewManager::getInstance().openView(ViewConst::MAIN_VIEW(), data);
//   auto entry = ViewConst::get("LOGIN_VIEW");      // null for an id that is not registered
//   ViewConst::keyOf(*entry) == "LOGIN_VIEW";
//
// Ids are spelled as the rest of the client names them, misspellings included.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/Value.h"

namespace qorble {

class ViewEntry;
using ViewEntryPtr = std::shared_ptr<ViewEntry>;

// One view entry (`viewConst`). An Object, so that it can travel in a Value (event records).
class ViewEntry : public platform::Object {
  public:
    std::string vpath;     // module of the view's class, a folder path ("views/login/LoginView")
    std::string jsonName;  // layout file ("LoginLayer.csb"); empty for none
    int zOrder = 1;        // the view manager's layer
    bool nswallow = false;  // true: no dimming mask, touches reach what lies below

    // Page flags, absent unless set.
    bool autoHide = false;  // a page: hides the page below while it is open
    // The bars that the page keeps open, in opening order; an empty list closes every bar,
    // no list leaves the bars as they are.
    std::optional<std::vector<ViewEntryPtr>> auxiliaryList;
    bool closeOther = false;         // opening closes every other view but its own bars
    std::optional<int> viewState;    // the page's tab in the main tab bar, 0 for none
    bool notAddQueue = false;        // stays out of the queues
    bool notMainView = false;        // an auxiliary bar: queued with the bars
    bool isUnion = false;            // a guild page
    std::optional<int> openCfgId;    // game-configuration row of the level that opens it
    // Sends the view's first request and returns its message id (nil for none); empty when
    // the view opens at once.
    platform::Function netFunc;
    platform::Value netFuncParams;  // one value or a list: the request's default arguments
};

// A new entry; a missing z-order gives 1, a missing pass-through flag false.
ViewEntryPtr createViewConst(std::string vpath, std::string jsonName,
                             std::optional<int> zOrder = std::nullopt,
                             std::optional<bool> nswallow = std::nullopt);

// The registered ids, in registry order.
#define QORBLE_VIEW_CONST_IDS(X) \
    X(TEST_VIEW) \
    X(TEST_VIEW2) \
    X(LOGIN_VIEW) \
    X(SELECTROLE_VIEW) \
    X(SELECTFIRSTMONSTER_VIEW) \
    X(ANNOUNCEMENT_VIEW) \
    X(LOADING_VIEW) \
    X(ROLLINGINFO_VIEW) \
    X(UPBAR_VIEW) \
    X(DOWNBAR_VIEW) \
    X(MAIN_VIEW) \
    X(ADDPOWER_VIEW) \
    X(ROLEINFO_VIEW) \
    X(ROLETITLE_VIEW) \
    X(ROLEHEAD_VIEW) \
    X(GAMESETTING_VIEW) \
    X(STRATEGY_VIEW) \
    X(ATTRIBUTEINTRO_VIEW) \
    X(ACHIEVEMENT_VIEW) \
    X(TASK_VIEW) \
    X(ACTIVEAWARD_VIEW) \
    X(ACHTIPS_VIEW) \
    X(FRIENDS_VIEW) \
    X(PLAYERINFO_VIEW) \
    X(LOOKTEAM_VIEW) \
    X(PLAYERTEAM_VIEW) \
    X(UNIONMAIN_VIEW) \
    X(UNIONDOWNMENU_VIEW) \
    X(UNIONRESEARCH_VIEW) \
    X(UNIONDEPLICATE_VIEW) \
    X(UNIONDEPLICATELIST_VIEW) \
    X(UNIONDEPLICATEMENU_VIEW) \
    X(UNIONDEPLICATEGIFT_VIEW) \
    X(UNIONDEPLICATESCORE_VIEW) \
    X(UNIONRESEARCHBOX_VIEW) \
    X(UNIONSHOP_VIEW) \
    X(UNIONSHOPOPTION_VIEW) \
    X(UNIONRANK_VIEW) \
    X(UNIONLIMIT_VIEW) \
    X(UNIONNOTICE_VIEW) \
    X(UNIONMEMBER_VIEW) \
    X(UNIONAPPOINT_VIEW) \
    X(UNIONLIST_VIEW) \
    X(UNIONCREATE_VIEW) \
    X(UNIONNEWS_VIEW) \
    X(UNIONDEPLICATEAWARD_VIEW) \
    X(ACTUPLIST_VIEW) \
    X(VIPSHOP_VIEW) \
    X(MONTHCARD_VIEW) \
    X(LEVELREWARD_VIEW) \
    X(INVITATION_VIEW) \
    X(PACKAGECODE_VIEW) \
    X(INVITEDFRIENDS_VIEW) \
    X(BRINGCOIN_VIEW) \
    X(GETVIALITY_VIEW) \
    X(DAILYGIFT_VIEW) \
    X(DAILYSINGLE_VIEW) \
    X(DAILYACCUMULATE_VIEW) \
    X(DISCOUNTMAIN_VIEW) \
    X(TURNTABLE_VIEW) \
    X(DISCOUNTSHOP_VIEW) \
    X(RECHARGEAWARD_VIEW) \
    X(CONSUMEAWARD_VIEW) \
    X(SEVENSTAR_VIEW) \
    X(LUXURYSIGN_VIEW) \
    X(BAG_VIEW) \
    X(HANDBOOK_VIEW) \
    X(ITEMINFO_VIEW) \
    X(GETITEM_VIEW) \
    X(RULETIP_VIEW) \
    X(CONFIRMTIPVIEW) \
    X(NEWFUNCOPEN_VIEW) \
    X(NET_CONFIRMTIPVIEW) \
    X(UPDATE_LAYER) \
    X(REDBAGTIP_VIEW) \
    X(REDBAGOPEN_VIEW) \
    X(SENDREDBAG_VIEW) \
    X(FIGHT_VIEW) \
    X(FIGHT_WARRIOR) \
    X(FIGHT_WARRIOR_HIT_TEXT) \
    X(ITEM_LAYER) \
    X(FIGHT_STAGE) \
    X(FIGHT_PASS_SELECT) \
    X(FIGHT_PASS) \
    X(FIGHT_SAODAO) \
    X(ITEM_SAODAO) \
    X(CHEST_REWARD) \
    X(FIGHT_WAR_RESULT) \
    X(FIGHT_WAR_RESULT_CHAPTER) \
    X(FIGHT_WAR_RESULT_VRENA) \
    X(FIGHT_WAR_RESULT_ENDLESS) \
    X(FIGHT_WAR_RESULT_KAUFU) \
    X(FIGHT_WAR_RESULT_PLUNDER) \
    X(FIGHT_WAR_RESULT_ULTIMA) \
    X(FIGHT_WAR_RESULT_SOCIETY) \
    X(FIGHT_WAR_RESULT_WORK) \
    X(FIGHT_WAR_RESULT_NEWLAND) \
    X(FIGHT_WAR_RESULT_WORLDBOSS) \
    X(RULEINFO_VIEW) \
    X(FORMATION_VIEW) \
    X(SELECTFIGHTMONSTER_VIEW) \
    X(EMBATTLE_VIEW) \
    X(SELECTEQUIP_VIEW) \
    X(EQUIPINFO_VIEW) \
    X(EQUIPSTRENGTHEN_VIEW) \
    X(EQUIPREFINE_VIEW) \
    X(EQUIPRETURN_VIEW) \
    X(FRUIT_VIEW) \
    X(COMPOSEFRUIT_VIEW) \
    X(SELECTCHIP_VIEW) \
    X(CHIPDATA_VIEW) \
    X(CHIPSTRENGTHEN_VIEW) \
    X(SELECTSTUFFCHIP_VIEW) \
    X(CHIPPARAM_VIEW) \
    X(MONSTERDATA_VIEW) \
    X(MONSTERUPGRADE_VIEW) \
    X(MONSTEREVOLUTION_VIEW) \
    X(MONSTERREINCARNATION_VIEW) \
    X(MONSTERRETURN_VIEW) \
    X(SELECTEVOLUTIONMONSTER_VIEW) \
    X(SELECTSTUFFMONSTER_VIEW) \
    X(PARTNERS_VIEW) \
    X(SELECTPARTNER_VIEW) \
    X(BUYUPGRADESTONE_VIEW) \
    X(LINGSHU_VIEW) \
    X(MONSTERTECH_VIEW) \
    X(MONSTERTECHSWALLOW_VIEW) \
    X(MONSTERTECHAWARD_VIEW) \
    X(SELECTTECHMONSTER_VIEW) \
    X(COMPOSE_VIEW) \
    X(SELECTCOMPOSESTUFF_VIEW) \
    X(SELECTCOMPOSECRYSTAL_VIEW) \
    X(SLAYER_VIEW) \
    X(LUCKYEXTRACT_VIEW) \
    X(SHOP_VIEW) \
    X(EMAIL_VIEW) \
    X(EMAIL_DETAIL_VIEW) \
    X(EMAIL_PRIVATE_VIEW) \
    X(CHAT_VIEW) \
    X(HORN_VIEW) \
    X(HORN_SHOW_VIEW) \
    X(SHOPBUYOPTION_VIEW) \
    X(VENTUREMAIN_VIEW) \
    X(TREASUREHUNT_VIEW) \
    X(TREASUREHUNTSELLEVE_VIEW) \
    X(ULTIMAFIGHT_VIEW) \
    X(ULTIMAFIGHTFIND_VIEW) \
    X(ULTIMAFIGHTJOINTIP_VIEW) \
    X(ULTIMAFIGHTTEAM_VIEW) \
    X(ULTIMAFIGHTRESULT_VIEW) \
    X(WORKMAIN_VIEW) \
    X(WORKINVITE_VIEW) \
    X(WORKREVENGE_VIEW) \
    X(WORKSEE_VIEW) \
    X(WORKINSIDE_VIEW) \
    X(WORKREWARD_VIEW) \
    X(WORKSEEK_VIEW) \
    X(WORKSELMONSTER_VIEW) \
    X(WORKFINGER_VIEW) \
    X(WORKFINGERRESULT_VIEW) \
    X(WORLDBOSSMAIN_VIEW) \
    X(WORLDBOSSAWARD_VIEW) \
    X(WORLDBOSSGUWU_VIEW) \
    X(ARENA_VIEW) \
    X(ARENA_ROLE) \
    X(ARENA_SAO_DANG) \
    X(ENDLESS_MAIN) \
    X(INSPIRE_VIEW) \
    X(LESS_RANK_MIAN_VIEW) \
    X(LESS_RANK_VIEW) \
    X(START_REWARD_VIEW) \
    X(STAR_TIPS) \
    X(ENDLESS_SANG_DANG) \
    X(LEVEL_TIPS) \
    X(TRAIN_MAIN) \
    X(TRAIN_REWARD) \
    X(TRAIN_KING) \
    X(TRAIN_GUESS) \
    X(TRAIN_SHOP) \
    X(TRAIN_VIDEO) \
    X(TRAIN_GROUP) \
    X(TRAIN_KING_RANK) \
    X(TRAIN_KING_WELFARE) \
    X(TRAIN_KING_REWARD_WELFARE) \
    X(LOGINBONUS_VIEW) \
    X(VIPPROVILEGE_VIEW) \
    X(VIPPROVILEGE_PANEL_VIEW) \
    X(VIPPROVILEGE_ITEM_VIEW) \
    X(VIPGIFT_VIEW) \
    X(RECHARGE_VIEW) \
    X(CROSSSERVER_VIEW) \
    X(CROSSSWORSHIP_VIEW) \
    X(CROSSSRANK_VIEW) \
    X(CROSSSACHIEVE_VIEW) \
    X(CROSSSCHIP_VIEW) \
    X(CROSSSGALAXYCHIP_VIEW) \
    X(CROSSSBATTLE_VIEW) \
    X(CROSSSPRIZE_VIEW) \
    X(CROSSSCHIPEXCHANGE_VIEW) \
    X(CROSSSGUESS_VIEW) \
    X(CROSSSRECORD_VIEW) \
    X(CROSSMODIFYMSG_VIEW) \
    X(CROSSLOADING_VIEW) \
    X(GUIDE_CLICK_VIEW) \
    X(GUIDE_DIALOGUE_VIEW) \
    X(GUIDE_SKIP_VIEW) \
    X(GUIDE_LOCK) \
    X(RECONNECTTIPVIEW) \
    X(UPGRADE_LEVEL) \
    X(CLIENT_ORDER_TEST) \
    X(BATTLETEST_VIEW)

namespace ViewConst {

// The entry of an id; null when the id is not registered.
ViewEntryPtr get(std::string_view id);
// The id under which this very entry stands; nothing for an entry that is not in the registry.
std::optional<std::string> keyOf(const ViewEntry& entry);
std::optional<std::string> keyOf(const ViewEntryPtr& entry);
// Every (id, entry) in registry order.
const std::vector<std::pair<std::string, ViewEntryPtr>>& entries();
// Builds the registry of this start when it has not been built yet.
void load();

// One accessor per id: ViewConst::MAIN_VIEW() is ViewConst::get("MAIN_VIEW").
#define QORBLE_VIEW_CONST_ACCESSOR(id) ViewEntryPtr id();
QORBLE_VIEW_CONST_IDS(QORBLE_VIEW_CONST_ACCESSOR)
#undef QORBLE_VIEW_CONST_ACCESSOR

}  // namespace ViewConst
}  // namespace qorble
