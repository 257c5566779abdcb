/*
 * Reads the text of an armature file into plain data and answers lookups by name on it.
 * parseArmatureFile() takes the frame rate and sprite sheet names, then reads each armature; bones
 * come before movements, because a frame event may name a bone. Problems are reported through the
 * reader with the place in the document where they were found. The event order and frame ranges
 * set here are what the animation relies on when it plays a movement.
 */
#include "platform/ArmatureData.h"

#include <algorithm>
#include <unordered_set>

#include "DocumentReader.h"
#include "platform/FileUtils.h"

namespace platform {

namespace {

using detail::DocumentReader;

constexpr int kMaxFrames = 1'000'000;
constexpr double kMaxFrameRate = 1000;
constexpr double kMaxSpeed = 1000;

MovementData readMovement(const DocumentReader& reader, const Value& item, const std::string& where,
                          const ArmatureData& armature) {
    reader.requireObject(item, where);
    MovementData movement;
    movement.name = reader.requiredText(item, "name", where);
    // At least one frame, so that duration - 1 is a valid index and the animation can take a
    // remainder by the duration.
    movement.duration = reader.requiredInt(item, "duration", where, 1, kMaxFrames);
    movement.loop = reader.optionalBool(item, "loop", where, false);
    movement.transition = reader.optionalInt(item, "transition", where, 0, 0, kMaxFrames);
    movement.speed =
        static_cast<float>(reader.optionalNumber(item, "speed", where, 1, 0, kMaxSpeed));

    const std::vector<Value> events = reader.list(item, "events", where, false);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = DocumentReader::index(DocumentReader::at(where, "events"), i);
        reader.requireObject(events[i], at);
        FrameEventData event;
        // Frames count from 0: a movement of 30 frames takes events at 0 to 29.
        event.frame = reader.requiredInt(events[i], "frame", at, 0, movement.duration - 1);
        event.name = reader.requiredText(events[i], "name", at);
        event.bone = reader.optionalText(events[i], "bone", at);
        // An event without a bone is allowed; a named one must be among the bones already read
        // into this armature.
        if (!event.bone.empty() && !armature.hasBone(event.bone)) {
            reader.fail(DocumentReader::at(at, "bone"),
                        "no bone '" + event.bone + "' in the armature");
        }
        movement.events.push_back(std::move(event));
    }
    // The animation walks the events with a single rising index, so they must be in frame order
    // whatever the file's order was. The stable sort keeps events of the same frame in the order
    // they were written.
    std::stable_sort(
        movement.events.begin(), movement.events.end(),
        [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    return movement;
}

std::shared_ptr<ArmatureData> readArmature(const DocumentReader& reader, const Value& item,
                                           const std::string& where, float frameRate) {
    reader.requireObject(item, where);
    auto armature = std::make_shared<ArmatureData>();
    armature->name = reader.requiredText(item, "name", where);
    armature->file = reader.file();
    armature->frameRate = frameRate;
    // Without a size in the file the default of ArmatureData stays; the anchor below works the
    // same way.
    if (const auto size = reader.numbers(item, "size", where, 2, 0)) {
        armature->size = Size((*size)[0], (*size)[1]);
    }
    if (const auto anchor = reader.numbers(item, "anchor", where, 2, -1e7)) {
        armature->anchor = Vec2((*anchor)[0], (*anchor)[1]);
    }

    const std::vector<Value> bones = reader.list(item, "bones", where, false);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string at = DocumentReader::index(DocumentReader::at(where, "bones"), i);
        reader.requireObject(bones[i], at);
        BoneData bone;
        bone.name = reader.requiredText(bones[i], "name", at);
        bone.parent = reader.optionalText(bones[i], "parent", at);
        if (armature->hasBone(bone.name)) reader.fail(at, "a second bone '" + bone.name + "'");
        // A parent has to come earlier in the list. The bone itself isn't added yet, so it can't
        // be its own parent, and no cycle can form. Listing "arm" under "body" needs "body" first.
        if (!bone.parent.empty() && !armature->hasBone(bone.parent)) {
            reader.fail(DocumentReader::at(at, "parent"),
                        "'" + bone.parent + "' is not a bone listed before it");
        }
        armature->bones.push_back(std::move(bone));
    }

    const std::vector<Value> movements = reader.list(item, "movements", where, false);
    for (std::size_t i = 0; i < movements.size(); ++i) {
        const std::string at = DocumentReader::index(DocumentReader::at(where, "movements"), i);
        MovementData movement = readMovement(reader, movements[i], at, *armature);
        // Movements are found by name and the first match wins, so a second one with the same name
        // could never be played by it.
        if (armature->findMovement(movement.name) != nullptr) {
            reader.fail(at, "a second movement '" + movement.name + "'");
        }
        armature->movements.push_back(std::move(movement));
    }
    return armature;
}

}  // namespace

// The pointer leads into the movements vector and holds only while that vector is neither changed
// nor destroyed. An unknown name gives null.
const MovementData* ArmatureData::findMovement(std::string_view movement) const {
    const int index = movementIndex(movement);
    return index < 0 ? nullptr : &movements[static_cast<std::size_t>(index)];
}

// A linear search that returns the position in file order, the same index that playWithIndex()
// takes, or -1 if there is none.
int ArmatureData::movementIndex(std::string_view movement) const {
    for (std::size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == movement) return static_cast<int>(i);
    }
    return -1;
}

bool ArmatureData::hasBone(std::string_view bone) const {
    return std::any_of(bones.begin(), bones.end(),
                       [bone](const BoneData& b) { return b.name == bone; });
}

ArmatureFileData parseArmatureFile(std::string_view text, const std::string& fileName) {
    const DocumentReader reader(fileName);
    const Value document = reader.parseObject(text);
    ArmatureFileData file;

    // One rate for the whole file, 60 if it isn't given; it is copied into each armature.
    const auto frameRate =
        static_cast<float>(reader.optionalNumber(document, "frameRate", "", 60, 1, kMaxFrameRate));

    const std::vector<Value> sheets = reader.list(document, "spriteSheets", "", false);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The manager appends these names to the folder of the armature file, so they are checked
        // here before they become paths.
        if (!sheets[i].isText() || !FileUtils::isSafeRelativeName(sheets[i].asText())) {
            reader.fail(DocumentReader::index("spriteSheets", i),
                        "must be a name inside the file's folder");
        }
        file.spriteSheets.push_back(sheets[i].asText());
    }

    const std::vector<Value> armatures = reader.list(document, "armatures", "", true);
    if (armatures.empty()) reader.fail("armatures", "must hold at least one armature");
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < armatures.size(); ++i) {
        const std::string where = DocumentReader::index("armatures", i);
        auto armature = readArmature(reader, armatures[i], where, frameRate);
        // insert() reports false in second for a name already in the set, which makes names unique
        // within one file. The same name in two files is allowed, and the manager picks between
        // them.
        if (!names.insert(armature->name).second) {
            reader.fail(where, "a second armature '" + armature->name + "'");
        }
        file.armatures.push_back(std::move(armature));
    }
    return file;
}

}  // namespace platform
