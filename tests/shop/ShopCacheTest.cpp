/*
 * Checks the per-seller goods cache. FillShopGoods copies one answer page into a SHOP_ITEM, marks
 * the page's end with an empty title, clears converted links and derives PageCount from the
 * answer's total. ShopGoodsCount, ShopIdList and ShopItemLink read that page back, and
 * MatchShopLinks fills click links from a conversion answer. ClearShops resets every slot, and
 * ShopPageCount turns a total into a page count at 40 goods a page.
 */
#include "shop/ShopCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace shop;

// Every field is derived from the id, so a test can tell which answer entry landed in which item;
// the total is repeated in each good.
Tb_Items_Info good(const std::string& id, const std::string& total = "")
{
    Tb_Items_Info info;
    info.title = "good " + id;
    info.price = "1." + id;
    info.num_iid = id;
    info.pic_url = "http://img/" + id;
    info.volume = "v" + id;
    info.total_results = total;
    return info;
}

// An answer array as the client holds it: `count` goods, then empty entries.
ATb_Items_Info answerOf(int count, const std::string& total)
{
    ATb_Items_Info answer{};
    for (int i = 0; i < count; ++i)
        answer[i] = good(std::to_string(1000 + i), total);
    return answer;
}

// A conversion entry that pairs a good's id with its click link.
Tbk_Items_Convert_Info converted(const std::string& id)
{
    Tbk_Items_Convert_Info info;
    info.num_iid = id;
    info.click_url = "http://click/" + id;
    return info;
}

TEST(ShopPageCount, RoundsUp)
{
    const struct {
        const char* total;
        std::int32_t pages;
    } cases[] = {{"0", 0}, {"1", 1}, {"39", 1}, {"40", 1}, {"41", 2}, {"80", 2}, {"81", 3}, {"4000", 100}};
    for (const auto& c : cases) {
        std::int32_t pages = -1;
        EXPECT_TRUE(ShopPageCount(c.total, pages)) << c.total;
        EXPECT_EQ(pages, c.pages) << c.total;
    }
}

TEST(ShopPageCount, RejectsTextThatIsNoCount)
{
    // A leading blank, a sign, trailing letters or a number too large for the count are refused,
    // and the page count keeps its old value.
    for (const char* total : {"", "abc", "12a", " 40", "-5", "99999999999999999999"}) {
        std::int32_t pages = 7;
        EXPECT_FALSE(ShopPageCount(total, pages)) << total;
        EXPECT_EQ(pages, 7) << total;
    }
}

TEST(FillShopGoods, FullPageGetsEndMarkAtForty)
{
    SHOP_ITEM shop;
    // Give index 40 a text so the test can see the end mark overwrite it.
    shop.Items[40].Title = "left over";
    const ATb_Items_Info answer = answerOf(41, "81"); // the client never gives more than 40 to show
    FillShopGoods(shop, answer);
    EXPECT_EQ(ShopGoodsCount(shop), 40);
    EXPECT_EQ(shop.Items[0].Title, "good 1000");
    EXPECT_EQ(shop.Items[39].NumIid, "1039");
    EXPECT_EQ(shop.Items[39].PicUrl, "http://img/1039");
    EXPECT_EQ(shop.Items[39].Volume, "v1039");
    EXPECT_EQ(shop.Items[39].Price, "1.1039");
    // A full page puts its end mark in the extra entry at index 40.
    EXPECT_TRUE(shop.Items[40].Title.empty());
    EXPECT_EQ(shop.PageCount, 3);
}

TEST(FillShopGoods, ShortPageAfterFullPageStopsAtNewEnd)
{
    SHOP_ITEM shop;
    FillShopGoods(shop, answerOf(40, "43"));
    for (auto& item : shop.Items)
        item.ClickUrl = "http://old";
    // Set every link and the flag so the refill shows that it resets them.
    shop.LinksConverted = true;

    ATb_Items_Info second{};
    for (int i = 0; i < 3; ++i)
        second[i] = good(std::to_string(2000 + i), "43");
    FillShopGoods(shop, second);

    EXPECT_EQ(ShopGoodsCount(shop), 3);
    EXPECT_EQ(shop.Items[2].NumIid, "2002");
    // The end mark moves to index 3, where ShopGoodsCount now stops.
    EXPECT_TRUE(shop.Items[3].Title.empty());
    // Goods past the end keep their old texts; only the end mark changed.
    EXPECT_EQ(shop.Items[4].Title, "good 1004");
    // Every id is followed by a comma, the last one included.
    EXPECT_EQ(ShopIdList(shop), "2000,2001,2002,");
    for (const auto& item : shop.Items)
        EXPECT_TRUE(item.ClickUrl.empty());
    EXPECT_FALSE(shop.LinksConverted);
    // A total of "43" gives 40 plus 3, so 2 pages.
    EXPECT_EQ(shop.PageCount, 2);
}

TEST(FillShopGoods, AnswerWithoutReadableTotal)
{
    SHOP_ITEM shop;
    shop.PageNo = 3;
    shop.PageCount = 9;
    // "many" cannot be read, so PageCount falls back to the current PageNo, 3.
    FillShopGoods(shop, answerOf(5, "many"));
    EXPECT_EQ(ShopGoodsCount(shop), 5);
    EXPECT_EQ(shop.PageCount, 3) << "the page shown stays reachable";

    // With no goods and no total, the page count becomes zero.
    FillShopGoods(shop, answerOf(0, ""));
    EXPECT_EQ(ShopGoodsCount(shop), 0);
    EXPECT_EQ(shop.PageCount, 0);
}

TEST(ClearShops, ResetsPagesAndGoodsButKeepsSellerLinks)
{
    ASHOP_ITEM shops{};
    for (auto& shop : shops) {
        shop.PageNo = 4;
        shop.Nick = "n";
        shop.ShopUrl = "http://shop";
        shop.PageCount = 5;
        shop.LinksConverted = true;
        for (auto& item : shop.Items)
            item = ITEM{"c", "t", "p", "1", "u", "v"};
    }
    // Resets PageNo to 1, empties Nick and the 40 shown goods and clears LinksConverted; ShopUrl,
    // PageCount and entry 40 are left as they were.
    ClearShops(shops);
    for (const auto& shop : shops) {
        EXPECT_EQ(shop.PageNo, 1);
        EXPECT_TRUE(shop.Nick.empty());
        EXPECT_EQ(shop.ShopUrl, "http://shop");
        EXPECT_EQ(shop.PageCount, 5);
        EXPECT_FALSE(shop.LinksConverted);
        for (int i = 0; i < ShopPageSize; ++i) {
            const ITEM& item = shop.Items[i];
            EXPECT_TRUE(item.ClickUrl.empty() && item.Title.empty() && item.Price.empty() && item.NumIid.empty()
                        && item.PicUrl.empty() && item.Volume.empty());
        }
        EXPECT_EQ(shop.Items[40].Title, "t") << "the end-mark entry is left alone";
    }
}

TEST(MatchShopLinks, EveryGoodAgainstAllEntriesUpToFirstEmptyId)
{
    SHOP_ITEM shop;
    shop.ShopUrl = "http://shop";
    FillShopGoods(shop, answerOf(40, "40"));

    // The answer leaves out the first goods and lists the rest out of order;
    // an entry after the first empty id does not count.
    ATbk_Items_Convert_Info answer{};
    // Entries 0 to 37 hold goods 1039 down to 1002; entry 38 stays empty and entry 39 holds good
    // 1000.
    int e = 0;
    for (int i = 39; i >= 2; --i)
        answer[e++] = converted(std::to_string(1000 + i));
    answer[e + 1] = converted("1000");
    // Each good is looked for among all entries up to the first empty id, so order does not
    // matter, but 1000, behind the gap, is never found.
    MatchShopLinks(shop, answer);

    // The flag is set even though some goods got no link.
    EXPECT_TRUE(shop.LinksConverted);
    EXPECT_TRUE(shop.Items[0].ClickUrl.empty());
    EXPECT_TRUE(shop.Items[1].ClickUrl.empty());
    EXPECT_EQ(shop.Items[2].ClickUrl, "http://click/1002");
    EXPECT_EQ(shop.Items[39].ClickUrl, "http://click/1039") << "goods at the end of the page get their link";
    EXPECT_EQ(ShopItemLink(shop, 39), "http://click/1039");
    // ShopItemLink falls back to ShopUrl when a good's ClickUrl is empty.
    EXPECT_EQ(ShopItemLink(shop, 0), "http://shop") << "a good missing from the answer opens the shop";
}

TEST(MatchShopLinks, EmptyAnswerLeavesEveryGoodOnTheShopLink)
{
    SHOP_ITEM shop;
    shop.ShopUrl = "http://shop";
    FillShopGoods(shop, answerOf(3, "3"));
    // Matching against an empty answer drops this stale link.
    shop.Items[1].ClickUrl = "http://stale";
    MatchShopLinks(shop, ATbk_Items_Convert_Info{});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shop.Items[i].ClickUrl.empty());
        EXPECT_EQ(ShopItemLink(shop, i), "http://shop");
    }
}

TEST(ShopItemLink, IndexOutsideThePageGivesNothing)
{
    SHOP_ITEM shop;
    shop.ShopUrl = "http://shop";
    FillShopGoods(shop, answerOf(2, "2"));
    // Only indices below the goods count give a link: 2 is the end mark, and 39 and 40 lie past
    // it.
    for (int index : {-1, 2, 39, 40})
        EXPECT_EQ(ShopItemLink(shop, index), "") << index;
}

TEST(ShopIdList, EmptyPageGivesEmptyList)
{
    SHOP_ITEM shop;
    // A default SHOP_ITEM has no goods, so the list is empty.
    EXPECT_EQ(ShopIdList(shop), "");
}

} // namespace
