// Every request function, called as a screen or a view entry calls it, checked at the fake
// host: the message that left, its fields with their kinds (a text is quoted, a number bare, a
// list in brackets), and the returned id. The rows are written from the protocol's tables, not
// from the declarations, so a wrong declaration fails its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/Config.h"
#include "app/HostServices.h"
#include "app/cache/Player.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/AbyssService.h"
#include "app/net_service/ActivityService.h"
#include "app/net_service/ArenaService.h"
#include "app/net_service/BagService.h"
#include "app/net_service/ChapterService.h"
#include "app/net_service/ChatService.h"
#include "app/net_service/CommonService.h"
#include "app/net_service/ComposeService.h"
#include "app/net_service/CrossService.h"
#include "app/net_service/DisShopService.h"
#include "app/net_service/EmailService.h"
#include "app/net_service/EquipService.h"
#include "app/net_service/FormationService.h"
#include "app/net_service/FriendsService.h"
#include "app/net_service/LoginAwardService.h"
#include "app/net_service/LuckyExtractService.h"
#include "app/net_service/MonsterTechService.h"
#include "app/net_service/RechargeService.h"
#include "app/net_service/RedBagService.h"
#include "app/net_service/RoleService.h"
#include "app/net_service/ShopService.h"
#include "app/net_service/SlayerService.h"
#include "app/net_service/TaskService.h"
#include "app/net_service/TrainService.h"
#include "app/net_service/TreasureHuntService.h"
#include "app/net_service/UltimaFightService.h"
#include "app/net_service/UnionService.h"
#include "app/net_service/WorkService.h"
#include "app/net_service/WorldBossService.h"
#include "support/ConfigTables.h"
#include "support/SessionFixture.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using Fields = std::vector<std::pair<std::string, Value>>;

// Writes a parameter record inside a row. The kind of a member stays as typed, so {"equipId",
// 9001} passes a number and {"equipId", "9002"} a text, and the rows use both to show how a
// function treats them.
Value rec(std::initializer_list<std::pair<platform::Key, Value>> members) {
    return Value::record(members);
}
// Serves for arguments and for expected fields. list({}) gives an empty list and not nil, which is
// how the MONSTER_UPGRADE row says that an empty monsterIdList still has to be sent as an array.
Value list(std::initializer_list<Value> items) { return Value::list(items); }

// One row holds a call and the request that must result from it. Arguments are kept apart from
// expected fields because the two can differ: wearEquip takes roleMonsterId 501 as a number and
// must send monsterId "501" as a text. A function may have several rows, one for each way its
// arguments vary.
struct Case {
    std::string call;
    // The dynamic form takes its arguments as one Args value, so functions with different C++
    // signatures fit in the same vector. View entries hold this form in netFunc too.
    platform::Function function;
    // Positional, and may be shorter than the function's own list. sendMessage with {1, "hi"}
    // leaves out the name, and the row then expects no targetRoleName; getUnionList with three
    // arguments must still send name as an empty text.
    Args args;
    std::string message;
    // The complete set, compared as one text. A field the function adds on its own, such as
    // __system_time__ in GET_ROLE_INFO, must be listed here, and an empty set means that the
    // message goes out with no fields.
    Fields fields;
};

// The function's C++ name for the failure message, and its dynamic form.
#define FN(f) #f, f.function()

// SetUp gives this id to Player, and the LookPlayerTeam row with a nil first argument expects it
// back as the text "700000". The two must be changed together.
constexpr double kOwnRoleId = 700000;  // the logged-in role of the fixture

// Many ids go out as texts and may come in as a number or a text: equipStrengthen given 9001 and
// equipReturn given "9002" both end in quoted ids. There is no general rule to lean on, though.
// sendPrivateEmail sends friendId 700123 as a number while InviteAddFriend sends roleId "700001",
// and LookVideo turns the text "90001" into the number 90001. A new row therefore needs its kinds
// taken from the protocol, field by field.
std::vector<Case> cases() {
    // Some rows expect more than a copy of the arguments. getRoleChapterInfo(2003) must add type
    // 2, which comes from the ChapterConfig rows that SetUp stores. sendGuess turns the choice 3
    // into betConfigId 1003 and 1 into 1001. toGuess given the coin "lots" and LookVideo given
    // "none" leave the unusable field out but still send the message. buyShenmiShopItem sends type
    // 1 although its record says 9, and GetActiveShopInfo sends iType 1 even when called with 0.
    // callChip maps true to 1, and both false and no argument to 0.
    return {
        // --- RoleService
        {FN(RoleService::createRole), {rec({{"sex", 2}, {"name", "小明"}})}, "CREATE_ROLE",
         {{"sex", 2}, {"name", "小明"}}},
        {FN(RoleService::getRoleInfo), {}, "GET_ROLE_INFO", {{"__system_time__", 0}}},
        {FN(RoleService::BuyFatigue), {}, "BUY_FATIGUE", {}},
        {FN(RoleService::GetSystemTime), {}, "GET_SYSTEM_TIME", {}},
        {FN(RoleService::GetFatigueInfo), {}, "GET_FATIGUE_BUY_INFO", {}},
        {FN(RoleService::SetRoleHead), {3}, "SET_ROLE_HEAD", {{"id", 3}}},
        {FN(RoleService::SetRoleTitle), {12}, "SET_ROLE_TITLE", {{"id", 12}}},
        // --- BagService
        {FN(BagService::getItems), {}, "GET_ITEMS", {}},
        {FN(BagService::useItem), {30001, 10}, "BAG_USEITEMS", {{"baseId", 30001}, {"count", 10}}},
        {FN(BagService::sellItem), {"7&70001&5"}, "BAG_SELLITEM", {{"str", "7&70001&5"}}},
        // --- ComposeService
        {FN(ComposeService::toCompose),
         {rec({{"type", 1}, {"list", list({"11", "12", "13", "14", 15})}})},
         "TO_COMPOSE",
         {{"type", 1}, {"list", list({"11", "12", "13", "14", "15"})}}},
        {FN(ComposeService::toCompose), {rec({{"type", 3}, {"list", list({"21"})}})},
         "TO_COMPOSE", {{"type", 3}, {"list", list({"21"})}}},
        {FN(ComposeService::toDeCompose), {rec({{"type", 2}, {"id", 4567}})}, "TO_DECOMPOSE",
         {{"type", 2}, {"id", 4567}}},
        // --- EquipService
        {FN(EquipService::getRoleEquips), {}, "GET_ROLE_EQUIPS", {}},
        {FN(EquipService::wearEquip),
         {rec({{"roleMonsterId", 501}, {"equipIdList", list({"9001", 9002})}})},
         "WEAR_EQUIP",
         {{"monsterId", "501"}, {"equipIdList", list({"9001", "9002"})}}},
        {FN(EquipService::equipStrengthen), {rec({{"equipId", 9001}, {"oneKey", 0}})},
         "EQUIP_STRENGTHEN", {{"equipId", "9001"}, {"oneKey", 0}}},
        {FN(EquipService::equipReturn), {rec({{"equipId", "9002"}, {"oneKey", 1}})},
         "EQUIP_RETURN", {{"equipId", "9002"}, {"oneKey", 1}}},
        {FN(EquipService::equipRefine), {rec({{"equipId1", 9001}, {"equipId2", 9003}})},
         "EQUIP_REFINE", {{"equipId1", "9001"}, {"equipId2", "9003"}}},
        {FN(EquipService::getFruitConfig), {}, "GET_FRUITCONFIG", {}},
        {FN(EquipService::composeFruit), {rec({{"index", 2}, {"level", 3}, {"type", 4}})},
         "FRUIT_COMPOSE", {{"index", 2}, {"level", 3}, {"type", 4}}},
        {FN(EquipService::getFruitStuff), {}, "GET_FRUITSTUFF", {}},
        {FN(EquipService::getChips), {}, "GET_CHIPS", {}},
        {FN(EquipService::wearChip), {rec({{"index", 0}, {"monsterId", 501}, {"chipId", 77}})},
         "WEAR_CHIP", {{"index", 0}, {"monsterId", "501"}, {"chipId", "77"}}},
        {FN(EquipService::chipStrengthen),
         {rec({{"chipId", "77"}, {"chipIdList", list({"78", 79})}})},
         "CHIP_STRENGTHEN",
         {{"chipId", "77"}, {"chipIdList", list({"78", "79"})}}},
        // --- FormationService
        {FN(FormationService::getRoleMonsters), {}, "GET_ROLEMONSTERS", {}},
        {FN(FormationService::deployMonster), {rec({{"monsterId", 501}, {"index", 0}})},
         "DEPLOY_MONSTER", {{"monsterId", "501"}, {"index", 0}}},
        {FN(FormationService::deployMonster), {rec({{"monsterId", "502"}, {"index", 9}})},
         "DEPLOY_MONSTER", {{"monsterId", "502"}, {"index", 9}}},
        {FN(FormationService::embattleMonster), {rec({{"monsterId", 502}, {"state", 4}})},
         "EMBATTLE_MONSTERS", {{"monsterId", "502"}, {"state", 4}}},
        {FN(FormationService::upgradeMonster),
         {rec({{"monsterId", 501},
               {"monsterIdList", list({})},
               {"outfitIdList", list({"30001"})},
               {"buyNums", 2}})},
         "MONSTER_UPGRADE",
         {{"monsterId", "501"},
          {"monsterIdList", list({})},
          {"outfitIdList", list({"30001"})},
          {"buyNums", 2}}},
        {FN(FormationService::evolveMonster), {rec({{"monsterId1", 501}, {"monsterId2", 0}})},
         "MONSTER_EVOLVE", {{"monsterId1", "501"}, {"monsterId2", "0"}}},
        {FN(FormationService::evolveMonster), {rec({{"monsterId1", 501}, {"monsterId2", "0"}})},
         "MONSTER_EVOLVE", {{"monsterId1", "501"}, {"monsterId2", "0"}}},
        {FN(FormationService::returnMonster), {rec({{"monsterId", 501}, {"oneKey", 1}})},
         "MONSTER_RETURN", {{"monsterId", "501"}, {"oneKey", 1}}},
        {FN(FormationService::getTeamAdditionInfo), {}, "GET_TEAM_ADDITION_INFO", {}},
        {FN(FormationService::UpgradeTeamAddtion), {6}, "UPGRADE_TEAM_ADDITION",
         {{"configId", 6}}},
        // --- MonsterTechService
        {FN(MonsterTechService::getInfo), {}, "MONSTER_TECH_INFO", {}},
        {FN(MonsterTechService::getDetailInfo), {2}, "MONSTER_TECH_DETAIL", {{"type", 2}}},
        {FN(MonsterTechService::takeIn), {301}, "MONSTER_TECH_TAKEIN", {{"configId", 301}}},
        {FN(MonsterTechService::takeOut), {302}, "MONSTER_TECH_TAKEOUT", {{"configId", 302}}},
        {FN(MonsterTechService::getTypeAward), {3}, "MONSTER_TECH_TYPEAWARD", {{"type", 3}}},
        {FN(MonsterTechService::getSwallowAward), {303}, "MONSTER_TECH_MONAWARD",
         {{"configId", 303}}},
        // --- ChapterService
        {FN(ChapterService::getEnableChapters), {1}, "GET_ENABLE_CHAPTER_INFO", {{"type", 1}}},
        {FN(ChapterService::getRoleChapterInfo), {2003}, "GET_ROLE_CHAPTER_INFO",
         {{"type", 2}, {"chapterId", 2003}}},
        {FN(ChapterService::getRoleChapterInfo), {1003}, "GET_ROLE_CHAPTER_INFO",
         {{"type", 1}, {"chapterId", 1003}}},
        {FN(ChapterService::getChapterStarAward), {1, 1002}, "GET_CHAPTER_STAR_AWARD",
         {{"type", 1}, {"baseChapterId", 1002}}},
        {FN(ChapterService::getPassFight), {3, 3001, 300105}, "FIGHT_CHAPTER",
         {{"baseChapterId", 3001}, {"passId", 300105}, {"type", 3}}},
        {FN(ChapterService::getPassSaoDang), {1, 1001, 100103}, "FIGHT_SAO_DANG",
         {{"baseChapterId", 1001}, {"passId", 100103}, {"type", 1}}},
        // --- CommonService
        {FN(CommonService::sendPlayVideo), {88001}, "PLAY_VIDEO", {{"warId", 88001}}},
        // --- ChatService
        {FN(ChatService::sendMessage), {3, "你好", "阿明"}, "SEND_CHATMSG",
         {{"chatChannel", 3}, {"content", "你好"}, {"targetRoleName", "阿明"}}},
        {FN(ChatService::sendMessage), {1, "hi"}, "SEND_CHATMSG",
         {{"chatChannel", 1}, {"content", "hi"}}},
        // free text goes as typed: no formatting, no lookup
        {FN(ChatService::sendMessage), {4, "%s %d &1 <b>100</b> 1001"}, "SEND_CHATMSG",
         {{"chatChannel", 4}, {"content", "%s %d &1 <b>100</b> 1001"}}},
        // --- EmailService
        {FN(EmailService::getEmails), {}, "GET_EMAILS", {}},
        {FN(EmailService::emailOperation), {5001, 2}, "EMAIL_OPERATION",
         {{"emailId", "5001"}, {"type", 2}}},
        {FN(EmailService::emailAllOperation), {3}, "EMAIL_ALLOPERATION", {{"type", 3}}},
        {FN(EmailService::sendPrivateEmail), {700123, "hello", 5001}, "EMAIL_PRIVATEEMAIL",
         {{"friendId", 700123}, {"content", "hello"}, {"emailId", 5001}}},
        {FN(EmailService::sendPrivateEmail), {700123, "hello"}, "EMAIL_PRIVATEEMAIL",
         {{"friendId", 700123}, {"content", "hello"}, {"emailId", 0}}},
        // --- FriendsService
        {FN(FriendsService::getAllFriendsInfo), {}, "GET_ALL_FRIENDSINFO", {}},
        {FN(FriendsService::getRandomPlayers), {}, "GET_RANDOM_PLAYERS", {}},
        {FN(FriendsService::InviteAddFriend), {700001}, "INVITE_ADD_FRIEND",
         {{"roleId", "700001"}}},
        {FN(FriendsService::DeleteFriend), {"700002"}, "DELETE_FRIEND", {{"roleId", "700002"}}},
        {FN(FriendsService::SearchFriend), {"Ann"}, "SEARCH_FRIEND", {{"name", "Ann"}}},
        {FN(FriendsService::GiveFatigue), {700003}, "GIVE_FATIGUE", {{"roleId", "700003"}}},
        {FN(FriendsService::GetFatigue), {700004}, "GET_FATIGUE", {{"roleId", "700004"}}},
        {FN(FriendsService::GetFatigue), {-1}, "GET_FATIGUE", {{"roleId", "-1"}}},
        {FN(FriendsService::LookPlayerInfo), {700005}, "LOOK_PLAYER_INFO",
         {{"roleId", "700005"}}},
        {FN(FriendsService::LookPlayerTeam), {700006, 700007}, "LOOK_PLAYER_TEAM",
         {{"roleId", "700006"}, {"targetRoleId", "700007"}}},
        {FN(FriendsService::LookPlayerTeam), {Value(), 700007}, "LOOK_PLAYER_TEAM",
         {{"roleId", "700000"}, {"targetRoleId", "700007"}}},
        {FN(FriendsService::LookMonsterInfo), {700008}, "LOOK_MONSTER_INFO",
         {{"roleId", "700008"}}},
        // --- RedBagService
        {FN(RedBagService::OpenRedBag), {123456789012345.0}, "OPEN_REDBAG",
         {{"time", "123456789012345"}}},
        {FN(RedBagService::SendRedBag), {40001, "恭喜发财"}, "SEND_REDBAG",
         {{"baseId", 40001}, {"content", "恭喜发财"}}},
        // --- UnionService
        {FN(UnionService::createUnion), {"星辰", 3}, "UNION_CREATE",
         {{"name", "星辰"}, {"icon", 3}}},
        {FN(UnionService::getUnionInfo), {}, "UNION_INFO", {}},
        {FN(UnionService::getUnionList), {3, 10, 1, "星"}, "GET_UNIONLIST",
         {{"type", 3}, {"pageCount", 10}, {"pageNum", 1}, {"name", "星"}}},
        {FN(UnionService::getUnionList), {1, 10, 1}, "GET_UNIONLIST",
         {{"type", 1}, {"pageCount", 10}, {"pageNum", 1}, {"name", ""}}},
        {FN(UnionService::sendDeplicateFight), {}, "UNION_DEP_FIGHT", {}},
        {FN(UnionService::BuyDeplicateCount), {}, "UNION_BUY_DEP_COUNT", {}},
        {FN(UnionService::getDeplicateChapterAward), {4}, "UNION_GET_DEP_GIFT",
         {{"chapterId", 4}}},
        {FN(UnionService::getDeplicateAwardState), {}, "UNION_DEP_GIFT_STATE", {}},
        {FN(UnionService::getDeplicateAward), {405}, "UNION_DEP_FIGHT_GIFT", {{"passId", 405}}},
        {FN(UnionService::applyUnion), {8001}, "UNION_APPLY", {{"influenceId", "8001"}}},
        {FN(UnionService::cancelApplyUnion), {8002}, "UNION_CANCELAPPLY",
         {{"influenceId", "8002"}}},
        {FN(UnionService::setUnionNotice), {"明天打副本"}, "SET_UNION_NOTICE",
         {{"content", "明天打副本"}}},
        {FN(UnionService::setUnionMinFight), {15000}, "SET_UNION_MINFIGHT", {{"fight", 15000}}},
        {FN(UnionService::quitUnion), {}, "QUIT_UNION", {}},
        {FN(UnionService::getUnionVerifyInfo), {}, "GET_UNION_VERIFYINFO", {}},
        {FN(UnionService::getUnionMemberInfo), {}, "GET_UNION_MEMBERINFO", {}},
        {FN(UnionService::AgreeJoinUnion), {700010}, "AGREE_JOIN_UNION", {{"roleId", "700010"}}},
        {FN(UnionService::RefuseJoinUnion), {700011}, "REFUSE_JOIN_UNION",
         {{"roleId", "700011"}}},
        {FN(UnionService::OneKeyCleanVerify), {}, "ONEKEY_CLEAN_VERIFY", {}},
        {FN(UnionService::getUnionShopInfo), {}, "GET_UNION_SHOP", {}},
        {FN(UnionService::buyGoods), {12, 3}, "BUY_UNION_GOODS", {{"configId", 12}, {"count", 3}}},
        {FN(UnionService::getUnionResearchInfo), {}, "GET_UNION_RESEARCH", {}},
        {FN(UnionService::unionResearch), {2}, "TO_UNION_RESEARCH", {{"type", 2}}},
        {FN(UnionService::getResearchBoxPrice), {4}, "GET_RESEARCHBOX", {{"type", 4}}},
        {FN(UnionService::GetUnionNews), {}, "GET_UNION_NEWS", {}},
        {FN(UnionService::AccuseUnionChairman), {}, "ACCUSE_UNION_CHAIRMAN", {}},
        {FN(UnionService::DeleteUnionMember), {700012}, "DELETE_UNION_MEMBER",
         {{"roleId", "700012"}}},
        {FN(UnionService::AppointUnionMember), {4, 700013}, "APPOINT_UNION_MEMBER",
         {{"position", 4}, {"roleId", "700013"}}},
        // --- CrossService
        {FN(CrossService::getCrossHomeData), {}, "CROSS_HOME", {}},
        {FN(CrossService::toCrossMatch), {}, "CROSS_MATCH", {}},
        {FN(CrossService::getCrossAchieve), {}, "CROSS_ACHIEVE", {}},
        {FN(CrossService::getCrossRank), {}, "CROSS_RANK", {}},
        {FN(CrossService::getCrossBattleInfo), {}, "CROSS_BATTLEINFO", {}},
        {FN(CrossService::getCrossWinnerInfo), {}, "CROSS_WINNER", {}},
        {FN(CrossService::clickALike), {}, "CROSS_CLICKLIKE", {}},
        {FN(CrossService::toGuess), {3, 500, 700014, 66}, "CROSS_TOGUESS",
         {{"serverId", 3}, {"coin", 500}, {"targetRoleId", "700014"}, {"id", "66"}}},
        {FN(CrossService::toGuess), {"3", "lots", "700014", "66"}, "CROSS_TOGUESS",
         {{"serverId", 3}, {"targetRoleId", "700014"}, {"id", "66"}}},
        {FN(CrossService::LookVideo), {90001}, "CROSS_VIDEO", {{"warId", 90001}}},
        {FN(CrossService::LookVideo), {"90001"}, "CROSS_VIDEO", {{"warId", 90001}}},
        {FN(CrossService::LookVideo), {"none"}, "CROSS_VIDEO", {}},
        {FN(CrossService::getCrossLineup), {"66"}, "CROSS_LINEUP", {{"id", 66}}},
        {FN(CrossService::getCrossGuessInfo), {"66"}, "CROSS_GUESSINFO", {{"id", 66}}},
        {FN(CrossService::modifyMsg), {"来战"}, "CROSS_MODIFYMSG", {{"content", "来战"}}},
        {FN(CrossService::modifyMsg), {12345}, "CROSS_MODIFYMSG", {{"content", "12345"}}},
        {FN(CrossService::buyCrossBattleNUM), {}, "CROSS_BUYNUM", {}},
        {FN(CrossService::callChip), {true}, "CALL_CHIP", {{"oneKey", 1}}},
        {FN(CrossService::callChip), {false}, "CALL_CHIP", {{"oneKey", 0}}},
        {FN(CrossService::callChip), {}, "CALL_CHIP", {{"oneKey", 0}}},
        {FN(CrossService::receiveChip), {2}, "RECEIVE_CHIP", {{"type", 2}}},
        {FN(CrossService::callGalaxyChip), {}, "CALLGALAXY_CHIP", {}},
        {FN(CrossService::callGalaxyChip), {5}, "CALLGALAXY_CHIP", {}},
        {FN(CrossService::exchangeChip), {3}, "EXCHANGE_CHIP", {{"chipId", 3}}},
        {FN(CrossService::LookPlayerTeam), {2, 700015}, "CROSS_PLAYERINFO",
         {{"serverId", 2}, {"targetRoleId", "700015"}}},
        // --- ActivityService
        {FN(ActivityService::getActivityInviteInfo), {}, "GET_ROLE_INVITE_INFO", {}},
        {FN(ActivityService::inputInviteCode), {"AB12"}, "INPUT_INVITE_CODE", {{"code", "AB12"}}},
        {FN(ActivityService::getMonthCardInfo), {}, "GET_MONTH_CARD_INFO", {}},
        {FN(ActivityService::getLevelAwardGoods), {5}, "GET_LEVEL_AWARD_GOODS",
         {{"requirementId", 5}}},
        {FN(ActivityService::getLevelAwardInfo), {}, "GET_LEVEL_AWARD_INFO", {}},
        {FN(ActivityService::InputGiftCode), {"0012"}, "INPUT_GIFT_CODE", {{"code", "0012"}}},
        {FN(ActivityService::getBringCoinInfo), {}, "BRING_COININFO", {}},
        {FN(ActivityService::GetMonthCardAward), {2}, "GET_MONTH_CARD_AWARD", {{"type", 2}}},
        {FN(ActivityService::getVialityInfo), {}, "GET_VIALITYINFO", {}},
        {FN(ActivityService::getDailyGiftInfo), {}, "DAILY_GIFTINFO", {}},
        {FN(ActivityService::getDailySingleInfo), {}, "DAILY_SINGLEINFO", {}},
        {FN(ActivityService::getDailyAccumulateInfo), {}, "DAILY_ACCUMULATEINFO", {}},
        {FN(ActivityService::toBringCoin), {1}, "TO_BRING_COIN", {{"oneKey", 1}}},
        {FN(ActivityService::toGetViality), {}, "TO_GET_VIALITY", {}},
        {FN(ActivityService::toGetDailyGift), {}, "TO_GET_DAILYGIFT", {}},
        {FN(ActivityService::toGetDailySingle), {7}, "TO_GET_DAILYSINGLE", {{"configId", 7}}},
        {FN(ActivityService::toGetDailyAccumulate), {8}, "TO_GET_DAILYACCUMULATE",
         {{"configId", 8}}},
        {FN(ActivityService::getVipShopInfo), {}, "GET_VIPSHOPINFO", {}},
        {FN(ActivityService::buyVipShopGoods), {9}, "BUY_VIPSHOPGOODS", {{"id", 9}}},
        // --- DisShopService
        {FN(DisShopService::GetDisShopData), {5, 11}, "GET_DISCOUNT_DATA",
         {{"type", 5}, {"subtype", 11}, {"__system_time__", 0}}},
        {FN(DisShopService::BuyDisShopGoods), {101, 11, 5}, "DIS_BUY_GOODS",
         {{"itemId", 101}, {"subtype", 11}, {"type", 5}}},
        {FN(DisShopService::GetTurntableAward), {1, 13, 5}, "GET_TURNTABLE_AWARD",
         {{"oneKey", 1}, {"subtype", 13}, {"type", 5}}},
        {FN(DisShopService::GetSingleRechAward), {21}, "GET_SINGLEREC_AWARD", {{"configId", 21}}},
        {FN(DisShopService::GetTotalRechAward), {22}, "GET_TOTALREC_AWARD", {{"configId", 22}}},
        {FN(DisShopService::GetSevenStarAward), {5, 14}, "GET_SEVENSTAR_AWARD",
         {{"type", 5}, {"subtype", 14}}},
        {FN(DisShopService::GetConsumeAward), {23}, "GET_CONSUME_AWARD", {{"configId", 23}}},
        {FN(DisShopService::GetSignAward), {5, 12}, "GET_SIGN_AWARD",
         {{"subtype", 12}, {"type", 5}}},
        // --- RechargeService
        {FN(RechargeService::getRechargeList), {}, "RECHARGE_SHOUCHONG", {}},
        // RechargeService::buyTest: its own test below
        {FN(RechargeService::getShouChongAward), {}, "GET_AWARD_SHOUCHONG", {}},
        // --- ShopService
        {FN(ShopService::getShopList), {0}, "SHOP_GET_INFO", {{"type", 1}, {"iType", 0}}},
        {FN(ShopService::getShopList), {1}, "SHOP_GET_INFO", {{"type", 1}, {"iType", 1}}},
        {FN(ShopService::getShopList), {}, "SHOP_GET_INFO", {{"type", 1}}},
        {FN(ShopService::buyShenmiShopItem), {rec({{"pos", 3}, {"type", 9}})}, "SHOP_BUY_ITEM",
         {{"type", 1}, {"pos", 3}}},
        {FN(ShopService::RefreshShenmiShop), {}, "SHOP_REFRESH", {{"type", 1}}},
        {FN(ShopService::buyDaojuShopItem), {rec({{"id", 15}, {"count", 4}})},
         "SHOP_BUY_DAOJU_ITEM", {{"id", 15}, {"count", 4}}},
        {FN(ShopService::buyDaojuShopItem), {rec({{"id", 15}, {"count", 4}, {"note", "x"}})},
         "SHOP_BUY_DAOJU_ITEM", {{"id", 15}, {"count", 4}, {"note", "x"}}},
        {FN(ShopService::getVipGiftState), {}, "VIP_GIFT", {}},
        {FN(ShopService::buyVipGift), {6}, "BUG_VIP_GIFT", {{"configId", 6}}},
        // --- TaskService
        {FN(TaskService::getAchievementInfo), {}, "GET_ACHIEVEMENT_INFO", {}},
        {FN(TaskService::getAchievementAward), {1101}, "GET_ACHIEVEMENT_AWARD", {{"id", 1101}}},
        {FN(TaskService::getTaskInfo), {}, "GET_TASK_INFO", {}},
        {FN(TaskService::getTaskAward), {2101}, "GET_TASK_AWARD", {{"id", 2101}}},
        {FN(TaskService::GetActiveShopInfo), {}, "GET_ACTIVESHOP_INFO",
         {{"type", 2}, {"iType", 1}}},
        {FN(TaskService::GetActiveShopInfo), {0}, "GET_ACTIVESHOP_INFO",
         {{"type", 2}, {"iType", 1}}},
        {FN(TaskService::BuyActiveShopGoods), {5}, "BUY_ACTIVESHOP_GOODS",
         {{"pos", 5}, {"type", 2}}},
        {FN(TaskService::RefreshActiveShop), {}, "REFRESH_ACTIVESHOP", {{"type", 2}}},
        {FN(TaskService::GetActiveAward), {3}, "GET_ACTIVE_AWARD", {{"index", 3}}},
        // --- LuckyExtractService
        {FN(LuckyExtractService::getBaseData), {}, "LUCKYEXTRACT", {}},
        {FN(LuckyExtractService::sendBuy), {-5}, "LUCKYEXTRACT_BUY", {{"type", -5}}},
        {FN(LuckyExtractService::sendBuy), {3}, "LUCKYEXTRACT_BUY", {{"type", 3}}},
        // --- LoginAwardService
        {FN(LoginAwardService::getAwardList), {}, "GET_LOGINBONUSLIST", {}},
        {FN(LoginAwardService::getLoginAward), {}, "GET_LOGINBONUS", {}},
        // --- AbyssService
        {FN(AbyssService::sendForAbyssMainData), {}, "ABYSS_MAIN", {}},
        {FN(AbyssService::sendStarRankData), {2}, "ABYSS_RANK", {{"level", 2}}},
        {FN(AbyssService::sendInspire), {3}, "ABYSS_INSPIRE", {{"configId", 3}}},
        {FN(AbyssService::sendAbyssFight), {1}, "ABYSS_FIGHT", {{"level", 1}}},
        {FN(AbyssService::sendGetAward), {}, "ABYSS_GET_AWARD", {}},
        {FN(AbyssService::sendBuyAward), {10}, "ABYSS_BUY_AWARD", {{"count", 10}}},
        {FN(AbyssService::sendSaoDangStart), {}, "ABYSS_SAO_DANG_START", {}},
        {FN(AbyssService::sendSaoDang), {}, "ABYSS_SAO_DANG", {}},
        {FN(AbyssService::sendSetAbyss), {}, "RESET_ABYSS", {}},
        // --- ArenaService
        {FN(ArenaService::getArenaData), {}, "GET_ARENA", {}},
        {FN(ArenaService::startArenaWar), {7}, "GET_ARENA_FIGHT", {{"index", 7}}},
        {FN(ArenaService::sendSaoDangStart), {8}, "GET_ARENA_SAO_DANG_START", {{"index", 8}}},
        {FN(ArenaService::sendSaoDang), {}, "GET_ARENA_SAO_DANG", {}},
        {FN(ArenaService::buyArenaFightCount), {}, "ARENA_BUY_ITEM", {}},
        // --- SlayerService
        {FN(SlayerService::getBaseData), {}, "SLAYER_BASE", {}},
        {FN(SlayerService::sendSlayer), {false}, "SLAYER_KILL", {{"isOneKey", 0}}},
        {FN(SlayerService::sendSlayer), {true}, "SLAYER_KILL", {{"isOneKey", 1}}},
        {FN(SlayerService::buyKillCount), {}, "SLAYER_BUYSKILLCOUNT", {}},
        // --- TrainService
        {FN(TrainService::sendTrainMain), {}, "TRAIN_MAIN", {}},
        {FN(TrainService::sendTrainApply), {}, "TRAIN_APPLY", {}},
        {FN(TrainService::sendGuess), {3301, 700016, 3}, "TRAIN_GUESS",
         {{"recordId", 3301}, {"betConfigId", 1003}, {"winnerId", 700016}}},
        {FN(TrainService::sendGuess), {3301, 700016, 1}, "TRAIN_GUESS",
         {{"recordId", 3301}, {"betConfigId", 1001}, {"winnerId", 700016}}},
        {FN(TrainService::sendGetGroupData), {}, "TRAIN_GROUP", {}},
        {FN(TrainService::sendGetShopData), {}, "TRAIN_DISCOUNT_SHOP", {}},
        {FN(TrainService::sendVedio), {}, "TRAIN_VEDIO", {}},
        {FN(TrainService::sendTrainKing), {}, "TRAIN_KING", {}},
        {FN(TrainService::sendClickGift), {}, "TRAIN_CLICK_GIFT", {}},
        {FN(TrainService::sendSetLikes), {2}, "TRAIN_SET_LIKES", {{"configId", 2}}},
        {FN(TrainService::sendTrainRank), {}, "TRAIN_KING_RANK", {}},
        {FN(TrainService::sendBuyDiscountGood), {31}, "TRAIN_BUY_DISCOUNT_ITEM",
         {{"configId", 31}}},
        {FN(TrainService::sendTargetVedio), {700017}, "TRAIN_TARGET_VEDIO", {{"roleId", 700017}}},
        // --- TreasureHuntService
        {FN(TreasureHuntService::getBaseInfo), {}, "TREASURE_HUNT_INFO", {}},
        {FN(TreasureHuntService::sendTreasureHunt), {2}, "TREASURE_HUNT_FIGHT", {{"diffid", 2}}},
        {FN(TreasureHuntService::buyFightCount), {}, "TREASURE_HUNT_BUY", {}},
        // --- UltimaFightService
        {FN(UltimaFightService::joinUltimaFightService), {}, "ULTIMAFIGHT_JOIN", {}},
        {FN(UltimaFightService::autoFindPlayer), {}, "ULTIMAFIGHT_AUTOFIND", {}},
        {FN(UltimaFightService::getUltimaFightInfo), {}, "ULTIMAFIGHT_INFO", {}},
        {FN(UltimaFightService::findPlayer), {}, "ULTIMAFIGHT_FIND", {}},
        {FN(UltimaFightService::buyBuff), {}, "ULTIMAFIGHT_BUYBUFF", {}},
        {FN(UltimaFightService::getTeamList), {}, "ULTIMAFIGHT_TEAMLIST", {}},
        {FN(UltimaFightService::exitFightView), {}, "ULTIMAFIGHT_EXIT", {}},
        // --- WorkService
        {FN(WorkService::getMainInfo), {}, "WORK_MAININFO", {}},
        {FN(WorkService::getWorkInfo), {2}, "WORK_WORKINFO", {{"num", 2}}},
        {FN(WorkService::searchPlayer), {}, "WORK_HUNTPLAYERINFO", {}},
        {FN(WorkService::searchPlayer), {"老王"}, "WORK_HUNTPLAYERINFO", {{"targetName", "老王"}}},
        {FN(WorkService::InviteAssist), {}, "WORK_INVITEASS", {}},
        {FN(WorkService::startWork), {3, 50001, 501}, "WORK_STARTWORK",
         {{"num", 3}, {"baseOutfitId", 50001}, {"monsterId", "501"}}},
        {FN(WorkService::getFirendList), {}, "WORK_GETFIREND", {{"__system_time__", 1}}},
        {FN(WorkService::getRevengeList), {}, "WORK_REVENGELIST", {{"__system_time__", 1}}},
        {FN(WorkService::getInviteHelpList), {4}, "WORK_INVITEHELPLIST",
         {{"__system_time__", 1}, {"num", 4}}},
        {FN(WorkService::inviteHelp), {700018, 4}, "WORK_INVITEHELP",
         {{"roleid", "700018"}, {"num", 4}}},
        {FN(WorkService::huntAward), {700019, 5}, "WORK_HUNT", {{"roleid", "700019"}, {"num", 5}}},
        {FN(WorkService::rescue), {700020, 6}, "WORK_RESCUE", {{"roleid", "700020"}, {"num", 6}}},
        {FN(WorkService::getFirendMainInfo), {700021}, "WORK_FIRENDMAININFO",
         {{"roleid", "700021"}}},
        {FN(WorkService::getFirendWorkInfo), {700022, 1}, "WORK_FIRENDWORKINFO",
         {{"roleid", "700022"}, {"num", 1}}},
        {FN(WorkService::getAward), {2}, "WORK_GETAWARD", {{"num", 2}}},
        {FN(WorkService::speedAward), {2}, "WORK_SPEEDGET", {{"num", 2}}},
        {FN(WorkService::challenge), {3}, "WORK_CHALLENGE", {{"num", 3}}},
        // --- WorldBossService
        {FN(WorldBossService::getWorldBossInfo), {}, "WORLDBOSS_INFO", {{"__system_time__", 1}}},
        {FN(WorldBossService::fight), {}, "WORLDBOSS_FIGHT", {}},
        {FN(WorldBossService::exitFightView), {}, "WORLDBOSS_EXIT", {}},
        {FN(WorldBossService::inspire), {2}, "WORLDBOSS_GUWU", {{"type", 2}}},
        {FN(WorldBossService::getRankInfo), {}, "WORLDBOSS_RANKINFO", {}},
        {FN(WorldBossService::autoFight), {}, "WORLDBOSS_AUTOFIGHT", {}},
    };
}

#undef FN

// A field's value with its kind showing: texts quoted, numbers bare, lists in brackets.
std::string shown(const Value& v) {
    // The quotes are what separates the text "501" from the number 501. Without them both would
    // print the same, and a field sent with the wrong kind would pass.
    if (v.isText()) return "\"" + v.asText() + "\"";
    if (v.isNumber()) return platform::numberToText(v.asNumber());
    // The array part is printed in its own order, so ["11", "12"] and ["12", "11"] differ. Members
    // stored under names do not appear; a row that needs them compared has to extend this branch
    // first.
    if (const auto& t = v.asTable()) {
        std::string out = "[";
        // out starts as "[" with a length of 1, so the first element gets no separator. For the
        // numbers 1 and 2 it grows to "[1", then to "[1, 2", and the bracket after the loop closes
        // it. An empty list ends as "[]". Elements go through this same function, so nested lists
        // and quoted texts keep their form.
        for (const Value& element : t->array())
            out += (out.size() > 1 ? ", " : "") + shown(element);
        return out + "]";
    }
    // Other kinds show as the name of the kind, without a value. If callChip passed its true on
    // unchanged, the field would read as a kind name here and not as the expected 1.
    return std::string(platform::kindName(v.kind()));
}

// The fields in name order: their order on the wire carries no meaning.
std::string shown(Fields fields) {
    // The parameter is a copy, so sorting leaves the caller's row as it was. Names are compared by
    // character code, which puts "__guide_id__" ahead of names that begin with a small letter; the
    // expected texts in the tests below follow that order.
    std::sort(fields.begin(), fields.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    // Each field ends with a space, the last one too, so an expected literal has to end with one
    // as well. A set without fields gives an empty text.
    for (const auto& [name, value] : fields) out += name + "=" + shown(value) + " ";
    return out;
}

// Turns what the host received into the same Fields form as a row. One formatter then serves both
// sides, and a difference between the texts is a difference in the fields and not in how they were
// printed.
std::string shownParams(const Value& params) {
    Fields fields;
    // Params that are not a table give no fields, and so the same empty text as an empty table. A
    // message without fields passes in either form.
    if (const auto& t = params.asTable())
        t->forEach([&](const platform::Key& key, const Value& value) {
            fields.emplace_back(key.text(), value);
        });
    return shown(std::move(fields));
}

// Starts a test connected, with three chapters in the table and an empty request log. Several
// tests read their requests by index from sent[0], so anything the fixture sent earlier would
// shift them.
class RequestServicesTest : public testsupport::SessionTest {
  protected:
    void SetUp() override {
        // Chapters 1003 normal, 2003 elite, 3001 nightmare.
        std::vector<Value> chapters;
        // Naming std::pair once fixes the element type, so the other two can be plain braces. The
        // ids matter as well: 1003 and 2003 are used by the getRoleChapterInfo rows, while 9999
        // must stay out of the table for the test of a chapter without a row.
        for (auto [id, type] : {std::pair{1003, 1}, {2003, 2}, {3001, 3}})
            chapters.push_back(Value::record({{"id", id}, {"type", type}}));
        testsupport::putTable("ChapterConfig", chapters);
        Player::setRoleId(kOwnRoleId);
        connect();
        // connect() sends a LOGIN of its own, as the offline test at the end shows. Without this
        // line it would be counted by the tests that expect an exact number of requests.
        fake.clearRequests();
    }
};

// Runs the whole table in one test. A failed EXPECT lets the loop go on, while a failed ASSERT
// returns from the test and leaves the remaining rows untried, so the ASSERTs guard just what the
// lines after them read: an id that was found and a first request that exists.
TEST_F(RequestServicesTest, EachFunctionSendsItsMessageWithItsFieldsAndReturnsItsId) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.call + " -> " + c.message);
        fake.clearRequests();
        const auto expectedId = MsgID::idOf(c.message);
        ASSERT_TRUE(expectedId) << c.message << " is not in the id table";

        // Called through the dynamic form with the row's Args, as a view entry does it, so turning
        // those values into C++ parameters is part of what is tested.
        const Value returned = c.function(c.args);

        const auto& sent = fake.requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, *expectedId);
        // The dynamic form gives the id back as a number. A view that opens on a reply waits for
        // that id, so a function that sent the right message but returned another id would leave
        // it waiting for the wrong answer.
        EXPECT_EQ(returned, Value(*expectedId));
        // Both sides are sorted text by now. For wearEquip each reads equipIdList=["9001", "9002"]
        // monsterId="501", and a missing field, an extra one or a wrong kind makes them differ.
        EXPECT_EQ(shownParams(sent[0].params), shown(c.fields));
    }
}

// Catches parameters kept in shared state between calls. One function is called twice with the
// same record, the other first with and then without its optional name.
TEST_F(RequestServicesTest, AFunctionKeepsNothingBetweenCalls) {
    const Value strengthen = rec({{"equipId", 9001}, {"oneKey", 1}});
    // The C++ form is used here. It returns an optional id, empty when nothing was sent, so
    // comparing it with the constant checks both that there is an id and which one it is.
    EXPECT_EQ(EquipService::equipStrengthen(strengthen), MsgID::EQUIP_STRENGTHEN);
    EXPECT_EQ(EquipService::equipStrengthen(strengthen), MsgID::EQUIP_STRENGTHEN);
    EXPECT_EQ(ChatService::sendMessage(3, "a", "阿明"), MsgID::SEND_CHATMSG);
    EXPECT_EQ(ChatService::sendMessage(1, "b"), MsgID::SEND_CHATMSG);

    const auto& sent = fake.requests();
    ASSERT_EQ(sent.size(), 4u) << "two calls, two requests";
    EXPECT_EQ(shownParams(sent[0].params), shownParams(sent[1].params));
    // sendMessage(1, "b") must leave targetRoleName out altogether. A leftover 阿明 from the call
    // before would show as a third field.
    EXPECT_EQ(shownParams(sent[3].params), "chatChannel=1 content=\"b\" ")
        << "the name of the call before is not carried over";
}

// Covers what the sorted comparison of the big table cannot show: the order of the fields as sent,
// and how a list argument is sifted on its way out.
TEST_F(RequestServicesTest, ListsGoAsArraysOfTextsInTheDeclaredOrderWithTheTutorialsStep) {
    PlayerGuide::getInstance().guideOver();  // from now on every request carries 99999999
    // The record starts with buyNums, lacks monsterIdList and mixes usable and unusable elements
    // in outfitIdList. The number 30001 becomes the text "30001", true and the empty record are
    // dropped, and "30002" passes as it is.
    FormationService::upgradeMonster(
        rec({{"buyNums", 2}, {"outfitIdList", list({30001, true, rec({}), "30002"})},
             {"monsterId", 501}}));

    auto request = fake.lastRequest(MsgID::MONSTER_UPGRADE);
    ASSERT_TRUE(request);
    EXPECT_EQ(shownParams(request->params),
              "__guide_id__=99999999 buyNums=2 monsterId=\"501\" monsterIdList=[] "
              "outfitIdList=[\"30001\", \"30002\"] ")
        << "an absent list is an empty array; elements that are no ids are left out";
    // The order is read from the raw table, because shownParams sorts the names and would hide it.
    std::vector<std::string> order;
    request->params.asTable()->forEach(
        [&](const platform::Key& key, const Value&) { order.push_back(key.text()); });
    // The four fields stand in their declared order, whatever the order in the caller's record,
    // and the tutorial's step is added at the end.
    EXPECT_EQ(order, (std::vector<std::string>{"monsterId", "monsterIdList", "outfitIdList",
                                               "buyNums", "__guide_id__"}));
}

// A request that cannot be built must leave no trace. The view half matters because a view that
// opens on a reply would otherwise wait for an answer to a message that was not sent.
TEST_F(RequestServicesTest, AChapterWithoutARowSendsNothingAndNoViewWaits) {
    // The type of a chapter is read from its table row. 9999 has none, so there is no type to
    // send, and the function returns an empty optional in place of an id.
    EXPECT_EQ(ChapterService::getRoleChapterInfo(9999), std::nullopt);
    EXPECT_TRUE(fake.requests().empty());

    auto entry = h.entry("FIGHT_PASS_SELECT");
    entry->netFunc = ChapterService::getRoleChapterInfo.function();
    h.open("FIGHT_PASS_SELECT", {}, 9999);
    EXPECT_TRUE(fake.requests().empty());
    // The nil that netFunc returns has to cancel the opening. A count of 1 here would be a view
    // pending on a reply that cannot come.
    EXPECT_EQ(h.views().pendingOpenCount(), 0u);

    // The same entry is opened with a chapter that has a row, which shows that the quiet result
    // above came from the missing row and not from the entry's setup.
    h.open("FIGHT_PASS_SELECT", {}, 2003);
    auto request = fake.lastRequest(MsgID::GET_ROLE_CHAPTER_INFO);
    ASSERT_TRUE(request);
    EXPECT_EQ(shownParams(request->params), "chapterId=2003 type=2 ");
    EXPECT_TRUE(h.views().isWaitingFor(MsgID::GET_ROLE_CHAPTER_INFO));
}

// Follows arguments from the code that opens a view into the request: a list is spread over the
// parameters, a single value becomes the first one, and with no argument the entry's own default
// is used.
TEST_F(RequestServicesTest, RequestFirstOpeningPassesTheOpenersArgumentsToTheService) {
    // rescue takes a role id and a number, so the list {700020, 6} passed to open must arrive as
    // two arguments and not as one table.
    h.entry("WORKFINGER_VIEW")->netFunc = WorkService::rescue.function();
    h.entry("FIGHT_STAGE")->netFunc = ChapterService::getEnableChapters.function();
    // Used when the opener passes nothing. The first opening of FIGHT_STAGE gets type 1 from here,
    // while the second passes 3, which takes its place.
    h.entry("FIGHT_STAGE")->netFuncParams = 1;

    h.open("WORKFINGER_VIEW", {}, list({700020, 6}));
    h.open("FIGHT_STAGE");
    h.open("FIGHT_STAGE", {}, 3);

    const auto& sent = fake.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].id, MsgID::WORK_RESCUE);
    EXPECT_EQ(shownParams(sent[0].params), "num=6 roleid=\"700020\" ");
    EXPECT_EQ(shownParams(sent[1].params), "type=1 ");
    EXPECT_EQ(shownParams(sent[2].params), "type=3 ");
    reply(MsgID::WORK_RESCUE, 1, rec({{"card", 2}}));
    EXPECT_TRUE(isOpen("WORKFINGER_VIEW"));
}

// A close must be reported to the server each time it happens, not once per run. Two visits to one
// view, and a park followed by a close of another, cover the repeats.
TEST_F(RequestServicesTest, TheLeaveMessagesGoOnEveryCloseOfTheirViews) {
    HostServices::install();
    h.entry("WORLDBOSSMAIN_VIEW")->netFunc = WorldBossService::getWorldBossInfo.function();
    for (int visit = 0; visit < 2; ++visit) {
        h.open("WORLDBOSSMAIN_VIEW");
        // The view opens on this reply, because its entry has a netFunc. Without the reply, close
        // would have no open view to act on, hence the ASSERT after it.
        reply(MsgID::WORLDBOSS_INFO, 1, rec({{"__system_time__", 1700000000000.0}}));
        ASSERT_TRUE(isOpen("WORLDBOSSMAIN_VIEW"));
        h.close("WORLDBOSSMAIN_VIEW");
    }
    // Opening this view sends no request, as the expected list shows, so what it adds to the log
    // comes from its two closes.
    h.open("ULTIMAFIGHTFIND_VIEW");
    h.close("ULTIMAFIGHTFIND_VIEW", true);  // parked: still a close
    h.close("ULTIMAFIGHTFIND_VIEW");

    // The whole log is compared in order, so an extra message, or a leave message sent ahead of
    // its view's own request, fails too.
    EXPECT_EQ(requestIds(),
              (std::vector<std::int64_t>{MsgID::WORLDBOSS_INFO, MsgID::WORLDBOSS_EXIT,
                                         MsgID::WORLDBOSS_INFO, MsgID::WORLDBOSS_EXIT,
                                         MsgID::ULTIMAFIGHT_EXIT, MsgID::ULTIMAFIGHT_EXIT}));
}

// Both outcomes sit in one test because the build decides between them. A given build runs just
// one branch, so the two kinds of build have to be tested to cover both.
TEST_F(RequestServicesTest, TheTestPurchaseLeavesOnlyFromADeveloperBuild) {
    config().developer = true;  // the switch of the command line is not enough
    const auto id = RechargeService::buyTest(300);
    if (developerBuild()) {
        EXPECT_EQ(id, MsgID::RECHARGE_TEST);
        ASSERT_EQ(fake.requests().size(), 1u);
        EXPECT_EQ(shownParams(fake.requests()[0].params), "money=300 ");
    } else {
        // A build that is not a developer build gives an empty optional and leaves the log empty,
        // even with the setting turned on above.
        EXPECT_EQ(id, std::nullopt);
        EXPECT_TRUE(fake.requests().empty());
    }
}

// Without a connection the host refuses the request: the function returns nothing, in both
// forms, and nothing is kept to send later.
using OfflineRequestTest = testsupport::SessionTest;

// Uses the bare session fixture, which is not connected until the test says so. Both functions do
// send these same kinds of arguments when connected, as rows of the big table show, so the refusal
// is due to the missing connection and not to the arguments.
TEST_F(OfflineRequestTest, ARequestTheHostRefusesReturnsNothing) {
    EXPECT_EQ(FriendsService::GetFatigue(-1), std::nullopt);
    EXPECT_EQ(ComposeService::toCompose(rec({{"type", 1}, {"list", list({"11"})}})),
              std::nullopt);
    // The dynamic form has no optional, so a refused request comes back as a nil Value. A view
    // entry gets the same nil when a chapter has no row.
    EXPECT_EQ(FriendsService::GetFatigue.function()({-1}), Value());
    connect();
    // A request kept from before would appear in this list next to LOGIN, so the exact match shows
    // that the three refused ones were dropped.
    EXPECT_EQ(requestIds(), (std::vector<std::int64_t>{MsgID::LOGIN}));
}

}  // namespace
}  // namespace qorble
