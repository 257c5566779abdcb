/*
 * Covers the announcement board in two ways. Choosing the current notices and breaking long lines
 * are called directly as static functions, while the stacking of blocks and the way out to the
 * home screen run on an opened view. Notices come from the NoticeConfig table, handed over by the
 * fixture or stored in the cache by a test, and the clock is fixed so that their start and end
 * times have a known relation to now.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Config.h"
#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/GData.h"
#include "app/views/login/AnnouncementView.h"
#include "platform/Clock.h"
#include "platform/ui/ScrollView.h"
#include "support/StandInViews.h"
#include "support/TableFixture.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using test::tableOf;
using testsupport::ViewHarness;

// Seconds, whereas the notices' start and end times are milliseconds; hence the factors of 1000
// further down.
constexpr std::int64_t kNow = 1700000000;  // seconds

// The id goes into the title and time texts, so the order on the board can be read from them:
// notice 9 shows "标题9" and "时间9".
Value notice(int id, double start, double end, const std::string& info = "正文") {
    return Value::record({{"id", id},
                          {"title", "标题" + std::to_string(id)},
                          {"time", "时间" + std::to_string(id)},
                          {"info", info},
                          {"starttime", start},
                          {"endtime", end}});
}

class NoticeBoardTest : public ::testing::Test {
  protected:
    // The table has to be passed in here because the harness takes its tables when it is built. A
    // derived fixture supplies its own, and the default is an empty board.
    explicit NoticeBoardTest(Value notices = Value::table())
        : h(ViewHarness::Fixture{.tables = {{"NoticeConfig", notices}}}) {
        platform::Clock::setOverrideMilliseconds(kNow * 1000);
    }
    // The override belongs to the clock and not to this object, so it would otherwise carry over
    // into tests that run later.
    ~NoticeBoardTest() override { platform::Clock::clearOverride(); }
    // The texts of the board's blocks, top to bottom.
    std::vector<std::string> shown() {
        std::vector<std::string> texts;
        auto scroll = h.node("ANNOUNCEMENT_VIEW", "scroll_view");
        // A notice is made of two blocks, a title block and an info block, each holding one of the
        // two names. Every notice therefore adds two texts.
        for (const auto& block : scroll->getChildren()) {
            for (const char* name : {"text_subtitle", "text_time"})
                if (auto text = block->seekByName(name))
                    texts.push_back(ViewHarness::textOf(text, name));
        }
        return texts;
    }
    ViewHarness h;
};

TEST_F(NoticeBoardTest, OnlyNoticesStrictlyInsideTheirTimesAreCurrent) {
    const double now = kNow * 1000.0;
    // Replaces the empty table from the fixture. Both limits are exclusive: notice 1 starts
    // exactly now and notice 2 ends exactly now, and neither counts.
    Cache::storeTable("NoticeConfig", tableOf({notice(1, now, now + 5000),   // starts now
                                               notice(2, now - 5000, now),   // ends now
                                               notice(3, now - 1, now + 1),  // a millisecond inside
                                               notice(4, now + 1000, now + 9000),     // not yet
                                               notice(5, now - 9000, now - 1000)}));  // over
    std::vector<int> current;
    // Takes the time in seconds and compares it with the rows' milliseconds.
    for (const Value& row : AnnouncementView::getList(kNow))
        current.push_back(static_cast<int>(row.get("id").asInt()));
    EXPECT_THAT(current, ::testing::ElementsAre(3));
}

TEST_F(NoticeBoardTest, LongTextsBreakPastEightyBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::size_t> breaksAfter;  // byte offsets of the line breaks added
    };
    std::string wide;
    // 60 characters of three bytes each, 180 bytes in all.
    for (int i = 0; i < 60; ++i) wide += "汉";
    // A break follows the character that takes the line past 80 bytes, so 100 letters break after
    // 81 and exactly 80 do not break. With three-byte characters that is after the 27th, at byte
    // 81, and again at 162. A line break already in the text counts as one byte and does not
    // restart the count: 40 + 1 + 40 makes 81.
    const std::vector<Case> cases = {
        {"100 one-byte characters", std::string(100, 'a'), {81}},
        {"three-byte characters", wide, {81, 162}},
        {"a line break counts and resets nothing",
         std::string(40, 'a') + "\n" + std::string(60, 'b'),
         {81}},
        {"80 bytes exactly", std::string(80, 'a'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string wrapped = AnnouncementView::wrapText(c.text);
        std::vector<std::size_t> added;
        // The number of breaks found so far. Subtracting it turns a position in the wrapped text
        // into one in the source: the second break of the wide text is at 163 and maps to 162.
        std::size_t skew = 0;
        for (std::size_t i = 0; i < wrapped.size(); ++i) {
            // Passes over ordinary characters and over breaks the source has at the same place;
            // the size check keeps the lookup inside the source.
            if (wrapped[i] != '\n' || (i - skew < c.text.size() && c.text[i - skew] == '\n'))
                continue;
            added.push_back(i - skew);
            ++skew;
        }
        EXPECT_EQ(added, c.breaksAfter);
    }
    // A character cut off by the end of the text ends there.
    const auto [characters, lengths] = AnnouncementView::getTextList("a\xE6\xB1");
    // E6 starts a three-byte character, but only two of its bytes are there, so the length is 2
    // and not 3.
    EXPECT_THAT(characters, ::testing::ElementsAre("a", "\xE6\xB1"));
    EXPECT_THAT(lengths, ::testing::ElementsAre(1, 2));
    EXPECT_EQ(AnnouncementView::wrapText("\xF0"), "\xF0");
}

// The end time of 4e12 milliseconds lies far beyond the fixed clock, so all three are current.
// They are given out of order, as 9, 2, 5, and notice 9 has a text long enough to wrap.
class ThreeNoticesTest : public NoticeBoardTest {
  protected:
    ThreeNoticesTest()
        : NoticeBoardTest(tableOf({notice(9, 0, 4e12, std::string(100, 'x')), notice(2, 0, 4e12),
                                   notice(5, 0, 4e12)})) {}
};

TEST_F(ThreeNoticesTest, NoticesStackByIdFromTheTop) {
    h.open<AnnouncementView>("ANNOUNCEMENT_VIEW");
    EXPECT_THAT(shown(),
                ::testing::ElementsAre("标题2", "时间2", "标题5", "时间5", "标题9", "时间9"));
    auto scroll = std::dynamic_pointer_cast<platform::ui::ScrollView>(
        h.node("ANNOUNCEMENT_VIEW", "scroll_view"));
    const auto& blocks = scroll->getChildren();
    ASSERT_EQ(blocks.size(), 6u);
    // Works out the edges from position and anchor, so the checks hold whatever anchor a block
    // uses. At height 100, anchor 0.5 and y 50, the top is 100 and the bottom 0.
    auto topOf = [](const platform::Node& n) {
        return n.getPositionY() + (1 - n.getAnchorPoint().y) * n.getContentSize().height;
    };
    auto bottomOf = [](const platform::Node& n) {
        return n.getPositionY() - n.getAnchorPoint().y * n.getContentSize().height;
    };
    const float content = scroll->getInnerContainerSize().height;
    EXPECT_GE(content, scroll->getContentSize().height);
    // Y grows upwards, so the first block touches the top when its upper edge equals the content
    // height.
    EXPECT_FLOAT_EQ(topOf(*blocks[0]), content);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        auto& block = *blocks[i];
        EXPECT_FLOAT_EQ(
            block.getPositionX() - block.getAnchorPoint().x * block.getContentSize().width, 4);
        if (i + 1 < blocks.size()) {
            // Even blocks are titles, 3 above their own info block; odd ones are info blocks, 20
            // above the next notice.
            EXPECT_FLOAT_EQ(bottomOf(block) - topOf(*blocks[i + 1]), i % 2 == 0 ? 3 : 20);
        }
        if (i % 2 == 0) continue;
        // An info block: its time 5 below its top, its text 5 below that, 15 in all.
        auto time = block.seekByName("text_time");
        auto info = block.seekByName("text_info");
        const float height = block.getContentSize().height;
        // The 15 is three gaps of 5: above the time, between time and text, and below the text.
        EXPECT_FLOAT_EQ(height, time->getContentSize().height + info->getContentSize().height + 15);
        EXPECT_FLOAT_EQ(topOf(*time), height - 5);
        EXPECT_FLOAT_EQ(topOf(*info), bottomOf(*time) - 5);
    }
    EXPECT_EQ(ViewHarness::textOf(blocks[5]->seekByName("text_info"), "info"),
              std::string(81, 'x') + "\n" + std::string(19, 'x'));
}

TEST_F(NoticeBoardTest, LeavingAnEmptyBoardOpensTheHomeScreenAndTheTutorial) {
    // The home screen's bars are not looked at here (the status bar asks for the profile).
    const auto bars = testsupport::standInBars();
    Player::initPlayerData(
        Value::record({{"role", Value::record({{"id", 1}, {"newPlayerHelp", 30}})}}));
    for (const char* button : {"img_close", "img_enter"}) {
        SCOPED_TRACE(button);
        // Clears the mark left by the previous button, so it can only be set by this pass.
        g_LoginServer().set("mainViewOpened", Value());
        h.clearRequests();
        h.open<AnnouncementView>("ANNOUNCEMENT_VIEW");
        EXPECT_TRUE(shown().empty());
        testsupport::TouchInjector finger;
        // Pressing and releasing are separate steps because the enlarged button can only be seen
        // while it is held.
        finger.press(testsupport::TouchInjector::centerOf(*h.node("ANNOUNCEMENT_VIEW", button)));
        EXPECT_FLOAT_EQ(h.node("ANNOUNCEMENT_VIEW", button)->getScaleX(), 1.1f);
        finger.release();
        h.stepFrames(1);
        EXPECT_TRUE(g_LoginServer().get("mainViewOpened").asBool()) << "MAIN_VIEW was opened";
        EXPECT_FALSE(h.view<AnnouncementView>("ANNOUNCEMENT_VIEW")) << "the home screen closes it";
        EXPECT_TRUE(h.view<BaseUI>("MAIN_VIEW"));
        // Step 30 is no tutorial step: the tutorial ends at once and says so to the server.
        auto verify = h.lastRequest("GUIDE_VERIFY");
        ASSERT_TRUE(verify) << h.requestLog();
        EXPECT_EQ(verify->fields.get("__guide_id__"), Value(99999999));
        h.reply("GUIDE_VERIFY", Value::record({{"__guide_id__", 99999999}}));  // the loading view goes
    }
}

}  // namespace
}  // namespace qorble
