/*
 * Plays battle records through the client's own code and judges how the battle ends. Building a
 * ReplayClient points the process's shared file roots, director, user settings and audio at a new
 * client, and its destructor puts the file paths back, so two clients must not be alive at once.
 * play() hands over the record, steps the frames by hand, and watches snapshots of the battle's
 * order tree, the result screen and the end event; the first end it meets becomes the Outcome.
 * runTool() reads a file, builds a client on a temporary folder, plays, drops client and folder,
 * and prints a line.
 */
#include "BattleReplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include "app/DebugBattle.h"
#include "app/Entry.h"
#include "app/GameInit.h"
#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/TableStore.h"
#include "app/common/ClientMessage.h"
#include "app/const/ViewConst.h"
#include "app/core/BaseUI.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/order/SequenceOrder.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Print.h"
#include "platform/AudioEngine.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/FrontEnd.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/UserDefault.h"
#include "platform/sdl/LinkedWindow.h"

namespace qorble::replay {

using platform::Args;
using platform::Value;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// A dialogue line waits for a player's tap; the player taps at this pace.
constexpr double kDialogueTapSeconds = 0.5;
// Record files larger than this are not battle records.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// The battle's start and end, as its listeners hear them.
class BattleProbe : public ClientMessage {
    PLATFORM_METHODS(BattleProbe)
  public:
    // Raised while the record is being handed over; play() reads it straight afterwards and takes
    // a record that has not raised it for refused.
    bool started = false;
    bool endedAfterStart = false;
    // Called as the end is raised, while the tree still stands.
    std::function<void()> atEnd;
    void onStart(const Args&) { started = true; }
    void onEnd(const Args&) {
        // An end without a start in this play does not belong to this battle; let through, it
        // would be reported as a teardown.
        if (!started) return;
        endedAfterStart = true;
        if (atEnd) atEnd();
    }
};

// Where the battle's tree stands: the root's child, the process record, and how many orders of
// that record's group have finished. Any change is progress.
struct Progress {
    // Counted from 1. 0 stands for no tree or a released one, and play() then keeps the last
    // position it knew.
    std::size_t root = 0;
    std::size_t record = 0;
    std::size_t groupSize = 0;
    std::size_t groupDone = 0;
    std::string order;  // the order it waits on
    // The order's name takes no part: the snapshot taken per frame leaves it empty, so comparing
    // it would make a standing battle look like progress and keep it from ever counting as
    // stalled.
    bool operator==(const Progress& o) const {
        return root == o.root && record == o.record && groupSize == o.groupSize &&
               groupDone == o.groupDone;
    }
};

// The root's children: CreateWar, PlayWarStart, the process records, PlayWarEnd, WarResult.
constexpr std::size_t kProcessChild = 3;

// The current child of a sequence, without a copy of its owner: the tree is only looked at.
const ClientEvent* currentOf(const SequenceOrder& sequence) {
    // getCurrentIndex() counts from 1, so index 2 means children[1]. Index 0 and an index past the
    // last child give nullptr.
    const std::size_t index = sequence.getCurrentIndex();
    const auto& children = sequence.getChildren();
    return index >= 1 && index <= children.size() ? children[index - 1].get() : nullptr;
}

// Without `named` the order it waits on is left out: telling whether the tree moved needs no
// name, and a name is a copy of a text every frame.
Progress progressOf(const std::shared_ptr<ClientEvent>& tree, bool named = true) {
    Progress p;
    const auto* root = dynamic_cast<const SequenceOrder*>(tree.get());
    if (!root || root->isRelease()) return p;
    p.root = root->getCurrentIndex();
    const ClientEvent* current = currentOf(*root);
    if (!current) return p;
    if (named) p.order = current->getEventName();
    if (p.root != kProcessChild) return p;
    const auto* process = dynamic_cast<const SequenceOrder*>(current);
    if (!process) return p;
    p.record = process->getCurrentIndex();
    const auto* group = dynamic_cast<const OrderContainer*>(currentOf(*process));
    if (!group) return p;
    p.groupSize = group->getChildren().size();
    // The name so far is that of the whole process sequence; the first order still active in the
    // group says more. With none active it stays empty and is reported as (none).
    p.order.clear();
    for (const auto& child : group->getChildren()) {
        if (!child->isActive()) {
            ++p.groupDone;
        } else if (named && p.order.empty()) {
            p.order = child->getEventName();
        }
    }
    return p;
}

// A record counts once the sequence has moved past it: root 3 with record 5 gives 4, root 2 gives
// 0, root 4 gives the total.
std::size_t playedOf(const Progress& p, std::size_t total) {
    if (p.root < kProcessChild) return 0;
    if (p.root > kProcessChild) return total;
    return p.record > 0 ? std::min(p.record - 1, total) : 0;
}

std::string seconds(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// These names are the strings the ReplayClient constructor passes to listenGlobalEvent, so a
// handler has to be renamed in both places.
PLATFORM_DEFINE_METHODS(BattleProbe, (ClientMessage)) {
    t.add("onStart", &BattleProbe::onStart);
    t.add("onEnd", &BattleProbe::onEnd);
}

// The local string hides the member of the same name, hence this->end in the switch. A battle cut
// at 10 s after 3 of 42 records reads "a.rd: 3/42 records, cut off at 10.00 s, 10.00 s battle,
// 0.120 s wall".
std::string Outcome::line(std::string_view name) const {
    std::string end;
    switch (this->end) {
        case End::Result: end = detail; break;
        case End::Teardown: end = "teardown"; break;
        case End::Refused: end = "refused: " + detail; break;
        case End::Stalled: end = "stalled " + detail; break;
        case End::Cut: end = "cut off at " + seconds(battleSeconds, 2) + " s"; break;
        case End::Unreadable: end = "unreadable: " + detail; break;
    }
    return std::string(name) + ": " + std::to_string(played) + "/" + std::to_string(total) +
           " records, " + end + ", " + seconds(battleSeconds, 2) + " s battle, " +
           seconds(wallSeconds, 3) + " s wall";
}

// The destructor releases these members by hand: the reverse order of declaration would drop the
// log sink first, before the runtime and the director have finished.
struct ReplayClient::State {
    Options options;
    std::unique_ptr<platform::FrontEnd> frontEnd;
    // The process's shared files as they were, put back at the end.
    std::string savedRoot;
    std::vector<std::string> savedSearchPaths;
    std::string savedWritable;

    platform::Director* director = nullptr;
    std::unique_ptr<ScopedRuntime> runtime;
    std::shared_ptr<platform::Scene> scene;
    platform::NodePtr root;
    std::shared_ptr<BattleProbe> probe;
    std::vector<std::string> printed;
    std::vector<std::string> engineLines;
    std::unique_ptr<platform::Log::ScopedSink> engineSink;
};

ReplayClient::ReplayClient(Options options) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.options = std::move(options);
    auto& files = platform::FileUtils::shared();
    s.savedRoot = files.defaultResourceRoot();
    s.savedSearchPaths = files.searchPaths();
    s.savedWritable = files.writablePath();
    std::error_code ec;
    std::filesystem::create_directories(s.options.writable, ec);
    files.setSearchPaths({});
    files.setDefaultResourceRoot(s.options.assets);
    files.setWritablePath(s.options.writable);
    files.purgeCachedEntries();
    platform::UserDefault::resetShared();
    platform::AudioEngine::resetShared();

    // A fresh director and runtime: the headless clock, nothing left of an earlier client.
    platform::Director::shutdown();
    s.director = &platform::Director::getInstance();
    if (s.options.window) {
        // Before the client's logic: the window sets the frame size, the text metrics and sound.
        std::string notice;
        platform::FrontEndOptions window;
        window.videoDriver = s.options.windowDriver;
        platform::sdl::useLinkedWindow();
        s.frontEnd = platform::FrontEnd::make(window, &notice);
        if (!notice.empty()) std::fprintf(stderr, "battle_replay: %s\n", notice.c_str());
    }
    s.runtime = std::make_unique<ScopedRuntime>();
    // Capturing this works because a ReplayClient can be neither copied nor moved.
    setPrintSink([this](std::string_view line) { state_->printed.emplace_back(line); });
    // The engine's lines (a missing picture or sound) belong to the outcome, not the terminal.
    s.engineSink = std::make_unique<platform::Log::ScopedSink>(
        [this](std::string_view line) { state_->engineLines.emplace_back(line); });

    Entry::Settings settings;
    settings.assetsFolder = s.options.assets;
    settings.generatedFolder = s.options.generated;
    settings.writableFolder = s.options.writable;
    settings.workingFolder = s.options.writable;
    settings.startTime = platform::Clock::nowSeconds();
    Entry::prepare(settings, files);

    s.scene = platform::Scene::create();
    s.root = platform::Node::create();
    s.root->setName("viewRoot");
    s.scene->addChild(s.root);
    s.director->runWithScene(s.scene);
    s.director->drawFrame();
    GameInit::load();
    loadLocalData();
    // Stored after loadLocalData(), so that a table from the options replaces the shipped one of
    // that name and is not overwritten by it.
    for (const auto& [name, table] : s.options.tables) Cache::storeTable(name, table);
    ViewManager::getInstance().setViewRoot(s.root);

    s.probe = std::make_shared<BattleProbe>();
    s.probe->listenGlobalEvent("global_war_start", "onStart");
    s.probe->listenGlobalEvent("global_war_end", "onEnd");
}

ReplayClient::~ReplayClient() {
    State& s = *state_;
    // The order matters: probe, runtime and nodes go while the director still exists, and the log
    // sink goes after its shutdown, so that lines logged during the teardown still have a place to
    // land. The file paths follow once nothing of this client is left to use them.
    s.probe.reset();
    s.runtime.reset();
    s.root.reset();
    s.scene.reset();
    platform::Director::shutdown();
    s.engineSink.reset();
    s.frontEnd.reset();
    auto& files = platform::FileUtils::shared();
    files.setDefaultResourceRoot(s.savedRoot);
    files.setSearchPaths(s.savedSearchPaths);
    files.setWritablePath(s.savedWritable);
    files.purgeCachedEntries();
    platform::UserDefault::resetShared();
    platform::AudioEngine::resetShared();
}

std::uint64_t ReplayClient::frames() const { return state_->director->getFrameCount(); }

Outcome ReplayClient::play(const Value& record) {
    State& s = *state_;
    const auto wallStart = std::chrono::steady_clock::now();
    const double battleStart = s.director->getTotalTime();
    s.printed.clear();
    s.engineLines.clear();
    s.probe->started = false;
    s.probe->endedAfterStart = false;

    Outcome outcome;
    auto& war = WarController::getInstance();
    // isTable() comes first because the record may be any value, even a number or nil; such a one
    // goes to starWar() and its reader judges it.
    const bool guide =
        record.isTable() && checkedWhole(record.get("fightType")) == WAR_TYPE::GUIDE_WAR;
    if (guide)
        functions::dispatchGlobalEvent("NetEvent", {MsgID::GUIDE_WAR, 1, record});
    else
        war.starWar(record);
    // The controller's reader refused it: its one error line names why.
    const bool refused = !s.probe->started;
    const Value checked = war.getCurrentRecord();
    outcome.total = checked.get("warRecordList").length();

    auto& views = ViewManager::getInstance();
    const auto resultScreen = ViewConst::FIGHT_WAR_RESULT();
    const auto dialogue = ViewConst::GUIDE_DIALOGUE_VIEW();
    Progress last = progressOf(war.getOrderTree());
    double lastProgress = 0;
    // The end event comes while the tree can still be read; by the loop's next look it may be
    // gone. The lambda refers to locals of this call, so it has to be cleared before play()
    // returns.
    s.probe->atEnd = [&] {
        if (const Progress p = progressOf(war.getOrderTree()); p.root != 0) last = p;
    };
    // Set back by one pace, so that a line on screen at time 0 can be tapped at once: 0 - (-0.5)
    // reaches 0.5.
    double lastTap = -kDialogueTapSeconds;
    if (refused) {
        outcome.end = Outcome::End::Refused;
        constexpr std::string_view kPrefix = "battle record refused: ";
        for (const std::string& line : s.printed)
            if (auto at = line.find(kPrefix); at != std::string::npos)
                outcome.detail = line.substr(at + kPrefix.size());
    }
    // The checks stand in order of precedence: a result screen wins over a teardown heard in the
    // same frame, both win over a stall, and a stall over the time limit. A refused record skips
    // the loop and goes straight to the teardown below.
    while (!refused) {
        if (s.frontEnd && !s.frontEnd->beginFrame()) {
            outcome.end = Outcome::End::Cut;  // the window was closed
            break;
        }
        s.director->drawFrame();
        if (s.frontEnd) s.frontEnd->endFrame();
        const double now = s.director->getTotalTime() - battleStart;
        const Progress p = progressOf(war.getOrderTree(), false);
        // A tree that is gone (the tutorial's teardown) leaves where it stood.
        if (p.root != 0 && !(p == last)) {
            // Read again, now with the name, which the stall message needs.
            last = progressOf(war.getOrderTree());
            lastProgress = now;
        }
        outcome.played = playedOf(last, outcome.total);
        if (views.getView(resultScreen)) {
            outcome.end = Outcome::End::Result;
            outcome.played = outcome.total;
            outcome.detail = "result " + checked.get("ret_result").toText() + " star " +
                             checked.get("ret_star").toText();
            break;
        }
        if (s.probe->endedAfterStart) {
            outcome.end = Outcome::End::Teardown;
            break;
        }
        // Measured in battle time since the last change: with the default 120 s, a battle that
        // last moved at 30 s is given up at 150 s.
        if (now - lastProgress >= s.options.stallSeconds) {
            outcome.end = Outcome::End::Stalled;
            // last.record is the record being played, one more than the number played: stuck on
            // record 5 reads "4/42 records, stalled at record 5 on order ...".
            outcome.detail = last.root == kProcessChild
                                 ? "at record " + std::to_string(last.record) + " on order " +
                                       (last.order.empty() ? "(none)" : last.order)
                                 : "at order " + (last.order.empty() ? "(none)" : last.order);
            break;
        }
        if (s.options.maxBattleSeconds > 0 && now >= s.options.maxBattleSeconds) {
            outcome.end = Outcome::End::Cut;
            break;
        }
        // A dialogue line waits for its tap.
        if (auto layer = views.getView(dialogue); layer && layer->isVisible() &&
                                                  now - lastTap >= kDialogueTapSeconds) {
            // The tap is sent after the frame is drawn, so the loop can see its effect on the next
            // frame at the earliest.
            lastTap = now;
            const auto size = s.director->getWinSize();
            auto& touches = s.director->getEventDispatcher();
            touches.touchBegan(1, {size.width / 2, size.height / 2});
            touches.touchEnded(1, {size.width / 2, size.height / 2});
        }
    }
    outcome.battleSeconds = s.director->getTotalTime() - battleStart;
    // Worked out again because a window closed before the first frame leaves the loop with played
    // not yet set.
    outcome.played = playedOf(last, outcome.total);
    if (outcome.end == Outcome::End::Result) outcome.played = outcome.total;

    // Left as the player leaves it: the result screen closes, which ends the battle.
    if (views.getView(resultScreen)) views.closeView(resultScreen);
    // Runs for every kind of end, since after a stall or a cut the tree still stands and would
    // reach into the next play. atEnd is cleared after it, so an end event raised in here still
    // finds the locals alive.
    war.destroyWar();
    s.probe->atEnd = nullptr;
    // One more frame, so that work the teardown leaves for the next frame is done now and its
    // lines still count for this outcome.
    s.director->drawFrame();
    // The layout loader's notes are no errors.
    for (std::string& line : s.printed)
        if (line.rfind("load csb:", 0) != 0) outcome.errors.push_back(std::move(line));
    outcome.engineLines = std::move(s.engineLines);
    s.printed.clear();
    s.engineLines.clear();
    // Unlike the battle time, this includes the teardown.
    outcome.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return outcome;
}

std::optional<Value> readRecordFile(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Value> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The client reads absent lists as empty, so a map of anything else would "play" as an
    // empty battle and stall: such a file holds no battle record.
    auto record = [&](Value value) -> std::optional<Value> {
        for (const char* field : {"warRecordList", "attList", "defList"})
            if (value.isTable() && !value.get(field).isNil()) return value;
        return fail(path + ": no battle record (a map with warRecordList, attList or defList)");
    };
    if (path.size() > 3 && path.compare(path.size() - 3, 3, ".rd") == 0) {
        DebugBattleRecord read = readDebugBattleRecord(path);
        if (!read.record) return fail(read.error);
        return record(*read.record);
    }
    std::error_code ec;
    // The error-code form turns a missing file into a reason for the caller instead of an
    // exception. The size is tested before reading, which keeps an oversized file out of memory; a
    // file of exactly 67,108,864 bytes still passes.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return fail(path + ": " + ec.message());
    if (size > kMaxFileBytes) return fail(path + ": larger than a battle record can be");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return fail(path + ": cannot be read");
    std::string parseError;
    auto value = platform::tryParseJson(text.str(), &parseError);
    if (!value) return fail(path + ": " + parseError);
    return record(*value);
}

// Returns 2 for a call without files or when no temporary folder can be made, 1 when some file was
// unreadable or did not play to its end, and 0 otherwise.
int runTool(const std::vector<std::string>& args, const std::string& defaultAssets,
            std::ostream& out, const std::string& generated) {
    std::string assets = defaultAssets;
    std::vector<std::string> paths;
    bool window = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--assets" && i + 1 < args.size()) {
            assets = args[++i];
        } else if (args[i] == "--window") {
            window = true;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.empty()) {
        out << "usage: battle_replay [--assets DIR] [--window] FILE...\n";
        return 2;
    }
    if (!assets.empty() && assets.back() != '/') assets += '/';
    bool allEnded = true;
    for (const std::string& path : paths) {
        std::string error;
        const auto record = readRecordFile(path, &error);
        // An unreadable file costs its own line and the exit code; the files after it are still
        // played.
        if (!record) {
            Outcome unreadable;
            unreadable.end = Outcome::End::Unreadable;
            unreadable.detail = error;
            out << unreadable.line(path) << "\n";
            allEnded = false;
            continue;
        }
        // A writable folder of its own for each file's client, gone afterwards.
        std::string folder =
            (std::filesystem::temp_directory_path() / "qorble-replay-XXXXXX").string();
        // mkdtemp() writes the name it chose over the X's in place, so folder holds the real path
        // afterwards. On failure the run stops here with the remaining files unplayed.
        if (::mkdtemp(folder.data()) == nullptr) {
            out << path << ": no writable folder for the client\n";
            return 2;
        }
        // Declared outside the block, so that the client is destroyed before its folder is
        // deleted.
        Outcome outcome;
        {
            ReplayClient client(
                {.assets = assets, .writable = folder + "/", .generated = generated, .window = window});
            outcome = client.play(*record);
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        out << outcome.line(path) << "\n";
        allEnded = allEnded && outcome.ended();
    }
    out.flush();
    return allEnded ? 0 : 1;
}

}  // namespace qorble::replay
