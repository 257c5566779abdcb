#pragma once

// What the guild dungeon's screens share: the chapter chain, the two award sets of the guild
// record, one reward slot, and the road to buy a challenge.
//
//   for (const Value& chapter : UnionDeplicateData::chapterChain(guildChapter + 1)) ...
//   UnionDeplicateData::claimablePasses(chapter);     // its passes whose reward waits
//   UnionDeplicateData::buyChallenges();              // the used-up notice or the purchase
//
// The sets have opposite senses and key kinds: `chapterIdList` holds the chapters whose reward
// was claimed, keyed by the number; `passIdList` the passes whose reward may be claimed now,
// keyed by the id's decimal text. Both are absent until the first gift-state or fight reply.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble::UnionDeplicateData {

inline constexpr std::int64_t kFirstChapter = 6001;

// The chapters from the first along `nextChapterId`, up to the first id above `through` (all
// of them without it). A missing row ends the walk, and so does a link that does not lead to a
// greater id: a table whose links loop or stall cannot hold the screens.
std::vector<platform::Value> chapterChain(std::optional<std::int64_t> through = std::nullopt);
// The chapter's pass ids in the order of its `passStr`; pieces that are no id are skipped.
std::vector<std::int64_t> passIdsOf(const platform::Value& chapter);

// A whole-number field of the guild record; 0 when it is absent or no number.
std::int64_t guildNumber(std::string_view field);
void setGuildField(std::string_view field, const platform::Value& value);

// Whether the chapter's reward was claimed; nothing while the set is absent.
std::optional<bool> chapterClaimed(std::int64_t chapterId);
void markChapterClaimed(std::int64_t chapterId);
// Whether the pass's reward may be claimed now (false while the set is absent).
bool passClaimable(std::int64_t passId);
void forgetClaimablePass(std::int64_t passId);
// The chapter's passes in the claimable set.
int claimablePasses(const platform::Value& chapter);

// One reward entry "type&id&count": the quality frame of the object's star, its icon and its
// name + "x" + the count coloured by the star. An object that is not found shows none of them.
void showAwardEntry(std::string_view entry, const platform::NodePtr& icon,
                    const platform::NodePtr& frame, const platform::NodePtr& name);

// Purchases used up: the notice that leads to recharging and nothing sent. Otherwise the
// purchase confirmation with the price, 1, the purchases made and the limit, whose sure button
// buys one challenge. The server checks the money.
void buyChallenges();

}  // namespace qorble::UnionDeplicateData
