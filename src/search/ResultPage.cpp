/*
 * Renders a tab's items as one of two HTML pages: a fixed head (ListHead or PictureHead), one
 * block per shown item, then a closing body tag. Both builders count the items with ShownCount and
 * pass each one, with its index, to an append function that writes straight into the growing page
 * string. The index becomes the argument of the picture's OnPic click handler. Every service value
 * goes in only through EscapeHtml, TitleHtml or HrefAttribute, and the credit picture address
 * comes from CreditPictureUrl.
 */
#include "search/ResultPage.h"

#include "config/AppSettings.h"

#include <charconv>

namespace search {

// The whole text must be a decimal number: from_chars stops at the first non-digit, so "5x" leaves
// ptr short of end and is refused, as are "", "0" and "-3". Score "3" picks CreditImages[2], which
// is appended after the base URL and "newrank/".
std::string CreditPictureUrl(std::string_view score)
{
    int n = 0;
    const char* end = score.data() + score.size();
    auto [ptr, ec] = std::from_chars(score.data(), end, n);
    if (score.empty() || ec != std::errc() || ptr != end || n < 1 || n > int(CreditImages.size()))
        return {};
    return std::string(CreditImageBaseUrl) + "newrank/" + std::string(CreditImages[n - 1]);
}

namespace {

// How many of the items a page shows: up to the first empty title, at most 40.
size_t ShownCount(std::span<const Tbk_Items_Info> items)
{
    size_t n = 0;
    // Stops at the first empty title even when later items are filled, and a span of 50 full items
    // still gives 40.
    while (n < items.size() && n < size_t(ItemsPerPage) && !items[n].title.empty())
        ++n;
    return n;
}

// The outer item div carries the hover handlers, and i is the item's position in the span.
void AppendListItem(std::string& page, size_t i, const Tbk_Items_Info& item)
{
    const std::string credit = CreditPictureUrl(item.seller_credit_score);
    page += R"~(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)~";
    // The suffix sits outside the escaped value, so src is the escaped pic_url followed by
    // _sum.jpg.
    page += R"~(<div class="div_pic" onClick="OnPic()~" + std::to_string(i) + R"~()"><p><img src=")~"
        + EscapeHtml(item.pic_url) + R"~(_sum.jpg" /></p></div>)~";
    // HrefAttribute supplies its own leading space, which is why the literal ends right after
    // id="click_url". A non-web address leaves the anchor without an href.
    page += R"~(<div class="div_title"><a id="click_url")~" + HrefAttribute(item.click_url)
        + R"~( target="_blank"><span class="div_title1">)~" + TitleHtml(item.title) + "</span></a>";
    page += R"~(<div class="div_nick"><a)~" + HrefAttribute(item.shop_click_url) + R"~( target="_blank">)~"
        + EscapeHtml(item.nick) + "</a></div></div>";
    page += R"~(<div class="div_price"><span class="a">￥</span><span class="b">)~" + EscapeHtml(item.price)
        + "</span></div>";
    page += R"~(<div class="div_local">)~" + EscapeHtml(item.item_location) + "</div>";
    page += R"~(<div class="div_30">30天售出 )~" + EscapeHtml(item.volume) + " 件</div>";
    // Without a usable score the credit cell is still written, empty, so every row has the same
    // cells.
    if (credit.empty())
        page += R"~(<div class="div_credit"></div>)~";
    else
        page += R"~(<div class="div_credit"><img src=")~" + EscapeHtml(credit) + R"~("/></div>)~";
    page += "</div></div>";
}

// Writes the same fields as a list row but in another order, with no hover wrapper and the 160x160
// suffix. The credit picture goes inside the seller cell after a line break.
void AppendPictureItem(std::string& page, size_t i, const Tbk_Items_Info& item)
{
    const std::string credit = CreditPictureUrl(item.seller_credit_score);
    page += R"~(<div class="li">)~";
    page += R"~(<div class="div_pic" onclick="OnPic()~" + std::to_string(i) + R"~()"><p><img src=")~"
        + EscapeHtml(item.pic_url) + R"~(_160x160.jpg" /></p></div>)~";
    page += R"~(<div class="div_title"><a id="click_url")~" + HrefAttribute(item.click_url)
        + R"~( target="_blank">)~" + TitleHtml(item.title) + "</a></div>";
    page += R"~(<div class="div_price">￥<span class="b">)~" + EscapeHtml(item.price) + "</span></div>";
    page += R"~(<div class="div_30">30天已售出 )~" + EscapeHtml(item.volume) + " 件</div>";
    page += R"~(<div class="div_nick"><a)~" + HrefAttribute(item.shop_click_url) + R"~( target="_blank">)~"
        + EscapeHtml(item.nick) + "</a><br />";
    if (!credit.empty())
        page += R"~(<img src=")~" + EscapeHtml(credit) + R"~(" />)~";
    page += "</div>";
    page += R"~(<div class="div_local">)~" + EscapeHtml(item.item_location) + "</div>";
    page += "</div>";
}

} // namespace

std::string BuildResultListPage(std::span<const Tbk_Items_Info> items)
{
    std::string page(ListHead);
    const size_t n = ShownCount(items);
    // Reserves about 900 bytes per row plus room for the closing tag. This only avoids regrowth
    // and does not limit the page.
    page.reserve(page.size() + n * 900 + 8);
    // Items past n are never read, so entries after an empty title are ignored.
    for (size_t i = 0; i < n; ++i)
        AppendListItem(page, i, items[i]);
    page += "</body>";
    return page;
}

std::string BuildResultPicturePage(std::span<const Tbk_Items_Info> items)
{
    std::string page(PictureHead);
    const size_t n = ShownCount(items);
    page.reserve(page.size() + n * 700 + 8);
    for (size_t i = 0; i < n; ++i)
        AppendPictureItem(page, i, items[i]);
    page += "</body>";
    return page;
}

} // namespace search
