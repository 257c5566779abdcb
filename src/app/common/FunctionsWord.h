#pragma once

// Configuration word texts (the table Word): short lines with "&1" to "&5".

#include <string>
#include <type_traits>
#include <utility>

#include "platform/Value.h"

namespace qorble::functions {

// The Word row's `content` with "&1", "&2", ... filled in order
// (fillWordContent); one list as the first value gives the values.
// "文本id【<id>】不存在" when the row is missing.
std::string getWordContent(const platform::Value& id, const platform::Args& values = {});
template <class... V>
requires(sizeof...(V) > 0 &&
         (!std::is_same_v<std::remove_cvref_t<V>, platform::Args> && ...)) std::string
    getWordContent(const platform::Value& id, V&&... values) {
    return getWordContent(id, platform::Args{platform::Value(std::forward<V>(values))...});
}

}  // namespace qorble::functions
