/*
 * Offers a back key press to the registered callbacks, newest first, until one returns true. Each
 * listener refers weakly to a node, so registering does not keep that node alive, and it is passed
 * over while the node is not running.
 */
#include "platform/KeyDispatcher.h"

#include <algorithm>

#include "platform/Node.h"

namespace platform {

KeyDispatcher& KeyDispatcher::shared() {
    static KeyDispatcher dispatcher;
    return dispatcher;
}

KeyDispatcher::Handle KeyDispatcher::addBackKeyListener(const Node& node, Callback callback) {
    const Handle handle = next_++;
    // The callback sits behind a shared pointer: the copy in dispatchBackKey shares it, so a
    // callback that removes its own listener is not destroyed while it runs.
    listeners_.push_back(
        {handle, node.sharedNode(), std::make_shared<Callback>(std::move(callback))});
    return handle;
}

void KeyDispatcher::removeListener(Handle handle) {
    std::erase_if(listeners_, [handle](const Listener& l) { return l.handle == handle; });
}

bool KeyDispatcher::dispatchBackKey() {
    std::erase_if(listeners_, [](const Listener& l) { return l.node.expired(); });
    // A copy: callbacks may change the list; a listener removed meanwhile hears nothing.
    const std::vector<Listener> order(listeners_.rbegin(), listeners_.rend());
    for (const Listener& listener : order) {
        const bool present =
            std::any_of(listeners_.begin(), listeners_.end(),
                        [&](const Listener& l) { return l.handle == listener.handle; });
        if (!present) continue;
        auto node = listener.node.lock();
        if (!node || !node->isRunning() || !*listener.callback) continue;
        if ((*listener.callback)()) return true;
    }
    return false;
}

}  // namespace platform
