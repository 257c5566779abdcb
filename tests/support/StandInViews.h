#pragma once

// Blank views for the entries whose screens a test's screen opens but that are not the test's
// subject (pickers, detail sheets, the bars of a page): each opening is recorded with the data
// it handed over, so the test checks what the open road received. A stand-in has no layout and
// does nothing; it replaces whatever class the client has for the entry, so the test does not
// depend on how that screen behaves.
//
//   ViewHarness h{fixture};
//   StandInViews others{"SELECTEQUIP_VIEW", "EQUIPINFO_VIEW"};
//   ... tap ...
//   auto opened = others.last("SELECTEQUIP_VIEW");
//   ASSERT_TRUE(opened);
//   EXPECT_EQ(opened->data.get("type"), Value(3));

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace testsupport {

class StandInViews {
  public:
    struct Opening {
        std::string id;
        platform::Value data;
    };

    // Registers the stand-in for each id in the live runtime (after the harness has started).
    StandInViews(std::initializer_list<std::string_view> ids)
        : StandInViews(std::vector<std::string>(ids.begin(), ids.end())) {}
    explicit StandInViews(const std::vector<std::string>& ids);
    // One more entry into the same record.
    void add(const std::string& id);

    // Every opening (and re-opening of an open stand-in), oldest first.
    const std::vector<Opening>& openings() const { return *log_; }
    // Openings and the server messages the stand-ins received, in the order they came:
    // "<id>.setData" and "<id>.OnNetMessage <message name>".
    const std::vector<std::string>& journal() const { return *journal_; }
    std::optional<Opening> last(std::string_view id) const;
    std::size_t count(std::string_view id) const;
    void clear() {
        log_->clear();
        journal_->clear();
    }

  private:
    std::shared_ptr<std::vector<Opening>> log_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

// The auxiliary bars of the pages (top bar, bottom bar, rolling notice) as stand-ins, for the
// tests of pages; with onlyMissing, only the bars whose own classes are not built yet.
StandInViews standInBars(bool onlyMissing = false);
// Every entry whose class is not built yet (the features a prompt or a request-first opening
// leads to, their bars), for tests that go through them.
StandInViews standInMissingViews();

}  // namespace testsupport
