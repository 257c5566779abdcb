/*
 * Registers blank views for chosen ids and records what they are given. The factory function
 * passes two shared lists to each view it creates: one keeps the id and data of every setData, the
 * other the order of setData and OnNetMessage calls. The queries at the end search the first list,
 * and the two free functions choose which ids to replace.
 */
#include "support/StandInViews.h"

#include <algorithm>
#include <stdexcept>

#include "app/core/BaseUI.h"
#include "app/manager/ViewFactory.h"
#include "support/ViewHarness.h"

namespace testsupport {
namespace {

using platform::Value;

class StandInView : public qorble::BaseUI {
    PLATFORM_METHODS(StandInView)
  public:
    StandInView(const CreateKey& key, qorble::ViewEntryPtr entry, Value data,
                std::shared_ptr<std::vector<StandInViews::Opening>> log,
                std::shared_ptr<std::vector<std::string>> journal)
        : BaseUI(key, std::move(entry), std::move(data)),
          log_(std::move(log)),
          journal_(std::move(journal)) {}

    void setData(const Value& vData) override {
        // The base class runs first, so anything journalled during its call comes before this
        // view's own line.
        BaseUI::setData(vData);
        log_->push_back({getViewConstKey().value_or(""), vData});
        journal_->push_back(getViewConstKey().value_or("") + ".setData");
    }
    void OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) override {
        BaseUI::OnNetMessage(msgId, msgFlag, msgData);
        journal_->push_back(getViewConstKey().value_or("") + ".OnNetMessage " +
                            ViewHarness::messageName(msgId.asInt()));
    }

  private:
    // Shared with StandInViews and the factory function, so a view may outlive the object that
    // registered it.
    std::shared_ptr<std::vector<StandInViews::Opening>> log_;
    std::shared_ptr<std::vector<std::string>> journal_;
};
PLATFORM_DEFINE_METHODS(StandInView, (qorble::BaseUI)) {}

}  // namespace

StandInViews::StandInViews(const std::vector<std::string>& ids)
    : log_(std::make_shared<std::vector<Opening>>()),
      journal_(std::make_shared<std::vector<std::string>>()) {
    for (const std::string& id : ids) add(id);
}

// An unknown id throws, so a misspelt name ends the test instead of leaving the real view in
// place.
void StandInViews::add(const std::string& id) {
    auto entry = qorble::ViewConst::get(id);
    if (!entry) throw std::invalid_argument("StandInViews: no view entry " + id);
    entry->jsonName.clear();  // a blank view; the registry is this runtime's own
    // Captures the two lists and not this, so the registration stays valid when the StandInViews
    // object is returned by value or destroyed.
    qorble::ViewFactory::current().registerClass(
        entry->vpath,
        [log = log_, journal = journal_](const qorble::ViewEntryPtr& e, const Value& data) {
            return std::shared_ptr<qorble::BaseUI>(
                qorble::BaseUI::create<StandInView>(e, data, log, journal));
        });
}

// Searches from the newest end: after two openings of an id it gives the second one's data.
std::optional<StandInViews::Opening> StandInViews::last(std::string_view id) const {
    auto it = std::find_if(log_->rbegin(), log_->rend(),
                           [&](const Opening& o) { return o.id == id; });
    if (it == log_->rend()) return std::nullopt;
    return *it;
}

// Counts setData calls, so a view given data twice counts as 2.
std::size_t StandInViews::count(std::string_view id) const {
    return static_cast<std::size_t>(
        std::count_if(log_->begin(), log_->end(), [&](const Opening& o) { return o.id == id; }));
}

StandInViews standInBars(bool onlyMissing) {
    std::vector<std::string> bars;
    for (const char* id : {"UPBAR_VIEW", "DOWNBAR_VIEW", "ROLLINGINFO_VIEW"}) {
        const auto entry = qorble::ViewConst::get(id);
        // An id without an entry is kept in the list on purpose of the check in add, which then
        // throws.
        if (!onlyMissing || !entry || !qorble::ViewFactory::current().has(entry->vpath))
            bars.emplace_back(id);
    }
    return StandInViews(bars);
}

// Nothing is registered until the list is complete, so entries that share a missing module are all
// included.
StandInViews standInMissingViews() {
    std::vector<std::string> missing;
    for (const auto& [id, entry] : qorble::ViewConst::entries())
        if (!qorble::ViewFactory::current().has(entry->vpath)) missing.push_back(id);
    return StandInViews(missing);
}

}  // namespace testsupport
