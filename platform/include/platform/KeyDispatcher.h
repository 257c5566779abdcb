#pragma once

// Keys beyond typed text that a front end reports: the back key (Escape in a window, the
// phone's back button). Headless, code presses it with dispatchBackKey().
//
// A listener belongs to a node and hears the key only while that node is running; one whose
// node is gone is dropped. The most recently added listener hears first, and one that returns
// true keeps the key from the others. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Node;

class KeyDispatcher {
  public:
    using Handle = std::uint64_t;  // 0 is never a listener
    // True when the key was handled.
    using Callback = std::function<bool()>;

    static KeyDispatcher& shared();

    // Throws std::bad_weak_ptr when the node is not owned by a std::shared_ptr.
    Handle addBackKeyListener(const Node& node, Callback callback);
    void removeListener(Handle handle);
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Whether a listener handled it. Listeners may add and remove listeners while they run.
    bool dispatchBackKey();

  private:
    struct Listener {
        Handle handle;
        std::weak_ptr<const Node> node;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Listener> listeners_;
    Handle next_ = 1;
};

}  // namespace platform
