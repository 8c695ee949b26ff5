// Where start-up places the window: 10 pixels left of and 15 pixels above the
// centre of the primary screen, each half truncated toward zero. A screen
// smaller than the window gives negative coordinates, used as they are.
#pragma once

#include <QPoint>
#include <QSize>

constexpr QPoint CenteredWindowPosition(QSize screen, QSize window) {
  return QPoint((screen.width() - window.width()) / 2 - 10,
                (screen.height() - window.height()) / 2 - 15);
}
