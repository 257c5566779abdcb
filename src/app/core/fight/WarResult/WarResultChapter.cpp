/*
 * Splits a won pass's goods between text labels for the currencies and a strip for the rest. On
 * the closing tap it passes the chapter record from the battle's state to the open pass list, then
 * runs up to two global events as one sequence. That work depends on the pass list being open and
 * the battle state still being there, so it happens before the screen closes.
 */
#include "app/core/fight/WarResult/WarResultChapter.h"

#include "app/const/ViewConst.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarMapData.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/manager/ViewManager.h"
#include "app/order/OrderFactory.h"
#include "app/order/SequenceOrder.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultChapter, (WarResultBase)) {}

namespace {
std::string amountText(double amount) { return Value(amount).toText(); }
}  // namespace

void WarResultChapter::initWinUI() {
    showNode("Node_warwin");
    const Value goods = getAwardData();
    const bool firstClear = getWarData().get("show3").truthy();
    showNode("Image_wt3", firstClear);
    if (firstClear) setText("Text_wdiamond", amountText(uifunctions::getDiamondFromAwardData(goods)));
    setText("Text_wgold", amountText(uifunctions::getGoldFromAwardData(goods)));
    setText("Text_wexp", amountText(uifunctions::getMoneyFromAwardData(5, goods)));
    Value items = Value::table();
    // Entries of type 1 are left out of the strip. An entry without a numeric type stays in, as an
    // empty optional differs from 1.0: types 1, 2 and none leave the last two.
    if (const auto& list = goods.asTable())
        for (const Value& entry : list->array())
            if (checkedNumber(entry.get("type")) != 1.0) items.asTable()->push(entry);
    initAwardItems(ui("Node_chapter_item"), items);
}

void WarResultChapter::initLostUI() {
    // The zeros are fixed; a loss reads nothing from the record.
    showNode("Node_lose");
    setText("Text_lgold", "0");
    setText("Text_lexp", "0");
}

// Each path returns false, so the screen closes whatever happens here. A closed pass list, a
// missing battle state or a chapter that is no table skips both the hand-back and the questions.
bool WarResultChapter::destroyCallback() {
    auto passList = ViewManager::getInstance().getView(ViewConst::FIGHT_PASS_SELECT());
    if (!passList) return false;
    auto state = WarController::getInstance().getCurrentWarData();
    const Value chapter = state ? state->getBaseAttribute("RoleChapter") : Value();
    if (!chapter.isTable()) return false;
    // The flag is written before the hand-back, so the pass list receives the chapter with it
    // already set.
    chapter.set("hasNewPass", state->getBaseAttribute("HadNewPass"));
    // The pass list redraws the chapter; reached through its method's name, so that any view
    // registered as the pass list (a stand-in in tests) takes the hand-back.
    passList->tryCallMethod("setNetData", {chapter});

    const Value chapterId = Value::record({{"chapterID", chapter.get("baseChapterId")}});
    // The award question is added ahead of the next-chapter one. Each has its own condition, so
    // the sequence may hold none, one or both.
    auto questions = SequenceOrder::create({}, "chapter questions");
    if (checkedNumber(chapter.get("awardState")) == 1.0)
        questions->addOrder(mmo::createGlobalEventOder("ShowIsGetChapterAward", chapterId));
    if (state->getBaseAttribute("ShowNextChapter").truthy())
        questions->addOrder(mmo::createGlobalEventOder("ShowNextChapterTip", chapterId));
    // Without an event center nothing will run the sequence, so it is released here instead.
    if (auto center = mmo::receiver(mmo::Receiver::GlobalEventCenter))
        center->runOrder(questions);
    else
        questions->myRelease();
    return false;
}

}  // namespace qorble
