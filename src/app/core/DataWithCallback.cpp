/*
 * Guards writes to one value and passes it to callbacks. The setters ask accept() first, then
 * store, and setData and setDataWithChange call the inherited refresh(), which comes back to
 * doFunc for the entries it walks. doFunc reads m_Data at that moment, so a callback that sets a
 * new value changes what later callbacks receive.
 */
#include "app/core/DataWithCallback.h"

#include "app/Config.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(DataWithCallback, (CallbackContainer)) {
    t.add("getData", &DataWithCallback::getData);
}

bool DataWithCallback::isValid(const Value& data) const {
    // With 3 held, 5 passes and text or nil does not; with nil held, any value passes.
    return m_Data.isNil() || data.kind() == m_Data.kind();
}

bool DataWithCallback::accept(const Value& data) const {
    if (isValid(data)) return true;
    if (debugEnabled())
        Misc::print(PRINT_ERROR,
                    getPrintTitle() + "DataWithCallback设置数据错误 type of data = " +
                        std::string(platform::kindName(data.kind())) +
                        " type of self.m_Data = " + std::string(platform::kindName(m_Data.kind())));
    return false;
}

bool DataWithCallback::setData(Value data) {
    if (!accept(data)) return false;
    m_Data = std::move(data);
    refresh();
    return true;
}

bool DataWithCallback::setDataWithChange(Value data) {
    if (!accept(data)) return false;
    // An equal value counts as accepted: true comes back though no callback runs.
    if (data == m_Data) return true;
    m_Data = std::move(data);
    refresh();
    return true;
}

bool DataWithCallback::setDataWithoutCallback(Value data) {
    if (!accept(data)) return false;
    m_Data = std::move(data);
    return true;
}

void DataWithCallback::doFunc(const CallbackEntry& entry) {
    platform::Args args;
    args.reserve(entry.args.size() + 1);
    args.push_back(m_Data);
    args.insert(args.end(), entry.args.begin(), entry.args.end());
    if (!functions::callObjectMethod(entry.targetID, entry.funcName, args) && debugEnabled())
        Misc::print(PRINT_ERROR,
                    getPrintTitle() + "__doFunc失败 target不存在或者target没有funcName=" +
                        entry.funcName + " targetID=" + std::to_string(entry.targetID));
}

void DataWithCallback::myRelease() {
    if (isRelease()) return;
    // Assigned directly because setData would refuse nil while a value is held.
    m_Data = Value();
    CallbackContainer::myRelease();
}

}  // namespace qorble
