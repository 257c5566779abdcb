#include "WarFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/manager/ViewFactory.h"
#include "app/net/MsgID.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Print.h"
#include "platform/FileUtils.h"

namespace testsupport {

using platform::Args;
using platform::Value;

namespace {

// Records the battle's global events.
class WarEventProbe : public qorble::ClientMessage {
    PLATFORM_METHODS(WarEventProbe)
  public:
    std::vector<std::string>* events = nullptr;
    Value* lastEnd = nullptr;
    static std::string typeOf(const Value& record) {
        if (!record.isTable() || record.asTable()->empty()) return "{}";
        return record.get("fightType").toText() +
               (record.get("__guide_id__").isNil() ? "" : "+guide");
    }
    void onStart(const Args& args) { events->push_back("start:" + typeOf(args.at(0))); }
    void onEnd(const Args& args) {
        events->push_back("end:" + typeOf(args.at(0)));
        *lastEnd = args.at(0);
    }
    void onSpeed(const Args& args) {
        events->push_back("speed:" + args.at(0).get("speed").toText());
    }
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PLATFORM_DEFINE_METHODS(WarEventProbe, (qorble::ClientMessage)) {
    t.add("onStart", &WarEventProbe::onStart);
    t.add("onEnd", &WarEventProbe::onEnd);
    t.add("onSpeed", &WarEventProbe::onSpeed);
}

WarFixture::WarFixture() {
    qorble::setPrintSink([this](std::string_view line) { printed.emplace_back(line); });

    // The shipped battle pictures, sounds and layouts, in the test's own folder, found as the
    // client finds them.
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(QORBLE_ASSETS) / "res";
    fs::copy(shipped, h.media.dir.path() + "res",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto& files = platform::FileUtils::shared();
    files.addSearchPath(h.media.dir.path() + "res/ui/");
    files.addSearchPath(h.media.dir.path());
    // Behind them the generated pictures, figures, effects and sounds, as the client has them.
    for (const char* folder : {"/res/", "/res/ui/", "/"})
        files.addSearchPath(std::string(QORBLE_GENERATED_DIR) + folder);
    for (const char* layout : {"InBattleLayer.csb", "MonsterLayer.csb", "HitTextLayer.csb"})
        h.layout(layout, readFile(shipped / "ui" / (std::string(layout) + ".json")));
    auto& factory = qorble::ViewFactory::current();
    factory.registerClass<qorble::WarMap>("core/fight/WarMap");
    factory.registerClass<qorble::Warrior>("core/fight/Warrior");
    factory.registerClass<qorble::WarriorHitText>("core/fight/WarriorHitText");

    // The shipped row of the start and end effect.
    qorble::Cache::storeTable(
        "Effect",
        Value::record({{"2001", Value::record({{"id", 2001},
                                               {"path",
                                                "res/ui/resource/fighteffect/zhandoukaishi/"
                                                "zhandoukaishi.ExportJson"},
                                               {"projectName", "zhandoukaishi"},
                                               {"scaleX", 1},
                                               {"scaleY", 1},
                                               {"speed", 1},
                                               {"isLoop", 0}})}}));
    war();  // made at start-up
    pushMaxSpeed(3);

    auto probe = std::make_shared<WarEventProbe>();
    probe->events = &events;
    probe->lastEnd = &lastEnd;
    probe->listenGlobalEvent("global_war_start", "onStart");
    probe->listenGlobalEvent("global_war_end", "onEnd");
    probe->listenGlobalEvent("global_speed", "onSpeed");
    listener_ = probe;
}

WarFixture::~WarFixture() { listener_.reset(); }

void WarFixture::pushMaxSpeed(const Value& speed) {
    qorble::RedCache::getInstance().addCache(
        Value::record({{"pushType", qorble::RED_PUSH_TYPE::MAX_SPEED}, {"speed", speed}}));
}

void WarFixture::reply(std::string_view name, int flag, const Value& data) {
    qorble::functions::dispatchGlobalEvent("NetEvent",
                                           {qorble::MsgID::idOf(name).value_or(-1), flag, data});
}

Value WarFixture::unit(int index, int hp, int stage) {
    return Value::record({{"index", index},
                          {"monsterStageConfigId", stage},
                          {"hp", hp},
                          {"maxHp", 100},
                          {"anger", 2}});
}

Value WarFixture::attack(bool attacker, int index, int round) {
    return Value::record({{"type", 0},
                          {"round", round},
                          {"attacker", attacker},
                          {"index", index},
                          {"skillId", 0},
                          {"targetList", Value::table()}});
}

Value WarFixture::dialogue(int dialogId) {
    return Value::record({{"type", 1}, {"round", 0}, {"content", std::to_string(dialogId)}});
}

Value WarFixture::summon(bool attacker, std::vector<Value> units) {
    Value map = Value::table();
    for (auto& u : units) map.asTable()->push(u);
    return Value::record({{"type", 4}, {"round", 0}, {"attacker", attacker}, {"map", map}});
}

Value WarFixture::battle(std::vector<Value> records, int fightType) {
    Value list = Value::table();
    for (auto& r : records) list.asTable()->push(r);
    return Value::record({{"fightType", fightType},
                          {"attList", Value::list({unit(1), unit(2)})},
                          {"defList", Value::list({unit(1), unit(3)})},
                          {"warRecordList", list},
                          {"ret_result", 1},
                          {"ret_star", 3}});
}

std::vector<std::string> WarFixture::errors() const {
    std::vector<std::string> lines;
    for (const auto& line : printed)
        if (line.rfind("load csb:", 0) != 0) lines.push_back(line);
    return lines;
}

Calls WarFixture::take() { return std::exchange(events, {}); }

}  // namespace testsupport
