#include <gtest/gtest.h>

#include "app/common/BitExtend.h"
#include "app/common/Encode.h"

namespace qorble {
namespace {

TEST(Bit, XorIsUnsigned32Bit) {
    struct Case {
        std::int64_t a, b;
        std::uint32_t result;
    };
    const Case cases[] = {
        {5, 3, 6},
        {-1, 0, 0xffffffffu},  // two's complement: all 32 bits set
        {-1, -1, 0},
        {0x1'0000'0001, 1, 0},  // only the low 32 bits take part
    };
    for (const auto& c : cases) EXPECT_EQ(bit::xor_(c.a, c.b), c.result) << c.a << " ^ " << c.b;
}

TEST(Encode, IsStandardRc4AndItsOwnInverse) {
    // The classic RC4 test vector: key "Key", text "Plaintext".
    const std::string cipher = Encode::encode("Plaintext", "Key");
    const unsigned char expected[] = {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3};
    ASSERT_EQ(cipher.size(), sizeof expected);
    for (std::size_t i = 0; i < cipher.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(cipher[i]), expected[i]) << i;
    const std::string text = "龙之谷 dragon\n";
    EXPECT_EQ(Encode::encode(Encode::encode(text, "secret"), "secret"), text);
    EXPECT_EQ(Encode::encode("", "k"), "");
}

}  // namespace
}  // namespace qorble
