#pragma once

// What the strengthen and refine screens share: the shown equipment record, the busy flag of
// the confirmation effect (every control ignores taps while it is set), the arrows through the
// worn pieces of more than 3 stars, and the two columns of stats before and after one step.
//
//   class EquipStrengthenView : public EquipGrowthView { ... void showInfo() override; };
//   growth->setEquipData(record);   // the refund screen hands over the new record
//   growth->showInfo();

#include <string_view>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class EquipGrowthView : public BaseUI {
    PLATFORM_METHODS(EquipGrowthView)
  public:
    EquipGrowthView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Replaces the shown record without drawing.
    void setEquipData(const platform::Value& record) { m_record = record; }
    const platform::Value& shownRecord() const { return m_record; }
    virtual void showInfo() = 0;
    bool isBusy() const { return m_busy; }

    // Every owned piece that a monster wears and that has more than 3 stars, in the order of
    // the owned-equipment map: what the arrows step through.
    static std::vector<platform::Value> cycleList();

  protected:
    // Binds a control: it grows to 1.1 while pressed and acts on release unless busy.
    void bindControl(std::string_view name, std::function<void(EquipGrowthView&)> action);
    // For the wired btn_ controls: true when the release should act.
    bool released(const platform::Args& args);
    // -1 previous, +1 next, with wrap; the record there is shown and drawn.
    void step(int direction);
    // The record of the shown piece's id as the cache holds it now (the reply's push replaced it).
    void reread();
    // Panels img_panel1-6: the current fight power, attack and life on 1-3, the values after one
    // more step (gains attDelta and hpDelta) on 4-6; life takes 2 and 5 when attack is 0.
    void showStats(double attDelta, double hpDelta, std::string_view prefix);
    void openOther(const ViewEntryPtr& entry, bool closeThis);
    // The base row of the shown piece; nil without one.
    platform::Value baseRow() const;
    void updateTeamScreen();

    platform::Value m_record;
    bool m_busy = false;
};

}  // namespace qorble
