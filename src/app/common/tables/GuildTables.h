#pragma once

// Guild, cross-server, tournament and world-boss tables: key formulas, the chains the prize and
// chapter lists walk, and the rules of their screens.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace qorble::GuildTables {

// ---- Guild dungeon ----
inline constexpr std::int64_t kFirstGuildChapter = 6001;
std::int64_t influenceChapterId(std::int64_t chapter);
std::int64_t influencePassId(std::int64_t chapterId, std::int64_t pass);
// The chapters from 6001 along `nextChapterId`, ending at the first id without a row; a link
// back to a chapter already walked ends the walk too.
std::vector<platform::Value> guildChapterChain();
// Which of the four chapter pictures a chapter takes: chapter modulo 4, 0 taking the fourth.
int guildChapterPicture(std::int64_t chapter);
// The chapter's pass ids as texts; builds `passStrList` into the row when it is absent.
platform::Value passStrList(const platform::Value& chapterRow);
// A pass is bright from the guild's current pass on; only the current pass can be entered.
bool passBright(std::int64_t passId, std::int64_t currentPassId);
bool passEnterable(std::int64_t passId, std::int64_t currentPassId);

// ---- Guild research ----
// Whether the box number is in the server's list of the research boxes already opened.
bool researchBoxOpened(const platform::Value& opened, std::int64_t box);

// ---- Guild shop ----
// The count bought of a goods id in the server's flat list of (id, count) pairs; 0 when absent.
double boughtCount(const platform::Value& shopList, std::int64_t goodsId);
struct GoodsState {
    double remaining = 0;
    bool levelLocked = false;  // show text 2000111 with `influenceLevelLimit`
    bool buyEnabled = false;
};
inline constexpr int kGuildLevelTip = 2000111;
GoodsState goodsState(const platform::Value& goodsRow, double bought, std::int64_t guildLevel);
// A goods label: the name, then "*" and the count when the count exceeds 1.
std::string goodsLabel(std::string_view name, double count);

// ---- Cross-server ladder (HostBattleConfig) ----
// The grade a record's level stands for in the series and reward rules: 5 for an unplaced one.
std::int64_t seriesGrade(std::int64_t level);
bool isTopGrade(const platform::Value& gradeRow);    // `games` 0
bool hasNextGrade(const platform::Value& gradeRow);  // `promotedWinPoint` not 0
// The daily reward of a level: 0 while unplaced, the grade's `awardMoney` otherwise.
double dailyGradeReward(std::int64_t level);
// The name shown for a level: grade 5's for 0, "" for a grade without a row.
std::string gradeName(std::int64_t level);

// ---- King's war ----
// The prize bands from place 1: the band whose `rankMin` is the place, then the place after its
// `rankMax`; ends at the first place without a band, or when a band would not move forward.
std::vector<platform::Value> kingWarPrizeChain();
// "n" for a band of one place, "min-max" otherwise.
std::string bandLabel(const platform::Value& bandRow);
// Players left at a bracket round: 16, 8, 4, 4, 2 for rounds 1-5; nothing otherwise.
std::optional<std::int64_t> playersLeftAtRound(std::int64_t round);

// ---- Wagers ----
std::int64_t betConfigId(std::int64_t wagerIndex);       // index + 1000
std::int64_t wagerIndexOfBet(std::int64_t betConfigId);  // betConfigId modulo 1000
// The bet size "wager" + index of a row; 0 for an index outside 1-3.
double wagerAmount(const platform::Value& wagerRow, std::int64_t index);

// ---- Tournament rewards ----
// The bands by `rankMin` ascending.
std::vector<platform::Value> topGameBands();
// A band's place text: text 9000010 for the participation band (rankMax above 1000), the
// single place, or "min-max".
inline constexpr int kParticipationTextId = 9000010;
struct BandText {
    std::optional<int> textId;
    std::string places;
};
BandText topGameBandText(const platform::Value& bandRow);

// ---- World boss ----
struct WorldBossAwards {
    platform::Value byRank = platform::Value::table();  // rank -> type-1 row
    platform::Value killAward;                          // type 2
    platform::Value deathAward;                         // type 3
};
WorldBossAwards worldBossAwards();

// ---- Trainer shop (MasterShopConfig) ----
std::int64_t masterShopId(std::int64_t groupId, std::int64_t order);
// floor(badge × discount ÷ 10).
std::int64_t masterShopPrice(double badge, double discount);

}  // namespace qorble::GuildTables
