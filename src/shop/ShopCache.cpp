/*
 * Keeps a page of goods per seller slot. FillShopGoods loads a goods answer into a slot and marks
 * its end with an empty title. ShopIdList gives the ids to convert, MatchShopLinks stores the
 * converted links, and ShopItemLink picks the link for a clicked good. Every reader counts goods
 * through ShopGoodsCount, so the empty-title end mark must follow each fill.
 */
#include "shop/ShopCache.h"

#include <charconv>
#include <limits>

namespace shop {

void ClearShops(ASHOP_ITEM& shops)
{
    for (SHOP_ITEM& shop : shops) {
        shop.PageNo = 1;
        shop.Nick.clear();
        for (int i = 0; i < ShopPageSize; ++i)
            shop.Items[i] = ITEM{};
        shop.LinksConverted = false;
    }
}

bool ShopPageCount(const std::string& totalResults, std::int32_t& pageCount)
{
    long long total = 0;
    const char* first = totalResults.data();
    const char* last = first + totalResults.size();
    const auto [end, ec] = std::from_chars(first, last, total);
    // These cases all fail without touching pageCount: empty text, trailing characters as in
    // "12a", a value outside long long, or a negative total.
    if (totalResults.empty() || ec != std::errc{} || end != last || total < 0)
        return false;
    // Rounds up; for example, 81 goods give 81/40 = 2 plus 1 for the remainder, so 3 pages.
    const long long pages = total / ShopPageSize + (total % ShopPageSize != 0 ? 1 : 0);
    if (pages > std::numeric_limits<std::int32_t>::max())
        return false;
    pageCount = static_cast<std::int32_t>(pages);
    return true;
}

void FillShopGoods(SHOP_ITEM& shop, std::span<const Tb_Items_Info> answer)
{
    int i = 0;
    // Stops at 40 goods, at the end of the answer, or at its first empty title, whichever comes
    // first; i is then the number of goods copied.
    for (; i < ShopPageSize && i < static_cast<int>(answer.size()) && !answer[i].title.empty(); ++i) {
        ITEM& item = shop.Items[i];
        item.Title = answer[i].title;
        item.Price = answer[i].price;
        item.PicUrl = answer[i].pic_url;
        item.NumIid = answer[i].num_iid;
        item.Volume = answer[i].volume;
    }
    // Goods past the end mark keep their old texts; every reader stops here.
    shop.Items[i].Title.clear();
    // All 41 links are emptied, so ShopItemLink falls back to the shop link until MatchShopLinks
    // runs for this page.
    for (ITEM& item : shop.Items)
        item.ClickUrl.clear();
    shop.LinksConverted = false;

    // If the total is missing or unreadable, a page with goods becomes the last page (PageNo 3
    // gives PageCount 3), and an empty answer gives 0.
    std::int32_t count = 0;
    if (!answer.empty() && ShopPageCount(answer[0].total_results, count))
        shop.PageCount = count;
    else
        shop.PageCount = i > 0 ? shop.PageNo : 0;
}

int ShopGoodsCount(const SHOP_ITEM& shop)
{
    int n = 0;
    while (n < ShopPageSize && !shop.Items[n].Title.empty())
        ++n;
    return n;
}

std::string ShopIdList(const SHOP_ITEM& shop)
{
    std::string ids;
    const int n = ShopGoodsCount(shop);
    for (int i = 0; i < n; ++i) {
        ids += shop.Items[i].NumIid;
        ids += ',';
    }
    return ids;
}

void MatchShopLinks(SHOP_ITEM& shop, std::span<const Tbk_Items_Convert_Info> answer)
{
    const int n = ShopGoodsCount(shop);
    for (int i = 0; i < n; ++i) {
        ITEM& item = shop.Items[i];
        // Cleared first, so a good that is absent from the answer keeps an empty link and opens
        // the shop link.
        item.ClickUrl.clear();
        for (const Tbk_Items_Convert_Info& entry : answer) {
            if (entry.num_iid.empty())
                break;
            if (entry.num_iid == item.NumIid) {
                item.ClickUrl = entry.click_url;
                break;
            }
        }
    }
    shop.LinksConverted = true;
}

std::string ShopItemLink(const SHOP_ITEM& shop, int index)
{
    // Catches indices from a link that lie past this page's goods, such as 35 on a page of 20.
    if (index < 0 || index >= ShopGoodsCount(shop))
        return {};
    const std::string& link = shop.Items[index].ClickUrl;
    return link.empty() ? shop.ShopUrl : link;
}

} // namespace shop
