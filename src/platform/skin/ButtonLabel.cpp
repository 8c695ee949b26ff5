/*
 * Sets up a text-only, auto-raised tool button with a pointing-hand cursor that never takes
 * keyboard focus.
 */
#include "platform/skin/ButtonLabel.h"

namespace skin {

ButtonLabel::ButtonLabel(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setText(text);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

} // namespace skin
