/*
 * Checks the fixed image ids and the rule that picks images for a hit or a change of rage. The hit
 * cases pair a state with a signed change and name the expected strip, label and number flag,
 * where the id 0 means no image.
 */
#include <gtest/gtest.h>

#include "app/common/ResourceData.h"
#include "support/CaseName.h"

namespace qorble {
namespace {

TEST(ResourceData, NineImagesAndNothingElse) {
    EXPECT_EQ(ResourceData::get(1001), "ui/resource/label/label_hong.png");
    // Two ids may share one image, so an id cannot be found back from its path.
    EXPECT_EQ(ResourceData::get(1003), ResourceData::get(1006));
    EXPECT_EQ(ResourceData::get(1009), "#resource/war/damagefont/font_buff_8.png");
    // The leading # is part of the stored path and has to be kept.
    EXPECT_FALSE(ResourceData::get(1000).has_value());
    EXPECT_FALSE(ResourceData::get(1010).has_value());
}

struct HitCase {
    int state;
    double change;
    int strip, label;
    bool number;
};

class HitTexts : public testing::TestWithParam<HitCase> {};

TEST_P(HitTexts, ChooseStripLabelAndNumber) {
    const auto& c = GetParam();
    auto hit = ResourceData::forHit(c.state, c.change);
    EXPECT_EQ(hit.strip, c.strip);
    EXPECT_EQ(hit.label, c.label);
    EXPECT_EQ(hit.showNumber, c.number);
}

// State 1 shows a label alone, and state 2 adds a strip and a number. States 3 and 4 choose by the
// sign of the change, with 0 taken as a rise but without a number, so state 4 at 0 still names
// strip 1006. States 0 and 5 yield nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTexts,
    testing::Values(HitCase{1, -50, 0, 1007, false}, HitCase{2, -50, 1008, 1009, true},
                    HitCase{3, 40, 1003, 1005, true},
                    HitCase{3, 0, 1003, 1005, false},  // label, no number
                    HitCase{3, -40, 1002, 1004, true}, HitCase{4, 10, 1006, 0, true},
                    HitCase{4, 0, 1006, 0, false},  // nothing shows
                    HitCase{4, -10, 1001, 0, true}, HitCase{0, -10, 0, 0, false},
                    HitCase{5, -10, 0, 0, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) {
        const auto& c = info.param;
        return testsupport::caseName("State", c.state, "Change", c.change);
    });

TEST(ResourceData, RageRisesGreenFallsRed) {
    EXPECT_EQ(ResourceData::forRage(5), 1006);
    EXPECT_EQ(ResourceData::forRage(-5), 1001);
    // Unlike state 4 of a hit, no change in rage gives no image id at all.
    EXPECT_EQ(ResourceData::forRage(0), 0);
}

}  // namespace
}  // namespace qorble
