/*
 * Fills the view factory's gaps with one plain view class that reports to a shared log. The
 * constructor registers it for the modules without a class; views opened later note their calls
 * through a file-wide pointer.
 */
#include "support/StandInScreens.h"

#include "app/core/BaseUI.h"
#include "app/manager/ViewFactory.h"
#include "support/ViewHarness.h"

namespace testsupport {

namespace {

// Points into the living StandInScreens, so one should exist at a time; null makes note do
// nothing.
std::vector<std::string>* g_log = nullptr;

class StandInScreen : public qorble::BaseUI {
    PLATFORM_METHODS(StandInScreen)
  public:
    StandInScreen(const CreateKey& key, qorble::ViewEntryPtr entry, platform::Value data)
        : BaseUI(key, std::move(entry), std::move(data)) {}
    void setData(const platform::Value& vData) override {
        BaseUI::setData(vData);
        note("setData");
    }
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override {
        BaseUI::OnNetMessage(msgId, msgFlag, msgData);
        note("OnNetMessage " + ViewHarness::messageName(msgId.asInt()));
    }

  private:
    void note(const std::string& what) {
        if (g_log) g_log->push_back(getViewConstKey().value_or("?") + "." + what);
    }
};
PLATFORM_DEFINE_METHODS(StandInScreen, (qorble::BaseUI)) {}

}  // namespace

StandInScreens::StandInScreens() {
    g_log = &log;
    auto& factory = qorble::ViewFactory::current();
    // Gathered before registering: otherwise the first entry of a shared module would make has
    // true for the second, whose jsonName would then stay set.
    std::vector<qorble::ViewEntryPtr> missing;  // entries may share a module
    for (const auto& [id, entry] : qorble::ViewConst::entries())
        if (!factory.has(entry->vpath)) missing.push_back(entry);
    for (const auto& entry : missing) {
        entry->jsonName.clear();
        factory.registerClass<StandInScreen>(entry->vpath);
    }
}

// A view that outlives this object must not write to its log.
StandInScreens::~StandInScreens() { g_log = nullptr; }

}  // namespace testsupport
