/*
 * Checks which record field an attribute kind refers to and whether its amount is a fraction.
 */
#include <gtest/gtest.h>

#include "app/common/RewardVocabulary.h"

namespace qorble {
namespace {

TEST(RewardVocabulary, StatKindsNameTheirRecordFields) {
    struct Case {
        int kind;
        std::string_view field;
    };
    // Kinds 104 and 204 lead to the same field, so the field does not identify the kind. An empty
    // name marks kinds without a field.
    const Case cases[] = {
        {104, "att"}, {105, "hp"},       {106, "defense"}, {108, "critHarm"}, {113, "penetration"},
        {204, "att"}, {220, "blockDes"}, {101, ""},        {114, ""},         {121, ""},
        {301, ""},    {1004, ""}};
    for (const auto& c : cases) EXPECT_EQ(AttributeKind::statField(c.kind), c.field) << c.kind;
    EXPECT_TRUE(AttributeKind::isFraction(215));
    // Kinds from different hundreds can be fractions, as 215 and 702 show.
    EXPECT_TRUE(AttributeKind::isFraction(702));
    EXPECT_FALSE(AttributeKind::isFraction(120));
    EXPECT_FALSE(AttributeKind::isFraction(1001));
}

}  // namespace
}  // namespace qorble
