/*
 * Turns an index from the view's data into a message-table text once, at construction, and from
 * then on only reacts to touches on the close picture. The touch listener keeps the view's object
 * id instead of a pointer to it and looks the view up again at release.
 */
#include "app/views/common/RuleInfoView.h"

#include <array>

#include "app/common/FunctionsText.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

namespace {
// Equipment restore, evolution, monster restore, compose, star reduction, guild research,
// cross-server home, chip summoning, cross-server battle, rebirth.
constexpr std::array<int, 10> kRuleTexts{2000022, 2000023, 2000024, 2000025, 2000028,
                                         2000031, 2000048, 2000049, 2000056, 2000065};
}  // namespace

std::optional<int> RuleInfoView::ruleTextId(const Value& index) {
    auto n = index.toNumber();
    // Whole numbers from 1 to 10 pass: 2.5 differs from its truncated value, while 0 and 11 fall
    // outside the bounds.
    if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > static_cast<int>(kRuleTexts.size()))
        return std::nullopt;
    // The index is 1-based, so 1 gives 2000022 and 10 gives 2000065.
    return kRuleTexts[static_cast<std::size_t>(*n) - 1];
}

RuleInfoView::RuleInfoView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const auto textId = ruleTextId(getData());
    if (auto text = ui<platform::ui::Text>("text_info"))
        text->setString(textId ? functions::getRawString(*textId) : std::string());
    const ObjectId self = getObjectID();
    addTouchEventListener(ui("img_close"), [self](Widget& sender, TouchEventType type,
                                                   const platform::Args&) {
        switch (type) {
            case TouchEventType::Began:
                sender.setScale(kPressedScale);
                break;
            case TouchEventType::Ended:
                sender.setScale(1);
                // When the id leads to no RuleInfoView the cast gives null, and the release then
                // only restores the scale.
                if (auto view = std::dynamic_pointer_cast<RuleInfoView>(
                        functions::getObjectByID(self)))
                    view->onClose(false);
                break;
            case TouchEventType::Canceled:
                sender.setScale(1);
                break;
            default:
                break;
        }
    });
}

PLATFORM_DEFINE_METHODS(RuleInfoView, (BaseUI)) {}

}  // namespace qorble
