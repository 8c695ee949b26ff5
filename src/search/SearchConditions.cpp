/*
 * Tidies the search-bar conditions and turns them into a key. NormalizeConditions trims the
 * keyword and puts the price and credit ranges in order. SearchKey hashes the text that
 * SearchKeyText joins from all nine fields. Keying after normalizing gives searches that differ
 * only in surrounding blanks or range order the same key.
 */
#include "search/SearchConditions.h"

#include "service/MD5.h"

#include <charconv>
#include <utility>

namespace search {

namespace {

bool IsBlank(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Every byte up to space, including tab and newline, counts as blank, and so does DEL. Bytes
    // of 0x80 and above stay, so UTF-8 text is never cut inside a character.
    return u <= 0x20 || u == 0x7F;
}

} // namespace

std::string TrimBlanks(std::string_view text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

long long PriceValue(std::string_view text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A decimal point or trailing text, as in "12.5" or "12 ", makes the value 0.
    if (ec != std::errc() || ptr != end)
        return 0;
    return value;
}

void NormalizeConditions(SearchConditions& cond)
{
    cond.Keyword = TrimBlanks(cond.Keyword);
    // Only the texts trade places and keep their content: From "300" and To "50" become From "50"
    // and To "300".
    if (PriceValue(cond.PriceFrom) > PriceValue(cond.PriceTo))
        std::swap(cond.PriceFrom, cond.PriceTo);
    if (cond.CreditFrom > cond.CreditTo)
        std::swap(cond.CreditFrom, cond.CreditTo);
}

std::string SearchKeyText(const SearchConditions& cond)
{
    // With keyword "tv" and every other field at its default, this gives "tv001900".
    return cond.Keyword + cond.Category + cond.PriceFrom + cond.PriceTo
        + std::to_string(cond.SortIndex) + std::to_string(cond.CreditFrom)
        + std::to_string(cond.CreditTo) + std::to_string(cond.AreaIndex)
        + (cond.Guarantee ? "1" : "0");
}

std::string SearchKey(const SearchConditions& cond)
{
    return MD5Hex(SearchKeyText(cond));
}

} // namespace search
