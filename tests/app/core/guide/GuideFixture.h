#pragma once

// A real client with a tutorial of the test's own and a page to point at. The page stands in
// for EMAIL_VIEW (its class and layout replaced): two buttons with handlers (btn_go sends a
// request), a picture without one, a list whose first two items both carry the index 1, and a
// page view with two pages. Presses land in `presses` as "btn_go", "btn_item@Panel_b", ...
//
//   GuideTest t({step(101, 1, 1, {{"ui", "EMAIL_VIEW"}, {"buttonName", "btn_go"}})});
//   t.guide().startGuide(0);
//   t.openPage();
//   t.h.stepSeconds(1);              // the view wait finds the page; the finger points
//   ASSERT_TRUE(t.tapFinger());

#include <string>
#include <vector>

#include "app/core/guide/PlayerGuide.h"
#include "support/ViewHarness.h"

namespace qorble::guidetest {

using platform::Value;
using testsupport::ViewHarness;

inline constexpr const char* kPage = "EMAIL_VIEW";

// A GuideConfig row: the defaults of a forced, ui-less button step, then the fields given.
Value step(double id, double group, double type,
           std::vector<std::pair<std::string, Value>> fields = {});
Value dialogLine(double id, double dialogId, double order, const char* text,
                 const char* portrait = "", double side = 0);

class GuideTest {
  public:
    explicit GuideTest(std::vector<Value> steps, std::vector<Value> lines = {},
                       std::vector<Value> gotos = {}, Value profile = Value());

    PlayerGuide& guide() { return PlayerGuide::getInstance(); }
    void openPage();
    // The tap of the finger, two seconds after the last (the finger's own click gate).
    bool tapFinger();
    bool fingerShown();
    // The current step's id; 0 when none.
    double current();
    // The GUIDE_VERIFY requests' ids, oldest first.
    std::vector<double> verifies();
    // Taps the dialogue layer until it hides (at most ten lines).
    int readDialogue();

    ViewHarness h;
    std::vector<std::string>& presses;
};

}  // namespace qorble::guidetest
