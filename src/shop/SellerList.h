// The seller list: the distinct sellers of a result page, one row each, and
// the shop slot each of them owns.
#pragma once

#include "service/Taobaoke_Items.h"
#include "shop/ShopCache.h"

#include <span>
#include <string>

namespace shop {

// "#rrggbb " (lower-case digits and one trailing blank, which ends up
// between the colour and the following semicolon of a style rule).
std::string ColorToHtmlText(int red, int green, int blue);

// Lists the sellers of `items` (up to the first empty nick, at most 40) in
// order of first occurrence, nicks compared byte for byte, and fills slot k
// of `shops` with the seller fields of seller k's first item. `shops` must
// have been cleared. Returns the page, its text in `colour`
// (as made by ColorToHtmlText; it is written into the style rules unchanged).
std::string BuildSellerList(std::span<const Tbk_Items_Info> items, const std::string& colour, ASHOP_ITEM& shops);

} // namespace shop
