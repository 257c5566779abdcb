#pragma once

// The games of one decided king's-war match (CROSSSRECORD_VIEW), view data = the bracket row:
// both players, the match's winner, and each game of `warRecord` ("index|server|role|replay"
// joined by ";"), last game first, with its winner and a replay button. Entries that do not
// read as a game are left out.
//
//   openView(ViewConst::CROSSSRECORD_VIEW(), row);
//   // ScrollView_list row 1, btn_video -> CROSS_VIDEO {warId = the last game's replay id}

#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class CrossRecordView : public BaseUI {
    PLATFORM_METHODS(CrossRecordView)
  public:
    static constexpr const char* kRowLayout = "CrossRecordItemLayer.csb";

    // One game: its index, the winner's server and role, the replay to ask for.
    struct Game {
        double index = 0;
        platform::Value serverId, roleId;
        double replayId = 0;
    };
    // The games as the text lists them; empty and malformed entries skipped.
    static std::vector<Game> parseGames(std::string_view warRecord);

    CrossRecordView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& cell, const platform::Value& game);

    CommonScrollPtr m_list;
};

}  // namespace qorble
