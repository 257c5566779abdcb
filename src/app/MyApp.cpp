/*
 * Starts the application by seeding the shared random source and then swapping the engine's
 * running scene for a new one that wraps the client's view node. Both ways in, run and
 * onEnterScene, end in enterScene, which rejects unknown names.
 */
#include "app/MyApp.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "app/Entry.h"
#include "app/MainScene.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/host/Host.h"

namespace qorble {

namespace {

// The scenes by name; the client has one.
platform::NodePtr createSceneClass(std::string_view name) {
    if (name == "MainScene") return MainScene::create();
    return nullptr;
}

}  // namespace

MyApp::MyApp() { onCreate(); }

void MyApp::onCreate() {
    // The seed is a whole number of seconds, so two starts within the same second get the same
    // random sequence.
    platform::Random::shared().seed(static_cast<std::uint64_t>(platform::Clock::nowSeconds()));
}

void MyApp::run() {
    if (auto* host = platform::Host::find()) host->allConf().SetDebugMode(false);
    enterScene("MainScene");
}

void MyApp::onEnterScene(const platform::Value& sceneName) {
    platform::Value name = sceneName.isTable() ? sceneName.get("data") : sceneName;
    // A table without a text in `data` fails here too, since the field's value is what is tested.
    if (!name.isText())
        throw std::invalid_argument("onEnterScene needs a scene name, not a " +
                                    std::string(platform::kindName(name.kind())));
    enterScene(name.asText());
}

void MyApp::enterScene(std::string_view sceneName) {
    platform::NodePtr view = createSceneClass(sceneName);
    // Tested before the engine scene is built, so an unknown name leaves the running scene in
    // place.
    if (!view)
        throw std::invalid_argument("there is no scene named \"" + std::string(sceneName) + "\"");
    auto scene = platform::Scene::create();
    scene->setName(std::string(sceneName));
    scene->addChild(view);
    platform::Director::getInstance().replaceScene(scene);
}

void MyApp::exit() {
    platform::Director::getInstance().end();
    Entry::requestExit(0);
}

}  // namespace qorble
