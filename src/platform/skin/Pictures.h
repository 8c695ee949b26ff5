// The program's pictures, drawn once by code on first use (a GUI application
// must exist). Every function returns a picture of a fixed size; an index
// outside the range gives a null pixmap.
#pragma once

#include <QPixmap>
#include <QString>

namespace skin {

class Pictures final
{
public:
    Pictures() = delete;

    static constexpr int SortOrderCount = 5;     // 103 x 14
    static constexpr int CreditLevelCount = 20;  // 88 x 22
    static constexpr int CategoryCount = 66;     // 16 x 16, 0 = generic
    static constexpr int PageIconCount = 4;      // 16 x 16

    static QPixmap searchButton();   // 57 x 31, transparent around the button
    static QPixmap calculator();     // 25 x 25
    static QPixmap browser();        // 25 x 25
    static QPixmap appIcon();        // 16 x 16, the caption bar's icon

    // Notebook pages: 0 categories, 1 sellers, 2 channels, 3 hot events.
    static QPixmap pageIcon(int index);
    // Sort orders, each naming its order: 0 commission volume, 1 price up,
    // 2 price down, 3 credit, 4 commission count.
    static QPixmap sortOrder(int index);
    static QString sortOrderText(int index);
    // Seller credit levels 0..19: 1-5 hearts, 1-5 diamonds, 1-5 crowns,
    // 1-5 golden crowns.
    static QPixmap creditLevel(int index);
    // Category tree icons: 0 the generic one, k = 1..65 the k-th category of
    // the fixed table of top-level category names.
    static QPixmap category(int index);
};

} // namespace skin
