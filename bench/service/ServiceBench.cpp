// The client's own share of a search: building and signing the request URL,
// and reading a full 64-entry answer of realistic size.
#include "service/Taobaoke_Items.h"

#include <benchmark/benchmark.h>

namespace {

Tbk_Items_Cond SearchConditions()
{
    using S = std::string;
    // PublisherId and ServerBaseUrl are read when this is called, so the URL carries whatever they
    // hold at that moment.
    Tbk_Items_Cond c;
    c.cid = S("50010788");
    c.pid = PublisherId;
    c.area = S(AreaNames[1]);
    c.script_url = ServerBaseUrl + "taobao/tbk_items.php";
    c.sort = S(SortKeys[0]);
    c.keyword = S("连衣裙 夏季 新款");
    c.start_price = S("50");
    c.end_price = S("300");
    c.page_no = S("3");
    c.start_credit = S(CreditLevels[2]);
    c.end_credit = S(CreditLevels[15]);
    c.guarantee = S("true");
    return c;
}

std::string Answer64()
{
    // Hand-built answer in the shape the client reads: 64 item records followed by a total_results
    // larger than the page.
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<taobaoke_items_get_response><taobaoke_items>\n";
    auto tag = [&xml](const char* name, const std::string& value) {
        xml.append("<").append(name).append(">").append(value).append("</").append(name).append(">");
    };
    for (int i = 0; i < 64; ++i) {
        // 7919 steps keep the 64 ids distinct.
        const std::string n = std::to_string(1000000000 + i * 7919);
        xml += "<taobaoke_item>";
        tag("nick", "韩都衣舍旗舰店" + std::to_string(i));
        // The title holds a CDATA section with markup inside, as a highlighted search title would
        // arrive.
        tag("title", "<![CDATA[2010夏季新款 韩版<span class=H>连衣裙</span> 修身显瘦雪纺裙 包邮 " + n + "]]>");
        tag("price", std::to_string(59 + i) + ".00");
        tag("pic_url", "http://img0" + std::to_string(i % 4) + ".taobaocdn.com/bao/uploaded/i2/T1abcdefghij" + n
                           + "_M2.SS2.jpg");
        tag("num_iid", n);
        // Ampersands are already written as &amp; because this is raw XML text.
        tag("click_url",
            "http://s.click.taobao.com/t_8?e=7HZ6jHSTbIQK5w2MXW2Y%2Bw%3D%3D&amp;p=mm_16888888_0_0&amp;n=19&amp;id=" + n);
        tag("commission", "3.56");
        tag("commission_num", std::to_string(i * 3));
        tag("commission_rate", "500.00");
        tag("commission_volume", "123.45");
        tag("shop_click_url", "http://s.click.taobao.com/t_9?e=7HZ6jHSTbIQK5w2MXW2Y&amp;p=mm_16888888_0_0&amp;sid=" + n);
        tag("seller_credit_score", std::to_string(1 + i % 20));
        tag("item_location", "浙江 杭州");
        tag("volume", std::to_string(i * 11));
        xml += "</taobaoke_item>\n";
    }
    return xml + "</taobaoke_items>\n<total_results>18652</total_results></taobaoke_items_get_response>";
}

void BuildAndSignSearchUrl(benchmark::State& state)
{
    TTaobaoke_Items client;
    const Tbk_Items_Cond cond = SearchConditions();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.RequestUrl(cond, {}));
}
BENCHMARK(BuildAndSignSearchUrl);

void Read64EntryAnswer(benchmark::State& state)
{
    TTaobaoke_Items client;
    const std::string answer = Answer64();
    const ATbk_Items_Info* items = nullptr;
    for (auto _ : state) {
        // ReadAnswer sets items; checking entry 63, the last of 64, confirms that the whole answer
        // was read.
        if (!client.ReadAnswer(answer, {}, items) || (*items)[63].title.empty())
            state.SkipWithError("answer not read");
        benchmark::DoNotOptimize(items);
    }
    // Bytes processed lets the benchmark report reading throughput along with time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
    state.counters["answer_bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(Read64EntryAnswer);

} // namespace
