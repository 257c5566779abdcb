// qorble_artgen_battle: the battle half of the generated set. Writes, below OUT (a folder that
// mirrors assets/, so OUT/res/...): the monsters' figure armatures, cards, heads and skill-name
// pictures; an armature for every Effect row and every armature file a layout names; the number
// fonts' digit strips; and a clip or a looping track for every sound the tables and the code
// name. The list comes from the files (see Manifest.h); the same inputs give the same bytes.
//
//   qorble_artgen_battle --tables tools/basedata/tables.json --layouts assets/res/ui
//       --code src/app --out build/default/generated [--shipped assets] [--jobs 8]
//
// With --shipped, nothing that the shipped folder already holds is written: a shipped file wins.
// --inputs KEY is not read: the build passes a digest of the input file list in it.
// --motions names a folder laid out like assets/ with armature files that hold no pictures:
// their sizes, movements and timings are kept in the files generated under the same names.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Draw.h"
#include "Manifest.h"
#include "Sound.h"

namespace {

namespace fs = std::filesystem;
using namespace artgen;

// A path as the client names it, below the output folder: names that start with "res/" are
// found from the resource root, the others along the "res/" search path.
fs::path outputPath(const fs::path& out, const std::string& name) {
    if (name.rfind("res/", 0) == 0) return out / name;
    // The shipped "resource/" folder lies below res/ui/.
    if (name.rfind("resource/", 0) == 0) return out / "res" / "ui" / name;
    return out / "res" / name;
}

// The shipped folder, when given: what it holds is not generated.
fs::path shippedFolder;
fs::path motionsFolder;

bool isShipped(const std::string& name) {
    return !shippedFolder.empty() && fs::exists(outputPath(shippedFolder, name));
}

// The motion file of that name (see --motions), when there is one: the sizes, movements and
// timings the generated file keeps.
std::optional<nlohmann::ordered_json> shippedMotion(const std::string& name) {
    if (motionsFolder.empty()) return std::nullopt;
    std::ifstream in(outputPath(motionsFolder, name), std::ios::binary);
    if (!in) return std::nullopt;
    try {
        auto doc = nlohmann::ordered_json::parse(in);
        if (doc.contains("armatures") && doc["armatures"].is_array()) return doc;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

class Canvas {
  public:
    Canvas(int w, int h)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1))),
          cr_(cairo_create(surface_)) {
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    }
    ~Canvas() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* cr() const { return cr_; }
    void save(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        cairo_surface_flush(surface_);
        if (cairo_surface_write_to_png(surface_, path.string().c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + path.string());
    }

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// One movement: its frames show cells of its armature (movements may share them).
struct MovementSpec {
    std::string name;
    int frames = 1;
    bool loop = false;
    std::vector<int> cells;              // one per frame
    nlohmann::ordered_json extra = {};  // events, transition, speed as a motion file gives them
};

struct ArmatureSpec {
    std::string name;
    int width = 0, height = 0;          // its content size
    int cellWidth = 0, cellHeight = 0;  // the size its pictures are drawn at
    double anchorX = 0.5, anchorY = 0.5;
    std::vector<MovementSpec> movements;
    int cells = 0;
    std::function<void(cairo_t*, int cell)> draw;
};

// Writes FILE.ExportJson with FILE0.plist and FILE0.png beside it: every armature's cells in
// one sheet, frames named "<armature>/<movement>/<index>.png" as the renderer asks for them,
// and "<armature>/root.png" for the armature at rest.
void writeArmatureFile(const fs::path& file, int frameRate, const std::vector<ArmatureSpec>& specs) {
    const std::string base = file.stem().string();
    int sheetW = 0, sheetH = 0;
    struct Place {
        int x, y;
    };
    std::vector<std::vector<Place>> places;
    for (const auto& spec : specs) {
        const int columns = std::max(1, std::min(spec.cells, 2048 / std::max(spec.cellWidth, 1)));
        const int rows = (spec.cells + columns - 1) / columns;
        std::vector<Place> cells;
        for (int i = 0; i < spec.cells; ++i)
            cells.push_back({(i % columns) * spec.cellWidth, sheetH + (i / columns) * spec.cellHeight});
        places.push_back(cells);
        sheetW = std::max(sheetW, columns * spec.cellWidth);
        sheetH += rows * spec.cellHeight;
    }
    Canvas sheet(sheetW, sheetH);
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    nlohmann::ordered_json armatures = nlohmann::ordered_json::array();
    for (std::size_t a = 0; a < specs.size(); ++a) {
        const auto& spec = specs[a];
        for (int i = 0; i < spec.cells; ++i) {
            cairo_save(sheet.cr());
            cairo_rectangle(sheet.cr(), places[a][i].x, places[a][i].y, spec.cellWidth,
                            spec.cellHeight);
            cairo_clip(sheet.cr());
            cairo_translate(sheet.cr(), places[a][i].x, places[a][i].y);
            spec.draw(sheet.cr(), i);
            cairo_restore(sheet.cr());
        }
        auto rect = [&](int cell) {
            const auto& at = places[a][static_cast<std::size_t>(cell)];
            return nlohmann::ordered_json::array({at.x, at.y, spec.cellWidth, spec.cellHeight});
        };
        frames.push_back({{"name", spec.name + "/root.png"}, {"rect", rect(0)}});
        nlohmann::ordered_json movements = nlohmann::ordered_json::array();
        for (const auto& m : spec.movements) {
            for (int i = 0; i < m.frames; ++i) {
                frames.push_back({{"name", spec.name + "/" + m.name + "/" + std::to_string(i) + ".png"},
                                  {"rect", rect(m.cells[static_cast<std::size_t>(i)])}});
            }
            nlohmann::ordered_json movement{{"name", m.name}, {"duration", m.frames}, {"loop", m.loop}};
            for (const auto& [key, value] : m.extra.items()) movement[key] = value;
            movements.push_back(movement);
        }
        armatures.push_back({{"name", spec.name},
                             {"size", {spec.width, spec.height}},
                             {"anchor", {spec.anchorX, spec.anchorY}},
                             {"bones", nlohmann::ordered_json::array({{{"name", "root"}}})},
                             {"movements", movements}});
    }
    const fs::path folder = file.parent_path();
    sheet.save(folder / (base + "0.png"));
    nlohmann::ordered_json plist{{"texture", base + "0.png"}, {"frames", frames}};
    writeBytes(folder / (base + "0.plist"), plist.dump(1) + "\n");
    nlohmann::ordered_json doc{{"frameRate", frameRate},
                               {"spriteSheets", {base + "0.plist"}},
                               {"armatures", armatures}};
    writeBytes(file, doc.dump(1) + "\n");
}

// Frames of a movement of `frames` frames over `cells` drawn cells, from `first`.
std::vector<int> spread(int frames, int cells, int first) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i)
        out.push_back(first + static_cast<int>(static_cast<long long>(i) * cells / std::max(frames, 1)));
    return out;
}

constexpr int kEffectFrameRate = 30;
constexpr int kFigureFrameRate = 12;
constexpr int kFigureW = 120, kFigureH = 140;

int figureFrames(const std::string& movement) {
    if (movement == "idle") return 12;
    if (movement == "hit") return 6;
    if (movement == "attack") return 8;
    return 10;
}

void writeMonsterFigure(const fs::path& out, int monsterId, const std::string& element) {
    ArmatureSpec spec;
    spec.name = monsterArmatureName(monsterId);
    spec.width = spec.cellWidth = kFigureW;
    spec.height = spec.cellHeight = kFigureH;
    std::vector<std::pair<std::string, int>> cellMovement;
    for (const auto& movement : monsterMovements()) {
        const int frames = figureFrames(movement);
        MovementSpec m{movement, frames, movement == "idle", spread(frames, frames, spec.cells)};
        for (int i = 0; i < m.frames; ++i) cellMovement.emplace_back(movement, i);
        spec.cells += m.frames;
        spec.movements.push_back(m);
    }
    spec.draw = [&](cairo_t* cr, int cell) {
        const auto& [movement, i] = cellMovement[static_cast<std::size_t>(cell)];
        const int n = figureFrames(movement);
        const double t = movement == "idle" ? static_cast<double>(i) / n
                                            : static_cast<double>(i) / std::max(1, n - 1);
        // A margin for the lunge and the fall.
        cairo_translate(cr, kFigureW * 0.1, kFigureH * 0.12);
        cairo_scale(cr, 0.8, 0.85);
        drawCreature(cr, kFigureW, kFigureH, monsterId, element, 1, Pose{movement, t});
    };
    writeArmatureFile(outputPath(out, monsterArmaturePath(monsterId)), kFigureFrameRate, {spec});
}

void nameRibbon(cairo_t* cr, double w, double h, const std::string& name, Rgb colour) {
    const double size = 13;
    std::string shown = name;
    const double tw = std::min(textWidth(cr, shown, size), w - 8);
    roundedRect(cr, (w - tw) / 2 - 6, h - 20, tw + 12, 18, 7);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.16, 0.78);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 2, h - 22, w - 4, 22);
    cairo_clip(cr);
    outlinedText(cr, shown, w / 2, h - 11, size, Rgb{1, 1, 1}, Rgb{0, 0, 0}, 0);
    cairo_restore(cr);
}

void writeForm(const fs::path& out, const MonsterForm& form) {
    const Rgb colour = elementColour(form.element, static_cast<std::uint32_t>(form.monsterId));
    if (!form.card.empty()) {
        Canvas card(kFigureW, kFigureH);
        cairo_save(card.cr());
        cairo_translate(card.cr(), kFigureW * 0.05, 0);
        cairo_scale(card.cr(), 0.9, 0.86);
        drawCreature(card.cr(), kFigureW, kFigureH, form.monsterId, form.element, form.stage,
                     Pose{});
        cairo_restore(card.cr());
        nameRibbon(card.cr(), kFigureW, kFigureH, form.name, colour);
        card.save(outputPath(out, form.card));
    }
    if (!form.head.empty()) {
        Canvas head(100, 100);
        drawHead(head.cr(), 100, form.monsterId, form.element, form.stage);
        head.save(outputPath(out, form.head));
    }
    if (!form.skillName.empty() && form.stage == 1) {
        const double size = 40;
        Canvas probe(1, 1);
        const int w = static_cast<int>(std::ceil(textWidth(probe.cr(), form.skillText, size))) + 36;
        Canvas name(w, 64);
        outlinedText(name.cr(), form.skillText, w / 2.0, 32, size, colour.mix(Rgb{1, 1, 1}, 0.55),
                     Rgb{0.12, 0.06, 0.1}, 7);
        name.save(outputPath(out, form.skillName));
    }
}

int effectFrames(EffectKind kind, bool loop) {
    if (loop) return 24;
    switch (kind) {
        case EffectKind::Flash: return 20;
        case EffectKind::Trail: return 12;
        default: return 16;
    }
}

int effectSize(EffectKind kind) {
    switch (kind) {
        case EffectKind::Flash: return 256;
        case EffectKind::Trail: return 96;
        case EffectKind::Aura: return 120;
        default: return 160;
    }
}

constexpr int kMaxCells = 12;
constexpr int kMaxCellSide = 256;

void writeEffectFile(const fs::path& out, const std::vector<EffectFile>& armatures) {
    if (isShipped(armatures.front().path)) return;
    const auto motion = shippedMotion(armatures.front().path);
    int frameRate = kEffectFrameRate;
    std::vector<ArmatureSpec> specs;
    auto add = [&](const EffectFile& e, const nlohmann::ordered_json* given) {
        ArmatureSpec spec;
        spec.name = e.armature;
        const int side = effectSize(e.kind);
        spec.width = spec.height = side;
        if (given && given->contains("size")) {
            spec.width = (*given)["size"][0].get<int>();
            spec.height = (*given)["size"][1].get<int>();
        }
        if (given && given->contains("anchor")) {
            spec.anchorX = (*given)["anchor"][0].get<double>();
            spec.anchorY = (*given)["anchor"][1].get<double>();
        }
        spec.cellWidth = std::clamp(spec.width, 16, kMaxCellSide);
        spec.cellHeight = std::clamp(spec.height, 16, kMaxCellSide);
        const bool loop = e.loop;
        // Movements named by a digit show that digit (a level-up number); the others share one
        // motion of the armature's kind.
        std::vector<std::string> digits;
        std::vector<std::pair<std::string, nlohmann::ordered_json>> movements;
        if (given && given->contains("movements")) {
            for (const auto& m : (*given)["movements"]) movements.emplace_back(m["name"], m);
        } else {
            for (const auto& name : e.movements) movements.emplace_back(name, nlohmann::ordered_json{});
        }
        const int frames = effectFrames(e.kind, loop);
        const int motionCells = std::min(frames, kMaxCells);
        spec.cells = motionCells;
        for (const auto& [name, m] : movements) {
            MovementSpec ms;
            ms.name = name;
            ms.frames = m.contains("duration") ? m["duration"].get<int>() : frames;
            ms.loop = m.contains("loop") ? m["loop"].get<bool>() : loop;
            for (const char* key : {"events", "transition", "speed"}) {
                if (m.contains(key)) ms.extra[key] = m[key];
            }
            if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
                ms.cells = std::vector<int>(static_cast<std::size_t>(ms.frames),
                                            spec.cells + static_cast<int>(digits.size()));
                digits.push_back(name);
            } else {
                ms.cells = spread(ms.frames, motionCells, 0);
            }
            spec.movements.push_back(ms);
        }
        spec.cells += static_cast<int>(digits.size());
        spec.draw = [e, motionCells, digits, w = spec.cellWidth, h = spec.cellHeight](cairo_t* cr,
                                                                                   int cell) {
            if (cell >= motionCells) {
                const std::string& digit = digits[static_cast<std::size_t>(cell - motionCells)];
                const Rgb gold{1, 0.85, 0.3};
                outlinedText(cr, digit, w / 2.0, h / 2.0, h * 0.8, gold, Rgb{0.35, 0.15, 0.05},
                             h / 12.0);
                return;
            }
            const double t = e.loop ? static_cast<double>(cell) / motionCells
                                    : static_cast<double>(cell) / std::max(1, motionCells - 1);
            drawEffect(cr, w, h, e.kind, e.element, e.seed, t);
        };
        specs.push_back(spec);
    };
    std::set<std::string> named;
    if (motion) {
        frameRate = (*motion).value("frameRate", 60);
        for (const auto& given : (*motion)["armatures"]) {
            const std::string name = given["name"].get<std::string>();
            EffectFile e = armatures.front();
            for (const auto& a : armatures) {
                if (a.armature == name) e = a;
            }
            e.armature = name;
            named.insert(name);
            add(e, &given);
        }
    }
    for (const auto& e : armatures) {
        if (named.insert(e.armature).second) add(e, nullptr);
    }
    writeArmatureFile(outputPath(out, armatures.front().path), frameRate, specs);
}

void writeFont(const fs::path& out, const NumberFont& font) {
    Canvas strip(font.itemWidth * font.glyphs, font.itemHeight);
    drawNumberFont(strip.cr(), font, fontColour(font.path));
    strip.save(outputPath(out, font.path));
}

// The words and signs of the hit texts, by the picture's name: what each shows and in which
// colour (the number fonts' colours: yellow critical damage, green heals, blue blocks).
struct WordStyle {
    const char* stem;
    const char* text;
    Rgb colour;
};
constexpr WordStyle kHitWords[] = {
    {"font_add", "+", {0.3, 0.9, 0.35}},     {"font_delete", "-", {0.95, 0.2, 0.15}},
    {"font_a", "暴击", {0.3, 0.9, 0.35}},    {"font_b", "暴击", {1.0, 0.82, 0.15}},
    {"font_buff_3", "闪避", {0.85, 0.9, 1.0}}, {"font_buff_8", "格挡", {0.3, 0.6, 1.0}},
    {"font_e", "怒气", {0.75, 0.4, 0.95}},   {"font_f", "怒气", {1.0, 0.6, 0.15}},
};

void writeHitWord(const fs::path& out, const HitWord& word) {
    const std::string stem = fs::path(word.path).stem().string();
    WordStyle style{stem.c_str(), "", {1, 1, 1}};
    for (const auto& known : kHitWords) {
        if (stem == known.stem) style = known;
    }
    // An unknown name still gets a badge: its own name's last part.
    std::string text = style.text;
    if (text.empty()) text = stem.substr(stem.rfind('_') + 1);
    // Signs 16 x 16 and words 64 x 32, as the hit texts lay them out.
    const bool sign = text.size() == 1;
    const int w = sign ? 16 : 64, h = sign ? 16 : 32;
    Canvas picture(w, h);
    Canvas probe(1, 1);
    const double size =
        sign ? 18 : std::min(26.0, 26.0 * (w - 8) / std::max(1.0, textWidth(probe.cr(), text, 26)));
    outlinedText(picture.cr(), text, w / 2.0, h / 2.0, size, style.colour, Rgb{0.12, 0.06, 0.1},
                 sign ? 3 : 4);
    picture.save(outputPath(out, word.path));
}

void writeSound(const fs::path& out, const SoundClip& sound) {
    const auto bytes = encodeMp3(synthesize(sound.path, sound.music));
    writeBytes(outputPath(out, sound.path), std::string(bytes.begin(), bytes.end()));
}

int usage() {
    std::cerr << "usage: qorble_artgen_battle --tables FILE --layouts DIR --code DIR --out DIR "
                 "[--jobs N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    for (const char* key : {"--tables", "--layouts", "--code", "--out"}) {
        if (!args.count(key)) return usage();
    }
    const fs::path out = args["--out"];
    if (args.count("--shipped")) shippedFolder = args["--shipped"];
    if (args.count("--motions")) motionsFolder = args["--motions"];
    unsigned jobs = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    if (args.count("--jobs")) jobs = static_cast<unsigned>(std::max(1, std::stoi(args["--jobs"])));

    Manifest manifest;
    try {
        manifest = readManifest(args["--tables"], args["--layouts"], args["--code"]);
    } catch (const std::exception& e) {
        std::cerr << "qorble_artgen_battle: " << e.what() << "\n";
        return 1;
    }

    std::vector<std::function<void()>> work;
    for (const int monster : manifest.monsters) {
        if (isShipped(monsterArmaturePath(monster))) continue;
        const std::string element =
            manifest.monsterElement.count(monster) ? manifest.monsterElement.at(monster) : "";
        work.push_back([&out, monster, element] { writeMonsterFigure(out, monster, element); });
    }
    for (auto form : manifest.forms) {
        for (std::string* picture : {&form.card, &form.head, &form.skillName}) {
            if (isShipped(*picture)) picture->clear();
        }
        work.push_back([&out, form] { writeForm(out, form); });
    }
    std::map<std::string, std::vector<EffectFile>> byFile;
    std::vector<std::string> fileOrder;
    for (const auto& effect : manifest.effects) {
        if (!byFile.count(effect.path)) fileOrder.push_back(effect.path);
        byFile[effect.path].push_back(effect);
    }
    for (const auto& file : fileOrder)
        work.push_back([&out, armatures = byFile[file]] { writeEffectFile(out, armatures); });
    // Two names of one file ("ui/resource/label/x.png" and "resource/label/x.png") make it once.
    std::set<fs::path> fontFiles;
    for (const auto& font : manifest.fonts) {
        if (isShipped(font.path) || !fontFiles.insert(outputPath(out, font.path)).second) continue;
        work.push_back([&out, font] { writeFont(out, font); });
    }
    for (const auto& word : manifest.hitWords) {
        if (!isShipped(word.path)) work.push_back([&out, word] { writeHitWord(out, word); });
    }
    for (const auto& sound : manifest.sounds) {
        if (!isShipped(sound.path)) work.push_back([&out, sound] { writeSound(out, sound); });
    }

    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::vector<std::string> errors;
    auto worker = [&] {
        for (std::size_t i = next++; i < work.size(); i = next++) {
            try {
                work[i]();
            } catch (const std::exception& e) {
                const std::lock_guard<std::mutex> hold(lock);
                errors.push_back(e.what());
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < jobs; ++i) threads.emplace_back(worker);
    for (auto& thread : threads) thread.join();
    // Cairo's and fontconfig's caches live to the end of the process: let go of them so that a
    // sanitized build's leak check sees only our own memory.
    cairo_debug_reset_static_data();
    FcFini();
    for (const auto& error : errors) std::cerr << "qorble_artgen_battle: " << error << "\n";
    if (!errors.empty()) return 1;
    std::cout << "qorble_artgen_battle: " << manifest.monsters.size() << " figures, "
              << manifest.forms.size() << " forms, " << fileOrder.size() << " effect files, "
              << manifest.fonts.size() << " number fonts, " << manifest.hitWords.size()
              << " hit words, " << manifest.sounds.size()
              << " sounds\n";
    return 0;
}
