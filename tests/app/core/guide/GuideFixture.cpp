/*
 * Builds a client whose tutorial tables come from the test and whose guided page records what was
 * pressed. The constructor turns step, dialogue and goto rows into config tables keyed by id,
 * starts the harness with them, then puts GuidedPage and its layout in place of the kPage view.
 * Presses travel from a layout button through a GuidedPage handler into a log held by the current
 * runtime, which the test reads through GuideTest. The remaining methods drive the harness or read
 * its state, so a test can follow the guide step by step.
 */
#include "GuideFixture.h"

#include "app/core/guide/ClickLayer.h"
#include "app/core/guide/DialogueLayer.h"
#include "app/manager/ViewFactory.h"
#include "app/net_service/RoleService.h"
#include "app/views/common/UIFunction.h"

namespace qorble::guidetest {

namespace {

// The log belongs to the current runtime, so the handlers and GuideTest reach the same lines
// without passing a pointer. The slot is picked by the type Log, which is local to this function,
// so code elsewhere cannot name it and collide.
std::vector<std::string>& pressLog() {
    struct Log {
        std::vector<std::string> lines;
    };
    return Runtime::current().slot<Log>().lines;
}

class GuidedPage : public BaseUI {
    PLATFORM_METHODS(GuidedPage)
  public:
    GuidedPage(const CreateKey& key, ViewEntryPtr entry, Value data)
        : BaseUI(key, std::move(entry), std::move(data)) {}
    // The line is logged before the request leaves, and only for the end of a touch, so one press
    // counts once however many touch phases arrive.
    void OnClick_ui_btn_go(const platform::Args& args) {
        if (!uifunctions::touchEnded(args)) return;
        pressLog().push_back("btn_go");
        RoleService::GetFatigueInfo();
    }
    void OnClick_ui_btn_other(const platform::Args& args) {
        if (uifunctions::touchEnded(args)) pressLog().push_back("btn_other");
    }
    // The three list buttons share one name, so the parent panel's name tells them apart: the
    // button in Panel_b logs "btn_item@Panel_b". A missing sender or parent logs "btn_item@?"
    // instead of failing.
    void OnClick_ui_btn_item(const platform::Args& args) {
        if (!uifunctions::touchEnded(args)) return;
        auto sender = args[0].asObjectOf<platform::Node>();
        pressLog().push_back("btn_item@" + (sender && sender->getParent()
                                                ? sender->getParent()->getName()
                                                : std::string("?")));
    }
    void OnClick_ui_btn_page(const platform::Args& args) {
        if (uifunctions::touchEnded(args)) pressLog().push_back("btn_page");
    }
};

// Each string is OnClick_ui_ followed by a button's name in kLayout; renaming a button means
// changing its handler's string too.
PLATFORM_DEFINE_METHODS(GuidedPage, (BaseUI)) {
    t.add("OnClick_ui_btn_go", &GuidedPage::OnClick_ui_btn_go);
    t.add("OnClick_ui_btn_other", &GuidedPage::OnClick_ui_btn_other);
    t.add("OnClick_ui_btn_item", &GuidedPage::OnClick_ui_btn_item);
    t.add("OnClick_ui_btn_page", &GuidedPage::OnClick_ui_btn_page);
}

// The list's inner size equals its size, so all three panels fit without scrolling. btn_page sits
// on the second page, not the first.
const char* kLayout = R"({"root": {"type": "Layer", "name": "GuidedPage", "children": [
  {"type": "Button", "name": "btn_go", "position": [200, 700], "size": [120, 60]},
  {"type": "Button", "name": "btn_other", "position": [440, 700], "size": [120, 60]},
  {"type": "ImageView", "name": "Image_plain", "position": [570, 700], "size": [80, 80]},
  {"type": "ScrollView", "name": "ScrollView_list", "position": [20, 350], "anchor": [0, 0],
   "size": [600, 300], "innerSize": [600, 300], "direction": "vertical", "children": [
    {"type": "Panel", "name": "Panel_a", "position": [0, 200], "size": [600, 90],
     "userData": {"__scroll_index__": 1}, "children": [
      {"type": "Button", "name": "btn_item", "position": [300, 45], "size": [100, 50]}]},
    {"type": "Panel", "name": "Panel_b", "position": [0, 100], "size": [600, 90],
     "userData": {"__scroll_index__": 1}, "children": [
      {"type": "Button", "name": "btn_item", "position": [300, 45], "size": [100, 50]}]},
    {"type": "Panel", "name": "Panel_c", "position": [0, 0], "size": [600, 90],
     "userData": {"__scroll_index__": 2}, "children": [
      {"type": "Button", "name": "btn_item", "position": [300, 45], "size": [100, 50]}]}]},
  {"type": "PageView", "name": "PageView_pages", "position": [20, 20], "anchor": [0, 0],
   "size": [600, 260], "children": [
    {"type": "Panel", "name": "Panel_page0"},
    {"type": "Panel", "name": "Panel_page1", "children": [
      {"type": "Button", "name": "btn_page", "position": [300, 130], "size": [100, 50]}]}]}]}})";

Value tableOf(const std::vector<Value>& rows) {
    Value table = Value::table();
    // The key is the id as text, so two rows with the same id compete for one key; give every row
    // its own.
    for (const Value& row : rows) table.set(row.get("id").toText(), row);
    return table;
}

ViewHarness::Fixture fixtureOf(const std::vector<Value>& steps, const std::vector<Value>& lines,
                               const std::vector<Value>& gotos, const Value& profile) {
    ViewHarness::Fixture fixture;
    // A nil profile, the constructor's default, leaves the harness's own profile in place.
    if (profile.isTable()) fixture.profile = profile;
    // GuideConfig is supplied even when there are no steps, while the other two tables are named
    // only when they have rows.
    fixture.tables.emplace_back("GuideConfig", tableOf(steps));
    if (!lines.empty()) fixture.tables.emplace_back("DialogConfig", tableOf(lines));
    if (!gotos.empty()) fixture.tables.emplace_back("GotoConfig", tableOf(gotos));
    return fixture;
}

}  // namespace

Value step(double id, double group, double type, std::vector<std::pair<std::string, Value>> fields) {
    Value row = Value::record({{"id", id},
                               {"group", group},
                               {"type", type},
                               {"ui", ""},
                               {"buttonName", ""},
                               {"scrollName", ""},
                               {"scrollIndex", 0},
                               {"dialogId", 0},
                               {"verifyType", 1},
                               {"force", 1},
                               {"jumpId", ""},
                               {"param", ""}});
    // Given fields go in after the defaults and win over them, even over the id, group and type
    // arguments.
    for (auto& [key, value] : fields) row.set(key, value);
    return row;
}

Value dialogLine(double id, double dialogId, double order, const char* text, const char* portrait,
                 double side) {
    return Value::record({{"id", id}, {"dialogId", dialogId}, {"order", order}, {"content", text},
                          {"resPath", portrait}, {"reversal", side}});
}

// The header declares h before presses, so the harness is built before pressLog() asks for the
// current runtime. Swapping those members would break that order.
GuideTest::GuideTest(std::vector<Value> steps, std::vector<Value> lines, std::vector<Value> gotos,
                     Value profile)
    : h(fixtureOf(steps, lines, gotos, profile)), presses(pressLog()) {
    ViewFactory::current().registerClass<GuidedPage>(ViewHarness::entry(kPage)->vpath);
    h.layout(ViewHarness::entry(kPage)->jsonName, kLayout);
}

void GuideTest::openPage() {
    h.open<BaseUI>(kPage);
    // The page's status bar asks for the profile: its answer lifts the loading mask.
    h.reply("GET_ROLE_INFO", Value::record({{"maxFatigueCount", 120}}));
}

bool GuideTest::tapFinger() {
    // The wait comes before the tap and slightly exceeds the two-second gate, so back-to-back
    // calls both get through.
    h.stepSeconds(2.1);
    return h.tap("GUIDE_CLICK_VIEW", "Button_click");
}

bool GuideTest::fingerShown() {
    auto finger = h.view<ClickLayer>("GUIDE_CLICK_VIEW");
    return finger && finger->isVisible();
}

double GuideTest::current() {
    return guide().currentStep().get("id").toNumber().value_or(0);
}

std::vector<double> GuideTest::verifies() {
    std::vector<double> ids;
    for (const auto& request : h.requests())
        if (request.name == "GUIDE_VERIFY")
            ids.push_back(request.fields.get("__guide_id__").toNumber().value_or(-1));
    return ids;
}

// Returns the taps made: a layer that hides after the second tap gives 2. A result of 10 means the
// limit ended the loop, and the layer may still be showing.
int GuideTest::readDialogue() {
    int taps = 0;
    for (; taps < 10; ++taps) {
        auto layer = h.view<DialogueLayer>("GUIDE_DIALOGUE_VIEW");
        if (!layer || !layer->isVisible()) break;
        h.tapAt({320, 480});
    }
    return taps;
}

}  // namespace qorble::guidetest
