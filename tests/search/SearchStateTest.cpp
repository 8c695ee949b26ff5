// Search conditions, their key, page counts and the tab bookkeeping.
#include "search/SearchConditions.h"
#include "search/Tab.h"

#include <gtest/gtest.h>

namespace {

using search::SearchConditions;

// Conditions with the category caption and the full price range the start-up search sends, 0 to
// 999999999.
SearchConditions Defaults()
{
    SearchConditions c;
    c.Category = "所有类目";
    c.PriceFrom = "0";
    c.PriceTo = "999999999";
    return c;
}

// SearchKeyText joins the nine conditions with no separator, in this order: keyword, category,
// price from, price to, sort, credit from, credit to, area, guarantee. After the prices, the
// defaults give 0, 0, 19, 0, 0, and the second case gives 4, 0, 19, 62, 1. SearchKey is a 32-digit
// lowercase hex digest of that text.
TEST(SearchKey, JoinsTheNineConditionsAndHashesThem)
{
    SearchConditions c = Defaults();
    c.Keyword = "连衣裙";
    EXPECT_EQ(search::SearchKeyText(c), "连衣裙所有类目0999999999001900");
    const std::string key = search::SearchKey(c);
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);

    SearchConditions other = c;
    other.Guarantee = true;
    other.AreaIndex = 62;
    other.SortIndex = 4;
    EXPECT_EQ(search::SearchKeyText(other), "连衣裙所有类目09999999994019621");
    EXPECT_NE(search::SearchKey(other), key);
}

// The default credit upper bound is not zero, as the 19 above shows, so it is set to zero here to
// make all five numbers 0 and leave the four texts empty.
TEST(SearchKey, EmptyConditionsHashLikeTheirText)
{
    SearchConditions c;
    c.CreditTo = 0;
    // MD5 of "00000" (five zero conditions, no text).
    EXPECT_EQ(search::SearchKeyText(c), "00000");
    EXPECT_EQ(search::SearchKey(c), "dcddb75469b4b4875094e14561e573d8");
}

// Trimming removes spaces, tabs, line ends and a trailing control character from both ends of the
// keyword, but keeps the trailing full-width space of the last row. Prices swap when from is the
// larger value, and an empty price goes to the from side: empty with 7 stays, while 7 with empty
// swaps. Credit bounds swap the same way.
TEST(NormalizeConditions, TrimsKeywordAndOrdersRanges)
{
    const struct {
        const char* keyword;
        const char* priceFrom;
        const char* priceTo;
        int creditFrom, creditTo;
        const char* wantKeyword;
        const char* wantFrom;
        const char* wantTo;
        int wantCreditFrom, wantCreditTo;
    } cases[] = {
        {"  abc \t", "0", "999999999", 0, 19, "abc", "0", "999999999", 0, 19},
        {"\r\n a b \x7f", "500", "100", 12, 3, "a b", "100", "500", 3, 12},
        {"ABC", "100", "100", 5, 5, "ABC", "100", "100", 5, 5},
        // Values, not texts, are compared: "90" is below "100".
        {"", "90", "100", 0, 0, "", "90", "100", 0, 0},
        {"   ", "", "7", 19, 0, "", "", "7", 0, 19},
        {"连衣裙　", "7", "", 0, 0, "连衣裙　", "", "7", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        SearchConditions cond = Defaults();
        cond.Keyword = c.keyword;
        cond.PriceFrom = c.priceFrom;
        cond.PriceTo = c.priceTo;
        cond.CreditFrom = c.creditFrom;
        cond.CreditTo = c.creditTo;
        search::NormalizeConditions(cond);
        EXPECT_EQ(cond.Keyword, c.wantKeyword);
        EXPECT_EQ(cond.PriceFrom, c.wantFrom);
        EXPECT_EQ(cond.PriceTo, c.wantTo);
        EXPECT_EQ(cond.CreditFrom, c.wantCreditFrom);
        EXPECT_EQ(cond.CreditTo, c.wantCreditTo);
    }
}

// Pages are total divided by 40 rounded up, at most 99: 85 gives 3, 41 gives 2, 3960 gives exactly
// 99 and anything above is held at 99. Zero, empty, negative, partly numeric and too-long totals
// give 0, while 99999999999 still parses and is capped.
TEST(PageCount, RoundsUpAndStopsAtNinetyNine)
{
    const struct {
        const char* total;
        int pages;
    } cases[] = {
        {"85", 3}, {"39", 1}, {"40", 1}, {"41", 2}, {"80", 2}, {"1", 1}, {"3960", 99},
        {"3961", 99}, {"4000", 99}, {"99999999999", 99}, {"0", 0}, {"", 0}, {"-5", 0},
        {"12a", 0}, {"abc", 0}, {"999999999999999999999999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(search::PageCountFor(c.total), c.pages);
    }
}

// Copying replaces every slot of the tab, including those after the three results, and sets
// PageCount from total_results: 85 gives 3 and 4000 gives 99.
TEST(CopyResultsToTab, ReplacesItemsAndCountsPages)
{
    search::TAB tab;
    for (auto& item : tab.Items)
        item.title = "old";
    ATbk_Items_Info results{};
    for (int i = 0; i < 3; ++i) {
        Tbk_Items_Info& r = results[i];
        r.title = "t" + std::to_string(i);
        r.nick = "n";
        r.price = "1";
        r.pic_url = "p";
        r.click_url = "c";
        r.shop_click_url = "s";
        r.seller_credit_score = "3";
        r.item_location = "l";
        r.volume = "v";
        r.total_results = "85";
        r.num_iid = "123";
        r.commission = "9";
    }
    search::CopyResultsToTab(tab, results);
    EXPECT_EQ(tab.PageCount, 3);
    EXPECT_EQ(tab.Items[2].title, "t2");
    EXPECT_EQ(tab.Items[2].volume, "v");
    EXPECT_EQ(tab.Items[2].shop_click_url, "s");
    // Only the nine shown fields are kept; nothing of the earlier page remains.
    EXPECT_TRUE(tab.Items[0].num_iid.empty());
    EXPECT_TRUE(tab.Items[0].commission.empty());
    EXPECT_TRUE(tab.Items[0].total_results.empty());
    EXPECT_TRUE(tab.Items[3].title.empty());
    EXPECT_TRUE(tab.Items[39].title.empty());

    ATbk_Items_Info many{};
    for (auto& r : many) {
        r.title = "x";
        r.total_results = "4000";
    }
    search::CopyResultsToTab(tab, many);
    EXPECT_EQ(tab.PageCount, 99);
    EXPECT_EQ(tab.Items[39].title, "x");
}

// Keys compare exactly, so B finds nothing. Of two equal keys the lower index is returned, and an
// empty list gives -1.
TEST(FindTab, FirstTabWithTheKeyWins)
{
    search::TabRecords tabs;
    for (const char* key : {"a", "b", "b"}) {
        tabs.push_back(std::make_unique<search::TAB>());
        tabs.back()->Key = key;
    }
    EXPECT_EQ(search::FindTab(tabs, "a"), 0);
    EXPECT_EQ(search::FindTab(tabs, "b"), 1);
    EXPECT_EQ(search::FindTab(tabs, "B"), -1);
    EXPECT_EQ(search::FindTab({}, "a"), -1);
}

// Closing tab i activates tab i-1, or tab 1 when i is 0. SelectedAfter is that tab's index once i
// is gone, so closing 0 of 5 activates tab 1, which then becomes 0. A last tab, or an index
// outside 0 to count-1, cannot close, and both indexes are -1.
TEST(PlanTabClose, LeftNeighbourOrSecondTabIsActivatedAndTheLastStays)
{
    const struct {
        int count, index;
        bool canClose;
        int activate, selectedAfter;
    } cases[] = {
        {5, 3, true, 2, 2},
        {5, 0, true, 1, 0},
        {5, 4, true, 3, 3},
        {2, 1, true, 0, 0},
        {2, 0, true, 1, 0},
        {1, 0, false, -1, -1},
        {0, 0, false, -1, -1},
        {3, 3, false, -1, -1},
        {3, -1, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " tabs, close " << c.index);
        const search::TabClose plan = search::PlanTabClose(c.count, c.index);
        EXPECT_EQ(plan.CanClose, c.canClose);
        EXPECT_EQ(plan.Activate, c.activate);
        EXPECT_EQ(plan.SelectedAfter, c.selectedAfter);
    }
}

// Back is on past page 1 and Next before the last page. The page box holds one entry per page and
// selects page-1; with no pages it is empty and selects -1.
TEST(PageControls, FollowPageAndCount)
{
    const struct {
        int page, count;
        bool back, next;
        int entries, selected;
    } cases[] = {
        {1, 3, false, true, 3, 0},
        {2, 3, true, true, 3, 1},
        {3, 3, true, false, 3, 2},
        {1, 1, false, false, 1, 0},
        {1, 0, false, false, 0, -1},
        {7, 7, true, false, 7, 6},
        {1, 99, false, true, 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " of " << c.count);
        const search::PageControls pc = search::PageControlsFor(c.page, c.count);
        EXPECT_EQ(pc.Back, c.back);
        EXPECT_EQ(pc.Next, c.next);
        EXPECT_EQ(pc.Entries, c.entries);
        EXPECT_EQ(pc.Selected, c.selected);
    }
}

} // namespace
