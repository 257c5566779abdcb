#pragma once

// A fresh director per test, with a running scene that has finished entering; and a recorder
// of node events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ActionManager.h"
#include "platform/Director.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace testsupport {

using platform::Director;
using platform::Node;
using platform::NodePtr;
using platform::Scene;

class FreshDirector : public ::testing::Test {
  protected:
    void SetUp() override {
        director = &Director::resetForTests();
        scene = Scene::create();
        director->runWithScene(scene);
        director->drawFrame();
    }
    void TearDown() override {
        scene.reset();
        Director::shutdown();
    }

    // Steps frames until `node` has no running action; the number of frames it took, or
    // `limit` + 1 when it was still running then.
    int framesUntilIdle(const Node& node, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            director->drawFrame();
            if (node.getNumberOfRunningActions() == 0) return frame;
        }
        return limit + 1;
    }

    // A new node, named, in the running scene.
    NodePtr addNode(const std::string& name = "node") {
        auto node = Node::create();
        node->setName(name);
        scene->addChild(node);
        return node;
    }

    Director* director = nullptr;
    std::shared_ptr<Scene> scene;
};

// Collects "name:event" lines from every node it watches.
struct EventLog {
    std::vector<std::string> lines;

    void watch(Node& node) {
        node.registerScriptHandler([this](Node& n, std::string_view event) {
            lines.push_back(n.getName() + ":" + std::string(event));
        });
    }
    void watchTree(Node& root) {
        watch(root);
        root.enumerateDescendants([this](Node& n) {
            watch(n);
            return false;
        });
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

}  // namespace testsupport
