#pragma once

// Armature data and its file format.
//
// An armature file is JSON (the client names them "X.ExportJson"); this example is
// tests/data/armature/spark.ExportJson:
//
//     {
//       "frameRate": 60,
//       "spriteSheets": ["spark0.plist"],
//       "armatures": [
//         {
//           "name": "spark",
//           "size": [120, 160],
//           "anchor": [0.5, 0],
//           "bones": [
//             {"name": "root"},
//             {"name": "flame", "parent": "root"}
//           ],
//           "movements": [
//             {"name": "Animation1", "duration": 30, "loop": true,
//              "events": [{"frame": 0, "bone": "flame", "name": "ignite"},
//                         {"frame": 12, "bone": "flame", "name": "hit"}]},
//             {"name": "Animation2", "duration": 20, "transition": 4, "speed": 0.5}
//           ]
//         }
//       ]
//     }
//
// Top level:
// - "frameRate": frames a second at speed 1 (default 60), for every movement of the file.
// - "spriteSheets": sheets (see SpriteFrameCache) relative to the file's folder, loaded with
//   the file and removed with it (optional).
// - "armatures": required, at least one; names unique in the file.
// An armature:
// - "name": required. "size": [width, height], its content size (default 0 x 0). "anchor":
//   [x, y] (default 0.5, 0.5).
// - "bones": optional; a bone's "parent", when given, names a bone listed before it.
// - "movements": optional (an armature may have none); names unique in the armature.
// A movement:
// - "duration": required, whole frames from 1; the movement shows frames 0 .. duration - 1.
// - "loop": whether it loops when played with the loop flag -1 (default false).
// - "transition": frames of blending from the pose before it, when played with transition -1
//   (default 0).
// - "speed": its own speed factor (default 1, at least 0).
// - "events": frame events, each with "frame" (0 .. duration - 1), "name" and an optional
//   "bone" that must be one of the armature's bones. Events of one frame keep their order in
//   the file.
// Other fields are ignored. Any other departure throws ResourceError naming the file and the
// field.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct BoneData {
    std::string name;
    std::string parent;  // empty for a root bone
};

struct FrameEventData {
    int frame = 0;
    std::string bone;  // empty when the event names no bone
    std::string name;
};

struct MovementData {
    std::string name;
    int duration = 1;
    bool loop = false;
    int transition = 0;
    float speed = 1;
    std::vector<FrameEventData> events;  // by frame; file order within a frame
};

struct ArmatureData {
    std::string name;
    std::string file;  // the armature file it came from, as named when loaded
    float frameRate = 60;
    Size size;
    Vec2 anchor{0.5f, 0.5f};
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    // Null / -1 when there is no movement of that name.
    const MovementData* findMovement(std::string_view movement) const;
    int movementIndex(std::string_view movement) const;
    bool hasBone(std::string_view bone) const;
};

struct ArmatureFileData {
    std::vector<std::string> spriteSheets;  // as written, relative to the file's folder
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
};

// Reads an armature file's text; `fileName` names it in errors and in ArmatureData::file.
// Throws ResourceError.
ArmatureFileData parseArmatureFile(std::string_view text, const std::string& fileName);

}  // namespace platform
