/*
 * Checks BuildSellerList, which turns a list of goods into an HTML page with one clickable row per
 * distinct seller and fills the matching ASHOP_ITEM slot for each row, and ColorToHtmlText, which
 * formats the colour written into the page's style. Rows are read back with a regular expression
 * that matches the exact row markup, so any change to that markup has to be made in the pattern
 * too. Each test builds its own slots, so results never leak between tests.
 */
#include "shop/SellerList.h"

#include "config/AppSettings.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using namespace shop;

// `tag` marks the shop URL and location, so a test can tell which of a seller's items a row was
// built from.
Tbk_Items_Info item(const std::string& nick, const std::string& score = "5", const std::string& tag = "")
{
    Tbk_Items_Info info;
    info.nick = nick;
    info.title = "t";
    info.shop_click_url = "http://shop/" + nick + tag;
    info.seller_credit_score = score;
    info.item_location = "loc " + nick + tag;
    return info;
}

struct Row {
    std::string anchor, nick, location, credit;
};

std::vector<Row> rowsOf(const std::string& page)
{
    // Captures the two-digit anchor, the nick, the location and the optional credit picture; a row
    // with no picture leaves the fourth group empty.
    static const std::regex row(
        R"re(<a href="#(\d\d)"><DIV class="item" onMouseOver="over\(this\)" onMouseOut="out\(this\)"><DIV class="mytitle">卖家：(.*?)</DIV><div class="mylocal">地区：(.*?)</div><div class="mycredit">信用：</div>(?:<img src="(.*?)"/>)?</DIV></a>)re");
    std::vector<Row> rows;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back({(*it)[1], (*it)[2], (*it)[3], (*it)[4]});
    return rows;
}

std::string creditPicture(const char* name)
{
    // Expected credit picture URL for a file name under the "newrank/" folder of
    // CreditImageBaseUrl.
    return std::string(CreditImageBaseUrl) + "newrank/" + name;
}

// "#12abff " with its trailing blank, the form in which it is put into the style rules.
const std::string Colour = ColorToHtmlText(0x12, 0xab, 0xff);

TEST(ColorToHtmlText, SixLowerCaseDigitsAndABlank)
{
    EXPECT_EQ(ColorToHtmlText(0x12, 0xab, 0xff), "#12abff ");
    EXPECT_EQ(ColorToHtmlText(0, 0, 0), "#000000 ");
}

TEST(BuildSellerList, FirstNickEmptyGivesHeadWithColourAndNoRows)
{
    ASHOP_ITEM shops{};
    // One default item, whose empty nick ends the list before any row.
    const std::vector<Tbk_Items_Info> none(1);
    const std::string page = BuildSellerList(none, Colour, shops);
    // The full head, with the colour put in four places: three style classes and the body.
    const std::string head =
        R"~(<head> <meta http-equiv="Content-Type" content="text/html; charset=gb2312" /> <style> .item{MARGIN: 0px;cursor:pointer;border:1px solid #dddddd;width:242px;padding-top: 7px;padding-right: 4px;padding-bottom: 2px;padding-left: 5px;}a{text-decoration: none;} .mytitle{COLOR:#12abff ;DISPLAY: block;TEXT-ALIGN: left;padding-bottom: 2px;float: left;padding-right: 4px;}.mylocal{COLOR:#12abff ;DISPLAY: block;TEXT-ALIGN:right;padding-bottom: 2px;}.mycredit{COLOR:#12abff ;DISPLAY: block;float: left;padding-top: 2px;}img {border-top-width: 0px;border-right-width: 0px;border-bottom-width: 0px;border-left-width: 0px;}</style> <script language=JavaScript> function over(mydiv) {mydiv.style.border="1px solid #99bbe8";mydiv.style.background= "#dfe8f6";}function out(mydiv) {mydiv.style.border="1px solid #dddddd";mydiv.style.background= "";}</script> </head><body leftMargin=0  topMargin=0 scroll="no" style="color:#12abff ;font-size:12px;width:100%; border-width=0;">)~";
    EXPECT_EQ(page, head + "</body>") << "no rows when the first nick is empty";
    for (const auto& shop : shops)
        EXPECT_TRUE(shop.Nick.empty());
}

TEST(BuildSellerList, OneSellerOfFortyItemsGivesOneRowFromItsFirstItem)
{
    std::vector<Tbk_Items_Info> items;
    // Only the first item has score "1" and tag "#first"; the later ones would give another
    // picture, URL and location.
    items.push_back(item("alice", "1", "#first"));
    for (int i = 1; i < 40; ++i)
        items.push_back(item("alice", "20", "#later"));
    ASHOP_ITEM shops{};
    const auto rows = rowsOf(BuildSellerList(items, Colour, shops));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].anchor, "00");
    // Score 1 maps to b_red_1.gif, taken from the first item and not from the later score 20.
    EXPECT_EQ(rows[0].credit, creditPicture("b_red_1.gif"));
    EXPECT_EQ(shops[0].Nick, "alice");
    EXPECT_EQ(shops[0].ShopUrl, "http://shop/alice#first");
    EXPECT_EQ(shops[0].Location, "loc alice#first");
    EXPECT_EQ(shops[0].CreditPicUrl, creditPicture("b_red_1.gif"));
    EXPECT_TRUE(shops[1].Nick.empty());
}

TEST(BuildSellerList, FirstOccurrenceOrderExactNicksAnchorsWithoutGaps)
{
    // Nicks compare exactly, so "Bob" and "bob" are two sellers; repeats are skipped, and the
    // empty nick stops reading, so "dora" never gets a row.
    const std::vector<Tbk_Items_Info> items = {
        item("Bob"), item("amy"), item("bob"), item("amy"), item("Bob"), item("carl", "20"), item(""), item("dora"),
    };
    ASHOP_ITEM shops{};
    const auto rows = rowsOf(BuildSellerList(items, Colour, shops));
    const std::vector<std::string> nicks = {"Bob", "amy", "bob", "carl"};
    ASSERT_EQ(rows.size(), nicks.size());
    for (size_t k = 0; k < nicks.size(); ++k) {
        // Anchors are zero-padded to two digits: row 3 is "03".
        EXPECT_EQ(rows[k].anchor, (k < 10 ? "0" : "") + std::to_string(k));
        EXPECT_EQ(rows[k].nick, nicks[k]);
        EXPECT_EQ(rows[k].location, "loc " + nicks[k]);
        EXPECT_EQ(shops[k].Nick, nicks[k]) << "row k opens slot k";
    }
    // Score 20 maps to s_crown_5.gif.
    EXPECT_EQ(rows[3].credit, creditPicture("s_crown_5.gif"));
    EXPECT_TRUE(shops[4].Nick.empty()) << "an empty nick ends the items";
}

TEST(BuildSellerList, FortySellersUseSlotsZeroToThirtyNine)
{
    std::vector<Tbk_Items_Info> items;
    // 64 distinct sellers, but only the first 40 get rows and slots.
    for (int i = 0; i < 64; ++i)
        items.push_back(item("s" + std::to_string(i)));
    ASHOP_ITEM shops{};
    const auto rows = rowsOf(BuildSellerList(items, Colour, shops));
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[39].anchor, "39");
    EXPECT_EQ(shops[39].Nick, "s39");
    // ASHOP_ITEM holds more than 40 slots; the one after the last row must stay empty.
    EXPECT_TRUE(shops[40].Nick.empty());
}

TEST(BuildSellerList, BadCreditScoreShowsNoPicture)
{
    // An empty score, zero, a value above twenty, letters, trailing letters or a negative number
    // each give no picture and clear a stale CreditPicUrl.
    for (const char* score : {"", "0", "21", "x", "5a", "-1"}) {
        ASHOP_ITEM shops{};
        shops[0].CreditPicUrl = "stale";
        const std::vector<Tbk_Items_Info> items = {item("eve", score)};
        const std::string page = BuildSellerList(items, Colour, shops);
        const auto rows = rowsOf(page);
        ASSERT_EQ(rows.size(), 1u) << score;
        EXPECT_EQ(rows[0].credit, "") << score;
        EXPECT_EQ(page.find("<img"), std::string::npos) << score;
        EXPECT_EQ(shops[0].CreditPicUrl, "") << score;
    }
}

TEST(BuildSellerList, ValuesAreEscaped)
{
    Tbk_Items_Info hostile = item(R"(<script>alert("x")</script>)");
    hostile.item_location = "<b>&'";
    ASHOP_ITEM shops{};
    // The page escapes <, >, &, " and ' in the nick and the location.
    const std::string page = BuildSellerList(std::vector{hostile}, Colour, shops);
    EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    const auto rows = rowsOf(page);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].nick, "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;");
    EXPECT_EQ(rows[0].location, "&lt;b&gt;&amp;&#39;");
    EXPECT_EQ(shops[0].Nick, hostile.nick) << "the slot keeps the value itself";
}

} // namespace
