// The record of one result tab and the bookkeeping around the tab list that
// needs no window: page counts, copying an answer in, lookup by key, which tab
// a close activates and how the paging controls stand.
#pragma once

#include "service/Taobaoke_Items.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTreeWidgetItem;

namespace search {

// Pages a tab offers at most.
inline constexpr int MaxPageCount = 99;

struct TAB {
    std::string Key;
    QTreeWidgetItem* Node = nullptr; // the tree owns its nodes
    int SortIndex = 0;
    int Page = 1;
    std::string Keyword;
    std::string PriceFrom;
    std::string PriceTo;
    bool Guarantee = false;
    int PageCount = 0;
    int CreditFrom = 0;
    int CreditTo = 0;
    int AreaIndex = 0;
    int ViewMode = 0;
    std::array<Tbk_Items_Info, 40> Items{};
};

using TabRecords = std::vector<std::unique_ptr<TAB>>;

// Pages for a total of results given as text: rounded up, at most 99; 0 for
// an empty or malformed total.
int PageCountFor(std::string_view totalResults);

// Replaces the tab's items and page count by an answer: the nine shown fields
// of each item up to the first empty title, at most 40.
void CopyResultsToTab(TAB& tab, const ATbk_Items_Info& results);

// Index of the first tab holding the key, -1 when none does.
int FindTab(const TabRecords& tabs, std::string_view key);

// What closing tab `index` of `count` tabs does: refused for the last tab or
// a wrong index; otherwise the tab to activate first (its left neighbour, or
// tab 1 for tab 0) and where that tab stands once the closed one is gone.
struct TabClose {
    bool CanClose = false;
    int Activate = -1;
    int SelectedAfter = -1;
};
TabClose PlanTabClose(int count, int index);

// The paging controls for a tab on `page` of `pageCount`.
struct PageControls {
    bool Back = false; // 首页 and 上页
    bool Next = false; // 下页 and 尾页
    int Entries = 0;   // page box holds 1 … Entries
    int Selected = -1; // page box selection, -1 for none
};
PageControls PageControlsFor(int page, int pageCount);

} // namespace search
