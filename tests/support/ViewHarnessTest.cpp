#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/core/BaseItemUI.h"
#include "app/manager/ViewFactory.h"
#include "app/net/MsgID.h"
#include "app/net/NetCenterMgr.h"
#include "platform/ui/Text.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testsupport::Calls;
using testsupport::ViewHarness;

// A small shop page: a gold counter, a buy button, a name field and a list of goods.
constexpr const char* kShopLayout = R"({"root": {"type": "Layer", "name": "ShopLayer", "children": [
  {"type": "Text", "name": "Text_gold", "text": "0", "position": [320, 900]},
  {"type": "Button", "name": "btn_buy", "position": [320, 480], "size": [120, 60]},
  {"type": "TextField", "name": "TextField_name", "position": [320, 700], "size": [200, 40]},
  {"type": "EditBox", "name": "EditBox_count", "inputMode": "number", "position": [320, 600],
   "size": [200, 40]},
  {"type": "ScrollView", "name": "ScrollView_goods", "position": [20, 60], "size": [600, 300],
   "innerSize": [600, 300]}
]}})";

constexpr const char* kGoodsCellLayout = R"({"root": {"type": "Panel", "name": "GoodsCell",
  "size": [600, 90], "children": [
    {"type": "Text", "name": "Text_goods", "position": [100, 45]},
    {"type": "Button", "name": "btn_pick", "position": [500, 45], "size": [80, 60]}]}})";

// A dialog that covers the middle of the screen, and a notice that lets touches pass.
constexpr const char* kDialogLayout = R"({"root": {"type": "Layer", "name": "DialogLayer",
  "children": [{"type": "Button", "name": "btn_ok", "position": [320, 200], "size": [100, 50]}]}})";
// With no children, nothing in this layout can take a touch, so a tap at the buy button's centre
// has only the view itself to get past.
constexpr const char* kNoticeLayout =
    R"({"root": {"type": "Layer", "name": "NoticeLayer", "children": []}})";

// One row of the goods list; it fills its label from its record while it is built, so the layout
// must already be written by then.
class GoodsCell : public BaseItemUI {
    PLATFORM_METHODS(GoodsCell)
  public:
    GoodsCell(const CreateKey& key, Value data)
        : BaseItemUI(key, "GoodsCell.csb", std::move(data)) {
        ui<platform::ui::Text>("Text_goods")->setString(getData().get("name").toText());
    }
    // A tap reports several touch phases to the handler. Filtering on one value leaves a single
    // entry per tap, which lets the test expect exactly one "elixir".
    void OnClick_ui_btn_pick(const Args& args) {
        if (args.at(1).asInt() == 2) picked.push_back(getData().get("name").toText());
    }
    // Static so that a test can read it without holding a cell. It outlives each test's harness,
    // so the fixture clears it.
    inline static Calls picked;
};
// Handlers are found by their text name: the part after "OnClick_ui_" must match the button's name
// in the layout, here btn_pick.
PLATFORM_DEFINE_METHODS(GoodsCell, (BaseItemUI)) {
    t.add("OnClick_ui_btn_pick", &GoodsCell::OnClick_ui_btn_pick);
}

// The shop sends its buy request and shows the gold of the reply.
class ShopPage : public BaseUI {
    PLATFORM_METHODS(ShopPage)
  public:
    // Public so the tests can check the id of the sent request and reply by number as well as by
    // name.
    static constexpr int kBuy = MsgID::ARENA_BUY_ITEM;
    ShopPage(const CreateKey& key, ViewEntryPtr entry, Value data)
        : BaseUI(key, std::move(entry), std::move(data)) {
        // Rebinds the field's name to an edit box, so later lookups and typing under
        // "TextField_name" reach the box and its return callback.
        setUi("TextField_name",
              createEditBox(ui("TextField_name"), platform::ui::EditBox::InputMode::SingleLine,
                            "onNameReturn"));
        // Filled bottom to top, as a ladder: row 1 is the last child.
        auto list = ui("ScrollView_goods");
        const char* names[] = {"potion", "elixir", "scroll"};
        // Row 3 is added first at y 0, row 2 at 90 and row 1 at 180, so the children run scroll,
        // elixir, potion. Finding a cell by child order would swap rows 1 and 3.
        for (int row = 3; row >= 1; --row) {
            auto cell = BaseUI::create<GoodsCell>(Value::record({{"name", names[row - 1]}}));
            cell->setUserData("__scroll_index__", row);
            cell->setPosition({0, static_cast<float>(90 * (3 - row))});
            list->addChild(cell);
        }
    }
    void OnClick_ui_btn_buy(const Args& args) {
        if (args.at(1).asInt() != 2) return;
        // The same digit goes out once as a number and once as a text, so a request path that
        // loses the kind of a value shows up in the test.
        NetCenterMgr::Send(kBuy, Value::record({{"goodsId", 7}, {"note", "7"}}));
    }
    void onNameReturn(const Args& args) { names.push_back(args.at(0).toText()); }
    void OnNetMessage(const Value& msgId, const Value& flag, const Value& data) override {
        BaseUI::OnNetMessage(msgId, flag, data);
        if (msgId == Value(kBuy))
            ui<platform::ui::Text>("Text_gold")->setString(data.get("gold").toText());
    }
    // Gets one entry per return of the edit box, so a doubled callback would show as a second
    // entry.
    Calls names;
};
PLATFORM_DEFINE_METHODS(ShopPage, (BaseUI)) {
    t.add("OnClick_ui_btn_buy", &ShopPage::OnClick_ui_btn_buy);
    t.add("onNameReturn", &ShopPage::onNameReturn);
}

// Adds nothing to BaseUI. Both the dialog and the notice use it, so whether touches pass comes
// from their registry entries and layouts.
class PlainDialog : public BaseUI {
    PLATFORM_METHODS(PlainDialog)
  public:
    PlainDialog(const CreateKey& key, ViewEntryPtr entry, Value data)
        : BaseUI(key, std::move(entry), std::move(data)) {}
};
PLATFORM_DEFINE_METHODS(PlainDialog, (BaseUI)) {}

// Real mode with the shop on TEST_VIEW's entry, a masked dialog on CONFIRMTIPVIEW's and a
// pass-through notice on ACHTIPS_VIEW's.
class RealHarnessTest : public ::testing::Test {
  protected:
    // The harness member is initialised before this body runs, so the client has already started
    // here; layouts and classes are picked up when a test opens a view.
    RealHarnessTest() {
        GoodsCell::picked.clear();
        h.layout("testView.csb", kShopLayout);
        h.layout("GoodsCell.csb", kGoodsCellLayout);
        h.layout("WorkTipsLayer.csb", kDialogLayout);
        h.layout("AchTipsLayer.csb", kNoticeLayout);
        auto& factory = ViewFactory::current();
        // Classes are keyed by the entry's vpath, not by the view id.
        factory.registerClass<ShopPage>(h.entry("TEST_VIEW")->vpath);
        factory.registerClass<PlainDialog>(h.entry("CONFIRMTIPVIEW")->vpath);
        factory.registerClass<PlainDialog>(h.entry("ACHTIPS_VIEW")->vpath);
    }
    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleEquip", Value::list({Value::record({{"id", 7}, {"baseId", 1001}})})}})}};
};

TEST_F(RealHarnessTest, AScreenIsDrivenThroughTheHost) {
    auto shop = h.open<ShopPage>("TEST_VIEW");
    ASSERT_TRUE(shop) << h.tree();
    EXPECT_EQ(h.entry("TEST_VIEW")->jsonName, "testView.csb") << "layout names stay";

    ASSERT_TRUE(h.tap("TEST_VIEW", "btn_buy")) << h.tree();
    auto sent = h.lastRequest("ARENA_BUY_ITEM");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->id, ShopPage::kBuy);
    EXPECT_EQ(sent->fields.get("goodsId"), Value(7)) << "a number stays a number";
    EXPECT_EQ(sent->fields.get("note"), Value("7")) << "a text stays a text";

    h.reply("ARENA_BUY_ITEM", Value::record({{"gold", 120}}));
    EXPECT_EQ(h.text("TEST_VIEW", "Text_gold"), "120");
    h.reply(ShopPage::kBuy, Value::record({{"gold", 5}}), -1);
    EXPECT_EQ(h.text("TEST_VIEW", "Text_gold"), "120") << "an error reply reaches no view";

    EXPECT_EQ(h.text("TEST_VIEW", "Text_none"), "<no Text_none in TEST_VIEW>");
    EXPECT_EQ(h.text("CONFIRMTIPVIEW", "btn_ok"), "<no open view CONFIRMTIPVIEW>");
    EXPECT_THAT(h.text("TEST_VIEW", "ScrollView_goods"), HasSubstr("shows no text"));
    EXPECT_THAT(h.tree(), HasSubstr("ShopPage [TEST_VIEW] (mask)"));
    EXPECT_THAT(h.tree(), HasSubstr("Text Text_gold \"120\""));
}

TEST_F(RealHarnessTest, TapsReportWhetherTheNodeWasHit) {
    h.open<BaseUI>("TEST_VIEW");
    struct Case {
        const char* above;  // opened over the shop
        bool hit;
    } cases[] = {{"CONFIRMTIPVIEW", false}, {"ACHTIPS_VIEW", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above);
        // Drops the requests of the previous case, so the count below is this tap's alone: 1 when
        // the button was hit, 0 when it was covered.
        h.clearRequests();
        h.open<BaseUI>(c.above);
        EXPECT_EQ(h.onTop().front(), c.above);
        EXPECT_EQ(h.tap("TEST_VIEW", "btn_buy"), c.hit) << h.tree();
        EXPECT_EQ(h.requests().size(), c.hit ? 1u : 0u) << h.requestLog();
        if (c.hit) h.reply("ARENA_BUY_ITEM");  // the wait overlay goes with the answer
        h.close(c.above);
    }
    EXPECT_THAT(h.onTop(), ElementsAre("TEST_VIEW"));
    EXPECT_TRUE(h.tap("TEST_VIEW", "btn_buy"));
    EXPECT_FALSE(h.tap("TEST_VIEW", "Text_gold")) << "a text takes no touches";
    EXPECT_FALSE(h.tap("TEST_VIEW", "btn_none"));

    h.close("TEST_VIEW", true);
    EXPECT_FALSE(h.shown("TEST_VIEW", "btn_buy")) << "a parked view is off screen";
    EXPECT_FALSE(h.tap("TEST_VIEW", "btn_buy"));
}

TEST_F(RealHarnessTest, CellsAreFoundByTheirRow) {
    h.open<BaseUI>("TEST_VIEW");
    // Row 1 is the last child, so reading "potion" proves the lookup went by `__scroll_index__`;
    // the first child would read "scroll".
    EXPECT_EQ(h.text("TEST_VIEW", "ScrollView_goods", 1, "Text_goods"), "potion");
    EXPECT_EQ(h.text("TEST_VIEW", "ScrollView_goods", 3, "Text_goods"), "scroll");
    // No cell carries row 4 and there is no fourth child to fall back on, so the read gives the
    // placeholder text.
    EXPECT_EQ(h.text("TEST_VIEW", "ScrollView_goods", 4, "Text_goods"),
              "<no Text_goods of row 4 of ScrollView_goods in TEST_VIEW>");
    ASSERT_TRUE(h.tap("TEST_VIEW", "ScrollView_goods", 2, "btn_pick")) << h.tree();
    EXPECT_THAT(GoodsCell::picked, ElementsAre("elixir"));
}

TEST_F(RealHarnessTest, TypingReachesEditBoxesAndTextFields) {
    auto shop = h.open<ShopPage>("TEST_VIEW");
    ASSERT_TRUE(h.type("TEST_VIEW", "TextField_name", "阿明"));
    EXPECT_THAT(shop->names, ElementsAre("阿明")) << "the edit box in the field's place returns";
    EXPECT_EQ(h.text("TEST_VIEW", "TextField_name"), "阿明");
    ASSERT_TRUE(h.type("TEST_VIEW", "EditBox_count", "12x"));
    EXPECT_EQ(h.text("TEST_VIEW", "EditBox_count"), "12") << "a number box keeps digits";
    EXPECT_FALSE(h.type("TEST_VIEW", "Text_gold", "1"));
}

TEST_F(RealHarnessTest, ThePlayerIsInTheGameAndConnectionCodesReachTheSession) {
    EXPECT_EQ(Player::getLevel(), Value(30));
    EXPECT_EQ(h.views().services().playerLevel(), 30) << "the level gate reads the profile";
    // The fixture's id is the number 7, while the cache is keyed by its text "7".
    EXPECT_EQ(Cache::getEquips().get("7").get("baseId"), Value(1001));

    h.connectionCode(1);
    EXPECT_EQ(h.onTop().front(), "RECONNECTTIPVIEW") << "a session with a token may reconnect";
    // Reporting the connection as restored makes the session log in again with the token the
    // fixture stored.
    h.connectionCode(0);
    auto login = h.lastRequest("LOGIN");
    ASSERT_TRUE(login) << h.requestLog();
    EXPECT_EQ(login->fields.get("token"), Value("fixture-token"));

    // Codes run from 0 to 8, so 9 is the first one out of range.
    EXPECT_THROW(h.connectionCode(9), std::invalid_argument);
    EXPECT_THROW(h.reply("NO_SUCH_MESSAGE"), std::invalid_argument);
}

TEST(ProbeHarness, HasNoGameConnection) {
    ViewHarness h;
    EXPECT_FALSE(h.isReal());
    EXPECT_THROW(h.reply(ShopPage::kBuy), std::logic_error);
    EXPECT_TRUE(h.requests().empty());
}

}  // namespace
}  // namespace qorble
