/*
 * Builds a short-lived column of rows from a semicolon-separated id list and closes itself on a
 * timer. OnCreate does all the work in one pass: it loads a row per id, fills it from the cached
 * achievement config, starts the stamp animation, then centres the column and schedules the close.
 * The rows are not updated afterwards; m_rows keeps their nodes and also drives their placement.
 */
#include "app/views/task/AchTipsView.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/const/ImageConst.h"
#include "app/core/CCSLoader.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

AchTipsView::AchTipsView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

void AchTipsView::OnCreate() {
    const platform::Size window = platform::Director::getInstance().getWinSize();
    const std::string ids = qorble::rows::text(getData(), "achIds");
    auto list = ui("Panel_list");
    float rowHeight = 0;
    for (std::string_view piece : qorble::rows::split(ids, ';')) {
        const auto id = qorble::rows::integer(piece);
        // A piece that is not an integer is skipped without leaving a gap, since placement counts
        // the rows built, not the pieces read.
        if (!id || !list) continue;
        NodePtr row = CCSLoader::loadFile(kRowLayout);
        functions::bindUIName(*row, row);
        rowHeight = row->getContentSize().height;
        // m_rows does not hold this row yet, hence the + 1: rows 100 high land at y -100, -200,
        // -300, growing downwards from the list's origin.
        row->setPosition(0, -rowHeight * static_cast<float>(m_rows.size() + 1));
        list->addChild(row);
        m_rows.push_back(row);

        const Value config = Cache::getAchievementDataById(*id);
        const NodeSet nodes(row);
        nodes.text("Text_intro", qorble::rows::text(config, "intro"));
        nodes.text("Text_money", Value(qorble::rows::num(config, "awardMoney")).toText());
        nodes.picture("Image_money", ImageConst::get("BIGMONEY", "DIAMOND").value_or(""));
        if (auto stamp = nodes("Image_stamp")) {
            // Rows span the window from its left edge, the stamp a direct child of its row.
            const platform::Vec2 home = stamp->getPosition();
            // `home` has to be read before this move, as it is the point the animation brings the
            // stamp back to.
            stamp->setPosition(window.width / 2, home.y);
            stamp->setScale(kStampScale);
            stamp->runAction(platform::Spawn::create({platform::ScaleTo::create(kStampTime, 1),
                                                      platform::MoveTo::create(kStampTime, home)}));
        }
    }
    // Centred on the window: down by half of it, up by half the rows.
    if (list)
        list->setPositionY(window.height - window.height / 2 +
                           rowHeight * static_cast<float>(m_rows.size()) / 2);
    // The callback carries the id, not a pointer, so it does nothing if the view is gone when the
    // delay ends.
    const ObjectId self = getObjectID();
    runAction(platform::Sequence::create({platform::DelayTime::create(kLife), platform::CallFunc::create([self] {
                                              if (auto view = functions::getObjectByIDAs<AchTipsView>(self))
                                                  view->onClose(false);
                                          })}));
}

PLATFORM_DEFINE_METHODS(AchTipsView, (BaseUI)) {}

}  // namespace qorble
