#pragma once

// The screens' shared operations (`uifunctions`): the standard dialogs opened with the right
// view data, countdowns on a text, badge dots, item cells filled from reward data, the shop's
// eight-cell grid, card flips, blinking, digit-image labels, text backgrounds, the extent of a
// group of nodes, and currency amounts read out of reward lists. It keeps no state: what it
// remembers lives on the nodes it is given.
//
//   uifunctions::showConfirmTip(functions::getString(3000086), Value(sure));
//   uifunctions::creatCoolTimer(3600, 1, ui("Text_time"));             // 01:00:00, 00:59:59 ...
//   uifunctions::refreshRedPoint(ui("Image_red"), ui("Text_red"), count);
//   uifunctions::loadItemByData("2&1051&3", ui("Image_item"), ui("Image_frame"), ui("Text_name"));
//   uifunctions::showGetItems(reply["awards"], event);   // the pop-up finishes the order
//
// Dialog contents are rich text: text from outside (a player's name, a server's message) goes
// in through XmlParse::escapeText. Callbacks are callables in Values; the dialogs close before
// they call them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble::uifunctions {

inline constexpr const char* kActionNode = "__action_node__";
inline constexpr const char* kTotalCoolTime = "__total_cool_time__";
inline constexpr const char* kBlinkAction = "__blinkaction__";
inline constexpr const char* kTextBG = "__textbg__";
inline constexpr const char* kItemLists = "itemlists";
inline constexpr const char* kLivenessCoin = "resource/common/common_zy6.png";
inline constexpr const char* kTextBackground = "resource/common/common_wenzidikuang.png";

// --- dialogs (each may be refused by the view manager, which then opens nothing) -----------
BaseUIPtr showConfirmTip(const platform::Value& content, const platform::Value& sureFunc = {},
                         const platform::Value& sureText = {},
                         const platform::Value& cancelFunc = {},
                         const platform::Value& cancelText = {});
// Text 3000063 with the price, the attempts one purchase adds, the purchases made and the limit.
BaseUIPtr showBuyCount(const platform::Value& callFunc, const platform::Value& needMoney,
                       const platform::Value& count, const platform::Value& buyCount,
                       const platform::Value& canBuyCount);
// Text wordID (3000061 when absent), the sure label 3000062 leading to the recharge page.
BaseUIPtr showBuyCountLack(const platform::Value& wordID = {});
// The shop's recharge page, then "global_goto_rechange".
void gotoRechange();
// Buying when mBaseId is given, selling otherwise.
BaseUIPtr showInputCountView(const platform::Value& tType, const platform::Value& tBaseId,
                             const platform::Value& sureFunc, const platform::Value& mBaseId = {},
                             const platform::Value& mPrice = {});
// A reward list in any of its three forms as records {type, baseId, count}: the text
// "2&1051&2;3&2001&1", triples {{2, 1051, 2}, ...} or the records themselves. Malformed text
// entries and triples are skipped.
platform::Value toAwardRecords(const platform::Value& itemList);
// The items-received pop-up with the records and the order event; with nothing to show it
// opens nothing and finishes the event's order (nobody else would).
BaseUIPtr showGetItems(const platform::Value& itemList, const platform::Value& event = {});
// The line-up comparison: betting with an id, cross-server with a server id. A role id given as
// 0 or less: toast 9000018 and false.
bool lookTeam(const platform::Value& rRoleId = {}, const platform::Value& serverId = {},
              const platform::Value& id = {}, const platform::Value& myRoleId = {});

// --- display ------------------------------------------------------------------------------
using TimeFormatter = std::function<std::string(std::int64_t seconds)>;
// Shows the remaining time at once, then every step until 0, then calls finishFunc. A new
// countdown on the node replaces the running one (whose finish never comes); a step of 0 or
// less only stops it; a total of 0 or less shows 0 and finishes at once.
void creatCoolTimer(double totalTime, double dTime, const platform::NodePtr& textNode,
                    TimeFormatter dealFunc = nullptr, std::function<void()> finishFunc = nullptr);
// Above 0 shows the dot with the count (99 at most); otherwise hides it and leaves the text.
// The text shows only with isShowText.
void refreshRedPoint(const platform::NodePtr& pointNode, const platform::NodePtr& textNode,
                     const platform::Value& value, bool isShowText = true);
// Icon, quality frame and "name" + "X" + count of one reward entry (a record, "type&id&count"
// or a triple). Without the entry's row, the fallback icon; frame and text stay.
void loadItemByData(const platform::Value& data, const platform::NodePtr& imageNode,
                    const platform::NodePtr& frameNode, const platform::NodePtr& textNode);
void createShopItems(const platform::NodePtr& parentNode, const platform::Value& dataList,
                     const platform::Value& shopType);
// Eight shop cells centred on the parent, once: cells 1-4 the top row, 5-8 the bottom one.
void initShopItmes(const platform::NodePtr& parentNode);
// The cells, in order; empty before initShopItmes.
std::vector<platform::NodePtr> getShopItems(const platform::Node& parentNode);
void refreshShopList(const platform::NodePtr& parentNode, const platform::Value& paramlist,
                     const platform::Value& shopType);
// Fades out and in, a second each, for ever; once per node.
void playBlinkAction(const platform::NodePtr& node);
// Half a turn about the vertical axis in `time`: edge on at the middle, where the button turns
// dim, the item shows and changeCallFunc runs; endCallback at the end.
void rotationZ(const platform::NodePtr& button, float time, const platform::NodePtr& itemNode = nullptr,
               std::function<void()> changeCallFunc = nullptr,
               std::function<void()> endCallback = nullptr);
// The number on a digit-image label: 12 glyphs ".", "/", "0"-"9" in one row; half size on a
// screen of 320 pixels high or less.
void refreshAtlasLabelNum(const platform::NodePtr& node, const std::string& frontPath,
                          const platform::Value& num);
void addTextBG(const platform::NodePtr& txt);
// The text a label shows: a text, a digit-image label or a button's title; nothing else.
void setLabel(const platform::NodePtr& node, const std::string& text);
// True for the release among a click handler's (sender, touch kind) arguments.
bool touchEnded(const platform::Args& args);
// How far the nodes reach from their parent's origin.
platform::Size getRealSizeByNode(const std::vector<platform::NodePtr>& nodeList);

// --- reward lists (record form) ---------------------------------------------------------------
double getMoneyFromAwardData(const platform::Value& moneyType, const platform::Value& awardData);
double getDiamondFromAwardData(const platform::Value& awardData);
double getGoldFromAwardData(const platform::Value& awardData);
double getBadgeFromAwardData(const platform::Value& awardData);
double getExpFromAwardData(const platform::Value& awardData);
// The entries that are not currency, in order.
platform::Value getAwardItemData(const platform::Value& awardData);

}  // namespace qorble::uifunctions
