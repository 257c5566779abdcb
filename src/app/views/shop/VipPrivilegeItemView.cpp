/*
 * Fills one caption-and-text row and then sizes the row, its bar and its panel to the text.
 */
#include "app/views/shop/VipPrivilegeItemView.h"

#include "app/common/FunctionsIcons.h"
#include "app/views/common/NodeSet.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(VipPrivilegeItemView, (BaseUI)) {}

VipPrivilegeItemView::VipPrivilegeItemView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

void VipPrivilegeItemView::fill(int section, const std::string& text) {
    const NodeSet nodes(*this);
    nodes.picture("img_title", functions::getVipPrivilegeDescById(section));
    nodes.text("text_content", text);
    auto panel = ui("Panel_1"), bar = ui("img_downbar"), content = ui("text_content"),
         title = ui("img_title");
    if (!panel || !bar || !content) return;
    // The text must be set by now, since its height decides the row: 50 high gives a row of 80,
    // with the text placed at 65 and a caption 20 high at 55.
    const platform::Size size(panel->getContentSize().width, content->getContentSize().height + 30);
    bar->setContentSize(size);
    panel->setContentSize(size);
    setContentSize(size);
    content->setPositionY(size.height - 15);  // the text hangs from the top, right of the caption
    if (title) title->setPositionY(size.height - 15 - title->getContentSize().height / 2);
}

}  // namespace qorble
