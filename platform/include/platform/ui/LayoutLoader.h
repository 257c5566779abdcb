#pragma once

// Loads the layout files that views name "X.csb": JSON files of our own format, described with
// a worked example in LayoutFormat.md next to the loader's source.
//
// Name rule: a layout named "X.csb" lives in the file "X.csb.json" along the search paths (the
// name a view gives stays visible in the file name); a name that already ends in ".json" is the
// file's own name. Names must be safe relative names (no "..", not absolute).
//
// Every failure throws LayoutError, whose message names the layout and its file: a missing
// file, text that is not JSON, a node of an unknown type, a field of the wrong kind or an
// unknown field, a timeline that names a node the tree does not have. The parsed file is
// cached by its full path while its contents stay the same.
//
// Node types: the widgets of platform::ui, the armature node, and whatever code registers.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Node.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutNodeReader.h"

namespace platform::ui {

class LayoutError : public std::runtime_error {
  public:
    // "layout 'X.csb' (path/X.csb.json): message"; the file part only when it is known.
    LayoutError(std::string layout, const std::string& file, const std::string& message);
    // The layout's name as asked for.
    const std::string& layout() const { return layout_; }

  private:
    std::string layout_;
};

struct LayoutNodeType {
    // A node of the type; it may read the fields it needs to be made (an armature's name).
    std::function<NodePtr(LayoutNodeReader& reader)> make;
    // Reads the type's own fields (after the common ones: name, position, size, ...); may be
    // empty for a type without fields of its own.
    std::function<void(Node& node, LayoutNodeReader& reader)> configure;
};

class LayoutLoader {
  public:
    // "X.csb" -> "X.csb.json"; "X.json" stays.
    static std::string fileNameFor(std::string_view name);
    // The full path of the layout's file along the search paths; empty when there is none.
    static std::string resolve(std::string_view name);

    // The node tree of the layout. Throws LayoutError.
    static NodePtr createNode(std::string_view name);
    // A new timeline action with the layout's animations (an empty one when the file has no
    // timeline). Throws LayoutError.
    static std::shared_ptr<ActionTimeline> createTimeline(std::string_view name);

    // A later registration of a type name replaces the earlier one. Main thread.
    static void registerNodeType(const std::string& type, LayoutNodeType nodeType);
    static bool hasNodeType(std::string_view type);

    static void purgeCache();
};

}  // namespace platform::ui
