/*
 * Draws on nodes and bars and keeps no state of its own: the blink lives on the node as a tagged
 * action, which blink adds and stopBlink finds again by its tag. Labels and bars are reached
 * through pointer casts, so a null node or one of another class is passed over without a test by
 * the caller.
 */
#include "app/views/formation/TeamUi.h"

#include <algorithm>
#include <cmath>

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "platform/ActionInterval.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace qorble::TeamUi {

namespace {
// One tag for the blink, so that restarting it leaves the node's other actions alone.
constexpr int kBlinkTag = 0x426c6e6b;
}  // namespace

void blink(const platform::NodePtr& node, float half) {
    if (!node) return;
    // Removes a blink already running, since two would fade the same node against each other, and
    // brings back full opacity before the first fade.
    stopBlink(node);
    auto action = platform::RepeatForever::create(platform::Sequence::create(
        {platform::FadeOut::create(half), platform::FadeIn::create(half)}));
    action->setTag(kBlinkTag);
    node->runAction(action);
}

void stopBlink(const platform::NodePtr& node) {
    if (!node) return;
    node->stopAllActionsByTag(kBlinkTag);
    // Stopping leaves the opacity wherever the fade had got to, so it is put back by hand.
    node->setOpacity(255);
}

std::string floorText(double value) { return platform::Value(std::floor(value)).toText(); }

std::string numberText(const platform::Value& record, std::string_view field) {
    return platform::Value(rows::num(record, std::string(field))).toText();
}

void setText(const platform::NodePtr& label, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(label)) t->setString(text);
}

void show(const platform::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

namespace {

constexpr int kExpText = 2000018;

// Takes the percentage as 0 to 100, not as a fraction.
void setPercent(const platform::NodePtr& node, double percent) {
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(node))
        bar->setPercent(static_cast<float>(percent));
}

}  // namespace

// With 30 gathered, a gain of 50 and a need of 100, blue stands at 30 and yellow at 80; a gain of
// 170 would give 200, which min holds at the need, so yellow stops at 100.
void showExpGain(BaseUI& view, double exp, double gain, double needed, bool gainOnly) {
    setPercent(view.ui("bar_blue"), needed > 0 ? std::min(exp, needed) / needed * 100 : 100);
    setPercent(view.ui("bar_yellow"), gainOnly && gain <= 0 ? 0
                                      : needed > 0          ? std::min(exp + gain, needed) / needed * 100
                                                            : 100);
    setText(view.ui("text_exp"), functions::getString(kExpText) + ":" + floorText(gain));
}

void fillRow(const platform::NodePtr& row, const std::string& name, const std::string& value) {
    if (!row) return;
    row->setVisible(true);
    setText(row->getChildByName("l_text_name"), name);
    setText(row->getChildByName("l_text_value"), value);
}

std::string equipName(const platform::Value& baseRow, double refineLevel) {
    std::string name = rows::text(baseRow, "name");
    if (refineLevel > 0) name += "+" + platform::Value(refineLevel).toText();
    return name;
}

bool pressed(const platform::Args& args, float scale) {
    // Args are the sender, then the touch kind; without a second one the kind is taken as 2. The
    // feedback needs a sender, the result does not.
    const auto type = static_cast<BaseUI::TouchEventType>(args.size() > 1 ? args[1].asInt() : 2);
    if (auto sender = args.empty() ? nullptr : args[0].asObjectOf<BaseUI::Widget>())
        BaseUI::initateButtonClick(*sender, type, scale, 1.0f);
    return type == BaseUI::TouchEventType::Ended;
}

}  // namespace qorble::TeamUi
