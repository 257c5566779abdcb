/*
 * Keeps the start-up records in one state object in a slot of the current runtime, behind small
 * functions that read or replace them.
 */
#include "app/common/GData.h"

#include "app/Runtime.h"

namespace qorble {

namespace {
struct GDataState {
    platform::Value data = platform::Value::table();
    platform::Value loginServer = platform::Value::table();
    platform::Value serverType;
};
GDataState& state() { return Runtime::current().slot<GDataState>(); }
}  // namespace

platform::Value g_Data() { return state().data; }

platform::Value g_LoginServer() { return state().loginServer; }

// Puts a new table in place instead of clearing fields one by one.
void resetLoginServer() { state().loginServer = platform::Value::table(); }

platform::Value g_ServerType() { return state().serverType; }

void setServerType(const platform::Value& type) { state().serverType = type; }

}  // namespace qorble
