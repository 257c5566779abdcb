/*
 * Chooses image ids for battle results and turns ids into paths. forHit and forRage use 0 for no
 * image, and get has no case for 0, so it gives nothing for it.
 */
#include "app/common/ResourceData.h"

namespace qorble::ResourceData {

std::optional<std::string_view> get(int id) {
    switch (id) {
        case 1001:
            return "ui/resource/label/label_hong.png";
        case 1002:
            return "ui/resource/label/label_huang.png";
        case 1003:
            return "ui/resource/label/label_lvse.png";
        case 1004:
            return "#resource/war/damagefont/font_b.png";
        case 1005:
            return "#resource/war/damagefont/font_a.png";
        case 1006:
            return "ui/resource/label/label_lvse.png";
        case 1007:
            return "#resource/war/damagefont/font_buff_3.png";
        case 1008:
            return "ui/resource/label/label_lan.png";
        case 1009:
            return "#resource/war/damagefont/font_buff_8.png";
        default:
            return std::nullopt;
    }
}

HitText forHit(int state, double change) {
    HitText hit;
    // Zero counts as healing, so a critical with no change gets strip 1003 and label 1005, though
    // no number shows.
    bool healing = change >= 0;
    switch (state) {
        case 1:
            hit.label = 1007;
            // With no strip set, a dodge shows no number whatever the change.
            break;
        case 2:
            hit.strip = 1008;
            hit.label = 1009;
            break;
        case 3:
            // A critical of -250 gives strip 1002, label 1004 and a shown number.
            hit.strip = healing ? 1003 : 1002;
            hit.label = healing ? 1005 : 1004;
            break;
        case 4:
            hit.strip = healing ? 1006 : 1001;
            break;
        default:
            return hit;
    }
    hit.showNumber = hit.strip != 0 && change != 0;
    return hit;
}

int forRage(double change) {
    if (change > 0) return 1006;
    if (change < 0) return 1001;
    return 0;
}

}  // namespace qorble::ResourceData
