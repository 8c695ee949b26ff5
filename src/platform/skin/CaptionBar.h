// The caption bar the skin draws over a frameless window: icon, caption
// text, and the system-menu, minimise, maximise and close buttons. Dragging
// the bar with the left button moves the window it sits in.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;
class QToolButton;

namespace skin {

class CaptionBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptionBar)

public:
    static constexpr int Height = 26;

    explicit CaptionBar(QWidget* parent = nullptr);

    void setIcon(const QPixmap& icon);
    void setCaption(const QString& caption);
    QString caption() const;

    // The buttons, for placing menus under them and for tests.
    QToolButton* systemMenuButton() const { return m_menuButton; }
    QToolButton* minimizeButton() const { return m_minButton; }
    QToolButton* maximizeButton() const { return m_maxButton; }
    QToolButton* closeButton() const { return m_closeButton; }

signals:
    void systemMenuClicked();
    void minimizeClicked();
    void maximizeClicked();
    void closeClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* makeButton(const QString& name, const QString& tip);

    QLabel* m_icon;
    QLabel* m_caption;
    QToolButton* m_menuButton;
    QToolButton* m_minButton;
    QToolButton* m_maxButton;
    QToolButton* m_closeButton;
    bool m_dragging = false;
    QPoint m_grabOffset; // cursor position relative to the window's top-left
};

} // namespace skin
