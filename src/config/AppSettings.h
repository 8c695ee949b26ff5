// Values compiled into the program: the running version and the bases of
// the pictures and of the maker's site. The service URLs and the publisher id
// live with the service clients ("service/Taobaoke_Items.h").
#pragma once

#include "config/BuildSettings.h"

#include <string_view>

inline constexpr std::string_view CurrentVersion = "20100805";
inline constexpr std::string_view CreditImageBaseUrl = QINGYOU_CREDIT_IMAGE_BASE_URL;
inline constexpr std::string_view MakerSiteUrl = QINGYOU_MAKER_SITE_URL;
