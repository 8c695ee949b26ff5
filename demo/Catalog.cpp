/*
 * Builds and indexes an in-memory catalog of categories, sellers and goods. The add calls append
 * to vectors and record id-to-index hash maps. finish() then reorders the goods along a
 * depth-first walk of the category tree, so each category's goods form one contiguous range, and
 * records those ranges. It also rebuilds each seller's goods list, joins the lowered titles into
 * one buffer and builds a list of goods for each character. The lookups and the lazily sorted
 * orders read these structures after finish().
 */
#include "demo/Catalog.h"

#include <algorithm>
#include <functional>

namespace demo {

std::string foldAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

namespace {

// The code point starting at text[i]; i moves past it. A malformed byte
// gives U+FFFD and moves one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
    // 11110xxx is 4; a continuation byte or 0xF8 and above gives 0. For example, 0xE4 >> 4 == 0xE,
    // so it starts a 3-byte sequence.
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x7F >> 2 = 0x1F for 2 bytes, 0x0F for 3
    // bytes and 0x07 for 4 bytes.
    char32_t value = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // A bad continuation byte abandons the sequence but moves only one byte, so the next byte
        // is read again as a possible lead.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return value;
}

} // namespace

std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();)
        out.push_back(nextCodePoint(text, i));
    return out;
}

void Catalog::addCategory(std::int32_t cid, std::int32_t parentCid, std::string name)
{
    Category category;
    category.cid = cid;
    category.parentCid = parentCid;
    category.name = std::move(name);
    const auto index = static_cast<std::uint32_t>(m_categories.size());
    // sortOrder is the 1-based position among siblings. A category whose parent was not added
    // earlier is linked nowhere, so finish() never reaches it and gives it no goods range.
    if (parentCid == 0) {
        category.sortOrder = static_cast<int>(m_topLevel.size()) + 1;
        m_topLevel.push_back(index);
    } else if (auto parent = m_categoryIndex.find(parentCid); parent != m_categoryIndex.end()) {
        auto& siblings = m_categories[parent->second].children;
        category.sortOrder = static_cast<int>(siblings.size()) + 1;
        siblings.push_back(index);
    }
    // emplace keeps the first index if a cid repeats.
    m_categoryIndex.emplace(cid, index);
    m_categories.push_back(std::move(category));
}

std::uint32_t Catalog::addSeller(Seller seller)
{
    const auto index = static_cast<std::uint32_t>(m_sellers.size());
    // If a nick repeats, the map keeps the first seller, so findSeller returns that one.
    m_sellerIndex.emplace(seller.nick, index);
    m_sellers.push_back(std::move(seller));
    return index;
}

void Catalog::addGood(Good good)
{
    m_goods.push_back(std::move(good));
}

bool Catalog::finish(std::string* error)
{
    auto fail = [&](std::string text) {
        if (error)
            *error = std::move(text);
        return false;
    };

    // Order number of every category in a depth-first walk.
    std::vector<std::uint32_t> walkOrder(m_categories.size(), 0);
    std::uint32_t next = 0;
    // A parent is numbered before all its descendants, so sorting goods by their leaf's number
    // puts every subtree's goods next to each other.
    std::function<void(std::uint32_t)> number = [&](std::uint32_t index) {
        walkOrder[index] = next++;
        for (std::uint32_t child : m_categories[index].children)
            number(child);
    };
    for (std::uint32_t top : m_topLevel)
        number(top);

    std::vector<std::uint32_t> goodOrder(m_goods.size());
    for (std::size_t i = 0; i < m_goods.size(); ++i) {
        const Good& good = m_goods[i];
        const Category* category = findCategory(good.cid);
        if (!category)
            return fail("good " + std::to_string(good.numIid) + " names unknown category " + std::to_string(good.cid));
        if (!category->children.empty())
            return fail("good " + std::to_string(good.numIid) + " is in a category with sub-categories");
        if (good.seller >= m_sellers.size())
            return fail("good " + std::to_string(good.numIid) + " names an unknown seller");
        goodOrder[i] = walkOrder[m_categoryIndex.at(good.cid)];
    }
    // Generated catalogs come grouped already; only a hand-built one moves.
    if (!std::is_sorted(goodOrder.begin(), goodOrder.end())) {
        std::vector<std::uint32_t> permutation(m_goods.size());
        for (std::uint32_t i = 0; i < permutation.size(); ++i)
            permutation[i] = i;
        // The stable sort keeps goods of the same category in the order they were added.
        std::stable_sort(permutation.begin(), permutation.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return goodOrder[a] < goodOrder[b]; });
        std::vector<Good> sorted;
        sorted.reserve(m_goods.size());
        for (std::uint32_t i : permutation)
            sorted.push_back(std::move(m_goods[i]));
        m_goods = std::move(sorted);
    }

    // Goods ranges: a category covers its own goods and those below it.
    std::uint32_t cursor = 0;
    // The cursor advances only at leaves, which relies on the goods already being in walk order. A
    // parent's range runs from the cursor before its first child to the cursor after its last
    // child. For example, top A with leaf B (goods 0..2) then leaf C (goods 3..4) gives A [0,5), B
    // [0,3) and C [3,5).
    std::function<void(std::uint32_t)> cover = [&](std::uint32_t index) {
        Category& category = m_categories[index];
        category.firstGood = cursor;
        if (category.children.empty()) {
            while (cursor < m_goods.size() && m_goods[cursor].cid == category.cid)
                ++cursor;
        }
        for (std::uint32_t child : category.children)
            cover(child);
        m_categories[index].endGood = cursor;
    };
    for (std::uint32_t top : m_topLevel)
        cover(top);

    // The derived indexes are cleared first, so running finish() again rebuilds them instead of
    // appending duplicates.
    m_goodIndex.clear();
    m_goodIndex.reserve(m_goods.size());
    for (auto& seller : m_sellers)
        seller.goods.clear();
    m_folded.clear();
    std::size_t titleBytes = 0;
    for (const Good& good : m_goods)
        titleBytes += good.title.size() + 1;
    m_folded.reserve(titleBytes);
    m_titleStart.clear();
    m_titleStart.reserve(m_goods.size());
    for (std::uint32_t i = 0; i < m_goods.size(); ++i) {
        const Good& good = m_goods[i];
        // A repeated numIid is found only here, after the goods have been reordered and the ranges
        // set.
        if (!m_goodIndex.emplace(good.numIid, i).second)
            return fail("good id " + std::to_string(good.numIid) + " is used twice");
        m_sellers[good.seller].goods.push_back(i);
        // Each title's byte offset in m_folded is recorded; the '\n' after it separates titles, so
        // goodAtOffset can map any offset back to a good.
        m_titleStart.push_back(static_cast<std::uint32_t>(m_folded.size()));
        const std::size_t start = m_folded.size();
        m_folded += good.title;
        for (std::size_t k = start; k < m_folded.size(); ++k) {
            if (m_folded[k] >= 'A' && m_folded[k] <= 'Z')
                m_folded[k] = static_cast<char>(m_folded[k] - 'A' + 'a');
        }
        m_folded += '\n';
    }

    // Which goods hold which character: a keyword search starts from the
    // goods holding its rarest character instead of reading every title.
    m_characterGoods.assign(0x10000, {});
    for (std::uint32_t i = 0; i < m_goods.size(); ++i) {
        // end excludes the title's trailing '\n': it is the next title's start minus one, or the
        // buffer's last byte for the final good.
        const std::size_t end = i + 1 < m_goods.size() ? m_titleStart[i + 1] - 1 : m_folded.size() - 1;
        const std::string_view title = std::string_view(m_folded).substr(m_titleStart[i], end - m_titleStart[i]);
        for (std::size_t pos = 0; pos < title.size();) {
            const char32_t c = nextCodePoint(title, pos);
            // Only code points below 0x10000 fit the table; U+FFFD from malformed bytes is indexed
            // like any other character.
            if (c >= 0x10000)
                continue;
            auto& goods = m_characterGoods[c];
            // Goods are visited in ascending order, so checking back() drops repeats within one
            // title and keeps each list sorted.
            if (goods.empty() || goods.back() != i)
                goods.push_back(i);
        }
    }
    return true;
}

const std::vector<std::uint32_t>* Catalog::goodsWithCharacter(char32_t character) const
{
    // Before finish() the table is empty, so every character gives nullptr.
    return character < m_characterGoods.size() ? &m_characterGoods[character] : nullptr;
}

const Category* Catalog::findCategory(std::int32_t cid) const
{
    auto it = m_categoryIndex.find(cid);
    return it == m_categoryIndex.end() ? nullptr : &m_categories[it->second];
}

const Good* Catalog::findGood(std::uint64_t numIid) const
{
    auto it = m_goodIndex.find(numIid);
    return it == m_goodIndex.end() ? nullptr : &m_goods[it->second];
}

const Seller* Catalog::findSeller(std::string_view nick) const
{
    // The map is keyed by std::string, so the view is copied for the lookup.
    auto it = m_sellerIndex.find(std::string(nick));
    return it == m_sellerIndex.end() ? nullptr : &m_sellers[it->second];
}

const std::vector<std::uint32_t>& Catalog::goodsSortedBy(int key, const Less& less) const
{
    // key must be 0..7, the size of both arrays. The first caller for a key sorts while concurrent
    // callers wait, and later calls with a different less still get the first result.
    std::call_once(m_orders->once[key], [&] {
        auto& goods = m_orders->goods[key];
        goods.resize(m_goods.size());
        for (std::uint32_t i = 0; i < goods.size(); ++i)
            goods[i] = i;
        std::sort(goods.begin(), goods.end(), less);
    });
    return m_orders->goods[key];
}

std::uint32_t Catalog::goodAtOffset(std::size_t pos) const
{
    // upper_bound finds the first title starting after pos, and the one before it holds pos. For
    // example, starts {0,6,12} and pos 7 give index 2, so the good is 1.
    auto it = std::upper_bound(m_titleStart.begin(), m_titleStart.end(), static_cast<std::uint32_t>(pos));
    return static_cast<std::uint32_t>(it - m_titleStart.begin()) - 1;
}

} // namespace demo
