/*
 * Shows the current notices as a column of blocks and leads on to the home screen. The constructor
 * takes two template nodes out of the layout, and showList clones one pair for each notice that
 * getList lets through. It works in two passes, because positions are counted down from the top of
 * the inner container, whose height is known only when the blocks have been measured. The
 * templates stay in members between calls, so the list can be rebuilt until removeView drops them.
 */
#include "app/views/login/AnnouncementView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/manager/ViewManager.h"
#include "platform/Clock.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kLeft = 4;
constexpr float kGapAfterTitle = 3;
constexpr float kGapAfterInfo = 20;
constexpr float kInfoPadding = 15;
constexpr float kTextGap = 5;

// Reads a character's length in bytes from its first UTF-8 byte: 228 falls in 224 to 239 and gives
// 3. Zero, continuation bytes and other values outside the ranges count as 1, so the loop in
// getTextList moves forward on any input.
int lengthOf(unsigned char lead) {
    if (lead >= 1 && lead <= 127) return 1;
    if (lead >= 192 && lead <= 223) return 2;
    if (lead >= 224 && lead <= 239) return 3;
    if (lead >= 240 && lead <= 247) return 4;
    return 1;
}

std::shared_ptr<platform::ui::Text> textIn(const NodePtr& block, std::string_view name) {
    return block ? std::dynamic_pointer_cast<platform::ui::Text>(block->seekByName(name)) : nullptr;
}

// The height as drawn, with the scale applied; a missing node takes no room in the sums.
float heightOf(const NodePtr& node) {
    return node ? node->getContentSize().height * node->getScaleY() : 0;
}

// Puts the node's top-left corner at the point.
void placeTopLeft(platform::Node& node, float x, float top) {
    const platform::Size size = node.getContentSize();
    const platform::Vec2 anchor = node.getAnchorPoint();
    // setPosition moves the anchor point, so the anchor's share of the scaled size is added on the
    // left and taken off the top. A 100 by 40 node at scale 1 with its anchor in the middle, put
    // at x 4 and top 200, gets the position (54, 180).
    node.setPosition(x + anchor.x * size.width * node.getScaleX(),
                     top - (1 - anchor.y) * size.height * node.getScaleY());
}

// The reverse of placeTopLeft's horizontal step: passing the result back to it keeps a label's
// column while its height changes.
float leftOf(const platform::Node& node) {
    return node.getPositionX() -
           node.getAnchorPoint().x * node.getContentSize().width * node.getScaleX();
}

NodePtr takeOut(const NodePtr& node) {
    if (node) node->removeFromParent();
    return node;
}

}  // namespace

PLATFORM_DEFINE_METHODS(AnnouncementView, (BaseUI)) {}

AnnouncementView::AnnouncementView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Both templates must be held before showList runs, since it builds nothing when either is
    // missing.
    m_titleTemplate = takeOut(ui("img_tilte"));
    m_infoTemplate = takeOut(ui("img_info"));
    if (auto scroll = ui("scroll_view")) scroll->removeAllChildren();
    showList();
    for (const char* button : {"img_close", "img_enter"}) {
        auto node = ui(button);
        if (!node) continue;
        addTouchEventListener(node,
                              [this](Widget& sender, TouchEventType type, const platform::Args&) {
                                  initateButtonClick(sender, type, kPressedScale, 1.0f);
                                  if (type == TouchEventType::Ended) leave();
                              });
    }
}

// Row times are in milliseconds and are divided by 1000 to compare with seconds. Both bounds are
// exclusive: a row from 5000 to 9000 is current at 6, 7 and 8, not at 5 or 9. A row without a
// numeric start or end is left out.
std::vector<Value> AnnouncementView::getList(std::int64_t nowSeconds) {
    std::vector<Value> current;
    const Value notices = Cache::getNoticeBaseData();
    const auto& rows = notices.asTable();
    if (!rows) return current;
    const double now = static_cast<double>(nowSeconds);
    rows->forEach([&](const platform::Key&, const Value& row) {
        const auto start = row.get("starttime").toNumber();
        const auto end = row.get("endtime").toNumber();
        if (start && end && *start / 1000 < now && *end / 1000 > now) current.push_back(row);
    });
    return current;
}

std::pair<std::vector<std::string>, std::vector<int>> AnnouncementView::getTextList(
    std::string_view text) {
    std::pair<std::vector<std::string>, std::vector<int>> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = std::min<std::size_t>(
            static_cast<std::size_t>(lengthOf(static_cast<unsigned char>(text[at]))),
            text.size() - at);
        out.first.emplace_back(text.substr(at, length));
        out.second.push_back(static_cast<int>(length));
        at += length;
    }
    return out;
}

std::string AnnouncementView::wrapText(std::string_view text) {
    const auto [characters, lengths] = getTextList(text);
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Counts bytes, not characters: 27 three-byte characters make 81 and bring the break,
        // while plain ASCII gets it after 81 characters. A line break already in the text counts
        // as one byte and does not restart the count.
        count += lengths[i];
        out += characters[i];
        if (count > kLineBytes) {
            out += '\n';
            count = 0;
        }
    }
    return out;
}

void AnnouncementView::showList() {
    auto scroll = ui<platform::ui::ScrollView>("scroll_view");
    if (!scroll) return;
    scroll->removeAllChildren();
    std::vector<Value> notices = getList(platform::Clock::nowSeconds());
    if (notices.empty() || !m_titleTemplate || !m_infoTemplate) return;
    // A notice without a numeric id sorts as 0; equal ids keep the order of the table.
    std::stable_sort(notices.begin(), notices.end(), [](const Value& a, const Value& b) {
        return a.get("id").toNumber().value_or(0) < b.get("id").toNumber().value_or(0);
    });

    std::vector<std::pair<NodePtr, NodePtr>> blocks;
    float stack = 0;
    for (const Value& notice : notices) {
        NodePtr title = m_titleTemplate->clone();
        if (auto subtitle = textIn(title, "text_subtitle"))
            subtitle->setString(notice.get("title").toText());
        NodePtr info = m_infoTemplate->clone();
        auto time = textIn(info, "text_time");
        auto body = textIn(info, "text_info");
        if (time) time->setString(notice.get("time").toText());
        if (body) body->setString(wrapText(notice.get("info").toText()));
        const float timeHeight = heightOf(time);
        // The padding of 15 is three gaps of 5. With a time of 20 and a body of 100 the block is
        // 135 high: the time starts at 130, the body at 105, and 5 remain below it.
        const float infoHeight = timeHeight + heightOf(body) + kInfoPadding;
        info->setContentSize({info->getContentSize().width, infoHeight});
        if (time) placeTopLeft(*time, leftOf(*time), infoHeight - kTextGap);
        if (body) placeTopLeft(*body, leftOf(*body), infoHeight - kTextGap - timeHeight - kTextGap);
        stack += heightOf(title) + kGapAfterTitle + infoHeight * info->getScaleY() + kGapAfterInfo;
        blocks.emplace_back(title, info);
    }
    const platform::Size view = scroll->getContentSize();
    // A stack shorter than the view still gets the view's full height, so the blocks hang from the
    // top edge instead of starting lower down.
    const float height = std::max(stack, view.height);
    scroll->setInnerContainerSize({view.width, height});
    float top = height;
    for (const auto& [title, info] : blocks) {
        scroll->addChild(title);
        placeTopLeft(*title, kLeft, top);
        top -= heightOf(title) + kGapAfterTitle;
        scroll->addChild(info);
        placeTopLeft(*info, kLeft, top);
        top -= heightOf(info) + kGapAfterInfo;
    }
}

void AnnouncementView::leave() {
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
    const Value step = Player::getNewPlayerHelp();
    // The guide starts after the home screen has been asked for; a role without a stored step
    // starts at 0.
    PlayerGuide::getInstance().startGuide(step.isNil() ? Value(0) : step);
}

void AnnouncementView::removeView() {
    m_titleTemplate.reset();
    m_infoTemplate.reset();
    BaseUI::removeView();
}

}  // namespace qorble
