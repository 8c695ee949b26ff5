// The software-info client: one unsigned GET with the publisher id, answered
// by a few "key=value" lines that name the newest version and its archive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SOFT_INFO {
    std::string Spare1;
    std::string Spare2;
    std::string DownloadUrl;
    std::string PackageName;
    std::string Spare3;
    std::string Version;
};

class TOK final {
public:
    TOK() = default;
    TOK(const TOK&) = delete;
    TOK& operator=(const TOK&) = delete;

    // GET of Url + "?pid=" + Pid; the body as UTF-8 text ("" when it is not
    // valid UTF-8), or "error" when the request fails.
    std::string Fetch(const std::string& Url, const std::string& Pid);
    // Clears Info, fetches and fills it. False when Pid is empty (nothing is
    // sent) or the request failed.
    bool GetSoftInfo(const std::string& Url, const std::string& Pid, SOFT_INFO& Info);

    // Bounded waits for the request, like the other service clients.
    void setReadTimeoutMs(long ms) { FReadTimeoutMs = ms; }
    long readTimeoutMs() const { return FReadTimeoutMs; }
    void setConnectTimeoutMs(long ms) { FConnectTimeoutMs = ms; }
    long connectTimeoutMs() const { return FConnectTimeoutMs; }

private:
    long FReadTimeoutMs = 15000;
    long FConnectTimeoutMs = 5000;
};

// The answer's lines: CR, LF and the end end a line, runs of breaks count as
// one, quoted stretches ('...' or "...") may hold breaks, blanks are kept.
std::vector<std::string> SplitSoftInfoLines(std::string_view Text);
// Fills Info from an answer text (line 1 skipped, lines 2 to 7 mapped in the
// answer's fixed order, further lines ignored). Info is cleared first.
void ReadSoftInfo(std::string_view Text, SOFT_INFO& Info);
