/*
 * Writes small JSON layouts into a temporary folder, loads them through LayoutLoader and checks
 * the nodes, timelines and error messages that come out. The fixtures point the process-wide
 * FileUtils search paths at that folder and purge the loader's cache before and after a test, so
 * no layout carries over to the next one. Tests go through load(), which must give a node, or
 * errorOf(), which gives back the message of a LayoutError. Timelines are created apart from the
 * nodes: the node goes into the scene, runs the timeline, and only then is an animation played and
 * the director stepped frame by frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Armature.h"
#include "platform/FileUtils.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ProgressTimer.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"
#include "support/FakePictures.h"
#include "support/FreshDirector.h"
#include "support/LogCapture.h"
#include "support/MediaFiles.h"
#include "support/TempDir.h"
#include "support/TouchInjector.h"

namespace platform::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Layout files in a temporary folder that is the only search path.
class LayoutLoaderTest : public testsupport::FreshDirector {
  protected:
    // The old search paths are read before they are replaced, because TearDown needs them. The
    // cache is purged last, so that nothing loaded under the old paths can answer for a name used
    // here.
    void SetUp() override {
        FreshDirector::SetUp();
        saved_ = FileUtils::shared().searchPaths();
        // The order matters: a name is looked for in res/ first and in the folder above it second.
        // NamesResolveAlongTheSearchPaths puts the same name in both to prove which one wins.
        FileUtils::shared().setSearchPaths({dir.path() + "res/", dir.path()});
        LayoutLoader::purgeCache();
    }
    // Undoes SetUp while the temporary folder still exists, since the members are destroyed only
    // after TearDown. Without the second purge, layouts from this folder could be handed to a
    // later test that uses the same name.
    void TearDown() override {
        FileUtils::shared().setSearchPaths(saved_);
        LayoutLoader::purgeCache();
        FreshDirector::TearDown();
    }
    // Takes the real file name, so callers add the ".json" that the loader appends to a ".csb"
    // name: "One.csb.json" is loaded as "One.csb".
    void write(const std::string& file, const std::string& json) {
        dir.write("res/" + file, json);
        // Drops what FileUtils remembers about names, so that a name asked for before the file was
        // there is looked up afresh.
        FileUtils::shared().purgeCachedEntries();
    }
    // A layout whose root is `node`.
    NodePtr load(const std::string& node) {
        // The same file is overwritten by each call, so a test that loads several nodes in a row
        // also relies on the loader noticing that the file has changed.
        write("One.csb.json", R"({"root": )" + node + "}");
        return LayoutLoader::createNode("One.csb");
    }
    // The message of the error that loading the layout of `contents` throws ("" when none).
    std::string errorOf(const std::string& contents) {
        // Takes the whole file, not just a root node, so that top-level fields and broken JSON can
        // be tested too.
        write("Bad.csb.json", contents);
        try {
            // Both calls are made because a fault in the timeline may surface in either of them;
            // whichever throws first supplies the message.
            LayoutLoader::createNode("Bad.csb");
            LayoutLoader::createTimeline("Bad.csb");
        } catch (const LayoutError& e) {
            // Checks on the way that the error carries the layout name as the caller gave it,
            // without the added ".json".
            EXPECT_EQ(e.layout(), "Bad.csb");
            // The return type is a std::string, so the text is copied before the exception object
            // goes away.
            return e.what();
        }
        return "";
    }

    // Deleted with the fixture, after TearDown has taken it off the search paths.
    testsupport::TempDir dir;
    // Stands in for picture files and sheet frames, so a test can state a picture's size without
    // having an image on disk.
    testsupport::FakePictures pictures;

  private:
    std::vector<std::string> saved_;
};

// Shared by the three tests that follow, so changing a number here means recalculating their
// expectations. The timeline covers frames 0 to 40, with "stars" on 0 to 30 and "zoom" on 30 to
// 40, and one event falls inside each. The tracks show the ways to address a node: a plain name, a
// path of names joined by "/", and an empty string for the root. The event track has no node at
// all.
constexpr const char* kBattleLayout = R"({
  "root": {
    "type": "Layer", "name": "InBattleLayer",
    "children": [
      {"type": "Panel", "name": "Panel_pos_1", "position": [100, 200], "size": [120, 160],
       "backgroundColor": [10, 20, 30],
       "children": [
         {"type": "Node", "name": "Node_fight", "z": 2},
         {"type": "TextAtlas", "name": "AtlasLabel_round", "text": "3", "charMap": "digits.png",
          "itemWidth": 12, "itemHeight": 18, "startChar": ".", "z": 1}
       ]},
      {"type": "Button", "name": "btn_change_speed", "normal": "speed.png", "position": [500, 900]},
      {"type": "ScrollView", "name": "ScrollView_list", "size": [200, 100], "innerSize": [200, 300],
       "children": [{"type": "Button", "name": "Button_row", "size": [180, 40], "position": [100, 280]}]}
    ]
  },
  "timeline": {
    "animations": [{"name": "stars", "start": 0, "end": 30}, {"name": "zoom", "start": 30, "end": 40}],
    "tracks": [
      {"node": "Panel_pos_1", "property": "position",
       "frames": [{"frame": 0, "value": [100, 200]}, {"frame": 30, "value": [160, 260]}]},
      {"node": "Panel_pos_1/AtlasLabel_round", "property": "opacity",
       "frames": [{"frame": 0, "value": 0, "ease": "step"}, {"frame": 10, "value": 255}]},
      {"node": "btn_change_speed", "property": "visible",
       "frames": [{"frame": 0, "value": false}, {"frame": 30, "value": true}]},
      {"node": "", "property": "scale", "frames": [{"frame": 30, "value": 1}, {"frame": 40, "value": [2, 3]}]},
      {"property": "event", "frames": [{"frame": 15, "value": "half"}, {"frame": 35, "value": "zoom"}]}
    ]
  }
})";

TEST_F(LayoutLoaderTest, NestedLayoutLoadsAndBindsByName) {
    // The picture has to be known before the layout is loaded, because btn_change_speed gives no
    // size in the file and takes 80 x 40 from it.
    pictures.file("speed.png", {80, 40});
    write("InBattleLayer.csb.json", kBattleLayout);
    auto root = LayoutLoader::createNode("InBattleLayer.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "InBattleLayer");
    // The file gives the root no size; a Layer then comes out at 640 x 960.
    EXPECT_EQ(root->getContentSize(), Size(640, 960));

    auto panel = root->seekByName<Layout>("Panel_pos_1");
    ASSERT_TRUE(panel);
    // A background colour without an end colour makes a solid fill. The Panel case in
    // EveryWidgetKindReadsItsFields gives both colours and gets a gradient.
    EXPECT_EQ(panel->getBackGroundColorType(), Layout::BackGroundColorType::Solid);
    // z orders the children: the atlas label (z 1) before the node (z 2).
    ASSERT_EQ(panel->getChildrenCount(), 2u);
    EXPECT_EQ(panel->getChildren()[0]->getName(), "AtlasLabel_round");
    // One character, "3", of itemWidth 12 makes a label 12 wide, and itemHeight gives the 18.
    EXPECT_EQ(root->seekByName<TextAtlas>("AtlasLabel_round")->getContentSize(), Size(12, 18));

    auto button = root->seekByName<Button>("btn_change_speed");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getContentSize(), Size(80, 40));  // the picture's size
    auto list = root->seekByName<ScrollView>("ScrollView_list");
    ASSERT_TRUE(list);
    // The row is asked for through the scroll view although it is not its direct child: children
    // of a ScrollView are put into the inner container, and the lookup by name goes there.
    auto row = list->getChildByName<Button>("Button_row");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getParent(), list->getInnerContainer().get());
    EXPECT_EQ(row->getContentSize(), Size(180, 40));  // the file's size, not the picture's

    // Touch works on what was loaded.
    scene->addChild(root);
    // The root was put into the scene just above because the injected touch has to reach the
    // button through the scene.
    int clicks = 0;
    button->addClickEventListener([&](Widget&) { ++clicks; });
    testsupport::TouchInjector touch;
    touch.tap("btn_change_speed");
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutLoaderTest, TimelinePlaysToItsEndFrame) {
    write("InBattleLayer.csb.json", kBattleLayout);
    auto root = LayoutLoader::createNode("InBattleLayer.csb");
    scene->addChild(root);
    auto timeline = LayoutLoader::createTimeline("InBattleLayer.csb");
    std::vector<std::string> seen;
    timeline->setFrameEventCallback([&](const std::string& event, int frame) {
        // Records the frame the timeline reports during the callback next to the frame passed to
        // it. An entry such as "half@15/15" therefore proves that the current frame is already up
        // to date when the event arrives.
        seen.push_back(event + "@" + std::to_string(timeline->getCurrentFrame()) + "/" +
                       std::to_string(frame));
    });
    int ends = 0;
    timeline->setLastFrameCallback([&] { ++ends; });
    // The timeline finds its nodes under the node that runs it, so this comes before play().
    root->runAction(timeline);
    ASSERT_TRUE(timeline->play("stars", false));

    auto panel = root->seekByName("Panel_pos_1");
    auto label = root->seekByName("AtlasLabel_round");
    auto button = root->seekByName("btn_change_speed");
    // No frame has been stepped yet, so these checks prove that play() applies the first frame at
    // once: the button is hidden and the label transparent, though neither node says so in its own
    // fields.
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 30);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(label->getOpacity(), 0);

    // Half of "stars": the panel moves 60 along both axes in 30 frames, so after 15 it has moved
    // 30, from (100, 200) to (130, 230).
    director->stepFrames(15);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_EQ(panel->getPosition(), Vec2(130, 230));
    EXPECT_EQ(label->getOpacity(), 255);  // the step key frame held 0 until frame 10
    EXPECT_THAT(seen, ElementsAre("half@15/15"));

    // Reaches frame 30 exactly. The visible track changes only on this key frame, so the button
    // shows now and not before.
    director->stepFrames(15);
    EXPECT_EQ(timeline->getCurrentFrame(), timeline->getEndFrame());
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(panel->getPosition(), Vec2(160, 260));
    EXPECT_EQ(ends, 1);
    // Steps past the end on purpose: a timeline that does not loop must neither move on into
    // "zoom", which starts at this same frame, nor report its end a second time.
    director->stepFrames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);  // it stays there
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(seen, ElementsAre("half@15/15"));  // the other event lies outside "stars"
}

TEST_F(LayoutLoaderTest, LoopingTimelineWrapsAndStopsWhenStopped) {
    write("InBattleLayer.csb.json", kBattleLayout);
    auto root = LayoutLoader::createNode("InBattleLayer.csb");
    scene->addChild(root);
    auto timeline = LayoutLoader::createTimeline("InBattleLayer.csb");
    int ends = 0;
    timeline->setLastFrameCallback([&] { ++ends; });
    root->runAction(timeline);
    // An unknown animation name is answered with false, not with an exception.
    EXPECT_FALSE(timeline->play("nothing", true));
    ASSERT_TRUE(timeline->play("zoom", true));
    // Frame 35 is half way through "zoom". The first key holds the single number 1, which counts
    // for both axes, and the second holds [2, 3], so x is 1 + 0.5 = 1.5 and y is 1 + 1 = 2.
    director->stepFrames(5);
    EXPECT_EQ(root->getScaleX(), 1.5f);
    EXPECT_EQ(root->getScaleY(), 2.0f);
    // Twelve steps in all over an animation 10 frames long leave 2 over, hence frame 30 + 2 = 32.
    // The end callback still counts the completed round although the timeline goes on.
    director->stepFrames(7);  // past the end: two frames into the next round
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 32);
    EXPECT_TRUE(timeline->isPlaying());
    root->stopAction(timeline);
    // Taken in the middle of a round, where the scale would change on every further frame if the
    // timeline were still running.
    const float stopped = root->getScaleX();
    director->stepFrames(5);
    EXPECT_EQ(root->getScaleX(), stopped);

    // Each timeline made from the file is a fresh one; one per play is the views' way.
    auto another = LayoutLoader::createTimeline("InBattleLayer.csb");
    // Compares pointers: a second call must not hand back the timeline that was just run and
    // stopped, or two views would share one playing state.
    EXPECT_NE(another, timeline);
    EXPECT_FALSE(another->isPlaying());
    EXPECT_TRUE(another->hasAnimation("stars"));
}

// Table test: each case holds one node as JSON and a check on the node it becomes. The checks cast
// to a reference, so a node of the wrong class throws std::bad_cast and fails the test instead of
// passing unnoticed.
TEST_F(LayoutLoaderTest, EveryWidgetKindReadsItsFields) {
    // Provides the frame that "#icon" refers to; the leading "#" asks for a frame from a sheet,
    // not a file. Cases that take their size from it expect 20 x 20.
    pictures.frame("icon", {20, 20});
    struct Case {
        const char* node;
        std::function<bool(Node&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"type": "LayerColor", "color": [0, 0, 0], "opacity": 100})",
         [](Node& n) { return dynamic_cast<LayerColor&>(n).getOpacity() == 100; }},
        {R"({"type": "Panel", "clipping": true, "backgroundColor": [1, 2, 3], "backgroundEndColor": [4, 5, 6]})",
         [](Node& n) {
             // Both background colours are given, which is what turns the fill into a gradient.
             auto& p = dynamic_cast<Layout&>(n);
             return p.isClippingEnabled() &&
                    p.getBackGroundColorType() == Layout::BackGroundColorType::Gradient &&
                    p.getBackGroundEndColor() == Color3B{4, 5, 6};
         }},
        {R"({"type": "Button", "normal": "#icon", "title": "OK", "titleFontSize": 30, "enabled": false})",
         [](Node& n) {
             auto& b = dynamic_cast<Button&>(n);
             // Plist is the kind of a picture that comes from a sheet frame. The look is checked
             // as well as the title, because "enabled": false has to change how the button is
             // drawn.
             return b.getNormalPicture().kind == TextureResType::Plist &&
                    b.getTitleText() == "OK" && b.getTitleFontSize() == 30 &&
                    b.getLook() == Button::Look::Disabled;
         }},
        {R"({"type": "ImageView", "image": "#nothing.png"})",
         [](Node& n) {
             // No frame of this name is loaded, so the picture falls back to the Local kind and
             // loading does not fail.
             return dynamic_cast<ImageView&>(n).getPicture().kind == TextureResType::Local;
         }},
        {R"({"type": "Sprite", "image": "#icon", "flipX": true})",
         [](Node& n) {
             auto& s = dynamic_cast<Sprite&>(n);
             // The sprite has no size of its own and takes that of the frame; flipping leaves it
             // alone.
             return s.isFlippedX() && s.getContentSize() == Size(20, 20);
         }},
        {R"({"type": "Scale9Sprite", "image": "#icon", "capInsets": [5, 5, 10, 10], "size": [100, 40]})",
         [](Node& n) { return n.getContentSize() == Size(100, 40); }},
        {R"({"type": "Text", "text": "abcd", "fontSize": 10, "textColor": [1, 2, 3], "outline": {"size": 2}})",
         [](Node& n) {
             auto& t = dynamic_cast<Text&>(n);
             // Text measures half the font size per character here: "abcd" at size 10 is 4 x 5 =
             // 20 wide and 10 high. A three-channel colour gets alpha 255. The case after this one
             // limits the width to 20, so "aaaa bbbb" breaks at the space into two lines, and the
             // height of 0 lets the text grow to 2 x 10 = 20.
             return t.getContentSize() == Size(20, 10) && t.getOutlineSize() == 2 &&
                    t.getTextColor() == Color4B{1, 2, 3, 255};
         }},
        {R"({"type": "Text", "text": "aaaa bbbb", "fontSize": 10, "size": [20, 0]})",
         [](Node& n) { return n.getContentSize() == Size(20, 20); }},
        {R"({"type": "TextField", "placeholder": "pw", "password": true, "maxLength": 3, "text": "secret"})",
         [](Node& n) {
             auto& f = dynamic_cast<TextField&>(n);
             // The limit applies to text from the file as well: "secret" is cut to three
             // characters. The password flag masks only what is shown, so getString() still gives
             // the letters.
             return f.getString() == "sec" && f.getShownText() == "***";
         }},
        {R"({"type": "EditBox", "size": [100, 30], "inputMode": "number", "inputFlag": "password"})",
         [](Node& n) {
             auto& e = dynamic_cast<EditBox&>(n);
             return e.getInputMode() == EditBox::InputMode::Numeric &&
                    e.getInputFlag() == EditBox::InputFlag::Password;
         }},
        {R"({"type": "CheckBox", "background": "a.png", "cross": "b.png", "selected": true})",
         [](Node& n) { return dynamic_cast<CheckBox&>(n).isSelected(); }},
        {R"({"type": "LoadingBar", "image": "bar.png", "percent": 40, "direction": "right"})",
         [](Node& n) {
             auto& b = dynamic_cast<LoadingBar&>(n);
             return b.getPercent() == 40 && b.getDirection() == LoadingBar::Direction::Right;
         }},
        {R"({"type": "ProgressTimer", "image": "#icon", "barType": "bar", "percent": 50, "midpoint": [0, 0]})",
         [](Node& n) {
             auto& p = dynamic_cast<ProgressTimer&>(n);
             // The size comes from the icon's frame, since the node gives none; barType picks the
             // shape of the progress.
             return p.getType() == ProgressTimer::Type::Bar && p.getPercentage() == 50 &&
                    p.getContentSize() == Size(20, 20);
         }},
        {R"({"type": "ListView", "size": [100, 100], "itemsMargin": 5, "gravity": "left",
             "children": [{"type": "Widget", "size": [10, 60]}, {"type": "Widget", "size": [10, 60]}]})",
         [](Node& n) {
             auto& l = dynamic_cast<ListView&>(n);
             // Two items of 60 with one margin of 5 between them make 125, which is more than the
             // view's 100, so the inner container grows. Across the list it keeps the view's
             // width.
             return l.getItems().size() == 2 && l.getInnerContainerSize() == Size(100, 125);
         }},
        {R"({"type": "PageView", "size": [100, 100], "children": [{"type": "Panel"}, {"type": "Panel"}]})",
         [](Node& n) {
             auto& p = dynamic_cast<PageView&>(n);
             // The panels give no size: a page takes the size of the page view.
             return p.getPageCount() == 2 && p.getItem(1)->getContentSize() == Size(100, 100);
         }},
        {R"({"type": "Widget", "size": [10, 10], "touchEnabled": true, "swallowTouches": false,
             "userData": {"__scroll_index__": 3}, "tag": 7, "scale": [2, 3], "rotation": 45})",
         [](Node& n) {
             auto& w = dynamic_cast<Widget&>(n);
             // Checks the y scale because the list [2, 3] sets the axes separately; a reader that
             // used only the first number would give 2. User data keeps its key and comes back as
             // a number.
             return w.isTouchEnabled() && !w.isSwallowTouches() &&
                    w.getUserData("__scroll_index__").asNumber() == 3 && w.getTag() == 7 &&
                    w.getScaleY() == 3 && w.getRotation() == 45;
         }},
    };
    for (const Case& c : cases) {
        // Adds the node's JSON to a failure message, as all cases share the same lines of checking
        // code.
        SCOPED_TRACE(c.node);
        // Declared outside the macro, because ASSERT_NO_THROW puts its statement in a block of its
        // own and the node is needed after it.
        NodePtr node;
        ASSERT_NO_THROW(node = load(c.node));
        EXPECT_TRUE(c.check(*node));
    }
}

// The messages are compared by substring, so a case pins the place and the reason without fixing
// the full wording. The loop adds the check that the layout's name is in the message too.
TEST_F(LayoutLoaderTest, MalformedFilesFailNamingTheFileAndThePlace) {
    struct Case {
        std::string contents;
        std::string message;
    };
    // Puts the fragment second in the root's children, after a node named "a". Places in messages
    // count from 1, so an unnamed fragment is reported as root/[2] and one named "x" as root/x.
    const auto node = [](const std::string& fields) {
        return R"({"root": {"type": "Node", "name": "root", "children": [{"type": "Node", "name": "a"}, )" +
               fields + "]}}";
    };
    // The root here has one child "a" and two named "b", so a track can name a node that is
    // missing ("c"), found once ("a") or ambiguous ("b").
    const auto timeline = [](const std::string& fields) {
        return R"({"root": {"type": "Node", "children": [{"type": "Node", "name": "a"}, {"type": "Node", "name": "b"}, {"type": "Node", "name": "b"}]}, "timeline": )" +
               fields + "}";
    };
    // Numbers in the expected places start at 1: tracks[1] is the first track and frames[2] the
    // second key frame. The byte position does too: the first case is 9 bytes long, so the input
    // breaks off at byte 10. Key frames must rise strictly, which is why 5 after 5 is refused. An
    // animation that ends at frame 20 does not fit a stated duration of 10.
    const std::vector<Case> cases = {
        {"{\"root\": ", "Bad.csb.json): not JSON: malformed JSON at byte 10"},
        {"[1, 2]", "must hold an object with a 'root' node"},
        {"{\"root\": {\"type\": \"Nod\"}}", "Bad.csb.json): root: unknown node type 'Nod'"},
        {R"({"root": {"type": "Node"}, "extra": 1})", "unknown top-level field 'extra'"},
        {R"({"timeline": {}})", "'root' must be a node object"},
        {node(R"({"name": "x"})"), "root/x: a node needs a 'type'"},
        {node(R"({"type": "Buton", "name": "btn"})"), "root/btn: unknown node type 'Buton'"},
        {node(R"({"type": "Node", "postion": [1, 2]})"), "root/[2]: unknown field 'postion'"},
        {node(R"({"type": "Node", "position": [1]})"), "'position' must be a list of 2 numbers"},
        {node(R"({"type": "Node", "position": "1,2"})"), "'position' must be a list of 2 numbers"},
        {node(R"({"type": "Node", "opacity": 300})"),
         "'opacity' must be a whole number from 0 to 255"},
        {node(R"({"type": "Node", "color": [1, 2, 3.5]})"), "channels must be whole numbers"},
        {node(R"({"type": "Node", "visible": 1})"), "'visible' must be true or false"},
        {node(R"({"type": "Node", "touchEnabled": true})"), "'touchEnabled' is for widgets only"},
        {node(R"({"type": "Node", "children": {"type": "Node"}})"),
         "'children' must be a list of nodes"},
        {node(R"({"type": "Node", "children": [3]})"), "a node must be an object"},
        {node(R"({"type": "Text", "hAlign": "middle"})"),
         "'hAlign' must be one of left, center, right, not 'middle'"},
        {node(R"({"type": "Widget", "layout": {"percentPositon": [0, 0]}})"),
         "layout: unknown field 'percentPositon'"},
        {node(R"({"type": "TextAtlas", "text": "1"})"), "needs 'itemWidth' and 'itemHeight'"},
        {timeline(
             R"({"tracks": [{"node": "c", "property": "position", "frames": [{"frame": 0, "value": [0, 0]}]}]})"),
         "timeline/tracks[1]: no node named 'c'"},
        {timeline(
             R"({"tracks": [{"node": "b", "property": "opacity", "frames": [{"frame": 0, "value": 1}]}]})"),
         "2 nodes are named 'b'; name the node by its path"},
        {timeline(
             R"({"tracks": [{"node": "a/z", "property": "opacity", "frames": [{"frame": 0, "value": 1}]}]})"),
         "no node at the path 'a/z'"},
        {timeline(R"({"tracks": [{"node": "a", "property": "size", "frames": []}]})"),
         "'property' must be one of position, scale"},
        {timeline(
             R"({"tracks": [{"node": "a", "property": "opacity", "frames": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}]})"),
         "frames[2]: key frames must go up: frame 5 after 5"},
        {timeline(
             R"({"tracks": [{"node": "a", "property": "visible", "frames": [{"frame": 0, "value": "yes"}]}]})"),
         "'value' must be true or false"},
        {timeline(
             R"({"tracks": [{"node": "a", "property": "rotation", "frames": [{"frame": 0}]}]})"),
         "a key frame needs 'value'"},
        {timeline(R"({"animations": [{"name": "x", "start": 5, "end": 2}]})"),
         "animations[1]: 'end' comes before 'start'"},
        {timeline(
             R"({"animations": [{"name": "x", "start": 0, "end": 2}, {"name": "x", "start": 0, "end": 1}]})"),
         "a second animation named 'x'"},
        {timeline(R"({"duration": 10, "animations": [{"name": "x", "start": 0, "end": 20}]})"),
         "'duration' 10 ends before frame 20"},
        {timeline(R"({"fps": 0})"), "'fps' must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        // An input that loads without an error gives an empty string here, which then fails both
        // checks below.
        const std::string message = errorOf(c.contents);
        EXPECT_THAT(message, HasSubstr("layout 'Bad.csb'"));
        EXPECT_THAT(message, HasSubstr(c.message));
    }
}

TEST_F(LayoutLoaderTest, MissingAndUnsafeNamesFail) {
    // A name that no file has, one that climbs out of the search path, an absolute one and an
    // empty one. All of them must end in a LayoutError; an exception of another type is not caught
    // here and fails the test.
    for (const char* name : {"Nothing.csb", "../Secret.csb", "/etc/passwd.json", ""}) {
        SCOPED_TRACE(name);
        try {
            LayoutLoader::createNode(name);
            ADD_FAILURE() << "loaded";
        } catch (const LayoutError& e) {
            // The name is quoted exactly as it was passed in, the empty one included, so the
            // caller can recognise it.
            EXPECT_THAT(e.what(), HasSubstr(std::string("layout '") + name + "'"));
        }
    }
    try {
        LayoutLoader::createNode("Nothing.csb");
    } catch (const LayoutError& e) {
        // The message gives the name that was looked for, with ".json" added, not only the one the
        // caller used.
        EXPECT_THAT(e.what(), HasSubstr("no file 'Nothing.csb.json' along the search paths"));
    }
}

TEST_F(LayoutLoaderTest, NamesResolveAlongTheSearchPaths) {
    // ".json" is appended unless the name already ends in it, so both forms can be used with the
    // same loader.
    EXPECT_EQ(LayoutLoader::fileNameFor("LoginLayer.csb"), "LoginLayer.csb.json");
    EXPECT_EQ(LayoutLoader::fileNameFor("cells/Item.json"), "cells/Item.json");
    // Written straight to the folder, because write() can only put files below res/ and this test
    // needs one in each search path.
    dir.write("res/ui/Cell.csb.json", R"({"root": {"type": "Node", "name": "first"}})");
    dir.write("ui/Cell.csb.json", R"({"root": {"type": "Node", "name": "second"}})");
    // write() would have done this; after direct writes it has to be done by hand.
    FileUtils::shared().purgeCachedEntries();
    EXPECT_EQ(LayoutLoader::resolve("ui/Cell.csb"), dir.path() + "res/ui/Cell.csb.json");
    EXPECT_EQ(LayoutLoader::createNode("ui/Cell.csb")->getName(), "first");

    // A changed file is read again; an unchanged one comes from the cache.
    dir.write("res/ui/Cell.csb.json", R"({"root": {"type": "Node", "name": "changed"}})");
    // No purge comes before this call: createNode itself has to notice that the file behind a
    // cached layout is different now.
    EXPECT_EQ(LayoutLoader::createNode("ui/Cell.csb")->getName(), "changed");
}

// A registered type has two callbacks: the first makes the node and may read fields it needs for
// that, the second gets the finished node and reads the rest. Fields common to all nodes, such as
// position, are left to the loader.
TEST_F(LayoutLoaderTest, RegisteredTypesReadTheirOwnFields) {
    struct Spinner : Node {
        std::string speed;
        bool clockwise = false;
    };
    LayoutLoader::registerNodeType(
        "TestSpinner", {[](LayoutNodeReader& r) {
                            auto spinner = std::make_shared<Spinner>();
                            spinner->speed = r.text("speed").value_or("");  // needed to make it
                            return spinner;
                        },
                        [](Node& node, LayoutNodeReader& r) {
                            // The node arrives as a plain Node&, so the callback casts it back to
                            // the type that the first callback made.
                            dynamic_cast<Spinner&>(node).clockwise =
                                r.flag("clockwise").value_or(false);
                        }});
    EXPECT_TRUE(LayoutLoader::hasNodeType("TestSpinner"));
    auto node = load(R"({"type": "Node", "children": [
        {"type": "TestSpinner", "name": "Node_spin", "speed": "fast", "clockwise": true,
         "position": [5, 6]}]})");
    // Goes through a dynamic cast, so it is null both when the name is not found and when the node
    // is of another type.
    auto spinner = std::dynamic_pointer_cast<Spinner>(node->seekByName("Node_spin"));
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->speed, "fast");
    EXPECT_TRUE(spinner->clockwise);
    // Neither callback reads "position", so this proves that the loader applies the common fields
    // to registered types as well.
    EXPECT_EQ(spinner->getPosition(), Vec2(5, 6));
    // Nothing asks the reader for "clockwize", and a field left unread is reported as unknown. A
    // misspelt field of a registered type is therefore caught without the type listing its fields.
    EXPECT_THAT(errorOf(R"({"root": {"type": "TestSpinner", "clockwize": true}})"),
                HasSubstr("unknown field 'clockwize'"));
}

TEST_F(LayoutLoaderTest, LayoutPassPlacesWidgetsAgainstTheResizedRoot) {
    auto root = load(R"({"type": "Panel", "size": [320, 480], "children": [
        {"type": "Widget", "name": "centre", "size": [10, 10], "layout": {"percentPosition": [0.5, 0.5]}},
        {"type": "Widget", "name": "corner", "size": [20, 10], "anchor": [0, 0], "layout": {"right": 5, "top": 5}},
        {"type": "Widget", "name": "band", "size": [0, 10], "layout": {"left": 10, "right": 10}}]})");
    // The file says 320 x 480; the new size makes sure that the positions below come from the
    // layout pass and not from loading.
    root->setContentSize({640, 960});
    doLayout(*root);
    // Half of 640 and half of 960.
    EXPECT_EQ(root->seekByName("centre")->getPosition(), Vec2(320, 480));
    // With the anchor at the lower left corner, x is 640 - 5 - 20 = 615 and y is 960 - 5 - 10 =
    // 945.
    EXPECT_EQ(root->seekByName("corner")->getPosition(), Vec2(615, 945));
    // Set on both the left and the right, the widget is stretched: 640 - 10 - 10 = 620. Its width
    // of 0 in the file does not count, and the height stays as it was.
    EXPECT_EQ(root->seekByName("band")->getContentSize(), Size(620, 10));
}

// Keeps the format's documentation honest: the example is cut out of the Markdown text and must
// load and play like any other layout. Renaming the heading, the nodes or the animation in that
// document breaks this test.
TEST_F(LayoutLoaderTest, TheDocumentedExampleLoads) {
    std::ifstream doc(std::string(QORBLE_SOURCE_DIR) + "/platform/src/ui/LayoutFormat.md");
    ASSERT_TRUE(doc) << "LayoutFormat.md not found";
    std::stringstream text;
    text << doc.rdbuf();
    const std::string all = text.str();
    // The heading is found first, so that JSON blocks earlier in the document are passed over.
    const auto example = all.find("## A worked example");
    ASSERT_NE(example, std::string::npos);
    const auto start = all.find("```json\n", example);
    // The opening fence with its "json" and line break is 8 characters long. Searching from behind
    // it keeps the opening fence from being taken for the closing one.
    const auto end = all.find("```", start + 8);
    ASSERT_NE(start, std::string::npos);
    write("HitTextLayer.csb.json", all.substr(start + 8, end - start - 8));
    NodePtr root;
    ASSERT_NO_THROW(root = LayoutLoader::createNode("HitTextLayer.csb"));
    EXPECT_TRUE(root->seekByName<Button>("btn_close"));
    auto timeline = LayoutLoader::createTimeline("HitTextLayer.csb");
    scene->addChild(root);
    root->runAction(timeline);
    ASSERT_TRUE(timeline->play("stars", false));
    // Expects the example's "stars" to be over within 30 frames; a shorter animation would do too,
    // as a finished timeline stays on its last frame.
    director->stepFrames(30);
    EXPECT_EQ(timeline->getCurrentFrame(), timeline->getEndFrame());
    EXPECT_EQ(root->seekByName("Panel_monster")->getScale(), 1.0f);
}

// With the shared media caches: armature nodes inside layouts, pictures from loaded sheets, and
// purges that keep what widgets show.
class LayoutMediaTest : public testsupport::FreshDirector {
  protected:
    // The media caches are shared by the whole process, so they are reset before the test and
    // again after it. Otherwise an armature or sheet loaded by one test would make a lookup
    // succeed in another.
    void SetUp() override {
        FreshDirector::SetUp();
        testsupport::resetSharedMedia();
        saved_ = FileUtils::shared().searchPaths();
        // The temporary folder holds the layout, and the test data folder supplies the armature
        // files that the layout refers to.
        FileUtils::shared().setSearchPaths({dir.path(), QORBLE_TEST_DATA});
        LayoutLoader::purgeCache();
    }
    void TearDown() override {
        testsupport::resetSharedMedia();
        FileUtils::shared().setSearchPaths(saved_);
        LayoutLoader::purgeCache();
        FreshDirector::TearDown();
    }
    NodePtr load(const std::string& root) {
        dir.write("Media.csb.json", R"({"root": )" + root + "}");
        FileUtils::shared().purgeCachedEntries();
        return LayoutLoader::createNode("Media.csb");
    }
    // Unlike the helper of the other fixture, this one takes only the root node and does not
    // create a timeline.
    std::string errorOf(const std::string& root) {
        try {
            load(root);
        } catch (const LayoutError& e) {
            return e.what();
        }
        return "";
    }

    testsupport::TempDir dir;

  private:
    std::vector<std::string> saved_;
};

TEST_F(LayoutMediaTest, ArmatureNodesLoadTheirFileAndPlay) {
    // The armature node stands before the image on purpose: the image's frame belongs to the sheet
    // that comes in with the armature's file.
    auto root = load(R"({"type": "Node", "children": [
        {"type": "ArmatureNode", "name": "ArmatureNode_powerfull", "file": "armature/spark.ExportJson",
         "armature": "spark", "movement": "Animation1", "loop": false, "speedScale": 2,
         "position": [10, 20]},
        {"type": "ImageView", "name": "Image_flame", "image": "#spark/flame.png"}]})");
    auto armature = root->seekByName<Armature>("ArmatureNode_powerfull");
    ASSERT_TRUE(armature);
    EXPECT_EQ(armature->getContentSize(), Size(120, 160));
    EXPECT_EQ(armature->getPosition(), Vec2(10, 20));
    EXPECT_EQ(armature->getAnimation().getCurrentMovementID(), "Animation1");
    EXPECT_FALSE(armature->getAnimation().isLooping());
    EXPECT_EQ(armature->getAnimation().getSpeedScale(), 2);

    // The file's sheet is loaded: the frame is a picture now.
    auto image = root->seekByName<ImageView>("Image_flame");
    // Had the frame not been found, the kind would be Local, as for "#nothing.png" in
    // EveryWidgetKindReadsItsFields.
    EXPECT_EQ(image->getPicture().kind, TextureResType::Plist);
    EXPECT_EQ(
        image->getContentSize(),
        SpriteFrameCache::shared().getSpriteFrameByName("spark/flame.png")->getOriginalSize());

    // Without a "file" field the armature must come from a file that is already loaded, and none
    // defines "smoke".
    EXPECT_THAT(errorOf(R"({"type": "ArmatureNode", "armature": "smoke"})"),
                HasSubstr("root: no loaded armature file defines 'smoke'"));
    // This works without "file" because the first load left "spark" in the shared cache, so the
    // lookup gets as far as the missing movement.
    EXPECT_THAT(errorOf(R"({"type": "ArmatureNode", "armature": "spark", "movement": "Fly"})"),
                HasSubstr("the armature has no movement 'Fly'"));
    EXPECT_THAT(
        errorOf(
            R"({"type": "ArmatureNode", "file": "armature/none.ExportJson", "armature": "spark"})"),
        HasSubstr("armature file: "));
    // A path that climbs out of its folder is refused for its form, with a different message from
    // that of a file which is merely missing.
    EXPECT_THAT(
        errorOf(R"({"type": "ArmatureNode", "file": "../spark.ExportJson", "armature": "spark"})"),
        HasSubstr("'file' must be a safe relative file name"));
}

TEST_F(LayoutMediaTest, TexturePurgeKeepsWhatWidgetsShow) {
    testsupport::LogCapture log;  // the missing pictures' placeholder lines
    // Neither picture exists, so both views get placeholders. One view is kept and the other ends
    // with its block, which leaves its texture in the cache without a user.
    auto shown = ImageView::create("ui/shown.png");
    { auto gone = ImageView::create("ui/gone.png"); }
    EXPECT_TRUE(shown->getPicture().placeholder);
    EXPECT_EQ(shown->getContentSize(),
              Size(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize));
    // Only the texture of the destroyed view goes; the one still shown survives under its key.
    EXPECT_EQ(TextureCache::shared().removeUnusedTextures(), 1u);
    EXPECT_TRUE(TextureCache::shared().getTextureForKey("ui/shown.png"));
    // Dropping the last user makes the second texture removable as well, so the next purge again
    // counts one.
    shown.reset();
    EXPECT_EQ(TextureCache::shared().removeUnusedTextures(), 1u);
}

}  // namespace
}  // namespace platform::ui
