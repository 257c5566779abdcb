#pragma once

// Requests of stored battle videos.

#include "app/net_service/Request.h"

namespace qorble::CommonService {
using namespace req;

// The stored battle's id; the reply is a battle record.
inline constexpr Request sendPlayVideo{MsgID::PLAY_VIDEO, args("videoId"),
                                       number("warId", "videoId")};

}  // namespace qorble::CommonService
