/*
 * Checks the MD5 helpers against known digests, both as raw 16-byte digests and as lowercase hex.
 * It also checks that UrlEncodeBytes writes every byte as % plus two uppercase hex digits, with no
 * exceptions for letters. Finally it checks one request signature built from pid, reversed stamp,
 * hashed sign input and stamp.
 */
#include "service/MD5.h"
#include "service/ServiceClient.h"

#include <gtest/gtest.h>

namespace {

TEST(MD5, KnownDigests)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"}, // every byte counts
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(MD5DigestToHex(MD5Digest(text)), hex);
        EXPECT_EQ(MD5Hex(text), hex);
    }
    // The raw digest is indexed by byte, so d[0] and d[15] must match the first and last hex pairs
    // of the "abc" digest above.
    const TMD5Digest d = MD5Digest("abc");
    EXPECT_EQ(d[0], 0x90);
    EXPECT_EQ(d[15], 0x72);
}

TEST(UrlEncodeBytes, EveryByteTwoUpperCaseDigits)
{
    EXPECT_EQ(UrlEncodeBytes(""), "");
    EXPECT_EQ(UrlEncodeBytes("ab"), "%61%62");
    EXPECT_EQ(UrlEncodeBytes("\t\x01 ,"), "%09%01%20%2C");
    EXPECT_EQ(UrlEncodeBytes("\xE6\xB1\x9F\xFF"), "%E6%B1%9F%FF");
    EXPECT_EQ(UrlEncodeBytes(std::string("\0", 1)), "%00");
}

TEST(RequestSignature, ReversedStampKeepsLeadingZeros)
{
    // md5("mm_16888888_0_0" + "0100001821" + md5("0") + "1281000010"), worked out apart.
    EXPECT_EQ(RequestSignature("mm_16888888_0_0", "1281000010", "0"), "19262c78436dc5fb8e89fdb7180282c4");
}

} // namespace
