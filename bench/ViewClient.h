#pragma once

// A headless client for the benchmarks of views over the shipped layouts: a fresh runtime and
// director drawing a scene whose root node holds the views, the assets' UI folders searched
// first, the console muted so that it stays out of the measurement. The search paths come back
// when it goes.
//
//   struct Client : bench::ViewClient {
//       Client() { putRows(); }   // what the benchmark adds once the views can open
//   };

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runtime.h"
#include "app/manager/ViewManager.h"
#include "app/manager/ViewState.h"
#include "app/utils/Print.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"

namespace bench {

struct ViewClient {
    ViewClient() {
        qorble::setPrintSink([](std::string_view) {});
        platform::Director::resetForTests();
        saved = platform::FileUtils::shared().searchPaths();
        platform::FileUtils::shared().setSearchPaths(
            {std::string(QORBLE_ASSETS) + "/res/ui/", std::string(QORBLE_ASSETS) + "/res/"});
        scene = platform::Scene::create();
        root = platform::Node::create();
        scene->addChild(root);
        platform::Director::getInstance().runWithScene(scene);
        platform::Director::getInstance().drawFrame();
        qorble::ViewState::init();
        qorble::ViewManager::getInstance().setViewRoot(root);
    }
    ~ViewClient() {
        qorble::Runtime::shutdown();
        platform::Director::shutdown();
        platform::FileUtils::shared().setSearchPaths(saved);
    }
    ViewClient(const ViewClient&) = delete;
    ViewClient& operator=(const ViewClient&) = delete;

    std::vector<std::string> saved;
    qorble::ScopedRuntime runtime;
    std::shared_ptr<platform::Scene> scene;
    platform::NodePtr root;
};

}  // namespace bench
