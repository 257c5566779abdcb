#pragma once

// Cache, the configuration half: the one read path to the configuration tables. Tables live
// in the store `baseData` (table name -> map from the decimal text of a row id to the row);
// accessors hand out the shared rows themselves, and some derived indexes are built on first
// use and kept for the rest of the run. "Nothing" is a nil Value.
//
// Ids may be given as integers or as texts for lookups by id; derived indexes are keyed by
// the field values as the rows hold them (integers), so they must be asked with integers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble {
class PendingTable;
}

namespace qorble::Cache {

using platform::Value;

// ---- The store ---------------------------------------------------------------------------

// The store; nil before loadLocalData has run. Every table in it is read.
Value baseData();
// The store as held, tables not read yet left so (to keep it past the runtime).
Value heldBaseData();
// Replaces the store with a new, empty one (the derived indexes kept in it go with it).
void resetBaseData();
// Puts a table into the store under its name, replacing the one held there.
void storeTable(std::string_view name, Value table);
// The same for a table whose module is checked but not read yet: it is read at its first
// lookup through this cache.
void storePendingTable(std::string_view name, std::shared_ptr<PendingTable> table);

// Gives a table the missing-key guard: a lookup through lookup() of a key it does not hold
// prints `prefix` followed by the key's text. Tables read from a table module carry it; a
// table put in by a synchronisation does not.
void guardTable(const Value& table, std::string prefix);
bool isGuarded(const Value& table);
// table[key], printing the table's guard line when it is guarded and lacks the key.
Value lookup(const Value& table, const Value& key);

// ---- Core lookups ------------------------------------------------------------------------

// The table of that name, or one of the derived indexes MonsterStageConfig2,
// DuplicateConfig2 and CindervaleProfitConfig2 (built from their source on first use).
Value __getBaseData__(std::string_view name);
// The row at the decimal text of the id, else at the default id when one is given.
Value __getBaseDataById__(std::string_view name, const Value& id, const Value& defaultId = Value());

// ---- Whole tables ------------------------------------------------------------------------

#define QORBLE_CACHE_WHOLE_TABLES(X)                                 \
    X(getAttributeTypeBaseData, "AttributeTypeConfig")               \
    X(getBuffConfigBaseData, "BuffConfig")                           \
    X(getMonsterBaseData, "MonsterConfig")                           \
    X(getMonsterStageBaseData, "MonsterStageConfig")                 \
    X(getMonsterIntensifyBaseData, "MonsterIntensifyConfig")         \
    X(getEquipBaseData, "EquipConfig")                               \
    X(getEquipGroupBaseData, "EquipGroupConfig")                     \
    X(getEquipIntensifyBaseData, "EquipIntensifyConfig")             \
    X(getOutfitBaseData, "OutfitConfig")                             \
    X(getFruitLevelBaseData, "FruitLevelConfig")                     \
    X(getFruitBaseData, "FruitConfig")                               \
    X(getFruitMaterialBaseData, "FruitMaterialConfig")               \
    X(getChipIntensifyBaseData, "ChipIntensifyConfig")               \
    X(getTeamAdditionBaseData, "TeamAdditionConfig")                 \
    X(getComposeBaseData, "ComposeConfig")                           \
    X(getInfluenceResearchBaseData, "InfluenceResearchConfig")       \
    X(getInfluenceShopBaseData, "InfluenceShopConfig")               \
    X(getMoneyBaseData, "MoneyConfig")                               \
    X(getChipBaseData, "ChipConfig")                                 \
    X(getGameConfigBaseData, "GameConfig")                           \
    X(getCompoundConfigBaseData, "CompoundConfig")                   \
    X(getNoticeBaseData, "NoticeConfig")                             \
    X(getWagerBaseData, "WagerConfig")                               \
    X(getDailyGiftBaseData, "EverydayGiftConfig")                    \
    X(getSingleRechargeBaseData, "SingleRechargeConfig")             \
    X(getCumulativeRechargeBaseData, "CumulativeRechargeConfig")     \
    X(getRandomNameBaseData, "RandomNameConfig")                     \
    X(getChipGainBaseData, "ChipGainConfig")                         \
    X(getMonsterReincarnationBaseData, "MonsterReincarnationConfig") \
    X(getMonsterGiftBaseData, "MonsterGiftConfig")                   \
    X(getMonsterMatchBaseData, "MonsterMatchConfig")                 \
    X(getBreakCostBaseData, "BreakCostConfig")                       \
    X(getHostBattleBaseData, "HostBattleConfig")                     \
    X(getKingWarAwardBaseData, "KingWarAwardConfig")                 \
    X(getSlayerData, "ClickMonsterConfig")                           \
    X(getInfluenceChapterData, "InfluenceChapterConfig")             \
    X(getLoginAwardData, "LoginAwardConfig")                         \
    X(getEffectConfig, "Effect")                                     \
    X(GetTitleConfig, "TitleConfig")                                 \
    X(GetAvatarConfig, "AvatarConfig")                               \
    X(getLevelAwardCfg, "LevelAwardConfig")                          \
    X(getHelpConfig, "HelpConfig")                                   \
    X(getVipConfig, "VipConfig")                                     \
    X(getVipBuffConfig, "VipBuffConfig")                             \
    X(getBaseDuplicateConfig, "BaseDuplicateConfig")                 \
    X(getVipGiftConfig, "VipGiftConfig")                             \
    X(getVipShopConfig, "VipShopConfig")                             \
    X(getRechargeConfig, "RechargeConfig")                           \
    X(getShopConfig, "ShopConfig")                                   \
    X(getActivityConfig, "ActivityConfig")                           \
    X(GetDiscountShopConfig, "DiscountShopConfig")                   \
    X(GetSingleRebateConfig, "SingleRebateConfig")                   \
    X(GetCumRebateConfig, "CumulativeRebateConfig")                  \
    X(GetConsumeAwardConfig, "ConsumeAwardConfig")                   \
    X(getTopGameAwardConfig, "TopGameAwardConfig")                   \
    X(getGuideConfig, "GuideConfig")                                 \
    X(getWorldBossAwardData, "WorldBossAwardConfig")                 \
    X(getLikesAwardConfig, "LikesAwardConfig")                       \
    X(getDialogConfig, "DialogConfig")                               \
    X(getAbyssRankAwardConfig, "AbyssRankAwardConfig")               \
    X(getAbyssCourageConfig, "AbyssCourageConfig")                   \
    X(getAbyssStarConfig, "AbyssStarConfig")                         \
    X(getAbyssChapterConfig, "AbyssChapterConfig")                   \
    X(getAbyssStarAwardConfig, "AbyssStarAwardConfig")

// ---- Rows by id (with the four default rows) ---------------------------------------------

#define QORBLE_CACHE_ROWS_BY_ID(X)                                      \
    X(getMonsterStageDataByID, "MonsterStageConfig", 50051)             \
    X(getSkillConfig, "SkillConfig", 601006)                            \
    X(getBuffConfig, "BuffConfig", 2600911)                             \
    X(getEquipDataById, "EquipConfig", Value())                         \
    X(getOutfitDataById, "OutfitConfig", Value())                       \
    X(getChipDataById, "ChipConfig", Value())                           \
    X(getFruitMaterialDataById, "FruitMaterialConfig", Value())         \
    X(getCindervaleProfitDataById, "CindervaleProfitConfig", Value())   \
    X(getCindervalePassDataById, "CindervalePassConfig", Value())       \
    X(getInfluencePassDataById, "InfluencePassConfig", Value())         \
    X(getInfluenceChapterDataById, "InfluenceChapterConfig", Value())   \
    X(getGotoDataById, "GotoConfig", Value())                           \
    X(getSlayerDataById, "ClickMonsterConfig", Value())                 \
    X(getGameConfigDataById, "GameConfig", Value())                     \
    X(getEffectData, "Effect", Value())                                 \
    X(getTypeDataById, "TypeConfig", Value())                           \
    X(getWordDataById, "Word", Value())                                 \
    X(getAchievementDataById, "AchievementConfig", Value())             \
    X(getTaskDataById, "TaskConfig", Value())                           \
    X(getPassData, "PassConfig", Value())                               \
    X(getDuplicateConfigById, "DuplicateConfig", Value())               \
    X(GetLevelConfig, "LevelConfig", Value())                           \
    X(getTechnologyById, "TechnologyConfig", Value())                   \
    X(getTechnologyChestById, "TechnologyChestConfig", Value())         \
    X(getTechnologyAttributeById, "TechnologyAttributeConfig", Value()) \
    X(getErrorMsgById, "ShowTipsConfig", Value())                       \
    X(getAvatarById, "AvatarConfig", Value())                           \
    X(getSoundData, "SoundConfig", Value())                             \
    X(getBetConfig, "WagerConfig", Value())                             \
    X(getLiskeAward, "LikesAwardConfig", Value())                       \
    X(getAbyssCourage, "AbyssCourageConfig", Value())

#define QORBLE_DECLARE_WHOLE_TABLE(name, table) Value name();
#define QORBLE_DECLARE_ROW_BY_ID(name, table, fallback) Value name(const Value& id);
QORBLE_CACHE_WHOLE_TABLES(QORBLE_DECLARE_WHOLE_TABLE)
QORBLE_CACHE_ROWS_BY_ID(QORBLE_DECLARE_ROW_BY_ID)
#undef QORBLE_DECLARE_WHOLE_TABLE
#undef QORBLE_DECLARE_ROW_BY_ID

// The MonsterConfig row, or row 4003; a row without a `name` takes `name`, `icon` and
// `headIcon` from the monster's stage-1 row, for the rest of the run.
Value getMonsterDataById(const Value& id);
// The ChapterConfig row, after building the chapter index.
Value getChapterDataByID(const Value& id);

// ---- Composite accessors -----------------------------------------------------------------

// The row that a reward entry (reward type, id) names through TypeConfig's `linkConfig`.
Value getDataByTypeAndId(const Value& rewardType, const Value& id);
Value getMonsterStageDataBy2Id(const Value& monsterId, const Value& stage);
// The list of CindervaleProfitConfig rows of a type, sorted by `id` on every call.
Value getCindervaleProfitDatasByType(const Value& type);
// Difficulty -> DuplicateConfig row of one base dungeon.
Value getDuplicateConfigByBaseId(const Value& baseDuplicateId);
// A new list of the TypeConfig rows with a bag tab, by `showOrder`.
Value getBagShowTypeList();
Value getEffectPath(const Value& id);
Value getEffectProjectName(const Value& id);
Value getChapterData(const Value& type, const Value& chapterIndex);
Value getChapterAwardData(const Value& chapterId);
Value getChapterPassIDs(const Value& chapterId);
Value getChapterID(const Value& type, const Value& chapterIndex);
Value getMusicDataByViewKey(const Value& viewKey);
Value getSoundDataByViewKey(const Value& viewKey, const Value& buttonName);
Value getAbyssChapter(const Value& difficulty, const Value& pass);
Value getAbyssStarAward(const Value& difficulty);
// `awardMoney` of the first row of that difficulty and rank; -1 when none matches.
Value getAbyssRankAward(const Value& difficulty, const Value& rank);
Value getAbyssStar(const Value& difficulty);
Value getAbyssStarChestNeedMoney(const Value& difficulty, const Value& index);
// Group -> list of goods records of the tournament shop.
Value getMasterShopConfig();
Value getDialogData(const Value& dialogId);

// The index builders, called by the accessors above.
void __initChapterData();
void initSoundData();
void initAbyssStarAwardConfig();
void initMasterShopConfig();
void initDialogConfig();

}  // namespace qorble::Cache
