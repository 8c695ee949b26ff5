/*
 * Puts a QTabBar over a single page widget and filters the bar's events. addTab, removeTab and
 * setCurrentIndex set m_programChange around the bar call. The bar's currentChanged then still
 * re-places the close button but raises tabChanged only for the user's changes. placeCloseButton
 * keeps a close button on the current tab alone, and that button closes through requestClose and
 * the close handler.
 */
#include "platform/skin/SkinTabControl.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace skin {

namespace {

// Draws a 10 by 10 cross for the close button.
QIcon closeGlyph()
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2e, 0x6a, 0x18), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 2), QPointF(8, 8));
    p.drawLine(QPointF(8, 2), QPointF(2, 8));
    return QIcon(pixmap);
}

} // namespace

SkinTabControl::SkinTabControl(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
    , m_page(new QWidget(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_bar->setObjectName(QStringLiteral("tabStrip"));
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setElideMode(Qt::ElideNone);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setFixedHeight(TabHeight);
    // Watched so the bar's context-menu events reach eventFilter.
    m_bar->installEventFilter(this);
    m_page->setObjectName(QStringLiteral("tabPage"));
    m_page->setAttribute(Qt::WA_StyledBackground);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_page, 1);

    // Runs for every current-tab change, program-made or not; index is -1 once the last tab is
    // gone.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        placeCloseButton();
        if (!m_programChange && index >= 0)
            emit tabChanged(index);
    });
}

int SkinTabControl::addTab(const QString& caption)
{
    m_programChange = true;
    const int index = m_bar->addTab(caption);
    m_programChange = false;
    // Adding a tab after the first leaves the current tab unchanged and fires no currentChanged,
    // so the button is placed here too.
    placeCloseButton();
    return index;
}

void SkinTabControl::removeTab(int index)
{
    if (index < 0 || index >= m_bar->count())
        return;
    m_programChange = true;
    m_bar->removeTab(index);
    m_programChange = false;
    placeCloseButton();
}

int SkinTabControl::count() const { return m_bar->count(); }
QString SkinTabControl::tabText(int index) const { return m_bar->tabText(index); }
int SkinTabControl::currentIndex() const { return m_bar->currentIndex(); }

void SkinTabControl::setCurrentIndex(int index)
{
    m_programChange = true;
    m_bar->setCurrentIndex(index);
    m_programChange = false;
}

int SkinTabControl::tabAt(const QPoint& pos) const
{
    return m_bar->tabAt(m_bar->mapFrom(this, pos));
}

bool SkinTabControl::requestClose(int index)
{
    if (index < 0 || index >= m_bar->count())
        return false;
    // Closing is allowed unless the handler clears the flag; with no handler every valid index is
    // removed.
    bool canClose = true;
    if (m_closeHandler)
        m_closeHandler(index, canClose);
    if (!canClose)
        return false;
    removeTab(index);
    return true;
}

void SkinTabControl::placeCloseButton()
{
    const int current = m_bar->currentIndex();
    for (int i = 0; i < m_bar->count(); ++i) {
        // Buttons on tabs other than the current one are detached and then deleted through the
        // event loop.
        QWidget* stale = m_bar->tabButton(i, QTabBar::RightSide);
        if (i != current && stale) {
            m_bar->setTabButton(i, QTabBar::RightSide, nullptr);
            stale->deleteLater();
        }
    }
    // A current tab that already has its button keeps it, so repeated calls add nothing.
    if (current < 0 || m_bar->tabButton(current, QTabBar::RightSide))
        return;
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("tabCloseButton"));
    button->setIcon(closeGlyph());
    button->setIconSize(QSize(10, 10));
    button->setFixedSize(14, 14);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QStringLiteral("关闭"));
    // The button sits only on the current tab, so a click closes whichever tab is current.
    connect(button, &QToolButton::clicked, this, [this] { requestClose(m_bar->currentIndex()); });
    m_bar->setTabButton(current, QTabBar::RightSide, button);
}

bool SkinTabControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar && event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // Emitted before the menu opens so a listener can note the clicked tab first; the event is
        // consumed even when no menu is set.
        emit contextPopup(m_bar->mapTo(this, menuEvent->pos()));
        if (m_menu)
            m_menu->popup(menuEvent->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skin
