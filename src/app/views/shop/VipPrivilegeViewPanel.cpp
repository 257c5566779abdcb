/*
 * Turns a level's privilege ids into four section texts and shows each as a row in the list.
 * sectionTexts does the lookup and numbering without touching the screen, and fill replaces the
 * list's rows with its result.
 */
#include "app/views/shop/VipPrivilegeViewPanel.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/views/common/NodeSet.h"
#include "app/views/shop/VipPrivilegeItemView.h"
#include "platform/ui/ListView.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(VipPrivilegeViewPanel, (BaseUI)) {}

VipPrivilegeViewPanel::VipPrivilegeViewPanel(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The page takes the size of its loaded layout.
    if (const auto& root = getRootNode()) setContentSize(root->getContentSize());
}

std::vector<std::string> VipPrivilegeViewPanel::sectionTexts(int level) {
    std::vector<std::string> texts(kSections);
    std::vector<int> lines(kSections, 0);
    const Value row = Cache::__getBaseDataById__("VipConfig", level);
    for (const std::int64_t id : rows::integerList(rows::text(row, "privilegeAttribute"))) {
        const Value buff = Cache::__getBaseDataById__("VipBuffConfig", static_cast<double>(id));
        const std::int64_t section = rows::toInt(rows::num(buff, "introType"));
        // The check comes before the index is used: an introType of 0 or 5 would fall outside the
        // four texts.
        if (!buff.isTable() || section < 1 || section > kSections) continue;
        auto at = static_cast<std::size_t>(section - 1);
        std::string& text = texts[at];
        if (!text.empty()) text += "\n";
        text += std::to_string(++lines[at]) + "." + rows::text(buff, "intro");
    }
    // Section 3 is assigned, not appended to, so lines gathered for introType 3 are replaced by
    // this one.
    texts[2] = "可购买VIP" + std::to_string(level) + "礼包";
    return texts;
}

void VipPrivilegeViewPanel::fill(int level) {
    NodeSet(*this).picture("icon_vip", functions::getVipIconbyVip(level));
    auto list = ui<platform::ui::ListView>("ListView_content");
    if (!list) return;
    // Old rows go first, so filling a page again does not double them.
    list->removeAllItems();
    const auto texts = sectionTexts(level);
    for (int section = 1; section <= kSections; ++section) {
        auto row = BaseUI::create<VipPrivilegeItemView>(ViewConst::VIPPROVILEGE_ITEM_VIEW(), Value());
        // fill sets the row's height, so it runs before the list takes the row.
        row->fill(section, texts[static_cast<std::size_t>(section - 1)]);
        list->pushBackCustomItem(row);
    }
}

}  // namespace qorble
