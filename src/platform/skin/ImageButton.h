// A picture that acts as a button (the search picture and the two tool
// pictures). It reports press and release separately, so the owner can give
// it the pressed look, and a click when the release lands on it.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace skin {

class ImageButton final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageButton)

public:
    explicit ImageButton(const QPixmap& picture, QWidget* parent = nullptr);

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace skin
