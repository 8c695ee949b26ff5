// Which category answer entries become tree nodes, and their pictures.
#include "catalog/CategoryLevels.h"
#include "catalog/CategoryPictures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using catalog::CategoryNode;

// Builds one category answer entry; is_parent defaults to "false", so a case only spells out the
// flag when it matters to the check.
Tb_Itemcats_Info Entry(std::string cid, std::string name, std::string isParent = "false")
{
    Tb_Itemcats_Info e;
    e.cid = std::move(cid);
    e.name = std::move(name);
    e.is_parent = std::move(isParent);
    return e;
}

// Copies the entries into consecutive slots from 0 of a fresh answer; every slot after the last
// entry keeps a default-constructed entry with an empty cid.
std::unique_ptr<ATb_Itemcats_Info> Answer(std::initializer_list<Tb_Itemcats_Info> entries)
{
    auto a = std::make_unique<ATb_Itemcats_Info>();
    size_t i = 0;
    for (const auto& e : entries)
        (*a)[i++] = e;
    return a;
}

// Fills slots 0 to count-1 with ids 1000, 1001 and so on, names c0, c1 and so on. Every id parses
// and no name is "error", so every entry is readable and the node count shows only where the
// reader stops.
std::unique_ptr<ATb_Itemcats_Info> Numbered(int count)
{
    auto a = std::make_unique<ATb_Itemcats_Info>();
    for (int i = 0; i < count; ++i)
        (*a)[i] = Entry(std::to_string(1000 + i), "c" + std::to_string(i));
    return a;
}

TEST(CategoryPictures, EveryTablePositionHasItsOwnPicture)
{
    // Each table name must map to its position plus one, which leaves 0 free for a name that has
    // no picture.
    ASSERT_EQ(catalog::CategoryPictureNames.size(), 65u);
    for (size_t i = 0; i < catalog::CategoryPictureNames.size(); ++i)
        EXPECT_EQ(catalog::CategoryPictureIndex(catalog::CategoryPictureNames[i]), int(i) + 1);
    // The lookup is exact: a trailing space, a shortened name, an inner space, an unlisted name
    // and the empty string all give 0.
    const struct {
        const char* name;
        int picture;
    } cases[] = {
        {"女装/女士精品", 1},
        {"世博会特许商品", 63},
        {"网店/网络服务/个性定制/软件", 64},
        {"乐器/吉他/钢琴/配件", 65},
        {"女装/女士精品 ", 0},
        {"女装/女士精", 0},
        {"男 装", 0},
        {"新类目", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(catalog::CategoryPictureIndex(c.name), c.picture);
    }
}

// Of seven entries four survive: the empty cid, the top-level name "error" and the non-numeric
// "x7" are dropped. HasChildren holds only for the exact text "true", so "false", "" and "TRUE"
// all read as false, and the negative id -2 is kept.
TEST(TopLevelNodes, SkipsErrorsAndGapsAndReadsSeventyOne)
{
    auto answer = Answer({
        Entry("16", "女装/女士精品", "true"),
        Entry("", "no id"),
        Entry("99", "error"),
        Entry("30", "男装", "false"),
        Entry("x7", "bad id"),
        Entry("50", "新类目", ""),
        Entry("-2", "负数", "TRUE"),
    });
    const std::vector<CategoryNode> nodes = catalog::TopLevelNodes(*answer);
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].Name, "女装/女士精品");
    EXPECT_EQ(nodes[0].Id, 16);
    EXPECT_EQ(nodes[0].Picture, 1);
    EXPECT_TRUE(nodes[0].HasChildren);
    EXPECT_EQ(nodes[1].Name, "男装");
    // "男装" is the third name in the picture table, so its picture is 3.
    EXPECT_EQ(nodes[1].Picture, 3);
    EXPECT_FALSE(nodes[1].HasChildren);
    EXPECT_EQ(nodes[2].Picture, 0);
    EXPECT_FALSE(nodes[2].HasChildren);
    EXPECT_EQ(nodes[3].Id, -2);
    EXPECT_FALSE(nodes[3].HasChildren);

    // 101 readable entries give 71 nodes, so the top level reads at most 71 entries; an answer
    // with no entries gives none.
    EXPECT_EQ(catalog::TopLevelNodes(*Numbered(101)).size(), 71u);
    EXPECT_EQ(catalog::TopLevelNodes(*Numbered(0)).size(), 0u);
}

TEST(ChildNodes, EndAtTheFirstGapAndReadSixtyOne)
{
    auto answer = Answer({
        Entry("1", "error", "true"),
        Entry("2", "b"),
        Entry("", "gap"),
        Entry("3", "after gap"),
    });
    // Every child takes the picture passed in, here 7, whatever its own name is.
    const std::vector<CategoryNode> nodes = catalog::ChildNodes(*answer, 7);
    // "after gap" is not read, so at this level the first empty cid ends the list instead of being
    // skipped as it is at the top level.
    ASSERT_EQ(nodes.size(), 2u);
    // Below the top level "error" is a name like any other.
    EXPECT_EQ(nodes[0].Name, "error");
    EXPECT_TRUE(nodes[0].HasChildren);
    EXPECT_EQ(nodes[0].Picture, 7);
    EXPECT_EQ(nodes[1].Id, 2);
    EXPECT_EQ(nodes[1].Picture, 7);

    // Below the top level the reader stops after 61 entries, not 71.
    EXPECT_EQ(catalog::ChildNodes(*Numbered(101), 0).size(), 61u);
    EXPECT_TRUE(catalog::ChildNodes(*Numbered(0), 0).empty());
}

TEST(ParseCategoryId, AcceptsOnlyDecimal32BitIntegers)
{
    const struct {
        const char* text;
        bool ok;
        int id;
    } cases[] = {
        {"0", true, 0}, {"50010850", true, 50010850}, {"-1", true, -1},
        {"2147483647", true, 2147483647}, {"2147483648", false, 0},
        {"", false, 0}, {" 5", false, 0}, {"5 ", false, 0}, {"0x10", false, 0}, {"1e3", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int id = 0;
        EXPECT_EQ(catalog::ParseCategoryId(c.text, id), c.ok);
        // On a rejected text the case does not look at id, so what the parser leaves there goes
        // unchecked.
        if (c.ok) {
            EXPECT_EQ(id, c.id);
        }
    }
}

} // namespace
