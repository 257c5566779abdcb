/*
 * Feeds the shared wear list with every title in the configuration, and tells it which title is
 * worn, which are owned and how to request a change.
 */
#include "app/views/role/RoleTitleView.h"

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/RoleService.h"

namespace qorble {

using platform::Value;

RoleTitleView::RoleTitleView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : RoleWearListView(key, std::move(entry), std::move(data), "TitleItemLayer.csb", "img_name",
                       MsgID::SET_ROLE_TITLE) {
    std::vector<Value> titles = rows::rowsOf(Cache::GetTitleConfig());
    // The rows are sorted before showList, which passes them on in the order given.
    rows::sortByField(titles, "id");
    showList(titles);
}

Value RoleTitleView::wornId() const { return Player::getCurTitle(); }
Value RoleTitleView::ownedIds() const { return Player::getOwnedTitle(); }
void RoleTitleView::sendWear(const Value& id) { RoleService::SetRoleTitle(id); }

PLATFORM_DEFINE_METHODS(RoleTitleView, (RoleWearListView)) {}

}  // namespace qorble
