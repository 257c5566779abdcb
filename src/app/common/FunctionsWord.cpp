/*
 * Looks up a word row by id and passes its content through the placeholder filler, with absent
 * content taken as empty text.
 */
#include "app/common/FunctionsWord.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"

namespace qorble::functions {

std::string getWordContent(const platform::Value& id, const platform::Args& values) {
    platform::Value row = Cache::getWordDataById(id);
    if (row.isNil()) return formatPrintf("文本id【%s】不存在", {id});
    platform::Value content = row.get("content");
    return fillWordContent(content.isNil() ? "" : content.toText(), values);
}

}  // namespace qorble::functions
