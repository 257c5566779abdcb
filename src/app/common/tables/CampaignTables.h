#pragma once

// Campaign, treasure-hunt, endless-tower, slayer and work tables: their key formulas and the
// rules of the screens that turn the server's indexes into rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"
#include "platform/Value.h"

namespace qorble::CampaignTables {

// ---- ChapterConfig, PassConfig ----
inline constexpr int kNormalChapter = 1;     // CHAPTER_TYPE.NORMAL
inline constexpr int kEliteChapter = 2;      // CHAPTER_TYPE.JING_YIN
inline constexpr int kNightmareChapter = 3;  // CHAPTER_TYPE.NIGHTMARE
std::int64_t chapterId(std::int64_t type, std::int64_t chapterIndex);
std::int64_t passId(std::int64_t chapterId, std::int64_t passIndex);
std::int64_t chapterOfPass(std::int64_t passId);
// The GameConfig row whose level opens a chapter type; nothing for normal chapters.
std::optional<int> chapterTypeOpenCfgId(std::int64_t type);
// Normal chapters are always open, elite and nightmare ones from their rows' levels (a missing
// row does not gate); any other type needs level 999999.
inline constexpr double kUnknownChapterTypeLevel = 999999;
bool isChapterTypeOpen(std::int64_t type, double roleLevel);
// The pass ids of a chapter row as texts: its `passIDs` when built, else its `commonStr`.
std::vector<std::string> chapterPassIds(const platform::Value& chapterRow);
// The full-star chest picture: 15 stars for chapters of at most five passes, else 30.
int chapterChestStars(const platform::Value& chapterRow);
// The chapter the next-chapter prompt asks for; nothing when `nextChapterId` is 0 or absent.
std::optional<std::int64_t> nextChapterToRequest(const platform::Value& chapterRow);
// The boss's line of a pass; "未知" when the row has none.
std::string bossDialogue(const platform::Value& passRow);

// Whether the tutorial may jump to (type, chapterIndex, passIndex), given the furthest chapter
// index and pass id of that type as the badge cache reports them (nothing: no entry).
struct Furthest {
    std::int64_t chapterIndex = 0;
    std::int64_t passId = 0;
};
bool canJumpToPass(std::int64_t type, std::int64_t chapterIndex, std::int64_t passIndex,
                   const std::optional<Furthest>& furthest);

// ---- BaseDuplicateConfig, DuplicateConfig ----
std::int64_t duplicateId(std::int64_t baseDuplicateId, std::int64_t difficulty);
// "简单", "普通", "专家", "苦难", "噩梦" for difficulties 1-5; empty otherwise.
std::string_view difficultyLabel(std::int64_t difficulty);
// A difficulty shows its lock (and no fight button) while the fight power is below `needFight`.
bool difficultyLocked(const platform::Value& duplicateRow, double fightPower);
// The row id a win panel shows: the result's `cid`, 1 when absent.
std::int64_t winAwardRowId(const platform::Value& battleResult);
// The `Word` ids of a dungeon page's bubble: its `randomWord`, or 1001-1005 when empty.
std::vector<std::int64_t> bubbleWordIds(const platform::Value& baseDuplicateRow);
// One id of a list picked at random with equal chances; nothing for an empty list.
std::optional<std::int64_t> pickId(const std::vector<std::int64_t>& ids, platform::Random& random);
// A line of a taunt: the `Word` row's content, or the id itself when the row is absent.
std::string tauntText(std::int64_t wordId);

// ---- Endless tower ----
std::int64_t abyssChapterId(std::int64_t difficulty, std::int64_t pass);
std::int64_t abyssRankAwardId(std::int64_t difficulty, std::int64_t rank);
// Star rewards: n-th of a difficulty for 15 × n stars.
std::int64_t abyssStarAwardId(std::int64_t difficulty, std::int64_t n);
// The floor shown, capped at 100.
std::int64_t shownTowerFloor(std::int64_t floor);
// The tier fields' prefixes: "simple", "common", "difficulty" for tiers 1-3; empty otherwise.
std::string_view towerTierPrefix(std::int64_t tier);
// Whether a star reward is reached by the run's stars.
bool starAwardReached(const platform::Value& starAwardRow, double nowStar);

// ---- Slayer ----
// The level after a kill: the next level, and level 1 after the last.
std::int64_t nextSlayerLevel(std::int64_t level, std::int64_t levels);

// ---- Work plots ----
// A plot shows its guard while its index exceeds the plots the player has opened.
bool plotShowsGuard(std::int64_t plotIndex, std::int64_t openedPlots);
std::int64_t profitId(std::int64_t type, std::int64_t tier);
// The work preview: profit × (1 + the monster's bonus), rounded up.
std::int64_t workProfitPreview(double profit, double bonus);
// What the reward picker offers for a tier.
enum class TierOffer { kAvailable, kOwnedContracts, kBuyContract, kGuildShop };
TierOffer tierOffer(const platform::Value& profitRow, double contractsOwned);

}  // namespace qorble::CampaignTables
