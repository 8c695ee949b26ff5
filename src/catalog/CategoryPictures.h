// The top-level categories that have a tree picture of their own. Position k
// (from 1) of the table is picture k of the tree's image list; picture 0 is
// the generic one.
#pragma once

#include <array>
#include <string_view>

namespace catalog {

extern const std::array<std::string_view, 65> CategoryPictureNames;

// The picture of a top-level category name: its table position (1 to 65,
// first exact byte-for-byte match), or 0 for a name not in the table.
int CategoryPictureIndex(std::string_view name);

} // namespace catalog
