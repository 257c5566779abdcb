/*
 * Shows a sample of rich-text markup and offers two debug buttons. OnCreate builds the text block
 * and registers this view for its callbacks: onRichNode fills an embedded cell from monster data,
 * and onRichLink prints what a link sends. One button starts a connection to the test server, the
 * other replaces this screen with the second test view, and arriving messages are printed after
 * the base class has handled them.
 */
#include "app/views/test/testView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/manager/ViewManager.h"
#include "app/net/NetCenterMgr.h"
#include "app/utils/Print.h"
#include "app/utils/ToString.h"
#include "app/views/common/RichText.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Widget.h"

#ifndef QORBLE_TEST_SERVER_IP
// This and the two defaults below apply when the build does not define the macro itself.
#define QORBLE_TEST_SERVER_IP "127.0.0.1"
#endif
#ifndef QORBLE_TEST_SERVER_PORT
#define QORBLE_TEST_SERVER_PORT 9000
#endif
#ifndef QORBLE_TEST_SERVER_SCOPE
#define QORBLE_TEST_SERVER_SCOPE 1
#endif

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
bool ended(const Args& args) {
    return args.size() > 1 && args[1].asInt() == static_cast<int>(platform::ui::TouchEventType::Ended);
}
}  // namespace

testView::testView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

// The rich text calls this view back for its embedded cells: the view must be owned.
void testView::OnCreate() {
    m_rich = RichText::create(nullptr, kWrapWidth, kLineSpace);
    // Handler and listener are set before the text, so cells made from the markup already have
    // somewhere to report. Both are passed by method name and must match the names registered at
    // the end.
    m_rich->setNodeHandler(*this, "onRichNode");
    m_rich->listenLinkEvent(*this, "onRichLink");
    m_rich->setText(std::string(kSample));
    m_rich->setPosition({50, 100});
    m_rich->addTo(*this, 10);
}

void testView::onRichNode(const Args& args) {
    const NodePtr cell = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!cell) return;
    // Without a second argument the lookup is made with an empty value.
    const Value row = Cache::getMonsterDataById(args.size() > 1 ? args[1] : Value());
    // Names the cell's children on the cell itself; the getBoundNode lookups below depend on it.
    functions::bindUIName(*cell, cell);
    setImage(functions::getBoundNode(*cell, "Image_head"),
             functions::getMonsterHeadIcon(row.get("headIcon").toText()));
    setImage(functions::getBoundNode(*cell, "Image_frame"), functions::getQualityIconByStar(row.get("star")));
    // The bar shows a fixed 25 percent that does not come from the row.
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(
            functions::getBoundNode(*cell, "LoadingBar_jd")))
        bar->setPercent(25);
    if (auto item = functions::getBoundNode(*cell, "Image_item"))
        addTouchEventListener(item, [row](auto&, platform::ui::TouchEventType type, const auto&) {
            if (type == platform::ui::TouchEventType::Ended) functions::showItemInfo(row, 4);
        });
}

void testView::onRichLink(const Args& args) {
    if (!args.empty()) gprint(args[0].toText());
}

void testView::OnClick_ui_btn_1(const Args& args) {
    if (!ended(args)) return;
    NetCenterMgr::Start(Value::record({{"ip", QORBLE_TEST_SERVER_IP},
                                       {"port", QORBLE_TEST_SERVER_PORT},
                                       {"scope", QORBLE_TEST_SERVER_SCOPE}}));
}

void testView::OnClick_ui_btn_2(const Args& args) {
    if (!ended(args)) return;
    ViewManager::getInstance().openView(ViewConst::TEST_VIEW2());
    onClose(false);
}

void testView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    gprint("==OnNetMessage");
    // The whole message goes to the console, so hideSecrets has to stay on.
    gprint(tostring(msgData, ToStringOptions{.hideSecrets = true}));
}

PLATFORM_DEFINE_METHODS(testView, (BaseUI)) {
    t.add("OnClick_ui_btn_1", &testView::OnClick_ui_btn_1);
    t.add("OnClick_ui_btn_2", &testView::OnClick_ui_btn_2);
    t.add("onRichNode", &testView::onRichNode);
    t.add("onRichLink", &testView::onRichLink);
}

}  // namespace qorble
