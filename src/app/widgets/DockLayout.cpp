/*
 * Keeps each widget with its dock side and fixed extent. On every geometry pass it carves strips
 * from a shrinking rectangle, one side at a time in a fixed order. The layout owns every item it
 * holds.
 */
#include "app/widgets/DockLayout.h"

#include <QWidget>
#include <QWidgetItem>

DockLayout::DockLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

// takeAt returns null once the list is empty, which ends the loop; each item is deleted here
// because the layout owns it.
DockLayout::~DockLayout() {
  while (QLayoutItem* item = takeAt(0))
    delete item;
}

void DockLayout::addDocked(QWidget* widget, Dock dock, int extent) {
  addChildWidget(widget);
  entries_.append({new QWidgetItem(widget), dock, extent});
  invalidate();
}

// Items that arrive through the generic QLayout path are docked as Client, so they fill whatever
// room the strips leave.
void DockLayout::addItem(QLayoutItem* item) { entries_.append({item, Dock::Client, 0}); }

int DockLayout::count() const { return static_cast<int>(entries_.size()); }

QLayoutItem* DockLayout::itemAt(int index) const {
  return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* DockLayout::takeAt(int index) {
  if (index < 0 || index >= entries_.size())
    return nullptr;
  return entries_.takeAt(index).item;
}

QSize DockLayout::sizeHint() const { return QSize(0, 0); }

QSize DockLayout::minimumSize() const { return QSize(0, 0); }

void DockLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  QRect rest = rect;
  // Passes run by side, not by insertion order. In an 800x600 rect, a Top of 30 added after a Left
  // of 200 still gets (0,0,800,30), the Left gets (0,30,200,570), and the client gets
  // (200,30,600,570).
  for (const Dock pass : {Dock::Top, Dock::Bottom, Dock::Left, Dock::Right, Dock::Client}) {
    for (const Entry& e : entries_) {
      // Hidden widgets give their room to the others, as hidden panels do.
      if (e.dock != pass || e.item->isEmpty())
        continue;
      const int n = e.extent;
      switch (pass) {
      case Dock::Top:
        e.item->setGeometry(QRect(rest.left(), rest.top(), rest.width(), n));
        rest.setTop(rest.top() + n);
        break;
      case Dock::Bottom:
        // bottom() is inclusive, hence the +1: with bottom 599 and n 20 the strip starts at 580,
        // and the rest ends at 579.
        e.item->setGeometry(QRect(rest.left(), rest.bottom() - n + 1, rest.width(), n));
        rest.setBottom(rest.bottom() - n);
        break;
      case Dock::Left:
        e.item->setGeometry(QRect(rest.left(), rest.top(), n, rest.height()));
        rest.setLeft(rest.left() + n);
        break;
      case Dock::Right:
        e.item->setGeometry(QRect(rest.right() - n + 1, rest.top(), n, rest.height()));
        rest.setRight(rest.right() - n);
        break;
      case Dock::Client:
        e.item->setGeometry(rest);
        break;
      }
    }
  }
}
