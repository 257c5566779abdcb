/*
 * Turns the touches of a test into calls on the event dispatcher of the current director. Taps and
 * drags are built from press(), move() and release(), which also note the point in last_ for the
 * release without a position. Lookups by name start at the running scene and throw when it or the
 * node is missing.
 */
#include "support/TouchInjector.h"

#include <stdexcept>
#include <string>

#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/Scene.h"

namespace testsupport {

using platform::Director;
using platform::Vec2;

namespace {
// Fetched anew for each call, so an injector follows a director that was replaced after it was
// made.
platform::EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }
}  // namespace

Vec2 TouchInjector::centerOf(const platform::Node& node) {
    const platform::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

platform::NodePtr TouchInjector::find(std::string_view name) {
    const auto& scene = Director::getInstance().getRunningScene();
    if (!scene) throw std::runtime_error("no running scene to find '" + std::string(name) + "' in");
    auto node = scene->seekByName(name);
    if (!node) throw std::runtime_error("no node named '" + std::string(name) + "' in the scene");
    return node;
}

void TouchInjector::press(Vec2 at, int finger) {
    last_ = at;
    dispatcher().touchBegan(finger, at);
}

void TouchInjector::move(Vec2 to, int finger) {
    last_ = to;
    dispatcher().touchMoved(finger, to);
}

void TouchInjector::release(Vec2 at, int finger) {
    last_ = at;
    dispatcher().touchEnded(finger, at);
}

void TouchInjector::release(int finger) { release(last_, finger); }

void TouchInjector::cancel(int finger) { dispatcher().touchCancelled(finger); }

void TouchInjector::tap(Vec2 at, int finger) {
    press(at, finger);
    release(at, finger);
}

void TouchInjector::drag(Vec2 from, Vec2 to, int steps, int framesBetween) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        // From (0,0) to (100,0) in 5 steps the moves go to x = 20, 40, 60, 80 and 100. With 0
        // steps the loop is skipped and the release alone carries the finger to the end.
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Director::getInstance().stepFrames(static_cast<std::uint64_t>(framesBetween));
    }
    release(to);
}

}  // namespace testsupport
