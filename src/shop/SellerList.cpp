/*
 * Builds the seller-list page from a page of search items and fills the shop cache slots in the
 * same pass. The style head is spliced from fixed parts with the caller's colour placed between
 * each pair. Each distinct seller then gets a row whose link is "#" followed by its slot number as
 * two digits, which ReadIndexLink turns back into that slot. Row k and slot k always refer to the
 * same seller.
 */
#include "shop/SellerList.h"

#include "search/HtmlText.h"
#include "search/ResultPage.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace shop {

namespace {

// Five parts joined by four copies of the colour: the title, location, credit and body text
// colours, in that order.
constexpr std::string_view HeadParts[] = {
    R"(<head> <meta http-equiv="Content-Type" content="text/html; charset=gb2312" /> <style> .item{MARGIN: 0px;cursor:pointer;border:1px solid #dddddd;width:242px;padding-top: 7px;padding-right: 4px;padding-bottom: 2px;padding-left: 5px;}a{text-decoration: none;} .mytitle{COLOR:)",
    R"(;DISPLAY: block;TEXT-ALIGN: left;padding-bottom: 2px;float: left;padding-right: 4px;}.mylocal{COLOR:)",
    R"(;DISPLAY: block;TEXT-ALIGN:right;padding-bottom: 2px;}.mycredit{COLOR:)",
    R"(;DISPLAY: block;float: left;padding-top: 2px;}img {border-top-width: 0px;border-right-width: 0px;border-bottom-width: 0px;border-left-width: 0px;}</style> <script language=JavaScript> function over(mydiv) {mydiv.style.border="1px solid #99bbe8";mydiv.style.background= "#dfe8f6";}function out(mydiv) {mydiv.style.border="1px solid #dddddd";mydiv.style.background= "";}</script> </head><body leftMargin=0  topMargin=0 scroll="no" style="color:)",
    R"(;font-size:12px;width:100%; border-width=0;">)",
};

// Zero-padded, so slot 3 becomes "03"; slots 0 to 39 always give exactly two digits.
std::string twoDigits(int k)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", k);
    return text;
}

} // namespace

// Masking keeps each channel within 0..255. For example, (255, 128, 0) gives "#ff8000 ", and 256
// prints as "00".
std::string ColorToHtmlText(int red, int green, int blue)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%.2x%.2x%.2x ", red & 0xff, green & 0xff, blue & 0xff);
    return text;
}

std::string BuildSellerList(std::span<const Tbk_Items_Info> items, const std::string& colour, ASHOP_ITEM& shops)
{
    std::string page(HeadParts[0]);
    for (size_t p = 1; p < std::size(HeadParts); ++p) {
        page += colour;
        page += HeadParts[p];
    }

    std::vector<std::string> listed;
    // At most ShopPageSize items are read, which also keeps the slot index below 40 of the 41
    // slots.
    const size_t n = std::min(items.size(), size_t(ShopPageSize));
    for (size_t i = 0; i < n; ++i) {
        const Tbk_Items_Info& item = items[i];
        // An empty nick marks the end of the answer, and no later item is looked at.
        if (item.nick.empty())
            break;
        // Linear search over the sellers listed so far: a repeat seller adds no row and leaves its
        // slot with its first item's fields.
        if (std::find(listed.begin(), listed.end(), item.nick) != listed.end())
            continue;
        // The slot is the count of distinct sellers before this one, so slots fill 0, 1, 2 and so
        // on without gaps.
        const int k = int(listed.size());
        SHOP_ITEM& shop = shops[k];
        shop.Nick = item.nick;
        shop.ShopUrl = item.shop_click_url;
        shop.CreditPicUrl = search::CreditPictureUrl(item.seller_credit_score);
        shop.Location = item.item_location;

        page += R"(<a href="#)" + twoDigits(k)
            + R"~("><DIV class="item" onMouseOver="over(this)" onMouseOut="out(this)">)~";
        page += R"(<DIV class="mytitle">卖家：)" + search::EscapeHtml(shop.Nick) + "</DIV>";
        page += R"(<div class="mylocal">地区：)" + search::EscapeHtml(shop.Location) + "</div>";
        page += R"(<div class="mycredit">信用：</div>)";
        // Without a credit picture the row keeps its label but shows no image.
        if (!shop.CreditPicUrl.empty())
            page += R"(<img src=")" + search::EscapeHtml(shop.CreditPicUrl) + R"("/>)";
        page += "</DIV></a>";
        listed.push_back(item.nick);
    }
    page += "</body>";
    return page;
}

} // namespace shop
