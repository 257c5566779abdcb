/*
 * Builds a tab and a page for each dungeon and keeps the shown page, the open dungeon and the
 * tries left in step with user input and server replies. Dungeons, tabs and pages share one index,
 * which m_open and m_shown also use, with -1 for none. Tab presses, page swipes and the info reply
 * all meet in selectPage, which moves the highlight effect and restarts the speech. The fight
 * button works from the view data and m_open, not from the shown page, so the info reply must have
 * come before it can open the chooser.
 */
#include "app/views/venture/TreasureHuntView.h"

#include <algorithm>
#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/core/EffectManager.h"
#include "app/core/FrameAnimation.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/TreasureHuntService.h"
#include "app/utils/GameUtils.h"
#include "app/utils/Print.h"
#include "app/views/common/SpeechBubble.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionEase.h"
#include "platform/ActionInterval.h"
#include "platform/Random.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kLines = "__speech_lines__";
double num(const Value& v) { return v.toNumber().value_or(0); }
// Nil gives an empty label instead of whatever text toText would make of it.
std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toText(); }

// The speech ids of a dungeon, parsed once into its row.
Value speechLines(const Value& dungeon) {
    // The list is stored on the dungeon row under kLines, so a second visit to the page takes this
    // early return.
    Value lines = dungeon.get(kLines);
    if (lines.isTable()) return lines;
    lines = Value::list({});
    // Empty pieces are dropped: "1003;;1004" gives two lines, 1003 and 1004.
    for (const auto& id : GameUtils::split(dungeon.get("randomWord").toText(), ";"))
        if (!id.empty()) lines.asTable()->push(Value(id));
    if (lines.length() == 0)
        for (int id = TreasureHuntView::kDefaultFirstLine; id <= TreasureHuntView::kDefaultLastLine; ++id)
            lines.asTable()->push(Value(id));
    dungeon.set(kLines, lines);
    return lines;
}

}  // namespace

TreasureHuntView::TreasureHuntView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Both stay hidden until selectPage runs, which then shows one or the other, depending on
    // whether the page is the open dungeon's.
    for (const char* hidden : {"Text_openTimed", "Image_anbg"})
        if (auto node = ui(hidden)) node->setVisible(false);
    if (const auto& rows = Cache::getBaseDuplicateConfig().asTable())
        rows->forEach([&](const platform::Key&, const Value& row) {
            if (row.isTable()) m_dungeons.push_back(row);
        });
    // Sorted before the widgets are built, because a dungeon's position becomes the index of its
    // tab and page. Reordering m_dungeons later would break that match.
    std::sort(m_dungeons.begin(), m_dungeons.end(),
              [](const Value& a, const Value& b) { return num(a.get("id")) < num(b.get("id")); });

    auto tabs = ui<platform::ui::ListView>("ListView_tab");
    auto pages = ui<platform::ui::PageView>("PageView_list");
    auto firstTab = ui<Widget>("Button_tab");
    auto firstPage = ui<Widget>("Panel_pageItem");
    // The layout's own tab and page serve the first dungeon and are cloned for the others. If one
    // of the four widgets is missing, nothing is built, tab() and page() give null and selectPage
    // does nothing.
    for (std::size_t i = 0; i < m_dungeons.size() && firstTab && firstPage && tabs && pages; ++i) {
        const Value& dungeon = m_dungeons[i];
        auto tab = i == 0 ? firstTab : std::dynamic_pointer_cast<Widget>(firstTab->clone());
        auto page = i == 0 ? firstPage : std::dynamic_pointer_cast<Widget>(firstPage->clone());
        if (i > 0) {
            tabs->pushBackCustomItem(tab);
            pages->addPage(page);
        }
        // The clones are taken after the first tab and page have been filled, so each field is set
        // again for every dungeon; one left out would keep what was copied.
        setImage(tab->seekByName("Button_icon"), dungeon.get("icon").toText());
        uifunctions::setLabel(tab->seekByName("Text_name"), textOf(dungeon.get("name")));
        uifunctions::setLabel(tab->seekByName("Text_openTime"), textOf(dungeon.get("openingTimeIntro")));
        setImage(page->seekByName("Image_monIcon"), dungeon.get("monsterIcon").toText());
        const int index = static_cast<int>(i);
        addTouchEventListener(tab, [this, index](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) OnTabBtnClick(index);
        });
        m_tabs.push_back(tab);
        m_pages.push_back(page);
    }
    if (pages)
        pages->addPageEventListener([this](platform::ui::PageView& sender, platform::ui::PageView::EventType) {
            // A swipe changes the page without a tab press, so the tab highlight and texts follow
            // from here.
            selectPage(static_cast<int>(sender.getCurrentPageIndex()));
        });
    m_effect = EffectManager::getInstance().createEffect(kSelectEffect);
    if (m_effect) m_effect->playWithoutRemove("Animation2");
}

// Null for an index out of range as well as for a tab that no longer exists, since m_tabs holds
// weak pointers. Callers have to test the result; page() works the same way.
NodePtr TreasureHuntView::tab(int index) const {
    return index >= 0 && index < static_cast<int>(m_tabs.size()) ? m_tabs[index].lock() : nullptr;
}
NodePtr TreasureHuntView::page(int index) const {
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[index].lock() : nullptr;
}

void TreasureHuntView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    const Value data = getData();
    switch (static_cast<int>(num(msgId))) {
        case MsgID::TREASURE_HUNT_INFO:
            onInfo(msgData);
            break;
        case MsgID::TREASURE_HUNT_BUY:
            // The new counts are worked out here, not read from the reply: 0 tries with 2 bought
            // becomes 1 try with 3 bought.
            data.set("canFightTime", num(data.get("canFightTime")) + 1);
            data.set("buyTime", num(data.get("buyTime")) + 1);
            showTries();
            break;
        case MsgID::TREASURE_HUNT_FIGHT:
            // Unlike a purchase, the fight reply brings the count of tries left, which replaces
            // the old one.
            data.set("canFightTime", msgData.get("canFightTime"));
            showTries();
            break;
        default:
            break;
    }
}

// The reply becomes the view data as a whole; the fight button later reads its counts, price and
// configid from there.
void TreasureHuntView::onInfo(const Value& reply) {
    setData(reply);
    m_open = -1;
    for (std::size_t i = 0; i < m_dungeons.size(); ++i)
        if (m_dungeons[i].get("id").toNumber() == reply.get("configid").toNumber()) m_open = static_cast<int>(i);
    if (m_open < 0) gprint("treasure hunt: no dungeon " + reply.get("configid").toText() + " is open");
    for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i) {
        auto t = tab(i);
        if (!t) continue;
        if (auto days = t->seekByName("Text_openTime")) days->setVisible(i != m_open);
        if (auto icon = t->seekByName("Button_icon"))
            icon->setColor(i == m_open ? platform::Color3B{255, 255, 255} : kDimmed);
    }
    // m_open has to be settled first, because selectPage compares the index with it to choose
    // between the mark and the opening time.
    if (m_open >= 0) selectPage(m_open);
    showTries();
}

void TreasureHuntView::showTries() {
    uifunctions::setLabel(ui("Text_fightCount"), textOf(getData().get("canFightTime")));
}

void TreasureHuntView::selectPage(int index) {
    // Stops a repeat for the page already shown, which would restart its speech, and an index that
    // has no page.
    if (index == m_shown || !page(index)) return;
    // Set before the scroll below, so that a page event for this index comes back to the guard
    // above and ends there.
    m_shown = index;
    if (auto pages = ui<platform::ui::PageView>("PageView_list"))
        if (pages->getCurrentPageIndex() != index) pages->scrollToPage(index);
    if (m_effect) {
        if (auto t = tab(index)) {
            // One effect serves all tabs, so it must leave its old parent before addChild gives it
            // a new one.
            if (m_effect->getParent()) m_effect->removeFromParent(false);
            m_effect->setPosition(t->getContentSize().width / 2, t->getContentSize().height / 2);
            t->addChild(m_effect, 10);
        }
    }
    // With no open dungeon m_open is -1, which no valid index equals, so each page shows its
    // opening time.
    const bool open = index == m_open;
    if (auto days = ui("Text_openTimed")) {
        days->setVisible(!open);
        if (!open) uifunctions::setLabel(days, textOf(m_dungeons[index].get("openingTimeIntro")));
    }
    if (auto mark = ui("Image_anbg")) mark->setVisible(open);
    speak();
}

void TreasureHuntView::speak() {
    std::vector<std::string> ids;
    if (m_shown >= 0) {
        const Value lines = speechLines(m_dungeons[m_shown]);
        // Script lists count from 1, hence the range 1 to length inclusive.
        for (std::size_t i = 1; i <= lines.length(); ++i) ids.push_back(lines.get(static_cast<double>(i)).toText());
    }
    SpeechBubble::restart(*this, std::move(ids));
}

void TreasureHuntView::OnTabBtnClick(int index) { selectPage(index); }

void TreasureHuntView::OnClick_ui_Button_fight(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    const Value data = getData();
    // The tries are checked before the open dungeon, so with none left the purchase is offered
    // even when m_open is -1. With 3 of 3 bought the limit notice appears; with 2 of 3 the
    // purchase dialog does.
    if (num(data.get("canFightTime")) <= 0) {
        if (num(data.get("buyTime")) >= num(data.get("maxTime"))) {
            uifunctions::showBuyCountLack();
            return;
        }
        // Runs only when the dialog calls it, and only sends the request; the counts change when
        // the TREASURE_HUNT_BUY reply arrives.
        uifunctions::showBuyCount(Value(platform::Function([](const Args&) {
                                      TreasureHuntService::buyFightCount();
                                      return Value();
                                  })),
                                  data.get("costMoney"), Value(1), data.get("buyTime"), data.get("maxTime"));
        return;
    }
    if (m_open < 0) {
        gprint("treasure hunt: no open dungeon to fight");
        return;
    }
    // The chooser takes this bare id as its whole view data and looks up the difficulties with it.
    ViewManager::getInstance().openView(ViewConst::TREASUREHUNTSELLEVE_VIEW(), data.get("configid"));
}

void TreasureHuntView::OnClick_ui_Button_rule(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(), Value(functions::getString(kRulesText)));
}

void TreasureHuntView::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

// The effect is detached and released before the base takes the view down; with m_effect null, a
// later selectPage skips the highlight.
void TreasureHuntView::removeView() {
    if (m_effect) m_effect->removeFromParent();
    m_effect.reset();
    BaseUI::removeView();
}

PLATFORM_DEFINE_METHODS(TreasureHuntView, (BaseUI)) {
    t.add("OnClick_ui_Button_fight", &TreasureHuntView::OnClick_ui_Button_fight);
    t.add("OnClick_ui_Button_rule", &TreasureHuntView::OnClick_ui_Button_rule);
    t.add("OnClick_ui_Button_close", &TreasureHuntView::OnClick_ui_Button_close);
}

}  // namespace qorble
