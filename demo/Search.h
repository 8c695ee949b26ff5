// Finding goods in the catalog: the filters and orders of the affiliate
// search and of the plain item search, 40 goods a page.
#pragma once

#include "demo/Catalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

inline constexpr std::size_t PageSize = 40;

enum class GoodsOrder {
    Catalog,              // the catalog's own order
    CommissionVolumeDesc,
    PriceAsc,
    PriceDesc,
    CreditDesc,
    CommissionNumDesc,
    VolumeDesc,
    VolumeAsc,
};

struct GoodsQuery {
    std::optional<std::int32_t> cid;   // a category and everything below it
    std::vector<std::string> words;    // every word must be in the title (ASCII case ignored)
    std::vector<std::string> places;   // the seller's state or city is one of these
    std::vector<std::string> nicks;    // the seller is one of these
    std::optional<std::int64_t> minPriceCents, maxPriceCents;
    std::optional<int> minCredit, maxCredit;  // 1..20
    bool guaranteeOnly = false;
    std::optional<long long> minCommissionNum, maxCommissionNum;
    std::optional<long long> minCommissionRateBp, maxCommissionRateBp;
    GoodsOrder order = GoodsOrder::Catalog;
    int page = 1;
};

struct GoodsPage {
    std::size_t total = 0;              // goods matching, over all pages
    std::vector<std::uint32_t> goods;   // this page's goods (catalog indexes)
};

GoodsPage findGoods(const Catalog& catalog, const GoodsQuery& query);

// Search words of a keyword: split at blanks (ASCII and ideographic), ASCII
// letters lowered, control characters dropped.
std::vector<std::string> searchWords(std::string_view keyword);

// The title with every occurrence of the words wrapped in
// <span class=H>…</span>, as the open API marks matches.
std::string highlightTitle(std::string_view title, const std::vector<std::string>& words);

} // namespace demo
