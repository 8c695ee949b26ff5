// The answers of the four signed scripts, in the XML shape of the open API,
// and the check every signed request passes first.
#pragma once

#include "demo/Catalog.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// Query parameters, already percent-decoded (the same type as the HTTP
// library's).
using Params = std::multimap<std::string, std::string>;

struct Answer {
    int status = 200;
    std::string contentType = "text/xml; charset=utf-8";
    std::string body;
    std::string outcome;  // a few words for the request log
};

struct ScriptContext {
    const Catalog& catalog;
    std::string baseUrl;  // the service's own base, ending in "/"
    const std::vector<std::string>& publisherIds;
    long long nowStamp = 0;
    long long stampTolerance = 600;  // seconds either way
};

// Open API codes of the error answer.
enum ErrorCode : int {
    InvalidSignature = 25,
    MissingPublisher = 28,
    InvalidPublisher = 29,
    MissingStamp = 30,
    InvalidStamp = 31,
    MissingArguments = 40,
    InvalidArguments = 41,
};

Answer errorAnswer(int code, std::string_view message);

Answer answerItemcats(const ScriptContext& context, const Params& params);
Answer answerTbkItems(const ScriptContext& context, const Params& params);
Answer answerTbItems(const ScriptContext& context, const Params& params);
Answer answerItemsConvert(const ScriptContext& context, const Params& params);

// Addresses of the service's own pages and pictures for a good or seller.
std::string goodPictureUrl(std::string_view baseUrl, const Good& good);
std::string itemPageUrl(std::string_view baseUrl, const Good& good);
std::string shopPageUrl(std::string_view baseUrl, std::uint32_t seller);
std::string priceText(std::int64_t cents);
std::string locationText(const Seller& seller);

// Seller credit level (1..20) of a credit name ("1heart" … "5goldencrown"), 0
// for an unknown name.
int creditLevelOf(std::string_view name);

} // namespace demo
