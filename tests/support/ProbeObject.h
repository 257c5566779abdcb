#pragma once

// A client object for tests: its methods record their calls in a shared journal and may run a
// hook, so tests can see who was called, in which order, with what, and act during a call.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Runtime.h"
#include "app/common/ClientMessage.h"

namespace testsupport {

struct Journal {
    std::vector<std::string> calls;  // "name.method(args)"
};

class ProbeObject : public qorble::ClientMessage {
    PLATFORM_METHODS(ProbeObject)
  public:
    using Hook = std::function<void(ProbeObject& self, const platform::Args& args)>;

    ProbeObject(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}

    static std::shared_ptr<ProbeObject> make(std::shared_ptr<Journal> journal, std::string name) {
        return std::make_shared<ProbeObject>(std::move(journal), std::move(name));
    }

    const std::string& name() const { return name_; }
    // Runs during the next calls of `method`.
    void onCall(const std::string& method, Hook hook) { hooks_[method] = std::move(hook); }

    // Recorded methods: onA, onB, onC, eventTest.
    void onA(const platform::Args& args) { record("onA", args); }
    void onB(const platform::Args& args) { record("onB", args); }
    void onC(const platform::Args& args) { record("onC", args); }
    void eventTest(const platform::Args& args) { record("eventTest", args); }

    int releases = 0;
    void myRelease() override;

  private:
    void record(const std::string& method, const platform::Args& args);

    std::shared_ptr<Journal> journal_;
    std::string name_;
    std::unordered_map<std::string, Hook> hooks_;
};

// A fresh runtime and a journal per test.
class ProbeTest : public ::testing::Test {
  protected:
    using Calls = std::vector<std::string>;

    std::shared_ptr<ProbeObject> probe(std::string name) {
        return ProbeObject::make(journal, std::move(name));
    }
    // The calls so far, forgotten once taken.
    Calls take() { return std::exchange(journal->calls, {}); }

    qorble::ScopedRuntime runtime;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

}  // namespace testsupport
