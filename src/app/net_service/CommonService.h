#pragma once

// Requests of stored battle videos.

#include "app/net_service/Request.h"

namespace qorble::CommonService {
using namespace req;

// The stored battle's id; the reply is a battle record.
inline constexpr Request sendPlayVideo{MsgID::PLAY_VIDEO, args("videoId"),
                                       number("warId", "videoId")};
// The developers' replay by id, as typed (the debug command "/vedio").
inline constexpr Request sendVedio{MsgID::PLAY_VIDEO, args("vedioId"), textOf("vedioId")};

}  // namespace qorble::CommonService
