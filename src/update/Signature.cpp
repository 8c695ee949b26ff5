#include "update/Signature.h"

#include "update/Utf8Path.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>

namespace update {
namespace {

// Standard base64 alphabet, in which a character's position is its six-bit value.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kSignatureBytes = 64;
constexpr std::size_t kPublicKeyBytes = 32;
// A signature file is one short line; anything much longer is not one.
constexpr std::uintmax_t kMaxSignatureFile = 1024;

// Returns -1 for any character outside the alphabet, including '=', which the decoder handles
// before calling this.
int SextetOf(char c)
{
    const auto pos = kAlphabet.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

// The error text is optional, and a null pointer drops it.
void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

bool ReadFile(const std::string& path, std::string& bytes, std::uintmax_t limit, std::string* error)
{
    std::error_code ec;
    const auto p = Utf8Path(path);
    // The size is checked before reading, so an oversized file is refused without being loaded.
    const auto size = std::filesystem::file_size(p, ec);
    if (ec) {
        SetError(error, "cannot read " + path + ": " + ec.message());
        return false;
    }
    if (size > limit) {
        SetError(error, path + " is too large");
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(error, "cannot read " + path);
        return false;
    }
    return true;
}

} // namespace

bool DecodeBase64(std::string_view text, std::string& bytes)
{
    bytes.clear();
    // Padding is required, so the length must be a multiple of four: "QQ" fails, while "QQ=="
    // gives one byte.
    if (text.size() % 4 != 0)
        return false;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // '=' is accepted only in the last group, and only at positions 2 and 3.
        const bool last = i + 4 == text.size();
        std::array<int, 4> v{};
        int pad = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=' && last && j >= 2) {
                ++pad;
                v[j] = 0;
                continue;
            }
            // A sextet after '=' is refused, so "QQ=A" fails.
            if (pad > 0)
                return false; // data after padding
            v[j] = SextetOf(c);
            if (v[j] < 0)
                return false;
        }
        // Four sextets make 24 bits; for example, "TWFu" is 19, 22, 5, 46, which gives the bytes
        // 77, 97, 110.
        const unsigned triple = (unsigned(v[0]) << 18) | (unsigned(v[1]) << 12)
            | (unsigned(v[2]) << 6) | unsigned(v[3]);
        bytes.push_back(static_cast<char>((triple >> 16) & 0xff));
        // One '=' drops the last byte of the group, and two drop the last two.
        if (pad < 2)
            bytes.push_back(static_cast<char>((triple >> 8) & 0xff));
        if (pad < 1)
            bytes.push_back(static_cast<char>(triple & 0xff));
        // Bits hidden under the padding must be zero: one text, one value.
        if ((pad == 1 && (triple & 0xff) != 0) || (pad == 2 && (triple & 0xffff) != 0))
            return false;
    }
    return true;
}

std::string EncodeBase64(std::string_view bytes)
{
    std::string out;
    // The output rounds up to whole groups of four, so 4 bytes give 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned triple = 0;
        for (std::size_t j = 0; j < 3; ++j)
            triple = (triple << 8) | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            out.push_back(j <= n ? kAlphabet[(triple >> (18 - 6 * j)) & 0x3f] : '=');
    }
    return out;
}

bool VerifySignature(std::string_view data, std::string_view signatureText,
                     std::string_view publicKeyBase64, std::string* error)
{
    // One line: a single closing line break is allowed, nothing else.
    if (signatureText.ends_with("\r\n"))
        signatureText.remove_suffix(2);
    else if (signatureText.ends_with('\n'))
        signatureText.remove_suffix(1);

    std::string signature;
    // Ed25519 signatures are 64 bytes and keys are 32, so any other length is refused before
    // OpenSSL sees it.
    if (!DecodeBase64(signatureText, signature) || signature.size() != kSignatureBytes) {
        SetError(error, "the signature is not base64 of 64 bytes");
        return false;
    }
    std::string key;
    if (!DecodeBase64(publicKeyBase64, key) || key.size() != kPublicKeyBytes) {
        SetError(error, "the public key is not base64 of 32 bytes");
        return false;
    }

    // Builds the key from the 32 raw bytes; both handles are freed on every return.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key.data()), key.size()),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 uses no separate digest, so the digest argument is null and all of the data goes to
    // the one-shot EVP_DigestVerify.
    if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) {
        SetError(error, "cannot set up the signature check");
        return false;
    }
    const int rc = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                                    signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                                    data.size());
    // Only 1 counts as a match; 0 and negative error results are both reported as a mismatch.
    if (rc != 1) {
        SetError(error, "the signature does not match");
        return false;
    }
    return true;
}

bool VerifyFileSignature(const std::string& filePath, const std::string& signaturePath,
                         std::string_view publicKeyBase64, std::string* error)
{
    std::string signatureText;
    // The signature file is read first and capped at kMaxSignatureFile bytes.
    if (!ReadFile(signaturePath, signatureText, kMaxSignatureFile, error))
        return false;
    std::string data;
    // -1 cast to uintmax_t is the largest value, so the data file has no size cap.
    if (!ReadFile(filePath, data, static_cast<std::uintmax_t>(-1), error))
        return false;
    return VerifySignature(data, signatureText, publicKeyBase64, error);
}

} // namespace update
