/*
 * Checks VIP shop and privilege keys, the VIP progress bar, the privilege page, shop and recharge
 * prices, gift packs and purchase bonuses. Tests that need config rows put them through the
 * fixture's runtime, and the remaining ones work on numbers or rows built in place. Much of what
 * is checked is order and numbering as the player sees it: positions count from 1, and lines are
 * numbered after hidden ones are left out.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/ShopVipTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace ShopVipTables;

class ShopVipTest : public ::testing::Test {
  protected:
    ScopedRuntime runtime;
};

TEST(VipKeys, ShopAndPrivilegeIds) {
    // Each group takes 17 ids: (3 - 1) * 17 + 8 = 42. The next two lines show the seam, where
    // group 1 ends at 17 and group 2 starts at 18.
    EXPECT_EQ(vipShopId(3, 8), 42);
    EXPECT_EQ(vipShopId(1, 17), 17);
    EXPECT_EQ(vipShopId(2, 1), 18);
    // The last two digits are the position and the rest is the VIP level, so 1203 splits into 12
    // and 3, and vipBuffId joins them again.
    EXPECT_EQ(vipLevelOfBuff(1203), 12);
    EXPECT_EQ(positionOfBuff(1203), 3);
    EXPECT_EQ(vipBuffId(12, 3), 1203);
    EXPECT_EQ(offersLine(5), "可购买VIP5礼包");
}

TEST_F(ShopVipTest, VipBarAndPrivilegePage) {
    std::vector<Value> levels;
    for (int level = 1; level <= 17; ++level) {
        levels.push_back(Value::record(
            {{"id", level}, {"vipExp", (level - 1) * 100}, {"privilegeAttribute", ""}}));
    }
    // Index 2 is VIP 3, the level whose page is read below; the other levels keep an empty list.
    levels[2].set("privilegeAttribute", "301;302;303;304;305");
    testsupport::putTable("VipConfig", levels);
    testsupport::putTable("VipBuffConfig",
                          {Value::record({{"id", 301}, {"introType", 1}, {"intro", "a"}}),
                           Value::record({{"id", 302}, {"introType", 0}, {"intro", "hidden"}}),
                           Value::record({{"id", 303}, {"introType", 1}, {"intro", "b"}}),
                           Value::record({{"id", 304}, {"introType", 4}, {"intro", "c"}}),
                           Value::record({{"id", 305}, {"introType", 3}, {"intro", "unused"}})});
    // Level 17 is the last row, so there is no next level to fill towards.
    EXPECT_TRUE(vipProgress(17, 99999).full);
    const auto near = vipProgress(16, 1550);
    EXPECT_FALSE(near.full);
    // Level 17 needs (17 - 1) * 100 = 1600 in total, which leaves 50 to go from 1550.
    EXPECT_EQ(near.nextExp, 1600);
    EXPECT_EQ(near.needed, 50);

    const auto sections = privilegeSections(3);
    EXPECT_EQ(sections.at(1), "1.a\n2.b");
    EXPECT_EQ(sections.at(2), "") << "a section without lines shows an empty text";
    EXPECT_EQ(sections.at(4), "1.c");
    // The sections are 1, 2 and 4; the type 3 row does not add one.
    EXPECT_EQ(sections.size(), 3u);
    // A level without a row still gives the sections, with empty texts, so at() does not throw.
    EXPECT_EQ(privilegeSections(99).at(1), "");
}

TEST_F(ShopVipTest, ShopPricesAndRechargeOrder) {
    // Has to run before ShopConfig is put, as it checks the price without any row.
    EXPECT_EQ(upgradeStonePrice(5), 0) << "no row sells the stone";
    testsupport::putTable("ShopConfig",
                          {Value::record({{"id", 1}, {"baseOutfitId", 1001}, {"price", 9}}),
                           Value::record({{"id", 2}, {"baseOutfitId", 1002}, {"price", 20}})});
    // The stone is the row with baseOutfitId 1002: 20 * 5 = 100. The 1001 row would give 45.
    EXPECT_EQ(upgradeStonePrice(5), 100);

    testsupport::putTable("RechargeConfig",
                          {Value::record({{"id", 3}, {"costRMB", 30}, {"getDiamonds", 300}}),
                           Value::record({{"id", 1}, {"costRMB", 648}, {"getDiamonds", 6480}}),
                           Value::record({{"id", 2}, {"costRMB", 200}, {"getDiamonds", 2000}})});
    std::vector<double> prices;
    for (const Value& p : rechargePackages()) prices.push_back(p.get("costRMB").asNumber());
    // Put in as 30, 648, 200 and returned dearest first, so the 30 package stands at position 3.
    EXPECT_EQ(prices, (std::vector<double>{648, 200, 30}));
    EXPECT_EQ(rechargePosition(30), 3);
    EXPECT_EQ(rechargePosition(0), 1) << "a price no package has: the first position";
}

TEST_F(ShopVipTest, GiftPageOrderAndButtons) {
    testsupport::putTable("VipGiftConfig", {Value::record({{"id", 3}, {"vipLevel", 5}}),
                                            Value::record({{"id", 1}, {"vipLevel", 1}}),
                                            Value::record({{"id", 2}, {"vipLevel", 2}})});
    // Pack 1 is already bought and the player is VIP 2. Packs still open come first, including
    // pack 3, which needs VIP 5 and is shown but cannot be bought.
    const auto page = vipGiftPage({1}, 2);
    // Stops the test on a wrong size, since the lines below index the page without a check.
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].row.get("id"), Value(2));
    EXPECT_TRUE(page[0].buyEnabled);
    EXPECT_EQ(page[1].row.get("id"), Value(3));
    EXPECT_FALSE(page[1].buyEnabled) << "VIP level too low";
    EXPECT_EQ(page[2].row.get("id"), Value(1)) << "bought packs go to the end";
    EXPECT_FALSE(page[2].buyEnabled);
}

TEST(ShopRows, DiscountGoodsAndFirstPurchase) {
    // At most three goods are shown, so the fourth entry is left out.
    EXPECT_EQ(discountGoodsShown(Value::record({{"goods", "2&1&1;2&2&1;2&3&1;2&4&1"}})),
              (std::vector<std::string>{"2&1&1", "2&2&1", "2&3&1"}));
    EXPECT_TRUE(discountGoodsShown(Value::record({{"goods", ""}})).empty());
    const Value package = Value::record({{"getDiamonds", 300}});
    EXPECT_EQ(firstPurchaseBonus(package, {}), 300);
    // The package's own 300 diamonds appear in the list of earlier purchases, so the bonus, equal
    // to those diamonds, is not given again.
    EXPECT_EQ(firstPurchaseBonus(package, {300, 980}), 0);
}

}  // namespace
}  // namespace qorble
