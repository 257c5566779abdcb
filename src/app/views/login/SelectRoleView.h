#pragma once

// Role creation (SELECTROLE_VIEW, "SelectRoleLayer.csb") for an account without a role on the
// chosen server: a sex (the two figures, or the arrows), a name (typed, or drawn from the
// random-name table) and CREATE_ROLE, whose answer fills the profile and starts the table
// synchronisation that enters the game. The home screen closes it.

#include <string>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class SelectRoleView : public BaseUI {
    PLATFORM_METHODS(SelectRoleView)
  public:
    static constexpr float kMoveTime = 0.3f;
    static constexpr float kSideScale = 0.4f;

    SelectRoleView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The chosen sex's figure to the centre at full size, the other back to its side place
    // (both 0.3 s, moves eased out), then a new name.
    void selectSex();
    // A family name and a given name of the chosen sex, without a blank.
    void setRandomName();
    // CREATE_ROLE answered: the profile, then the table synchronisation.
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void removeView() override;

    int sex() const { return m_sex; }

  private:
    void wire(const char* node, float pressedScale, void (SelectRoleView::*action)());
    void switchSex();
    void chooseBoy();
    void chooseGirl();
    void createRole();
    void moveFigure(const char* figure, platform::Vec2 to, float scale);

    int m_sex = 1;
    platform::Vec2 m_boyPlace;
    platform::Vec2 m_girlPlace;
    std::vector<std::string> m_firstNames;
    std::vector<std::string> m_maleNames;
    std::vector<std::string> m_femaleNames;
};

}  // namespace qorble
