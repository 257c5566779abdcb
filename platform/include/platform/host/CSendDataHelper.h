#pragma once

// Builds a request's parameter object and hands it to the game connection of the current host.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/ParamObject.h"

namespace platform {

class CSendDataHelper {
  public:
    static ParamObject::Ptr CreateParamsObj() { return ParamObject::createObject(); }
    static ParamObject::Ptr CreateArrayObj() { return ParamObject::createArray(); }

    // The value under the key; with the key "" on an array object, appended. False when
    // refused (no object, a named key on an array, a number that is not finite, a cycle).
    static bool AddNumberToParamObj(const ParamObject::Ptr& object, std::string_view key,
                                    double number);
    static bool AddStringToParamObj(const ParamObject::Ptr& object, std::string_view key,
                                    std::string text);
    static bool AddObjToParamObj(const ParamObject::Ptr& object, std::string_view key,
                                 const ParamObject::Ptr& array);

    // Sends {"id":msgId,"params":{...}}; the reply comes later through OnData with the same id.
    // False (with a log line) when there is no host, no open connection, or no parameter object.
    static bool SendClientRequest(std::int64_t msgId, const ParamObject::Ptr& params);
};

}  // namespace platform
