#include "service/ok.h"

#include "platform/HttpClient.h"

#include <array>
#include <exception>

namespace {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s)
{
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        // An ASCII byte stands alone and needs no continuation bytes.
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        // lo and hi bound only the first continuation byte. E0 and F0 raise the floor to reject
        // overlong forms, ED lowers the ceiling to reject surrogates, and F4 caps the value at
        // U+10FFFF.
        unsigned lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                lo = 0xA0;
            if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                lo = 0x90;
            if (b == 0xF4)
                hi = 0x8F;
        } else {
            // Bytes 80 to C1 and F5 to FF never start a sequence: they are continuation bytes,
            // overlong two-byte leads, or leads of values past U+10FFFF.
            return false;
        }
        // The last continuation byte sits at i + extra, which must lie inside the text. For
        // example, a lone E4 at the end fails.
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            const unsigned min = k == 1 ? lo : 0x80;
            const unsigned max = k == 1 ? hi : 0xBF;
            if (c < min || c > max)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

std::vector<std::string> SplitSoftInfoLines(std::string_view Text)
{
    std::vector<std::string> lines;
    size_t i = 0;
    const size_t n = Text.size();
    while (i < n) {
        // Runs of breaks are skipped, so "a\r\n\r\nb" gives "a" and "b" with no empty line between
        // them.
        while (i < n && IsBreak(Text[i]))
            ++i;
        if (i >= n)
            break;
        const size_t start = i;
        while (i < n && !IsBreak(Text[i])) {
            const char c = Text[i++];
            if (c == '\'' || c == '"') {
                // A quoted stretch runs to the matching quote, breaks included.
                while (i < n && Text[i] != c)
                    ++i;
                // An unclosed quote takes the rest of the text into this line.
                if (i < n)
                    ++i;
            }
        }
        lines.emplace_back(Text.substr(start, i - start));
    }
    return lines;
}

void ReadSoftInfo(std::string_view Text, SOFT_INFO& Info)
{
    Info = SOFT_INFO{};
    // Answer lines 2 to 7, in order; line 1 is not read and further lines
    // have no field.
    const std::array<std::string SOFT_INFO::*, 6> targets = {
        &SOFT_INFO::Spare3,  &SOFT_INFO::Spare1,      &SOFT_INFO::PackageName,
        &SOFT_INFO::Version, &SOFT_INFO::DownloadUrl, &SOFT_INFO::Spare2,
    };
    const std::vector<std::string> lines = SplitSoftInfoLines(Text);
    for (size_t k = 0; k < targets.size() && k + 1 < lines.size(); ++k) {
        const std::string& line = lines[k + 1];
        const size_t eq = line.find('=');
        // Takes the text after the first "=", so "ver=2.0=b" gives "2.0=b". A line with no "=" is
        // taken whole.
        Info.*targets[k] = eq == std::string::npos ? line : line.substr(eq + 1);
    }
}

std::string TOK::Fetch(const std::string& Url, const std::string& Pid)
{
    try {
        platform::HttpClient http;
        // Bounded waits, so a server that accepts and never answers cannot
        // hold up start-up for good.
        http.setReadTimeoutMs(FReadTimeoutMs);
        http.setConnectTimeoutMs(FConnectTimeoutMs);
        std::string body;
        if (!http.get(Url + "?pid=" + Pid, body))
            return "error";
        // An invalid UTF-8 body yields empty text, not "error".
        if (!IsValidUtf8(body))
            return {};
        return body;
    } catch (const std::exception&) {
        return "error";
    }
}

bool TOK::GetSoftInfo(const std::string& Url, const std::string& Pid, SOFT_INFO& Info)
{
    Info = SOFT_INFO{};
    if (Pid.empty())
        return false;
    const std::string text = Fetch(Url, Pid);
    // Only the "error" text counts as failure. Empty text from an invalid body passes, so the
    // result is true with Info left cleared.
    if (text == "error")
        return false;
    ReadSoftInfo(text, Info);
    return true;
}
