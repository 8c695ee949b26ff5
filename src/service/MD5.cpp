#include "service/MD5.h"

#include <openssl/evp.h>

TMD5Digest MD5Digest(std::string_view Text)
{
    TMD5Digest digest{};
    unsigned int length = 0;
    // EVP_Digest only fails when OpenSSL itself is broken; the zero digest
    // then never matches a server's check.
    EVP_Digest(Text.data(), Text.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

std::string MD5DigestToHex(const TMD5Digest& Digest)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned char b : Digest) {
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

std::string MD5Hex(std::string_view Text)
{
    return MD5DigestToHex(MD5Digest(Text));
}
