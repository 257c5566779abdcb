/*
 * Walks the rows of the shipped guide table and looks each one up in two places: the registry of
 * views, and the layout JSON read from the shipped resources. The layout is flattened into a set
 * of node names, and the step's button and list names are searched in it. A view's own layout must
 * hold a pressed button or a list, while a button inside a list item or page may come from a
 * neighbouring layout.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewFactory.h"
#include "platform/Json.h"
#include "support/Files.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;

// Children are numbered from 1. A node without a name adds nothing, but its children are still
// visited.
void collectNames(const Value& node, std::set<std::string>& names) {
    if (!node.isTable()) return;
    if (node.get("name").isText()) names.insert(node.get("name").asText());
    const Value children = node.get("children");
    for (std::size_t i = 1; i <= children.length(); ++i) collectNames(children.get(i), names);
}

// An empty or unparsable layout gives an empty set, so the trouble shows up as a missing node name
// in the test.
std::set<std::string> layoutNames(const std::string& jsonName) {
    std::set<std::string> names;
    if (jsonName.empty()) return names;
    const auto parsed = platform::tryParseJson(testsupport::readShipped("res/ui/" + jsonName + ".json"));
    if (parsed) collectNames(parsed->get("root"), names);
    return names;
}

// "a/b/C" gives "a/b"; a path without a slash comes back whole.
std::string folderOf(const std::string& vpath) { return vpath.substr(0, vpath.rfind('/')); }

// Every shipped step names a view of the registry; for a view the client has, the nodes the
// step presses are in its layout (list items and pages: in a layout of the view's folder).
TEST(ShippedTutorial, EveryStepNamesARegisteredViewAndItsNodes) {
    testsupport::ViewHarness h{testsupport::ViewHarness::Fixture{}};
    const auto steps = rows::rowsOf(Cache::getGuideConfig());
    ASSERT_FALSE(steps.empty());
    int tutorial = 0;
    for (const Value& row : steps) {
        const std::string ui = rows::text(row, "ui");
        SCOPED_TRACE(row.get("id").toText() + " " + ui);
        if (!rows::fieldIs(row, "group", -1)) ++tutorial;
        if (ui.empty()) {
            EXPECT_TRUE(rows::fieldIs(row, "type", 3)) << "only a dialogue acts in no view";
            continue;
        }
        const ViewEntryPtr entry = ViewConst::get(ui);
        ASSERT_TRUE(entry) << "not in the registry";
        if (!ViewFactory::current().has(entry->vpath)) continue;
        const int type = static_cast<int>(rows::num(row, "type"));
        const std::set<std::string> own = layoutNames(entry->jsonName);
        std::set<std::string> folder = own;
        for (const auto& [id, other] : ViewConst::entries())
            if (folderOf(other->vpath) == folderOf(entry->vpath))
                for (const std::string& name : layoutNames(other->jsonName)) folder.insert(name);
        const std::string button = rows::text(row, "buttonName");
        const std::string list = rows::text(row, "scrollName");
        if (type == 1) {
            EXPECT_TRUE(own.count(button)) << button;
        }
        if (type == 2 || type == 4) {
            EXPECT_TRUE(own.count(list)) << list;
            // A list or page step may leave the button out and point at the item itself.
            if (!button.empty()) {
                EXPECT_TRUE(folder.count(button)) << button;
            }
        }
    }
    EXPECT_GT(tutorial, 0) << "the tutorial's own steps";
}

}  // namespace
}  // namespace qorble
