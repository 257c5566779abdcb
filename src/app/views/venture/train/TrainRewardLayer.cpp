/*
 * Turns the guild tables' rank bands into a list of reward rows. The constructor gives
 * CommonScroll a row callback first and the bands second, and fillRow does all the drawing from
 * one band. No request is sent and no reply handled here, so the content depends on the tables
 * alone. The click handlers open the rules text and close the view.
 */
#include "app/views/venture/train/TrainRewardLayer.h"

#include <string>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/tables/GuildTables.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

TrainRewardLayer::TrainRewardLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto tab = ui<Widget>("Button_reward")) tab->setEnabled(false);
    auto scroll = ui<platform::ui::ScrollView>("ScrollView_reward");
    // Without the scroll view m_list stays null and no bands are loaded; the click handlers do not
    // need it.
    if (!scroll) return;
    m_list =
        CommonScroll::create(scroll, std::string(kRowLayout),
                             [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
    Value bands = Value::list({});
    for (const Value& band : GuildTables::topGameBands()) bands.asTable()->push(band);
    m_list->setDataList(bands, 1);
}

void TrainRewardLayer::fillRow(const NodePtr& row, const Value& band) {
    const auto node = [&row](const std::string& name) {
        return functions::getBoundNode(*row, name);
    };
    // Sets visibility both ways, so a row's look never depends on what it showed before; a name
    // the layout lacks is skipped.
    const auto show = [&node](const std::string& name, bool visible) {
        if (auto n = node(name)) n->setVisible(visible);
    };
    const GuildTables::BandText label = GuildTables::topGameBandText(band);
    // Unless the band has a textId, rankMin picks the look: 0, or a value that is not a number, is
    // the champion row, 1 and 2 also get a picture, and 3 shows its places as text.
    const double first = band.get("rankMin").toNumber().value_or(0);
    const bool participation = label.textId.has_value();
    const bool champion = !participation && first == 0;
    const bool pictured = !participation && (first == 1 || first == 2);
    show("Image_first", champion);
    show("Image_paiming", !participation);
    show("Image_rank", champion || pictured);
    show("AtlasLabel_paiming", champion || pictured);
    show("Text_paiming", participation || !(champion || pictured));
    if (champion || pictured) {
        uifunctions::setLabel(node("AtlasLabel_paiming"), champion ? "1" : Value(first).toText());
        setImage(node("Image_rank"), functions::getRankIcon(champion ? 1 : first));
    } else {
        uifunctions::setLabel(node("Text_paiming"),
                              participation ? functions::getString(*label.textId) : label.places);
    }
    const std::string awardText = band.get("award").toText();
    const auto awards = rows::firstEntries(awardText, kSlots);
    for (int i = 1; i <= kSlots; ++i) {
        const std::string n = std::to_string(i);
        // The size test guards awards[i - 1]. With two awards, slots 1 and 2 are filled and slot 3
        // is hidden; the champion row hides all its slots and shows Image_first.
        const bool has = !champion && static_cast<std::size_t>(i) <= awards.size();
        show("Image_di" + n, has);
        if (has)
            uifunctions::loadItemByData(Value(awards[i - 1]), node("Image_item" + n),
                                        node("Image_puty" + n), node("Text_name" + n));
    }
}

void TrainRewardLayer::OnClick_ui_Button_rule(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(),
                                            Value(functions::getString(kRulesText)));
}

void TrainRewardLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

// The strings are not checked against the method names, so renaming a handler means changing both.
PLATFORM_DEFINE_METHODS(TrainRewardLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_rule", &TrainRewardLayer::OnClick_ui_Button_rule);
    t.add("OnClick_ui_Button_close", &TrainRewardLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
