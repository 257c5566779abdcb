/*
 * Keeps a map from function name to factory in a slot of the current runtime and builds platform
 * actions through it. create looks the name up with findFactory, calls the factory with the
 * remaining elements, and turns both a thrown std::exception and a null result into a null action,
 * so callers have one failure to test for.
 */
#include "app/action/ActionDefine.h"

#include <cmath>
#include <exception>
#include <map>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/utils/Misc.h"
#include "app/utils/ToString.h"
#include "platform/ActionInterval.h"

namespace qorble::mma {

using platform::Value;

namespace {

struct Registry {
    Registry() {
        factories.emplace("getDelayTime", [](const platform::Args& args) {
            return getDelayTime(args.empty() ? 0 : args[0].toNumber().value_or(0));
        });
    }
    std::map<std::string, Factory, std::less<>> factories;
};

Registry& registry() { return Runtime::current().slot<Registry>(); }

}  // namespace

void registerFactory(std::string name, Factory factory) {
    registry().factories[std::move(name)] = std::move(factory);
}

bool hasFactory(std::string_view name) { return findFactory(name) != nullptr; }

const Factory* findFactory(std::string_view name) {
    auto& factories = registry().factories;
    auto it = factories.find(name);
    // A name registered with an empty std::function counts as missing, so create never calls one.
    return it == factories.end() || !it->second ? nullptr : &it->second;
}

std::vector<std::string> factoryNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry().factories) {
        if (factory) names.push_back(name);
    }
    return names;
}

platform::ActionPtr getDelayTime(double seconds) {
    // NaN, infinite and negative waits become 0 before the scaling; with a BASE_TIME of 2, 0.5
    // gives 1 second.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    return platform::DelayTime::create(static_cast<float>(seconds * config().baseTime));
}

platform::ActionPtr create(const Value& actionConfig) {
    const auto& list = actionConfig.asTable();
    if (!list || list->length() == 0) return nullptr;
    const std::string name = "get" + list->at(1).toText();
    const Factory* factory = findFactory(name);
    if (!factory) {
        if (debugEnabled()) Misc::print(PRINT_ERROR, "mma: no action " + name);
        return nullptr;
    }
    // at is 1-based and array 0-based: {"DelayTime", 0.5} looks up "getDelayTime" and passes only
    // 0.5. The length check above keeps begin() + 1 in range.
    const platform::Args args(list->array().begin() + 1, list->array().end());
    try {
        if (platform::ActionPtr action = (*factory)(args)) return action;
    } catch (const std::exception& e) {
        if (debugEnabled()) ccerr("创建action失败 actionConfig=" + tostring(actionConfig) + " " + e.what());
        return nullptr;
    }
    if (debugEnabled()) ccerr("创建action失败 actionConfig=" + tostring(actionConfig) + " nil");
    return nullptr;
}

}  // namespace qorble::mma
