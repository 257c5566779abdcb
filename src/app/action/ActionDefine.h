#pragma once

// The named action factories `mma`: an action configuration {name, arguments...} becomes a
// platform action through the factory registered as "get" + name.
//
//   mma::registerFactory("get101", [](const platform::Args& args) { return ...; });
//   auto pause = mma::create(Value::list({"DelayTime", 0.5}));   // mma::getDelayTime(0.5)
//
// Built in: "getDelayTime" (seconds x BASE_TIME). Other modules add theirs with registerFactory
// from their own start-up step; the battle's action library does. The registry belongs to the
// runtime, so each start (and each test) begins with the built-in factories only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Action.h"
#include "platform/Value.h"

namespace qorble::mma {

using Factory = std::function<platform::ActionPtr(const platform::Args& args)>;

// Registers (or replaces) the factory of a function name ("get" + the action's name).
void registerFactory(std::string name, Factory factory);
bool hasFactory(std::string_view name);
// Null when no factory has that name.
const Factory* findFactory(std::string_view name);
// Every registered function name, in name order.
std::vector<std::string> factoryNames();

// A wait of the seconds x BASE_TIME; a value that is no number waits 0.
platform::ActionPtr getDelayTime(double seconds);

// The action of a configuration: null for an absent or empty one, an unknown name or a factory
// that fails (logged at debug level, never raised).
platform::ActionPtr create(const platform::Value& actionConfig);

}  // namespace qorble::mma
