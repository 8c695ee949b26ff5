/*
 * Builds the service's HTML pages as plain strings. Each page starts with head(), which writes the
 * doctype, the title and the shared style sheet, and ends by closing body and html. Every piece of
 * catalog or caller text passes through htmlEscape. The channel and events pages pick goods with
 * bestSellers and show them through pictureTag and goodLink, whose addresses are built from
 * baseUrl by the helpers in Answers.h.
 */
#include "demo/Pages.h"

#include "demo/Answers.h"

#include <algorithm>

namespace demo {
namespace {

constexpr std::string_view Style =
    "body{font-family:sans-serif;font-size:12px;color:#404040;margin:6px;}"
    "a{color:#0063DC;text-decoration:none;}a:hover{color:#ff6600;text-decoration:underline;}"
    "h1{font-size:16px;color:#ff6600;margin:4px 0 8px 0;}h2{font-size:13px;margin:6px 0;}"
    ".box{border:1px solid #dfe8f6;margin-bottom:8px;padding:6px;overflow:hidden;}"
    ".box img{float:left;margin-right:8px;border:1px solid #d9d9d9;}"
    ".price{color:#FF2900;font-weight:bold;}.grey{color:#797979;}"
    "ul{margin:0;padding-left:16px;}li{line-height:18px;}";

std::string head(std::string_view title)
{
    std::string out = "<!DOCTYPE html>\n<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                      "<title>";
    out += htmlEscape(title);
    out += "</title><style>";
    out += Style;
    out += "</style></head><body>";
    return out;
}

// Maps a seller credit to one of twenty badge names: four kinds with five counts each, and credits
// below 1 or above 20 are clamped. Credit 7 gives index 6, kind 6/5 = 1 and count 6%5+1 = 2, so
// newrank/s_blue_2.gif, a name creditPicture can draw.
std::string creditImageUrl(std::string_view baseUrl, int credit)
{
    static const char* const kinds[] = {"b_red_", "s_blue_", "s_cap_", "s_crown_"};
    const int index = std::clamp(credit, 1, 20) - 1;
    return std::string(baseUrl) + "newrank/" + kinds[index / 5] + std::to_string(index % 5 + 1) + ".gif";
}

// The best-selling goods of a category, at most count of them.
std::vector<std::uint32_t> bestSellers(const Catalog& catalog, const Category& category, std::size_t count)
{
    // Ranks the category's index range [firstGood, endGood) by sales volume, highest first, with
    // the lower index winning ties so every request picks the same goods. An empty range gives no
    // goods.
    std::vector<std::uint32_t> goods;
    for (std::uint32_t i = category.firstGood; i < category.endGood; ++i)
        goods.push_back(i);
    const std::size_t n = std::min(count, goods.size());
    std::partial_sort(goods.begin(), goods.begin() + static_cast<std::ptrdiff_t>(n), goods.end(),
                      [&](std::uint32_t a, std::uint32_t b) {
                          const int va = catalog.goods()[a].volume, vb = catalog.goods()[b].volume;
                          return va != vb ? va > vb : a < b;
                      });
    goods.resize(n);
    return goods;
}

std::string goodLink(const Catalog& catalog, std::uint32_t index, std::string_view baseUrl)
{
    const Good& good = catalog.goods()[index];
    return "<a href=\"" + htmlEscape(itemPageUrl(baseUrl, good)) + "\" target=\"_blank\">" + htmlEscape(good.title) +
           "</a> <span class=\"price\">￥" + priceText(good.priceCents) + "</span>";
}

// The suffix is appended after the picture address has been escaped, so it must hold no characters
// that need escaping. The side is used for both width and height.
std::string pictureTag(const Catalog& catalog, std::uint32_t index, std::string_view baseUrl, std::string_view suffix,
                       int side)
{
    const Good& good = catalog.goods()[index];
    return "<a href=\"" + htmlEscape(itemPageUrl(baseUrl, good)) + "\" target=\"_blank\"><img src=\"" +
           htmlEscape(goodPictureUrl(baseUrl, good)) + std::string(suffix) + "\" width=\"" + std::to_string(side) +
           "\" height=\"" + std::to_string(side) + "\" alt=\"\" /></a>";
}

} // namespace

// Escapes the five characters that are special in HTML text and quoted attributes. It works byte
// by byte, and the UTF-8 bytes of Chinese text are all at or above 0x80, so they pass through
// unchanged.
std::string htmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string channelPage(const Catalog& catalog, std::string_view baseUrl)
{
    std::string out = head("淘宝频道");
    out += "<h1>淘宝频道</h1>";
    const auto& tops = catalog.topLevel();
    // Covers at most the first twelve top-level categories and shows each only if it has goods:
    // the picture of its best seller, then links to up to four goods.
    for (std::size_t i = 0; i < tops.size() && i < 12; ++i) {
        const Category& category = catalog.categories()[tops[i]];
        const auto goods = bestSellers(catalog, category, 4);
        if (goods.empty())
            continue;
        out += "<div class=\"box\"><h2>" + htmlEscape(category.name) + "</h2>";
        out += pictureTag(catalog, goods.front(), baseUrl, "_sum.jpg", 80);
        out += "<ul>";
        for (std::uint32_t index : goods)
            out += "<li>" + goodLink(catalog, index, baseUrl) + "</li>";
        out += "</ul></div>";
    }
    out += "</body></html>";
    return out;
}

std::string eventsPage(const Catalog& catalog, std::string_view baseUrl)
{
    struct Event {
        const char* title;
        const char* when;
        const char* text;
    };
    static const Event events[] = {
        {"夏季清仓 全场五折起", "8月1日至8月15日", "夏装、凉鞋、防晒用品限时特卖，满百包邮。"},
        {"开学季 数码装备大促", "8月10日至8月31日", "笔记本电脑、MP3、U盘，学生专享优惠。"},
        {"七夕礼物 浪漫之选", "8月16日", "鲜花、饰品、香水，为心爱的人挑一份礼物。"},
        {"家居节 品质生活", "8月20日至8月25日", "床上用品、厨房电器满三百减五十。"},
        {"世博纪念 特许商品专场", "整个8月", "海宝公仔、纪念章、邮票，限量发售。"},
        {"中秋预热 月饼茶叶礼盒", "9月1日起", "各地特产、名茶礼盒，提前预订享折扣。"},
    };
    std::string out = head("热门活动");
    out += "<h1>热门活动</h1>";
    const auto& tops = catalog.topLevel();
    std::size_t n = 0;
    for (const Event& event : events) {
        out += "<div class=\"box\">";
        // Each event borrows a top-level category, stepping by seven: with five categories the
        // events use 0, 2, 4, 1, 3 and 0. Without top-level categories every box stays empty,
        // title included.
        if (!tops.empty()) {
            const Category& category = catalog.categories()[tops[(n * 7) % tops.size()]];
            const auto goods = bestSellers(catalog, category, 2);
            if (!goods.empty())
                out += pictureTag(catalog, goods.front(), baseUrl, "_160x160.jpg", 160);
            out += "<h2>" + htmlEscape(event.title) + "</h2><p class=\"grey\">" + htmlEscape(event.when) + "</p><p>" +
                   htmlEscape(event.text) + "</p><ul>";
            for (std::uint32_t index : goods)
                out += "<li>" + goodLink(catalog, index, baseUrl) + "</li>";
            out += "</ul>";
        }
        out += "</div>";
        ++n;
    }
    out += "</body></html>";
    return out;
}

// Shows only the number it is given; the page does no counting itself.
std::string countPage(long long hits)
{
    return head("count") + "<p>" + std::to_string(hits) + "</p></body></html>";
}

std::string itemPage(const Catalog& catalog, const Good& good, std::string_view baseUrl)
{
    const Seller& seller = catalog.sellers()[good.seller];
    // The good's position in the catalog, because pictureTag works on indexes rather than on the
    // good itself.
    const std::uint32_t index = catalog.goodIndex(good);
    std::string out = head(good.title);
    out += "<h1>" + htmlEscape(good.title) + "</h1><div class=\"box\">";
    out += pictureTag(catalog, index, baseUrl, "", 310);
    out += "<p>价格：<span class=\"price\">￥" + priceText(good.priceCents) + "</span></p>";
    out += "<p>30天售出 " + std::to_string(good.volume) + " 件，库存 " + std::to_string(good.stock) + " 件</p>";
    out += "<p>所在地：" + htmlEscape(locationText(seller)) + "</p>";
    out += "<p>卖家：<a href=\"" + htmlEscape(shopPageUrl(baseUrl, good.seller)) + "\">" + htmlEscape(seller.nick) +
           "</a> <img src=\"" + htmlEscape(creditImageUrl(baseUrl, seller.credit)) + "\" alt=\"\" /></p>";
    if (seller.guarantee)
        out += "<p class=\"grey\">本店已加入消费者保障服务</p>";
    out += "<p class=\"grey\">这是演示服务的商品页面，不会真正下单。</p></div></body></html>";
    return out;
}

std::string shopPage(const Catalog& catalog, std::uint32_t seller, std::string_view baseUrl)
{
    const Seller& shop = catalog.sellers()[seller];
    std::string out = head(shop.nick + "的店铺");
    out += "<h1>" + htmlEscape(shop.nick) + "的店铺</h1>";
    out += "<p><img src=\"" + htmlEscape(creditImageUrl(baseUrl, shop.credit)) + "\" alt=\"\" /> 所在地：" +
           htmlEscape(locationText(shop)) + "，共 " + std::to_string(shop.goods.size()) + " 件宝贝</p>";
    std::size_t shown = 0;
    for (std::uint32_t index : shop.goods) {
        // Lists at most 20 goods, while the count in the header above still gives all of the
        // seller's goods.
        if (shown++ == 20)
            break;
        out += "<div class=\"box\">" + pictureTag(catalog, index, baseUrl, "_sum.jpg", 80) +
               goodLink(catalog, index, baseUrl) + "</div>";
    }
    out += "</body></html>";
    return out;
}

std::string homePage(std::string_view baseUrl)
{
    // Links to the channel and events pages by the paths DemoService.h gives for those scripts
    // under the base URL.
    const std::string base = htmlEscape(baseUrl);
    return head("青柚导购") + "<h1>青柚导购 演示服务</h1><p>这里是青柚导购的演示服务。</p><ul>"
           "<li><a href=\"" + base + "taobao/III/pindao.html\">淘宝频道</a></li>"
           "<li><a href=\"" + base + "taobao/III/huodong.html\">热门活动</a></li></ul></body></html>";
}

std::string notFoundPage(std::string_view path)
{
    // The path is escaped before it is shown, so any markup in it stays plain text.
    return head("404") + "<h1>404</h1><p>找不到页面：" + htmlEscape(path) + "</p></body></html>";
}

} // namespace demo
