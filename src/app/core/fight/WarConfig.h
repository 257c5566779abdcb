#pragma once

// The battle constants (module `WarConfig`): battle types, process-record types, the sides and
// steps of perform orders, the kinds of buff perform orders, and the depth ranges of the battle
// screen. Read-only; every battle module reads the record's codes through these names.

namespace qorble {

// `fightType` of a battle record.
namespace WAR_TYPE {
inline constexpr int CHAPTER = 1;            // campaign pass
inline constexpr int INFLUENCE_CHAPTER = 2;  // guild dungeon
inline constexpr int ARENA = 3;
inline constexpr int NEW_LAND = 4;          // treasure hunt
inline constexpr int ABYSS = 5;             // endless tower
inline constexpr int END_FIGHT = 6;         // ultimate fight
inline constexpr int CINDER_VALE = 7;       // work mode: challenge of a non-player team
inline constexpr int TOP_GAME = 8;          // trainer tournament
inline constexpr int GUIDE_WAR = 9;         // the tutorial battle
inline constexpr int CINDER_VALE_ROB = 10;  // work mode: plunder of another player
inline constexpr int KUA_FU_WAR = 11;       // cross-server match
inline constexpr int WORLDBOSS = 12;
}  // namespace WAR_TYPE

// `type` of a process record; a record without one is an attack.
namespace WAR_PROCESS_TYPE {
inline constexpr int ATTACK = 0;
inline constexpr int DIALOGUE = 1;
inline constexpr int VEDIO = 2;
inline constexpr int UI_ANIMATION = 3;
inline constexpr int SUMMON = 4;
inline constexpr int BIAN_SHEN = 5;  // transformation
}  // namespace WAR_PROCESS_TYPE

// The side of a unit in a perform order.
namespace WAR_ATTACK_TYPE {
inline constexpr int ATTACK = 0;  // the acting unit
inline constexpr int HIT = 1;     // a unit being hit
}  // namespace WAR_ATTACK_TYPE

// The step of a perform order.
namespace WAR_ATTACK_STEP {
inline constexpr int START = 1;
inline constexpr int END = 2;
}  // namespace WAR_ATTACK_STEP

// The kind of a buff perform order.
namespace PERFORM_TYPE {
inline constexpr int ADD = 1;     // shown as newly added
inline constexpr int EFFECT = 2;  // takes effect at the start of its carrier's action
}  // namespace PERFORM_TYPE

// The depth range of the battle's units; trace effects fly at this depth.
inline constexpr int MAX_ROLE_Z_ORDER = 100;
// The depth of the battle screen's effect centre is this plus 10000.
inline constexpr int WARRIOR_TOP_Z = 10;
// The highest playback speed.
inline constexpr int MAX_WAR_SPEED = 3;

}  // namespace qorble
