#pragma once

// Callback lists: entries (target id, method name, bound arguments) run by refresh().
//
//   container->addCallback(view->getObjectID(), "onCountChanged", {slot});
//   container->refresh();   // calls view's "onCountChanged"(slot) when the view still resolves
//
// Three lists: normal, perpetual (internal wiring; releaseAllCallback leaves them) and once
// (run by the next refresh only). A (target, method) pair stands at most once in each list.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/ClientObjectID.h"

namespace qorble {

struct CallbackEntry {
    ObjectId targetID = 0;
    std::string funcName;
    platform::Args args;  // bound arguments
    bool removed = false;
};

class CallbackContainer : public ClientObjectID {
    PLATFORM_METHODS(CallbackContainer)
  public:
    CallbackContainer() = default;

    // Each returns false when the pair is already in that list (or the container is released).
    bool addCallback(ObjectId targetID, std::string_view funcName, platform::Args args = {});
    bool addPerpetualCallback(ObjectId targetID, std::string_view funcName,
                              platform::Args args = {});
    bool addCallbackOnce(ObjectId targetID, std::string_view funcName, platform::Args args = {});

    void releaseCallback(ObjectId targetID, std::string_view funcName);
    void releasePerpetualCallback(ObjectId targetID, std::string_view funcName);
    // Empties the normal list only.
    void releaseAllCallback();

    // Runs the once list, then the perpetual list, then the normal list, each over the entries
    // present when its walk began; the once list is emptied after its walk, entries added to
    // it meanwhile included.
    void refresh();

    void myRelease() override;

    std::size_t callbackCount() const { return m_CallbackInfo.size(); }
    std::size_t perpetualCallbackCount() const { return m_PerpetualCallbackInfo.size(); }
    std::size_t onceCallbackCount() const { return m_CallbackOnce.size(); }

  protected:
    using List = std::vector<std::shared_ptr<CallbackEntry>>;

    // How one entry is run: the target's method with the bound arguments, when the target
    // resolves and has it; skipped otherwise. The entry stays either way.
    virtual void doFunc(const CallbackEntry& entry);

  private:
    static bool add(List& list, ObjectId targetID, std::string_view funcName, platform::Args args);
    static void remove(List& list, ObjectId targetID, std::string_view funcName);
    static void clear(List& list);
    void walk(const List& snapshot);

    List m_CallbackInfo;
    List m_PerpetualCallbackInfo;
    List m_CallbackOnce;
};

}  // namespace qorble
