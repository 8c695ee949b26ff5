// The result pages built from tab items: heads, one group per item, the
// picture index against the anchor order, credit pictures and escaping.
#include "search/ResultPage.h"

#include "config/AppSettings.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using search::BuildResultListPage;
using search::BuildResultPicturePage;

Tbk_Items_Info MakeItem(int i, std::string score = "5")
{
    Tbk_Items_Info item;
    const std::string n = std::to_string(i);
    item.nick = "seller" + n;
    item.title = "title" + n;
    item.price = n + ".50";
    item.pic_url = "http://img.example/p" + n + ".jpg";
    item.click_url = "http://click.example/i" + n;
    item.shop_click_url = "http://shop.example/s" + n;
    item.seller_credit_score = std::move(score);
    item.item_location = "杭州";
    item.volume = n;
    return item;
}

ATbk_Items_Info MakeItems(int count)
{
    // The {} value-initializes every entry, so entries from count on keep empty titles, which the
    // builders treat as the end of the list.
    ATbk_Items_Info items{};
    for (int i = 0; i < count; ++i)
        items[i] = MakeItem(i);
    return items;
}

// Counts non-overlapping occurrences, because each search resumes after the end of the previous
// match: "aa" occurs twice in "aaaaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Every credit picture address in a page starts with this prefix, so counting the prefix counts
// credit pictures.
std::string CreditBase()
{
    return std::string(CreditImageBaseUrl) + "newrank/";
}

using Builder = std::string (*)(std::span<const Tbk_Items_Info>);

// Describes one builder for the parameterized suite. head is the fixed text every page starts
// with; picSuffix and rowStart are fragments written once per item and are used to count the items
// a page holds.
struct PageKind {
    const char* name;
    Builder build;
    std::string_view head;
    const char* picSuffix;
    const char* rowStart;
};

class ResultPages : public ::testing::TestWithParam<PageKind> {};

TEST_P(ResultPages, PageIsHeadThenOneGroupPerItemThenBodyEnd)
{
    const PageKind& kind = GetParam();
    for (int count : {40, 3, 0}) {
        SCOPED_TRACE(count);
        const ATbk_Items_Info items = MakeItems(count);
        const std::string page = kind.build(items);
        // ASSERT ends the test at a wrong head, since the counts below would then say nothing.
        ASSERT_EQ(page.substr(0, kind.head.size()), kind.head);
        // Seven is the length of "</body>", which closes the page after the last group.
        EXPECT_EQ(page.substr(page.size() - 7), "</body>");
        EXPECT_EQ(Count(page, kind.rowStart), size_t(count));
        EXPECT_EQ(Count(page, "id=\"click_url\""), size_t(count));
        EXPECT_EQ(Count(page, kind.picSuffix), size_t(count));
        if (count == 0) {
            // With no items, nothing at all lies between the head and "</body>".
            EXPECT_EQ(page, std::string(kind.head) + "</body>");
        }
    }
}

// Of 64 filled items only the first 40 are written. Once item 5's title is cleared the page stops
// there, so items 0 to 4 are shown and item 6 is left out although it is filled.
TEST_P(ResultPages, ItemsBeyondFortyOrAfterAnEmptyTitleAreNotShown)
{
    const PageKind& kind = GetParam();
    ATbk_Items_Info items = MakeItems(64);
    EXPECT_EQ(Count(kind.build(items), "id=\"click_url\""), 40u);
    items[5].title.clear();
    const std::string page = kind.build(items);
    EXPECT_EQ(Count(page, "id=\"click_url\""), 5u);
    EXPECT_EQ(page.find("title6"), std::string::npos);
}

// OnPic(i) opens the i-th click_url anchor: the picture of item i and the
// title link of item i must be the i-th of their kind.
TEST_P(ResultPages, PictureIndexMatchesTitleAnchorOrder)
{
    const PageKind& kind = GetParam();
    const std::string page = kind.build(MakeItems(40));
    const std::regex onPic(R"~(OnPic\((\d+)\))~");
    const std::regex anchor(R"~(id="click_url" href="http://click\.example/i(\d+)\")~");
    std::vector<int> pics;
    // The search starts after the head, so only OnPic calls written into item groups are
    // collected.
    for (auto it = std::sregex_iterator(page.begin() + kind.head.size(), page.end(), onPic);
         it != std::sregex_iterator(); ++it)
        pics.push_back(std::stoi((*it)[1]));
    std::vector<int> anchors;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), anchor); it != std::sregex_iterator(); ++it)
        anchors.push_back(std::stoi((*it)[1]));
    // Sizes are asserted first so the loop below never indexes past either vector.
    ASSERT_EQ(pics.size(), 40u);
    ASSERT_EQ(anchors.size(), 40u);
    // The i-th OnPic call must carry i and the i-th title anchor must point at item i. Since the
    // head's OnPic opens click_url[index], OnPic(i) then opens item i.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(pics[i], i);
        EXPECT_EQ(anchors[i], i);
    }
}

// Item 0 gets each score in turn, and item 1 always gets "2", whose picture b_red_2.gif is always
// expected. Of these scores only 1, 6 and 20 give a picture; the empty, zero, 21, signed,
// non-digit, trailing-junk, space-led and overflowing scores give none, so the prefix then occurs
// once instead of twice.
TEST_P(ResultPages, CreditPictureFollowsScoreAndBadScoresShowNone)
{
    const PageKind& kind = GetParam();
    const struct {
        std::string score;
        std::string picture; // empty: no credit picture at all
    } cases[] = {
        {"1", "b_red_1.gif"}, {"6", "s_blue_1.gif"}, {"20", "s_crown_5.gif"},
        {"", ""}, {"0", ""}, {"21", ""}, {"-3", ""}, {"abc", ""}, {"5x", ""}, {" 5", ""},
        {"99999999999999999999", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        ATbk_Items_Info items{};
        items[0] = MakeItem(0, c.score);
        items[1] = MakeItem(1, "2");
        const std::string page = kind.build(items);
        // The item after a bad score is built all the same.
        EXPECT_NE(page.find(CreditBase() + "b_red_2.gif"), std::string::npos);
        EXPECT_EQ(Count(page, CreditBase()), c.picture.empty() ? 1u : 2u);
        if (!c.picture.empty()) {
            EXPECT_NE(page.find("src=\"" + CreditBase() + c.picture + "\""), std::string::npos);
        }
        // title1 appears exactly once, so item 1's group is written whole after item 0's score is
        // rejected.
        EXPECT_EQ(Count(page, ">title1<"), 1u);
    }
}

// Every field of item 0 holds markup or a quote-breaking value. The page must show them as escaped
// text and drop the javascript: click address.
TEST_P(ResultPages, HostileValuesAreEscapedAndUnsafeLinksAreNotLinks)
{
    const PageKind& kind = GetParam();
    ATbk_Items_Info items{};
    items[0] = MakeItem(0);
    items[0].title = "<script>alert(1)</script><img src=x onerror=alert(2)>";
    items[0].click_url = "javascript:alert(3)";
    items[0].shop_click_url = "http://shop.example/\" onmouseover=\"alert(4)";
    items[0].nick = "<b>nick</b>";
    items[0].pic_url = "http://img.example/a\"><script>alert(5)</script>";
    items[0].price = "1&2";
    items[0].item_location = "<i>loc</i>";
    items[0].volume = "'7'";
    const std::string page = kind.build(items);
    // The checks run on the body only, so the fixed head can neither satisfy nor fail them; only
    // what the builder wrote from item values is looked at.
    const std::string body = page.substr(kind.head.size());
    EXPECT_EQ(body.find("<script"), std::string::npos);
    EXPECT_EQ(body.find("<img src=x"), std::string::npos);
    EXPECT_EQ(body.find("javascript:"), std::string::npos);
    // The shop address keeps its quote only as &quot;, so it cannot close the href and add an
    // attribute, as the find further down confirms.
    EXPECT_EQ(body.find("\" onmouseover"), std::string::npos);
    EXPECT_EQ(body.find("<b>"), std::string::npos);
    EXPECT_EQ(body.find("<i>"), std::string::npos);
    EXPECT_NE(body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(body.find("href=\"http://shop.example/&quot; onmouseover=&quot;alert(4)\""), std::string::npos);
    EXPECT_NE(body.find("1&amp;2"), std::string::npos);
    EXPECT_NE(body.find("&#39;7&#39;"), std::string::npos);
    // The title anchor stays, without an address, so the picture indexes hold.
    EXPECT_NE(body.find("<a id=\"click_url\" target=\"_blank\">"), std::string::npos);
}

// The title's highlight span survives page building in the form TitleHtml produces, with the class
// lower-cased and quoted.
TEST_P(ResultPages, TitleHighlightIsKept)
{
    const PageKind& kind = GetParam();
    ATbk_Items_Info items{};
    items[0] = MakeItem(0);
    items[0].title = "新款<span class=H>连衣裙</span>夏";
    const std::string page = kind.build(items);
    EXPECT_NE(page.find("新款<span class=\"h\">连衣裙</span>夏"), std::string::npos);
}

// Runs every ResultPages test once per builder; the lambda names the instances List and Picture in
// the test output.
INSTANTIATE_TEST_SUITE_P(
    Builders, ResultPages,
    ::testing::Values(
        PageKind{"List", &BuildResultListPage, search::ListHead, "_sum.jpg\" />",
                 "<div class=\"item\" onMouseOver=\"over(this);\" onMouseOut=\"out(this)\"><div class=\"li\">"},
        PageKind{"Picture", &BuildResultPicturePage, search::PictureHead, "_160x160.jpg\" />",
                 "<div class=\"li\"><div class=\"div_pic\" onclick=\"OnPic("}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultListPage, ItemIsWrittenWithItsFragmentsInOrder)
{
    ATbk_Items_Info items{};
    items[0] = MakeItem(7, "6");
    const std::string page = BuildResultListPage(items);
    const std::string expected = std::string(search::ListHead)
        + R"~(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)~"
          R"~(<div class="div_pic" onClick="OnPic(0)"><p><img src="http://img.example/p7.jpg_sum.jpg" /></p></div>)~"
          R"~(<div class="div_title"><a id="click_url" href="http://click.example/i7" target="_blank"><span class="div_title1">title7</span></a>)~"
          R"~(<div class="div_nick"><a href="http://shop.example/s7" target="_blank">seller7</a></div></div>)~"
          R"~(<div class="div_price"><span class="a">￥</span><span class="b">7.50</span></div>)~"
          R"~(<div class="div_local">杭州</div>)~"
          R"~(<div class="div_30">30天售出 7 件</div>)~"
          R"~(<div class="div_credit"><img src=")~" + CreditBase() + R"~(s_blue_1.gif"/></div>)~"
          R"~(</div></div></body>)~";
    EXPECT_EQ(page, expected);
}

TEST(ResultPicturePage, ItemIsWrittenWithItsFragmentsInOrder)
{
    ATbk_Items_Info items{};
    items[0] = MakeItem(7, "20");
    const std::string page = BuildResultPicturePage(items);
    const std::string expected = std::string(search::PictureHead)
        + R"~(<div class="li">)~"
          R"~(<div class="div_pic" onclick="OnPic(0)"><p><img src="http://img.example/p7.jpg_160x160.jpg" /></p></div>)~"
          R"~(<div class="div_title"><a id="click_url" href="http://click.example/i7" target="_blank">title7</a></div>)~"
          R"~(<div class="div_price">￥<span class="b">7.50</span></div>)~"
          R"~(<div class="div_30">30天已售出 7 件</div>)~"
          R"~(<div class="div_nick"><a href="http://shop.example/s7" target="_blank">seller7</a><br /><img src=")~"
        + CreditBase() + R"~(s_crown_5.gif" /></div>)~"
          R"~(<div class="div_local">杭州</div>)~"
          R"~(</div></body>)~";
    EXPECT_EQ(page, expected);
}

// The two heads are pinned to their exact lengths and share their opening meta tag and body tag.
// Each defines OnPic to open the href of the index-th click_url anchor, through window.open in the
// list head and through open in the picture head.
TEST(PageHeads, KeepTheirLengthAndEnds)
{
    EXPECT_EQ(search::ListHead.size(), 1754u);
    EXPECT_EQ(search::PictureHead.size(), 1191u);
    for (std::string_view head : {search::ListHead, search::PictureHead}) {
        EXPECT_TRUE(head.starts_with("<head> <meta http-equiv=\"Content-Type\""));
        EXPECT_TRUE(head.ends_with("<body leftMargin=0  topMargin=0 scroll=\"no\" "
                                   "style=\"color:#404040;font-size:12px;width:100%; border-width=0;\">"));
    }
    EXPECT_NE(search::ListHead.find("function OnPic(index){window.open(click_url[index].href);}"),
              std::string_view::npos);
    EXPECT_NE(search::PictureHead.find("function OnPic(index){open(click_url[index].href);}"),
              std::string_view::npos);
}

} // namespace
