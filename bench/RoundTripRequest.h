#pragma once

// The request of the transport benchmarks, built as a screen builds one: a role, a token and a
// list of four ids.

#include <cstdint>

#include "platform/host/CSendDataHelper.h"

inline platform::ParamObject::Ptr roundTripRequest(std::int64_t n) {
    using platform::CSendDataHelper;
    auto params = CSendDataHelper::CreateParamsObj();
    CSendDataHelper::AddNumberToParamObj(params, "roleId", static_cast<double>(n));
    CSendDataHelper::AddStringToParamObj(params, "token", "0123456789abcdef");
    auto ids = CSendDataHelper::CreateArrayObj();
    for (int i = 0; i < 4; ++i) CSendDataHelper::AddNumberToParamObj(ids, "", i);
    CSendDataHelper::AddObjToParamObj(params, "ids", ids);
    return params;
}
