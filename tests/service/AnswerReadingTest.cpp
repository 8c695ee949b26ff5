// Reading answers into the result arrays, end to end through a loopback
// server.
#include "service/Taobao_Itemcats.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"
#include "service/Taobaoke_Items_Convert.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::LoopbackServer;
using testsupport::Reply;

// Builds one affiliate entry with title "t" plus the index and num_iid equal to the index, so
// entry 3 reads title "t3". Any extra text goes inside the element after num_iid.
std::string TbkEntry(int i, const std::string& extra = {})
{
    const std::string n = std::to_string(i);
    return "<taobaoke_item><title>t" + n + "</title><num_iid>" + n + "</num_iid>" + extra + "</taobaoke_item>";
}

// Wraps entries 0 to entries-1 in a taobaoke_items list and puts total_results after the list. The
// default "999" is what ListShapes expects on every filled entry.
std::string TbkAnswer(int entries, const std::string& total = "999")
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><rsp><taobaoke_items>";
    for (int i = 0; i < entries; ++i)
        xml += TbkEntry(i);
    return xml + "</taobaoke_items><total_results>" + total + "</total_results></rsp>";
}

class AnswerReading : public testing::Test {
protected:
    // Conditions with a pid, a script URL on the loopback server, and cid "0". A condition with
    // neither cid nor keyword sends nothing, so the cid is what lets these requests go out.
    Tbk_Items_Cond TbkCond() const
    {
        Tbk_Items_Cond c;
        c.pid = PublisherId;
        c.script_url = server.baseUrl() + "taobao/tbk_items.php";
        c.cid = "0";
        return c;
    }
    // GetItems against an answer; items stays null on false.
    const ATbk_Items_Info* Tbk(const std::string& answer, bool expectOk = true)
    {
        // The reply is set on each call, so every Tbk call reads exactly the answer handed to it.
        // If the outcome differs from expectOk, the failure message prints that answer.
        server.setReply(Reply::Xml(answer));
        // Starting from null lets callers detect a rejected answer, because GetItems is expected
        // to leave the pointer unset when it returns false.
        const ATbk_Items_Info* items = nullptr;
        EXPECT_EQ(tbk.GetItems(TbkCond(), {}, items), expectOk) << answer;
        return items;
    }

    // Each test gets its own server, so replies and request counts don't carry over between tests.
    // The tbk client is reused across calls within a test, which lets later checks show that state
    // from an earlier answer is cleared.
    LoopbackServer server;
    TTaobaoke_Items tbk;
};

TEST_F(AnswerReading, AffiliateEntriesFieldsAndTotal)
{
    // The answer mixes several awkward inputs: the real response root, a CDATA title holding
    // markup characters, an &amp; entity in click_url, and a second entry under a different
    // element name. Title must come back as the raw CDATA text, and the entity must be decoded to
    // &.
    const std::string answer =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<taobaoke_items_get_response>\n"
        "  <taobaoke_items>\n"
        "    <taobaoke_item>\n"
        "      <volume>12</volume><nick>卖家</nick><title><![CDATA[连衣裙 <新款> & 包邮]]></title>\n"
        "      <price>99.00</price><pic_url>http://img/p.jpg</pic_url><num_iid>1001</num_iid>\n"
        "      <click_url>http://s.click/?a=1&amp;b=2</click_url><commission>1.5</commission>\n"
        "      <commission_num>3</commission_num><commission_rate>500</commission_rate>\n"
        "      <commission_volume>4.5</commission_volume><shop_click_url>http://shop</shop_click_url>\n"
        "      <seller_credit_score>11</seller_credit_score><item_location>浙江 杭州</item_location>\n"
        "    </taobaoke_item>\n"
        "    <other_name><num_iid>1002</num_iid><title>second</title></other_name>\n"
        "  </taobaoke_items>\n"
        "  <total_results>4321</total_results>\n"
        "</taobaoke_items_get_response>";
    const ATbk_Items_Info* items = Tbk(answer);
    ASSERT_NE(items, nullptr);
    const Tbk_Items_Info& a = (*items)[0];
    EXPECT_EQ(a.nick, "卖家");
    EXPECT_EQ(a.title, "连衣裙 <新款> & 包邮");
    EXPECT_EQ(a.price, "99.00");
    EXPECT_EQ(a.pic_url, "http://img/p.jpg");
    EXPECT_EQ(a.num_iid, "1001");
    EXPECT_EQ(a.click_url, "http://s.click/?a=1&b=2");
    EXPECT_EQ(a.commission, "1.5");
    EXPECT_EQ(a.commission_num, "3");
    EXPECT_EQ(a.commission_rate, "500");
    EXPECT_EQ(a.commission_volume, "4.5");
    EXPECT_EQ(a.shop_click_url, "http://shop");
    EXPECT_EQ(a.seller_credit_score, "11");
    EXPECT_EQ(a.item_location, "浙江 杭州");
    EXPECT_EQ(a.volume, "12");
    // The list-level total_results is copied into each filled entry rather than kept once for the
    // whole result.
    EXPECT_EQ(a.total_results, "4321");
    // Entries are matched by position, fields by name; missing fields read empty.
    EXPECT_EQ((*items)[1].num_iid, "1002");
    EXPECT_EQ((*items)[1].nick, "");
    EXPECT_EQ((*items)[1].total_results, "4321");
    EXPECT_EQ((*items)[2].title, "");
    EXPECT_EQ((*items)[2].total_results, ""); // only filled entries get the total
}

TEST_F(AnswerReading, ListShapes)
{
    // filled is how many leading entries must carry title "t<i>" and the total. Every later entry
    // in the array must have both empty.
    struct Case {
        const char* name;
        std::string answer;
        size_t filled;
    };
    // no_list and empty_list both succeed with nothing filled. empty_list has a total of "5", but
    // it is not copied because no entry exists to hold it. over_capacity sends 70 entries and
    // still succeeds, but any entry at index 64 or later is expected to be empty.
    const Case cases[] = {
        {"no_list", "<rsp><total_results>0</total_results></rsp>", 0},
        {"empty_list", "<rsp><total_results>5</total_results><taobaoke_items/></rsp>", 0},
        {"forty", TbkAnswer(40), 40},
        {"over_capacity", TbkAnswer(70), 64},
    };
    for (const Case& c : cases) {
        const ATbk_Items_Info* items = Tbk(c.answer);
        ASSERT_NE(items, nullptr) << c.name;
        for (size_t i = 0; i < items->size(); ++i) {
            const bool filled = i < c.filled;
            EXPECT_EQ((*items)[i].title, filled ? "t" + std::to_string(i) : "") << c.name << " entry " << i;
            EXPECT_EQ((*items)[i].total_results, filled ? "999" : "") << c.name << " entry " << i;
        }
    }
}

TEST_F(AnswerReading, RejectedAnswersKeepItemsUntouched)
{
    // Besides the missing key element, the rejections cover an error_response root, a title
    // holding a child element instead of text, and a total wrapping nested markup. Each must
    // return false without setting the pointer.
    const char* bad[] = {
        "<rsp><taobaoke_items>" "<i><title>x</title></i>" "</taobaoke_items></rsp>", // no key element
        "<error_response><code>7</code><msg>bad sign</msg></error_response>",
        "<rsp><total_results>1</total_results><taobaoke_items><i><title><b>x</b></title></i></taobaoke_items></rsp>",
        "<rsp><total_results><n>1</n></total_results></rsp>",
    };
    for (const char* answer : bad)
        EXPECT_EQ(Tbk(answer, false), nullptr) << answer;
    // A good answer after the failures is read afresh.
    const ATbk_Items_Info* items = Tbk(TbkAnswer(2));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ((*items)[1].title, "t1");
}

TEST_F(AnswerReading, NextAnswerReplacesThePrevious)
{
    // The first answer fills five entries with total 999. The second fills two with total "2". An
    // empty title at index 2 shows that entries 2 to 4 from the first answer were cleared rather
    // than left over.
    Tbk(TbkAnswer(5));
    const ATbk_Items_Info* items = Tbk(TbkAnswer(2, "2"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ((*items)[1].total_results, "2");
    EXPECT_EQ((*items)[2].title, "");
}

TEST_F(AnswerReading, CallerNamesReplaceDefaultsWhenReading)
{
    // The entry carries both title and headline. Because the caller renames title to "headline",
    // the reader must take "h", not "t".
    server.setReply(Reply::Xml("<rsp><total_results>1</total_results><taobaoke_items>"
                               "<i><title>t</title><headline>h</headline></i></taobaoke_items></rsp>"));
    // Nonempty strings in names rename the matching fields. Fields left empty keep their default
    // names, which is what the {} passed elsewhere gives for all of them.
    Tbk_Items_Info names;
    names.title = "headline";
    const ATbk_Items_Info* items = nullptr;
    ASSERT_TRUE(tbk.GetItems(TbkCond(), names, items));
    EXPECT_EQ((*items)[0].title, "h");
    // By default the fields list begins nick,title,price. Finding nick,headline,price shows the
    // renamed field kept its place in the request.
    EXPECT_NE(server.lastTarget().find("fields=nick,headline,price,"), std::string::npos);
}

TEST_F(AnswerReading, Categories)
{
    // 120 categories are sent and index 100 is read back, so the category array holds at least 101
    // entries.
    std::string answer = "<itemcats_get_response><item_cats>";
    for (int i = 0; i < 120; ++i)
        answer += "<item_cat><cid>" + std::to_string(i) + "</cid><name>类目" + std::to_string(i)
            + "</name><status>normal</status><is_parent>true</is_parent><sort_order>" + std::to_string(i)
            + "</sort_order><parent_cid>0</parent_cid></item_cat>";
    answer += "</item_cats></itemcats_get_response>";
    server.setReply(Reply::Xml(answer));
    TTaobao_Itemcats cats;
    // The fields are pid, script URL, category ids, then parent cid. Here only the parent cid "0"
    // is set, which is enough for a request.
    const Tb_Itemcats_Cond cond{PublisherId, server.baseUrl() + "taobao/tb_itemcats.php", "", "0"};
    const ATb_Itemcats_Info* items = nullptr;
    ASSERT_TRUE(cats.GetItems(cond, {}, items));
    EXPECT_EQ((*items)[100].cid, "100");
    EXPECT_EQ((*items)[100].name, "类目100");
    EXPECT_EQ((*items)[0].status, "normal");
    EXPECT_EQ((*items)[0].is_parent, "true");
    EXPECT_EQ((*items)[7].sort_order, "7");
    EXPECT_EQ((*items)[7].parent_cid, "0");

    // An empty item_cats list succeeds and clears the first entry. A root with no item_cats
    // element fails instead. items is reset before that call so the null check can't pass on a
    // stale value.
    server.setReply(Reply::Xml("<r><item_cats/></r>"));
    ASSERT_TRUE(cats.GetItems(cond, {}, items));
    EXPECT_EQ((*items)[0].cid, "");
    items = nullptr;
    server.setReply(Reply::Xml("<r><cats/></r>"));
    EXPECT_FALSE(cats.GetItems(cond, {}, items));
    EXPECT_EQ(items, nullptr);
}

TEST_F(AnswerReading, ItemSearchLocationAndSuppressedField)
{
    // The first item has desc, a nested location with city and state, and other plain fields. The
    // second has only a state inside location, and the third only a title. The fourth slot is
    // never filled.
    const std::string answer =
        "<items_get_response><total_results>77</total_results><items>"
        "<item><title>a</title><desc>long text</desc>"
        "<location><city>杭州</city><state>浙江</state></location><volume>5</volume><is_3D>false</is_3D>"
        "<approve_status>onsale</approve_status></item>"
        "<item><title>b</title><location><state>广东</state></location></item>"
        "<item><title>c</title></item>"
        "</items></items_get_response>";
    server.setReply(Reply::Xml(answer));
    TTaobao_Items client;
    // The fields are pid, script URL, q, nicks, cid, start price, end price, page number and
    // order. This condition is a seller nick with page 1, ordered by volume.
    const Tb_Items_Cond cond{PublisherId, server.baseUrl() + "taobao/tb_items.php", "", "店主", "", "", "", "1", "volume"};
    Tb_Items_Info names;
    names.desc = "no";
    const ATb_Items_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, names, items));
    EXPECT_EQ((*items)[0].desc, ""); // asked for as "no", which the answer lacks
    // city and state are read from inside the location element, while location itself reads empty.
    EXPECT_EQ((*items)[0].city, "杭州");
    EXPECT_EQ((*items)[0].state, "浙江");
    EXPECT_EQ((*items)[0].location, "");
    EXPECT_EQ((*items)[0].volume, "5");
    EXPECT_EQ((*items)[0].is_3D, "false");
    EXPECT_EQ((*items)[0].approve_status, "onsale");
    EXPECT_EQ((*items)[0].total_results, "77");
    EXPECT_EQ((*items)[1].city, "");
    EXPECT_EQ((*items)[1].state, "广东");
    EXPECT_EQ((*items)[2].title, "c");
    EXPECT_EQ((*items)[2].state, "");
    EXPECT_EQ((*items)[3].title, "");
    EXPECT_EQ((*items)[3].total_results, "");

    // Renamed fields inside "location" are looked up by the caller's names.
    names.city = "town";
    // The answer has both town and city. Reading "X" shows that the default name is no longer
    // consulted once a field is renamed.
    server.setReply(Reply::Xml("<r><items><i><location><town>X</town><city>Y</city></location></i></items></r>"));
    ASSERT_TRUE(client.GetItems(cond, names, items));
    EXPECT_EQ((*items)[0].city, "X");

    server.setReply(Reply::Xml("<r><items><i><title>a</title></i></items></r>"));
    // Resetting names restores the default desc name. This answer has a title but no total, so
    // total_results reads empty.
    names = {};
    ASSERT_TRUE(client.GetItems(cond, names, items));
    EXPECT_EQ((*items)[0].title, "a");
    EXPECT_EQ((*items)[0].total_results, ""); // no total in the answer
}

TEST_F(AnswerReading, ItemSearchCapacity)
{
    // 50 items are sent, but the last array slot holds t40. So the item-search array has 41
    // entries, and later items are not read.
    std::string answer = "<r><total_results>50</total_results><items>";
    for (int i = 0; i < 50; ++i)
        answer += "<item><title>t" + std::to_string(i) + "</title></item>";
    server.setReply(Reply::Xml(answer + "</items></r>"));
    TTaobao_Items client;
    // Only the query q is set, which is enough for a request.
    const Tb_Items_Cond cond{PublisherId, server.baseUrl() + "taobao/tb_items.php", "q", "", "", "", "", "", ""};
    const ATb_Items_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    EXPECT_EQ(items->back().title, "t40");
}

TEST_F(AnswerReading, LinkConversion)
{
    TTaobaoke_Items_Convert client;
    // The fields are pid, script URL, and the num_iids list, which is sent as given, trailing
    // comma included.
    const Tbk_Items_Convert_Cond cond{PublisherId, server.baseUrl() + "taobao/tbk_items_convert.php", "1,2,3,"};
    server.setReply(Reply::Xml("<r><taobaoke_items>"
                               "<taobaoke_item><num_iid>3</num_iid><click_url>http://c/3</click_url></taobaoke_item>"
                               "<taobaoke_item><num_iid>1</num_iid><click_url>http://c/1</click_url></taobaoke_item>"
                               "</taobaoke_items><total_results>2</total_results></r>"));
    const ATbk_Items_Convert_Info* items = nullptr;
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    // Entries keep the answer's order (3, then 1), not the order the ids were requested in. The
    // total goes on each filled entry.
    EXPECT_EQ((*items)[0].num_iid, "3");
    EXPECT_EQ((*items)[0].click_url, "http://c/3");
    EXPECT_EQ((*items)[1].click_url, "http://c/1");
    EXPECT_EQ((*items)[1].total_results, "2");
    EXPECT_EQ((*items)[2].num_iid, "");

    // An empty list succeeds and clears entry 0, which the previous answer had filled.
    server.setReply(Reply::Xml("<r><total_results>0</total_results><taobaoke_items/></r>"));
    ASSERT_TRUE(client.GetItems(cond, {}, items));
    EXPECT_EQ((*items)[0].num_iid, "");

    // Reset to null so the check after the error answer shows the failing call never set it.
    items = nullptr;
    server.setReply(Reply::Xml("<error_response><msg>x</msg></error_response>"));
    EXPECT_FALSE(client.GetItems(cond, {}, items));
    EXPECT_EQ(items, nullptr);
}

} // namespace
