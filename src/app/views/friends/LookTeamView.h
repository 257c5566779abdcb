#pragma once

// Two battle teams side by side (LOOKTEAM_VIEW), opened through uifunctions::lookTeam in one
// of three modes, kept for the view's life: this server ({roleId1?, roleId2}: the viewer on
// the left unless roleId1 is given), a player of another server ({serverId, isCross, roleId2})
// or the two sides of a king's-war match ({id, isGuess}); cross-server wins when both flags
// are set. One request goes out when it is built; a reply still waiting (`wait` 1) changes
// nothing.
//
// Each side lists its monsters (name in the quality colour, level, frame, head) with a Look
// button that opens the line-up detail of that side: in this server's mode after asking for
// the side's monsters, in the others at once from the first reply.

#include <array>
#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class LookTeamView : public BaseUI {
    PLATFORM_METHODS(LookTeamView)
  public:
    static constexpr const char* kRowLayout = "TeamItemLayer.csb";
    enum class Mode { ThisServer, Cross, Guess };

    LookTeamView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    Mode mode() const { return m_mode; }
    // The entries a side lists (1 left, 2 right), each marked with `side` and `roleId`.
    platform::Value teamOf(int side) const;

  private:
    struct Side {
        platform::Value intro;  // the side's summary
        platform::Value monsters = platform::Value::table();
        platform::Value equips = platform::Value::table();
        platform::Value chips = platform::Value::table();
        std::shared_ptr<CommonScroll> list;
    };

    void showSides(const platform::Value& reply, const platform::Value& leftMonsters,
                   const platform::Value& rightMonsters);
    void fillRow(const platform::NodePtr& row, const platform::Value& entry);
    void onLook(const platform::Value& entry);

    Mode m_mode = Mode::ThisServer;
    std::array<Side, 2> m_sides;
    platform::Value m_looking;  // the entry whose side's monsters were asked for
};

}  // namespace qorble
