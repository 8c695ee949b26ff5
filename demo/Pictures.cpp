/*
 * Draws the pictures the service hands out, built from the catalog rather than read from files.
 * creditPicture reads a symbol, a colour and a count from a badge file name and draws that many
 * 16-pixel symbols in a row, as a GIF with a transparent background. goodPicture draws a good at a
 * requested side, coloured by its top-level category's hue. With the Qt build flag it first tries
 * a JPEG painted with Qt, and it falls back to gifPicture when the flag is off or the JPEG comes
 * out empty.
 */
#include "demo/Pictures.h"

#include "demo/Answers.h"
#include "demo/GifWriter.h"

#include <cmath>

#ifdef QINGYOU_DEMO_QT_GUI
#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#endif

namespace demo {
namespace {

enum class Symbol { Heart, Diamond, Cap, Crown };

// Whether point (x, y), both in -1..1 with y downward, lies in the symbol.
bool inside(Symbol symbol, double x, double y)
{
    // The heart is the curve (x²+y²−1)³ − x²y³ ≤ 0, flipped so y points up, scaled by 1.25 and
    // shifted. The diamond is a band widening from 0.55 to 0.95 above y = −0.35, over a triangle
    // that narrows to a point at y = 0.9. Cap and crown share one shape and differ only in colour.
    switch (symbol) {
    case Symbol::Heart: {
        const double hx = x * 1.25;
        const double hy = -(y * 1.25) + 0.25;
        const double a = hx * hx + hy * hy - 1;
        return a * a * a - hx * hx * hy * hy * hy <= 0;
    }
    case Symbol::Diamond:
        if (y < -0.35)
            return y >= -0.75 && std::abs(x) <= 0.55 + (y + 0.75);
        return std::abs(x) <= 0.95 * (1 - (y + 0.35) / 1.25);
    case Symbol::Cap:
    case Symbol::Crown: {
        if (y >= 0.25 && y <= 0.75)
            return std::abs(x) <= 0.9;
        if (y < -0.8 || y > 0.25)
            return false;
        // Each spike's half-width grows from 0 at its tip, y = −0.8, to 0.32 where it meets the
        // band at y = 0.25.
        for (double cx : {-0.7, 0.0, 0.7}) {
            if (std::abs(x - cx) <= 0.32 * (y + 0.8) / 1.05)
                return true;
        }
        return false;
    }
    }
    return false;
}

// The good's category colour: a hue from its top-level category.
int hueOf(const Catalog& catalog, const Good& good)
{
    // Climbs parent links up to a category whose parent is 0, so all goods under one top-level
    // category share a hue; a missing link falls back to the good's own cid. Cid 16 gives 752 mod
    // 360 = 32.
    const Category* category = catalog.findCategory(good.cid);
    while (category && category->parentCid != 0)
        category = catalog.findCategory(category->parentCid);
    const int cid = category ? category->cid : good.cid;
    return (cid * 47) % 360;
}

// Converts a hue in degrees 0..359, with saturation and value in 0..1, to RGB bytes. Hue 120, s =
// 1, v = 1 gives h = 2, x = 0 and pure green (0, 255, 0).
Rgb hsv(int hue, double s, double v)
{
    const double c = v * s;
    const double h = hue / 60.0;
    const double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) { r = c; g = x; }
    else if (h < 2) { r = x; g = c; }
    else if (h < 3) { g = c; b = x; }
    else if (h < 4) { g = x; b = c; }
    else if (h < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const double m = v - c;
    auto byte = [&](double value) { return static_cast<std::uint8_t>(std::lround((value + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

#ifdef QINGYOU_DEMO_QT_GUI
Picture qtPicture(const Catalog& catalog, const Good& good, int side)
{
    const int hue = hueOf(catalog, good);
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, side);
    background.setColorAt(0, QColor::fromHsv(hue, 40, 255));
    background.setColorAt(1, QColor::fromHsv(hue, 110, 230));
    painter.fillRect(image.rect(), background);

    // A simple product shape, different from good to good.
    const double s = side;
    painter.setPen(QPen(QColor::fromHsv(hue, 200, 120), std::max(1.0, s / 80)));
    painter.setBrush(QColor::fromHsv((hue + static_cast<int>(good.numIid % 60)) % 360, 160, 220));
    // The shape comes from numIid mod 3 and the fill hue shifts by numIid mod 60, so neighbouring
    // goods differ while each good always looks the same.
    switch (good.numIid % 3) {
    case 0:
        painter.drawRoundedRect(QRectF(s * 0.25, s * 0.2, s * 0.5, s * 0.5), s * 0.06, s * 0.06);
        break;
    case 1:
        painter.drawEllipse(QRectF(s * 0.25, s * 0.18, s * 0.5, s * 0.5));
        break;
    default: {
        QPainterPath path;
        path.moveTo(s * 0.5, s * 0.15);
        path.lineTo(s * 0.78, s * 0.7);
        path.lineTo(s * 0.22, s * 0.7);
        path.closeSubpath();
        painter.drawPath(path);
    }
    }

    // Text needs the font database, which only a GUI application provides.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const Category* category = catalog.findCategory(good.cid);
        QFont font;
        font.setPixelSize(std::max(9, side / 9));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor::fromHsv(hue, 220, 90));
        const QRectF band(0, s * 0.72, s, s * 0.28);
        const QString label = category ? QString::fromStdString(category->name) : QString();
        painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop, label);
        if (side >= 160) {
            painter.setPen(QColor(0xFF, 0x29, 0x00));
            painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("￥") + QString::fromStdString(priceText(good.priceCents)));
        }
    }
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed JPEG encoding returns an empty picture, which goodPicture takes as the signal to
    // fall back to the GIF.
    if (!image.save(&buffer, "JPEG", 85))
        return {};
    return {"image/jpeg", bytes.toStdString()};
}
#endif

Picture gifPicture(const Catalog& catalog, const Good& good, int side)
{
    const int hue = hueOf(catalog, good);
    IndexedImage image(side, side);
    // Indexes 0..127 hold a pale gradient in the category hue for the background; 128..255 hold a
    // brightening ramp in the hue shifted by 30, used for the disc.
    for (int i = 0; i < 128; ++i)
        image.palette[static_cast<std::size_t>(i)] = hsv(hue, 0.15 + 0.45 * i / 127.0, 1.0 - 0.1 * i / 127.0);
    for (int i = 0; i < 128; ++i)
        image.palette[static_cast<std::size_t>(128 + i)] = hsv((hue + 30) % 360, 0.7, 0.5 + 0.4 * i / 127.0);
    const double radius = side * 0.3;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x - side / 2.0, dy = y - side * 0.45;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Inside the disc the index runs from 255 at the centre to 128 at the edge. Outside it
            // is 127·y/side, from 0 at the top to below 127 at the bottom. At side 80 the disc has
            // radius 24 around (40, 36).
            if (d <= radius)
                image.set(x, y, static_cast<std::uint8_t>(128 + 127 * (1 - d / radius)));
            else
                image.set(x, y, static_cast<std::uint8_t>(127 * y / side));
        }
    }
    return {"image/gif", writeGif(image)};
}

} // namespace

Picture creditPicture(std::string_view fileName)
{
    struct Kind {
        std::string_view prefix;
        Symbol symbol;
        Rgb colour;
    };
    static const Kind kinds[] = {
        {"b_red_", Symbol::Heart, {0xFF, 0x33, 0x33}},
        {"s_blue_", Symbol::Diamond, {0x33, 0x99, 0xFF}},
        {"s_cap_", Symbol::Cap, {0x33, 0x66, 0xCC}},
        {"s_crown_", Symbol::Crown, {0xFF, 0xAA, 0x00}},
    };
    for (const Kind& kind : kinds) {
        // A name matches only as prefix, one digit and .gif, so its length is the prefix's plus
        // five. s_crown_3.gif has 13 characters and gives three crowns in a 48×16 image; a digit
        // outside 1..5 gives an empty picture.
        if (fileName.size() != kind.prefix.size() + 5 || fileName.substr(0, kind.prefix.size()) != kind.prefix ||
            fileName.substr(kind.prefix.size() + 1) != ".gif")
            continue;
        const int count = fileName[kind.prefix.size()] - '0';
        if (count < 1 || count > 5)
            return {};
        constexpr int Cell = 16;
        IndexedImage image(Cell * count, Cell);
        image.palette[0] = {0xFF, 0xFF, 0xFF};
        image.palette[1] = kind.colour;
        image.transparentIndex = 0;
        for (int n = 0; n < count; ++n) {
            for (int y = 0; y < Cell; ++y) {
                for (int x = 0; x < Cell; ++x) {
                    // Samples each cell pixel at its centre, mapped to −1..1 as inside expects.
                    const double px = (x + 0.5) / Cell * 2 - 1;
                    const double py = (y + 0.5) / Cell * 2 - 1;
                    if (inside(kind.symbol, px, py))
                        image.set(n * Cell + x, y, 1);
                }
            }
        }
        return {"image/gif", writeGif(image)};
    }
    return {};
}

Picture goodPicture(const Catalog& catalog, const Good& good, int side)
{
#ifdef QINGYOU_DEMO_QT_GUI
    Picture picture = qtPicture(catalog, good, side);
    if (!picture.bytes.empty())
        return picture;
#endif
    return gifPicture(catalog, good, side);
}

} // namespace demo
