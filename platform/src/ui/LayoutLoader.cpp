/*
 * Turns JSON layout files into node trees and timelines. loadFile finds, parses and caches a file
 * and checks its timeline against the raw node tables; createNode then builds a new tree from the
 * cached root, while createTimeline hands out the cached timeline data. Building is recursive and
 * looks up each node's type in a registry that other code can extend. Fields are read through
 * LayoutNodeReader, whose finish() must come after the last read, because it rejects whatever was
 * not asked for. Problems in a layout end in a LayoutError that names the layout and, once known,
 * the file and the place in it.
 */
#include "platform/ui/LayoutLoader.h"

#include <climits>
#include <map>
#include <unordered_map>

#include "platform/FileUtils.h"
#include "platform/Json.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// The built-in node types (LayoutNodeTypes.cpp).
void registerBuiltInLayoutNodeTypes(std::map<std::string, LayoutNodeType, std::less<>>& types);

namespace {

constexpr int kMaxFrame = 10'000'000;

std::map<std::string, LayoutNodeType, std::less<>>& nodeTypes() {
    // Filled on first use, so a type registered early, even during static initialisation, finds
    // the built-in types already there and is not overwritten by them later.
    static std::map<std::string, LayoutNodeType, std::less<>> types = [] {
        std::map<std::string, LayoutNodeType, std::less<>> made;
        registerBuiltInLayoutNodeTypes(made);
        return made;
    }();
    return types;
}

// Where an error points: the layout's name and its file, shared by the readers of its nodes.
struct Source {
    // layout and file are references into *origin, so origin must stay the first member: members
    // are initialised in the order they are declared. A copied Source shares the same origin,
    // which keeps its references valid.
    Source(std::string layout, std::string file)
        : origin(std::make_shared<const LayoutNodeReader::Origin>(
              LayoutNodeReader::Origin{std::move(layout), std::move(file)})),
          layout(origin->layout),
          file(origin->file) {}
    std::shared_ptr<const LayoutNodeReader::Origin> origin;
    const std::string& layout;
    const std::string& file;
};

struct LayoutFile {
    std::string path;
    // The text the file was parsed from, kept so that loadFile can tell whether the file has
    // changed since.
    std::string contents;
    TablePtr root;
    std::shared_ptr<const TimelineData> timeline;
};

// Keyed by full path, not by the name asked for, so "menu" and "menu.json" share one entry, and a
// change of search paths cannot return the wrong file.
std::unordered_map<std::string, std::shared_ptr<const LayoutFile>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const LayoutFile>> files;
    return files;
}

bool isList(const Value& value) {
    const TablePtr& table = value.asTable();
    // size() counts all entries and length() only the list part, so they are equal when there are
    // no named fields. An empty table passes, and a value that is no table does not.
    return table && table->size() == table->length();
}

// A JSON object (an empty one reads as an empty list too).
bool isObject(const Value& value) {
    return value.isTable() && (!isList(value) || value.asTable()->length() == 0);
}

// --- names in the tree, for the timeline's references ------------------------------------

struct TreeNames {
    // Nodes by name over the whole tree, root included. Nodes without a text name are counted
    // under the empty name.
    std::unordered_map<std::string, int> counts;
    const Table* root = nullptr;
};

void countNames(const Table& node, TreeNames& names) {
    const Value name = node.get("name");
    ++names.counts[name.isText() ? name.asText() : std::string()];
    const Value children = node.get("children");
    if (!isList(children)) return;
    for (const Value& child : children.asTable()->array()) {
        if (child.isTable()) countNames(*child.asTable(), names);
    }
}

// Walks down from the root's children; the root's own name is not part of the path. "panel/ok"
// looks for "panel" below the root, then for "ok" below that. Among siblings of the same name the
// first is followed, without trying the others if the rest of the path fails there.
bool pathExists(const Table& root, std::string_view path) {
    const Table* node = &root;
    std::size_t at = 0;
    // The bound is <= so that a trailing slash counts as one more, empty, part: for "a/" the
    // second round starts at 2, which equals the size.
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, slash - at);
        const Value children = node->get("children");
        const Table* found = nullptr;
        if (isList(children)) {
            for (const Value& child : children.asTable()->array()) {
                if (child.isTable() && child.asTable()->get("name").asText() == part) {
                    found = child.asTable().get();
                    break;
                }
            }
        }
        if (!found) return false;
        node = found;
        at = slash + 1;
    }
    return true;
}

// --- timeline ------------------------------------------------------------------------------

TimelineKeyFrame readKeyFrame(LayoutNodeReader& r, TimelineProperty property) {
    TimelineKeyFrame key;
    const auto frame = r.integer("frame", 0, kMaxFrame);
    if (!frame) r.fail("a key frame needs 'frame'");
    key.frame = *frame;
    if (!r.has("value")) r.fail("a key frame needs 'value'");
    switch (property) {
        case TimelineProperty::Position: {
            const Vec2 v = *r.vec2("value");
            key.values[0] = v.x;
            key.values[1] = v.y;
            break;
        }
        case TimelineProperty::Scale:
            // A single number scales both axes: 1.5 gives 1.5 and 1.5, the same as [1.5, 1.5].
            if (r.raw("value").isNumber()) {
                key.values[0] = key.values[1] = static_cast<float>(*r.number("value"));
            } else {
                const Vec2 v = *r.vec2("value");
                key.values[0] = v.x;
                key.values[1] = v.y;
            }
            break;
        case TimelineProperty::Rotation:
            key.values[0] = static_cast<float>(*r.number("value"));
            break;
        case TimelineProperty::Opacity:
            key.values[0] = static_cast<float>(*r.integer("value", 0, 255));
            break;
        case TimelineProperty::Visible:
            key.visible = *r.flag("value");
            break;
        case TimelineProperty::Color: {
            const Color3B c = *r.color3("value");
            key.values[0] = c.r;
            key.values[1] = c.g;
            key.values[2] = c.b;
            break;
        }
        case TimelineProperty::Event:
            key.event = *r.text("value");
            break;
    }
    if (const auto ease = r.choice("ease", {"linear", "step", "quadIn", "quadOut", "quadInOut",
                                            "sineIn", "sineOut", "sineInOut", "backOut"}))
        key.ease = static_cast<TimelineEase>(*ease);
    r.finish();
    return key;
}

std::shared_ptr<const TimelineData> readTimeline(const Source& src, const Value& value,
                                                 const Table& root) {
    auto data = std::make_shared<TimelineData>();
    // A layout without a timeline gets an empty one, so callers need no null check.
    if (value.isNil()) return data;
    if (!isObject(value)) throw LayoutError(src.layout, src.file, "timeline: must be an object");
    LayoutNodeReader r(src.origin, "timeline", *value.asTable());
    if (const auto fps = r.number("fps")) {
        if (*fps <= 0 || *fps > 1000) r.fail("'fps' must be above 0 and at most 1000");
        data->fps = static_cast<float>(*fps);
    }
    // Read now but compared only after the tracks and animations, when the last frame in use is
    // known.
    const auto duration = r.integer("duration", 0, kMaxFrame);

    TreeNames names;
    countNames(root, names);
    // The highest frame seen in a key frame or as an animation's end.
    int last = 0;
    r.forEachObject("tracks", [&](LayoutNodeReader& t) {
        TimelineTrack track;
        track.node = t.text("node").value_or("");
        const auto property = t.choice(
            "property", {"position", "scale", "rotation", "opacity", "visible", "color", "event"});
        if (!property) t.fail("a track needs 'property'");
        // As with the easings, the order of the names must match the enum: "color" is 5.
        track.property = static_cast<TimelineProperty>(*property);
        // A reference takes one of three forms: a path, which must exist; a bare name, which must
        // belong to exactly one node; or nothing, which is accepted without a check here.
        if (track.node.find('/') != std::string::npos) {
            if (!pathExists(root, track.node)) t.fail("no node at the path '" + track.node + "'");
        } else if (!track.node.empty()) {
            // Looks before using [], which would otherwise add an entry for the missing name.
            const int count = names.counts.count(track.node) ? names.counts[track.node] : 0;
            if (count == 0) t.fail("no node named '" + track.node + "'");
            if (count > 1)
                t.fail(std::to_string(count) + " nodes are named '" + track.node +
                       "'; name the node by its path");
        }
        const std::size_t frames = t.forEachObject("frames", [&](LayoutNodeReader& k) {
            TimelineKeyFrame key = readKeyFrame(k, track.property);
            // Strictly rising, so two keys on one frame are refused too: 10 followed by 10 fails
            // just as 10 followed by 5 does.
            if (!track.frames.empty() && key.frame <= track.frames.back().frame)
                k.fail("key frames must go up: frame " + std::to_string(key.frame) + " after " +
                       std::to_string(track.frames.back().frame));
            last = std::max(last, key.frame);
            track.frames.push_back(std::move(key));
        });
        // Zero stands for a missing list as well as an empty one, so one test covers both.
        if (frames == 0) t.fail("'frames' must be a list of key frames");
        t.finish();
        data->tracks.push_back(std::move(track));
    });

    r.forEachObject("animations", [&](LayoutNodeReader& a) {
        TimelineAnimation animation;
        animation.name = a.text("name").value_or("");
        if (animation.name.empty()) a.fail("an animation needs a 'name'");
        for (const TimelineAnimation& other : data->animations) {
            if (other.name == animation.name)
                a.fail("a second animation named '" + animation.name + "'");
        }
        const auto start = a.integer("start", 0, kMaxFrame);
        const auto end = a.integer("end", 0, kMaxFrame);
        if (!start || !end) a.fail("an animation needs 'start' and 'end'");
        // An equal start and end is allowed and gives an animation of a single frame.
        if (*end < *start) a.fail("'end' comes before 'start'");
        animation.start = *start;
        animation.end = *end;
        last = std::max(last, animation.end);
        a.finish();
        data->animations.push_back(std::move(animation));
    });
    if (duration && *duration < last)
        r.fail("'duration' " + std::to_string(*duration) + " ends before frame " +
               std::to_string(last));
    // Without "duration" the timeline runs to the last frame in use. With keys up to 40 and an
    // animation ending at 60 that is 60; a written duration of 50 would have failed above, and 90
    // is kept.
    data->duration = duration.value_or(last);
    r.finish();
    return data;
}

// --- nodes ---------------------------------------------------------------------------------

void applyLayoutRule(Widget& widget, LayoutNodeReader& parent) {
    const auto table = parent.object("layout");
    // Without a "layout" field the widget keeps the rule it has; with one, the whole rule is
    // replaced, not merged.
    if (!table) return;
    // The nested object has a reader of its own, so its unknown fields are caught by its own
    // finish(), not by the parent's.
    LayoutNodeReader r = parent.nested("layout", **table);
    LayoutRule rule;
    rule.percentPosition = r.vec2("percentPosition");
    rule.percentSize = r.vec2("percentSize");
    auto margin = [&](std::string_view key) -> std::optional<float> {
        const auto v = r.number(key);
        // Keeps a missing margin apart from a margin of 0.
        return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
    };
    rule.left = margin("left");
    rule.right = margin("right");
    rule.bottom = margin("bottom");
    rule.top = margin("top");
    r.finish();
    widget.setLayoutRule(rule);
}

// Applies the fields that nodes of all types share. Each one is optional, and a missing one leaves
// whatever the constructor or the type's make function set.
void applyCommonFields(Node& node, LayoutNodeReader& r) {
    if (auto v = r.text("name")) node.setName(std::move(*v));
    if (const auto v = r.integer("tag", INT_MIN + 1, INT_MAX)) node.setTag(*v);
    if (const auto v = r.vec2("anchor")) node.setAnchorPoint(*v);
    auto* widget = dynamic_cast<Widget*>(&node);
    if (const auto v = r.size("size")) {
        // Some widgets, such as ImageView, start out sized by their content. That is switched off
        // first so that the size written in the file is the one that counts.
        if (widget) widget->ignoreContentAdaptWithSize(false);
        node.setContentSize(*v);
    }
    if (const auto v = r.vec2("position")) node.setPosition(*v);
    // The type of the value is checked before reading, because number() and vec2() throw on the
    // wrong type instead of returning nothing.
    if (r.has("scale")) {
        if (r.raw("scale").isNumber()) {
            node.setScale(static_cast<float>(*r.number("scale")));
        } else {
            const Vec2 scale = *r.vec2("scale");
            node.setScale(scale.x, scale.y);
        }
    }
    if (const auto v = r.number("rotation")) node.setRotation(static_cast<float>(*v));
    if (const auto v = r.flag("visible")) node.setVisible(*v);
    if (const auto v = r.integer("opacity", 0, 255)) node.setOpacity(static_cast<std::uint8_t>(*v));
    if (const auto v = r.color3("color")) node.setColor(*v);
    if (const auto v = r.flag("cascadeOpacity")) node.setCascadeOpacityEnabled(*v);
    if (const auto v = r.flag("cascadeColor")) node.setCascadeColorEnabled(*v);
    if (const auto data = r.object("userData")) {
        (*data)->forEach([&](const Key& key, const Value& value) {
            // User data is stored under text keys, so a number key is turned into its text.
            node.setUserData(key.isText() ? key.text() : key.toValue().toText(), value);
        });
    }

    static const char* const widgetFields[] = {"touchEnabled",   "enabled",          "bright",
                                               "swallowTouches", "propagateTouches", "layout"};
    // finish() would refuse these fields on a plain node anyway, but only as unknown; the check
    // here can say why they do not fit.
    if (!widget) {
        for (const char* field : widgetFields) {
            if (r.has(field)) r.fail(std::string("'") + field + "' is for widgets only");
        }
        return;
    }
    if (const auto v = r.flag("touchEnabled")) widget->setTouchEnabled(*v);
    if (const auto v = r.flag("enabled")) widget->setEnabled(*v);
    if (const auto v = r.flag("bright")) widget->setBright(*v);
    if (const auto v = r.flag("swallowTouches")) widget->setSwallowTouches(*v);
    if (const auto v = r.flag("propagateTouches")) widget->setPropagateTouchEvents(*v);
    applyLayoutRule(*widget, r);
}

// A node together with its z order. The z is passed up because it is the parent that needs it, for
// addChild; createNode drops the root's.
struct Built {
    NodePtr node;
    int z = 0;
};

// Builds one node and, by recursion, everything below it. The type's make function runs first,
// then the common fields, then configure, so configure sees the node with its size and name set
// and has the last word over the common fields.
Built buildNode(const Source& src, const Value& value, const std::string& path) {
    if (!isObject(value))
        throw LayoutError(src.layout, src.file, path + ": a node must be an object");
    LayoutNodeReader r(src.origin, path, *value.asTable());
    const auto type = r.text("type");
    if (!type) r.fail("a node needs a 'type'");
    const auto& types = nodeTypes();
    const auto found = types.find(*type);
    if (found == types.end()) r.fail("unknown node type '" + *type + "'");
    const LayoutNodeType& nodeType = found->second;
    Built built;
    // A type registered without a make function ends in the same error as one whose make returns
    // null.
    built.node = nodeType.make ? nodeType.make(r) : nullptr;
    if (!built.node) r.fail("the type '" + *type + "' made no node");
    built.z = r.integer("z", INT_MIN, INT_MAX).value_or(0);
    applyCommonFields(*built.node, r);
    if (nodeType.configure) nodeType.configure(*built.node, r);

    const Value children = r.raw("children");
    if (!children.isNil()) {
        if (!isList(children)) r.fail("'children' must be a list of nodes");
        const auto& list = children.asTable()->array();
        std::string childPath;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A child that is no object gets an empty name here and is refused by its own
            // buildNode call, with its position in the path.
            const Value name = list[i].isTable() ? list[i].asTable()->get("name") : Value();
            // Built in one buffer that the next child reuses: a path for every node is many.
            childPath.assign(path);
            childPath += '/';
            // Named children appear by name and others by position, counted from 1: the unnamed
            // second child of "root/panel" is "root/panel/[2]".
            if (name.isText() && !name.textView().empty()) {
                childPath += name.textView();
            } else {
                childPath += '[';
                childPath += std::to_string(i + 1);
                childPath += ']';
            }
            Built child = buildNode(src, list[i], childPath);
            built.node->addChild(child.node, child.z);
        }
    }
    // Must stay last: make, the common fields, configure and the children above have all marked
    // their fields as read by now.
    r.finish();
    return built;
}

std::shared_ptr<const LayoutFile> loadFile(std::string_view name) {
    const std::string layout(name);
    if (!FileUtils::isSafeRelativeName(name))
        throw LayoutError(layout, "", "not a safe relative file name");
    const std::string fileName = LayoutLoader::fileNameFor(name);
    const std::string path = FileUtils::shared().fullPathForFilename(fileName);
    if (path.empty())
        throw LayoutError(layout, "", "no file '" + fileName + "' along the search paths");
    const Source src{layout, path};
    auto& files = cache();
    // An entry is used only while the file still holds the text it was parsed from, so an edited
    // layout is parsed again without a call to purgeCache.
    if (auto it = files.find(path);
        it != files.end() && FileUtils::shared().fileHolds(path, it->second->contents))
        return it->second;
    auto contents = FileUtils::shared().getStringFromFile(path);
    if (!contents) throw LayoutError(layout, path, "the file cannot be read");

    std::string error;
    const auto json = tryParseJson(*contents, &error);
    if (!json) throw LayoutError(layout, path, "not JSON: " + error);
    if (!isObject(*json))
        throw LayoutError(layout, path, "the file must hold an object with a 'root' node");
    const TablePtr& top = json->asTable();
    std::string unknown;
    // Collects all unknown fields before failing, so that one error names them together.
    top->forEach([&](const Key& key, const Value&) {
        const std::string field = key.isText() ? key.text() : key.toValue().toText();
        if (field != "root" && field != "timeline")
            unknown += (unknown.empty() ? "'" : ", '") + field + "'";
    });
    if (!unknown.empty()) throw LayoutError(layout, path, "unknown top-level field " + unknown);
    const Value root = top->get("root");
    if (!isObject(root)) throw LayoutError(layout, path, "'root' must be a node object");

    auto file = std::make_shared<LayoutFile>();
    file->path = path;
    file->contents = std::move(*contents);
    file->root = root.asTable();
    file->timeline = readTimeline(src, top->get("timeline"), *file->root);
    // Stored only after every check above has passed. Errors in the nodes themselves do not show
    // here: they come up in buildNode, on each createNode.
    files[path] = file;
    return file;
}

}  // namespace

// Reads like "layout 'menu' (ui/menu.json): root/ok: a node needs a 'type'"; the part in brackets
// is left out while no file is known. The base class is initialised before layout_, so the text is
// complete before the name is moved away.
LayoutError::LayoutError(std::string layout, const std::string& file, const std::string& message)
    : std::runtime_error("layout '" + layout + "'" + (file.empty() ? "" : " (" + file + ")") +
                         ": " + message),
      layout_(std::move(layout)) {}

// "menu" becomes "menu.json", while "menu.json" stays as it is. The match is case-sensitive, so
// "menu.JSON" gets a second ending.
std::string LayoutLoader::fileNameFor(std::string_view name) {
    constexpr std::string_view json = ".json";
    if (name.size() >= json.size() && name.substr(name.size() - json.size()) == json)
        return std::string(name);
    return std::string(name) + std::string(json);
}

std::string LayoutLoader::resolve(std::string_view name) {
    // Answers a refused name with an empty path where loadFile throws.
    if (!FileUtils::isSafeRelativeName(name)) return {};
    return FileUtils::shared().fullPathForFilename(fileNameFor(name));
}

NodePtr LayoutLoader::createNode(std::string_view name) {
    // This pointer keeps the parsed file alive through the whole build, even if a type's make
    // function clears the cache.
    const auto file = loadFile(name);
    const Value root(file->root);
    const std::string rootName = file->root->get("name").asText();
    // Error paths start with the root's name, or with "root" when it has none.
    return buildNode({std::string(name), file->path}, root, rootName.empty() ? "root" : rootName)
        .node;
}

std::shared_ptr<ActionTimeline> LayoutLoader::createTimeline(std::string_view name) {
    // Timelines made from the same cached file share one read-only TimelineData.
    return ActionTimeline::create(loadFile(name)->timeline);
}

void LayoutLoader::registerNodeType(const std::string& type, LayoutNodeType nodeType) {
    // Registering a name again replaces the earlier type, built-in ones included; nodes already
    // built stay as they are.
    nodeTypes()[type] = std::move(nodeType);
}

bool LayoutLoader::hasNodeType(std::string_view type) { return nodeTypes().count(type) > 0; }

// Drops the parsed files only. Registered types stay, and timeline data lives on while something
// still holds it.
void LayoutLoader::purgeCache() { cache().clear(); }

}  // namespace platform::ui
