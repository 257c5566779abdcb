#include "app/core/fight/WarResult/WarResultkuafu.h"

#include "app/common/FunctionsText.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/manager/ViewManager.h"
#include "app/views/cross/CrossServerView.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultkuafu, (WarResultBase)) {}

namespace {

// The cross-server page's record of the match; nothing when the page is closed or has none.
Value matchResult() {
    auto page = ViewManager::getInstance().getViewAs<CrossServerView>(ViewConst::CROSSSERVER_VIEW());
    return page ? page->getResultData() : Value();
}

// A number of the record as text ("0" for none): the server's values are shown as numbers.
std::string number(const Value& result, std::string_view field) {
    return Value(checkedNumber(result.get(field)).value_or(0)).toText();
}

// A message text with one number put in by the safe formatter.
std::string withNumber(int textId, const Value& value) {
    return functions::formatPrintf(BaseUI::getString(textId),
                                   {Value(checkedNumber(value).value_or(0))});
}

}  // namespace

void WarResultkuafu::initWinUI() {
    const Value result = matchResult();
    if (!result.get("isShow").truthy() || result.get("addPoint").isNil()) return;
    showNode("Node_warwin");
    const bool top = result.get("fullLevel").truthy();
    showNode("Image_wt1", !top);
    showNode("Image_wt2");
    setText("Text_wgold", "+" + number(result, "addPoint"));
    setText("Text_wexp", "+" + number(result, "addSoul"));
    const bool streak = checkedNumber(result.get("continueWin")).value_or(0) > 5;
    setText("Text_tips1", streak ? withNumber(2000101, result.get("continueWin")) : "");
    setText("Text_tips2",
            streak && !top ? withNumber(2000102, result.get("continueWinAdd")) : "");
}

void WarResultkuafu::initLostUI() {
    const Value result = matchResult();
    if (!result.get("isShow").truthy() || result.get("desPoint").isNil()) return;
    showNode("Node_lose");
    showNode("Image_lt1");
    showNode("Image_lt2");
    setText("Text_lgold", "-" + number(result, "desPoint"));
    setText("Text_lexp", "+" + number(result, "addSoul"));
}

bool WarResultkuafu::destroyCallback() {
    if (auto page = ViewManager::getInstance().getViewAs<CrossServerView>(ViewConst::CROSSSERVER_VIEW()))
        page->getCrossHomeData();
    return false;
}

}  // namespace qorble
