// A small catalog built by hand, so that every search has a known answer,
// and a service started on it on a free loopback port.
#pragma once

#include "demo/Catalog.h"
#include "demo/DemoService.h"

#include <memory>

namespace demotest {

// Categories: 1 女装/女士精品 > 11 连衣裙, 12 T恤; 2 手机 > 21 诺基亚 > 211 N系列;
// 3 其它 (no children).
// Sellers: alice (3heart, 浙江 杭州, protected), 小米的店 (3diamond, 广东 深圳),
// bob (1goldencrown, 北京, protected), shopper (1heart, 海外 美国).
// Goods: 101 韩版雪纺连衣裙 包邮 (99.00, alice), 102 欧美风 蕾丝连衣裙 (199.00,
// 小米的店), 103 纯棉短袖T恤 男女款 (39.00, bob), 104 Nokia N97 诺基亚 智能手机
// (2999.00, 小米的店), 105 iPhone 保护套 包邮 (15.00, shopper), and 1001..1045
// 杂货 第n号 (1000+n yuan, bob, category 3).
std::shared_ptr<const demo::Catalog> smallCatalog();

inline constexpr long long FixedStamp = 1281000000;

// Options for a service on a free port serving the small catalog, with its
// clock fixed at FixedStamp.
demo::DemoServiceOptions smallServiceOptions();

} // namespace demotest
