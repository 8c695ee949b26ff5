/*
 * Checks the two layouts that render one seller's current page of goods as HTML, BuildShopListPage
 * and BuildShopPicturePage. Each starts with its head from search and writes one block per good up
 * to the first empty title. In each block the good's picture and title link to its two-digit
 * index, and the seller's link, credit picture and location are repeated. Values are escaped, a
 * javascript: shop link is dropped and the page ends with "</body>".
 */
#include "shop/ShopPages.h"

#include "search/PageHeads.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using namespace shop;

// Counts non-overlapping matches by resuming the search after each one.
int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Goods get titles good0, good1 and so on, price 9.9, id 100 + i, a picture URL ending in i and
// volume i, all under one seller.
SHOP_ITEM shopWith(int goods)
{
    SHOP_ITEM shop;
    shop.Nick = "seller";
    shop.ShopUrl = "http://shop.example/s";
    shop.CreditPicUrl = "http://pic.example/newrank/b_red_1.gif";
    shop.Location = "杭州";
    for (int i = 0; i < goods; ++i)
        shop.Items[i] = ITEM{"", "good" + std::to_string(i), "9.9", std::to_string(100 + i),
                             "http://img.example/" + std::to_string(i), std::to_string(i)};
    return shop;
}

using Builder = std::string (*)(const SHOP_ITEM&);
struct PageCase {
    const char* name;
    Builder build;
    std::string_view head;
    const char* picture; // suffix of a good's picture
};

// Each layout with its head and the suffix it appends to a good's picture URL.
const PageCase Pages[] = {
    {"list", &BuildShopListPage, search::ListHead, "_sum.jpg"},
    {"picture", &BuildShopPicturePage, search::PictureHead, "_160x160.jpg"},
};

TEST(ShopPages, HeadOneGroupPerGoodAndTwoDigitLinks)
{
    SHOP_ITEM shop = shopWith(12);
    // Clearing title 12 makes it the end mark, so the entry after it is never drawn.
    shop.Items[12].Title.clear();
    shop.Items[13] = ITEM{"", "stale good", "1", "1", "http://stale", "1"}; // past the end mark
    for (const auto& c : Pages) {
        const std::string page = c.build(shop);
        EXPECT_TRUE(page.starts_with(c.head)) << c.name;
        EXPECT_TRUE(page.ends_with("</body>")) << c.name;
        EXPECT_EQ(page.find("stale"), std::string::npos) << c.name;
        // The seller's link, credit picture and location appear once per good, so 12 times each.
        EXPECT_EQ(count(page, "http://shop.example/s"), 12) << c.name;
        EXPECT_EQ(count(page, "b_red_1.gif"), 12) << c.name;
        for (int i = 0; i < 12; ++i) {
            // Indices are zero-padded: good 3 links to "03".
            const std::string index = (i < 10 ? "0" : "") + std::to_string(i);
            // Picture and title both link to the good's index.
            EXPECT_EQ(count(page, "href=\"" + index + "\""), 2) << c.name << " " << index;
            EXPECT_EQ(count(page, "http://img.example/" + std::to_string(i) + c.picture), 1) << c.name << i;
        }
        EXPECT_EQ(count(page, "杭州"), 12) << c.name;
    }
}

TEST(ShopPages, ListFragmentsInOrder)
{
    // One good gives exactly one block, with its fragments in this order; volume "0" fills the
    // sold-count line.
    const std::string page = BuildShopListPage(shopWith(1));
    const std::string expected = std::string(search::ListHead)
        + R"~(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)~"
          R"(<div class="div_pic"><p><a href="00"><img src="http://img.example/0_sum.jpg" /></a></p></div>)"
          R"(<div class="div_title"><a href="00"><span class="div_title1">good0</span></a>)"
          R"(<div class="div_nick"><a href="http://shop.example/s" target="_blank">seller</a></div></div>)"
          R"(<div class="div_price"><span class="a">￥</span><span class="b">9.9</span></div>)"
          R"(<div class="div_local">杭州</div>)"
          R"(<div class="div_30">30天售出 0 件</div>)"
          R"(<div class="div_credit"><img src="http://pic.example/newrank/b_red_1.gif"/></div>)"
          R"(</div></div></body>)";
    EXPECT_EQ(page, expected);
}

TEST(ShopPages, PictureFragmentsInOrder)
{
    const std::string page = BuildShopPicturePage(shopWith(1));
    const std::string expected = std::string(search::PictureHead)
        + R"(<div class="li">)"
          R"(<a href="00"><div class="div_pic"><p><img src="http://img.example/0_160x160.jpg" /></p></div></a>)"
          R"(<div class="div_title"><a href="00">good0</a></div>)"
          R"(<div class="div_price">￥<span class="b">9.9</span></div>)"
          R"(<div class="div_30">30天已售出 0 件</div>)"
          R"(<div class="div_nick"><a href="http://shop.example/s" target="_blank">seller</a><br/>)"
          R"(<img src="http://pic.example/newrank/b_red_1.gif" /></div>)"
          R"(<div class="div_local">杭州</div>)"
          R"(</div></body>)";
    EXPECT_EQ(page, expected);
}

TEST(ShopPages, EmptySlotGivesHeadAndEndOnly)
{
    // A default SHOP_ITEM has no goods, so no block is written.
    const SHOP_ITEM empty;
    for (const auto& c : Pages)
        EXPECT_EQ(c.build(empty), std::string(c.head) + "</body>") << c.name;
}

TEST(ShopPages, HostileValuesAreEscapedAndBadLinksDropped)
{
    SHOP_ITEM shop = shopWith(1);
    // The title's plain span survives but its img does not; the quote in PicUrl must not end the
    // attribute; the javascript: shop link is dropped; an empty credit picture gives no img.
    shop.Items[0].Title = R"(<img src=x onerror=alert(1)> <span class="h">kept</span>)";
    shop.Items[0].PicUrl = R"(x" onload="alert(1))";
    shop.Items[0].Price = "<b>1</b>";
    shop.Items[0].Volume = "</div>";
    shop.Nick = "<i>n</i>";
    shop.Location = "\"'&";
    shop.ShopUrl = "javascript:alert(1)";
    shop.CreditPicUrl = "";
    for (const auto& c : Pages) {
        const std::string page = c.build(shop);
        // Check only the body, since the head has its own markup.
        const std::string body = page.substr(c.head.size());
        EXPECT_EQ(body.find("<img src=x"), std::string::npos) << c.name;
        EXPECT_EQ(body.find("\" onload"), std::string::npos) << c.name;
        EXPECT_EQ(body.find("<b>"), std::string::npos) << c.name;
        EXPECT_EQ(body.find("<i>"), std::string::npos) << c.name;
        EXPECT_EQ(body.find("javascript:"), std::string::npos) << c.name;
        EXPECT_NE(body.find(R"(<span class="h">kept</span>)"), std::string::npos) << c.name;
        EXPECT_NE(body.find("&quot;&#39;&amp;"), std::string::npos) << c.name;
        EXPECT_EQ(count(body, "<img"), 1) << c.name << ": the good's picture only, no credit picture";
        // Escaping must leave the div nesting balanced.
        EXPECT_EQ(count(body, "<div"), count(body, "</div>")) << c.name;
    }
}

} // namespace
