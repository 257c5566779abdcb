/*
 * Turns a fixed table of view rows into shared ViewEntry objects and answers lookups in both
 * directions, from id to entry and from entry back to id. The Registry constructor passes each row
 * through createViewConst into an ordered list, then indexes that list by id text and by entry
 * address. Both indexes borrow the id strings stored in the list, so the list must not change once
 * they are filled. The lookups in the ViewConst namespace reach this data through registry(), and
 * the generated accessors do so by way of get().
 */
#include "app/const/ViewConst.h"

#include <unordered_map>

#include "app/Runtime.h"

namespace qorble {

// Builds one free-standing entry. It isn't added to the registry, so get() can't find it and
// keyOf() answers nothing for it. The Registry constructor uses the same function for its rows but
// passes both optional values, so the defaults matter only to callers that leave them out. Each
// call makes a new object, even for equal arguments.
ViewEntryPtr createViewConst(std::string vpath, std::string jsonName, std::optional<int> zOrder,
                             std::optional<bool> nswallow) {
    auto entry = std::make_shared<ViewEntry>();
    // Both strings arrive by value and are moved on, so nothing after these two moves may read the
    // parameters.
    entry->vpath = std::move(vpath);
    entry->jsonName = std::move(jsonName);
    // An absent z order becomes 1, the value MAIN_VIEW and BAG_VIEW have in the table. An explicit
    // 0 is kept, because value_or tests for presence and not for the value itself.
    entry->zOrder = zOrder.value_or(1);
    entry->nswallow = nswallow.value_or(false);
    return entry;
}

namespace ViewConst {
namespace {

// One table row in plain literals, from which the Registry makes an entry. Rows are filled by
// position, so a new or moved field must be matched in every row. The first three fields have the
// same type: exchanged texts would still compile and show up only as a failed lookup or a wrong
// path. Row order counts too, since entries() hands the entries out in that order.
struct Row {
    // The lookup key, matched character for character. Odd spellings are part of it:
    // LESS_RANK_MIAN_VIEW and FIGHT_WAR_RESULT_VRENA are found only in just that form, so renaming
    // an id means changing its callers as well.
    const char* id;
    // Not a unique key: CONFIRMTIPVIEW and RECONNECTTIPVIEW both name views/common/ConfirmTipView
    // and differ in z order, 11 against 500. Code that must know which one it holds has to go by
    // the entry or its id.
    const char* vpath;
    // A layout name that several rows may share: WarSaoDangLayer.csb serves FIGHT_SAODAO,
    // ARENA_SAO_DANG and ENDLESS_SANG_DANG, each with its own vpath, so a change to that layout
    // touches all three.
    const char* jsonName;
    // The numbers matter relative to each other across the whole table, where they run from 1 to
    // 1001. GUIDE_LOCK has 199, FIGHT_VIEW 200, FIGHT_WAR_RESULT 201 and the result pages 202;
    // RECONNECTTIPVIEW has 500, UPDATE_LAYER 1000 and NET_CONFIRMTIPVIEW 1001. Before changing
    // one, compare it with the nearest values, which may stand far away in the table.
    int zOrder;
    // Every row states this value, so the default of createViewConst doesn't come into play for
    // table entries.
    bool nswallow;
};

// Panels are entries that their owning view hands to a child it builds itself; the view
// manager never opens them. Debug views open only through the debug chat commands.
const Row kRows[] = {
    {"TEST_VIEW", "views/test/testView", "testView.csb", 1, false},     // debug
    {"TEST_VIEW2", "views/test/testView2", "testView2.csb", 1, false},  // debug
    {"LOGIN_VIEW", "views/login/LoginView", "LoginLayer.csb", 1, false},
    {"SELECTROLE_VIEW", "views/login/SelectRoleView", "SelectRoleLayer.csb", 1, false},
    {"SELECTFIRSTMONSTER_VIEW", "views/login/SelectFirstMonsterView",
     "SelectFirstMonsterLayer.csb", 1, false},  // no control opens it
    {"ANNOUNCEMENT_VIEW", "views/login/AnnouncementView", "AnnouncementLayer.csb", 6, false},
    {"LOADING_VIEW", "views/common/LoadingView", "LoadingLayer.csb", 10, false},
    {"ROLLINGINFO_VIEW", "views/chat/RollingInfoView", "RollingInfoLayer.csb", 2, true},
    {"UPBAR_VIEW", "views/main/UpBarView", "UpBarLayer.csb", 3, true},
    {"DOWNBAR_VIEW", "views/main/DownBarView", "DownBarLayer.csb", 5, true},
    {"MAIN_VIEW", "views/main/MainView", "MainLayer.csb", 1, false},
    {"ADDPOWER_VIEW", "views/role/AddPowerView", "AddPowerLayer.csb", 5, false},
    {"ROLEINFO_VIEW", "views/role/RoleInfoView", "RoleInfoLayer.csb", 5, false},
    {"ROLETITLE_VIEW", "views/role/RoleTitleView", "RoleTitleLayer.csb", 5, false},
    {"ROLEHEAD_VIEW", "views/role/RoleHeadView", "RoleHeadLayer.csb", 5, false},
    {"GAMESETTING_VIEW", "views/role/GameSettingView", "GameSettingLayer.csb", 2, false},
    {"STRATEGY_VIEW", "views/role/StrategyView", "StrategyLayer.csb", 5, false},
    {"ATTRIBUTEINTRO_VIEW", "views/role/AttributeIntroView", "AttributeIntroLayer.csb", 5, false},
    {"ACHIEVEMENT_VIEW", "views/task/AchievementView", "AchievementLayer.csb", 1, false},
    {"TASK_VIEW", "views/task/TaskView", "TaskLayer.csb", 1, false},
    {"ACTIVEAWARD_VIEW", "views/task/ActiveAwardView", "UnionDeplicateAwardLayer.csb", 1, false},
    {"ACHTIPS_VIEW", "views/task/AchTipsView", "AchTipsLayer.csb", 99, true},
    {"FRIENDS_VIEW", "views/friends/FriendsView", "FriendsLayer.csb", 1, false},
    {"PLAYERINFO_VIEW", "views/friends/PlayerInfoView", "PlayerInfoLayer.csb", 6, false},
    {"LOOKTEAM_VIEW", "views/friends/LookTeamView", "LookTeamLayer.csb", 6, false},
    {"PLAYERTEAM_VIEW", "views/friends/PlayerTeamView", "PlayerTeamLayer.csb", 6, false},
    {"UNIONMAIN_VIEW", "views/union/UnionMainView", "UnionMainLayer.csb", 1, false},
    {"UNIONDOWNMENU_VIEW", "views/union/UnionDownMenuView", "UnionDownMenuLayer.csb", 6, true},
    {"UNIONRESEARCH_VIEW", "views/union/UnionResearchView", "UnionResearchLayer.csb", 1, false},
    {"UNIONDEPLICATE_VIEW", "views/union/UnionDeplicateView", "UnionDeplicateLayer.csb", 1, false},
    {"UNIONDEPLICATELIST_VIEW", "views/union/UnionDeplicateListView", "UnionDeplicateListLayer.csb",
     1, false},
    {"UNIONDEPLICATEMENU_VIEW", "views/union/UnionDeplicateMenuView", "UnionDeplicateMenuLayer.csb",
     3, true},
    {"UNIONDEPLICATEGIFT_VIEW", "views/union/UnionDeplicateGiftView", "UnionDeplicateGiftLayer.csb",
     6, false},
    {"UNIONDEPLICATESCORE_VIEW", "views/union/UnionDeplicateScoreView",
     "UnionDeplicateScoreLayer.csb", 6, false},
    {"UNIONRESEARCHBOX_VIEW", "views/union/UnionResearchBoxView", "UnionResearchBoxLayer.csb", 6,
     false},
    {"UNIONSHOP_VIEW", "views/union/UnionShopView", "UnionShopLayer.csb", 1, false},
    {"UNIONSHOPOPTION_VIEW", "views/union/UnionShopBuyOptionView", "ShopBuyOptionLayer.csb", 1,
     false},
    {"UNIONRANK_VIEW", "views/union/UnionRankView", "UnionRankLayer.csb", 6, false},
    {"UNIONLIMIT_VIEW", "views/union/UnionLimitView", "UnionLimitLayer.csb", 6, false},
    {"UNIONNOTICE_VIEW", "views/union/UnionNoticeView", "UnionNoticeLayer.csb", 6, false},
    {"UNIONMEMBER_VIEW", "views/union/UnionMemberView", "UnionMemberLayer.csb", 1, false},
    {"UNIONAPPOINT_VIEW", "views/union/UnionAppointView", "UnionAppointLayer.csb", 1, false},
    {"UNIONLIST_VIEW", "views/union/UnionListView", "UnionListLayer.csb", 1, false},
    {"UNIONCREATE_VIEW", "views/union/UnionCreateView", "UnionCreateLayer.csb", 10, false},
    {"UNIONNEWS_VIEW", "views/union/UnionNewsView", "UnionNewsLayer.csb", 1, false},
    {"UNIONDEPLICATEAWARD_VIEW", "views/union/UnionDeplicateAwardView",
     "UnionDeplicateAwardLayer.csb", 10, false},
    {"ACTUPLIST_VIEW", "views/activity/ActUpListView", "ActUpListLayer.csb", 2, true},
    {"VIPSHOP_VIEW", "views/activity/VipShopView", "VipshopLayer.csb", 1, false},
    {"MONTHCARD_VIEW", "views/activity/MonthCardView", "MonthLayer.csb", 1, false},
    {"LEVELREWARD_VIEW", "views/activity/LevelRewardView", "LevelRewardLayer.csb", 1, false},
    {"INVITATION_VIEW", "views/activity/InvitationView", "InvitationLayer.csb", 1, false},
    {"PACKAGECODE_VIEW", "views/activity/PackageCodeView", "PackageCodeLayer.csb", 1, false},
    {"INVITEDFRIENDS_VIEW", "views/activity/InvitedFriendsView", "InvitationListLayer.csb", 1,
     false},
    {"BRINGCOIN_VIEW", "views/activity/BringCoinView", "BringCoinLayer.csb", 1, false},
    {"GETVIALITY_VIEW", "views/activity/GetVialityView", "GetVialityLayer.csb", 1, false},
    {"DAILYGIFT_VIEW", "views/activity/DailyGiftView", "DailyGiftLayer.csb", 1, false},
    {"DAILYSINGLE_VIEW", "views/activity/DailySingleView", "DailySingleLayer.csb", 1, false},
    {"DAILYACCUMULATE_VIEW", "views/activity/DailyAccumulateView", "DailyAccumulateLayer.csb", 1,
     false},
    {"DISCOUNTMAIN_VIEW", "views/discount/DiscountMainView", "DiscountLayer.csb", 2, true},
    {"TURNTABLE_VIEW", "views/discount/TurnTableView", "CoronaLayer.csb", 1, false},
    {"DISCOUNTSHOP_VIEW", "views/discount/DisShopView", "DisShopLayer.csb", 1, false},
    {"RECHARGEAWARD_VIEW", "views/discount/RechargeAwardView", "RecharRewardLayer.csb", 1, false},
    {"CONSUMEAWARD_VIEW", "views/discount/ConsumeAwardView", "ConsumeLayer.csb", 1, false},
    {"SEVENSTAR_VIEW", "views/discount/SevenStarView", "LuxuryLayer.csb", 1, false},
    {"LUXURYSIGN_VIEW", "views/discount/LuxurySignView", "SignLayer.csb", 1, false},
    {"BAG_VIEW", "views/bag/BagView", "BagLayer.csb", 1, false},
    {"HANDBOOK_VIEW", "views/bag/HandbookView", "HandbookLayer.csb", 1, false},
    {"ITEMINFO_VIEW", "views/bag/ItemInfoView", "ItemInfoLayer.csb", 6, false},
    {"GETITEM_VIEW", "views/common/GetItemView", "GetItemLayer.csb", 11, false},
    {"RULETIP_VIEW", "views/common/RuleTipView", "RuleTipLayer.csb", 10, false},
    {"CONFIRMTIPVIEW", "views/common/ConfirmTipView", "WorkTipsLayer.csb", 11, false},
    {"NEWFUNCOPEN_VIEW", "views/common/NewFuncOpenView", "NewFuncOpenLayer.csb", 10, false},
    {"NET_CONFIRMTIPVIEW", "views/common/ConfirmationBoxUpdate", "WorkTipsLayer.csb", 1001, false},
    {"UPDATE_LAYER", "views/login/UpdateLayer", "UpdateLayer.csb", 1000, false},
    {"REDBAGTIP_VIEW", "views/redBag/RedBagTipView", "RedTipLayer.csb", 99, true},
    {"REDBAGOPEN_VIEW", "views/redBag/RedBagOpenView", "RedBagLayer.csb", 6, false},
    {"SENDREDBAG_VIEW", "views/redBag/SendRedBagView", "SendRedBagLayer.csb", 6, false},
    {"FIGHT_VIEW", "core/fight/WarMap", "InBattleLayer.csb", 200, true},
    {"FIGHT_WARRIOR", "core/fight/Warrior", "MonsterLayer.csb", 1, true},  // panel: battle unit
    {"FIGHT_WARRIOR_HIT_TEXT", "core/fight/WarriorHitText", "HitTextLayer.csb", 1,
     true},                                                                  // panel: unit status
    {"ITEM_LAYER", "core/fight/WarItemLayer", "WarItemLayer.csb", 1, true},  // panel: reward items
    {"FIGHT_STAGE", "views/chapter/WarChaptersSelect", "WarStageLayer.csb", 1, false},
    {"FIGHT_PASS_SELECT", "views/chapter/WarPassSelect", "WarPassSelectLayer.csb", 1, false},
    {"FIGHT_PASS", "views/chapter/WarPassLayer", "WarPassLayer.csb", 1, true},  // panel: stage
    {"FIGHT_SAODAO", "views/chapter/WarSaodangLayer", "WarSaoDangLayer.csb", 1, true},
    {"ITEM_SAODAO", "views/chapter/SaodangLayer", "SaoDangAwardLayer.csb", 1,
     true},  // panel: one sweep result
    {"CHEST_REWARD", "views/chapter/ChestsRewardLayer", "ChestsRewardLayer.csb", 1, false},
    {"FIGHT_WAR_RESULT", "core/fight/WarResultLayer", "WarResultLayer.csb", 201, false},
    {"FIGHT_WAR_RESULT_CHAPTER", "core/fight/WarResult/WarResultChapter", "ResultStoryLayer.csb",
     202, true},
    {"FIGHT_WAR_RESULT_VRENA", "core/fight/WarResult/WarResultArena", "ResultjjcLayer.csb", 202,
     true},
    {"FIGHT_WAR_RESULT_ENDLESS", "core/fight/WarResult/WarResultEndless", "ResultAbyssLayer.csb",
     202, true},
    {"FIGHT_WAR_RESULT_KAUFU", "core/fight/WarResult/WarResultkuafu", "ResultkuafuLayer.csb", 202,
     true},
    {"FIGHT_WAR_RESULT_PLUNDER", "core/fight/WarResult/WarResultPlunder", "ResultPlunderLayer.csb",
     202, true},
    {"FIGHT_WAR_RESULT_ULTIMA", "core/fight/WarResult/WarResultUltima", "ResultUltimaLayer.csb",
     202, true},
    {"FIGHT_WAR_RESULT_SOCIETY", "core/fight/WarResult/WarResultSociety", "ResultSocietyLayer.csb",
     202, true},
    {"FIGHT_WAR_RESULT_WORK", "core/fight/WarResult/WarResultWork", "ResultWorkLayer.csb", 202,
     true},
    {"FIGHT_WAR_RESULT_NEWLAND", "core/fight/WarResult/WarResultNewLand", "ResultWorkLayer.csb",
     202, true},
    {"FIGHT_WAR_RESULT_WORLDBOSS", "core/fight/WarResult/WarResultWorldBoss",
     "ResultWorldBossLayer.csb", 202, true},
    {"RULEINFO_VIEW", "views/common/RuleInfoView", "ReturnRuleLayer.csb", 6, false},
    {"FORMATION_VIEW", "views/formation/FormationView", "FormationLayer.csb", 1, false},
    {"SELECTFIGHTMONSTER_VIEW", "views/formation/SelectFightMonsterView",
     "SelectFightMonsterLayer.csb", 6, false},
    {"EMBATTLE_VIEW", "views/formation/EmbattleView", "EmbattleLayer.csb", 1, false},
    {"SELECTEQUIP_VIEW", "views/formation/SelectEquipView", "SelectEquipLayer.csb", 6, false},
    {"EQUIPINFO_VIEW", "views/formation/EquipInfoView", "EquipInfoLayer.csb", 6, false},
    {"EQUIPSTRENGTHEN_VIEW", "views/formation/EquipStrengthenView", "EquipStrengthenLayer.csb", 1,
     false},
    {"EQUIPREFINE_VIEW", "views/formation/EquipRefineView", "EquipRefineLayer.csb", 1, false},
    {"EQUIPRETURN_VIEW", "views/formation/EquipReturnView", "EquipReturnLayer.csb", 1, false},
    {"FRUIT_VIEW", "views/formation/FruitView", "FruitLayer.csb", 1, false},
    {"COMPOSEFRUIT_VIEW", "views/formation/ComposeFruitView", "ComposeFruitLayer.csb", 6, false},
    {"SELECTCHIP_VIEW", "views/formation/SelectChipView", "SelectChipLayer.csb", 6, false},
    {"CHIPDATA_VIEW", "views/formation/ChipDataView", "ChipDataLayer.csb", 6, false},
    {"CHIPSTRENGTHEN_VIEW", "views/formation/ChipStrengthenView", "ChipStrengthenLayer.csb", 1,
     false},
    {"SELECTSTUFFCHIP_VIEW", "views/formation/SelectStuffChipView", "SelectStuffChipLayer.csb", 6,
     false},
    {"CHIPPARAM_VIEW", "views/formation/ChipParamView", "ChipParamLayer.csb", 6, false},
    {"MONSTERDATA_VIEW", "views/formation/MonsterDataView", "MonsterDataLayer.csb", 6, false},
    {"MONSTERUPGRADE_VIEW", "views/formation/MonsterUpgradeView", "MonsterUpgradeLayer.csb", 1,
     false},
    {"MONSTEREVOLUTION_VIEW", "views/formation/MonsterEvolutionView", "MonsterEvolutionLayer.csb",
     1, false},
    {"MONSTERREINCARNATION_VIEW", "views/formation/MonsterReincarnationView",
     "MonsterReincarnationLayer.csb", 1, false},
    {"MONSTERRETURN_VIEW", "views/formation/MonsterReturnView", "EquipReturnLayer.csb", 1, false},
    {"SELECTEVOLUTIONMONSTER_VIEW", "views/formation/SelectEvolutionMonsterView",
     "SelectEvolutionMonsterpLayer.csb", 6, false},
    {"SELECTSTUFFMONSTER_VIEW", "views/formation/SelectStuffMonsterView",
     "SelectStuffChipLayer.csb", 6, false},
    {"PARTNERS_VIEW", "views/formation/PartnersView", "PartnersLayer.csb", 1, false},
    {"SELECTPARTNER_VIEW", "views/formation/SelectPartnerView", "SelectPartnerLayer.csb", 6, false},
    {"BUYUPGRADESTONE_VIEW", "views/formation/BuyUpgradeStoneView", "BuyUpgradeStoneLayer.csb", 6,
     false},
    {"LINGSHU_VIEW", "views/formation/LingshuView", "LingshuLayer.csb", 6, false},
    {"MONSTERTECH_VIEW", "views/formation/tech/MonsterTechView", "MonsterTechLayer.csb", 6, false},
    {"MONSTERTECHSWALLOW_VIEW", "views/formation/tech/MonsterTechSwallowView",
     "MonsterTechSwallowLayer.csb", 6, false},
    {"MONSTERTECHAWARD_VIEW", "views/formation/tech/MonsterTechAwardView",
     "MonsterTechAwardLayer.csb", 7, false},
    {"SELECTTECHMONSTER_VIEW", "views/formation/tech/SelectTechMonsterView",
     "SelectTechMonsterLayer.csb", 7, false},
    {"COMPOSE_VIEW", "views/compose/ComposeView", "ComposeLayer.csb", 1, false},
    {"SELECTCOMPOSESTUFF_VIEW", "views/compose/SelectComposeStuffView",
     "SelectComposeStuffLayer.csb", 1, false},
    {"SELECTCOMPOSECRYSTAL_VIEW", "views/compose/SelectComposeCrystalView",
     "SelectComposeStuffLayer.csb", 1, false},
    {"SLAYER_VIEW", "views/slayer/SlayerView", "SlayerLayer.csb", 1, false},
    {"LUCKYEXTRACT_VIEW", "views/lucky_extract/LuckyExtractView", "LuckyExtractLayer.csb", 1,
     false},
    {"SHOP_VIEW", "views/shop/ShopView", "ShopLayer.csb", 1, false},
    {"EMAIL_VIEW", "views/email/EmailView", "EmailLayer.csb", 1, false},
    {"EMAIL_DETAIL_VIEW", "views/email/EmailDetailView", "EmailDetailLayer.csb", 6, false},
    {"EMAIL_PRIVATE_VIEW", "views/email/PrivateEmailView", "PrivateEmailLayer.csb", 6, false},
    {"CHAT_VIEW", "views/chat/ChatView", "ChatLayer.csb", 1, false},
    {"HORN_VIEW", "views/chat/HornView", "HornLayer.csb", 10, false},
    {"HORN_SHOW_VIEW", "views/chat/HornShowView", "HornShowLayer.csb", 100, true},
    {"SHOPBUYOPTION_VIEW", "views/common/ShopBuyOptionView", "ShopBuyOptionLayer.csb", 10, false},
    {"VENTUREMAIN_VIEW", "views/venture/VentureMainView", "VentureMainLayer.csb", 1, false},
    {"TREASUREHUNT_VIEW", "views/venture/TreasureHuntView", "TreasureHuntLayer.csb", 1, false},
    {"TREASUREHUNTSELLEVE_VIEW", "views/venture/TreasureHuntSelLevelView",
     "TreasureHuntSelLevelLayer.csb", 6, false},
    {"ULTIMAFIGHT_VIEW", "views/venture/ultimafight/UltimaFightView", "UltimaFightLayer.csb", 1,
     false},
    {"ULTIMAFIGHTFIND_VIEW", "views/venture/ultimafight/UltimaFightFindPlayerView",
     "UltimaFightFindPlayerLayer.csb", 1, false},
    {"ULTIMAFIGHTJOINTIP_VIEW", "views/venture/ultimafight/UltimaFightJoinTipView",
     "UltimaFightJoinTipLayer.csb", 1, false},
    {"ULTIMAFIGHTTEAM_VIEW", "views/venture/ultimafight/UltimaFightTeamView",
     "UltimaFightTeamLayer.csb", 6, false},
    {"ULTIMAFIGHTRESULT_VIEW", "views/venture/ultimafight/UltimaFightResultView",
     "UltimaFightResultLayer.csb", 7, false},
    {"WORKMAIN_VIEW", "views/venture/work/WorkMainView", "WorkMainLayer.csb", 1, false},
    {"WORKINVITE_VIEW", "views/venture/work/WorkInviteView", "WorkInviteLayer.csb", 6, false},
    {"WORKREVENGE_VIEW", "views/venture/work/WorkRevengeView", "WorkRevengeLayer.csb", 6, false},
    {"WORKSEE_VIEW", "views/venture/work/WorkSeeView", "WorkSeeLayer.csb", 6, false},
    {"WORKINSIDE_VIEW", "views/venture/work/WorkInsideView", "InsideLayer.csb", 1, false},
    {"WORKREWARD_VIEW", "views/venture/work/WorkRewardView", "WorkRewardLayer.csb", 6, false},
    {"WORKSEEK_VIEW", "views/venture/work/WorkSeekView", "SeekLayer.csb", 6, false},
    {"WORKSELMONSTER_VIEW", "views/venture/work/WorkSelMonsterView", "WorkSelMonsterLayer.csb", 6,
     false},
    {"WORKFINGER_VIEW", "views/venture/work/WorkFingerView", "WorkFingerLayer.csb", 6, false},
    {"WORKFINGERRESULT_VIEW", "views/venture/work/WorkFingerResultView", "WorkSettleLayer.csb", 6,
     false},
    {"WORLDBOSSMAIN_VIEW", "views/venture/worldboss/WorldBossView", "WorldBossLayer.csb", 1, false},
    {"WORLDBOSSAWARD_VIEW", "views/venture/worldboss/WorldBossAwardView", "WorldBossAwardLayer.csb",
     1, false},
    {"WORLDBOSSGUWU_VIEW", "views/venture/worldboss/WorldBossGuwuView", "WorldBossGuwuLayer.csb", 6,
     false},
    {"ARENA_VIEW", "views/venture/ArenaView", "Arena.csb", 1, true},
    {"ARENA_ROLE", "views/venture/ArenaRoleView", "Arenarole.csb", 1,
     true},  // panel: arena opponent
    {"ARENA_SAO_DANG", "views/venture/ArenaSaoDang", "WarSaoDangLayer.csb", 2, false},
    {"ENDLESS_MAIN", "views/venture/endless/EndlessMainLayer", "EndlessLayer.csb", 1, false},
    {"INSPIRE_VIEW", "views/venture/endless/InspireLayer", "InspireLayer.csb", 1, false},
    {"LESS_RANK_MIAN_VIEW", "views/venture/endless/LessRankMainLayer", "UPlessRewardLayer.csb", 1,
     false},
    {"LESS_RANK_VIEW", "views/venture/endless/LessRankLayer", "LessRankLayer.csb", 2, true},
    {"START_REWARD_VIEW", "views/venture/endless/RankRewardLayer", "RankRewardLayer.csb", 2, true},
    {"STAR_TIPS", "views/venture/endless/LessPonyLayer", "LessPonyLayer.csb", 10, false},
    {"ENDLESS_SANG_DANG", "views/venture/endless/EndLessWarSaoDang", "WarSaoDangLayer.csb", 10,
     false},
    {"LEVEL_TIPS", "views/venture/endless/LevelTipsLayer", "LevelTipsLayer.csb", 12, false},
    {"TRAIN_MAIN", "views/venture/train/TrainMainLayer", "TrainLayer.csb", 1, false},
    {"TRAIN_REWARD", "views/venture/train/TrainRewardLayer", "TrainrewardLayer.csb", 1, false},
    {"TRAIN_KING", "views/venture/train/TrainKingLayer", "TrainKingLayer.csb", 1, false},
    {"TRAIN_GUESS", "views/venture/train/TrainGuessLayer", "TrainGuessLayer.csb", 4, false},
    {"TRAIN_SHOP", "views/venture/train/TrainShopLayer", "TrainShopLayer.csb", 1, false},
    {"TRAIN_VIDEO", "views/venture/train/TrainVideoLayer", "TrainVideoLayer.csb", 4, false},
    {"TRAIN_GROUP", "views/venture/train/TrainGroupLayer", "TrainGroupLayer.csb", 4, false},
    {"TRAIN_KING_RANK", "views/venture/KingRankLayer", "KingRankLayer.csb", 4, false},
    {"TRAIN_KING_WELFARE", "views/venture/KingWelfareLayer", "KingWelfareLayer.csb", 4, false},
    {"TRAIN_KING_REWARD_WELFARE", "views/venture/KingRewardListLayer", "KingRewardlistLayer.csb", 4,
     false},
    {"LOGINBONUS_VIEW", "views/login/LoginBonusView", "LoginBonusLayer.csb", 1, false},
    {"VIPPROVILEGE_VIEW", "views/shop/VipPrivilegeView", "VipPrivilegeLayer.csb", 6, true},
    {"VIPPROVILEGE_PANEL_VIEW", "views/shop/VipPrivilegeViewPanel", "VipPrivilegePanelLayer.csb", 2,
     true},  // panel: VIP level page
    {"VIPPROVILEGE_ITEM_VIEW", "views/shop/VipPrivilegeItemView", "VipPrivilegeItemLayer.csb", 3,
     true},  // panel: privilege row
    {"VIPGIFT_VIEW", "views/shop/VipGiftView", "VipGiftLayer.csb", 1, false},  // no control opens it
    {"RECHARGE_VIEW", "views/shop/RechargeView", "RechargeLayer.csb", 1, false},  // by id only
    {"CROSSSERVER_VIEW", "views/cross/CrossServerView", "CrossServerLayer.csb", 1, false},
    {"CROSSSWORSHIP_VIEW", "views/cross/CrossWorshipView", "CrossWorshipLayer.csb", 1, false},
    {"CROSSSRANK_VIEW", "views/cross/CrossRankView", "CrossRankLayer.csb", 6, false},
    {"CROSSSACHIEVE_VIEW", "views/cross/CrossAchieveView", "CrossAchieveLayer.csb", 6, false},
    {"CROSSSCHIP_VIEW", "views/cross/CrossChipView", "CrossChipLayer.csb", 1, false},
    {"CROSSSGALAXYCHIP_VIEW", "views/cross/CrossGalaxyChipView", "CrossGalaxyChipLayer.csb", 6,
     false},
    {"CROSSSBATTLE_VIEW", "views/cross/CrossBattleView", "CrossBattleLayer.csb", 1, false},
    {"CROSSSPRIZE_VIEW", "views/cross/CrossPrizeView", "CrossPrizeLayer.csb", 6, false},
    {"CROSSSCHIPEXCHANGE_VIEW", "views/cross/CrossChipExchangeView", "CrossChipExchangeLayer.csb",
     6, false},
    {"CROSSSGUESS_VIEW", "views/cross/CrossGuessView", "CrossGuessLayer.csb", 6, false},
    {"CROSSSRECORD_VIEW", "views/cross/CrossRecordView", "CrossRecordLayer.csb", 6, false},
    {"CROSSMODIFYMSG_VIEW", "views/cross/CrossModifyMsgView", "CrossModifyMsgLayer.csb", 6, false},
    {"CROSSLOADING_VIEW", "views/cross/CrossLoadingView", "LoadingLayer.csb", 10, false},
    {"GUIDE_CLICK_VIEW", "core/guide/ClickLayer", "GuideFingerLayer.csb", 400, false},
    {"GUIDE_DIALOGUE_VIEW", "core/guide/DialogueLayer", "GuideLayer.csb", 401, false},
    {"GUIDE_SKIP_VIEW", "core/guide/GuideSkipLayer", "GuideSkipLayer.csb", 402, true},
    {"GUIDE_LOCK", "core/guide/GuideLockLayer", "GuideLock.csb", 199, false},
    {"RECONNECTTIPVIEW", "views/common/ConfirmTipView", "WorkTipsLayer.csb", 500, false},
    {"UPGRADE_LEVEL", "views/common/UpgradeLayer", "UpgradeLayer.csb", 403, false},
    {"CLIENT_ORDER_TEST", "views/test/EffectTest", "EffectTestLayer.csb", 300, false},  // debug
    {"BATTLETEST_VIEW", "views/test/BattleTestView", "BattleLayer.csb", 26, false},     // debug
};

// Owns the entries and two indexes over them. Each construction makes new entries, so an entry
// taken from one Registry is unknown to another. A copied Registry would hold views that still
// point into its source's strings, so it must be used in place, by reference, as registry() does.
struct Registry {
    // The owner: its strings back the views in both maps, and its pointers keep the entries alive.
    // Growing it later could move the strings, and the views of short ones could then dangle.
    std::vector<std::pair<std::string, ViewEntryPtr>> ordered;
    // Keyed by view, so a lookup needs no temporary string.
    std::unordered_map<std::string_view, ViewEntryPtr> byId;
    // Keyed by address and not by content, which tells apart two entries with equal fields. The
    // raw pointers stay usable because `ordered` holds on to the entries, so an address can't pass
    // to another entry in the meantime.
    std::unordered_map<const ViewEntry*, std::string_view> idOf;

    // Works in two passes: the first creates all entries, the second takes views of the finished
    // strings. In a single loop the views would depend on the reserve being large enough.
    Registry() {
        ordered.reserve(std::size(kRows));
        // The BAG_VIEW row, for example, becomes the pair of the string "BAG_VIEW" and a new entry
        // with z order 1 and nswallow false.
        for (const Row& row : kRows)
            ordered.emplace_back(
                row.id, createViewConst(row.vpath, row.jsonName, row.zOrder, row.nswallow));
        // The ids live in `ordered`, which no longer grows.
        for (const auto& [id, entry] : ordered) {
            // emplace leaves an existing key alone, so with two rows of the same id get() would
            // answer with the earlier one, while entries() would still list both.
            byId.emplace(id, entry);
            idOf.emplace(entry.get(), id);
        }
    }
};

// The Registry is fetched from the current Runtime on each call and not kept in a static here, so
// references obtained from it belong to that Runtime's Registry and must not be kept beyond it.
Registry& registry() { return Runtime::current().slot<Registry>(); }

}  // namespace

// Finds an entry by exact, case-sensitive id and returns nullptr for an unknown one; no default
// entry stands in. The caller shares the registry's own object, not a copy, which is what lets
// keyOf() lead back: the result of get("BAG_VIEW") passed to keyOf() yields "BAG_VIEW".
ViewEntryPtr get(std::string_view id) {
    auto& byId = registry().byId;
    auto it = byId.find(id);
    // A lookup with operator[] would instead insert a null entry for each unknown id and keep a
    // view of the caller's text as its key.
    return it == byId.end() ? nullptr : it->second;
}

// The reverse of get(), by the address of the entry. A copy of a registered entry, or one made
// directly with createViewConst, gives nothing even if its fields match a row. The
// RECONNECTTIPVIEW entry is never taken for CONFIRMTIPVIEW, although both have the same vpath and
// layout name.
std::optional<std::string> keyOf(const ViewEntry& entry) {
    auto& idOf = registry().idOf;
    auto it = idOf.find(&entry);
    if (it == idOf.end()) return std::nullopt;
    // Copies the text out of the view, so the result doesn't depend on the Registry staying alive.
    return std::string(it->second);
}

// Accepts null, so the result of a failed get() can be passed straight in and ends as nothing
// instead of a dereferenced null pointer.
std::optional<std::string> keyOf(const ViewEntryPtr& entry) {
    if (!entry) return std::nullopt;
    return keyOf(*entry);
}

// Gives the registry's own list in table order, panels and debug views included, so a caller that
// wants only views the manager opens has to filter. It is a reference and must not outlive the
// Registry; const keeps callers from growing the vector, on which both maps rely.
const std::vector<std::pair<std::string, ViewEntryPtr>>& entries() { return registry().ordered; }

// Fetches the registry and drops the reference; only the access itself counts. The lookups don't
// need this call to have run, since they fetch the registry themselves.
void load() { registry(); }

// Defines one function for the given id. BAG_VIEW would expand to ViewEntryPtr BAG_VIEW() { return
// get("BAG_VIEW"); }, so function name and lookup key come from the same token and can't drift
// apart. Whether a row exists isn't checked at compile time: an id without a row still compiles,
// and its accessor returns nullptr.
#define QORBLE_VIEW_CONST_ACCESSOR(id) \
    ViewEntryPtr id() { return get(#id); }
// The set of accessors follows this list macro and not the rows above. A row whose id isn't in the
// list is still reachable through get() and entries(), while a new accessor needs both a list item
// and a row with the same spelling. An accessor looks its id up anew on each call, so it follows
// the current Runtime.
QORBLE_VIEW_CONST_IDS(QORBLE_VIEW_CONST_ACCESSOR)
#undef QORBLE_VIEW_CONST_ACCESSOR

}  // namespace ViewConst
}  // namespace qorble
