#include "CallbackReport.h"

#include <string>

#include "platform/Log.h"

namespace platform::detail {

void reportCallbackFailure(std::string_view where, const std::exception& error) {
    Log::error(std::string(where) + " failed: " + error.what());
}

}  // namespace platform::detail
