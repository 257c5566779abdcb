/*
 * Lists stored matches under stage headings and replays the one tapped. The view data's type
 * decides which request the constructor sends, while the reply that arrives decides the mode.
 * OnNetMessage turns the reply into two headed lists, and refresh shows the one that shownList
 * picks for the mode and tab. Headings and matches share one list, so fillRow has to tell them
 * apart.
 */
#include "app/views/venture/train/TrainVideoLayer.h"

#include <algorithm>
#include <vector>

#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/CommonService.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kQuarterFinal = "八强赛";
constexpr const char* kSemiFinal = "半决赛";
constexpr const char* kFinal = "决赛";
constexpr int kWinnerText = 9000013;

// A record without a numeric rank counts as 0, so it sorts after the knockout stages and gets no
// heading.
double rankOf(const Value& record) { return record.get("rank").toNumber().value_or(0); }

void show(const NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

TrainVideoLayer::TrainVideoLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_video"))
        m_list = CommonScroll::create(
            scroll, std::string(kRowLayout),
            [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
    for (const char* tab : {"Button_my", "Button_power"})
        if (auto button = ui(tab)) setButtonGroup("tab", button);
    // Matches the initial m_tab of 1; selecting the button here does not go through selectTab.
    if (auto my = ui<Widget>("Button_my")) __selectButton__(*my);
    const Value type = getData().get("type");
    if (type.toNumber() == 1) {
        TrainService::sendVedio();
    } else if (type.toNumber() == 2) {
        TrainService::sendTargetVedio(getData().get("roleID"));
    } else {
        setVisible(false);
    }
    // The mode is still None here, so this hides the tabs and the name and leaves the list empty
    // until a reply comes.
    refresh();
}

void TrainVideoLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A reply with any other flag leaves the mode, the lists and the name as they were.
    if (msgFlag.toNumber() != 1) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::TRAIN_VEDIO) {
        m_mode = Mode::Own;
    } else if (id == MsgID::TRAIN_TARGET_VEDIO) {
        m_mode = Mode::Contestant;
    } else {
        return;
    }
    // Both lists and the name are replaced before refresh, so a redraw never mixes two replies.
    m_mine = headedList(msgData.get("myInfo"));
    m_top = headedList(msgData.get("info"));
    m_name = msgData.get("myName");
    refresh();
}

Value TrainVideoLayer::headedList(const Value& records) {
    std::vector<Value> sorted;
    if (const auto& table = records.asTable())
        for (const Value& record : table->array())
            if (record.isTable()) sorted.push_back(record);
    // The stable sort keeps matches of the same stage in the order the reply gave them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Value& a, const Value& b) { return rankOf(a) > rankOf(b); });
    Value list = Value::list({});
    std::optional<double> run;
    for (const Value& record : sorted) {
        const double rank = rankOf(record);
        // Relies on the sort: equal ranks are adjacent, so a change of rank marks a new stage.
        // Ranks 1, 0, 1 become title 1, rank 1, rank 1, rank 0; the last has no heading because
        // its rank is not above 0.
        if (rank > 0 && run != rank) list.asTable()->push(Value::record({{"title", rank}}));
        run = rank;
        list.asTable()->push(record);
    }
    return list;
}

std::string TrainVideoLayer::stageTitle(int code) {
    switch (code) {
        case TRAIN_WAR_TYPE::FINALS:
            return kFinal;
        case TRAIN_WAR_TYPE::SEMIFINALS:
            return kSemiFinal;
        // Despite the constant's name, code 4 is titled as the round of eight, not of four.
        case TRAIN_WAR_TYPE::FINAL_FOUR:
            return kQuarterFinal;
        default:
            return {};
    }
}

// The tab matters only in Own mode; a contestant's matches come from m_mine, the same field that
// holds the player's own.
Value TrainVideoLayer::shownList() const {
    switch (m_mode) {
        case Mode::Own:
            return m_tab == 1 ? m_mine : m_top;
        case Mode::Contestant:
            return m_mine;
        default:
            return Value::list({});
    }
}

void TrainVideoLayer::refresh() {
    const bool own = m_mode == Mode::Own;
    show(ui("Button_my"), own);
    show(ui("Button_power"), own);
    show(ui("Text_name"), m_mode == Mode::Contestant);
    if (m_mode == Mode::Contestant)
        uifunctions::setLabel(ui("Text_name"), m_name.isNil() ? "" : m_name.toText());
    if (m_list) m_list->setDataList(shownList(), 1);
}

// Redraws from the lists already stored and sends nothing. The button highlight is not touched
// here, so the click handlers set it themselves.
void TrainVideoLayer::selectTab(int tab) {
    m_tab = tab;
    refresh();
}

void TrainVideoLayer::fillRow(const NodePtr& row, const Value& entry) {
    const auto node = [&row](const char* name) { return functions::getBoundNode(*row, name); };
    // Only the entries made by headedList are expected to carry a title; its presence chooses
    // which of the row's two panels is visible.
    const Value title = entry.get("title");
    show(node("Image_video1"), !title.isNil());
    show(node("Image_video2"), title.isNil());
    if (!title.isNil()) {
        uifunctions::setLabel(node("Text_tips1"),
                              stageTitle(static_cast<int>(title.toNumber().value_or(0))));
        // The match widgets need no update, since their panel was hidden above.
        return;
    }
    const std::string left = rows::text(entry, "name");
    const std::string right = rows::text(entry, "targetName");
    const Value winner = entry.get("winnerName");
    // The winner is found by comparing names as text. With name A, targetName B and winnerName B,
    // leftWon is false, so the second mark is bright and the text names B. A nil winnerName also
    // takes the right side.
    const bool leftWon = !winner.isNil() && winner.toText() == left;
    // Bright means this side won, although the node is called Image_defeat1.
    if (auto mark = std::dynamic_pointer_cast<Widget>(node("Image_defeat1")))
        mark->setBright(leftWon);
    if (auto mark = std::dynamic_pointer_cast<Widget>(node("Image_defeat2")))
        mark->setBright(!leftWon);
    uifunctions::setLabel(node("Text_name1"), left);
    uifunctions::setLabel(node("Text_name2"), right);
    uifunctions::setLabel(node("Text_tips2"),
                          functions::getString(kWinnerText, {leftWon ? left : right}));
    if (auto replay = node("Button_video")) {
        // Copied into the listener, because a tap comes after fillRow has returned and entry is
        // only a reference.
        const Value warId = entry.get("warId");
        addTouchEventListener(replay, [warId](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) CommonService::sendPlayVideo(warId);
        });
    }
}

void TrainVideoLayer::OnClick_ui_Button_my(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    // Highlight and content are separate steps: this marks the button, and selectTab switches the
    // list.
    if (auto my = ui<Widget>("Button_my")) __selectButton__(*my);
    selectTab(1);
}

void TrainVideoLayer::OnClick_ui_Button_power(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    if (auto power = ui<Widget>("Button_power")) __selectButton__(*power);
    selectTab(2);
}

void TrainVideoLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(TrainVideoLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_my", &TrainVideoLayer::OnClick_ui_Button_my);
    t.add("OnClick_ui_Button_power", &TrainVideoLayer::OnClick_ui_Button_power);
    t.add("OnClick_ui_Button_close", &TrainVideoLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
