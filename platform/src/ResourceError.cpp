/*
 * Joins file and reason into the message first, since the base is built before both strings are
 * moved into their fields.
 */
#include "platform/ResourceError.h"

#include <utility>

namespace platform {

ResourceError::ResourceError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

}  // namespace platform
