#pragma once

// The function library's view utilities: binding a layout's nodes by name onto a holder node,
// the badge dot with its count, the screen shake and the detail view of any reward.
//
//   functions::bindUIName(*cell, cell);                 // every named descendant, once
//   auto icon = functions::getBoundNode(*cell, "Image_icon");
//   functions::showMsgNum(ui("btn_mail"), true, unread);  // a dot with "1".."99", "99+"
//   functions::showItemInfo(row, 3);                      // the equipment detail view
//
// A binding is a user-data field "ui_" + the node's name on the holder, holding the node; the
// holder is marked as bound. A node's clone copies its user data, so a copy carries the
// original's bindings: rebind it (rebindUIName) before reading them.

#include <string_view>

#include "platform/Node.h"
#include "platform/Value.h"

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

inline constexpr std::string_view kBadgeFrame = "resource/common/common_hd.png";
inline constexpr std::string_view kBadgeFont = "Arial";
inline constexpr float kBadgeFontSize = 22;
// On a widget with a badge: the dot (a child of the widget) and its count (a child of the dot).
inline constexpr std::string_view kRedPoint = "redpoint";
inline constexpr std::string_view kNumText = "numText";

// Shows or hides the widget's badge; the parts are made at the first show. Positions: 0 top
// left, 1 top, 2 top right (also any other value), 3 right, 4 bottom right, 5 bottom, 6 bottom
// left, 7 left, 8 centre. The count shows above 0, "99+" above 99.
void showMsgNum(const platform::NodePtr& widget, bool show, const platform::Value& count = {},
                const platform::Value& position = {});
// Four moves of 0.1 s by 3 points on the view root, twice: it ends where it began.
void shakeScene();
// The detail view that fits the reward type: equipment (3), monster (4) and chip (5) views get
// a new owned-object record built around the row; every other type the item view with the row.
void showItemInfo(const platform::Value& row, const platform::Value& type);

}  // namespace qorble::functions
