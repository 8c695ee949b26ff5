/*
 * Turns a category answer into tree nodes: ParseCategoryId checks each id, TopLevelNodes keeps the
 * readable entries and gives each the picture of its name, and ChildNodes copies the parent's
 * picture onto every child it reads.
 */
#include "catalog/CategoryLevels.h"

#include "catalog/CategoryPictures.h"

#include <charconv>

namespace catalog {

bool ParseCategoryId(std::string_view text, int& id)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr must reach end, so "12x" fails even though from_chars reads 12 from it; a value outside
    // the int range fails through ec.
    if (text.empty() || ec != std::errc() || ptr != end)
        return false;
    id = value;
    return true;
}

std::vector<CategoryNode> TopLevelNodes(const ATb_Itemcats_Info& items)
{
    std::vector<CategoryNode> nodes;
    for (size_t i = 0; i < items.size() && i < size_t(TopLevelScan); ++i) {
        const Tb_Itemcats_Info& item = items[i];
        int id = 0;
        if (item.cid.empty() || item.name == "error" || !ParseCategoryId(item.cid, id))
            continue;
        nodes.push_back({item.name, id, CategoryPictureIndex(item.name), item.is_parent == "true"});
    }
    return nodes;
}

std::vector<CategoryNode> ChildNodes(const ATb_Itemcats_Info& items, int parentPicture)
{
    std::vector<CategoryNode> nodes;
    for (size_t i = 0; i < items.size() && i < size_t(ChildScan); ++i) {
        const Tb_Itemcats_Info& item = items[i];
        // Unlike the top level, an empty id ends the list here instead of being skipped.
        if (item.cid.empty())
            break;
        int id = 0;
        if (!ParseCategoryId(item.cid, id))
            continue;
        nodes.push_back({item.name, id, parentPicture, item.is_parent == "true"});
    }
    return nodes;
}

} // namespace catalog
