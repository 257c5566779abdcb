#include "platform/host/ActivityBridge.h"

namespace platform {

ActivityBridge::ActivityBridge(ClientPoster& poster, const HostEntryPoints& entryPoints,
                               HostLog log)
    : poster_(poster), entryPoints_(entryPoints), log_(std::move(log)) {}

bool ActivityBridge::SendMsgToActivity(int id, const std::string& payload) {
    if (!activity_) return false;
    activity_->onMessage(id, payload);
    return true;
}

void ActivityBridge::answer(int id, std::string payload) {
    const HostEntryPoints* entryPoints = &entryPoints_;
    HostLog log = log_;
    poster_.post([entryPoints, log, id, payload = std::move(payload)] {
        if (entryPoints->FromObjectCCall)
            entryPoints->FromObjectCCall(id, payload);
        else if (log)
            log("activity message " + std::to_string(id) + " dropped: no FromObjectCCall");
    });
}

void ActivityBridge::answerText(std::string text) {
    const HostEntryPoints* entryPoints = &entryPoints_;
    HostLog log = log_;
    poster_.post([entryPoints, log, text = std::move(text)] {
        if (entryPoints->G_FromJavaCall)
            entryPoints->G_FromJavaCall(text);
        else if (log)
            log("activity message dropped: no G_FromJavaCall");
    });
}

}  // namespace platform
