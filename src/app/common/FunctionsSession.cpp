#include "app/common/FunctionsSession.h"

#include "app/common/GData.h"
#include "app/port/ScreenPort.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Misc.h"

namespace qorble::functions {

void loginOff() {
    if (sdkbase* handler = SdkHandler::GetPlatformHandler()) {
        // The record may hold a session id: the log's own conversion hides it.
        Misc::print(PRINT_SDK, "before == ", handler->name(), handler->paramTable);
        handler->paramTable = platform::Value::table();
        Misc::print(PRINT_SDK, "after == ", handler->name(), handler->paramTable);
    }
    screens().closeAllViews();
    resetLoginServer();
    screens().openView("LOGIN_VIEW");
}

void isSupport(const std::string& methodName) {
    SdkHandler::SendMsgToActivity(SdkHandler::MSG_SDK_ISSUPPORT, methodName);
}

}  // namespace qorble::functions
