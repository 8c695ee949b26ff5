// The service's side of the request signature: recomputes what a client
// must have sent and checks the time stamp against the service's clock.
#pragma once

#include <string>
#include <string_view>

namespace demo {

// RFC 1321 MD5 of the bytes, as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

// The signature of a request: MD5 hex over pid, the stamp reversed, the MD5
// hex of the signed values (joined without separators), and the stamp.
std::string requestSignature(std::string_view pid, std::string_view stamp, std::string_view signInput);

// The service's clock as a stamp: seconds since 1970-01-01 00:00:00 UTC.
long long currentStamp();

} // namespace demo
