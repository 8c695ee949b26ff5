// A layout that docks its widgets the way the window's panels are aligned:
// top, bottom, left and right strips are cut from the remaining area in that
// order (each kind in insertion order), and client widgets take what is left.
#pragma once

#include <QLayout>
#include <QList>

enum class Dock { Top, Bottom, Left, Right, Client };

class DockLayout final : public QLayout {
public:
  explicit DockLayout(QWidget* parent);
  ~DockLayout() override;
  Q_DISABLE_COPY_MOVE(DockLayout)

  // extent: height for Top/Bottom, width for Left/Right, unused for Client.
  void addDocked(QWidget* widget, Dock dock, int extent = 0);

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

private:
  struct Entry {
    QLayoutItem* item;
    Dock dock;
    int extent;
  };
  QList<Entry> entries_;
};
