// The skin frame of a window: makes the window frameless, puts a caption bar
// above its client area, keeps the bar's caption equal to the window title,
// opens the window menu from the system-menu button, and reports when the
// window is minimised and restored.
#pragma once

#include <QObject>
#include <QPointer>

#include <QMenu>
class QWidget;

namespace skin {

class CaptionBar;

class SkinForm final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinForm)

public:
    // Puts the bar above `client` in `window`: as the menu widget of a main
    // window, at the top of an existing box layout, or in a new column. The
    // window is made frameless; a client of fixed size gives the window a
    // fixed size of the client plus the bar.
    SkinForm(QWidget* window, QWidget* client);

    CaptionBar* captionBar() const { return m_bar; }
    QWidget* window() const { return m_window; }

    // The menu the system-menu button and popupWindowMenu() open.
    void setWindowMenu(QMenu* menu);
    QMenu* windowMenu() const { return m_menu; }

    // Opens the window menu with its top-left at `globalPos`.
    void popupWindowMenu(const QPoint& globalPos);

signals:
    void minimized();
    void restored();
    // The frame's close button; the owner decides how the program ends.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggleMaximized();

    QWidget* m_window;
    CaptionBar* m_bar;
    QPointer<QMenu> m_menu;
    bool m_wasMinimized = false;
};

} // namespace skin
