/*
 * Keeps the records of a chooser and gives the scroll list only their row numbers, so a fill
 * function receives a row and fetches its record with at. The static helpers order records by star
 * and draw what rows have in common.
 */
#include "app/views/formation/ChooserList.h"

#include <algorithm>

#include "app/common/FunctionsIcons.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {

void ChooserList::show(std::vector<platform::Value> records) {
    // The records are replaced before the list is refilled, because the fill function may read
    // them through at while rows are built.
    m_records = std::move(records);
    if (!m_scroll) return;
    platform::Value list = platform::Value::table();
    for (std::size_t i = 1; i <= m_records.size(); ++i)
        list.asTable()->push(static_cast<double>(i));
    m_scroll->setDataList(list, 1);
}

platform::Value ChooserList::at(int row) const {
    if (row < 1 || static_cast<std::size_t>(row) > m_records.size()) return {};
    return m_records[static_cast<std::size_t>(row) - 1];
}

void ChooserList::sortByStar(std::vector<platform::Value>& records,
                             const std::function<double(const platform::Value&)>& starOf) {
    std::vector<std::pair<double, platform::Value>> keyed;
    keyed.reserve(records.size());
    // Each star is read once, before its record is moved away, and the sort compares the stored
    // numbers. Stars 3, 5, 3 become 5, 3, 3.
    for (auto& record : records) keyed.emplace_back(starOf(record), std::move(record));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) records[i] = std::move(keyed[i].second);
}

void ChooserList::showBasics(const platform::NodePtr& frame, const platform::NodePtr& level,
                             const platform::NodePtr& name, const platform::Value& star,
                             const platform::Value& levelValue, const std::string* nameText) {
    if (!star.isNil()) BaseUI::setImage(frame, functions::getQualityIconByStar(star));
    TeamUi::setText(level, levelValue.isNil() ? "" : levelValue.toText());
    if (nameText) {
        TeamUi::setText(name, *nameText);
        functions::setTextQualityColor(name, star);
    }
}

}  // namespace qorble
