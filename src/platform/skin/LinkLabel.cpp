/*
 * Makes a label act as a link: hovering switches its text between the normal and active colours,
 * and a left press released inside it emits clicked.
 */
#include "platform/skin/LinkLabel.h"

#include <QMouseEvent>

namespace skin {

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    applyColor();
}

void LinkLabel::setColors(const QColor& normal, const QColor& active)
{
    m_normalColor = normal;
    m_activeColor = active;
    // Applied at once so that a colour change shows without waiting for the next hover.
    applyColor();
}

void LinkLabel::applyColor()
{
    // Set through the style sheet: the application's sheet would override a palette.
    const QColor color = m_hovered ? m_activeColor : m_normalColor;
    setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    applyColor();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    m_hovered = false;
    // Leaving cancels a pending press, so that press can no longer become a click.
    m_pressed = false;
    applyColor();
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // A release of any button clears the press, whereas ImageButton clears it only on the left
    // button.
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace skin
