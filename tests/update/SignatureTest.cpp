/*
 * Tests base64 decoding against standard vectors and strict refusals, then signature checks over
 * bytes and over files. The signature tests use Ed25519 key pairs made fresh by testkeys, so no
 * fixed key is involved.
 */
#include "update/Signature.h"

#include "TempDir.h"
#include "TestKeys.h"
#include "TestZip.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, DecodesStandardVectorsAndRefusesEverythingElse)
{
    const struct {
        std::string text;
        bool ok;
        std::string bytes;
    } cases[] = {
        {"", true, ""},
        {"Zg==", true, "f"},
        {"Zm8=", true, "fo"},
        {"Zm9v", true, "foo"},
        {"Zm9vYmFy", true, "foobar"},
        {"+/+/", true, "\xfb\xff\xbf"},
        {"Zm9", false, ""},          // not a multiple of four
        {"Zm9v\n", false, ""},       // line break
        {"Zm 9v", false, ""},        // blank
        {"Zh==", false, ""},         // bits under the padding
        {"Z===", false, ""},         // three padding characters
        {"Zg==Zm9v", false, ""},     // data after padding
        {"Zm-v", false, ""},         // URL alphabet
    };
    // Every accepted case must also round-trip: encoding the decoded bytes has to give back
    // exactly the original text, so accepted input is always the canonical encoding.
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(update::DecodeBase64(c.text, bytes), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(bytes, c.bytes) << c.text;
            EXPECT_EQ(update::EncodeBase64(c.bytes), c.text);
        }
    }
}

TEST(Signature, AcceptsOnlyTheSignerKeyOverTheSignedBytes)
{
    const auto key = testkeys::MakeKeyPair();
    const auto other = testkeys::MakeKeyPair();
    // 16 bytes including a NUL, 0x01 and 0xff, so the signed data is binary rather than text.
    const std::string data("program bytes\0\x01\xff", 16);
    const std::string sig = testkeys::Sign(key, data);
    std::string flipped = data;
    flipped[3] ^= 0x01;
    std::string sigBytes;
    ASSERT_TRUE(update::DecodeBase64(sig, sigBytes));
    // Re-encoding 63 of the 64 signature bytes, or 65 bytes, yields well-formed base64 of the
    // wrong length, so these cases fail on the length and not in decoding.
    const std::string shortSig = update::EncodeBase64(sigBytes.substr(0, 63));
    const std::string longSig = update::EncodeBase64(sigBytes + "x");
    std::string badSigBytes = sigBytes;
    // XOR with 0x40 flips one bit of signature byte 10 while the re-encoded text stays valid
    // base64.
    badSigBytes[10] ^= 0x40;

    // One closing LF or CR LF after the signature text is accepted; a second line break or a
    // leading blank is refused, as are a key that does not decode to 32 bytes and an empty key.
    const struct {
        const char* what;
        std::string data;
        std::string sigText;
        std::string key;
        bool ok;
    } cases[] = {
        {"signed bytes", data, sig, key.publicBase64, true},
        {"closing LF", data, sig + "\n", key.publicBase64, true},
        {"closing CR LF", data, sig + "\r\n", key.publicBase64, true},
        {"flipped data byte", flipped, sig, key.publicBase64, false},
        {"flipped signature bit", data, update::EncodeBase64(badSigBytes), key.publicBase64, false},
        {"wrong key", data, sig, other.publicBase64, false},
        {"short signature", data, shortSig, key.publicBase64, false},
        {"long signature", data, longSig, key.publicBase64, false},
        {"empty signature", data, "", key.publicBase64, false},
        {"two lines", data, sig + "\n\n", key.publicBase64, false},
        {"leading blank", data, " " + sig, key.publicBase64, false},
        {"key not 32 bytes", data, sig, update::EncodeBase64("short"), false},
        {"empty key", data, sig, "", false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(update::VerifySignature(c.data, c.sigText, c.key, &error), c.ok) << c.what;
        // The error text must be empty exactly when verification passes, and non-empty on every
        // refusal.
        EXPECT_EQ(error.empty(), c.ok) << c.what << ": " << error;
    }
}

TEST(Signature, ChecksFilesAndFailsWhenOneIsMissing)
{
    const TempDir dir;
    const auto key = testkeys::MakeKeyPair();
    const std::string program = dir.file("new.exe");
    const std::string sigFile = dir.file("new.exe.sig");
    testzip::WriteAll(program, "#!/bin/sh\necho new\n");
    // The signature file ends in "\n", the form the closing-LF case allows.
    testzip::WriteAll(sigFile, testkeys::Sign(key, "#!/bin/sh\necho new\n") + "\n");

    std::string error;
    EXPECT_TRUE(update::VerifyFileSignature(program, sigFile, key.publicBase64, &error)) << error;
    EXPECT_FALSE(update::VerifyFileSignature(program, dir.file("absent.sig"), key.publicBase64, &error));
    EXPECT_FALSE(update::VerifyFileSignature(dir.file("absent.exe"), sigFile, key.publicBase64, &error));

    // Rewriting the program after signing must make the same signature fail.
    testzip::WriteAll(program, "#!/bin/sh\necho evil\n");
    EXPECT_FALSE(update::VerifyFileSignature(program, sigFile, key.publicBase64, &error));
}

} // namespace
