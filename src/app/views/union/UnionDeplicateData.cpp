/*
 * Reads the chapter and pass tables and reads or changes the guild record behind
 * Player::unionData() for the dungeon's views. No state is kept here between calls: the views
 * write reply fields into the record through these helpers and then redraw from it.
 */
#include "app/views/union/UnionDeplicateData.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/core/BaseUI.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/UIFunction.h"

namespace qorble::UnionDeplicateData {

using platform::Args;
using platform::Key;
using platform::Value;

// The bound is tested before a row is read. If the links run 6001, 6002, 6003, 6004, then through
// = 6003 yields the first three, and a bound below 6001 yields an empty chain.
std::vector<Value> chapterChain(std::optional<std::int64_t> through) {
    std::vector<Value> chain;
    // The whole table, read by key: the last chapter's link names no row, which ends the chain
    // and is no error to log.
    const Value table = Cache::getInfluenceChapterData();
    for (std::int64_t id = kFirstChapter; !through || id <= *through;) {
        const Value row = table.get(Key(std::to_string(id)));
        if (!row.isTable()) break;
        chain.push_back(row);
        const auto next = rows::optNum(row, "nextChapterId");
        // The row is already in the chain at this point, so a chapter with a missing or backward
        // link is kept as the last one.
        if (!next || rows::toInt(*next) <= id) break;
        id = rows::toInt(*next);
    }
    return chain;
}

std::vector<std::int64_t> passIdsOf(const Value& chapter) {
    std::vector<std::int64_t> ids;
    // Held in a local because the loop reads the pieces as string_views, which own no text.
    const std::string list = rows::text(chapter, "passStr");
    for (std::string_view piece : rows::split(list, ';'))
        if (auto id = rows::integer(rows::trim(piece))) ids.push_back(*id);
    return ids;
}

std::int64_t guildNumber(std::string_view field) {
    const auto n = rows::optNum(Player::unionData(), Key(field));
    return n ? rows::toInt(*n) : 0;
}

void setGuildField(std::string_view field, const Value& value) {
    Player::unionData().set(Key(field), value);
}

// The empty result lets callers tell an unknown state from an unclaimed one: the menu then leaves
// its badge alone, while the gift list counts the chapter as unclaimed.
std::optional<bool> chapterClaimed(std::int64_t chapterId) {
    const Value set = Player::unionData().get("chapterIdList");
    if (!set.isTable()) return std::nullopt;
    return set.get(Key(static_cast<double>(chapterId))).truthy();
}

void markChapterClaimed(std::int64_t chapterId) {
    Value set = Player::unionData().get("chapterIdList");
    // The first mark creates the set. From then on chapterClaimed has an answer for each chapter,
    // false for those not marked.
    if (!set.isTable()) {
        set = Value::table();
        setGuildField("chapterIdList", set);
    }
    set.set(Key(static_cast<double>(chapterId)), true);
}

bool passClaimable(std::int64_t passId) {
    const Value set = Player::unionData().get("passIdList");
    return set.isTable() && set.get(Key(std::to_string(passId))).truthy();
}

void forgetClaimablePass(std::int64_t passId) {
    Value set = Player::unionData().get("passIdList");
    // An empty Value takes the pass out, since passClaimable then finds nothing truthy. Without a
    // set there is nothing to remove, and none is created.
    if (set.isTable()) set.set(Key(std::to_string(passId)), Value());
}

int claimablePasses(const Value& chapter) {
    int count = 0;
    // A true result adds 1, so three passes with one of them in the set count as 1.
    for (std::int64_t id : passIdsOf(chapter)) count += passClaimable(id);
    return count;
}

void showAwardEntry(std::string_view entry, const platform::NodePtr& icon,
                    const platform::NodePtr& frame, const platform::NodePtr& name) {
    const auto parts = rows::split(entry, '&');
    // A missing or non-numeric piece becomes an empty Value. For "3&1001&20" the type is 3, the id
    // 1001, and the count stays the text "20", since it is only shown after the name.
    auto part = [&](std::size_t i) {
        const auto n = i < parts.size() ? rows::integer(rows::trim(parts[i])) : std::nullopt;
        return n ? Value(static_cast<double>(*n)) : Value();
    };
    const Value type = part(0), id = part(1);
    const std::string count = parts.size() > 2 ? std::string(rows::trim(parts[2])) : std::string();
    const Value row = Cache::getDataByTypeAndId(type, id);
    const bool found = row.isTable();
    // Set in both directions, so a slot hidden for an unknown object comes back when it is filled
    // with a known one.
    for (const auto& node : {icon, frame, name})
        if (node) node->setVisible(found);
    if (!found) return;
    const Value star = row.get("star");
    if (icon) BaseUI::setImage(icon, functions::getItemIconByTypeAnID(type, id));
    if (frame) BaseUI::setImage(frame, functions::getQualityIconByStar(star));
    if (name) {
        uifunctions::setLabel(name, rows::text(row, "name") + "x" + count);
        functions::setTextQualityColor(name, star);
    }
}

// With 2 of 5 purchases made the confirmation opens; with 5 of 5 only the notice does. Nothing in
// the record changes here: the counts move when the menu view handles the UNION_BUY_DEP_COUNT
// reply.
void buyChallenges() {
    const Value guild = Player::unionData();
    // A record without the counts reads 0 of 0: used up, and nothing is sent.
    if (guildNumber("buyCount") >= guildNumber("canBuyCount")) {
        uifunctions::showBuyCountLack(Value(3000061));
        return;
    }
    uifunctions::showBuyCount(Value(platform::Function([](const Args&) {
                                  UnionService::BuyDeplicateCount();
                                  return Value();
                              })),
                              guild.get("needMoney"), Value(1), guild.get("buyCount"),
                              guild.get("canBuyCount"));
}

}  // namespace qorble::UnionDeplicateData
