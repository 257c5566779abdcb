#pragma once

// The trainer tournament's shared constants: its phases, the number of contestants of the
// knockout, the two sides of a pairing and the champion's like levels.
//
//   if (state == TRAIN_MAIN_TYPE::APPLY && !applied) ...;
//   const bool left = side == TRAIN_SIDE::LEFT;

namespace qorble {

// The phase the server reports in `state`.
namespace TRAIN_MAIN_TYPE {
inline constexpr int APPLY = 0;    // application open
inline constexpr int WAIT = 1;     // groups being prepared
inline constexpr int GUESS_8 = 2;  // betting on the quarter-finals
inline constexpr int FIGHT_8 = 3;
inline constexpr int GUESS_4 = 4;  // betting on the semi-finals
inline constexpr int FIGHT_4 = 5;
inline constexpr int GUESS_2 = 6;  // betting on the final
inline constexpr int FIGHT_2 = 7;
}  // namespace TRAIN_MAIN_TYPE

// Contestants of the knockout, and figure slots of the main screen.
inline constexpr int TRAIN_MAX_PLAYER = 8;

namespace TRAIN_SIDE {
inline constexpr int LEFT = 1;
inline constexpr int RIGHT = 2;
}  // namespace TRAIN_SIDE

// Also the ids of the LikesAwardConfig rows.
namespace TRAIN_LIKS {
inline constexpr int NORMAL = 1;
inline constexpr int MIDDLE = 2;
inline constexpr int TRAIN_HIGHT = 3;
}  // namespace TRAIN_LIKS

}  // namespace qorble
