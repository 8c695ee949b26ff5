// The generated catalog and the hand-built one: the tree the category
// browser walks, sellers the area filter can find, and refusal of goods that
// do not fit.
#include "demo/Catalog.h"
#include "demo/Search.h"
#include "service/Taobaoke_Items.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// Counts the categories met while walking up from cid through parentCid until findCategory finds
// none, so the category itself counts as one.
int depthOf(const demo::Catalog& catalog, std::int32_t cid)
{
    int depth = 0;
    for (const demo::Category* c = catalog.findCategory(cid); c; c = catalog.findCategory(c->parentCid))
        ++depth;
    return depth;
}

TEST(GeneratedCatalog, sameSeedSameCatalog)
{
    // The same seed and size are used twice and a different seed once; the goods must depend only
    // on these arguments.
    const demo::Catalog a = demo::generateCatalog(7, 3000);
    const demo::Catalog b = demo::generateCatalog(7, 3000);
    const demo::Catalog c = demo::generateCatalog(8, 3000);
    ASSERT_EQ(a.goods().size(), 3000u);
    ASSERT_EQ(b.goods().size(), 3000u);
    bool differs = false;
    for (std::size_t i = 0; i < a.goods().size(); ++i) {
        EXPECT_EQ(a.goods()[i].numIid, b.goods()[i].numIid);
        EXPECT_EQ(a.goods()[i].title, b.goods()[i].title);
        EXPECT_EQ(a.goods()[i].priceCents, b.goods()[i].priceCents);
        // Only titles are compared with the other seed, and a single differing title anywhere is
        // enough.
        differs = differs || a.goods()[i].title != c.goods()[i].title;
    }
    EXPECT_TRUE(differs);
}

TEST(GeneratedCatalog, treeHasTheTopLevelNamesAndTwoOrThreeLevelsBelow)
{
    static const char* const pictureNames[] = {
        "女装/女士精品", "书籍/杂志/报纸", "男装", "运动鞋", "3C数码配件市场", "MP3/MP4/iPod/录音笔", "手机",
        "其它", "世博会特许商品", "网店/网络服务/个性定制/软件", "乐器/吉他/钢琴/配件"};
    const demo::Catalog catalog = demo::generateCatalog(20100805, 3000);
    std::set<std::string> tops;
    for (std::uint32_t index : catalog.topLevel())
        tops.insert(catalog.categories()[index].name);
    // The set's size must equal topLevel's size, so no top-level name repeats.
    EXPECT_EQ(tops.size(), catalog.topLevel().size());
    EXPECT_GE(tops.size(), 66u);  // the 65 names with pictures and a few more
    EXPECT_LE(tops.size(), 71u);  // the program shows at most 71
    // The sampled picture-table names, down to the last ones, must all be at the top level.
    for (const char* name : pictureNames)
        EXPECT_TRUE(tops.count(name)) << name;

    std::set<int> leafDepths;
    for (const demo::Category& category : catalog.categories()) {
        if (category.children.empty())
            leafDepths.insert(depthOf(catalog, category.cid));
        // A top-level category (parentCid 0) must never be a leaf.
        if (category.parentCid == 0) {
            EXPECT_FALSE(category.children.empty()) << category.name;
        }
    }
    // Counting the top itself, leaves sit at depth 2, 3 or 4, which is one to three levels below
    // the top, and each of the three depths must occur.
    EXPECT_EQ(leafDepths, (std::set<int>{2, 3, 4}));
    // findCategory is dereferenced without a null check, so this also requires every good's cid to
    // exist; goods may hang only on leaves.
    for (const demo::Good& good : catalog.goods())
        ASSERT_TRUE(catalog.findCategory(good.cid)->children.empty());
}

TEST(GeneratedCatalog, everySellerIsFoundByAnAreaValue)
{
    // Splits each AreaNames value at its commas, so a value that lists several places contributes
    // each place as its own word.
    std::set<std::string> areaWords;
    for (std::string_view value : AreaNames) {
        std::size_t start = 0;
        while (start < value.size()) {
            // After the last comma find gives npos; min caps it at the size, so the final word is
            // taken and start moves past the end, which stops the loop.
            const auto end = std::min(value.find(',', start), value.size());
            areaWords.insert(std::string(value.substr(start, end - start)));
            start = end + 1;
        }
    }
    const demo::Catalog catalog = demo::generateCatalog(20100805, 3000);
    for (const demo::Seller& seller : catalog.sellers()) {
        // A seller passes if either its state or its city is one of the words.
        EXPECT_TRUE(areaWords.count(seller.state) || areaWords.count(seller.city)) << seller.state << seller.city;
        EXPECT_GE(seller.credit, 1);
        EXPECT_LE(seller.credit, 20);
    }
}

// Each case builds a valid catalog, then adds a second good that breaks exactly one rule. finish
// must fail, and its error text must contain the expected words.
TEST(HandBuiltCatalog, refusesGoodsThatDoNotFit)
{
    struct Case {
        const char* name;
        std::int32_t cid;
        std::uint32_t seller;
        std::uint64_t secondId;
        const char* error;
    };
    // Cid 9 does not exist, cid 1 has the child 11, seller 5 does not exist because only seller 0
    // is added, and numIid 1 repeats the first good's id.
    const Case cases[] = {
        {"unknown category", 9, 0, 2, "unknown category"},
        {"category with sub-categories", 1, 0, 2, "sub-categories"},
        {"unknown seller", 11, 5, 2, "unknown seller"},
        {"repeated id", 11, 0, 1, "used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        demo::Catalog catalog;
        catalog.addCategory(1, 0, "top");
        catalog.addCategory(11, 1, "leaf");
        // A single default seller sits at index 0, which the first good uses through Good's
        // default seller field.
        catalog.addSeller({});
        demo::Good good;
        good.numIid = 1;
        good.cid = 11;
        catalog.addGood(good);
        good.numIid = c.secondId;
        good.cid = c.cid;
        good.seller = c.seller;
        catalog.addGood(good);
        std::string error;
        EXPECT_FALSE(catalog.finish(&error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(SearchWords, splitFoldAndMark)
{
    // Splitting happens on ASCII spaces, the ideographic space and tabs. Latin letters are
    // lowercased and Chinese text is left as it is.
    EXPECT_EQ(demo::searchWords("  连衣裙　Nokia\tN97 "), (std::vector<std::string>{"连衣裙", "nokia", "n97"}));
    EXPECT_TRUE(demo::searchWords("   ").empty());

    struct Case {
        const char* title;
        std::vector<std::string> words;
        const char* marked;
    };
    // Marking ignores case but keeps the title's own letters. The overlapping matches "雪纺" and
    // "纺连" merge into one span over "雪纺连", and a title with no match comes back unchanged.
    const Case cases[] = {
        {"韩版连衣裙 包邮", {"连衣裙"}, "韩版<span class=H>连衣裙</span> 包邮"},
        {"Nokia N97 nokia", {"nokia"}, "<span class=H>Nokia</span> N97 <span class=H>nokia</span>"},
        {"雪纺连衣裙", {"雪纺", "纺连"}, "<span class=H>雪纺连</span>衣裙"},
        {"包邮 特价", {"连衣裙"}, "包邮 特价"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(demo::highlightTitle(c.title, c.words), c.marked) << c.title;
}

} // namespace

namespace {

// Many matches take another way through the sorting than a few; either way
// pages follow each other in order, without gaps or repeats.
TEST(ManyMatches, pagesFollowTheOrder)
{
    // With 20000 goods, the guarantee-only matches must number more than 4096 but fewer than all
    // goods, as checked after the pages are read.
    const demo::Catalog catalog = demo::generateCatalog(3, 20000);
    struct Case {
        demo::GoodsOrder order;
        std::function<long long(const demo::Good&)> key;
        bool descending;
    };
    // The credit key reads the seller's credit through the catalog, so it captures the catalog by
    // reference.
    const auto credit = [&](const demo::Good& g) { return static_cast<long long>(catalog.sellers()[g.seller].credit); };
    const Case cases[] = {
        {demo::GoodsOrder::PriceAsc, [](const demo::Good& g) { return g.priceCents; }, false},
        {demo::GoodsOrder::PriceDesc, [](const demo::Good& g) { return g.priceCents; }, true},
        {demo::GoodsOrder::CommissionVolumeDesc, [](const demo::Good& g) { return g.commissionVolumeCents(); }, true},
        {demo::GoodsOrder::CommissionNumDesc, [](const demo::Good& g) { return static_cast<long long>(g.commissionNum); }, true},
        {demo::GoodsOrder::CreditDesc, credit, true},
        {demo::GoodsOrder::VolumeDesc, [](const demo::Good& g) { return static_cast<long long>(g.volume); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.order));
        demo::GoodsQuery query;
        // cid 0 does not narrow the search: the total is compared below with a count of guaranteed
        // goods over the whole catalog.
        query.cid = 0;
        query.guaranteeOnly = true;
        query.order = c.order;
        std::vector<std::uint32_t> shown;
        std::size_t total = 0;
        for (int page = 1; page <= 3; ++page) {
            query.page = page;
            const demo::GoodsPage result = demo::findGoods(catalog, query);
            // Each of the first three pages must be full.
            ASSERT_EQ(result.goods.size(), demo::PageSize);
            total = result.total;
            shown.insert(shown.end(), result.goods.begin(), result.goods.end());
        }
        ASSERT_GT(total, 4096u);
        ASSERT_LT(total, catalog.goods().size());
        std::set<std::uint32_t> unique(shown.begin(), shown.end());
        EXPECT_EQ(unique.size(), shown.size());
        // The comparison is not strict, so equal keys may come in any order.
        auto inOrder = [&](long long a, long long b) { return c.descending ? a >= b : a <= b; };
        for (std::size_t i = 1; i < shown.size(); ++i)
            ASSERT_TRUE(inOrder(c.key(catalog.goods()[shown[i - 1]]), c.key(catalog.goods()[shown[i]]))) << i;
        // Every matching good that was not shown must rank no earlier than the last shown one.
        // This proves the three pages are the true first pages, not just some sorted sample.
        const long long lastKey = c.key(catalog.goods()[shown.back()]);
        std::size_t matching = 0;
        for (std::uint32_t i = 0; i < catalog.goods().size(); ++i) {
            const demo::Good& good = catalog.goods()[i];
            if (!catalog.sellers()[good.seller].guarantee)
                continue;
            ++matching;
            if (!unique.count(i)) {
                ASSERT_TRUE(inOrder(lastKey, c.key(good))) << good.numIid;
            }
        }
        // The reported total must match a direct count of goods from guaranteed sellers.
        EXPECT_EQ(matching, total);
        for (std::uint32_t index : shown)
            EXPECT_TRUE(catalog.sellers()[catalog.goods()[index].seller].guarantee);
    }
}

} // namespace
