// Which entries of a category answer become tree nodes, for the top level
// (filled at start-up) and for the children of an expanded node.
#pragma once

#include "service/Taobao_Itemcats.h"

#include <string>
#include <string_view>
#include <vector>

namespace catalog {

// Entries of a top-level answer that are read at most.
inline constexpr int TopLevelScan = 71;
// Entries of a children answer that are read at most.
inline constexpr int ChildScan = 61;
// Id of a node that carries none (the placeholder).
inline constexpr int NoCategoryId = -1;

struct CategoryNode {
    std::string Name;
    int Id = NoCategoryId;
    int Picture = 0;
    bool HasChildren = false; // gets the placeholder child
};

// A category id in decimal as a 32-bit signed integer; false for anything else.
bool ParseCategoryId(std::string_view text, int& id);

// The first 71 entries, skipping those with an empty id or the name "error"
// (and, as the id is not a number, those whose id is malformed); each with the
// picture of its name.
std::vector<CategoryNode> TopLevelNodes(const ATb_Itemcats_Info& items);

// Up to 61 entries, ending at the first empty id; each with the parent's
// picture. An entry with a malformed id is skipped.
std::vector<CategoryNode> ChildNodes(const ATb_Itemcats_Info& items, int parentPicture);

} // namespace catalog
