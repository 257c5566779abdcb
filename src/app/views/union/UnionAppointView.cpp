/*
 * Lets the user pick a new union position for one member, whose name and role id come as view
 * data. Each choice button carries its position as a tag; a click finds the matching choice, asks
 * for confirmation and then sends the request. The view stays open until a successful reply
 * arrives or the user closes it.
 */
#include "app/views/union/UnionAppointView.h"

#include "app/common/FunctionsText.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

struct Choice {
    const char* button;
    int confirmText;
    int position;
};
// Positions must differ from one another, since a click is matched to its row by position alone.
constexpr Choice kChoices[] = {
    {"btn_chairman", 5000070, 4}, {"btn_vice", 5000071, 3}, {"btn_member", 5000072, 1}};

}  // namespace

UnionAppointView::UnionAppointView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (const Choice& choice : kChoices)
        if (auto button = ui(choice.button)) {
            // The tag is what OnChoiceClick reads back, so one handler serves all three buttons.
            button->setTag(choice.position);
            bindButtonClick(button, "OnChoiceClick");
        }
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    uifunctions::setLabel(ui("Text_name"), getData().get("name").toText());
}

void UnionAppointView::OnChoiceClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!sender) return;
    for (const Choice& choice : kChoices) {
        if (choice.position != sender->getTag()) continue;
        const Value member = getData();
        // Role id and position are copied into the confirm callback, which therefore doesn't need
        // this view to be alive when it runs.
        const Value roleId = member.get("roleId");
        const int position = choice.position;
        uifunctions::showConfirmTip(functions::getString(choice.confirmText, member.get("name").toText()),
                                    Value(platform::Function([roleId, position](const Args&) {
                                        UnionService::AppointUnionMember(position, roleId);
                                        return Value();
                                    })));
        return;
    }
}

void UnionAppointView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONAPPOINT_VIEW());
}

void UnionAppointView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Flag 1 together with the appointment id closes the view; with any other flag it stays open
    // and another choice can be made.
    if (msgFlag.toNumber() == 1.0 && msgId.toNumber() == MsgID::APPOINT_UNION_MEMBER)
        ViewManager::getInstance().closeView(ViewConst::UNIONAPPOINT_VIEW());
}

// The buttons are bound by these strings, so renaming a handler means changing both places.
PLATFORM_DEFINE_METHODS(UnionAppointView, (BaseUI)) {
    t.add("OnChoiceClick", &UnionAppointView::OnChoiceClick);
    t.add("OnCloseClick", &UnionAppointView::OnCloseClick);
}

}  // namespace qorble
