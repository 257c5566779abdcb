#pragma once

// The dialogs the network session opens, by registry id through the view manager. A dialog
// whose class cannot be built is logged and left out: a request or a reply never fails
// because an overlay could not be shown.

#include <string_view>

#include "platform/Value.h"

namespace qorble::net {

void openView(std::string_view viewId, const platform::Value& data = {});
void closeView(std::string_view viewId);

}  // namespace qorble::net
