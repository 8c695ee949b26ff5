/*
 * Draws every picture of the skin with QPainter into pixmaps instead of loading image files.
 * Single pictures keep a function-local static pixmap whose null state means not yet drawn.
 * Indexed sets keep a static array and a flag per public function and, through cached, draw all
 * their members on the first in-range request. Each public function checks its index before
 * touching a set, so the drawing helpers receive only valid indices. The shared helpers supply an
 * unscaled canvas, antialiasing and a CJK-capable font, and Skin's colours tie the button and sort
 * pictures to the style sheet's look.
 */
#include "platform/skin/Pictures.h"

#include "platform/skin/Skin.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <functional>

namespace skin {

namespace {

// Font matching tries the families in order, so the CJK faces supply Chinese glyphs where
// installed and Arial is the last named fallback.
QFont cjkFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Arial")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A device pixel ratio of 1 makes one drawing unit equal one pixmap pixel, so the sizes in
// Pictures.h are real pixel sizes; the default transparent fill leaves everything outside the
// shapes see-through, while category icons pass an opaque background.
QPixmap canvas(int width, int height, const QColor& fill = Qt::transparent)
{
    QPixmap pixmap(width, height);
    pixmap.setDevicePixelRatio(1.0);
    pixmap.fill(fill);
    return pixmap;
}

void beginPainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Draws every picture of a set once and keeps it for the process.
template <std::size_t N>
const std::array<QPixmap, N>& cached(std::array<QPixmap, N>& store, bool& made,
                                     const std::function<QPixmap(int)>& draw)
{
    // Only the first call draws; made is set after the whole set is filled, and later calls return
    // the stored array untouched. Each caller owns its own static store and flag, so each set is
    // drawn independently of the others.
    if (!made) {
        for (std::size_t i = 0; i < N; ++i)
            store[i] = draw(static_cast<int>(i));
        made = true;
    }
    return store;
}

// ---- credit level symbols ---------------------------------------------------

QPainterPath heartPath(const QRectF& r)
{
    // Two cubic curves leave the bottom point and meet at the centre dip, with control points
    // reaching slightly outside the cell to round the lobes. For a 14 x 14 cell at (3, 4) the
    // point lies at y 17.3 and the dip at y 7.92.
    const qreal cx = r.center().x();
    QPainterPath path;
    path.moveTo(cx, r.top() + r.height() * 0.95);
    path.cubicTo(r.left() - r.width() * 0.08, r.top() + r.height() * 0.55,
                 r.left() + r.width() * 0.05, r.top() - r.height() * 0.1,
                 cx, r.top() + r.height() * 0.28);
    path.cubicTo(r.right() - r.width() * 0.05, r.top() - r.height() * 0.1,
                 r.right() + r.width() * 0.08, r.top() + r.height() * 0.55,
                 cx, r.top() + r.height() * 0.95);
    return path;
}

// A flat top spanning the middle half at 12% of the height, shoulders at both edges at 40%, and a
// point at the bottom centre.
QPainterPath diamondPath(const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.12);
    path.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.12);
    path.lineTo(r.right(), r.top() + r.height() * 0.4);
    path.lineTo(r.center().x(), r.bottom());
    path.lineTo(r.left(), r.top() + r.height() * 0.4);
    path.closeSubpath();
    return path;
}

// The base runs from 12% to 88% of the width at 88% of the height; the three peaks sit at x 2%,
// 50% and 98%, the outer ones lower (28%) than the middle one (12%), with valleys at 55%.
QPainterPath crownPath(const QRectF& r)
{
    auto at = [&](qreal fx, qreal fy) {
        return QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy);
    };
    QPainterPath path;
    path.moveTo(at(0.12, 0.88));
    path.lineTo(at(0.88, 0.88));
    path.lineTo(at(0.98, 0.28));
    path.lineTo(at(0.72, 0.55));
    path.lineTo(at(0.5, 0.12));
    path.lineTo(at(0.28, 0.55));
    path.lineTo(at(0.02, 0.28));
    path.closeSubpath();
    return path;
}

// Family 0 is hearts, 1 diamonds, 2 crowns, and 3 or any larger value golden crowns through the
// default case. The fill gradient runs down the cell; after the outlined shape, a translucent
// white pen adds each family's detail.
void drawSymbol(QPainter& p, int family, const QRectF& cell)
{
    QLinearGradient shade(cell.topLeft(), cell.bottomLeft());
    QColor edge;
    QPainterPath path;
    switch (family) {
    case 0: // heart
        shade.setColorAt(0, QColor(0xff, 0x8a, 0x8a));
        shade.setColorAt(1, QColor(0xe0, 0x12, 0x1e));
        edge = QColor(0xa8, 0x0a, 0x12);
        path = heartPath(cell);
        break;
    case 1: // diamond
        shade.setColorAt(0, QColor(0xb8, 0xe4, 0xff));
        shade.setColorAt(1, QColor(0x1e, 0x6e, 0xe8));
        edge = QColor(0x13, 0x48, 0xa0);
        path = diamondPath(cell);
        break;
    case 2: // crown
        shade.setColorAt(0, QColor(0x9f, 0xc4, 0xff));
        shade.setColorAt(1, QColor(0x2b, 0x4f, 0xd8));
        edge = QColor(0x1a, 0x2f, 0x8f);
        path = crownPath(cell);
        break;
    default: // golden crown
        shade.setColorAt(0, QColor(0xff, 0xf0, 0x8a));
        shade.setColorAt(1, QColor(0xe8, 0xa0, 0x00));
        edge = QColor(0x9c, 0x62, 0x00);
        path = crownPath(cell);
        break;
    }
    p.setPen(QPen(edge, 1.0));
    p.setBrush(shade);
    p.drawPath(path);

    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    // The horizontal line matches the shoulders at 40% of the height, and the two slanted lines
    // run from just below the top edge to the bottom point.
    if (family == 1) {
        // Facets of the cut stone.
        const qreal y = cell.top() + cell.height() * 0.4;
        p.drawLine(QPointF(cell.left() + 1, y), QPointF(cell.right() - 1, y));
        p.drawLine(QPointF(cell.left() + cell.width() * 0.38, cell.top() + cell.height() * 0.14),
                   QPointF(cell.center().x(), cell.bottom() - 1));
        p.drawLine(QPointF(cell.left() + cell.width() * 0.62, cell.top() + cell.height() * 0.14),
                   QPointF(cell.center().x(), cell.bottom() - 1));
    } else if (family >= 2) {
        // The crown's band and jewels.
        const qreal band = cell.top() + cell.height() * 0.72;
        p.drawLine(QPointF(cell.left() + cell.width() * 0.15, band),
                   QPointF(cell.right() - cell.width() * 0.15, band));
        // The jewels sit on the crown's three peaks, at the same fractions crownPath uses; golden
        // crowns get red jewels, plain crowns white ones.
        p.setPen(Qt::NoPen);
        p.setBrush(family == 3 ? QColor(0xe0, 0x20, 0x30) : QColor(255, 255, 255, 220));
        for (qreal fx : {0.02, 0.5, 0.98}) {
            // Exact comparison works because fx only takes the three literal values of the list.
            const qreal fy = fx == 0.5 ? 0.12 : 0.28;
            p.drawEllipse(QPointF(cell.left() + cell.width() * fx, cell.top() + cell.height() * fy),
                          1.6, 1.6);
        }
    } else {
        // The heart's highlight.
        p.drawArc(QRectF(cell.left() + 2.5, cell.top() + 2.5, 5, 5), 90 * 16, 90 * 16);
    }
}

// The index splits into a family and a count: index 7 gives family 7 / 5 = 1 (diamonds) and 7 % 5
// + 1 = 3 symbols. Cells are 14 pixels wide on a 17-pixel step from x 3, so the fifth ends at x
// 85, inside the 88-pixel width.
QPixmap drawCreditLevel(int index)
{
    const int family = index / 5;
    const int count = index % 5 + 1;
    QPixmap pixmap = canvas(88, 22);
    QPainter p(&pixmap);
    beginPainter(p);
    for (int i = 0; i < count; ++i)
        drawSymbol(p, family, QRectF(3 + i * 17, 4, 14, 14));
    return pixmap;
}

// ---- sort orders ------------------------------------------------------------

const std::array<const char16_t*, Pictures::SortOrderCount> SortTexts = {
    u"佣金总额从高到低", u"价格从低到高", u"价格从高到低", u"信用从高到低", u"佣金笔数从高到低",
};

QPixmap drawSortOrder(int index)
{
    QPixmap pixmap = canvas(103, 14);
    QPainter p(&pixmap);
    beginPainter(p);
    // An arrow on the right tells rising from falling at a glance.
    const bool rising = index == 1;
    QColor arrow = rising ? QColor(0x1e, 0x88, 0x2c) : QColor(0xd8, 0x3a, 0x1a);
    // The index is not checked here; sortOrder range-checks it, and cached passes only 0 to
    // SortOrderCount - 1.
    const QString text = QString::fromUtf16(SortTexts[static_cast<std::size_t>(index)]);
    p.setFont(cjkFont(11));
    p.setPen(accentDarkColor().darker(140));
    // The text box ends at x 94, short of the arrow at x 95 to 102.
    p.drawText(QRect(1, 0, 93, 14), Qt::AlignLeft | Qt::AlignVCenter, text);
    QPainterPath tri;
    if (rising) {
        tri.moveTo(98.5, 3.5);
        tri.lineTo(102, 10);
        tri.lineTo(95, 10);
    } else {
        tri.moveTo(95, 4);
        tri.lineTo(102, 4);
        tri.lineTo(98.5, 10.5);
    }
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    p.drawPath(tri);
    return pixmap;
}

// ---- category icons ---------------------------------------------------------

// One character per category of the fixed table, in table order.
constexpr char16_t CategoryGlyphs[] =
    u"裙书男包饰跑车动帽乐古衣童旅相玩配屏网台存办家碗洁床帘奶婴智茶鲜健音机国Q本球山偶游话卡椅花充灯表妆鞋跟钻镜宠其炉电护影美券博店琴";
// std::size counts the terminating null, hence the - 1; the assert ties the glyph count to the 65
// non-generic categories, keeping CategoryGlyphs[index - 1] in range for index 1 to 65.
static_assert(std::size(CategoryGlyphs) - 1 == Pictures::CategoryCount - 1);

QPixmap drawCategory(int index)
{
    // Every category icon starts on the opaque background from categoryIconBackground, which shows
    // at the badge's rounded corners.
    QPixmap pixmap = canvas(16, 16, categoryIconBackground());
    QPainter p(&pixmap);
    beginPainter(p);
    if (index == 0) {
        // The generic icon: a folder.
        QLinearGradient body(0, 4, 0, 14);
        body.setColorAt(0, QColor(0xff, 0xe0, 0x82));
        body.setColorAt(1, QColor(0xf0, 0xb0, 0x28));
        QPainterPath tab;
        tab.moveTo(1.5, 4.5);
        tab.lineTo(1.5, 2.5);
        tab.lineTo(6, 2.5);
        tab.lineTo(7.5, 4.5);
        tab.closeSubpath();
        p.setPen(QPen(QColor(0xa8, 0x70, 0x10), 1));
        p.setBrush(QColor(0xe8, 0xa8, 0x30));
        p.drawPath(tab);
        p.setBrush(body);
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9.5), 1.5, 1.5);
        return pixmap;
    }
    // A badge in a colour of its own, carrying the category's character.
    const QColor badge = QColor::fromHsv((index * 47) % 360, 170, 175);
    QLinearGradient shade(0, 1, 0, 15);
    shade.setColorAt(0, badge.lighter(125));
    shade.setColorAt(1, badge.darker(115));
    p.setPen(QPen(badge.darker(150), 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(Qt::white);
    p.setFont(cjkFont(12, false));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter,
               QString(QChar(CategoryGlyphs[index - 1])));
    return pixmap;
}

// ---- page icons -------------------------------------------------------------

QPixmap drawPageIcon(int index)
{
    QPixmap pixmap = canvas(16, 16);
    QPainter p(&pixmap);
    beginPainter(p);
    // Index 3 and any other value fall to the default flame; the cases follow the page order
    // listed in Pictures.h.
    switch (index) {
    case 0: { // categories: a small tree of rows
        p.setPen(QPen(QColor(0x3f, 0x83, 0x22), 1));
        p.drawLine(QPointF(3.5, 4), QPointF(3.5, 12.5));
        p.drawLine(QPointF(3.5, 8.5), QPointF(6, 8.5));
        p.drawLine(QPointF(3.5, 12.5), QPointF(6, 12.5));
        p.setBrush(QColor(0x74, 0xbd, 0x45));
        p.drawRect(QRectF(1.5, 1.5, 4, 3));
        p.setBrush(QColor(0xf0, 0xa0, 0x28));
        p.setPen(QPen(QColor(0xa0, 0x60, 0x10), 1));
        p.drawRect(QRectF(6.5, 7, 3, 3));
        p.drawRect(QRectF(6.5, 11, 3, 3));
        p.setPen(QPen(QColor(0x2e, 0x4a, 0x25), 1.2));
        p.drawLine(QPointF(7.5, 3), QPointF(14.5, 3));
        p.drawLine(QPointF(11, 8.5), QPointF(14.5, 8.5));
        p.drawLine(QPointF(11, 12.5), QPointF(14.5, 12.5));
        break;
    }
    case 1: { // sellers: a shopkeeper
        QRadialGradient head(QPointF(7, 4), 4);
        head.setColorAt(0, QColor(0xff, 0xd8, 0xb0));
        head.setColorAt(1, QColor(0xe8, 0xa8, 0x70));
        p.setPen(QPen(QColor(0x9a, 0x60, 0x30), 1));
        p.setBrush(head);
        p.drawEllipse(QPointF(8, 5), 3.2, 3.2);
        QLinearGradient coat(0, 9, 0, 15);
        coat.setColorAt(0, QColor(0xff, 0x9a, 0x3c));
        coat.setColorAt(1, QColor(0xe0, 0x60, 0x10));
        p.setPen(QPen(QColor(0xa0, 0x40, 0x08), 1));
        p.setBrush(coat);
        QPainterPath body;
        body.moveTo(2, 15);
        body.cubicTo(2, 9.5, 14, 9.5, 14, 15);
        body.closeSubpath();
        p.drawPath(body);
        break;
    }
    case 2: { // channels: a screen with an antenna
        p.setPen(QPen(QColor(0x2b, 0x4f, 0xa8), 1.2));
        p.drawLine(QPointF(5, 1.5), QPointF(8, 4.5));
        p.drawLine(QPointF(11, 1.5), QPointF(8, 4.5));
        QLinearGradient screen(0, 5, 0, 14);
        screen.setColorAt(0, QColor(0x8f, 0xd0, 0xff));
        screen.setColorAt(1, QColor(0x2e, 0x7c, 0xd8));
        p.setPen(QPen(QColor(0x1d, 0x3f, 0x80), 1));
        p.setBrush(screen);
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawRect(QRectF(3.5, 6.5, 5, 2));
        break;
    }
    default: { // hot events: a flame
        QLinearGradient fire(0, 1, 0, 15);
        fire.setColorAt(0, QColor(0xff, 0xd0, 0x30));
        fire.setColorAt(1, QColor(0xe8, 0x20, 0x10));
        QPainterPath flame;
        flame.moveTo(8, 15);
        flame.cubicTo(2, 15, 1.5, 9, 5, 6);
        flame.cubicTo(5, 8, 6, 9, 7, 9);
        flame.cubicTo(6, 5, 8, 2.5, 10, 1);
        flame.cubicTo(10, 4, 14.5, 7, 14, 11);
        flame.cubicTo(13.5, 14, 11, 15, 8, 15);
        p.setPen(QPen(QColor(0xb0, 0x18, 0x08), 1));
        p.setBrush(fire);
        p.drawPath(flame);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xf0, 0xa0));
        p.drawEllipse(QPointF(8.5, 11.5), 2, 2.5);
        break;
    }
    }
    return pixmap;
}

} // namespace

// Drawn into a static pixmap on the first call; later calls find it non-null and return it. The
// body's three-stop gradient passes through the skin's accent colours, a translucent white band
// over its upper part gives a gloss, and the magnifier on the left leaves x 21 to 54 for the
// centred caption.
QPixmap Pictures::searchButton()
{
    static QPixmap picture;
    if (!picture.isNull())
        return picture;
    picture = canvas(57, 31);
    QPainter p(&picture);
    beginPainter(p);
    const QRectF body(1.5, 2.5, 54, 26);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, QColor(0xb4, 0xe3, 0x86));
    fill.setColorAt(0.5, accentColor());
    fill.setColorAt(1, accentDarkColor());
    p.setPen(QPen(accentDarkColor().darker(130), 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(3.5, 4, 50, 10), 5, 5);
    // Magnifier
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 14), 4.5, 4.5);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 17.5), QPointF(19, 21));
    p.setPen(Qt::white);
    p.setFont(cjkFont(14, true));
    p.drawText(QRectF(21, 2.5, 33, 26), Qt::AlignCenter, QStringLiteral("搜索"));
    return picture;
}

// Drawn once, like searchButton. The display shows fixed digits, and the keypad is four rows of
// three keys on a 5 by 3.6 step with the right column orange; the last row starts at y 20.3 and
// ends at 22.9, inside the body that ends at 24.5.
QPixmap Pictures::calculator()
{
    static QPixmap picture;
    if (!picture.isNull())
        return picture;
    picture = canvas(25, 25);
    QPainter p(&picture);
    beginPainter(p);
    QLinearGradient body(0, 1, 0, 24);
    body.setColorAt(0, QColor(0x6c, 0x7a, 0x6a));
    body.setColorAt(1, QColor(0x34, 0x3e, 0x33));
    p.setPen(QPen(QColor(0x22, 0x28, 0x20), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.5, 0.5, 18, 24), 3, 3);
    p.setPen(QPen(QColor(0x3f, 0x60, 0x30), 1));
    p.setBrush(QColor(0xc8, 0xf0, 0xa8));
    p.drawRect(QRectF(5.5, 2.5, 14, 5));
    p.setPen(QColor(0x22, 0x40, 0x18));
    QFont digits(QStringLiteral("Arial"));
    digits.setPixelSize(6);
    p.setFont(digits);
    p.drawText(QRectF(5.5, 2, 13.5, 6), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("88"));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const bool operation = col == 2;
            p.setBrush(operation ? QColor(0xf0, 0x90, 0x30) : QColor(0xe8, 0xec, 0xe4));
            p.drawRoundedRect(QRectF(5.5 + col * 5, 9.5 + row * 3.6, 4, 2.6), 0.8, 0.8);
        }
    }
    return picture;
}

// Drawn once. Arc angles are in sixteenths of a degree: a start of 200 * 16 with a 140 * 16 span
// is the lower part of the upper ellipse, and 20 * 16 is the upper part of the lower one, giving
// two curved parallels.
QPixmap Pictures::browser()
{
    static QPixmap picture;
    if (!picture.isNull())
        return picture;
    picture = canvas(25, 25);
    QPainter p(&picture);
    beginPainter(p);
    const QPointF c(12.5, 12.5);
    QRadialGradient sea(QPointF(9, 8), 14);
    sea.setColorAt(0, QColor(0xa8, 0xdc, 0xff));
    sea.setColorAt(1, QColor(0x1a, 0x62, 0xc8));
    p.setPen(QPen(QColor(0x12, 0x40, 0x88), 1));
    p.setBrush(sea);
    p.drawEllipse(c, 10, 10);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 4.5, 10);
    p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 22.5));
    p.drawLine(QPointF(2.5, 12.5), QPointF(22.5, 12.5));
    p.drawArc(QRectF(4, 4.5, 17, 6), 200 * 16, 140 * 16);
    p.drawArc(QRectF(4, 14.5, 17, 6), 20 * 16, 140 * 16);
    // The orbit around the globe.
    p.save();
    p.translate(c);
    p.rotate(-30);
    p.setPen(QPen(QColor(0xf5, 0xb8, 0x00), 2));
    p.drawEllipse(QPointF(0, 0), 12, 4.5);
    p.restore();
    return picture;
}

// Drawn once; MessageDialog and SkinForm put it in their caption bars, SkinForm only when the
// window has no icon of its own.
QPixmap Pictures::appIcon()
{
    static QPixmap picture;
    if (!picture.isNull())
        return picture;
    picture = canvas(16, 16);
    QPainter p(&picture);
    beginPainter(p);
    // A green pomelo with a leaf.
    QRadialGradient fruit(QPointF(6, 7), 9);
    fruit.setColorAt(0, QColor(0xe6, 0xf7, 0x8a));
    fruit.setColorAt(1, QColor(0x5a, 0xa5, 0x34));
    p.setPen(QPen(QColor(0x2e, 0x6a, 0x18), 1));
    p.setBrush(fruit);
    p.drawEllipse(QRectF(1.5, 4, 13, 11.5));
    QPainterPath leaf;
    leaf.moveTo(8, 4.5);
    leaf.cubicTo(8.5, 1, 12, 0.5, 14.5, 1);
    leaf.cubicTo(13.5, 3.5, 11, 5, 8, 4.5);
    p.setBrush(QColor(0x2e, 0x8a, 0x1a));
    p.drawPath(leaf);
    return picture;
}

// The range check comes first, so an invalid index neither indexes the array nor triggers drawing;
// the first valid call draws all four icons.
QPixmap Pictures::pageIcon(int index)
{
    static std::array<QPixmap, PageIconCount> store;
    static bool made = false;
    if (index < 0 || index >= PageIconCount)
        return {};
    return cached(store, made, drawPageIcon)[static_cast<std::size_t>(index)];
}

// Same scheme as pageIcon, over the five sort orders.
QPixmap Pictures::sortOrder(int index)
{
    static std::array<QPixmap, SortOrderCount> store;
    static bool made = false;
    if (index < 0 || index >= SortOrderCount)
        return {};
    return cached(store, made, drawSortOrder)[static_cast<std::size_t>(index)];
}

// Reads the same table the sort pictures are drawn from, so a caption always matches its picture;
// plain text needs no caching.
QString Pictures::sortOrderText(int index)
{
    if (index < 0 || index >= SortOrderCount)
        return {};
    return QString::fromUtf16(SortTexts[static_cast<std::size_t>(index)]);
}

// Same scheme; the first valid call draws all twenty credit levels.
QPixmap Pictures::creditLevel(int index)
{
    static std::array<QPixmap, CreditLevelCount> store;
    static bool made = false;
    if (index < 0 || index >= CreditLevelCount)
        return {};
    return cached(store, made, drawCreditLevel)[static_cast<std::size_t>(index)];
}

// Same scheme; the first valid call draws all 66 category icons at once.
QPixmap Pictures::category(int index)
{
    static std::array<QPixmap, CategoryCount> store;
    static bool made = false;
    if (index < 0 || index >= CategoryCount)
        return {};
    return cached(store, made, drawCategory)[static_cast<std::size_t>(index)];
}

} // namespace skin
