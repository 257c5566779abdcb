/*
 * Sets the notice text once and leaves its endless scrolling to a repeated action on the label.
 */
#include "app/views/chat/RollingInfoView.h"

#include "app/common/GameConfig.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

RollingInfoView::RollingInfoView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    auto label = ui<platform::ui::Text>("text_label");
    if (!label) return;
    label->setString(GameConfig::rollingNotice());
    const float y = label->getPositionY();
    const platform::Vec2 start{kStartX, y};
    label->setPosition(start);
    // The width is read after the text is set. A label 600 wide ends at x -2100, 3100 units in 25
    // s; a longer notice moves faster, as the time is fixed.
    const platform::Vec2 end{-(label->getContentSize().width + kBeyondEnd), y};
    label->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveTo::create(kCrossingSeconds, end), platform::Place::create(start)})));
}

PLATFORM_DEFINE_METHODS(RollingInfoView, (BaseUI)) {}

}  // namespace qorble
