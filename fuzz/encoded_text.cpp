// Fuzzes the readers of the texts encoded inside configuration rows and server records: reward
// lists, attribute lists, id lists, the wheel and work-log forms, pass parameters and notice
// bodies. None may crash, and the attribute lists must stay aligned.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/common/tables/ActivityTables.h"
#include "app/common/tables/GuideTables.h"
#include "app/common/tables/TextTables.h"

namespace {

using platform::Value;

void putTables() {
    Value items = Value::table();
    items.set("1001", Value::record({{"id", 1001}, {"name", "石头"}, {"star", 3}, {"icon", ""}}));
    qorble::Cache::storeTable("OutfitConfig", items);
    Value monsters = Value::table();
    monsters.set("5005", Value::record({{"id", 5005}, {"star", 5}}));
    qorble::Cache::storeTable("MonsterConfig", monsters);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static qorble::ScopedRuntime runtime;
    static const bool ready = (putTables(), true);
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)qorble::SysData::getShowDataByComposeStr(text);
    (void)qorble::SysData::parseComposeData(text);
    const auto attributes = qorble::SysData::parseBuffkeyValue(text);
    if (attributes.ids.size() != attributes.values.size()) std::abort();
    (void)qorble::rows::integerList(text);
    (void)qorble::rows::firstEntries(text, 3);
    if (const auto wheel = qorble::ActivityTables::parseWheel(text)) {
        if (wheel->prizes.size() != 6) std::abort();
    }
    if (const auto log = qorble::TextTables::parseWorkLog(text)) {
        (void)qorble::TextTables::workLogValues(
            *log, [](std::int64_t) { return std::string("x"); },
            [](std::int64_t) { return std::string("y"); });
    }
    (void)qorble::GuideTables::passSelectParam(text);
    const std::string broken = qorble::TextTables::breakNoticeLines(text);
    std::string unbroken;
    for (const char c : broken) {
        if (c != '\n') unbroken += c;
    }
    std::string original;
    for (const char c : text) {
        if (c != '\n') original += c;
    }
    if (unbroken != original) std::abort();  // line breaks are only ever added
    return 0;
}
