/*
 * Works out how effects play and which marks and sounds apply, from table rows and the caller's
 * flags. The functions are independent of each other and keep no state; only skillSoundPath reads
 * Cache.
 */
#include "app/common/tables/EffectSoundTables.h"

#include "app/common/RowUtils.h"
#include "app/cache/Cache.h"

namespace qorble::EffectSoundTables {

using platform::Value;

double effectSpeed(double requested, const Value& effectRow, double baseTime) {
    const double base = baseTime > 0 ? baseTime : 1;
    // A request of 2 with row speed 1.5 and base time 2 plays at 1.5; a row without a speed counts
    // as 1.
    return requested * rows::num(effectRow, "speed", 1) / base;
}

bool effectLoops(const Value& effectRow, std::optional<bool> requested) {
    if (requested) return *requested;
    return rows::fieldIs(effectRow, "isLoop", 1);
}

std::optional<std::string> arenaMark(bool ownSlot, std::int64_t rank) {
    // Ownership is not asked here, so the player's own top-ten slot also gets "jjc2". Ranks below
    // 1 match neither test.
    if (rank >= 1 && rank <= 10) return "jjc2";
    if (ownSlot && rank > 10) return "jjc1";
    return std::nullopt;
}

std::optional<std::string> skillSoundPath(const Value& soundId) {
    const auto id = soundId.toNumber();
    // Ids that are not numbers are dropped here too, before the table is read.
    if (!id || *id == 0) return std::nullopt;
    const std::string path = rows::text(Cache::getSoundData(soundId), "path");
    if (path.empty()) return std::nullopt;
    return path;
}

bool takesButtonSound(std::string_view nodeName, bool hasClickHandler) {
    return hasClickHandler && (nodeName.starts_with("btn_") || nodeName.starts_with("Button_"));
}

}  // namespace qorble::EffectSoundTables
