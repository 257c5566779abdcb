/*
 * Checks the shared helpers that views call to open dialogs, run countdowns, fill item cells and
 * shop grids, and read reward records. Dialog tests open a view through a helper and read back the
 * data it was opened with, while timed ones step the harness's virtual clock. ShopGridTest adds a
 * real cell layout and pictures to the common fixture, since its cells are looked up by node name.
 * A last test taps the buy button of a single shop cell and compares the request that was sent.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/FunctionsText.h"
#include "app/manager/ViewFactory.h"
#include "app/order/Order.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/ToString.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/ShopItemNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "support/ConfigTables.h"
#include "support/FakePictures.h"
#include "support/ProbeObject.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using platform::ui::Text;

// Reads the whole file in binary mode, so its bytes arrive unchanged. A file that cannot be opened
// gives an empty string, not an error.
std::string shipped(const std::string& name) {
    std::ifstream in(std::string(QORBLE_ASSETS) + "/res/ui/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tables compare by identity: these compare what they hold.
std::string shown(const Value& value) { return tostring(value); }

// The cast gives null both for a null node and for one that is no Text, so either yields the
// placeholder, which differs from an empty text.
std::string textOf(const NodePtr& node) {
    auto text = std::dynamic_pointer_cast<Text>(node);
    return text ? text->getString() : "<no text>";
}

// For a button this is the picture of its normal state. An empty result means a widget without a
// picture, while the placeholder means a node of another kind.
std::string pictureOf(const NodePtr& node) {
    if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(node))
        return image->getPicture().name;
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(node))
        return button->getNormalPicture().name;
    return "<no picture>";
}

class UIFunctionTest : public ::testing::Test {
  protected:
    // The data the recording view of the id was opened with; nil when it did not open.
    Value opened(std::string_view id) {
        auto view = h.view(id);
        return view ? view->getData() : Value();
    }
    // Calls without arguments, as a dialog's button callback is used in these tests.
    static Value call(const Value& callable) { return callable.call({}); }

    testsupport::ViewHarness h;
};

TEST_F(UIFunctionTest, DialogOpenersHandTheirViewsTheData) {
    int sure = 0;
    const Value sureFunc(platform::Function([&](const platform::Args&) {
        ++sure;
        return Value();
    }));
    uifunctions::showConfirmTip("text", sureFunc, "OK");
    Value data = opened("CONFIRMTIPVIEW");
    EXPECT_EQ(data["content"], Value("text"));
    EXPECT_EQ(data["sureText"], Value("OK"));
    EXPECT_TRUE(data["cancelFunc"].isNil());
    // Closed before the next opener runs, so that the next read of this id cannot return the data
    // of the earlier dialog.
    h.close("CONFIRMTIPVIEW");

    // The four numbers go into the message in the order given, and sureText stays nil because the
    // helper passes no caption of its own.
    uifunctions::showBuyCount(sureFunc, 50, 5, 2, 10);
    data = opened("CONFIRMTIPVIEW");
    EXPECT_EQ(data["content"].asText(), functions::getString(3000063, 50, 5, 2, 10));
    EXPECT_TRUE(data["sureText"].isNil());
    call(data["sureFunc"]);
    EXPECT_EQ(sure, 1);
    h.close("CONFIRMTIPVIEW");

    int rechargeEvents = 0;
    auto listener = testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "l");
    listener->onCall("onA", [&](auto&, auto&) { ++rechargeEvents; });
    // The listener counts a global event, so the test sees that confirming both opens the shop and
    // raises the event, once.
    listener->listenGlobalEvent("global_goto_rechange", "onA");
    uifunctions::showBuyCountLack();
    data = opened("CONFIRMTIPVIEW");
    EXPECT_EQ(data["content"].asText(), functions::getString(3000061));
    EXPECT_EQ(data["sureText"].asText(), functions::getString(3000062));
    call(data["sureFunc"]);
    EXPECT_EQ(shown(opened("SHOP_VIEW")), shown(Value::record({{"pageIndex", 4}, {"costRMB", 0}})));
    EXPECT_EQ(rechargeEvents, 1);

    // No currency and price are passed, which is what makes the dialog a sale.
    uifunctions::showInputCountView(2, 1051, sureFunc);
    data = opened("SHOPBUYOPTION_VIEW");
    EXPECT_EQ(data["tBaseId"], Value(1051));
    EXPECT_TRUE(data["mBaseId"].isNil()) << "selling";
}

TEST_F(UIFunctionTest, ADialogThatCannotBeBuiltIsLeftOut) {
    // Replaces the builder of the shop view by one that throws. gotoRechange() has to swallow the
    // exception and still raise its event, as its listeners do not depend on the view.
    ViewFactory::current().registerClass(
        h.entry("SHOP_VIEW")->vpath,
        [](const ViewEntryPtr&, const Value&) -> BaseUIPtr { throw std::runtime_error("no class"); });
    int rechargeEvents = 0;
    auto listener = testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "l");
    listener->onCall("onA", [&](auto&, auto&) { ++rechargeEvents; });
    listener->listenGlobalEvent("global_goto_rechange", "onA");
    EXPECT_NO_THROW(uifunctions::gotoRechange());
    EXPECT_EQ(rechargeEvents, 1) << "raised all the same";
}

TEST_F(UIFunctionTest, LookTeamRefusesRoleZeroAndPicksItsMode) {
    // A role of 0 is refused with a toast and false, and no view opens. The next call leaves the
    // role nil, which is not the same as 0, and succeeds through the third argument.
    EXPECT_FALSE(uifunctions::lookTeam(0));
    EXPECT_TRUE(opened("LOOKTEAM_VIEW").isNil());
    EXPECT_EQ(h.toasts(), testsupport::Calls{functions::getString(9000018)});
    EXPECT_TRUE(uifunctions::lookTeam({}, {}, 12));
    EXPECT_EQ(shown(opened("LOOKTEAM_VIEW")), shown(Value::record({{"id", 12}, {"isGuess", true}})));
    h.close("LOOKTEAM_VIEW");
    // The first argument becomes roleId2 and the fourth roleId1. With a server given the record
    // also carries isCross, and isGuess is absent.
    EXPECT_TRUE(uifunctions::lookTeam(77, 3, {}, 5));
    EXPECT_EQ(shown(opened("LOOKTEAM_VIEW")),
              shown(Value::record(
                  {{"roleId2", 77}, {"roleId1", 5}, {"serverId", 3}, {"isCross", true}})));
}

TEST_F(UIFunctionTest, ReceivedItemsInEveryForm) {
    // The form that the other ways of writing the list have to be turned into, entry by entry and
    // in the same order.
    const Value two = Value::list({Value::record({{"type", 2}, {"baseId", 1051}, {"count", 2}}),
                                   Value::record({{"type", 3}, {"baseId", 2001}, {"count", 1}})});
    struct Case {
        const char* what;
        Value list;
    };
    // In the malformed text, the empty parts, the entry with x, the one with two fields and the
    // one with four are dropped, which leaves the two good entries. Among the triples the numbers
    // written as text count as numbers, and the list with one element is dropped.
    const Case cases[] = {
        {"text", "2&1051&2;3&2001&1"},
        {"malformed text entries skipped", "2&1051&2;;x&1&1;3&2001;3&2001&1;4&5&6&7;"},
        {"triples", Value::list({Value::list({2, 1051, 2}), Value::list({"3", "2001", 1}),
                                 Value::list({5})})},
        {"records", two},
    };
    for (const Case& c : cases) {
        uifunctions::showGetItems(c.list, "e");
        EXPECT_EQ(shown(opened("GETITEM_VIEW")["list"]), shown(two)) << c.what;
        EXPECT_EQ(opened("GETITEM_VIEW")["__event__"], Value("e"));
        h.close("GETITEM_VIEW");
    }
    // Nil, an empty text, an empty table and bare separators all mean that there is nothing to
    // show: the result is null and no view opens.
    for (const Value& nothing : {Value(), Value(""), Value::table(), Value(";;")}) {
        EXPECT_EQ(uifunctions::showGetItems(nothing), nullptr);
        EXPECT_TRUE(opened("GETITEM_VIEW").isNil());
    }
}

// The order's event data is passed where other callers pass an event. With an empty list no view
// opens that could finish the order later, so the helper finishes it before returning.
TEST_F(UIFunctionTest, ReceivedItemsWithNothingToShowFinishTheirOrder) {
    auto receiver = testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "r");
    auto order = Order::create(receiver->getObjectID(), 0, "ShowAddItemUI");
    uifunctions::showGetItems(Value::table(), order->getEventData());
    EXPECT_TRUE(order->isFinished()) << "nobody else would finish it";
}

TEST_F(UIFunctionTest, CountdownsStepOnTheVirtualClock) {
    auto text = Text::create();
    h.root->addChild(text);
    int finished = 0;
    // The text is written once on starting, before any time has passed, and then once per step of
    // one second.
    uifunctions::creatCoolTimer(10, 1, text, nullptr, [&] { ++finished; });
    EXPECT_EQ(text->getString(), "00:00:10") << "at once";
    // Steps end slightly past a whole second: at 1.01 s one step is done, at 9.91 s nine are, and
    // at 10.01 s the tenth brings the count to zero.
    h.stepSeconds(1.01);
    EXPECT_EQ(text->getString(), "00:00:09");
    h.stepSeconds(8.9);
    EXPECT_EQ(text->getString(), "00:00:01");
    EXPECT_EQ(finished, 0);
    h.stepSeconds(0.1);
    EXPECT_EQ(text->getString(), "00:00:00");
    EXPECT_EQ(finished, 1) << "in the same moment";
    h.stepSeconds(3);
    EXPECT_EQ(finished, 1);

    // With nothing to count, the finish callback runs during the call itself.
    uifunctions::creatCoolTimer(0, 1, text, nullptr, [&] { ++finished; });
    EXPECT_EQ(text->getString(), "00:00:00");
    EXPECT_EQ(finished, 2) << "a total of 0 finishes at once";

    int first = 0, second = 0;
    uifunctions::creatCoolTimer(5, 1, text, nullptr, [&] { ++first; });
    // A text carries one countdown at a time, so this call replaces the one of 5 seconds. The
    // formatter receives the remaining seconds and decides the whole text.
    uifunctions::creatCoolTimer(90061, 1, text, [](std::int64_t s) { return "T" + std::to_string(s); },
                                [&] { ++second; });
    EXPECT_EQ(text->getString(), "T90061");
    h.stepSeconds(6);
    EXPECT_EQ(first, 0) << "replaced: its finish never comes";
    // Without the stop, the running countdown would change the text within the 2 seconds that
    // follow.
    uifunctions::creatCoolTimer(5, 0, text);
    const std::string stopped = text->getString();
    h.stepSeconds(2);
    EXPECT_EQ(text->getString(), stopped) << "a step of 0 stops it and does nothing else";

    uifunctions::creatCoolTimer(3, 1, text, nullptr, [&] { ++second; });
    // The countdown lives with its text: 5 seconds are more than the 3 it was given, yet its
    // callback does not run.
    text->removeFromParent();
    h.stepSeconds(5);
    EXPECT_EQ(second, 0) << "gone with its text";
}

TEST_F(UIFunctionTest, RedPoints) {
    struct Case {
        Value value;
        bool isShowText;
        bool point;
        std::string text;
        bool textShown;
    };
    // Each text starts as "7", so a "7" at the end means it was left alone. Zero, negative, nil
    // and non-numeric values hide the point and keep the text; 100 is shown as "99"; and the text
    // "5" counts as a number. With isShowText false the number is still written, but its text is
    // hidden.
    const Case cases[] = {
        {0, true, false, "7", true},      {100, true, true, "99", true},
        {"5", true, true, "5", true},     {Value(), true, false, "7", true},
        {-3, true, false, "7", true},     {4, false, true, "4", false},
        {"many", true, false, "7", true},
    };
    for (const Case& c : cases) {
        auto point = platform::Node::create();
        auto text = Text::create("7");
        uifunctions::refreshRedPoint(point, text, c.value, c.isShowText);
        EXPECT_EQ(point->isVisible(), c.point) << c.value.toText();
        EXPECT_EQ(text->getString(), c.text) << c.value.toText();
        EXPECT_EQ(text->isVisible(), c.textShown) << c.value.toText();
    }
}

TEST_F(UIFunctionTest, ItemCellsInThreeShapes) {
    testsupport::FakePictures pictures;
    h.media.write("resource/item/i5.png");
    // The type's row names the table that holds the item, so type 2 with base id 1051 is found
    // through TypeConfig in ItemConfig.
    testsupport::putTable("TypeConfig", {Value::record({{"id", 2}, {"linkConfig", "ItemConfig"}})});
    testsupport::putTable("ItemConfig", {Value::record({{"id", 1051}, {"name", "药水"}, {"star", 3},
                                                        {"icon", "resource/item/i5.png"}})});
    // The same entry as text, as a list and as a record has to fill the cell alike: a star of 3
    // gives the frame k3, the hidden frame is shown, and the name gets the count appended.
    for (const Value& entry : {Value("2&1051&3"), Value::list({2, 1051, 3}),
                               Value::record({{"type", 2}, {"baseId", 1051}, {"count", 3}})}) {
        auto image = platform::ui::ImageView::create(), frame = platform::ui::ImageView::create();
        auto name = Text::create("old");
        frame->setVisible(false);
        uifunctions::loadItemByData(entry, image, frame, name);
        EXPECT_EQ(pictureOf(image), "resource/item/i5.png") << entry.toText();
        EXPECT_EQ(pictureOf(frame), "resource/common/common_k3.png");
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(name->getString(), "药水X3");
    }
    auto image = platform::ui::ImageView::create(), frame = platform::ui::ImageView::create();
    auto name = Text::create("old");
    // Gives the frame a known picture, so that the check below can tell "left alone" from
    // "cleared". An unknown item changes just the icon.
    BaseUI::setImage(frame, "frame.png");
    uifunctions::loadItemByData("2&999&1", image, frame, name);
    EXPECT_EQ(pictureOf(image), "resource/icon_item/icon_touxiang1.png") << "the fallback icon";
    EXPECT_EQ(pictureOf(frame), "frame.png");
    EXPECT_EQ(name->getString(), "old");
    // Null targets are skipped, so a caller may leave out the parts its cell does not have.
    EXPECT_NO_THROW(uifunctions::loadItemByData("2&1051&3", nullptr, nullptr, nullptr));
}

// Adds what a grid needs to the common fixture: the cell's layout, two pictures, a monster row and
// a parent on the stage. The base's members exist before this constructor runs, so it can use h.
class ShopGridTest : public UIFunctionTest {
  protected:
    ShopGridTest() {
        h.media.write("ShopItemNode.csb.json", shipped("ShopItemNode.csb.json"));
        h.media.write("resource/item/i5.png");
        h.media.write("resource/head/h1.png");
        testsupport::putTable("MonsterConfig", {Value::record({{"id", 4003}, {"name", "m"},
                                                              {"headIcon", "resource/head/h1.png"}})});
        parent = platform::Node::create();
        h.root->addChild(parent);
    }
    // Names and prices follow from pos, so cell 2 is recognised by "g2" and 102. The extra fields
    // are set last and therefore replace a default of the same key.
    static Value good(int pos, std::initializer_list<std::pair<platform::Key, Value>> extra = {}) {
        Value record = Value::record({{"pos", pos}, {"name", "g" + std::to_string(pos)}, {"star", 2},
                                      {"prise", 100 + pos}, {"icon", "resource/item/i5.png"},
                                      {"type", 1}, {"subtype", 2}, {"base_id", 1051}});
        for (const auto& [key, value] : extra) record.set(key, value);
        return record;
    }
    static Value goods(int count) {
        Value list = Value::table();
        for (int i = 1; i <= count; ++i) list.asTable()->push(good(i));
        return list;
    }
    // Counts from one like pos, while getShopItems() counts from zero. The result is null if the
    // child is no ShopItemNode.
    std::shared_ptr<ShopItemNode> cell(int i) {
        return std::dynamic_pointer_cast<ShopItemNode>(
            uifunctions::getShopItems(*parent).at(static_cast<std::size_t>(i - 1)));
    }

    NodePtr parent;
};

TEST_F(ShopGridTest, BuiltOnceAndCentred) {
    uifunctions::createShopItems(parent, goods(8), 2);
    // The second call must refill the existing cells; adding new ones would give 16 children.
    uifunctions::createShopItems(parent, goods(8), 2);
    EXPECT_EQ(parent->getChildrenCount(), 8u);
    const platform::Size size = cell(1)->ui("panel1")->getContentSize();
    // Four columns and two rows, centred on the parent. With cells of 100 by 150, w is 412 and hgt
    // 320: the first cell sits at (-202, 10), the fourth at (98, 10) and the fifth at (-202,
    // -160).
    const float w = 4 * size.width + 12, hgt = 2 * size.height + 20;
    EXPECT_EQ(cell(1)->getPosition(), platform::Vec2(-w / 2 + 4, -hgt / 2 + size.height + 20));
    EXPECT_EQ(cell(4)->getPosition(), platform::Vec2(-w / 2 + 4 + 3 * size.width, -hgt / 2 + size.height + 20));
    EXPECT_EQ(cell(5)->getPosition(), platform::Vec2(-w / 2 + 4, -hgt / 2));
    EXPECT_EQ(cell(3)->getData()["__shop_type__"], Value(2));
    EXPECT_EQ(cell(3)->getType(), 2);
}

TEST_F(ShopGridTest, RefillsShowAndHideCellsAndFollowTheRecords) {
    uifunctions::createShopItems(parent, goods(5), 1);
    // The grid has eight cells whatever the number of records; those beyond the fifth record are
    // hidden, not removed.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(cell(i)->isVisible(), i <= 5) << i;
    EXPECT_EQ(textOf(cell(2)->ui("txt_name")), "g2");
    EXPECT_EQ(textOf(cell(2)->ui("txt_prise")), "102");
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(cell(2)->ui("txt_name"))->getTextColor(),
              (platform::Color4B{94, 243, 11, 255}));
    EXPECT_EQ(pictureOf(cell(2)->ui("btn_icon")), "resource/common/common_k2.png");
    EXPECT_FALSE(cell(2)->ui("panel_off")->isVisible());

    Value list = goods(8);
    // The records are changed in place, and the table counts from one, so at(2) belongs to
    // cell(2).
    list.asTable()->at(2).set("is_buy", true);
    list.asTable()->at(3).set("is_off", true);
    list.asTable()->at(3).set("org_prise", 300);
    list.asTable()->at(3).set("discount", 8);
    list.asTable()->at(4).set("is_off", true);
    // The discount becomes part of a picture's file name, as 8 does in shop_8z.png, so a text that
    // is no number must not get into it.
    list.asTable()->at(4).set("discount", "../../etc/x");
    uifunctions::refreshShopList(parent, list, 3);
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(cell(i)->isVisible()) << i;
    EXPECT_FALSE(cell(2)->ui<platform::ui::Widget>("btn_buy")->isEnabled()) << "bought";
    EXPECT_TRUE(cell(1)->ui<platform::ui::Widget>("btn_buy")->isEnabled());
    EXPECT_TRUE(cell(3)->ui("panel_off")->isVisible());
    EXPECT_EQ(textOf(cell(3)->ui("txt_org_prise")), "300");
    EXPECT_EQ(pictureOf(cell(3)->ui("icon_8z_1")), "resource/shop/shop_8z.png");
    EXPECT_EQ(pictureOf(cell(4)->ui("icon_8z_1")), "") << "a discount that is no number names no file";
    // These records lack is_buy and is_off altogether. A refill has to undo the earlier state for
    // absent fields too, or the cells would stay bought and discounted.
    uifunctions::refreshShopList(parent, goods(8), 3);
    EXPECT_TRUE(cell(2)->ui<platform::ui::Widget>("btn_buy")->isEnabled()) << "unbought again";
    EXPECT_FALSE(cell(3)->ui("panel_off")->isVisible());
}

TEST_F(ShopGridTest, PicturesAndCurrencies) {
    Value list = Value::list({good(1, {{"icon", "resource/head/h1.png"}}),
                              good(2, {{"icon", "/etc/passwd"}}),
                              good(3, {{"type", 2}, {"subtype", 4}, {"base_id", 40011}}),
                              good(4, {{"type", 2}}), good(5)});
    // The refill must cope with a parent that has no cells; creating them is left to
    // createShopItems().
    uifunctions::refreshShopList(parent, list, 1);  // nothing built yet: nothing happens
    uifunctions::createShopItems(parent, list, 1);
    EXPECT_EQ(pictureOf(cell(1)->ui("img_icon")), "resource/head/h1.png");
    EXPECT_EQ(pictureOf(cell(2)->ui("img_icon")), "resource/icon_item/icon_touxiang1.png")
        << "a server's icon is taken only as a resource path";
    EXPECT_EQ(pictureOf(cell(3)->ui("img_icon")), "resource/head/h1.png") << "the monster's head";
    EXPECT_EQ(pictureOf(cell(3)->ui("img_badge")), uifunctions::kLivenessCoin);
    EXPECT_EQ(pictureOf(cell(3)->ui("Image_badge2")), uifunctions::kLivenessCoin);
    EXPECT_EQ(pictureOf(cell(4)->ui("img_icon")), "resource/item/i5.png");
    EXPECT_NE(pictureOf(cell(1)->ui("img_badge")), uifunctions::kLivenessCoin);
    EXPECT_EQ(pictureOf(cell(5)->ui("img_icon")), "resource/item/i5.png");
}

TEST_F(UIFunctionTest, BlinkFlipDigitsBackgroundAndExtent) {
    auto node = platform::Node::create();
    h.root->addChild(node);
    uifunctions::playBlinkAction(node);
    // A second call on a blinking node must not add another action, as two would work on the same
    // opacity.
    uifunctions::playBlinkAction(node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "once per node";
    h.stepSeconds(1);
    EXPECT_EQ(node->getOpacity(), 0);

    auto button = platform::ui::Button::create();
    auto item = platform::Node::create();
    h.root->addChild(button);
    h.root->addChild(item);
    std::vector<std::string> steps;
    // The flip has two halves of 0.25 s. At the middle the button's face is dimmed, the item
    // appears and the first callback runs; the second callback waits for the end at 0.5 s.
    uifunctions::rotationZ(button, 0.5f, item, [&] { steps.push_back("change"); },
                           [&] { steps.push_back("end"); });
    EXPECT_FALSE(item->isVisible());
    h.stepSeconds(0.26);
    EXPECT_EQ(steps, std::vector<std::string>{"change"});
    EXPECT_FALSE(button->isBright());
    EXPECT_TRUE(item->isVisible());
    h.stepSeconds(0.26);
    EXPECT_EQ(steps, (std::vector<std::string>{"change", "end"}));
    EXPECT_FLOAT_EQ(button->getOrbitView().zenith, 180);

    testsupport::FakePictures pictures;
    pictures.file("num.png", {240, 32});
    // The picture of 240 by 32 holds twelve glyphs of 20, starting at '.', which covers '.', '/'
    // and the ten digits. At a frame height of 320 the cell is halved to 10 by 16. The frame width
    // is scaled along to keep the proportions.
    for (float frameHeight : {960.0f, 320.0f}) {
        h.director->setFrameSize({640 * frameHeight / 960, frameHeight});
        auto atlas = platform::ui::TextAtlas::create();
        atlas->setVisible(false);
        uifunctions::refreshAtlasLabelNum(atlas, "num.png", 1250);
        EXPECT_TRUE(atlas->isVisible());
        EXPECT_EQ(atlas->getString(), "1250");
        const float scale = frameHeight <= 320 ? 0.5f : 1;
        EXPECT_FLOAT_EQ(atlas->getItemWidth(), 20 * scale) << frameHeight;
        EXPECT_FLOAT_EQ(atlas->getItemHeight(), 32 * scale);
        EXPECT_EQ(atlas->getStartChar(), '.');
    }
    // Puts the frame size back, so that the checks below do not run at the small size left by the
    // loop.
    h.director->setFrameSize({640, 960});

    auto panel = platform::Node::create();
    auto label = Text::create("abcd", "", 20);
    label->setPosition(30, 40);
    label->setLocalZOrder(3);
    panel->addChild(label);
    // The background takes the label's place in the drawing order and lifts the label by one. The
    // second call reuses it and just adapts its size, so the label stays at 4 and does not climb
    // to 5.
    uifunctions::addTextBG(label);
    label->setString("abcdefgh");
    uifunctions::addTextBG(label);
    ASSERT_EQ(panel->getChildrenCount(), 2u) << "made once";
    auto background = label->getUserData(uifunctions::kTextBG).asObjectOf<platform::ui::Scale9Sprite>();
    EXPECT_EQ(background->getLocalZOrder(), 3);
    EXPECT_EQ(label->getLocalZOrder(), 4);
    EXPECT_EQ(background->getPosition(), platform::Vec2(30, 40));
    // Eight characters at size 20 measure 80 by 20 here, and the background adds 8 to the width
    // and 4 to the height.
    EXPECT_EQ(background->getContentSize(), platform::Size(80 + 8, 20 + 4));

    auto a = platform::Node::create(), b = platform::Node::create();
    a->setContentSize({100, 50});
    a->setPosition(10, 10);
    b->setContentSize({20, 200});
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(40, 0);
    // The extent runs from the origin to the farthest right and top edges. Node a reaches 10 + 100
    // = 110 to the right, and b, centred on y = 0, reaches 200 / 2 = 100 upwards. What lies below
    // the origin does not count, and the null entry is skipped.
    EXPECT_EQ(uifunctions::getRealSizeByNode({a, b, nullptr}), platform::Size(110, 100));
    EXPECT_EQ(uifunctions::getRealSizeByNode({}), platform::Size(0, 0));
}

TEST_F(UIFunctionTest, CurrencyFromRewardRecords) {
    // Gold is type 1 with base id 2, so the first record, with the same base id but type 2, must
    // not be taken for it. Experience is type 1 with base id 5.
    const Value awards = Value::list({Value::record({{"type", 2}, {"baseId", 2}, {"count", 9}}),
                                      Value::record({{"type", 1}, {"baseId", 2}, {"count", 300}}),
                                      Value::record({{"type", 1}, {"baseId", 2}, {"count", 400}}),
                                      Value::record({{"type", 1}, {"baseId", 5}, {"count", 7}})});
    EXPECT_EQ(uifunctions::getGoldFromAwardData(awards), 300) << "the first gold entry";
    EXPECT_EQ(uifunctions::getExpFromAwardData(awards), 7);
    // A currency that the list lacks, an empty table and nil all give 0, so callers need no check
    // of their own.
    EXPECT_EQ(uifunctions::getDiamondFromAwardData(awards), 0);
    EXPECT_EQ(uifunctions::getGoldFromAwardData(Value::table()), 0);
    EXPECT_EQ(uifunctions::getBadgeFromAwardData({}), 0);
    // One of the four records is of a type other than 1, and the item list has that length.
    EXPECT_EQ(uifunctions::getAwardItemData(awards).length(), 1u);
    EXPECT_EQ(uifunctions::getAwardItemData({}).length(), 0u);
}

TEST(ShopItemNodeTest, EachShopBuysThroughItsOwnRequest) {
    testsupport::ViewHarness h(testsupport::ViewHarness::Fixture{});
    // One cell serves all three cases: setData() switches the shop type, and the next tap has to
    // follow the new data.
    auto cell = BaseUI::create<ShopItemNode>(Value());
    h.root->addChild(cell);
    struct Case {
        Value shopType;
        const char* request;
        const char* field;
        Value expected;
    };
    // The discount shop identifies its goods by the record's id, the other two by its position.
    // The values 901 and 3 differ, so a mix-up of the two fields shows.
    const Case cases[] = {{Value(), "SHOP_BUY_ITEM", "pos", 3},
                          {2, "TRAIN_BUY_DISCOUNT_ITEM", "configId", 901},
                          {3, "BUY_ACTIVESHOP_GOODS", "pos", 3}};
    for (const Case& c : cases) {
        cell->setData(Value::record({{"pos", 3}, {"id", 901}, {ShopItemNode::kShopType, c.shopType}}));
        // Emptied before the tap, so that a request found afterwards comes from this case.
        h.clearRequests();
        h.tap(cell->ui("btn_buy"));
        auto sent = h.lastRequest(c.request);
        ASSERT_TRUE(sent) << h.requestLog();
        EXPECT_EQ(sent->fields.get(c.field), c.expected) << c.request;
        h.reply(c.request);  // closes the network wait overlay
    }
}

}  // namespace
}  // namespace qorble
