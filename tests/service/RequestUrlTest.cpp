// Exact request URLs with the clock fixed. The signatures were worked out
// apart from this code: md5(pid + reversed stamp + md5(sign input) + stamp).
#include "service/Taobao_Itemcats.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"
#include "service/Taobaoke_Items_Convert.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Pid and Stamp are fixed so every expected signature is reproducible. Tail is how each URL ends
// before the signature: stamp, then pid, then sign.
const std::string Pid = "mm_16888888_0_0";
constexpr std::int64_t Stamp = 1281000010;
const std::string Base = "http://svc.test/taobao/";
// The default affiliate field list. The link-conversion URL uses it as well.
const std::string TbkFields = "fields=nick,title,price,pic_url,num_iid,click_url,commission,commission_num,"
                              "commission_rate,commission_volume,shop_click_url,seller_credit_score,item_location,volume";
const std::string Tail = "&stamp=1281000010&pid=mm_16888888_0_0&sign=";

struct TbkCase {
    const char* name;
    Tbk_Items_Cond cond;
    std::string expected;
};

// Builds conditions with the fixed pid and script URL. Every other field stays empty and is left
// out of the URL.
Tbk_Items_Cond Tbk(std::string cid, std::string keyword)
{
    Tbk_Items_Cond c;
    c.pid = Pid;
    c.script_url = Base + "tbk_items.php";
    c.cid = std::move(cid);
    c.keyword = std::move(keyword);
    return c;
}

std::vector<TbkCase> TbkCases()
{
    std::vector<TbkCase> cases;
    // keyword= appears with no value even when the keyword is empty. The signature matches
    // RequestSignature with sign input "0", as the top-level category URL does.
    cases.push_back({"top_level_empty_keyword", Tbk("0", ""),
                     Base + "tbk_items.php?" + TbkFields + "&cid=0&keyword=" + Tail + "19262c78436dc5fb8e89fdb7180282c4"});

    // The URL lists parameters in the client's own order: cid, area, sort, keyword, prices, page,
    // credits, guarantee. Area and keyword are percent-encoded byte by byte, so "ab\t" becomes
    // %61%62%09. Prices, page, credit levels and guarantee go out as written, e.g. "99.5".
    Tbk_Items_Cond full = Tbk("50010788", "ab\t");
    full.area = std::string(AreaNames[1]);
    full.sort = std::string(SortKeys[1]);
    full.start_price = "10";
    full.end_price = "99.5";
    full.page_no = "2";
    full.start_credit = std::string(CreditLevels[0]);
    full.end_credit = std::string(CreditLevels[14]);
    full.guarantee = "true";
    cases.push_back({"all_bar_fields", full,
                     Base + "tbk_items.php?" + TbkFields
                         + "&cid=50010788&area=%E6%B1%9F%E8%8B%8F%2C%E6%B5%99%E6%B1%9F%2C%E4%B8%8A%E6%B5%B7"
                           "&sort=price_asc&keyword=%61%62%09&start_price=10&end_price=99.5&page_no=2"
                           "&start_credit=1heart&end_credit=5crown&guarantee=true"
                         + Tail + "c2d62bb52e31e14b632b9a16bce726b9"});

    // The literal keyword "keyword" stays out of the URL but is signed.
    cases.push_back({"keyword_literal", Tbk("", "keyword"),
                     Base + "tbk_items.php?" + TbkFields + Tail + "9d8742d3fe8b2f8fc90f3c90b01be3c2"});

    // These conditions appear as written, after cid and ahead of the keyword. The keyword is still
    // encoded, so "e" becomes %65.
    Tbk_Items_Cond rare = Tbk("7", "e");
    rare.auto_send = "1";
    rare.start_commissionNum = "a";
    rare.end_commissionNum = "b";
    rare.start_commissionRate = "c";
    rare.end_commissionRate = "d";
    cases.push_back({"fields_no_caller_fills", rare,
                     Base + "tbk_items.php?" + TbkFields
                         + "&cid=7&auto_send=1&start_commissionNum=a&end_commissionNum=b"
                           "&start_commissionRate=c&end_commissionRate=d&keyword=%65"
                         + Tail + "944d6de97a9f64305548fae8193ae01c"});
    return cases;
}

TEST(RequestUrl, AffiliateSearch)
{
    for (const TbkCase& c : TbkCases()) {
        TTaobaoke_Items client;
        // setClock replaces the time source so the stamp is always 1281000010. Each case gets a
        // fresh client.
        client.setClock([] { return Stamp; });
        EXPECT_EQ(client.RequestUrl(c.cond, {}), c.expected) << c.name;
    }
}

TEST(RequestUrl, Categories)
{
    const std::string fields = "fields=cid,name,status,is_parent,sort_order,parent_cid";
    // The fields are pid, script URL, ids, then parent cid. A parent cid gives parent_cid=0, and
    // ids give cids=1,2 with the commas unencoded.
    Tb_Itemcats_Cond top{Pid, Base + "tb_itemcats.php", "", "0"};
    Tb_Itemcats_Cond byIds{Pid, Base + "tb_itemcats.php", "1,2", ""};
    TTaobao_Itemcats client;
    client.setClock([] { return Stamp; });
    EXPECT_EQ(client.RequestUrl(top, {}),
              Base + "tb_itemcats.php?" + fields + "&parent_cid=0" + Tail + "19262c78436dc5fb8e89fdb7180282c4");
    EXPECT_EQ(client.RequestUrl(byIds, {}),
              Base + "tb_itemcats.php?" + fields + "&cids=1,2" + Tail + "46e9d52bf8bdfd5b99149dea4fbd7c08");
}

TEST(RequestUrl, ItemSearch)
{
    // The item-search field list, with %s marking where the desc field's name goes. fieldsWith
    // fills it in and puts volume first.
    const std::string rest = "cid,num,%s,nick,title,type,is_ex,is_3D,price,props,ems_fee,num_iid,pic_url,location,"
                             "modified,post_fee,list_time,is_taobao,is_timing,input_str,detail_url,input_pids,is_virtual,"
                             "postage_id,valid_thru,one_station,delist_time,seller_cids,express_fee,has_invoice,"
                             "has_showcase,stuff_status,has_discount,has_warranty,auction_point,freight_payer,"
                             "property_alias,approve_status";
    auto fieldsWith = [&](const std::string& desc) {
        std::string f = rest;
        f.replace(f.find("%s"), 2, desc);
        return "fields=volume," + f;
    };
    TTaobao_Items client;
    client.setClock([] { return Stamp; });

    // The shop view: a seller nick and "no" in place of the description.
    Tb_Items_Cond shop{Pid, Base + "tb_items.php", "", "店主", "", "", "", "1", "volume"};
    Tb_Items_Info names;
    names.desc = "no";
    EXPECT_EQ(client.RequestUrl(shop, names), Base + "tb_items.php?" + fieldsWith("no")
                                                  + "&nicks=%E5%BA%97%E4%B8%BB&page_no=1&order_by=volume" + Tail
                                                  + "84d995022e609c6990a251596e77dfe1");

    // The q value "x" is encoded to %78. cid, prices, page and order follow unencoded.
    Tb_Items_Cond all{Pid, Base + "tb_items.php", "x", "", "5", "1", "2", "3", "volume"};
    EXPECT_EQ(client.RequestUrl(all, {}), Base + "tb_items.php?" + fieldsWith("desc")
                                              + "&q=%78&cid=5&start_price=1&end_price=2&page_no=3&order_by=volume"
                                              + Tail + "3bd31f93b7d5a419f0d82f7ecef3c1b9");
}

TEST(RequestUrl, LinkConversionPutsIdsAfterPid)
{
    TTaobaoke_Items_Convert client;
    client.setClock([] { return Stamp; });
    Tbk_Items_Convert_Cond cond{Pid, Base + "tbk_items_convert.php", "123,456,"};
    // num_iids comes after stamp and pid here. In the other clients, caller parameters come before
    // the stamp.
    EXPECT_EQ(client.RequestUrl(cond, {}), Base + "tbk_items_convert.php?" + TbkFields
                                               + "&stamp=1281000010&pid=mm_16888888_0_0&num_iids=123,456,"
                                                 "&sign=97f56731afc258f87d97e2f2926e64ed");
}

TEST(RequestUrl, IncompleteConditionsGiveNoUrl)
{
    TTaobaoke_Items tbk;
    Tbk_Items_Cond noPid = Tbk("0", "");
    noPid.pid.clear();
    Tbk_Items_Cond noScript = Tbk("0", "");
    noScript.script_url.clear();
    // A missing pid, a missing script URL, or neither cid nor keyword each give an empty URL.
    EXPECT_EQ(tbk.RequestUrl(noPid, {}), "");
    EXPECT_EQ(tbk.RequestUrl(noScript, {}), "");
    EXPECT_EQ(tbk.RequestUrl(Tbk("", ""), {}), "");

    TTaobao_Itemcats cats;
    EXPECT_EQ(cats.RequestUrl({Pid, Base + "tb_itemcats.php", "", ""}, {}), "");
    TTaobao_Items items;
    // Prices, page and order alone give no URL. A nick alone is enough.
    EXPECT_EQ(items.RequestUrl({Pid, Base + "tb_items.php", "", "", "", "1", "2", "1", "volume"}, {}), "");
    EXPECT_NE(items.RequestUrl({Pid, Base + "tb_items.php", "", "nick", "", "", "", "", ""}, {}), "");
    TTaobaoke_Items_Convert convert;
    EXPECT_EQ(convert.RequestUrl({Pid, Base + "tbk_items_convert.php", ""}, {}), "");
}

TEST(RequestUrl, NewSecondNewStampAndSignatureSameQuery)
{
    TTaobaoke_Items client;
    std::int64_t now = Stamp;
    client.setClock([&] { return now; });
    const std::string first = client.RequestUrl(Tbk("0", ""), {});
    now = Stamp + 1;
    const std::string second = client.RequestUrl(Tbk("0", ""), {});
    // query cuts each URL at &stamp=, so only the caller-driven part is compared. One second
    // later, only the stamp and the signature may differ.
    const auto query = [](const std::string& url) { return url.substr(0, url.find("&stamp=")); };
    EXPECT_EQ(query(first), query(second));
    EXPECT_NE(second.find("&stamp=1281000011&pid=mm_16888888_0_0&sign=269ed1cefcb9abfd6f202a2a0950a55a"),
              std::string::npos);
}

TEST(RequestUrl, DefaultStampIsUnixTime)
{
    TTaobaoke_Items client;
    const std::int64_t before = std::time(nullptr);
    const std::string url = client.RequestUrl(Tbk("0", ""), {});
    const std::int64_t after = std::time(nullptr);
    const auto at = url.find("&stamp=") + 7;
    // Reads the stamp digits up to the next &. The stamp must fall between the two std::time
    // readings, which shows the default clock is Unix seconds.
    const std::int64_t stamp = std::stoll(url.substr(at, url.find('&', at) - at));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
}

TEST(RequestUrl, SentAsBuilt)
{
    testsupport::LoopbackServer server;
    server.setReply(testsupport::Reply::Xml("<r><total_results>0</total_results></r>"));
    TTaobaoke_Items client;
    client.setClock([] { return Stamp; });
    Tbk_Items_Cond cond = Tbk("0", "江");
    cond.script_url = server.baseUrl() + "taobao/tbk_items.php";
    const std::string url = client.RequestUrl(cond, {});
    const ATbk_Items_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    // lastTarget starts with a slash, and substr(1) drops it so that appending it to baseUrl
    // rebuilds the full URL. Equality shows GetItems sends exactly the RequestUrl string, keyword
    // encoding included.
    EXPECT_EQ(server.baseUrl() + server.lastTarget().substr(1), url);
}

} // namespace
