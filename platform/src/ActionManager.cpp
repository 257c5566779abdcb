#include "platform/ActionManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Node.h"

namespace platform {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Targets go last: a node's destructor may still ask this manager about itself.
    std::vector<std::shared_ptr<Node>> targets;
    for (auto& element : elements_) {
        if (element->target) targets.push_back(std::move(element->target));
    }
    index_.clear();
    elements_.clear();
    released_.clear();
    retired_.clear();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(const ActionPtr& action, Node& target, bool paused) {
    if (!action) throw std::invalid_argument("addAction: null action");
    if (action->isRunning()) {
        throw std::logic_error("addAction: the action is already running; run a clone");
    }
    Element* element = find(&target);
    if (!element) {
        std::shared_ptr<Node> owner;
        try {
            owner = target.sharedNode();
        } catch (const std::bad_weak_ptr&) {
            throw std::invalid_argument("addAction: the target is not owned by a shared_ptr");
        }
        auto made = std::make_unique<Element>();
        made->target = std::move(owner);
        made->paused = paused;
        element = made.get();
        elements_.push_back(std::move(made));
        index_.emplace(&target, element);
    }
    // Grow by half, not double: a node with many actions would hold a third of its slots empty.
    Vector<Slot>& slots = element->slots;
    if (slots.size() == slots.capacity()) slots.reserve(slots.size() + slots.size() / 2 + 1);
    if (updating_ > 0 && (element->fresh.empty() || element->fresh.back().serial != serial_)) {
        element->fresh.push_back({serial_, slots.size()});
        dirty_ = true;
    }
    slots.push_back({action});
    ++element->live;
    action->startWithTarget(&target);
}

void ActionManager::removeSlot(Element& element, std::size_t index) {
    ActionPtr action = std::move(element.slots[index].action);
    if (!action) return;
    --element.live;
    if (updating_ > 0) {
        element.holes = true;
        dirty_ = true;
    } else {
        element.slots.erase(element.slots.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (action->isRunning()) action->stop();
    releaseIfEmpty(element);
    // The frame may be inside this action's step.
    if (updating_ > 0) retired_.push_back(std::move(action));
}

void ActionManager::releaseIfEmpty(Element& element) {
    if (element.live > 0 || !element.target) return;
    index_.erase(element.target.get());
    std::shared_ptr<Node> target = std::move(element.target);
    if (updating_ > 0) {
        dirty_ = true;
        released_.push_back(std::move(target));
        return;
    }
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [&](const auto& e) { return e.get() == &element; });
    if (it != elements_.end()) elements_.erase(it);
    // `target` goes here, after the manager is consistent again.
}

void ActionManager::removeAllActions() {
    std::vector<const Node*> keys;
    keys.reserve(index_.size());
    for (const auto& element : elements_) {
        if (element->target) keys.push_back(element->target.get());
    }
    for (const Node* key : keys) removeAllActionsFromTarget(key);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    // Stopping an action may run code that adds or removes actions of this target: go slot by
    // slot, finding the element again each time.
    for (;;) {
        Element* element = find(target);
        if (!element) return;
        auto it = std::find_if(element->slots.begin(), element->slots.end(),
                               [](const Slot& s) { return s.action != nullptr; });
        if (it == element->slots.end()) return;
        removeSlot(*element, static_cast<std::size_t>(it - element->slots.begin()));
    }
}

bool ActionManager::removeAction(const Action* action) {
    if (!action) return false;
    Node* target = action->getTarget();
    Element* element = find(target);
    if (!element) return false;
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        if (element->slots[i].action.get() == action) {
            removeSlot(*element, i);
            return true;
        }
    }
    return false;
}

bool ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element) return false;
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        const ActionPtr& action = element->slots[i].action;
        if (action && action->getTag() == tag) {
            removeSlot(*element, i);
            return true;
        }
    }
    return false;
}

std::size_t ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    std::size_t removed = 0;
    while (removeActionByTag(tag, target)) ++removed;
    return removed;
}

ActionPtr ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = find(target)) {
        for (const Slot& slot : element->slots) {
            if (slot.action && slot.action->getTag() == tag) return slot.action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->live : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t total = 0;
    for (const auto& [key, element] : index_) total += element->live;
    return total;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

namespace {
// Cache lines loaded ahead of the next action: most trees fit this much below their root.
constexpr int kPrefetchLines = 6;
}  // namespace

void ActionManager::update(float dt) {
    const std::uint64_t serial = ++serial_;
    ++updating_;
    struct Done {
        ActionManager& self;
        ~Done() {
            if (--self.updating_ == 0 && self.dirty_) self.compact();
        }
    } done{*this};

    // Elements that arrive during the frame sit behind `count` and wait for the next one.
    const std::size_t count = elements_.size();
    for (std::size_t e = 0; e < count; ++e) {
        Element* element = elements_[e].get();
        if (e + 1 < count) {
            const Element* next = elements_[e + 1].get();
            __builtin_prefetch(next);
            __builtin_prefetch(next->slots.data());
        }
        if (!element->target || element->paused) continue;
        // Nothing the frame removes is freed before it ends (see releaseIfEmpty and
        // removeSlot), so plain pointers stay valid and an address is never reused meanwhile.
        for (std::size_t i = 0; i < element->slots.size(); ++i) {
            if (element->paused) break;  // paused by one of its own actions
            const Slot& slot = element->slots[i];
            Action* action = slot.action.get();
            if (!action || (!element->fresh.empty() && element->arrivedIn(i, serial))) continue;
            // A tree lies in creation order, its root last: start loading the next one while
            // this one runs.
            if (i + 1 < element->slots.size()) {
                if (const Action* next = element->slots[i + 1].action.get()) {
                    const char* root = reinterpret_cast<const char*>(next);
                    for (int line = 0; line < kPrefetchLines; ++line) {
                        __builtin_prefetch(root - line * 64);
                    }
                }
            }
            action->step(dt);
            // The step may have removed the action, or everything; look again.
            if (i < element->slots.size() && element->slots[i].action.get() == action &&
                action->isDone()) {
                removeSlot(*element, i);
            }
        }
    }
}

bool ActionManager::Element::arrivedIn(std::size_t i, std::uint64_t serial) const {
    std::uint64_t added = 0;  // before every update: no update has serial 0
    for (const Fresh& mark : fresh) {
        if (mark.from > i) break;
        added = mark.serial;
    }
    return added == serial;
}

void ActionManager::compact() {
    dirty_ = false;
    for (auto& element : elements_) {
        element->fresh.clear();
        if (!element->holes) continue;
        std::erase_if(element->slots, [](const Slot& s) { return !s.action; });
        element->holes = false;
    }
    std::erase_if(elements_, [](const auto& e) { return !e->target; });
    // Last, as dropping a target may run a node's destructor (and an action, a callback's).
    std::vector<std::shared_ptr<Node>> released;
    released.swap(released_);
    std::vector<ActionPtr> retired;
    retired.swap(retired_);
}

}  // namespace platform
