/*
 * Shows the progress of a download by turning the host's text into a size and a percentage.
 * updatePercent passes the text to percentText, which picks the numbers out with getUpdateData.
 * The current layer is remembered in a slot of the Runtime, which getInstance fills and the
 * destroy methods empty.
 */
#include "app/views/login/UpdateLayer.h"

#include <cstdio>

#include "app/Runtime.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"
#include "app/utils/ToString.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

namespace {

// A weak reference, so the slot does not keep a removed layer alive.
struct LiveLayer {
    std::weak_ptr<UpdateLayer> layer;
};
LiveLayer& live() { return Runtime::current().slot<LiveLayer>(); }

std::string format(const char* shape, double megabytes, int percent) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, shape, megabytes, percent);
    return buffer;
}

// A run of digits beyond what a double holds exactly still reads as a (large) number.
double numberOf(const std::string& digits) {
    double value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

PLATFORM_DEFINE_METHODS(UpdateLayer, (BaseUI)) {}

UpdateLayer::UpdateLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    updatePercent(0);
}

std::shared_ptr<UpdateLayer> UpdateLayer::getInstance() {
    // A layer that is still held somewhere but has no parent is off the screen, so a new one is
    // opened in its place.
    if (auto layer = live().layer.lock(); layer && layer->getParent()) return layer;
    auto layer = std::dynamic_pointer_cast<UpdateLayer>(
        ViewManager::getInstance().openView(ViewConst::UPDATE_LAYER()));
    live().layer = layer;
    return layer;
}

void UpdateLayer::destroyLive() {
    if (auto layer = live().layer.lock()) layer->destroy();
    live().layer.reset();
}

void UpdateLayer::destroy() {
    // Holds a reference until the method ends, as removeView may drop the last other one.
    auto keepAlive = sharedAs<UpdateLayer>();
    // The slot is cleared only if it names this layer; a newer one stays recorded.
    if (live().layer.lock().get() == this) live().layer.reset();
    if (getParent()) removeView();
}

void UpdateLayer::updatePercent(const Value& text) {
    auto label = ui<platform::ui::Text>("Text_Percent");
    if (!label) return;
    label->setString(percentText(text.isNil() ? std::string() : tostring(text)));
}

std::vector<std::string> UpdateLayer::getUpdateData(std::string_view text) {
    std::vector<std::string> runs;
    std::string run;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            run += c;
        } else if (!run.empty()) {
            runs.push_back(std::move(run));
            // A moved-from string has no guaranteed content, so it is emptied before the next run.
            run.clear();
        }
    }
    // Digits at the very end have no following character to close their run.
    if (!run.empty()) runs.push_back(std::move(run));
    return runs;
}

std::string UpdateLayer::percentText(std::string_view text) {
    if (text == "Download Complete,Uncompressing...") return "解压中";
    if (text == "Update Complete") return "解压完成";
    const auto runs = getUpdateData(text);
    // The first two runs are the amount done and the total: "300K/2048K" gives 14.6, cut to a
    // whole number, and shows "2.0M 14%".
    const double done = runs.size() > 0 ? numberOf(runs[0]) : 0;
    const double total = runs.size() > 1 ? numberOf(runs[1]) : 0;
    // Covers a text without a second number and avoids dividing by zero.
    if (total <= 0) return "0.0M 0.0%";
    double share = done / total * 100;
    if (share > 1e9) share = 1e9;  // a host's nonsense stays a printable number
    return format("%.1fM %d%%", total / 1024, static_cast<int>(share));
}

}  // namespace qorble
