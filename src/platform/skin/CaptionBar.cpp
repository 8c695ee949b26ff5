/*
 * Builds the caption row of a frameless window: icon and caption labels, then four auto-raised
 * tool buttons whose clicks are passed on as the bar's own signals. The press, move and release
 * handlers form a drag. The press records where the cursor sits relative to the window's frame,
 * each move with the left button held places the window by that offset, and the release ends the
 * drag. paintEvent draws the widget primitive so that the bar's background comes from the style.
 */
#include "platform/skin/CaptionBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace skin {

namespace {

enum class Glyph { Menu, Minimize, Maximize, Close };

// White caption-button glyphs with a soft dark outline, so they read on
// every shade of the bar.
QIcon glyphIcon(Glyph glyph)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pass 0 draws a wide, translucent dark stroke and pass 1 draws the narrow white stroke over
    // it, which gives each shape its outline.
    for (int pass = 0; pass < 2; ++pass) {
        QPen pen(pass == 0 ? QColor(30, 80, 20, 110) : QColor(Qt::white),
                 pass == 0 ? 3.2 : 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        switch (glyph) {
        case Glyph::Menu:
            // Half-pixel coordinates centre the strokes on pixel rows and keep the 14 by 14 glyphs
            // sharp.
            p.drawLine(QPointF(3, 4.5), QPointF(11, 4.5));
            p.drawLine(QPointF(3, 7.5), QPointF(11, 7.5));
            p.drawLine(QPointF(3, 10.5), QPointF(11, 10.5));
            break;
        case Glyph::Minimize:
            p.drawLine(QPointF(3, 10.5), QPointF(11, 10.5));
            break;
        case Glyph::Maximize:
            p.drawRect(QRectF(3, 3.5, 8, 7));
            // The extra line thickens the top edge of the box into a title strip.
            p.drawLine(QPointF(3, 4.5), QPointF(11, 4.5));
            break;
        case Glyph::Close:
            p.drawLine(QPointF(3.5, 3.5), QPointF(10.5, 10.5));
            p.drawLine(QPointF(10.5, 3.5), QPointF(3.5, 10.5));
            break;
        }
    }
    return QIcon(pixmap);
}

} // namespace

CaptionBar::CaptionBar(QWidget* parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_caption(new QLabel(this))
{
    setFixedHeight(Height);
    setAttribute(Qt::WA_StyledBackground);
    m_icon->setFixedSize(16, 16);
    m_caption->setObjectName(QStringLiteral("caption"));
    // Clicks on the caption text must reach the bar for dragging.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The icon label also lets clicks through, so a press anywhere outside the buttons starts a
    // drag.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_menuButton = makeButton(QStringLiteral("systemMenuButton"), tr("窗口菜单"));
    m_menuButton->setIcon(glyphIcon(Glyph::Menu));
    m_minButton = makeButton(QStringLiteral("minimizeButton"), tr("最小化"));
    m_minButton->setIcon(glyphIcon(Glyph::Minimize));
    m_maxButton = makeButton(QStringLiteral("maximizeButton"), tr("最大化"));
    m_maxButton->setIcon(glyphIcon(Glyph::Maximize));
    m_closeButton = makeButton(QStringLiteral("closeButton"), tr("关闭"));
    m_closeButton->setIcon(glyphIcon(Glyph::Close));

    auto* row = new QHBoxLayout(this);
    // Row order sets the layout: the icon, a 4-pixel gap, the caption stretching over all spare
    // width, then the buttons pushed to the right.
    row->setContentsMargins(6, 0, 4, 0);
    row->setSpacing(2);
    row->addWidget(m_icon);
    row->addSpacing(4);
    row->addWidget(m_caption, 1);
    row->addWidget(m_menuButton);
    row->addWidget(m_minButton);
    row->addWidget(m_maxButton);
    row->addWidget(m_closeButton);

    connect(m_menuButton, &QToolButton::clicked, this, &CaptionBar::systemMenuClicked);
    connect(m_minButton, &QToolButton::clicked, this, &CaptionBar::minimizeClicked);
    connect(m_maxButton, &QToolButton::clicked, this, &CaptionBar::maximizeClicked);
    connect(m_closeButton, &QToolButton::clicked, this, &CaptionBar::closeClicked);
}

QToolButton* CaptionBar::makeButton(const QString& name, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(tip);
    // 20 by 18 fits inside the bar's 26-pixel height and leaves the 14-pixel glyph a margin.
    button->setFixedSize(20, 18);
    button->setIconSize(QSize(14, 14));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

void CaptionBar::setIcon(const QPixmap& icon) { m_icon->setPixmap(icon); }
void CaptionBar::setCaption(const QString& caption) { m_caption->setText(caption); }
QString CaptionBar::caption() const { return m_caption->text(); }

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The offset is measured from the frame's top-left, the point that move() places, so the
        // window does not jump on the first move.
        m_grabOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    // The button state is checked as well, so a move that arrives after a missed release does not
    // keep dragging.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        QWidget* top = window();
        // A maximised window is not dragged out of its place.
        if (!top->isMaximized())
            top->move(event->globalPosition().toPoint() - m_grabOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of any other button leaves a running drag in place.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    // Lets the style sheet paint the bar's gradient.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

} // namespace skin
