// Lets the window choose the colours of each row of the category tree
// before the row is drawn the usual way.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

class TreeDrawDelegate final : public QStyledItemDelegate {
public:
  // hook(index, option, defaultDraw): adjust option's palette; defaultDraw
  // false skips drawing the row.
  using Hook = std::function<void(const QModelIndex&, QStyleOptionViewItem&, bool&)>;

  TreeDrawDelegate(Hook hook, QObject* parent);
  Q_DISABLE_COPY_MOVE(TreeDrawDelegate)

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

private:
  Hook hook_;
};
