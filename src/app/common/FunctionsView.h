#pragma once

// The function library's view utilities: binding a layout's nodes by name onto a holder node.
//
//   functions::bindUIName(*cell, cell);                 // every named descendant, once
//   auto icon = functions::getBoundNode(*cell, "Image_icon");
//
// A binding is a user-data field "ui_" + the node's name on the holder, holding the node; the
// holder is marked as bound. A node's clone copies its user data, so a copy carries the
// original's bindings: rebind it (rebindUIName) before reading them.

#include <string_view>

#include "platform/Node.h"

namespace qorble::functions {

inline constexpr std::string_view kBoundMark = "__is_Bind_ui_Name__";
// On each bound node in debug builds: the object id of its holder.
inline constexpr std::string_view kMyRoot = "__my_root__";

// Binds every named descendant of the node (depth first, a node before its children; a later
// namesake wins) onto the holder. The node itself is not bound. A holder already marked is left
// as it is; a node without children binds nothing and marks nothing.
void bindUIName(platform::Node& holder, const platform::NodePtr& node);
// Drops the holder's bindings and its mark, then binds again.
void rebindUIName(platform::Node& holder, const platform::NodePtr& node);
// The node bound on the holder under that name; null when there is none.
platform::NodePtr getBoundNode(const platform::Node& holder, std::string_view name);

}  // namespace qorble::functions
