/*
 * Creates scenes sized to the director's window size at the moment of construction.
 * createCloneInstance likewise makes a new scene and copies nothing itself.
 */
#include "platform/Scene.h"

#include "platform/Director.h"

namespace platform {

PLATFORM_DEFINE_METHODS(Scene, (Node)) {}

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() { setContentSize(Director::getInstance().getWinSize()); }

Node::Ptr Scene::createCloneInstance() const { return std::make_shared<Scene>(); }

}  // namespace platform
