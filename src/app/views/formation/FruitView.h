#pragma once

// The fruit page (FRUIT_VIEW, opened with a battle monster's record): for that battle slot and
// one fruit kind (1 attack, 2 life), one row per fruit level with a cell per fruit, the cells
// that may be composed next blinking, and the summed value and completion percent. Asks the
// server for the fruit records at every opening. A cell opens the compose page, which calls
// back here after its reply. Closing reopens the team screen.
//
//   ViewManager::getInstance().openView(ViewConst::FRUIT_VIEW(), monster);

#include "app/core/BaseUI.h"

namespace qorble {

class FruitView : public BaseUI {
    PLATFORM_METHODS(FruitView)
  public:
    static constexpr int kMaxCells = 7;

    FruitView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The kept record with the same id is replaced.
    void updateFruitInfo(const platform::Value& fruit);
    void showList();
    void requestFruitStuff();

    int kind() const { return m_kind; }

  private:
    void selectKind(int kind);
    void openCompose(const platform::Value& levelRow, bool canCompose, bool composed);
    void close();

    double m_place = 0;
    int m_kind = 1;
    platform::Value m_records;  // roleFruitInfo
    platform::NodePtr m_rowTemplate;
    platform::NodePtr m_infoTemplate;
};

}  // namespace qorble
