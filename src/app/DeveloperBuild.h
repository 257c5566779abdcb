#pragma once

// Whether this is a developer build, fixed when the client is built (the CMake option
// QORBLE_DEVELOPER_BUILD). Developer-only requests, such as the test purchase, exist only in
// such builds; nothing read at run time (launch flags, server replies, patches) adds them.

#ifndef QORBLE_DEVELOPER_BUILD
#define QORBLE_DEVELOPER_BUILD 0
#endif

namespace qorble {
inline constexpr bool kDeveloperBuild = QORBLE_DEVELOPER_BUILD != 0;
}
