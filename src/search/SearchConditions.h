// The nine search conditions of the search bar as plain data, their tidying
// before a search, and the key that tells two searches apart.
#pragma once

#include <string>
#include <string_view>

namespace search {

struct SearchConditions {
    std::string Keyword;
    std::string Category;   // caption of the selected category node
    std::string PriceFrom;  // texts of the two price boxes
    std::string PriceTo;
    int SortIndex = 0;
    int CreditFrom = 0;
    int CreditTo = 19;
    int AreaIndex = 0;
    bool Guarantee = false;
};

// The text without leading and trailing blanks and control characters.
std::string TrimBlanks(std::string_view text);

// The whole-number value of a price box's text; 0 when it holds none.
long long PriceValue(std::string_view text);

// Keyword trimmed; prices exchanged when the lowest is above the highest;
// credit indexes likewise.
void NormalizeConditions(SearchConditions& cond);

// The nine conditions joined without separator: the four texts, then sort,
// credits, area and protection (1/0) in decimal.
std::string SearchKeyText(const SearchConditions& cond);

// MD5 hex digest (32 lower-case digits) of SearchKeyText.
std::string SearchKey(const SearchConditions& cond);

} // namespace search
