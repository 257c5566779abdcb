#pragma once

// One reward shown in a numbered slot of a welfare or event page: the nodes Image_frame<k>,
// Image_icon<k> and Text_name<k> of a cell or a page. A shown slot has the entry's icon (a
// monster's head for type 4), the quality frame of its star and its name, the sign and the count
// coloured by star; a tap that ends on the frame opens the item detail. A slot without an entry
// is hidden.
//
//   const auto entries = SysData::getShowDataByComposeStr(row.get("award").asText());
//   for (int k = 1; k <= 4; ++k)
//       RewardSlot::show(*this, NodeSet(cell), k, k <= entries.size() ? &entries[k - 1] : nullptr);

#include <string_view>

#include "app/core/BaseUI.h"
#include "app/views/common/NodeSet.h"
#include "platform/Value.h"

namespace qorble::RewardSlot {

// `entry` is a display record of SysData::getShowDataByComposeStr; null hides the slot.
void show(BaseUI& owner, const NodeSet& nodes, int k, const platform::Value* entry,
          std::string_view sign = "x");
// The same from one reward-list entry "type&id&count"; an entry without a configuration row
// hides the slot.
void showEntry(BaseUI& owner, const NodeSet& nodes, int k, std::string_view entry,
               std::string_view sign = "x");

}  // namespace qorble::RewardSlot
