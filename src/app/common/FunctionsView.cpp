#include "app/common/FunctionsView.h"

#include <string>
#include <vector>

#include "app/Config.h"
#include "app/core/ClientObjectID.h"

namespace qorble::functions {

namespace {

constexpr std::string_view kPrefix = "ui_";

void bindDescendants(platform::Node& holder, const platform::Node& node, ObjectId rootId) {
    for (const auto& child : node.getChildren()) {
        if (!child->getName().empty()) {
            holder.setUserData(std::string(kPrefix) + child->getName(), platform::Value(child));
            if (rootId != 0) child->setUserData(std::string(kMyRoot), rootId);
        }
        bindDescendants(holder, *child, rootId);
    }
}

}  // namespace

void bindUIName(platform::Node& holder, const platform::NodePtr& node) {
    if (!node || holder.hasUserData(kBoundMark)) return;
    if (node->getChildren().empty()) return;
    ObjectId rootId = 0;
    if (debugEnabled()) rootId = ClientObjectID::extends(holder.sharedNode());
    bindDescendants(holder, *node, rootId);
    holder.setUserData(std::string(kBoundMark), true);
}

void rebindUIName(platform::Node& holder, const platform::NodePtr& node) {
    std::vector<std::string> bound;
    for (const auto& [key, value] : holder.getAllUserData())
        if (std::string_view(key).starts_with(kPrefix)) bound.push_back(key);
    for (const auto& key : bound) holder.setUserData(key, {});
    holder.setUserData(std::string(kBoundMark), {});
    bindUIName(holder, node);
}

platform::NodePtr getBoundNode(const platform::Node& holder, std::string_view name) {
    return holder.getUserData(std::string(kPrefix) + std::string(name))
        .asObjectOf<platform::Node>();
}

}  // namespace qorble::functions
