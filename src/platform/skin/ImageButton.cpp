/*
 * Shows a fixed-size picture and turns mouse input into signals: mouseDown and mouseUp for every
 * button, and clicked only when a left press is released inside the picture.
 */
#include "platform/skin/ImageButton.h"

#include <QMouseEvent>

namespace skin {

ImageButton::ImageButton(const QPixmap& picture, QWidget* parent)
    : QLabel(parent)
{
    setPixmap(picture);
    setFixedSize(picture.size());
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    emit mouseDown(event->button());
    event->accept();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged outside and released there gives mouseUp but no clicked.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    emit mouseUp(event->button());
    event->accept();
    if (click)
        emit clicked();
}

} // namespace skin
