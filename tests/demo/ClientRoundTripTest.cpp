// The project's own service clients, over loopback, against the demo service
// on the small catalog: what they send is accepted, and the filters, orders
// and pages of the answers hold the right goods.
#include "SmallCatalog.h"

#include "service/Taobao_Itemcats.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"
#include "service/Taobaoke_Items_Convert.h"
#include "service/ok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ClientRoundTrip : public ::testing::Test {
protected:
    // One service is started for the whole suite and shared by every test; if start fails, the
    // ASSERT ends the setup with its error text.
    static void SetUpTestSuite()
    {
        service = new demo::DemoService(demotest::smallServiceOptions());
        std::string error;
        ASSERT_TRUE(service->start(&error)) << error;
    }
    // The pointer is reset after deletion so it does not point at the freed service.
    static void TearDownTestSuite()
    {
        delete service;
        service = nullptr;
    }
    // Pins the client's clock to FixedStamp, so every request it signs uses the same time.
    template <typename Client>
    static void fixClock(Client& client)
    {
        client.setClock([] { return static_cast<std::int64_t>(demotest::FixedStamp); });
    }

    static demo::DemoService* service;
};

demo::DemoService* ClientRoundTrip::service = nullptr;

// Describes one affiliate search. Each string is copied as it is into the matching Tbk_Items_Cond
// field. expectedIds lists the answer in order, and expectedTotal is the first entry's
// total_results, which is empty when nothing matches.
struct SearchCase {
    const char* name;
    std::string cid;
    std::string keyword;
    std::string area;
    std::string startPrice, endPrice;
    std::string startCredit, endCredit;
    std::string guarantee;
    std::string sort;
    std::string page;
    std::vector<std::string> expectedIds;
    std::string expectedTotal;
};

// Gives the ids first to last, both included, as strings; descending does the same counting down.
std::vector<std::string> range(int first, int last)
{
    std::vector<std::string> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(std::to_string(id));
    return ids;
}

std::vector<std::string> descending(int first, int last)
{
    std::vector<std::string> ids;
    for (int id = first; id >= last; --id)
        ids.push_back(std::to_string(id));
    return ids;
}

// a is taken by value, so it can be appended to and returned without touching the caller's vector.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ClientRoundTrip, affiliateSearchFiltersSortsAndPages)
{
    // Category 3 holds 46 goods and a page holds 40: page 1 is 105 then 1001 to 1039, page 2 is
    // the remaining six (1040 to 1045), and page 3 is empty with an empty total. Cid 2 finds the
    // good filed under 211, so a category search covers everything below it.
    const std::vector<SearchCase> cases = {
        {"keyword", "0", "连衣裙", "", "", "", "", "", "", "", "1", {"101", "102"}, "2"},
        {"keyword, price descending", "0", "连衣裙", "", "", "", "", "", "", "price_desc", "1", {"102", "101"}, "2"},
        {"category and everything below it", "1", "", "", "", "", "", "", "", "price_asc", "1",
         {"103", "101", "102"}, "3"},
        {"category two levels up", "2", "", "", "", "", "", "", "", "", "1", {"104"}, "1"},
        {"leaf category", "211", "", "", "", "", "", "", "", "", "1", {"104"}, "1"},
        {"latin keyword ignores case", "0", "nokia", "", "", "", "", "", "", "", "1", {"104"}, "1"},
        {"two words must both match", "0", "连衣裙 包邮", "", "", "", "", "", "", "", "1", {"101"}, "1"},
        {"area of three provinces", "0", "包邮", "江苏,浙江,上海", "", "", "", "", "", "", "1", {"101"}, "1"},
        {"area abroad", "0", "包邮", "美国,英国,日本", "", "", "", "", "", "", "1", {"105"}, "1"},
        {"area by city", "0", "", "深圳", "", "", "", "", "", "price_asc", "1", {"102", "104"}, "2"},
        {"consumer protection", "0", "包邮", "", "", "", "", "", "true", "", "1", {"101"}, "1"},
        {"price range", "0", "", "", "10", "50", "", "", "", "", "1", {"103", "105"}, "2"},
        {"price range with cents", "0", "", "", "15.01", "99", "", "", "", "", "1", {"101", "103"}, "2"},
        {"credit range", "1", "", "", "", "", "2diamond", "5goldencrown", "", "", "1", {"102", "103"}, "2"},
        {"credit descending", "0", "包邮", "", "", "", "", "", "", "credit_desc", "1", {"101", "105"}, "2"},
        {"commission volume descending", "1", "", "", "", "", "", "", "", "commissionVolume_desc", "1",
         {"102", "103", "101"}, "3"},
        {"commission count descending", "1", "", "", "", "", "", "", "", "commissionNum_desc", "1",
         {"103", "101", "102"}, "3"},
        {"first page holds 40", "3", "", "", "", "", "", "", "", "price_asc", "1",
         concat({"105"}, range(1001, 1039)), "46"},
        {"last page holds the rest", "3", "", "", "", "", "", "", "", "price_asc", "2", range(1040, 1045), "46"},
        {"page past the end is empty", "3", "", "", "", "", "", "", "", "price_asc", "3", {}, ""},
        {"no match", "0", "不存在的宝贝", "", "", "", "", "", "", "", "1", {}, ""},
        {"keyword within a category", "1", "包邮", "", "", "", "", "", "", "", "1", {"101"}, "1"},
        {"keyword within the last category", "3", "包邮", "", "", "", "", "", "", "", "1", {"105"}, "1"},
        {"character beyond the index", "0", "连衣裙\xF0\x9F\x98\x80", "", "", "", "", "", "", "", "1", {}, ""},
        {"word of one latin letter", "0", "P", "", "", "", "", "", "", "", "1", {"105"}, "1"},
        {"unknown category", "999", "", "", "", "", "", "", "", "", "1", {}, ""},
    };
    TTaobaoke_Items client;
    fixClock(client);
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tbk_Items_Cond cond;
        cond.pid = PublisherId;
        cond.script_url = service->baseUrl() + "taobao/tbk_items.php";
        cond.cid = c.cid;
        cond.keyword = c.keyword;
        cond.area = c.area;
        cond.start_price = c.startPrice;
        cond.end_price = c.endPrice;
        cond.start_credit = c.startCredit;
        cond.end_credit = c.endCredit;
        cond.guarantee = c.guarantee;
        cond.sort = c.sort;
        cond.page_no = c.page;
        const ATbk_Items_Info* items = nullptr;
        ASSERT_TRUE(client.GetItems(cond, {}, items));
        std::vector<std::string> ids;
        // The answer is read up to the first entry with an empty title, which marks its end.
        for (const auto& item : *items) {
            if (item.title.empty())
                break;
            ids.push_back(item.num_iid);
        }
        EXPECT_EQ(ids, c.expectedIds);
        // The total is always read from the first entry, even when no goods came back.
        EXPECT_EQ((*items)[0].total_results, c.expectedTotal);
    }
}

// One entry is checked field by field. The money figures fit together: 99.00 × 500.00 / 10000 =
// 4.95 commission, and 4.95 × 10 commissions = 49.50.
TEST_F(ClientRoundTrip, affiliateEntryCarriesMarkedTitleAndOwnLinks)
{
    TTaobaoke_Items client;
    fixClock(client);
    Tbk_Items_Cond cond;
    cond.pid = PublisherId;
    cond.script_url = service->baseUrl() + "taobao/tbk_items.php";
    cond.cid = "0";
    cond.keyword = "雪纺连衣裙";
    const ATbk_Items_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    const Tbk_Items_Info& item = (*items)[0];
    EXPECT_EQ(item.title, "韩版<span class=H>雪纺连衣裙</span> 包邮");
    EXPECT_EQ(item.nick, "alice");
    EXPECT_EQ(item.price, "99.00");
    EXPECT_EQ(item.seller_credit_score, "3");
    EXPECT_EQ(item.item_location, "浙江 杭州");
    EXPECT_EQ(item.volume, "50");
    EXPECT_EQ(item.commission, "4.95");
    EXPECT_EQ(item.commission_rate, "500.00");
    EXPECT_EQ(item.commission_num, "10");
    EXPECT_EQ(item.commission_volume, "49.50");
    EXPECT_EQ(item.pic_url, service->baseUrl() + "pics/101.jpg");
    EXPECT_EQ(item.click_url, service->baseUrl() + "item/101.html");
    // rfind at position 0 checks only that the shop link begins with the base URL plus "shop/".
    EXPECT_EQ(item.shop_click_url.rfind(service->baseUrl() + "shop/", 0), 0u);
    // Only one good matches, so the second entry is already empty.
    EXPECT_EQ((*items)[1].title, "");
}

TEST_F(ClientRoundTrip, keywordLeftOutOfTheUrlIsStillSigned)
{
    // The client leaves a keyword equal to "keyword" out of the URL but signs
    // it; the service must accept that and search for it.
    TTaobaoke_Items client;
    fixClock(client);
    Tbk_Items_Cond cond;
    cond.pid = PublisherId;
    cond.script_url = service->baseUrl() + "taobao/tbk_items.php";
    cond.cid = "0";
    cond.keyword = "keyword";
    const ATbk_Items_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    // No good contains "keyword". GetItems succeeding with an empty first title shows the request
    // was accepted and searched, not refused.
    EXPECT_EQ((*items)[0].title, "");
}

TEST_F(ClientRoundTrip, categoriesLevelByLevel)
{
    struct Case {
        std::string parent;
        std::vector<std::string> cids, names, isParent;
    };
    // Parent 21 sits below category 2 and has only the leaf 211. Both a leaf and the unknown 999
    // give no children.
    const std::vector<Case> cases = {
        {"0", {"1", "2", "3"}, {"女装/女士精品", "手机", "其它"}, {"true", "true", "false"}},
        {"1", {"11", "12"}, {"连衣裙", "T恤"}, {"false", "false"}},
        {"21", {"211"}, {"N系列"}, {"false"}},
        {"211", {}, {}, {}},
        {"999", {}, {}, {}},
    };
    TTaobao_Itemcats client;
    fixClock(client);
    for (const Case& c : cases) {
        SCOPED_TRACE("parent " + c.parent);
        Tb_Itemcats_Cond cond;
        cond.pid = PublisherId;
        cond.script_url = service->baseUrl() + "taobao/tb_itemcats.php";
        cond.parent_cid = c.parent;
        const ATb_Itemcats_Info* items = nullptr;
        ASSERT_TRUE(client.GetItems(cond, {}, items));
        std::vector<std::string> cids, names, isParent;
        for (const auto& item : *items) {
            // The category list ends at the first empty cid.
            if (item.cid.empty())
                break;
            cids.push_back(item.cid);
            names.push_back(item.name);
            isParent.push_back(item.is_parent);
            // Each returned entry must name the parent that was asked for.
            EXPECT_EQ(item.parent_cid, c.parent);
        }
        EXPECT_EQ(cids, c.cids);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(isParent, c.isParent);
    }
}

TEST_F(ClientRoundTrip, sellerGoodsByVolumeWithLocationAndChosenFields)
{
    struct Case {
        std::string nicks, page;
        std::vector<std::string> ids;
        std::string total;
    };
    // By volume, the seller's 46 goods come as 103, then 1045 down to 1007 on page 1, which is 40
    // entries, and 1006 down to 1001 on page 2.
    const std::vector<Case> cases = {
        {"小米的店", "1", {"102", "104"}, "2"},
        {"bob", "1", concat({"103"}, descending(1045, 1007)), "46"},
        {"bob", "2", descending(1006, 1001), "46"},
        {"nobody", "1", {}, ""},
    };
    TTaobao_Items client;
    fixClock(client);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nicks + " page " + c.page);
        Tb_Items_Cond cond;
        cond.pid = PublisherId;
        cond.script_url = service->baseUrl() + "taobao/tb_items.php";
        cond.nicks = c.nicks;
        cond.page_no = c.page;
        cond.order_by = "volume";
        Tb_Items_Info names;
        names.desc = "no";  // as the shop view asks: no description
        const ATb_Items_Info* items = nullptr;
        ASSERT_TRUE(client.GetItems(cond, names, items));
        std::vector<std::string> ids;
        for (const auto& item : *items) {
            if (item.title.empty())
                break;
            ids.push_back(item.num_iid);
            // desc was asked for as "no", so every entry comes back without it.
            EXPECT_EQ(item.desc, "");
            EXPECT_EQ(item.nick, c.nicks);
            EXPECT_FALSE(item.pic_url.empty());
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ((*items)[0].total_results, c.total);
    }

    // The same seller queried with no field names gets its location and a non-empty description.
    Tb_Items_Cond cond;
    cond.pid = PublisherId;
    cond.script_url = service->baseUrl() + "taobao/tb_items.php";
    cond.nicks = "小米的店";
    const ATb_Items_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    EXPECT_EQ((*items)[0].city, "深圳");
    EXPECT_EQ((*items)[0].state, "广东");
    EXPECT_NE((*items)[0].desc, "");
}

TEST_F(ClientRoundTrip, linkConversionLeavesUnknownIdsOut)
{
    TTaobaoke_Items_Convert client;
    fixClock(client);
    Tbk_Items_Convert_Cond cond;
    cond.pid = PublisherId;
    cond.script_url = service->baseUrl() + "taobao/tbk_items_convert.php";
    // The unknown 999 and the trailing comma are dropped. Known ids keep their order, and an empty
    // num_iid ends the list.
    cond.num_iids = "101,999,104,";
    const ATbk_Items_Convert_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    EXPECT_EQ((*items)[0].num_iid, "101");
    EXPECT_EQ((*items)[0].click_url, service->baseUrl() + "item/101.html");
    EXPECT_EQ((*items)[1].num_iid, "104");
    EXPECT_EQ((*items)[1].click_url, service->baseUrl() + "item/104.html");
    EXPECT_EQ((*items)[2].num_iid, "");
}

TEST_F(ClientRoundTrip, softwareInfoNamesTheRunningVersion)
{
    TOK ok;
    SOFT_INFO info;
    // These values come from the running service.
    ASSERT_TRUE(ok.GetSoftInfo(service->baseUrl() + "taobao/III/OK/ok_list.php", PublisherId, info));
    EXPECT_EQ(info.Version, "20100805");
    EXPECT_EQ(info.PackageName, "qingyou");
    EXPECT_EQ(info.DownloadUrl, service->baseUrl() + "download/qingyou.zip");

    // The publisher id "mm_1_0_0" is refused.
    EXPECT_FALSE(ok.GetSoftInfo(service->baseUrl() + "taobao/III/OK/ok_list.php", "mm_1_0_0", info));
}

} // namespace
