/*
 * Keeps named nodes and badge parts as user data on a node, so that later calls find them without
 * searching the tree again. Binding walks a layout once, writes one prefixed field per named
 * descendant and then sets a mark; rebinding clears those fields and the mark and runs the same
 * walk. The badge code makes its dot and count on the first show, stores both on the widget and
 * afterwards updates the stored pair. The other functions shake the current view root and open a
 * detail view chosen by reward type.
 */
#include "app/common/FunctionsView.h"

#include <string>
#include <vector>

#include "app/Config.h"
#include "app/common/ClientObjectID.h"
#include "app/port/ScreenPort.h"
#include "platform/ActionInterval.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace qorble::functions {

namespace {

constexpr std::string_view kPrefix = "ui_";

// The same holder is passed all the way down, so nested names share one flat set of fields: a
// child "Panel" with a child "Image_icon" gives "ui_Panel" and "ui_Image_icon" on the holder.
// Unnamed nodes get no field, but their children are still visited.
void bindDescendants(platform::Node& holder, const platform::Node& node, ObjectId rootId) {
    for (const auto& child : node.getChildren()) {
        if (!child->getName().empty()) {
            holder.setUserData(std::string(kPrefix) + child->getName(), platform::Value(child));
            // An id of 0 means no tagging, which is what bindUIName passes when debugging is off.
            if (rootId != 0) child->setUserData(std::string(kMyRoot), rootId);
        }
        bindDescendants(holder, *child, rootId);
    }
}

}  // namespace

void bindUIName(platform::Node& holder, const platform::NodePtr& node) {
    if (!node || holder.hasUserData(kBoundMark)) return;
    // Leaving before the mark is set lets a later call bind this node once it has children.
    if (node->getChildren().empty()) return;
    ObjectId rootId = 0;
    if (debugEnabled()) rootId = ClientObjectID::extends(holder.sharedNode());
    bindDescendants(holder, *node, rootId);
    // From here on bindUIName returns at once for this holder, so nodes added later stay unbound
    // until rebindUIName runs.
    holder.setUserData(std::string(kBoundMark), true);
}

void rebindUIName(platform::Node& holder, const platform::NodePtr& node) {
    // The keys are gathered first and cleared in a second loop, so the user data is not changed
    // while it is being iterated.
    std::vector<std::string> bound;
    for (const auto& [key, value] : holder.getAllUserData())
        if (std::string_view(key).starts_with(kPrefix)) bound.push_back(key);
    for (const auto& key : bound) holder.setUserData(key, {});
    // The mark does not start with "ui_", so the loop above misses it; left in place, it would
    // make bindUIName return early.
    holder.setUserData(std::string(kBoundMark), {});
    bindUIName(holder, node);
}

platform::NodePtr getBoundNode(const platform::Node& holder, std::string_view name) {
    return holder.getUserData(std::string(kPrefix) + std::string(name))
        .asObjectOf<platform::Node>();
}

namespace {

// Works in the widget's own space with the origin at the bottom left: for a 100 by 40 widget, 1
// gives (50, 40) and 4 gives (100, 0). A position that is not a number is taken as 2, which has no
// case of its own and falls to the default.
platform::Vec2 badgePoint(platform::Size size, const platform::Value& position) {
    const float w = size.width, h = size.height;
    switch (position.isNumber() ? position.asInt(2) : 2) {
        case 0: return {0, h};
        case 1: return {w / 2, h};
        case 3: return {w, h / 2};
        case 4: return {w, 0};
        case 5: return {w / 2, 0};
        case 6: return {0, 0};
        case 7: return {0, h / 2};
        case 8: return {w / 2, h / 2};
        default: return {w, h};
    }
}

// A new record of the defaults with every field of the row over them.
platform::Value recordOver(std::initializer_list<std::pair<platform::Key, platform::Value>> defaults,
                           const platform::Value& row) {
    platform::Value record = platform::Value::record(defaults);
    if (const auto& fields = row.asTable())
        fields->forEach([&record](const platform::Key& key, const platform::Value& value) {
            // The row wins over a default of the same key: a default level of 1 and a row level of
            // 30 give 30. Row keys without a default are added as well.
            record.set(key, value);
        });
    return record;
}

}  // namespace

void showMsgNum(const platform::NodePtr& widget, bool show, const platform::Value& count,
                const platform::Value& position) {
    if (!widget) return;
    auto dot = widget->getUserData(kRedPoint).asObjectOf<platform::Node>();
    auto label = widget->getUserData(kNumText).asObjectOf<platform::ui::Text>();
    if (dot && label) {
        dot->setVisible(show);
        label->setVisible(show);
        // Hiding leaves the text and place as they were, because the next show sets both again.
        if (!show) return;
    } else {
        // Hiding a badge that was never made creates nothing.
        if (!show) return;
        dot = platform::ui::Sprite::createWithSpriteFrameName(std::string(kBadgeFrame));
        dot->setName(std::string(kRedPoint));
        widget->addChild(dot);
        label = platform::ui::Text::create("", std::string(kBadgeFont), kBadgeFontSize);
        label->setName(std::string(kNumText));
        // A middle anchor placed at half the dot's size keeps the text centred whatever its
        // length.
        label->setAnchorPoint({0.5f, 0.5f});
        const platform::Size dotSize = dot->getContentSize();
        label->setPosition(dotSize.width / 2, dotSize.height / 2);
        dot->addChild(label);
        // These are the fields read at the top of the function; without them each show would add
        // another dot.
        widget->setUserData(std::string(kRedPoint), platform::Value(dot));
        widget->setUserData(std::string(kNumText), platform::Value(label));
    }
    // Set on every show from the widget's present size, so a resized widget or a new position
    // takes effect.
    dot->setPosition(badgePoint(widget->getContentSize(), position));
    const double n = count.toNumber().value_or(0);
    // This can undo the setVisible(show) above: a count of 0, or one that is not a number, leaves
    // a bare dot.
    label->setVisible(n > 0);
    label->setString(n > 99 ? "99+" : platform::Value(n).toText());
}

void shakeScene() {
    const platform::NodePtr root = screens().viewRoot();
    if (!root) return;
    // The offset from the start runs (3, 0), (0, 3), (3, 0), (0, 0), so a round takes 0.4 s and
    // the shake 0.8 s. The moves are relative, so their sum has to stay zero or each shake would
    // shift the view root.
    root->runAction(platform::Repeat::create(
        platform::Sequence::create({
            platform::MoveBy::create(0.1f, {3, 0}),
            platform::MoveBy::create(0.1f, {-3, 3}),
            platform::MoveBy::create(0.1f, {3, -3}),
            platform::MoveBy::create(0.1f, {-3, 0}),
        }),
        2));
}

void showItemInfo(const platform::Value& row, const platform::Value& type) {
    using platform::Value;
    const Value id = row.get("id");
    // A type that does not convert to an integer becomes 0 and so opens the item view.
    switch (static_cast<int>(type.toInt().value_or(0))) {
        case 3:
            screens().openView("EQUIPINFO_VIEW",
                               Value::record({{"mode", 2},
                                              {"data", recordOver({{"monsterId", 0},
                                                                   {"level", 0},
                                                                   {"baseEquipId", id},
                                                                   {"refineLevel", 0},
                                                                   {"sumUpCoin", 0},
                                                                   {"roleid", 0}},
                                                                  row)}}));
            return;
        case 4:
            screens().openView("MONSTERDATA_VIEW",
                               Value::record({{"data", recordOver({{"evolveLevel", 0},
                                                                   {"anger", 0},
                                                                   {"bigSkill", 0},
                                                                   {"skill", 0},
                                                                   {"stage", 1},
                                                                   {"exp", 0},
                                                                   {"roleid", 0},
                                                                   {"baseMonsterId", id},
                                                                   {"level", 1},
                                                                   {"index", 0},
                                                                   {"state", 0},
                                                                   {"reincarnationNum", 0}},
                                                                  row)},
                                              {"mode", 3}}));
            return;
        case 5:
            // Unlike the two cases above, the row is not laid over this record: its id alone gets
            // in, as baseChipId, and the record's own id stays 0.
            screens().openView("CHIPDATA_VIEW",
                               Value::record({{"chipdata", Value::record({{"level", 0},
                                                                          {"inBag", false},
                                                                          {"roleid", 0},
                                                                          {"index", 0},
                                                                          {"monsterId", 0},
                                                                          {"baseChipId", id},
                                                                          {"exp", 0},
                                                                          {"id", 0}})}}));
            return;
        default:
            screens().openView("ITEMINFO_VIEW", row);
    }
}

}  // namespace qorble::functions
