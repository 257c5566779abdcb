#pragma once

// The record a list cell shows, and taps on the cell's nodes that reach it. Cells are re-used
// for other rows as a list scrolls: a handler reads the record at tap time, never the one of
// the fill that wired it.
//
//   CellRecord::set(cell, mail);                                        // in the fill function
//   CellRecord::wire(*this, cell, "btn_get", [this](const Value& mail) { claim(mail); });

#include <functional>
#include <optional>
#include <string_view>

#include "app/core/BaseUI.h"

namespace qorble::CellRecord {

void set(const platform::NodePtr& cell, const platform::Value& record);
platform::Value get(const platform::Node& cell);

// The end of a touch on the cell's node (bound by name, else the cell itself for an empty
// name) calls the handler with the cell's record; with a pressed scale the node grows to it
// while pressed. Wired once per node; nothing without one.
void wire(BaseUI& view, const platform::NodePtr& cell, std::string_view nodeName,
          std::function<void(const platform::Value& record)> handler,
          std::optional<float> pressedScale = std::nullopt);

}  // namespace qorble::CellRecord
