/*
 * Computes guild, ladder, tournament and world-boss keys and turns their rows into lists, labels
 * and button states. Rows come from the caller, SysData or Cache, and missing entries mostly
 * become 0, an empty value or the end of a list. Two lists are chains, where each row leads to the
 * next, while the tournament bands are collected and sorted. Only passStrList changes a row it is
 * given; the other functions just read theirs.
 */
#include "app/common/tables/GuildTables.h"

#include <cmath>

#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/cache/Cache.h"

namespace qorble::GuildTables {

using platform::Value;

std::int64_t influenceChapterId(std::int64_t chapter) { return 6000 + chapter; }
std::int64_t influencePassId(std::int64_t chapterId, std::int64_t pass) {
    // Chapter 6001 with pass 3 gives 600103; a pass of 100 or more would run into the next
    // chapter's ids.
    return chapterId * 100 + pass;
}

std::vector<Value> guildChapterChain() {
    return rows::walkChain(kFirstGuildChapter, "nextChapterId",
                           [](std::int64_t id) { return Cache::getInfluenceChapterDataById(id); });
}

int guildChapterPicture(std::int64_t chapter) {
    // In C++ the remainder takes the sign of the dividend, so adding 4 and reducing again keeps it
    // in 0-3. Chapter 5 takes picture 1, and chapter 8 has remainder 0 and takes picture 4.
    const int rest = static_cast<int>(((chapter % 4) + 4) % 4);
    return rest == 0 ? 4 : rest;
}

// The parameter is const, yet the row's table gains a field. A later call that finds the stored
// list returns it without splitting passStr again, so changing passStr afterwards has no effect on
// it.
Value passStrList(const Value& chapterRow) {
    if (!chapterRow.isTable()) return {};
    Value list = chapterRow.get("passStrList");
    if (list.isTable()) return list;
    list = Value::table();
    const std::string passes = rows::text(chapterRow, "passStr");
    if (!passes.empty()) {
        for (const std::string_view piece : rows::split(passes, ';'))
            list.asTable()->push(Value(piece));
    }
    // The list is stored even when passStr is empty, as an empty table.
    chapterRow.set("passStrList", list);
    return list;
}

bool passBright(std::int64_t passId, std::int64_t currentPassId) { return passId >= currentPassId; }
bool passEnterable(std::int64_t passId, std::int64_t currentPassId) {
    return passId == currentPassId;
}

bool researchBoxOpened(const Value& opened, std::int64_t box) {
    if (const auto& boxes = opened.asTable())
        for (const Value& b : boxes->array())
            if (b.toNumber() == static_cast<double>(box)) return true;
    return false;
}

double boughtCount(const Value& shopList, std::int64_t goodsId) {
    if (!shopList.isTable()) return 0;
    const auto& items = shopList.asTable()->array();
    // Stepping by two keeps a count from being matched as an id: in {101, 2, 102, 5}, goods 102
    // gives 5. The i + 1 bound ignores a last id that has no count, and the first matching pair
    // wins.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        if (items[i].toNumber() == static_cast<double>(goodsId))
            return items[i + 1].toNumber().value_or(0);
    }
    return 0;
}

GoodsState goodsState(const Value& goodsRow, double bought, std::int64_t guildLevel) {
    GoodsState state;
    // Can fall below 0 when more was bought than the limit now allows; buyEnabled is false then,
    // as it is at 0.
    state.remaining = rows::num(goodsRow, "limitedQuantity") - bought;
    state.levelLocked =
        static_cast<double>(guildLevel) < rows::num(goodsRow, "influenceLevelLimit");
    state.buyEnabled = !state.levelLocked && state.remaining > 0;
    return state;
}

std::string goodsLabel(std::string_view name, double count) {
    std::string label(name);
    if (count > 1) label += "*" + platform::numberToText(count);
    return label;
}

std::int64_t seriesGrade(std::int64_t level) { return level == 0 ? 5 : level; }
bool isTopGrade(const Value& gradeRow) { return rows::fieldIs(gradeRow, "games", 0); }
bool hasNextGrade(const Value& gradeRow) { return !rows::fieldIs(gradeRow, "promotedWinPoint", 0); }

double dailyGradeReward(std::int64_t level) {
    // Level 0 must be caught here and not mapped through seriesGrade, which would pay an unplaced
    // player the grade 5 reward.
    if (level == 0) return 0;
    return rows::num(SysData::getHostBattleBaseData(level), "awardMoney");
}

std::string gradeName(std::int64_t level) {
    return rows::text(SysData::getHostBattleBaseData(seriesGrade(level)), "gradeName");
}

std::vector<Value> kingWarPrizeChain() {
    std::vector<Value> bands;
    std::int64_t place = 1;
    while (true) {
        const Value band = SysData::getKingWarAwardBaseData(place);
        if (!band.isTable()) break;
        bands.push_back(band);
        const std::int64_t next = rows::toInt(rows::num(band, "rankMax")) + 1;
        // The band was already added, so one that does not move forward is still listed as the
        // last. Bands 1-1, 2-3 and 4-10 are found at places 1, 2 and 4, and the walk ends if place
        // 11 has no band.
        if (next <= place) break;  // a band that ends before it starts would loop
        place = next;
    }
    return bands;
}

std::string bandLabel(const Value& bandRow) {
    const std::string low = rows::text(bandRow, "rankMin");
    const std::string high = rows::text(bandRow, "rankMax");
    return low == high ? low : low + "-" + high;
}

std::optional<std::int64_t> playersLeftAtRound(std::int64_t round) {
    switch (round) {
        case 1:
            return 16;
        case 2:
            return 8;
        case 3:
        case 4:
            return 4;
        case 5:
            return 2;
        default:
            return std::nullopt;
    }
}

std::int64_t betConfigId(std::int64_t wagerIndex) { return wagerIndex + 1000; }
// Undoes betConfigId only for indexes 0-999: index 3 becomes 1003 and comes back as 3, while 1000
// would come back as 0.
std::int64_t wagerIndexOfBet(std::int64_t betConfigId) { return betConfigId % 1000; }

double wagerAmount(const Value& wagerRow, std::int64_t index) {
    if (index < 1 || index > 3) return 0;
    return rows::num(wagerRow, "wager" + std::to_string(index));
}

std::vector<Value> topGameBands() {
    std::vector<Value> bands = rows::rowsOf(Cache::getTopGameAwardConfig());
    rows::sortByField(bands, "rankMin");
    return bands;
}

BandText topGameBandText(const Value& bandRow) {
    // The test is strict, so a band ending exactly at 1000 still shows its places.
    if (rows::num(bandRow, "rankMax") > 1000) return {kParticipationTextId, {}};
    return {std::nullopt, bandLabel(bandRow)};
}

WorldBossAwards worldBossAwards() {
    WorldBossAwards awards;
    for (const Value& row : rows::rowsOf(Cache::getWorldBossAwardData())) {
        const double type = rows::num(row, "type");
        if (type == 1) {
            // A type 1 row without a rank has no key and is left out. For types 2 and 3 the last
            // row read replaces earlier ones.
            if (const auto rank = rows::optNum(row, "rank")) awards.byRank.set(*rank, row);
        } else if (type == 2) {
            awards.killAward = row;
        } else if (type == 3) {
            awards.deathAward = row;
        }
    }
    return awards;
}

std::int64_t masterShopId(std::int64_t groupId, std::int64_t order) {
    // Each group holds 8 ids: group 1 has 1-8, and group 2 order 3 is 11. An order outside 1-8
    // would land in another group.
    return (groupId - 1) * 8 + order;
}

std::int64_t masterShopPrice(double badge, double discount) {
    // The discount counts in tenths, so 10 is the full price; a badge price of 25 at discount 7 is
    // 17.5 and becomes 17.
    return rows::toInt(std::floor(badge * discount / 10));
}

}  // namespace qorble::GuildTables
