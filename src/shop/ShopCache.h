// The per-seller shop cache: one slot per seller of the seller list, each
// holding the page of goods last fetched for that seller and its links.
#pragma once

#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items_Convert.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// Goods shown on one shop page; the list ends at the first empty title.
inline constexpr int ShopPageSize = 40;
// Slots of the cache; the seller list fills at most ShopPageSize of them.
inline constexpr int ShopSlotCount = 41;

// One good of a shop page.
struct ITEM {
    std::string ClickUrl; // affiliate link, empty until the page is converted
    std::string Title;    // empty: end of the page's goods
    std::string Price;
    std::string NumIid;
    std::string PicUrl;
    std::string Volume;
};

// One seller's slot.
struct SHOP_ITEM {
    std::int32_t PageNo = 1;
    std::string Nick;
    std::string ShopUrl;
    std::string CreditPicUrl;
    std::string Location;
    std::int32_t PageCount = 0;
    std::array<ITEM, ShopPageSize + 1> Items{};
    // True once a conversion of the page shown has succeeded, so that a page
    // whose first good has no link is not converted again on every click.
    bool LinksConverted = false;
};

using ASHOP_ITEM = std::array<SHOP_ITEM, ShopSlotCount>;

namespace shop {

// Every slot back to page 1 with no seller and no goods. The shop link,
// credit picture, location and page count are left for the next seller.
void ClearShops(ASHOP_ITEM& shops);

// Number of shop pages for a total number of goods, rounding up: 0 gives
// 0, 40 gives 1, 41 gives 2. False when the text is not a decimal number
// of goods.
bool ShopPageCount(const std::string& totalResults, std::int32_t& pageCount);

// Copies a goods answer into the slot: up to 40 goods while titles are
// non-empty, the end mark after the last, every link emptied, the page
// count from the first entry's total. An answer without a readable total
// keeps the page shown as the last page (or no page when it has no goods).
void FillShopGoods(SHOP_ITEM& shop, std::span<const Tb_Items_Info> answer);

// Number of goods on the slot's page (up to the first empty title).
int ShopGoodsCount(const SHOP_ITEM& shop);

// The ids of the page's goods, each followed by ",".
std::string ShopIdList(const SHOP_ITEM& shop);

// Gives every good of the page the link of the answer entry with its id,
// searching all entries up to the first one with an empty id. Goods not in
// the answer keep an empty link.
void MatchShopLinks(SHOP_ITEM& shop, std::span<const Tbk_Items_Convert_Info> answer);

// The link a click on good `index` opens: its own link, or the shop link
// when it has none. Empty when the index is not a good of the page.
std::string ShopItemLink(const SHOP_ITEM& shop, int index);

} // namespace shop
