// The two shop pages of a seller's slot, list and big pictures, with the
// heads of the result pages. A good's picture and title link to its index
// as two digits, which the shop browser's navigation handler catches.
#pragma once

#include "shop/ShopCache.h"

#include <string>

namespace shop {

std::string BuildShopListPage(const SHOP_ITEM& shop);
std::string BuildShopPicturePage(const SHOP_ITEM& shop);

} // namespace shop
