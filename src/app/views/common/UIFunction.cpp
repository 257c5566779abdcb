/*
 * Helpers shared by the screens: they open dialogs, read reward lists, and fill or animate nodes
 * handed in by the caller. Dialog helpers pack their arguments into a record and go through one
 * opening function that turns an exception into a null result. Node helpers accept a null main
 * node and then do nothing, and those that must remember something, such as a countdown, the shop
 * cells or a text background, keep it in the node's user data. That stored state is what lets them
 * be called again on the same node without building things twice.
 */
#include "app/views/common/UIFunction.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <string_view>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewManager.h"
#include "app/order/ClientEvent.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/shop/ShopItemNode.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/OrbitCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace qorble::uifunctions {

using platform::Node;
using platform::NodePtr;
using platform::Value;

namespace {

// A dialog that cannot be built is logged and left out: the screen that asked goes on.
BaseUIPtr open(const ViewEntryPtr& entry, const Value& data) {
    // Only exceptions derived from std::exception are caught. Callers get null for a failed dialog
    // and have to check before using the result.
    try {
        return ViewManager::getInstance().openView(entry, data);
    } catch (const std::exception& e) {
        ccerr(std::string("uifunctions: cannot open ") + ViewConst::keyOf(entry).value_or("?") +
              ": " + e.what());
        return nullptr;
    }
}

// A text label or a digit label shows the text; other nodes are left alone.
void setText(const NodePtr& node, const std::string& text) { setLabel(node, text); }

// A picture on an image view, or the normal picture of a button.
void setPicture(const NodePtr& node, const std::string& path) {
    // A button takes its picture through another setter than an image view, so the type is tested
    // first.
    if (std::dynamic_pointer_cast<platform::ui::Button>(node))
        BaseUI::setButtonImage(node, path);
    else
        BaseUI::setImage(node, path);
}

// Infinity needs its own test, because it equals its own floor and would pass as whole; 2.5 fails
// against 2.
std::optional<double> wholeNumber(const Value& value) {
    auto n = value.toNumber();
    if (!n || !std::isfinite(*n) || *n != std::floor(*n)) return std::nullopt;
    return n;
}

// {type, baseId, count} of three whole numbers; nothing when one is not.
std::optional<Value> awardRecord(const Value& type, const Value& baseId, const Value& count) {
    // The record holds the parsed numbers, so a reward given as text and one given as numbers come
    // out alike.
    auto t = wholeNumber(type), b = wholeNumber(baseId), c = wholeNumber(count);
    if (!t || !b || !c) return std::nullopt;
    return Value::record({{"type", *t}, {"baseId", *b}, {"count", *c}});
}

// Always returns at least one part: an empty text gives one empty part, and "a;" gives "a" and an
// empty one. The parts are views into the text, which has to outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        // Skips the separator itself; at the end of the text the next search finds nothing and
        // adds the last, empty part.
        start = end + 1;
    }
}

// An event that leads to no ClientEvent is left alone.
void finishOrder(const Value& event) {
    if (auto order = std::dynamic_pointer_cast<ClientEvent>(functions::getOrderByEvent(event)))
        order->finish();
}

}  // namespace

// --- dialogs --------------------------------------------------------------------------------

BaseUIPtr showConfirmTip(const Value& content, const Value& sureFunc, const Value& sureText,
                         const Value& cancelFunc, const Value& cancelText) {
    return open(ViewConst::CONFIRMTIPVIEW(),
                Value::record({{"content", content},
                               {"sureFunc", sureFunc},
                               {"sureText", sureText},
                               {"cancelFunc", cancelFunc},
                               {"cancelText", cancelText}}));
}

BaseUIPtr showBuyCount(const Value& callFunc, const Value& needMoney, const Value& count,
                       const Value& buyCount, const Value& canBuyCount) {
    // No cancel function or button texts are passed on, so those take the defaults of
    // showConfirmTip.
    return showConfirmTip(functions::getString(3000063, needMoney, count, buyCount, canBuyCount),
                          callFunc);
}

// Confirming leads to the recharge page; a nil word id falls back to message 3000061.
BaseUIPtr showBuyCountLack(const Value& wordID) {
    return showConfirmTip(functions::getString(wordID.isNil() ? Value(3000061) : wordID),
                          Value(platform::Function([](const platform::Args&) {
                              gotoRechange();
                              return Value();
                          })),
                          functions::getString(3000062));
}

void gotoRechange() {
    // The shop is asked for before the event goes out. Since open swallows a failure, the event is
    // sent even when the shop could not be built.
    open(ViewConst::SHOP_VIEW(), Value::record({{"pageIndex", 4}, {"costRMB", 0}}));
    functions::dispatchGlobalEvent("global_goto_rechange");
}

BaseUIPtr showInputCountView(const Value& tType, const Value& tBaseId, const Value& sureFunc,
                             const Value& mBaseId, const Value& mPrice) {
    // A nil mBaseId makes the dialog a selling one, in which mPrice plays no part.
    return open(ViewConst::SHOPBUYOPTION_VIEW(),
                Value::record({{"tType", tType},
                               {"tBaseId", tBaseId},
                               {"sureFunc", sureFunc},
                               {"mBaseId", mBaseId},
                               {"mPrice", mPrice}}));
}

// Brings three notations to one list of {type, baseId, count} records: a text such as
// "1&2&100;7&3002&5", a list of triples, or a list of records. Entries that are not three whole
// numbers are dropped without notice, and input that is neither text nor list gives an empty list.
Value toAwardRecords(const Value& itemList) {
    Value records = Value::table();
    // Shares the table inside records, so pushing through it fills the value returned.
    const auto& out = records.asTable();
    if (itemList.isText()) {
        for (std::string_view entry : split(itemList.textView(), ';')) {
            const auto parts = split(entry, '&');
            // This also drops the empty entry left by a trailing semicolon.
            if (parts.size() != 3) continue;
            if (auto record = awardRecord(Value(parts[0]), Value(parts[1]), Value(parts[2])))
                out->push(*record);
        }
        return records;
    }
    const auto& list = itemList.asTable();
    if (!list || list->length() == 0) return records;
    // The first entry decides for the whole list, so records and triples must not be mixed. A list
    // of records is handed back unchecked.
    if (!list->at(1).get("type").isNil()) return itemList;
    for (const Value& triple : list->array())
        if (auto record = awardRecord(triple.get(1), triple.get(2), triple.get(3)))
            out->push(*record);
    return records;
}

BaseUIPtr showGetItems(const Value& itemList, const Value& event) {
    const Value records = toAwardRecords(itemList);
    // With nothing to show, no dialog is there to take over the event, so its order is finished
    // here. Otherwise the event travels in the dialog's data.
    if (records.length() == 0) {
        if (!event.isNil()) finishOrder(event);
        return nullptr;
    }
    return open(ViewConst::GETITEM_VIEW(), Value::record({{"list", records}, {"__event__", event}}));
}

bool lookTeam(const Value& rRoleId, const Value& serverId, const Value& id, const Value& myRoleId) {
    // A nil role id passes, while one that is given must be a number above 0. Refusal shows a
    // toast and returns false; true means the id passed, not that the dialog could be built.
    if (!rRoleId.isNil() && !(rRoleId.toNumber().value_or(0) > 0)) {
        functions::showCommonTips(functions::getString(9000018));
        return false;
    }
    Value data = Value::record({{"roleId2", rRoleId}, {"roleId1", myRoleId}});
    // The extra flags are set only together with their ids, so the dialog can tell the three kinds
    // of request apart.
    if (!serverId.isNil()) {
        data.set("serverId", serverId);
        data.set("isCross", true);
    }
    if (!id.isNil()) {
        data.set("id", id);
        data.set("isGuess", true);
    }
    open(ViewConst::LOOKTEAM_VIEW(), data);
    return true;
}

// --- countdowns, badges, item cells -------------------------------------------------------

void creatCoolTimer(double totalTime, double dTime, const NodePtr& textNode,
                    TimeFormatter dealFunc, std::function<void()> finishFunc) {
    if (!textNode) return;
    TimeFormatter format = dealFunc ? std::move(dealFunc) : TimeFormatter(functions::formatTimeToHourMinSec);
    // The timer runs on a hidden child instead of the text node, so stopping an old countdown
    // leaves the text's other actions alone. A second call on the same text replaces the first
    // countdown, whose finish function is then not called.
    NodePtr holder = textNode->getUserData(kActionNode).asObjectOf<Node>();
    if (holder) holder->stopAllActions();
    // A step that is zero, negative, infinite or NaN cannot drive a timer. The old countdown has
    // been stopped by now, the text stays as it was, and finishFunc is not called.
    if (!(dTime > 0) || !std::isfinite(dTime)) return;
    // Time already up, or NaN: the zero is shown and finishFunc runs at once, within this call.
    if (!(totalTime > 0)) {
        setText(textNode, format(0));
        if (finishFunc) finishFunc();
        return;
    }
    if (!holder) {
        holder = Node::create();
        holder->setVisible(false);
        textNode->addChild(holder);
        textNode->setUserData(kActionNode, Value(holder));
    }
    // The time left is kept on the holder, where each tick reads it and writes it back reduced by
    // dTime.
    holder->setUserData(kTotalCoolTime, totalTime);
    // The text owns the holder and the holder owns the action, so strong references in the
    // callback would keep all of them alive in a cycle.
    std::weak_ptr<Node> text = textNode, weakHolder = holder;
    auto tick = [text, weakHolder, format, dTime] {
        auto label = text.lock();
        auto self = weakHolder.lock();
        if (!label || !self) return;
        const double left = self->getUserData(kTotalCoolTime).asNumber();
        // The lower limit keeps a hugely negative rest within the range of the integer type.
        setText(label, format(static_cast<std::int64_t>(std::floor(std::max(left, -1e15)))));
        self->setUserData(kTotalCoolTime, left - dTime);
    };
    // Shows the full time at once instead of after the first delay. With totalTime 3 and dTime 1
    // this prints 3, the three repeats print 2, 1 and 0, and then finishFunc runs.
    tick();
    const double steps = std::ceil(totalTime / dTime);
    // Converting a double beyond the range of int is undefined, hence the cap.
    const int count = steps >= INT_MAX ? INT_MAX : static_cast<int>(steps);
    holder->runAction(platform::Sequence::create({
        platform::Repeat::create(platform::Sequence::create({
                                     platform::DelayTime::create(static_cast<float>(dTime)),
                                     platform::CallFunc::create(tick),
                                 }),
                                 count),
        platform::CallFunc::create([finishFunc = std::move(finishFunc)] {
            if (finishFunc) finishFunc();
        }),
    }));
}

void refreshRedPoint(const NodePtr& pointNode, const NodePtr& textNode, const Value& value,
                     bool isShowText) {
    double n = value.toNumber().value_or(0);
    if (std::isnan(n)) n = 0;
    if (n > 0) {
        if (pointNode) pointNode->setVisible(true);
        // Counts are capped for display: 150 reads 99.
        if (textNode) setText(textNode, Value(std::min(n, 99.0)).toText());
    } else if (pointNode) {
        pointNode->setVisible(false);
    }
    // The visibility of the text follows isShowText alone, whatever the count.
    if (textNode) textNode->setVisible(isShowText);
}

void loadItemByData(const Value& data, const NodePtr& imageNode, const NodePtr& frameNode,
                    const NodePtr& textNode) {
    Value type, id, count;
    // Accepts "type&id&count", a positional list or a keyed record, told apart in this order.
    // Missing parts stay nil.
    if (data.isText()) {
        const auto parts = split(data.textView(), '&');
        // Needs no size check, as split returns at least one part.
        type = Value(parts[0]);
        if (parts.size() > 1) id = Value(parts[1]);
        if (parts.size() > 2) count = Value(parts[2]);
    } else if (!data.get(1).isNil()) {
        type = data.get(1), id = data.get(2), count = data.get(3);
    } else {
        type = data.get("type"), id = data.get("baseId"), count = data.get("count");
    }
    if (frameNode) frameNode->setVisible(true);
    if (imageNode) setPicture(imageNode, functions::getItemIconByTypeAnID(type, id));
    const Value row = Cache::getDataByTypeAndId(type, id);
    const Value star = row.get("star");
    // Without a table row or a star, the icon has been set already, but the frame picture and the
    // text keep what they had.
    if (!row.isTable() || star.isNil()) return;
    if (frameNode) setPicture(frameNode, functions::getQualityIconByStar(star));
    if (textNode) setText(textNode, row.get("name").toText() + "X" + count.toText());
}

// --- the shop grid --------------------------------------------------------------------------

std::vector<NodePtr> getShopItems(const Node& parentNode) {
    // The cells live in the parent's user data; a parent that was never set up gives an empty
    // list.
    std::vector<NodePtr> cells;
    if (const auto list = parentNode.getUserData(kItemLists).asTable())
        for (const Value& cell : list->array())
            if (auto node = cell.asObjectOf<Node>()) cells.push_back(node);
    return cells;
}

void initShopItmes(const NodePtr& parentNode) {
    // Cells that are already there are kept, so createShopItems can call this on each refresh.
    if (!parentNode || !getShopItems(*parentNode).empty()) return;
    Value cells = Value::table();
    std::vector<std::shared_ptr<ShopItemNode>> made;
    for (int i = 0; i < 8; ++i) made.push_back(BaseUI::create<ShopItemNode>(Value()));
    // The panel of the first cell gives the size for all eight, which is why the cells are made
    // before any is placed.
    const NodePtr panel = made.front()->ui("panel1");
    const platform::Size cell = panel ? panel->getContentSize() : platform::Size();
    // Four columns and two rows around the parent's origin. Cells of 100 x 150 give 412 x 320,
    // which puts cell 1 at (-202, 10) and cell 5 at (-202, -160).
    const float width = 4 * cell.width + 3 * 4, height = 2 * cell.height + 20;
    for (int i = 1; i <= 8; ++i) {
        const auto& node = made[static_cast<std::size_t>(i - 1)];
        if (i <= 4)
            node->setPosition(-width / 2 + 4 + (i - 1) * cell.width, -height / 2 + cell.height + 20);
        else
            node->setPosition(-width / 2 + 4 + (i - 5) * cell.width, -height / 2);
        parentNode->addChild(node);
        cells.asTable()->push(Value(node));
    }
    // Stored only after all cells have been added; getShopItems and refreshShopList find them here
    // in grid order.
    parentNode->setUserData(kItemLists, cells);
}

void refreshShopList(const NodePtr& parentNode, const Value& paramlist, const Value& shopType) {
    if (!parentNode) return;
    const auto cells = getShopItems(*parentNode);
    // Counts from 1 because the records are numbered from 1, while the vector of cells starts at
    // 0.
    for (std::size_t i = 1; i <= cells.size(); ++i) {
        auto cell = std::dynamic_pointer_cast<ShopItemNode>(cells[i - 1]);
        if (!cell) continue;
        const Value record = paramlist.get(static_cast<double>(i));
        // A cell without a record is hidden, not removed, so a later and longer list can show it
        // again.
        if (!record.isTable() || record.asTable()->empty()) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        const Value star = record["star"];
        setText(cell->ui("txt_name"), record["name"].toText());
        functions::setTextQualityColor(cell->ui("txt_name"), star);
        setText(cell->ui("txt_prise"), record["prise"].toText());
        BaseUI::setButtonImage(cell->ui("btn_icon"), functions::getQualityIconByStar(star));
        // The shop type has to be in the record before setData hands that record to the cell.
        record.set(ShopItemNode::kShopType, shopType);
        cell->setData(record);

        if (NodePtr off = cell->ui("panel_off")) off->setVisible(record["is_off"].truthy());
        if (record["is_off"].truthy()) {
            setText(cell->ui("txt_org_prise"), record["org_prise"].toText());
            // Without an icon for this discount the badge keeps its picture.
            if (auto badge = functions::getDiscountIcon(record["discount"]))
                BaseUI::setImage(cell->ui("icon_8z_1"), *badge);
        }

        std::string icon;
        // A missing type compares unequal to 2 and takes the other branch.
        if (record["type"].toNumber() == 2.0) {
            BaseUI::setImage(cell->ui("img_badge"), kLivenessCoin);
            BaseUI::setImage(cell->ui("Image_badge2"), kLivenessCoin);
            // Subtype 4 stands for a monster, whose head icon is looked up in the monster table
            // through base_id; the rest name their item icon in the record.
            icon = record["subtype"].toNumber() == 4.0
                       ? functions::getMonsterHeadIcon(
                             Cache::getMonsterDataById(record["base_id"]).get("headIcon").textView())
                       : functions::getItemIcon(record["icon"].textView());
        } else {
            // Here the position decides: the first four cells show monsters, the last four items.
            icon = i <= 4 ? functions::getMonsterHeadIcon(record["icon"].textView())
                          : functions::getItemIcon(record["icon"].textView());
        }
        BaseUI::setImage(cell->ui("img_icon"), icon);
        if (auto buy = cell->ui<platform::ui::Widget>("btn_buy"))
            buy->setEnabled(!record["is_buy"].truthy());
    }
}

void createShopItems(const NodePtr& parentNode, const Value& dataList, const Value& shopType) {
    initShopItmes(parentNode);
    refreshShopList(parentNode, dataList, shopType);
}

// --- small effects --------------------------------------------------------------------------

void playBlinkAction(const NodePtr& node) {
    // The mark in the user data makes a repeated call do nothing, so two fades never compete for
    // the node's opacity.
    if (!node || node->hasUserData(kBlinkAction)) return;
    node->runAction(platform::RepeatForever::create(platform::Sequence::create({
        platform::FadeOut::create(1),
        platform::FadeIn::create(1),
    })));
    node->setUserData(kBlinkAction, true);
}

// Turns the button like a card: from 0 to 90 degrees in the first half of the time, then on to
// 180. At the halfway point it stands edge-on, and the face is changed there, where the swap is
// not seen.
void rotationZ(const NodePtr& button, float time, const NodePtr& itemNode,
               std::function<void()> changeCallFunc, std::function<void()> endCallback) {
    if (!button) return;
    if (itemNode) itemNode->setVisible(false);
    // The action is held by the button itself, so a strong reference to it in the callback would
    // form a cycle. The item may be gone by the halfway point and is then skipped.
    std::weak_ptr<Node> weakButton = button, weakItem = itemNode;
    button->runAction(platform::Sequence::create({
        platform::OrbitCamera::create(time / 2, 1, 0, 0, 90, 0, 0),
        platform::CallFunc::create([weakButton, weakItem, changeCallFunc = std::move(changeCallFunc)] {
            // Being no longer bright gives the widget its other look, and the item hidden at the
            // start appears on it.
            if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(weakButton.lock()))
                widget->setBright(false);
            if (auto item = weakItem.lock()) item->setVisible(true);
            if (changeCallFunc) changeCallFunc();
        }),
        platform::OrbitCamera::create(time / 2, 1, 0, 90, 90, 0, 0),
        platform::CallFunc::create([endCallback = std::move(endCallback)] {
            if (endCallback) endCallback();
        }),
    }));
}

void refreshAtlasLabelNum(const NodePtr& node, const std::string& frontPath, const Value& num) {
    if (!node) return;
    // The node is made visible even if it turns out not to be a digit label.
    node->setVisible(true);
    auto atlas = std::dynamic_pointer_cast<platform::ui::TextAtlas>(node);
    if (!atlas) return;
    const auto picture = platform::ui::PictureSource::byName(frontPath);
    // The picture is a strip of 12 equal glyphs, so one 240 wide gives glyphs of 20. An unknown
    // picture leaves the default size.
    platform::Size glyph = picture ? platform::Size(picture->size.width / 12, picture->size.height)
                                   : platform::Size();
    if (platform::Director::getInstance().getFrameSize().height <= 320)
        glyph = {glyph.width / 2, glyph.height / 2};
    // The strip begins at "." and follows the ASCII order: ".", "/", then 0 to 9, which makes the
    // 12 glyphs. The digit 3 is therefore the sixth.
    atlas->setProperty(num.toText(), frontPath, glyph.width, glyph.height, ".");
}

// The types are tried in turn and the first that fits takes the text; a button shows it as its
// title.
void setLabel(const NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node))
        label->setString(text);
    else if (auto atlas = std::dynamic_pointer_cast<platform::ui::TextAtlas>(node))
        atlas->setString(text);
    else if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(node))
        button->setTitleText(text);
}

// The touch phase is expected as the second argument, and a shorter list is no release.
bool touchEnded(const platform::Args& args) {
    return args.size() > 1 &&
           args[1].asInt() == static_cast<int>(platform::ui::TouchEventType::Ended);
}

void addTextBG(const NodePtr& txt) {
    if (!txt) return;
    // The background is made on the first call and remembered on the text; later calls only fit
    // its size to the current text.
    auto background = txt->getUserData(kTextBG).asObjectOf<platform::ui::Scale9Sprite>();
    if (!background) {
        background = platform::ui::Scale9Sprite::create(std::string("#") + kTextBackground,
                                                        platform::Rect(4, 4, 13, 13));
        background->setAnchorPoint({0.5f, 0.5f});
        background->setPosition(txt->getPosition());
        if (Node* parent = txt->getParent()) {
            // The background takes the text's old order and the text moves one up, so the text is
            // drawn in front.
            parent->addChild(background, txt->getLocalZOrder());
            txt->setLocalZOrder(txt->getLocalZOrder() + 1);
        }
        txt->setUserData(kTextBG, Value(background));
    }
    const platform::Size size = txt->getContentSize();
    // Leaves 4 on each side and 2 above and below: a text of 100 x 20 gets 108 x 24.
    background->setPreferredSize({size.width + 8, size.height + 4});
}

// The farthest right and top edges of the nodes, measured from the origin of their coordinates.
// The result never falls below the starting extent, null nodes are skipped, and scale is not taken
// into account.
platform::Size getRealSizeByNode(const std::vector<NodePtr>& nodeList) {
    platform::Size extent;
    for (const NodePtr& node : nodeList) {
        if (!node) continue;
        const platform::Size size = node->getContentSize();
        const platform::Vec2 anchor = node->getAnchorPoint();
        // The part of the width right of the anchor counts: at x 50 with width 40 and anchor 0.5
        // the edge lies at 70.
        extent.width = std::max(extent.width, node->getPositionX() + size.width * (1 - anchor.x));
        extent.height =
            std::max(extent.height, node->getPositionY() + size.height * (1 - anchor.y));
    }
    return extent;
}

// --- reward lists ---------------------------------------------------------------------------

double getMoneyFromAwardData(const Value& moneyType, const Value& awardData) {
    const auto& list = awardData.asTable();
    if (!list) return 0;
    const auto wanted = moneyType.toNumber();
    for (const Value& entry : list->array())
        if (entry.get("type").toNumber() == 1.0 && entry.get("baseId").toNumber() == wanted)
            return entry.get("count").toNumber().value_or(0);
    return 0;
}

double getDiamondFromAwardData(const Value& awardData) { return getMoneyFromAwardData(1, awardData); }
double getGoldFromAwardData(const Value& awardData) { return getMoneyFromAwardData(2, awardData); }
double getBadgeFromAwardData(const Value& awardData) { return getMoneyFromAwardData(3, awardData); }
double getExpFromAwardData(const Value& awardData) { return getMoneyFromAwardData(5, awardData); }

// The counterpart of the money functions: keeps, in order, the entries that are not of type 1. An
// entry whose type is no number is kept too.
Value getAwardItemData(const Value& awardData) {
    Value items = Value::table();
    if (const auto& list = awardData.asTable())
        for (const Value& entry : list->array())
            if (entry.get("type").toNumber() != 1.0) items.asTable()->push(entry);
    return items;
}

}  // namespace qorble::uifunctions
