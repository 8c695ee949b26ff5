// A text link: hand cursor, its colour while the pointer is away and an
// active colour while it is over it, no underline; a click emits clicked().
#pragma once

#include <QColor>
#include <QLabel>

namespace skin {

class LinkLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkLabel)

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    void setColors(const QColor& normal, const QColor& active);
    bool isActive() const { return m_hovered; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyColor();

    QColor m_normalColor{0, 0, 255};
    QColor m_activeColor{245, 33, 10};
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace skin
