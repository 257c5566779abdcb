#pragma once

// Opening a page that asks the server for its state as it opens: the request is answered with
// the given reply and the log is emptied, so a test starts on the page as the reply drew it and
// sees only what it sends afterwards.
//
//   ASSERT_TRUE(openAnswered<ArenaView>(h, "ARENA_VIEW", "GET_ARENA", record));

#include <gtest/gtest.h>

#include <string_view>

#include "platform/Value.h"
#include "support/ViewHarness.h"

namespace testsupport {

// Fails, with the requests or the view tree, when the page sent no such request or is not a
// `View` once answered.
template <class View>
::testing::AssertionResult openAnswered(ViewHarness& h, std::string_view page, std::string_view request,
                                        const platform::Value& reply) {
    h.open<qorble::BaseUI>(page);
    if (!h.lastRequest(request))
        return ::testing::AssertionFailure() << "no " << request << " request:\n" << h.requestLog();
    h.reply(request, reply);
    if (!h.view<View>(page)) return ::testing::AssertionFailure() << h.tree();
    h.clearRequests();
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
