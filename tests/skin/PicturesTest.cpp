// The drawn pictures: their sizes, that each set's pictures differ from one
// another, and that each shows what it stands for.
#include "platform/skin/Pictures.h"
#include "platform/skin/Skin.h"

#include <QImage>
#include <QtTest>

#include <functional>

using skin::Pictures;

namespace {

// One group of pictures: a name for failure messages, how many indices it has, a function from
// index to pixmap, and the size every picture in it must have.
struct PictureSet
{
    const char* name;
    int count;
    // Single pictures are wrapped in lambdas that ignore the index, so every set is called the
    // same way.
    std::function<QPixmap(int)> picture;
    QSize size;
};

std::vector<PictureSet> pictureSets()
{
    // Sets with a count of 1 are single pictures; the others take their counts from the class's
    // constants.
    return {
        {"searchButton", 1, [](int) { return Pictures::searchButton(); }, {57, 31}},
        {"calculator", 1, [](int) { return Pictures::calculator(); }, {25, 25}},
        {"browser", 1, [](int) { return Pictures::browser(); }, {25, 25}},
        {"appIcon", 1, [](int) { return Pictures::appIcon(); }, {16, 16}},
        {"pageIcon", Pictures::PageIconCount, &Pictures::pageIcon, {16, 16}},
        {"sortOrder", Pictures::SortOrderCount, &Pictures::sortOrder, {103, 14}},
        {"creditLevel", Pictures::CreditLevelCount, &Pictures::creditLevel, {88, 22}},
        {"category", Pictures::CategoryCount, &Pictures::category, {16, 16}},
    };
}

// Pixels that are neither transparent nor the given background.
int inkPixels(const QImage& image, QRgb background)
{
    // With background 0, which is transparent black and already fails the alpha test, only the
    // alpha threshold decides.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // The alpha threshold of 64 skips faint antialiased edges.
            if (qAlpha(px) > 64 && px != background)
                ++ink;
        }
    return ink;
}

// Groups of neighbouring columns that hold ink: the symbols in a row.
int inkColumnGroups(const QImage& image)
{
    // Counts runs of columns holding a pixel with alpha above 100; columns inked as 1,1,0,1,0,0,1
    // give 3 groups, and symbols that touch count as one.
    int groups = 0;
    bool inGroup = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // Scanning a column stops at its first inked pixel.
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qAlpha(image.pixel(x, y)) > 100;
        if (ink && !inGroup)
            ++groups;
        // A blank column ends the current group, so the next inked column starts a new one.
        inGroup = ink;
    }
    return groups;
}

} // namespace

class PicturesTest final : public QObject
{
    Q_OBJECT

private slots:
    void everyPicture_hasItsSizeAndIsDrawn()
    {
        for (const PictureSet& set : pictureSets()) {
            for (int i = 0; i < set.count; ++i) {
                const QPixmap pixmap = set.picture(i);
                QVERIFY2(!pixmap.isNull(), set.name);
                QCOMPARE(pixmap.size(), set.size);
                // More than 8 inked pixels are required, so a picture of the right size that draws
                // nothing fails.
                QVERIFY2(inkPixels(pixmap.toImage(), 0) > 8,
                         qPrintable(QStringLiteral("%1 %2 is blank").arg(QString::fromLatin1(set.name)).arg(i)));
            }
        }
    }

    void indexOutsideSet_givesNullPicture()
    {
        for (const PictureSet& set : pictureSets()) {
            // Single pictures ignore their index, so only indexed sets are checked past their
            // ends.
            if (set.count == 1)
                continue;
            // One index before the first and one past the last must both give a null pixmap.
            QVERIFY2(set.picture(-1).isNull(), set.name);
            QVERIFY2(set.picture(set.count).isNull(), set.name);
        }
        // The text for a sort order past the last index is empty.
        QVERIFY(Pictures::sortOrderText(Pictures::SortOrderCount).isEmpty());
    }

    void picturesOfOneSet_areAllDifferent()
    {
        for (const PictureSet& set : pictureSets()) {
            std::vector<QImage> images;
            for (int i = 0; i < set.count; ++i)
                images.push_back(set.picture(i).toImage().convertToFormat(QImage::Format_ARGB32));
            // Each pair is compared once; a set of 4 pictures gives 6 comparisons.
            for (int a = 0; a < set.count; ++a)
                for (int b = a + 1; b < set.count; ++b)
                    QVERIFY2(images[a] != images[b],
                             qPrintable(QStringLiteral("%1: %2 equals %3")
                                            .arg(QString::fromLatin1(set.name)).arg(a).arg(b)));
        }
    }

    void creditLevel_showsOneToFiveSymbols_ofItsFamily()
    {
        // Family colours: red hearts, blue diamonds, blue crowns, golden crowns.
        for (int i = 0; i < Pictures::CreditLevelCount; ++i) {
            const QImage image = Pictures::creditLevel(i).toImage();
            // Levels come in families of five, and index i shows i % 5 + 1 symbols; level 7 is
            // family 1 with 3 symbols.
            QCOMPARE(inkColumnGroups(image), i % 5 + 1);
            long red = 0, green = 0, blue = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb px = image.pixel(x, y);
                    // Only nearly opaque pixels are summed, so antialiased edges do not skew the
                    // colour.
                    if (qAlpha(px) < 200)
                        continue;
                    red += qRed(px);
                    green += qGreen(px);
                    blue += qBlue(px);
                }
            // i / 5 picks the family: 0 red, 1 and 2 blue, 3 and above gold, where red and green
            // both exceed twice the blue.
            switch (i / 5) {
            case 0: QVERIFY2(red > 2 * blue && red > 2 * green, "heart not red"); break;
            case 1:
            case 2: QVERIFY2(blue > red && blue > green, "diamond or crown not blue"); break;
            default: QVERIFY2(red > blue * 2 && green > blue * 2, "golden crown not gold"); break;
            }
        }
    }

    void categoryIcons_sitOnTheTreeBackground()
    {
        // The background colour comes from the skin itself, so the test follows any change to it.
        const QRgb background = skin::categoryIconBackground().rgb();
        for (int i = 0; i < Pictures::CategoryCount; ++i) {
            const QImage image = Pictures::category(i).toImage();
            // The top-left corner holds the background, so each icon is drawn on a filled square
            // rather than a transparent one.
            QCOMPARE(image.pixel(0, 0), background);
            // More than 20 pixels must differ from the background, so a plain square fails.
            QVERIFY(inkPixels(image, background) > 20);
        }
    }

    void sortOrderTexts_nameTheirOrders_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("mustContain");
        // Rows index the sort orders 0 to 4; each text needs only to contain its phrase.
        QTest::newRow("commission volume") << 0 << QStringLiteral("佣金总额");
        QTest::newRow("price up") << 1 << QStringLiteral("价格从低到高");
        QTest::newRow("price down") << 2 << QStringLiteral("价格从高到低");
        QTest::newRow("credit") << 3 << QStringLiteral("信用");
        QTest::newRow("commission count") << 4 << QStringLiteral("佣金笔数");
    }

    void sortOrderTexts_nameTheirOrders()
    {
        QFETCH(int, index);
        QFETCH(QString, mustContain);
        QVERIFY(Pictures::sortOrderText(index).contains(mustContain));
    }

    void chineseText_rendersWithRealGlyphs()
    {
        // Characters missing from every installed font would all draw as the
        // same box; two different texts of equal length must differ in ink.
        const QImage up = Pictures::sortOrder(1).toImage();
        // Orders 1 and 2 are the two price texts, whose phrases have the same length.
        const QImage down = Pictures::sortOrder(2).toImage();
        QRect upInk, downInk;
        // Bounding box of the pixels with alpha above 64 within the first 90 columns of the
        // picture.
        auto inkRect = [](const QImage& image) {
            QRect r;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < 90; ++x)
                    if (qAlpha(image.pixel(x, y)) > 64)
                        r |= QRect(x, y, 1, 1);
            return r;
        };
        upInk = inkRect(up);
        downInk = inkRect(down);
        // Wider than 60 pixels, so the text really draws and is not a small mark.
        QVERIFY(upInk.width() > 60);
        // Only the cropped ink areas are compared, so two rows of identical boxes would crop to
        // equal images and fail.
        QVERIFY(up.copy(upInk) != down.copy(downInk));
    }
};

// QTEST_MAIN creates the application that pixmaps and fonts need and runs each private slot in
// turn.
QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
