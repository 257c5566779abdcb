/*
 * Supplies the shared wear list with avatars: which rows to show, which id is worn, which are
 * owned and how to request a change. The base class does the filling, the taps and the reply
 * handling.
 */
#include "app/views/role/RoleHeadView.h"

#include "app/cache/Player.h"
#include "app/common/tables/TextTables.h"
#include "app/net/MsgID.h"
#include "app/net_service/RoleService.h"

namespace qorble {

using platform::Value;

RoleHeadView::RoleHeadView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : RoleWearListView(key, std::move(entry), std::move(data), "HeadItemLayer.csb", "img_icon",
                       MsgID::SET_ROLE_HEAD) {
    showList(TextTables::avatarsOfSex(Player::getSex().toInt().value_or(0)));
}

Value RoleHeadView::wornId() const { return Player::getIcon(); }
Value RoleHeadView::ownedIds() const { return Player::getOwnedHead(); }
void RoleHeadView::sendWear(const Value& id) { RoleService::SetRoleHead(id); }

// Runs for both the close button and a successful change, since the base sends both through
// leave(); the callback comes first, before this view is closed.
void RoleHeadView::leave() {
    // The data is the opener's callback (a plain table when opened without one).
    if (const platform::FunctionPtr& callback = data_.asFunction()) (*callback)({});
    RoleWearListView::leave();
}

PLATFORM_DEFINE_METHODS(RoleHeadView, (RoleWearListView)) {}

}  // namespace qorble
