// Reading the two-digit index at the end of a link of the program's own
// seller and shop pages.
#pragma once

#include <string_view>

namespace shop {

struct IndexLink {
    enum class Action {
        Allow,  // the blank document's own load ("...about:blank")
        Open,   // a row or good: open `index`, keep the page
        Cancel, // anything else: keep the page, do nothing
    };
    Action action = Action::Cancel;
    int index = -1;
};

// The last two characters decide: "nk" lets the blank document load, two
// digits below `limit` open that index, everything else is cancelled.
IndexLink ReadIndexLink(std::string_view url, int limit);

} // namespace shop
