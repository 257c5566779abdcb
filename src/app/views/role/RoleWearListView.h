#pragma once

// The shared screen of the avatar and title lists (ROLEHEAD_VIEW, ROLETITLE_VIEW): one entry
// per configuration row, each with a state button that asks to wear it. The state comes from
// the player record at open: the worn entry is dimmed and disabled with "worn" (5000051)
// whether or not the owned list names it; an owned one is bright with "wear" (5000052); any
// other is dimmed and disabled with "not obtained" (5000053). A successful reply of the
// screen's request closes it; the screens never write the player record themselves.

#include <string_view>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class RoleWearListView : public BaseUI {
    PLATFORM_METHODS(RoleWearListView)
  public:
    // The item layout, the name of its picture node and the id of the wear request.
    RoleWearListView(const CreateKey& key, ViewEntryPtr entry, platform::Value data,
                     std::string_view itemLayout, std::string_view imageNode, int wearMessage);
    ~RoleWearListView() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_btn_close(const platform::Args& args);

  protected:
    // Fills the list with the rows (in the order given); call once from the subclass.
    void showList(const std::vector<platform::Value>& rows);
    virtual platform::Value wornId() const = 0;
    virtual platform::Value ownedIds() const = 0;
    virtual void sendWear(const platform::Value& id) = 0;
    // Closes the screen (after the close button or the request's success).
    virtual void leave();

  private:
    void fillItem(const platform::NodePtr& item, const platform::Value& row);

    std::string m_imageNode;
    std::string m_itemLayout;
    std::shared_ptr<CommonScroll> m_list;
    int m_wearMessage;
};

}  // namespace qorble
