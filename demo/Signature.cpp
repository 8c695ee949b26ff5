/*
 * md5Hex hashes through OpenSSL's EVP_Digest and writes each digest byte as two lower-case hex
 * digits, high nibble first. requestSignature nests two of these hashes: the inner one covers
 * signInput alone, and the outer one covers that hash joined with pid and the stamp.
 */
#include "demo/Signature.h"

#include <openssl/evp.h>

#include <algorithm>
#include <ctime>

namespace demo {

std::string md5Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0F];
    }
    return out;
}

std::string requestSignature(std::string_view pid, std::string_view stamp, std::string_view signInput)
{
    // Example: pid "p" and stamp "1281" give "p1821", then the inner hex, then "1281" as the outer
    // input.
    std::string reversed(stamp);
    std::reverse(reversed.begin(), reversed.end());
    std::string outer(pid);
    outer += reversed;
    outer += md5Hex(signInput);
    outer += stamp;
    return md5Hex(outer);
}

long long currentStamp()
{
    return static_cast<long long>(std::time(nullptr));
}

} // namespace demo
