#pragma once

// The champion's ranking (TRAIN_KING_RANK, class `KingRankLayer`): hidden until its TRAIN_KING_RANK
// answer, then one row per entry in the server's order: rank (a picture for the first three),
// avatar, name, guild, and a button that compares line-ups with that player. The server sends
// each entry in the shape of a friend record: `roleid` carries the rank, `friendId` the role id.
// A failure answering its own request (another flag, an error reply, the connection lost)
// closes the still-hidden list.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class KingRankLayer : public BaseUI {
    PLATFORM_METHODS(KingRankLayer)
  public:
    static constexpr const char* kRowLayout = "KingRankListLayer.csb";
    static constexpr int kPictured = 3;

    KingRankLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    // The entries as the list shows them: {rank, icon, guild, name, roleId}.
    const platform::Value& entries() const { return m_entries; }

    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& entry);

    std::shared_ptr<CommonScroll> m_list;
    platform::Value m_entries = platform::Value::list({});
};

}  // namespace qorble
