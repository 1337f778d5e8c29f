/*
 * Pins the hash to known values and the case mapping to fixed results for UTF-8 text, including
 * characters that must stay unchanged.
 */
#include "engine/core/stable_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StableTextTest, TheHashIsFnv1aOverTheBytes) {
    EXPECT_EQ(StableHash(""), 2166136261u);
    EXPECT_EQ(StableHash("a"), 0xe40c292cu);
    EXPECT_EQ(StableHash("foobar"), 0xbf9cf968u);
    EXPECT_NE(StableHash("ab"), StableHash("ba"));
}

TEST(StableTextTest, CaseFollowsAFixedMappingOfAsciiAndLatin1) {
    EXPECT_EQ(ToUpperFixed("Ñandú_42 straße"), "ÑANDÚ_42 STRAßE");
    // In Latin-1 the signs × and ÷ lie 32 apart, just as capitals and small letters do, but they
    // are not a pair.
    EXPECT_EQ(ToLowerFixed("ÖL-Zebra ÷×"), "öl-zebra ÷×");
    EXPECT_EQ(LowerFirstFixed("ÄPFEL"), "äPFEL");
    EXPECT_EQ(LowerFirstFixed(""), "");
    EXPECT_EQ(ToUpperFixed("ÿ€"), "ÿ€") << "letters without a Latin-1 capital, and other characters, stay";
}

}  // namespace
}  // namespace engine
