#pragma once

// The reward-list pages of the event bar (spending reward, single-recharge rebate, cumulative
// recharge reward): the rows of one reward table with the server's claimed counts and states
// (`idList`, `countList`, `stateList`), claimable first, then not yet reached, then claimed,
// each group by id. A row claims in state 1 only; the claim's reply updates its row and shows
// the goods.
//
//   class ConsumeAwardView : public RewardListPage {
//       ConsumeAwardView(...) : RewardListPage(key, entry, data, {
//           "ConsumelistLayer.csb", Cache::GetConsumeAwardConfig(), MsgID::GET_CONSUME_AWARD,
//           [](const Value& id) { DisShopService::GetConsumeAward(id); }}) {}
//   };

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/views/discount/DiscountBase.h"

namespace qorble {

class CommonScroll;

class RewardListPage : public DiscountBase {
    PLATFORM_METHODS(RewardListPage)
  public:
    struct Kind {
        std::string rowLayout;
        platform::Value table;  // the reward rows, id text -> row
        int claimMessage;
        std::function<void(const platform::Value& configId)> claim;
    };

    // Claimable (1) before not yet reached (0) before claimed (2) and anything else, then by id.
    static bool shownBefore(const platform::Value& a, const platform::Value& b);

    ~RewardListPage() override;
    void OnCreate() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The rows as shown: id, subtitle, award, times, count and state.
    const std::vector<platform::Value>& shownRows() const { return m_rows; }

  protected:
    RewardListPage(const CreateKey& key, ViewEntryPtr entry, platform::Value data, Kind kind);

  private:
    void show();
    void fillRow(const platform::NodePtr& cell, const platform::Value& row);

    Kind m_kind;
    std::vector<platform::Value> m_rows;
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
