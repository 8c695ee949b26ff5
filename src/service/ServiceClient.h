// What the four signed service clients share: the HTTP exchange, the answer
// document, the time stamp and the signature. Each client adds its records,
// its parameters and its reading of the answer.
#pragma once

#include "platform/HttpClient.h"
#include "platform/XmlDocument.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Every byte as "%" and two upper-case hex digits, letters and digits too.
std::string UrlEncodeBytes(std::string_view Text);

// The request signature: MD5 hex of pid, the stamp reversed, the MD5 hex of
// the sign input, and the stamp.
std::string RequestSignature(std::string_view Pid, std::string_view Stamp, std::string_view SignInput);

// Seconds since 1970-01-01 00:00:00 UTC.
std::int64_t UnixTimeNow();

class TServiceClient {
public:
    TServiceClient(const TServiceClient&) = delete;
    TServiceClient& operator=(const TServiceClient&) = delete;

    // Longest wait for data from the server, per wait; 15000 ms by default.
    void setReadTimeoutMs(long ms) { FHttp.setReadTimeoutMs(ms); }
    long readTimeoutMs() const { return FHttp.readTimeoutMs(); }
    long connectTimeoutMs() const { return FHttp.connectTimeoutMs(); }

    // The time source of the stamp (seconds since 1970 UTC). Tests fix it.
    using Clock = std::function<std::int64_t()>;
    void setClock(Clock clock) { FClock = clock ? std::move(clock) : Clock(UnixTimeNow); }

protected:
    explicit TServiceClient(std::string_view keyElement);
    virtual ~TServiceClient();

    // Builds the URL, sends it, parses the answer, checks the key element and
    // reads the entries. False on any failure.
    bool SendRequest();
    // The part of SendRequest after the transfer: parse, key check, entries.
    bool ReadBody(std::string_view Body);
    virtual std::string BuildRequestUrl() = 0;
    virtual bool ParseResponse() = 0;
    std::string GetStamp() const;

    // script_url + "?" + query + "&stamp=..&pid=.." + "&sign=..", as every
    // client but the link conversion lays it out.
    std::string SignedUrl(const std::string& ScriptUrl, std::string Query, const std::string& Pid,
                          std::string_view SignInput) const;

    platform::HttpClient FHttp;
    platform::XmlDocument FXml;

private:
    std::string FKeyElement;
    Clock FClock{UnixTimeNow};
};
