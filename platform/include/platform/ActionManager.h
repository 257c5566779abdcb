#pragma once

// Runs the actions of every node, once a frame.
//
// A target with actions is kept alive by the manager until its last action ends or is removed
// (as a node that runs an action outside the scene still finishes it). Targets are visited in
// the order their first action arrived, and a target's actions in the order they arrived.
//
// Changes during update() are safe: an action removed while the frame runs (itself from inside
// its own callback included) is not stepped again; a target removed from the scene or stopped
// inside a callback stays alive until the frame is done with it; actions added during update()
// take their first step in the next one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Action.h"

namespace platform {

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` (a node owned by a std::shared_ptr). A new target starts
    // paused or not as asked; a target that already has actions keeps its state. Throws
    // std::invalid_argument for a null action or a target not owned by a shared_ptr, and
    // std::logic_error for an action that is already running.
    void addAction(const ActionPtr& action, Node& target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    // False when the action is not running here.
    bool removeAction(const Action* action);
    // The first action (in arrival order) with the tag; all of them.
    bool removeActionByTag(int tag, const Node* target);
    std::size_t removeAllActionsByTag(int tag, const Node* target);

    ActionPtr getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;
    std::size_t getNumberOfTargets() const { return index_.size(); }

    // Pausing holds the target's actions where they are; new actions of a paused target wait
    // too. Unknown targets are ignored.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

  private:
    struct Slot {
        ActionPtr action;  // null once removed
    };
    // Slots from `from` on arrived during the update with this serial (up to the next mark).
    // Kept only while updates run: slots do not move then.
    struct Fresh {
        std::uint64_t serial;
        std::size_t from;
    };
    // The bookkeeping sits in the handles' arena too, without malloc's header on each block.
    template <class T>
    using Vector = std::vector<T, action_memory::HandleAllocator<T>>;
    struct Element {
        static void* operator new(std::size_t bytes) {
            return action_memory::allocateHandle(bytes);
        }
        static void operator delete(void* block, std::size_t bytes) noexcept {
            action_memory::releaseHandle(block, bytes);
        }

        std::shared_ptr<Node> target;  // null once the target has no actions left
        Vector<Slot> slots;
        Vector<Fresh> fresh;
        std::uint32_t live = 0;
        bool paused = false;
        bool holes = false;  // some slots are null

        // Slot `i` arrived during the update with this serial.
        bool arrivedIn(std::size_t i, std::uint64_t serial) const;
    };

    Element* find(const Node* target) const;
    void removeSlot(Element& element, std::size_t index);
    void releaseIfEmpty(Element& element);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*, std::hash<const Node*>, std::equal_to<const Node*>,
                       action_memory::HandleAllocator<std::pair<const Node* const, Element*>>>
        index_;
    std::uint64_t serial_ = 0;  // counts update() calls
    int updating_ = 0;          // depth of update() calls in progress
    bool dirty_ = false;        // elements or slots to compact
    // Targets released and actions removed while updating; dropped after the frame, so that
    // the walk can hold plain pointers to both.
    std::vector<std::shared_ptr<Node>> released_;
    std::vector<ActionPtr> retired_;
};

}  // namespace platform
