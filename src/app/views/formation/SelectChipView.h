#pragma once

// The chip chooser (SELECTCHIP_VIEW, opened with {monsterId, index}): the chips that may go
// into one chip slot of a monster, and the wear request for the one picked. A monster never
// carries two chips of one attribute type, so the types of its chips in its other slots are
// left out; the chip now in the slot may be replaced by one of its own type. With the hide
// switch off, every worn chip is listed first, marked and not wearable.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTCHIP_VIEW(),
//       Value::record({{"monsterId", monster["id"]}, {"index", 2}}));

#include <set>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectChipView : public BaseUI {
    PLATFORM_METHODS(SelectChipView)
  public:
    SelectChipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The attribute types the monster's chips carry in slots other than `index`.
    static std::set<double> carriedTypes(const platform::Value& monsterId, double index);
    static std::vector<platform::Value> candidates(const platform::Value& monsterId, double index,
                                                   bool hideWorn);

    const std::vector<platform::Value>& listed() const { return m_list.records(); }

  private:
    void rebuild();
    void loadItem(const platform::NodePtr& item, int row);
    void wear(int row);

    platform::Value m_monsterId;
    double m_index = 0;
    bool m_hideWorn = true;
    ChooserList m_list;
};

}  // namespace qorble
