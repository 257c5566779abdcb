#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/const/ViewConst.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/manager/ViewFactory.h"
#include "app/views/chapter/SaodangLayer.h"
#include "app/views/shop/VipPrivilegeItemView.h"
#include "app/views/shop/VipPrivilegeViewPanel.h"
#include "app/views/venture/ArenaRoleView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

// The request parameters of the views whose first request needs one.
const std::map<std::string, Value>& openParams() {
    static const std::map<std::string, Value> params{{"FIGHT_PASS_SELECT", Value(1001)}};
    return params;
}

// Every view class the client has opens from its registry entry with fixture data, lives a
// second and closes, printing no error line. A view that waits for a reply gets an empty one.
// Pages open their bars: bars not built yet stand in blank.
TEST(BuiltViews, EachOpensLivesASecondAndClosesCleanly) {
    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 99}})}};
    const auto bars = testsupport::standInBars(true);
    for (const auto& [id, entry] : ViewConst::entries()) {
        if (!ViewFactory::current().has(entry->vpath)) continue;
        SCOPED_TRACE(id);
        h.printed.clear();
        h.clearRequests();
        try {
            const auto params = openParams().find(id);
            const Value netParams = params == openParams().end() ? Value() : params->second;
            if (!h.open<BaseUI>(id, {}, netParams) && !h.requests().empty())
                h.reply(h.requests().back().id);
            EXPECT_TRUE(h.view<BaseUI>(id)) << "not open:\n" << h.tree() << h.requestLog();
            h.stepSeconds(1);
            h.close(id);
            h.stepFrames(1);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        for (const std::string& line : h.printed)
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("error")));
    }
}

// Panels that their screens build (a battle unit, its hit text, a sweep row, an arena rival, the
// VIP pages) come from their own registry entries as their own classes: a wrong module path in
// the registry would leave the screen holding a blank view.
TEST(BuiltViews, PanelsOpenAsTheirOwnClass) {
    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 99}})}};
    using Probe = bool (*)(ViewHarness&, std::string_view);
    const auto as = []<class View>(View*) -> Probe {
        return [](ViewHarness& harness, std::string_view id) { return harness.view<View>(id) != nullptr; };
    };
    const std::pair<const char*, Probe> panels[] = {
        {"FIGHT_WARRIOR", as(static_cast<Warrior*>(nullptr))},
        {"FIGHT_WARRIOR_HIT_TEXT", as(static_cast<WarriorHitText*>(nullptr))},
        {"ITEM_SAODAO", as(static_cast<SaodangLayer*>(nullptr))},
        {"ARENA_ROLE", as(static_cast<ArenaRoleView*>(nullptr))},
        {"VIPPROVILEGE_PANEL_VIEW", as(static_cast<VipPrivilegeViewPanel*>(nullptr))},
        {"VIPPROVILEGE_ITEM_VIEW", as(static_cast<VipPrivilegeItemView*>(nullptr))},
    };
    for (const auto& [id, isItsClass] : panels) {
        SCOPED_TRACE(id);
        h.open<BaseUI>(id);
        EXPECT_TRUE(isItsClass(h, id)) << h.tree();
        h.close(id);
        h.stepFrames(1);
    }
}

}  // namespace
}  // namespace qorble
