// A tab strip above one shared page area (all tabs show the same widgets;
// the owner repaints them on a change). Only the selected tab carries a
// close button. A close asks the close handler first and removes the tab
// only when it allows it. A right click in the strip first reports the
// position, then opens the strip's popup menu.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include <QMenu>
class QTabBar;

namespace skin {

class SkinTabControl final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinTabControl)

public:
    static constexpr int TabHeight = 20;

    // Called with the index of the tab to close; set canClose to allow it.
    using CloseHandler = std::function<void(int index, bool& canClose)>;

    explicit SkinTabControl(QWidget* parent = nullptr);

    // The area below the strip; put the page's widgets in here.
    QWidget* page() const { return m_page; }
    QTabBar* tabBar() const { return m_bar; }

    int addTab(const QString& caption);
    void removeTab(int index);
    int count() const;
    QString tabText(int index) const;
    int currentIndex() const;
    // Selects a tab without raising tabChanged (a program-made change).
    void setCurrentIndex(int index);
    // Index of the tab at a point in this control's coordinates, -1 if none.
    int tabAt(const QPoint& pos) const;

    void setCloseHandler(CloseHandler handler) { m_closeHandler = std::move(handler); }
    // Runs the close handler for `index` and removes the tab when allowed;
    // returns whether it was removed. The close button comes through here.
    bool requestClose(int index);

    void setPopupMenu(QMenu* menu) { m_menu = menu; }
    QMenu* popupMenu() const { return m_menu; }

signals:
    // The user selected another tab.
    void tabChanged(int index);
    // A right click at `pos` (this control's coordinates), before the menu opens.
    void contextPopup(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCloseButton();

    QTabBar* m_bar;
    QWidget* m_page;
    CloseHandler m_closeHandler;
    QPointer<QMenu> m_menu;
    bool m_programChange = false;
};

} // namespace skin
