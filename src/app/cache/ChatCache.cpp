/*
 * Files each pushed chat record into one or two lists and raises the unread counters behind the
 * chat badge. addMessage picks the lists from the record's channel and storeInto does the work for
 * each: append, trim, count, refresh. The lists and counters are separate maps in one ChatState
 * per runtime, so reading a list leaves its counter alone until setNewMsgCountBy or
 * clearNewMsgCountBy is called.
 */
#include "app/cache/ChatCache.h"

#include <cmath>
#include <map>

#include "app/Runtime.h"
#include "app/cache/RedCache.h"
#include "app/utils/Misc.h"

namespace qorble::ChatCache {

namespace {

constexpr double kWorld = 1;
constexpr double kGuild = 2;
constexpr double kHorn = 4;
// The same number as kHorn: a horn record's own list already is the combined one, so addMessage
// only has to add the world list.
constexpr double kAll = 4;

struct ChatState {
    std::map<double, Value> message;       // list -> records, oldest first
    std::map<double, double> newMsgCount;  // counter -> unread messages
};

ChatState& state() { return Runtime::current().slot<ChatState>(); }

// List 4 counts on counter 1.
double counterOf(double list) { return list == kAll ? kWorld : list; }

void storeInto(double list, const Value& record) {
    Value& messages = state().message[list];
    if (!messages.isTable()) messages = Value::table();
    const auto& records = messages.asTable();
    records->push(record);
    // Positions start at 1, so the 51st record pushes out the oldest. The unread counter is not
    // lowered with it and can exceed the list's length.
    if (records->length() > kListLength) records->remove(1);
    // Raised before the refresh, so that the badge is refreshed with this message already counted.
    state().newMsgCount[counterOf(list)] += 1;
    RedCache::getInstance().refreshChat();
}

}  // namespace

void addMessage(const Value& record) {
    const Value channelValue = record.get("chatChannel");
    const std::optional<double> channel =
        channelValue.isNumber() ? std::optional(channelValue.asNumber()) : std::nullopt;
    // A NaN key would break the ordering std::map relies on, so only finite channels get through.
    // A channel sent as text is dropped as well.
    if (!channel || !std::isfinite(*channel)) {
        Misc::print(PRINT_NET, "chat message without a channel dropped");
        return;
    }
    storeInto(*channel, record);
    if (*channel == kHorn) storeInto(kWorld, record);
    if (*channel == kWorld || *channel == kGuild) storeInto(kAll, record);
}

Value getMessageList(const Value& list) {
    if (auto number = list.toNumber()) {
        auto found = state().message.find(*number);
        if (found != state().message.end()) return found->second;
    }
    // This empty list is not stored, so adding to it does not change the chat state.
    return Value::table();
}

double getNewMsgCountBy(const Value& list) {
    auto number = list.toNumber();
    if (!number) return 0;
    auto found = state().newMsgCount.find(counterOf(*number));
    return found == state().newMsgCount.end() ? 0 : found->second;
}

void setNewMsgCountBy(const Value& list, double count) {
    auto number = list.toNumber();
    if (!number) return;
    // Setting list 4 therefore sets the world counter too.
    state().newMsgCount[counterOf(*number)] = count;
    RedCache::getInstance().refreshChat();
}

void clearNewMsgCountBy(const Value& list) { setNewMsgCountBy(list, 0); }

// After a reset, one world and one guild message leave counter 1 at 3 and counter 2 at 1, so the
// total is 4.
double getAllNewMsgCount() {
    double total = 0;
    for (const auto& [counter, count] : state().newMsgCount) total += count;
    return total;
}

// From empty state this leaves five records in list 1, two in list 2 and seven in list 4, with
// counter 1 at 12 and counter 2 at 2.
void addTestMessageList() {
    struct Sample {
        double channel;
        const char* name;
        const char* content;
    };
    static constexpr Sample kSamples[] = {
        {kWorld, "小明", "大家好[01]"},
        {kWorld, "小红", "今天的副本好难[05][05]"},
        {kWorld, "阿狸", "有人组队吗[12]"},
        {kGuild, "会长", "公会副本开了，快来[20]"},
        {kWorld, "路人甲", "[32]哈哈哈[03]"},
        {kGuild, "副会长", "记得捐献[08]"},
        {kWorld, "小明", "晚安[16]"},
    };
    double roleId = 900001;
    for (const Sample& sample : kSamples)
        addMessage(Value::record({{"chatChannel", sample.channel},
                                  {"content", sample.content},
                                  {"roleid", roleId++},
                                  {"vipLevel", 1},
                                  {"paiWeiLevel", 0},
                                  {"senderName", sample.name},
                                  {"icon", 1}}));
}

}  // namespace qorble::ChatCache
