#pragma once

// What the work island's player lists share: the list over the layout's scroll view, the
// row's name, level, avatar and VIP badge, and how long ago its time was by the server clock
// of the reply (`__system_time__`, milliseconds; none gives no text).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble::WorkPlayerRow {

std::shared_ptr<CommonScroll> attach(BaseUI& view, std::string_view scrollName, std::string_view rowLayout,
                                     CommonScroll::ItemHandler fill);
// The row's node of that name.
platform::NodePtr node(const platform::NodePtr& row, std::string_view name);
// Text_name, Text_level, Image_head, Image_vip, and Text_time from the record's time field.
void fill(const platform::NodePtr& row, const platform::Value& record, std::string_view nameField,
          std::string_view timeField, std::optional<double> serverMs);
std::optional<double> serverTime(const platform::Value& reply);

}  // namespace qorble::WorkPlayerRow
