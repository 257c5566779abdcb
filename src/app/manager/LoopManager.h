#pragma once

// The frame loop (singleton): a game object with its order queue on that counts frames for
// interval entries {target id, method name, interval in frames}. A method registered with
// interval n is first called on the n-th frame after registration, then every n frames; an
// entry whose target is gone stays and keeps counting.
//
// At creation it registers two entries on itself: every 300 frames (five seconds at 60 frames a
// second) the order registry's purge, and every 18000 frames (five minutes) the release of the
// textures nothing uses, skipped while a battle runs. The battle check and the texture release
// are hooks; the composition root installs them (the shared texture cache, no battle until the
// battle controller exists).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/order/GameObject.h"

namespace qorble {

class LoopManager : public GameObject {
    PLATFORM_METHODS(LoopManager)
  public:
    static constexpr int kPurgeInterval = 60 * 5;
    static constexpr int kTextureReleaseInterval = 60 * 60 * 5;

    // The loop of the current runtime, made on first use.
    static LoopManager& getInstance();
    LoopManager();

    // False, and nothing changes, when an entry with the same target and method exists,
    // whatever its interval. An interval below 1 counts as 1 (every frame).
    bool addCallbackByInterval(int interval, ObjectId targetID, std::string_view funcName);
    void removeIntervalCallback(ObjectId targetID, std::string_view funcName);
    std::size_t intervalCallbackCount() const;

    // The game object's frame, then one count of every interval entry present when it began.
    void update() override;

    // OrderManager's purge.
    void onRemoveUnActiveOrder();
    // Releases the unused textures unless a battle runs.
    void onRemoveUnUsedCache();

    // Hooks: whether a battle runs (none: never), and the texture release (none: nothing).
    void setWarCheck(std::function<bool()> isWar) { isWar_ = std::move(isWar); }
    void setTextureRelease(std::function<void()> release) { releaseTextures_ = std::move(release); }

  private:
    struct IntervalEntry {
        ObjectId targetID;
        std::string funcName;
        int interval;
        int counter;
        bool removed;
    };

    std::vector<IntervalEntry> m_CallbackData;
    bool walking_ = false;
    std::function<bool()> isWar_;
    std::function<void()> releaseTextures_;
};

}  // namespace qorble
