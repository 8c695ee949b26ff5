/*
 * ReadIndexLink decides what to do with a navigation in a page of a given number of entries, here
 * 40. Exactly "about:blank" is allowed; a URL whose last two characters are digits naming a value
 * below the count opens that index; anything else is cancelled.
 */
#include "shop/IndexLink.h"

#include <gtest/gtest.h>

namespace {

using namespace shop;

TEST(ReadIndexLink, DecidesByTheLastTwoCharacters)
{
    using A = IndexLink::Action;
    const struct {
        const char* url;
        A action;
        int index;
    } cases[] = {
        {"about:blank", A::Allow, -1},
        {"about:blank#07", A::Open, 7},
        {"qingyou://page/00", A::Open, 0},
        {"qingyou://page/39", A::Open, 39},
        {"about:blank#40", A::Cancel, -1},
        {"about:blank#99", A::Cancel, -1},
        {"http://shop.example/x", A::Cancel, -1},
        {"about:blank#7", A::Cancel, -1},
        {"7", A::Cancel, -1},
        {"", A::Cancel, -1},
    };
    // "about:blank#7" ends in "#7", which is not two digits, so it is cancelled; "#40" equals the
    // count and is cancelled too.
    for (const auto& c : cases) {
        const IndexLink link = ReadIndexLink(c.url, 40);
        EXPECT_EQ(link.action, c.action) << c.url;
        EXPECT_EQ(link.index, c.index) << c.url;
    }
}

} // namespace
