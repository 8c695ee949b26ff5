/*
 * Builds the hand-made catalog that the demo tests search: categories first, then sellers whose
 * returned ids become the goods' owners, then goods, and last finish, whose failure is thrown as
 * std::runtime_error so no unfinished catalog is returned. smallServiceOptions puts that catalog
 * into service options and fixes the stamp clock at FixedStamp, which the signature tests depend
 * on when they sign at the same stamp.
 */
#include "SmallCatalog.h"

#include <stdexcept>

namespace demotest {

std::shared_ptr<const demo::Catalog> smallCatalog()
{
    auto catalog = std::make_shared<demo::Catalog>();
    catalog->addCategory(1, 0, "女装/女士精品");
    catalog->addCategory(11, 1, "连衣裙");
    catalog->addCategory(12, 1, "T恤");
    catalog->addCategory(2, 0, "手机");
    catalog->addCategory(21, 2, "诺基亚");
    catalog->addCategory(211, 21, "N系列");
    catalog->addCategory(3, 0, "其它");

    // Each seller is added at once, and the lambda returns what addSeller gives back, used later
    // as the owner of goods.
    auto seller = [&](const char* nick, int credit, const char* state, const char* city, bool guarantee) {
        demo::Seller s;
        s.nick = nick;
        s.credit = credit;
        s.state = state;
        s.city = city;
        s.guarantee = guarantee;
        return catalog->addSeller(std::move(s));
    };
    const auto alice = seller("alice", 3, "浙江", "杭州", true);
    const auto xiaomi = seller("小米的店", 8, "广东", "深圳", false);
    const auto bob = seller("bob", 16, "北京", "北京", true);
    const auto shopper = seller("shopper", 1, "海外", "美国", false);

    // Every good gets stock 10 and listTime FixedStamp; prices are in cents, so 9900 is 99.00.
    auto good = [&](std::uint64_t id, const char* title, std::int64_t cents, std::uint32_t owner, std::int32_t cid,
                    int volume, int commissionNum, int rateBp) {
        demo::Good g;
        g.numIid = id;
        g.title = title;
        g.priceCents = cents;
        g.seller = owner;
        g.cid = cid;
        g.volume = volume;
        g.commissionNum = commissionNum;
        g.commissionRateBp = rateBp;
        g.stock = 10;
        g.listTime = FixedStamp;
        catalog->addGood(std::move(g));
    };
    // Goods of category 3 first: finish() must still group them by category.
    good(105, "iPhone 保护套 包邮", 1500, shopper, 3, 1000, 400, 1500);
    good(101, "韩版雪纺连衣裙 包邮", 9900, alice, 11, 50, 10, 500);
    good(102, "欧美风 蕾丝连衣裙", 19900, xiaomi, 11, 20, 5, 1000);
    good(103, "纯棉短袖T恤 男女款", 3900, bob, 12, 300, 100, 200);
    good(104, "Nokia N97 诺基亚 智能手机", 299900, xiaomi, 211, 5, 2, 300);
    // 45 filler goods in category 3 owned by bob: good n has id 1000 + n, price (1000 + n) × 100
    // cents and volume n, e.g. n = 45 gives id 1045 at 1045.00 with volume 45.
    for (int n = 1; n <= 45; ++n) {
        const std::string title = "杂货 第" + std::to_string(n) + "号";
        good(1000 + n, title.c_str(), (1000 + n) * 100, bob, 3, n, 0, 100);
    }
    std::string error;
    if (!catalog->finish(&error))
        throw std::runtime_error(error);
    return catalog;
}

demo::DemoServiceOptions smallServiceOptions()
{
    demo::DemoServiceOptions options;
    options.catalog = smallCatalog();
    options.stampClock = [] { return FixedStamp; };
    return options;
}

} // namespace demotest
