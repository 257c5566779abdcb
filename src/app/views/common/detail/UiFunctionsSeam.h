#pragma once

// Stand-in for the dialog openers and the item cell of the UI function library that the
// standard dialogs, the sweep rows and the global event centre call, until it lands: the same
// names and results.
//
//   uifunctions::showConfirmTip(Value(text), sureFunc, {}, cancelFunc);
//   uifunctions::showGetItems(Value("2&1051&2;3&2001&1"), event);   // nothing for no items

#include "app/core/BaseUI.h"
#include "platform/Value.h"

namespace qorble::uifunctions {

// CONFIRMTIPVIEW with {content, sureFunc, sureText, cancelFunc, cancelText}; the view, or null
// when the view manager did not open it.
BaseUIPtr showConfirmTip(const platform::Value& content, const platform::Value& sureFunc = {},
                         const platform::Value& sureText = {},
                         const platform::Value& cancelFunc = {},
                         const platform::Value& cancelText = {});

// A reward list in its text form ("t&id&n;..."), as triples or as records {type, baseId,
// count}, as a list of records; empty for anything else.
platform::Value toRewardRecords(const platform::Value& itemList);
// GETITEM_VIEW with {list, __event__}; nothing opens (null) for an empty list.
BaseUIPtr showGetItems(const platform::Value& itemList, const platform::Value& event = {});

// Fills an item cell from one reward entry (a record, a "t&id&n" text or a triple): the frame
// shown, the icon of (type, id), and with a starred row its quality frame and "name" "X" count.
void loadItemByData(const platform::Value& data, const platform::NodePtr& imageNode,
                    const platform::NodePtr& frameNode, const platform::NodePtr& textNode);

}  // namespace qorble::uifunctions
