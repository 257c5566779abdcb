#pragma once

// The images of a battle's hit text: number strips (12 glyphs ".", "/", "0"-"9" of equal width)
// and state labels ("#" paths are frames of an already loaded sheet).

#include <optional>
#include <string_view>

namespace qorble::ResourceData {

// The path of an id 1001-1009; nothing for any other id.
std::optional<std::string_view> get(int id);

// What one target record of a battle action shows: a number strip and a state label (0 for
// none). The number, the absolute change, shows only with a strip and a change other than 0.
struct HitText {
    int strip = 0;
    int label = 0;
    bool showNumber = false;
};
// state: 1 dodge, 2 block, 3 critical, 4 normal; healing (change >= 0) and damage differ.
HitText forHit(int state, double change);
// The strip of a change of rage: 1006 for a rise, 1001 for a fall, 0 without a change.
int forRage(double change);

}  // namespace qorble::ResourceData
