#pragma once

// The guild news (UNIONNEWS_VIEW): the news reply's `eventList` in the order received. A row's
// text is its Word template with "&1", "&2", ... filled literally from `params` split at ";";
// its date and time are local.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONNEWS_VIEW(), newsReply);
//
// The page removes the guild menu while it is open; closing it opens a new menu, which asks
// for the guild record again.

#include <memory>
#include <string>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class UnionNewsView : public BaseUI {
    PLATFORM_METHODS(UnionNewsView)
  public:
    static constexpr const char* kRowLayout = "UnionNewsItemLayer.csb";

    UnionNewsView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The row text of one news entry; empty when its template row is missing.
    static std::string newsText(const platform::Value& entry);

    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& entry);

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
