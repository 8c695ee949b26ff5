// The service's own HTML pages: the channel and events side pages, the
// counter page, and the small item and shop pages the links lead to.
#pragma once

#include "demo/Catalog.h"

#include <string>
#include <string_view>

namespace demo {

std::string htmlEscape(std::string_view text);

std::string channelPage(const Catalog& catalog, std::string_view baseUrl);
std::string eventsPage(const Catalog& catalog, std::string_view baseUrl);
std::string countPage(long long hits);
std::string itemPage(const Catalog& catalog, const Good& good, std::string_view baseUrl);
std::string shopPage(const Catalog& catalog, std::uint32_t seller, std::string_view baseUrl);
std::string homePage(std::string_view baseUrl);
std::string notFoundPage(std::string_view path);

} // namespace demo
