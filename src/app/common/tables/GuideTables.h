#pragma once

// Goto and tutorial step tables: the tutorial's step list, the steps of a jump entry and the
// checks that may refuse a jump. Where an interrupted tutorial resumes is the engine's rule
// (PlayerGuide).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::GuideTables {

inline constexpr std::int64_t kGuideOverId = 99999999;  // GUIDE_OVER_ID

// Step kinds and the orders the tutorial engine turns them into.
inline constexpr int kNormalButton = 1;
inline constexpr int kScrollButton = 2;
inline constexpr int kDialogue = 3;
inline constexpr int kPage = 4;
inline constexpr int kOpenView = 5;
// "GuideNormalButton", "GuideScrollButton", "GuideDialogue", "GuidePage", "GuideOpenView";
// nothing for any other type, which is not a valid step.
std::optional<std::string_view> orderNameOfStep(const platform::Value& step);
// A step with verifyType 1 records the tutorial's progress when done, never in a jump run.
bool recordsProgress(const platform::Value& step, bool inJumpRun);
// force 0 lets touches outside the target through (and such a tap hides the finger).
bool swallowsOutsideTouches(const platform::Value& step);

// The steps G × 10 + 1 and G × 10 + 2 of the drop entry of pass G.
std::array<std::int64_t, 2> passDropSteps(std::int64_t gotoId);
// The step ids of a `gotoLogic` list, in order; empty for "" and for malformed pieces.
std::vector<std::int64_t> gotoSteps(const platform::Value& gotoRow);

// The tutorial's steps: every row whose group is not -1, by id ascending.
std::vector<platform::Value> tutorialSteps(const platform::Value& guideTable);

// The parameters of a type-5 step that opens FIGHT_PASS_SELECT: chapter type, chapter index and
// pass index; nothing unless the text holds three integers joined by "&".
std::optional<std::array<std::int64_t, 3>> passSelectParam(std::string_view param);

// The checks a type-5 step must pass before a jump run may start.
struct JumpContext {
    std::int64_t roleLevel = 0;
    bool hasGuild = false;
    // Whether the role has reached the pass (chapter type, chapter index, pass index).
    std::function<bool(std::int64_t, std::int64_t, std::int64_t)> passReached;
    // Whether a view key names a guild screen.
    std::function<bool(std::string_view)> isGuildView;
    // The open id (GameConfig row) of a view key; 0 when the view has none.
    std::function<int(std::string_view)> openCfgIdOf;
};
// Why a jump was refused: the tip's text id, with the level for the open-level tip.
struct JumpRefusal {
    int textId = 0;
    std::optional<double> level;
};
inline constexpr int kPassNotReachedTip = 3000069;
inline constexpr int kNeedsGuildTip = 3000072;
inline constexpr int kLevelGateTip = 3000075;
std::optional<JumpRefusal> checkOpenViewStep(const platform::Value& step,
                                             const JumpContext& context);

// The steps of a jump run of a goto entry, or the refusal of its first failing step. A run of a
// goto row that is missing or leads nowhere, or that names a step the table lacks, is empty.
struct JumpRun {
    std::vector<platform::Value> steps;
    std::optional<JumpRefusal> refusal;
};
JumpRun jumpRun(const platform::Value& gotoRow, const platform::Value& guideTable,
                const JumpContext& context);

// The piece of equipment the strengthen and refine steps open on: the first worn piece above 3
// stars among the battle monsters, monsters by slot and pieces by slot 1-6; nil when none (the
// line-up screen opens instead).
platform::Value firstGuideEquipment();

}  // namespace qorble::GuideTables
