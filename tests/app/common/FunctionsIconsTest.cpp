#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/manager/ViewFactory.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "support/ConfigTables.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;

struct IconCase {
    const char* what;
    std::function<std::string()> call;
    const char* expected;
};

class FunctionsIconsTest : public ::testing::Test {
  protected:
    testsupport::ViewHarness h;
};

TEST_F(FunctionsIconsTest, ImagesByIndexFallBackToTheFirstEntry) {
    const IconCase cases[] = {
        {"star -1", [] { return functions::getQualityIconByStar(-1); }, "resource/common/common_kdi.png"},
        {"star 0", [] { return functions::getQualityIconByStar(0); }, "resource/common/common_k1.png"},
        {"star 8", [] { return functions::getQualityIconByStar(8); }, "resource/common/common_k1.png"},
        {"star \"3\"", [] { return functions::getQualityIconByStar("3"); }, "resource/common/common_k3.png"},
        {"star 2.5", [] { return functions::getQualityIconByStar(2.5); }, "resource/common/common_k1.png"},
        {"star 7", [] { return functions::getQualityIconByStar(7); }, "resource/common/common_k7.png"},
        {"doubled from VIP 3", [] { return functions::getVipDoubleByVip(2); }, "resource/shop/shop_v3.png"},
        {"VIP 17", [] { return functions::getVipIconbyVip(17); }, "resource/vip/vip_v17.png"},
        {"VIP 18", [] { return functions::getVipIconbyVip(18); }, "resource/vip/vip_v1.png"},
        {"VIP none", [] { return functions::getVipImageFontByVip({}); }, "resource/common/common_v1.png"},
        {"rank 7 by index", [] { return functions::getRankIconByIndex(7); }, "resource/risk/risk_diyi.png"},
        {"rank 7", [] { return functions::getRankIcon(7); }, "res/ui/resource/risk/risk_dishan.png"},
        {"rank 2", [] { return functions::getRankIcon(2); }, "res/ui/resource/risk/risk_dier.png"},
        {"privilege 4", [] { return functions::getVipPrivilegeDescById(4); }, "resource/vip/vip_zi3.png"},
        {"card 9", [] { return functions::getRechargeKa(9); }, "resource/shop/shop_yueka.png"},
        {"boy ring", [] { return functions::getRoleRing(1); }, "resource/risk/risk_hongzhen.png"},
        {"girl image", [] { return functions::getRoleImage(2); }, "resource/bg/bg_jjc_girl.png"},
    };
    for (const IconCase& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}

TEST_F(FunctionsIconsTest, PicturesFallBackWhenTheFileOrRowIsMissing) {
    h.media.write("resource/head/h7.png");
    h.media.write("resource/item/i5.png");
    testsupport::putTable("TypeConfig", {Value::record({{"id", 2}, {"linkConfig", "ItemConfig"}}),
                                         Value::record({{"id", 4}, {"linkConfig", "MonsterConfig"}})});
    testsupport::putTable("ItemConfig",
                          {Value::record({{"id", 1051}, {"icon", "resource/item/i5.png"}}),
                           Value::record({{"id", 1052}, {"icon", "resource/item/gone.png"}})});
    testsupport::putTable("MonsterConfig", {Value::record({{"id", 4003}, {"name", "m"},
                                                          {"headIcon", "resource/head/h7.png"},
                                                          {"icon", "resource/item/i5.png"}})});
    testsupport::putTable("AvatarConfig", {Value::record({{"id", 3}, {"icon", "resource/av/3.png"}})});
    const IconCase cases[] = {
        {"head", [] { return functions::getMonsterHeadIcon("resource/head/h7.png"); }, "resource/head/h7.png"},
        {"no head", [] { return functions::getMonsterHeadIcon("resource/head/none.png"); }, "resource/icon_item/icon_touxiang1.png"},
        {"no card", [] { return functions::getMonsterCardIcon(""); }, "resource/cards/card40011.png"},
        {"item", [] { return functions::getItemIconByTypeAnID(2, 1051); }, "resource/item/i5.png"},
        {"item file gone", [] { return functions::getItemIconByTypeAnID("2", 1052); }, "resource/icon_item/icon_touxiang1.png"},
        {"monster by head", [] { return functions::getItemIconByTypeAnID("4", 9999); }, "resource/head/h7.png"},
        {"no row", [] { return functions::getItemIconByTypeAnID(2, 7); }, "resource/icon_item/icon_touxiang1.png"},
        {"no type", [] { return functions::getItemIconByTypeAnID(9, 1051); }, "resource/icon_item/icon_touxiang1.png"},
        {"avatar", [] { return functions::getRoleIcon(3); }, "resource/av/3.png"},
        {"no avatar", [] { return functions::getRoleIcon(4); }, "resource/icon_item/icon_touxiang1.png"},
        {"no chapter", [] { return functions::getChapterBackground(12); }, "resource/bg/map/bg_map2.png"},
    };
    for (const IconCase& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
    EXPECT_EQ(functions::getDiscountIcon(8), "resource/shop/shop_8z.png");
    EXPECT_EQ(functions::getDiscountIcon("5"), "resource/shop/shop_5z.png");
    for (const Value& bad : {Value(7.5), Value("../../x"), Value(), Value::table()})
        EXPECT_EQ(functions::getDiscountIcon(bad), std::nullopt) << bad.toText();
}

TEST_F(FunctionsIconsTest, QualityColoursAndTheirOutline) {
    EXPECT_EQ(functions::getQualityColorByStar(5), (platform::Color4B{252, 157, 19, 255}));
    EXPECT_EQ(functions::getQualityColorByStar(0), (platform::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(functions::getColorByIndex(3), (platform::Color4B{165, 42, 42, 255}));
    EXPECT_EQ(functions::getColorByIndex(4), (platform::Color4B{77, 77, 77, 255}));
    for (const Value& flag : {Value(), Value(true), Value(0), Value(false)}) {
        auto label = platform::ui::Text::create("x");
        functions::setTextQualityColor(label, 2, flag);
        EXPECT_EQ(label->getTextColor(), (platform::Color4B{94, 243, 11, 255}));
        const bool outlined = !(flag.isBool() && !flag.asBool());
        EXPECT_EQ(label->isOutlineEnabled(), outlined) << flag.toText();
        if (outlined) {
            EXPECT_EQ(label->getOutlineColor(), (platform::Color4B{40, 40, 40, 255}));
            EXPECT_EQ(label->getOutlineSize(), 2);
        }
    }
}

TEST_F(FunctionsIconsTest, BadgeDotsWithTheirCount) {
    auto widget = platform::ui::Widget::create();
    widget->setContentSize({60, 40});
    functions::showMsgNum(widget, false, 5);
    EXPECT_TRUE(widget->getChildren().empty()) << "hiding a widget without a badge makes none";

    functions::showMsgNum(widget, true, 150);
    auto dot = widget->getChildByName(std::string(functions::kRedPoint));
    ASSERT_NE(dot, nullptr);
    auto count = dot->getChildByName<platform::ui::Text>(std::string(functions::kNumText));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "99+");
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(dot->getPosition(), platform::Vec2(60, 40)) << "top right by default";

    functions::showMsgNum(widget, true, 0, 5);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_FALSE(count->isVisible()) << "the bare dot";
    EXPECT_EQ(dot->getPosition(), platform::Vec2(30, 0));
    functions::showMsgNum(widget, true);
    EXPECT_FALSE(count->isVisible());
    functions::showMsgNum(widget, true, 7, 8);
    EXPECT_EQ(count->getString(), "7");
    EXPECT_EQ(dot->getPosition(), platform::Vec2(30, 20));
    functions::showMsgNum(widget, false, 7);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(widget->getChildrenCount(), 1u) << "the parts are kept";
}

TEST_F(FunctionsIconsTest, BindUINameBindsOnceAndDeep) {
    auto root = platform::Node::create();
    auto panel = platform::Node::create();
    panel->setName("Panel_a");
    auto deep = platform::Node::create();
    deep->setName("Text_deep");
    panel->addChild(deep);
    root->addChild(panel);
    functions::bindUIName(*root, root);
    EXPECT_EQ(functions::getBoundNode(*root, "Text_deep"), deep) << "two levels down";
    EXPECT_EQ(functions::getBoundNode(*root, "Panel_a"), panel);
    auto late = platform::Node::create();
    late->setName("Text_late");
    root->addChild(late);
    functions::bindUIName(*root, root);
    EXPECT_EQ(functions::getBoundNode(*root, "Text_late"), nullptr) << "bound once";
    functions::rebindUIName(*root, root);
    EXPECT_EQ(functions::getBoundNode(*root, "Text_late"), late);
}

TEST_F(FunctionsIconsTest, TheShakeEndsWhereItBegan) {
    h.root->setPosition(5, 7);
    functions::shakeScene();
    h.stepSeconds(0.45);
    EXPECT_NE(h.root->getPosition(), platform::Vec2(5, 7));
    h.stepSeconds(0.4);
    EXPECT_EQ(h.root->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(h.root->getPositionX(), 5, 1e-4);
    EXPECT_NEAR(h.root->getPositionY(), 7, 1e-4);
}

TEST_F(FunctionsIconsTest, ItemInfoOpensTheViewOfTheTypeWithANewRecord) {
    const Value row = Value::record({{"id", 301}, {"name", "sword"}, {"level", 9}});
    struct Case {
        Value type;
        const char* view;
        std::function<void(const Value& data)> check;
    };
    const Case cases[] = {
        {3, "EQUIPINFO_VIEW",
         [](const Value& data) {
             EXPECT_EQ(data["mode"].asInt(), 2);
             EXPECT_EQ(data["data"]["baseEquipId"].asInt(), 301);
             EXPECT_EQ(data["data"]["refineLevel"].asInt(), 0);
             EXPECT_EQ(data["data"]["level"].asInt(), 9) << "the row's fields over the defaults";
         }},
        {"4", "MONSTERDATA_VIEW",
         [](const Value& data) {
             EXPECT_EQ(data["mode"].asInt(), 3);
             EXPECT_EQ(data["data"]["baseMonsterId"].asInt(), 301);
             EXPECT_EQ(data["data"]["stage"].asInt(), 1);
         }},
        {5, "CHIPDATA_VIEW",
         [](const Value& data) {
             EXPECT_EQ(data["chipdata"]["baseChipId"].asInt(), 301);
             EXPECT_EQ(data["chipdata"]["id"].asInt(), 0);
             EXPECT_TRUE(data["chipdata"]["name"].isNil()) << "the row is not copied";
         }},
        {"x", "ITEMINFO_VIEW", [&row](const Value& data) { EXPECT_EQ(data, row); }},
    };
    for (const Case& c : cases) {
        functions::showItemInfo(row, c.type);
        auto view = h.view(c.view);
        ASSERT_NE(view, nullptr) << c.view;
        c.check(view->getData());
        h.close(c.view);
    }
    EXPECT_EQ(row["baseEquipId"], Value()) << "the shared row stays as it was";
    EXPECT_EQ(row["refineLevel"], Value());
}

}  // namespace
}  // namespace qorble
