#pragma once

// The new-feature prompt (module `NewFuncOpenManager`): a level-up that brings the player
// exactly to the opening level of one of nine features opens NEWFUNCOPEN_VIEW with the
// feature's picture, hidden for its first second. A level-up that jumps over a feature's level
// announces nothing for it. The red-dot store asks for it with every level-up record, through the
// screen port.
//
//   NewFuncOpenManager::PlayerUpgrade(Value::record({{"preLevel", 11}, {"level", 12}}));
//
// The map from level to feature is built at the first level-up, from the feature-level rows of
// the game configuration, and kept for the run. A feature without a level row is left out; two
// features at one level: the first of the table is announced.

#include <map>
#include <string>

#include "platform/Value.h"

namespace qorble::NewFuncOpenManager {

inline constexpr float kShowDelay = 1.0f;

struct Feature {
    std::string viewId;     // the feature's registry key
    std::string openImage;  // the picture the prompt shows
    bool isVentureView;     // reached through the adventure hub
};

// The level map (built on first use).
void init();
const std::map<int, Feature>& levelMap();
// A level-up record {preLevel, level, ...}: the prompt of the feature that opens at `level`.
void PlayerUpgrade(const platform::Value& record);

}  // namespace qorble::NewFuncOpenManager
