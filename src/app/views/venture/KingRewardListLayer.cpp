/*
 * Shows what a chosen likes level costs and gives, and sends the choice on confirmation. The level
 * comes from `configID` in the view's data; a table maps it to one of two panels and to the labels
 * and item slots inside it. draw fills that panel once from the cached award rows, and confirm
 * reads the same `configID` again when it sends.
 */
#include "app/views/venture/KingRewardListLayer.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/train/TrainConfig.h"

namespace qorble {

using platform::Args;
using platform::Value;

// Maps a level to its panel, the labels for its own cost and gold, and the further levels listed
// beside it. The last number is the first item slot of such a level, which is appended to the node
// names: 4 starts at `Image_item4`. NORMAL and MIDDLE share the first panel, so their rows must
// stay alike in the node names they use.
const std::map<int, LikesUiRow> LIKES_UI_CONFIG{
    {TRAIN_LIKS::NORMAL,
     {"Image_set1",
      "Text_tips1_nun",
      "Text_gold",
      {{"Text_tips2_num", TRAIN_LIKS::MIDDLE, 1}, {"Text_tips3_num", TRAIN_LIKS::TRAIN_HIGHT, 4}}}},
    {TRAIN_LIKS::MIDDLE,
     {"Image_set1",
      "Text_tips1_nun",
      "Text_gold",
      {{"Text_tips2_num", TRAIN_LIKS::MIDDLE, 1}, {"Text_tips3_num", TRAIN_LIKS::TRAIN_HIGHT, 4}}}},
    {TRAIN_LIKS::TRAIN_HIGHT,
     {"Image_set2",
      "Text_tips4_num",
      "Text_gold2",
      {{"Text_tips5_num", TRAIN_LIKS::TRAIN_HIGHT, 7}}}},
};

KingRewardListLayer::KingRewardListLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    draw();
}

void KingRewardListLayer::draw() {
    const Value level = getData().get("configID");
    const auto it = LIKES_UI_CONFIG.find(static_cast<int>(level.toNumber().value_or(0)));
    for (const char* part : {"Image_set1", "Image_set2"})
        if (auto node = ui(part))
            node->setVisible(it != LIKES_UI_CONFIG.end() && it->second.part == std::string(part));
    if (it == LIKES_UI_CONFIG.end()) return;
    const LikesUiRow& row = it->second;
    const Value own = Cache::getLiskeAward(level);
    uifunctions::setLabel(ui(row.costLabel), rows::text(own, "cost"));
    uifunctions::setLabel(ui(row.goldLabel), rows::text(own, "awardCoin"));
    for (const LikesUiRow::Further& further : row.further) {
        const Value levelRow = Cache::getLiskeAward(further.level);
        uifunctions::setLabel(ui(further.costLabel), rows::text(levelRow, "cost"));
        const std::string awardText = rows::text(levelRow, "award");
        const auto awards = rows::firstEntries(awardText, kSlotsPerLevel);
        // Goes through all slots of the level, not just the awards present, so that unused slots
        // are hidden. With one award, k = 0 is shown and loaded, while each later k merely hides
        // its four nodes.
        for (int k = 0; k < kSlotsPerLevel; ++k) {
            const std::string n = std::to_string(further.firstSlot + k);
            const bool has = static_cast<std::size_t>(k) < awards.size();
            for (const char* name : {"Image_di", "Image_item", "Image_puty", "Text_name"})
                if (auto node = ui(name + n)) node->setVisible(has);
            if (has)
                uifunctions::loadItemByData(Value(awards[k]), ui("Image_item" + n),
                                            ui("Image_puty" + n), ui("Text_name" + n));
        }
    }
}

// Sends the level and closes at once without waiting for the reply, so the result has to be
// handled elsewhere.
void KingRewardListLayer::confirm(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    TrainService::sendSetLikes(getData().get("configID"));
    onClose(false);
}

void KingRewardListLayer::cancel(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

// Each panel has its own set of buttons, and the numbered twins lead to the same two methods. Both
// panels therefore behave alike, and a change to confirm or cancel reaches both.
void KingRewardListLayer::OnClick_ui_Button_queding(const Args& args) { confirm(args); }
void KingRewardListLayer::OnClick_ui_Button_queding2(const Args& args) { confirm(args); }
void KingRewardListLayer::OnClick_ui_Button_quxiao(const Args& args) { cancel(args); }
void KingRewardListLayer::OnClick_ui_Button_quxiao2(const Args& args) { cancel(args); }
void KingRewardListLayer::OnClick_ui_Button_close(const Args& args) { cancel(args); }
void KingRewardListLayer::OnClick_ui_Button_close2(const Args& args) { cancel(args); }

PLATFORM_DEFINE_METHODS(KingRewardListLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_queding", &KingRewardListLayer::OnClick_ui_Button_queding);
    t.add("OnClick_ui_Button_queding2", &KingRewardListLayer::OnClick_ui_Button_queding2);
    t.add("OnClick_ui_Button_quxiao", &KingRewardListLayer::OnClick_ui_Button_quxiao);
    t.add("OnClick_ui_Button_quxiao2", &KingRewardListLayer::OnClick_ui_Button_quxiao2);
    t.add("OnClick_ui_Button_close", &KingRewardListLayer::OnClick_ui_Button_close);
    t.add("OnClick_ui_Button_close2", &KingRewardListLayer::OnClick_ui_Button_close2);
}

}  // namespace qorble
