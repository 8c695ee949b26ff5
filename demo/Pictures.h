// Pictures the service serves: the twenty seller-credit pictures and a
// picture of every good in three sizes.
#pragma once

#include "demo/Catalog.h"

#include <string>
#include <string_view>

namespace demo {

struct Picture {
    std::string contentType;
    std::string bytes;  // empty: no such picture
};

// "b_red_1.gif" … "s_crown_5.gif": one to five hearts, diamonds, crowns or
// golden crowns, 16 pixels high.
Picture creditPicture(std::string_view fileName);

// A square picture of the good, side in pixels (310, 160 or 80): JPEG where
// the Qt image library is built in, GIF otherwise.
Picture goodPicture(const Catalog& catalog, const Good& good, int side);

} // namespace demo
