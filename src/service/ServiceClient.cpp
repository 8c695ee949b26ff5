/*
 * Provides the shared request path of the signed clients. SendRequest asks the derived class for a
 * URL and fetches it. ReadBody then parses the answer and requires the client's key element under
 * the root; only after that does the derived ParseResponse read entries. SignedUrl appends the
 * stamp and pid and a signature over them and the client's sign input, with the stamp taken from
 * the replaceable clock.
 */
#include "service/ServiceClient.h"

#include "service/MD5.h"

#include <chrono>
#include <exception>

// Escapes even letters and digits, so "a b" becomes "%61%20%62".
std::string UrlEncodeBytes(std::string_view Text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(Text.size() * 3);
    for (char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

std::string RequestSignature(std::string_view Pid, std::string_view Stamp, std::string_view SignInput)
{
    std::string outer(Pid);
    // With pid "P", stamp "123" and sign input S, the outer text is "P" + "321" + MD5Hex(S) +
    // "123".
    outer.append(Stamp.rbegin(), Stamp.rend());
    outer += MD5Hex(SignInput);
    outer += Stamp;
    return MD5Hex(outer);
}

std::int64_t UnixTimeNow()
{
    // system_clock counts from 1970-01-01 00:00:00 UTC; the cast truncates
    // toward zero.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TServiceClient::TServiceClient(std::string_view keyElement) : FKeyElement(keyElement) {}

TServiceClient::~TServiceClient() = default;

std::string TServiceClient::GetStamp() const
{
    return std::to_string(FClock());
}

std::string TServiceClient::SignedUrl(const std::string& ScriptUrl, std::string Query, const std::string& Pid,
                                      std::string_view SignInput) const
{
    // The stamp is read once and used in both the query and the signature, so a clock tick cannot
    // make them differ.
    const std::string stamp = GetStamp();
    Query += "&stamp=";
    Query += stamp;
    Query += "&pid=";
    Query += Pid;
    return ScriptUrl + "?" + Query + "&sign=" + RequestSignature(Pid, stamp, SignInput);
}

bool TServiceClient::SendRequest()
{
    try {
        // Cleared first, so a failed transfer leaves no earlier answer behind.
        FXml.clear();
        const std::string url = BuildRequestUrl();
        std::string body;
        if (!FHttp.get(url, body))
            return false;
        return ReadBody(body);
    } catch (const std::exception&) {
        return false;
    }
}

bool TServiceClient::ReadBody(std::string_view Body)
{
    if (!FXml.parse(Body))
        return false;
    if (FXml.root().child(FKeyElement).isNull())
        return false;
    return ParseResponse();
}
