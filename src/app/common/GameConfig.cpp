/*
 * Reads tunables from configuration rows and turns them into prices, levels, thresholds and texts.
 * Lookups go through the row, value and content readers, and list texts are cut at semicolons and
 * counted from 1. No result is kept here between calls, so each query asks Cache for its row
 * again. Missing numbers travel as empty optionals, and each rule picks its own fallback.
 */
#include "app/common/GameConfig.h"

#include <array>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"

namespace qorble::GameConfig {

using platform::Value;

namespace {

// The pieces are views into the given text, so callers keep the content string in a local for as
// long as they use them. Empty text gives no pieces, where rows::split alone would give one empty
// piece.
std::vector<std::string_view> contentPieces(const std::string& text) {
    if (text.empty()) return {};
    return rows::split(text, ';');
}

// A missing level counts as not reached, the opposite of isOpenAtLevel, where it means there is no
// gate.
bool reaches(int id, std::int64_t roleLevel) {
    const auto level = value(id);
    return level && static_cast<double>(roleLevel) >= *level;
}

}  // namespace

Value row(int id) { return Cache::getGameConfigDataById(id); }

std::optional<double> value(int id) { return rows::optNum(row(id), "value"); }

std::string content(int id) {
    const Value r = row(id);
    // Content stored as a number instead of text also reads as empty.
    return r.get("content").isText() ? r.get("content").asText() : std::string();
}

std::optional<double> listEntry(int id, std::size_t n) {
    const std::string text = content(id);
    const auto pieces = contentPieces(text);
    // The check for 0 has to come before n - 1, which would wrap round in an unsigned type.
    if (n < 1 || n > pieces.size()) return std::nullopt;
    return rows::number(pieces[n - 1]);
}

std::vector<std::string> idList(int id) {
    std::vector<std::string> ids;
    const std::string text = content(id);
    for (const std::string_view piece : contentPieces(text)) {
        const std::string_view trimmed = rows::trim(piece);
        if (!trimmed.empty()) ids.emplace_back(trimmed);
    }
    return ids;
}

// With "10;20;50", 0 purchases give 10, 2 give 50 and 7 still give 50. A negative count is taken
// as 0.
double priceAfterPurchases(int id, std::int64_t purchasesMade) {
    const std::string text = content(id);
    const auto pieces = contentPieces(text);
    if (pieces.empty()) return 0;
    const std::size_t made = purchasesMade < 0 ? 0 : static_cast<std::size_t>(purchasesMade);
    const std::size_t entry = std::min(made + 1, pieces.size());
    return rows::number(pieces[entry - 1]).value_or(0);
}

double unitScaleByStar(std::int64_t star) {
    if (star < 1) return 1;
    return listEntry(kUnitScaleByStar, static_cast<std::size_t>(star)).value_or(1);
}

double guildDungeonRankReward(std::int64_t rank) {
    if (rank < 1) return 0;
    return listEntry(kGuildDungeonRankRewards, static_cast<std::size_t>(rank)).value_or(0);
}

std::optional<double> activityBoxThreshold(std::int64_t box) {
    // The four-box limit holds even if the list is longer; activityBoxReward is bounded by its
    // list alone.
    if (box < 1 || box > 4) return std::nullopt;
    return listEntry(kActivityBoxThresholds, static_cast<std::size_t>(box));
}

std::string activityBoxReward(std::int64_t box) {
    const std::string text = content(kActivityBoxRewards);
    const auto pieces = contentPieces(text);
    if (box < 1 || static_cast<std::size_t>(box) > pieces.size()) return {};
    return std::string(rows::trim(pieces[box - 1]));
}

std::optional<double> openLevel(int openCfgId) {
    if (openCfgId <= 0) return std::nullopt;
    return value(openCfgId);
}

bool isOpenAtLevel(int openCfgId, std::int64_t roleLevel) {
    const auto level = openLevel(openCfgId);
    return !level || static_cast<double>(roleLevel) >= *level;
}

std::vector<int> featuresOpeningAt(std::int64_t level) {
    static constexpr std::array<int, 9> kAnnounced{
        kSlayerOpen,       kArenaOpen,        kTournamentOpen,  kUltimateFightOpen, kWorkOpen,
        kEndlessTowerOpen, kTreasureHuntOpen, kCrossServerOpen, kWorldBossOpen};
    std::vector<int> opened;
    for (const int id : kAnnounced) {
        const auto open = value(id);
        // Compared for equality, so a feature with open level 20 is listed for 20 and not for 21.
        if (open && *open == static_cast<double>(level)) opened.push_back(id);
    }
    return opened;
}

// Index 5 gives 905 + 1 = 906 and index 9 gives 908 + 2 = 910, so the row ids of each group must
// stay consecutive.
std::optional<int> teamSlotOpenCfgId(std::int64_t index) {
    if (index >= 4 && index <= 6) return kBattleSlot4 + static_cast<int>(index - 4);
    if (index >= 7 && index <= 12) return kPartnerSlot1 + static_cast<int>(index - 7);
    return std::nullopt;
}

bool isTeamSlotOpen(std::int64_t index, std::int64_t roleLevel) {
    // Answered before the lookup, because these slots have no gate id and would otherwise come out
    // closed, as an index outside 1-12 does.
    if (index >= 1 && index <= 3) return true;
    const auto id = teamSlotOpenCfgId(index);
    return id && reaches(*id, roleLevel);
}

bool canOneTapSlay(std::int64_t roleLevel, std::int64_t vipLevel) {
    return vipLevel >= 3 || reaches(kOneTapSlayerLevel, roleLevel);
}

bool canWorldBossAutoFight(std::int64_t roleLevel, std::int64_t vipLevel) {
    return vipLevel >= 2 || reaches(kWorldBossAutoLevel, roleLevel);
}

std::int64_t chipStrengthenGold(double experience) {
    // The factor comes from the whole `content` text, not from `value`; a factor of 2.5 turns 101
    // experience into 252.
    const auto factor = rows::number(content(kChipGoldPerExp));
    if (!factor) return 0;
    return rows::toInt(std::floor(experience * *factor));
}

std::string rollingNotice() { return content(kRollingNotice); }

double worshipReward() { return value(kWorshipReward).value_or(11000); }

double workPayoutsPerPeriod() {
    const auto hours = value(kWorkHours);
    const auto every = value(kWorkPayoutHours);
    if (!hours || !every || *every == 0) return 0;
    return *hours / *every;
}

std::int64_t crossServerCountdown(std::int64_t coolDownSeconds) {
    const auto minutes = value(kCrossServerRegenMinutes);
    const std::int64_t period = minutes ? rows::toInt(*minutes * 60) : 0;
    // Keeps a zero period away from the integer modulo below. With 30 minutes the period is 1800,
    // so a cool-down of 4000 gives 400.
    if (period <= 0) return coolDownSeconds;
    return coolDownSeconds % period;
}

std::int64_t luckyDrawCounterAfterMidTier(std::int64_t counter) {
    const std::int64_t next = counter - 1;
    // A counter of 5 becomes 4; a counter of 1 or less starts the cycle again.
    if (next > 0) return next;
    return rows::toInt(value(kLuckyDrawCycle).value_or(0));
}

std::string rescueBonusText(int id) {
    const auto bonus = value(id);
    if (!bonus) return {};
    return "+" + platform::numberToText(*bonus) + "%";
}

}  // namespace qorble::GameConfig
