#include <gtest/gtest.h>

#include <string>

#include "app/views/cross/CrossNames.h"

namespace qorble {
namespace {

using platform::Value;

TEST(CrossNames, ServerIdsReadAsWholeNumbersAndNamesStayPlainText) {
    struct Case {
        Value serverId, name;
        const char* tag;
        const char* shown;
    };
    const Case cases[] = {
        {Value(12), Value("Ann"), "s12.", "s12.Ann"},
        {Value("12"), Value("Ann"), "s12.", "s12.Ann"},          // decimal text
        {Value(), Value("Ann"), "s0.", "s0.Ann"},                // absent
        {Value("x"), Value("Ann"), "s0.", "s0.Ann"},             // no number
        {Value(7.9), Value(42), "s7.", "s7.42"},                 // cut to whole; a numeric name
        {Value(3), Value("%s%d<b>"), "s3.", "s3.%s%d<b>"},       // never a format
        {Value(3), Value::table(), "s3.", "s3."},                // an odd name shows nothing
        {Value(-1), Value("Ann"), "s-1.", "轮空"},               // the empty side of a match
    };
    for (const auto& c : cases) {
        EXPECT_EQ(crossServerTag(c.serverId), c.tag) << c.serverId.toText();
        EXPECT_EQ(crossDisplayName(c.serverId, c.name), c.shown) << c.serverId.toText();
    }
}

}  // namespace
}  // namespace qorble
