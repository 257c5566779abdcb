/*
 * Shows a first line at once and then repeats the same step on a timer held in one named action
 * slot of the view. Because restart and stop act on that same slot, a view has at most one such
 * timer running.
 */
#include "app/views/common/SpeechBubble.h"

#include <memory>

#include "app/cache/Cache.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionEase.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Random.h"

namespace qorble::SpeechBubble {

using platform::Value;

namespace {

constexpr const char* kSlot = "speech";

void cycle(BaseUI& view, const std::vector<std::string>& ids) {
    auto bubble = view.ui("speak_bg_7");
    if (!bubble) return;
    // A growth still under way, as after a quick restart, would otherwise go on changing the
    // scale.
    bubble->stopAllActions();
    bubble->setScale(0.1f);
    std::string line;
    // An empty list has no valid index to draw, so the bubble grows with an empty text.
    if (!ids.empty()) {
        const auto& id = ids[platform::Random::shared().nextInt(0, static_cast<std::int64_t>(ids.size()) - 1)];
        const Value row = Cache::getWordDataById(Value(id));
        line = row.isTable() ? row.get("content").toText() : id;
    }
    uifunctions::setLabel(view.ui("Text_QipaoMsg"), line);
    bubble->runAction(platform::EaseElasticOut::create(platform::ScaleTo::create(kGrow, 1)));
}

}  // namespace

void restart(BaseUI& view, std::vector<std::string> wordIds) {
    stop(view);
    // The repeated callback shares ownership of the list, which therefore outlives this call.
    auto ids = std::make_shared<const std::vector<std::string>>(std::move(wordIds));
    BaseUI* self = &view;  // the slot's actions die with the view
    cycle(view, *ids);
    // The next line comes 0.3 + 2 = 2.3 s after the last.
    view.runActionByName(kSlot, platform::RepeatForever::create(platform::Sequence::create(
                                    {platform::DelayTime::create(kGrow + kHold),
                                     platform::CallFunc::create([self, ids] { cycle(*self, *ids); })})));
}

// Ends the timer only: the bubble keeps its line, and a growth already begun runs on.
void stop(BaseUI& view) { view.stopActionByName(kSlot); }

}  // namespace qorble::SpeechBubble
