/*
 * Writes each probe call to the shared journal, then runs the hook set for that method, if there
 * is one. A hook thus finds its own call already recorded.
 */
#include "support/ProbeObject.h"

#include "app/utils/ToString.h"

namespace testsupport {

PLATFORM_DEFINE_METHODS(ProbeObject, (qorble::ClientMessage)) {
    t.add("onA", &ProbeObject::onA);
    t.add("onB", &ProbeObject::onB);
    t.add("onC", &ProbeObject::onC);
    t.add("eventTest", &ProbeObject::eventTest);
}

void ProbeObject::record(const std::string& method, const platform::Args& args) {
    std::string line = name_ + "." + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) line += ",";
        // Tables are shown by size only: a two-entry table and the number 5 give "{2},5".
        line += args[i].isTable() ? "{" + std::to_string(qorble::table::size(args[i])) + "}"
                                  : args[i].toText();
    }
    journal_->calls.push_back(line + ")");
    auto hook = hooks_.find(method);
    if (hook == hooks_.end() || !hook->second) return;
    Hook run = hook->second;  // the hook may replace itself
    run(*this, args);
}

void ProbeObject::myRelease() {
    // Repeated releases are neither counted nor passed on.
    if (isRelease()) return;
    ++releases;
    qorble::ClientMessage::myRelease();
}

}  // namespace testsupport
