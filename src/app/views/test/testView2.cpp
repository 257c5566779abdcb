/*
 * Builds one text dump from a fixed range of name rows in the constructor and shows it in place of
 * the view's own layout.
 */
#include "app/views/test/testView2.h"

#include "app/cache/Cache.h"
#include "platform/Director.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

testView2::testView2(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The text is added to the view itself, not under this root, so hiding the root doesn't hide
    // it.
    if (rootNode_) rootNode_->setVisible(false);
    const Value names = Cache::getRandomNameBaseData();
    for (int id = kFirstRow; id <= kLastRow; ++id) {
        const Value row = names.get(std::to_string(id));
        // Gaps in the ids are skipped without leaving a blank line.
        if (!row.isTable()) continue;
        // The break goes before each row except the first, so the dump has no trailing newline.
        if (!m_dump.empty()) m_dump += "\n";
        m_dump += "[" + row.get("id").toText() + "][" + row.get("firstName").toText() + "][" +
                  row.get("lastName").toText() + "]";
    }
    auto text = platform::ui::Text::create(m_dump, "resource/font/simhei.ttf", 20);
    text->setName("Text_dump");
    text->setTextColor({255, 255, 255, 255});
    text->setAnchorPoint({0, 0});
    text->setTextAreaSize(platform::Director::getInstance().getWinSize());
    addChild(text);
}

PLATFORM_DEFINE_METHODS(testView2, (BaseUI)) {}

}  // namespace qorble
