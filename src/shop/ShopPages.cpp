/*
 * Renders the page of goods in a seller slot as HTML in two layouts: a list with small pictures
 * and a grid with 160x160 pictures. sellerParts escapes the seller's link, credit picture and
 * location once per page, and every good repeats them. Each good's picture and title link to its
 * index as two digits, so a click gives ReadIndexLink the index that ShopItemLink then resolves.
 * Only goods before the slot's end mark are drawn.
 */
#include "shop/ShopPages.h"

#include "search/HtmlText.h"
#include "search/PageHeads.h"

#include <cstdio>

namespace shop {

using search::EscapeHtml;

namespace {

// Same two-digit form as the seller list: 0 becomes "00", and indices stay below 40, so two digits
// always suffice.
std::string twoDigits(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", i);
    return text;
}

// The parts every good of a page repeats: seller link and credit picture.
struct SellerParts {
    std::string nickLink; // <a href="…" target="_blank">nick</a>
    std::string credit;   // escaped picture address, empty: no picture
    std::string location;
};

SellerParts sellerParts(const SHOP_ITEM& shop)
{
    SellerParts parts;
    // The shop address goes into the href through search::HrefAttribute, while the nick is escaped
    // separately as the link text.
    parts.nickLink = "<a" + search::HrefAttribute(shop.ShopUrl) + R"( target="_blank">)" + EscapeHtml(shop.Nick)
        + "</a>";
    // Both item builders check whether this text is empty to decide if a credit image is written.
    parts.credit = EscapeHtml(shop.CreditPicUrl);
    parts.location = EscapeHtml(shop.Location);
    return parts;
}

void appendListItem(std::string& page, int i, const ITEM& item, const SellerParts& seller)
{
    // The href is the bare two-digit index, with no "#" as in the seller list; only the last two
    // characters of the navigated address carry it.
    const std::string index = twoDigits(i);
    page += R"~(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)~";
    // The picture address gets a "_sum.jpg" suffix for the small list picture.
    page += R"(<div class="div_pic"><p><a href=")" + index + R"("><img src=")" + EscapeHtml(item.PicUrl)
        + R"(_sum.jpg" /></a></p></div>)";
    page += R"(<div class="div_title"><a href=")" + index + R"("><span class="div_title1">)"
        + search::TitleHtml(item.Title) + "</span></a>";
    page += R"(<div class="div_nick">)" + seller.nickLink + "</div></div>";
    page += R"(<div class="div_price"><span class="a">￥</span><span class="b">)" + EscapeHtml(item.Price)
        + "</span></div>";
    page += R"(<div class="div_local">)" + seller.location + "</div>";
    page += R"(<div class="div_30">30天售出 )" + EscapeHtml(item.Volume) + " 件</div>";
    // The credit cell is always written, and it stays empty when there is no picture.
    if (seller.credit.empty())
        page += R"(<div class="div_credit"></div>)";
    else
        page += R"(<div class="div_credit"><img src=")" + seller.credit + R"("/></div>)";
    page += "</div></div>";
}

void appendPictureItem(std::string& page, int i, const ITEM& item, const SellerParts& seller)
{
    const std::string index = twoDigits(i);
    page += R"(<div class="li">)";
    page += R"(<a href=")" + index + R"("><div class="div_pic"><p><img src=")" + EscapeHtml(item.PicUrl)
        + R"(_160x160.jpg" /></p></div></a>)";
    page += R"(<div class="div_title"><a href=")" + index + R"(">)" + search::TitleHtml(item.Title) + "</a></div>";
    page += R"(<div class="div_price">￥<span class="b">)" + EscapeHtml(item.Price) + "</span></div>";
    page += R"(<div class="div_30">30天已售出 )" + EscapeHtml(item.Volume) + " 件</div>";
    page += R"(<div class="div_nick">)" + seller.nickLink + "<br/>";
    // In the grid the credit image sits under the nick after a line break, and it is left out
    // completely when there is none.
    if (!seller.credit.empty())
        page += R"(<img src=")" + seller.credit + R"(" />)";
    page += "</div>";
    page += R"(<div class="div_local">)" + seller.location + "</div>";
    page += "</div>";
}

} // namespace

std::string BuildShopListPage(const SHOP_ITEM& shop)
{
    std::string page(search::ListHead);
    const SellerParts seller = sellerParts(shop);
    const int n = ShopGoodsCount(shop);
    // Reserves about 900 bytes per good so the string rarely grows while rows are appended; this
    // is an estimate, not a limit.
    page.reserve(page.size() + size_t(n) * 900 + 8);
    for (int i = 0; i < n; ++i)
        appendListItem(page, i, shop.Items[i], seller);
    page += "</body>";
    return page;
}

std::string BuildShopPicturePage(const SHOP_ITEM& shop)
{
    std::string page(search::PictureHead);
    const SellerParts seller = sellerParts(shop);
    const int n = ShopGoodsCount(shop);
    // The grid layout's rows are shorter, so about 700 bytes per good are reserved.
    page.reserve(page.size() + size_t(n) * 700 + 8);
    for (int i = 0; i < n; ++i)
        appendPictureItem(page, i, shop.Items[i], seller);
    page += "</body>";
    return page;
}

} // namespace shop
