/*
 * Plays the queued records as a chain: setData queues a record and calls showNext, and the action
 * started there ends by calling showNext again. The m_showing flag keeps it to one chain, since a
 * call during a showing returns at once and leaves the record waiting.
 */
#include "app/views/chat/HornShowView.h"

#include "app/common/FunctionsText.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/RichText.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kShowAction = 0x4807;
}

HornShowView::HornShowView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Measured here because showNext later shrinks this same panel.
    if (auto panel = ui("Panel_msg")) m_fullWidth = panel->getContentSize().width;
    m_text = RichText::create(ui<platform::ui::Text>("Text_msg"), 0);
}

void HornShowView::setData(const Value& vData) {
    BaseUI::setData(vData);
    setVisible(true);
    // Data that is no table queues nothing; if no record is showing or waiting, showNext hides the
    // view again.
    if (vData.isTable()) {
        if (m_queue.size() >= kMaxWaiting) m_queue.pop_front();
        m_queue.push_back(vData);
    }
    showNext();
}

void HornShowView::showNext() {
    if (m_showing) return;
    if (m_queue.empty()) {
        m_shown.clear();
        setVisible(false);
        return;
    }
    const Value record = m_queue.front();
    m_queue.pop_front();
    m_showing = true;
    m_shown = "<font color='255,165,0'>" +
              functions::outsideMarkup(record.get("senderName").toText(),
                                       functions::kOutsideNameChars) +
              "</font>：" + functions::outsideMarkup(record.get("content").toText());
    if (m_text) m_text->setText(m_shown);

    auto panel = ui("Panel_msg");
    // The record before left the panel at full width, so each showing sets it back first.
    if (panel) panel->setContentSize({kStartWidth, panel->getContentSize().height});
    // A panel 550 wide grows by (550 - 150) / 20 = 20 units a step.
    const float step = (m_fullWidth - kStartWidth) / kSteps;
    std::weak_ptr<platform::Node> weakPanel = panel;
    auto grow = platform::CallFunc::create([weakPanel, step] {
        if (auto p = weakPanel.lock())
            p->setContentSize({p->getContentSize().width + step, p->getContentSize().height});
    });
    // The end step finds the view again by id, so it does nothing once the view is gone.
    const ObjectId self = getObjectID();
    auto done = platform::CallFunc::create([self] {
        auto view = functions::getObjectByIDAs<HornShowView>(self);
        if (!view) return;
        view->m_showing = false;
        view->showNext();
    });
    // Growing takes 20 x 0.05 = 1 s, so with the stay a record holds the banner for about 6 s.
    auto growing = platform::Repeat::create(
        platform::Sequence::create({platform::DelayTime::create(kStepTime), grow}), kSteps);
    auto show = platform::Sequence::create({growing, platform::DelayTime::create(kStay), done});
    show->setTag(kShowAction);
    runAction(show);
}

PLATFORM_DEFINE_METHODS(HornShowView, (BaseUI)) {}

}  // namespace qorble
