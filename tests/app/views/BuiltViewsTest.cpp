#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/const/ViewConst.h"
#include "app/manager/ViewFactory.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

// The request parameters of the views whose first request needs one.
const std::map<std::string, Value>& openParams() {
    static const std::map<std::string, Value> params{{"FIGHT_PASS_SELECT", Value(1001)}};
    return params;
}

// Every view class the client has opens from its registry entry with fixture data, lives a
// second and closes, printing no error line. A view that waits for a reply gets an empty one.
// Pages open their bars: bars not built yet stand in blank.
TEST(BuiltViews, EachOpensLivesASecondAndClosesCleanly) {
    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 99}})}};
    const auto bars = testsupport::standInBars(true);
    for (const auto& [id, entry] : ViewConst::entries()) {
        if (!ViewFactory::current().has(entry->vpath)) continue;
        SCOPED_TRACE(id);
        h.printed.clear();
        h.clearRequests();
        try {
            const auto params = openParams().find(id);
            const Value netParams = params == openParams().end() ? Value() : params->second;
            if (!h.open<BaseUI>(id, {}, netParams) && !h.requests().empty())
                h.reply(h.requests().back().id);
            EXPECT_TRUE(h.view<BaseUI>(id)) << "not open:\n" << h.tree() << h.requestLog();
            h.stepSeconds(1);
            h.close(id);
            h.stepFrames(1);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        for (const std::string& line : h.printed)
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("error")));
    }
}

}  // namespace
}  // namespace qorble
