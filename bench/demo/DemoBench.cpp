// Speed of the demo service: a filtered keyword search over 100,000 goods,
// answered at the service without the network, and the service's start-up.
#include "demo/Answers.h"
#include "demo/DemoService.h"
#include "demo/Search.h"
#include "demo/Signature.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The same count feeds the catalog searched below and the service started in BM_ServiceStartUp;
// BM_AllGoodsSorted expects exactly this many results, so changing it means changing that check
// too.
constexpr std::size_t GoodsCount = 100000;

const demo::Catalog& bigCatalog()
{
    // A function-local static with a fixed seed: it is generated on the first call, and every
    // later call, including those inside timed loops, gets the same catalog back.
    static const demo::Catalog catalog = demo::generateCatalog(20100805, GoodsCount);
    return catalog;
}

// A signed affiliate search the way the program sends it: keyword, area,
// price range, credit range, protection and a sort.
demo::Params signedSearch(const std::string& keyword, const std::string& area, const std::string& sort,
                          long long stamp)
{
    // Must be one of the context's publisher ids (runSearch lists the same one), or rejectUnsigned
    // answers "Invalid pid".
    const std::string pid = "mm_16888888_0_0";
    demo::Params params = {
        {"fields", "nick,title,price,pic_url,num_iid,click_url,commission,commission_num,commission_rate,"
                   "commission_volume,shop_click_url,seller_credit_score,item_location,volume"},
        {"cid", "0"}, {"area", area}, {"sort", sort}, {"keyword", keyword}, {"start_price", "10"},
        {"end_price", "500"}, {"page_no", "1"}, {"start_credit", "1heart"}, {"end_credit", "5crown"},
        {"guarantee", "true"}, {"stamp", std::to_string(stamp)}, {"pid", pid},
    };
    // Follows answerTbkItems' join order: cid "0", area, sort, keyword, page_no "1", auto_send "",
    // end_price "500", guarantee "true", end_credit "5crown", start_price "10", start_credit
    // "1heart". The four commission bounds are absent and add nothing. Changing a parameter above
    // without changing this gives "Invalid signature".
    const std::string signInput = "0" + area + sort + keyword + "1" + "" + "500" + "true" + "5crown" + "10" + "1heart";
    // Added after the map is built, since the signature is not part of its own input.
    params.emplace("sign", demo::requestSignature(pid, std::to_string(stamp), signInput));
    return params;
}

void runSearch(benchmark::State& state, const std::string& keyword, const std::string& area, const std::string& sort)
{
    const std::vector<std::string> pids = {"mm_16888888_0_0"};
    // The same stamp goes into the context and into the signed request, so the clock check in
    // rejectUnsigned finds no distance.
    const long long stamp = 1281000000;
    const demo::ScriptContext context{bigCatalog(), "http://127.0.0.1:17170/", pids, stamp, 600};
    // Built and signed once outside the loop, so only answering is timed: the checks, the search
    // and the XML text.
    const demo::Params params = signedSearch(keyword, area, sort, stamp);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const demo::Answer answer = demo::answerTbkItems(context, params);
        // An error answer has no total_results element, so a rejected request is reported rather
        // than timed as a fast answer.
        if (answer.body.find("<total_results>") == std::string::npos)
            state.SkipWithError("no result");
        // Only the last iteration's size is kept; every iteration answers the same request.
        bytes = answer.body.size();
        benchmark::DoNotOptimize(answer.body.data());
    }
    state.counters["answer_bytes"] = static_cast<double>(bytes);
}

void BM_KeywordSearchWithFilters(benchmark::State& state)
{
    // Three areas in one comma list; splitList turns it into three places.
    runSearch(state, "连衣裙", "江苏,浙江,上海", "price_asc");
}
BENCHMARK(BM_KeywordSearchWithFilters)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same search without the check and the answer text: the search alone.
void BM_KeywordSearchOnly(benchmark::State& state)
{
    // Mirrors signedSearch without signature or XML text: "10" and "500" become 1000 and 50000
    // cents as parseHundredths gives them, and "1heart" and "5crown" become credit levels 1 and
    // 2*5+5 = 15 by creditLevelOf.
    demo::GoodsQuery query;
    query.cid = 0;
    query.words = demo::searchWords("连衣裙");
    query.places = {"江苏", "浙江", "上海"};
    query.minPriceCents = 1000;
    query.maxPriceCents = 50000;
    query.minCredit = 1;
    query.maxCredit = 15;
    query.guaranteeOnly = true;
    query.order = demo::GoodsOrder::PriceAsc;
    for (auto _ : state) {
        const demo::GoodsPage page = demo::findGoods(bigCatalog(), query);
        benchmark::DoNotOptimize(page.goods.data());
    }
}
BENCHMARK(BM_KeywordSearchOnly)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_TwoWordSearchAllAreas(benchmark::State& state)
{
    // An empty area leaves the query's place list empty, since splitList("") yields no parts.
    runSearch(state, "韩版 包邮", "", "commissionVolume_desc");
}
BENCHMARK(BM_TwoWordSearchAllAreas)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The program's first search: every category, no keyword, the default
// bounds, sorted by commission volume.
void BM_AllGoodsSorted(benchmark::State& state)
{
    const std::vector<std::string> pids = {"mm_16888888_0_0"};
    const long long stamp = 1281000000;
    const demo::ScriptContext context{bigCatalog(), "http://127.0.0.1:17170/", pids, stamp, 600};
    const std::string pid = pids.front();
    // No guarantee parameter, so guaranteeOnly stays false, and an empty keyword is sent rather
    // than left out.
    demo::Params params = {
        {"fields", "nick,title,price,pic_url,num_iid,click_url,commission,commission_num,commission_rate,"
                   "commission_volume,shop_click_url,seller_credit_score,item_location,volume"},
        {"cid", "0"}, {"sort", "commissionVolume_desc"}, {"keyword", ""}, {"start_price", "0"},
        {"end_price", "999999999"}, {"page_no", "1"}, {"start_credit", "1heart"}, {"end_credit", "5goldencrown"},
        {"stamp", std::to_string(stamp)}, {"pid", pid},
    };
    // Joins cid "0", empty area, the sort, empty keyword, page "1", empty auto_send, end price,
    // empty guarantee, end credit, start price "0" and start credit in answerTbkItems' order.
    params.emplace("sign", demo::requestSignature(pid, std::to_string(stamp),
                                                  "0commissionVolume_desc1999999999" "5goldencrown" "0" "1heart"));
    for (auto _ : state) {
        const demo::Answer answer = demo::answerTbkItems(context, params);
        // Expects every generated good to fall within these widest bounds, with the total equal to
        // GoodsCount.
        if (answer.body.find("<total_results>100000</total_results>") == std::string::npos)
            state.SkipWithError("unexpected answer");
        benchmark::DoNotOptimize(answer.body.data());
    }
}
BENCHMARK(BM_AllGoodsSorted)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ServiceStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        // Each iteration builds and starts a whole service over GoodsCount goods, so its start-up
        // is what gets timed.
        demo::DemoServiceOptions options;
        options.goodsCount = GoodsCount;
        demo::DemoService service(options);
        std::string error;
        if (!service.start(&error))
            state.SkipWithError(error.c_str());
        // Stopping is left out of the time, but the service's destructor runs at the end of each
        // iteration, inside the timed part.
        state.PauseTiming();
        service.stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServiceStartUp)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
