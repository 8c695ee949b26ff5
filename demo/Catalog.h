// The demo service's goods: categories, sellers and goods held in memory,
// either generated from a seed or put together by hand (tests).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace demo {

struct Category {
    std::int32_t cid = 0;
    std::int32_t parentCid = 0;  // 0 for a top-level category
    std::string name;
    int sortOrder = 0;
    std::vector<std::uint32_t> children;  // indexes into Catalog::categories()
    // Goods of this category and everything below it: [firstGood, endGood).
    std::uint32_t firstGood = 0;
    std::uint32_t endGood = 0;
};

struct Seller {
    std::string nick;
    int credit = 1;  // credit level 1..20
    std::string state;
    std::string city;
    bool guarantee = false;  // consumer protection ("消保")
    std::vector<std::uint32_t> goods;  // indexes into Catalog::goods()
};

struct Good {
    std::uint64_t numIid = 0;
    std::string title;
    std::int64_t priceCents = 0;
    std::uint32_t seller = 0;  // index into Catalog::sellers()
    std::int32_t cid = 0;      // a category without children
    int volume = 0;            // sold in the last 30 days
    int commissionNum = 0;     // of those, sold through affiliate links
    int commissionRateBp = 0;  // commission rate in hundredths of a percent
    int stock = 0;
    std::int64_t listTime = 0;  // seconds since 1970

    std::int64_t commissionCents() const { return priceCents * commissionRateBp / 10000; }
    std::int64_t commissionVolumeCents() const { return commissionCents() * commissionNum; }
};

// Immutable once finish() has run; reads are then safe from any thread.
class Catalog final {
public:
    // Building. Categories first (a parent before its children), then sellers,
    // then goods in any order; finish() orders goods so that every category's
    // goods lie in one range.
    void addCategory(std::int32_t cid, std::int32_t parentCid, std::string name);
    std::uint32_t addSeller(Seller seller);
    void addGood(Good good);
    void reserveGoods(std::size_t count) { m_goods.reserve(count); }
    // False with a reason for a good in an unknown or non-leaf category, an
    // unknown seller or a repeated id.
    bool finish(std::string* error = nullptr);

    const std::vector<Category>& categories() const { return m_categories; }
    const std::vector<Seller>& sellers() const { return m_sellers; }
    const std::vector<Good>& goods() const { return m_goods; }
    const std::vector<std::uint32_t>& topLevel() const { return m_topLevel; }

    const Category* findCategory(std::int32_t cid) const;
    const Good* findGood(std::uint64_t numIid) const;
    const Seller* findSeller(std::string_view nick) const;
    std::uint32_t goodIndex(const Good& good) const { return static_cast<std::uint32_t>(&good - m_goods.data()); }

    // All goods in the order `less` gives, computed on first use for each key
    // (0..7) and kept; safe from any thread.
    using Less = std::function<bool(std::uint32_t, std::uint32_t)>;
    const std::vector<std::uint32_t>& goodsSortedBy(int key, const Less& less) const;

    // All titles with ASCII letters lowered, one after another, each followed
    // by '\n'; titleStart(i) is where good i's title begins.
    std::string_view foldedTitles() const { return m_folded; }
    std::uint32_t titleStart(std::uint32_t good) const { return m_titleStart[good]; }
    // Goods whose folded title holds the character (a code point below
    // 0x10000), in catalog order; nullptr for a character not indexed.
    const std::vector<std::uint32_t>* goodsWithCharacter(char32_t character) const;
    // The good whose title holds byte offset pos of foldedTitles().
    std::uint32_t goodAtOffset(std::size_t pos) const;

private:
    std::vector<Category> m_categories;
    std::vector<std::uint32_t> m_topLevel;
    std::unordered_map<std::int32_t, std::uint32_t> m_categoryIndex;
    std::vector<Seller> m_sellers;
    std::unordered_map<std::string, std::uint32_t> m_sellerIndex;
    std::vector<Good> m_goods;
    std::unordered_map<std::uint64_t, std::uint32_t> m_goodIndex;
    std::string m_folded;
    std::vector<std::uint32_t> m_titleStart;
    std::vector<std::vector<std::uint32_t>> m_characterGoods;  // by code point

    struct Orders {
        std::once_flag once[8];
        std::vector<std::uint32_t> goods[8];
    };
    std::unique_ptr<Orders> m_orders = std::make_unique<Orders>();
};

// ASCII letters lowered, every other byte kept: how titles and search words
// are compared.
std::string foldAscii(std::string_view text);

// The code points of UTF-8 text; a malformed byte gives U+FFFD.
std::vector<char32_t> codePoints(std::string_view text);

// Locations sellers are drawn from: (state, city); city may equal state.
struct Place {
    const char* state;
    const char* city;
};
const std::vector<Place>& places();

// A realistic catalog with the given number of goods; the same seed gives the
// same catalog.
Catalog generateCatalog(std::uint64_t seed, std::size_t goodsCount);

} // namespace demo
