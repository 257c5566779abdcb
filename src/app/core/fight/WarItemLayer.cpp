#include "app/core/fight/WarItemLayer.h"

#include <algorithm>
#include <string>

#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarItemLayer, (BaseUI)) {}

WarItemLayer::WarItemLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    const auto& list = data.asTable();
    const int count = list ? static_cast<int>(list->length()) : 0;
    if (count == 0) {
        setVisible(false);
        return;
    }
    m_Shown = std::min(count, kMaxItems);
    for (int i = 1; i <= kMaxItems; ++i)
        if (auto frame = ui("Image_di" + std::to_string(i))) frame->setVisible(false);
    for (int i = 1; i <= m_Shown; ++i) {
        const std::string n = std::to_string(i);
        if (auto frame = ui("Image_di" + n)) frame->setVisible(true);
        uifunctions::loadItemByData(list->at(static_cast<std::size_t>(i)), ui("Image_item" + n),
                                    ui("Image_plty" + n), ui("Text_name" + n));
    }
    auto first = ui("Image_di1");
    auto last = ui("Image_di" + std::to_string(m_Shown));
    if (!first || !last) return;
    // The layout stands frame 1 at 1.5 frame widths and each next one a frame and a gap
    // further, so that this places the shown frames centred on the parent.
    const float width = first->getContentSize().width;
    const float right = last->getPositionX() + width * (1 - last->getAnchorPoint().x);
    setPosition(-right / 2 - width / 2, 0);
}

}  // namespace qorble
