#pragma once

// The guild's member page (UNIONMEMBER_VIEW): side 1 the members, side 2 the applicants, each
// sorted three ways. Managers (positions 3, 4) appoint and remove on every row but their own;
// anyone but the chairman may impeach a chairman away 7 days or more.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONMEMBER_VIEW(), {index = 2});  // applicants
//
// Each side asks for its list whenever it is shown. Appoint and remove replies are matched on
// the member's `id`; the requests carry its `roleId`. The page removes the guild menu while it
// is open and opens a new one when it closes.

#include <array>
#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class UnionMemberView : public BaseUI {
    PLATFORM_METHODS(UnionMemberView)
  public:
    static constexpr const char* kMemberRow = "UnionMemItemLayer.csb";
    static constexpr const char* kApplicantRow = "UnionVerItemLayer.csb";
    static constexpr std::int64_t kImpeachSeconds = 7 * 86400;
    static constexpr int kMembers = 1;
    static constexpr int kApplicants = 2;

    UnionMemberView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    int side() const { return m_side; }
    const platform::Value& shownList() const { return m_side == kMembers ? m_members : m_applicants; }

    void OnSideClick(const platform::Args& args);
    void OnSortClick(const platform::Args& args);
    void OnClearAllClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void showSide(int side);
    void selectSort(int tab);
    void show();
    void fillMember(const platform::NodePtr& row, const platform::Value& member);
    void fillApplicant(const platform::NodePtr& row, const platform::Value& applicant);

    int m_side = kMembers;
    int m_sort = 1;
    platform::Value m_members;     // nil until the first reply
    platform::Value m_applicants;  // nil until the first reply
    std::shared_ptr<CommonScroll> m_memberList;
    std::shared_ptr<CommonScroll> m_applicantList;
};

}  // namespace qorble
