#pragma once

// The tournament's replays (TRAIN_VIDEO, class `TrainVideoLayer`). View data {type = 1}: the
// player's own matches and, on the second tab, the strongest players' (TRAIN_VEDIO); {type = 2,
// roleID}: one contestant's matches under their name, without tabs (TRAIN_TARGET_VEDIO); any
// other type stays hidden and asks nothing. Each list is sorted by stage, the final last, with
// a heading before each knockout stage; a row names the winner (the left contestant when
// `winnerName` is theirs, else the right one) and replays the stored battle (PLAY_VIDEO).
//
//   headedList([{rank 4}, {rank 2}, {rank 4}, {rank 0}])
//       -> {title 4}, rank 4, rank 4, {title 2}, rank 2, rank 0

#include <memory>
#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

// Stage codes of a match record's `rank`.
namespace TRAIN_WAR_TYPE {
inline constexpr int GROUP_GAME = 0;
inline constexpr int FINALS = 1;
inline constexpr int SEMIFINALS = 2;
inline constexpr int FINAL_FOUR = 4;
}  // namespace TRAIN_WAR_TYPE

class TrainVideoLayer : public BaseUI {
    PLATFORM_METHODS(TrainVideoLayer)
  public:
    static constexpr const char* kRowLayout = "TrainVideoListLayer.csb";
    enum class Mode { None, Own, Contestant };

    TrainVideoLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The match records by stage, largest code first, each knockout stage behind a heading
    // {title = code}.
    static platform::Value headedList(const platform::Value& records);
    // The heading of a stage code; empty for a code without one.
    static std::string stageTitle(int code);
    // What the list shows now.
    platform::Value shownList() const;
    Mode mode() const { return m_mode; }

    void OnClick_ui_Button_my(const platform::Args& args);
    void OnClick_ui_Button_power(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void selectTab(int tab);
    void refresh();
    void fillRow(const platform::NodePtr& row, const platform::Value& entry);

    std::shared_ptr<CommonScroll> m_list;
    Mode m_mode = Mode::None;
    int m_tab = 1;
    platform::Value m_mine = platform::Value::list({});
    platform::Value m_top = platform::Value::list({});
    platform::Value m_name;
};

}  // namespace qorble
