#pragma once

// The team-bonus device (LINGSHU_VIEW): the two team-wide bonuses, attack and HP, each with its
// level against the player's, the power and value it gives, the gain of the next level and
// its price in badges; a button raises one bonus by a level. The view manager opens it after
// the reply to GET_TEAM_ADDITION_INFO, which then reaches it as its first message. The server
// decides every upgrade: the button always sends.
//
//   ViewManager::getInstance().openView(ViewConst::LINGSHU_VIEW());   // the info request first
//
// Closing raises "global_formation_info_change" first, so the team screen below rebuilds.

#include <array>
#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;
class RichText;

class LingshuView : public BaseUI {
    PLATFORM_METHODS(LingshuView)
  public:
    // A bonus: its row at the reply's level, and the next level's row (nil at the top).
    struct Line {
        int attributeType = 0;  // 104 attack, 105 HP
        double level = 0;       // the reply's level
        platform::Value current;
        platform::Value next;
    };

    LingshuView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~LingshuView() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    // Both lines from a reply's atkLevel and hpLevel.
    void DoLoad(const platform::Value& reply);
    static std::array<Line, 2> GetCfgsInfo(double atkLevel, double hpLevel);

    void OnUpGradeClick(const platform::Args& args);  // (the line's button)
    void OnCloseClick(const platform::Args& args);

    // The rich texts of a line (1 attack, 2 HP): its level and its price; null before the
    // line is shown.
    std::shared_ptr<RichText> levelText(int line) const;
    std::shared_ptr<RichText> priceText(int line) const;

  private:
    void LoadItem(const platform::NodePtr& item, int index);

    std::shared_ptr<CommonScroll> m_list;
    std::array<Line, 2> m_lines{};
    std::array<std::shared_ptr<RichText>, 2> m_levelTexts{};
    std::array<std::shared_ptr<RichText>, 2> m_priceTexts{};
};

}  // namespace qorble
