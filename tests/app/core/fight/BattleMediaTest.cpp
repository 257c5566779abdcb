// Every armature, effect, monster picture, number font and sound that the tables, the layouts
// and the code name loads through the client's own loaders, from the shipped folder with the
// generated one behind it. The lists are read from the files, not written here.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleReplay.h"
#include "app/cache/Cache.h"
#include "platform/ArmatureDataManager.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "support/MediaFiles.h"
#include "support/ShippedTables.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

namespace fs = std::filesystem;
using platform::Value;

// A file that cannot be opened reads as an empty string, just as an empty file does.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search paths of the client, on the shipped folder and then on the generated one.
std::vector<std::string> mediaSearchPaths() {
    const std::string shipped = QORBLE_ASSETS "/", generated = QORBLE_GENERATED_DIR "/";
    std::vector<std::string> paths;
    // Roots and folders are joined as plain text, so each root must end in a slash. The order
    // decides which file wins: all three shipped folders come before the first generated one, so
    // "ui/resource/label/a.png" is looked for under the shipped "res/" first.
    for (const std::string& root : {shipped, generated}) {
        for (const char* folder : {"res/", "res/ui/", ""}) paths.push_back(root + folder);
    }
    return paths;
}

// Lines the engine logs while a test runs.
struct LogLines {
    // Declared before the sink that fills it: members are destroyed in reverse order, so the
    // callback is gone before the vector. The callback holds this, so the object must stay where
    // it was built.
    std::vector<std::string> lines;
    platform::Log::ScopedSink sink{[this](std::string_view line) { lines.emplace_back(line); }};
};

// The caches chained on files of their own, searching as the client does.
struct Media : testsupport::MediaFiles {
    Media() {
        files.setDefaultResourceRoot(QORBLE_ASSETS "/");
        files.setSearchPaths(mediaSearchPaths());
    }

    // Empty when the armature file loads, defines the armature and every movement shows a
    // picture of its own from its first frame; else what is wrong.
    std::string armatureFault(const std::string& file, const std::string& name) {
        // The checks go from the file to the armature, its movements and their pictures, and the
        // first fault ends them; later faults of the same armature show only once that one is
        // gone.
        std::string error;
        if (!armatures.tryAddArmatureFileInfo(file, &error)) return file + ": " + error;
        const auto data = armatures.getArmatureData(name);
        if (!data) return file + ": no armature " + name;
        if (data->movements.empty()) return file + ": " + name + " has no movement";
        for (const auto& movement : data->movements) {
            // Armature "monster12" with movement "idle" asks for "monster12/idle/0.png". The
            // lookup goes by name alone, so the frame has to be in the cache by the time the
            // armature file has loaded.
            const std::string frame = name + "/" + movement.name + "/0.png";
            const auto picture = frames->getSpriteFrameByName(frame);
            if (!picture) return file + ": no picture " + frame;
            // Finding the frame does not prove there is a picture, since its texture may be the
            // placeholder; that is a fault just as a null texture is.
            if (!picture->getTexture() || picture->getTexture()->isPlaceholder())
                return file + ": " + frame + " shows the placeholder";
        }
        return {};
    }

    std::string pictureFault(const std::string& path) {
        if (files.fullPathForFilename(path).empty()) return path + ": not found";
        const auto texture = textures->addImage(path);
        if (!texture || texture->isPlaceholder()) return path + ": not a picture";
        return {};
    }
};

// Drops the row keys, and gives an empty list when the table is not there. A loop over that list
// checks nothing, which is why the tests put a lower bound on what they counted.
std::vector<Value> rowsOf(const char* table) {
    std::vector<Value> rows;
    const Value t = Cache::__getBaseData__(table);
    if (t.isTable()) t.asTable()->forEach([&](const auto&, const Value& row) { rows.push_back(row); });
    return rows;
}

// A number in the field gives an empty string and not its digits; the monster ids below are read
// with toText instead.
std::string textOf(const Value& row, const char* field) {
    const Value v = row.get(field);
    return v.isText() ? v.asText() : std::string();
}

// Every node of every shipped layout, depth first.
template <class F>
void eachLayoutNode(F&& visit) {
    std::vector<fs::path> layouts;
    for (const auto& entry : fs::directory_iterator(QORBLE_ASSETS "/res/ui")) {
        if (entry.path().string().ends_with(".csb.json")) layouts.push_back(entry.path());
    }
    std::sort(layouts.begin(), layouts.end());
    for (const auto& layout : layouts) {
        std::vector<nlohmann::json> stack{nlohmann::json::parse(readFile(layout))};
        while (!stack.empty()) {
            // The node is taken off the stack as a value of its own, because pushing its children
            // may move the vector's storage. Children are taken from the back, so the last one is
            // visited first.
            const nlohmann::json node = std::move(stack.back());
            stack.pop_back();
            if (node.is_object()) visit(layout.filename().string(), node);
            if (node.is_structured()) {
                for (const auto& child : node) stack.push_back(child);
            }
        }
    }
}

// String literals of the client's code that match the pattern (its first group).
std::set<std::string> codeLiterals(const std::regex& pattern) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(QORBLE_SOURCE_DIR "/src/app")) {
        if (!entry.is_regular_file()) continue;
        const std::string code = readFile(entry.path());
        // Searches the raw text, so a name in a comment counts too, while a name put together at
        // run time is not found. The iterators point into code, which has to outlive them.
        for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it)
            found.insert((*it)[1]);
    }
    return found;
}

class BattleMedia : public test::ShippedTablesTest {};

TEST_F(BattleMedia, EveryEffectRowAndLayoutArmatureLoadsWithPicturesForEachMovement) {
    Media media;
    std::vector<std::string> faults;
    std::size_t checked = 0;
    for (const Value& row : rowsOf("Effect")) {
        ++checked;
        if (auto fault = media.armatureFault(textOf(row, "path"), textOf(row, "projectName"));
            !fault.empty())
            faults.push_back(fault);
    }
    EXPECT_GE(checked, 30u);

    // A layout's armature comes with a file it names, or one another node of it names.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> byLayout;
    eachLayoutNode([&](const std::string& layout, const nlohmann::json& node) {
        if (node.value("type", "") != "ArmatureNode") return;
        byLayout[layout].emplace_back(node.value("file", ""), node.value("armature", ""));
    });
    EXPECT_GE(byLayout.size(), 10u);
    for (const auto& [layout, armatures] : byLayout) {
        // The first file that a node of this layout names, in visiting order. With a nameless
        // entry for armature "a" and "x.ExportJson" for "b", both are looked for in
        // "x.ExportJson".
        std::string first;
        for (const auto& [file, name] : armatures) {
            if (first.empty()) first = file;
        }
        for (const auto& [file, name] : armatures) {
            ++checked;
            if (auto fault = media.armatureFault(file.empty() ? first : file, name); !fault.empty())
                faults.push_back(layout + ": " + fault);
        }
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

TEST_F(BattleMedia, EveryMonsterHasItsFigureCardHeadAndSkillNameAndEveryHitTextItsPicture) {
    Media media;
    std::vector<std::string> faults;
    std::set<std::string> monsters;
    for (const Value& row : rowsOf("MonsterStageConfig")) {
        for (const char* field : {"icon", "headIcon", "skillNamePath"}) {
            const std::string path = textOf(row, field);
            if (path.empty()) continue;
            if (auto fault = media.pictureFault(path); !fault.empty()) faults.push_back(fault);
        }
        monsters.insert(row.get("monsterId").toText());
    }
    EXPECT_GE(monsters.size(), 15u);
    for (const std::string& id : monsters) {
        const std::string name = "monster" + id;
        const std::string file = "ui/resource/monster/" + name + "/" + name + ".ExportJson";
        if (auto fault = media.armatureFault(file, name); !fault.empty()) faults.push_back(fault);
        // Null only when the armature is not there, which armatureFault has already reported; its
        // missing movements are then not listed on top.
        const auto data = media.armatures.getArmatureData(name);
        for (const char* movement : {"idle", "attack", "hit", "death"}) {
            if (data && !data->findMovement(movement))
                faults.push_back(name + " cannot " + movement);
        }
    }

    // Number fonts: twelve glyphs from '.' ('.', '/', 0-9) side by side.
    std::set<std::string> fonts =
        codeLiterals(std::regex(R"re("(ui/resource/label/[A-Za-z0-9_]+\.png)")re"));
    eachLayoutNode([&](const std::string&, const nlohmann::json& node) {
        if (node.value("type", "") == "TextAtlas" && node.contains("charMap"))
            fonts.insert(node["charMap"].get<std::string>());
    });
    EXPECT_GE(fonts.size(), 4u);
    for (const std::string& font : fonts) {
        if (auto fault = media.pictureFault(font); !fault.empty()) {
            faults.push_back(fault);
            continue;
        }
        const auto size = media.textures->addImage(font)->getContentSize();
        // The width must split into twelve equal glyphs, each at least half as wide as the strip
        // is high: 240 by 40 passes with glyphs of 20, 240 by 50 fails because 300 is needed, and
        // a width of 245 fails with 5 left over.
        if (static_cast<int>(size.width) % 12 != 0 || size.width < 12 * size.height / 2)
            faults.push_back(font + ": not a strip of twelve glyphs");
    }

    // The words and signs beside the numbers.
    const std::regex hitWord(R"re("#?(resource/war/damagefont/[A-Za-z0-9_]+\.png)")re");
    // The pattern takes in the quotes and an optional "#" but captures only the path, so
    // "#resource/war/damagefont/a.png" and the same name without "#" give one entry.
    std::set<std::string> words = codeLiterals(hitWord);
    eachLayoutNode([&](const std::string&, const nlohmann::json& node) {
        for (const char* field : {"image", "texture", "spriteFrame"}) {
            const std::string name = node.value(field, "");
            std::smatch match;
            // Layout values come without quotes, so they are put on for the shared pattern. The
            // match points into quoted, which is why that is a named variable.
            const std::string quoted = "\"" + name + "\"";
            if (std::regex_search(quoted, match, hitWord)) words.insert(match[1]);
        }
    });
    EXPECT_GE(words.size(), 6u);
    for (const std::string& word : words) {
        if (auto fault = media.pictureFault(word); !fault.empty()) faults.push_back(fault);
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

TEST_F(BattleMedia, EverySoundTheTablesAndTheCodeNameDecodes) {
    std::string error;
    auto mixer = platform::sdl::MixerAudioBackend::open("dummy", &error);
    ASSERT_TRUE(mixer) << error;
    Media media;
    LogLines log;
    platform::AudioEngine audio(media.files, std::move(mixer));

    std::set<std::string> music, effects;
    for (const Value& row : rowsOf("SoundConfig")) {
        (row.get("type").toNumber() == 1 ? music : effects).insert(textOf(row, "path"));
    }
    for (const auto& path : codeLiterals(std::regex(R"re("(sound/[A-Za-z0-9_\-]+\.mp3)")re")))
        effects.insert(path);
    EXPECT_GE(music.size(), 5u);
    EXPECT_GE(effects.size(), 30u);
    // Names from the code go only into effects, so these two can be in music only through a
    // SoundConfig row of type 1.
    EXPECT_TRUE(music.count("sound/login.mp3") && music.count("sound/main.mp3"));
    // No result is looked at here: a sound that fails is known by the line it logs, so a single
    // logged line of any kind fails the test.
    for (const auto& path : music) audio.preloadBackgroundMusic(path);
    for (const auto& path : effects) audio.preloadEffect(path);
    EXPECT_THAT(log.lines, ::testing::IsEmpty());
}

// The campaign battle, as the client plays it with the generated folder behind the shipped
// one, asks for no armature, effect, card, font or sound that is not there.
TEST(BattleMediaReplay, TheCampaignBattleFindsEveryFigureEffectFontAndSound) {
    testsupport::TempDir dir;
    replay::ReplayClient client({.assets = QORBLE_ASSETS "/",
                                 .writable = dir.path() + "w/",
                                 .generated = QORBLE_GENERATED_DIR});
    std::string error;
    const auto record = replay::readRecordFile(QORBLE_TEST_DATA "/battles/campaign.json", &error);
    ASSERT_TRUE(record) << error;
    const replay::Outcome outcome = client.play(*record);
    // Comes before the search of the lines: a battle that stopped early would have asked for fewer
    // files, and an empty list would prove little.
    ASSERT_TRUE(outcome.ended()) << outcome.line("campaign.json");
    std::vector<std::string> missing;
    for (const auto& line : outcome.engineLines) {
        if (line.find("cannot") == std::string::npos) continue;
        for (const char* kind : {"ExportJson", "armature", "fighteffect", "sound", "cards/",
                                 "headitem/", "skillfont/", "label/"}) {
            if (line.find(kind) != std::string::npos) {
                missing.push_back(line);
                // One entry per line is enough, even for a path that holds both "fighteffect" and
                // "ExportJson".
                break;
            }
        }
    }
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

}  // namespace
}  // namespace qorble
