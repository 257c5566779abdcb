#pragma once

// What the battle half of the generated set holds, read from the files that name it: the
// tables (tools/basedata/tables.json, the rows the shipped modules are written from), the
// layouts (assets/res/ui/*.csb.json) and the client's code (string literals of sound and
// number-font paths, and the movement names it plays). Nothing here lists a picture by hand.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace artgen {

// A monster form: the card, the head and the skill-name picture drawn from one creature.
struct MonsterForm {
    int stageId = 0;
    int monsterId = 0;
    int stage = 1;  // 1 the first form, 2-4 the break-throughs
    std::string name;
    std::string card;       // picture paths as the tables write them
    std::string head;
    std::string skillName;  // may be empty
    std::string skillText;  // the words of the skill-name picture
    std::string element;    // "fire", "water", ... or empty when nothing names one
    int star = 1;
};

enum class EffectKind { Ring, Trail, Burst, Slash, Flash, Aura };

struct EffectFile {
    std::string path;      // the armature file, along the search paths
    std::string armature;  // the armature it defines
    std::vector<std::string> movements;  // the first is the one an effect plays
    EffectKind kind = EffectKind::Flash;
    std::string element;
    bool loop = false;
    int seed = 0;
};

struct NumberFont {
    std::string path;
    int itemWidth = 24;
    int itemHeight = 32;
    char startChar = '.';
    int glyphs = 12;
};

// A hit word or sign the battle shows beside its numbers ("resource/war/damagefont/...").
struct HitWord {
    std::string path;
};

struct SoundClip {
    std::string path;
    bool music = false;
};

struct Manifest {
    std::vector<MonsterForm> forms;
    std::vector<int> monsters;  // monster ids with a figure armature
    std::map<int, std::string> monsterElement;
    std::vector<EffectFile> effects;  // Effect rows, then the layouts' armature files
    std::vector<NumberFont> fonts;
    std::vector<HitWord> hitWords;
    std::vector<SoundClip> sounds;
};

// Throws std::runtime_error naming the file that could not be read.
Manifest readManifest(const std::string& tablesJson, const std::string& layoutFolder,
                      const std::string& codeFolder);

// The folder and file of a monster's figure armature, relative to res/.
std::string monsterArmaturePath(int monsterId);
std::string monsterArmatureName(int monsterId);

// Movements of a monster figure, in the order they are written.
const std::vector<std::string>& monsterMovements();

}  // namespace artgen
