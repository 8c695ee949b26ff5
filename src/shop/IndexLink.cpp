/*
 * Turns the address of a link clicked on the seller or shop page into an action and an index,
 * judging by its last two characters only.
 */
#include "shop/IndexLink.h"

namespace shop {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}

IndexLink ReadIndexLink(std::string_view url, int limit)
{
    IndexLink link;
    if (url.size() < 2)
        return link;
    const std::string_view tail = url.substr(url.size() - 2);
    if (tail == "nk") {
        link.action = IndexLink::Action::Allow;
        return link;
    }
    if (!isDigit(tail[0]) || !isDigit(tail[1]))
        return link;
    // For example, a link ending in "07" gives 0*10+7 = 7, which opens only when limit is above 7.
    const int n = (tail[0] - '0') * 10 + (tail[1] - '0');
    if (n < limit) {
        link.action = IndexLink::Action::Open;
        link.index = n;
    }
    return link;
}

} // namespace shop
