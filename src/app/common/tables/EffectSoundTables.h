#pragma once

// Effect and sound tables: the effect ids the client names itself, how an effect row sets the
// armature's speed and loop, the arena marks, and which sounds a skill and a button play.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble::EffectSoundTables {

inline constexpr int kBattleStartEndEffect = 2001;  // movement 0 at the start, 1 at the end
inline constexpr int kSelectionEffect = 2002;       // movement "Animation2"
inline constexpr int kArenaMarkEffect = 2051;
inline constexpr std::string_view kSelectionMovement = "Animation2";
inline constexpr std::string_view kClickSound = "sound/click.mp3";

// The armature's play speed: the requested speed × the row's `speed` ÷ the launch flag
// BASE_TIME (a BASE_TIME of 0 or below counts as 1).
double effectSpeed(double requested, const platform::Value& effectRow, double baseTime);
// Whether an effect loops: the request's flag when it gives one, else the row's `isLoop` 1.
bool effectLoops(const platform::Value& effectRow, std::optional<bool> requested = std::nullopt);

// The arena mark movement on a slot: "jjc2" on every slot of rank 1-10, "jjc1" on the player's
// own slot when the player's rank is greater than 10; nothing otherwise.
std::optional<std::string> arenaMark(bool ownSlot, std::int64_t rank);

// The file a skill phase plays for a sound id; nothing for 0 or a missing row.
std::optional<std::string> skillSoundPath(const platform::Value& soundId);
// A button gets its screen's click sound when its name begins with "btn_" or "Button_" and it
// has a click handler.
bool takesButtonSound(std::string_view nodeName, bool hasClickHandler);

}  // namespace qorble::EffectSoundTables
