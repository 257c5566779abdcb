/*
 * Fills the view factory passed in with a table that pairs C++ view types with string keys. The
 * includes bring the types into scope, and one function then makes a flat run of registration
 * calls with no branch, loop or local state. A key follows the folder layout: a "core/" or
 * "views/" folder path followed by the class name. The test screens are the one conditional part,
 * switched by the same macro around their includes and their calls. Registration hands over types
 * and text only, so the function has to run before anything asks this factory for a view.
 */
#include "app/core/fight/WarItemLayer.h"

#include "app/core/fight/WarMap.h"
#include "app/core/fight/WarMap.h"
#include "app/core/fight/WarResult/WarResultArena.h"
#include "app/core/fight/WarResult/WarResultChapter.h"
#include "app/core/fight/WarResult/WarResultEndless.h"
#include "app/core/fight/WarResult/WarResultNewLand.h"
#include "app/core/fight/WarResult/WarResultPlunder.h"
#include "app/core/fight/WarResult/WarResultSociety.h"
#include "app/core/fight/WarResult/WarResultUltima.h"
#include "app/core/fight/WarResult/WarResultWork.h"
#include "app/core/fight/WarResult/WarResultWorldBoss.h"
#include "app/core/fight/WarResult/WarResultkuafu.h"
#include "app/core/fight/WarResultLayer.h"
#include "app/core/fight/Warrior.h"

#include "app/core/fight/WarriorHitText.h"
#include "app/core/guide/ClickLayer.h"
#include "app/core/guide/DialogueLayer.h"
#include "app/core/guide/GuideLockLayer.h"
#include "app/core/guide/GuideSkipLayer.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewFactory.h"
#include "app/views/activity/ActUpListView.h"
#include "app/views/bag/BagView.h"
#include "app/views/discount/ConsumeAwardView.h"
#include "app/views/discount/DisShopView.h"
#include "app/views/discount/DiscountMainView.h"
#include "app/views/discount/RechargeAwardView.h"
#include "app/views/task/AchTipsView.h"
#include "app/views/task/AchievementView.h"
#include "app/views/task/ActiveAwardView.h"
#include "app/views/task/TaskView.h"
#include "app/views/bag/HandbookView.h"
#include "app/views/bag/ItemInfoView.h"
#include "app/views/chapter/ChestsRewardLayer.h"
#include "app/views/chapter/SaodangLayer.h"
#include "app/views/chapter/WarChaptersSelect.h"
#include "app/views/chapter/WarPassLayer.h"
#include "app/views/chapter/WarPassSelect.h"
#include "app/views/chapter/WarSaodangLayer.h"
#include "app/views/chat/ChatView.h"
#include "app/views/chat/HornShowView.h"
#include "app/views/chat/HornView.h"
#include "app/views/chat/RollingInfoView.h"
#include "app/views/common/ConfirmTipView.h"
#include "app/views/compose/ComposePickers.h"
#include "app/views/compose/ComposeView.h"
#include "app/views/common/ConfirmationBoxUpdate.h"
#include "app/views/common/GetItemView.h"
#include "app/views/common/LoadingView.h"
#include "app/views/common/NewFuncOpenView.h"
#include "app/views/common/RuleInfoView.h"
#include "app/views/common/RuleTipView.h"
#include "app/views/common/ShopBuyOptionView.h"
#include "app/views/common/UpgradeLayer.h"
#include "app/views/email/EmailDetailView.h"
#include "app/views/email/EmailDetailView.h"
#include "app/views/email/EmailView.h"
#include "app/views/email/EmailView.h"
#include "app/views/email/PrivateEmailView.h"
#include "app/views/email/PrivateEmailView.h"
#include "app/views/formation/BuyUpgradeStoneView.h"
#include "app/views/formation/ChipDataView.h"
#include "app/views/formation/MonsterDataView.h"
#include "app/views/formation/MonsterReturnView.h"
#include "app/views/formation/tech/MonsterTechAwardView.h"
#include "app/views/formation/tech/MonsterTechSwallowView.h"
#include "app/views/formation/tech/MonsterTechView.h"
#include "app/views/formation/tech/SelectTechMonsterView.h"
#include "app/views/formation/ChipParamView.h"
#include "app/views/formation/ChipStrengthenView.h"
#include "app/views/formation/EmbattleView.h"
#include "app/views/formation/EquipInfoView.h"
#include "app/views/formation/EquipRefineView.h"
#include "app/views/formation/EquipReturnView.h"
#include "app/views/formation/EquipStrengthenView.h"
#include "app/views/formation/ComposeFruitView.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/FruitView.h"
#include "app/views/formation/LingshuView.h"
#include "app/views/formation/MonsterEvolutionView.h"
#include "app/views/formation/MonsterReincarnationView.h"
#include "app/views/formation/MonsterUpgradeView.h"
#include "app/views/friends/FriendsView.h"
#include "app/views/friends/LookTeamView.h"
#include "app/views/friends/LookTeamView.h"
#include "app/views/friends/PlayerInfoView.h"
#include "app/views/friends/PlayerInfoView.h"
#include "app/views/friends/PlayerTeamView.h"
#include "app/views/friends/PlayerTeamView.h"
#include "app/views/formation/PartnersView.h"
#include "app/views/formation/SelectChipView.h"
#include "app/views/formation/SelectEvolutionMonsterView.h"
#include "app/views/formation/SelectEquipView.h"
#include "app/views/formation/SelectFightMonsterView.h"
#include "app/views/formation/SelectPartnerView.h"
#include "app/views/formation/SelectStuffChipView.h"
#include "app/views/formation/SelectStuffMonsterView.h"
#include "app/views/login/AnnouncementView.h"
#include "app/views/login/LoginBonusView.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/SelectFirstMonsterView.h"
#include "app/views/login/SelectRoleView.h"
#include "app/views/login/UpdateLayer.h"
#include "app/views/lucky_extract/LuckyExtractView.h"
#include "app/views/main/DownBarView.h"
#include "app/views/main/MainView.h"
#include "app/views/main/UpBarView.h"
#include "app/views/redBag/RedBagOpenView.h"
#include "app/views/redBag/RedBagOpenView.h"
#include "app/views/redBag/RedBagTipView.h"
#include "app/views/redBag/RedBagTipView.h"
#include "app/views/redBag/SendRedBagView.h"
#include "app/views/redBag/SendRedBagView.h"
#include "app/views/shop/RechargeView.h"
#include "app/views/shop/ShopView.h"
#include "app/views/shop/VipGiftView.h"
#include "app/views/activity/DailyGiftView.h"
#include "app/views/activity/DailySingleView.h"
#include "app/views/activity/DailyAccumulateView.h"
#include "app/views/activity/LevelRewardView.h"
#include "app/views/activity/GetVialityView.h"
#include "app/views/activity/InvitationView.h"
#include "app/views/activity/InvitedFriendsView.h"
#include "app/views/activity/PackageCodeView.h"
#include "app/views/activity/BringCoinView.h"
#include "app/views/activity/MonthCardView.h"
#include "app/views/activity/VipShopView.h"
#include "app/views/discount/LuxurySignView.h"
#include "app/views/discount/SevenStarView.h"
#include "app/views/discount/TurnTableView.h"
#include "app/views/shop/VipPrivilegeItemView.h"
#include "app/views/shop/VipPrivilegeView.h"
#include "app/views/shop/VipPrivilegeViewPanel.h"
#include "app/views/role/AddPowerView.h"
#include "app/views/role/AttributeIntroView.h"
#include "app/views/role/GameSettingView.h"
#include "app/views/role/RoleHeadView.h"
#include "app/views/role/RoleInfoView.h"
#include "app/views/role/RoleTitleView.h"
#include "app/views/role/StrategyView.h"
#include "app/views/slayer/SlayerView.h"
#include "app/views/union/UnionMainView.h"
#include "app/views/union/UnionDownMenuView.h"
#include "app/views/union/UnionNewsView.h"
#include "app/views/union/UnionNoticeView.h"
#include "app/views/union/UnionLimitView.h"
#include "app/views/union/UnionListView.h"
#include "app/views/union/UnionCreateView.h"
#include "app/views/union/UnionMemberView.h"
#include "app/views/union/UnionAppointView.h"
#include "app/views/union/UnionRankView.h"
#include "app/views/union/UnionDeplicateView.h"
#include "app/views/union/UnionDeplicateListView.h"
#include "app/views/union/UnionDeplicateMenuView.h"
#include "app/views/union/UnionDeplicateAwardView.h"
#include "app/views/union/UnionDeplicateGiftView.h"
#include "app/views/union/UnionDeplicateScoreView.h"
#include "app/views/union/UnionResearchBoxView.h"
#include "app/views/union/UnionResearchView.h"
#include "app/views/union/UnionShopBuyOptionView.h"
#include "app/views/union/UnionShopView.h"
#include "app/views/cross/CrossBattleView.h"
#include "app/views/cross/CrossChipExchangeView.h"
#include "app/views/cross/CrossChipView.h"
#include "app/views/cross/CrossGalaxyChipView.h"
#include "app/views/cross/CrossGuessView.h"
#include "app/views/cross/CrossModifyMsgView.h"
#include "app/views/cross/CrossPrizeView.h"
#include "app/views/cross/CrossRecordView.h"
#include "app/views/cross/CrossAchieveView.h"
#include "app/views/cross/CrossLoadingView.h"
#include "app/views/cross/CrossRankView.h"
#include "app/views/cross/CrossServerView.h"
#include "app/views/cross/CrossWorshipView.h"
#include "app/views/venture/ArenaRoleView.h"
#include "app/views/venture/ArenaSaoDang.h"
#include "app/views/venture/ArenaView.h"
#include "app/views/venture/KingRankLayer.h"
#include "app/views/venture/KingRewardListLayer.h"
#include "app/views/venture/KingWelfareLayer.h"
#include "app/views/venture/VentureMainView.h"
#include "app/views/venture/work/WorkMainView.h"
#include "app/views/venture/work/WorkFingerResultView.h"
#include "app/views/venture/work/WorkFingerView.h"
#include "app/views/venture/work/WorkInviteView.h"
#include "app/views/venture/work/WorkRevengeView.h"
#include "app/views/venture/work/WorkSeeView.h"
#include "app/views/venture/work/WorkSeekView.h"
#include "app/views/venture/work/WorkInsideView.h"
#include "app/views/venture/work/WorkRewardView.h"
#include "app/views/venture/work/WorkSelMonsterView.h"
#include "app/views/venture/endless/EndLessWarSaoDang.h"
#include "app/views/venture/endless/EndlessMainLayer.h"
#include "app/views/venture/endless/InspireLayer.h"
#include "app/views/venture/endless/LessPonyLayer.h"
#include "app/views/venture/endless/LessRankLayer.h"
#include "app/views/venture/endless/LessRankMainLayer.h"
#include "app/views/venture/endless/LevelTipsLayer.h"
#include "app/views/venture/endless/RankRewardLayer.h"
#include "app/views/venture/TreasureHuntSelLevelView.h"
#include "app/views/venture/ultimafight/UltimaFightFindPlayerView.h"
#include "app/views/venture/ultimafight/UltimaFightJoinTipView.h"
#include "app/views/venture/ultimafight/UltimaFightResultView.h"
#include "app/views/venture/ultimafight/UltimaFightTeamView.h"
#include "app/views/venture/ultimafight/UltimaFightView.h"
#include "app/views/venture/worldboss/WorldBossAwardView.h"
#include "app/views/venture/worldboss/WorldBossGuwuView.h"
#include "app/views/venture/worldboss/WorldBossView.h"
#include "app/views/venture/TreasureHuntView.h"
#include "app/views/venture/train/TrainGroupLayer.h"
#include "app/views/venture/train/TrainGuessLayer.h"
#include "app/views/venture/train/TrainKingLayer.h"
#include "app/views/venture/train/TrainMainLayer.h"
#include "app/views/venture/train/TrainRewardLayer.h"
#include "app/views/venture/train/TrainShopLayer.h"
#include "app/views/venture/train/TrainVideoLayer.h"

#if QORBLE_DEBUG_TOOLS
#include "app/views/test/BattleTestView.h"
#include "app/views/test/EffectTest.h"
#include "app/views/test/testView.h"
#include "app/views/test/testView2.h"
#endif

namespace qorble {

// Each view class of the client registers here under its entry's module path.
void registerViewClasses(ViewFactory& factory) {
    // The key is normally the header path without "app/" and ".h": "app/core/fight/WarMap.h" gives
    // "core/fight/WarMap". The compiler checks the type in the angle brackets but not the string,
    // so a mistyped key still builds and shows up only at run time, when something looks the view
    // up.
    factory.registerClass<WarMap>("core/fight/WarMap");
    factory.registerClass<Warrior>("core/fight/Warrior");
    factory.registerClass<WarriorHitText>("core/fight/WarriorHitText");
    factory.registerClass<WarItemLayer>("core/fight/WarItemLayer");
    // This class sits directly in core/fight, while the result classes registered further down sit
    // in a folder called WarResult. The two kinds of key share the text "core/fight/WarResult", so
    // a search or replace on that prefix hits both.
    factory.registerClass<WarResultLayer>("core/fight/WarResultLayer");
    // The guide layers keep the "core/" root like the battle classes above. Code that handles
    // these keys can't assume that they start with "views/".
    factory.registerClass<ClickLayer>("core/guide/ClickLayer");
    factory.registerClass<DialogueLayer>("core/guide/DialogueLayer");
    factory.registerClass<GuideLockLayer>("core/guide/GuideLockLayer");
    factory.registerClass<GuideSkipLayer>("core/guide/GuideSkipLayer");
    // The folder and the class prefix are the same word, so WarResult stands twice in the key.
    // Both are needed: "core/fight/WarResult" is the folder part and "WarResultChapter" is the
    // class part.
    factory.registerClass<WarResultChapter>("core/fight/WarResult/WarResultChapter");
    factory.registerClass<WarResultArena>("core/fight/WarResult/WarResultArena");
    factory.registerClass<WarResultEndless>("core/fight/WarResult/WarResultEndless");
    // The lower-case k is part of the class name, the header name and the key. Writing
    // WarResultKuafu between the angle brackets would fail to compile, but the same change in the
    // string would pass unnoticed, so copy the spelling exactly.
    factory.registerClass<WarResultkuafu>("core/fight/WarResult/WarResultkuafu");
    factory.registerClass<WarResultPlunder>("core/fight/WarResult/WarResultPlunder");
    factory.registerClass<WarResultUltima>("core/fight/WarResult/WarResultUltima");
    factory.registerClass<WarResultSociety>("core/fight/WarResult/WarResultSociety");
    factory.registerClass<WarResultWork>("core/fight/WarResult/WarResultWork");
    factory.registerClass<WarResultNewLand>("core/fight/WarResult/WarResultNewLand");
    // Calls and includes are matched by name, not by position. The battle result headers are
    // listed in a different order from these calls, so when adding or removing a class, search for
    // its name in both places instead of counting down the lists.
    factory.registerClass<WarResultWorldBoss>("core/fight/WarResult/WarResultWorldBoss");
    // The keys switch to the "views/" root here and keep it to the end of the function. The folder
    // after it says where the class lives, which need not be the feature that shows it.
    factory.registerClass<ConfirmTipView>("views/common/ConfirmTipView");
    factory.registerClass<ConfirmationBoxUpdate>("views/common/ConfirmationBoxUpdate");
    factory.registerClass<GetItemView>("views/common/GetItemView");
    factory.registerClass<LoadingView>("views/common/LoadingView");
    factory.registerClass<NewFuncOpenView>("views/common/NewFuncOpenView");
    factory.registerClass<RuleInfoView>("views/common/RuleInfoView");
    factory.registerClass<RuleTipView>("views/common/RuleTipView");
    // UnionShopBuyOptionView, registered with the union screens, is a separate class with its own
    // key. A change meant for one of the two purchase dialogs doesn't reach the other through this
    // table.
    factory.registerClass<ShopBuyOptionView>("views/common/ShopBuyOptionView");
    factory.registerClass<UpgradeLayer>("views/common/UpgradeLayer");
    factory.registerClass<ChestsRewardLayer>("views/chapter/ChestsRewardLayer");
    // SaodangLayer and WarSaodangLayer are two types in the same folder, told apart only by the
    // War prefix. Because both names are valid, swapping the types between the two keys would
    // compile and open the wrong screen.
    factory.registerClass<SaodangLayer>("views/chapter/SaodangLayer");
    factory.registerClass<WarChaptersSelect>("views/chapter/WarChaptersSelect");
    // WarPassSelect and WarPassLayer are another close pair. The suffix isn't uniform across the
    // table either: Select, Layer and View all occur, so take the class name from its header and
    // don't build it from a pattern.
    factory.registerClass<WarPassSelect>("views/chapter/WarPassSelect");
    factory.registerClass<WarPassLayer>("views/chapter/WarPassLayer");
    factory.registerClass<WarSaodangLayer>("views/chapter/WarSaodangLayer");
    // Three of the four classes from the chat folder are registered here. The fourth,
    // RollingInfoView, comes much later beside the main screen's bars, so this block alone isn't
    // the full list for that folder.
    factory.registerClass<ChatView>("views/chat/ChatView");
    factory.registerClass<HornView>("views/chat/HornView");
    factory.registerClass<HornShowView>("views/chat/HornShowView");
    factory.registerClass<EmailView>("views/email/EmailView");
    // EmailDetailView and PrivateEmailView have keys of their own beside EmailView. A caller can
    // therefore ask for any of the three directly, without going through the list screen.
    factory.registerClass<EmailDetailView>("views/email/EmailDetailView");
    factory.registerClass<PrivateEmailView>("views/email/PrivateEmailView");
    factory.registerClass<FriendsView>("views/friends/FriendsView");
    factory.registerClass<PlayerInfoView>("views/friends/PlayerInfoView");
    // LookTeamView and PlayerTeamView are different types with nearly the same subject in their
    // names. Keep type and string in step when editing either line, since nothing at build time
    // ties the two together.
    factory.registerClass<LookTeamView>("views/friends/LookTeamView");
    factory.registerClass<PlayerTeamView>("views/friends/PlayerTeamView");
    // The folder is spelled redBag, with a capital B, in the includes and in the keys. Folder
    // style varies over the table (lucky_extract uses an underscore, worldboss is all lower case),
    // so a key can't be made by applying one naming rule to a class name.
    factory.registerClass<RedBagTipView>("views/redBag/RedBagTipView");
    factory.registerClass<RedBagOpenView>("views/redBag/RedBagOpenView");
    factory.registerClass<SendRedBagView>("views/redBag/SendRedBagView");
    // The twenty union classes repeat the folder in their own names, as in
    // "views/union/UnionMainView". Dropping the prefix from the last segment would give a key that
    // no longer ends in the class name, which the entries in this table otherwise all do.
    factory.registerClass<UnionMainView>("views/union/UnionMainView");
    factory.registerClass<UnionDownMenuView>("views/union/UnionDownMenuView");
    factory.registerClass<UnionNewsView>("views/union/UnionNewsView");
    factory.registerClass<UnionNoticeView>("views/union/UnionNoticeView");
    factory.registerClass<UnionLimitView>("views/union/UnionLimitView");
    factory.registerClass<UnionListView>("views/union/UnionListView");
    factory.registerClass<UnionCreateView>("views/union/UnionCreateView");
    factory.registerClass<UnionMemberView>("views/union/UnionMemberView");
    factory.registerClass<UnionAppointView>("views/union/UnionAppointView");
    factory.registerClass<UnionRankView>("views/union/UnionRankView");
    // The spelling Deplicate runs through the type, the header and the key of this entry and the
    // five after it. A rename has to change all of them together, along with whatever refers to
    // the key as text, because the compiler reports only the type and include side.
    factory.registerClass<UnionDeplicateView>("views/union/UnionDeplicateView");
    factory.registerClass<UnionDeplicateListView>("views/union/UnionDeplicateListView");
    factory.registerClass<UnionDeplicateMenuView>("views/union/UnionDeplicateMenuView");
    factory.registerClass<UnionDeplicateAwardView>("views/union/UnionDeplicateAwardView");
    factory.registerClass<UnionDeplicateGiftView>("views/union/UnionDeplicateGiftView");
    factory.registerClass<UnionDeplicateScoreView>("views/union/UnionDeplicateScoreView");
    // UnionResearchView and UnionResearchBoxView are registered separately, like UnionShopView and
    // its buy dialog below. Registering a screen doesn't bring in the smaller views that go with
    // it; each one needs its own call.
    factory.registerClass<UnionResearchView>("views/union/UnionResearchView");
    factory.registerClass<UnionResearchBoxView>("views/union/UnionResearchBoxView");
    factory.registerClass<UnionShopView>("views/union/UnionShopView");
    factory.registerClass<UnionShopBuyOptionView>("views/union/UnionShopBuyOptionView");
    // Three chip views follow one another, and the formation folder has more classes with Chip in
    // their names. The folder in the key is what separates the two families at a glance:
    // "views/cross/CrossChipView" against "views/formation/ChipDataView".
    factory.registerClass<CrossChipView>("views/cross/CrossChipView");
    factory.registerClass<CrossGalaxyChipView>("views/cross/CrossGalaxyChipView");
    factory.registerClass<CrossChipExchangeView>("views/cross/CrossChipExchangeView");
    factory.registerClass<CrossBattleView>("views/cross/CrossBattleView");
    factory.registerClass<CrossGuessView>("views/cross/CrossGuessView");
    factory.registerClass<CrossModifyMsgView>("views/cross/CrossModifyMsgView");
    factory.registerClass<CrossPrizeView>("views/cross/CrossPrizeView");
    factory.registerClass<CrossRecordView>("views/cross/CrossRecordView");
    factory.registerClass<CrossServerView>("views/cross/CrossServerView");
    factory.registerClass<CrossAchieveView>("views/cross/CrossAchieveView");
    factory.registerClass<CrossRankView>("views/cross/CrossRankView");
    factory.registerClass<CrossWorshipView>("views/cross/CrossWorshipView");
    // This is a different type from the LoadingView in views/common. Replacing the common one
    // leaves the cross screens' own loading view untouched.
    factory.registerClass<CrossLoadingView>("views/cross/CrossLoadingView");
    // This view's constructor takes a creation key, a view entry and a data value. None of these
    // is available here, where only the type and its path are passed, so registering a view is not
    // the same as building one; that has to happen later, when the entry and data are known.
    factory.registerClass<ActUpListView>("views/activity/ActUpListView");
    factory.registerClass<TaskView>("views/task/TaskView");
    factory.registerClass<ActiveAwardView>("views/task/ActiveAwardView");
    factory.registerClass<AchievementView>("views/task/AchievementView");
    factory.registerClass<AchTipsView>("views/task/AchTipsView");
    // The discount folder is registered in two places: these four classes, and three more after
    // the activity pages. Check both before concluding that a class from this folder has no entry.
    factory.registerClass<DiscountMainView>("views/discount/DiscountMainView");
    factory.registerClass<DisShopView>("views/discount/DisShopView");
    factory.registerClass<ConsumeAwardView>("views/discount/ConsumeAwardView");
    factory.registerClass<RechargeAwardView>("views/discount/RechargeAwardView");
#if QORBLE_DEBUG_TOOLS  // the debug chat commands' screens
    // These calls need the same guard as the test includes at the top. With the macro undefined or
    // 0, #if drops both, and the four types are never declared; a call moved outside the guard
    // would then break that build while a debug build still compiled.
    factory.registerClass<EffectTest>("views/test/EffectTest");
    // testView and testView2 start with a lower-case letter, unlike the other class names here,
    // and their keys do the same. The digit is all that separates the two, so watch for it when
    // copying a line.
    factory.registerClass<testView>("views/test/testView");
    factory.registerClass<testView2>("views/test/testView2");
    factory.registerClass<BattleTestView>("views/test/BattleTestView");
#endif
    // Most keys from here to the login block belong to the formation folder, covering equipment,
    // chips, partners, fruit and monsters. Four of them sit one level deeper, in tech, and carry
    // an extra path segment.
    factory.registerClass<FormationView>("views/formation/FormationView");
    factory.registerClass<EmbattleView>("views/formation/EmbattleView");
    factory.registerClass<LingshuView>("views/formation/LingshuView");
    factory.registerClass<EquipInfoView>("views/formation/EquipInfoView");
    factory.registerClass<EquipStrengthenView>("views/formation/EquipStrengthenView");
    factory.registerClass<EquipRefineView>("views/formation/EquipRefineView");
    factory.registerClass<EquipReturnView>("views/formation/EquipReturnView");
    // The classes starting with Select are separate types, each with its own key, and not one
    // picker with a mode. The word after Select tells them apart: SelectChipView and
    // SelectStuffChipView differ by one word, and so would the screens opened by a mix-up.
    factory.registerClass<SelectEquipView>("views/formation/SelectEquipView");
    factory.registerClass<SelectChipView>("views/formation/SelectChipView");
    factory.registerClass<SelectStuffChipView>("views/formation/SelectStuffChipView");
    factory.registerClass<SelectFightMonsterView>("views/formation/SelectFightMonsterView");
    factory.registerClass<ChipDataView>("views/formation/ChipDataView");
    factory.registerClass<ChipParamView>("views/formation/ChipParamView");
    factory.registerClass<ChipStrengthenView>("views/formation/ChipStrengthenView");
    factory.registerClass<PartnersView>("views/formation/PartnersView");
    factory.registerClass<SelectPartnerView>("views/formation/SelectPartnerView");
    factory.registerClass<FruitView>("views/formation/FruitView");
    factory.registerClass<ComposeFruitView>("views/formation/ComposeFruitView");
    factory.registerClass<BuyUpgradeStoneView>("views/formation/BuyUpgradeStoneView");
    // Upgrade, evolution, reincarnation and return each have a Monster view of their own. The
    // picker views registered between them belong to the same folder but follow the Select naming,
    // so an alphabetical search for Monster at the start of the name misses them.
    factory.registerClass<MonsterUpgradeView>("views/formation/MonsterUpgradeView");
    factory.registerClass<SelectStuffMonsterView>("views/formation/SelectStuffMonsterView");
    factory.registerClass<MonsterEvolutionView>("views/formation/MonsterEvolutionView");
    factory.registerClass<SelectEvolutionMonsterView>("views/formation/SelectEvolutionMonsterView");
    factory.registerClass<MonsterReincarnationView>("views/formation/MonsterReincarnationView");
    factory.registerClass<MonsterReturnView>("views/formation/MonsterReturnView");
    factory.registerClass<MonsterDataView>("views/formation/MonsterDataView");
    // The tech segment belongs to the key: "views/formation/tech/MonsterTechView". Shortening it
    // to "views/formation/MonsterTechView" would still compile, since the string is never compared
    // with the include path.
    factory.registerClass<MonsterTechView>("views/formation/tech/MonsterTechView");
    factory.registerClass<MonsterTechSwallowView>("views/formation/tech/MonsterTechSwallowView");
    factory.registerClass<MonsterTechAwardView>("views/formation/tech/MonsterTechAwardView");
    // Unlike the other Select classes, this one lives in the tech subfolder, so its key doesn't
    // follow the pattern of "views/formation/SelectEquipView".
    factory.registerClass<SelectTechMonsterView>("views/formation/tech/SelectTechMonsterView");
    factory.registerClass<LoginBonusView>("views/login/LoginBonusView");
    factory.registerClass<LoginView>("views/login/LoginView");
    factory.registerClass<SelectRoleView>("views/login/SelectRoleView");
    factory.registerClass<SelectFirstMonsterView>("views/login/SelectFirstMonsterView");
    factory.registerClass<AnnouncementView>("views/login/AnnouncementView");
    // UpdateLayer in the login folder and UpgradeLayer in views/common are easily confused. Both
    // are valid types in this function, so only the folder and the spelling show that the right
    // one is registered.
    factory.registerClass<UpdateLayer>("views/login/UpdateLayer");
    factory.registerClass<MainView>("views/main/MainView");
    factory.registerClass<UpBarView>("views/main/UpBarView");
    factory.registerClass<DownBarView>("views/main/DownBarView");
    // The key follows the folder the class lives in, not the entries around it. Although it stands
    // between the main bars and the bag, this view keeps "views/chat/", and moving the line to
    // another place wouldn't change that.
    factory.registerClass<RollingInfoView>("views/chat/RollingInfoView");
    factory.registerClass<BagView>("views/bag/BagView");
    factory.registerClass<HandbookView>("views/bag/HandbookView");
    factory.registerClass<LuckyExtractView>("views/lucky_extract/LuckyExtractView");
    factory.registerClass<ComposeView>("views/compose/ComposeView");
    // This key and the next can't be traced to a header of the same name: the compose folder is
    // included through ComposePickers.h and ComposeView.h alone. When looking for the class,
    // search for its name, and don't expect the last key segment to be a file.
    factory.registerClass<SelectComposeStuffView>("views/compose/SelectComposeStuffView");
    factory.registerClass<SelectComposeCrystalView>("views/compose/SelectComposeCrystalView");
    // Back to the bag folder after the compose views. The grouping in this function is loose, so a
    // folder's entries may be interrupted by others; the key, not the neighbourhood, is what
    // counts.
    factory.registerClass<ItemInfoView>("views/bag/ItemInfoView");
    factory.registerClass<ShopView>("views/shop/ShopView");
    factory.registerClass<RechargeView>("views/shop/RechargeView");
    factory.registerClass<VipPrivilegeView>("views/shop/VipPrivilegeView");
    // Here the word Panel follows View, while VipPrivilegeItemView puts Item before it. All three
    // VipPrivilege names are distinct types, and the word order has to be kept in the key as well.
    factory.registerClass<VipPrivilegeViewPanel>("views/shop/VipPrivilegeViewPanel");
    factory.registerClass<VipPrivilegeItemView>("views/shop/VipPrivilegeItemView");
    factory.registerClass<VipGiftView>("views/shop/VipGiftView");
    // Ten of these eleven activity classes share their names with the pages in ActUpListView's
    // table, where DAILYGIFT_VIEW stands for one such page. That table uses upper-case view names
    // and numbers its pages, and its numbering has no link to the order here: the daily gift page
    // is first in this block but has subtype 3 there.
    factory.registerClass<DailyGiftView>("views/activity/DailyGiftView");
    factory.registerClass<DailySingleView>("views/activity/DailySingleView");
    factory.registerClass<DailyAccumulateView>("views/activity/DailyAccumulateView");
    factory.registerClass<LevelRewardView>("views/activity/LevelRewardView");
    factory.registerClass<GetVialityView>("views/activity/GetVialityView");
    factory.registerClass<InvitationView>("views/activity/InvitationView");
    // No page in ActUpListView's table carries this name, so a tap on a tab of that bar doesn't
    // lead to it directly. Its neighbour InvitationView does have a page there, with subtype 9.
    factory.registerClass<InvitedFriendsView>("views/activity/InvitedFriendsView");
    factory.registerClass<PackageCodeView>("views/activity/PackageCodeView");
    factory.registerClass<BringCoinView>("views/activity/BringCoinView");
    factory.registerClass<MonthCardView>("views/activity/MonthCardView");
    // Classes with Vip in the name are split over two folders: this one is in activity, and
    // VipGiftView and the privilege views are in shop. The folder can't be guessed from the name.
    factory.registerClass<VipShopView>("views/activity/VipShopView");
    factory.registerClass<LuxurySignView>("views/discount/LuxurySignView");
    factory.registerClass<SevenStarView>("views/discount/SevenStarView");
    factory.registerClass<TurnTableView>("views/discount/TurnTableView");
    factory.registerClass<RoleInfoView>("views/role/RoleInfoView");
    factory.registerClass<RoleHeadView>("views/role/RoleHeadView");
    factory.registerClass<RoleTitleView>("views/role/RoleTitleView");
    factory.registerClass<AddPowerView>("views/role/AddPowerView");
    factory.registerClass<AttributeIntroView>("views/role/AttributeIntroView");
    factory.registerClass<GameSettingView>("views/role/GameSettingView");
    factory.registerClass<StrategyView>("views/role/StrategyView");
    // The venture folder mixes two depths. The main, arena, treasure hunt and King classes sit
    // directly in it, while work, endless, ultimafight, worldboss and train are subfolders that
    // add a segment to the key.
    factory.registerClass<VentureMainView>("views/venture/VentureMainView");
    factory.registerClass<WorkMainView>("views/venture/work/WorkMainView");
    factory.registerClass<WorkFingerResultView>("views/venture/work/WorkFingerResultView");
    factory.registerClass<WorkFingerView>("views/venture/work/WorkFingerView");
    factory.registerClass<WorkInviteView>("views/venture/work/WorkInviteView");
    factory.registerClass<WorkRevengeView>("views/venture/work/WorkRevengeView");
    // WorkSeeView and WorkSeekView differ by a single letter in type and key. Exchanging one of
    // them on either side of the line would pair a key with the wrong screen and give no error.
    factory.registerClass<WorkSeeView>("views/venture/work/WorkSeeView");
    factory.registerClass<WorkSeekView>("views/venture/work/WorkSeekView");
    factory.registerClass<WorkInsideView>("views/venture/work/WorkInsideView");
    factory.registerClass<WorkRewardView>("views/venture/work/WorkRewardView");
    factory.registerClass<WorkSelMonsterView>("views/venture/work/WorkSelMonsterView");
    factory.registerClass<ArenaView>("views/venture/ArenaView");
    factory.registerClass<ArenaRoleView>("views/venture/ArenaRoleView");
    // The name has no View or Layer suffix and writes SaoDang with a capital D, whereas the
    // chapter classes write Saodang. A case-sensitive search for one spelling doesn't find the
    // other.
    factory.registerClass<ArenaSaoDang>("views/venture/ArenaSaoDang");
    factory.registerClass<EndlessMainLayer>("views/venture/endless/EndlessMainLayer");
    factory.registerClass<InspireLayer>("views/venture/endless/InspireLayer");
    // The class is spelled EndLess with a capital L, its folder endless in lower case, and its
    // sibling EndlessMainLayer in a third way. Three spellings of one word meet in this block, so
    // copy each from the header.
    factory.registerClass<EndLessWarSaoDang>("views/venture/endless/EndLessWarSaoDang");
    factory.registerClass<LevelTipsLayer>("views/venture/endless/LevelTipsLayer");
    factory.registerClass<LessPonyLayer>("views/venture/endless/LessPonyLayer");
    // LessRankMainLayer and LessRankLayer are registered as two separate views; the word Main is
    // the only difference between their keys.
    factory.registerClass<LessRankMainLayer>("views/venture/endless/LessRankMainLayer");
    factory.registerClass<LessRankLayer>("views/venture/endless/LessRankLayer");
    factory.registerClass<RankRewardLayer>("views/venture/endless/RankRewardLayer");
    factory.registerClass<TreasureHuntView>("views/venture/TreasureHuntView");
    factory.registerClass<TreasureHuntSelLevelView>("views/venture/TreasureHuntSelLevelView");
    factory.registerClass<UltimaFightView>("views/venture/ultimafight/UltimaFightView");
    factory.registerClass<UltimaFightJoinTipView>("views/venture/ultimafight/UltimaFightJoinTipView");
    factory.registerClass<UltimaFightFindPlayerView>("views/venture/ultimafight/UltimaFightFindPlayerView");
    factory.registerClass<UltimaFightTeamView>("views/venture/ultimafight/UltimaFightTeamView");
    factory.registerClass<UltimaFightResultView>("views/venture/ultimafight/UltimaFightResultView");
    // The three entries here are the world boss screens kept under venture. The class
    // WarResultWorldBoss has the same words in its name but is registered under core/fight with
    // the other battle results.
    factory.registerClass<WorldBossView>("views/venture/worldboss/WorldBossView");
    factory.registerClass<WorldBossGuwuView>("views/venture/worldboss/WorldBossGuwuView");
    factory.registerClass<WorldBossAwardView>("views/venture/worldboss/WorldBossAwardView");
    factory.registerClass<TrainMainLayer>("views/venture/train/TrainMainLayer");
    factory.registerClass<TrainGuessLayer>("views/venture/train/TrainGuessLayer");
    factory.registerClass<TrainGroupLayer>("views/venture/train/TrainGroupLayer");
    factory.registerClass<TrainVideoLayer>("views/venture/train/TrainVideoLayer");
    factory.registerClass<TrainRewardLayer>("views/venture/train/TrainRewardLayer");
    factory.registerClass<TrainShopLayer>("views/venture/train/TrainShopLayer");
    // TrainKingLayer belongs to the train subfolder, while the three King classes that follow it
    // sit directly in venture. Giving those a "train/" segment to match this line would change
    // their keys.
    factory.registerClass<TrainKingLayer>("views/venture/train/TrainKingLayer");
    factory.registerClass<KingRankLayer>("views/venture/KingRankLayer");
    factory.registerClass<KingWelfareLayer>("views/venture/KingWelfareLayer");
    factory.registerClass<KingRewardListLayer>("views/venture/KingRewardListLayer");
    // The function returns nothing and looks at no result from the calls, so its caller can't
    // learn from it whether an entry was accepted. A new view is added with one include and one
    // call, using a key that no other line has.
    factory.registerClass<SlayerView>("views/slayer/SlayerView");
}

}  // namespace qorble
