/*
 * Checks the whole text table for id form, value conversions and markup, then some entries for
 * exact wording or shape. The first two tests walk the full entry list, so a newly added text is
 * covered without a new case. Lookups return the stored text unformatted, with its conversions
 * still in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/FunctionsText.h"
#include "app/common/XmlParse.h"
#include "app/const/TextConst.h"

namespace qorble {
namespace {

TEST(TextConst, IdsAscendUniqueAndFollowTheBlockForm) {
    int previous = 0;
    for (const auto& entry : TextConst::entries()) {
        // Being strictly greater than the id before proves order and uniqueness in one step;
        // starting from 0 also demands a positive first id.
        EXPECT_GT(entry.id, previous) << entry.id;
        previous = entry.id;
        std::string id = std::to_string(entry.id);
        // The length must hold before id[0] and substr are used. 2000117, for example, splits into
        // the digit 2, three zeros and 117.
        ASSERT_EQ(id.size(), 7u) << id;
        EXPECT_NE(std::string("123459").find(id[0]), std::string::npos) << id;
        EXPECT_EQ(id.substr(1, 3), "000") << id;
        // Compares addresses: the lookup must return the entry itself, not an equal copy.
        EXPECT_EQ(TextConst::findEntry(id), &entry);
    }
}

// The conversions of every text match its readers' values in number and kind, a literal
// percent stands only in texts with values, and every text parses as rich-text markup.
TEST(TextConst, EveryTextMatchesItsValuesAndParsesAsMarkup) {
    for (const auto& entry : TextConst::entries()) {
        SCOPED_TRACE(entry.id);
        auto letters = functions::conversionLetters(entry.text);
        ASSERT_TRUE(letters.has_value()) << "stray %";
        // Fatal on a mismatch, since the loop below uses one index for both sequences.
        ASSERT_EQ(letters->size(), entry.values.size());
        for (std::size_t k = 0; k < letters->size(); ++k) {
            char kind = entry.values[k];
            char letter = (*letters)[k];
            ASSERT_NE(std::string("iso").find(kind), std::string::npos);
            // An integer value may go into d, i or s; the other two kinds need s.
            if (kind == 'i') {
                EXPECT_NE(std::string("dis").find(letter), std::string::npos);
            } else {
                EXPECT_EQ(letter, 's') << "a text value needs a text conversion";
            }
        }
        if (entry.values.empty()) {
            EXPECT_EQ(entry.text.find('%'), std::string_view::npos);
        }
        std::string error;
        EXPECT_TRUE(XmlParse::tryParse2Table(entry.text, &error).has_value()) << error;
    }
}

// Only the exact digits find the text: a sign, a space, a leading zero or an exponent is not read
// as the same number.
TEST(TextConst, LookupIsByThePlainDecimalTextOnly) {
    EXPECT_EQ(TextConst::lookup("1000000"), "请输入账号名");
    for (const char* id :
         {"", "01000000", "1000000.0", " 1000000", "+1000000", "1e6", "9999999999"})
        EXPECT_FALSE(TextConst::lookup(id).has_value()) << id;
}

TEST(TextConst, QuotedWordingIsKept) {
    const std::pair<const char*, const char*> quoted[] = {
        {"1000000", "请输入账号名"},   {"1000001", "请输入密码"}, {"1000002", "请选择服务器"},
        {"1000003", "请再次输入密码"}, {"1000006", "请输入名字"}, {"1000007", "尚未开放"},
        {"1000013", "上阵"},           {"1000014", "下阵"},       {"1000032", "请选择材料"},
        {"1000033", "强化等级"},       {"2000117", "%s区"},       {"5000001", "分钟"},
        {"5000011", "领 取"},          {"5000058", "购买成功"},   {"5000027", "%d个红包，共%d"}};
    for (const auto& [id, text] : quoted) EXPECT_EQ(TextConst::lookup(id), text) << id;
}

TEST(TextConst, UltimateFightCampsSplitIntoExactlyTwoNames) {
    std::string camps(*TextConst::lookup("3000015"));
    auto split = camps.find(';');
    ASSERT_NE(split, std::string::npos);
    // There is exactly one semicolon, with at least one byte on each side, so neither name can be
    // empty.
    EXPECT_EQ(camps.find(';', split + 1), std::string::npos);
    EXPECT_GT(split, 0u);
    EXPECT_LT(split + 1, camps.size());
}

TEST(TextConst, RegistrationPasswordMismatchSaysThePasswordsDiffer) {
    std::string text(*TextConst::lookup("1000004"));
    // Looks for two key words only, so the rest of the wording is free to change.
    EXPECT_NE(text.find("密码"), std::string::npos);
    EXPECT_NE(text.find("不一致"), std::string::npos);
}

}  // namespace
}  // namespace qorble
