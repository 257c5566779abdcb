/*
 * Checks two constant lookups, image paths by group and key, and face images by number. ImageConst
 * answers with an optional, so an unknown group or key gives nothing, while FaceConst falls back
 * to face 1. showPieces turns the result of splitFaceTokens into one string, so a whole split can
 * be compared at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/const/FaceConst.h"
#include "app/const/ImageConst.h"

namespace qorble {
namespace {

using platform::Value;

TEST(ImageConst, GroupsKeysAndTheirMisspellings) {
    EXPECT_EQ(ImageConst::get("Quality", "PANEL"), "resource/common/common_kdi.png");
    // Keys match letter for letter: TOW is found and TWO is not, so respelling a key in the table
    // breaks lookups by the present one.
    EXPECT_EQ(ImageConst::get("Quality", "TOW"), "resource/common/common_k2.png");
    EXPECT_FALSE(ImageConst::get("Quality", "TWO").has_value());
    EXPECT_EQ(ImageConst::get("MONEY", "CONTRUBUTION"), "resource/union/union_gongxian.png");
    EXPECT_EQ(ImageConst::get("PARAM_NAME", "angerHarm"),
              "resource/formation/formation_shuxing17.png");
    EXPECT_EQ(ImageConst::get("VIP_ICON", "VIP17"), "resource/vip/vip_v17.png");
    EXPECT_FALSE(ImageConst::get("VIP_ICON", "VIP18").has_value());
    EXPECT_EQ(ImageConst::get("VIP_DOUBLE", "VIP2"), "resource/shop/shop_v2.png");
    EXPECT_FALSE(ImageConst::get("VIP_DOUBLE", "VIP1").has_value());
    EXPECT_EQ(ImageConst::get("CROSS_EDGE", "EIGHT_BRIGHT"), "resource/risk/risk_kexintiao3.png");
    EXPECT_EQ(ImageConst::get("CROSS_OTHER", "girl_head"), "resource/icon_item/icon_touxiang4.png");
    EXPECT_FALSE(ImageConst::get("NO_GROUP", "PANEL").has_value());
}

// Positions start at 1 and end at 3. MONEY has named keys, so a number finds nothing there.
TEST(ImageConst, UnionIconIsAListByPosition) {
    EXPECT_EQ(ImageConst::get("UNION_ICON", 1), "resource/icon_item/icon_union1.png");
    EXPECT_EQ(ImageConst::get("UNION_ICON", 3), "resource/icon_item/icon_union3.png");
    EXPECT_FALSE(ImageConst::get("UNION_ICON", 4).has_value());
    EXPECT_FALSE(ImageConst::get("UNION_ICON", "1").has_value());  // a text key is not a position
    EXPECT_FALSE(ImageConst::get("MONEY", 1).has_value());
}

TEST(ImageConst, TwentyTwoGroupsInOrder) {
    const auto& names = ImageConst::groupNames();
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names.front(), "Quality");
    EXPECT_EQ(names.back(), "GAME_LOGO");
}

TEST(FaceConst, ListOfThirtyTwoWithPaddedIndexAndPath) {
    const auto& faces = FaceConst::getFaceList();
    ASSERT_EQ(faces.size(), 32u);
    EXPECT_EQ(faces[0].index, "01");
    EXPECT_EQ(faces[0].path, "resource/emotion/01.png");
    EXPECT_EQ(faces[31].index, "32");
    EXPECT_EQ(&FaceConst::getFaceList(), &faces);  // shared, not copied
}

TEST(FaceConst, PathByIndexFallsBackToTheFirst) {
    EXPECT_EQ(FaceConst::getFacePathByIndex(32), "resource/emotion/32.png");
    EXPECT_EQ(FaceConst::getFacePathByIndex(7), "resource/emotion/07.png");
    // Out-of-range, null, fractional and text values get face 1; even the text 7 is not read as a
    // number.
    for (const Value& v : {Value(0), Value(33), Value(), Value(-1), Value(7.5), Value("7")})
        EXPECT_EQ(FaceConst::getFacePathByIndex(v), "resource/emotion/01.png") << v.toText();
}

// Writes a face as its number in angle brackets and text in quotes, so text split into too many
// pieces shows up as extra quotes.
std::string showPieces(std::string_view text) {
    std::string out;
    for (const auto& piece : FaceConst::splitFaceTokens(text))
        out += piece.isFace ? "<" + std::to_string(piece.number) + ">" : "'" + piece.text + "'";
    return out;
}

TEST(FaceConst, TokensWithLeadingZerosAndOutOfRangeNumbers) {
    EXPECT_EQ(showPieces("hi [7] [07] [007]!"), "'hi '<7>' '<7>' '<7>'!'");
    // A well-formed token outside 1 to 32 still becomes a face, number 1, however many digits it
    // has. Leading zeros carry no weight, so the long token on the next line still means 12.
    EXPECT_EQ(showPieces("[0][33][99999999999999999999999][32]"), "<1><1><1><32>");
    EXPECT_EQ(showPieces("[00000000000000000000000000012]"), "<12>");
    // Anything but digits between the brackets stays text and joins its neighbours in one piece.
    // In [[3]] the inner pair is the token and the outer brackets are text.
    EXPECT_EQ(showPieces("[][a1][1a] [-1] [ 2] [[3]]"), "'[][a1][1a] [-1] [ 2] ['<3>']'");
    EXPECT_EQ(showPieces("no token ["), "'no token ['");
    EXPECT_EQ(showPieces(""), "");
}

}  // namespace
}  // namespace qorble
