/*
 * Keeps one toast layer per Runtime, made on first use in the scene running at that moment. Each
 * message becomes a background with a rich text inside, put in a holder node of its own, and an
 * action sequence on the background times its stay, its rise and its removal. Removing the last
 * toast destroys the whole object, so a reference from getInstance must not be kept across frames.
 */
#include "app/views/common/ShowCommonTips.h"

#include <algorithm>

#include "app/Runtime.h"
#include "app/common/FunctionsText.h"
#include "platform/ActionEase.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {
struct TipsSlot {
    std::unique_ptr<ShowCommonTips> instance;
};
TipsSlot& slot() { return Runtime::current().slot<TipsSlot>(); }
}  // namespace

ShowCommonTips& ShowCommonTips::getInstance() {
    auto& s = slot();
    if (!s.instance) s.instance = std::make_unique<ShowCommonTips>();
    return *s.instance;
}

// Asking creates no layer, unlike getInstance, which makes what it does not find.
bool ShowCommonTips::isInstance() {
    auto* s = Runtime::current().findSlot<TipsSlot>();
    return s && s->instance;
}

void ShowCommonTips::destroyInstance() {
    if (auto* s = Runtime::current().findSlot<TipsSlot>()) s->instance.reset();
}

ShowCommonTips::ShowCommonTips() : layer_(platform::ui::Layer::create()) {
    layer_->setName("ShowCommonTips");
    if (const auto& scene = platform::Director::getInstance().getRunningScene()) {
        // One above the highest child present now: orders 0 and 5 put the layer at 6. With no
        // running scene the layer stays unattached.
        int top = 0;
        for (const auto& child : scene->getChildren()) top = std::max(top, child->getLocalZOrder());
        scene->addChild(layer_, top + 1);
    }
}

ShowCommonTips::~ShowCommonTips() {
    // The sequences end here, so no removal callback is left to run for a toast of this object.
    for (const auto& tip : tips_) tip->stopAllActions();
    layer_->removeFromParent();
}

std::pair<NodePtr, RichTextPtr> ShowCommonTips::makeTip(const std::string& text) const {
    auto size = platform::Director::getInstance().getWinSize();
    auto background = platform::ui::Scale9Sprite::create(kBackground);
    background->setCapInsets(platform::Rect{11, 9, 13, 12});
    // Anchored at the bottom centre, so the toast's lower edge starts at the middle of the screen.
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(size.width / 2, size.height / 2);
    auto label = platform::ui::Text::create("", kFont, kFontSize);
    label->setName("tip_text");
    label->setAnchorPoint({0.5f, 0.5f});
    background->addChild(label);
    // No break width: a toast wraps only at line feeds and br elements.
    auto rich = RichText::create(label, 0.0f);
    rich->setText(text);
    auto textSize = rich->getContentSize();
    // The background can be sized only after the text has been laid out: a text of 200 x 25 gives
    // 210 x 35. The text is centred last because its position depends on that size.
    background->setPreferredSize({textSize.width + kPadding, textSize.height + kPadding});
    rich->setPosition({background->getContentSize().width / 2,
                       background->getContentSize().height / 2});
    return {background, rich};
}

void ShowCommonTips::showTips(const Value& message) {
    auto [tip, text] = makeTip(functions::getRawString(message));
    // Each toast rises inside a holder of its own; pushing older toasts up moves their holders,
    // so a toast that is rising goes on rising from its new place.
    const float rise = tip->getContentSize().height + kGap;
    // A new toast 35 high moves each older holder up by 37, which leaves a gap of 2 between
    // neighbours.
    for (const auto& older : tips_) {
        platform::Node* holder = older->getParent();
        if (holder) holder->setPositionY(holder->getPositionY() + rise);
    }
    auto holder = platform::Node::create();
    holder->addChild(tip);
    layer_->addChild(holder);
    // Both lists grow together, so that one index names a toast and its text; removeTip relies on
    // this.
    tips_.push_back(tip);
    texts_.push_back(text);

    auto size = platform::Director::getInstance().getWinSize();
    // Used only as a key to compare with, never dereferenced, so the callback holds no reference
    // to its own node.
    const platform::Node* key = tip.get();
    tip->runAction(platform::Sequence::create({
        platform::DelayTime::create(kStill),
        platform::EaseInOut::create(
            platform::MoveTo::create(kRise, {size.width / 2, size.height + kAboveTop}), 2),
        platform::CallFunc::create([key] {
            if (isInstance()) getInstance().removeTip(key);
        }),
    }));
}

void ShowCommonTips::removeTip(const platform::Node* tip) {
    auto it = std::find_if(tips_.begin(), tips_.end(),
                           [tip](const NodePtr& node) { return node.get() == tip; });
    if (it == tips_.end()) return;
    // Keeps the node alive after it leaves the list, as its parent is still needed below.
    NodePtr keep = *it;
    // Has to come before the erase from tips_, which invalidates the iterator the index is
    // computed from.
    texts_.erase(texts_.begin() + (it - tips_.begin()));
    tips_.erase(it);
    if (platform::Node* holder = keep->getParent()) holder->removeFromParent();
    // This deletes the object the method runs on, so it must stay the last statement.
    if (tips_.empty()) destroyInstance();
}

namespace functions {
void showCommonTips(const Value& message) { ShowCommonTips::getInstance().showTips(message); }
}  // namespace functions

}  // namespace qorble
