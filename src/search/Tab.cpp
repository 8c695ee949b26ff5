/*
 * Keeps the bookkeeping of result tabs that needs no window. This covers the page count from a
 * total, the copy of an answer into a tab's fixed 40 items, and lookup of a tab by search key. It
 * also decides which tab a close activates and how the paging controls stand. All of it is plain
 * functions over TAB records and counts.
 */
#include "search/Tab.h"

#include <algorithm>
#include <charconv>

namespace search {

int PageCountFor(std::string_view totalResults)
{
    long long total = 0;
    const char* end = totalResults.data() + totalResults.size();
    auto [ptr, ec] = std::from_chars(totalResults.data(), end, total);
    if (totalResults.empty() || ec != std::errc() || ptr != end || total <= 0)
        return 0;
    // Rounded up, so that the last partial page can be reached.
    const long long pages = (total + 39) / 40;
    return int(std::min<long long>(pages, MaxPageCount));
}

void CopyResultsToTab(TAB& tab, const ATbk_Items_Info& results)
{
    // Clears all 40 items first, so slots past the new answer have empty titles and end ShownCount
    // there.
    for (Tbk_Items_Info& item : tab.Items)
        item = Tbk_Items_Info{};
    // The total is read from entry 0 only; an empty or malformed total there gives 0 pages.
    tab.PageCount = PageCountFor(results[0].total_results);
    for (size_t i = 0; i < tab.Items.size() && i < results.size() && !results[i].title.empty(); ++i) {
        const Tbk_Items_Info& from = results[i];
        Tbk_Items_Info& to = tab.Items[i];
        to.nick = from.nick;
        to.title = from.title;
        to.price = from.price;
        to.pic_url = from.pic_url;
        to.click_url = from.click_url;
        to.shop_click_url = from.shop_click_url;
        to.seller_credit_score = from.seller_credit_score;
        to.item_location = from.item_location;
        to.volume = from.volume;
    }
}

int FindTab(const TabRecords& tabs, std::string_view key)
{
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] && tabs[i]->Key == key)
            return int(i);
    }
    return -1;
}

TabClose PlanTabClose(int count, int index)
{
    if (count < 2 || index < 0 || index >= count)
        return {};
    if (index == 0)
        return {true, 1, 0};
    return {true, index - 1, index - 1};
}

PageControls PageControlsFor(int page, int pageCount)
{
    PageControls c;
    if (pageCount > 1) {
        // With one page or none, both stay off; page 1 of 5 gives Back off and Next on.
        c.Back = page != 1;
        c.Next = page != pageCount;
    }
    c.Entries = std::max(pageCount, 0);
    // A page outside 1..Entries selects nothing, for example page 1 with pageCount 0.
    c.Selected = (page >= 1 && page <= c.Entries) ? page - 1 : -1;
    return c;
}

} // namespace search
