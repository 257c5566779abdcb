/*
 * Builds a Manifest from three sources: table rows in one JSON document, layout JSON files below
 * one folder, and string literals matched by regex in the C++ files below another. readManifest
 * first loads the tables into maps keyed by id, because monster forms and table effects look up
 * skills, sounds and stars there. The code is scanned before the layouts are walked, since the
 * movement names it yields are copied into the layouts' effect entries. Sorted maps, sets and file
 * lists keep the output order the same from run to run.
 */
#include "Manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace artgen {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, with no line-ending translation on Windows.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A parse error from the JSON library tells the position but not the file, so it is rethrown with
// the path in front. The runtime_error of readText is not a json::exception and passes through
// unchanged; it names the path already.
json readJson(const fs::path& path) {
    try {
        return json::parse(readText(path));
    } catch (const json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

// Gives a field as text whether the table wrote it as a string or an integer, so 42 and "42" both
// become "42" and can serve as the same map key. A field that is absent, null, fractional or
// boolean gives an empty string.
std::string text(const json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

// The numeric twin of text: the string "12" reads as 12 and a fractional 2.9 is cut to 2. A result
// of 0 can therefore also mean that the field is absent or unreadable, and callers that must tell
// these apart test the field separately.
long long number(const json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end()) return 0;
    if (it->is_number()) return it->get<long long>();
    if (it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// The element a sound names: "sound/cast-fire.mp3" -> "fire".
std::string elementOfSound(const std::string& path) {
    // Takes the part between the first dash and the last dot, so a name with two dashes,
    // "cast-a-b.mp3", gives "a-b". Without a dash, or with the last dot before it, the result is
    // empty, which callers treat as no element.
    const auto dash = path.find('-');
    const auto dot = path.rfind('.');
    if (dash == std::string::npos || dot == std::string::npos || dot < dash) return {};
    return path.substr(dash + 1, dot - dash - 1);
}

// Files in name order, so that every run sees them alike.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::vector<std::string>& endings) {
    std::vector<fs::path> found;
    if (!fs::exists(folder)) throw std::runtime_error("no folder " + folder.string());
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        for (const auto& ending : endings) {
            if (name.size() >= ending.size() &&
                name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
                found.push_back(entry.path());
                // Stops at the first matching ending, so a file that fits two of them is listed
                // once.
                break;
            }
        }
    }
    // Directory iteration has no specified order. The sort settles which layout is read first, and
    // with it which of several duplicate fonts is kept and in what order armature files are
    // written.
    std::sort(found.begin(), found.end());
    return found;
}

// FNV-1a: the same number on every machine, unlike std::hash.
unsigned nameSeed(const std::string& name) {
    // The hash relies on unsigned multiplication wrapping around, which the language defines; a
    // signed type would make the overflow undefined.
    unsigned h = 2166136261u;
    for (const unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// One armature node as a layout states it; a field the node lacks is left empty and is resolved
// later in readManifest.
struct LayoutArmature {
    std::string file;
    std::string armature;
    std::string movement;
};

// Walks depth first, adding a node before its children, so entries come out in reading order. Both
// vectors are appended to and not cleared: readManifest passes a fresh armature list for each
// layout but one font list shared by them.
void walkLayout(const json& node, std::vector<LayoutArmature>& armatures,
                std::vector<NumberFont>& fonts) {
    if (node.is_array()) {
        for (const auto& child : node) walkLayout(child, armatures, fonts);
        return;
    }
    if (!node.is_object()) return;
    const std::string type = text(node, "type");
    if (type == "ArmatureNode") {
        armatures.push_back({text(node, "file"), text(node, "armature"), text(node, "movement")});
    } else if (type == "TextAtlas" && !text(node, "charMap").empty()) {
        NumberFont font;
        font.path = text(node, "charMap");
        // The contains test matters because number gives 0 for an absent field, which would
        // overwrite the default size of 24 x 32.
        if (node.contains("itemWidth")) font.itemWidth = static_cast<int>(number(node, "itemWidth"));
        if (node.contains("itemHeight"))
            font.itemHeight = static_cast<int>(number(node, "itemHeight"));
        const std::string start = text(node, "startChar");
        if (!start.empty()) font.startChar = start[0];
        fonts.push_back(font);
    }
    // Descends into each nested object or array whatever its key, so nodes are found wherever the
    // layout keeps them.
    for (const auto& [key, value] : node.items()) {
        if (value.is_structured()) walkLayout(value, armatures, fonts);
    }
}

}  // namespace

std::string monsterArmatureName(int monsterId) { return "monster" + std::to_string(monsterId); }

std::string monsterArmaturePath(int monsterId) {
    const std::string name = monsterArmatureName(monsterId);
    return "ui/resource/monster/" + name + "/" + name + ".ExportJson";
}

// The list is a function-local static, built on the first call, so the returned reference stays
// valid afterwards.
const std::vector<std::string>& monsterMovements() {
    // The unit's own states in battle (idle, its attack and cast, a hit, its death).
    static const std::vector<std::string> movements{"idle", "attack", "cast", "hit", "death"};
    return movements;
}

Manifest readManifest(const std::string& tablesJson, const std::string& layoutFolder,
                      const std::string& codeFolder) {
    Manifest m;
    std::map<std::string, json> tables;
    const json document = readJson(tablesJson);
    for (const auto& table : document.at("tables")) {
        tables[table.at("name").get<std::string>()] = table.at("rows");
    }
    // An absent table reads as an empty array, so the loops over it run zero times. The fallback
    // is static because the lambda returns a reference that must outlive the call.
    auto rows = [&tables](const char* name) -> const json& {
        static const json none = json::array();
        const auto it = tables.find(name);
        return it == tables.end() ? none : it->second;
    };

    std::map<long long, std::string> soundPaths;
    std::set<std::string> musicPaths;
    for (const auto& row : rows("SoundConfig")) {
        soundPaths[number(row, "id")] = text(row, "path");
        if (number(row, "type") == 1) musicPaths.insert(text(row, "path"));
    }
    std::map<long long, json> skills;
    for (const auto& row : rows("SkillConfig")) skills[number(row, "id")] = row;

    // A monster's element is the one its skills sound like.
    std::map<int, long long> bigSkillOf;
    for (const auto& row : rows("MonsterReincarnationConfig")) {
        const int monster = static_cast<int>(number(row, "monsterId"));
        // Once a row has given the monster an element, later rows are skipped. Until then each row
        // replaces the big skill, so that skill comes from the row that named the element, or from
        // the last row if none did.
        if (m.monsterElement.count(monster)) continue;
        const auto skill = skills.find(number(row, "skill"));
        if (skill != skills.end()) {
            const std::string element =
                elementOfSound(soundPaths[number(skill->second, "startSound")]);
            if (!element.empty()) m.monsterElement[monster] = element;
        }
        bigSkillOf[monster] = number(row, "bigSkill");
    }
    std::map<int, int> stars;
    for (const auto& row : rows("MonsterConfig")) {
        stars[static_cast<int>(number(row, "id"))] = static_cast<int>(number(row, "star"));
    }

    std::map<int, std::string> firstName;
    for (const auto& row : rows("MonsterStageConfig")) {
        const int monster = static_cast<int>(number(row, "monsterId"));
        // Takes the stage 1 name; a row of another stage fills in only while the monster has no
        // name yet.
        if (number(row, "stage") == 1 || !firstName.count(monster))
            firstName[monster] = text(row, "name");
    }
    std::set<int> monsters;
    for (const auto& row : rows("MonsterStageConfig")) {
        MonsterForm f;
        f.stageId = static_cast<int>(number(row, "id"));
        f.monsterId = static_cast<int>(number(row, "monsterId"));
        // An absent stage reads as 0 and becomes 1; a stage of 7 becomes 4.
        f.stage = std::clamp(static_cast<int>(number(row, "stage")), 1, 4);
        f.name = text(row, "name");
        f.card = text(row, "icon");
        f.head = text(row, "headIcon");
        f.skillName = text(row, "skillNamePath");
        // Tests with count before indexing, so that a monster without an element does not gain an
        // empty entry in the map that is returned.
        f.element = m.monsterElement.count(f.monsterId) ? m.monsterElement[f.monsterId] : "";
        f.star = stars.count(f.monsterId) ? stars[f.monsterId] : 1;
        // The big skill's words up to the first comma ("X释放怒气技能"), else the monster's name.
        const auto big = skills.find(bigSkillOf[f.monsterId]);
        std::string intro = big == skills.end() ? "" : text(big->second, "intro");
        // Searches for the full-width comma, which is several bytes in UTF-8. Matching the whole
        // sequence cuts the text at a character boundary; an ASCII comma does not cut it.
        const auto comma = intro.find("，");
        if (comma != std::string::npos) intro = intro.substr(0, comma);
        f.skillText = intro.empty() ? firstName[f.monsterId] : intro;
        m.forms.push_back(f);
        monsters.insert(f.monsterId);
    }
    // Adds monsters that have a config row but no stage row. The set merges the duplicates and
    // leaves the ids in ascending order.
    for (const auto& row : rows("MonsterConfig")) monsters.insert(static_cast<int>(number(row, "id")));
    m.monsters.assign(monsters.begin(), monsters.end());

    // Effects: the kind follows the stage of a skill that plays it.
    std::map<std::string, EffectKind> kindOf;
    std::map<std::string, std::string> elementOf;
    // Skills are visited by ascending id and note keeps the first entry, so when two skills play
    // one effect the lower id decides its kind and element.
    for (const auto& entry : skills) {
        const auto& row = entry.second;  // a plain reference: lambdas may not capture bindings
        const std::string cast = elementOfSound(soundPaths[number(row, "startSound")]);
        const std::string hit = elementOfSound(soundPaths[number(row, "hitSound")]);
        auto note = [&](const char* field, EffectKind kind, const std::string& element) {
            const std::string effect = text(row, field);
            if (effect.empty() || kindOf.count(effect)) return;
            kindOf[effect] = kind;
            // A hit sound that names no element falls back to that of the cast sound.
            elementOf[effect] = element.empty() ? cast : element;
        };
        note("startEffect", EffectKind::Ring, cast);
        note("traceEffect", EffectKind::Trail, cast);
        // Hits alternate between bursts and slashes by their effect id.
        note("hitEffect", number(row, "hitEffect") % 2 == 0 ? EffectKind::Slash : EffectKind::Burst,
             hit);
        note("bigSkillEffect", EffectKind::Flash, cast);
    }
    std::set<std::string> written;
    for (const auto& row : rows("Effect")) {
        EffectFile e;
        e.path = text(row, "path");
        e.armature = text(row, "projectName");
        // The insert comes last on purpose: a row without an armature name is skipped before its
        // path is recorded, so it does not block a later complete row with the same path.
        if (e.path.empty() || e.armature.empty() || !written.insert(e.path).second) continue;
        const std::string id = text(row, "id");
        e.loop = number(row, "isLoop") != 0;
        // An effect that no skill plays takes its kind from the loop flag: looping gives an aura,
        // otherwise a flash.
        e.kind = kindOf.count(id) ? kindOf[id] : e.loop ? EffectKind::Aura : EffectKind::Flash;
        e.element = elementOf.count(id) ? elementOf[id] : "";
        e.seed = static_cast<int>(number(row, "id"));
        e.movements = {"Animation1"};
        m.effects.push_back(e);
    }

    // Movement names the code plays, given to every layout armature.
    std::set<std::string> codeSounds;
    std::set<std::string> codeFonts;
    std::vector<std::string> movements{"Animation1", "Animation2"};
    // The raw strings use the delimiter re because the patterns themselves contain a parenthesis
    // followed by a quote, which would end a plain raw string. In the hit-word pattern a leading #
    // is matched but stays outside the captured path.
    const std::regex soundLiteral(R"re("(sound/[A-Za-z0-9_\-]+\.mp3)")re");
    const std::regex fontLiteral(R"re("(ui/resource/label/[A-Za-z0-9_\-]+\.png)")re");
    const std::regex hitWordLiteral(R"re("#?(resource/war/damagefont/[A-Za-z0-9_]+\.png)")re");
    std::set<std::string> hitWords;
    const std::regex playLiteral(R"re(getAnimation\(\)\.play\("([A-Za-z0-9_]+)")re");
    // Catches constants whose name ends in Movement, such as kIdleMovement = "idle", where the
    // play call itself holds no literal.
    const std::regex movementConstant(R"re(Movement\s*=\s*"([A-Za-z0-9_]+)")re");
    auto addMovement = [&movements](const std::string& name) {
        if (std::find(movements.begin(), movements.end(), name) == movements.end())
            movements.push_back(name);
    };
    for (const auto& file : filesBelow(codeFolder, {".cpp", ".h"})) {
        // The regex iterators point into this string, so it has to stay a named variable for as
        // long as they run.
        const std::string code = readText(file);
        for (std::sregex_iterator it(code.begin(), code.end(), soundLiteral), end; it != end; ++it)
            codeSounds.insert((*it)[1]);
        for (std::sregex_iterator it(code.begin(), code.end(), fontLiteral), end; it != end; ++it)
            codeFonts.insert((*it)[1]);
        for (std::sregex_iterator it(code.begin(), code.end(), hitWordLiteral), end; it != end;
             ++it)
            hitWords.insert((*it)[1]);
        for (std::sregex_iterator it(code.begin(), code.end(), playLiteral), end; it != end; ++it)
            addMovement((*it)[1]);
        for (std::sregex_iterator it(code.begin(), code.end(), movementConstant), end; it != end;
             ++it)
            addMovement((*it)[1]);
    }

    // Layout armatures: one file per named file, holding every armature named with it; an
    // armature named without a file comes with the first file of its layout.
    std::map<std::string, std::vector<std::string>> fileArmatures;
    std::map<std::string, std::set<std::string>> fileMovements;
    std::vector<NumberFont> fonts;
    std::vector<std::string> fileOrder;
    for (const auto& layout : filesBelow(layoutFolder, {".csb.json"})) {
        std::vector<LayoutArmature> armatures;
        walkLayout(readJson(layout), armatures, fonts);
        std::string first;
        // The first named file is found before any armature is placed, so an armature that stands
        // ahead of it in the layout still gets it. If the layout names no file, its armatures are
        // dropped below.
        for (const auto& a : armatures) {
            if (!a.file.empty() && first.empty()) first = a.file;
        }
        for (const auto& a : armatures) {
            const std::string file = a.file.empty() ? first : a.file;
            if (file.empty() || a.armature.empty()) continue;
            // Has to run before fileArmatures is indexed, since indexing creates the entry and the
            // file would then be missing from fileOrder.
            if (!fileArmatures.count(file)) fileOrder.push_back(file);
            auto& names = fileArmatures[file];
            if (std::find(names.begin(), names.end(), a.armature) == names.end())
                names.push_back(a.armature);
            if (!a.movement.empty()) fileMovements[file].insert(a.movement);
        }
    }
    for (const auto& file : fileOrder) {
        for (const auto& armature : fileArmatures[file]) {
            EffectFile e;
            e.path = "ui/" + file;
            e.armature = armature;
            e.movements = movements;
            // Adds the movements that layouts name for this file to the shared list, without
            // repeating any.
            for (const auto& extra : fileMovements[file]) {
                if (std::find(e.movements.begin(), e.movements.end(), extra) == e.movements.end())
                    e.movements.push_back(extra);
            }
            e.kind = EffectKind::Aura;
            e.loop = true;
            // The remainder keeps the seed between 0 and 99999, which fits an int. It depends on
            // the armature name alone, so equal names in different files share a seed.
            e.seed = static_cast<int>(nameSeed(armature) % 100000);
            m.effects.push_back(e);
        }
    }

    std::set<std::string> fontPaths;
    // Layout fonts go first because they can carry their own glyph sizes. A path that the code
    // names too is then already taken and does not come back with the default sizes.
    for (const auto& font : fonts) {
        if (fontPaths.insert(font.path).second) m.fonts.push_back(font);
    }
    for (const auto& path : codeFonts) {
        if (fontPaths.insert(path).second) m.fonts.push_back(NumberFont{path});
    }

    for (const auto& layout : filesBelow(layoutFolder, {".csb.json"})) {
        // Searches the raw text, not the parsed nodes, so a path counts under whatever key it
        // stands. Inside this loop the variable hides the helper function text.
        const std::string text = readText(layout);
        for (std::sregex_iterator it(text.begin(), text.end(), hitWordLiteral), end; it != end;
             ++it)
            hitWords.insert((*it)[1]);
    }
    for (const auto& path : hitWords) m.hitWords.push_back({path});

    std::set<std::string> sounds;
    // The set merges table and code sounds and sorts them by path. A path known from the code
    // alone gets a music flag of false, as that flag comes from the table's type.
    for (const auto& [id, path] : soundPaths) {
        if (!path.empty()) sounds.insert(path);
    }
    sounds.insert(codeSounds.begin(), codeSounds.end());
    for (const auto& path : sounds) m.sounds.push_back({path, musicPaths.count(path) > 0});
    return m;
}

}  // namespace artgen
