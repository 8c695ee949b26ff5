/*
 * Turns an existing widget into a frameless window with a CaptionBar above the given client
 * widget. The SkinForm object is a child of the window, so it lives as long as the window. It
 * filters the window's events to keep the bar's caption and icon in step and to signal minimise
 * and restore transitions. The bar's buttons drive the window's actions, except close, which is
 * only passed on as closeRequested.
 */
#include "platform/skin/SkinForm.h"

#include "platform/skin/CaptionBar.h"
#include "platform/skin/Pictures.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace skin {

SkinForm::SkinForm(QWidget* window, QWidget* client)
    : QObject(window)
    , m_window(window)
    , m_bar(new CaptionBar(window))
{
    // Qt hides a widget whose window flags change, so the window has to be shown after this
    // constructor runs.
    m_window->setWindowFlags(m_window->windowFlags() | Qt::Window | Qt::FramelessWindowHint);

    // A main window gets the bar as its menu widget; an existing box layout gets it first and the
    // stretched client last; any other layout appends both; without a layout a margin-free column
    // is built.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(m_window)) {
        mainWindow->setMenuWidget(m_bar);
        mainWindow->setCentralWidget(client);
    } else if (auto* existing = qobject_cast<QBoxLayout*>(m_window->layout())) {
        existing->insertWidget(0, m_bar);
        existing->addWidget(client, 1);
    } else if (QLayout* other = m_window->layout()) {
        other->addWidget(m_bar);
        other->addWidget(client);
    } else {
        auto* column = new QVBoxLayout(m_window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(m_bar);
        column->addWidget(client, 1);
    }
    // A client of fixed size gives a window of fixed size.
    if (client->minimumSize() == client->maximumSize())
        m_window->setFixedSize(client->width(), client->height() + CaptionBar::Height);

    m_bar->setCaption(m_window->windowTitle());
    m_bar->setIcon(m_window->windowIcon().isNull() ? Pictures::appIcon()
                                                   : m_window->windowIcon().pixmap(16, 16));
    // Seeding from the current state makes the first state change compare against the real state.
    m_wasMinimized = m_window->isMinimized();
    m_window->installEventFilter(this);

    connect(m_bar, &CaptionBar::minimizeClicked, this, [this] { m_window->showMinimized(); });
    connect(m_bar, &CaptionBar::maximizeClicked, this, &SkinForm::toggleMaximized);
    // Close is forwarded as a signal, leaving the decision to close to the owner.
    connect(m_bar, &CaptionBar::closeClicked, this, &SkinForm::closeRequested);
    connect(m_bar, &CaptionBar::systemMenuClicked, this, [this] {
        QToolButton* button = m_bar->systemMenuButton();
        // The menu opens below the button, at its bottom-left corner.
        popupWindowMenu(button->mapToGlobal(QPoint(0, button->height())));
    });
}

void SkinForm::setWindowMenu(QMenu* menu) { m_menu = menu; }

void SkinForm::popupWindowMenu(const QPoint& globalPos)
{
    // With no menu set the click does nothing.
    if (m_menu)
        m_menu->popup(globalPos);
}

void SkinForm::toggleMaximized()
{
    // A window of fixed size cannot grow; maximising it would only leave it
    // in a state that cannot be dragged.
    if (m_window->minimumSize() == m_window->maximumSize())
        return;
    if (m_window->isMaximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

bool SkinForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            m_bar->setCaption(m_window->windowTitle());
            break;
        case QEvent::WindowIconChange:
            if (!m_window->windowIcon().isNull())
                m_bar->setIcon(m_window->windowIcon().pixmap(16, 16));
            break;
        case QEvent::WindowStateChange: {
            // Only the minimised bit is tracked: going from minimised to maximised emits restored,
            // while going from maximised to normal emits nothing.
            const bool nowMinimized = m_window->windowState() & Qt::WindowMinimized;
            if (nowMinimized != m_wasMinimized) {
                m_wasMinimized = nowMinimized;
                if (nowMinimized)
                    emit minimized();
                else
                    emit restored();
            }
            break;
        }
        default:
            break;
        }
    }
    // The base filter returns false, so every event still reaches the window.
    return QObject::eventFilter(watched, event);
}

} // namespace skin
