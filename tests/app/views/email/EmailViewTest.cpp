/*
 * Drives the email screen from both ends: a list reply fills the tabs, taps send requests, and
 * hand-written replies carry the changed mails back. The checks then read rows, badges, pop-ups
 * and the fields of the last request. A request stays unanswered until h.reply is called, so a
 * test can look at the screen between a tap and its reply. A reply holds whole mail records that
 * are merged into the list by id, so a test has to spell out the new mail in full. Where a test
 * must know what one tap sent, it clears the request log first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/utils/ToString.h"
#include "app/views/common/RichText.h"
#include "app/views/email/EmailDetailView.h"
#include "app/views/email/EmailView.h"
#include "app/views/email/PrivateEmailView.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Value item(int id, const char* name, int star) {
    return Value::record({{"id", id}, {"name", name}, {"star", star}, {"icon", "icon" + std::to_string(id)}});
}

// Rows are keyed by the id as text, while the id field inside stays a number. Stars run from 1 for
// 1001 to 5 for 1005.
Value outfits() {
    Value rows = Value::table();
    for (int id = 1001; id <= 1005; ++id)
        rows.set(std::to_string(id), item(id, ("物品" + std::to_string(id)).c_str(), id - 1000));
    return rows;
}

// Type picks the tab, 1 to 3. State 1 is a new mail, and higher states are handled ones. Awards
// holds type&id&count entries joined by semicolons, such as 2&1001&1;2&1002&2, and time is in
// milliseconds. A letter (type 3, subType 7) uses the same fields differently: awards carries the
// sender's name and content the sender's id.
Value mail(double id, double type, double state, double time, std::string awards = "",
           std::string content = "", double subType = 0) {
    return Value::record({{"id", id},
                          {"type", type},
                          {"subType", subType},
                          {"state", state},
                          {"name", "mail " + Value(id).toText()},
                          {"intro", "intro " + Value(id).toText()},
                          {"content", std::move(content)},
                          {"awards", std::move(awards)},
                          {"time", time}});
}

class EmailTest : public ::testing::Test {
  protected:
    // Opens the screen and answers its list request, so the rows are filled when this returns. The
    // request check is an EXPECT: a missing request is reported with the log, but the test runs
    // on.
    std::shared_ptr<EmailView> open(std::initializer_list<Value> mails) {
        auto view = h.open<EmailView>("EMAIL_VIEW");
        EXPECT_TRUE(h.lastRequest("GET_EMAILS")) << h.requestLog();
        h.reply("GET_EMAILS", Value::record({{"emailInfo", Value::list(mails)}}));
        return view;
    }
    std::shared_ptr<EmailView> mailbox() { return h.view<EmailView>("EMAIL_VIEW"); }
    // The ids of the tab's list, in order.
    std::vector<std::string> ids(int tab) {
        std::vector<std::string> out;
        // A tab without a list gives an empty result, the same as a tab with no mails.
        if (auto& list = mailbox()->listOf(tab))
            for (const Value& m : list->getDataList().asTable()->array()) out.push_back(m.get("id").toText());
        return out;
    }
    std::string row(int n, const char* node) { return h.text("EMAIL_VIEW", "ScrollView_list", n, node); }
    // False for a missing node as well as a hidden one, so a misspelt node name would pass an
    // EXPECT_FALSE.
    bool rowShown(int n, const char* node) {
        auto found = h.node("EMAIL_VIEW", "ScrollView_list", n, node);
        return found && found->isVisible();
    }
    // Brightness is read apart from touch, because a dimmed button may still take a tap.
    bool rowBright(int n, const char* node) {
        auto w = std::dynamic_pointer_cast<platform::ui::Widget>(h.node("EMAIL_VIEW", "ScrollView_list", n, node));
        return w && w->isBright();
    }
    // The records the items pop-up was handed, as "type&id&count".
    std::vector<std::string> popup() {
        // A pop-up that is not open gives an empty list too, which is how a test checks that no
        // rewards were shown.
        std::vector<std::string> out;
        auto view = h.view<BaseUI>("GETITEM_VIEW");
        if (!view) return out;
        for (const Value& r : view->getData().get("list").asTable()->array())
            out.push_back(r.get("type").toText() + "&" + r.get("baseId").toText() + "&" +
                          r.get("count").toText());
        return out;
    }
    // A dash stands for a hidden badge, so it can't be confused with a visible badge reading 0.
    std::string badge(int tab) {
        const std::string n = std::to_string(tab);
        return h.shown("EMAIL_VIEW", "Image_red" + n) ? h.text("EMAIL_VIEW", "Text_red" + n) : "-";
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"id", 70001}, {"level", 30}}),
                                       .tables = {{"OutfitConfig", outfits()}}}};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews screens = testsupport::standInMissingViews();
};

// Mails 4 and 2 lead because they are new, newest first (3000, 1000). Mail 3 has the latest time
// of all, 9000, yet comes after them because it is handled.
TEST_F(EmailTest, TabsListNewFirstThenNewest) {
    open({mail(1, 1, 2, 5000), mail(2, 1, 1, 1000), mail(3, 1, 2, 9000), mail(4, 1, 1, 3000),
          mail(5, 2, 1, 1), mail(6, 3, 1, 1)});
    EXPECT_THAT(ids(1), ElementsAre("4", "2", "3", "1"));
    EXPECT_EQ(h.text("EMAIL_VIEW", "btn_all"), functions::getString(3000050));
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "btn_tab2"));
    EXPECT_THAT(ids(2), ElementsAre("5"));
    EXPECT_EQ(h.text("EMAIL_VIEW", "btn_all"), functions::getString(3000051));
    EXPECT_TRUE(h.enabled("EMAIL_VIEW", "btn_tab2")) << "every tab stays touchable";
    h.clearRequests();
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "btn_all"));
    auto all = h.lastRequest("EMAIL_ALLOPERATION");
    ASSERT_TRUE(all) << h.requestLog();
    // The claim-all request names the open tab, here 2, rather than a list of mail ids.
    EXPECT_EQ(all->fields.get("type"), Value(2));
}

TEST_F(EmailTest, BadgesCountNewMailsWithoutACap) {
    std::vector<Value> mails;
    // Opened without the open() helper, since the count has to be read before the list reply
    // arrives.
    auto view = h.open<EmailView>("EMAIL_VIEW");
    EXPECT_EQ(RedCache::getInstance().getEmailValue(), 0) << "zero until the list comes";
    Value list = Value::table();
    for (int n = 1; n <= 120; ++n) list.asTable()->push(mail(n, 1, 1, n));
    // Tab 3 gets one new and one handled mail, and only the new one counts. The total is therefore
    // 120 + 1 = 121.
    list.asTable()->push(mail(500, 3, 1, 1));
    list.asTable()->push(mail(501, 3, 2, 1));
    h.reply("GET_EMAILS", Value::record({{"emailInfo", list}}));
    EXPECT_EQ(badge(1), "120");
    EXPECT_EQ(badge(2), "-");
    EXPECT_EQ(badge(3), "1");
    EXPECT_EQ(RedCache::getInstance().getEmailValue(), 121) << "what the home screen's badge reads";
}

// The row has room for three of the five rewards, while the pop-up after the claim must list all
// five.
TEST_F(EmailTest, ASystemRowShowsThreeSlotsAndTheClaimShowsEveryReward) {
    const std::string five = "2&1001&1;2&1002&2;2&1003&3;2&1004&4;2&1005&5";
    open({mail(7, 1, 1, 1000, five)});
    EXPECT_TRUE(rowShown(1, "Panel_item3"));
    EXPECT_EQ(row(1, "Text_item"), "物品1001x1");
    EXPECT_EQ(row(1, "btn_get"), functions::getString(3000052));
    h.clearRequests();
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 1, "btn_get")) << h.tree();
    auto claim = h.lastRequest("EMAIL_OPERATION");
    ASSERT_TRUE(claim) << h.requestLog();
    // The id goes out as text although the mail record holds a number. Type 1 is the claim; a
    // refusal sends 2.
    EXPECT_EQ(claim->fields.get("emailId"), Value("7"));
    EXPECT_EQ(claim->fields.get("type"), Value(1));
    EXPECT_FALSE(h.view<BaseUI>("EMAIL_DETAIL_VIEW")) << "no text, no detail";
    // The reply repeats mail 7 with state 2, and that merged state is what changes the caption and
    // removes the badge.
    h.reply("EMAIL_OPERATION", Value::record({{"roleEmail", mail(7, 1, 2, 1000, five)}}));
    EXPECT_THAT(popup(), ElementsAre("2&1001&1", "2&1002&2", "2&1003&3", "2&1004&4", "2&1005&5"));
    EXPECT_EQ(row(1, "btn_get"), functions::getString(3000053));
    EXPECT_EQ(badge(1), "-");
}

// The reply is delivered without tapping the button, as only its handling matters here. Item 1001
// comes to 2 + 3 = 5. The entries "bad" and "2&1003" lack the three fields and are dropped. Mail
// 99 was not in the list, yet its reward still shows.
TEST_F(EmailTest, ClaimingAllAddsUpEqualRewards) {
    open({mail(1, 1, 1, 1, "2&1001&2;2&1002&1"), mail(2, 1, 1, 2, "2&1001&3;bad;2&1003")});
    h.reply("EMAIL_ALLOPERATION",
            Value::record({{"emailList", Value::list({mail(1, 1, 2, 1, "2&1001&2;2&1002&1"),
                                                 mail(2, 1, 2, 2, "2&1001&3;bad;2&1003"),
                                                 mail(99, 1, 2, 2, "2&1005&1")})}}));
    EXPECT_THAT(popup(), ElementsAre("2&1001&5", "2&1002&1", "2&1005&1"))
        << "summed per (type, id); malformed entries dropped; an unknown mail's rewards shown";
    EXPECT_THAT(ids(1), ElementsAre("2", "1")) << "the unknown mail is not merged in";
    EXPECT_EQ(badge(1), "-");
}

// The tap does two things at once: it sends the claim and opens the detail, without waiting for
// the answer.
TEST_F(EmailTest, AMailWithATextClaimsAndOpensItsDetailAtOnce) {
    open({mail(8, 1, 1, 1, "", "<font size='80'>全文</font>")});
    EXPECT_EQ(row(1, "btn_get"), functions::getString(3000054));
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 1, "btn_get"));
    EXPECT_TRUE(h.lastRequest("EMAIL_OPERATION"));
    auto detail = h.view<EmailDetailView>("EMAIL_DETAIL_VIEW");
    ASSERT_TRUE(detail) << "before the reply";
    // Each < is swapped for the full-width ＜, so the rich text control finds no tag to act on and
    // shows the source as typed. The > stays as it is.
    EXPECT_EQ(*detail->contentText()->getText(), "＜font size='80'>全文＜/font>");
    EXPECT_EQ(h.text("EMAIL_DETAIL_VIEW", "Text_title"), "mail 8");
    EXPECT_FALSE(h.shown("EMAIL_DETAIL_VIEW", "Panel_item1"));
    h.reply("EMAIL_OPERATION", Value::record({{"roleEmail", mail(8, 1, 2, 1, "", "x")}}));
    ASSERT_TRUE(h.tap("EMAIL_DETAIL_VIEW", "btn_sure"));
    EXPECT_FALSE(h.view<BaseUI>("EMAIL_DETAIL_VIEW"));
    EXPECT_EQ(row(1, "btn_get"), functions::getString(3000055));
    EXPECT_TRUE(rowBright(1, "btn_get")) << "it still has a text";
}

// With neither rewards nor a text, a handled mail leaves the button nothing to do. The tap must
// still land, so the empty request log proves the handler chose to send nothing.
TEST_F(EmailTest, AHandledMailWithNothingToShowDoesNothing) {
    open({mail(9, 1, 2, 1)});
    EXPECT_FALSE(rowBright(1, "btn_get"));
    h.clearRequests();
    EXPECT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 1, "btn_get")) << "dimmed yet touchable";
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    EXPECT_FALSE(h.view<BaseUI>("EMAIL_DETAIL_VIEW"));
}

TEST_F(EmailTest, OnlyItemSlotsOpenTheirDetail) {
    // The entry 4&1 has two fields instead of three, so slot 2 stays hidden rather than showing a
    // partial reward.
    open({mail(3, 1, 1, 1, "2&1002&1;4&1;5&1&1")});
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 1, "Panel_item1")) << h.tree();
    auto info = h.view<BaseUI>("ITEMINFO_VIEW");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getData().get("id"), Value(1002));
    EXPECT_FALSE(rowShown(1, "Panel_item2")) << "a malformed entry leaves its slot hidden";
}

TEST_F(EmailTest, SocialRowsFollowTheirState) {
    // SubType 1 is a request in states 1, 3 and 4; subType 7 is a letter. New mails 1 and 4 come
    // first by time (9, 6), then 2 and 3 (8, 7), so the letter sits in row 2.
    open({mail(1, 3, 1, 9, "", "", 1), mail(2, 3, 3, 8, "", "", 1), mail(3, 3, 4, 7, "", "", 1),
          mail(4, 3, 1, 6, "阿狸", "80002", 7)});
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "btn_tab3"));
    ASSERT_THAT(ids(3), ElementsAre("1", "4", "2", "3"));
    struct Case {
        int row;
        int caption;
        bool refuse, bright;
    };
    for (const Case& c : std::vector<Case>{{1, 3000058, true, true},
                                           {2, 3000071, false, true},
                                           {3, 3000058, false, false},
                                           {4, 3000059, false, false}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(row(c.row, "btn_accept"), functions::getString(c.caption));
        EXPECT_EQ(rowShown(c.row, "btn_refuse"), c.refuse);
        EXPECT_EQ(rowBright(c.row, "btn_accept"), c.bright);
    }
    h.clearRequests();
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 1, "btn_refuse"));
    EXPECT_EQ(h.lastRequest("EMAIL_OPERATION")->fields.get("type"), Value(2));
    h.reply("EMAIL_OPERATION", Value::record({{"roleEmail", mail(1, 3, 4, 9, "", "", 1)}}));
    // Refused mail 1 now ranks among the handled ones by its time of 9, which moves the letter up
    // to row 1. The taps below rely on this new order.
    ASSERT_THAT(ids(3), ElementsAre("4", "1", "2", "3"));
    // Unlike the dimmed button of a handled system mail, this one does not take the tap at all.
    EXPECT_FALSE(h.tap("EMAIL_VIEW", "ScrollView_list", 2, "btn_accept")) << "now refused";
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 1, "btn_accept"));
    auto writer = h.view<PrivateEmailView>("EMAIL_PRIVATE_VIEW");
    ASSERT_TRUE(writer);
    EXPECT_EQ(h.text("EMAIL_PRIVATE_VIEW", "Text_name"), "阿狸");
    h.clearRequests();
    ASSERT_TRUE(h.tap("EMAIL_PRIVATE_VIEW", "btn_send"));
    auto sent = h.lastRequest("EMAIL_PRIVATEEMAIL");
    ASSERT_TRUE(sent) << h.requestLog();
    // The sender's id is text in the mail's content, 80002, but is sent as a number. The emailId
    // is a number here too, while EMAIL_OPERATION sends it as text.
    EXPECT_EQ(sent->fields.get("friendId"), Value(80002));
    EXPECT_EQ(sent->fields.get("emailId"), Value(4)) << "answers that letter";
    EXPECT_EQ(sent->fields.get("content"), Value("")) << "an empty letter goes too";
    h.reply("EMAIL_PRIVATEEMAIL", Value::record({{"roleEmail", mail(4, 3, 2, 6, "阿狸", "80002", 7)}}));
    EXPECT_FALSE(h.view<BaseUI>("EMAIL_PRIVATE_VIEW"));
    // With the letter handled no new mail is left, so time alone decides: 9, 8, 7, 6.
    ASSERT_THAT(ids(3), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(row(4, "btn_accept"), functions::getString(3000055)) << "merged";
    EXPECT_THAT(popup(), IsEmpty()) << "a letter's reply shows no rewards";
}

// Only a plain positive whole number counts as a sender's id. Each sample breaks that in its own
// way: zero, a sign, trailing letters, nothing, a fraction, and an exponent that a looser parser
// would read as 1000.
TEST_F(EmailTest, ALetterWithoutItsSendersIdOpensNoWriter) {
    for (const char* content : {"0", "-5", "12abc", "", "3.5", "1e3"}) {
        SCOPED_TRACE(content);
        // Closes the screen left by the previous pass, so each sample starts from a fresh list.
        h.close("EMAIL_VIEW");
        open({mail(1, 3, 1, 1, "阿狸", content, 7)});
        ASSERT_TRUE(h.tap("EMAIL_VIEW", "btn_tab3"));
        ASSERT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 1, "btn_accept"));
        EXPECT_FALSE(h.view<BaseUI>("EMAIL_PRIVATE_VIEW"));
    }
}

TEST_F(EmailTest, AFightMailsButtonOnlyShowsItsCaption) {
    // Times 1 and 0 fix the row order, so subType 3 is row 1 and subType 5 is row 2.
    open({mail(1, 2, 1, 1, "", "", 3), mail(2, 2, 1, 0, "", "", 5)});
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "btn_tab2"));
    EXPECT_EQ(row(1, "btn_revenge"), functions::getString(3000056));
    EXPECT_EQ(row(2, "btn_revenge"), functions::getString(3000057));
    h.clearRequests();
    ASSERT_TRUE(h.tap("EMAIL_VIEW", "ScrollView_list", 2, "btn_revenge"));
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(3000057)));
    EXPECT_TRUE(h.requests().empty());
}

TEST_F(EmailTest, MailTextsAreShownAsTextAndAgesAsTheirTime) {
    // The clock gives seconds and mail times are milliseconds. Three hours back is 3 x 3600 x 1000
    // = 10800000.
    const double now = static_cast<double>(platform::Clock::nowSeconds()) * 1000;
    Value hostile = mail(1, 1, 1, now - 3 * 3600 * 1000.0);
    hostile.set("intro", "<img src='x.png'/>hi[3]");
    hostile.set("name", "<b>t</b>");
    open({hostile});
    // The intro is drawn by a rich text control kept in the cell's user data, so its < must be
    // replaced. The title is expected unchanged, tags included.
    auto rich = std::dynamic_pointer_cast<RichText>(
        h.cell("EMAIL_VIEW", "ScrollView_list", 1)->getUserData("__email_rich__").asObject());
    ASSERT_TRUE(rich);
    EXPECT_EQ(*rich->getText(), "＜img src='x.png'/>hi[3]");
    EXPECT_EQ(row(1, "Text_title"), "<b>t</b>");
    EXPECT_EQ(row(1, "Text_time"), "3小时前");
}

}  // namespace
}  // namespace qorble
