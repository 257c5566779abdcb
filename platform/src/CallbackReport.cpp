#include "CallbackReport.h"

#include <cstdio>
#include <string>

namespace platform::detail {

void reportCallbackFailure(std::string_view where, const std::exception& error) {
    const std::string place(where);
    std::fprintf(stderr, "%s failed: %s\n", place.c_str(), error.what());
}

}  // namespace platform::detail
