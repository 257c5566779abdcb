/*
 * Computes configuration row ids from small indexes and applies the unlock, reward and display
 * rules of the campaign, dungeon, tower, slayer and work screens. The functions keep no state:
 * they work on the rows and numbers passed in, and a few fetch a row from Cache or a level from
 * GameConfig. The id formulas pack two indexes into one number, so each holds only while the lower
 * index stays within its block.
 */
#include "app/common/tables/CampaignTables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/common/GameConfig.h"
#include "app/common/RowUtils.h"
#include "app/cache/Cache.h"

namespace qorble::CampaignTables {

using platform::Value;

// Type 2 with chapter 3 gives 2003.
std::int64_t chapterId(std::int64_t type, std::int64_t chapterIndex) {
    return type * 1000 + chapterIndex;
}
// Chapter 2003 with pass 7 gives 200307.
std::int64_t passId(std::int64_t chapterId, std::int64_t passIndex) {
    return chapterId * 100 + passIndex;
}
// Integer division undoes passId, 200307 giving 2003, as long as the pass index is from 0 to 99.
std::int64_t chapterOfPass(std::int64_t passId) { return passId / 100; }

std::optional<int> chapterTypeOpenCfgId(std::int64_t type) {
    if (type == kEliteChapter) return GameConfig::kEliteChapterLevel;
    if (type == kNightmareChapter) return GameConfig::kNightmareChapterLevel;
    return std::nullopt;
}

bool isChapterTypeOpen(std::int64_t type, double roleLevel) {
    // Must come before the lookup, which gives nothing for normal chapters and for unknown types
    // alike; otherwise normal chapters would need the unknown-type level.
    if (type == kNormalChapter) return true;
    const auto row = chapterTypeOpenCfgId(type);
    if (!row) return roleLevel >= kUnknownChapterTypeLevel;
    return roleLevel >= GameConfig::openLevel(*row).value_or(0);
}

std::vector<std::string> chapterPassIds(const Value& chapterRow) {
    std::vector<std::string> ids;
    const Value built = chapterRow.get("passIDs");
    // A built list wins even when it is empty; commonStr is read only when passIDs is not a table.
    if (built.isTable()) {
        for (const Value& id : built.asTable()->array()) ids.push_back(id.toText());
        return ids;
    }
    const std::string list = rows::text(chapterRow, "commonStr");
    if (list.empty()) return ids;
    for (const std::string_view piece : rows::split(list, ';')) ids.emplace_back(piece);
    return ids;
}

int chapterChestStars(const Value& chapterRow) {
    // A chapter without pass ids also counts as small and gives 15.
    return chapterPassIds(chapterRow).size() <= 5 ? 15 : 30;
}

std::optional<std::int64_t> nextChapterToRequest(const Value& chapterRow) {
    const std::int64_t next = rows::toInt(rows::num(chapterRow, "nextChapterId"));
    if (next == 0) return std::nullopt;
    return next;
}

std::string bossDialogue(const Value& passRow) {
    const Value line = passRow.get("bossDialogue");
    // A value that is present but not text is treated like a missing line.
    return line.isText() ? line.asText() : "未知";
}

bool canJumpToPass(std::int64_t type, std::int64_t chapterIndex, std::int64_t passIndex,
                   const std::optional<Furthest>& furthest) {
    // Without an entry no jump is allowed. Otherwise the chapters decide, and passes are compared
    // only when both chapter indexes are equal.
    if (!furthest) return false;
    if (furthest->chapterIndex > chapterIndex) return true;
    if (furthest->chapterIndex < chapterIndex) return false;
    const Value chapter = Cache::getChapterDataByID(CampaignTables::chapterId(type, chapterIndex));
    const std::vector<std::string> ids = chapterPassIds(chapter);
    // Converted to text because chapterPassIds returns texts.
    const std::string wanted = Value(furthest->passId).toText();
    const auto it = std::find(ids.begin(), ids.end(), wanted);
    // A pass id missing from the list counts as the chapter's last position.
    const auto position =
        static_cast<std::int64_t>(it == ids.end() ? ids.size() : it - ids.begin() + 1);
    // If the furthest pass is third in the list, position is 3: a jump to pass 3 is allowed and
    // one to pass 4 is not.
    return position >= passIndex;
}

// Each base dungeon owns five consecutive ids: base 1 has 1 to 5, and base 3 at difficulty 2 gives
// 2 * 5 + 2 = 12.
std::int64_t duplicateId(std::int64_t baseDuplicateId, std::int64_t difficulty) {
    return (baseDuplicateId - 1) * 5 + difficulty;
}

std::string_view difficultyLabel(std::int64_t difficulty) {
    static constexpr std::array<std::string_view, 5> kLabels{"简单", "普通", "专家", "苦难",
                                                             "噩梦"};
    // Guards the index below, since difficulties start at 1 and the array at 0.
    if (difficulty < 1 || difficulty > 5) return {};
    return kLabels[difficulty - 1];
}

bool difficultyLocked(const Value& duplicateRow, double fightPower) {
    return fightPower < rows::num(duplicateRow, "needFight");
}

std::int64_t winAwardRowId(const Value& battleResult) {
    const auto cid = rows::optNum(battleResult, "cid");
    return cid ? rows::toInt(*cid) : 1;
}

std::vector<std::int64_t> bubbleWordIds(const Value& baseDuplicateRow) {
    std::vector<std::int64_t> ids = rows::integerList(rows::text(baseDuplicateRow, "randomWord"));
    if (ids.empty()) ids = {1001, 1002, 1003, 1004, 1005};
    return ids;
}

std::optional<std::int64_t> pickId(const std::vector<std::int64_t>& ids, platform::Random& random) {
    // Must stay ahead of the draw, whose upper bound, size minus 1, would be -1 for an empty list.
    if (ids.empty()) return std::nullopt;
    return ids[static_cast<std::size_t>(
        random.nextInt(0, static_cast<std::int64_t>(ids.size()) - 1))];
}

std::string tauntText(std::int64_t wordId) {
    const Value row = Cache::getWordDataById(wordId);
    // Content that is not text also falls back to the id.
    if (row.get("content").isText()) return row.get("content").asText();
    return Value(wordId).toText();
}

// Blocks of 100 per difficulty: difficulty 2, pass 7 gives 107.
std::int64_t abyssChapterId(std::int64_t difficulty, std::int64_t pass) {
    return (difficulty - 1) * 100 + pass;
}
// Blocks of 10 per difficulty: difficulty 2, rank 3 gives 13.
std::int64_t abyssRankAwardId(std::int64_t difficulty, std::int64_t rank) {
    return (difficulty - 1) * 10 + rank;
}
// Blocks of 20 per difficulty: difficulty 2, reward 3 gives 23.
std::int64_t abyssStarAwardId(std::int64_t difficulty, std::int64_t n) {
    return (difficulty - 1) * 20 + n;
}
std::int64_t shownTowerFloor(std::int64_t floor) { return std::min<std::int64_t>(floor, 100); }

std::string_view towerTierPrefix(std::int64_t tier) {
    if (tier == 1) return "simple";
    if (tier == 2) return "common";
    if (tier == 3) return "difficulty";
    return {};
}

bool starAwardReached(const Value& starAwardRow, double nowStar) {
    const auto needed = rows::optNum(starAwardRow, "totalStars");
    // A row without totalStars is never reached, whatever the star count.
    return needed && nowStar >= *needed;
}

std::int64_t nextSlayerLevel(std::int64_t level, std::int64_t levels) {
    // With 5 levels, 4 leads to 5 and 5 back to 1. A level below 1 or an empty level list also
    // gives 1.
    return level >= levels || level < 1 ? 1 : level + 1;
}

bool plotShowsGuard(std::int64_t plotIndex, std::int64_t openedPlots) {
    return plotIndex > openedPlots;
}

// Blocks of five tiers per type: type 2, tier 3 gives 8. tierOffer takes the tier back out of this
// id, so the two must change together.
std::int64_t profitId(std::int64_t type, std::int64_t tier) { return (type - 1) * 5 + tier; }

std::int64_t workProfitPreview(double profit, double bonus) {
    // A profit of 101 with a bonus of 0.25 is 126.25 and shows as 127.
    return rows::toInt(std::ceil(profit * (1 + bonus)));
}

TierOffer tierOffer(const Value& profitRow, double contractsOwned) {
    const std::int64_t id = rows::toInt(rows::num(profitRow, "id"));
    // Reverses profitId: id 8 gives 7 % 5 + 1 = 3. Ids of 0 or below give tier 0, which never
    // counts as the first tier.
    const std::int64_t tier = id > 0 ? (id - 1) % 5 + 1 : 0;
    if (tier == 1) return TierOffer::kAvailable;
    // Checked before the price, so contracts already owned are offered first, even for a tier
    // whose negative price would point to the guild shop.
    if (contractsOwned > 0) return TierOffer::kOwnedContracts;
    return rows::num(profitRow, "price") < 0 ? TierOffer::kGuildShop : TierOffer::kBuyContract;
}

}  // namespace qorble::CampaignTables
