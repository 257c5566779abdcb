/*
 * Covers the guild list with its paged loading, search, applications and refusals, and the popup
 * that founds a guild. The harness plays the server: page builds a reply, and asked reduces the
 * request log to page and name pairs that tests compare as an exact sequence. Replies carry no
 * page number, so they belong to requests by order, and rows are appended as they arrive. Tests
 * must therefore answer requests in the order they were sent. Where a test loops over cases, it
 * closes the view and clears the log before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/views/union/UnionCreateView.h"
#include "app/views/union/UnionListView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// The id is built into the guild and leader names, so a row's text tells which record it shows: id
// 12 reads 会12. A true state means the player has already applied, and a minFight of 0 means no
// requirement is displayed.
Value guild(int id, double minFight = 0, Value state = Value(false)) {
    return Value::record({{"id", id}, {"name", "会" + std::to_string(id)}, {"icon", 2}, {"level", 3},
                          {"leaderName", "长" + std::to_string(id)}, {"chapterName", "第一章"},
                          {"percent", 45}, {"fight", 90000}, {"roleCount", 8}, {"maxCount", 20},
                          {"minFight", minFight}, {"state", state}});
}

// Rows have consecutive ids from first, so page(11, 10, 25) holds ids 11 to 20 of a total of 25.
// Passing nullopt leaves maxSize out of the reply, which is a different case from a total of 0.
Value page(int first, int count, std::optional<int> maxSize) {
    Value rows = Value::table();
    for (int i = 0; i < count; ++i) rows.asTable()->push(guild(first + i));
    Value reply = Value::record({{"list", rows}});
    if (maxSize) reply.set("maxSize", *maxSize);
    return reply;
}

// The player here is in no guild, with influenceId 0. GameConfig row 1101 holds the price of
// founding one.
class UnionListTest : public ::testing::Test {
  protected:
    std::shared_ptr<UnionListView> open() {
        // EXPECT is used because a gtest ASSERT needs a function that returns void. On failure the
        // caller gets a null pointer.
        auto view = h.open<UnionListView>("UNIONLIST_VIEW");
        EXPECT_TRUE(view) << h.tree();
        return view;
    }
    // The defaulted comparison lets tests compare whole vectors of requests with one EXPECT_EQ.
    struct Asked {
        double page;
        std::string name;
        bool operator==(const Asked&) const = default;
    };
    // Also checks the fixed fields of the list requests it meets. A request without a page number
    // is recorded as -1, which matches no expected page.
    std::vector<Asked> asked() {
        std::vector<Asked> out;
        for (const auto& r : h.requests())
            if (r.name == "GET_UNIONLIST") {
                EXPECT_EQ(r.fields.get("type"), Value(3));
                EXPECT_EQ(r.fields.get("pageCount"), Value(10));
                out.push_back({r.fields.get("pageNum").toNumber().value_or(-1), r.fields.get("name").toText()});
            }
        return out;
    }
    std::string rowText(int row, const char* node) { return h.text("UNIONLIST_VIEW", "ScrollView_list", row, node); }
    // A row or node that does not exist counts as not shown, so a false result alone does not
    // prove that the row is there.
    bool rowShows(int row, const char* node) {
        auto found = h.node("UNIONLIST_VIEW", "ScrollView_list", row, node);
        return found && found->isVisible();
    }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 40}, {"influenceId", 0}}),
        .tables = {{"GameConfig", Value::record({{"1101", Value::record({{"id", 1101}, {"value", 500}})}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
    StandInViews others{"MAIN_VIEW", "UNIONMAIN_VIEW"};
};

TEST_F(UnionListTest, OpeningAsksForTheFirstPageOnceAndShowsItsRows) {
    open();
    EXPECT_EQ(asked(), (std::vector<Asked>{{1, ""}})) << h.requestLog();
    h.reply("GET_UNIONLIST", page(1, 10, 25));
    // The list takes the server's total of 25 as its size although 10 rows have arrived. The other
    // 15 are places to be filled by later pages.
    EXPECT_EQ(h.views().getViewAs<UnionListView>(ViewConst::UNIONLIST_VIEW())->list()->getDataCount(), 25);
    EXPECT_EQ(rowText(1, "Text_name"), "会1");
    EXPECT_EQ(rowText(1, "Text_leader"), "长1");
    EXPECT_EQ(rowText(1, "Text_progress"), "第一章45%");
    EXPECT_EQ(rowText(1, "Text_count"), "8/20");
    EXPECT_EQ(asked().size(), 1u);
}

TEST_F(UnionListTest, RowsAskForTheirPageOnceWhenTheyComeIntoView) {
    auto view = open();
    h.reply("GET_UNIONLIST", page(1, 10, 25));
    // Rows 11 and 12 both belong to page 2, so the two jumps must lead to one request while its
    // reply is pending.
    view->list()->jumpToIndex(11);
    view->list()->jumpToIndex(12);
    EXPECT_EQ(asked(), (std::vector<Asked>{{1, ""}, {2, ""}}));
    h.reply("GET_UNIONLIST", page(11, 10, 25));
    EXPECT_EQ(rowText(12, "Text_name"), "会12");
    // Row 21 is the first of page 3, since two full pages fill rows 1 to 20.
    view->list()->jumpToIndex(21);
    EXPECT_EQ(asked().back(), (Asked{3, ""}));
    view->list()->jumpToIndex(1);
    view->list()->jumpToIndex(11);
    EXPECT_EQ(asked().size(), 3u) << "a page already asked is not asked again";
}

// Pages are appended as they come: a page asked past one not yet here, or asked again after a
// short one, would put rows in other rows' places or leave the list waiting for an answered page.
TEST_F(UnionListTest, PagesAreAskedInOrderSoRowsKeepTheirPlaces) {
    struct Case {
        const char* what;
        // Entry 0 is page 2, because page 1 is answered before the loop.
        std::vector<int> sizes;  // rows the server sends for pages 2, 3, ...
        int jumpTo;
        int row;
        const char* shows;
        std::vector<Asked> asked;
    };
    // Row 31 lies on page 4, so pages 2 and 3 have to be asked first. In the second case page 2
    // brings 8 rows, which makes 18 loaded. Page 3 starts at id 21, which therefore lands in row
    // 19, and page 2 is not asked again to make up the shortage.
    const Case cases[] = {
        {"a move past whole pages", {10, 10, 10}, 31, 31, "会31", {{1, ""}, {2, ""}, {3, ""}, {4, ""}}},
        {"a short page (the server's list changed)", {8, 10}, 17, 19, "会21", {{1, ""}, {2, ""}, {3, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.views().closeView(ViewConst::UNIONLIST_VIEW());
        h.clearRequests();
        auto view = open();
        h.reply("GET_UNIONLIST", page(1, 10, 40));
        view->list()->jumpToIndex(c.jumpTo);
        // The server answers whatever the list asks, until it asks nothing more.
        for (std::size_t answered = 1; asked().size() > answered; ++answered) {
            const int number = static_cast<int>(asked().back().page);
            // Keeps the index below from running past the end: page 4 needs three sizes, and
            // number - 2 then picks the last one.
            ASSERT_LE(static_cast<std::size_t>(number - 1), c.sizes.size()) << h.requestLog();
            // Ids follow the page number and not the rows loaded so far, so page 3 starts at id 21
            // even after a short page 2.
            h.reply("GET_UNIONLIST", page((number - 1) * 10 + 1, c.sizes[static_cast<std::size_t>(number - 2)], 40));
        }
        EXPECT_EQ(asked(), c.asked) << h.requestLog();
        EXPECT_EQ(rowText(c.row, "Text_name"), c.shows);
        EXPECT_FALSE(view->list()->isLoadingData());
    }
}

TEST_F(UnionListTest, TotalsOfZeroOrMissingAskForNothingMore) {
    struct Case {
        std::optional<int> maxSize;
        int rows;
        int count;
    };
    // A total of 0 gives an empty list. Without a total the 4 received rows are taken as the whole
    // list. In both cases a jump to row 30 must not ask for another page.
    for (const Case c : {Case{0, 0, 0}, Case{std::nullopt, 4, 4}}) {
        h.views().closeView(ViewConst::UNIONLIST_VIEW());
        h.clearRequests();
        auto view = open();
        h.reply("GET_UNIONLIST", page(1, c.rows, c.maxSize));
        view->list()->jumpToIndex(30);
        EXPECT_EQ(view->list()->getDataCount(), c.count);
        EXPECT_EQ(asked().size(), 1u) << h.requestLog();
    }
}

// A search must drop the old list and its pending page, and later pages must go on using the name
// that was searched.
TEST_F(UnionListTest, ASearchWithAPageStillPendingDropsTheOldReplyAndKeepsItsName) {
    auto view = open();
    h.reply("GET_UNIONLIST", page(1, 10, 25));
    view->list()->jumpToIndex(11);  // page 2 of the full list, not answered yet
    ASSERT_TRUE(h.type("UNIONLIST_VIEW", "TextField_name", "星"));
    view->OnSearchClick({});  // the loading mask over a pending page hides the button itself
    // The list is emptied as soon as the search starts, before its first page arrives.
    EXPECT_EQ(view->list()->getDataCount(), 0);
    EXPECT_EQ(asked().back(), (Asked{1, "星"}));
    h.reply("GET_UNIONLIST", page(11, 10, 25));  // the superseded page 2
    EXPECT_EQ(view->list()->getDataCount(), 0);
    // Ids from 101 set the search results apart from rows of the full list.
    h.reply("GET_UNIONLIST", page(101, 10, 15));
    EXPECT_EQ(view->list()->getDataCount(), 15);
    EXPECT_EQ(rowText(1, "Text_name"), "会101");
    ASSERT_TRUE(h.type("UNIONLIST_VIEW", "TextField_name", "月"));  // edited, not searched
    view->list()->jumpToIndex(11);
    // The last request still carries 星 although the field now reads 月: the name is taken when the
    // search starts, not when a page is asked.
    EXPECT_EQ(asked(), (std::vector<Asked>{{1, ""}, {2, ""}, {1, "星"}, {2, "星"}}));
}

// A refusal reaches the list and ends the wait for its page: the next search is asked and its
// reply shown, whichever page was refused.
TEST_F(UnionListTest, ARefusedPageEndsItsWaitAndTheNextSearchWorks) {
    struct Case {
        const char* what;
        bool firstPageArrives;
        // Rows that arrived before the refusal stay.
        int rowsKept;
    };
    for (const Case& c : {Case{"page 1 refused", false, 0}, Case{"page 2 refused", true, 10}}) {
        SCOPED_TRACE(c.what);
        h.views().closeView(ViewConst::UNIONLIST_VIEW());
        h.clearRequests();
        auto view = open();
        if (c.firstPageArrives) {
            h.reply("GET_UNIONLIST", page(1, 10, 25));
            view->list()->jumpToIndex(11);
        }
        h.reply("GET_UNIONLIST", Value::record({{"ret_msg", "稍后再试"}}), -1);
        // After page 2 is refused the size drops from the announced 25 to the 10 rows present, so
        // no empty places are left waiting.
        EXPECT_EQ(view->list()->getDataCount(), c.rowsKept);
        EXPECT_FALSE(view->list()->isLoadingData()) << "nothing waits for the refused page";
        ASSERT_TRUE(h.type("UNIONLIST_VIEW", "TextField_name", "星"));
        view->OnSearchClick({});
        EXPECT_EQ(asked().back(), (Asked{1, "星"})) << h.requestLog();
        h.reply("GET_UNIONLIST", page(101, 10, 15));
        EXPECT_EQ(view->list()->getDataCount(), 15);
        EXPECT_EQ(rowText(1, "Text_name"), "会101");
        view->list()->jumpToIndex(11);
        EXPECT_EQ(asked().back(), (Asked{2, "星"}));
        h.reply("GET_UNIONLIST", page(111, 5, 15));
        // Page 2 of the search starts at row 11 with id 111, so row 12 shows id 112.
        EXPECT_EQ(rowText(12, "Text_name"), "会112");
    }
}

// The second row starts with an application pending, so both button states are there from the
// first reply.
TEST_F(UnionListTest, ApplyAndWithdrawSwapTheMatchingRowsButtons) {
    open();
    Value rows = Value::table();
    rows.asTable()->push(guild(1, 0));
    rows.asTable()->push(guild(2, 50000, Value(true)));
    h.reply("GET_UNIONLIST", Value::record({{"list", rows}, {"maxSize", 2}}));
    EXPECT_EQ(rowText(1, "Text_limit"), "");
    EXPECT_EQ(rowText(2, "Text_limit"), "战力要求:50000");
    EXPECT_TRUE(rowShows(1, "btn_apply"));
    EXPECT_FALSE(rowShows(1, "btn_cancel"));
    EXPECT_TRUE(rowShows(2, "btn_cancel"));

    ASSERT_TRUE(h.tap("UNIONLIST_VIEW", "ScrollView_list", 1, "btn_apply")) << h.tree();
    // The id is sent as text although the row holds a number. The replies below use text for one
    // row and a number for the other, and both must find their row.
    EXPECT_EQ(h.lastRequest("UNION_APPLY")->fields.get("influenceId"), Value("1"));
    // The server's id decides which row changes, not the row last tapped.
    h.reply("UNION_APPLY", Value::record({{"influenceId", "77"}}));
    EXPECT_TRUE(rowShows(1, "btn_apply")) << "no loaded row matches";
    h.reply("UNION_APPLY", Value::record({{"influenceId", "1"}}), 0);
    EXPECT_TRUE(rowShows(1, "btn_apply")) << "a refusal changes nothing";
    h.reply("UNION_APPLY", Value::record({{"influenceId", "1"}}));
    EXPECT_FALSE(rowShows(1, "btn_apply"));
    EXPECT_TRUE(rowShows(1, "btn_cancel"));

    ASSERT_TRUE(h.tap("UNIONLIST_VIEW", "ScrollView_list", 2, "btn_cancel"));
    EXPECT_EQ(h.lastRequest("UNION_CANCELAPPLY")->fields.get("influenceId"), Value("2"));
    h.reply("UNION_CANCELAPPLY", Value::record({{"influenceId", 2}}));
    EXPECT_TRUE(rowShows(2, "btn_apply"));
    EXPECT_TRUE(rowShows(1, "btn_cancel")) << "several applications may be pending";
}

TEST_F(UnionListTest, CreationNeedsANameSendsTheChosenIconAndOpensTheHall) {
    open();
    h.reply("GET_UNIONLIST", page(1, 3, 3));
    ASSERT_TRUE(h.tap("UNIONLIST_VIEW", "btn_create"));
    auto create = h.view<UnionCreateView>("UNIONCREATE_VIEW");
    ASSERT_TRUE(create) << h.tree();
    EXPECT_EQ(h.text("UNIONCREATE_VIEW", "Text_price"), "x500");
    // The name is still empty, so the tap gives a toast and sends nothing.
    ASSERT_TRUE(h.tap("UNIONCREATE_VIEW", "btn_create"));
    EXPECT_FALSE(h.lastRequest("UNION_CREATE"));
    EXPECT_EQ(h.toasts().back(), functions::getString(3000006));

    ASSERT_TRUE(h.type("UNIONCREATE_VIEW", "TextField_name", "银河"));
    ASSERT_TRUE(h.tap("UNIONCREATE_VIEW", "btn_create"));
    EXPECT_EQ(h.lastRequest("UNION_CREATE")->fields.get("icon"), Value(1)) << "icon 1 by default";
    // The popup stays usable after the refusal: the name typed above is sent again below without
    // being typed anew.
    h.reply("UNION_CREATE", Value::record({{"influenceId", 321}}), 0);
    EXPECT_EQ(others.count("UNIONMAIN_VIEW"), 0u) << "a refusal opens nothing";
    ASSERT_TRUE(h.tap("UNIONCREATE_VIEW", "CheckBox_icon3"));
    // A tap that finds nothing to touch returns false. The chosen box cannot be tapped again, so
    // one icon stays selected.
    EXPECT_FALSE(h.tap("UNIONCREATE_VIEW", "CheckBox_icon3")) << "the chosen one takes no touch";
    EXPECT_EQ(create->chosenIcon(), 3);
    ASSERT_TRUE(h.tap("UNIONCREATE_VIEW", "btn_create"));
    EXPECT_EQ(h.lastRequest("UNION_CREATE")->fields.get("icon"), Value(3));
    EXPECT_EQ(h.lastRequest("UNION_CREATE")->fields.get("name"), Value("银河"));

    // Flag left at its default, so this counts as success: the new guild id goes into the Player
    // record and the hall opens.
    h.reply("UNION_CREATE", Value::record({{"influenceId", 321}}));
    EXPECT_EQ(Player::getInfluenceId().toNumber(), 321.0);
    EXPECT_EQ(others.count("UNIONMAIN_VIEW"), 1u);
}

TEST_F(UnionListTest, CloseGoesHome) {
    open();
    h.reply("GET_UNIONLIST", page(1, 3, 3));
    ASSERT_TRUE(h.tap("UNIONLIST_VIEW", "btn_close")) << h.tree();
    EXPECT_EQ(others.count("MAIN_VIEW"), 1u);
}

}  // namespace
}  // namespace qorble
