/*
 * findGoods narrows the catalog to a half-open index range, either one category's goods or all
 * goods. It picks candidates from the named sellers, from a per-character list of goods, or from a
 * scan of the folded title text. It keeps the candidates that pass the field filters and whose
 * titles hold every remaining word. Matches stay in ascending index order, and a page of 40 is cut
 * from them directly, after a partial sort, or by walking a catalog-wide order. searchWords and
 * highlightTitle prepare the words and mark them in titles.
 */
#include "demo/Search.h"

#include <algorithm>
#include <cstring>

namespace demo {
namespace {

// Where needle first occurs in [data, data + size), or nullptr.
const char* findBytes(const char* data, std::size_t size, std::string_view needle)
{
#ifdef __GLIBC__
    // glibc's memmem searches the raw bytes; elsewhere string_view::find gives the same first
    // position, which is turned back into a pointer.
    return static_cast<const char*>(memmem(data, size, needle.data(), needle.size()));
#else
    const std::string_view hay(data, size);
    const std::size_t pos = hay.find(needle);
    return pos == std::string_view::npos ? nullptr : data + pos;
#endif
}

// A half-open span [first, end) of catalog indexes: all goods, or one category's
// firstGood..endGood.
struct Range {
    std::uint32_t first, end;
};

// All folded titles sit end to end in one string. A good's title runs from its titleStart to the
// next good's titleStart, or to the end of the string for the last good, so the search is bounded
// to that title.
bool titleHas(const Catalog& catalog, std::uint32_t good, std::string_view word)
{
    const std::string_view folded = catalog.foldedTitles();
    const std::uint32_t begin = catalog.titleStart(good);
    const std::size_t end = good + 1 < catalog.goods().size() ? catalog.titleStart(good + 1) : folded.size();
    return findBytes(folded.data() + begin, end - begin, word) != nullptr;
}

// Goods of the range whose title holds the word, in catalog order.
std::vector<std::uint32_t> goodsWithWord(const Catalog& catalog, Range range, std::string_view word)
{
    std::vector<std::uint32_t> out;
    if (range.first >= range.end)
        return out;
    const std::string_view folded = catalog.foldedTitles();
    const char* base = folded.data();
    // One search covers the text of every title in the range at once, rather than searching title
    // by title.
    std::size_t pos = catalog.titleStart(range.first);
    const std::size_t stop = range.end < catalog.goods().size() ? catalog.titleStart(range.end) : folded.size();
    while (pos < stop) {
        const char* hit = findBytes(base + pos, stop - pos, word);
        if (!hit)
            break;
        // goodAtOffset maps the byte offset of the hit back to the good whose title holds it.
        const std::uint32_t good = catalog.goodAtOffset(static_cast<std::size_t>(hit - base));
        out.push_back(good);
        // Go on with the next title: one hit per good is enough.
        pos = good + 1 < catalog.goods().size() ? catalog.titleStart(good + 1) : stop;
    }
    return out;
}

bool passes(const Catalog& catalog, std::uint32_t index, const GoodsQuery& query, Range range)
{
    const Good& good = catalog.goods()[index];
    // The range test matters for nick candidates, which come from a seller's goods in every
    // category.
    if (index < range.first || index >= range.end)
        return false;
    // Each bound applies only when it is set, and both ends are inclusive: min 100 and max 100
    // keep only a price of exactly 100 cents.
    if (query.minPriceCents && good.priceCents < *query.minPriceCents)
        return false;
    if (query.maxPriceCents && good.priceCents > *query.maxPriceCents)
        return false;
    if (query.minCommissionNum && good.commissionNum < *query.minCommissionNum)
        return false;
    if (query.maxCommissionNum && good.commissionNum > *query.maxCommissionNum)
        return false;
    if (query.minCommissionRateBp && good.commissionRateBp < *query.minCommissionRateBp)
        return false;
    if (query.maxCommissionRateBp && good.commissionRateBp > *query.maxCommissionRateBp)
        return false;
    const Seller& seller = catalog.sellers()[good.seller];
    if (query.minCredit && seller.credit < *query.minCredit)
        return false;
    if (query.maxCredit && seller.credit > *query.maxCredit)
        return false;
    if (query.guaranteeOnly && !seller.guarantee)
        return false;
    // A place matches the seller's state or city exactly, byte for byte, and any one listed place
    // is enough.
    if (!query.places.empty()) {
        const bool inPlace = std::any_of(query.places.begin(), query.places.end(), [&](const std::string& place) {
            return place == seller.state || place == seller.city;
        });
        if (!inPlace)
            return false;
    }
    return true;
}

// True when a comes before b; ties keep the catalog order.
bool before(const Catalog& catalog, GoodsOrder order, std::uint32_t a, std::uint32_t b)
{
    const Good& x = catalog.goods()[a];
    const Good& y = catalog.goods()[b];
    // Falling back to the index on equal keys leaves no ties, which std::partial_sort needs, and
    // keeps equal goods in catalog order.
    auto byKey = [&](auto kx, auto ky, bool descending) {
        if (kx != ky)
            return descending ? kx > ky : kx < ky;
        return a < b;
    };
    switch (order) {
    case GoodsOrder::Catalog:
        return a < b;
    case GoodsOrder::CommissionVolumeDesc:
        return byKey(x.commissionVolumeCents(), y.commissionVolumeCents(), true);
    case GoodsOrder::PriceAsc:
        return byKey(x.priceCents, y.priceCents, false);
    case GoodsOrder::PriceDesc:
        return byKey(x.priceCents, y.priceCents, true);
    // Equal credit falls back to volume, highest first, and then to the catalog index.
    case GoodsOrder::CreditDesc: {
        const int cx = catalog.sellers()[x.seller].credit;
        const int cy = catalog.sellers()[y.seller].credit;
        if (cx != cy)
            return cx > cy;
        return byKey(x.volume, y.volume, true);
    }
    case GoodsOrder::CommissionNumDesc:
        return byKey(x.commissionNum, y.commissionNum, true);
    case GoodsOrder::VolumeDesc:
        return byKey(x.volume, y.volume, true);
    case GoodsOrder::VolumeAsc:
        return byKey(x.volume, y.volume, false);
    }
    // Reached only for a value outside the listed orders, which then acts as catalog order.
    return a < b;
}

} // namespace

std::vector<std::string> searchWords(std::string_view keyword)
{
    std::vector<std::string> words;
    std::string current;
    auto flush = [&] {
        if (!current.empty())
            words.push_back(foldAscii(current));
        current.clear();
    };
    static constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(keyword[i]);
        // The three-byte check comes first so its bytes are never taken as word text; adding
        // size() - 1, plus the loop's ++i, steps past all three bytes.
        if (keyword.substr(i, IdeographicSpace.size()) == IdeographicSpace) {
            flush();
            i += IdeographicSpace.size() - 1;
        } else if (c == ' ') {
            flush();
        } else if (c < 0x20 || c == 0x7F) {
            flush();
        } else {
            current += static_cast<char>(c);
        }
    }
    flush();
    return words;
}

std::string highlightTitle(std::string_view title, const std::vector<std::string>& words)
{
    // Positions found in the folded copy are used as positions in title, which relies on foldAscii
    // keeping the length and every byte's place.
    const std::string folded = foldAscii(title);
    std::vector<bool> marked(title.size(), false);
    for (const std::string& word : words) {
        if (word.empty())
            continue;
        // Each word is looked for again just past its last occurrence, and the marks of all words
        // add up in one mask.
        for (std::size_t pos = folded.find(word); pos != std::string::npos; pos = folded.find(word, pos + word.size()))
            std::fill(marked.begin() + static_cast<std::ptrdiff_t>(pos),
                      marked.begin() + static_cast<std::ptrdiff_t>(pos + word.size()), true);
    }
    std::string out;
    out.reserve(title.size() + 32);
    for (std::size_t i = 0; i < title.size(); ++i) {
        // A span opens where a marked run starts and closes where it ends, so touching or
        // overlapping matches share one span: "RedRed" with the word "red" becomes <span
        // class=H>RedRed</span>.
        if (marked[i] && (i == 0 || !marked[i - 1]))
            out += "<span class=H>";
        out += title[i];
        if (marked[i] && (i + 1 == title.size() || !marked[i + 1]))
            out += "</span>";
    }
    return out;
}

GoodsPage findGoods(const Catalog& catalog, const GoodsQuery& query)
{
    GoodsPage page;
    Range range{0, static_cast<std::uint32_t>(catalog.goods().size())};
    // A cid of 0 means no category; an unknown cid returns an empty page with total 0.
    if (query.cid && *query.cid != 0) {
        const Category* category = catalog.findCategory(*query.cid);
        if (!category)
            return page;
        range = {category->firstGood, category->endGood};
    }

    // Candidates: the named sellers' goods, or the goods holding the most
    // selective (longest) word, or the whole range.
    std::vector<std::uint32_t> candidates;
    std::vector<std::string_view> otherWords;
    for (const std::string& word : query.words)
        otherWords.push_back(word);
    if (!query.nicks.empty()) {
        for (const std::string& nick : query.nicks) {
            if (const Seller* seller = catalog.findSeller(nick))
                candidates.insert(candidates.end(), seller->goods.begin(), seller->goods.end());
        }
        // Sorting and removing duplicates lists each good once, in catalog order, even when the
        // same nick is named twice.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    } else if (!otherWords.empty()) {
        // The goods holding the rarest character of any word; every word is
        // then looked for in their titles only.
        const std::vector<std::uint32_t>* rarest = nullptr;
        for (std::string_view word : otherWords) {
            for (char32_t c : codePoints(word)) {
                // A character with no list (null) is passed over. The shortest list wins, because
                // every good whose title holds the word must hold each of its characters.
                const auto* goods = catalog.goodsWithCharacter(c);
                if (goods && (!rarest || goods->size() < rarest->size()))
                    rarest = goods;
            }
        }
        if (rarest) {
            // The list is in ascending index order, so two binary searches cut it down to the
            // range.
            auto from = std::lower_bound(rarest->begin(), rarest->end(), range.first);
            auto to = std::lower_bound(from, rarest->end(), range.end);
            candidates.assign(from, to);
        } else {
            auto longest = std::max_element(otherWords.begin(), otherWords.end(),
                                            [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
            candidates = goodsWithWord(catalog, range, *longest);
            // The scan has already matched the longest word, so only the other words are checked
            // title by title.
            otherWords.erase(longest);
        }
    } else {
        candidates.resize(range.end - range.first);
        for (std::uint32_t i = 0; i < candidates.size(); ++i)
            candidates[i] = range.first + i;
    }

    std::vector<std::uint32_t> matches;
    matches.reserve(candidates.size());
    // The cheap field filters run before the title searches. Candidates arrive in ascending index
    // order in every branch, so the matches do too.
    for (std::uint32_t index : candidates) {
        if (!passes(catalog, index, query, range))
            continue;
        const bool allWords = std::all_of(otherWords.begin(), otherWords.end(),
                                          [&](std::string_view word) { return titleHas(catalog, index, word); });
        if (allWords)
            matches.push_back(index);
    }
    page.total = matches.size();

    // A page below 1 counts as 1. Page 3 starts at match 80 and ends before match min(120, total).
    // A page past the end returns no goods but still reports the total.
    const std::size_t first = static_cast<std::size_t>(std::max(query.page, 1) - 1) * PageSize;
    if (first >= matches.size())
        return page;
    const std::size_t last = std::min(first + PageSize, matches.size());
    auto compare = [&](std::uint32_t a, std::uint32_t b) { return before(catalog, query.order, a, b); };
    // The matches are already in catalog order, so the page is a plain slice.
    if (query.order == GoodsOrder::Catalog) {
        page.goods.assign(matches.begin() + static_cast<std::ptrdiff_t>(first),
                          matches.begin() + static_cast<std::ptrdiff_t>(last));
    } else if (matches.size() < 4096) {
        // Only the first `last` elements are put in order; the rest stay unsorted.
        std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(last), matches.end(), compare);
        page.goods.assign(matches.begin() + static_cast<std::ptrdiff_t>(first),
                          matches.begin() + static_cast<std::ptrdiff_t>(last));
    } else {
        // Many matches: walk the whole catalog in this order, which is sorted
        // once, instead of sorting the matches on every request.
        std::vector<bool> matching(catalog.goods().size(), false);
        // A catalog-sized mask lets each good in the sorted list be tested in constant time.
        for (std::uint32_t index : matches)
            matching[index] = true;
        std::size_t seen = 0;
        for (std::uint32_t index : catalog.goodsSortedBy(static_cast<int>(query.order), compare)) {
            if (!matching[index])
                continue;
            // Skips the matches of earlier pages and stops at last: page 2 keeps the 41st to 80th
            // matching goods in this order.
            if (seen >= first)
                page.goods.push_back(index);
            if (++seen == last)
                break;
        }
    }
    return page;
}

} // namespace demo
