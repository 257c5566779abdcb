// qorble_screens VIEW_ID[+VIEW_ID...] FILE [--frames N] [--level N] [--width N]
// A PNG of one screen of the client (views named with "+" open one over the other), drawn in the window front end (offscreen without a
// display): the view opens from its registry entry in the tests' view harness, over the shipped
// tables and a fixture player, and a first request gets an empty reply. For pictures of the
// screens (scripts/screenshots.sh), not for play.

#include <cstdio>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "platform/Director.h"
#include "platform/FrontEnd.h"
#include "platform/Value.h"
#include "platform/sdl/LinkedWindow.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace {

int usage() {
    std::fputs("usage: qorble_screens VIEW_ID[+VIEW_ID...] FILE [--frames N] [--level N] "
               "[--width N]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return usage();
    const std::string id = args[0];
    int frames = 45, level = 40, width = 480;
    for (std::size_t i = 2; i + 1 < args.size(); i += 2) {
        try {
            if (args[i] == "--frames") frames = std::stoi(args[i + 1]);
            else if (args[i] == "--level") level = std::stoi(args[i + 1]);
            else if (args[i] == "--width") width = std::stoi(args[i + 1]);
            else return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    using platform::Value;
    // A player some days in: a team, a bag of things, equipment and chips from the shipped
    // tables' first rows.
    auto list = [](std::initializer_list<int> ids, auto row) {
        Value out = Value::table();
        int n = 0;
        for (int id : ids) out.asTable()->push(row(++n, id));
        return out;
    };
    const Value monsters = list({3001, 3002, 4001, 4002, 4003, 5001, 5002, 6001},
                                [](int n, int base) {
                                    return Value::record({{"id", 100 + n}, {"baseMonsterId", base},
                                                          {"level", 20 + n}, {"stage", 1},
                                                          {"index", n <= 5 ? n : 0}});
                                });
    const Value items = list({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010},
                             [](int n, int base) {
                                 return Value::record(
                                     {{"id", 200 + n}, {"baseOutfitId", base}, {"count", 3 * n}});
                             });
    const Value equips = list({1001, 1002, 1003, 1004, 1005, 1006, 2001, 2002}, [](int n, int base) {
        return Value::record({{"id", 300 + n}, {"baseEquipId", base}, {"level", n}});
    });
    const Value chips = list({2001, 2002, 3001, 3002}, [](int n, int base) {
        return Value::record({{"id", 400 + n}, {"baseChipId", base}, {"level", 1}});
    });
    int code = 0;
    try {
        testsupport::ViewHarness h{testsupport::ViewHarness::Fixture{
            .profile = Value::record({{"level", level}, {"name", "训练师"}, {"vipLevel", 3},
                                      {"money", 860}, {"coin", 125800}, {"badge", 320},
                                      {"fatigue", 96}}),
            .owned = Value::record({{"RoleMonster", monsters}, {"RoleOutfit", items},
                                    {"RoleEquip", equips}, {"RoleChip", chips},
                                    {"RoleFruitMaterial", Value::table()}})}};
        const auto bars = testsupport::standInBars(true);
        platform::FrontEndOptions options;
        options.screenshot = args[1];
        // The window keeps the design's 2 : 3.
        options.windowSize = {static_cast<float>(width), static_cast<float>(width * 3 / 2)};
        std::string notice;
        platform::sdl::useLinkedWindow();
        auto frontEnd = platform::FrontEnd::make(options, &notice);
        platform::Director::getInstance().applyDefaultDesignResolution();
        std::vector<std::string> ids;
        for (std::size_t start = 0, plus; start <= id.size(); start = plus + 1) {
            plus = std::min(id.find('+', start), id.size());
            ids.push_back(id.substr(start, plus - start));
        }
        for (const auto& each : ids) h.open<qorble::BaseUI>(each);
        // Every request the screen sends gets an empty reply, so that nothing waits.
        std::size_t answered = 0;
        for (int frame = 0; frame < frames; ++frame) {
            while (answered < h.requests().size()) h.reply(h.requests()[answered++].id);
            if (!frontEnd->beginFrame()) break;
            h.stepFrames(1);
            frontEnd->endFrame();
        }
        for (const auto& each : ids)
            if (!h.view<qorble::BaseUI>(each)) {
                std::fprintf(stderr, "qorble_screens: %s did not open\n", each.c_str());
                code = 1;
            }
        std::string error;
        if (!frontEnd->finish(&error)) {
            std::fprintf(stderr, "qorble_screens: %s\n", error.c_str());
            code = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qorble_screens: %s\n", e.what());
        code = 1;
    }
    return code;
}
