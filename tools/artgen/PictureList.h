#pragma once

// What pictures the client can ask for, read from its own files: every picture a layout names
// (with the size, insets and role of the node that names it), the image constants, the
// picture fields of the tables, and the paths the code builds from ids. The generator draws
// them; the tests load them through the engine's caches.
//
//   auto wanted = art::collectPictures({.assets = "assets/", .sources = "."});
//   for (const auto& want : wanted) draw(want);   // want.file: "res/ui/resource/..."
//
// Monster cards and heads, skill-name images, damage fonts and hit-text digits, fight effects
// and sounds are made by the battle generator and left out here (art::belongsToBattleArt).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qorble::art {

enum class Role {
    Picture,     // anything else: a plaque with a glyph
    Background,  // a screen's backdrop
    Map,         // a battle map
    Button,      // normal / pressed / disabled by `state`
    Panel,       // a nine-slice panel or frame
    Frame,       // a quality frame (quality 0: the base panel)
    Icon,        // an item, currency or equipment icon: a glyph per `kind`
    Bar,         // a loading or progress bar
    Digits,      // a digit sheet for an atlas text
    Check,       // a check box's box (state 0) or its mark (state 1)
    Badge,       // a VIP or rank badge with its number
    Emoticon,    // a chat face
};

struct Want {
    std::string name;  // as the files name it ("resource/home/home_bg.png"), without '#'
    std::string file;  // where it lies in the generated folder ("res/ui/resource/home/...")
    Role role = Role::Picture;
    int width = 0, height = 0;            // the size a node asks for; 0 when none does
    std::array<int, 4> insets{};          // nine-slice insets x, y, w, h; all 0 without
    int state = 0;                        // buttons: 0 normal, 1 pressed, 2 disabled
    int quality = 0;                      // 1-7 for a quality colour
    std::string kind;                     // icon glyph: gold, diamond, stamina, weapon, ...
    std::string label;                    // a short name or number that tells two apart
    int itemWidth = 0, itemHeight = 0;    // digit sheets
    std::string chars;                    // digit sheets: the glyphs from the first
    std::vector<std::string> sources;     // where the files name it, for messages
};

struct Inputs {
    std::string assets;   // the shipped folder (res/ and src/)
    std::string sources;  // the source tree: battle records and the development fixture
};

// Every picture, one entry per file, sorted by file. Pictures the shipped folder holds are
// left out when `skipShipped` (a shipped file always wins).
std::vector<Want> collectPictures(const Inputs& inputs, bool skipShipped = true);

// The file a name resolves to in a folder laid out as assets/ ("res/ui/..." for
// "resource/...", "res/..." for "ui/...", itself for "res/...").
std::string fileForName(std::string_view name);

bool belongsToBattleArt(std::string_view name);

}  // namespace qorble::art
