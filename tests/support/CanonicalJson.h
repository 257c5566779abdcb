#pragma once

// Records compared by content: the JSON text of a value with every object's keys sorted, so
// that two records equal field for field read alike whatever order they were filled in.
//
//   EXPECT_EQ(canonicalJson(sent), canonicalJson(Value::record({{"b", 1}, {"a", 2}})));

#include <string>

#include "platform/Value.h"

namespace testsupport {

std::string canonicalJson(const platform::Value& value);

}  // namespace testsupport
