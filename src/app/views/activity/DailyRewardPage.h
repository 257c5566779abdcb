#pragma once

// The frame of the three daily welfare lists (daily gift, single recharge, cumulative
// recharge): reward rows cloned from the template row of the layout's list, up to four rewards
// and a claim button each, under a countdown to local midnight. The subclass names its table,
// its replies and how a row's button reads; the frame rebuilds every row on each reply and,
// after a claim, shows what it granted.
//
//   class DailySingleView : public DailyRewardPage { ... };   // rows, replies, the claim
//
// The countdown only shows the time: nothing is asked at midnight, and the rows stay as they
// are until the page is opened again.

#include <string>
#include <vector>

#include "app/views/activity/ActivityBase.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble {

class DailyRewardPage : public ActivityBase {
    PLATFORM_METHODS(DailyRewardPage)
  public:
    static constexpr int kSlots = 4;
    static constexpr float kRowGap = 10;

    // A row's claim button: enabled only while claimable; "领取" or "已领取".
    struct Button {
        bool enabled = false;
        bool claimed = false;
    };

    struct Kind {
        int infoId = 0;
        int claimId = 0;
        std::vector<platform::Value> (*rows)() = nullptr;
        void (*ask)() = nullptr;  // the info request
    };

    DailyRewardPage(const CreateKey& key, ViewEntryPtr entry, platform::Value data, Kind kind);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void removeView() override;

    // The last reply, whole.
    const platform::Value& reply() const { return m_reply; }

  protected:
    // The rows in their shown order.
    virtual std::vector<platform::Value> ordered(std::vector<platform::Value> rows) const = 0;
    virtual Button buttonOf(const platform::Value& row, int position) const = 0;
    // The row's extra texts (a count, a title colour).
    virtual void decorate(const platform::NodePtr& cell, const platform::Value& row, int position) const;
    virtual void claim(const platform::Value& row) = 0;
    // Before the rows are laid out (a header).
    virtual void showHeader() {}

  private:
    void rebuild();

    Kind m_kind;
    platform::Value m_reply = platform::Value::table();
    platform::NodePtr m_template;
    float m_innerHeight = 0;
};

}  // namespace qorble
