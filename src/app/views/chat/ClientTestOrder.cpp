/*
 * Matches a chat text against a table of prefixes and runs the first entry that fits, cutting the
 * argument out by character position, not by splitting at blanks. With the debug tools compiled
 * out, only stubs remain that refuse each text. The helpers parse the argument and hand the work
 * on to the fight, network, chat, train and player classes. They keep nothing between calls; the
 * one piece of work that outlasts a call is the timed script, which the running scene holds.
 */
#include "app/views/chat/ClientTestOrder.h"

#include "app/Config.h"

#if QORBLE_DEBUG_TOOLS
#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "app/cache/ChatCache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/RowUtils.h"
#include "app/common/XmlParse.h"
#include "app/const/TextConst.h"
#include "app/core/fight/WarController.h"
#include "app/net/NetCenterMgr.h"
#include "app/net_service/ChatService.h"
#include "app/net_service/CommonService.h"
#include "app/net_service/TrainService.h"
#include "app/port/ScreenPort.h"
#include "app/utils/Misc.h"
#include "app/utils/Print.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#endif

namespace qorble {

ClientTestOrder& ClientTestOrder::getInstance() {
    static ClientTestOrder interpreter;  // holds no state: one for every runtime
    return interpreter;
}

#if !QORBLE_DEBUG_TOOLS

bool ClientTestOrder::analysis(std::string_view) { return false; }
void ClientTestOrder::showEffectView() {}

#else

namespace {

using platform::Value;

constexpr int kWorld = 1;
constexpr int kHorn = 4;
constexpr std::string_view kSignUp = "报名";
constexpr std::string_view kHornSamples[] = {"这是什么鬼", "有没有人看到", "真实的看到了", "我去啊",
                                             "真是服了你"};

// The text from character `from` (counting from 1); empty when the text is shorter.
std::string_view argumentFrom(std::string_view text, std::size_t from) {
    // "/war 1001,5" with from 6 gives "1001,5"; a bare "/war" has four characters and gives an
    // empty argument. The size test also keeps substr from throwing. A from of 0 would wrap
    // around, so analysis calls this only for a nonzero position.
    return text.size() >= from ? text.substr(from - 1) : std::string_view();
}

// A whole decimal number, blanks around it allowed.
std::optional<long long> wholeNumber(std::string_view text) {
    // from_chars skips no blanks itself, hence the trim. The end check refuses "12a", which would
    // otherwise read as 12, and a number too large for long long comes back as an error.
    text = rows::trim(text);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Each half falls back on its own: "1002" fights chapter 1002 with the default pass, and ",5"
// takes the default chapter with pass 5. Without a comma the first substr takes the whole
// argument.
void war(std::string_view argument) {
    const std::size_t comma = argument.find(',');
    const auto chapter = wholeNumber(argument.substr(0, comma));
    const auto pass =
        comma == std::string_view::npos ? std::nullopt : wholeNumber(argument.substr(comma + 1));
    WarController::getInstance().sendForRelevantFightStart(
        1, static_cast<int>(chapter.value_or(ClientTestOrder::kDefaultChapter)),
        static_cast<int>(pass.value_or(ClientTestOrder::kDefaultPass)));
}

void netmsg(std::string_view argument) {
    const auto id = wholeNumber(argument);
    // The upper bound is the largest 32-bit int, so the cast below can't change the number.
    if (!id || *id <= 0 || *id > 0x7fffffff) {
        ccerr("test code netmsg: no message id in " + std::string(argument));
        return;
    }
    NetCenterMgr::Send(static_cast<int>(*id));
}

void testtext() {
    for (const TextConst::Entry& entry : TextConst::entries()) {
        // Only entries that fail to parse are printed; no output means that all of them passed.
        if (!XmlParse::tryParse2Table(entry.text)) gprint(std::to_string(entry.id) + "=====not ok");
    }
}

// The step indexes the script unchecked, so callers keep it below the script's length.
void trainStep(std::size_t step) {
    const std::string_view entry = ClientTestOrder::kTrainScript[step];
    if (entry == kSignUp) {
        TrainService::sendTrainApply();
    } else {
        gprint("test code sendorder order=" + std::string(entry));
        ChatService::sendMessage(kWorld, std::string(entry),
                                 std::string(ClientTestOrder::kTrainTarget));
    }
}

// One step now, the next a second later, on the running scene (gone with it).
void trainall() {
    auto scene = platform::Director::getInstance().getRunningScene();
    trainStep(0);
    if (!scene) return;
    constexpr std::size_t steps = std::size(ClientTestOrder::kTrainScript);
    // All steps are armed at once and their order comes from the delays alone: step 1 after 1 s,
    // up to step 14 after 14 s. The step is captured by value because the loop is over when they
    // run. Without a scene only step 0 is carried out.
    for (std::size_t step = 1; step < steps; ++step)
        scene->scheduleOnce([step](float) { trainStep(step); }, static_cast<float>(step));
}

// The argument begins directly behind the command, so "/level 30" passes " 30" and wholeNumber
// drops the blank. Anything that is no whole number sets level 0.
void level(std::string_view argument) {
    const auto level = wholeNumber(argument);
    gprint("test code level=" + std::string(argument));
    Player::setLevel(Value(static_cast<double>(level.value_or(0))));
}

// The run member is a plain function pointer, so the lambdas in the table can't capture; whatever
// they need comes in as parameters.
struct Command {
    std::string_view prefix;
    std::size_t argumentAt;  // 0: none
    void (*run)(ClientTestOrder& self, std::string_view argument);
};

// No prefix here begins another one, so the present order doesn't affect which entry matches. A
// new command that extends an existing prefix has to stand before it, or the shorter one takes its
// texts.
const Command kCommands[] = {
    {"/effect", 0, [](ClientTestOrder& self, std::string_view) { self.showEffectView(); }},
    {"/war", 6, [](ClientTestOrder&, std::string_view a) { war(a); }},
    {"/netmsg", 9, [](ClientTestOrder&, std::string_view a) { netmsg(a); }},
    {"/testchat", 0, [](ClientTestOrder&, std::string_view) { ChatCache::addTestMessageList(); }},
    {"/testview", 0,
     [](ClientTestOrder&, std::string_view) { screens().openView("TEST_VIEW", {}); }},
    {"/testlb", 0,
     [](ClientTestOrder&, std::string_view) {
         for (std::string_view text : kHornSamples)
             ChatService::sendMessage(kHorn, std::string(text));
     }},
    {"/testtext", 0, [](ClientTestOrder&, std::string_view) { testtext(); }},
    {"/trainall", 0, [](ClientTestOrder&, std::string_view) { trainall(); }},
    // Typed scripts are never run: the command is taken and refused.
    {"/vexa", 6,
     [](ClientTestOrder&, std::string_view) { ccerr("test code vexa: scripts are not run"); }},
    {"/+vexa", 0,
     [](ClientTestOrder&, std::string_view) { ccerr("test code +vexa: scripts are not run"); }},
    {"/level", 7, [](ClientTestOrder&, std::string_view a) { level(a); }},
    {"/vedio", 8,
     [](ClientTestOrder&, std::string_view a) { CommonService::sendVedio(std::string(a)); }},
};

}  // namespace

bool ClientTestOrder::analysis(std::string_view text) {
    if (!developerMode() || !functions::isDebug()) return false;
    for (const Command& command : kCommands) {
        // No blank is required after the prefix: "/war1001" matches too, but its argument starts
        // at the sixth character and reads "001", chapter 1.
        if (!text.starts_with(command.prefix)) continue;
        command.run(*this, command.argumentAt ? argumentFrom(text, command.argumentAt)
                                              : std::string_view());
        // A command that was refused or had a bad argument still counts as taken, so the caller
        // doesn't send the text as chat.
        return true;
    }
    return false;
}

void ClientTestOrder::showEffectView() { screens().openView("CLIENT_ORDER_TEST", {}); }

#endif

}  // namespace qorble
