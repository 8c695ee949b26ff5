/*
 * Each row is painted from a copy of the view's option, which the hook may recolour, or it may
 * veto the drawing, before the standard drawing runs.
 */
#include "app/widgets/TreeDrawDelegate.h"

TreeDrawDelegate::TreeDrawDelegate(Hook hook, QObject* parent)
    : QStyledItemDelegate(parent), hook_(std::move(hook)) {}

void TreeDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem styled = option;
  bool defaultDraw = true;
  if (hook_)
    hook_(index, styled, defaultDraw);
  if (defaultDraw)
    QStyledItemDelegate::paint(painter, styled, index);
}
