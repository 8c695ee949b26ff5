// RFC 1321 MD5 over the bytes of a string, and its lower-case hex form.
// Used for request signatures and for the keys of search results.
#pragma once

#include <array>
#include <string>
#include <string_view>

using TMD5Digest = std::array<unsigned char, 16>;

TMD5Digest MD5Digest(std::string_view Text);
// The 32-character lower-case hexadecimal form, high nibble first.
std::string MD5DigestToHex(const TMD5Digest& Digest);
// MD5DigestToHex(MD5Digest(Text)).
std::string MD5Hex(std::string_view Text);
