// The two result pages of a tab, list and big pictures, built as one HTML
// string each from the tab's items. The heads are shared with the shop pages.
#pragma once

#include "search/HtmlText.h"
#include "search/PageHeads.h"
#include "service/Taobaoke_Items.h"

#include <span>
#include <string>
#include <string_view>

namespace search {

// Items a page shows at most.
inline constexpr int ItemsPerPage = 40;

// Address of the credit picture for a seller credit score "1".."20", under
// CreditImageBaseUrl + "newrank/"; empty for an empty, non-numeric or
// out-of-range score, which then shows no credit picture.
std::string CreditPictureUrl(std::string_view score);

// Items 0, 1, … while the title is not empty, at most 40, each as a row with
// an 80×80 picture, title, seller, price, location, sales and credit picture.
std::string BuildResultListPage(std::span<const Tbk_Items_Info> items);

// The same items as 210-pixel boxes with 160×160 pictures.
std::string BuildResultPicturePage(std::span<const Tbk_Items_Info> items);

} // namespace search
