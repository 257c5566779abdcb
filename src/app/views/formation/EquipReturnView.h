#pragma once

// The refund screen (EQUIPRETURN_VIEW, opened with an equipment record): undoes the last refine
// level (one material piece and the refine coins back) or, with no refine level left, all
// strengthen levels at once (their coins back); one step at a time, or everything at one
// diamond a step after a confirmation. It previews one step, lists what one step gives back,
// pops up what came back after the reply and hands the new record to the team, refine and
// strengthen screens. The price and the outcome are the server's.
//
//   ViewManager::getInstance().openView(ViewConst::EQUIPRETURN_VIEW(), piece);

#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class EquipReturnView : public BaseUI {
    PLATFORM_METHODS(EquipReturnView)
  public:
    enum class Step { None, Refine, Strengthen };

    EquipReturnView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void showInfo();
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    static Step refundStep(const platform::Value& record);
    // What one step gives back: {type, baseId, count} records (3 equipment, 1 currency).
    static platform::Value oneStepList(const platform::Value& record);
    // What everything gives back, with equal entries merged, and the diamonds it costs.
    struct FullRefund {
        platform::Value list;
        double diamonds = 0;
    };
    static FullRefund getOneKeyReturnList(const platform::Value& record);

    const platform::Value& shownRecord() const { return m_record; }

  private:
    void returnOne();
    void returnAll();

    platform::Value m_record;
    platform::Value m_oneStep;
    platform::Value m_full;
    bool m_lastWasFull = false;
};

}  // namespace qorble
