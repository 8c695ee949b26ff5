// The main window's category tree.
#include "app/Unit1.h"

void TForm1::LoadCategoryRoots() {}
void TForm1::bsSkinTreeView1Change(QTreeWidgetItem*) {}
void TForm1::bsSkinTreeView1Expanding(QTreeWidgetItem*, bool&) {}
void TForm1::bsSkinTreeView1CustomDrawItem(QTreeWidgetItem*, QStyleOptionViewItem&, bool&) {}
