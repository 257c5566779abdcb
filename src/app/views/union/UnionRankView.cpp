/*
 * Shows two guild rankings as tabs, each loaded page by page. selectTab() empties the tab's list
 * and restarts m_pages, which sends the request; replies and refusals both come back through
 * m_pages, whose verdict onListAnswer() acts on. Each tab gets its own CommonScroll when its first
 * page arrives and keeps it for later visits. The gift texts are split once in the constructor and
 * looked up by place for the rows and the player's own line.
 */
#include "app/views/union/UnionRankView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

// Indexed by tab - 1, so the order must follow the tabs.
constexpr const char* kRowLayouts[] = {"UnionRankItem1Layer.csb", "UnionRankItem2Layer.csb"};
constexpr int kImagedRanks = 3;

}  // namespace

UnionRankView::UnionRankView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)),
      m_pages(MsgID::GET_UNIONLIST,
              [this](int page) { UnionService::getUnionList(m_tab, kPageSize, page, ""); }) {
    if (const Value content = Cache::getGameConfigDataById(kGiftConfig).get("content"); content.isText()) {
        const std::string& text = content.asText();
        std::size_t start = 0;
        // An empty text adds no gift at all; otherwise "100;50;20" gives three, the first for
        // place 1.
        while (!text.empty()) {
            const auto cut = text.find(';', start);
            m_gifts.push_back(text.substr(start, cut == std::string::npos ? cut : cut - start));
            if (cut == std::string::npos) break;
            start = cut + 1;
        }
    }
    for (int tab = 1; tab <= kTabs; ++tab)
        if (auto button = ui("btn_tab" + std::to_string(tab))) bindButtonClick(button, "OnTabClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    listenGlobalEvent(NetEvent::kRequestRefused, "OnListRefused");
    // The refusal listener is in place before this sends the first request.
    selectTab(getData().get("index").toNumber() == 2.0 ? 2 : 1);
}

// Places count from 1: with gifts "100;50;20", place 2 gives "50". Place 4, place 0 and a missing
// place give "0".
std::string UnionRankView::giftOf(const Value& place) const {
    const auto n = place.toInt().value_or(0);
    return n >= 1 && static_cast<std::size_t>(n) <= m_gifts.size() ? m_gifts[n - 1] : "0";
}

void UnionRankView::selectTab(int tab) {
    m_tab = tab;
    for (int other = 1; other <= kTabs; ++other) {
        if (auto button = ui<platform::ui::Widget>("btn_tab" + std::to_string(other))) {
            button->setBright(other != tab);
            // The chosen tab takes a tap again until its first page is in: a refused one is
            // asked afresh.
            button->setTouchEnabled(true);
        }
        if (auto panel = ui("Panel_own" + std::to_string(other))) panel->setVisible(other == tab);
    }
    // Clears the rows of an earlier visit, which is what lets onListAnswer() append the first page
    // like any other.
    if (const auto& list = m_lists[tab - 1]) list->setDataList(Value::table(), 1);
    m_pages.restart();
}

void UnionRankView::OnTabClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    // The current tab is accepted again only while its first page is missing; afterwards a tap
    // would throw away the loaded pages.
    if (sender && sender->getTag() >= 1 && sender->getTag() <= kTabs &&
        (sender->getTag() != m_tab || !m_pages.filled()))
        selectTab(sender->getTag());
}

void UnionRankView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONRANK_VIEW());
}

// A refusal has no list to show, so nil stands in for the data.
void UnionRankView::OnListRefused(const Args& args) { onListAnswer(m_pages.refused(args), Value()); }

void UnionRankView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    onListAnswer(m_pages.answer(msgId, msgFlag), msgData);
}

void UnionRankView::onListAnswer(PagedList::Answer answer, const Value& msgData) {
    auto& list = m_lists[m_tab - 1];
    if (answer == PagedList::Answer::Refused) {
        // If the first page itself was refused, the list is left alone and the tab can still be
        // tapped.
        if (list && m_pages.filled()) list->appendDataList(Value::table());  // ends the paging
        return;
    }
    // Whatever m_pages does not count as a page of the current listing stops here, other messages
    // included.
    if (answer != PagedList::Answer::FirstPage && answer != PagedList::Answer::NextPage) return;
    if (auto button = ui<platform::ui::Widget>("btn_tab" + std::to_string(m_tab)))
        button->setTouchEnabled(false);
    std::optional<int> total;
    // A reply without maxSize leaves the total unset rather than 0.
    if (const auto size = msgData.get("maxSize").toInt()) total = static_cast<int>(*size);
    if (list) {
        list->appendDataList(msgData.get("list"), total);
    } else if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        // A copy for the row filler: m_tab moves on with the next tab change, but this list's rows
        // keep their layout.
        const int tab = m_tab;
        list = CommonScroll::create(scroll, std::string(kRowLayouts[tab - 1]),
                                    [this, tab](const NodePtr& row, const Value& guild, int index) {
                                        fillRow(tab, row, guild, index);
                                    });
        // The page number offered is ignored because m_pages does the counting.
        list->setDataPagingInfo(kPageSize, [this](int) { m_pages.askNext(); });
        const Value rows = msgData.get("list");
        list->setDataList(rows.isTable() ? rows : Value::table(), 1, total);
    }
    const std::string n = std::to_string(m_tab);
    uifunctions::setLabel(ui("Text_place" + n), msgData.get("place").toText());
    if (m_tab == 2) uifunctions::setLabel(ui("Text_gift2"), giftOf(msgData.get("place")));
}

void UnionRankView::fillRow(int tab, const NodePtr& row, const Value& guild, int index) {
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    using uifunctions::setLabel;
    setLabel(node("Text_leader"), guild.get("leaderName").toText());
    setLabel(node("Text_name"), guild.get("name").toText());
    setLabel(node("Text_level"), guild.get("level").toText());
    // An unknown chapter leaves just the percentage, such as "40%".
    const Value chapter = Cache::getInfluenceChapterDataById(guild.get("chapterId")).get("name");
    setLabel(node("Text_progress"),
             (chapter.isText() ? chapter.asText() : std::string()) + guild.get("percent").toText() + "%");
    // Without a picture for the icon number the row's image is left as it is.
    if (const auto icon = ImageConst::get("UNION_ICON", guild.get("icon").toNumber().value_or(0)))
        setImage(node("Image_icon"), *icon);
    if (tab == 1)
        setLabel(node("Text_count"), guild.get("roleCount").toText() + "/" + guild.get("maxCount").toText());
    else
        setLabel(node("Text_gift"), giftOf(Value(index)));
    // Places 1 to 3 show a picture, place 4 onwards the number. Both nodes are set on each fill,
    // so a refilled row does not keep the other form.
    const bool imaged = index >= 1 && index <= kImagedRanks;
    if (auto image = node("Image_rank")) {
        image->setVisible(imaged);
        if (imaged) setImage(image, functions::getRankIcon(Value(index)));
    }
    if (auto digits = node("Text_rank")) {
        digits->setVisible(!imaged);
        setLabel(digits, std::to_string(index));
    }
}

// OnListRefused is called by name from the global event, so it needs an entry like the buttons;
// OnNetMessage is a virtual override and needs none.
PLATFORM_DEFINE_METHODS(UnionRankView, (BaseUI)) {
    t.add("OnTabClick", &UnionRankView::OnTabClick);
    t.add("OnCloseClick", &UnionRankView::OnCloseClick);
    t.add("OnListRefused", &UnionRankView::OnListRefused);
}

}  // namespace qorble
