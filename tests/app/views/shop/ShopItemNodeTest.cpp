#include "app/views/shop/ShopItemNode.h"

#include <gtest/gtest.h>

#include "app/views/common/UIFunction.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

// The cell's icon shows the sheet of the good's kind, with the row of its subtype and base id.
TEST(ShopItemNodeSheets, TheIconOpensTheSheetOfTheSubtype) {
    ViewHarness h(ViewHarness::Fixture{});
    testsupport::StandInViews sheets{"ITEMINFO_VIEW", "EQUIPINFO_VIEW", "MONSTERDATA_VIEW"};
    auto cell = BaseUI::create<ShopItemNode>(Value());
    h.root->addChild(cell);
    struct Case {
        int subtype;
        int baseId;
        const char* sheet;
        const char* idField;  // where the sheet's data carries the row's id
    };
    for (const Case& c : {Case{2, 1002, "ITEMINFO_VIEW", "id"},
                          Case{3, 1001, "EQUIPINFO_VIEW", "baseEquipId"},
                          Case{4, 3001, "MONSTERDATA_VIEW", "baseMonsterId"}}) {
        SCOPED_TRACE(c.sheet);
        // One cell takes the three goods in turn, so a subtype or id kept from the good before
        // would open the wrong sheet here.
        cell->setData(Value::record({{"pos", 1}, {"subtype", c.subtype}, {"base_id", c.baseId}}));
        h.tap(cell->ui("btn_icon"));
        auto opened = sheets.last(c.sheet);
        ASSERT_TRUE(opened);
        // The item sheet gets the row itself, while the equipment and monster sheets get it
        // wrapped under "data".
        const Value data = c.subtype == 2 ? opened->data : opened->data["data"];
        EXPECT_EQ(data[c.idField], Value(c.baseId));
        h.close(c.sheet);
        EXPECT_TRUE(h.requests().empty()) << "a look at the sheet buys nothing";
    }
}

// A server's discount names a badge file only as a whole number; its icon only as a resource
// path of a file that exists.
TEST(ShopItemNodeSheets, ServerFieldsMakeNoOtherPaths) {
    ViewHarness h(ViewHarness::Fixture{});
    // Of the icon paths named below this is the one file the test creates, so the others have
    // nothing to fall on.
    h.media.write("resource/item/i5.png");
    auto parent = platform::Node::create();
    h.root->addChild(parent);
    auto good = [](const Value& discount, const Value& icon) {
        return Value::record({{"pos", 5}, {"name", "g"}, {"star", 2}, {"prise", 10}, {"is_off", true},
                              {"org_prise", 20}, {"discount", discount}, {"icon", icon}});
    };
    // Discount and icon are judged apart: the third good gets its badge from "7" although its icon
    // file is missing. The icons at indexes 1 to 3 fail in different ways: a path climbing out of
    // the resources, a missing file and an absolute path.
    Value list = Value::list({good(8, "resource/item/i5.png"), good(8.5, "../../../etc/passwd"),
                              good("7", "resource/item/missing.png"), good(Value(), "C:\\x.png"),
                              good(-3, "resource/item/i5.png")});
    uifunctions::createShopItems(parent, list, 1);
    const auto cells = uifunctions::getShopItems(*parent);
    auto picture = [&](std::size_t i, const char* node) {
        return ViewHarness::pictureOf(std::dynamic_pointer_cast<ShopItemNode>(cells[i])->ui(node), node);
    };
    EXPECT_EQ(picture(0, "icon_8z_1"), "resource/shop/shop_8z.png");
    EXPECT_EQ(picture(1, "icon_8z_1"), "") << "8.5 is no whole number";
    EXPECT_EQ(picture(2, "icon_8z_1"), "resource/shop/shop_7z.png") << "a text of a whole number";
    EXPECT_EQ(picture(3, "icon_8z_1"), "");
    EXPECT_EQ(picture(0, "img_icon"), "resource/item/i5.png");
    for (std::size_t i : {1u, 2u, 3u})
        EXPECT_EQ(picture(i, "img_icon"), "resource/icon_item/icon_touxiang1.png") << i;
}

}  // namespace
}  // namespace qorble
