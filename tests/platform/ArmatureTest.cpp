/*
 * Checks that an armature reports its movement and frame events on the right step, and that the
 * store loading armature files keeps names and sprite sheets consistent. Playback tests write a
 * small JSON file, load it, create the armature, put it in the scene and step the director;
 * callbacks are recorded as text lines, usually led by the step count since mark(). At speed 1 and
 * 60 steps a second one step is one frame of a movement, so expected steps are frames divided by
 * speed. The store tests need no scene and work on files and caches alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Armature.h"
#include "platform/ArmatureDataManager.h"
#include "platform/FileUtils.h"
#include "platform/ResourceError.h"
#include "platform/Scheduler.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"
#include "support/FreshDirector.h"
#include "support/ImageFiles.h"
#include "support/MediaFiles.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// "attack": 20 frames, once, events at 0, 5 (two) and 19. "idle": 10 frames, looping.
// "slow": 10 frames at half speed, blending in over 4 frames.
constexpr const char* kHero = R"({
  "armatures": [{
    "name": "hero",
    "size": [100, 150],
    "anchor": [0.5, 0],
    "bones": [{"name": "body"}, {"name": "arm", "parent": "body"}],
    "movements": [
      {"name": "attack", "duration": 20, "events": [
        {"frame": 19, "bone": "arm", "name": "end"},
        {"frame": 5, "bone": "arm", "name": "hit"},
        {"frame": 0, "name": "swing"},
        {"frame": 5, "bone": "body", "name": "shake"}]},
      {"name": "idle", "duration": 10, "loop": true, "events": [
        {"frame": 0, "name": "tick"}, {"frame": 9, "name": "last"}]},
      {"name": "slow", "duration": 10, "speed": 0.5, "transition": 4,
       "events": [{"frame": 2, "name": "two"}]}
    ]
  }]
})";

// Holds what the playback tests share: the store with its files, the lines the callbacks have
// written and the step they are counted from. The callbacks capture this fixture, so they may run
// only while it lives.
class ArmatureTest : public testsupport::FreshDirector {
  protected:
    // The order matters: the store reads the file by name, so it must be written first, and create
    // looks the armature up among the loaded data. Being in the scene, the armature is stepped by
    // the director as soon as a movement plays.
    ArmaturePtr makeHero() {
        media.write("fx/hero.ExportJson", kHero);
        media.armatures.addArmatureFileInfo("fx/hero.ExportJson");
        auto armature = Armature::create("hero", media.armatures);
        scene->addChild(armature);
        record(*armature);
        return armature;
    }

    // Lines "<frames since mark()>:<event>"; frame events as "bone/name@origin/current".
    void record(Armature& armature) {
        armature.getAnimation().setMovementEventCallFunc(
            [this](Armature&, MovementEventType type, const std::string& id) {
                // Indexed by the enum's value, so the names must stay in the order Start,
                // Complete, Loop of MovementEventType.
                static const char* const kNames[] = {"start", "complete", "loop"};
                write(std::string(kNames[static_cast<int>(type)]) + " " + id);
            });
        armature.getAnimation().setFrameEventCallFunc([this](Armature&, const std::string& bone,
                                                             const std::string& event, int origin,
                                                             int current) {
            write(bone + "/" + event + "@" + std::to_string(origin) + "/" +
                  std::to_string(current));
        });
    }
    void write(const std::string& line) {
        // During a step the count already includes that step, so an event in the first step after
        // mark() is written with 1.
        events.push_back(std::to_string(director->getFrameCount() - markFrame) + ":" + line);
    }
    void mark() { markFrame = director->getFrameCount(); }

    testsupport::MediaFiles media;
    std::vector<std::string> events;
    std::uint64_t markFrame = 0;
};

struct TimingCase {
    float speed;
    // A transition of -1 leaves the blending to the movement's own data; "attack" gives none, so
    // it starts without blending.
    int transition;
    std::vector<std::string> expected;
};

TEST_F(ArmatureTest, EventsComeInOrderAtTheirFramesUnderTheSpeedScale) {
    // Without blending, frame f comes on step f / speed, rounded up, and frame 0 in the first
    // step, after START. At speed 2, frame 5 falls between steps 2 and 3 and comes on step 3 with
    // the playhead on 6; frame 19 comes on step 10 together with the end at 20, and the playhead
    // is then held on the last frame, 19. Hit and shake share frame 5 and keep their order in the
    // file, although the file lists frame 19 first.
    const std::vector<TimingCase> cases = {
        {1,
         -1,
         {"1:start attack", "1:/swing@0/1", "5:arm/hit@5/5", "5:body/shake@5/5", "19:arm/end@19/19",
          "20:complete attack"}},
        // Half speed: frame f is reached after 2f frames.
        {0.5f,
         -1,
         {"1:start attack", "1:/swing@0/0", "10:arm/hit@5/5", "10:body/shake@5/5",
          "38:arm/end@19/19", "40:complete attack"}},
        // Double speed: two frames a step, so frame 5 comes when the playhead is on 6.
        {2,
         -1,
         {"1:start attack", "1:/swing@0/2", "3:arm/hit@5/6", "3:body/shake@5/6", "10:arm/end@19/19",
          "10:complete attack"}},
        // Blending in over 4 frames puts everything 4 frames later, START included.
        {1,
         4,
         {"4:start attack", "4:/swing@0/0", "9:arm/hit@5/5", "9:body/shake@5/5", "23:arm/end@19/19",
          "24:complete attack"}},
    };
    auto hero = makeHero();
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed << " transition " << c.transition);
        events.clear();
        hero->getAnimation().setSpeedScale(c.speed);
        mark();
        ASSERT_TRUE(hero->getAnimation().play("attack", c.transition));
        director->stepFrames(60);
        EXPECT_THAT(events, ElementsAreArray(c.expected));
        EXPECT_FALSE(hero->getAnimation().isPlaying());
        EXPECT_TRUE(hero->getAnimation().isComplete());
        // A finished movement rests on its last frame, 20 - 1, and not on its duration.
        EXPECT_EQ(hero->getAnimation().getCurrentFrameIndex(), 19);
    }
}

// A step of exactly one frame lands the playhead on whole frames: they count as reached.
TEST_F(ArmatureTest, PlayheadOnAWholeFrameHasReachedIt) {
    media.write("fx/exact.ExportJson", R"({"frameRate": 64, "armatures": [{"name": "exact",
        "movements": [{"name": "m", "duration": 4, "events": [{"frame": 0, "name": "zero"},
                                                              {"frame": 3, "name": "three"}]}]}]})");
    media.armatures.addArmatureFileInfo("fx/exact.ExportJson");
    // The step matches the file's frame rate, and 1 / 64 has an exact binary form: the playhead
    // takes whole numbers without rounding, which 1 / 60 cannot promise.
    director->setAnimationInterval(1.0 / 64);
    auto armature = Armature::create("exact", media.armatures);
    scene->addChild(armature);
    record(*armature);
    mark();
    armature->getAnimation().play("m", 2);
    // Two frames of blending put START and frame 0 on step 2. From there frame 3 is three steps
    // on, at 5, and the end of the 4 frames is at 6.
    director->stepFrames(8);
    EXPECT_THAT(events, ElementsAre("2:start m", "2:/zero@0/0", "5:/three@3/3", "6:complete m"));

    // Held still at speed 0, a movement still begins and shows its first frame.
    events.clear();
    armature->getAnimation().setSpeedScale(0);
    mark();
    armature->getAnimation().play("m");
    director->stepFrames(5);
    EXPECT_THAT(events, ElementsAre("1:start m", "1:/zero@0/0"));
}

TEST_F(ArmatureTest, MovementsOwnSpeedAndTransitionApply) {
    auto hero = makeHero();
    mark();
    hero->getAnimation().play("slow");  // its own transition (4) and speed (0.5)
    // At half speed one frame takes two steps, blending included: 4 frames of it end on step 8,
    // frame 2 comes 4 steps later on 12, and the 10 frames are over 20 steps after the start, on
    // 28.
    director->stepFrames(40);
    EXPECT_THAT(events, ElementsAre("8:start slow", "12:/two@2/2", "28:complete slow"));
}

TEST_F(ArmatureTest, LoopingMovementReportsEachLoopAndStartsItsEventsAgain) {
    auto hero = makeHero();
    mark();
    hero->getAnimation().play("idle");  // loops by its data
    // On step 10 the playhead reaches the end and wraps to 0, so LOOP and the event of frame 0
    // come in the same step, in that order. START is not repeated.
    director->stepFrames(21);
    EXPECT_THAT(events,
                ElementsAre("1:start idle", "1:/tick@0/1", "9:/last@9/9", "10:loop idle",
                            "10:/tick@0/0", "19:/last@9/9", "20:loop idle", "20:/tick@0/0"));
    EXPECT_TRUE(hero->getAnimation().isPlaying());
    EXPECT_TRUE(hero->getAnimation().isLooping());

    // The loop flag overrides the data both ways.
    events.clear();
    mark();
    // The third argument forces the mode: 0 plays once although the data says loop, and 1, below,
    // loops a movement that would otherwise end.
    hero->getAnimation().play("idle", -1, 0);
    director->stepFrames(15);
    EXPECT_THAT(events,
                ElementsAre("1:start idle", "1:/tick@0/1", "9:/last@9/9", "10:complete idle"));
    events.clear();
    mark();
    hero->getAnimation().playWithIndex(0, -1, 1);
    director->stepFrames(21);
    EXPECT_THAT(events, ::testing::Contains("20:loop attack"));
    EXPECT_THAT(events, ::testing::Not(::testing::Contains(HasSubstr("complete"))));
}

TEST_F(ArmatureTest, FastLoopDeliversEveryPassedLoopUpToTheLimit) {
    auto hero = makeHero();
    hero->getAnimation().play("idle");
    hero->getAnimation().setSpeedScale(5);  // 3 loops in 2 frames after the first
    director->stepFrames(7);                // 7 x 5 = 35 frames: loops at 10, 20, 30
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.ends_with("loop idle"); }),
              3);

    // A huge speed neither hangs nor floods: the surplus loops are skipped.
    events.clear();
    // The limit bounds the number of LOOP callbacks one update can make; the movement goes on
    // playing after the skip.
    hero->getAnimation().setSpeedScale(1e30f);
    director->drawFrame();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.ends_with("loop idle"); }),
              ArmatureAnimation::kMaxLoopsPerUpdate);
    EXPECT_TRUE(hero->getAnimation().isPlaying());
}

// The scene steps an armature quietly when the step reaches nothing and in full otherwise:
// the two together show what full steps alone show, at odd speeds and through loops.
TEST_F(ArmatureTest, QuietStepsShowWhatFullStepsShow) {
    auto stepped = makeHero();                              // by the scene
    auto full = Armature::create("hero", media.armatures);  // by hand, never in the scene
    auto listen = [](Armature& armature, std::vector<std::string>& heard) {
        armature.getAnimation().setMovementEventCallFunc(
            [&heard](Armature&, MovementEventType type, const std::string& id) {
                heard.push_back(std::to_string(static_cast<int>(type)) + " " + id);
            });
        armature.getAnimation().setFrameEventCallFunc([&heard](Armature&, const std::string& bone,
                                                               const std::string& event, int,
                                                               int current) {
            heard.push_back(bone + "/" + event + "/" + std::to_string(current));
        });
    };
    std::vector<std::string> sceneEvents, fullEvents;
    listen(*stepped, sceneEvents);
    listen(*full, fullEvents);
    // The armature stepped by hand gets this value, which must be the one the director gives the
    // scene, or the two playheads would drift apart.
    const float dt = static_cast<float>(director->getAnimationInterval());
    for (const float speed : {1.0f, 0.37f, 1.3f, 3.0f}) {
        for (const char* movement : {"idle", "attack", "slow"}) {
            SCOPED_TRACE(::testing::Message() << movement << " at " << speed);
            for (const auto& armature : {stepped, full}) {
                armature->getAnimation().setSpeedScale(speed);
                ASSERT_TRUE(armature->getAnimation().play(movement));
            }
            // Long enough for each movement to finish or loop: "slow" at 0.37 * 0.5 = 0.185 frames
            // a step needs about 54 steps for its 10 frames, after at most 22 of blending.
            for (int frame = 0; frame < 90; ++frame) {
                director->drawFrame();
                // Comes after drawFrame, so that both have made the same number of steps when they
                // are compared.
                full->getAnimation().update(dt);
                ASSERT_EQ(stepped->getAnimation().getCurrentFrameIndex(),
                          full->getAnimation().getCurrentFrameIndex())
                    << "frame " << frame;
                ASSERT_EQ(stepped->getAnimation().isPlaying(), full->getAnimation().isPlaying());
            }
            EXPECT_EQ(sceneEvents, fullEvents);
            // Two empty lists would be equal as well, so something must have been heard.
            EXPECT_FALSE(fullEvents.empty());
            sceneEvents.clear();
            fullEvents.clear();
        }
    }
}

TEST_F(ArmatureTest, PausingTheNodeOrTheAnimationHoldsThePlayback) {
    auto hero = makeHero();
    mark();
    hero->getAnimation().play("attack");
    director->stepFrames(3);
    hero->pause();  // the node: its scheduled playback stops
    director->stepFrames(10);
    hero->resume();
    director->stepFrames(3);  // frame 5 on the 15th frame since play
    hero->getAnimation().pause();
    EXPECT_FALSE(hero->getAnimation().isPlaying());
    EXPECT_TRUE(hero->getAnimation().isPause());
    director->stepFrames(10);
    hero->getAnimation().resume();
    director->stepFrames(30);
    // Three steps before the first pause and two after its 10 held steps put frame 5 on step 15.
    // One more step brings the playhead to 6; it is held again up to step 26, and the 13 frames
    // left to frame 19 give step 39.
    EXPECT_THAT(events, ElementsAre("1:start attack", "1:/swing@0/1", "15:arm/hit@5/5",
                                    "15:body/shake@5/5", "39:arm/end@19/19", "40:complete attack"));

    // Leaving the scene holds it too; entering again (even after cleanup) plays on.
    events.clear();
    mark();
    hero->getAnimation().play("attack");
    director->stepFrames(2);
    // The local hero keeps the armature alive outside the scene. The playhead stands at 2 through
    // steps 3 to 12, so frame 5 comes on 15 and the end on 30, both 10 steps late.
    hero->removeFromParent();  // with cleanup
    director->stepFrames(10);
    scene->addChild(hero);
    director->stepFrames(30);
    EXPECT_THAT(events, ElementsAre("1:start attack", "1:/swing@0/1", "15:arm/hit@5/5",
                                    "15:body/shake@5/5", "29:arm/end@19/19", "30:complete attack"));
}

TEST_F(ArmatureTest, TheSchedulersTimeScaleReachesThePlayback) {
    auto hero = makeHero();
    // The doubled scheduler time moves the playhead two frames a step with the armature's own
    // speed still 1, so 20 frames take 10 steps.
    director->getScheduler().setTimeScale(2);
    mark();
    hero->getAnimation().play("attack");
    director->stepFrames(10);
    EXPECT_THAT(events, ::testing::Contains("10:complete attack"));
}

TEST_F(ArmatureTest, CallbacksMayPlayPauseOrReleaseTheArmature) {
    auto hero = makeHero();
    auto& animation = hero->getAnimation();

    // Playing from COMPLETE: the new movement starts on the next frame.
    animation.setMovementEventCallFunc(
        [this](Armature& a, MovementEventType type, const std::string& id) {
            write(std::to_string(static_cast<int>(type)) + " " + id);
            // Only the end of "attack" starts something new. A play made inside the callback must
            // not report START in the same step, so "idle" begins on 21.
            if (type == MovementEventType::Complete && id == "attack")
                a.getAnimation().play("idle");
        });
    mark();
    animation.play("attack");
    director->stepFrames(21);
    EXPECT_THAT(events,
                ElementsAre("1:0 attack", "1:/swing@0/1", "5:arm/hit@5/5", "5:body/shake@5/5",
                            "19:arm/end@19/19", "20:1 attack", "21:0 idle", "21:/tick@0/1"));

    // Pausing at the first event of a frame: its second event waits for the resume.
    record(*hero);
    events.clear();
    animation.setFrameEventCallFunc(
        [this](Armature& a, const std::string&, const std::string& e, int, int) {
            write(e);
            if (e == "hit") a.getAnimation().pause();
        });
    mark();
    animation.play("attack");
    director->stepFrames(8);
    // The pause came between two events of the same frame. Hit must not be repeated and shake must
    // not be lost, so playback has to remember how far into that frame's events it was.
    animation.resume();
    director->drawFrame();
    EXPECT_THAT(events, ElementsAre("1:start attack", "1:swing", "5:hit", "9:shake"));

    // Releasing the armature from its own event.
    std::weak_ptr<Armature> weak = hero;
    animation.setFrameEventCallFunc([](Armature& a, const std::string&, const std::string&, int,
                                       int) { a.removeFromParent(); });
    animation.play("attack");
    // The scene now holds the only strong pointer, and the callback on the first step drops it
    // while the animation is still in the middle of its update. After these steps the animation
    // reference must not be used.
    hero.reset();
    director->stepFrames(3);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ArmatureTest, NodeTakesItsDataAndPlaysByNameOrIndex) {
    auto hero = makeHero();
    EXPECT_EQ(hero->getArmatureName(), "hero");
    EXPECT_EQ(hero->getContentSize(), Size(100, 150));
    EXPECT_EQ(hero->getAnchorPoint(), Vec2(0.5f, 0));
    auto& animation = hero->getAnimation();
    EXPECT_EQ(animation.getMovementCount(), 3);
    EXPECT_THAT(animation.getMovementNames(), ElementsAre("attack", "idle", "slow"));
    EXPECT_EQ(animation.getCurrentMovementID(), "");

    // Unknown names and indices play nothing and leave the current movement alone.
    EXPECT_TRUE(animation.playWithIndex(1));
    EXPECT_FALSE(animation.play("jump"));
    EXPECT_FALSE(animation.playWithIndex(3));
    EXPECT_FALSE(animation.playWithIndex(-1));
    EXPECT_EQ(animation.getCurrentMovementID(), "idle");
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_TRUE(animation.hasMovement("slow"));
    EXPECT_FALSE(animation.hasMovement("jump"));

    // No step has run since the movement was played, so stopping here leaves the event list empty,
    // START included.
    animation.stop();
    EXPECT_FALSE(animation.isPlaying());
    director->stepFrames(5);
    EXPECT_TRUE(events.empty());

    // Negative speed holds still; a non-finite one is ignored.
    animation.setSpeedScale(-3);
    EXPECT_EQ(animation.getSpeedScale(), 0);
    animation.setSpeedScale(std::nanf(""));
    EXPECT_EQ(animation.getSpeedScale(), 0);

    EXPECT_THROW(Armature::create("villain", media.armatures), std::invalid_argument);
}

TEST_F(ArmatureTest, CloneShowsTheSameArmatureAndRestartsItsMovement) {
    auto hero = makeHero();
    hero->getAnimation().setSpeedScale(2);
    hero->getAnimation().play("idle");
    // Three steps at speed 2 put the original on frame 6, so the copy's frame 0 shows a restart
    // and not a copied playhead.
    director->stepFrames(3);
    auto copy = hero->cloneAs<Armature>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getArmatureName(), "hero");
    EXPECT_EQ(copy->getAnimation().getSpeedScale(), 2);
    EXPECT_EQ(copy->getAnimation().getCurrentMovementID(), "idle");
    EXPECT_TRUE(copy->getAnimation().isLooping());
    EXPECT_EQ(copy->getAnimation().getCurrentFrameIndex(), 0);
}

// --- the data store ----------------------------------------------------------------------

struct ArmatureFiles : ::testing::Test {
    testsupport::MediaFiles media;

    // Loads the text as a file and returns the message of the error, checking on the way that the
    // error names the file and that the failed load has not marked it as loaded. Each call writes
    // over the same path. An accepted text gives "loaded", which matches none of the expected
    // messages, so the case then fails.
    std::string loadError(const std::string& text) {
        media.write("fx/bad.ExportJson", text);
        try {
            media.armatures.addArmatureFileInfo("fx/bad.ExportJson");
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.file(), "fx/bad.ExportJson");
            EXPECT_FALSE(media.armatures.isArmatureFileLoaded("fx/bad.ExportJson"));
            return error.what();
        }
        return "loaded";
    }
};

// Fills in everything around the movement, so a case shows just the broken part. The text lands
// inside the array and may therefore hold several movements separated by commas, as the duplicate
// case does.
std::string withMovement(const std::string& movement) {
    return R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [)" + movement +
           "]}]}";
}

TEST_F(ArmatureFiles, MalformedFilesFailWithTheFileAndTheField) {
    // The expected text is only a part of the message, usually the path to the field with its
    // indices, such as armatures[0].movements[0].duration. Some limits depend on other fields:
    // with a duration of 5 an event's frame runs from 0 to 4, and a bone's parent must be listed
    // before the bone.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not JSON"},
        {R"({"armatures": [)", "not JSON"},
        {R"(["a"])", "the top level must be an object"},
        {R"({})", "armatures: missing"},
        {R"({"armatures": []})", "armatures: must hold at least one armature"},
        {R"({"armatures": [{"movements": []}]})", "armatures[0].name: missing"},
        {R"({"armatures": [{"name": ""}]})", "armatures[0].name: must be a non-empty text"},
        {R"({"armatures": [{"name": "a"}, {"name": "a"}]})", "armatures[1]: a second armature 'a'"},
        {R"({"frameRate": 0, "armatures": [{"name": "a"}]})", "frameRate: must be a number from 1"},
        {R"({"armatures": [{"name": "a", "size": [1]}]})",
         "armatures[0].size: must be an array of 2"},
        {R"({"armatures": [{"name": "a", "bones": [{"name": "x", "parent": "y"}]}]})",
         "armatures[0].bones[0].parent: 'y' is not a bone listed before it"},
        {withMovement(R"({"name": "m"})"), "armatures[0].movements[0].duration: missing"},
        {withMovement(R"({"name": "m", "duration": 0})"),
         "movements[0].duration: must be a whole number from 1"},
        {withMovement(R"({"name": "m", "duration": 2.5})"), "duration: must be a whole number"},
        {withMovement(R"({"name": "m", "duration": "10"})"), "duration: must be a whole number"},
        {withMovement(R"({"name": "m", "duration": 5, "loop": "yes"})"),
         "movements[0].loop: must be true or false"},
        {withMovement(R"({"name": "m", "duration": 5, "speed": -1})"),
         "movements[0].speed: must be a number from 0"},
        {withMovement(R"({"name": "m", "duration": 1}, {"name": "m", "duration": 1})"),
         "movements[1]: a second movement 'm'"},
        {withMovement(R"({"name": "m", "duration": 5, "events": [{"frame": 5, "name": "e"}]})"),
         "movements[0].events[0].frame: must be a whole number from 0 to 4"},
        {withMovement(R"({"name": "m", "duration": 5, "events": [{"frame": 1}]})"),
         "movements[0].events[0].name: missing"},
        {withMovement(
             R"({"name": "m", "duration": 5, "events": [{"frame": 1, "name": "e", "bone": "z"}]})"),
         "events[0].bone: no bone 'z' in the armature"},
        {R"({"spriteSheets": ["../../secret.plist"], "armatures": [{"name": "a"}]})",
         "spriteSheets[0]: must be a name inside the file's folder"},
        {R"({"spriteSheets": ["missing.plist"], "armatures": [{"name": "a"}]})",
         "sprite sheet not found"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const std::string error = loadError(text);
        EXPECT_THAT(error, ::testing::StartsWith("fx/bad.ExportJson: "));
        EXPECT_THAT(error, HasSubstr(message));
    }
    // Many of the texts name their armature "a" and fail only after that; none may leave the name
    // behind in the store.
    EXPECT_EQ(media.armatures.getArmatureData("a"), nullptr);

    std::string error;
    EXPECT_FALSE(media.armatures.tryAddArmatureFileInfo("fx/none.ExportJson", &error));
    EXPECT_EQ(error, "fx/none.ExportJson: armature file not found");
}

TEST_F(ArmatureFiles, BadSheetUndoesTheSheetsLoadedBeforeIt) {
    media.write("fx/good.plist", R"({"frames": [{"name": "g", "rect": [0, 0, 1, 1]}]})");
    media.write("fx/good.png", testsupport::pngFile(4, 4));
    media.write("fx/bad.plist", R"({"frames": 3})");
    const std::string error =
        loadError(R"({"spriteSheets": ["good.plist", "bad.plist"], "armatures": [{"name": "a"}]})");
    EXPECT_THAT(error, HasSubstr("sprite sheet "));
    EXPECT_THAT(error, HasSubstr("bad.plist: frames: must be an array"));
    // The frames of the good sheet are taken out again. Its texture then has no user but the
    // cache, so exactly one is there to be removed.
    EXPECT_EQ(media.frames->getSpriteFrameByName("g"), nullptr);
    EXPECT_EQ(media.textures->removeUnusedTextures(), 1u);
}

TEST_F(ArmatureFiles, UnloadingDropsNamesAndSheetsButNotLiveArmatures) {
    media.write("fx/one.ExportJson", R"({"spriteSheets": ["fx.plist"],
        "armatures": [{"name": "spark", "movements": [{"name": "m", "duration": 3}]}]})");
    // Both files list the same sheet and both define "spark", with movement m or n to tell the two
    // apart.
    media.write("fx/two.ExportJson", R"({"spriteSheets": ["fx.plist"],
        "armatures": [{"name": "spark", "movements": [{"name": "n", "duration": 3}]},
                      {"name": "smoke"}]})");
    media.write("fx/fx.plist", R"({"frames": [{"name": "fx/0.png", "rect": [0, 0, 8, 8]}]})");
    media.write("fx/fx.png", testsupport::pngFile(8, 8));
    auto& store = media.armatures;

    store.addArmatureFileInfo("fx/one.ExportJson");
    store.addArmatureFileInfo("fx/two.ExportJson");
    store.addArmatureFileInfo("fx/one.ExportJson");  // loaded already: nothing changes
    EXPECT_EQ(store.loadedFiles().size(), 2u);
    // The file loaded last wins a shared name.
    EXPECT_EQ(store.getArmatureData("spark")->movements[0].name, "n");
    EXPECT_EQ(store.getArmatureData("spark")->file, "fx/two.ExportJson");

    // The live armature holds the data itself and not just the name, so it outlasts the removal of
    // the file.
    auto live = std::make_shared<Armature>(store.getArmatureData("smoke"));
    EXPECT_TRUE(store.removeArmatureFileInfo("fx/two.ExportJson"));
    EXPECT_FALSE(store.removeArmatureFileInfo("fx/two.ExportJson"));
    EXPECT_EQ(store.getArmatureData("smoke"), nullptr);
    // With the winner gone, the name falls back to the definition in the file that is still
    // loaded.
    EXPECT_EQ(store.getArmatureData("spark")->movements[0].name, "m");
    EXPECT_EQ(live->getArmatureName(), "smoke");
    // The sheet stays while one loaded file still lists it.
    EXPECT_NE(media.frames->getSpriteFrameByName("fx/0.png"), nullptr);

    EXPECT_TRUE(store.removeArmatureFileInfo("fx/one.ExportJson"));
    EXPECT_EQ(media.frames->getSpriteFrameByName("fx/0.png"), nullptr);
    EXPECT_EQ(media.textures->removeUnusedTextures(), 1u);
    EXPECT_TRUE(store.loadedFiles().empty());
}

// What was read of a file is used again only while the file holds the same text: a file and its
// sheet changed (to texts of the same length) between two loads are read again; unchanged, or
// changed back, they read as before.
TEST_F(ArmatureFiles, AFileLoadedAgainReadsWhatItHoldsNow) {
    const auto armature = [](const char* movement) {
        return std::string(R"({"spriteSheets": ["fx.plist"], "armatures": [{"name": "spark",)") +
               R"( "movements": [{"name": ")" + movement + R"(", "duration": 3}]}]})";
    };
    const auto sheet = [](const char* frame) {
        return std::string(R"({"frames": [{"name": ")") + frame + R"(", "rect": [0, 0, 8, 8]}]})";
    };
    media.write("fx/fx.png", testsupport::pngFile(8, 8));
    auto& store = media.armatures;
    struct Step {
        const char *movement, *frame;
    };
    // A changed pair of texts is loaded twice before the next change, and the last step goes back
    // to the first texts. The movement names are one letter and the frame names of equal length,
    // so a file's size cannot give a change away.
    for (const Step& step : {Step{"m", "fx/0.png"}, Step{"m", "fx/0.png"}, Step{"n", "fx/1.png"},
                             Step{"n", "fx/1.png"}, Step{"m", "fx/0.png"}}) {
        SCOPED_TRACE(step.movement);
        media.write("fx/one.ExportJson", armature(step.movement));
        media.write("fx/fx.plist", sheet(step.frame));
        store.addArmatureFileInfo("fx/one.ExportJson");
        EXPECT_EQ(store.getArmatureData("spark")->movements[0].name, step.movement);
        EXPECT_NE(media.frames->getSpriteFrameByName(step.frame), nullptr);
        EXPECT_EQ(media.frames->frameCount(), 1u);
        // Unloading each time is needed, as adding a file that is still loaded changes nothing.
        EXPECT_TRUE(store.removeArmatureFileInfo("fx/one.ExportJson"));
        EXPECT_EQ(media.frames->frameCount(), 0u);
    }
}

// The example of the format's documentation, with its sheet and texture, as shipped files.
TEST_F(ArmatureTest, DocumentedExampleLoadsWithItsSheetAndPlays) {
    FileUtils files;
    // Reads from the test data folder with its own caches, apart from the fixture's media store,
    // so what is found comes from the shipped files.
    files.setSearchPaths({QORBLE_TEST_DATA});
    auto textures = std::make_shared<TextureCache>(files);
    auto frames = std::make_shared<SpriteFrameCache>(files, textures);
    ArmatureDataManager store(files, frames);
    store.addArmatureFileInfo("armature/spark.ExportJson");

    const auto flame = frames->getSpriteFrameByName("spark/flame.png");
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->getTexture()->getContentSize(), Size(2, 2));
    EXPECT_FALSE(flame->getTexture()->isPlaceholder());

    auto spark = Armature::create("spark", store);
    EXPECT_EQ(spark->getContentSize(), Size(120, 160));
    // Hides the fixture's own events; these entries carry no step count, as record() is not used
    // here.
    std::vector<std::string> events;
    spark->getAnimation().setFrameEventCallFunc([&](Armature&, const std::string& bone,
                                                    const std::string& event, int,
                                                    int) { events.push_back(bone + "/" + event); });
    scene->addChild(spark);
    spark->getAnimation().play("Animation1");
    director->stepFrames(31);
    EXPECT_THAT(events, ElementsAre("flame/ignite", "flame/hit", "flame/ignite"));
}

}  // namespace
}  // namespace platform
