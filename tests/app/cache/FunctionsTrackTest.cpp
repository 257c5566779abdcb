/*
 * Checks the proxy that trackData puts around a record. A write through it changes the record and
 * raises a global event named prefix, underscore, field, whose payload carries key, value and
 * oldValue. Reads pass through to the record, so the proxy holds no copy that could go stale. The
 * fixture listens to the fatigue event alone and turns each payload into one line of text.
 */
#include <gtest/gtest.h>

#include "app/cache/FunctionsTrack.h"
#include "support/ProbeObject.h"

namespace qorble::functions {
namespace {

using platform::Value;

class TrackData : public testsupport::ProbeTest {
  protected:
    void SetUp() override {
        listener = probe("bar");
        listener->onCall("onA", [this](testsupport::ProbeObject&, const platform::Args& args) {
            const Value& change = args.at(0);
            seen.push_back(change["key"].toText() + "=" + change["value"].toText() + " was " +
                           change["oldValue"].toText());
        });
        listener->listenGlobalEvent("global_role_data_fatigue", "onA");
    }
    std::shared_ptr<testsupport::ProbeObject> listener;
    std::vector<std::string> seen;
};

TEST_F(TrackData, EveryWriteThroughTheProxyRaisesPrefixUnderscoreField) {
    Value record = Value::record({{"fatigue", 100}, {"level", 5}});
    auto role = trackData(record, "global_role_data");
    role->set("fatigue", 120);
    role->set("fatigue", 120);  // unchanged: raised all the same
    role->set("fatigue", Value());
    EXPECT_EQ(seen, (std::vector<std::string>{"fatigue=120 was 100", "fatigue=120 was 120",
                                              "fatigue=nil was 120"}));
    EXPECT_TRUE(record["fatigue"].isNil());  // the proxy writes the record itself
}

TEST_F(TrackData, ReadsGoToTheRecordAndDirectWritesRaiseNothing) {
    Value record = Value::record({{"fatigue", 100}});
    auto role = trackData(record, "global_role_data");
    EXPECT_EQ(role->get("fatigue").asNumber(), 100);
    // The record and the proxy share one table, so the new value shows through role, but no event
    // comes because the proxy's set was not used.
    record.set("fatigue", 1);  // past the proxy
    EXPECT_EQ(role->get("fatigue").asNumber(), 1);
    EXPECT_TRUE(seen.empty());
    role->set("level", 6);  // another field raises its own event, not this one
    EXPECT_TRUE(seen.empty());
}

TEST_F(TrackData, TheProxysOwnEntriesAreTheRecordAndThePrefix) {
    Value record = Value::record({{"fatigue", 100}});
    auto role = trackData(record, "global_role_data");
    EXPECT_EQ(role->get("global_role_data"), record);
    EXPECT_EQ(role->get(kTrackIndexKey).asText(), "global_role_data");
    // Listing the proxy gives the record and then the prefix text. The record's own fields, such
    // as fatigue, are not among the entries.
    auto own = role->entries();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].second, record);
    EXPECT_EQ(own[1].second.asText(), "global_role_data");
}

}  // namespace
}  // namespace qorble::functions
