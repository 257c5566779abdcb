/*
 * Holds the one installed screen port and implements the recorder that stands in when there is
 * none. Callers reach the port through screens(), and installScreens swaps it and hands back the
 * old one. The recorder turns requests into named entries in calls, in the order they come, and
 * answers from its public fields, so a test sets the answers first and reads the entries
 * afterwards.
 */
#include "app/port/ScreenPort.h"

#include <utility>

namespace qorble {

using platform::Value;

namespace {
// Process-wide on purpose: the screens install it once, before any runtime starts.
std::shared_ptr<ScreenPort>& slot() {
    // Built on the first call and returned by reference, so installScreens can replace the pointer
    // in place.
    static std::shared_ptr<ScreenPort> port = std::make_shared<ScreenRecorder>();
    return port;
}

Value message(const Value& msgId, const Value& msgFlag, const Value& data) {
    return Value::record({{"msgId", msgId}, {"msgFlag", msgFlag}, {"data", data}});
}
}  // namespace

// The reference is good while that port stays installed or someone else holds it, so fetch it
// again after an install.
ScreenPort& screens() { return *slot(); }

std::shared_ptr<ScreenPort> installScreens(std::shared_ptr<ScreenPort> port) {
    // The slot must never be null, as screens() dereferences it without a check.
    if (!port) port = std::make_shared<ScreenRecorder>();
    return std::exchange(slot(), std::move(port));
}

// A lone argument is recorded as it came; several are packed into a record under their parameter
// names.
void ScreenRecorder::toast(const Value& message) { record("toast", message); }

bool ScreenRecorder::confirm(const Value& content, const Value& sureFunc, const Value& sureText,
                             const Value& cancelFunc) {
    record("confirm", Value::record({{"content", content},
                                     {"sureFunc", sureFunc},
                                     {"sureText", sureText},
                                     {"cancelFunc", cancelFunc}}));
    // sureFunc and cancelFunc are recorded but not called, whatever the answer.
    return shows;
}

bool ScreenRecorder::showItemsReceived(const Value& itemList, const Value& event) {
    record("showItemsReceived", Value::record({{"itemList", itemList}, {"event", event}}));
    return shows;
}

void ScreenRecorder::showBuyCountLack() { record("showBuyCountLack", {}); }

void ScreenRecorder::gotoRecharge() { record("gotoRecharge", {}); }

bool ScreenRecorder::showUpdateBox(const Value& options) {
    record("showUpdateBox", options);
    return shows;
}

void ScreenRecorder::showUpdateProgress(const Value& text) { record("showUpdateProgress", text); }

void ScreenRecorder::closeUpdateProgress() { record("closeUpdateProgress", {}); }

void ScreenRecorder::openView(const std::string& viewId, const Value& data) {
    record("openView", Value::record({{"viewId", Value(viewId)}, {"data", data}}));
}

void ScreenRecorder::closeView(const std::string& viewId) { record("closeView", Value(viewId)); }

void ScreenRecorder::closeAllViews() { record("closeAllViews", {}); }

// Leaves no entry in calls, like guideStepForServer.
platform::NodePtr ScreenRecorder::viewRoot() { return nullptr; }

void ScreenRecorder::deliverToViews(const Value& msgId, const Value& msgFlag, const Value& data) {
    record("deliverToViews", message(msgId, msgFlag, data));
}

void ScreenRecorder::deliverToGuide(const Value& msgId, const Value& msgFlag, const Value& data) {
    record("deliverToGuide", message(msgId, msgFlag, data));
}

void ScreenRecorder::dropPendingOpen(const Value& msgId) { record("dropPendingOpen", msgId); }

Value ScreenRecorder::guideStepForServer() { return guideStep; }

void ScreenRecorder::assetUpdateReport(int code, const std::string& text) {
    record("assetUpdateReport", Value::record({{"code", code}, {"text", Value(text)}}));
}

void ScreenRecorder::popupRedBag(const Value& push) { record("popupRedBag", push); }

void ScreenRecorder::newFeaturePrompt(const Value& levelUp) { record("newFeaturePrompt", levelUp); }

void ScreenRecorder::restartLogin(const std::string& name, const std::string& password) {
    record("restartLogin", Value::record({{"name", Value(name)}, {"password", Value(password)}}));
}

void ScreenRecorder::showLoginStart() { record("showLoginStart", {}); }

// This question does leave an entry, so a test can see that it was asked.
bool ScreenRecorder::levelUpMayShow() {
    record("levelUpMayShow", {});
    return levelUpFree;
}

// Returns copies matched on the exact name; later calls do not change them, and a name never
// recorded gives an empty list.
std::vector<ScreenRecorder::Call> ScreenRecorder::callsTo(const std::string& what) const {
    std::vector<Call> found;
    for (const Call& call : calls)
        if (call.what == what) found.push_back(call);
    return found;
}

}  // namespace qorble
