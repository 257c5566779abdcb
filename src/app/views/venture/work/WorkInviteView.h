#pragma once

// The friends who can be asked to assist on one plot (WORKINVITE_VIEW, class
// `WorkInviteView`, view data: the plot index). A friend already asked for this plot (a key
// "<role id>_<plot>" of the reply's `list2`) has the invite button disabled; each invitation
// the server accepts adds its key. The list stays open for more.
//
//   ViewManager::getInstance().openView(ViewConst::WORKINVITE_VIEW(), Value(3), Value(3));

#include <memory>
#include <optional>
#include <string>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class WorkInviteView : public BaseUI {
    PLATFORM_METHODS(WorkInviteView)
  public:
    static constexpr const char* kRowLayout = "WorkInviteListLayer.csb";

    WorkInviteView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    bool invited(const platform::Value& roleId) const;
    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& record);
    std::string keyOf(const platform::Value& roleId) const;

    std::shared_ptr<CommonScroll> m_list;
    platform::Value m_rows;
    platform::Value m_invited = platform::Value::table();
    std::optional<double> m_serverMs;
};

}  // namespace qorble
