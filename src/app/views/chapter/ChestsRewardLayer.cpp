/*
 * Fills a reward preview once, in the constructor, from the pass id and the remaining attempts in
 * the view data; the only event it handles itself is the close button.
 */
#include "app/views/chapter/ChestsRewardLayer.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarItemLayer.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;
using uifunctions::setLabel;

ChestsRewardLayer::ChestsRewardLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value row = getData();
    const Value pass = Cache::getPassData(row.get("passID"));
    if (pass.isNil()) return;
    // With restNum 3 and a maxTime of 5 the label reads "3/5".
    setLabel(ui("Text_cishu"), row.get("restNum").toText() + "/" + pass.get("maxTime").toText());
    setLabel(ui("Text_reward1"), pass.get("awardCoin").toText());
    setLabel(ui("Text_reward2"), pass.get("awardExp").toText());

    const std::string drops = pass.get("dropShow").toText();
    auto parent = ui("Node_dropl_item");
    if (drops.empty() || !parent) return;
    Value rewards = Value::table();
    // The pieces are views into drops, so each is copied into a string of its own before it joins
    // the table that the item strip receives as its data.
    for (std::string_view piece : rows::split(drops, ';'))
        rewards.asTable()->push(Value(std::string(piece)));
    parent->addChild(BaseUI::create<WarItemLayer>(ViewConst::ITEM_LAYER(), rewards), 100);
}

void ChestsRewardLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(ChestsRewardLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &ChestsRewardLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
